// What a screen reader is told about each control, and how readable the captions are, measured
// on the rendered window in a light and in a dark palette.
#include "color/contrast.h"
#include "test_support.h"
#include "widgets/qt_color.h"
#include "window/appearance.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QAccessible>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace velmora {
namespace {

// The WCAG ratio of two colors as the window paints them.
double contrastRatio(QColor a, QColor b)
{
    return velmora::contrastRatio(fromQColor(a), fromQColor(b));
}

QString accessibleText(QWidget* w, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(kind) : QString();
}

class ScreenReaderNames : public testing::Test
{
protected:
    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(ScreenReaderNames, ControlsWithoutACaptionOfTheirOwnAreNamedByTheirLabels)
{
    const std::pair<QWidget*, const char*> expected[] = {
        {c.redField, "Red"},
        {c.greenField, "Green"},
        {c.blueField, "Blue"},
        {c.hexField, "Hexadecimal value"},
        {c.redSlider, "Red slider"},
        {c.greenSlider, "Green slider"},
        {c.blueSlider, "Blue slider"},
        {c.redStrip, "Red gradient"},
        {c.greenStrip, "Green gradient"},
        {c.blueStrip, "Blue gradient"},
        {c.pictureArea, "Image selector picture"},
        {c.imagePathField, "Image file path"},
        {c.cellSizeBox, "Cell size"},
        {c.expandButton, "Widen the window"},
        {c.collapseButton, "Narrow the window"},
        // Captioned controls are read by their captions, the "&&" as one "&".
        {c.greyRampButton, "Black & White"},
        {c.storeButton, "Store current color"},
        {c.loadImageOption, "Load image:"},
    };
    for (const auto& [control, name] : expected)
        EXPECT_EQ(accessibleText(control, QAccessible::Name), name)
            << control->objectName().toStdString();
}

TEST_F(ScreenReaderNames, EveryControlButTheColorBoxesHasANameOfItsOwn)
{
    std::map<QString, std::string> focusableByName;
    for (const ControlSpec& spec : controlTable()) {
        auto* w = window.findChild<QWidget*>(QStringLiteral("client"))
                      ->findChild<QWidget*>(QString::fromStdString(spec.name));
        ASSERT_NE(w, nullptr);
        if (qobject_cast<ColorBox*>(w))
            continue; // named with their colors where the colors are kept
        const QString name = accessibleText(w, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << spec.name;
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        const auto [where, fresh] = focusableByName.emplace(name, spec.name);
        EXPECT_TRUE(fresh) << spec.name << " and " << where->second << " are both "
                           << name.toStdString();
    }
}

TEST_F(ScreenReaderNames, ThePictureAndTheStripsSayWhatTheyShow)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.pictureArea, c.redStrip, c.greenStrip, c.blueStrip}) {
        EXPECT_GT(accessibleText(w, QAccessible::Description).size(), 20)
            << w->objectName().toStdString();
    }
    EXPECT_TRUE(accessibleText(c.greenStrip, QAccessible::Description).contains("green"));
}

TEST_F(ScreenReaderNames, MenuItemsAreReadWithoutTheirAccessKeyMarks)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList entries;
    for (int i = 0; i < bar->childCount(); ++i)
        entries << bar->child(i)->text(QAccessible::Name);
    EXPECT_EQ(entries, (QStringList{"File", "Edit", "Options", "Help"}));
}

// ---- Contrast of the captions, from the rendered window ----

QPalette darkPalette()
{
    // Qt derives every role from the button color: light text on dark grounds.
    QPalette dark(QColor(0x2d, 0x2d, 0x30));
    EXPECT_GT(dark.color(QPalette::WindowText).lightness(), 200);
    return dark;
}

// The rectangle of a control, in its own coordinates, where its caption is drawn.
QRect captionRect(QWidget* w)
{
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, frame);
    }
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(option);
        o.text = option->text();
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option);
    }
    if (qobject_cast<QPushButton*>(w))
        return w->rect().adjusted(4, 4, -4, -4); // inside the bevel
    return w->rect();
}

struct CaptionColors
{
    QColor ground; // the commonest color of the caption's rectangle
    QColor text;   // the color of the rectangle farthest from it
};

