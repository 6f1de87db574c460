#include "palette_files.h"

#include "files/file_access.h"
#include "layout.h"
#include "messages.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace velmora {

namespace {

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

PaletteFormat formatFor(const QString& path, std::optional<PaletteFormat> chosen)
{
    return paletteFormatOfName(path).value_or(chosen.value_or(PaletteFormat::Gimp));
}

QString paletteName(const std::string& name)
{
    // A cut at a character of its own: 255 UTF-16 units could end inside a pair.
    const QByteArrayView bytes(name.data(), qsizetype(name.size()));
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decode(bytes.first(std::min<qsizetype>(bytes.size(), 4 * kLongestColorName)));
    qsizetype end = 0;
    for (int n = 0; n < kLongestColorName && end < decoded.size(); ++n)
        end += decoded[end].isHighSurrogate() && end + 1 < decoded.size() ? 2 : 1;
    decoded.truncate(end);
    return decoded;
}

QString PaletteFiles::save(const QString& chosenPath, std::optional<PaletteFormat> chosenFormat,
                           const std::vector<ColorValue>& colors,
                           const std::vector<std::string>& names)
{
    // Other programs list palettes by their extension.
    const QString path =
        QFileInfo(chosenPath).suffix().isEmpty() ? chosenPath + QStringLiteral(".gpl") : chosenPath;
    const PaletteFormat format = formatFor(path, chosenFormat);
    const QByteArray bytes =
        writePalette(format, colors, names, QFileInfo(path).completeBaseName().toStdString());
    if (const FileProblem problem = writeFileAtomically(path, bytes); problem.failed())
        return Messages::saveFailed(path, problem);
    const bool named = std::any_of(names.begin(), names.end(), [](auto& n) { return !n.empty(); });
    if (named && !paletteKeepsNames(format))
        return namesLeftBehind(path, format);
    return {};
}

PaletteFiles::Loaded PaletteFiles::load(const QString& path,
                                        std::optional<PaletteFormat> chosenFormat)
{
    const FileRead file = readRegularFile(path, kLargestPaletteFile);
    if (file.problem.failed())
        return {std::nullopt, tr("Could not load stored colors from \"%1\": %2.")
                                  .arg(displayName(path), Messages::fileReason(file.problem))};
    const PaletteFormat format = formatFor(path, chosenFormat);
    PaletteReading reading = readPalette(format, file.bytes);
    if (reading.fault != PaletteFault::None)
        return {std::nullopt,
                tr("Could not load stored colors from \"%1\": %2.")
                    .arg(displayName(path),
                         Messages::paletteFault(format, reading.fault, reading.where))};
    const std::size_t count = reading.entries.colors.size();
    if (count <= std::size_t(kStoredColorSlots))
        return {std::move(reading.entries), {}};
    return {std::move(reading.entries),
            tr("Only the first %1 of the %2 colors in \"%3\" were loaded, as there are %1 slots.")
                .arg(kStoredColorSlots)
                .arg(count)
                .arg(displayName(path))};
}

QString PaletteFiles::namesLeftBehind(const QString& path, PaletteFormat format)
{
    return tr("The colors were saved in \"%1\", but not their names: %2 files hold none.")
        .arg(displayName(path), Messages::paletteFormatName(format));
}

} // namespace velmora
