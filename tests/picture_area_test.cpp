// The picture areas in the real window: the picture area's focus, its keyboard pick cross and
// what Space and Enter pick; strips without focus; the screen pick where the platform allows
// none; and, run at several QT_SCALE_FACTORs, every device pixel of the picture area and the
// strips painted from the surface, with every position mapped back to the pixel shown there.
#include "color/color_text.h"
#include "loupe_probe.h"
#include "pick/screen_picker.h"
#include "selector/image_selector.h"
#include "test_support.h"
#include "widgets/frame_pacer.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::uniquePicture;

class PictureAreaTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        c.pictureArea->surface().setPicture(uniquePicture());
        c.pictureArea->update();
    }
    std::array<QString, 3> fields() const
    {
        return {c.redField->text(), c.greenField->text(), c.blueField->text()};
    }
    static std::array<QString, 3> texts(int r, int g, int b)
    {
        return {QString::number(r), QString::number(g), QString::number(b)};
    }
    void key(int k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
    }
    // The picture area as painted, and the part of it inside the border.
    QImage painted() const { return c.pictureArea->grab().toImage(); }
    QImage paintedInside() const
    {
        return painted().copy(QRect(QPoint(PictureArea::kBorder, PictureArea::kBorder),
                                    c.pictureArea->surface().size()));
    }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(PictureAreaTest, TabReachesThePictureAreaButNoStrip)
{
    for (PictureArea* strip : {c.redStrip, c.greenStrip, c.blueStrip}) {
        EXPECT_EQ(strip->focusPolicy(), Qt::NoFocus) << strip->objectName().toStdString();
        QTest::mouseClick(strip, Qt::LeftButton);
        EXPECT_FALSE(strip->hasFocus());
    }
    EXPECT_EQ(c.pictureArea->focusPolicy(), Qt::StrongFocus);
    c.loadImageOption->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.pictureArea);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.redSlider);
}

// The pixels of the two-pixel border, where the focus frame goes.
std::vector<QRgb> border(const QImage& painted)
{
    std::vector<QRgb> ring;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (!QRect(2, 2, painted.width() - 4, painted.height() - 4).contains(x, y))
                ring.push_back(painted.pixel(x, y));
    return ring;
}

TEST_F(PictureAreaTest, KeyboardFocusShowsTheFrameOnTheBorderAndTheCrossOverThePicture)
{
    const QImage unfocused = painted();
    ASSERT_EQ(paintedInside(), uniquePicture());

    // Focus by a click: the picture stays uncovered (the frame is as the style shows it then).
    QTest::mousePress(c.pictureArea, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(c.pictureArea, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(c.pictureArea->hasFocus());
    EXPECT_FALSE(c.pictureArea->pickCrossShown());
    EXPECT_EQ(paintedInside(), uniquePicture());

    // A key shows the cross where the click was; its middle pixel stays uncovered.
    key(Qt::Key_Right);
    ASSERT_TRUE(c.pictureArea->pickCrossShown());
    const QPoint cross = c.pictureArea->pickCross();
    EXPECT_EQ(cross, QPoint(49, 48)); // (50, 50) in the widget is (48, 48) of the surface
    auto crossPixels = [&](const QImage& inside) {
        int changed = 0;
        for (int d = -12; d <= 12; ++d)
            for (const QPoint p : {cross + QPoint(d, 0), cross + QPoint(0, d)})
                changed += inside.pixel(p) != uniquePicture().pixel(p);
        return changed;
    };
    QImage inside = paintedInside();
    EXPECT_EQ(inside.pixel(cross), uniquePicture().pixel(cross));
    EXPECT_GE(crossPixels(inside), 16);

    // Focus by Tab: the style's focus frame on the border, and the cross.
    c.loadImageOption->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    ASSERT_TRUE(c.pictureArea->hasFocus());
    EXPECT_NE(border(painted()), border(unfocused));
    EXPECT_TRUE(c.pictureArea->pickCrossShown());
    EXPECT_GE(crossPixels(paintedInside()), 16);

    // Focus elsewhere: no frame, no cross.
    key(Qt::Key_Tab);
    EXPECT_EQ(painted(), unfocused);
}

TEST_F(PictureAreaTest, ArrowsMoveTheCrossAndSpaceOrEnterPicksUnderIt)
{
    c.loadImageOption->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab); // focus by keyboard: the cross shows at once, in the middle
    ASSERT_TRUE(c.pictureArea->pickCrossShown());
    EXPECT_EQ(c.pictureArea->pickCross(), QPoint(150, 127));

    struct Step
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint cross;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, {151, 127}},
        {Qt::Key_Down, {}, {151, 128}},
        {Qt::Key_Left, Qt::ShiftModifier, {141, 128}},
        {Qt::Key_Up, Qt::ShiftModifier, {141, 118}},
    };
    const auto before = fields();
    for (const Step& step : steps) {
        key(step.key, step.modifiers);
        EXPECT_EQ(c.pictureArea->pickCross(), step.cross);
        EXPECT_EQ(fields(), before) << "moving picks nothing";
    }
    key(Qt::Key_Space);
    EXPECT_EQ(fields(), texts(141, 118, 0));

    for (int i = 0; i < 40; ++i) // stops at the edges
        key(Qt::Key_Right, Qt::ShiftModifier), key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(c.pictureArea->pickCross(), QPoint(299, 254));
    key(Qt::Key_Return);
    EXPECT_EQ(fields(), texts(43, 254, 1));
    key(Qt::Key_Left);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(fields(), texts(42, 254, 1));
    EXPECT_EQ(QApplication::focusWidget(), c.pictureArea);
}

