#include "command_line.h"

#include "color_forms.h"
#include "text_modes.h"

#include <cstdio>
#include <cstring>

namespace velmora {

namespace {

const char* const kTextOnlyArguments[] = {
    "-h", "-?", "--help", "--help-all", "-v", "--version", "--convert", "--contrast", "--palette"};

CommandLineOptions addOptions(QCommandLineParser& parser)
{
    const QString forms = colorFormNames().join(QStringLiteral(", "));
    CommandLineOptions options{
        parser.addHelpOption(),
        parser.addVersionOption(),
        {QStringLiteral("pick"),
         CommandLine::tr("Pick a color from the screen without the window, and print it.")},
        {QStringLiteral("format"),
         CommandLine::tr("The form --pick prints the color in: %1 (hex unless given).").arg(forms),
         QStringLiteral("FORMAT")},
        {QStringLiteral("copy"),
         CommandLine::tr("With --pick: also put the color on the clipboard, and stay until "
                         "another program takes the clipboard over.")},
        {QStringLiteral("convert"),
         CommandLine::tr("Print each color text given, or each line of standard input (-), in "
                         "another form.")},
        {QStringLiteral("to"),
         CommandLine::tr("The form --convert prints the colors in: %1 (hex unless given).")
             .arg(forms),
         QStringLiteral("FORMAT")},
        {QStringLiteral("contrast"),
         CommandLine::tr("Print the WCAG 2 contrast ratio of two colors and its AA and AAA "
                         "verdicts.")},
        {QStringLiteral("palette"),
         CommandLine::tr("Write the palette file IN as OUT, each in the format its extension "
                         "names, a GIMP palette where it names none.")},
    };
    for (const QCommandLineOption* option :
         {&options.pick, &options.format, &options.copy, &options.convert, &options.to,
          &options.contrast, &options.palette})
        parser.addOption(*option);
    return options;
}

} // namespace

Mode requestedMode(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        for (const char* textOnly : kTextOnlyArguments)
            if (std::strcmp(argv[i], textOnly) == 0)
                return Mode::TextOnly;
        if (std::strcmp(argv[i], "--pick") == 0)
            return Mode::Pick;
    }
    return Mode::Window;
}

CommandLine::CommandLine() : m_options(addOptions(m_parser))
{
    m_parser.setApplicationDescription(
        tr("A small color tool: set a color by numbers, hex digits or sliders, store colors and "
           "pick them from pictures. Without the window:\n"
           "  velmora --pick [--format FORMAT] [--copy]\n"
           "  velmora --convert [--to FORMAT] [TEXT...]\n"
           "  velmora --contrast COLOR COLOR\n"
           "  velmora --palette IN OUT"));
    m_parser.addPositionalArgument(QStringLiteral("picture"),
                                   tr("A picture to show in the image selector."),
                                   QStringLiteral("[PICTURE]"));
}

QString CommandLine::parseForMode(const QStringList& arguments)
{
    if (!m_parser.parse(arguments))
        return m_parser.errorText();
    return misuse();
}

QString CommandLine::misuse() const
{
    const CommandLineOptions& o = m_options;
    int modes = 0;
    for (const QCommandLineOption* mode : {&o.pick, &o.convert, &o.contrast, &o.palette})
        modes += m_parser.isSet(*mode) ? 1 : 0;
    if (modes > 1)
        return tr("Give one of --pick, --convert, --contrast and --palette.");
    if ((m_parser.isSet(o.format) || m_parser.isSet(o.copy)) && !m_parser.isSet(o.pick))
        return tr("--format and --copy go with --pick.");
    if (m_parser.isSet(o.to) && !m_parser.isSet(o.convert))
        return tr("--to goes with --convert.");
    for (const QCommandLineOption* form : {&o.format, &o.to})
        if (m_parser.isSet(*form) && !colorFormNamed(m_parser.value(*form)))
            return tr("\"%1\" is no form Velmora writes: give one of %2.")
                .arg(m_parser.value(*form), colorFormNames().join(QStringLiteral(", ")));
    const qsizetype given = m_parser.positionalArguments().size();
    if (m_parser.isSet(o.pick) && given != 0)
        return tr("--pick takes no arguments.");
    if (m_parser.isSet(o.contrast) && given != 2)
        return tr("--contrast takes two colors.");
    if (m_parser.isSet(o.palette) && given != 2)
        return tr("--palette takes two file names, IN and OUT.");
    return {};
}

int runTextOnlyMode(CommandLine& commandLine)
{
    QCommandLineParser& parser = commandLine.parser();
    const CommandLineOptions& o = commandLine.options();
    const QString misuse = commandLine.parseForMode(QCoreApplication::arguments());
    // Asked for help, Qt's own options (-platform xcb ...) are no error: the window takes them.
    if (parser.isSet(o.version))
        parser.showVersion();
    if (parser.isSet(o.help))
        parser.showHelp();
    if (!misuse.isEmpty()) {
        tellError(misuse);
        return kExitFailed;
    }
    const QStringList arguments = parser.positionalArguments();
    if (parser.isSet(o.convert)) {
        const QString form = parser.value(o.to);
        return convertColors(arguments, form.isEmpty() ? ColorForm::Hex : *colorFormNamed(form));
    }
    if (parser.isSet(o.contrast))
        return printContrast(arguments[0], arguments[1]);
    if (parser.isSet(o.palette))
        return convertPalette(arguments[0], arguments[1]);
    // --help-all, which only process() prints, and then ends the program.
    parser.process(QCoreApplication::arguments());
    parser.showHelp();
}

void tellError(const QString& sentence)
{
    const QByteArray bytes = sentence.toLocal8Bit() + '\n';
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stderr);
}

} // namespace velmora
