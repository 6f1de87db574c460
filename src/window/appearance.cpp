#include "appearance.h"

#include "color/contrast.h"
#include "selector/png_stream.h"
#include "widgets/qt_color.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <qdrawutil.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace velmora {

std::jthread startReadingFontConfiguration()
{
    // Qt's font database begins with the same call, which then finds the configuration read.
    // Where Qt should get there first, fontconfig lets the first of the two readings stand.
    return std::jthread([] { FcInit(); });
}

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

// The widest stretch, in Qt's steps of 5 down to 70, at which the caption fits. Qt narrows a font
// that has no narrower face of its own by scaling its glyphs across: the text narrows about in
// proportion while what stands beside it (margins, an indicator) stays, so the width measured at
// full stretch tells which stretch to try first. Each stretch tried loads a font, and stepping
// down from the full one tried them all.
int fittingStretch(QWidget* control, const QString& text, int widthAtFullStretch)
{
    constexpr int kStep = 5;
    constexpr int kNarrowest = 70;
    const int textWidth = std::max(1, control->fontMetrics().horizontalAdvance(text));
    const int beside = widthAtFullStretch - textWidth;
    int stretch = QFont::Unstretched - kStep;
    while (stretch > kNarrowest && textWidth * stretch / 100 + beside > control->width())
        stretch -= kStep;
    QFont font = control->font();
    for (;; stretch -= kStep) { // where the glyphs' rounding makes it wider than in proportion
        font.setStretch(stretch);
        control->setFont(font);
        if (stretch == kNarrowest || captionWidth(control) <= control->width())
            return stretch;
    }
}

} // namespace

void fitCaptions(QWidget* root)
{
    // Where Tahoma is missing, the desktop font can be wider; narrow a caption that would be
    // clipped rather than let it run out of its control.
    for (QWidget* control : root->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (!label && !button)
            continue;
        if (!qobject_cast<QPushButton*>(control) && surelyFits(control))
            continue;
        const int width = captionWidth(control);
        if (width <= control->width())
            continue;
        const QString text = label ? label->text() : button->text();
        QFont font = control->font();
        font.setStretch(fittingStretch(control, text, width));
        control->setFont(font);
    }
}

namespace {

// The width of a line as the sum of its characters' advances, which the font keeps: shaping
// the line, as its exact width takes, costs many times more. Kerning moves it by far less than
// an eighth.
class SummedWidth
{
public:
    explicit SummedWidth(const QFontMetrics& metrics) : m_metrics(metrics) {}
    int operator()(const QString& text)
    {
        int width = 0;
        for (const QChar c : text)
            width += advance(c);
        return width;
    }

private:
    // Looked up once a character: even the font's own lookup costs a thousand instructions.
    int advance(QChar c)
    {
        if (c.unicode() >= m_latin1.size())
            return m_metrics.horizontalAdvance(c);
        int& known = m_latin1[c.unicode()];
        if (known == 0) // not yet, or a character of no width, which costs a lookup each time
            known = m_metrics.horizontalAdvance(c);
        return known;
    }

    const QFontMetrics& m_metrics;
    std::array<int, 256> m_latin1{};
};

// The indexes of the texts among these that come within `slack` of the widest by `width`.
template <typename Width, typename Slack>
std::vector<qsizetype> widest(const QStringList& texts, const std::vector<qsizetype>& among,
                              Width width, Slack slack)
{
    std::vector<int> widths;
    for (const qsizetype i : among)
        widths.push_back(width(texts[i]));
    const int most = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    std::vector<qsizetype> near;
    for (std::size_t i = 0; i < among.size(); ++i)
        if (widths[i] >= most - slack(most))
            near.push_back(among[i]);
    return near;
}

} // namespace

