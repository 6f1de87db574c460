#include "window/clipboard_commands.h"

#include "test_support.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmora {
namespace {

class ClipboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        clipboard->setText("left from before");
    }

    void type(QLineEdit* field, const QString& text) { test::typeOver(field, text); }
    void choose(QAction* item) { ASSERT_TRUE(test::chooseMenuItem(window, item)); }
    void copyHexWithButton() { QTest::mouseClick(c.copyHexButton, Qt::LeftButton); }
    QString copiedText() const { return clipboard->text(); }
    // The color that programs taking application/x-color find, or nothing.
    std::optional<ColorValue> copiedColor() const
    {
        const QMimeData* data = clipboard->mimeData();
        if (!data->hasColor())
            return std::nullopt;
        return fromQRgb(data->colorData().value<QColor>().rgb());
    }

    MainWindow window;
    const Controls& c = window.controls();
    QClipboard* clipboard = QGuiApplication::clipboard();
};

TEST_F(ClipboardTest, HexCopyIncludesTheHashWhileTheItemIsChecked)
{
    copyHexWithButton();
    EXPECT_EQ(copiedText(), "#FFFFFF");

    choose(c.includeHashAction);
    EXPECT_FALSE(c.includeHashAction->isChecked());
    EXPECT_EQ(copiedText(), "#FFFFFF") << "the toggle copies nothing";
    copyHexWithButton();
    EXPECT_EQ(copiedText(), "FFFFFF");

    choose(c.includeHashAction);
    EXPECT_TRUE(c.includeHashAction->isChecked());
    copyHexWithButton();
    EXPECT_EQ(copiedText(), "#FFFFFF");
}

TEST_F(ClipboardTest, MenuItemAndButtonCopyTheSameInEveryState)
{
    // The hex field as the user left it, typed in part or in lower case, goes out as typed.
    for (const char* hex : {"FFFFFF", "ab", "", "ffffff", "12345"}) {
        type(c.hexField, hex);
        ASSERT_EQ(c.hexField->text(), hex);
        for (const bool withHash : {true, false}) {
            SCOPED_TRACE(testing::Message() << "'" << hex << "' with hash " << withHash);
            if (c.includeHashAction->isChecked() != withHash)
                choose(c.includeHashAction);
            const QString expected = (withHash ? QStringLiteral("#") : QString()) + hex;
            copyHexWithButton();
            EXPECT_EQ(copiedText(), expected);
            clipboard->setText("something else");
            choose(c.copyHexAction);
            EXPECT_EQ(copiedText(), expected);
        }
    }
}

