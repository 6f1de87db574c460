#pragma once
// Colors as a person with a color-vision deficiency sees them, to judge whether the colors of a
// palette can still be told apart.
//
// Protanopia, deuteranopia and tritanopia follow Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6),
// 2009): the matrices the authors published for severities 0, 0.1, ... 1 (1 is the full
// dichromacy), applied to linear sRGB, with severities between two of them interpolated.
// Achromatopsia shows every color as the grey of its luminance (Rec. 709 weights), blended with
// the color itself below severity 1.

#include "color_value.h"

#include <array>
#include <vector>

namespace velmora {

enum class VisionDeficiency { None, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

using SimulationMatrix = std::array<std::array<double, 3>, 3>;

// The matrix on linear sRGB; severity is clamped to 0..1. None and severity 0 give the identity.
SimulationMatrix simulationMatrix(VisionDeficiency deficiency, double severity);

// A simulation ready to apply to many colors: the transfer function through tables, so that a
// picture's pixels cost a few lookups and a matrix each.
class VisionSimulation
{
public:
    VisionSimulation(VisionDeficiency deficiency, double severity);

    bool isIdentity() const { return m_identity; }
    ColorValue apply(ColorValue color) const;
    // The same on a 32-bit pixel, 0xAARRGGBB as Qt keeps them; alpha is kept.
    unsigned apply(unsigned argb) const;

private:
    SimulationMatrix m_matrix;
    bool m_identity;
    std::array<double, 256> m_linear{};
    // Where each 8-bit channel begins in linear light: the first of two channels k and k+1 that
    // a linear value reaches is the channel it rounds to, exactly as encoding and rounding.
    std::array<double, 255> m_thresholds{};
};

// Two stored colors that a simulation makes hard to tell apart: their simulated colors lie
// closer in OKLab than the threshold, where the true ones did not.
struct ConfusedPair
{
    int first, second; // indices into the colors given, first < second
    double distance;   // of the simulated colors in OKLab
};

// Closer than this in OKLab, two colors side by side are hard to tell apart: about two just
// noticeable differences (CSS Color 4 takes 0.02 as one).
inline constexpr double kHardToTellApart = 0.04;

std::vector<ConfusedPair> confusedPairs(const std::vector<ColorValue>& colors,
                                        const VisionSimulation& simulation,
                                        double threshold = kHardToTellApart);

} // namespace velmora
