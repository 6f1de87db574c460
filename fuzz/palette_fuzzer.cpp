// The palette reader on any file a user might open: it either takes the file, and what it took
// survives a write and a second read unchanged, or it names the first line it cannot take.

#include "color/palette_file.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PaletteReadResult read = readGimpPalette(text);
    if (read.badLine != 0) {
        FUZZ_CHECK(read.badLine > 0);
        FUZZ_CHECK(!read.problem.empty());
        return 0;
    }
    FUZZ_CHECK(read.problem.empty());
    for (const ColorValue color : read.colors)
        FUZZ_CHECK((color & 0xFF000000) == 0);

    const std::string written = writeGimpPalette(read.colors);
    const PaletteReadResult again = readGimpPalette(written);
    FUZZ_CHECK(again.badLine == 0);
    FUZZ_CHECK(again.colors == read.colors);
    FUZZ_CHECK(writeGimpPalette(again.colors) == written);
    return 0;
}
