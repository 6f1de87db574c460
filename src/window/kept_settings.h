#pragma once
// Options kept between runs: named texts in one small file of our own under the config location
// ("settings.conf", a "key=value" line each), a KeptFile: read at start, written whole after
// every change, so a full disk or a killed save leaves the last whole file in place, and nothing
// ever waits on a lock or a pipe.
//
// Running copies share the file: when another copy saves, this one takes its values and says so
// with changed(), so that its own next save writes them on instead of its old ones.
//
// Usage: keys are "group/name" ("loupe/shown"); read a value with text() or flag() after
// changed() (sent by keep() at start and after another copy's save), set it with setText() or
// setFlag(); keepChecked() does both for a check mark.

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

namespace velmora {

class KeptFile;

class KeptSettings : public QObject
{
    Q_OBJECT
public:
    using Values = QMap<QString, QString>;

    // "settings.conf" under QStandardPaths::AppConfigLocation.
    static QString defaultPath();

    // Holds its values in memory alone until keep() binds it to a file.
    explicit KeptSettings(QObject* parent = nullptr);

    // Reads the file at path (or, once, the "settings.ini" an earlier Velmora left beside it
    // while there is no file at path yet, which the file then replaces), saves after every change
    // from now on and follows other copies' saves. Returns the sentence to tell the user when the
    // file could not be read: it was then moved aside as "... .bak" and the settings start afresh.
    QString keep(const QString& path);

    QString text(const QString& key, const QString& fallback = {}) const;
    bool flag(const QString& key, bool fallback) const;

    // Set and saved at once; a value that is already kept costs nothing. A value that cannot be
    // saved (a full disk, a file that would pass its limit) stays set all the same, and the
    // failure is said through problem(), once until a save succeeds again.
    void setText(const QString& key, const QString& value);
    void setFlag(const QString& key, bool value);

    // The action's check mark kept under key: set from the kept value now and after every
    // changed(), saved on every toggle.
    void keepChecked(QAction* action, const QString& key, bool fallback);

    // Sets several values and removes the dropped keys in one save.
    void store(const Values& values, const QStringList& dropped = {});

    // For a reader that finds its values wrong: the file goes aside whole, as a damaged file
    // does in keep(), every value starts afresh, and the returned sentence says so.
    QString setAside(const QString& reason);

signals:
    void changed();
    void problem(const QString& sentence);

private:
    QString takeOverOldSettings(const QString& oldPath);
    void takeWhatAnotherCopySaved(const QByteArray& bytes);

    Values m_values;
    KeptFile* m_file = nullptr;     // none while the values are in memory alone
    KeptFile* m_readFrom = nullptr; // the file that goes aside when the values are wrong
};

} // namespace velmora
