/*
 * Keeps the grid of stored colors, the cursor for the next store and the background color, and
 * turns the user's changes to them into undo steps. Colors, names and background live in the boxes
 * themselves; only the filled flags and the cursor are members. A change copies the whole state
 * with state(), edits the copy and passes it to change(), which pushes a command. The command's
 * redo() and undo() then write a whole state back through applyState() and setState().
 */
#include "stored_colors.h"

#include "color/color_finder.h"
#include "color_editor.h"
#include "slot_menu.h"
#include "swatch_tooltip.h"
#include "widgets/color_box.h"

#include <QAction>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

namespace {

constexpr ColorValue kStartBackground = ColorValue::fromRgbHex(0x8080FF);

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
    // Calls into the grid that pushed the command, so that grid must outlive any undo or redo of
    // it.
    Apply m_apply;
};

} // namespace

StoredColors::State StoredColors::startState()
{
    State start{};
    // White alone does not mean empty: a stored white looks the same here, and only the slot's
    // stored flag tells the two apart.
    start.colors.fill(kWhite);
    start.background = kStartBackground;
    return start;
}

// The widgets, the editor and the history are only referred to, and must stay alive as long as the
// grid uses them.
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
        // Qt emits customContextMenuRequested only under this policy. Its point is relative to the
        // slot, while the menu opens at a global position, hence mapToGlobal().
        slot->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(slot, &QWidget::customContextMenuRequested, this,
                [this, i](QPoint at) { showSlotMenu(i, m_w.storedSlots[i]->mapToGlobal(at)); });
    }

    showMarks();
    m_w.backgroundBand->setLabel(tr("Background color"));
    // The swatch tells its contrast against the background, which the grid holds.
    SwatchTooltip::follow(m_w.swatch, m_w.backgroundBand);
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

// Writes the colors from the cursor on, wrapping after the last slot, as a single undo step, and
// returns how many were taken. With 32 slots and the cursor at 30, four colors fill slots 30, 31,
// 0 and 1 and leave the cursor at 2.
int StoredColors::storeColors(const std::vector<ColorValue>& colors,
                              const std::vector<QString>& names, const QString& step)
{
    // The cap keeps one call from going round the grid and overwriting colors it has just stored.
    const int count = std::min<int>(int(colors.size()), kStoredColorSlots);
    State after = state();
    for (int i = 0; i < count; ++i) {
        const int slot = after.storeIndex;
        after.colors[slot] = colors[std::size_t(i)];
        // The list of names may be shorter than the colors; the rest get an empty name, so that no
        // old name stays on a new color.
        after.names[slot] = std::size_t(i) < names.size() ? names[std::size_t(i)] : QString();
        after.stored.set(std::size_t(slot));
        after.storeIndex = (slot + 1) % kStoredColorSlots;
    }
    change(step, after);
    return count;
}

// Returns the sentence to show the user. Color and name are pushed together, so equal indexes
// belong together; when nothing is found, the grid and the history stay untouched.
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
    // With 40 colors found and 32 slots, 32 are stored and 8 are reported as left out.
    if (stored < int(colors.size()))
        return tr("%1 colors stored from the clipboard; %2 more were left out, as there are %3 "
                  "slots.")
            .arg(stored)
            .arg(int(colors.size()) - stored)
            .arg(kStoredColorSlots);
    return tr("Colors stored from the clipboard: %1.").arg(stored);
}

// Averages what the swatch and the background band show, channel by channel, and stores the result
// at the cursor. The fields are not read here, so an unfinished edit in them does not stop it.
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

// Changes the editor, not the grid, so no grid step is pushed. Empty slots are not refused: a
// click on one makes the color it shows current.
void StoredColors::useSlot(int slot)
{
    // Red, green and blue in turn, each write running its own pass of the editor; a field that
    // already reads the slot's channel is left alone and raises nothing.
    if (slot >= 0 && slot < kStoredColorSlots)
        m_editor.writeColor(m_w.storedSlots[slot]->color(), ColorStep::StoredColor);
}

// Overwrites color and name together and marks the slot filled; the cursor stays where it was.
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

