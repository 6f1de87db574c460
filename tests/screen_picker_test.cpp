// The screen pick through the desktop portal, on a private session bus (the test runs inside
// dbus-run-session). A stand-in portal owns the portal's name there and answers as each case
// needs: at once or never, on the predicted request object or another one, with a good or a
// malformed answer, with a D-Bus error, or by leaving the bus. The window runs offscreen with
// XDG_SESSION_TYPE=wayland, so the pick must take the portal whatever Qt's platform.

#include "pick/screen_picker.h"
#include "pick/x11_screen_grab.h"
#include "test_support.h"
#include "widgets/color_box.h"
#include "widgets/qt_color.h"
#include "window/controls.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

// Failures show the texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace velmora {
namespace {

using namespace std::chrono_literals;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One Response signal's arguments: the documented ones are a uint and a{sv}.
using Answer = QVariantList;

// Builds the D-Bus structure (ddd) by marshalling: the three doubles have to stand between
// beginStructure() and endStructure(), or they would be separate values and not the one structure
// that a color entry holds. The range is not checked, so a case can send NaN or infinity through
// here.
QVariant rgbStruct(double r, double g, double b)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << r << g << b;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

// Response 0 reports success. The literal is 0u because the first argument has to travel as a
// D-Bus uint; the response_of_another_type case sends int(0) to show that the difference matters.
Answer picked(double r, double g, double b)
{
    return {0u, QVariant::fromValue(QVariantMap{{QStringLiteral("color"), rgbStruct(r, g, b)}})};
}

// Wrapping the map with fromValue makes it one argument of the signal. An empty map stays an
// argument of its own, which differs from the no_results case, where the second argument is
// absent.
Answer withResults(uint response, const QVariantMap& results)
{
    return {response, QVariant::fromValue(results)};
}

// #123456 as the portal gives it.
Answer navy()
{
    // The portal's channels run from 0 to 1, so 0x12 is sent as 18 / 255, about 0.071. The pick
    // has to scale that back to exactly 18, and likewise to 52 and 86, the texts the tests
    // compare.
    return picked(0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0);
}

// The object on which the stand-in signals a marker after its answers: the bus keeps one
// sender's messages in order, so once the marker has reached the window's connection, they have.
const QString kMarkerPath = QStringLiteral("/org/freedesktop/portal/desktop/request/marker");

// Counts the marker signals that reached the window's connection.
class Marker : public QObject
{
    Q_OBJECT
public:
    int heard = 0;
public slots:
    void hear() { ++heard; }
};

// The portal's front end as far as the pick needs it: PickColor and Request.Close.
class StandInPortal : public QDBusVirtualObject
{
public:
    enum class Path { Predicted, Other };
    // How a call is replied to: with its request object, with a D-Bus error, or not at all.
    enum class Reply { Handle, Error, None };

    // One PickColor call as it arrived, with the request path chosen for it. Tests keep that path
    // to answer the request later, even after it has ended.
    struct Call
    {
        QString parentWindow;
        QString request;
    };

    StandInPortal()
    {
        join();
        QDBusConnection::sessionBus().connect(QString(), kMarkerPath, kRequestInterface,
                                              QStringLiteral("Response"), &m_marker, SLOT(hear()));
    }

    ~StandInPortal() override { leave(); }

