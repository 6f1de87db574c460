#include "window/layout.h"

#include "test_support.h"
#include "window/appearance.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QColorSpace>
#include <QFontDatabase>
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace velmora {
namespace {

// 15 twips to the pixel, rounded to the nearest pixel.
int px(int twips)
{
    // Dividing by 15.0 keeps the fraction for lround: 100 twips are 6.67 and give 7, where an
    // integer division would give 6. Halves round away from zero.
    return static_cast<int>(std::lround(twips / 15.0));
}

// The names are compared whole with what the meta-object reports, so the namespace belongs to them
// and a subclass with a meta-object of its own would not match. A kind without an entry makes at()
// throw, so a new kind needs a row here.
const std::map<ControlKind, const char*> kClassOfKind = {
    {ControlKind::Frame, "QGroupBox"},
    {ControlKind::Button, "QPushButton"},
    {ControlKind::TextField, "QLineEdit"},
    {ControlKind::Label, "QLabel"},
    {ControlKind::OptionButton, "QRadioButton"},
    {ControlKind::DropDown, "QComboBox"},
    {ControlKind::Slider, "QSlider"},
    {ControlKind::DrawingArea, "velmora::PictureArea"},
    {ControlKind::ColorBox, "velmora::ColorBox"},
    {ControlKind::Shape, "velmora::ColorBox"},
};

// Red in the low byte, as the layout listing has always written colors.
QString hex(ColorValue color)
{
    return QString::asprintf("00%02X%02X%02X", color.blue(), color.green(), color.red());
}

// The caption or text a control shows, whatever its kind.
QString captionOf(QWidget* w)
{
    // The text is taken raw, with any "&" left in, because it is compared with the table's caption
    // as written there.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    // Sliders, drop-downs, color boxes and picture areas end here, so their rows match only with
    // an empty caption in the table.
    return {};
}

// A control's starting state in words, so that the table below reads like the layout's own.
QString stateOf(QWidget* w)
{
    QStringList s;
    if (!w->isEnabled())
        s << "disabled";
    if (auto* r = qobject_cast<QRadioButton*>(w); r && r->isChecked())
        s << "selected";
    if (auto* e = qobject_cast<QLineEdit*>(w))
        s << (e->maxLength() == 32767 ? QStringLiteral("no limit")
                                      : QStringLiteral("at most %1").arg(e->maxLength()));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        s << "items " + items.join(',') << QStringLiteral("current %1").arg(c->currentIndex())
          << "text '" + c->currentText() + "'" << (c->isEditable() ? "editable" : "pick only");
    }
    if (auto* sl = qobject_cast<QSlider*>(w)) {
        s << QStringLiteral("value %1 of %2..%3 steps %4/%5 ticks %6 every %7 %8")
                 .arg(sl->value())
                 .arg(sl->minimum())
                 .arg(sl->maximum())
                 .arg(sl->singleStep())
                 .arg(sl->pageStep())
                 .arg(sl->tickPosition() == QSlider::TicksBelow ? "below" : "other")
                 .arg(sl->tickInterval())
                 .arg(sl->orientation() == Qt::Horizontal ? "horizontal" : "vertical");
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QColor color = l->palette().color(QPalette::WindowText);
        if (color != QApplication::palette(l).color(QPalette::WindowText))
            s << "text color " + hex(fromQColor(color));
    }
    // A slot or ramp box shows its color as its back color; the swatch and band as their fill.
    if (auto* box = qobject_cast<ColorBox*>(w))
        s << (box->focusPolicy() == Qt::NoFocus ? "color " : "back ") + hex(box->color());
    if (auto* area = qobject_cast<PictureArea*>(w)) {
        const QSize inner = area->surface().size();
        s << QStringLiteral("surface %1x%2").arg(inner.width()).arg(inner.height());
        if (area->surface().hasPicture())
            s << "picture";
    }
    return s.join(", ");
}

// Starting states other than a plain enabled control.
const std::map<std::string, QString> kStartingState = {
    {"txtRed", "at most 3"},
    {"txtgreen", "at most 3"},
    {"txtblue", "at most 3"},
    {"hexvalue", "at most 6"},
    {"image_address", "no limit"},
    // Load has run: the sliders stand at the channel fields' 255.
    {"red_slider", "value 255 of 0..255 steps 1/5 ticks below every 10 horizontal"},
    {"green_slider", "value 255 of 0..255 steps 1/5 ticks below every 10 horizontal"},
    {"blue_slider", "value 255 of 0..255 steps 1/5 ticks below every 10 horizontal"},

    // The channels' hues, red and green darkened to 5:1 on the light window background.
    {"Label1", "text color 000000CE"},
    {"Label2", "text color 00007700"},
    {"Label3", "text color 00FF0000"},
    {"red_gradient", "surface 255x13"},
    {"green_gradient", "surface 252x13"},
    {"blue_gradient", "surface 255x13"},
    {"picture_sel", "surface 300x255"},
    {"selcolor", "color 00FFFFFF"},
    {"back_color", "color 00FF8080"},
    {"RGB_spec", "selected"},
    {"picrefresh", "disabled"},
    {"pic_color1", "back 00000000"},
    {"pic_color2", "back 00FFFFFF"},
    {"size", "items 2,3,4,5,10,15,20, current -1, text '', pick only"},
};

QString startingState(const std::string& name)
{
    // The storage slots share one state, white, and are matched by prefix so that the map needs no
    // row for each of them.
    if (name.starts_with("storage_"))
        return "back 00FFFFFF";
    // A control without a row must be in the plain state, for which stateOf() gives an empty
    // string too.
    const auto found = kStartingState.find(name);
    return found == kStartingState.end() ? QString() : found->second;
}

// GoogleTest builds a new fixture object for each test, so a window that one test collapses,
// closes or changes does not reach the next.
class WindowLayout : public testing::Test
{
protected:
    // Members are initialized in the order they are declared, and the two below read from the
    // window, so it must stay first.
    MainWindow window;
    const Controls& c = window.controls();
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("client"));

    // Searches at any depth below the client area, so controls inside frames are found too. Gives
    // null where no control has the name.
    QWidget* control(const std::string& name)
    {
        return client->findChild<QWidget*>(QString::fromStdString(name));
    }
};

