#include "messages.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

QString Messages::fileReason(const FileProblem& problem)
{
    switch (problem.kind) {
    case FileProblem::Kind::NotAFile:
        return tr("it is not a file");
    case FileProblem::Kind::TooLarge:
        return tr("the file is larger than %1 MB").arg(problem.limit / (1024 * 1024));
    case FileProblem::Kind::System:
    case FileProblem::Kind::None:
        break;
    }
    return problem.systemReason;
}

QString Messages::saveReason(const FileProblem& problem)
{
    if (problem.kind == FileProblem::Kind::TooLarge)
        return tr("it would be larger than %1 MB").arg(problem.limit / (1024 * 1024));
    return fileReason(problem);
}

QString Messages::saveFailed(const QString& path, const FileProblem& problem)
{
    const QFileInfo target(path);
    return tr("Could not save \"%1\" in the folder \"%2\": %3.")
        .arg(target.fileName(), QDir::toNativeSeparators(target.absolutePath()),
             saveReason(problem));
}

QString Messages::paletteLine(PaletteProblem problem)
{
    switch (problem) {
    case PaletteProblem::NotAPalette:
        return tr("is not \"GIMP Palette\", so this is not a GIMP palette");
    case PaletteProblem::BadColumnCount:
        return tr("gives no column count from 0 to 256");
    case PaletteProblem::NoThreeNumbers:
        return tr("does not begin with three whole numbers for red, green and blue");
    case PaletteProblem::ChannelOutOfRange:
        return tr("has a channel outside 0 to 255");
    case PaletteProblem::None:
        break;
    }
    return {};
}

namespace {

QString pictureName(const PictureProblem& problem)
{
    switch (problem.origin) {
    case PictureOrigin::File:
        return Messages::tr("The picture \"%1\"").arg(problem.path);
    case PictureOrigin::Clipboard:
        return Messages::tr("The picture on the clipboard");
    case PictureOrigin::Drop:
        return Messages::tr("The dropped picture");
    case PictureOrigin::Bytes:
        break;
    }
    return Messages::tr("The picture");
}

} // namespace

QString Messages::paletteFormatName(PaletteFormat format)
{
    switch (format) {
    case PaletteFormat::Gimp:
        return tr("GIMP palette");
    case PaletteFormat::Ase:
        return tr("Adobe Swatch Exchange");
    case PaletteFormat::Aco:
        return tr("Adobe Color swatches");
    case PaletteFormat::Css:
        return tr("CSS custom properties");
    case PaletteFormat::DesignTokens:
        return tr("Design tokens");
    case PaletteFormat::HexList:
        return tr("Hex list");
    case PaletteFormat::LibreOffice:
        return tr("LibreOffice palette");
    case PaletteFormat::PaintDotNet:
        return tr("Paint.NET palette");
    }
    return {};
}

// What is wrong, to follow "line N", "entry N" or, for the file as a whole, nothing.
static QString faultClause(PaletteFault fault)
{
    switch (fault) {
    case PaletteFault::NotAGimpPalette:
        return Messages::paletteLine(PaletteProblem::NotAPalette);
    case PaletteFault::BadColumnCount:
        return Messages::paletteLine(PaletteProblem::BadColumnCount);
    case PaletteFault::NoThreeNumbers:
        return Messages::paletteLine(PaletteProblem::NoThreeNumbers);
    case PaletteFault::ChannelOutOfRange:
        return Messages::paletteLine(PaletteProblem::ChannelOutOfRange);
    case PaletteFault::NotAHexColor:
        return Messages::tr("is not a color in hex digits");
    case PaletteFault::EndsEarly:
        return Messages::tr("is cut short: the file ends before it does");
    case PaletteFault::BadLength:
        return Messages::tr("gives a length that does not fit the file");
    case PaletteFault::UnknownColorModel:
        return Messages::tr("is in a color model this format does not have");
    case PaletteFault::NotAColorValue:
        return Messages::tr("holds no color Velmora can read");
    case PaletteFault::MalformedFile:
        return Messages::tr("is not well-formed");
    case PaletteFault::NoColors:
    case PaletteFault::WrongSignature:
    case PaletteFault::None:
        break;
    }
    return {};
}

