#include "saved_colors.h"

#include "color/color_text.h"
#include "color/palette_file.h"
#include "files/file_access.h"
#include "kept_settings.h"
#include "messages.h"
#include "stored_colors.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QStandardPaths>

#include <string>
#include <vector>

namespace velmora {

namespace {

const QString kBackgroundKey = QStringLiteral("storedColors/background"); // #RRGGBB
const QString kIncludeHashKey = QStringLiteral("copying/includeHash");    // true or false
// Where an earlier Velmora kept the slot marks that our palettes now hold themselves.
const QString kOldStoredKey = QStringLiteral("storedColors/storedSlots");    // "1" a stored slot
const QString kOldStoreIndexKey = QStringLiteral("storedColors/storeIndex"); // 0..31

// Which slots hold a stored color and the store position, in a comment line that GIMP and the
// others skip: the palette alone is the whole state of the slots, so a write that fails after
// it (a full disk) can never pair its colors with another save's marks.
const QByteArray kMarksOpening = "# Velmora: stored slots ";
const QRegularExpression kMarksLine(QStringLiteral("^# Velmora: stored slots ([01]{%1}), store "
                                                   "position ([0-9]{1,2})\\r?$")
                                        .arg(kStoredColorSlots));

// Our own palette of 32 lines with the longest names is some 30 KB; a larger file is not ours.
constexpr qint64 kLargestSavedPalette = 1024 * 1024;
static_assert(kStoredColorSlots * (4 * kLongestColorName + 16) + 1024 < kLargestSavedPalette,
              "every palette Velmora keeps is one it reads back");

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

QByteArray marksLine(const StoredColors::State& state)
{
    QByteArray stored;
    for (std::size_t i = 0; i < state.stored.size(); ++i)
        stored += state.stored.test(i) ? '1' : '0';
    return kMarksOpening + stored + ", store position " + QByteArray::number(state.storeIndex) +
           '\n';
}

// The marks into state; an empty text when they are good or there are none (marked false).
QString readMarks(const QByteArray& bytes, StoredColors::State& state, bool& marked)
{
    marked = false;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.startsWith(kMarksOpening))
            continue;
        const QRegularExpressionMatch match = kMarksLine.match(QString::fromLatin1(line));
        const int storeIndex = match.captured(2).toInt();
        if (!match.hasMatch() || storeIndex >= kStoredColorSlots)
            return SavedColors::tr("its stored slots line is wrong");
        const QString stored = match.captured(1);
        for (int i = 0; i < kStoredColorSlots; ++i)
            state.stored.set(std::size_t(i), stored[i] == QLatin1Char('1'));
        state.storeIndex = storeIndex;
        marked = true;
    }
    return {};
}

// The slots from the saved palette; an empty text when it is good or there is none. Marked
// tells that it said which slots are stored.
QString readPalette(const QString& path, StoredColors::State& state, bool& found, bool& marked,
                    QByteArray* bytesRead = nullptr)
{
    marked = false;
    found = QFileInfo::exists(path);
    if (!found)
        return {};
    // Never a pipe or a device put there: the window would wait for it at every start.
    const FileRead file = readRegularFile(path, kLargestSavedPalette);
    if (file.problem.failed())
        return SavedColors::tr("%1 cannot be read: %2")
            .arg(quotedName(path), Messages::fileReason(file.problem));
    const QByteArray& bytes = file.bytes;
    if (bytesRead)
        *bytesRead = bytes;
    const PaletteReadResult read = readGimpPalette(std::string_view(bytes.data(), bytes.size()));
    if (read.badLine != 0)
        return SavedColors::tr("line %1 of %2 %3")
            .arg(read.badLine)
            .arg(quotedName(path), Messages::paletteLine(read.problem));
    if (read.colors.size() != state.colors.size())
        return SavedColors::tr("%1 does not hold %2 colors but %3")
            .arg(quotedName(path))
            .arg(state.colors.size())
            .arg(read.colors.size());
    if (const QString wrong = readMarks(bytes, state, marked); !wrong.isEmpty())
        return SavedColors::tr("%1: %2").arg(quotedName(path), wrong);
    for (std::size_t i = 0; i < state.colors.size(); ++i) {
        state.colors[i] = read.colors[i];
        state.names[i] = paletteName(read.names[i]);
    }
    return {};
}

