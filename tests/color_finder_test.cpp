// The colors found in any text: where they stand, which words count, which do not.

#include "color/color_finder.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::rgb;

struct Case
{
    const char* text;
    std::vector<ColorValue> colors;
};

TEST(ColorFinder, FindsEveryColorWrittenAsAWholeWord)
{
    const Case cases[] = {
        {"#1a2b3c, #FFF and 0x102030", {rgb(26, 43, 60), rgb(255, 255, 255), rgb(16, 32, 48)}},
        {"a list:\n#000000\n#ffffff80\n", {rgb(0, 0, 0), rgb(255, 255, 255)}},
        {"rgb(26 43 60) then HSL(0, 100%, 50%)", {rgb(26, 43, 60), rgb(255, 0, 0)}},
        {"color: navy; border: 1px solid Teal}", {rgb(0, 0, 128), rgb(0, 128, 128)}},
        {R"({"a": "#102030", "b": "red"})", {rgb(16, 32, 48), rgb(255, 0, 0)}},
        // Not colors: names outside a value, hex inside words, lengths no color has, comments,
        // functions that name none, parentheses left open.
        {"red sky at night", {}},
        {"navy-blue: x; a#123 #12345 #1234567 id#abc", {}},
        {"/* #102030 */ #203040", {rgb(32, 48, 64)}},
        {"rgb(300 0 0) rgb(1 2", {}},
        {"--brand: rgb(1 2 3)", {rgb(1, 2, 3)}},
    };
    for (const Case& c : cases) {
        std::vector<ColorValue> found;
        for (const FoundColor& color : findColorsInText(c.text))
            found.push_back(color.color);
        EXPECT_EQ(found, c.colors) << c.text;
    }
}

TEST(ColorFinder, GivesWhereEachStandsAndTheCustomPropertyItIsTheValueOf)
{
    const std::string text = ":root { --night-sky: #1a2b3c; color: rgb(1 2 3) }";
    const std::vector<FoundColor> found = findColorsInText(text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(text.substr(found[0].start, found[0].length), "#1a2b3c");
    EXPECT_EQ(found[0].property, "night-sky");
    EXPECT_EQ(text.substr(found[1].start, found[1].length), "rgb(1 2 3)");
    EXPECT_EQ(found[1].property, "");
}

} // namespace
} // namespace velmora
