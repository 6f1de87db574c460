#include "saved_colors.h"

#include "color/color_text.h"
#include "color/palette_file.h"
#include "files/file_access.h"
#include "kept_settings.h"
#include "stored_colors.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

namespace {

// One character per slot, "1" for a slot that holds a stored color.
const QString kStoredKey = QStringLiteral("storedColors/storedSlots");
const QString kStoreIndexKey = QStringLiteral("storedColors/storeIndex"); // 0..31
const QString kBackgroundKey = QStringLiteral("storedColors/background"); // #RRGGBB
const QString kIncludeHashKey = QStringLiteral("copying/includeHash");    // true or false
const QString* const kKeys[] = {&kStoredKey, &kStoreIndexKey, &kBackgroundKey, &kIncludeHashKey};

// Our own palette of 32 lines is about a kilobyte; a larger file is not ours.
constexpr qint64 kLargestSavedPalette = 1024 * 1024;

// "name.bak", or "name.2.bak" and on when an earlier damaged file already lies there.
QString asideName(const QString& path)
{
    QString aside = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".%1.bak").arg(n);
    return aside;
}

QString quoted(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// The file's name alone, where the sentence names its folder elsewhere.
QString quotedName(const QString& path)
{
    return quoted(QFileInfo(path).fileName());
}

// The slots from the saved palette; an empty text when it is good or there is none.
QString readPalette(const QString& path, StoredColors::State& state, bool& found)
{
    found = QFileInfo::exists(path);
    if (!found)
        return {};
    // Never a pipe or a device put there: the window would wait for it at every start.
    const FileRead file = readRegularFile(path, kLargestSavedPalette);
    if (!file.problem.isEmpty())
        return QStringLiteral("%1 cannot be read: %2").arg(quotedName(path), file.problem);
    const QByteArray& bytes = file.bytes;
    const PaletteReadResult read = readGimpPalette(std::string_view(bytes.data(), bytes.size()));
    if (read.badLine != 0)
        return QStringLiteral("line %1 of %2 %3")
            .arg(read.badLine)
            .arg(quotedName(path), QString::fromStdString(read.problem));
    if (read.colors.size() != state.colors.size())
        return QStringLiteral("%1 does not hold %2 colors but %3")
            .arg(quotedName(path))
            .arg(state.colors.size())
            .arg(read.colors.size());
    for (std::size_t i = 0; i < state.colors.size(); ++i) {
        state.colors[i] = read.colors[i];
        state.names[i] = paletteName(read.names[i]);
    }
    return {};
}

// The rest of the state from the kept settings; an empty text when they are good or there are
// none.
QString readSettings(const KeptSettings& settings, bool paletteFound, StoredColors::State& state,
                     bool& includeHash)
{
    const QString none = QStringLiteral("\x1F"); // no line of the file can hold it
    const bool anyKept = std::any_of(std::begin(kKeys), std::end(kKeys), [&](const QString* key) {
        return settings.text(*key, none) != none;
    });
    if (!anyKept) {
        // Nothing says which slots were stored: all that the palette shows count as stored.
        if (paletteFound)
            state.stored.set();
        return {};
    }
    auto wrong = [](const QString& key) {
        return QStringLiteral("the setting %1 is missing or wrong").arg(key);
    };

    const QString stored = settings.text(kStoredKey);
    if (stored.size() != int(state.stored.size()) ||
        stored.count(QLatin1Char('0')) + stored.count(QLatin1Char('1')) != stored.size())
        return wrong(kStoredKey);
    for (int i = 0; i < stored.size(); ++i)
        state.stored.set(std::size_t(i), paletteFound && stored[i] == QLatin1Char('1'));

    bool isNumber = false;
    const int storeIndex = settings.text(kStoreIndexKey).toInt(&isNumber);
    if (!isNumber || storeIndex < 0 || storeIndex >= int(state.stored.size()))
        return wrong(kStoreIndexKey);
    state.storeIndex = storeIndex;

    const QString background = settings.text(kBackgroundKey);
    const auto backgroundColor = readColorText(background.toStdString());
    if (!background.startsWith(QLatin1Char('#')) || background.size() != 7 || !backgroundColor)
        return wrong(kBackgroundKey);
    state.background = *backgroundColor;

    const QString hash = settings.text(kIncludeHashKey);
    if (hash != QLatin1String("true") && hash != QLatin1String("false"))
        return wrong(kIncludeHashKey);
    includeHash = hash == QLatin1String("true");
    return {};
}

} // namespace

QString SavedColors::defaultPalettePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/stored colors.gpl");
}

SavedColors::SavedColors(StoredColors& stored, QAction* includeHashAction, KeptSettings& settings,
                         QString palettePath, QObject* parent)
    : QObject(parent), m_stored(stored), m_includeHash(includeHashAction), m_settings(settings),
      m_palette(std::move(palettePath))
{
}

