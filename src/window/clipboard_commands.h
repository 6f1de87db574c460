#pragma once
// Hands the current color to other programs as text on the system clipboard, exactly as the
// fields hold it, and copies the image selector's picture.

#include <QObject>

#include <array>

class QAction;
class QLineEdit;

namespace velmora {

class PictureArea;

class ClipboardCommands : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QLineEdit* hexvalue;
        std::array<QLineEdit*, 3> channelFields; // txtRed, txtgreen, txtblue
        QAction* idiesh;                         // "Include # when copying the hexadecimal value"
        PictureArea* picture_sel;
    };

    ClipboardCommands(const Widgets& widgets, QObject* parent = nullptr);

    void copyhex_btn_Click(); // also the menu item "Copy hexadecimal value to clipboard"
    void copy_RGB_Click();
    void copy_sel_Click(); // "Copy Image Selector picture"

private:
    Widgets m_w;
};

} // namespace velmora
