#include "text_modes.h"

#include "color/color_text.h"
#include "color/contrast.h"
#include "command_line.h"
#include "files/file_access.h"
#include "palettes/palette_formats.h"
#include "window/messages.h"
#include "window/palette_files.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// Far longer than any color text: a longer line is read to its end but not kept, so that a
// stream without line breaks costs no memory.
constexpr std::size_t kLongestLine = 4096;

// A text for a sentence, cut where it would make the sentence run on. Control characters are
// shown as replacement characters: an escape sequence would otherwise drive the terminal.
QString shownText(std::string_view text)
{
    constexpr qsizetype kShown = 60;
    QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    if (shown.size() > kShown)
        shown = shown.left(kShown) + QChar(0x2026);
    return shown;
}

class Output
{
public:
    void line(const std::string& text)
    {
        m_ok = m_ok && std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
               std::fputc('\n', stdout) != EOF;
    }
    // Whether everything reached standard output; when not, says so.
    bool finished()
    {
        m_ok = m_ok && std::fflush(stdout) == 0;
        if (!m_ok)
            tellError(CommandLine::tr("Could not write to standard output."));
        return m_ok;
    }

private:
    bool m_ok = true;
};

// Calls take(line, number) for each line of standard input, without its line break; a line
// longer than kLongestLine comes as its first kLongestLine + 1 bytes.
template <typename Take> void forEachInputLine(Take take)
{
    std::string line;
    long long number = 0;
    bool pending = false;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        pending = true;
        if (c == '\n') {
            take(std::string_view(line), ++number);
            line.clear();
            pending = false;
        } else if (line.size() <= kLongestLine) {
            line.push_back(char(c));
        }
    }
    if (pending)
        take(std::string_view(line), ++number);
}

} // namespace

int convertColors(const QStringList& texts, ColorForm form)
{
    Output out;
    bool allRead = true;
    auto convert = [&](std::string_view text, const QString& unreadable) {
        if (const auto color = text.size() <= kLongestLine ? readColorText(text) : std::nullopt) {
            out.line(colorInForm(*color, form));
            return;
        }
        tellError(unreadable);
        allRead = false;
    };
    const QStringList given = texts.isEmpty() ? QStringList{QStringLiteral("-")} : texts;
    for (const QString& text : given) {
        if (text != QLatin1String("-")) {
            const std::string bytes = text.toStdString();
            convert(bytes, CommandLine::tr("\"%1\" is no color text that Velmora reads.")
                               .arg(shownText(bytes)));
            continue;
        }
        forEachInputLine([&](std::string_view line, long long number) {
            // Blank lines only space the list out.
            if (line.find_first_not_of(" \t\r\v\f") == std::string_view::npos)
                return;
            convert(line, CommandLine::tr("Line %1 of the standard input, \"%2\", is no color "
                                          "text that Velmora reads.")
                              .arg(number)
                              .arg(shownText(line)));
        });
    }
    if (!out.finished())
        return kExitFailed;
    return allRead ? kExitDone : kExitRefused;
}

int printContrast(const QString& first, const QString& second)
{
    std::optional<ColorValue> colors[2];
    const QString texts[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        colors[i] = readColorText(texts[i].toStdString());
        if (!colors[i]) {
            tellError(CommandLine::tr("\"%1\" is no color text that Velmora reads.")
                          .arg(shownText(texts[i].toStdString())));
            return kExitRefused;
        }
    }
    const double ratio = contrastRatio(*colors[0], *colors[1]);
    const ContrastVerdicts verdicts = contrastVerdicts(ratio);
    auto verdict = [](bool pass) { return std::string(pass ? "pass" : "fail"); };
    Output out;
    out.line(contrastRatioText(ratio));
    out.line("AA normal text: " + verdict(verdicts.aaNormal));
    out.line("AA large text: " + verdict(verdicts.aaLarge));
    out.line("AAA normal text: " + verdict(verdicts.aaaNormal));
    out.line("AAA large text: " + verdict(verdicts.aaaLarge));
    return out.finished() ? kExitDone : kExitFailed;
}

int convertPalette(const QString& in, const QString& out)
{
    const QString inName = QFileInfo(in).fileName();
    const FileRead file = readRegularFile(in, kLargestPaletteFile);
    if (file.problem.failed()) {
        tellError(CommandLine::tr("Could not read the palette \"%1\": %2.")
                      .arg(inName, Messages::fileReason(file.problem)));
        return kExitRefused;
    }
    const PaletteFormat inFormat = formatFor(in);
    const PaletteReading reading = readPalette(inFormat, file.bytes);
    if (reading.fault != PaletteFault::None) {
        tellError(CommandLine::tr("Could not read the palette \"%1\": %2.")
                      .arg(inName, Messages::paletteFault(inFormat, reading.fault, reading.where)));
        return kExitRefused;
    }
    // Names cut as the window cuts them when it loads a palette.
    std::vector<std::string> names;
    for (const std::string& name : reading.entries.names)
        names.push_back(paletteName(name).toStdString());
    const PaletteFormat outFormat = formatFor(out);
    const QByteArray bytes = writePalette(outFormat, reading.entries.colors, names,
                                          QFileInfo(out).completeBaseName().toStdString());
    if (const FileProblem written = writeFileAtomically(out, bytes); written.failed()) {
        tellError(Messages::saveFailed(out, written));
        return kExitFailed;
    }
    const bool named =
        std::any_of(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
    if (named && !paletteKeepsNames(outFormat))
        // The window's own sentence for a save that leaves the names behind.
        tellError(PaletteFiles::namesLeftBehind(out, outFormat));
    return kExitDone;
}

} // namespace velmora
