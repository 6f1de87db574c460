#pragma once
// Hands the current color to other programs as text on the system clipboard, exactly as the
// fields hold it, and copies the image selector's picture.

#include <QObject>

#include <array>

class QAction;
class QLineEdit;
class QPushButton;

namespace velmora {

class PictureArea;

class ClipboardCommands : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QLineEdit* hexField;
        std::array<QLineEdit*, 3> channelFields; // red, green, blue
        QAction* includeHashAction;              // "Include # when copying the hexadecimal value"
        PictureArea* pictureArea;
        QPushButton* copyHexButton; // "Copy to clipboard"
        QAction* copyHexAction;     // "Copy hexadecimal value to clipboard"
        QAction* copyRgbAction;     // "Copy RGB values to clipboard as (R,G,B)"
        QAction* copyPictureAction; // "Copy Image Selector picture"
    };

    ClipboardCommands(const Widgets& widgets, QObject* parent = nullptr);

    void copyHex();     // the hex field's text, with "#" while the menu item is checked
    void copyRgb();     // "(R,G,B)" from the channel fields' texts
    void copyPicture(); // what the image selector shows

private:
    Widgets m_w;
};

} // namespace velmora
