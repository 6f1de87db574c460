// The color editor on the real window, driven the way a user drives it: keys typed into the real
// fields, pastes from the real clipboard, clicks, keys and the wheel on the real sliders. After
// every step each view is checked: field texts, hex text, swatch, sliders and every strip column.

#include "color/color_text.h"
#include "test_support.h"
#include "widgets/frame_pacer.h"
#include "window/color_editor.h"
#include "window/details_panel.h"
#include "window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

using Rgb = std::array<int, 3>;
using FieldTexts = std::array<const char*, 3>;

constexpr FieldTexts kStartFields = {"255", "255", "255"};
constexpr Rgb kWhiteRgb = {255, 255, 255};

ColorValue compose(const Rgb& rgb)
{
    return *composeColor(Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2]));
}

// Column i of strip k shows the color with channel k replaced by i. Returns the first pixel
// that differs, or nothing to say when every column is exact.
std::string stripMismatch(const QImage& image, int k, const Rgb& rgb)
{
    for (int x = 0; x < image.width(); ++x) {
        Rgb column = rgb;
        column[k] = x;
        const ColorValue expected = compose(column);
        for (int y = 0; y < image.height(); ++y) {
            const ColorValue shown = fromQRgb(image.pixel(x, y));
            if (shown != expected)
                return "strip " + std::to_string(k) + " at (" + std::to_string(x) + ", " +
                       std::to_string(y) + "): " + hexColorText(shown) + " instead of " +
                       hexColorText(expected);
        }
    }
    return {};
}

// What the user sees inside the strip's border, taken from the widget's own painting.
QImage grabInner(PictureArea* strip)
{
    const QSize inner = strip->surface().size();
    return strip->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(QRect(QPoint(PictureArea::kBorder, PictureArea::kBorder), inner));
}

// The widget's pixel at a point as its window last painted it: what a repaint pass has put on
// the screen, which a fresh grab() would not tell.
ColorValue onScreen(QWidget* widget, QPoint at)
{
    const QPoint p = widget->mapTo(widget->window(), at);
    const QImage shown =
        widget->screen()->grabWindow(widget->window()->winId(), p.x(), p.y(), 1, 1).toImage();
    return fromQRgb(shown.pixel(0, 0));
}

// Counts the paints a widget receives.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Counts what a step raises: completed passes, hexField changes and each channel field's changes.
struct Spies
{
    explicit Spies(MainWindow& w)
        : passes(&w.editor(), &ColorEditor::colorShown),
          hex(w.controls().hexField, &QLineEdit::textChanged),
          fields{std::make_unique<QSignalSpy>(w.controls().redField, &QLineEdit::textChanged),
                 std::make_unique<QSignalSpy>(w.controls().greenField, &QLineEdit::textChanged),
                 std::make_unique<QSignalSpy>(w.controls().blueField, &QLineEdit::textChanged)}
    {
    }
    std::array<int, 3> fieldChanges() const
    {
        return {int(fields[0]->count()), int(fields[1]->count()), int(fields[2]->count())};
    }

    QSignalSpy passes;
    QSignalSpy hex;
    std::array<std::unique_ptr<QSignalSpy>, 3> fields;
};

// One keystroke and everything that must hold after it. Counts are from the first key on.
struct Step
{
    char key; // '\b' is Backspace
    FieldTexts fields;
    const char* hex;
    Rgb rgb;
    int passes;
    int hexChanges;
    std::array<int, 3> fieldChanges;
};

class ColorEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::array<QLineEdit*, 3> fields() const { return {c.redField, c.greenField, c.blueField}; }
    std::array<QSlider*, 3> sliders() const { return {c.redSlider, c.greenSlider, c.blueSlider}; }
    std::array<PictureArea*, 3> strips() const { return {c.redStrip, c.greenStrip, c.blueStrip}; }

    void expectFields(const FieldTexts& texts) const
    {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(fields()[k]->text(), texts[k]) << "field " << k;
    }

    // Hex text, swatch, sliders and every column of the three strips.
    void expectViews(const Rgb& rgb, const QString& hex) const
    {
        EXPECT_EQ(c.hexField->text(), hex);
        EXPECT_EQ(c.swatch->color(), compose(rgb));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(sliders()[k]->value(), rgb[k]) << "slider " << k;
            EXPECT_EQ(stripMismatch(strips()[k]->surface().shownImage(), k, rgb), "");
        }
    }

    // The strips and the swatch as painted on screen.
    void expectPainted(const Rgb& rgb)
    {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(stripMismatch(grabInner(strips()[k]), k, rgb), "") << "painted";
        const QImage swatch = c.swatch->grab().toImage();
        EXPECT_EQ(fromQRgb(swatch.pixel(swatch.rect().center())), compose(rgb));
    }

    void runSteps(QLineEdit* into, std::span<const Step> steps)
    {
        Spies spies(window);
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "after key '" << s.key << "'");
            if (s.key == '\b')
                QTest::keyClick(into, Qt::Key_Backspace);
            else
                QTest::keyClick(into, s.key);
            expectFields(s.fields);
            expectViews(s.rgb, s.hex);
            EXPECT_EQ(spies.passes.count(), s.passes);
            EXPECT_EQ(spies.hex.count(), s.hexChanges);
            EXPECT_EQ(spies.fieldChanges(), s.fieldChanges);
        }
    }

    // A user's paste over the whole text, through the real clipboard and Ctrl+V.
    static void pasteOver(QLineEdit* field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
    }

    void setColor(const Rgb& rgb) { window.editor().writeColor(compose(rgb), ColorStep::Paste); }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(ColorEditorTest, StartUpRunsOnePassThatSetsSlidersAndPaintsEveryStripColumn)
{
    expectFields(kStartFields);
    expectViews(kWhiteRgb, "FFFFFF");
    expectPainted(kWhiteRgb);

    EXPECT_EQ(c.redStrip->surface().size(), QSize(255, 13));
    EXPECT_EQ(c.greenStrip->surface().size(), QSize(252, 13));
    EXPECT_EQ(c.blueStrip->surface().size(), QSize(255, 13));
    // Each strip runs from a full secondary color on the left to white on the right.
    EXPECT_EQ(c.redStrip->surface().drawingPixel(0, 0), test::rgb(0, 255, 255));
    EXPECT_EQ(c.greenStrip->surface().drawingPixel(0, 6), test::rgb(255, 0, 255));
    EXPECT_EQ(c.greenStrip->surface().drawingPixel(251, 12), *composeColor(255, 251, 255));
    EXPECT_EQ(c.blueStrip->surface().drawingPixel(254, 12), *composeColor(255, 255, 254));
}

TEST_F(ColorEditorTest, TypingRightAfterStartReplacesTheRedValue)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), c.redField);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    expectFields({"12", "255", "255"});
    expectViews({12, 255, 255}, "0CFFFF");
}

TEST_F(ColorEditorTest, EachStripShowsTheSamePixelsAsOneLinePerColumn)
{
    pasteOver(c.hexField, "123456");
    const Rgb rgb = {18, 52, 86};
    for (int k = 0; k < 3; ++k) {
        const DrawSurface& strip = strips()[k]->surface();
        DrawSurface lines(strip.size(), kBlack);
        for (int i = 0; i < 256; ++i) {
            Rgb column = rgb;
            column[k] = i;
            lines.drawLine(float(i), 0, float(i), 13, compose(column));
        }
        EXPECT_EQ(strip.shownImage(), lines.shownImage()) << "strip " << k;
    }
}

TEST_F(ColorEditorTest, TypingOneThenTwoOverTheRedFieldRunsOnePassPerKey)
{
    QSignalSpy sliderSignals(c.redSlider, &QSlider::valueChanged);
    c.redField->setFocus();
    c.redField->selectAll();
    constexpr std::array steps = {
        Step{'1', {"1", "255", "255"}, "01FFFF", {1, 255, 255}, 1, 1, {1, 0, 0}},
        Step{'2', {"12", "255", "255"}, "0CFFFF", {12, 255, 255}, 2, 2, {2, 0, 0}},
    };
    runSteps(c.redField, steps);
    expectPainted({12, 255, 255});
    // The passes moved the slider from 255 to 12 without a signal anybody could see.
    EXPECT_EQ(sliderSignals.count(), 0);
}

