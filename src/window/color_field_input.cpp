#include "color_field_input.h"

#include "color/color_text.h"
#include "color_editor.h"
#include "paste_note.h"
#include "selector/picture_source.h"
#include "widgets/color_mime.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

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

// A "#" at the start of the hex field, typed or put there, goes nowhere: the label beside the
// field shows it already, and as one of the six places it would push the last digit out.
class HexFieldValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& text, int& caret) const override
    {
        if (text.startsWith(u'#')) {
            text.remove(0, 1);
            caret = std::max(0, caret - 1);
        }
        return Acceptable;
    }
};

// The text as a note quotes it: control characters shown as their pictures (DLE as "␐"),
// line breaks too, and a long text cut short.
QString quoted(const QString& text)
{
    constexpr int kLongest = 40;
    QString shown = text.trimmed();
    if (shown.size() > kLongest) {
        shown.truncate(kLongest - 1);
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown += QChar(0x2026);
    }
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return shown;
}

} // namespace

ColorFieldInput::ColorFieldInput(const std::array<QLineEdit*, 3>& channelFields,
                                 QLineEdit* hexField, ColorEditor& editor, QObject* parent)
    : QObject(parent), m_channelFields(channelFields), m_hexField(hexField), m_editor(editor)
{
    for (QLineEdit* field : m_channelFields)
        field->installEventFilter(this);
    m_hexField->installEventFilter(this);
    m_hexField->setValidator(new HexFieldValidator(m_hexField));
    m_note = new PasteNote(m_hexField->window());
}

std::optional<ColorFieldInput::Insertion> ColorFieldInput::colorInsertion(const QString& text)
{
    using Kind = Insertion::Kind;
    const auto reading = readColorReading(text.toStdString());
    if (!reading)
        return std::nullopt;
    if (reading->alpha == 0)
        return Insertion{Kind::Nothing,
                         {},
                         {},
                         tr("“%1” is fully transparent, and Velmora has no transparency: "
                            "the color stays as it was.")
                             .arg(quoted(text))};
    QString note;
    if (reading->alpha < 1)
        note = tr("Velmora has no transparency: the alpha of %1% was dropped.")
                   .arg(QLocale().toString(reading->alpha * 100, 'g', 3));
    return Insertion{Kind::SetColor, reading->color, {}, note};
}

ColorFieldInput::Insertion ColorFieldInput::refusal(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {Insertion::Kind::Nothing, {}, {}, tr("There is no text to read a color from.")};
    return {
        Insertion::Kind::Nothing, {}, {}, tr("Could not read “%1” as a color.").arg(quoted(text))};
}

ColorFieldInput::Insertion ColorFieldInput::hexInsertion(const QString& text) const
{
    using Kind = Insertion::Kind;
    const QString trimmed = text.trimmed();
    if (isSixHexDigits(trimmed.toStdString()))
        return {Kind::ReplaceAll, {}, trimmed, {}};
    if (const auto color = colorInsertion(text))
        return *color;
    // A few digits that complete the field's six, as when a pair is selected and pasted over;
    // digits that leave it short are no color.
    const QString digits = trimmed.startsWith(u'#') ? trimmed.mid(1) : trimmed;
    if (isHexEditPiece(digits) && isSixHexDigits(afterInsert(m_hexField, digits).toStdString()))
        return {Kind::Insert, {}, digits, {}};
    return refusal(text);
}

ColorFieldInput::Insertion ColorFieldInput::channelInsertion(const QLineEdit* field,
                                                             const QString& text) const
{
    using Kind = Insertion::Kind;
    const QString number = text.trimmed();
    if (isNumericText(number.toStdString())) {
        if (number.size() <= field->maxLength())
            return {Kind::Insert, {}, number, {}};
        const auto value = readChannel(number.toStdString());
        return {Kind::ReplaceAll, {}, QString::fromStdString(formatDecimal(*value)), {}};
    }
    if (const auto color = colorInsertion(text))
        return *color;
    // A piece that makes a number of what the field holds ("5" after "2", "e2" after "1").
    if (!number.isEmpty() && isNumericText(afterInsert(field, number).toStdString()))
        return {Kind::Insert, {}, number, {}};
    return refusal(text);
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
            insertion = {Insertion::Kind::SetColor, *color, {}, {}};
    return insertion;
}

void ColorFieldInput::apply(QLineEdit* field, const Insertion& insertion, ColorStep step)
{
    // However many fields it writes, a paste or drop is one step of the history.
    m_editor.changeAsOneStep(step, [&] { insert(field, insertion, step); });
    if (!insertion.note.isEmpty())
        m_note->showBelow(field, insertion.note);
    else
        m_note->hide(); // a note on an earlier paste says nothing about this one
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
    // Text that holds no color is taken in, so that the drop can say what it could not read.
    const bool refused = insertion.kind == Insertion::Kind::Nothing;
    if ((refused && !drag->mimeData()->hasText()) || field->isReadOnly()) {
        drag->ignore();
        return true;
    }
    if (refused && event->type() == QEvent::Drop) {
        apply(field, insertion, ColorStep::Drop);
        drag->ignore(); // nothing was taken: a move leaves the text where it came from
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