// The marks an earlier Velmora kept in its settings, for a palette of its that has none; without
// them all slots that the palette shows count as stored.
QString readOldMarks(const KeptSettings& settings, StoredColors::State& state)
{
    const QString stored = settings.text(kOldStoredKey);
    if (stored.isNull()) {
        state.stored.set();
        return {};
    }
    if (stored.size() != int(state.stored.size()) ||
        stored.count(QLatin1Char('0')) + stored.count(QLatin1Char('1')) != stored.size())
        return kOldStoredKey;
    for (int i = 0; i < stored.size(); ++i)
        state.stored.set(std::size_t(i), stored[i] == QLatin1Char('1'));

    bool isNumber = false;
    const int storeIndex = settings.text(kOldStoreIndexKey).toInt(&isNumber);
    if (!isNumber || storeIndex < 0 || storeIndex >= int(state.stored.size()))
        return kOldStoreIndexKey;
    state.storeIndex = storeIndex;
    return {};
}

// The rest of the state from the kept settings: the key of a wrong setting, or an empty text.
// A setting that is missing keeps its value of a first start.
QString readSettings(const KeptSettings& settings, bool needOldMarks, StoredColors::State& state,
                     bool& includeHash)
{
    if (needOldMarks)
        if (const QString wrong = readOldMarks(settings, state); !wrong.isEmpty())
            return wrong;

    const QString background = settings.text(kBackgroundKey);
    const auto backgroundColor = readColorText(background.toStdString());
    if (!background.isNull() &&
        (!background.startsWith(QLatin1Char('#')) || background.size() != 7 || !backgroundColor))
        return kBackgroundKey;
    if (!background.isNull())
        state.background = *backgroundColor;

    const QString hash = settings.text(kIncludeHashKey);
    if (!hash.isNull() && hash != QLatin1String("true") && hash != QLatin1String("false"))
        return kIncludeHashKey;
    includeHash = hash != QLatin1String("false");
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
    bool marked = false;
    QString sentence;
    // A damaged file goes aside alone: what the other one keeps (the slots, or the background
    // and the "#" mark) is still good and is read as if the damaged one were missing.
    if (const QString damage =
            readPalette(m_palette, state, paletteFound, marked, &m_paletteOnDisk);
        !damage.isEmpty()) {
        sentence = setPaletteAside(damage);
        state = StoredColors::startState();
        paletteFound = marked = false;
    }
    const StoredColors::State fromPalette = state;
    if (const QString wrong = readSettings(m_settings, paletteFound && !marked, state, includeHash);
        !wrong.isEmpty() && m_writable) {
        const QString settingsSentence =
            m_settings.setAside(tr("the setting %1 is wrong").arg(wrong));
        sentence = sentence.isEmpty() ? settingsSentence : sentence;
        state = fromPalette;
        includeHash = true;
        if (paletteFound && !marked) // nothing says which slots were stored: all it shows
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
    bool marked = false;
    bool includeHash = true;
    QByteArray bytes;
    if (!readPalette(m_palette, state, paletteFound, marked, &bytes).isEmpty() || !paletteFound ||
        !readSettings(m_settings, !marked, state, includeHash).isEmpty())
        return;
    // A palette as this copy last saved or read it is no other copy's: when a save failed it is
    // older than the slots, which stay as they are.
    if (bytes == m_paletteOnDisk) {
        const StoredColors::State shown = m_stored.state();
        state.colors = shown.colors;
        state.names = shown.names;
        state.stored = shown.stored;
        state.storeIndex = shown.storeIndex;
    }
    m_paletteOnDisk = bytes;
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
    const QByteArray palette =
        QByteArray::fromStdString(writeGimpPalette(state.colors, names)) + marksLine(state);
    if (const FileProblem problem = writeFileAtomically(m_palette, palette); problem.failed())
        return Messages::saveFailed(m_palette, problem);
    m_paletteOnDisk = palette;
    return m_settings.store(
        {
            {kBackgroundKey, QString::fromStdString(hexColorText(state.background))},
            {kIncludeHashKey,
             m_includeHash->isChecked() ? QStringLiteral("true") : QStringLiteral("false")},
        },
        {kOldStoredKey, kOldStoreIndexKey});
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