TEST_F(WindowLayout, EveryControlIsAsTabled)
{
    // Collects the names met in the table, for the check of the state map after the loop.
    std::set<std::string> seen;
    for (const ControlSpec& spec : controlTable()) {
        SCOPED_TRACE(spec.name);
        QWidget* w = control(spec.name);
        // The lines below dereference the control, so the test must stop here if it is missing.
        ASSERT_NE(w, nullptr);
        seen.insert(spec.name);

        EXPECT_STREQ(w->metaObject()->className(), kClassOfKind.at(spec.kind));
        // An empty container in the table means that the control lies directly on the client area.
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(),
                  spec.container.empty() ? "client" : spec.container);
        // Both sides are relative to the parent, so a control in a frame is tabled from the
        // frame's corner. Width and height are rounded by themselves, not derived from a rounded
        // right or bottom edge.
        EXPECT_EQ(w->geometry(),
                  QRect(px(spec.left), px(spec.top), px(spec.width), px(spec.height)));
        EXPECT_EQ(captionOf(w).toStdString(), spec.caption);
        EXPECT_EQ(stateOf(w).toStdString(), startingState(spec.name).toStdString());

        // No caption holds an access key, and none is cut off by its control.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty());
        }
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
            EXPECT_LE(captionWidth(w), w->width()) << "caption clipped";
            // A narrowed font is no narrower than it must be.
            const QFont font = w->font();
            // Only a font narrowed on purpose is tried: AnyStretch is 0 and means that no stretch
            // is set, Unstretched is 100. One step of 5 wider must already overflow, so a caption
            // at 90 has to be too wide at 95.
            if (font.stretch() != QFont::AnyStretch && font.stretch() < QFont::Unstretched) {
                QFont wider = font;
                wider.setStretch(font.stretch() + 5);
                w->setFont(wider);
                EXPECT_GT(captionWidth(w), w->width()) << "narrowed needlessly";
                // Puts the real font back, so that the check below and the rest of the test see
                // the control as the window made it.
                w->setFont(font);
            }
        }
        // Text controls take the window's font; the areas show no text.
        if (!qobject_cast<PictureArea*>(w) && !qobject_cast<ColorBox*>(w)) {
            // 8.25 has an exact binary form, so comparing for equality is sound here.
            EXPECT_EQ(w->font().pointSizeF(), 8.25);
        }
    }
    // The loop above looks up states by the table's names, so a misspelled name in the state map
    // would otherwise go unnoticed.
    for (const auto& [name, state] : kStartingState)
        EXPECT_TRUE(seen.count(name)) << name << " is not in the table";

    // 32 slots in four rows of eight, numbered left to right, then top to bottom.
    EXPECT_EQ(c.storedSlots[8]->geometry().topLeft(), QPoint(px(240), px(960)));
    // Slot 31 is the last of the fourth row. From slot 8 it is 7 columns of 720 twips and 2 rows
    // of 480 away: 240 + 5040 = 5280 and 960 + 960 = 1920, which is pixel 352,128.
    EXPECT_EQ(c.storedSlots[31]->geometry().topLeft(), QPoint(px(5280), px(1920)));
}