CaptionColors renderedCaption(QWidget* w)
{
    const QImage image = w->grab(captionRect(w)).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QColor ground(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first);
    CaptionColors found{ground, ground};
    for (const auto& [rgb, count] : counts)
        if (contrastRatio(QColor(rgb), found.ground) > contrastRatio(found.text, found.ground))
            found.text = QColor(rgb);
    return found;
}

class CaptionContrast : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (darkAtStart())
            QApplication::setPalette(darkPalette());
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(test::showWindow(*window));
    }
    void TearDown() override
    {
        window.reset();
        QApplication::setPalette(light);
    }
    bool darkAtStart() const { return GetParam(); }

    void expectChannelCaptionsReadable(const char* palette)
    {
        const Controls& c = window->controls();
        const std::pair<QLabel*, int> captions[] = {
            {c.redLabel, 0}, {c.greenLabel, 120}, {c.blueLabel, 240}};
        for (const auto& [label, hue] : captions) {
            SCOPED_TRACE(label->text().toStdString() + " in the " + palette + " palette");
            const CaptionColors seen = renderedCaption(label);
            EXPECT_EQ(seen.ground, window->palette().color(QPalette::Window));
            EXPECT_GE(contrastRatio(seen.text, seen.ground), 4.5) << seen.text.name().toStdString();
            EXPECT_EQ(seen.text.hsvHue(), hue) << seen.text.name().toStdString();
            EXPECT_GT(seen.text.hsvSaturation(), 100) << "the hue is washed out";
        }
    }

    // Frame titles, labels, button and option captions: nothing in a fixed color.
    void expectEveryCaptionReadable(const char* palette)
    {
        for (QWidget* w :
             window->findChild<QWidget*>(QStringLiteral("client"))->findChildren<QWidget*>()) {
            const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) ||
                                   qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w);
            if (!captioned || !w->isEnabled()) // a greyed-out caption may read faintly
                continue;
            SCOPED_TRACE(w->objectName().toStdString() + " in the " + palette + " palette");
            const CaptionColors seen = renderedCaption(w);
            EXPECT_GE(contrastRatio(seen.text, seen.ground), 4.5)
                << seen.text.name().toStdString() << " on " << seen.ground.name().toStdString();
        }
    }

    const QPalette light = QApplication::palette();
    std::unique_ptr<MainWindow> window;
};

TEST_P(CaptionContrast, ChannelCaptionsKeepTheirHueAndReadInBothPalettes)
{
    expectChannelCaptionsReadable(darkAtStart() ? "dark" : "light");
    // The desktop switches its palette while the window is open.
    const QPalette other = darkAtStart() ? light : darkPalette();
    QApplication::setPalette(other);
    ASSERT_TRUE(test::waitUntil([&] {
        return window->palette().color(QPalette::Window) == other.color(QPalette::Window);
    }));
    expectChannelCaptionsReadable(darkAtStart() ? "light" : "dark");
}

TEST_P(CaptionContrast, EveryEnabledCaptionReads)
{
    expectEveryCaptionReadable(darkAtStart() ? "dark" : "light");
}

INSTANTIATE_TEST_SUITE_P(LightOrDarkAtStart, CaptionContrast, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

TEST(ReadableHue, DarkensOrLightensOnlyAsFarAsNeeded)
{
    const QColor light(0xEF, 0xEF, 0xEF);
    const QColor dark(0x2d, 0x2d, 0x30);
    for (const QColor background : {light, dark, QColor(Qt::white), QColor(Qt::black)}) {
        for (const QColor hue : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            const QColor text = readableHue(hue, background);
            SCOPED_TRACE(text.name().toStdString() + " on " + background.name().toStdString());
            EXPECT_GE(contrastRatio(text, background), 5.0);
            EXPECT_EQ(text.hsvHue(), hue.hsvHue());
            // One step back toward the pure hue no longer reads.
            auto back = [](int from, int to) { return from + (to > from) - (to < from); };
            const QColor closer(back(text.red(), hue.red()), back(text.green(), hue.green()),
                                back(text.blue(), hue.blue()));
            if (text != hue) {
                EXPECT_LT(contrastRatio(closer, background), 5.0) << closer.name().toStdString();
            }
        }
    }
    // Already readable: unchanged. Blue on light grey, green on dark grey.
    EXPECT_EQ(readableHue(Qt::blue, light), QColor(Qt::blue));
    EXPECT_EQ(readableHue(Qt::green, dark), QColor(Qt::green));
}

} // namespace
} // namespace velmora
