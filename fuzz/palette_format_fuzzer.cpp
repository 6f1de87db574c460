// One palette reader alone (the format chosen when the target is built): any bytes are either
// refused, saying where, or give colors that its writer writes and the reader reads back the
// same, and whose second writing is the first one's bytes.

#include "fuzz_check.h"
#include "palettes/palette_formats.h"

#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr auto format = PaletteFormat::VELMORA_FUZZ_FORMAT;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const PaletteReading read = readPalette(format, bytes);
    if (read.fault != PaletteFault::None) {
        FUZZ_CHECK(read.entries.colors.empty());
        FUZZ_CHECK(read.where >= 0);
        return 0;
    }
    FUZZ_CHECK(read.entries.names.size() == read.entries.colors.size());
    if (read.entries.colors.empty())
        return 0;
    const QByteArray written = writePalette(format, read.entries.colors, read.entries.names, "t");
    const PaletteReading again = readPalette(format, written);
    FUZZ_CHECK(again.fault == PaletteFault::None);
    FUZZ_CHECK(again.entries.colors == read.entries.colors);
    FUZZ_CHECK(writePalette(format, again.entries.colors, again.entries.names, "t") == written);
    return 0;
}
