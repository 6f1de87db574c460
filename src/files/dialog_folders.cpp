/*
 * Tries the kept folder, the standard one for the kind and the home folder in turn, checking the
 * first two on disk at every call.
 */
#include "dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString dialogFolder(DialogFiles kind, const QString& kept)
{
    if (isFolder(kept))
        return kept;
    const QString usual = QStandardPaths::writableLocation(kind == DialogFiles::Pictures
                                                               ? QStandardPaths::PicturesLocation
                                                               : QStandardPaths::DocumentsLocation);
    return isFolder(usual) ? usual : QDir::homePath();
}

QString folderOf(const QString& chosenFile)
{
    // Works on the text of the path: "/a/b.png" gives "/a", whether or not the file exists.
    return QFileInfo(chosenFile).absolutePath();
}

} // namespace velmora
