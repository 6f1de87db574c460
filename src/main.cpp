#include "window/appearance.h"
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    QApplication::setWindowIcon(velmora::appIcon());
    velmora::MainWindow window;
    window.show();
    return QApplication::exec();
}
