#pragma once
// SVG text made safe to hand to Qt's renderer, which would otherwise read whatever files the
// document names: the picture of an <image> anywhere on the disk (a pipe there would hang the
// window) and the style sheet of an <?xml-stylesheet?>. What is left draws from the document
// alone: every reference to another file or a web address is taken out, pictures written into the
// document (data: addresses) and references inside it (#name) stay.

#include "picture_problem.h"

#include <QByteArray>

namespace velmora {

struct SvgContent
{
    QByteArray text;        // the document as plain SVG text, self-contained
    PictureProblem problem; // its kind None when the document was read
};

// The bytes of an .svg file, or of an .svgz file (gzip-compressed) where compressed is true.
SvgContent selfContainedSvg(const QByteArray& bytes, bool compressed);

} // namespace velmora