    // Takes the portal's name on a connection of its own.
    void join()
    {
        static int connections = 0;
        m_name = QStringLiteral("stand-in portal %1").arg(++connections);
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name);
        m_bus->registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                     QDBusConnection::SubPath);
        m_bus->registerService(kService);
    }

    // Leaves the bus as a portal that exits does: its name goes, and the calls it has not
    // replied to get the bus's error.
    void leave()
    {
        if (!m_bus)
            return;
        m_bus->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                QDBusConnection::UnregisterTree);
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_name);
    }

    bool isConnected() const { return m_bus && m_bus->isConnected(); }

    // How the next calls are answered: on which object, and with what right away (none: the
    // answer waits for answer()).
    Path path = Path::Predicted;
    Reply reply = Reply::Handle;
    std::optional<Answer> answerAtOnce;

    std::vector<Call> calls;
    QStringList closed;

    // Sends a Response on a request object to the caller, as the front end does.
    void answer(const QString& request, const Answer& arguments)
    {
        QDBusMessage signal = QDBusMessage::createTargetedSignal(
            m_caller, request, kRequestInterface, QStringLiteral("Response"));
        signal.setArguments(arguments);
        m_bus->send(signal);
    }

    // Waits until everything sent to the window so far has reached it: a marker sent after it
    // arrives after it.
    testing::AssertionResult delivered()
    {
        const int before = m_marker.heard;
        answer(kMarkerPath, {});
        return test::waitUntil([&] { return m_marker.heard > before; });
    }

    // Introspection describes nothing; calls are still served, because handleMessage() goes by the
    // member name.
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("Close")) {
            closed << message.path();
            connection.send(message.createReply());
            return true;
        }
        if (message.member() != QLatin1String("PickColor"))
            return false;
        m_caller = message.service();
        const auto options = qdbus_cast<QVariantMap>(message.arguments().at(1));
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request =
            path == Path::Predicted
                ? QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                      .arg(sender, options.value(QStringLiteral("handle_token")).toString())
                : QStringLiteral("/org/freedesktop/portal/desktop/request/elsewhere/%1")
                      .arg(calls.size());
        calls.push_back({message.arguments().at(0).toString(), request});
        if (reply == Reply::Error) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                         QStringLiteral("no screenshot backend")));
            return true;
        }
        // The front end may answer before its reply to the call.
        if (answerAtOnce)
            answer(request, *answerAtOnce);
        if (reply == Reply::Handle)
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        return true;
    }

private:
    QString m_name;
    std::optional<QDBusConnection> m_bus;
    QString m_caller;
    Marker m_marker;
};

// Gives each test a fresh portal and a fresh window. The usual course is startPick(), then
// portal.answer() on the last call's request, then ended() on a spy made before the pick.
class PortalPickTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The window member is already constructed when SetUp() runs, so the variable is set for
        // the pick and not for the window's construction.
        qputenv("XDG_SESSION_TYPE", "wayland");
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "no session bus: the test runs inside dbus-run-session";
        ASSERT_TRUE(portal.isConnected());
        // The name was requested over the portal's own connection, so this waits until the test's
        // connection sees it as well. A pick made earlier could find no portal.
        ASSERT_TRUE(test::waitUntil([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService);
        }));
        ASSERT_TRUE(test::showWindow(window));
        // Long enough that no pick times out while a test is still preparing its answer; the
        // timeout test sets a shorter limit itself.
        picker().setPortalTimeout(10s);
    }

    void TearDown() override { qunsetenv("XDG_SESSION_TYPE"); }

    ScreenPicker& picker() { return window.screenPicker(); }
    QAction* pickItem() const { return window.controls().pickScreenAction; }

    std::vector<QString> fields() const
    {
        const Controls& c = window.controls();
        return {c.redField->text(), c.greenField->text(), c.blueField->text()};
    }

    // Ctrl+Shift+P, then the pick is under way with its call made.
    testing::AssertionResult startPick()
    {
        // Counting from the calls made so far lets a test start a second pick. On success
        // calls.back() belongs to the pick just started.
        const size_t before = portal.calls.size();
        window.activateWindow(); // back from a message box: the shortcut acts in the active window
        if (!test::waitUntil([&] { return QApplication::activeWindow() == &window; }))
            return testing::AssertionFailure() << "the window is not active";
        QTest::keyClick(window.controls().redField, Qt::Key_P,
                        Qt::ControlModifier | Qt::ShiftModifier);
        return test::waitUntil([&] { return portal.calls.size() == before + 1; });
    }

    // The pick's end: with the color made current or with none.
    testing::AssertionResult ended(QSignalSpy& finished, int count = 1)
    {
        // The count is the total since the spy was created, so a test with two picks waits for 2.
        // Extra signals pass here; tests that forbid them compare finished.count() afterwards.
        return test::waitUntil([&] { return finished.count() >= count; });
    }

    // The text of the problem box, closed; empty where none opened.
    QString problemShown()
    {
        QString text;
        for (auto* box : window.findChildren<QMessageBox*>(QStringLiteral("problem"))) {
            // A box that was closed earlier may still be a child of the window, so only visible
            // ones count.
            if (box->isVisible()) {
                text = box->text();
                box->close();
            }
        }
        return text;
    }

    // Leaves the boxes open, so it has to be called before problemShown(), which closes them.
    int visibleProblems() const
    {
        int count = 0;
        for (auto* box : window.findChildren<QMessageBox*>(QStringLiteral("problem")))
            count += box->isVisible();
        return count;
    }

    // Declared before the window, so the portal is on the bus first and is destroyed last, after
    // the window that calls it.
    StandInPortal portal;
    MainWindow window;
};

