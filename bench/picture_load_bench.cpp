// Loading a large picture through the window ("Load image:" with a typed path) beside Qt's
// decoder alone on the same file, for JPEG and PNG of 1, 16, 64 and 100 megapixels and for
// JPEG, PNG, WebP, TIFF and LZW-compressed TIFF of 36 megapixels: the time until the picture is
// shown, the rise of the process's peak resident size (Linux resets the peak when "5" is written
// to /proc/self/clear_refs), and the longest gap between two ticks of a 1 ms timer on the UI
// thread while it lasts: how long the window could not answer. Each window case is registered
// right beside its baseline, so that a run interleaves them.
//
// Then a load stopped 20 ms in (a painting chosen): how long its decode runs on after the stop,
// beside the whole load of the same file (LZW-compressed TIFF and JPEG of 36 MP).
//
// The pictures are smooth gradients with a little noise, so that the files stay small enough
// to make quickly; each is made once per run. Qt's decoder alone runs on the UI thread, as the
// program did before, with its allocation limit lifted.

#include "../tests/image_selector_access.h"
#include "selector/image_selector.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <malloc.h>

namespace velmora {
namespace {

// "tiff_lzw" is a TIFF written LZW-compressed; "webp" is lossy, as cameras and browsers save it,
// "webp_lossless" lossless.
QString picturePath(const char* kind, int megapixels)
{
    static std::map<std::string, QString> made;
    const std::string key = std::string(kind) + std::to_string(megapixels);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const int side = int(std::lround(std::sqrt(megapixels * 1e6)));
    QImage picture(side, side, QImage::Format_RGB32);
    std::uint32_t noise = 1;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525u + 1013904223u;
            line[x] = qRgb(x * 255 / side, y * 255 / side, 96 + int(noise >> 29));
        }
    }
    const bool lzw = std::string(kind) == "tiff_lzw";
    const bool lossless = std::string(kind) == "webp_lossless";
    const char* format = lzw ? "tiff" : lossless ? "webp" : kind;
    const QString path =
        QDir::temp().filePath(QStringLiteral("velmora-bench-%1mp-%2.%3")
                                  .arg(megapixels)
                                  .arg(QLatin1String(kind), QLatin1String(format)));
    QImageWriter writer(path, format);
    writer.setQuality(lossless ? 100 : 90);
    if (lzw)
        writer.setCompression(1);
    writer.write(picture);
    made[key] = path;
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

// Runs start from the event loop, then the loop until done() holds, a 1 ms timer ticking.
void measure(benchmark::State& state, const std::function<void()>& start,
             const std::function<bool()>& done)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    double peakRise = 0, longestGap = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const qint64 before = statusKilobytes("VmRSS");
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        double gap = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gap = std::max(gap, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        tick.start(1);
        bool started = false;
        QTimer::singleShot(0, [&] {
            start();
            started = true;
        });
        while (!started || !done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        gap = std::max(gap, double(sinceTick.nsecsElapsed()) / 1e6);
        longestGap = std::max(longestGap, gap);
        peakRise = std::max(peakRise, double(statusKilobytes("VmHWM") - before) / 1024);
    }
    state.counters["peak_MiB"] = peakRise;
    state.counters["ui_gap_ms"] = longestGap;
}

void BM_ShowInTheWindow(benchmark::State& state, const char* format)
{
    const QString path = picturePath(format, int(state.range(0)));
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    const Controls& c = window.controls();
    measure(
        state,
        [&] {
            c.imagePathField->setText(path);
            c.loadImageOption->click();
        },
        [&] { return !window.imageSelector().loading(); });
}
void BM_Baseline_QtDecoderAlone(benchmark::State& state, const char* format)
{
    const QString path = picturePath(format, int(state.range(0)));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    bool decoded = false;
    measure(
        state,
        [&] {
            QImage image = QImageReader(path).read();
            benchmark::DoNotOptimize(image.constBits());
            decoded = true;
        },
        [&] { return std::exchange(decoded, false); });
    QImageReader::setAllocationLimit(limit);
}

// Each size of each kind in the window right beside Qt's decoder alone, so that a run
// interleaves them and the machine's load falls on both alike.
bool registerBesideItsBaseline(const char* kind, std::initializer_list<int> megapixels)
{
    using Run = void (*)(benchmark::State&, const char*);
    const std::pair<const char*, Run> runs[] = {
        {"BM_ShowInTheWindow", BM_ShowInTheWindow},
        {"BM_Baseline_QtDecoderAlone", BM_Baseline_QtDecoderAlone}};
    for (const int size : megapixels)
        for (const auto& [name, run] : runs)
            benchmark::RegisterBenchmark((std::string(name) + "/" + kind).c_str(), run, kind)
                ->Arg(size)
                ->Iterations(3)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}
const bool registered =
    registerBesideItsBaseline("jpeg", {1, 16, 36, 64, 100}) &&
    registerBesideItsBaseline("png", {1, 16, 36, 64, 100}) &&
    registerBesideItsBaseline("webp", {36}) && registerBesideItsBaseline("webp_lossless", {36}) &&
    registerBesideItsBaseline("tiff", {36}) && registerBesideItsBaseline("tiff_lzw", {36});

// The time from the stop until the load threads are idle again.
void BM_StoppedLoad(benchmark::State& state, const char* format)
{
    const QString path = picturePath(format, int(state.range(0)));
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    const Controls& c = window.controls();
    QThreadPool& threads = ImageSelectorTestAccess::loadThreads(window.imageSelector());
    double longest = 0;
    for (auto _ : state) {
        c.imagePathField->setText(path);
        c.loadImageOption->click();
        QTest::qWait(20);
        QElapsedTimer sinceStop;
        sinceStop.start();
        c.greyRampButton->click();
        threads.waitForDone();
        longest = std::max(longest, double(sinceStop.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    state.counters["stop_to_end_ms"] = longest;
}
BENCHMARK_CAPTURE(BM_StoppedLoad, tiff_lzw, "tiff_lzw")
    ->Arg(36)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StoppedLoad, jpeg, "jpeg")
    ->Arg(36)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