TEST_F(ColorEditorTest, TypingZeroThenCOverTheFirstHexPairWritesRedOnceSixDigitsStand)
{
    // clang-format off
    constexpr std::array upper = {
        Step{'0', kStartFields,         "0FFFF",  kWhiteRgb,      0, 1, {0, 0, 0}},
        Step{'C', {"12", "255", "255"}, "0CFFFF", {12, 255, 255}, 1, 2, {1, 0, 0}},
    };
    // The nested pass writes 0CFFFF over 0cFFFF: one more change, whose writes change nothing.
    constexpr std::array lower = {
        Step{'0', kStartFields,         "0FFFF",  kWhiteRgb,      0, 1, {0, 0, 0}},
        Step{'c', {"12", "255", "255"}, "0CFFFF", {12, 255, 255}, 1, 3, {1, 0, 0}},
    };
    // clang-format on
    for (std::span<const Step> steps :
         {std::span<const Step>(upper), std::span<const Step>(lower)}) {
        SCOPED_TRACE(steps[1].key);
        setColor(kWhiteRgb);
        c.hexField->setFocus();
        c.hexField->setSelection(0, 2);
        runSteps(c.hexField, steps);
    }
}

TEST_F(ColorEditorTest, KeysTypedIntoTheRedFieldFollowTheFeedbackChain)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const std::array cases = {
        // The point and the 5 leave the hex text as it was, so the field keeps 2.5.
        Case{"2.5 typed",
             {Step{'2', {"2", "255", "255"}, "02FFFF", {2, 255, 255}, 1, 1, {1, 0, 0}},
              Step{'.', {"2.", "255", "255"}, "02FFFF", {2, 255, 255}, 2, 1, {2, 0, 0}},
              Step{'5', {"2.5", "255", "255"}, "02FFFF", {2, 255, 255}, 3, 1, {3, 0, 0}}}},
        // 01 changes the hex text, so the field comes back in plain form through a nested pass.
        Case{"01 into an emptied field",
             {Step{'\b', {"", "255", "255"}, "FFFFFF", kWhiteRgb, 0, 0, {1, 0, 0}},
              Step{'0', {"0", "255", "255"}, "00FFFF", {0, 255, 255}, 1, 1, {2, 0, 0}},
              Step{'1', {"1", "255", "255"}, "01FFFF", {1, 255, 255}, 3, 2, {4, 0, 0}}}},
        // Above 255 the field reads as 255; the hex text changes, so the field is rewritten.
        Case{"300 typed",
             {Step{'3', {"3", "255", "255"}, "03FFFF", {3, 255, 255}, 1, 1, {1, 0, 0}},
              Step{'0', {"30", "255", "255"}, "1EFFFF", {30, 255, 255}, 2, 2, {2, 0, 0}},
              Step{'0', kStartFields, "FFFFFF", kWhiteRgb, 4, 3, {4, 0, 0}}}},
        // A lone minus is no number; -5 reads as 0.
        Case{"-5 typed",
             {Step{'-', {"-", "255", "255"}, "FFFFFF", kWhiteRgb, 0, 0, {1, 0, 0}},
              Step{'5', {"0", "255", "255"}, "00FFFF", {0, 255, 255}, 2, 1, {3, 0, 0}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        setColor(kWhiteRgb);
        c.redField->setFocus();
        c.redField->selectAll();
        runSteps(c.redField, k.steps);
    }
}

TEST_F(ColorEditorTest, PastesIntoTheFieldsFollowTheFeedbackChain)
{
    struct Case
    {
        QLineEdit* Controls::*field;
        const char* text;
        FieldTexts fields;
        const char* hex;
        Rgb rgb;
        int passes;
        int hexChanges;
        std::array<int, 3> fieldChanges;
    };
    const auto red = &Controls::redField;
    const auto green = &Controls::greenField;
    const auto hex = &Controls::hexField;
    // clang-format off
    const std::array cases = {
        // A fraction or a leading zero is rewritten in plain form by one nested pass.
        Case{red,   "2.5",    {"2", "255", "255"},    "02FFFF", {2, 255, 255},    2, 1, {2, 0, 0}},
        Case{green, "012",    {"255", "12", "255"},   "FF0CFF", {255, 12, 255},   2, 1, {0, 2, 0}},
        // Six digits set all three fields, red first, each write one pass whose hex text
        // differs from the pasted one; lower case is put in upper case.
        Case{hex,   "0cffff", {"12", "255", "255"},   "0CFFFF", {12, 255, 255},   1, 2, {1, 0, 0}},
        Case{hex,   "123456", {"18", "52", "86"},     "123456", {18, 52, 86},     3, 4, {1, 1, 1}},
        Case{hex,   "abcdef", {"171", "205", "239"},  "ABCDEF", {171, 205, 239},  3, 4, {1, 1, 1}},
        // Changing no channel, the hex text stays as typed.
        Case{hex,   "ffffff", kStartFields,           "ffffff", kWhiteRgb,        0, 1, {0, 0, 0}},
        // A paste that holds no color leaves the field and every view as they were: fewer than
        // six digits over the whole text included.
        Case{hex,   "12345",  kStartFields,           "FFFFFF", kWhiteRgb,        0, 0, {0, 0, 0}},
        Case{hex,   "GG3456", kStartFields,           "FFFFFF", kWhiteRgb,        0, 0, {0, 0, 0}},
        Case{hex,   "12G456", kStartFields,           "FFFFFF", kWhiteRgb,        0, 0, {0, 0, 0}},
        Case{hex,   "1234G6", kStartFields,           "FFFFFF", kWhiteRgb,        0, 0, {0, 0, 0}},
        Case{hex,   "12 456", kStartFields,           "FFFFFF", kWhiteRgb,        0, 0, {0, 0, 0}},
        Case{hex,   "0x1234", kStartFields,           "FFFFFF", kWhiteRgb,        0, 0, {0, 0, 0}},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        setColor(kWhiteRgb);
        c.hexField->setText("FFFFFF");
        Spies spies(window);
        pasteOver(c.*k.field, k.text);
        expectFields(k.fields);
        expectViews(k.rgb, k.hex);
        EXPECT_EQ(spies.passes.count(), k.passes);
        EXPECT_EQ(spies.hex.count(), k.hexChanges);
        EXPECT_EQ(spies.fieldChanges(), k.fieldChanges);
    }
}

TEST_F(ColorEditorTest, SixTypedCharactersWithAPairThatIsNoHexWriteNothing)
{
    for (const char* text : {"GG3456", "12G456", "1234G6", "12 456", "0x1234"}) {
        SCOPED_TRACE(text);
        setColor(kWhiteRgb);
        c.hexField->setText("FFFFFF");
        Spies spies(window);
        c.hexField->setFocus();
        c.hexField->selectAll();
        QTest::keyClicks(c.hexField, text);
        EXPECT_EQ(c.hexField->text(), text);
        expectFields(kStartFields);
        EXPECT_EQ(spies.passes.count(), 0);
        EXPECT_EQ(spies.fieldChanges(), (std::array{0, 0, 0}));
    }
}

TEST_F(ColorEditorTest, AFieldWithoutANumberLeavesEveryViewUntilANumberIsTyped)
{
    for (const char* text : {"", "1a", "-", ".", "1e", "&h", " "}) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        setColor({18, 52, 86});
        Spies spies(window);
        if (*text == '\0' || *text == ' ') { // typed: a paste of blanks alone is no input
            c.greenField->setFocus();
            c.greenField->selectAll();
            if (*text == ' ')
                QTest::keyClick(c.greenField, ' ');
            else
                QTest::keyClick(c.greenField, Qt::Key_Backspace);
        } else {
            // As the user's edits leave it; a paste of such text is refused (color_transfer_test).
            c.greenField->selectAll();
            c.greenField->insert(text);
        }
        EXPECT_EQ(c.greenField->text(), text);
        expectViews({18, 52, 86}, "123456");
        EXPECT_EQ(spies.passes.count(), 0);

        c.greenField->selectAll();
        QTest::keyClick(c.greenField, '7');
        expectFields({"18", "7", "86"});
        expectViews({18, 7, 86}, "120756");
        EXPECT_EQ(spies.passes.count(), 1);
    }
}

TEST_F(ColorEditorTest, WritingAColorRunsOnePassPerChangedField)
{
    Spies spies(window);
    window.editor().writeColor(test::rgb(18, 52, 86), ColorStep::Paste);
    expectFields({"18", "52", "86"});
    expectViews({18, 52, 86}, "123456");
    expectPainted({18, 52, 86});
    EXPECT_EQ(spies.passes.count(), 3);
    ASSERT_EQ(spies.hex.count(), 3);
    EXPECT_EQ(spies.hex.at(0).at(0).toString(), "12FFFF");
    EXPECT_EQ(spies.hex.at(1).at(0).toString(), "1234FF");
    EXPECT_EQ(spies.hex.at(2).at(0).toString(), "123456");
    EXPECT_EQ(spies.fieldChanges(), (std::array{1, 1, 1}));
}

// A number is no color: -1 or a value with a top byte cannot even be handed to the editor.
static_assert(!std::is_invocable_v<decltype(&ColorEditor::writeColor), ColorEditor&, std::int32_t,
                                   ColorStep>);

class SliderTest : public ColorEditorTest
{
protected:
    // The slider's new value went into its field, and one pass brought every view along.
    void expectFollowed(int k, Rgb rgb, const Spies& spies)
    {
        rgb[k] = sliders()[k]->value();
        const std::string text = std::to_string(rgb[k]);
        EXPECT_EQ(fields()[k]->text(), QString::fromStdString(text));
        expectViews(rgb,
                    QString::fromStdString(hexByte(Channel(rgb[0])) + hexByte(Channel(rgb[1])) +
                                           hexByte(Channel(rgb[2]))));
        EXPECT_EQ(spies.passes.count(), 1);
        EXPECT_EQ(spies.fieldChanges()[k], 1);
    }

    // Where the style draws the slider's track or handle, as the user sees them.
    static QRect partOf(QSlider* slider, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        option.subControls = QStyle::SC_All;
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
    }

    // A point on the track, a fraction of the way from its left end.
    static QPoint trackPoint(QSlider* slider, double fraction)
    {
        const QRect track = partOf(slider, QStyle::SC_SliderGroove);
        return {track.left() + int(fraction * track.width()), track.center().y()};
    }
};

TEST_F(SliderTest, AClickOnTheTrackStepsAPageAndWritesTheField)
{
    Spies spies(window);
    QTest::mouseClick(c.redSlider, Qt::LeftButton, {}, trackPoint(c.redSlider, 0.05));
    EXPECT_EQ(c.redSlider->value(), 250);
    expectFollowed(0, kWhiteRgb, spies);
    expectPainted({250, 255, 255});
}

TEST_F(SliderTest, DraggingTheHandleWritesTheFieldAsItMoves)
{
    Spies spies(window);
    QSlider* slider = c.blueSlider;
    QTest::mousePress(slider, Qt::LeftButton, {}, partOf(slider, QStyle::SC_SliderHandle).center());
    QTest::mouseMove(slider, trackPoint(slider, 0.5));
    const int midway = slider->value();
    EXPECT_LT(midway, 200);
    EXPECT_GT(midway, 50);
    EXPECT_EQ(c.blueField->text(), QString::number(midway));
    QTest::mouseMove(slider, trackPoint(slider, 0.25));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, trackPoint(slider, 0.25));
    EXPECT_LT(slider->value(), midway);
    Rgb rgb = kWhiteRgb;
    rgb[2] = slider->value();
    EXPECT_EQ(c.blueField->text(), QString::number(rgb[2]));
    expectViews(rgb, QString::fromStdString("FFFF" + hexByte(Channel(rgb[2]))));
    EXPECT_EQ(spies.passes.count(), spies.fieldChanges()[2]);
}

