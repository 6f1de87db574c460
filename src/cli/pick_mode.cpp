#include "pick_mode.h"

#include "color_forms.h"
#include "command_line.h"
#include "pick/screen_picker.h"
#include "widgets/color_mime.h"
#include "window/kept_settings.h"
#include "window/messages.h"
#include "window/saved_colors.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>

namespace velmora {

namespace {

// As "Copy to clipboard" writes hex: with the "#" mark the window keeps. Settings that cannot
// be read are set aside as the window sets them aside, and said.
bool hashMarkKept()
{
    KeptSettings settings;
    if (const QString problem = settings.keep(KeptSettings::defaultPath()); !problem.isEmpty())
        tellError(problem);
    return SavedColors::includesHashMark(settings);
}

bool printLine(const std::string& text)
{
    const std::string line = text + '\n';
    return std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
           std::fflush(stdout) == 0;
}

// A clipboard owner answers every program that asks for its content, so it stays until another
// program takes the clipboard over.
void offerUntilTakenOver(const std::string& text, ColorValue color)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, qApp, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::exit(kExitDone);
    });
    clipboard->setMimeData(colorMimeData(QString::fromStdString(text), color));
}

// Qt's X11 platform runs where it is asked for or, with no Wayland display, chosen by itself.
bool onX11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.startsWith("xcb") ||
           (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

struct PickOutput
{
    ColorForm form;
    bool withHashMark;
    bool copy; // --copy: the color offered on the clipboard too
};

// The color printed (and offered), and the exit status once the program may end.
void endPick(std::optional<ColorValue> color, const PickOutput& output, bool failed)
{
    if (!color) {
        QCoreApplication::exit(failed ? kExitFailed : kExitRefused);
        return;
    }
    const std::string text = colorInForm(*color, output.form, output.withHashMark);
    if (!printLine(text)) {
        tellError(CommandLine::tr("Could not write to standard output."));
        QCoreApplication::exit(kExitFailed);
    } else if (output.copy) {
        offerUntilTakenOver(text, *color);
    } else {
        QCoreApplication::exit(kExitDone);
    }
}

} // namespace

bool displayReachableForPick()
{
    if (!onX11())
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

QString noDisplayToPickOn()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return CommandLine::tr("Velmora needs a display to pick a color from, and neither "
                               "DISPLAY nor WAYLAND_DISPLAY is set.");
    return CommandLine::tr("Velmora cannot reach the display \"%1\" to pick a color from.")
        .arg(qEnvironmentVariable("DISPLAY"));
}

int runPickMode(CommandLine& commandLine)
{
    const QString misuse = commandLine.parseForMode(QCoreApplication::arguments());
    if (!misuse.isEmpty()) {
        tellError(misuse);
        return kExitFailed;
    }
    const QCommandLineParser& parser = commandLine.parser();
    const CommandLineOptions& o = commandLine.options();
    const QString formName = parser.value(o.format);
    const ColorForm form = formName.isEmpty() ? ColorForm::Hex : *colorFormNamed(formName);
    const PickOutput output{form, form != ColorForm::Hex || hashMarkKept(), parser.isSet(o.copy)};

    ScreenPicker picker;
    bool failed = false;
    QObject::connect(&picker, &ScreenPicker::failed, &picker, [&failed](const PickProblem& p) {
        tellError(Messages::screenPickFailed(p));
        failed = true;
    });
    QObject::connect(&picker, &ScreenPicker::finished, &picker,
                     [&](std::optional<ColorValue> color) { endPick(color, output, failed); });
    // Once the event loop runs, which carries the grab's and the portal's events.
    QTimer::singleShot(0, &picker, &ScreenPicker::start);
    return QApplication::exec();
}

} // namespace velmora
