#include "stored_colors.h"

#include "appearance.h"

#include "clipboard_commands.h"
#include "color/color_finder.h"
#include "color/color_text.h"
#include "color/contrast.h"
#include "color_editor.h"
#include "files/file_access.h"
#include "messages.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStringDecoder>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

namespace {

constexpr ColorValue kStartBackground = ColorValue::fromRgbHex(0x8080FF);

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// One change of the grid: the whole state before and after, so that undo and redo give back
// exactly what was there, names and cursor included.
class StateChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const StoredColors::State&)>;
    StateChange(const QString& text, StoredColors::State before, StoredColors::State after,
                Apply apply)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
          m_apply(std::move(apply))
    {
    }
    void undo() override { m_apply(m_before); }
    void redo() override { m_apply(m_after); }

private:
    StoredColors::State m_before;
    StoredColors::State m_after;
    Apply m_apply;
};

} // namespace

PaletteFormat formatFor(const QString& path, std::optional<PaletteFormat> chosen)
{
    return paletteFormatOfName(path).value_or(chosen.value_or(PaletteFormat::Gimp));
}

QString paletteName(const std::string& name)
{
    // A cut at a character of its own: 255 UTF-16 units could end inside a pair.
    const QByteArrayView bytes(name.data(), qsizetype(name.size()));
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decode(bytes.first(std::min<qsizetype>(bytes.size(), 4 * kLongestColorName)));
    qsizetype end = 0;
    for (int n = 0; n < kLongestColorName && end < decoded.size(); ++n)
        end += decoded[end].isHighSurrogate() && end + 1 < decoded.size() ? 2 : 1;
    decoded.truncate(end);
    return decoded;
}

StoredColors::State StoredColors::startState()
{
    State start{};
    start.colors.fill(kWhite);
    start.background = kStartBackground;
    return start;
}

StoredColors::StoredColors(const Widgets& widgets, ColorEditor& editor, QUndoStack& history,
                           QObject* parent)
    : QObject(parent), m_w(widgets), m_editor(editor), m_history(history)
{
    connect(m_w.storeButton, &QPushButton::clicked, this, &StoredColors::storeCurrentColor);
    connect(m_w.averageAction, &QAction::triggered, this, &StoredColors::storeAverage);
    connect(m_w.setBackgroundAction, &QAction::triggered, this,
            &StoredColors::setBackgroundFromCurrent);
    for (int i = 0; i < kStoredColorSlots; ++i) {
        ColorBox* slot = m_w.storedSlots[i];
        slot->setLabel(tr("Stored color %1").arg(i + 1));
        slot->setColorDragAndDrop(true);
        connect(slot, &ColorBox::clicked, this, [this, i] { useSlot(i); });
        slot->setTakesMoves(true);
        connect(slot, &ColorBox::colorDropped, this,
                [this, i](ColorValue c, const BoxDrop& from) { dropOnSlot(i, c, from); });
        slot->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(slot, &QWidget::customContextMenuRequested, this,
                [this, i](QPoint at) { showSlotMenu(i, m_w.storedSlots[i]->mapToGlobal(at)); });
    }

    showMarks();
    m_w.backgroundBand->setLabel(tr("Background color"));
    // The swatch tells its contrast against the background, so either color changes the text.
    connect(m_w.swatch, &ColorBox::colorChanged, this, &StoredColors::describeSwatch);
    connect(m_w.backgroundBand, &ColorBox::colorChanged, this, &StoredColors::describeSwatch);
    describeSwatch();
}

// The color's hex, rgb() and hsl() texts and its WCAG 2.x contrast with the background, with the
// four verdicts, one line each. The color texts stay as they are copied; the ratio is a number in
// a sentence and takes the locale's form, cut as everywhere it is shown.
void StoredColors::describeSwatch()
{
    const ColorValue color = m_w.swatch->color();
    const ColorValue background = m_w.backgroundBand->color();
    const double ratio = contrastRatio(color, background);
    const ContrastVerdicts v = contrastVerdicts(ratio);
    auto verdict = [](bool pass) { return pass ? tr("pass") : tr("fail"); };
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const QStringList lines = {
        text(hexColorText(color)),
        text(cssRgbText(color)),
        text(cssHslText(color)),
        tr("Contrast with the background color %1: %2:1")
            .arg(text(hexColorText(background)),
                 QLocale().toString(shownContrastRatio(ratio), 'f', 2)),
        tr("Normal text: AA %1, AAA %2").arg(verdict(v.aaNormal), verdict(v.aaaNormal)),
        tr("Large text: AA %1, AAA %2").arg(verdict(v.aaLarge), verdict(v.aaaLarge)),
    };
    m_w.swatch->setDescription(lines.join(u'\n'));
}

