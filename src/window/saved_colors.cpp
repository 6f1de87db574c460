#include "saved_colors.h"

#include "color/color_text.h"
#include "color/palette_file.h"
#include "files/kept_file.h"
#include "kept_settings.h"
#include "messages.h"
#include "stored_colors.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The slots from the saved palette's bytes; an empty text when they are good. Marked tells that
// it said which slots are stored.
QString readPalette(const KeptFile& file, const KeptFile::Read& read, StoredColors::State& state,
                    bool& marked)
{
    marked = false;
    const QString& path = file.path();
    if (read.problem.failed())
        return SavedColors::tr("%1 cannot be read: %2")
            .arg(quotedName(path), Messages::fileReason(read.problem));
    const QByteArray& bytes = read.bytes;
    const PaletteReadResult palette = readGimpPalette(std::string_view(bytes.data(), bytes.size()));
    if (palette.badLine != 0)
        return SavedColors::tr("line %1 of %2 %3")
            .arg(palette.badLine)
            .arg(quotedName(path), Messages::paletteLine(palette.problem));
    if (palette.colors.size() != state.colors.size())
        return SavedColors::tr("%1 does not hold %2 colors but %3")
            .arg(quotedName(path))
            .arg(state.colors.size())
            .arg(palette.colors.size());
    if (const QString wrong = readMarks(bytes, state, marked); !wrong.isEmpty())
        return SavedColors::tr("%1: %2").arg(quotedName(path), wrong);
    for (std::size_t i = 0; i < state.colors.size(); ++i) {
        state.colors[i] = palette.colors[i];
        state.names[i] = paletteName(palette.names[i]);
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

bool SavedColors::includesHashMark(const KeptSettings& settings)
{
    return settings.text(kIncludeHashKey) != QLatin1String("false");
}

SavedColors::SavedColors(StoredColors& stored, QAction* includeHashAction, KeptSettings& settings,
                         QString palettePath, QObject* parent)
    : QObject(parent), m_stored(stored), m_includeHash(includeHashAction), m_settings(settings),
      m_palette(new KeptFile(std::move(palettePath), kLargestSavedPalette, this))
{
}

QString SavedColors::restore()
{
    StoredColors::State state = StoredColors::startState();
    bool includeHash = true;
    bool marked = false;
    QString sentence;
    // Never a pipe or a device put there: the window would wait for it at every start.
    const KeptFile::Read read = m_palette->read();
    bool paletteFound = read.found;
    // A damaged file goes aside alone: what the other one keeps (the slots, or the background
    // and the "#" mark) is still good and is read as if the damaged one were missing.
    if (const QString damage =
            read.found ? readPalette(*m_palette, read, state, marked) : QString();
        !damage.isEmpty()) {
        sentence = setPaletteAside(damage);
        state = StoredColors::startState();
        paletteFound = marked = false;
    }
    if (sentence.isEmpty() && read.folder.failed())
        sentence = tr("The stored colors stay as they are in the window but are not kept for the "
                      "next start, since the folder %1 cannot be read and written (%2).")
                       .arg(quoted(QFileInfo(m_palette->path()).absolutePath()),
                            Messages::fileReason(read.folder));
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

    connect(&m_stored, &StoredColors::changed, this, &SavedColors::save);
    connect(m_includeHash, &QAction::toggled, this, &SavedColors::save);
    if (m_writable) {
        connect(m_palette, &KeptFile::changedOnDisk, this,
                &SavedColors::takePaletteAnotherCopySaved);
        connect(&m_settings, &KeptSettings::changed, this,
                &SavedColors::takeSettingsAnotherCopySaved);
        m_palette->follow();
    }
    return sentence;
}

// The slots alone: the background and the "#" mark come with the settings. A palette that cannot
// be read whole is left alone; damage is dealt with at start.
void SavedColors::takePaletteAnotherCopySaved(const QByteArray& bytes)
{
    StoredColors::State state = m_stored.state();
    const StoredColors::State shown = state;
    bool marked = false;
    if (!readPalette(*m_palette, {true, bytes, {}, {}}, state, marked).isEmpty())
        return;
    if (!marked)
        state.stored.set();
    if (state == shown)
        return;
    m_takingSavedState = true;
    m_stored.setState(state);
    m_takingSavedState = false;
}

void SavedColors::takeSettingsAnotherCopySaved()
{
    StoredColors::State state = m_stored.state();
    bool includeHash = true;
    if (!readSettings(m_settings, false, state, includeHash).isEmpty() ||
        (state == m_stored.state() && includeHash == m_includeHash->isChecked()))
        return;
    m_takingSavedState = true;
    m_stored.setState(state);
    m_includeHash->setChecked(includeHash);
    m_takingSavedState = false;
}

// The damaged file is moved aside, never written over; the fresh start saves anew beside it.
QString SavedColors::setPaletteAside(const QString& reason)
{
    const KeptFile::Aside aside = m_palette->setAside();
    if (aside.path.isEmpty()) {
        m_writable = false;
        return tr("Velmora could not read its saved stored colors (%1) nor move %2 aside (%3), "
                  "so it starts with white slots and saves nothing until it is started again.")
            .arg(reason, quoted(m_palette->path()), aside.failure);
    }
    return tr("Velmora could not read its saved stored colors (%1), so it starts with white "
              "slots; the saved file was kept as %2.")
        .arg(reason, quoted(aside.path));
}

// Each file on its own: the palette that cannot be written never keeps the settings from being
// written, nor the other way round. Each says its own failure.
void SavedColors::save()
{
    if (m_takingSavedState || !m_writable)
        return;
    const StoredColors::State state = m_stored.state();
    std::vector<std::string> names;
    for (const QString& name : state.names)
        names.push_back(name.toStdString());
    const QByteArray palette =
        QByteArray::fromStdString(writeGimpPalette(state.colors, names)) + marksLine(state);
    if (const FileProblem failure = m_palette->save(palette); failure.failed())
        emit problem(tr("The stored colors stay as they are in the window but are not kept for "
                        "the next start, since %1 cannot be saved in the folder %2 (%3).")
                         .arg(quotedName(m_palette->path()),
                              quoted(QFileInfo(m_palette->path()).absolutePath()),
                              Messages::saveReason(failure)));
    m_settings.store(
        {
            {kBackgroundKey, QString::fromStdString(hexColorText(state.background))},
            {kIncludeHashKey,
             m_includeHash->isChecked() ? QStringLiteral("true") : QStringLiteral("false")},
        },
        {kOldStoredKey, kOldStoreIndexKey});
}

} // namespace velmora
