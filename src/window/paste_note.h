#pragma once
// A short sentence shown by a field after a paste or drop that it refused or took only in part
// ("Could not read ... as a color."). It asks for nothing, so it is no message box: it stands
// below the field, over whatever is there, and goes by itself after a few seconds. Screen readers
// meet it as a notification whose name is the sentence.

#include <QLabel>
#include <QTimer>

namespace velmora {

class PasteNote : public QLabel
{
    Q_OBJECT
public:
    explicit PasteNote(QWidget* window);

    // Shows the sentence below the widget, inside the window, for a time that grows with its
    // length; a note already showing gives way to it.
    void showBelow(QWidget* widget, const QString& sentence);

private:
    QTimer m_timer;
};

} // namespace velmora