TEST_F(PortalPickTest, AnsweredPickMakesTheColorCurrentAndTheItemShowsItPending)
{
    portal.answerAtOnce.reset();
    // The spy is made before the pick starts, or a quick finish could go unseen.
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    EXPECT_TRUE(pickItem()->isChecked()) << "a pending pick shows on its menu item";
    EXPECT_EQ(portal.calls.back().parentWindow, QString()) << "no X11 window to name here";
    portal.answer(portal.calls.back().request, navy());
    ASSERT_TRUE(ended(finished));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
    EXPECT_EQ(window.controls().hexField->text(), QStringLiteral("123456"));
    EXPECT_FALSE(pickItem()->isChecked());
    EXPECT_FALSE(picker().isPicking());
    EXPECT_EQ(problemShown(), QString());
}

// The Response is sent from inside the PickColor handler, ahead of the reply. The pick hears it
// only if it listens on the predicted path before making the call.
TEST_F(PortalPickTest, AnswerBeforeTheCallReturnsCounts)
{
    portal.answerAtOnce = navy();
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    ASSERT_TRUE(ended(finished));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
}

TEST_F(PortalPickTest, AnswerOnTheRequestTheCallReturnedCounts)
{
    portal.path = StandInPortal::Path::Other;
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    // The reply with the other path has to arrive before the answer can be heard there.
    ASSERT_TRUE(portal.delivered());
    portal.answer(portal.calls.back().request, navy());
    ASSERT_TRUE(ended(finished));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
}

struct UnpickedAnswer
{
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    Answer answer;
    const char* sentence; // empty: no message
};

void PrintTo(const UnpickedAnswer& answer, std::ostream* os)
{
    *os << answer.name;
}

class PortalAnswerTest : public PortalPickTest, public testing::WithParamInterface<UnpickedAnswer>
{
};

const char* const kMalformed =
    "The desktop's color picker gave an answer without a color, so nothing was changed.";
const char* const kOutOfRange =
    "The desktop's color picker gave a color outside the range 0 to 1, so nothing was changed.";

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalAnswerTest,
    testing::Values(
        UnpickedAnswer{"cancelled", withResults(1, {}), ""},
        UnpickedAnswer{"failed", withResults(2, {}),
                       "The desktop could not pick a color from the screen."},
        UnpickedAnswer{"no_color", withResults(0, {}), kMalformed},
        UnpickedAnswer{"color_of_another_type",
                       withResults(0, {{QStringLiteral("color"),
                                        QVariant::fromValue(QDBusVariant(QStringLiteral("red")))}}),
                       kMalformed},
        UnpickedAnswer{"not_a_number", picked(std::numeric_limits<double>::quiet_NaN(), 0.2, 0.3),
                       kMalformed},
        UnpickedAnswer{"infinite", picked(0.1, std::numeric_limits<double>::infinity(), 0.3),
                       kMalformed},
        UnpickedAnswer{"response_of_another_type",
                       {int(0), QVariant::fromValue(QVariantMap{
                                    {QStringLiteral("color"), rgbStruct(0.1, 0.2, 0.3)}})},
                       kMalformed},
        UnpickedAnswer{"no_results", {0u}, kMalformed},
        UnpickedAnswer{"unknown_response", withResults(7, {}), kMalformed},
        // As a portal counting 0..255 would send #336699.
        UnpickedAnswer{"counted_to_255", picked(51, 102, 153), kOutOfRange},
        UnpickedAnswer{"huge", picked(1e9, 1e9, 1e9), kOutOfRange},
        UnpickedAnswer{"below_zero", picked(0.2, -0.01, 0.3), kOutOfRange},
        UnpickedAnswer{"just_above_one", picked(0.2, 0.4, 1 + 0.6 / 255), kOutOfRange}),
    [](const testing::TestParamInfo<UnpickedAnswer>& info) { return info.param.name; });

TEST_P(PortalAnswerTest, ChangesNothingAndSaysWhyOnce)
{
    window.controls().hexField->setText(QStringLiteral("1A2B3C"));
    const auto before = fields();
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString request = portal.calls.back().request;
    portal.answer(request, GetParam().answer);
    ASSERT_TRUE(ended(finished));
    EXPECT_FALSE(finished.at(0).at(0).value<std::optional<ColorValue>>().has_value());
    // The same answer again is no second message.
    portal.answer(request, GetParam().answer);
    ASSERT_TRUE(portal.delivered());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(visibleProblems(), *GetParam().sentence ? 1 : 0);
    EXPECT_EQ(problemShown(), QString::fromUtf8(GetParam().sentence));
    EXPECT_EQ(fields(), before);
    EXPECT_FALSE(pickItem()->isChecked());

    ASSERT_TRUE(startPick()) << "the next pick";
    portal.answer(portal.calls.back().request, navy());
    ASSERT_TRUE(ended(finished, 2));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
}

