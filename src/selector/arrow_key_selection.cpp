#include "arrow_key_selection.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace velmora {

void ArrowKeySelection::watch(QAbstractButton* option)
{
    option->installEventFilter(this);
}

bool ArrowKeySelection::eventFilter(QObject* watched, QEvent* event)
{
    if (m_active || event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    // Let the button handle the key now, with the flag up for the click that it causes. That
    // delivery also passes the key on to the parents if the button leaves it, so stop it here.
    const QScopedValueRollback moving(m_active, true);
    QCoreApplication::sendEvent(watched, event);
    event->accept();
    return true;
}

} // namespace velmora
