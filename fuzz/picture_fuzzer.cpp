// The picture loader on any bytes a file might hold, then the stretch onto the 300 x 255 image
// selector: a picture or one sentence why not, and never a crash.

#include "fuzz_check.h"
#include "selector/draw_surface.h"
#include "selector/picture_source.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

using namespace velmora;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plugins need an application; no display is needed for decoding.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LoadedPicture loaded = decodePicture(bytes);
    FUZZ_CHECK(loaded.image.isNull() != loaded.problem.isEmpty());
    if (loaded.image.isNull())
        return 0;

    DrawSurface surface(QSize(300, 255), kWhite);
    surface.setPicture(loaded.image);
    FUZZ_CHECK(surface.hasPicture());
    const QImage& shown = surface.shownImage();
    FUZZ_CHECK(shown.size() == QSize(300, 255));
    // Every shown pixel reads back as a color of the selector, top byte zero.
    for (const auto& [x, y] : {std::pair{0, 0}, {299, 0}, {0, 254}, {299, 254}, {150, 127}})
        FUZZ_CHECK((surface.pixel(x, y) & 0xFF000000) == 0);
    return 0;
}
