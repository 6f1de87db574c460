#include "kept_settings.h"

#include "files/kept_file.h"
#include "messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString quotedName(const QString& path)
{
    return quoted(QFileInfo(path).fileName());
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
        QStringView line = lines[n];
        // Some editors end lines with CR LF; a CR of a value is written as \r.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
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

QString oldSettingsPath(const QString& path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/settings.ini");
}

// The values of a file read at start: an empty text when they are good, otherwise why not.
QString readValues(const KeptFile& file, const KeptFile::Read& read, bool oldIni,
                   KeptSettings::Values& values)
{
    if (read.problem.failed())
        return KeptSettings::tr("%1 cannot be read: %2")
            .arg(quotedName(file.path()), Messages::fileReason(read.problem));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(read.bytes);
    if (decoder.hasError())
        return KeptSettings::tr("%1 is not UTF-8 text").arg(quotedName(file.path()));
    const QString problem = oldIni ? parsedIni(text, values) : parsed(text, values);
    if (!problem.isEmpty())
        return KeptSettings::tr("%1 of %2").arg(problem, quotedName(file.path()));
    return {};
}

} // namespace

QString KeptSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.conf");
}

KeptSettings::KeptSettings(QObject* parent) : QObject(parent) {}

QString KeptSettings::keep(const QString& path)
{
    m_file = new KeptFile(path, kLargestSettingsFile, this);
    m_readFrom = m_file;
    QString sentence;
    const KeptFile::Read read = m_file->read();
    if (read.found) {
        if (const QString damage = readValues(*m_file, read, false, m_values); !damage.isEmpty())
            sentence = setAside(damage);
    } else if (QFileInfo::exists(oldSettingsPath(path))) {
        sentence = takeOverOldSettings(oldSettingsPath(path));
    }
    if (sentence.isEmpty() && read.folder.failed())
        sentence =
            tr("The background color, the \"#\" mark and the other options stay as they "
               "are in the window but are not kept for the next start, since the folder "
               "%1 cannot be read and written (%2).")
                .arg(quoted(QFileInfo(path).absolutePath()), Messages::fileReason(read.folder));
    connect(m_file, &KeptFile::changedOnDisk, this, &KeptSettings::takeWhatAnotherCopySaved);
    m_file->follow();
    emit changed();
    return sentence;
}

// Read once: written anew as our own file, which every later start reads instead. A file that
// cannot be written now (a full disk) is left where it is and read again next time.
QString KeptSettings::takeOverOldSettings(const QString& oldPath)
{
    auto* old = new KeptFile(oldPath, kLargestSettingsFile, this);
    m_readFrom = old;
    if (const QString damage = readValues(*old, old->read(), true, m_values); !damage.isEmpty())
        return setAside(damage);
    m_file->save(serialized(m_values));
    if (m_file->lagging())
        return {};
    m_readFrom = m_file;
    QFile::remove(oldPath);
    QFile::remove(oldPath + QStringLiteral(".lock"));
    return {};
}

QString KeptSettings::setAside(const QString& reason)
{
    m_values.clear();
    const KeptFile::Aside aside = m_readFrom->setAside();
    const QString readFrom = m_readFrom->path();
    m_readFrom = m_file;
    if (aside.path.isEmpty())
        return tr("Velmora could not read its saved settings (%1) nor move %2 aside (%3), so "
                  "they start afresh and are not saved until it is started again.")
            .arg(reason, quoted(readFrom), aside.failure);
    return tr("Velmora could not read its saved settings (%1), so the background color, the "
              "\"#\" mark and the other options start afresh; the saved file was kept as %2.")
        .arg(reason, quoted(aside.path));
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

void KeptSettings::store(const Values& values, const QStringList& dropped)
{
    Values next = m_values;
    next.insert(values);
    for (const QString& key : dropped)
        next.remove(key);
    if (next == m_values && !(m_file && m_file->lagging()))
        return;
    // The window shows the change whether or not it can be kept, so the values hold it too.
    m_values = next;
    if (!m_file)
        return;
    if (const FileProblem failure = m_file->save(serialized(m_values)); failure.failed())
        emit problem(tr("The background color, the \"#\" mark and the other options stay as they "
                        "are in the window but are not kept for the next start, since %1 cannot "
                        "be saved in the folder %2 (%3).")
                         .arg(quotedName(m_file->path()),
                              quoted(QFileInfo(m_file->path()).absolutePath()),
                              Messages::saveReason(failure)));
}

void KeptSettings::setText(const QString& key, const QString& value)
{
    store({{key, value}});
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

// Values that cannot be read whole are left alone: damage is dealt with at start.
void KeptSettings::takeWhatAnotherCopySaved(const QByteArray& bytes)
{
    Values values;
    if (!readValues(*m_file, {true, bytes, {}, {}}, false, values).isEmpty() || values == m_values)
        return;
    m_values = values;
    emit changed();
}

} // namespace velmora
