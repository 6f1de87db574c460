#include "edit_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmora {

namespace {

bool isShortcutOf(const QList<QAction*>& actions, const QKeySequence& keys)
{
    for (const QAction* action : actions)
        if (action->shortcuts().contains(keys))
            return true;
    return false;
}

} // namespace

EditKeys::EditKeys(const QList<QLineEdit*>& fields, Commands commands, QObject* parent)
    : QObject(parent), m_commands(std::move(commands))
{
    for (QLineEdit* field : fields)
        field->installEventFilter(this);
}

// A field claims its editing keys by accepting their ShortcutOverride; an override it never sees
// lets the window's shortcut run. A key press that still arrives (Undo with nothing to undo) is
// no edit of the field's either.
bool EditKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* field = qobject_cast<QLineEdit*>(watched);
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    if (isShortcutOf(m_commands.always, keys))
        return true;
    const bool usersSelection = field && field->hasSelectedText() && field != m_startSelection;
    return field && !usersSelection && isShortcutOf(m_commands.withoutSelection, keys);
}

void EditKeys::setStartSelection(QLineEdit* field)
{
    m_startSelection = field;
    connect(
        field, &QLineEdit::selectionChanged, this, [this] { m_startSelection = nullptr; },
        Qt::SingleShotConnection);
}

} // namespace velmora