// A pointer reports moves far faster than a screen shows frames. Every move runs its own pass, but
// the window and the details panel repaint at most once per frame, and the frame after the last
// move shows the exact value the drag ended on.
TEST_F(SliderTest, AFastDragRepaintsOncePerFrameAndEndsOnTheExactLastValue)
{
    c.detailsAction->setChecked(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.detailsPanel()));
    auto* panelHex = window.detailsPanel().findChild<QLineEdit*>(QStringLiteral("details_hex"));
    ASSERT_NE(panelHex, nullptr);
    QTest::qWait(2 * frameMilliseconds(&window)); // the frames of opening it have ended
    Spies spies(window);
    PaintCount swatchPaints(c.swatch);
    PaintCount panelPaints(panelHex);
    QSignalSpy panelTexts(panelHex, &QLineEdit::textChanged);
    QSlider* slider = c.redSlider;
    QTest::mousePress(slider, Qt::LeftButton, {}, partOf(slider, QStyle::SC_SliderHandle).center());
    QElapsedTimer elapsed;
    elapsed.start();
    constexpr int kMoves = 60;
    for (int i = 1; i <= kMoves; ++i) {
        QTest::mouseMove(slider, trackPoint(slider, 1.0 - i / 100.0));
        QCoreApplication::processEvents(); // the event loop turns between two reports
    }
    const int frames = 2 + int(elapsed.elapsed() / frameMilliseconds(&window));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, trackPoint(slider, 1.0 - kMoves / 100.0));

    const Rgb last = {slider->value(), 255, 255};
    EXPECT_LT(last[0], 200);
    EXPECT_EQ(c.redField->text(), QString::number(last[0]));
    const QString hex = QString::fromStdString(hexByte(Channel(last[0])) + "FFFF");
    expectViews(last, hex);
    EXPECT_EQ(spies.passes.count(), spies.fieldChanges()[0]);
    EXPECT_GT(spies.passes.count(), frames) << "too slow to tell frames from moves";
    EXPECT_LE(swatchPaints.paints, frames);
    EXPECT_LE(panelPaints.paints, frames);
    EXPECT_LE(panelTexts.count(), frames);

    const QPoint middle = c.swatch->rect().center();
    EXPECT_TRUE(test::waitUntil([&] { return onScreen(c.swatch, middle) == compose(last); }));
    EXPECT_TRUE(test::waitUntil([&] { return panelHex->text() == "#" + hex; }));
    for (int k = 0; k < 3; ++k) {
        const QPoint column(PictureArea::kBorder + 100, PictureArea::kBorder + 5);
        Rgb shown = last;
        shown[k] = 100;
        EXPECT_TRUE(test::waitUntil([&] {
            return onScreen(strips()[k], column) == compose(shown);
        })) << "strip "
            << k;
    }
}

