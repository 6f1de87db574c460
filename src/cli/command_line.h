#pragma once
// Velmora's command line: the window with a picture, or a mode that runs without the window
// and ends (--pick, --convert, --contrast, --palette). One parser holds every option, so that
// --help lists them all whichever mode is asked for.
//
// Exit status of the modes: 0 done, 1 an input that names no color or palette (or, for --pick,
// a cancelled pick), 2 a misused command line or a failure (no display, an output that cannot
// be written).

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace velmora {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitFailed = 2;

// Told from the arguments alone, before any application exists: only the window and the screen
// pick need a display.
enum class Mode { Window, TextOnly, Pick };
Mode requestedMode(int argc, char* argv[]);

struct CommandLineOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption pick;
    QCommandLineOption format;
    QCommandLineOption copy;
    QCommandLineOption convert;
    QCommandLineOption to;
    QCommandLineOption contrast;
    QCommandLineOption palette;
};

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(velmora::CommandLine)
public:
    CommandLine();

    QCommandLineParser& parser() { return m_parser; }
    const CommandLineOptions& options() const { return m_options; }

    // Parses the arguments for a mode without the window. Returns the sentence that says how
    // they are misused, or an empty text.
    QString parseForMode(const QStringList& arguments);
    // How the options parsed are misused (a mode's option without its mode, two modes, a form
    // Velmora does not write, arguments a mode does not take), or an empty text.
    QString misuse() const;

private:
    QCommandLineParser m_parser;
    CommandLineOptions m_options;
};

// --help, --version, --convert, --contrast and --palette, under a QCoreApplication: the exit
// status.
int runTextOnlyMode(CommandLine& commandLine);

// Writes the sentence and a line break to standard error.
void tellError(const QString& sentence);

} // namespace velmora
