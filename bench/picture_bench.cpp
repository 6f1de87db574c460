// How long showing a 36 MP camera photo takes, and how much memory it needs at its peak: the
// loader decodes it reduced, to the few hundred pixels the selector shows. The baseline in the
// same run decodes the whole photo (Qt's allocation limit lifted, as it refuses it otherwise)
// and stretches it onto the selector.
//
// Peak memory is the process's peak resident size during one showing, above what it held
// before: Linux resets the peak when "5" is written to /proc/self/clear_refs. Every large block
// is mapped and unmapped on its own (a fixed mmap threshold), so that what one showing freed is
// not counted, or hidden, in the next.

#include "selector/picture_source.h"
#include "widgets/draw_surface.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include <malloc.h>

namespace velmora {
namespace {

constexpr QSize kShown(300, 255);

// A 7360 x 4912 photo (36 MP): gradients with sensor-like noise on every pixel, so that it
// compresses as a camera's photo does, saved at quality 90.
const QString& photoPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage photo(7360, 4912, QImage::Format_RGB32);
        std::uint32_t noise = 1;
        const auto grain = [&noise](int value) {
            noise = noise * 1664525u + 1013904223u;
            return std::clamp(value + int(noise >> 27) - 16, 0, 255);
        };
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb(grain(x * 255 / photo.width()), grain(y * 255 / photo.height()),
                               grain(128));
        }
        const QString file = dir.filePath(QStringLiteral("photo.jpg"));
        QImageWriter writer(file, "jpeg");
        writer.setQuality(90);
        writer.write(photo);
        return file;
    }();
    return path;
}

qint64 statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1));
    return -1;
}

// Runs show once per iteration and reports the largest rise of the peak resident size.
void measure(benchmark::State& state, const std::function<void(DrawSurface&)>& show)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    DrawSurface surface(kShown, kWhite);
    photoPath();
    qint64 peakRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream("/proc/self/clear_refs") << "5";
        const qint64 before = statusKilobytes("VmRSS");
        state.ResumeTiming();
        show(surface);
        state.PauseTiming();
        peakRise = std::max(peakRise, statusKilobytes("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = double(peakRise) / 1024;
    state.SetLabel(
        QStringLiteral("%1 MB file").arg(QFile(photoPath()).size() / 1e6, 0, 'f', 1).toStdString());
}

void BM_ShowLargePhoto(benchmark::State& state)
{
    measure(state, [](DrawSurface& surface) {
        const LoadedPicture loaded = loadPicture(photoPath(), kShown);
        surface.setPicture(loaded.image);
        benchmark::DoNotOptimize(surface.shownImage().constBits());
    });
}
BENCHMARK(BM_ShowLargePhoto)->Unit(benchmark::kMillisecond);

void BM_Baseline_FullDecodeAndStretch(benchmark::State& state)
{
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    measure(state, [](DrawSurface& surface) {
        QImageReader reader(photoPath());
        reader.setAutoTransform(true);
        surface.setPicture(reader.read());
        benchmark::DoNotOptimize(surface.shownImage().constBits());
    });
    QImageReader::setAllocationLimit(limit);
}
BENCHMARK(BM_Baseline_FullDecodeAndStretch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
