#pragma once
// The File menu's dialogs: where to save the stored colors as a palette and which palette to
// load (every format Velmora writes as a filter, starting in the folder last used), and how many
// of the picture's main colors to store. Each returns what the user chose; saving or loading is
// the stored colors' own work.

#include "palettes/palette_formats.h"

#include <QString>

#include <optional>

class QWidget;

namespace velmora {

class KeptBetweenRuns;

struct PaletteChoice
{
    QString path;
    std::optional<PaletteFormat> format; // the one the chosen filter names, if it names one
};

// Each keeps the folder of the chosen file for the next time; nothing when the user cancels.
std::optional<PaletteChoice> askWhereToSavePalette(QWidget* parent, KeptBetweenRuns& kept);
std::optional<PaletteChoice> askWhichPaletteToLoad(QWidget* parent, KeptBetweenRuns& kept);
// Asks how many (1 to 32), starting at the count last asked for, which it keeps.
std::optional<int> askMainColorsCount(QWidget* parent, KeptBetweenRuns& kept);

} // namespace velmora
