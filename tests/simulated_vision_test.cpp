// Color-vision simulation on the real window: the swatch, the slots and the picture area paint
// the simulated colors while the colors they hold, picks and copies stay the true ones; the
// choice is kept, the window says it is on, and the stored colors it confuses are named.

#include "color/color_text.h"
#include "color/contrast.h"
#include "test_support.h"
#include "widgets/color_box.h"
#include "widgets/draw_surface.h"
#include "widgets/picture_area.h"
#include "widgets/simulated_vision.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/details_panel.h"
#include "window/kept_settings.h"
#include "window/main_window.h"
#include "window/stored_colors.h"
#include "window/vision_choice.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::rgb;

// The color painted in the middle of the widget, as the screen would show it.
ColorValue paintedMiddle(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return fromQRgb(image.pixel(image.width() / 2, image.height() / 2));
}

class SimulatedVisionTest : public testing::TestWithParam<VisionDeficiency>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        window.expand();
        ASSERT_TRUE(test::waitUntil([&] { return c.pictureArea->isVisible(); }));
    }
    // As a click on the submenu's item does.
    void choose(VisionDeficiency deficiency)
    {
        window.visionChoice().action(deficiency)->trigger();
    }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_P(SimulatedVisionTest, PaintsTheSimulatedColorsAndKeepsTheTrueOnes)
{
    const ColorValue color = rgb(200, 60, 30);
    window.editor().writeColor(color, ColorStep::Paste);
    window.storedColors().setSlot(3, rgb(20, 160, 90));
    choose(GetParam());
    const VisionSimulation simulation(GetParam(), 1);
    EXPECT_EQ(paintedMiddle(c.swatch), simulation.apply(color));
    EXPECT_EQ(paintedMiddle(c.storedSlots[3]), simulation.apply(rgb(20, 160, 90)));

    // The picture area: each painted pixel is the simulation of the one a pick there reads.
    const QImage painted = c.pictureArea->grab().toImage();
    const QImage& surface = c.pictureArea->surface().shownImage();
    for (const QPoint p : {QPoint(10, 10), QPoint(150, 100), QPoint(290, 240)}) {
        const QPoint inWidget = p + QPoint(PictureArea::kBorder, PictureArea::kBorder);
        EXPECT_EQ(fromQRgb(painted.pixel(inWidget)), simulation.apply(fromQRgb(surface.pixel(p))))
            << p.x() << "," << p.y();
    }
    QTest::mouseClick(c.pictureArea, Qt::LeftButton, {}, QPoint(150, 100) + QPoint(2, 2));
    const ColorValue picked = fromQRgb(surface.pixel(QPoint(150, 100)));
    ASSERT_TRUE(test::waitUntil([&] { return c.swatch->color() == picked; }));
    c.copyHexAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(hexColorText(picked)));
    EXPECT_TRUE(window.windowTitle().contains(VisionChoice::deficiencyName(GetParam())));

    choose(VisionDeficiency::None);
    EXPECT_EQ(paintedMiddle(c.storedSlots[3]), rgb(20, 160, 90));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora"));
}

INSTANTIATE_TEST_SUITE_P(Deficiencies, SimulatedVisionTest,
                         testing::Values(VisionDeficiency::Protanopia,
                                         VisionDeficiency::Deuteranopia,
                                         VisionDeficiency::Tritanopia,
                                         VisionDeficiency::Achromatopsia));

TEST_F(SimulatedVisionTest, TheSeverityScalesTheSimulation)
{
    window.storedColors().setSlot(0, rgb(200, 60, 30));
    choose(VisionDeficiency::Deuteranopia);
    QDoubleSpinBox* severity = window.visionChoice().severityBox();
    severity->setFocus();
    severity->selectAll();
    QTest::keyClicks(severity, QLocale().toString(0.5, 'f', 2));
    EXPECT_DOUBLE_EQ(SimulatedVision::instance().severity(), 0.5);
    EXPECT_EQ(paintedMiddle(c.storedSlots[0]),
              VisionSimulation(VisionDeficiency::Deuteranopia, 0.5).apply(rgb(200, 60, 30)));
}

TEST_F(SimulatedVisionTest, NamesTheStoredColorsItMakesHardToTellApart)
{
    // A red and a green of one lightness that protanopia shows alike, and a blue it keeps apart.
    const std::vector<ColorValue> colors = {rgb(180, 120, 0), rgb(130, 140, 0), rgb(0, 0, 255)};
    const VisionSimulation protanopia(VisionDeficiency::Protanopia, 1);
    ASSERT_EQ(confusedPairs(colors, protanopia).size(), 1u);
    window.storedColors().setSlot(2, colors[0]);
    window.storedColors().setSlot(5, colors[1]);
    window.storedColors().setSlot(9, colors[2]);
    choose(VisionDeficiency::Protanopia);
    EXPECT_EQ(window.visionChoice().pairsLabel()->text(),
              QStringLiteral("Stored colors hard to tell apart under this simulation: 3 and 6."));
    window.storedColors().clearSlot(5);
    EXPECT_EQ(window.visionChoice().pairsLabel()->text(),
              QStringLiteral("No two stored colors look alike under this simulation."));
}

// The contrast samples show the simulated pair and the panel gives its ratio beside the true one.
TEST_F(SimulatedVisionTest, TheContrastPanelGivesTheSimulatedRatio)
{
    ASSERT_TRUE(test::chooseMenuItem(window, c.detailsAction));
    const ColorValue color = rgb(200, 40, 40), background = rgb(40, 140, 40);
    c.backgroundBand->setColor(background);
    window.editor().writeColor(color, ColorStep::Paste);
    auto* sample = window.detailsPanel().findChild<QLabel*>(QStringLiteral("details_sample_0"));
    auto* simulated =
        window.detailsPanel().findChild<QLabel*>(QStringLiteral("details_simulated_ratio"));
    ASSERT_TRUE(sample && simulated);
    EXPECT_FALSE(simulated->isVisible());
    choose(VisionDeficiency::Protanopia);
    const VisionSimulation protanopia(VisionDeficiency::Protanopia, 1);
    const ColorValue seenColor = protanopia.apply(color);
    const ColorValue seenBackground = protanopia.apply(background);
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), toQColor(seenColor));
    EXPECT_EQ(sample->palette().color(QPalette::Window), toQColor(seenBackground));
    EXPECT_TRUE(simulated->isVisible());
    EXPECT_EQ(simulated->text(),
              QStringLiteral("As Protanopia sees it: %1:1")
                  .arg(QLocale().toString(
                      shownContrastRatio(contrastRatio(seenColor, seenBackground)), 'f', 2)));
    choose(VisionDeficiency::None);
    EXPECT_FALSE(simulated->isVisible());
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), toQColor(color));
}

TEST(SimulatedVisionKept, TheChoiceComesBackInTheNextRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.conf"));
    {
        KeptSettings settings;
        settings.keep(path);
        settings.store({{QStringLiteral("vision/simulation"), QStringLiteral("tritanopia")},
                        {QStringLiteral("vision/severity"), QStringLiteral("0.7")}});
    }
    MainWindow window;
    window.keptSettings().keep(path);
    EXPECT_EQ(SimulatedVision::instance().deficiency(), VisionDeficiency::Tritanopia);
    EXPECT_DOUBLE_EQ(SimulatedVision::instance().severity(), 0.7);
    EXPECT_TRUE(window.visionChoice().action(VisionDeficiency::Tritanopia)->isChecked());
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Tritanopia")));
}

} // namespace
} // namespace velmora
