// The number texts the channel and hex fields take: whatever the user types, the readers agree
// with one another and never crash.

#include "color/color_value.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace velmora;

namespace {

bool outside16Bits(double value)
{
    const double rounded = std::nearbyint(value);
    return rounded < -32768 || rounded > 32767;
}

// The C library's own reading of a decimal text, as an independent opinion on its value. It
// returns false where strtod reads differently (hex floats, "inf", "nan") or leaves characters.
bool strtodValue(const std::string& text, double& value)
{
    if (text.find_first_of("xXiInN") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return false;
    return std::strspn(end, " \t") == std::strlen(end);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool numeric = isNumericText(text);
    const auto value = numericValue(text);
    const auto parsed = parseInt16(text);
    const auto channel = readChannel(text);

    FUZZ_CHECK(value.has_value() == numeric);
    FUZZ_CHECK(numeric == (parsed.has_value() || (value && outside16Bits(*value))));
    FUZZ_CHECK(channel.has_value() == numeric);
    if (parsed) {
        FUZZ_CHECK(*parsed == std::nearbyint(*value));
        // Its plain decimal form reads back as the same number.
        FUZZ_CHECK(parseInt16(formatDecimal(*parsed)) == parsed);
    }
    if (channel) {
        FUZZ_CHECK(*channel >= 0 && *channel <= 255);
        if (parsed)
            FUZZ_CHECK(*channel == std::clamp<int>(*parsed, 0, 255));
        else
            FUZZ_CHECK(*channel == (*value < 0 ? 0 : 255));
    }
    double libc = 0;
    if (value && strtodValue(text, libc) && !outside16Bits(libc))
        FUZZ_CHECK(parsed && *parsed == std::nearbyint(libc));

    if (size >= 2) {
        const std::string_view pair = std::string_view(text).substr(0, 2);
        const auto hex = parseHexPair(pair);
        FUZZ_CHECK(hex == parseInt16("&h" + std::string(pair)));
        if (hex)
            FUZZ_CHECK(*hex >= 0 && *hex <= 255);
    }
    return 0;
}
