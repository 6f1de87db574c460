#include "kept_settings.h"

#include "files/file_access.h"
#include "messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QStringDecoder>

namespace velmora {

namespace {

// A few short lines are ours; the writer refuses anything the reader would refuse.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;

const QString kFirstLine = QStringLiteral("# Velmora settings: one key=value a line");

QString quoted(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// A value is one line: its line breaks and backslashes are written as \n, \r and \\.
QString escaped(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
               : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                          : next;
    }
    return out;
}

QByteArray serialized(const KeptSettings::Values& values)
{
    QString text = kFirstLine + QLatin1Char('\n');
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text += it.key() + QLatin1Char('=') + escaped(it.value()) + QLatin1Char('\n');
    return text.toUtf8();
}

// The values of our own file; an empty text when it is good, otherwise why not.
QString parsed(const QString& text, KeptSettings::Values& values)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView line = lines[n];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return KeptSettings::tr("line %1 is not key=value").arg(n + 1);
        values.insert(line.first(equals).toString(), unescaped(line.sliced(equals + 1)));
    }
    return {};
}

// An earlier Velmora's INI file, as Qt wrote it: "[group]" lines, then "key=value" lines, a
// value that holds a comma or quote in double quotes.
QString parsedIni(const QString& text, KeptSettings::Values& values)
{
    QString group;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.sliced(1, line.size() - 2) + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return KeptSettings::tr("line %1 is not key=value").arg(n + 1);
        QString value = line.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = unescaped(QStringView(value).sliced(1, value.size() - 2));
        values.insert(group + line.first(equals).trimmed(), value);
    }
    return {};
}

// "name.bak", or "name.2.bak" and on when an earlier damaged file already lies there.
QString asideName(const QString& path)
{
    QString aside = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".%1.bak").arg(n);
    return aside;
}

QString oldSettingsPath(const QString& path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/settings.ini");
}

} // namespace

QString KeptSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.conf");
}

KeptSettings::KeptSettings(QObject* parent) : QObject(parent) {}

// Why the file cannot be read, or an empty text with values filled.
QString KeptSettings::readFile(const QString& path, Values& values) const
{
    const FileRead file = readRegularFile(path, kLargestSettingsFile);
    if (file.problem.failed())
        return tr("%1 cannot be read: %2")
            .arg(quoted(QFileInfo(path).fileName()), Messages::fileReason(file.problem));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.bytes);
    if (decoder.hasError())
        return tr("%1 is not UTF-8 text").arg(quoted(QFileInfo(path).fileName()));
    const QString problem =
        path == oldSettingsPath(m_path) ? parsedIni(text, values) : parsed(text, values);
    if (!problem.isEmpty())
        return tr("%1 of %2").arg(problem, quoted(QFileInfo(path).fileName()));
    return {};
}

QString KeptSettings::keep(const QString& path)
{
    m_path = path;
    m_readFrom = path;
    const QString oldPath = oldSettingsPath(path);
    QString sentence;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        if (const QString damage = readFile(path, m_values); !damage.isEmpty())
            sentence = setAside(damage);
        else
            m_onDisk = m_values;
    } else if (QFileInfo::exists(oldPath)) {
        sentence = takeOverOldSettings(oldPath);
    }
    if (m_writable)
        followOtherCopies();
    emit changed();
    return sentence;
}

// Read once: written anew as our own file, which every later start reads instead. A file that
// cannot be written now (a full disk) is left where it is and read again next time.
QString KeptSettings::takeOverOldSettings(const QString& oldPath)
{
    m_readFrom = oldPath;
    if (const QString damage = readFile(oldPath, m_values); !damage.isEmpty())
        return setAside(damage);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()) ||
        writeFileAtomically(m_path, serialized(m_values)).failed())
        return {};
    m_readFrom = m_path;
    m_onDisk = m_values;
    QFile::remove(oldPath);
    QFile::remove(oldPath + QStringLiteral(".lock"));
    return {};
}

QString KeptSettings::setAside(const QString& reason)
{
    m_values.clear();
    QFile file(m_readFrom);
    const QString aside = asideName(m_readFrom);
    if (!file.rename(aside)) {
        m_writable = false;
        return tr("Velmora could not read its saved settings (%1) nor move %2 aside (%3), so "
                  "they start afresh and are not saved until it is started again.")
            .arg(reason, quoted(m_readFrom), file.errorString());
    }
    m_readFrom = m_path;
    return tr("Velmora could not read its saved settings (%1), so the background color, the "
              "\"#\" mark and the other options start afresh; the saved file was kept as %2.")
        .arg(reason, quoted(aside));
}

QString KeptSettings::text(const QString& key, const QString& fallback) const
{
    return m_values.value(key, fallback);
}

bool KeptSettings::flag(const QString& key, bool fallback) const
{
    const QString value = m_values.value(key);
    return value == QLatin1String("true")    ? true
           : value == QLatin1String("false") ? false
                                             : fallback;
}

QString KeptSettings::store(const Values& values, const QStringList& dropped)
{
    Values next = m_values;
    next.insert(values);
    for (const QString& key : dropped)
        next.remove(key);
    if (next == m_values && !m_unsaved)
        return {};
    if (m_path.isEmpty() || !m_writable) {
        m_values = next;
        return {};
    }
    const QByteArray bytes = serialized(next);
    if (bytes.size() > kLargestSettingsFile) // refused, so that the next save can succeed
        return tr("Velmora could not save its settings to %1: they would be larger than 1 MB.")
            .arg(quoted(m_path));
    m_values = next;
    // Until a save succeeds the file lags behind, and the next store writes even values that
    // did not change since.
    m_unsaved = true;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return tr("Velmora could not save its settings: the folder %1 cannot be made.")
            .arg(quoted(folder));
    const FileProblem problem = writeFileAtomically(m_path, bytes);
    m_unsaved = problem.failed();
    if (m_unsaved)
        return Messages::saveFailed(m_path, problem);
    m_onDisk = m_values;
    return {};
}

void KeptSettings::setText(const QString& key, const QString& value)
{
    const QString failure = store({{key, value}});
    if (failure.isEmpty()) {
        m_failureToldOnce = false;
        return;
    }
    if (!m_failureToldOnce) {
        m_failureToldOnce = true;
        emit problem(failure);
    }
}

void KeptSettings::setFlag(const QString& key, bool value)
{
    setText(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void KeptSettings::keepChecked(QAction* action, const QString& key, bool fallback)
{
    const auto show = [this, action, key, fallback] { action->setChecked(flag(key, fallback)); };
    show();
    connect(this, &KeptSettings::changed, action, show);
    connect(action, &QAction::toggled, this, [this, key](bool on) { setFlag(key, on); });
}

// Saves replace the file by renaming, so its folder is watched rather than the file.
void KeptSettings::followOtherCopies()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    m_watcher = new QFileSystemWatcher({folder}, this);
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &KeptSettings::refresh);
}

// Our own saves come back here too and change nothing. A file that cannot be read whole is left
// alone: damage is dealt with at start.
void KeptSettings::refresh()
{
    Values values;
    // The file as this copy last wrote or read it is no other copy's: when a save failed it is
    // older than the values, which stay.
    if (m_path.isEmpty() || !m_writable || !QFileInfo::exists(m_path) ||
        !readFile(m_path, values).isEmpty() || values == m_onDisk)
        return;
    m_onDisk = values;
    if (values == m_values)
        return;
    m_values = values;
    m_unsaved = false;
    emit changed();
}

} // namespace velmora
