// The program's style against Fusion itself, the labels fixed at their widest text, and what the
// first frame of the window loads and starts.
#include "window/appearance.h"
#include "window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace velmora {
namespace {

// ---- What the first frame costs ----
// Run in a process of its own (tests/CMakeLists.txt): anything drawn or read before would
// have loaded the plugins and started the threads already.

// How many of the process's threads belong to a thread pool, by the name Qt gives them.
int pooledThreads()
{
    int pooled = 0;
    for (const QString& thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++pooled;
    }
    return pooled;
}

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(FirstFrame, LoadsNoImagePluginAndStartsNoPooledThread)
{
    QApplication::setStyle(new StartupStyle);
    ASSERT_FALSE(imagePluginLoaded());
    ASSERT_EQ(pooledThreads(), 0);
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Painted, group boxes and picture area included.
    const QImage frame = window.grab().toImage();
    ASSERT_FALSE(frame.isNull());
    EXPECT_FALSE(imagePluginLoaded());
    EXPECT_EQ(pooledThreads(), 0);
}

// ---- The group box's frame ----

struct FrameCase
{
    const char* name;
    const char* title;
    bool checkable;
    QSize size;
};

constexpr FrameCase kFrames[] = {
    {"titled", "Edit as", false, {220, 150}},
    {"untitled_and_tall", "", false, {120, 420}},
    {"checkable_without_title", "", true, {160, 90}},
    {"wide_and_low", "Contrast with the background color", false, {640, 48}},
    {"smaller_than_its_corners", "", false, {10, 11}},
};

class GroupBoxFrame : public testing::TestWithParam<FrameCase>
{
};

QImage drawnBy(QStyle* style, const FrameCase& c)
{
    QWidget window;
    window.setStyle(style);
    auto* box = new QGroupBox(QString::fromLatin1(c.title), &window);
    box->setStyle(style);
    box->setCheckable(c.checkable);
    box->setGeometry(QRect(QPoint(5, 5), c.size));
    window.resize(c.size + QSize(10, 10));
    return window.grab().toImage();
}

// Qt's stretch of the right edge rounds its inner column a level lighter than a copy of the same
// pixels does (the left edge's it does not): one level either way, and nowhere more.
TEST_P(GroupBoxFrame, IsDrawnAsFusionDrawsItWithinALevel)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    StartupStyle startup;
    startup.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = drawnBy(fusion.get(), GetParam());
    const QImage drawn = drawnBy(&startup, GetParam());
    ASSERT_EQ(drawn.size(), expected.size());
    int furthest = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            furthest = std::max({furthest, std::abs(qRed(a) - qRed(b)),
                                 std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(furthest, 1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, GroupBoxFrame, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Labels fixed at their widest text ----

struct LabelCase
{
    const char* name;
    bool selectable;
    bool bold;
    int margin;
};

constexpr LabelCase kLabels[] = {
    {"plain", false, false, 0},
    {"selectable_and_bold", true, true, 0},
    {"with_a_margin", false, false, 4},
};

class FixedLabel : public testing::TestWithParam<LabelCase>
{
};

TEST_P(FixedLabel, TakesTheSizeOfItsWidestTextLaidOut)
{
    QLabel label;
    label.setTextInteractionFlags(GetParam().selectable ? Qt::TextSelectableByMouse
                                                        : Qt::NoTextInteraction);
    QFont font = label.font();
    font.setBold(GetParam().bold);
    label.setFont(font);
    label.setMargin(GetParam().margin);
    // Texts close in width, the widest neither first nor last.
    const QStringList texts = {
        QStringLiteral("near mediumaquamarine"),     QStringLiteral("near mediumspringgreen"),
        QStringLiteral("near lightgoldenrodyellow"), QStringLiteral("lightgoldenrodyellow"),
        QStringLiteral("near lightslategray"),       QStringLiteral("WWWWWW")};
    QSize largest;
    for (const QString& text : texts) {
        QLabel one(text);
        one.setTextInteractionFlags(label.textInteractionFlags());
        one.setFont(font);
        one.setMargin(GetParam().margin);
        largest = largest.expandedTo(one.sizeHint());
    }
    fixSizeForTexts(&label, texts);
    EXPECT_EQ(label.minimumSize(), largest);
    EXPECT_EQ(label.maximumSize(), largest);
    EXPECT_EQ(label.text(), texts.last());
}

INSTANTIATE_TEST_SUITE_P(Labels, FixedLabel, testing::ValuesIn(kLabels),
                         [](const testing::TestParamInfo<LabelCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora
