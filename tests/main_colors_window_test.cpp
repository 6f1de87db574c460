// File / "Store the picture's main colors...": the main colors of the picture itself, asked how
// many, stored from the cursor as one undo step, largest share first, each named after its
// nearest CSS name; the count kept between runs.

#include "selector/image_selector.h"
#include "test_support.h"
#include "window/controls.h"
#include "window/kept_settings.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QInputDialog>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::rgb;

class MainColorsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    // Chooses the item, answers its question with the count and waits for the colors.
    void storeMainColors(int count, int* asked = nullptr)
    {
        test::whenBoxOpens<QInputDialog>([count, asked](QInputDialog* dialog) {
            if (asked)
                *asked = dialog->intValue();
            dialog->setIntValue(count);
            dialog->accept();
        });
        const int steps = window.history().count();
        ASSERT_TRUE(test::chooseMenuItem(window, c.mainColorsAction));
        EXPECT_TRUE(test::waitUntil([&] { return window.history().count() > steps; }));
    }
    void showPicture(const QImage& picture)
    {
        const QString path = test::writeFile(dir, "picture.png", test::encoded(picture, "PNG"));
        window.openPicture(path);
        ASSERT_TRUE(test::waitUntil([&] {
            return !window.imageSelector().loading() && c.pictureArea->surface().pictureShown();
        }));
    }

    QTemporaryDir dir;
    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(MainColorsTest, APicturesFewColorsAreStoredByShareWithTheirNamesAsOneStep)
{
    // Four flat bands of 10, 20, 30 and 40 % of a picture larger than the area shows.
    QImage picture(1200, 1000, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 1200, 100, QColor(0, 128, 128));     // teal, 10 %
    painter.fillRect(0, 100, 1200, 200, QColor(255, 215, 0));   // gold, 20 %
    painter.fillRect(0, 300, 1200, 300, QColor(26, 43, 60));    // near a dark blue, 30 %
    painter.fillRect(0, 600, 1200, 400, QColor(250, 250, 250)); // near white, 40 %
    painter.end();
    showPicture(picture);
    window.storedColors().storeCurrentColor(); // the cursor on slot 1
    int asked = 0;
    storeMainColors(8, &asked);
    EXPECT_EQ(asked, 8);
    const ColorValue colors[] = {rgb(250, 250, 250), rgb(26, 43, 60), rgb(255, 215, 0),
                                 rgb(0, 128, 128)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.storedSlots[i + 1]->color(), colors[i]) << i;
    EXPECT_EQ(c.storedSlots[3]->colorName(), "gold");
    EXPECT_EQ(c.storedSlots[4]->colorName(), "teal");
    EXPECT_TRUE(c.storedSlots[1]->colorName().startsWith("near "))
        << c.storedSlots[1]->colorName().toStdString();
    EXPECT_FALSE(window.storedColors().holdsStoredColor(5));
    window.history().undo();
    EXPECT_FALSE(window.storedColors().holdsStoredColor(1));
    EXPECT_EQ(window.storedColors().storeIndex(), 1);
}

// Red lines one pixel wide on every fourth column: the area's 300-column stretch of the 1200
// columns takes only odd ones and shows no red at all, the picture itself is a quarter red.
TEST_F(MainColorsTest, TheColorsAreThePicturesOwnNotThoseOfItsStretch)
{
    QImage picture(1200, 1000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < picture.width(); x += 4)
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    showPicture(picture);
    ASSERT_NE(c.pictureArea->surface().pixel(0, 0), rgb(255, 0, 0)) << "the stretch shows red";
    storeMainColors(2);
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(255, 255, 255));
    EXPECT_EQ(c.storedSlots[1]->color(), rgb(255, 0, 0));
    EXPECT_EQ(c.storedSlots[1]->colorName(), "red");
}

TEST_F(MainColorsTest, APaintingGivesAsManyColorsAsAskedAndTheCountIsKept)
{
    QTest::mouseClick(c.rgbSpectrumOption, Qt::LeftButton);
    storeMainColors(5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(window.storedColors().holdsStoredColor(i)) << i;
    EXPECT_FALSE(window.storedColors().holdsStoredColor(5));
    EXPECT_EQ(window.keptSettings().text("main_colors/count"), "5");
    int asked = 0;
    storeMainColors(5, &asked);
    EXPECT_EQ(asked, 5);
}

} // namespace
} // namespace velmora
