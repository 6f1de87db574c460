// Any file a user might name as a picture, through the real file loader (a file on disk), then
// the stretch onto the 300 x 255 image selector: a picture or one sentence why not, never a
// crash.
//
// Qt's decoders are built without libFuzzer's coverage, so it cannot tell inputs apart by what
// happens inside them. What they made of each input (the format, the outcome, the kind of
// picture, its size class) is handed to it as extra counters instead, so that inputs that change
// the outcome are kept and mutated further.

#include "fuzz_check.h"
#include "selector/picture_source.h"
#include "widgets/draw_surface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>

using namespace velmora;

namespace {

QTemporaryDir* folder = nullptr;

constexpr std::size_t kOutcomes = 1 << 14;
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t outcomes[kOutcomes];

void note(std::initializer_list<std::size_t> parts)
{
    std::size_t hash = 0;
    for (const std::size_t part : parts)
        hash = hash * 1000003 ^ part;
    outcomes[hash % kOutcomes] = 1;
}

void noteOutcome(const QByteArray& bytes, const LoadedPicture& loaded)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const std::size_t format = qHash(QImageReader::imageFormat(&buffer));
    const PictureProblem& problem = loaded.problem;
    note({1, format, std::size_t(problem.kind), qHash(problem.decoderReason)});
    if (loaded.image.isNull())
        return;
    const QImage& image = loaded.image;
    note({2, format, std::size_t(image.format())});
    note({3, format, std::size_t(std::bit_width(unsigned(image.width()))),
          std::size_t(std::bit_width(unsigned(image.height())))});
    note({4, format, std::size_t(image.hasAlphaChannel()), std::size_t(image.colorCount() > 0)});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plugins need an application; no display is needed for decoding.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    const QString shm = QStringLiteral("/dev/shm");
    folder = new QTemporaryDir(QDir(shm).exists() ? shm + QStringLiteral("/picture-fuzz-XXXXXX")
                                                  : QString());
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = folder->filePath(QStringLiteral("input"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    const LoadedPicture loaded = loadPicture(path, QSize(300, 255));
    noteOutcome(bytes, loaded);
    FUZZ_CHECK(loaded.image.isNull() == loaded.problem.failed());
    if (loaded.image.isNull()) {
        FUZZ_CHECK(loaded.problem.origin == PictureOrigin::File && loaded.problem.path == path);
        return 0;
    }

    DrawSurface surface(QSize(300, 255), kWhite);
    surface.setPicture(loaded.image);
    FUZZ_CHECK(surface.hasPicture());
    const QImage& shown = surface.shownImage();
    FUZZ_CHECK(shown.size() == QSize(300, 255));
    // Every shown pixel inside the area reads back as a color.
    for (const auto& [x, y] : {std::pair{0, 0}, {299, 0}, {0, 254}, {299, 254}, {150, 127}})
        FUZZ_CHECK(surface.pixel(x, y).has_value());
    return 0;
}