QString Messages::paletteFault(PaletteFormat format, PaletteFault fault, qint64 where)
{
    if (fault == PaletteFault::NoColors)
        return tr("it holds no color");
    if (fault == PaletteFault::WrongSignature)
        return tr("it is not a file of the kind \"%1\"").arg(paletteFormatName(format));
    if (where == 0)
        return tr("its header %1").arg(faultClause(fault));
    if (faultIsOnALine(format, fault))
        return tr("line %1 %2").arg(where).arg(faultClause(fault));
    return tr("entry %1 %2").arg(where).arg(faultClause(fault));
}

QString Messages::pictureRefused(const PictureProblem& problem)
{
    const QString picture = pictureName(problem);
    const auto notLoaded = [&picture](const QString& reason) {
        return tr("%1 could not be loaded: %2.").arg(picture, reason);
    };
    switch (problem.kind) {
    case PictureProblem::Kind::NoPicture:
        return problem.origin == PictureOrigin::Clipboard
                   ? tr("The clipboard holds no picture.")
                   : tr("What was dropped holds no picture.");
    case PictureProblem::Kind::File:
        return notLoaded(fileReason(problem.file));
    case PictureProblem::Kind::TooLarge:
        return tr("%1 is too large (%2 x %3 pixels).")
            .arg(picture)
            .arg(problem.size.width())
            .arg(problem.size.height());
    case PictureProblem::Kind::EndsEarly:
        return notLoaded(tr("its data ends early"));
    case PictureProblem::Kind::UnknownFormat:
        return notLoaded(tr("Unsupported image format"));
    case PictureProblem::Kind::Decoder:
        return notLoaded(problem.decoderReason);
    case PictureProblem::Kind::Empty:
        return notLoaded(tr("it holds no picture"));
    case PictureProblem::Kind::CannotUnpack:
        return notLoaded(tr("its data cannot be unpacked"));
    case PictureProblem::Kind::UnpacksTooLarge:
        return notLoaded(tr("it unpacks to more than %1 MB").arg(problem.limit));
    case PictureProblem::Kind::Damaged:
        return notLoaded(tr("its data is damaged"));
    case PictureProblem::Kind::TooManyScans:
        return notLoaded(
            tr("it holds more than %1 scans, which no JPEG encoder writes").arg(problem.limit));
    case PictureProblem::Kind::TooManyElements:
        return notLoaded(tr("it holds more than %L1 elements").arg(problem.limit));
    case PictureProblem::Kind::TooMuchText:
        return notLoaded(tr("it holds more than %L1 characters of text").arg(problem.limit));
    case PictureProblem::Kind::None:
        break;
    }
    return {};
}

QString Messages::cellSizeMissing()
{
    return tr("Choose a cell size for the mosaic first.");
}

QString Messages::screenPickFailed(const PickProblem& problem)
{
    switch (problem.kind) {
    case PickProblem::Kind::ScreenUnreadable:
        return tr("This desktop does not let Velmora read colors from the screen.");
    case PickProblem::Kind::PortalFailed:
        return tr("The desktop could not pick a color from the screen.");
    case PickProblem::Kind::AnswerWithoutColor:
        return tr("The desktop's color picker gave an answer without a color, so nothing was "
                  "changed.");
    case PickProblem::Kind::ColorOutOfRange:
        return tr("The desktop's color picker gave a color outside the range 0 to 1, so nothing "
                  "was changed.");
    case PickProblem::Kind::PortalTimedOut:
        return tr("The desktop's color picker did not answer for two minutes, so the pick was "
                  "cancelled.");
    case PickProblem::Kind::PortalStopped:
        return tr("The desktop's color picker stopped before it answered, so the pick was "
                  "cancelled.");
    case PickProblem::Kind::PortalError:
        return tr("The desktop's color picker answered with the error %1, so nothing was changed.")
            .arg(problem.errorName);
    }
    return {};
}

} // namespace velmora
