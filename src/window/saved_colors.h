#pragma once
// Keeps the stored colors between runs: the slots with their names, which of them hold a stored
// color, the store cursor, the background color and the "#" check mark. The slots go into a GIMP
// palette under the data location, the rest into the kept settings; both are written after every
// change, each on its own (a file that cannot be written never keeps the other from being
// written), each write whole or not at all, and read at start. A change that cannot be kept
// stays in the window.
//
// Several running copies share the saved state: when another copy saves, this one takes what it
// saved, so that its own next save keeps the other's colors instead of writing over them.
//
// A saved state that cannot be read never stops the program and is never written over: its files
// are moved aside ("... .bak"), the window starts as on a first start, and the user is told once.

#include <QByteArray>
#include <QObject>
#include <QString>

class QAction;

namespace velmora {

class KeptFile;
class KeptSettings;
class StoredColors;

class SavedColors : public QObject
{
    Q_OBJECT
public:
    // "stored colors.gpl" under QStandardPaths::AppDataLocation: a GIMP palette of all 32 slots.
    static QString defaultPalettePath();
    // Whether the "#" check mark the settings keep is set (it is where they keep none).
    static bool includesHashMark(const KeptSettings& settings);

    // The settings hold which slots are stored, the cursor, the background and the "#" mark.
    SavedColors(StoredColors& stored, QAction* includeHashAction, KeptSettings& settings,
                QString palettePath, QObject* parent = nullptr);

    // Reads the saved state into the window (the settings already read), then writes after
    // every change. Returns the sentence to tell the user when the saved state could not be
    // read, or an empty text.
    QString restore();

signals:
    // Writing failed; said once, until a write succeeds again.
    void problem(const QString& sentence);

private:
    void save();
    QString setPaletteAside(const QString& reason);
    void takePaletteAnotherCopySaved(const QByteArray& bytes);
    void takeSettingsAnotherCopySaved();

    StoredColors& m_stored;
    QAction* m_includeHash;
    KeptSettings& m_settings;
    KeptFile* m_palette;
    bool m_writable = true;          // false when a damaged palette could not be moved aside
    bool m_takingSavedState = false; // what is being shown was just read, so it is not written
};

} // namespace velmora
