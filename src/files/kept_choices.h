#pragma once
// Small choices kept between runs: where the file dialogs were last used and whether the loupe
// shows. They live in "choices.ini" under the config location, apart from the stored colors'
// settings, so that a damaged one costs only itself.

#include <QString>

namespace velmora {

enum class DialogFiles { Pictures, Palettes };

// Where a file dialog for such files starts: the folder of the file last chosen in one, where it
// still exists, else the user's Pictures or Documents folder, else the home folder; never the
// folder the program was started from.
QString dialogFolder(DialogFiles kind);
// Keeps the folder of a file the user chose in a dialog for such files.
void keepDialogFolder(DialogFiles kind, const QString& chosenFile);

// A yes-or-no choice by name, or otherwise where none is kept.
bool keptFlag(const QString& name, bool otherwise);
void keepFlag(const QString& name, bool value);

} // namespace velmora
