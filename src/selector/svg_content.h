#pragma once
// SVG text made safe to hand to Qt's renderer, which would otherwise read whatever files the
// document names: the picture of an <image> anywhere on the disk (a pipe there would hang the
// window) and the style sheet of an <?xml-stylesheet?>. What is left draws from the document
// alone: every reference to another file or a web address is taken out, references inside it
// (#name) stay, and pictures written into the document (data: addresses) are decoded here as a
// file is, a drawing among them cleaned as this one is, and written back as PNG. Drawings are
// bounded in size, elements, text and written-in pictures, so that what Qt holds of one stays
// within the memory a picture may take.

#include "picture_problem.h"

#include <QByteArray>

#include <atomic>

namespace velmora {

struct SvgContent
{
    QByteArray text;        // the document as plain SVG text, self-contained
    PictureProblem problem; // its kind None when the document was read
};

// The bytes of an .svg file, or of an .svgz file (gzip-compressed) where compressed is true. A
// stop asked for meanwhile ends the cleaning early, with no text.
SvgContent selfContainedSvg(const QByteArray& bytes, bool compressed,
                            const std::atomic_bool* stop = nullptr);

} // namespace velmora