// Qt paints siblings in the order of their parent's child list, so the one with the higher index
// lies on top. The indexes mean something only between children of one parent.
TEST_F(WindowLayout, OverlappingControlsLieInTheTabledOrder)
{
    // The green strip belongs to the window and lies above the frame it crosses.
    auto* frame1 = control("Frame1");
    EXPECT_EQ(c.greenStrip->parentWidget(), client);
    EXPECT_GT(client->children().indexOf(c.greenStrip), client->children().indexOf(frame1));
    // The green strip's x already counts from the client area, as that is its parent. The red
    // strip's position is mapped there before the left edges are compared.
    EXPECT_EQ(c.redStrip->mapTo(client, QPoint()).x(), c.greenStrip->x());
    // The swatch lies over the background shape with a 240-twip band around it.
    EXPECT_EQ(c.swatch->geometry().adjusted(-px(240), -px(240), px(240), px(240)),
              c.backgroundBand->geometry());
    EXPECT_GT(c.swatch->parentWidget()->children().indexOf(c.swatch),
              c.backgroundBand->parentWidget()->children().indexOf(c.backgroundBand));
    // "Show 256 color palette" lies above the right part of "Show RGB spectrum".
    EXPECT_TRUE(c.rgbSpectrumOption->geometry().intersects(c.palette256Option->geometry()));
    EXPECT_GT(c.rgbSpectrumOption->parentWidget()->children().indexOf(c.palette256Option),
              c.rgbSpectrumOption->parentWidget()->children().indexOf(c.rgbSpectrumOption));
}

TEST_F(WindowLayout, WindowIsFixedSingleWithItsCaptionIconAndFont)
{
    ASSERT_TRUE(test::showWindow(window));
    EXPECT_EQ(window.objectName(), "ZRW_main");
    EXPECT_EQ(window.windowTitle(), "Velmora");
    EXPECT_EQ(client->size(), QSize(px(kClientWidthTwips), px(kClientHeightTwips)));
    // Equal minimum and maximum sizes are what fix the window's size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user could resize it";
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);

    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    for (const int size : {16, 32, 48}) {
        EXPECT_TRUE(iconSizes.contains(QSize(size, size))) << size;
        // Read without Qt's decoder, the same pixels as Qt's decoder gives.
        const QImage shown = window.windowIcon().pixmap(QSize(size, size), 1.0).toImage();
        QImage decoded(QStringLiteral(":/icons/org.velmora.Velmora-%1.png").arg(size));
        decoded.setColorSpace(shown.colorSpace()); // the pixels count, not the file's sRGB tag
        // QImage's comparison takes the pixel format into account, so both are brought to one
        // format. Premultiplied alpha also makes fully transparent pixels equal, whatever color
        // they carried.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size;
    }

    const QFont font = c.redField->font();
    // Tahoma is not installed on every system; without it the window has to use the system's
    // general font, at the same size.
    const QString expected = QFontDatabase::hasFamily("Tahoma")
                                 ? QStringLiteral("Tahoma")
                                 : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(font.family(), expected);
    EXPECT_EQ(font.pointSizeF(), 8.25);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
}

