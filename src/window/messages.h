#pragma once
// The sentences that tell the user why something they asked for failed, worded from the reasons
// the file, palette, picture and screen-pick code gives, so that every one of them is translated.

#include "color/palette_file.h"
#include "files/file_access.h"
#include "palettes/palette_formats.h"
#include "pick/pick_problem.h"
#include "selector/picture_source.h"

#include <QCoreApplication>
#include <QString>

namespace velmora {

class Messages
{
    Q_DECLARE_TR_FUNCTIONS(velmora::Messages)
public:
    // A clause to end a sentence with: "it is not a file", "the file is larger than 16 MB", or
    // the system's own reason.
    static QString fileReason(const FileProblem& problem);
    // The same for a save: "it would be larger than 1 MB" where the file would pass its limit.
    static QString saveReason(const FileProblem& problem);
    // "Could not save "name" in the folder "folder": reason."
    static QString saveFailed(const QString& path, const FileProblem& problem);
    // What is wrong on a palette's line, to follow "line N": "has a channel outside 0 to 255".
    static QString paletteLine(PaletteProblem problem);
    // Why a palette file was refused, to end "Could not load stored colors from "name": ": "line
    // 3 has a channel outside 0 to 255", "entry 2 is cut short".
    static QString paletteFault(PaletteFormat format, PaletteFault fault, qint64 where);
    // "GIMP palette", "Adobe Swatch Exchange" ...
    static QString paletteFormatName(PaletteFormat format);
    // Why a picture is not shown, naming where it came from.
    static QString pictureRefused(const PictureProblem& problem);
    static QString cellSizeMissing();
    // Why a pick from the screen gave no color.
    static QString screenPickFailed(const PickProblem& problem);
};

} // namespace velmora
