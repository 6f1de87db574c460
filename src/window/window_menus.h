#pragma once
// The window's menu bar: File, Edit, Options and Help, each item with its object name, caption,
// access key and shortcut, its actions handed out through Controls; and the About box that Help
// opens.

#include "controls.h"

class QMenuBar;
class QUndoStack;
class QWidget;

namespace velmora {

// Fills the menu bar and the actions of c; Edit's Undo and Redo go through history.
void buildMenus(QMenuBar* menuBar, QUndoStack& history, Controls& c);
void showAbout(QWidget* window);

} // namespace velmora