TEST_F(WindowLayout, TabVisitsTheFocusableControlsByRisingIndex)
{
    std::vector<const ControlSpec*> focusable;
    for (const ControlSpec& spec : controlTable()) {
        const auto kind = spec.kind;
        // The gradient strips only show the color: no Tab stop.
        const bool strip = kind == ControlKind::DrawingArea && spec.name != "picture_sel";
        if (kind != ControlKind::Frame && kind != ControlKind::Label &&
            kind != ControlKind::Shape && !strip)
            focusable.push_back(&spec);
    }
    // The indexes of the focusable controls need to differ: std::sort leaves the order of equal
    // ones open, and the expected chain with it.
    std::sort(focusable.begin(), focusable.end(),
              [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> expected;
    for (const ControlSpec* spec : focusable)
        expected.push_back(spec->name);
    ASSERT_EQ(expected.front(), "txtRed"); // the lowest focusable index, 4

    // The focus chain is a ring through all the window's widgets, including labels, frames and
    // those outside the client area. The walk keeps the ones that Tab may stop at and ends on
    // coming back to the start. It looks at the focus policy only, so the disabled "picrefresh"
    // counts as well.
    std::vector<std::string> chain;
    QWidget* w = c.redField;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && client->isAncestorOf(w))
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != c.redField);
    EXPECT_EQ(chain, expected);

    // Frames, labels and strips take no focus; each of them still holds its index in the table.
    for (const char* name : {"Frame1", "Label1", "Frame2", "Label4", "Label5", "red_gradient",
                             "green_gradient", "blue_gradient"})
        EXPECT_EQ(control(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(WindowLayout, OpensWithFocusOnTxtRedAndTabMovesThroughTheColorFields)
{
    ASSERT_TRUE(test::showWindow(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), c.redField);
    for (QWidget* next : std::initializer_list<QWidget*>{c.greenField, c.blueField, c.hexField}) {
        // The key goes to whichever widget holds the focus now, so each step starts where the last
        // one really ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// How a slider shows on the first paint in its state, with the style's cache of pictures emptied
// as at start or on a new focus, and on a paint after it.
std::pair<QImage, QImage> firstAndLaterPaint(QSlider* slider)
{
    QPixmapCache::clear();
    QImage first = slider->grab().toImage();
    // Nothing is cleared in between, so this grab can use the pictures that the first one left in
    // the cache.
    return {first, slider->grab().toImage()};
}

TEST_F(WindowLayout, SlidersShowTheSameTicksOnEveryPaintAndTheFocusOnlyOnTheFocusedOne)
{
    ASSERT_TRUE(test::showWindow(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), c.redField);
    // The looks without focus, in the order red, green, blue; the checks after the Tab walk
    // compare against them.
    std::vector<QImage> unfocused;
    for (QSlider* slider : {c.redSlider, c.greenSlider, c.blueSlider}) {
        const auto [first, later] = firstAndLaterPaint(slider);
        EXPECT_EQ(first, later) << slider->objectName().toStdString();
        unfocused.push_back(later);
    }
    // All three stand at 255 and are of one size.
    EXPECT_EQ(unfocused[0], unfocused[1]);
    EXPECT_EQ(unfocused[0], unfocused[2]);

    // Reached with Tab, a slider shows the focus on every paint, and loses it with the focus.
    for (int tabs = 0; tabs < 100 && QApplication::focusWidget() != c.greenSlider; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The walk gives up after 100 Tabs, so this tells an arrival from a walk that never got there.
    ASSERT_EQ(QApplication::focusWidget(), c.greenSlider);
    const auto [first, later] = firstAndLaterPaint(c.greenSlider);
    EXPECT_EQ(first, later);
    EXPECT_NE(later, unfocused[1]) << "the focus shows no mark";
    // While the green slider has the focus, the red one must look exactly as it did at the start.
    EXPECT_EQ(firstAndLaterPaint(c.redSlider).first, unfocused[0]);
    QTest::keyClick(c.greenSlider, Qt::Key_Tab);
    EXPECT_EQ(firstAndLaterPaint(c.greenSlider).first, unfocused[1]);
}

// A caption as it shows, without the "&" that marks its access key ("&&" shows as one "&").
std::string shownCaption(const QAction* action)
{
    // Takes "&" together with the character after it and keeps only that character: "&File" gives
    // "File" and "&&" gives "&". Replaced text is not searched again, so the "&" that is kept
    // stays.
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    // replace() changes the string it is called on, hence the copy of the action's text.
    return QString(action->text()).replace(marker, QStringLiteral("\\1")).toStdString();
}

// Caption, access key and shortcut of an entry or item, as a user reads them in the menu.
std::string menuLine(const QAction* action)
{
    std::string line = shownCaption(action);
    // The access key comes first, then the shortcut, and an empty one is left out: Help gives
    // "Help Alt+H F1", while an item without a shortcut ends after its access key.
    for (const QKeySequence& key : {QKeySequence::mnemonic(action->text()), action->shortcut()})
        if (!key.isEmpty())
            line += " " + key.toString().toStdString();
    return line;
}

TEST_F(WindowLayout, MenusHoldTheTabledItems)
{
    const QList<QAction*> entries = window.menuBar()->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(menuLine(entries[0]), "File Alt+F");
    EXPECT_EQ(menuLine(entries[1]), "Edit Alt+E");
    EXPECT_EQ(menuLine(entries[2]), "Options Alt+O");
    EXPECT_EQ(menuLine(entries[3]), "Help Alt+H F1");
    EXPECT_EQ(entries[3]->menu(), nullptr) << "Help has no list";

    auto listOf = [](QAction* entry) {
        std::vector<std::string> items;
        for (QAction* a : entry->menu()->actions()) {
            items.push_back(a->objectName().toStdString() + " " +
                            (a->isSeparator() ? std::string("-") : menuLine(a)) +
                            (a->isChecked() ? " [checked]" : "") +
                            (a->isEnabled() ? "" : " [disabled]"));
            EXPECT_TRUE(a->isVisible());
        }
        return items;
    };
    EXPECT_EQ(listOf(entries[0]), (std::vector<std::string>{
                                      "loadstored Load Stored Colors... Alt+L Ctrl+O",
                                      "savestored Save stored colors to file... Alt+S Ctrl+S",
                                      "diax -",
                                      "copy_sel Copy Image Selector picture Alt+C Ctrl+Shift+I",
                                      "main_colors Store the picture's main colors... Alt+M",
                                      "hr -",
                                      "exit Exit Alt+X Ctrl+Q",
                                  }));
    // Nothing to undo or redo yet.
    EXPECT_EQ(listOf(entries[1]), (std::vector<std::string>{
                                      "undo Undo Alt+U Ctrl+Z [disabled]",
                                      "redo Redo Alt+R Ctrl+Shift+Z [disabled]",
                                      " -",
                                      "paste_colors Paste colors into stored colors Alt+P "
                                      "Ctrl+Shift+V",
                                      "clear_recent Clear recent colors Alt+O",
                                  }));
    EXPECT_EQ(listOf(entries[2]),
              (std::vector<std::string>{
                  "setback Set current as background color Alt+B",
                  "get_average Get average Alt+A",
                  "hr2 -",
                  "copyhex Copy hexadecimal value to clipboard Alt+H Ctrl+C",
                  "copy_RGB Copy RGB values to clipboard as (R,G,B) Alt+R Ctrl+Shift+R",
                  "copy_css_rgb Copy as CSS rgb(R, G, B) to clipboard Alt+C",
                  "copy_css_hsl Copy as CSS hsl(H, S%, L%) to clipboard Alt+S",
                  "copy_css_oklch Copy as CSS oklch() to clipboard Alt+K",
                  "idiesh Include # when copying the hexadecimal value Alt+I [checked]",
                  "show_loupe Show a loupe over the picture Alt+L [checked]",
                  "color_details Color details Alt+D F3",
                  "pick_screen Pick a color from the screen Alt+P Ctrl+Shift+P",
                  "simulate_vision Simulate color vision Alt+V",
              }));
}

// A maximize that a title bar offers all the same (Qt's own one under Wayland) is undone, wide
// or narrow; the one size stays the minimum and the maximum, as compositors see them.
TEST_F(WindowLayout, MaximizeLeavesTheWindowAtItsOneSize)
{
    ASSERT_TRUE(test::showWindow(window));
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        if (narrow)
            window.collapse();
        // Taken after a collapse, so each round compares with the size of its own state. The
        // narrow round goes on with the window that the wide round has restored.
        const QSize size = window.size();
        ASSERT_EQ(window.minimumSize(), size);
        ASSERT_EQ(window.maximumSize(), size);
        window.setWindowState(Qt::WindowMaximized);
        // The window system answers through the event loop, so the state is polled until all four
        // conditions hold at once; size limits that were lifted and not put back would fail here
        // too.
        EXPECT_TRUE(test::waitUntil([&] {
            return !window.isMaximized() && window.size() == size && window.maximumSize() == size &&
                   window.minimumSize() == size;
        })) << "maximized "
            << window.isMaximized() << ", " << window.width() << " x " << window.height()
            << ", at most " << window.maximumWidth() << " x " << window.maximumHeight();
    }
}

TEST_F(WindowLayout, WidthCommandsSwitchBetweenTheTwoStates)
{
    ASSERT_TRUE(test::showWindow(window));
    auto inView = [this](QWidget* w) {
        return w->mapTo(client, QPoint(w->width(), 0)).x() <= client->width();
    };
    auto beyondEdge = [this](QWidget* w) {
        return w->mapTo(client, QPoint()).x() >= client->width();
    };
    // The frame takes its new width once the resize has gone through the event loop.
    auto outerWidthBecomes = [this](int width) {
        return test::waitUntil([&] { return window.frameGeometry().width() == width; })
               << ": the frame is " << window.frameGeometry().width() << " wide, not " << width;
    };
    const QList<QWidget*> right = {control("Frame5"), control("Frame3"), c.collapseButton};
    const QList<QWidget*> left = {control("Frame1"), control("Frame4"), control("Frame6"),
                                  c.greenStrip, c.expandButton};

    // At start: wide, ">>" enabled.
    EXPECT_TRUE(c.expandButton->isEnabled());
    for (QWidget* w : right + left)
        EXPECT_TRUE(inView(w)) << w->objectName().toStdString();

    QTest::mouseClick(c.expandButton, Qt::LeftButton);
    EXPECT_FALSE(c.expandButton->isEnabled());
    EXPECT_TRUE(outerWidthBecomes(px(kWideOuterWidthTwips)));
    for (QWidget* w : right + left)
        EXPECT_TRUE(inView(w)) << w->objectName().toStdString();

    c.rgbSpectrumOption->setChecked(false);
    c.palette256Option->setChecked(true);
    QTest::mouseClick(c.collapseButton, Qt::LeftButton);
    EXPECT_TRUE(c.expandButton->isEnabled());
    EXPECT_TRUE(outerWidthBecomes(px(kNarrowOuterWidthTwips)));
    for (QWidget* w : left)
        EXPECT_TRUE(inView(w)) << w->objectName().toStdString();
    for (QWidget* w : right)
        EXPECT_TRUE(beyondEdge(w)) << w->objectName().toStdString();

    // "<<" reached by the keyboard while beyond the edge changes nothing.
    c.collapseButton->setFocus();
    QTest::keyClick(c.collapseButton, Qt::Key_Space);
    QCoreApplication::processEvents(); // whatever the key set off has run
    EXPECT_EQ(window.frameGeometry().width(), px(kNarrowOuterWidthTwips));

    const int height = window.height();
    QTest::mouseClick(c.expandButton, Qt::LeftButton);
    EXPECT_FALSE(c.expandButton->isEnabled());
    EXPECT_TRUE(outerWidthBecomes(px(kWideOuterWidthTwips)));
    EXPECT_EQ(window.height(), height);
    EXPECT_TRUE(c.palette256Option->isChecked()) << "the hidden controls keep their state";
    for (QWidget* w : right)
        EXPECT_TRUE(inView(w)) << w->objectName().toStdString();
}

TEST_F(WindowLayout, HelpOpensTheAboutBox)
{
    ASSERT_TRUE(test::showWindow(window));
    QString shown;
    test::whenBoxOpens<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    ASSERT_TRUE(test::chooseMenuItem(window, c.helpAction));
    ASSERT_TRUE(test::waitUntil([&shown] { return !shown.isEmpty(); }));
    EXPECT_TRUE(shown.contains("Velmora"));
    EXPECT_TRUE(shown.contains(QRegularExpression(R"(\d+\.\d+\.\d+)"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("color"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowLayout, ExitClosesTheWindowAndEndsTheProgram)
{
    ASSERT_TRUE(test::showWindow(window));
    // The program's own event loop, as main() runs it: choosing Exit must make it return.
    testing::AssertionResult chosen = testing::AssertionFailure();
    // The timer can fire only once exec() below is running, so the choice is made from inside the
    // loop. The result starts as a failure, so a choice that never ran fails the test as well.
    QTimer::singleShot(0, &window, [&] { chosen = test::chooseMenuItem(window, c.exitAction); });
    // A guard against waiting forever: if the loop still runs after 5 seconds, it is ended with
    // code 1, and the check for 0 fails. As a local the timer ends with the test and cannot stop a
    // later loop.
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QApplication::exit(1); });
    hang.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program did not end";
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace velmora
