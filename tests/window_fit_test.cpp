// The window on screens of every size: where the screen's free area holds it, it keeps its own
// size with the client whole and no scroll bar; where it does not, it takes the largest size that
// fits, the client scrolls (the wheel too, as Qt's scroll area does: see the end-to-end test),
// and every control reached with Tab is scrolled into view. Run on
// offscreen screens of a chosen size (tests/data/screen_*.json), one scale each.
#include "test_support.h"
#include "widgets/color_box.h"
#include "window/details_panel.h"
#include "window/layout.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace velmora {
namespace {

class WindowFit : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    // The window's own size: the client below the menu bar.
    QSize ownSize() const
    {
        return {twipsToPixels(kClientWidthTwips),
                window.menuBar()->height() + twipsToPixels(kClientHeightTwips)};
    }
    QScrollArea* scrollArea() const
    {
        return window.findChild<QScrollArea*>(QStringLiteral("client_scroll"));
    }
    QWidget* client() const { return window.findChild<QWidget*>(QStringLiteral("client")); }
    bool scrolls() const
    {
        return scrollArea()->verticalScrollBar()->isVisible() ||
               scrollArea()->horizontalScrollBar()->isVisible();
    }
    void expectWhole()
    {
        EXPECT_EQ(window.size(), ownSize());
        EXPECT_FALSE(scrolls());
        EXPECT_EQ(client()->mapTo(&window, QPoint()), QPoint(0, window.menuBar()->height()));
        EXPECT_EQ(client()->size(),
                  QSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips)));
    }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(WindowFit, WhereTheScreenHoldsItNothingChanges)
{
    const QSize room = window.screen()->availableGeometry().size();
    ASSERT_TRUE(room.expandedTo(ownSize()) == room) << "this screen is too small for the test";
    expectWhole();
    QTest::mouseClick(c.expandButton, Qt::LeftButton);
    QTest::mouseClick(c.collapseButton, Qt::LeftButton);
    EXPECT_EQ(window.frameGeometry().width(), twipsToPixels(kNarrowOuterWidthTwips));
    EXPECT_FALSE(scrolls());
}

TEST_F(WindowFit, OnATooSmallScreenEveryControlIsReachedAndScrolledIntoView)
{
    const QRect room = window.screen()->availableGeometry();
    ASSERT_GT(ownSize().height(), room.height()) << "this screen holds the whole window";
    EXPECT_TRUE(room.contains(window.frameGeometry())) << "the window leaves the screen";
    EXPECT_EQ(window.frameGeometry().height(), room.height()) << "not the largest size that fits";
    EXPECT_TRUE(scrollArea()->verticalScrollBar()->isVisible());

    // Tab walks the whole focus chain once; each control it reaches is in view.
    QWidget* viewport = scrollArea()->viewport();
    std::set<std::string> reached;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QRect shown(focused->mapTo(viewport, QPoint()), focused->size());
        EXPECT_TRUE(viewport->rect().contains(shown))
            << focused->objectName().toStdString() << " is out of view";
        reached.insert(focused->objectName().toStdString());
        if (focused == first)
            break;
    }
    for (const char* name : {"storage_31", "image_address", "browse", "size", "collapse", "expand"})
        EXPECT_TRUE(reached.count(name)) << name << " was never reached";

    // "<<" by the keyboard, down at the bottom right: the narrow window still fits the screen.
    c.collapseButton->setFocus();
    QTest::keyClick(c.collapseButton, Qt::Key_Space);
    EXPECT_LE(window.width(), room.width());
    EXPECT_TRUE(c.expandButton->isEnabled());
}

// The details panel is a part of the window, right of its content. Opened on a window that a
// window manager centred, it stays on the screen with the window, covers none of the window's
// controls, and every one of its own controls is reached with Tab and scrolled into view; closed,
// it gives the window back its size and place. Run at each scale on a 1920 x 1080 screen.
TEST_F(WindowFit, TheDetailsPanelStaysOnTheScreenAndEveryControlIsReached)
{
    const QRect room = window.screen()->availableGeometry();
    window.move(room.center() - window.frameGeometry().center() + window.pos());
    ASSERT_TRUE(test::waitUntil([&] { return room.contains(window.frameGeometry()); }));
    const QRect alone = window.frameGeometry();
    c.detailsAction->trigger();
    QWidget& panel = window.detailsPanel();
    ASSERT_TRUE(test::waitUntil([&] { return panel.isVisible(); }));
    EXPECT_TRUE(test::waitUntil([&] { return room.contains(window.frameGeometry()); }))
        << "the window leaves the screen";
    const QRect docked(panel.mapTo(&window, QPoint()), panel.size());
    const QRect content(scrollArea()->mapTo(&window, QPoint()), scrollArea()->size());
    EXPECT_TRUE(window.rect().contains(docked));
    EXPECT_FALSE(docked.intersects(content)) << "the panel covers the window's controls";

    auto* viewport = panel.findChild<QScrollArea*>()->viewport();
    std::vector<QWidget*> controls;
    for (QWidget* w : panel.findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&panel) && !w->focusProxy() &&
            !qobject_cast<QScrollBar*>(w) && viewport->isAncestorOf(w))
            controls.push_back(w);
    ASSERT_GT(controls.size(), 20u);
    std::set<QWidget*> reached;
    QWidget* first = controls.front();
    first->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 200 && reached.size() < controls.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (viewport->isAncestorOf(focused)) {
            const QRect shown(focused->mapTo(viewport, QPoint()), focused->size());
            EXPECT_TRUE(viewport->rect().contains(shown))
                << focused->objectName().toStdString() << " is out of view";
            const QRect onScreen(focused->mapToGlobal(QPoint()), focused->size());
            EXPECT_TRUE(room.contains(onScreen))
                << focused->objectName().toStdString() << " is off the screen";
            reached.insert(focused);
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (QWidget* control : controls)
        EXPECT_TRUE(reached.count(control))
            << control->objectName().toStdString() << " was never reached";

    c.detailsAction->trigger();
    EXPECT_TRUE(test::waitUntil([&] { return window.frameGeometry() == alone; }))
        << "not back as it was";
}

