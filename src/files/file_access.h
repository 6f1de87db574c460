#pragma once
// Reading and writing the user's files so that a bad name can neither hang the window nor lose
// data: only regular files are read or written (a named pipe blocks in open() until a writer
// comes, a device reads without end), reads stop at a limit, and a write either replaces the whole
// file or leaves the old one exactly as it was.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velmora {

// Why a file could not be read or written. The window words it for the user.
struct FileProblem
{
    enum class Kind {
        None,
        NotAFile, // a pipe, a device, a folder
        TooLarge, // larger than the limit of the read
        System,   // the system refused: systemReason says why
    };
    Kind kind = Kind::None;
    qint64 limit = 0;     // TooLarge: the read's limit in bytes
    QString systemReason; // System: the system's own words, without a final stop

    bool failed() const { return kind != Kind::None; }
};

struct FileRead
{
    QByteArray bytes;
    FileProblem problem;
};

// At most limit bytes of a regular file.
FileRead readRegularFile(const QString& path, qint64 limit);
// The same for a name as the system gives it (a command line, a dropped file's address): a name
// that is not valid in the locale's encoding, such as bytes that are not UTF-8, has no QString
// that QFile::encodeName turns back into it.
FileRead readRegularFileByName(const QByteArray& systemName, qint64 limit);
// Opens a regular file of at most limit bytes for reading, for readers that take it a piece at
// a time, refused as readRegularFileByName refuses it.
FileProblem openRegularFileByName(const QByteArray& systemName, qint64 limit, QFile& file);

// Replaces the file with bytes through a temporary file beside it, each write and the flush to
// disk checked. On a failure the old file is untouched.
FileProblem writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace velmora
