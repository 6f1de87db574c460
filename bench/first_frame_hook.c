// Preloaded into a program by bench/first_frame.sh. It writes to standard error, once each, when
// the program asks the X server to map a window and when it first sends a window's pixels, in
// milliseconds since FIRST_FRAME_T0 (CLOCK_REALTIME nanoseconds, taken just before the start).
// Qt's backing store sends its pixels with one of the two image requests below.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct
{
    unsigned int sequence;
} Cookie;

static double millisecondsSinceStart(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = getenv("FIRST_FRAME_T0");
    const double startNs = start ? strtod(start, NULL) : 0;
    return ((double)now.tv_sec * 1e9 + (double)now.tv_nsec - startNs) / 1e6;
}

static void noteOnce(int* noted, const char* what)
{
    if (*noted)
        return;
    *noted = 1;
    fprintf(stderr, "first-frame-hook %s %.2f\n", what, millisecondsSinceStart());
}

// The next definition of the function: the platform plugin loads libxcb-shm where RTLD_NEXT
// does not look, so the library is asked by its name as well.
static void* realFunction(const char* library, const char* name)
{
    void* function = dlsym(RTLD_NEXT, name);
    if (!function) {
        void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        function = handle ? dlsym(handle, name) : NULL;
    }
    if (!function) {
        fprintf(stderr, "first-frame-hook: %s not found\n", name);
        abort();
    }
    return function;
}

static int mapNoted;
static int frameNoted;

typedef Cookie (*MapWindow)(void*, uint32_t);
typedef Cookie (*ShmPutImage)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t,
                              uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                              uint32_t, uint32_t);
typedef Cookie (*PutImage)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t,
                           uint8_t, uint8_t, uint32_t, const uint8_t*);

Cookie xcb_map_window(void* connection, uint32_t window)
{
    static MapWindow real;
    if (!real)
        real = (MapWindow)realFunction("libxcb.so.1", "xcb_map_window");
    noteOnce(&mapNoted, "map");
    return real(connection, window);
}

Cookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                         uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                         uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth,
                         uint8_t format, uint8_t sendEvent, uint32_t segment, uint32_t offset)
{
    static ShmPutImage real;
    if (!real)
        real = (ShmPutImage)realFunction("libxcb-shm.so.0", "xcb_shm_put_image");
    noteOnce(&frameNoted, "frame");
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                dstY, depth, format, sendEvent, segment, offset);
}

Cookie xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                     uint16_t height, int16_t dstX, int16_t dstY, uint8_t leftPad, uint8_t depth,
                     uint32_t length, const uint8_t* data)
{
    static PutImage real;
    if (!real)
        real = (PutImage)realFunction("libxcb.so.1", "xcb_put_image");
    noteOnce(&frameNoted, "frame");
    return real(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, length, data);
}
