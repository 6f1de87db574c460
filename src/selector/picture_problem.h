#pragma once
// Why a picture is not shown, as the picture code says it; the window words it for the user.

#include "files/file_access.h"

#include <QSize>
#include <QString>

namespace velmora {

// Where a picture came from, which names it when it cannot be shown.
enum class PictureOrigin {
    File,      // a file named by its path
    Bytes,     // picture data in memory
    Clipboard, // the clipboard's picture
    Drop,      // picture data dropped from another program
};

struct PictureProblem
{
    enum class Kind {
        None,
        NoPicture,       // the clipboard or the drop offers no picture at all
        File,            // the file could not be read: file says why
        TooLarge,        // size says how large it is
        EndsEarly,       // the data ends before the picture does
        UnknownFormat,   // no format claims the data
        Decoder,         // Qt's decoder or XML reader refused it: decoderReason says why
        Empty,           // the decoder reported success and gave no picture
        CannotUnpack,    // compressed data whose unpacking cannot start
        UnpacksTooLarge, // compressed data that unpacks to more than limit MB
        Damaged,         // compressed data that is damaged
        TooManyScans,    // a JPEG of more scans than limit, which no encoder writes
        TooManyElements, // a drawing of more elements than limit
        TooMuchText,     // a drawing of more characters of text than limit
    };
    Kind kind = Kind::None;
    PictureOrigin origin = PictureOrigin::Bytes;
    QString path; // origin File: the path as given
    FileProblem file;
    QSize size;            // TooLarge: the picture's size in pixels
    int limit = 0;         // TooManyScans, UnpacksTooLarge ...: the most taken
    QString decoderReason; // Decoder: Qt's own words, without a final stop

    bool failed() const { return kind != Kind::None; }
};

} // namespace velmora
