#pragma once
// ZRW_main: builds its controls from the layout table, wires the controllers that hold the
// behaviour, and keeps only the two width commands for itself.

#include "controls.h"

#include <QMainWindow>

#include <memory>

namespace velmora {

class ClipboardCommands;
class ColorEditor;
class ImageSelector;
class StoredColors;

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

    void expand_Click();   // ">>"
    void collapse_Click(); // "<<"
    bool isWide() const { return m_wide; }

    // Tells the user in one sentence what failed, without blocking the window.
    void showProblem(const QString& sentence);

private:
    void buildControls();
    void buildMenus();
    void setStartingValues();
    void setFocusOrder();
    void fitCaptions();
    void wireControllers();
    void setOuterWidth(int twips);
    void saveStoredColors();
    void loadStoredColors();
    void showAbout();

    Controls m_c;
    QWidget* m_client = nullptr;
    std::unique_ptr<ColorEditor> m_editor;
    std::unique_ptr<StoredColors> m_stored;
    std::unique_ptr<ClipboardCommands> m_clipboard;
    std::unique_ptr<ImageSelector> m_selector;
    bool m_wide = true;
};

// The font every text control uses: Tahoma 8.25 pt where installed, else the desktop's sans-serif.
QFont windowFont();
// The width a button's or label's caption needs to show whole.
int captionWidth(const QWidget* control);
// The program's icon in 16, 32 and 48 pixels.
QIcon appIcon();

} // namespace velmora