std::optional<ColorValue> StoredColors::fieldsColor() const
{
    // Read as the editor reads them: clamped to 0..255, nothing while one of the fields is not a
    // number (the user is in the middle of an edit).
    const auto rgb = m_editor.channels();
    if (!rgb)
        return std::nullopt;
    return composeColor((*rgb)[0], (*rgb)[1], (*rgb)[2]);
}

void StoredColors::storeCurrentColor()
{
    if (const auto color = fieldsColor())
        storeInNextSlot(*color, tr("Store Current Color"));
}

int StoredColors::storeColors(const std::vector<ColorValue>& colors,
                              const std::vector<QString>& names, const QString& step)
{
    const int count = std::min<int>(int(colors.size()), kStoredColorSlots);
    State after = state();
    for (int i = 0; i < count; ++i) {
        const int slot = after.storeIndex;
        after.colors[slot] = colors[std::size_t(i)];
        after.names[slot] = std::size_t(i) < names.size() ? names[std::size_t(i)] : QString();
        after.stored.set(std::size_t(slot));
        after.storeIndex = (slot + 1) % kStoredColorSlots;
    }
    change(step, after);
    return count;
}

QString StoredColors::storeColorsFromText(const QString& text)
{
    std::vector<ColorValue> colors;
    std::vector<QString> names;
    for (const FoundColor& found : findColorsInText(text.toStdString())) {
        colors.push_back(found.color);
        names.push_back(paletteName(found.property));
    }
    if (colors.empty())
        return tr("The clipboard holds no color to store.");
    const int stored = storeColors(colors, names, tr("Paste Colors into Stored Colors"));
    if (stored < int(colors.size()))
        return tr("%1 colors stored from the clipboard; %2 more were left out, as there are %3 "
                  "slots.")
            .arg(stored)
            .arg(int(colors.size()) - stored)
            .arg(kStoredColorSlots);
    return tr("Colors stored from the clipboard: %1.").arg(stored);
}

void StoredColors::storeAverage()
{
    const ColorValue swatch = m_w.swatch->color();
    const ColorValue background = m_w.backgroundBand->color();
    // Channels of two colors are 0..255, so every average exists and composes.
    const Channels a = swatch.channels();
    const Channels b = background.channels();
    std::array<Channel, 3> mean{};
    for (std::size_t i = 0; i < mean.size(); ++i)
        mean[i] = *channelAverage(Channel(a[i]), Channel(b[i]));
    storeInNextSlot(*composeColor(mean[0], mean[1], mean[2]), tr("Get Average"));
}

void StoredColors::setBackgroundFromCurrent()
{
    const auto color = fieldsColor();
    if (!color)
        return;
    State after = state();
    after.background = *color;
    change(tr("Set Background Color"), after);
}

void StoredColors::useSlot(int slot)
{
    // Red, green and blue in turn, each write running its own pass of the editor; a field that
    // already reads the slot's channel is left alone and raises nothing.
    if (slot >= 0 && slot < kStoredColorSlots)
        m_editor.writeColor(m_w.storedSlots[slot]->color(), ColorStep::StoredColor);
}

void StoredColors::setSlot(int slot, ColorValue color, const QString& name)
{
    if (slot < 0 || slot >= kStoredColorSlots)
        return;
    State after = state();
    after.colors[slot] = color;
    after.names[slot] = name;
    after.stored.set(std::size_t(slot));
    change(tr("Drop on Stored Color"), after);
}

void StoredColors::dropOnSlot(int slot, ColorValue color, const BoxDrop& from)
{
    const auto source =
        std::find_if(m_w.storedSlots.begin(), m_w.storedSlots.end(), [&from](const ColorBox* box) {
            return !from.fromBox.isEmpty() && box->objectName() == from.fromBox;
        });
    if (source == m_w.storedSlots.end()) {
        setSlot(slot, color);
        return;
    }
    const int fromSlot = int(source - m_w.storedSlots.begin());
    if (from.move)
        moveSlot(fromSlot, slot);
    else if (fromSlot != slot)
        setSlot(slot, color, (*source)->colorName());
}

