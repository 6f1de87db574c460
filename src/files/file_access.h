#pragma once
// Reading and writing the user's files so that a bad name can neither hang the window nor lose
// data: only regular files are read or written (a named pipe blocks in open() until a writer
// comes, a device reads without end), reads stop at a limit, and a write either replaces the whole
// file or leaves the old one exactly as it was.

#include <QByteArray>
#include <QString>

namespace velmora {

struct FileRead
{
    QByteArray bytes;
    // Empty when the file was read; otherwise why not, as a clause to end a sentence with:
    // "it is not a file", "the file is larger than 16 MB", or the system's own reason.
    QString problem;
};

// At most limit bytes of a regular file.
FileRead readRegularFile(const QString& path, qint64 limit);

// Replaces the file with bytes through a temporary file beside it, each write and the flush to
// disk checked. Returns an empty text on success, otherwise one sentence naming the file and its
// folder; the old file is then untouched. Leftover temporary files of an earlier save of the same
// name that was killed are removed first.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace velmora
