#pragma once
// A file the program keeps between runs (its settings, its stored colors), handled one way for
// every such file: read at start by the bounded regular-file reader; a file that cannot be read
// moved aside whole, never written over; written whole by the checked atomic writer, a failure
// said once until a save succeeds again; and the saves of other running copies followed.
//
// What the file means is the caller's: KeptFile hands over bytes and takes bytes.

#include "file_access.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

namespace velmora {

class KeptFile : public QObject
{
    Q_OBJECT
public:
    struct Read
    {
        bool found = false;  // false on a first start: nothing lies there, not even a broken link
        QByteArray bytes;    // the file's bytes when it was read
        FileProblem problem; // the file or its folder cannot be read
        // The folder is there but cannot be listed and written: saves fail, and the watcher
        // sees nothing. The caller says so at start; the first failed save then says nothing.
        FileProblem folder;
    };
    struct Aside
    {
        QString path;    // where the file lies now, when it could be moved
        QString failure; // else the system's reason; nothing is written in this run then
    };

    KeptFile(QString path, qint64 limit, QObject* parent = nullptr);
    const QString& path() const { return m_path; }

    // At most the limit's bytes of the file, read once at start.
    Read read();
    // For a file that could not be read or whose bytes are wrong: moved to "name.bak" (or
    // "name.2.bak" and on, so that an earlier damaged file is kept too).
    Aside setAside();

    // Writes the bytes unless the file already holds them, the file's folder made where it is
    // missing. Returns why the save failed the first time it fails; a failure that was returned
    // once gives no problem again until a save succeeds, so that the user is told once.
    FileProblem save(const QByteArray& bytes);
    // The last save failed: the file holds less than the caller gave it.
    bool lagging() const { return m_lagging; }

    // From now on sends changedOnDisk() when another running copy saved the file.
    void follow();
    // A look at the disk is due: the file's folder changed, or a save was made, a moment ago.
    bool settling() const { return m_settle.isActive(); }

signals:
    // Other bytes than this copy last wrote or read, written after the last change it was given.
    void changedOnDisk(const QByteArray& bytes);

private:
    FileProblem folderProblem();
    void lookAtDisk();

    QString m_path;
    qint64 m_limit;
    bool m_writable = true; // false when the file could be neither read nor moved aside
    bool m_lagging = false;
    bool m_failureSaid = false;
    QByteArray m_onDisk;   // as this copy last wrote or read the file
    QDateTime m_heldSince; // when the caller's bytes were last given or read
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_settle; // read once the other copy's rename is done
};

} // namespace velmora