// A message box is a dialog with a title bar (a window-modal sheet has none under Wayland) and
// the window as its transient parent, which keeps it above the window; a dialog is wide enough
// for its whole title beside the title bar's icon and buttons.
TEST_F(WindowFit, DialogsShowTheirWholeTitleOverTheWindow)
{
    bool seen = false;
    test::whenBoxOpens<QMessageBox>([&](QMessageBox* box) {
        seen = true;
        EXPECT_EQ(box->windowType(), Qt::Dialog);
        EXPECT_EQ(box->windowTitle(), "Velmora");
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), window.windowHandle());
    });
    window.showProblem(QStringLiteral("Something failed."));
    EXPECT_TRUE(test::waitUntil([&] { return seen; }));

    seen = false;
    test::whenBoxOpens<QInputDialog>([&](QInputDialog* dialog) {
        seen = true;
        QFont title = dialog->font();
        title.setBold(true);
        const int needed =
            QFontMetrics(title).horizontalAdvance(dialog->windowTitle()) +
            4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
        EXPECT_GE(dialog->width(), needed) << dialog->windowTitle().toStdString();
    });
    window.storedColors().setSlot(2, test::rgb(18, 52, 86));
    ColorBox* slot = c.storedSlots[2];
    QContextMenuEvent ask(QContextMenuEvent::Mouse, slot->rect().center(),
                          slot->mapToGlobal(slot->rect().center()));
    QApplication::sendEvent(slot, &ask);
    QMenu* menu = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        menu = slot->findChild<QMenu*>(QStringLiteral("slot_menu"));
        return menu && menu->isVisible();
    }));
    for (QAction* item : menu->actions())
        if (item->text().remove(u'&') == "Rename...")
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    EXPECT_TRUE(test::waitUntil([&] { return seen; }));
}

TEST_F(WindowFit, MovingToAnotherScreenDecidesAgain)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "this test needs a large and a small screen";
    QScreen* large = screens[0];
    QScreen* small = screens[1];
    ASSERT_LT(small->availableGeometry().height(), ownSize().height());
    ASSERT_EQ(window.screen(), large);
    expectWhole();

    window.move(small->availableGeometry().topLeft());
    ASSERT_TRUE(test::waitUntil([&] { return window.screen() == small; }));
    // The platform applies the new size after the move has returned.
    EXPECT_TRUE(test::waitUntil([&] {
        return window.frameGeometry().height() == small->availableGeometry().height() && scrolls();
    })) << window.frameGeometry().height();

    window.move(large->availableGeometry().topLeft());
    ASSERT_TRUE(test::waitUntil([&] { return window.screen() == large; }));
    EXPECT_TRUE(test::waitUntil([&] { return window.size() == ownSize() && !scrolls(); }));
    expectWhole();
}

// A window manager may give the window another size for a moment, which the window takes back at
// once. The scroll area must not decide on a scroll bar meanwhile: where the client fits across
// (or down) in the window's own size, a bar shown while it was squeezed would stay, hiding a strip
// of the client, until the next change of size.
struct Squeeze
{
    const char* name;
    QSize by;
    Qt::Orientation bar; // the bar that the squeeze would call for
};

void PrintTo(const Squeeze& squeeze, std::ostream* out)
{
    *out << squeeze.name;
}

class SqueezedWindow : public WindowFit, public testing::WithParamInterface<Squeeze>
{
protected:
    QScrollBar* bar() const
    {
        return GetParam().bar == Qt::Horizontal ? scrollArea()->horizontalScrollBar()
                                                : scrollArea()->verticalScrollBar();
    }
};

// Counts the events of one type that reach a widget, and notes the sizes it is resized to.
class EventLog : public QObject
{
public:
    EventLog(QWidget* watched, QEvent::Type type) : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;
    std::vector<QSize> sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type) {
            ++count;
            if (m_type == QEvent::Resize)
                sizes.push_back(static_cast<QResizeEvent*>(event)->size());
        }
        return false;
    }

private:
    QEvent::Type m_type;
};

TEST_P(SqueezedWindow, TakesItsSizeBackWithoutAScrollBarThatNothingNeeds)
{
    ASSERT_FALSE(bar()->isVisible()) << "the client does not fit that way on this screen";
    const QSize own = window.size();
    const QSize squeezed = own - GetParam().by;
    EventLog resizes(&window, QEvent::Resize);
    EventLog barShows(bar(), QEvent::Show);
    // What a window manager's configure does: the platform window takes another size.
    window.windowHandle()->resize(squeezed);
    ASSERT_TRUE(test::waitUntil([&] {
        return std::count(resizes.sizes.begin(), resizes.sizes.end(), squeezed) > 0 &&
               resizes.sizes.back() == own && window.size() == own;
    })) << "the window did not take its own size back";
    EXPECT_EQ(barShows.count, 0) << "a scroll bar showed";
    EXPECT_FALSE(bar()->isVisible());
}

const Squeeze squeezes[] = {
    {"across", {100, 0}, Qt::Horizontal},
    {"down", {0, 100}, Qt::Vertical},
};

INSTANTIATE_TEST_SUITE_P(Squeezes, SqueezedWindow, testing::ValuesIn(squeezes),
                         [](const testing::TestParamInfo<Squeeze>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora
