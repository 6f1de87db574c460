#pragma once
// Where the file dialogs start: where the user last chose a file of the kind, else the usual
// folder for it, never the folder the program happened to be started from.

#include <QString>

namespace velmora {

enum class DialogFiles { Pictures, Palettes };

// The kept folder where it still exists, else the user's Pictures or Documents folder, else the
// home folder.
QString dialogFolder(DialogFiles kind, const QString& kept);

// The folder to keep after the user chose that file.
QString folderOf(const QString& chosenFile);

} // namespace velmora
