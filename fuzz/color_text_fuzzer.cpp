// Color texts pasted or dropped from anywhere: the reader never crashes, only ever gives a real
// color and an alpha from 0 to 1, ignores blanks and line breaks around the text, and reads back
// every text it writes.

#include "color/color_text.h"
#include "color/contrast.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto color = readColorText(text);
    if (color) {
        FUZZ_CHECK(readColorText(" \n" + std::string(text) + "\r\n\t") == color);
    }
    // The color alone is the reading's, unless the reading is fully transparent.
    const auto reading = readColorReading(text);
    if (reading) {
        FUZZ_CHECK(reading->alpha >= 0 && reading->alpha <= 1);
    }
    FUZZ_CHECK(color ==
               (reading && reading->alpha > 0 ? std::optional(reading->color) : std::nullopt));

    // Any three bytes of the input as a color: every form we write reads back as that color.
    if (size >= 3) {
        const ColorValue c = ColorValue::fromChannels(data[0], data[1], data[2]);
        FUZZ_CHECK(readColorText(hexColorText(c)) == c);
        FUZZ_CHECK(readColorText(cssRgbText(c)) == c);
        FUZZ_CHECK(readColorText(hexColorText(c).substr(1)) == c);
        FUZZ_CHECK(readColorText(cssHslText(c)) == c);
        FUZZ_CHECK(readColorText(cssOklchText(c)) == c);
        const double ratio = contrastRatio(c, color.value_or(kWhite));
        FUZZ_CHECK(ratio >= 1.0 && ratio <= 21.0);
    }
    return 0;
}
