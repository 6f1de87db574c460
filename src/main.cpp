#include "window/appearance.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// --help and --version only print: they need no display, so answer them without one.
std::unique_ptr<QCoreApplication> createApplication(int& argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* textOnly : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], textOnly) == 0)
                return std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A small color tool: set a color by numbers, hex digits or sliders, store "
                       "colors and pick them from pictures."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("picture"),
                                 QStringLiteral("A picture to show in the image selector."),
                                 QStringLiteral("[PICTURE]"));
    if (!qobject_cast<QGuiApplication*>(app.get())) {
        // Without a window Qt leaves its own options (-platform xcb ...) in the arguments, so
        // they are no errors here.
        parser.parse(app->arguments());
        if (parser.isSet(version))
            parser.showVersion();
        if (parser.isSet(help))
            parser.showHelp();
    }
    parser.process(*app);
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1) {
        std::fputs("velmora: give at most one picture (see --help)\n", stderr);
        return EXIT_FAILURE;
    }

    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    QApplication::setWindowIcon(velmora::appIcon());
    velmora::MainWindow window;
    window.keepColorsBetweenRuns();
    window.show();
    if (!pictures.isEmpty())
        window.openPicture(QFileInfo(pictures.first()).absoluteFilePath());
    return QApplication::exec();
}