TEST_F(PictureAreaTest, ScreenPickSaysInOneSentenceWhereThePlatformAllowsNone)
{
    // The offscreen platform grabs no pointer: outside a Wayland session, where the portal would
    // pick, this is the "neither works" case.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    auto* picker = &window.screenPicker();
    ASSERT_NE(picker, nullptr);
    QAction* item = window.findChild<QAction*>(QStringLiteral("pick_screen"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Pick a color from the screen"));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    const auto before = fields();
    QSignalSpy finished(picker, &ScreenPicker::finished);
    ASSERT_TRUE(test::chooseMenuItem(window, item));
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_FALSE(finished.at(0).at(0).value<std::optional<ColorValue>>().has_value());
    EXPECT_FALSE(picker->isPicking());
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("problem"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(),
              QStringLiteral("This desktop does not let Velmora read colors from the screen."));
    box->close();
    EXPECT_EQ(fields(), before);
}

// ---- Exact at every scale (the ctest runs repeat these under several QT_SCALE_FACTORs) ----

// X11 reports a pointer on device pixel i at the logical pixel i / scale rounded, halves up.
int reported(int i, double scale)
{
    return int(std::floor(i / scale + 0.5 + 1e-9));
}

struct DeviceArea
{
    QRect rect;         // device pixels that show the surface
    QPoint inner;       // the surface's top-left pixel in the window, logical
    QPointF areaOrigin; // the area's top-left corner in the window, logical
    QSize size;         // the surface's
};

DeviceArea deviceArea(const QWidget* window, const PictureArea* area, double scale)
{
    const QPoint origin = area->mapTo(window, QPoint(0, 0));
    const QPoint inner = origin + QPoint(PictureArea::kBorder, PictureArea::kBorder);
    const QSize size = area->surface().size();
    auto firstReported = [&](int logical) { // the first device pixel reported at logical or beyond
        int i = int(std::floor(logical * scale)) - 2;
        while (reported(i, scale) < logical)
            ++i;
        return i;
    };
    // Where the edge falls inside a device pixel, that pixel is inside; where X11 reports a pixel
    // of the border inside (halves go up), so is that one.
    auto first = [&](int logical) {
        return std::min(int(std::floor(logical * scale + 1e-9)), firstReported(logical));
    };
    auto last = [&](int logicalEnd) {
        return std::max(int(std::ceil(logicalEnd * scale - 1e-9)), firstReported(logicalEnd)) - 1;
    };
    const QRect rect(QPoint(first(inner.x()), first(inner.y())),
                     QPoint(last(inner.x() + size.width()), last(inner.y() + size.height())));
    return {rect, inner, QPointF(origin), size};
}

// The surface pixel a device pixel inside the border shows and picks: the one of the logical
// pixel X11 reports it at, or the edge's own where the edge falls inside the device pixel.
QPoint expectedPixel(const DeviceArea& area, int i, int j, double scale)
{
    return {std::clamp(reported(i, scale) - area.inner.x(), 0, area.size.width() - 1),
            std::clamp(reported(j, scale) - area.inner.y(), 0, area.size.height() - 1)};
}

// Every device pixel inside the border shows the surface pixel a pick there reads, and the ring
// of device pixels just outside shows no surface pixel.
testing::AssertionResult paintsEveryDevicePixel(const QImage& grab, const DeviceArea& area,
                                                const QImage& surface, double scale)
{
    const QRect r = area.rect;
    for (int j = r.top() - 1; j <= r.bottom() + 1; ++j)
        for (int i = r.left() - 1; i <= r.right() + 1; ++i) {
            const QPoint s = expectedPixel(area, i, j, scale);
            const QRgb shown = grab.pixel(i, j) | 0xff000000u;
            const bool inside = r.contains(i, j);
            if (inside && shown != surface.pixel(s))
                return testing::AssertionFailure()
                       << "device (" << i << ", " << j << ") shows " << std::hex << shown
                       << " instead of surface (" << std::dec << s.x() << ", " << s.y() << ")";
            if (!inside && shown == surface.pixel(s))
                return testing::AssertionFailure()
                       << "border at device (" << i << ", " << j << ") shows the surface";
        }
    return testing::AssertionSuccess();
}

TEST_F(PictureAreaTest, ScaleEveryDevicePixelIsPaintedAndMapsBackToItsPixel)
{
    const double scale = window.devicePixelRatioF();
    const QImage grab = window.grab().toImage();
    ASSERT_EQ(grab.devicePixelRatio(), scale);
    for (PictureArea* area : {c.pictureArea, c.redStrip, c.greenStrip, c.blueStrip}) {
        const std::string name = area->objectName().toStdString();
        const DeviceArea device = deviceArea(&window, area, scale);
        const QImage surface = area->surface().shownImage();
        EXPECT_TRUE(paintsEveryDevicePixel(grab, device, surface, scale))
            << name << " at " << scale;
        // A pointer on device pixel (i, j) arrives at the logical position it is reported at.
        for (int j = device.rect.top(); j <= device.rect.bottom(); ++j)
            for (int i = device.rect.left(); i <= device.rect.right(); ++i) {
                const QPointF local =
                    QPointF(reported(i, scale), reported(j, scale)) - device.areaOrigin;
                const QPoint p = area->surfacePosition(local);
                ASSERT_EQ(p, expectedPixel(device, i, j, scale));
                ASSERT_EQ(grab.pixel(i, j) | 0xff000000u, surface.pixel(p))
                    << name << " device (" << i << ", " << j << ") at " << scale;
            }
    }
}

// The window's own areas lie where no edge of theirs falls inside a device pixel that X11 reports
// outside the surface, before its first pixel; an area anywhere else must map those too. At 1.25
// an edge at a logical position of 3 mod 4 does so.
TEST(PicturePlacement, ScaleAnAreaAtEveryOffsetMapsEveryDevicePixelToThePixelShown)
{
    int beforeTheEdge = 0; // device pixels inside that X11 reports before the surface's first
    for (int offset = 0; offset < 8; ++offset) {
        SCOPED_TRACE(offset);
        QWidget window;
        window.resize(60, 40);
        auto* area = new PictureArea(QSize(20, 10), &window);
        area->move(offset, offset);
        area->surface().setPicture(uniquePicture().copy(0, 0, 20, 10));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const double scale = window.devicePixelRatioF();
        const QImage grab = window.grab().toImage();
        const DeviceArea device = deviceArea(&window, area, scale);
        const QImage surface = area->surface().shownImage();
        EXPECT_TRUE(paintsEveryDevicePixel(grab, device, surface, scale)) << "at " << scale;
        for (int j = device.rect.top(); j <= device.rect.bottom(); ++j)
            for (int i = device.rect.left(); i <= device.rect.right(); ++i) {
                const QPoint reportedAt(reported(i, scale), reported(j, scale));
                if (reportedAt.x() < device.inner.x() || reportedAt.y() < device.inner.y())
                    ++beforeTheEdge;
                ASSERT_EQ(area->surfacePosition(QPointF(reportedAt) - device.areaOrigin),
                          expectedPixel(device, i, j, scale))
                    << "device (" << i << ", " << j << ") at " << scale;
            }
    }
    if (std::abs(QGuiApplication::primaryScreen()->devicePixelRatio() - 1.25) < 1e-9) {
        EXPECT_GT(beforeTheEdge, 0) << "no offset put an edge inside such a device pixel";
    }
}

TEST_F(PictureAreaTest, ScalePressDragAndReleasePickThePixelShown)
{
    const double scale = window.devicePixelRatioF();
    const QImage grab = window.grab().toImage();
    const DeviceArea device = deviceArea(&window, c.pictureArea, scale);
    auto send = [&](QEvent::Type type, QPoint devicePixel, Qt::MouseButtons held) {
        const QPointF local =
            QPointF(reported(devicePixel.x(), scale), reported(devicePixel.y(), scale)) -
            device.areaOrigin;
        QMouseEvent event(type, local, c.pictureArea->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(c.pictureArea, &event);
    };
    auto shownFields = [&](QPoint devicePixel) {
        const QRgb p = grab.pixel(devicePixel);
        return texts(qRed(p), qGreen(p), qBlue(p));
    };
    const QRect r = device.rect;
    const QPoint corners[] = {
        r.topLeft(), r.bottomRight(), {r.right(), r.top()}, {r.left(), r.bottom()}};
    for (int k = 0; k < 40; ++k) {
        // Spread over the area, corners and edges included.
        const QPoint a =
            k < 4 ? corners[k]
                  : QPoint(r.left() + (k * 7919) % r.width(), r.top() + (k * 104729) % r.height());
        const QPoint b(r.left() + (k * 31 + 5) % r.width(), r.top() + (k * 17 + 3) % r.height());
        send(QEvent::MouseButtonPress, a, Qt::LeftButton);
        ASSERT_EQ(fields(), shownFields(a)) << "press " << k << " at " << scale;
        send(QEvent::MouseMove, b, Qt::LeftButton);
        // A move within the press's frame picks when the frame ends.
        ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().pickFrameRunning(); }));
        ASSERT_EQ(fields(), shownFields(b)) << "drag " << k << " at " << scale;
        send(QEvent::MouseButtonRelease, a, Qt::NoButton);
        ASSERT_EQ(fields(), shownFields(a)) << "release " << k << " at " << scale;
    }
}

