#include "paste_note.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kMaximumWidth = 360;

// A label's own interface calls it static text, which screen readers read only when asked; as a
// notification it is spoken when it shows.
class NoteAccessible : public QAccessibleWidget
{
public:
    explicit NoteAccessible(QWidget* note) : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* noteInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(PasteNote::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new NoteAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Long enough to read it twice at a calm pace, never so long that it outstays its paste.
int shownMilliseconds(const QString& sentence)
{
    return std::clamp(3000 + 60 * int(sentence.size()), 4000, 10000);
}

} // namespace

PasteNote::PasteNote(QWidget* window) : QLabel(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(noteInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("pasteNote"));
    // It quotes what was pasted, which may be markup: shown as the characters it is.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(4);
    // The colors of a tooltip, which stands over other controls in the same way.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void PasteNote::showBelow(QWidget* widget, const QString& sentence)
{
    setText(sentence);
    // On one line where it fits: a label left to choose wraps even a short sentence.
    const int frame = 2 * (margin() + frameWidth()) + 4;
    const int lineWidth =
        std::min(kMaximumWidth, fontMetrics().horizontalAdvance(sentence) + frame);
    resize(lineWidth, heightForWidth(lineWidth));
    QWidget* window = parentWidget();
    const QPoint below = widget->mapTo(window, QPoint(0, widget->height() + 2));
    const int x = std::clamp(below.x(), 0, std::max(0, window->width() - width()));
    const int y = below.y() + height() <= window->height()
                      ? below.y()
                      : widget->mapTo(window, QPoint()).y() - height() - 2;
    move(x, std::max(0, y));
    raise();
    show();
    m_timer.start(shownMilliseconds(sentence));
}

} // namespace velmora
