/*
 * Keeps folders and flags in one INI file, which each call opens anew through choices(), so no
 * settings object lives on between calls. A kept value is written out at the latest when that
 * call's QSettings is destroyed. Where choices() gives null, reads fall back to their defaults and
 * writes are dropped silently.
 */
#include "kept_choices.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace velmora {

namespace {

// The choices file, or nothing where something other than a file stands at its name: QSettings
// would wait on a pipe for ever.
std::unique_ptr<QSettings> choices()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/choices.ini");
    const QFileInfo info(path);
    // A missing file passes, so that the first kept choice can create it.
    if (info.exists() && !info.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Reading and keeping share this key; changing its text orphans folders already kept.
QString folderKey(DialogFiles kind)
{
    return kind == DialogFiles::Pictures ? QStringLiteral("folders/pictures")
                                         : QStringLiteral("folders/palettes");
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString dialogFolder(DialogFiles kind)
{
    if (const auto settings = choices())
        if (const QString kept = settings->value(folderKey(kind)).toString(); isFolder(kept))
            return kept;
    const QString usual = QStandardPaths::writableLocation(kind == DialogFiles::Pictures
                                                               ? QStandardPaths::PicturesLocation
                                                               : QStandardPaths::DocumentsLocation);
    return isFolder(usual) ? usual : QDir::homePath();
}

void keepDialogFolder(DialogFiles kind, const QString& chosenFile)
{
    if (const auto settings = choices())
        settings->setValue(folderKey(kind), QFileInfo(chosenFile).absolutePath());
}

bool keptFlag(const QString& name, bool otherwise)
{
    const auto settings = choices();
    if (!settings)
        return otherwise;
    const QString value = settings->value(name).toString();
    // Only the exact texts "true" and "false" decide. A missing or garbled value, say "maybe",
    // fails both tests and gives otherwise.
    return value == QLatin1String("true") || (value != QLatin1String("false") && otherwise);
}

void keepFlag(const QString& name, bool value)
{
    if (const auto settings = choices())
        settings->setValue(name, value);
}

} // namespace velmora
