// CSS Color 4's gamut mapping into sRGB, before rounding to 8 bits, against values computed with
// the standard's sample conversion code (conversions.js, its matrices in decimals) and its
// pseudo-code for binary search gamut mapping with local MINDE.

#include "color/color_spaces.h"
#include "color/gamut_map.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct MappedReference
{
    Oklch origin;
    Srgb mapped;
};

TEST(GamutMap, MatchesTheReferenceMappingBeforeRounding)
{
    const MappedReference references[] = {
        {{0.7, 0.4, 30}, {1, 0.345135086, 0.264575226}},
        {{0.84883, 0.36853, 145.645}, {0, 0.985765661, 0.159735748}}, // display-p3 green
        {{0.964764113, 0.245031473, 110.229805933}, {0.996233270, 0.999013896, 0}}, // p3 yellow
        {{0.3, 0.3, 264}, {0.011214744, 0, 0.618123823}},
        {{0.95, 0.2, 100}, {1, 0.941142495, 0.158105175}},
        {{0.5, 0.5, 200}, {0, 0.455288115, 0.480557880}},
        {{0.9, 0.3, 200}, {0, 0.996918125, 1}},
        {{0.2, 0.2, 0}, {0.206953913, 0, 0.078984366}},
        {{0.6, 0.3, 330}, {0.840160727, 0, 0.816662600}},
        {{0.4, 0.25, 60}, {0.448641243, 0.203415046, 0}},
        // Inside sRGB, and the two ends.
        {{0.5, 0.05, 120}, {0.373819436, 0.406696004, 0.279356430}},
        {{1.2, 0.3, 30}, {1, 1, 1}},
        {{-0.1, 0.3, 30}, {0, 0, 0}},
    };
    for (const MappedReference& r : references) {
        SCOPED_TRACE(testing::Message() << "oklch(" << r.origin.lightness << " " << r.origin.chroma
                                        << " " << r.origin.hue << ")");
        const Srgb mapped = gamutMapped(r.origin);
        EXPECT_NEAR(mapped.red, r.mapped.red, 1e-6);
        EXPECT_NEAR(mapped.green, r.mapped.green, 1e-6);
        EXPECT_NEAR(mapped.blue, r.mapped.blue, 1e-6);
    }
}

} // namespace
} // namespace velmora
