#include "appearance.h"

#include "color/color_text.h"
#include "selector/png_stream.h"
#include "widgets/qt_color.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace velmora {

QFont windowFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        font.setFamily(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

int captionWidth(const QWidget* control)
{
    // A push button's size hint is never below the style's 80-pixel minimum, however short its
    // caption; what must fit is the caption with the button's margins.
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return control->sizeHint().width();
}

void fitCaptions(QWidget* root)
{
    // Where Tahoma is missing, the desktop font can be wider; narrow a caption that would be
    // clipped rather than let it run out of its control.
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control))
            continue;
        QFont font = control->font();
        if (font.stretch() == QFont::AnyStretch)
            font.setStretch(QFont::Unstretched);
        while (captionWidth(control) > control->width() && font.stretch() > 70) {
            font.setStretch(font.stretch() - 5);
            control->setFont(font);
        }
    }
}

void fixSizeForTexts(QLabel* label, const QStringList& texts)
{
    QSize largest;
    for (const QString& text : texts) {
        label->setText(text);
        largest = largest.expandedTo(label->sizeHint());
    }
    label->setFixedSize(largest);
}

namespace {

// Widens its dialog as it shows, once the dialog has laid itself out: QInputDialog builds its
// layout only then, and its size constraint would undo a minimum width set before.
class TitleFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = static_cast<QWidget*>(watched);
        // A window manager's title font is its own, often bold and larger than the dialog's: a
        // quarter more, and room for the icon and three buttons, each about a title bar high.
        const int text = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) * 5 / 4;
        const int buttons =
            4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
        if (dialog->width() < text + buttons)
            dialog->resize(text + buttons, dialog->height());
        return false;
    }
};

} // namespace

void fitTitle(QWidget* dialog)
{
    dialog->installEventFilter(new TitleFit(dialog));
}

QIcon appIcon()
{
    // Read with libpng: any PNG that QImage reads makes Qt load and ask every image plugin at
    // start, and QIcon::addFile looks for an icon engine besides.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 32, 48}) {
            QFile file(QStringLiteral(":/icons/org.velmora.Velmora-%1.png").arg(size));
            if (file.open(QIODevice::ReadOnly))
                sizes.addPixmap(QPixmap::fromImage(streamPng(file, QSize()).image));
        }
        return sizes;
    }();
    return icon;
}

QIcon StartupStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton) // a menu bar's or tool bar's overflow
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

namespace {

QColor mixed(QColor from, QColor to, int step, int steps)
{
    auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double contrastRatio(QColor a, QColor b)
{
    return contrastRatio(fromQColor(a), fromQColor(b));
}

QColor readableHue(QColor hue, QColor background)
{
    // 4.5:1 is the least for text this small; aim higher, as antialiased strokes thinner than a
    // pixel never show the text color at full strength.
    constexpr double kReadable = 5.0;
    // Black reaches more contrast than white on any background lighter than this luminance.
    const QColor end =
        relativeLuminance(fromQColor(background)) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int kSteps = 255;
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = mixed(hue, end, step, kSteps);
        if (contrastRatio(candidate, background) >= kReadable)
            return candidate;
    }
    return end;
}

void EvenTicksSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The ticks first, as the style's own order puts them under the handle.
    if (tickPosition() != NoTicks) {
        option.subControls = QStyle::SC_SliderTickmarks;
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

} // namespace velmora
