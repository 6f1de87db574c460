#pragma once
// velmora --pick: one screen pick without the main window, the color printed on standard output.

namespace velmora {

class CommandLine;

// Under a QApplication: the exit status, 0 picked, 1 cancelled, 2 failed.
int runPickMode(CommandLine& commandLine);

} // namespace velmora
