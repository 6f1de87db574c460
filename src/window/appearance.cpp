#include "appearance.h"

#include "color/color_text.h"
#include "selector/png_stream.h"
#include "widgets/qt_color.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace velmora {

QFont windowFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Looked up by its own name alone: hasFamily would first ask fontconfig what the name
    // stands for, which costs more than the rest of the window's fonts together.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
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

namespace {

// What a caption control adds beside its text (an option button's indicator, a label's margins),
// or nothing where the text alone does not tell its width (rich text, wrapped lines, an icon).
std::optional<int> besideCaption(const QWidget* control, const QString& text)
{
    if (text.contains(u'&') || text.contains(u'\n'))
        return std::nullopt;
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->frameWidth() > 0 || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return std::nullopt;
        const QMargins margins = label->contentsMargins();
        return 2 * label->margin() + margins.left() + margins.right() +
               std::max(0, label->indent());
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || !button->icon().isNull())
        return std::nullopt;
    QStyle::ContentsType type = QStyle::CT_CheckBox;
    if (qobject_cast<const QRadioButton*>(control))
        type = QStyle::CT_RadioButton;
    else if (!qobject_cast<const QCheckBox*>(control))
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text; // a caption brings the room between the indicator and the text
    return button->style()->sizeFromContents(type, &option, QSize(0, 0), button).width();
}

// Whether the caption fits its control with room to spare, told by the font's metrics alone:
// a size hint lays the text out, a label's three times over, and costs many times more. Only
// a caption this cannot settle is measured by its size hint.
bool surelyFits(const QWidget* control)
{
    constexpr int kRounding = 2; // pixels the metrics and a laid-out line may differ by
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const QString text = label ? label->text() : button ? button->text() : QString();
    const std::optional<int> beside = besideCaption(control, text);
    return beside &&
           control->fontMetrics().horizontalAdvance(text) + *beside + kRounding <= control->width();
}

} // namespace

void fitCaptions(QWidget* root)
{
    // Where Tahoma is missing, the desktop font can be wider; narrow a caption that would be
    // clipped rather than let it run out of its control.
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control))
            continue;
        if (!qobject_cast<QPushButton*>(control) && surelyFits(control))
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
    // A label's size hint lays its text out (a selectable one as a whole document), which costs
    // many times what the font's metrics take to measure the same line: only the texts that
    // come within rounding of the widest are laid out.
    constexpr int kRounding = 2; // pixels the two measures may differ by
    const QFontMetrics metrics = label->fontMetrics();
    std::vector<int> widths;
    widths.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        widths.push_back(metrics.horizontalAdvance(text));
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    QSize largest;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (widths[std::size_t(i)] < widest - kRounding)
            continue;
        label->setText(texts[i]);
        largest = largest.expandedTo(label->sizeHint());
    }
    if (!texts.isEmpty())
        label->setText(texts.last());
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

// Fusion draws a group box's frame from nine pieces of one small picture: its corners as they are,
// its edges and middle stretched to the box's size.
constexpr QMargins kFrameCorners(6, 6, 6, 6);

// Fusion's own picture of a group box's frame, or none where this Qt has another kind of picture.
const QPixmap& fusionGroupBoxFrame()
{
    static const QPixmap frame = [] {
        QFile file(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        if (!file.open(QIODevice::ReadOnly))
            return QPixmap();
        const QImage picture = streamPng(file, QSize()).image;
        if (!picture.rect().marginsRemoved(kFrameCorners).isValid())
            return QPixmap();
        return QPixmap::fromImage(picture);
    }();
    return frame;
}

// Drawn as Fusion draws it, but in bands of a few rows, each its own stretch of the same
// picture: Qt's painting shares out to a pool of threads a translucent picture of 96 spans or
// more (a span a row, or more where the box's children split the row), and the pool would start
// with the first frame.
void drawFrame(QPainter* painter, const QRect& target, const QPixmap& picture)
{
    constexpr int kBandRows = 8;
    const QRect middle = picture.rect().marginsRemoved(kFrameCorners);
    for (int top = target.top(), bottom = 0; top <= target.bottom(); top = bottom + 1) {
        bottom = std::min(top + kBandRows - 1, target.bottom());
        if (target.bottom() - bottom <= kFrameCorners.bottom()) // the last band holds the corners
            bottom = target.bottom();
        const bool first = top == target.top();
        const bool last = bottom == target.bottom();
        const QMargins margins(kFrameCorners.left(), first ? kFrameCorners.top() : 0,
                               kFrameCorners.right(), last ? kFrameCorners.bottom() : 0);
        const QRect source(
            QPoint(0, first ? 0 : middle.top()),
            QPoint(picture.width() - 1, last ? picture.height() - 1 : middle.bottom()));
        qDrawBorderPixmap(painter,
                          QRect(QPoint(target.left(), top), QPoint(target.right(), bottom)),
                          margins, picture, source, margins);
    }
}

} // namespace

void StartupStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || fusionGroupBoxFrame().isNull() ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame starts below the title's line, or a little below the top without a title.
    constexpr int kTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    const int top =
        titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                     kTopMargin
               : kTopMargin;
    drawFrame(painter, option->rect.adjusted(0, top, 0, 0), fusionGroupBoxFrame());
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
