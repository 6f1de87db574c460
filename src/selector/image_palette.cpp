#include "image_palette.h"

#include "widgets/qt_color.h"

#include <libimagequant.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace velmora {

namespace {

constexpr std::size_t kMaxColors = 256;

struct Tally
{
    ColorValue color;
    std::size_t count;
};

// Tallies come in the order their colors first appear (or the quantizer's), which equal counts
// keep.
std::vector<ColorValue> mostUsedFirst(std::vector<Tally> tallies)
{
    std::stable_sort(tallies.begin(), tallies.end(),
                     [](const Tally& a, const Tally& b) { return a.count > b.count; });
    std::vector<ColorValue> colors;
    for (const Tally& t : tallies)
        if (t.count > 0)
            colors.push_back(t.color);
    return colors;
}

// Every color with its count, or nothing as soon as there are more than 256.
std::optional<std::vector<Tally>> exactColors(const QImage& rgb32)
{
    std::unordered_map<QRgb, std::size_t> index; // color -> position in tallies
    std::vector<Tally> tallies;
    // Neighbouring pixels are mostly alike: a pixel like the one before skips the look-up.
    QRgb last = 0;
    std::size_t lastAt = kMaxColors;
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        for (int x = 0; x < rgb32.width(); ++x) {
            const QRgb p = line[x] | 0xff000000u;
            if (p != last || lastAt == kMaxColors) {
                const auto [it, added] = index.try_emplace(p, tallies.size());
                if (added) {
                    if (tallies.size() == kMaxColors)
                        return std::nullopt;
                    tallies.push_back({fromQRgb(p), 0});
                }
                last = p;
                lastAt = it->second;
            }
            ++tallies[lastAt].count;
        }
    }
    return tallies;
}

template <auto destroy> struct Deleter
{
    template <typename T> void operator()(T* p) const { destroy(p); }
};
using Attr = std::unique_ptr<liq_attr, Deleter<liq_attr_destroy>>;
using Image = std::unique_ptr<liq_image, Deleter<liq_image_destroy>>;
using Result = std::unique_ptr<liq_result, Deleter<liq_result_destroy>>;

// The quantizer's palette, each color counted by the pixels remapped to it without dithering.
std::vector<Tally> quantizedColors(const QImage& rgb32)
{
    QImage rgba = rgb32.convertToFormat(QImage::Format_RGBX8888); // bytes R, G, B, 255
    const int w = rgba.width(), h = rgba.height();
    std::vector<void*> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[y] = rgba.scanLine(y);

    const Attr attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), kMaxColors) != LIQ_OK)
        return {};
    // A click should answer at once: speed 8 of 10 takes a quarter of the default's time on a
    // 300 x 255 photo and still keeps every pixel close to a palette color.
    liq_set_speed(attr.get(), 8);
    const Image image(liq_image_create_rgba_rows(attr.get(), rows.data(), w, h, 0));
    liq_result* raw = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK)
        return {};
    const Result result(raw);
    liq_set_dithering_level(result.get(), 0);
    std::vector<unsigned char> remapped(static_cast<std::size_t>(w) * h);
    if (liq_write_remapped_image(result.get(), image.get(), remapped.data(), remapped.size()) !=
        LIQ_OK)
        return {};
    const liq_palette* palette = liq_get_palette(result.get());
    std::vector<Tally> tallies;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        tallies.push_back({*composeColor(Channel(c.r), Channel(c.g), Channel(c.b)), 0});
    }
    for (unsigned char i : remapped)
        ++tallies[i].count;
    return tallies;
}

} // namespace

std::vector<ColorValue> imagePalette(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    if (auto exact = exactColors(rgb32))
        return mostUsedFirst(std::move(*exact));
    return mostUsedFirst(quantizedColors(rgb32));
}

} // namespace velmora
