// The main colors of a picture: exact for pictures of few colors, and for a photo-like picture
// as good, by mean OKLab distance of its pixels to their nearest main color, as a plain k-means
// over every pixel from many random starts.

#include "color/color_spaces.h"
#include "color/main_colors.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace velmora {
namespace {

using test::rgb;

// Four flat regions of 40, 30, 20 and 10 % of 100 x 100 pixels, the smaller ones first.
std::vector<ColorValue> fourRegions()
{
    std::vector<ColorValue> pixels;
    const std::pair<ColorValue, int> regions[] = {{rgb(0, 128, 128), 10},
                                                  {rgb(255, 200, 0), 20},
                                                  {rgb(26, 43, 60), 30},
                                                  {rgb(250, 250, 250), 40}};
    for (const auto& [color, rows] : regions)
        pixels.insert(pixels.end(), std::size_t(rows * 100), color);
    return pixels;
}

TEST(MainColors, FewColorsComeBackExactlyByTheirShare)
{
    const std::vector<ColorShare> shares = mainColors(fourRegions(), 8);
    ASSERT_EQ(shares.size(), 4u);
    const ColorValue expected[] = {rgb(250, 250, 250), rgb(26, 43, 60), rgb(255, 200, 0),
                                   rgb(0, 128, 128)};
    const double expectedShares[] = {0.4, 0.3, 0.2, 0.1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shares[i].color, expected[i]) << i;
        EXPECT_DOUBLE_EQ(shares[i].share, expectedShares[i]) << i;
    }
    EXPECT_EQ(mainColors(fourRegions(), 4).size(), 4u);
    EXPECT_TRUE(mainColors({}, 8).empty());
}

// A photo-like picture: a sky gradient above, a green field with noise below, a red roof.
std::vector<ColorValue> photoLike()
{
    std::mt19937 random(2027);
    std::normal_distribution<double> noise(0, 12);
    auto channel = [&](double v) {
        return int(std::clamp(std::lround(v + noise(random)), 0L, 255L));
    };
    std::vector<ColorValue> pixels;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            if (y < 90)
                pixels.push_back(rgb(channel(90 + y), channel(150 + y / 2.0), channel(230)));
            else if (x > 100 && x < 160 && y < 140)
                pixels.push_back(rgb(channel(190), channel(40), channel(30)));
            else
                pixels.push_back(
                    rgb(channel(50 + x / 10.0), channel(140 - (y - 90) / 2.0), channel(40)));
        }
    return pixels;
}

double meanDistance(const std::vector<Oklab>& pixels, const std::vector<Oklab>& palette)
{
    double sum = 0;
    for (const Oklab& p : pixels) {
        double best = std::numeric_limits<double>::infinity();
        for (const Oklab& c : palette)
            best = std::min(best, oklabDistance(p, c));
        sum += best;
    }
    return sum / double(pixels.size());
}

// Lloyd's k-means over every pixel from a random start, as a reference.
std::vector<Oklab> referenceKMeans(const std::vector<Oklab>& pixels, int k, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> any(0, pixels.size() - 1);
    std::vector<Oklab> centers;
    for (int i = 0; i < k; ++i)
        centers.push_back(pixels[any(random)]);
    for (int round = 0; round < 40; ++round) {
        std::vector<Oklab> sums(std::size_t(k), Oklab{0, 0, 0});
        std::vector<double> counts(std::size_t(k), 0);
        for (const Oklab& p : pixels) {
            std::size_t best = 0;
            for (std::size_t c = 1; c < centers.size(); ++c)
                if (oklabDistance(p, centers[c]) < oklabDistance(p, centers[best]))
                    best = c;
            sums[best] = {sums[best].lightness + p.lightness, sums[best].a + p.a,
                          sums[best].b + p.b};
            counts[best] += 1;
        }
        for (std::size_t c = 0; c < centers.size(); ++c)
            if (counts[c] > 0)
                centers[c] = {sums[c].lightness / counts[c], sums[c].a / counts[c],
                              sums[c].b / counts[c]};
    }
    return centers;
}

TEST(MainColors, APhotosColorsStandForItAsWellAsAPlainKMeansDoes)
{
    const std::vector<ColorValue> photo = photoLike();
    std::vector<Oklab> pixels;
    for (const ColorValue p : photo)
        pixels.push_back(toOklab(p));
    for (const int k : {3, 6}) {
        const std::vector<ColorShare> shares = mainColors(photo, k);
        ASSERT_EQ(int(shares.size()), k);
        std::vector<Oklab> ours;
        double total = 0;
        for (const ColorShare& s : shares) {
            ours.push_back(toOklab(s.color));
            total += s.share;
        }
        EXPECT_NEAR(total, 1, 1e-9);
        double reference = std::numeric_limits<double>::infinity();
        for (unsigned seed = 1; seed <= 4; ++seed)
            reference = std::min(reference, meanDistance(pixels, referenceKMeans(pixels, k, seed)));
        EXPECT_LE(meanDistance(pixels, ours), reference * 1.05) << k << " colors";
        for (std::size_t i = 1; i < shares.size(); ++i)
            EXPECT_GE(shares[i - 1].share, shares[i].share);
    }
    EXPECT_EQ(mainColors(photo, 6).front().color, mainColors(photo, 6).front().color);
}

} // namespace
} // namespace velmora
