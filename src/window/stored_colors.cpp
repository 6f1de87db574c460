#include "stored_colors.h"

#include "color/palette_file.h"
#include "color_editor.h"
#include "rectangle_shape.h"
#include "selector/picture_area.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

namespace velmora {

namespace {

// A palette of our own is a few hundred bytes; anything this large is not one.
constexpr qint64 kLargestPaletteFile = 16 * 1024 * 1024;

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

StoredColors::StoredColors(const Widgets& widgets, ColorEditor& editor, QObject* parent)
    : QObject(parent), m_w(widgets), m_editor(editor)
{
}

std::optional<ColorValue> StoredColors::fieldsColor() const
{
    // Read as the editor reads them: clamped to 0..255, nothing while one of the fields is not a
    // number (the user is in the middle of an edit).
    const auto rgb = m_editor.channels();
    if (!rgb)
        return std::nullopt;
    return ComposeColor((*rgb)[0], (*rgb)[1], (*rgb)[2]);
}

void StoredColors::Command1_Click()
{
    if (const auto color = fieldsColor())
        storeInNextSlot(*color);
}

void StoredColors::get_average_Click()
{
    const ColorValue swatch = m_w.selcolor->color();
    const ColorValue background = m_w.back_color->color();
    const auto swatchGreen = GetGreen(swatch);
    const auto backgroundGreen = GetGreen(background);
    if (!swatchGreen || !backgroundGreen)
        return; // not a color at all: nothing sensible to store
    const auto red = ChannelAverage(GetRed(swatch), GetRed(background));
    const auto green = ChannelAverage(*swatchGreen, *backgroundGreen);
    const auto blue = ChannelAverage(GetBlue(swatch), GetBlue(background));
    if (const auto average = ComposeColor(red.value_or(0), green.value_or(0), blue.value_or(0)))
        storeInNextSlot(*average);
}

void StoredColors::setback_Click()
{
    if (const auto color = fieldsColor())
        m_w.back_color->setColor(*color);
}

void StoredColors::storage_Click(int slot)
{
    // Red, green and blue in turn, each write running its own pass of the editor; a field that
    // already reads the slot's channel is left alone and raises nothing.
    if (slot >= 0 && slot < kSlots)
        m_editor.writeColor(m_w.storage[slot]->backColor());
}

void StoredColors::storeInNextSlot(ColorValue color)
{
    m_w.storage[m_storeIndex]->setBackColor(color);
    m_storeIndex = m_storeIndex >= kSlots - 1 ? 0 : m_storeIndex + 1;
}

QString StoredColors::saveToFile(const QString& path) const
{
    std::vector<ColorValue> colors;
    for (const ColorBox* slot : m_w.storage)
        colors.push_back(slot->backColor());
    const std::string text = writeGimpPalette(colors);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        return tr("Could not save the stored colors to \"%1\": %2.")
            .arg(displayName(path), file.errorString());
    }
    return {};
}

QString StoredColors::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Could not load stored colors from \"%1\": %2.")
            .arg(displayName(path), file.errorString());
    if (file.size() > kLargestPaletteFile)
        return tr("Could not load stored colors from \"%1\": the file is larger than 16 MB.")
            .arg(displayName(path));
    const QByteArray bytes = file.readAll();
    const PaletteReadResult read = readGimpPalette(std::string_view(bytes.data(), bytes.size()));
    if (read.badLine != 0)
        return tr("Could not load stored colors from \"%1\": line %2 %3.")
            .arg(displayName(path))
            .arg(read.badLine)
            .arg(QString::fromStdString(read.problem));

    // Colors beyond the grid's 32 slots are left out; the slots after the last color turn white.
    const int count = std::min<int>(kSlots, int(read.colors.size()));
    for (int i = 0; i < kSlots; ++i)
        m_w.storage[i]->setBackColor(i < count ? read.colors[i] : kWhite);
    m_storeIndex = count % kSlots;
    return {};
}

} // namespace velmora