// Finds out whether the drop came from another slot by comparing object names, so the slots' names
// must differ from one another. A drop from elsewhere sets the color, a move shifts the slots, and
// a copy between slots takes the name along.
void StoredColors::dropOnSlot(int slot, ColorValue color, const BoxDrop& from)
{
    const auto source =
        std::find_if(m_w.storedSlots.begin(), m_w.storedSlots.end(), [&from](const ColorBox* box) {
            // Without the check for an empty name, a drop that names no box would match a slot
            // that has no object name.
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

// Takes the slot out and puts it in at the target, shifting those between by one. From 1 to 3, A B
// C D becomes A C D B; from 3 to 1, it becomes A D B C. The cursor keeps its position and does not
// follow a color.
void StoredColors::moveSlot(int from, int to)
{
    if (from < 0 || from >= kStoredColorSlots || to < 0 || to >= kStoredColorSlots || from == to)
        return;
    State after = state();
    // std::rotate brings its middle argument to the front of the range. Moving forward starts the
    // range at the next item, so the moved one ends last; moving back starts it at the moved one.
    const auto rotate = [from, to](auto& items) {
        if (from < to)
            std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
        else
            std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    };
    rotate(after.colors);
    rotate(after.names);
    // The flags go through a plain array because std::rotate needs iterators. They must turn
    // exactly as colors and names do, or an empty slot would pass for a filled one.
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
    if (slot >= 0 && slot < kStoredColorSlots)
        SlotMenu::popup(*this, m_w.storedSlots[slot], slot, globalPosition);
}

// Unlike storeCurrentColor(), this leaves the cursor alone. The old name goes, as it belonged to
// the color being replaced.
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

// Checks for an empty slot again, since the menu settled its items when it was built and the slot
// may have changed by then.
void StoredColors::renameSlot(int slot, const QString& name)
{
    if (slot < 0 || slot >= kStoredColorSlots || !holdsStoredColor(slot))
        return;
    State after = state();
    // Cut as a palette's names are read, so that the name comes back from a save unchanged.
    after.names[slot] = paletteName(name.trimmed().toStdString());
    change(tr("Rename Stored Color"), after);
}

// Resets color, name and flag together, so the slot equals one never filled. Clearing such a slot
// again therefore adds no step.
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

// Replaces whatever the cursor's slot holds, filled or not, then moves on: from slot 30 to 31, and
// from 31 back to 0.
void StoredColors::storeInNextSlot(ColorValue color, const QString& step)
{
    State after = state();
    after.colors[m_storeIndex] = color;
    after.names[m_storeIndex].clear();
    after.stored.set(std::size_t(m_storeIndex));
    after.storeIndex = m_storeIndex >= kStoredColorSlots - 1 ? 0 : m_storeIndex + 1;
    change(step, after);
}

// The way into the history for the grid's changes. An equal state is dropped first: pushing it
// would leave an undo step that does nothing and discard the steps waiting for redo.
void StoredColors::change(const QString& step, const State& after)
{
    if (after == state())
        return;
    // The command applies the state itself, once now and again on every redo.
    m_history.push(
        new StateChange(step, state(), after, [this](const State& state) { applyState(state); }));
}

// Runs for the first change, undo and redo alike. The signal comes last, so that listeners read
// the new state.
void StoredColors::applyState(const State& state)
{
    setState(state);
    emit changed();
}

// Reads the boxes afresh on each call, so a color set on a box directly counts as part of the
// state.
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

// Writes the state without a history step and without changed(); applyState() adds the signal.
void StoredColors::setState(const State& state)
{
    for (int i = 0; i < kStoredColorSlots; ++i)
        m_w.storedSlots[i]->setColor(state.colors[i], state.names[i]);
    m_stored = state.stored;
    // The cursor is used as an array index without further checks, so a value out of range is
    // brought back here.
    m_storeIndex = std::clamp(state.storeIndex, 0, kStoredColorSlots - 1);
    m_w.backgroundBand->setColor(state.background);
    // Has to follow the two members above, as the marks are drawn from them.
    showMarks();
}

void StoredColors::showMarks()
{
    for (int i = 0; i < kStoredColorSlots; ++i) {
        m_w.storedSlots[i]->setEmptyMark(!holdsStoredColor(i));
        m_w.storedSlots[i]->setNextMark(i == m_storeIndex);
    }
}

// Leaves empty slots out, so gaps are not kept: colors in slots 0, 2 and 5 are passed on as the
// first three.
QString StoredColors::saveToFile(const QString& path, std::optional<PaletteFormat> format) const
{
    std::vector<ColorValue> colors;
    std::vector<std::string> names;
    for (int i = 0; i < kStoredColorSlots; ++i) {
        if (!holdsStoredColor(i))
            continue;
        colors.push_back(m_w.storedSlots[i]->color());
        names.push_back(m_w.storedSlots[i]->colorName().toStdString());
    }
    return PaletteFiles::save(path, format, colors, names);
}

// Replaces all slots in one undo step and returns the loader's sentence. When nothing could be
// read, it returns before changing the grid.
QString StoredColors::loadFromFile(const QString& path, std::optional<PaletteFormat> format)
{
    const PaletteFiles::Loaded loaded = PaletteFiles::load(path, format);
    if (!loaded.entries)
        return loaded.sentence;
    const PaletteEntries& read = *loaded.entries;
    // Colors beyond the grid's 32 slots are left out; the slots after the last color turn white.
    const int count = std::min<int>(kStoredColorSlots, int(read.colors.size()));
    // Starting from the current state keeps the background, which a load does not touch.
    State after = state();
    for (int i = 0; i < kStoredColorSlots; ++i) {
        const bool isLoaded = i < count;
        after.colors[i] = isLoaded ? read.colors[i] : kWhite;
        // Names are read with the index of the colors, so the loaded list must hold a name, even
        // an empty one, for each color used.
        after.names[i] = isLoaded ? paletteName(read.names[i]) : QString();
        after.stored.set(std::size_t(i), isLoaded);
    }
    // The next store goes after the last loaded color: 5 colors give slot 5, while a full 32 wraps
    // to slot 0.
    after.storeIndex = count % kStoredColorSlots;
    change(tr("Load Stored Colors"), after);
    return loaded.sentence;
}

} // namespace velmora
