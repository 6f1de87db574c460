#include "stored_colors.h"

#include "color/palette_file.h"
#include "color_editor.h"
#include "selector/color_box.h"
#include "selector/picture_area.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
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
    connect(m_w.storeButton, &QPushButton::clicked, this, &StoredColors::storeCurrentColor);
    connect(m_w.averageAction, &QAction::triggered, this, &StoredColors::storeAverage);
    connect(m_w.setBackgroundAction, &QAction::triggered, this,
            &StoredColors::setBackgroundFromCurrent);
    for (int i = 0; i < kStoredColorSlots; ++i)
        connect(m_w.storedSlots[i], &ColorBox::clicked, this, [this, i] { useSlot(i); });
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
        storeInNextSlot(*color);
}

void StoredColors::storeAverage()
{
    const ColorValue swatch = m_w.swatch->color();
    const ColorValue background = m_w.backgroundBand->color();
    const auto swatchGreen = greenOf(swatch);
    const auto backgroundGreen = greenOf(background);
    if (!swatchGreen || !backgroundGreen)
        return; // not a color at all: nothing sensible to store
    // Channels of two colors are 0..255, so every average exists and composes.
    const auto red = channelAverage(redOf(swatch), redOf(background));
    const auto green = channelAverage(*swatchGreen, *backgroundGreen);
    const auto blue = channelAverage(blueOf(swatch), blueOf(background));
    storeInNextSlot(*composeColor(*red, *green, *blue));
}

void StoredColors::setBackgroundFromCurrent()
{
    if (const auto color = fieldsColor())
        m_w.backgroundBand->setColor(*color);
}

void StoredColors::useSlot(int slot)
{
    // Red, green and blue in turn, each write running its own pass of the editor; a field that
    // already reads the slot's channel is left alone and raises nothing.
    if (slot >= 0 && slot < kStoredColorSlots)
        m_editor.writeColor(m_w.storedSlots[slot]->color());
}

void StoredColors::storeInNextSlot(ColorValue color)
{
    m_w.storedSlots[m_storeIndex]->setColor(color);
    m_storeIndex = m_storeIndex >= kStoredColorSlots - 1 ? 0 : m_storeIndex + 1;
}

QString StoredColors::saveToFile(const QString& path) const
{
    std::vector<ColorValue> colors;
    for (const ColorBox* slot : m_w.storedSlots)
        colors.push_back(slot->color());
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
    const int count = std::min<int>(kStoredColorSlots, int(read.colors.size()));
    for (int i = 0; i < kStoredColorSlots; ++i)
        m_w.storedSlots[i]->setColor(i < count ? read.colors[i] : kWhite);
    m_storeIndex = count % kStoredColorSlots;
    return {};
}

} // namespace velmora