// A portal's arithmetic may overshoot an end by less than what rounds to a channel step.
TEST_F(PortalPickTest, ColorJustBeyondTheEndsCountsAsTheEnds)
{
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    portal.answer(portal.calls.back().request, picked(1 + 0.4 / 255, -0.4 / 255, 0x56 / 255.0));
    ASSERT_TRUE(ended(finished));
    EXPECT_EQ(fields(), (std::vector<QString>{"255", "0", "86"}));
    EXPECT_EQ(problemShown(), QString());
}

TEST_F(PortalPickTest, SecondAnswerChangesNothing)
{
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString request = portal.calls.back().request;
    portal.answer(request, navy());
    ASSERT_TRUE(ended(finished));
    portal.answer(request, picked(1, 1, 1));
    ASSERT_TRUE(portal.delivered());
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(PortalPickTest, OfTwoAnswersSentTogetherOnlyTheFirstCounts)
{
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString request = portal.calls.back().request;
    portal.answer(request, navy());
    portal.answer(request, picked(1, 1, 1));
    ASSERT_TRUE(ended(finished));
    ASSERT_TRUE(portal.delivered());
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(PortalPickTest, UnansweredPickIsClosedAfterTheTimeoutAndTheNextPickWorks)
{
    // Set before the pick starts, so that this pick runs with the short limit.
    picker().setPortalTimeout(300ms);
    const auto before = fields();
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString first = portal.calls.back().request;
    ASSERT_TRUE(ended(finished));
    // Comparing the whole list also proves that Close was sent once and to no other request.
    EXPECT_TRUE(test::waitUntil([&] { return portal.closed == QStringList{first}; }))
        << portal.closed.join(u' ').toStdString();
    // The sentence is fixed text: it speaks of two minutes even with the 300 ms set here.
    EXPECT_EQ(problemShown(), QStringLiteral("The desktop's color picker did not answer for two "
                                             "minutes, so the pick was cancelled."));
    EXPECT_EQ(fields(), before);
    EXPECT_FALSE(pickItem()->isChecked());

    portal.answer(first, picked(1, 1, 1)); // too late
    // The long limit returns before the second pick, which would otherwise have only 300 ms to be
    // answered.
    picker().setPortalTimeout(10s);
    ASSERT_TRUE(startPick());
    portal.answer(portal.calls.back().request, navy());
    // The timed-out pick already gave one finished signal on this spy, so the second pick's end is
    // number 2.
    ASSERT_TRUE(ended(finished, 2));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
}

// What closes a pending request: the Esc key, another pick, an edit of the color.
TEST_F(PortalPickTest, EscClosesThePendingRequest)
{
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString request = portal.calls.back().request;
    QTest::keyClick(window.controls().greenField, Qt::Key_Escape);
    ASSERT_TRUE(ended(finished));
    EXPECT_TRUE(test::waitUntil([&] { return portal.closed == QStringList{request}; }));
    EXPECT_FALSE(pickItem()->isChecked());
    const auto before = fields();
    portal.answer(request, navy());
    ASSERT_TRUE(portal.delivered());
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(problemShown(), QString());
}

TEST_F(PortalPickTest, AnotherPickClosesThePendingOneAndOnlyItsAnswerCounts)
{
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString first = portal.calls.back().request;
    ASSERT_TRUE(startPick());
    const QString second = portal.calls.back().request;
    EXPECT_NE(first, second);
    EXPECT_TRUE(test::waitUntil([&] { return portal.closed == QStringList{first}; }));
    EXPECT_TRUE(pickItem()->isChecked());
    portal.answer(first, picked(1, 1, 1));
    portal.answer(second, navy());
    ASSERT_TRUE(ended(finished, 2));
    ASSERT_TRUE(portal.delivered());
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
    EXPECT_EQ(finished.count(), 2) << "the first pick's end, and the second's";
}

TEST_F(PortalPickTest, EditWhilePendingClosesTheRequestAndALateAnswerKeepsTheTypedColor)
{
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    const QString request = portal.calls.back().request;
    QLineEdit* hex = window.controls().hexField;
    hex->setFocus();
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("1a2b3c"));
    ASSERT_TRUE(ended(finished));
    EXPECT_TRUE(test::waitUntil([&] { return portal.closed == QStringList{request}; }));
    portal.answer(request, navy());
    ASSERT_TRUE(portal.delivered());
    EXPECT_EQ(fields(), (std::vector<QString>{"26", "43", "60"}));
    EXPECT_EQ(problemShown(), QString());
}

// A portal that quits or crashes while its picker is open, or refuses the call: said at once (the
// fixture's timeout is ten seconds), and the next pick, by a portal that has come back, works.
struct PortalGone
{
    const char* name;
    StandInPortal::Reply reply;
    bool leaves; // the portal leaves the bus once the call has reached it
    const char* sentence;
};

void PrintTo(const PortalGone& gone, std::ostream* os)
{
    *os << gone.name;
}

class PortalGoneTest : public PortalPickTest, public testing::WithParamInterface<PortalGone>
{
};

const char* const kStopped =
    "The desktop's color picker stopped before it answered, so the pick was cancelled.";

INSTANTIATE_TEST_SUITE_P(
    Portals, PortalGoneTest,
    testing::Values(
        PortalGone{"leaves_after_its_reply", StandInPortal::Reply::Handle, true, kStopped},
        PortalGone{"leaves_before_it_replies", StandInPortal::Reply::None, true, kStopped},
        PortalGone{"replies_with_an_error", StandInPortal::Reply::Error, false,
                   "The desktop's color picker answered with the error "
                   "org.freedesktop.portal.Error.Failed, so nothing was changed."}),
    [](const testing::TestParamInfo<PortalGone>& info) { return info.param.name; });

TEST_P(PortalGoneTest, IsSaidAtOnceAndTheNextPickWorks)
{
    window.controls().hexField->setText(QStringLiteral("1A2B3C"));
    const auto before = fields();
    portal.reply = GetParam().reply;
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    ASSERT_TRUE(startPick());
    if (GetParam().leaves)
        portal.leave();
    ASSERT_TRUE(ended(finished));
    EXPECT_FALSE(finished.at(0).at(0).value<std::optional<ColorValue>>().has_value());
    EXPECT_FALSE(picker().isPicking());
    EXPECT_FALSE(pickItem()->isChecked());
    EXPECT_EQ(visibleProblems(), 1);
    EXPECT_EQ(problemShown(), QString::fromUtf8(GetParam().sentence));
    EXPECT_EQ(fields(), before);

    if (GetParam().leaves)
        portal.join();
    portal.reply = StandInPortal::Reply::Handle;
    ASSERT_TRUE(test::waitUntil(
        [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService); }));
    ASSERT_TRUE(startPick()) << "the next pick";
    portal.answer(portal.calls.back().request, navy());
    ASSERT_TRUE(ended(finished, 2));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
    EXPECT_EQ(problemShown(), QString());
}

