#include "frame_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora {

int frameMilliseconds(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    return std::max(1, qRound(1000 / rate));
}

FramePacer::FramePacer(QWidget* shownOn, std::function<void()> action, QObject* parent)
    : QObject(parent), m_shownOn(shownOn), m_action(std::move(action))
{
    m_frame.setSingleShot(true);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, [this] {
        if (m_waiting)
            run();
    });
}

void FramePacer::request()
{
    if (m_frame.isActive())
        m_waiting = true;
    else
        run();
}

void FramePacer::run()
{
    m_waiting = false;
    m_frame.start(frameMilliseconds(m_shownOn));
    m_action();
}

namespace {

// Qt asks a window to repaint with one UpdateRequest for all its widgets updated since its last
// pass; a request held back here leaves that one pending, and the pass at the frame's end paints
// them all.
class RepaintPacer : public QObject
{
public:
    explicit RepaintPacer(QWidget* window)
        : QObject(window), m_window(window), m_pacer(window, [this] { repaintNow(); })
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::UpdateRequest || m_passing)
            return false;
        m_pacer.request();
        return true;
    }

private:
    void repaintNow()
    {
        m_passing = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window, &request);
        m_passing = false;
    }

    QWidget* m_window;
    FramePacer m_pacer;
    bool m_passing = false;
};

} // namespace

void paceRepaints(QWidget* window)
{
    new RepaintPacer(window);
}

} // namespace velmora
