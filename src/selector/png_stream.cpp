#include "png_stream.h"

#include "widgets/draw_surface.h"

#include <QIODevice>
#include <QScopeGuard>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// What the libpng callbacks and the two steps below share. libpng reports errors with longjmp,
// which skips destructors: the steps that may jump hold nothing that needs one, everything with
// a destructor lives here, in the caller's frame.
struct Reading
{
    QIODevice* device = nullptr;
    const std::atomic_bool* stop = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool endsEarly = false;
    bool stopped = false;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int passes = 1;
    int pixelBytes = 4;
};

void readFromDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (reading->stop && *reading->stop) {
        reading->stopped = true;
        png_error(png, "stopped");
    }
    const qint64 wanted = qint64(length);
    if (reading->device->read(reinterpret_cast<char*>(data), wanted) != wanted) {
        reading->endsEarly = true;
        png_error(png, "the data ends early");
    }
}

// libpng says "Not enough image data" where the compressed pixels end, inside their chunks,
// before the last row: data that ends early as much as a file cut short.
void stopOnError(png_structp png, png_const_charp message)
{
    if (std::strcmp(message, "Not enough image data") == 0)
        static_cast<Reading*>(png_get_io_ptr(png))->endsEarly = true;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// The header, and every kind of PNG turned into rows of QRgb (8-bit ARGB) or, from 16-bit
// pictures, QRgba64, alpha not premultiplied: Qt's decoder keeps 16 bits too, and the stretch
// premultiplies before it reduces.
bool readHeader(Reading& r)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    // Text chunks draw nothing: skipped unread, a piece at a time under the stop check, instead
    // of unpacked (a file may hold hundreds of megabytes of them before its pixels).
    static constexpr png_byte kText[] = "tEXt\0zTXt\0iTXt";
    png_set_keep_unknown_chunks(r.png, PNG_HANDLE_CHUNK_NEVER, kText, 3);
    png_read_info(r.png, r.info);
    int depth = 0, colorType = 0;
    png_get_IHDR(r.png, r.info, &r.width, &r.height, &depth, &colorType, nullptr, nullptr, nullptr);
    r.pixelBytes = depth == 16 ? 8 : 4;
    png_set_expand(r.png); // palettes, grey below 8 bits, transparency chunks
    png_set_gray_to_rgb(r.png);
    if (depth == 16) {
        // QRgba64: R, G, B, A, each a native 16-bit number.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_swap(r.png);
#endif
        png_set_add_alpha(r.png, 0xFFFF, PNG_FILLER_AFTER);
    } else {
        // QRgb: B, G, R, A in memory on little-endian machines, A, R, G, B on big-endian ones.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(r.png);
        png_set_add_alpha(r.png, 0xFF, PNG_FILLER_AFTER);
#else
        png_set_swap_alpha(r.png);
        png_set_add_alpha(r.png, 0xFF, PNG_FILLER_BEFORE);
#endif
    }
    r.passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == png_size_t(r.width) * r.pixelBytes;
}

// Where the rows go: each source row that the stretch takes (rowFor[y] >= 0) leaves its taken
// columns in its line of `taken`, through one scratch row. An interlaced picture brings each
// pixel in one of seven passes: each pass leaves only the taken pixels it brings.
struct Rows
{
    const int* rowFor;
    const int* columns;
    int columnCount;
    int pixelBytes;
    png_bytep taken;
    png_bytep scratch;
};

void keepColumns(const png_byte* row, const Rows& to, int line, int pass)
{
    png_bytep into = to.taken + qsizetype(line) * to.columnCount * to.pixelBytes;
    for (int x = 0; x < to.columnCount; ++x, into += to.pixelBytes)
        if (pass < 0 || PNG_COL_IN_INTERLACE_PASS(to.columns[x], pass))
            std::memcpy(into, row + qsizetype(to.columns[x]) * to.pixelBytes,
                        size_t(to.pixelBytes));
}

bool readRows(Reading& r, const Rows& to)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    for (int pass = 0; pass < r.passes; ++pass) {
        for (png_uint_32 y = 0; y < r.height; ++y) {
            const bool inPass = r.passes == 1 || PNG_ROW_IN_INTERLACE_PASS(y, pass);
            png_read_row(r.png, to.scratch, nullptr);
            if (inPass && to.rowFor[y] >= 0)
                keepColumns(to.scratch, to, to.rowFor[y], r.passes == 1 ? -1 : pass);
        }
    }
    png_read_end(r.png, nullptr);
    return true;
}

} // namespace

StreamedPng streamPng(QIODevice& device, QSize shown, const std::atomic_bool* stop)
{
    Reading r;
    r.device = &device;
    r.stop = stop;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopOnError, ignoreWarning);
    if (!r.png)
        return {};
    r.info = png_create_info_struct(r.png);
    const auto release = qScopeGuard([&r] { png_destroy_read_struct(&r.png, &r.info, nullptr); });
    if (!r.info)
        return {};
    png_set_read_fn(r.png, &r, readFromDevice);
    if (!readHeader(r))
        return {{}, r.endsEarly && !r.stopped};

    const QSize size = shown.isEmpty() ? QSize(int(r.width), int(r.height)) : shown;
    // The source row and column each shown pixel takes, and for each source row the taken row
    // it fills: rows are read in order, so one buffer serves each distinct source row.
    std::vector<int> columns(std::size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[std::size_t(x)] = stretchedFrom(x, size.width(), int(r.width));
    std::vector<int> rowFor(r.height, -1);
    std::vector<int> takenFor(std::size_t(size.height()));
    int taken = 0;
    for (int y = 0; y < size.height(); ++y) {
        int& slot = rowFor[std::size_t(stretchedFrom(y, size.height(), int(r.height)))];
        if (slot < 0)
            slot = taken++;
        takenFor[std::size_t(y)] = slot;
    }
    const std::size_t rowBytes = std::size_t(r.width) * std::size_t(r.pixelBytes);
    const std::size_t lineBytes = std::size_t(size.width()) * std::size_t(r.pixelBytes);
    std::vector<png_byte> takenPixels(std::size_t(taken) * lineBytes);
    std::vector<png_byte> scratch(rowBytes);
    const Rows to{rowFor.data(), columns.data(),     size.width(),
                  r.pixelBytes,  takenPixels.data(), scratch.data()};
    if (!readRows(r, to))
        return {{}, r.endsEarly && !r.stopped};

    QImage image(size, r.pixelBytes == 8 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y),
                    takenPixels.data() + std::size_t(takenFor[std::size_t(y)]) * lineBytes,
                    lineBytes);
    return {image, false};
}

} // namespace velmora