void fixSizeForTexts(QLabel* label, const QStringList& texts)
{
    // A label's size hint lays its text out (a selectable one as a whole document), which costs
    // many times what the font's metrics take to measure the same line: the texts are narrowed
    // down by their characters' advances, then by their shaped widths, and only those that come
    // within rounding of the widest are laid out.
    const QFontMetrics metrics = label->fontMetrics();
    std::vector<qsizetype> all(std::size_t(texts.size()));
    std::iota(all.begin(), all.end(), 0);
    SummedWidth summed(metrics);
    const std::vector<qsizetype> candidates = widest(
        texts, all, [&](const QString& text) { return summed(text); },
        [](int most) { return std::max(8, most / 8); });
    const std::vector<qsizetype> laidOut = widest(
        texts, candidates, [&](const QString& text) { return metrics.horizontalAdvance(text); },
        [](int) { return 2; });
    QSize largest;
    for (const qsizetype i : laidOut) {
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
// Qt's painting shares out to a pool of threads a translucent picture of 96 spans or more (a span
// a row, more where the region being painted splits the row); the frame is drawn in pieces of
// fewer, so that the pool does not start with the first frame.
constexpr int kMostSpans = 95;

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

// The most pieces a row of `band` splits into where the painter paints: as many as the
// rectangles of its clips that the band meets, each of them a span of Qt's painting.
class ClipPieces
{
public:
    explicit ClipPieces(const QPainter* painter)
        : m_toDevice(painter->deviceTransform()), m_system(painter->paintEngine()->systemClip()),
          m_own(painter->hasClipping() ? painter->clipRegion() : QRegion())
    {
    }
    int in(const QRect& band) const
    {
        auto meeting = [](const QRegion& region, const QRect& rect) {
            return int(std::count_if(region.begin(), region.end(),
                                     [&](const QRect& r) { return r.intersects(rect); }));
        };
        return std::max({1, meeting(m_system, m_toDevice.mapRect(band)), meeting(m_own, band)});
    }

private:
    QTransform m_toDevice;
    QRegion m_system; // in device pixels
    QRegion m_own;
};

// Drawn as Fusion draws it, but in bands of rows of at most kMostSpans spans, each its own
// stretch of the same picture.
void drawFrame(QPainter* painter, const QRect& target, const QPixmap& picture)
{
    const ClipPieces pieces(painter);
    const QRect middle = picture.rect().marginsRemoved(kFrameCorners);
    for (int top = target.top(), bottom = 0; top <= target.bottom(); top = bottom + 1) {
        // Rows enough to leave room for the bottom corners, which the last band takes whole.
        int rows = kMostSpans / pieces.in(QRect(target.left(), top, target.width(), kMostSpans));
        rows = std::max(1, rows - kFrameCorners.bottom());
        bottom = std::min(top + rows - 1, target.bottom());
        if (target.bottom() - bottom <= kFrameCorners.bottom())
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

// Whether the picture's edges and middle are each of one color along the way they stretch.
bool stretchesEvenly(const QImage& picture)
{
    const QRect middle = picture.rect().marginsRemoved(kFrameCorners);
    auto row = [&](int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y)); };
    for (int y = 0; y < picture.height(); ++y)
        if (std::adjacent_find(row(y) + middle.left(), row(y) + middle.right() + 1,
                               std::not_equal_to<>()) != row(y) + middle.right() + 1)
            return false;
    for (int y = middle.top() + 1; y <= middle.bottom(); ++y)
        if (!std::equal(row(y), row(y) + picture.width(), row(middle.top())))
            return false;
    return true;
}

// Fusion's picture stretched once as Fusion stretches it, where its edges and middle then are each
// of one color along the way they stretch: repeated, its pieces draw what Fusion's stretch draws
// at any size (within a level: Qt's stretch rounds one column of the right edge a level lighter
// than a copy), each no more than a plain copy. None where they are not.
const QPixmap& stretchedFrame()
{
    static const QPixmap stretched = [] {
        // Wide, for few copies across a box; fewer than 96 rows, which would be shared out.
        const QSize kStretch(200, 50);
        const QPixmap& picture = fusionGroupBoxFrame();
        if (picture.isNull())
            return QPixmap();
        QImage canvas(picture.size() + kStretch, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        qDrawBorderPixmap(&painter, canvas.rect(), kFrameCorners, picture);
        painter.end();
        return stretchesEvenly(canvas) ? QPixmap::fromImage(canvas) : QPixmap();
    }();
    return stretched;
}

// The frame as copies of the stretched picture's nine pieces, edges and middle repeated, no copy
// of more spans than Qt's painting shares out to threads.
void tileFrame(QPainter* painter, const QRect& target, const QPixmap& stretched)
{
    const ClipPieces pieces(painter);
    const std::array<int, 4> toX = {target.left(), target.left() + kFrameCorners.left(),
                                    target.right() + 1 - kFrameCorners.right(), target.right() + 1};
    const std::array<int, 4> toY = {target.top(), target.top() + kFrameCorners.top(),
                                    target.bottom() + 1 - kFrameCorners.bottom(),
                                    target.bottom() + 1};
    const QRect middle = stretched.rect().marginsRemoved(kFrameCorners);
    const std::array<int, 4> fromX = {0, middle.left(), middle.right() + 1, stretched.width()};
    const std::array<int, 4> fromY = {0, middle.top(), middle.bottom() + 1, stretched.height()};
    for (std::size_t row = 0; row < 3; ++row) {
        const int pieceHeight = fromY[row + 1] - fromY[row];
        for (int y = toY[row], rows = 0; y < toY[row + 1]; y += rows) {
            const QRect band(toX[0], y, target.width(), pieceHeight);
            rows = std::min(
                {pieceHeight, toY[row + 1] - y, std::max(1, kMostSpans / pieces.in(band))});
            for (std::size_t column = 0; column < 3; ++column) {
                const int pieceWidth = fromX[column + 1] - fromX[column];
                for (int x = toX[column]; x < toX[column + 1]; x += pieceWidth)
                    painter->drawPixmap(QPoint(x, y), stretched,
                                        QRect(fromX[column], fromY[row],
                                              std::min(pieceWidth, toX[column + 1] - x), rows));
            }
        }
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
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    // Copies draw what Fusion draws only where the painter neither scales nor turns.
    const bool copies = painter->deviceTransform().type() <= QTransform::TxTranslate &&
                        !stretchedFrame().isNull() &&
                        frame.width() >= kFrameCorners.left() + kFrameCorners.right() &&
                        frame.height() >= kFrameCorners.top() + kFrameCorners.bottom();
    if (copies)
        tileFrame(painter, frame, stretchedFrame());
    else
        drawFrame(painter, frame, fusionGroupBoxFrame());
}

namespace {

QColor mixed(QColor from, QColor to, int step, int steps)
{
    auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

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
        if (contrastRatio(fromQColor(candidate), fromQColor(background)) >= kReadable)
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
