#pragma once
// Palette files in every format Velmora reads and writes, for the window's File menu and the
// command line alike: the format goes by the file's extension, and a file whose extension names
// none is a GIMP palette, as a name without one is saved.

#include "color/palette_file.h"
#include "file_access.h"

#include <QString>

#include <span>
#include <string>
#include <string_view>

namespace velmora {

// A palette is a few hundred bytes; anything this large is not one.
inline constexpr qint64 kLargestPaletteFile = 16 * 1024 * 1024;

// The extension a palette saved without one gets: "gpl".
QString defaultPaletteExtension();

struct PaletteFileRead
{
    FileProblem file;          // why the file could not be read, if it could not
    PaletteReadResult palette; // otherwise the colors, or the first line the reader cannot take
};

PaletteFileRead readPaletteFile(const QString& path);

// The whole file is replaced, or left as it was when the write fails.
FileProblem writePaletteFile(const QString& path, std::span<const ColorValue> colors,
                             std::span<const std::string> names, std::string_view title);

} // namespace velmora
