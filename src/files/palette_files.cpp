#include "palette_files.h"

#include <QFileInfo>

#include <array>

namespace velmora {

namespace {

struct PaletteFormat
{
    QLatin1StringView extension;
    PaletteReadResult (*read)(std::string_view text);
    std::string (*write)(std::span<const ColorValue> colors, std::span<const std::string> names,
                         std::string_view title);
};

// The first is the format of a file whose extension names none.
constexpr std::array kFormats = {
    PaletteFormat{QLatin1StringView("gpl"), readGimpPalette, writeGimpPalette},
};

const PaletteFormat& formatOf(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    for (const PaletteFormat& format : kFormats)
        if (extension.compare(format.extension, Qt::CaseInsensitive) == 0)
            return format;
    return kFormats.front();
}

} // namespace

QString defaultPaletteExtension()
{
    return kFormats.front().extension;
}

PaletteFileRead readPaletteFile(const QString& path)
{
    const FileRead file = readRegularFile(path, kLargestPaletteFile);
    if (file.problem.failed())
        return {file.problem, {}};
    return {{}, formatOf(path).read(std::string_view(file.bytes.data(), file.bytes.size()))};
}

FileProblem writePaletteFile(const QString& path, std::span<const ColorValue> colors,
                             std::span<const std::string> names, std::string_view title)
{
    const std::string text = formatOf(path).write(colors, names, title);
    return writeFileAtomically(path, QByteArray::fromStdString(text));
}

} // namespace velmora
