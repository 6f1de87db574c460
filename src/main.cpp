#include "cli/command_line.h"
#include "cli/pick_mode.h"
#include "window/appearance.h"
#include "window/main_window.h"
#include "window/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Qt's own message when no display can be reached is about its plugins; a user needs to hear
// what is missing. Only where Qt would look for a desktop display by itself.
bool noDisplayToShowOn(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return false;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return false;
    return true;
}

// The picture's name as the system gave it, made absolute: the decoded argument cannot name a
// file whose name is not valid text.
QByteArray pictureName(int argc, char* argv[], const QString& argument)
{
    QByteArray name = QFile::encodeName(argument);
    for (int i = argc - 1; i > 0; --i)
        if (QFile::decodeName(argv[i]) == argument) {
            name = argv[i];
            break;
        }
    return name.startsWith('/') ? name : QFile::encodeName(QDir::currentPath()) + '/' + name;
}

// The modes that only print need no display, so they run without one. Null when the window or
// the screen pick would have no display to show on.
std::unique_ptr<QCoreApplication> createApplication(velmora::Mode mode, int& argc, char* argv[])
{
    if (mode == velmora::Mode::TextOnly)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (noDisplayToShowOn(argc, argv))
        return nullptr;
    // Qt ends the program where it cannot reach an X display; a pick says so and fails.
    if (mode == velmora::Mode::Pick && !velmora::displayReachableForPick())
        return nullptr;
    return std::make_unique<QApplication>(argc, argv);
}

// Runs once the window has painted its first frame: a picture named on the command line must
// not hold up the window's first appearance, not even by the work of starting to load it.
void afterFirstFrame(QWidget& window, std::function<void()> run)
{
    class FirstPaint : public QObject
    {
    public:
        FirstPaint(QWidget& window, std::function<void()> run)
            : QObject(&window), m_run(std::move(run))
        {
            window.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // After this paint event has been handled and the frame flushed.
                QTimer::singleShot(0, parent(), m_run);
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_run;
    };
    new FirstPaint(window, std::move(run));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    const velmora::Mode mode = velmora::requestedMode(argc, argv);
    std::jthread fontConfiguration;
    if (mode != velmora::Mode::TextOnly)
        fontConfiguration = velmora::startReadingFontConfiguration();
    const std::unique_ptr<QCoreApplication> app = createApplication(mode, argc, argv);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    if (!app) {
        // An application without a window, so that the sentence is in the user's language.
        const QCoreApplication textOnly(argc, argv);
        velmora::installTranslations();
        if (mode == velmora::Mode::Pick) {
            velmora::tellError(velmora::noDisplayToPickOn());
            return velmora::kExitFailed;
        }
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "main", "Velmora needs a display to show its window on, and neither "
                                 "DISPLAY nor WAYLAND_DISPLAY is set.")));
        return EXIT_FAILURE;
    }
    velmora::installTranslations();

    velmora::CommandLine commandLine;
    if (mode == velmora::Mode::TextOnly)
        return velmora::runTextOnlyMode(commandLine);
    if (mode == velmora::Mode::Pick)
        return velmora::runPickMode(commandLine);
    QCommandLineParser& parser = commandLine.parser();
    parser.process(*app);
    if (const QString misuse = commandLine.misuse(); !misuse.isEmpty()) {
        velmora::tellError(misuse);
        return EXIT_FAILURE;
    }
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "main", "Velmora: Give at most one picture (see --help).")));
        return EXIT_FAILURE;
    }

    QApplication::setStyle(new velmora::StartupStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    QApplication::setWindowIcon(velmora::appIcon());
    velmora::MainWindow window;
    window.keepColorsBetweenRuns();
    window.show();
    if (!pictures.isEmpty()) {
        const QByteArray name = pictureName(argc, argv, pictures.first());
        afterFirstFrame(window, [&window, name] { window.openPictureByName(name); });
    }
    return QApplication::exec();
}
