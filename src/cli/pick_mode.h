#pragma once
// velmora --pick: one screen pick without the main window, the color printed on standard output.

#include <QString>

namespace velmora {

class CommandLine;

// False where the pick would run on X11 and the X display cannot be reached. Asked before the
// application exists: Qt ends the program when its X11 platform finds no display.
bool displayReachableForPick();
// Why there is no display to pick on, in one sentence.
QString noDisplayToPickOn();

// Under a QApplication: the exit status, 0 picked, 1 cancelled, 2 failed.
int runPickMode(CommandLine& commandLine);

} // namespace velmora
