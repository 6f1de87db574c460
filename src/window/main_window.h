#pragma once
// The main window: builds its controls from the layout table, hands them to the controllers that
// hold the behaviour, and keeps only the two width commands and the File menu's dialogs itself.

#include "color/main_colors.h"
#include "controls.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

class QScreen;
class QScrollArea;
class QUndoStack;

namespace velmora {

class ClipboardCommands;
class ColorHistory;
class ColorEditor;
class DetailsPanel;
class EditKeys;
class HarmonySwatches;
class HueChromaPlane;
class ImageSelector;
class KeptFile;
class KeptSettings;
class SavedColors;
class ScreenPicker;
class StoredColors;
class VisionChoice;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const Controls& controls() const { return m_c; }
    ColorEditor& editor() { return *m_editor; }
    StoredColors& storedColors() { return *m_stored; }
    ImageSelector& imageSelector() { return *m_selector; }
    // Options kept between runs; in memory alone until keepColorsBetweenRuns().
    KeptSettings& keptSettings() { return *m_settings; }
    // The files kept between runs, none before keepColorsBetweenRuns().
    QList<const KeptFile*> keptFiles() const;
    ScreenPicker& screenPicker() { return *m_picker; }
    DetailsPanel& detailsPanel() { return *m_details; } // Options / "Color details"
    ColorHistory& recentColors() { return *m_recent; }
    VisionChoice& visionChoice() { return *m_vision; }
    HarmonySwatches& harmonies() { return *m_harmonies; }
    HueChromaPlane& huePlane() { return *m_plane; }
    // What Edit / Undo and Redo go through: the stored colors, the background color and the
    // current color.
    QUndoStack& history() { return *m_history; }

    void expand();   // ">>"
    void collapse(); // "<<"

    // Shows the picture in the image selector as "Load image:" does, the path written into its
    // field; a picture that cannot be read is reported like one typed there.
    void openPicture(const QString& path);
    // The same for a name as the system gives it, in bytes (a command-line argument), which
    // opens even where it is no valid text.
    void openPictureByName(const QByteArray& systemName);

    // Tells the user in one sentence what failed, without blocking the window.
    void showProblem(const QString& sentence);

    // Brings back the kept settings and the stored colors of the last run and saves them after
    // every change from now on (the program does this at start; tests that want a fresh window
    // leave it out).
    void keepColorsBetweenRuns();

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void configureChannelControls();
    void colorChannelLabels();
    void configureImageSelectorControls();
    void setStartingColors();
    void setFocusOrder();
    void nameControls();
    void createControllers();
    void setOuterWidth(int twips);
    void fitToScreen();
    void keepOnScreen();
    static bool runsOnWayland();
    void showDetails(bool open);
    void watchScreen(QScreen* screen);
    void allowMaximizedSize(Qt::WindowState state);
    void takeBackOneSize();
    void saveStoredColors();
    // File / "Store the picture's main colors...": asks how many, then stores them.
    void storeMainColors();
    static QWidget* storedColorsSection(StoredColors& stored);
    void storeFoundMainColors(const std::vector<ColorShare>& colors);
    void loadStoredColors();
    void showAbout();

    Controls m_c;
    QWidget* m_client = nullptr;
    QSize m_unmaximizedSize; // while a maximize asked for by Qt's own decoration is undone
    std::unique_ptr<KeptSettings> m_settings;
    QUndoStack* m_history = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    int m_clientWidth = 0; // the client's width in the current state, wide or narrow
    bool m_watchingScreens = false;
    int m_sizeCorrections = 0;
    std::optional<QPoint>
        m_placeBeforePanel; // where the window stood before it moved to make room for the panel
    QPoint m_placeForPanel;
    QMetaObject::Connection m_screenConnection;
    std::unique_ptr<ColorEditor> m_editor;
    std::unique_ptr<StoredColors> m_stored;
    std::unique_ptr<ClipboardCommands> m_clipboard;
    std::unique_ptr<ImageSelector> m_selector;
    std::unique_ptr<ScreenPicker> m_picker;
    std::unique_ptr<SavedColors> m_saved;
    DetailsPanel* m_details = nullptr;      // a dock, owned as a child
    EditKeys* m_editKeys = nullptr;         // owned as a child
    ColorHistory* m_recent = nullptr;       // shown in the details panel, which owns it
    VisionChoice* m_vision = nullptr;       // shown in the details panel, which owns it
    HarmonySwatches* m_harmonies = nullptr; // shown in the details panel, which owns it
    HueChromaPlane* m_plane = nullptr;      // shown in the details panel, which owns it
};

} // namespace velmora
