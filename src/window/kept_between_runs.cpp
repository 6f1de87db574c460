#include "kept_between_runs.h"

#include "files/kept_file.h"
#include "kept_settings.h"
#include "layout.h"
#include "saved_colors.h"
#include "selector/image_selector.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

const QString kPictureFolderKey = QStringLiteral("folders/pictures");
const QString kPaletteFolderKey = QStringLiteral("folders/palettes");
const QString kLoupeKey = QStringLiteral("loupe/shown");
const QString kDetailsKey = QStringLiteral("details/shown");
const QString kMainColorsKey = QStringLiteral("main_colors/count");
constexpr int kFirstMainColorsCount = 8;

} // namespace

KeptBetweenRuns::KeptBetweenRuns() : m_settings(std::make_unique<KeptSettings>()) {}

KeptBetweenRuns::~KeptBetweenRuns() = default;

QList<const KeptFile*> KeptBetweenRuns::files() const
{
    QList<const KeptFile*> files;
    for (const QObject* owner : {static_cast<const QObject*>(m_settings.get()),
                                 static_cast<const QObject*>(m_saved.get())})
        if (owner)
            files += owner->findChildren<const KeptFile*>();
    return files;
}

void KeptBetweenRuns::keepLoupe(QAction* loupeAction)
{
    m_settings->keepChecked(loupeAction, kLoupeKey, true);
}

void KeptBetweenRuns::keepPictureFolder(ImageSelector& selector)
{
    connect(&selector, &ImageSelector::pictureFolderChosen, this,
            [this](const QString& folder) { m_settings->setText(kPictureFolderKey, folder); });
    connect(m_settings.get(), &KeptSettings::changed, this,
            [this, &selector] { selector.setPictureFolder(m_settings->text(kPictureFolderKey)); });
}

QString KeptBetweenRuns::paletteFolder() const
{
    return m_settings->text(kPaletteFolderKey);
}

void KeptBetweenRuns::setPaletteFolder(const QString& folder)
{
    m_settings->setText(kPaletteFolderKey, folder);
}

int KeptBetweenRuns::mainColorsCount() const
{
    bool ok = false;
    const int kept = m_settings->text(kMainColorsKey).toInt(&ok);
    return ok ? std::clamp(kept, 1, kStoredColorSlots) : kFirstMainColorsCount;
}

void KeptBetweenRuns::setMainColorsCount(int count)
{
    m_settings->setText(kMainColorsKey, QString::number(count));
}

void KeptBetweenRuns::keep(StoredColors& stored, QAction* includeHashAction, QAction* detailsAction)
{
    connect(m_settings.get(), &KeptSettings::problem, this, &KeptBetweenRuns::problem);
    const QString settingsSentence = m_settings->keep(KeptSettings::defaultPath());
    m_saved = std::make_unique<SavedColors>(stored, includeHashAction, *m_settings,
                                            SavedColors::defaultPalettePath());
    m_settings->keepChecked(detailsAction, kDetailsKey, false);
    connect(m_saved.get(), &SavedColors::problem, this, &KeptBetweenRuns::problem);
    const QString sentence =
        QStringList{settingsSentence, m_saved->restore()}.join(QLatin1Char(' ')).trimmed();
    if (!sentence.isEmpty())
        QTimer::singleShot(0, this, [this, sentence] { emit problem(sentence); });
}

} // namespace velmora
