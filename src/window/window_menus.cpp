#include "window_menus.h"

#include "main_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>

namespace velmora {

namespace {

// One line per item: object name, caption with its access key, shortcut.
QAction* item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void buildFileMenu(QMenuBar* menuBar, Controls& c)
{
    QMenu* file = menuBar->addMenu(MainWindow::tr("&File"));
    file->setObjectName(QStringLiteral("file"));
    c.loadStoredAction =
        item(file, "loadstored", MainWindow::tr("&Load Stored Colors..."), Qt::CTRL | Qt::Key_O);
    c.saveStoredAction = item(file, "savestored", MainWindow::tr("&Save stored colors to file..."),
                              Qt::CTRL | Qt::Key_S);
    file->addSeparator()->setObjectName(QStringLiteral("diax"));
    c.copyPictureAction = item(file, "copy_sel", MainWindow::tr("&Copy Image Selector picture"),
                               Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    c.mainColorsAction =
        item(file, "main_colors", MainWindow::tr("Store the picture's &main colors..."));
    file->addSeparator()->setObjectName(QStringLiteral("hr"));
    c.exitAction = item(file, "exit", MainWindow::tr("E&xit"), Qt::CTRL | Qt::Key_Q);
}

void buildEditMenu(QMenuBar* menuBar, QUndoStack& history, Controls& c)
{
    // The items say what they undo and redo: "Undo Load Stored Colors".
    QMenu* edit = menuBar->addMenu(MainWindow::tr("&Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    c.undoAction = history.createUndoAction(edit, MainWindow::tr("&Undo"));
    c.undoAction->setObjectName(QStringLiteral("undo"));
    c.undoAction->setShortcut(Qt::CTRL | Qt::Key_Z);
    c.redoAction = history.createRedoAction(edit, MainWindow::tr("&Redo"));
    c.redoAction->setObjectName(QStringLiteral("redo"));
    c.redoAction->setShortcuts({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    edit->addActions({c.undoAction, c.redoAction});
    edit->addSeparator();
    c.pasteColorsAction =
        item(edit, "paste_colors", MainWindow::tr("&Paste colors into stored colors"),
             Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    c.clearRecentAction = item(edit, "clear_recent", MainWindow::tr("Clear recent c&olors"));
}

// The copies take Ctrl+Shift; the hex copy takes Ctrl+C too, which a text field with a selection
// keeps for copying that (EditKeys).
void buildOptionsMenu(QMenuBar* menuBar, Controls& c)
{
    QMenu* options = menuBar->addMenu(MainWindow::tr("&Options"));
    options->setObjectName(QStringLiteral("options"));
    c.setBackgroundAction =
        item(options, "setback", MainWindow::tr("Set current as &background color"));
    c.averageAction = item(options, "get_average", MainWindow::tr("Get &average"));
    options->addSeparator()->setObjectName(QStringLiteral("hr2"));
    c.copyHexAction =
        item(options, "copyhex", MainWindow::tr("Copy &hexadecimal value to clipboard"));
    c.copyHexAction->setShortcuts({Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::SHIFT | Qt::Key_C});
    c.copyRgbAction =
        item(options, "copy_RGB", MainWindow::tr("Copy &RGB values to clipboard as (R,G,B)"),
             Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    c.copyCssRgbAction =
        item(options, "copy_css_rgb", MainWindow::tr("Copy as &CSS rgb(R, G, B) to clipboard"));
    c.copyCssHslAction =
        item(options, "copy_css_hsl", MainWindow::tr("Copy as CSS h&sl(H, S%, L%) to clipboard"));
    c.copyCssOklchAction =
        item(options, "copy_css_oklch", MainWindow::tr("Copy as CSS o&klch() to clipboard"));
    c.includeHashAction =
        item(options, "idiesh", MainWindow::tr("&Include # when copying the hexadecimal value"));
    c.includeHashAction->setCheckable(true);
    c.includeHashAction->setChecked(true);
    c.loupeAction = item(options, "show_loupe", MainWindow::tr("Show a &loupe over the picture"));
    c.loupeAction->setCheckable(true);
    c.loupeAction->setChecked(true);
    c.detailsAction = item(options, "color_details", MainWindow::tr("Color &details"), Qt::Key_F3);
    c.detailsAction->setCheckable(true);
    c.pickScreenAction =
        item(options, "pick_screen", MainWindow::tr("&Pick a color from the screen"),
             Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

} // namespace

void buildMenus(QMenuBar* menuBar, QUndoStack& history, Controls& c)
{
    buildFileMenu(menuBar, c);
    buildEditMenu(menuBar, history, c);
    buildOptionsMenu(menuBar, c);

    // A top-level entry with no list under it: choosing it opens the About box.
    c.helpAction = menuBar->addAction(MainWindow::tr("&Help"));
    c.helpAction->setObjectName(QStringLiteral("help"));
    c.helpAction->setShortcut(Qt::Key_F1);
}

void showAbout(QWidget* window)
{
    QMessageBox::about(
        window, MainWindow::tr("About Velmora"),
        MainWindow::tr("<b>Velmora</b> %1<br>A small color tool: set a color by numbers, hex "
                       "digits or sliders, store colors and pick them from pictures.")
            .arg(QStringLiteral(VELMORA_VERSION)));
}

} // namespace velmora
