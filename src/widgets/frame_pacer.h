#pragma once
// A pointer reports moves several times faster than a screen shows frames, and a held key repeats
// on its own clock: work that only changes what is seen is done at most once per frame.
//
// FramePacer runs its action at once when no frame runs, and starts one; requests within the
// frame wait for its end, where the action runs once more, for the latest of them. So a single
// change shows at once, and the last one of a burst is always shown.
//
// paceRepaints holds a window's repaint passes to one per frame the same way: whatever widgets
// were updated within a frame paint together at its end.

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace velmora {

class FramePacer : public QObject
{
public:
    // Frames last as long as those of the screen `shownOn` is on, which must outlive the pacer.
    FramePacer(QWidget* shownOn, std::function<void()> action, QObject* parent = nullptr);

    void request();
    // A request waiting for the frame's end is dropped.
    void cancel() { m_waiting = false; }
    bool waiting() const { return m_waiting; }

private:
    void run();

    QWidget* m_shownOn;
    std::function<void()> m_action;
    QTimer m_frame;
    bool m_waiting = false;
};

// The length of one frame of the screen the widget is on, in milliseconds.
int frameMilliseconds(const QWidget* widget);

void paceRepaints(QWidget* window);

} // namespace velmora
