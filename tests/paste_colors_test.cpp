// Edit / "Paste colors into stored colors": every color a text on the clipboard holds, stored
// from the cursor as one step, named after its custom property, with a sentence of how many.

#include "test_support.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QClipboard>
#include <QMessageBox>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::rgb;

class PasteColorsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    // Puts the text on the clipboard, chooses the item and gives the sentence it showed.
    QString pasteColors(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        EXPECT_TRUE(test::chooseMenuItem(window, c.pasteColorsAction));
        QMessageBox* box = nullptr;
        if (!test::waitUntil([&] { return (box = window.findChild<QMessageBox*>("problem")); }))
            return {};
        const QString said = box->text();
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return said;
    }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(PasteColorsTest, AStyleSheetsColorsAreStoredFromTheCursorAsOneStep)
{
    window.storedColors().storeCurrentColor(); // the cursor moves on to slot 1
    const int stepsBefore = window.history().count();
    EXPECT_EQ(pasteColors(":root {\n  --night-sky: #1a2b3c; /* #ffffff */\n  --accent: "
                          "rgb(255 128 0);\n}\np { color: navy; }\n"),
              "Colors stored from the clipboard: 3.");
    const std::pair<ColorValue, QString> expected[] = {
        {rgb(26, 43, 60), "night-sky"}, {rgb(255, 128, 0), "accent"}, {rgb(0, 0, 128), ""}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.storedSlots[i + 1]->color(), expected[i].first) << i;
        EXPECT_EQ(c.storedSlots[i + 1]->colorName(), expected[i].second) << i;
    }
    EXPECT_EQ(window.storedColors().storeIndex(), 4);
    EXPECT_EQ(window.history().count(), stepsBefore + 1);
    window.history().undo();
    EXPECT_FALSE(window.storedColors().holdsStoredColor(1));
    EXPECT_EQ(window.storedColors().storeIndex(), 1);
}

TEST_F(PasteColorsTest, PastThe32SlotsTheRestIsLeftOutAndSaid)
{
    QString list;
    for (int i = 0; i < 40; ++i)
        list += QStringLiteral("#%1%1%1\n").arg(i + 16, 2, 16);
    EXPECT_EQ(pasteColors(list),
              "32 colors stored from the clipboard; 8 more were left out, as there are 32 slots.");
    EXPECT_EQ(c.storedSlots[31]->color(), rgb(47, 47, 47));
    EXPECT_EQ(window.storedColors().storeIndex(), 0);
}

TEST_F(PasteColorsTest, ATextWithoutColorsChangesNothing)
{
    EXPECT_EQ(pasteColors("red sky at night, var(--x)"), "The clipboard holds no color to store.");
    EXPECT_EQ(window.history().count(), 0);
}

} // namespace
} // namespace velmora
