// Each conversion matrix times its inverse as CSS Color 4 and Ottosson publish it is the identity,
// to what the published digits allow: a single mistyped entry moves the product far past that.

#include "color/conversion_matrices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using matrices::Matrix;

// The inverses as published, not derived from the matrices under test.
// Ottosson, "A perceptual color space for image processing" (10 decimals).
constexpr Matrix kPublishedLmsToLinear = {{{4.0767416621, -3.3077115913, 0.2309699292},
                                           {-1.2684380046, 2.6097574011, -0.3413193965},
                                           {-0.0041960863, -0.7034186147, 1.7076147010}}};
// Each row sums to 1 within 1e-10, so linear white (1, 1, 1) maps to LMS (1, 1, 1): 0.4122214708 +
// 0.5363325363 + 0.0514459929 = 1.
constexpr Matrix kPublishedLinearToLms = {{{0.4122214708, 0.5363325363, 0.0514459929},
                                           {0.2119034982, 0.6806995451, 0.1073969566},
                                           {0.0883024619, 0.2817188376, 0.6299787005}}};
// The rounding shows in the row sums, which are what a grey is multiplied by. The last row adds up
// to 3.7e-8 where an exact matrix would give 0, so a grey keeps a trace of b.
constexpr Matrix kPublishedLmsToOklab = {{{0.2104542553, 0.7936177850, -0.0040720468},
                                          {1.9779984951, -2.4285922050, 0.4505937099},
                                          {0.0259040371, 0.7827717662, -0.8086757660}}};
// With a and b at 0 only the first column counts, so a grey gets its lightness in all three LMS
// components.
constexpr Matrix kPublishedOklabToLms = {{{1, 0.3963377774, 0.2158037573},
                                          {1, -0.1055613458, -0.0638541728},
                                          {1, -0.0894841775, -1.2914855480}}};
// CSS Color 4, sample code for color conversions.
constexpr Matrix kPublishedD65ToD50 = {
    {{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
     {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
     {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
// The .0 on each numerator keeps the division in floating point; between integers, 87881 / 737289
// would be 0. The middle row sums to 1, the luminance of white.
constexpr Matrix kPublishedLinearToXyz = {
    {{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
     {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
     {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix kPublishedXyzToLinearP3 = {
    {{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
     {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
     {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr Matrix kPublishedXyzToLinearA98 = {
    {{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
     {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
     {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};
constexpr Matrix kPublishedXyzToLinearRec2020 = {
    {{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
     {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
     {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};
// This one starts from D50 XYZ, unlike the three above, so it pairs with the ProPhoto matrix
// directly and needs no white point adaptation.
constexpr Matrix kPublishedXyzD50ToLinearProphoto = {
    {{1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
     {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
     {0, 0, 1.21196754563894520}}};

// Row by column, so the result applies b first and then a. The order matters when reading a
// failure: an error in one entry of a spoils a row of the product, an error in one entry of b a
// column.
Matrix product(const Matrix& a, const Matrix& b)
{
    // The braces zero every entry, which the loops need because they only add to it.
    Matrix p{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t k = 0; k < 3; ++k)
                p[i][j] += a[i][k] * b[k][j];
    return p;
}

// The matrices are held by reference, so a pair must not outlive them; here they are constants.
struct InversePair
{
    const char* name;
    const Matrix& matrix;
    const Matrix& inverse;
    double tolerance; // what the published digits allow
};

// An error e in entry [i][k] of the matrix moves product entry [i][j] by e times entry [k][j] of
// the inverse. With the first LMS entry off by 1e-7, the corner of the product moves by 1e-7 *
// 4.0767, about 4e-7, which is 400 times the 1e-9 allowed.
TEST(ConversionMatrices, EachTimesItsPublishedInverseIsTheIdentity)
{
    using namespace matrices;
    // Each matrix stands beside the published one of the opposite direction, so kLmsToOklab is
    // checked by kPublishedOklabToLms. A new matrix needs a tolerance that fits the digits of its
    // published inverse.
    const InversePair pairs[] = {
        {"linear sRGB to LMS", kLinearToLms, kPublishedLmsToLinear, 1e-9},
        {"LMS to linear sRGB", kLmsToLinear, kPublishedLinearToLms, 1e-9},
        // The OKLab pair is given to 10 decimals, which leaves its product 6e-8 off.
        {"LMS to OKLab", kLmsToOklab, kPublishedOklabToLms, 1e-7},
        {"OKLab to LMS", kOklabToLms, kPublishedLmsToOklab, 1e-7},
        {"D50 to D65", kD50ToD65, kPublishedD65ToD50, 1e-12},
        {"XYZ to linear sRGB", kXyzToLinear, kPublishedLinearToXyz, 1e-12},
        {"linear P3 to XYZ", kLinearP3ToXyz, kPublishedXyzToLinearP3, 1e-12},
        {"linear A98 to XYZ", kLinearA98ToXyz, kPublishedXyzToLinearA98, 1e-12},
        {"linear Rec. 2020 to XYZ", kLinearRec2020ToXyz, kPublishedXyzToLinearRec2020, 1e-12},
        {"linear ProPhoto to XYZ", kLinearProphotoToXyzD50, kPublishedXyzD50ToLinearProphoto,
         1e-12},
    };
    for (const InversePair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        // Both orders are tried because each scales an entry's error by different numbers of the
        // inverse: by a row of it in the first product, by a column in the second.
        for (const Matrix& p :
             {product(pair.matrix, pair.inverse), product(pair.inverse, pair.matrix)})
            for (std::size_t i = 0; i < 3; ++i)
                for (std::size_t j = 0; j < 3; ++j)
                    EXPECT_NEAR(p[i][j], i == j ? 1 : 0, pair.tolerance) << i << ", " << j;
    }
}

} // namespace
} // namespace velmora