TEST_F(ClipboardTest, TripleCopyJoinsTheFieldTextsAsTheyStand)
{
    struct Case
    {
        const char *red, *green, *blue, *copied;
    };
    const Case cases[] = {
        {"255", "128", "0", "(255,128,0)"},
        {"7", "", "12", "(7,,12)"},
        {"", "", "", "(,,)"},
        {"ab", "1", "%1", "(ab,1,%1)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.copied);
        type(c.redField, k.red);
        type(c.greenField, k.green);
        type(c.blueField, k.blue);
        choose(c.copyRgbAction);
        EXPECT_EQ(copiedText(), k.copied);
    }
}

TEST_F(ClipboardTest, TripleCopyKeepsForeignNumberFormsAsTyped)
{
    // The editor may rewrite such forms once a pass changes the hex text; copy whatever the
    // fields hold when the item is chosen.
    type(c.redField, "012");
    const QString expected = "(" + c.redField->text() + ",255,255)";
    choose(c.copyRgbAction);
    EXPECT_EQ(copiedText(), expected);
}

// The three CSS copies of #1A2B3C.
struct CssCopy
{
    QAction* Controls::*item;
    const char* text;
};
const CssCopy kNavyInCss[] = {
    {&Controls::copyCssRgbAction, "rgb(26, 43, 60)"},
    {&Controls::copyCssHslAction, "hsl(210, 39.5%, 16.9%)"},
    {&Controls::copyCssOklchAction, "oklch(28.26% 0.03883 249.34)"},
};

TEST_F(ClipboardTest, ColorCopiesOfferTheColorBesideTheText)
{
    type(c.hexField, "1A2B3C");
    const ColorValue navy = test::rgb(26, 43, 60);
    struct Copy
    {
        QAction* Controls::*item; // the button where none
        bool withHash;
        const char* text;
    };
    std::vector<Copy> copies = {
        {nullptr, true, "#1A2B3C"},
        {nullptr, false, "1A2B3C"},
        {&Controls::copyHexAction, false, "1A2B3C"},
        {&Controls::copyRgbAction, false, "(26,43,60)"},
    };
    for (const CssCopy& css : kNavyInCss)
        copies.push_back({css.item, false, css.text});
    for (const Copy& k : copies) {
        SCOPED_TRACE(k.text);
        if (c.includeHashAction->isChecked() != k.withHash)
            choose(c.includeHashAction);
        clipboard->setText("left from before");
        if (k.item)
            choose(c.*k.item);
        else
            copyHexWithButton();
        EXPECT_EQ(copiedText(), k.text);
        EXPECT_EQ(copiedColor(), navy);
    }
}

TEST_F(ClipboardTest, AFieldCopyOffersOnlyTheColorItsTextNames)
{
    type(c.hexField, "ab");
    copyHexWithButton();
    EXPECT_EQ(copiedText(), "#ab");
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{"text/plain"});
    // Three digits after "#" are the CSS short form: other programs read #abc as #AABBCC.
    type(c.hexField, "abc");
    copyHexWithButton();
    EXPECT_EQ(copiedColor(), test::rgb(170, 187, 204));

    type(c.greenField, "");
    choose(c.copyRgbAction);
    EXPECT_EQ(copiedText(), "(255,,255)");
    EXPECT_EQ(copiedColor(), std::nullopt);
}

TEST_F(ClipboardTest, CssCopiesGiveTheSwatchColorWhileAFieldIsEdited)
{
    type(c.redField, "26");
    type(c.greenField, "43");
    type(c.blueField, "60");
    type(c.greenField, "");
    for (const CssCopy& css : kNavyInCss) {
        choose(c.*css.item);
        EXPECT_EQ(copiedText(), css.text);
    }
}

TEST_F(ClipboardTest, EveryCopyClearsAPictureOffTheClipboard)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);

    // The text and the color it names, nothing else.
    const QStringList copied = {"text/plain", "application/x-color"};
    clipboard->setImage(picture);
    ASSERT_TRUE(clipboard->mimeData()->hasImage());
    copyHexWithButton();
    EXPECT_TRUE(clipboard->image().isNull());
    EXPECT_EQ(clipboard->mimeData()->formats(), copied);

    clipboard->setImage(picture);
    choose(c.copyRgbAction);
    EXPECT_TRUE(clipboard->image().isNull());
    EXPECT_EQ(clipboard->mimeData()->formats(), copied);
    EXPECT_EQ(copiedText(), "(255,255,255)");

    // The clipboard is emptied first, then given the text.
    std::vector<QStringList> seen;
    QObject::connect(clipboard, &QClipboard::dataChanged, &window, [&] {
        const QMimeData* data = clipboard->mimeData();
        seen.push_back(data ? data->formats() : QStringList());
    });
    clipboard->setImage(picture);
    seen.clear();
    copyHexWithButton();
    EXPECT_EQ(seen, (std::vector<QStringList>{{}, copied}));
}

TEST_F(ClipboardTest, CopyImageSelectorPicturePutsTheShownImageOnTheClipboard)
{
    DrawSurface& surface = c.pictureArea->surface();
    // A picture over the drawing, as a loaded file would lie: the copy is what is seen.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    picture.setPixel(1, 0, qRgb(200, 100, 50));
    surface.setPicture(picture);
    const QImage shown = surface.shownImage();
    ASSERT_EQ(shown.size(), QSize(300, 255));

    choose(c.copyPictureAction);
    const QImage copied = clipboard->image();
    ASSERT_EQ(copied.size(), QSize(300, 255));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(copied.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(copied.pixel(299, 254), qRgb(200, 100, 50));
    EXPECT_FALSE(clipboard->mimeData()->hasText()) << "the text from before is gone";
}

} // namespace
} // namespace velmora