// The swatch paints every pixel it owns, so a new color repaints it alone, not the band around it.
TEST_F(ColorEditorTest, TheSwatchRepaintsWithoutTheBandBehindIt)
{
    QTest::qWait(2 * frameMilliseconds(&window)); // the frames of showing the window have ended
    PaintCount bandPaints(c.backgroundBand);
    c.swatch->setColor(test::rgb(18, 52, 86));
    const QPoint middle = c.swatch->rect().center();
    ASSERT_TRUE(
        test::waitUntil([&] { return onScreen(c.swatch, middle) == test::rgb(18, 52, 86); }));
    EXPECT_EQ(bandPaints.paints, 0);
}

TEST_F(SliderTest, KeysOnASliderWriteItsField)
{
    struct Case
    {
        int k;
        Qt::Key key;
        Rgb start;
        int expected;
    };
    constexpr std::array cases = {
        Case{1, Qt::Key_Left, kWhiteRgb, 254},     Case{2, Qt::Key_Down, kWhiteRgb, 254},
        Case{0, Qt::Key_PageDown, kWhiteRgb, 250}, Case{0, Qt::Key_Home, kWhiteRgb, 0},
        Case{1, Qt::Key_Right, {9, 0, 9}, 1},      Case{2, Qt::Key_PageUp, {9, 9, 100}, 105},
        Case{0, Qt::Key_End, {9, 9, 9}, 255},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << t.k << " key " << t.key);
        setColor(t.start);
        Spies spies(window);
        sliders()[t.k]->setFocus();
        QTest::keyClick(sliders()[t.k], t.key);
        EXPECT_EQ(sliders()[t.k]->value(), t.expected);
        expectFollowed(t.k, t.start, spies);
    }
}

TEST_F(SliderTest, TheWheelOnASliderWritesItsField)
{
    Spies spies(window);
    QSlider* slider = c.greenSlider;
    const QPoint at = trackPoint(slider, 0.5);
    QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    EXPECT_LT(slider->value(), 255);
    expectFollowed(1, kWhiteRgb, spies);
}

} // namespace
} // namespace velmora
