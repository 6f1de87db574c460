// Color-vision simulation against the table Machado, Oliveira and Fernandes published, and the
// simulated primaries against a conversion written out here.

#include "color/color_spaces.h"
#include "color/vision_simulation.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using test::rgb;

struct Published
{
    VisionDeficiency deficiency;
    double severity;
    SimulationMatrix matrix;
};

// Rows of the published table, severities 0.5 and 1.
const Published kPublished[] = {
    {VisionDeficiency::Protanopia,
     0.5,
     {{{0.458064, 0.679578, -0.137642},
       {0.092785, 0.846313, 0.060902},
       {-0.007494, -0.016807, 1.024301}}}},
    {VisionDeficiency::Protanopia,
     1,
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {VisionDeficiency::Deuteranopia,
     0.5,
     {{{0.547494, 0.607765, -0.155259},
       {0.181692, 0.781742, 0.036566},
       {-0.010410, 0.027275, 0.983136}}}},
    {VisionDeficiency::Deuteranopia,
     1,
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {VisionDeficiency::Tritanopia,
     0.5,
     {{{1.017277, 0.027029, -0.044306},
       {-0.006113, 0.958479, 0.047634},
       {0.006379, 0.248708, 0.744913}}}},
    {VisionDeficiency::Tritanopia,
     1,
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

TEST(VisionSimulation, MatricesAreThePublishedOnesAndTheIdentityAtSeverity0)
{
    const SimulationMatrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const auto deficiency : {VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia,
                                  VisionDeficiency::Tritanopia, VisionDeficiency::Achromatopsia})
        EXPECT_EQ(simulationMatrix(deficiency, 0), identity);
    EXPECT_EQ(simulationMatrix(VisionDeficiency::None, 1), identity);
    for (const Published& row : kPublished)
        EXPECT_EQ(simulationMatrix(row.deficiency, row.severity), row.matrix)
            << int(row.deficiency) << " at " << row.severity;
    // Between two published severities, a straight line from one to the other.
    const SimulationMatrix between = simulationMatrix(VisionDeficiency::Deuteranopia, 0.95);
    EXPECT_NEAR(between[0][0], (0.392952 + 0.367322) / 2, 1e-12);
    EXPECT_EQ(simulationMatrix(VisionDeficiency::Deuteranopia, 7), kPublished[3].matrix);
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int encoded(double linearValue)
{
    const double l = std::clamp(linearValue, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return int(std::lround(c * 255));
}

ColorValue simulatedByHand(ColorValue color, const SimulationMatrix& m)
{
    const double in[3] = {linear(color.red()), linear(color.green()), linear(color.blue())};
    int out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = encoded(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    return rgb(out[0], out[1], out[2]);
}

TEST(VisionSimulation, ColorsAreSimulatedInLinearSrgbAsComputedByHand)
{
    for (const Published& row : kPublished) {
        const VisionSimulation simulation(row.deficiency, row.severity);
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 51)
                for (int b = 0; b < 256; b += 51)
                    ASSERT_EQ(simulation.apply(rgb(r, g, b)),
                              simulatedByHand(rgb(r, g, b), row.matrix))
                        << r << " " << g << " " << b;
    }
    // Pure red for a protanope: dark and yellowish, as the table makes it.
    EXPECT_EQ(VisionSimulation(VisionDeficiency::Protanopia, 1).apply(rgb(255, 0, 0)),
              rgb(encoded(0.152286), encoded(0.114503), 0));
    // Achromatopsia: the grey of the color's luminance.
    const int grey = encoded(0.7152);
    EXPECT_EQ(VisionSimulation(VisionDeficiency::Achromatopsia, 1).apply(rgb(0, 255, 0)),
              rgb(grey, grey, grey));
    // A pixel keeps its alpha.
    EXPECT_EQ(VisionSimulation(VisionDeficiency::Achromatopsia, 1).apply(0x8000FF00u),
              0x80000000u | unsigned(grey * 0x010101));
}

TEST(VisionSimulation, SaysWhichColorsASimulationMakesHardToTellApart)
{
    const VisionSimulation deutan(VisionDeficiency::Deuteranopia, 1);
    // Red and a green of its simulated lightness and hue look alike to a deuteranope; blue and
    // white stay apart, and so do red and a light green.
    const std::vector<ColorValue> colors = {rgb(200, 40, 40), rgb(255, 255, 255), rgb(0, 0, 200),
                                            rgb(130, 110, 40), rgb(150, 255, 150)};
    const std::vector<ConfusedPair> pairs = confusedPairs(colors, deutan);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, 0);
    EXPECT_EQ(pairs[0].second, 3);
    EXPECT_LT(pairs[0].distance, kHardToTellApart);
    EXPECT_TRUE(confusedPairs(colors, VisionSimulation(VisionDeficiency::None, 1)).empty());
}

} // namespace
} // namespace velmora
