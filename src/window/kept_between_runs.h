#pragma once
// What the window keeps between runs and where: the options in the kept settings (the loupe and
// "Color details" check marks, the folders the file dialogs last used, how many main colors were
// last asked for) and the stored colors with their files (SavedColors). Everything is held in
// memory alone until keep() binds it to its files, so that a test can have a fresh window.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;

namespace velmora {

class ImageSelector;
class KeptFile;
class KeptSettings;
class SavedColors;
class StoredColors;

class KeptBetweenRuns : public QObject
{
    Q_OBJECT
public:
    KeptBetweenRuns();
    ~KeptBetweenRuns() override;

    KeptSettings& settings() { return *m_settings; }
    // The files kept between runs, none before keep().
    QList<const KeptFile*> files() const;

    // The loupe's check mark, kept from now on.
    void keepLoupe(QAction* loupeAction);
    // The folder in which "Browse..." last chose a picture, handed back to the selector whenever
    // the settings change (read at start, saved by another copy).
    void keepPictureFolder(ImageSelector& selector);
    // The folder in which a palette was last saved or loaded, as the user chose it.
    QString paletteFolder() const;
    void setPaletteFolder(const QString& folder);
    // How many main colors were last asked for (1 to 32), or the first count.
    int mainColorsCount() const;
    void setMainColorsCount(int count);

    // Reads the settings and the stored colors of the last run into the window and saves them
    // after every change from now on. What could not be read is said through problem() once the
    // event loop runs, so that the box has a window to stand on.
    void keep(StoredColors& stored, QAction* includeHashAction, QAction* detailsAction);

signals:
    // A kept file could not be read or written; one sentence for the user.
    void problem(const QString& sentence);

private:
    std::unique_ptr<KeptSettings> m_settings;
    std::unique_ptr<SavedColors> m_saved; // none before keep()
};

} // namespace velmora