TEST_F(PortalPickTest, NoPortalOnTheBusSaysSoInOneSentence)
{
    // The stand-in leaves the bus: the call finds no portal.
    portal.leave();
    ASSERT_TRUE(test::waitUntil(
        [] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(kService); }));
    QSignalSpy finished(&picker(), &ScreenPicker::finished);
    QTest::keyClick(window.controls().redField, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(ended(finished));
    EXPECT_EQ(problemShown(),
              QStringLiteral("This desktop does not let Velmora read colors from the screen."));
    EXPECT_FALSE(pickItem()->isChecked());
}

// ---- The X11 pick's preview, over a screen image as it would have been read ----

class ScreenPreviewTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    // The magnifier: the one tooltip window on the screen.
    QWidget* magnifier() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowType() == Qt::ToolTip)
                return widget;
        return nullptr;
    }

    MainWindow window;
};

TEST_F(ScreenPreviewTest, SwatchAndMagnifierFollowThePointerAndACancelRestoresTheSwatch)
{
    ColorBox* swatch = window.controls().swatch;
    const ColorValue before = swatch->color();
    QSignalSpy finished(&window.screenPicker(), &ScreenPicker::finished);
    const QImage screen = test::uniquePicture();
    window.screenPicker().previewOver(screen);
    for (const QPoint at : {QPoint(40, 30), QPoint(250, 200)}) {
        window.screenPicker().previewAt(at);
        const ColorValue under = fromQRgb(screen.pixel(at));
        EXPECT_EQ(swatch->color(), under);
        QWidget* shown = magnifier();
        ASSERT_NE(shown, nullptr) << "no magnifier";
        // The pointer's pixel, enlarged in the middle, inside its frame.
        const QImage view = shown->grab().toImage();
        EXPECT_EQ(fromQRgb(view.pixel(view.width() / 2, view.height() / 2)), under);
    }
    window.screenPicker().cancel();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).value<std::optional<ColorValue>>().has_value());
    EXPECT_EQ(swatch->color(), before);
    EXPECT_EQ(magnifier(), nullptr);
    EXPECT_FALSE(window.screenPicker().isPicking());
}

