#include "main_colors.h"

#include "color_spaces.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace velmora {

namespace {

// Centers that moved less than this in OKLab have settled (a just noticeable difference is 0.02).
constexpr double kSettled = 1e-5;
constexpr int kMostRounds = 100;

struct Bin
{
    Oklab lab{0, 0, 0}; // the mean of its pixels
    double weight = 0;  // how many pixels
};

double squaredDistance(const Oklab& x, const Oklab& y)
{
    const double dl = x.lightness - y.lightness, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

std::vector<ColorShare> exactColors(const std::unordered_map<ColorValue, double>& counts,
                                    double total, const std::vector<ColorValue>& order)
{
    std::vector<ColorShare> shares;
    for (const ColorValue color : order)
        shares.push_back({color, counts.at(color) / total});
    std::stable_sort(shares.begin(), shares.end(),
                     [](const ColorShare& x, const ColorShare& y) { return x.share > y.share; });
    return shares;
}

std::vector<Bin> binsOf(std::span<const ColorValue> pixels)
{
    std::vector<Bin> bins(1 << 15);
    std::unordered_map<ColorValue, Oklab> labs;
    for (const ColorValue pixel : pixels) {
        auto [at, fresh] = labs.try_emplace(pixel);
        if (fresh)
            at->second = toOklab(pixel);
        const auto [red, green, blue] = pixel.channels();
        Bin& bin = bins[std::size_t((red >> 3) | ((green >> 3) << 5) | ((blue >> 3) << 10))];
        bin.weight += 1;
        // A running mean keeps the sums small.
        const double k = 1 / bin.weight;
        bin.lab = {bin.lab.lightness + (at->second.lightness - bin.lab.lightness) * k,
                   bin.lab.a + (at->second.a - bin.lab.a) * k,
                   bin.lab.b + (at->second.b - bin.lab.b) * k};
    }
    std::erase_if(bins, [](const Bin& bin) { return bin.weight == 0; });
    return bins;
}

std::vector<Oklab> seeds(const std::vector<Bin>& bins, int count)
{
    const auto fullest = std::max_element(
        bins.begin(), bins.end(), [](const Bin& x, const Bin& y) { return x.weight < y.weight; });
    std::vector<Oklab> centers = {fullest->lab};
    std::vector<double> nearest(bins.size(), std::numeric_limits<double>::infinity());
    while (int(centers.size()) < count) {
        std::size_t farthest = 0;
        double score = -1;
        for (std::size_t i = 0; i < bins.size(); ++i) {
            nearest[i] = std::min(nearest[i], squaredDistance(bins[i].lab, centers.back()));
            if (const double s = bins[i].weight * nearest[i]; s > score) {
                score = s;
                farthest = i;
            }
        }
        if (score <= 0)
            break; // every bin is a center already
        centers.push_back(bins[farthest].lab);
    }
    return centers;
}

} // namespace

std::vector<ColorShare> mainColors(std::span<const ColorValue> pixels, int count)
{
    count = std::max(count, 1);
    if (pixels.empty())
        return {};
    const double total = double(pixels.size());

    std::unordered_map<ColorValue, double> counts;
    std::vector<ColorValue> order; // distinct colors as they first appear
    for (const ColorValue pixel : pixels) {
        if (counts[pixel]++ == 0)
            order.push_back(pixel);
        if (int(order.size()) > count)
            break;
    }
    if (int(order.size()) <= count)
        return exactColors(counts, total, order);

    const std::vector<Bin> bins = binsOf(pixels);
    std::vector<Oklab> centers = seeds(bins, count);
    std::vector<std::size_t> owner(bins.size());
    std::vector<double> weights(centers.size());
    for (int round = 0; round < kMostRounds; ++round) {
        for (std::size_t i = 0; i < bins.size(); ++i) {
            double best = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < centers.size(); ++k)
                if (const double d = squaredDistance(bins[i].lab, centers[k]); d < best) {
                    best = d;
                    owner[i] = k;
                }
        }
        std::vector<Oklab> sums(centers.size(), Oklab{0, 0, 0});
        std::fill(weights.begin(), weights.end(), 0);
        for (std::size_t i = 0; i < bins.size(); ++i) {
            Oklab& sum = sums[owner[i]];
            const double w = bins[i].weight;
            sum = {sum.lightness + bins[i].lab.lightness * w, sum.a + bins[i].lab.a * w,
                   sum.b + bins[i].lab.b * w};
            weights[owner[i]] += w;
        }
        double moved = 0;
        for (std::size_t k = 0; k < centers.size(); ++k) {
            if (weights[k] == 0)
                continue;
            const Oklab mean = {sums[k].lightness / weights[k], sums[k].a / weights[k],
                                sums[k].b / weights[k]};
            moved = std::max(moved, squaredDistance(mean, centers[k]));
            centers[k] = mean;
        }
        if (moved < kSettled * kSettled)
            break;
    }
    std::vector<ColorShare> shares;
    for (std::size_t k = 0; k < centers.size(); ++k)
        if (weights[k] > 0)
            shares.push_back({fromOklab(centers[k]), weights[k] / total});
    std::stable_sort(shares.begin(), shares.end(),
                     [](const ColorShare& x, const ColorShare& y) { return x.share > y.share; });
    return shares;
}

} // namespace velmora
