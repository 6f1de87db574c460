#pragma once
// Palette files as File / "Save stored colors to file..." and "Load Stored Colors..." write and
// read them: the format a file is in, its names as the slots hold them, and the sentences that
// tell the user what a save or load did not do. The grid's state stays with StoredColors.

#include "color/color_value.h"
#include "palettes/palette_formats.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A palette of our own is a few hundred bytes; a palette file this large is not one.
inline constexpr qint64 kLargestPaletteFile = 16 * 1024 * 1024;

// The format a file is read or written in: the one its extension names, else the one the
// dialog's filter chose, else a GIMP palette, as every file was before there were others.
PaletteFormat formatFor(const QString& path, std::optional<PaletteFormat> chosen = {});

// Longer names are cut to this many characters as a palette is read, so that every palette
// the slots can hold is a small file.
inline constexpr int kLongestColorName = 255;

// A color name as a palette file holds it, in UTF-8, cut to kLongestColorName characters. A
// byte-order mark at its start is kept as a character: QString::fromStdString would drop it, and
// the next save would write another name.
QString paletteName(const std::string& name);

class PaletteFiles
{
    Q_DECLARE_TR_FUNCTIONS(velmora::PaletteFiles)
public:
    // Writes the colors with their names (UTF-8), titled after the file, in the format formatFor
    // gives; a name without an extension gets ".gpl". Gives the sentence to tell the user, or an
    // empty text: why nothing was saved, or that the format keeps no names.
    static QString save(const QString& path, std::optional<PaletteFormat> format,
                        const std::vector<ColorValue>& colors,
                        const std::vector<std::string>& names);

    struct Loaded
    {
        std::optional<PaletteEntries> entries; // every color of the file, names not yet cut
        QString sentence; // why nothing was loaded, or that the grid takes only its first 32
    };
    static Loaded load(const QString& path, std::optional<PaletteFormat> format);

    // "The colors were saved in "name", but not their names: ..." for a format without names.
    static QString namesLeftBehind(const QString& path, PaletteFormat format);
};

} // namespace velmora
