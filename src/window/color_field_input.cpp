#include "color_field_input.h"

#include "color/color_text.h"
#include "color_editor.h"
#include "selector/picture_source.h"
#include "widgets/color_mime.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace velmora {

namespace {

bool isHexEditPiece(const QString& text)
{
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    return !text.isEmpty() && text.size() < 6 && std::all_of(text.begin(), text.end(), isHexDigit);
}

// The field's text once text is inserted at its caret or over its selection, cut to its length.
QString afterInsert(const QLineEdit* field, const QString& text)
{
    QString result = field->text();
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int removed = field->hasSelectedText() ? int(field->selectedText().size()) : 0;
    result.remove(start, removed);
    const int room = std::max(0, field->maxLength() - int(result.size()));
    result.insert(start, text.left(room));
    return result;
}

} // namespace

ColorFieldInput::ColorFieldInput(const std::array<QLineEdit*, 3>& channelFields,
                                 QLineEdit* hexField, ColorEditor& editor, QObject* parent)
    : QObject(parent), m_channelFields(channelFields), m_hexField(hexField), m_editor(editor)
{
    for (QLineEdit* field : m_channelFields)
        field->installEventFilter(this);
    m_hexField->installEventFilter(this);
}

ColorFieldInput::Insertion ColorFieldInput::hexInsertion(const QString& text) const
{
    using Kind = Insertion::Kind;
    const QString trimmed = text.trimmed();
    if (isSixHexDigits(trimmed.toStdString()))
        return {Kind::ReplaceAll, 0, trimmed};
    if (const auto color = colorFromText(text))
        return {Kind::SetColor, *color, {}};
    // A few digits that complete the field's six, as when a pair is selected and pasted over;
    // digits that leave it short are no color, and a paste of no color changes nothing.
    if (isHexEditPiece(trimmed) && isSixHexDigits(afterInsert(m_hexField, trimmed).toStdString()))
        return {Kind::Insert, 0, trimmed};
    return {};
}

ColorFieldInput::Insertion ColorFieldInput::channelInsertion(const QLineEdit* field,
                                                             const QString& text) const
{
    using Kind = Insertion::Kind;
    if (text.isEmpty())
        return {};
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString number = flat.trimmed();
    if (number.isEmpty()) // a lone line break copied with nothing else: no input
        return {};
    if (isNumericText(number.toStdString())) {
        if (number.size() <= field->maxLength())
            return {Kind::Insert, 0, number};
        const auto value = readChannel(number.toStdString());
        return {Kind::ReplaceAll, 0, QString::fromStdString(formatDecimal(*value))};
    }
    if (const auto color = colorFromText(text))
        return {Kind::SetColor, *color, {}};
    return {Kind::Insert, 0, flat};
}

ColorFieldInput::Insertion ColorFieldInput::insertionFor(const QLineEdit* field,
                                                         const QMimeData* data) const
{
    if (!data)
        return {};
    // Asked once: each question to a clipboard owner that never answers waits out Qt's timeout.
    const QStringList offered = data->formats();
    const QString text = offeredText(*data, offered);
    Insertion insertion = field == m_hexField ? hexInsertion(text) : channelInsertion(field, text);
    // A color with no usable text beside it, as color pickers of other desktops offer it.
    if (insertion.kind == Insertion::Kind::Nothing &&
        offered.contains(QStringLiteral("application/x-color")))
        if (const auto color = colorFromMimeData(data))
            insertion = {Insertion::Kind::SetColor, *color, {}};
    return insertion;
}

void ColorFieldInput::apply(QLineEdit* field, const Insertion& insertion, ColorStep step)
{
    // However many fields it writes, a paste or drop is one step of the history.
    m_editor.changeAsOneStep(step, [&] { insert(field, insertion, step); });
}

void ColorFieldInput::insert(QLineEdit* field, const Insertion& insertion, ColorStep step)
{
    switch (insertion.kind) {
    case Insertion::Kind::Nothing:
        return;
    case Insertion::Kind::SetColor: {
        m_editor.writeColor(insertion.color, step);
        // When no channel changed, no pass ran: a half-typed hex text must still give way to
        // the color the user just pasted.
        const QString digits = QString::fromStdString(hexDigits(insertion.color));
        if (m_hexField->text() != digits)
            m_editor.updateColor();
        return;
    }
    case Insertion::Kind::ReplaceAll:
        field->selectAll();
        field->insert(insertion.text);
        return;
    case Insertion::Kind::Insert:
        field->insert(insertion.text);
        return;
    }
}

void ColorFieldInput::paste(QLineEdit* field, QClipboard::Mode mode)
{
    if (field->isReadOnly())
        return;
    apply(field, insertionFor(field, QGuiApplication::clipboard()->mimeData(mode)),
          ColorStep::Paste);
}

void ColorFieldInput::showContextMenu(QLineEdit* field, QPoint globalPosition)
{
    // The field's own menu, with its Paste taking colors as a paste key does. The item is the
    // one connected to the field's paste(), whatever the language of its caption; Qt 6.4 makes
    // that connection by name, later versions may make it by pointer.
    QMenu* menu = field->createStandardContextMenu();
    for (QAction* item : menu->actions()) {
        if (!disconnect(item, &QAction::triggered, field, &QLineEdit::paste) &&
            !disconnect(item, SIGNAL(triggered()), field, SLOT(paste())))
            continue;
        connect(item, &QAction::triggered, this,
                [this, field] { paste(field, QClipboard::Clipboard); });
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
            item->setEnabled(item->isEnabled() || data->hasColor());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

bool ColorFieldInput::handleDragEvent(QLineEdit* field, QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    const Insertion insertion = insertionFor(field, drag->mimeData());
    if (insertion.kind == Insertion::Kind::Nothing || field->isReadOnly()) {
        drag->ignore();
        return true;
    }
    // A plain edit lets the field show where the text will go, as with any text it takes.
    if (insertion.kind == Insertion::Kind::Insert && event->type() != QEvent::Drop)
        return false;
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (event->type() == QEvent::Drop) {
        if (insertion.kind == Insertion::Kind::Insert) {
            QDragLeaveEvent leave; // ends the field's own drop caret
            QCoreApplication::sendEvent(field, &leave);
            field->deselect();
            field->setCursorPosition(field->cursorPositionAt(drag->position().toPoint()));
        }
        apply(field, insertion, ColorStep::Drop);
    }
    return true;
}

bool ColorFieldInput::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            paste(field, QClipboard::Clipboard);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // The X11 primary selection, pasted with the middle button.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            field->deselect();
            paste(field, QClipboard::Selection);
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        showContextMenu(field, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return handleDragEvent(field, event);
    default:
        return false;
    }
}

} // namespace velmora