void StoredColors::moveSlot(int from, int to)
{
    if (from < 0 || from >= kStoredColorSlots || to < 0 || to >= kStoredColorSlots || from == to)
        return;
    State after = state();
    const auto rotate = [from, to](auto& items) {
        if (from < to)
            std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
        else
            std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    };
    rotate(after.colors);
    rotate(after.names);
    std::array<bool, kStoredColorSlots> stored{};
    for (int i = 0; i < kStoredColorSlots; ++i)
        stored[std::size_t(i)] = after.stored.test(std::size_t(i));
    rotate(stored);
    for (int i = 0; i < kStoredColorSlots; ++i)
        after.stored.set(std::size_t(i), stored[std::size_t(i)]);
    change(tr("Move Stored Color"), after);
}

void StoredColors::showSlotMenu(int slot, QPoint globalPosition)
{
    if (slot < 0 || slot >= kStoredColorSlots)
        return;
    ColorBox* box = m_w.storedSlots[slot];
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("slot_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each item reads the slot when it is chosen, not when the menu opened.
    auto copy = [box](std::string (*text)(ColorValue)) {
        return [box, text] {
            copyToClipboard(QString::fromStdString(text(box->color())), box->color());
        };
    };
    menu->addAction(tr("&Copy as #RRGGBB"), copy(hexColorText));
    menu->addAction(tr("Copy as &rgb()"), copy(cssRgbText));
    menu->addAction(tr("Copy as h&sl()"), copy(cssHslText));
    menu->addSeparator();
    menu->addAction(tr("Set as &background color"), this,
                    [this, slot] { setBackgroundFromSlot(slot); });
    menu->addAction(tr("S&tore current color here"), this,
                    [this, slot] { storeCurrentColorIn(slot); });
    menu->addSeparator();
    // An empty slot has no name to change and nothing to clear.
    menu->addAction(tr("Re&name..."), this, [this, slot] { askForName(slot); })
        ->setEnabled(holdsStoredColor(slot));
    menu->addAction(tr("C&lear"), this, [this, slot] { clearSlot(slot); })
        ->setEnabled(holdsStoredColor(slot));
    menu->addSeparator();
    menu->addAction(tr("Move to the &previous slot"), this,
                    [this, slot] { moveSlot(slot, slot - 1); })
        ->setEnabled(holdsStoredColor(slot) && slot > 0);
    menu->addAction(tr("Move to the ne&xt slot"), this, [this, slot] { moveSlot(slot, slot + 1); })
        ->setEnabled(holdsStoredColor(slot) && slot + 1 < kStoredColorSlots);
    menu->popup(globalPosition);
}

void StoredColors::askForName(int slot)
{
    ColorBox* box = m_w.storedSlots[slot];
    QInputDialog dialog(box->window());
    dialog.setWindowTitle(tr("Rename Stored Color"));
    dialog.setLabelText(tr("Name of stored color %1:").arg(slot + 1));
    dialog.setTextValue(box->colorName());
    fitTitle(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        renameSlot(slot, dialog.textValue());
}

void StoredColors::storeCurrentColorIn(int slot)
{
    const auto color = fieldsColor();
    if (slot < 0 || slot >= kStoredColorSlots || !color)
        return;
    State after = state();
    after.colors[slot] = *color;
    after.names[slot].clear();
    after.stored.set(std::size_t(slot));
    change(tr("Store Color Here"), after);
}

void StoredColors::setBackgroundFromSlot(int slot)
{
    if (slot < 0 || slot >= kStoredColorSlots)
        return;
    State after = state();
    after.background = m_w.storedSlots[slot]->color();
    change(tr("Set Background Color"), after);
}

void StoredColors::renameSlot(int slot, const QString& name)
{
    if (slot < 0 || slot >= kStoredColorSlots || !holdsStoredColor(slot))
        return;
    State after = state();
    // Cut as a palette's names are read, so that the name comes back from a save unchanged.
    after.names[slot] = paletteName(name.trimmed().toStdString());
    change(tr("Rename Stored Color"), after);
}

void StoredColors::clearSlot(int slot)
{
    if (slot < 0 || slot >= kStoredColorSlots)
        return;
    State after = state();
    after.colors[slot] = kWhite;
    after.names[slot].clear();
    after.stored.reset(std::size_t(slot));
    change(tr("Clear Stored Color"), after);
}

void StoredColors::storeInNextSlot(ColorValue color, const QString& step)
{
    State after = state();
    after.colors[m_storeIndex] = color;
    after.names[m_storeIndex].clear();
    after.stored.set(std::size_t(m_storeIndex));
    after.storeIndex = m_storeIndex >= kStoredColorSlots - 1 ? 0 : m_storeIndex + 1;
    change(step, after);
}

void StoredColors::change(const QString& step, const State& after)
{
    if (after == state())
        return;
    // The command applies the state itself, once now and again on every redo.
    m_history.push(
        new StateChange(step, state(), after, [this](const State& state) { applyState(state); }));
}

void StoredColors::applyState(const State& state)
{
    setState(state);
    emit changed();
}

StoredColors::State StoredColors::state() const
{
    State state{};
    for (int i = 0; i < kStoredColorSlots; ++i) {
        state.colors[i] = m_w.storedSlots[i]->color();
        state.names[i] = m_w.storedSlots[i]->colorName();
    }
    state.stored = m_stored;
    state.storeIndex = m_storeIndex;
    state.background = m_w.backgroundBand->color();
    return state;
}

void StoredColors::setState(const State& state)
{
    for (int i = 0; i < kStoredColorSlots; ++i)
        m_w.storedSlots[i]->setColor(state.colors[i], state.names[i]);
    m_stored = state.stored;
    m_storeIndex = std::clamp(state.storeIndex, 0, kStoredColorSlots - 1);
    m_w.backgroundBand->setColor(state.background);
    showMarks();
}

void StoredColors::showMarks()
{
    for (int i = 0; i < kStoredColorSlots; ++i) {
        m_w.storedSlots[i]->setEmptyMark(!holdsStoredColor(i));
        m_w.storedSlots[i]->setNextMark(i == m_storeIndex);
    }
}

QString StoredColors::saveToFile(const QString& chosenPath,
                                 std::optional<PaletteFormat> chosenFormat) const
{
    // Other programs list palettes by their extension.
    const QString path =
        QFileInfo(chosenPath).suffix().isEmpty() ? chosenPath + QStringLiteral(".gpl") : chosenPath;
    const PaletteFormat format = formatFor(path, chosenFormat);
    std::vector<ColorValue> colors;
    std::vector<std::string> names;
    for (int i = 0; i < kStoredColorSlots; ++i) {
        if (!holdsStoredColor(i))
            continue;
        colors.push_back(m_w.storedSlots[i]->color());
        names.push_back(m_w.storedSlots[i]->colorName().toStdString());
    }
    const QByteArray bytes =
        writePalette(format, colors, names, QFileInfo(path).completeBaseName().toStdString());
    if (const FileProblem problem = writeFileAtomically(path, bytes); problem.failed())
        return Messages::saveFailed(path, problem);
    const bool named = std::any_of(names.begin(), names.end(), [](auto& n) { return !n.empty(); });
    if (named && !paletteKeepsNames(format))
        return tr("The colors were saved in \"%1\", but not their names: %2 files hold none.")
            .arg(displayName(path), Messages::paletteFormatName(format));
    return {};
}

QString StoredColors::loadFromFile(const QString& path, std::optional<PaletteFormat> chosenFormat)
{
    const FileRead file = readRegularFile(path, kLargestPaletteFile);
    if (file.problem.failed())
        return tr("Could not load stored colors from \"%1\": %2.")
            .arg(displayName(path), Messages::fileReason(file.problem));
    const PaletteFormat format = formatFor(path, chosenFormat);
    const PaletteReading reading = readPalette(format, file.bytes);
    if (reading.fault != PaletteFault::None)
        return tr("Could not load stored colors from \"%1\": %2.")
            .arg(displayName(path), Messages::paletteFault(format, reading.fault, reading.where));
    const PaletteEntries& read = reading.entries;

    // Colors beyond the grid's 32 slots are left out; the slots after the last color turn white.
    const int count = std::min<int>(kStoredColorSlots, int(read.colors.size()));
    State after = state();
    for (int i = 0; i < kStoredColorSlots; ++i) {
        const bool loaded = i < count;
        after.colors[i] = loaded ? read.colors[i] : kWhite;
        after.names[i] = loaded ? paletteName(read.names[i]) : QString();
        after.stored.set(std::size_t(i), loaded);
    }
    after.storeIndex = count % kStoredColorSlots;
    change(tr("Load Stored Colors"), after);
    if (read.colors.size() > std::size_t(kStoredColorSlots))
        return tr("Only the first %1 of the %2 colors in \"%3\" were loaded, as there are %1 "
                  "slots.")
            .arg(kStoredColorSlots)
            .arg(read.colors.size())
            .arg(displayName(path));
    return {};
}

} // namespace velmora
