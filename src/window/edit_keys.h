#pragma once
// The window's own keys win over those of its text fields: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo
// and redo the window's history rather than the field's typing (the window opens with the focus
// in a field, where the field's own undo would hide the history). Commands handed over as
// copies (Ctrl+C) give way to a field only while it has text selected, which it then copies.

#include <QList>
#include <QObject>

class QAction;
class QLineEdit;

namespace velmora {

class EditKeys : public QObject
{
    Q_OBJECT
public:
    struct Commands
    {
        QList<QAction*> always;           // Undo, Redo
        QList<QAction*> withoutSelection; // the color copy on Ctrl+C
    };

    EditKeys(const QList<QLineEdit*>& fields, Commands commands, QObject* parent = nullptr);
    // The selection the window makes at start, so that typing replaces the starting value, is
    // none of the user's: Ctrl+C there copies the color until that selection changes.
    void setStartSelection(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Commands m_commands;
    QLineEdit* m_startSelection = nullptr;
};

} // namespace velmora
