#pragma once
// The main window, the owner that composes the rest: it builds its controls and menus
// (window_controls.h, window_menus.h), hands them to the controllers that hold the behaviour and
// joins those to each other, to the File menu's dialogs (file_dialogs.h) and to what is kept
// between runs (kept_between_runs.h); WindowSize (window_size.h) decides its size. Of its own it
// keeps only that wiring, the two width commands, opening a picture and showProblem().

#include "color/main_colors.h"
#include "controls.h"

#include <QMainWindow>

#include <memory>
#include <vector>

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
class KeptBetweenRuns;
class KeptSettings;
class ScreenPicker;
class StoredColors;
class VisionChoice;
class WindowSize;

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
    KeptSettings& keptSettings();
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
    void buildScrollingClient();
    void createControllers();
    void createEditor();
    void createDetailsPanel();
    void createImageSelector();
    void createScreenPicker();
    void connectImageSelector();
    void connectPictureArea();
    void connectWindowCommands();
    void saveStoredColors();
    void loadStoredColors();
    // File / "Store the picture's main colors...": asks how many, then stores them.
    void storeMainColors();
    void storeFoundMainColors(const std::vector<ColorShare>& colors);
    static QWidget* storedColorsSection(StoredColors& stored);

    Controls m_c;
    std::unique_ptr<KeptBetweenRuns> m_kept;
    QWidget* m_client = nullptr;
    QUndoStack* m_history = nullptr;
    WindowSize* m_size = nullptr; // owned as a child
    std::unique_ptr<ColorEditor> m_editor;
    std::unique_ptr<StoredColors> m_stored;
    std::unique_ptr<ClipboardCommands> m_clipboard;
    std::unique_ptr<ImageSelector> m_selector;
    std::unique_ptr<ScreenPicker> m_picker;
    DetailsPanel* m_details = nullptr;      // a dock, owned as a child
    EditKeys* m_editKeys = nullptr;         // owned as a child
    ColorHistory* m_recent = nullptr;       // shown in the details panel, which owns it
    VisionChoice* m_vision = nullptr;       // shown in the details panel, which owns it
    HarmonySwatches* m_harmonies = nullptr; // shown in the details panel, which owns it
    HueChromaPlane* m_plane = nullptr;      // shown in the details panel, which owns it
};

} // namespace velmora