// ---- Each move reads only the pixels it shows, and they are the screen's (the ctest runs
// repeat these under QT_SCALE_FACTOR 1 to 2) ----

// A screen of device pixels, each its own color, read through the grab's small reads; every read
// is checked against the whole image, as a grab of the whole screen would have read it.
class SmallReadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(200, 100);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        QScreen* screen = QGuiApplication::primaryScreen();
        scale = screen->devicePixelRatio();
        logical = screen->geometry();
        full = QImage(logical.size() * scale, QImage::Format_RGB32);
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                full.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
        const ScreenSource whole = imageScreen(full);
        grab.previewOver({whole.bounds,
                          [this, whole](const QRect& rect) {
                              largestRead = std::max(largestRead, rect.width() * rect.height());
                              EXPECT_TRUE(whole.bounds.contains(rect)) << "read off the screen";
                              return whole.read(rect);
                          }},
                         &host);
    }

    void TearDown() override { grab.cancel(); }

    // The device pixel the pointer at a logical point is on.
    QPoint device(QPointF global) const
    {
        return {int(std::floor(global.x() * scale + 1e-6)),
                int(std::floor(global.y() * scale + 1e-6))};
    }

    // The whole screen's color at a device pixel, black off it, as the magnifier shows it.
    QRgb fullAt(QPoint pixel) const
    {
        return full.rect().contains(pixel) ? full.pixel(pixel) : qRgb(0, 0, 0);
    }

    static QWidget* magnifier()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowType() == Qt::ToolTip)
                return widget;
        return nullptr;
    }

    QWidget host;
    X11ScreenGrab grab;
    double scale = 1;
    QRect logical;
    QImage full;
    int largestRead = 0;
};

TEST_F(SmallReadTest, PreviewMagnifierAndPickEqualTheWholeScreensPixels)
{
    constexpr int kPixels = 15, kZoom = 8; // the magnifier's pixels a side, and their size
    QSignalSpy previewed(&grab, &X11ScreenGrab::previewed);
    const QPointF last = QPointF(logical.bottomRight()) + QPointF(0.999, 0.999) - QPointF(0.5, 0.5);
    // The corners (the magnifier half off the screen) and points between logical pixels.
    for (const QPointF at : {QPointF(0, 0), last, QPointF(logical.width() - 1, 3),
                             QPointF(101.3, 57.6), QPointF(173.5, 120.25)}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x() << ", " << at.y());
        const QPoint pixel = device(at);
        grab.previewAt(at);
        ASSERT_FALSE(previewed.isEmpty());
        EXPECT_EQ(previewed.takeLast().at(0).value<ColorValue>(), fromQRgb(fullAt(pixel)));
        QWidget* shown = magnifier();
        ASSERT_NE(shown, nullptr) << "no magnifier";
        const QImage view = shown->grab().toImage();
        int wrong = 0;
        for (int j = 0; j < kPixels; ++j) {
            for (int i = 0; i < kPixels; ++i) {
                const QPoint middle(int((1 + i * kZoom + kZoom / 2) * scale),
                                    int((1 + j * kZoom + kZoom / 2) * scale));
                const QPoint under = pixel + QPoint(i - kPixels / 2, j - kPixels / 2);
                wrong += fromQRgb(view.pixel(middle)) != fromQRgb(fullAt(under));
            }
        }
        EXPECT_EQ(wrong, 0) << "magnifier pixels unlike the screen's";
    }
    EXPECT_LE(largestRead, kPixels * kPixels) << "a move read more than the magnifier shows";

    QSignalSpy finished(&grab, &X11ScreenGrab::finished);
    const QPoint local(37, 21);
    QTest::mousePress(&host, Qt::LeftButton, {}, local);
    QTest::mouseRelease(&host, Qt::LeftButton, {}, local);
    ASSERT_EQ(finished.count(), 1);
    const auto picked = finished.at(0).at(0).value<std::optional<ColorValue>>();
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, fromQRgb(fullAt(device(host.mapToGlobal(QPointF(local))))));
}

} // namespace
} // namespace velmora

#include "screen_picker_test.moc"