// The loupe beside the area while the pointer hovers: for each hovered device pixel, its cells
// show the device pixels around that pixel as the window shows them, the ones of the pixel a
// press would take outlined, with that pixel's hex; it stands beside the area, never over it, and
// hovering picks nothing.
TEST_F(PictureAreaTest, ScaleTheLoupeShowsTheDevicePixelsAroundThePick)
{
    const double scale = window.devicePixelRatioF();
    const QImage grab = window.grab().toImage();
    const DeviceArea device = deviceArea(&window, c.pictureArea, scale);
    auto* loupe = window.findChild<Loupe*>();
    ASSERT_NE(loupe, nullptr);
    const QImage areaBefore = c.pictureArea->grab().toImage();
    const std::array<QString, 3> before = fields();
    const QRect r = device.rect;
    for (int k = 0; k < 12; ++k) {
        const QPoint at =
            k < 2 ? (k == 0 ? r.topLeft() : r.bottomRight())
                  : QPoint(r.left() + (k * 7919) % r.width(), r.top() + (k * 104729) % r.height());
        const QPointF local =
            QPointF(reported(at.x(), scale), reported(at.y(), scale)) - device.areaOrigin;
        QMouseEvent hover(QEvent::MouseMove, local, c.pictureArea->mapToGlobal(local), Qt::NoButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(c.pictureArea, &hover);

        // The device pixels of the pixel a press there takes, found from the window's paint.
        const QPoint pick = expectedPixel(device, at.x(), at.y(), scale);
        // Within a frame of the last move it follows at the frame's end.
        ASSERT_TRUE(test::waitUntil([&] { return LoupeProbe::shownPixel(*loupe) == pick; })) << k;
        ASSERT_TRUE(loupe->isVisible()) << k;
        QRect pickPixels;
        for (int j = r.top(); j <= r.bottom(); ++j)
            for (int i = r.left(); i <= r.right(); ++i)
                if (expectedPixel(device, i, j, scale) == pick)
                    pickPixels |= QRect(i, j, 1, 1);
        const QPoint first = pickPixels.center() - QPoint(Loupe::kCells / 2, Loupe::kCells / 2);
        EXPECT_EQ(LoupeProbe::outlinedCells(*loupe), pickPixels.translated(-first)) << k;

        const QImage shown = loupe->grab().toImage();
        const double ratio = shown.devicePixelRatio();
        for (int row = 0; row < Loupe::kCells; ++row)
            for (int column = 0; column < Loupe::kCells; ++column) {
                const QPoint d = first + QPoint(column, row);
                const QRgb expected = r.contains(d) ? grab.pixel(d) | 0xff000000u : qRgb(0, 0, 0);
                const QPointF middle = QRectF(Loupe::cellRect(column, row)).center() * ratio;
                ASSERT_EQ(shown.pixel(middle.toPoint()) | 0xff000000u, expected)
                    << "cell " << column << "," << row << " for device " << at.x() << "," << at.y()
                    << " at " << scale;
            }
        EXPECT_EQ(loupe->findChild<QLabel*>()->text().toStdString(),
                  hexColorText(c.pictureArea->surface().pixel(pick.x(), pick.y()).value()));
        const QRect area(c.pictureArea->mapToGlobal(QPoint()), c.pictureArea->size());
        EXPECT_FALSE(loupe->frameGeometry().intersects(area)) << "the loupe covers the area";
    }
    EXPECT_EQ(fields(), before) << "hovering picked";
    EXPECT_EQ(c.pictureArea->grab().toImage(), areaBefore) << "the loupe painted into the area";

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(c.pictureArea, &leave);
    EXPECT_FALSE(loupe->isVisible());
}

// A pointer reports moves far faster than a screen shows frames, and a held arrow key repeats on
// its own clock: the loupe moves and repaints at most once per frame, and after the last report
// shows where the pointer or the cross stopped.
TEST_F(PictureAreaTest, TheLoupeFollowsFastMovesOncePerFrameAndEndsWhereTheyStopped)
{
    auto* loupe = window.findChild<Loupe*>();
    ASSERT_NE(loupe, nullptr);
    struct Counter : QObject
    {
        int paints = 0, moves = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            moves += event->type() == QEvent::Move;
            return false;
        }
    };
    constexpr int kMoves = 60;
    const QPoint start(c.pictureArea->surface().width() / 2, 10);
    auto hover = [&](int i) {
        const QPointF at =
            QPointF(start + QPoint(PictureArea::kBorder + i, PictureArea::kBorder + i));
        QMouseEvent move(QEvent::MouseMove, at, c.pictureArea->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, {});
        QApplication::sendEvent(c.pictureArea, &move);
    };
    auto repeatDown = [&](int) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(c.pictureArea, &repeat);
    };
    struct Case
    {
        const char* what;
        std::function<void(int)> report;
        QPoint last;
    };
    const std::array<Case, 2> cases = {
        Case{"hover", hover, start + QPoint(kMoves - 1, kMoves - 1)},
        Case{"repeating key", repeatDown, c.pictureArea->pickCross() + QPoint(0, kMoves)},
    };
    c.pictureArea->setFocus(Qt::TabFocusReason);
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        QTest::qWait(2 * frameMilliseconds(&window)); // the frames of the last case have ended
        Counter counter;
        loupe->installEventFilter(&counter);
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < kMoves; ++i) {
            t.report(i);
            QCoreApplication::processEvents(); // the event loop turns between two reports
        }
        const int frames = 2 + int(elapsed.elapsed() / frameMilliseconds(&window));
        EXPECT_GT(kMoves, frames) << "too slow to tell frames from moves";
        EXPECT_LE(counter.paints, frames);
        EXPECT_LE(counter.moves, frames);
        EXPECT_TRUE(test::waitUntil([&] { return LoupeProbe::shownPixel(*loupe) == t.last; }));
        EXPECT_TRUE(loupe->isVisible());
        loupe->removeEventFilter(&counter);
    }
}

TEST_F(PictureAreaTest, TheLoupeFollowsTheKeyboardCrossAndCanBeSwitchedOff)
{
    auto* loupe = window.findChild<Loupe*>();
    ASSERT_NE(loupe, nullptr);
    c.pictureArea->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    EXPECT_TRUE(loupe->isVisible());
    EXPECT_EQ(LoupeProbe::shownPixel(*loupe), c.pictureArea->pickCross());
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(LoupeProbe::shownPixel(*loupe), c.pictureArea->pickCross());

    ASSERT_TRUE(test::chooseMenuItem(window, c.loupeAction));
    EXPECT_FALSE(c.loupeAction->isChecked());
    EXPECT_FALSE(loupe->isVisible());
    c.pictureArea->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    EXPECT_FALSE(loupe->isVisible()) << "switched off, it stays away";
}

TEST(Loupe, SwitchedOffItStaysOffInTheNextRun)
{
    {
        MainWindow first;
        first.keepColorsBetweenRuns();
        ASSERT_TRUE(test::showWindow(first));
        ASSERT_TRUE(first.controls().loupeAction->isChecked()) << "on at first";
        ASSERT_TRUE(test::chooseMenuItem(first, first.controls().loupeAction));
    }
    MainWindow next;
    next.keepColorsBetweenRuns();
    EXPECT_FALSE(next.controls().loupeAction->isChecked());
}

} // namespace
} // namespace velmora