QString SavedColors::restore()
{
    StoredColors::State state = StoredColors::startState();
    bool includeHash = true;
    bool paletteFound = false;
    QString sentence;
    // A damaged file goes aside alone: what the other one keeps (the slots, or the background
    // and the "#" mark) is still good and is read as if the damaged one were missing.
    if (const QString damage = readPalette(m_palette, state, paletteFound); !damage.isEmpty()) {
        sentence = setPaletteAside(damage);
        state = StoredColors::startState();
        paletteFound = false;
    }
    const StoredColors::State fromPalette = state;
    if (const QString damage = readSettings(m_settings, paletteFound, state, includeHash);
        !damage.isEmpty() && m_writable) {
        const QString settingsSentence = m_settings.setAside(damage);
        sentence = sentence.isEmpty() ? settingsSentence : sentence;
        state = fromPalette;
        includeHash = true;
        if (paletteFound) // nothing says which slots were stored: all that the palette shows
            state.stored.set();
    }
    if (!m_writable) {
        state = StoredColors::startState();
        includeHash = true;
    }
    m_stored.setState(state);
    m_includeHash->setChecked(includeHash);

    connect(&m_stored, &StoredColors::changed, this, &SavedColors::saveAndReport);
    connect(m_includeHash, &QAction::toggled, this, &SavedColors::saveAndReport);
    if (m_writable)
        followOtherCopies();
    return sentence;
}

// Saves replace the palette by renaming, so its folder is watched rather than the file; the kept
// settings follow their own file.
void SavedColors::followOtherCopies()
{
    m_watcher = new QFileSystemWatcher(this);
    const QString folder = QFileInfo(m_palette).absolutePath();
    if (QDir().mkpath(folder))
        m_watcher->addPath(folder);
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&m_settings, &KeptSettings::changed, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &SavedColors::takeWhatAnotherCopySaved);
}

// Our own saves come back here too and change nothing. A state that cannot be read whole is
// left alone: the other copy may be between its two writes, and damage is dealt with at start.
void SavedColors::takeWhatAnotherCopySaved()
{
    m_settings.refresh(); // the palette and the settings as the other copy left them, together
    StoredColors::State state = StoredColors::startState();
    bool paletteFound = false;
    bool includeHash = true;
    if (!readPalette(m_palette, state, paletteFound).isEmpty() || !paletteFound ||
        !readSettings(m_settings, paletteFound, state, includeHash).isEmpty())
        return;
    if (state == m_stored.state() && includeHash == m_includeHash->isChecked())
        return;
    m_takingSavedState = true;
    m_stored.setState(state);
    m_includeHash->setChecked(includeHash);
    m_takingSavedState = false;
}

// The damaged file is moved aside, never written over; the fresh start saves anew beside it.
QString SavedColors::setPaletteAside(const QString& reason)
{
    QFile file(m_palette);
    const QString aside = asideName(m_palette);
    if (!file.rename(aside)) {
        m_writable = false;
        return tr("Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), "
                  "so it starts with white slots and saves nothing until it is started again.")
            .arg(reason, quoted(m_palette), file.errorString());
    }
    return tr("Velmora could not read its saved stored colors (%1), so it starts with white "
              "slots; the saved file was kept as %2.")
        .arg(reason, quoted(aside));
}

QString SavedColors::save()
{
    if (!m_writable)
        return {};
    const QString folder = QFileInfo(m_palette).absolutePath();
    if (!QDir().mkpath(folder))
        return tr("Velmora could not save the stored colors: the folder %1 cannot be made.")
            .arg(quoted(folder));

    const StoredColors::State state = m_stored.state();
    std::vector<std::string> names;
    for (const QString& name : state.names)
        names.push_back(name.toStdString());
    const std::string palette = writeGimpPalette(state.colors, names);
    if (const QString failure = writeFileAtomically(m_palette, QByteArray::fromStdString(palette));
        !failure.isEmpty())
        return failure;

    QString stored;
    for (std::size_t i = 0; i < state.stored.size(); ++i)
        stored += state.stored.test(i) ? QLatin1Char('1') : QLatin1Char('0');
    return m_settings.store({
        {kStoredKey, stored},
        {kStoreIndexKey, QString::number(state.storeIndex)},
        {kBackgroundKey, QString::fromStdString(hexColorText(state.background))},
        {kIncludeHashKey,
         m_includeHash->isChecked() ? QStringLiteral("true") : QStringLiteral("false")},
    });
}

void SavedColors::saveAndReport()
{
    if (m_takingSavedState)
        return;
    const QString failure = save();
    if (failure.isEmpty()) {
        m_failureToldOnce = false;
        return;
    }
    if (!m_failureToldOnce) {
        m_failureToldOnce = true;
        emit problem(failure);
    }
}

} // namespace velmora
