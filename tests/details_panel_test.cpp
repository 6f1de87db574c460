// The details panel on the real window: opened from Options, docked beside the window's own
// content, following every change of the current and the background color, editing through the
// channel fields, showing every text whole in every language, and giving back the window exactly
// as it was when it closes.

#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color/contrast.h"
#include "color/css_names.h"
#include "qstring_printer.h"
#include "test_support.h"
#include "widgets/loupe.h"
#include "widgets/picture_area.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/details_panel.h"
#include "window/kept_settings.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTranslator>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace velmora {
namespace {

using test::rgb;

class DetailsPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        ASSERT_TRUE(test::chooseMenuItem(window, c.detailsAction));
        ASSERT_TRUE(test::waitUntil([&] { return panel.isVisible(); }));
    }

    template <typename T> T* find(const char* name)
    {
        T* found = panel.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QDoubleSpinBox* spin(const char* space, int i)
    {
        return find<QDoubleSpinBox>(QStringLiteral("details_%1_%2").arg(space).arg(i).toLatin1());
    }
    std::vector<double> figures(const char* space)
    {
        return {spin(space, 0)->value(), spin(space, 1)->value(), spin(space, 2)->value()};
    }
    QString text(const char* name)
    {
        if (auto* line = panel.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return line->text();
        return find<QLabel>(name)->text();
    }
    void setColor(ColorValue color) { window.editor().writeColor(color, ColorStep::Typing); }
    ColorValue fieldsColor()
    {
        const auto channels = window.editor().channels();
        EXPECT_TRUE(channels.has_value());
        return channels ? rgb((*channels)[0], (*channels)[1], (*channels)[2]) : ColorValue();
    }
    // Selects the spin box's text and types over it, as a user does.
    static void typeInto(QDoubleSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    std::vector<ColorBox*> scale()
    {
        std::vector<ColorBox*> boxes;
        for (int i = 0;; ++i) {
            auto* box = panel.findChild<ColorBox*>(QStringLiteral("details_scale_%1").arg(i));
            if (!box)
                return boxes;
            boxes.push_back(box);
        }
    }

    // Must stay declared before the two references below, which are initialized from it.
    MainWindow window;
    const Controls& c = window.controls();
    DetailsPanel& panel = window.detailsPanel();
};

TEST_F(DetailsPanelTest, OpensBesideTheWindowsContentAndClosesWithF3OrItsCloseBox)
{
    EXPECT_TRUE(c.detailsAction->isChecked());
    EXPECT_TRUE(panel.isVisible());
    // A part of the window, right of its own content, which stays whole where it always was.
    EXPECT_EQ(panel.window(), &window);
    auto* client = window.findChild<QWidget*>(QStringLiteral("client"));
    const QRect content(client->mapTo(&window, QPoint()), client->size());
    const QRect docked(panel.mapTo(&window, QPoint()), panel.size());
    EXPECT_GT(docked.left(), content.right());
    EXPECT_TRUE(window.rect().contains(docked));
    EXPECT_EQ(content.topLeft(), QPoint(0, window.menuBar()->height()));
    EXPECT_EQ(client->visibleRegion().boundingRect(), client->rect()) << "the content scrolls";

    spin("hsv", 0)->setFocus();
    QTest::keyClick(spin("hsv", 0), Qt::Key_F3);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(c.detailsAction->isChecked());

    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_TRUE(panel.isVisible());
    panel.close();
    EXPECT_FALSE(c.detailsAction->isChecked());
}

TEST_F(DetailsPanelTest, ClosedItGivesBackTheWindowPixelForPixel)
{
    c.detailsAction->setChecked(false);
    ASSERT_TRUE(test::waitUntil([&] { return !panel.isVisible(); }));
    const QSize size = window.size();
    const QPoint place = window.pos();
    const QImage closed = window.grab().toImage();
    c.detailsAction->setChecked(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.isVisible(); }));
    EXPECT_EQ(window.height(), size.height());
    EXPECT_EQ(window.width(), size.width() + panel.width() +
                                  window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent,
                                                              nullptr, &window));
    c.detailsAction->setChecked(false);
    EXPECT_TRUE(test::waitUntil([&] { return window.size() == size; }));
    EXPECT_EQ(window.pos(), place);
    EXPECT_EQ(window.grab().toImage(), closed);
}

// Shown for a keyboard pick, the loupe stands beside the window, over none of its controls and
// none of the panel's.
TEST_F(DetailsPanelTest, TheLoupeCoversNeitherTheWindowNorThePanel)
{
    c.pictureArea->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.pictureArea, Qt::Key_Right);
    auto* loupe = window.findChild<Loupe*>();
    ASSERT_NE(loupe, nullptr);
    ASSERT_TRUE(loupe->isVisible());
    EXPECT_FALSE(loupe->frameGeometry().intersects(window.frameGeometry()))
        << "the loupe at " << loupe->frameGeometry().x() << "," << loupe->frameGeometry().y()
        << " covers the window at " << window.frameGeometry().x() << ","
        << window.frameGeometry().y() << " " << window.frameGeometry().width() << " x "
        << window.frameGeometry().height();
}

TEST_F(DetailsPanelTest, ShowsTheColorInEveryFormAfterEveryChange)
{
    test::typeOver(c.redField, "26");
    test::typeOver(c.greenField, "43");
    test::typeOver(c.blueField, "60");
    EXPECT_EQ(figures("hsv"), (std::vector<double>{210, 56.7, 23.5}));
    EXPECT_EQ(figures("hsl"), (std::vector<double>{210, 39.5, 16.9}));
    EXPECT_EQ(figures("oklch"), (std::vector<double>{28.26, 0.03883, 249.34}));
    EXPECT_EQ(text("details_hex"), "#1A2B3C");
    EXPECT_EQ(text("details_rgb"), "rgb(26, 43, 60)");
    EXPECT_EQ(text("details_hsl"), "hsl(210, 39.5%, 16.9%)");
    EXPECT_EQ(text("details_oklch"), "oklch(28.26% 0.03883 249.34)");
    EXPECT_EQ(text("details_name"), "near midnightblue"); // #191970, nearest in OKLab

    // A slot click, and the panel follows it to a named color.
    window.storedColors().setSlot(3, rgb(0, 0, 128));
    QTest::mouseClick(c.storedSlots[3], Qt::LeftButton);
    EXPECT_EQ(text("details_name"), "navy");
    EXPECT_EQ(text("details_oklch"), "oklch(27.11% 0.18789 264.05)");
    EXPECT_EQ(figures("hsv"), (std::vector<double>{240, 100, 50.2}));
}

TEST_F(DetailsPanelTest, AnEditSetsTheColorThroughTheChannelFieldsAsASlotClickDoes)
{
    setColor(rgb(0, 0, 128));
    // Created after the starting color is set, so it counts only the passes the typing causes.
    QSignalSpy passes(&window.editor(), &ColorEditor::colorShown);
    std::vector<QString> writes;
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField})
        QObject::connect(field, &QLineEdit::textChanged, &panel,
                         [&writes, field] { writes.push_back(field->objectName()); });

    // Navy has full saturation, so up to 50% lightness blue is twice the lightness: 5% gives 0.1 *
    // 255 = 25.5, rounded to 26, and 50% gives 255.
    typeInto(spin("hsl", 2), "50");
    const ColorValue expected = fromHsl({240, 1, 0.5}); // hsl(240, 100%, 50%)
    EXPECT_EQ(fieldsColor(), expected);
    EXPECT_EQ(c.swatch->color(), expected);
    EXPECT_EQ(c.hexField->text(), "0000FF");
    // Typing "5" then "50": each keystroke writes the fields that change (only blue here, from
    // 128 to 26, then to 255), each write one pass.
    EXPECT_EQ(writes, (std::vector<QString>{"txtblue", "txtblue"}));
    EXPECT_EQ(passes.count(), int(writes.size()));
    EXPECT_EQ(figures("hsv"), (std::vector<double>{240, 100, 100}));
    EXPECT_EQ(window.history().undoText(), "Color Details");

    // The box typed in keeps what was typed, even where the color cannot show it: a hue for grey.
    setColor(kWhite);
    // White has no saturation, so every hue gives white again and the color stays put. The HSL hue
    // is worked out from that color and shows 0, while the typed 120 remains.
    typeInto(spin("hsv", 0), "120");
    EXPECT_EQ(fieldsColor(), kWhite);
    EXPECT_EQ(spin("hsv", 0)->value(), 120);
    EXPECT_EQ(spin("hsl", 0)->value(), 0);
}

TEST_F(DetailsPanelTest, EveryShownFigureTypedBackGivesTheSameColor)
{
    for (ColorValue color : {rgb(26, 43, 60), rgb(1, 228, 0), rgb(239, 0, 0), rgb(0, 228, 245)}) {
        SCOPED_TRACE(hexColorText(color));
        for (const char* space : {"hsv", "hsl", "oklch"}) {
            // Set anew for each space, so one space's edit cannot carry over into the next.
            setColor(color);
            // The shown figure is rounded, for instance 56.7 for 34 / 60 = 56.67, and typing it
            // back must still land on the same channels.
            const QString shown = spin(space, 1)->cleanText();
            typeInto(spin(space, 1), shown);
            EXPECT_EQ(fieldsColor(), color) << space;
        }
    }
}

TEST_F(DetailsPanelTest, ContrastSamplesFiguresAndVerdictsFollowBothColors)
{
    setColor(kWhite);
    ASSERT_TRUE(test::chooseMenuItem(window, c.setBackgroundAction));
    setColor(rgb(0xEF, 0, 0));
    // 4.4997:1 is cut, never rounded up past its failed verdict.
    EXPECT_EQ(text("details_ratio"), "Contrast ratio: 4.49:1");
    auto* sample = find<QLabel>("details_sample_0");
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(0xEF, 0, 0));
    EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(Qt::white));
    auto* reverse = find<QLabel>("details_sample_1");
    EXPECT_EQ(reverse->palette().color(QPalette::WindowText), QColor(Qt::white));

    // The nearest passing colors: the same OKLCH hue and chroma, the lightness moved least
    // (darker here) until 4.5:1 and 7:1 are reached. A click makes one current.
    auto* aa = find<ColorBox>("details_passing_0");
    auto* aaa = find<ColorBox>("details_passing_1");
    ASSERT_TRUE(aa->isVisible() && aaa->isVisible());
    EXPECT_EQ(aa->color(), rgb(0xEE, 0, 0));
    EXPECT_EQ(aaa->color(), rgb(0xB6, 0, 0));
    QTest::mouseClick(aa, Qt::LeftButton);
    EXPECT_EQ(fieldsColor(), rgb(0xEE, 0, 0));
    EXPECT_EQ(text("details_ratio"), "Contrast ratio: 4.53:1");
    EXPECT_FALSE(aa->isVisible()); // the current color passes now

    // A new background changes the figures at once, the current color staying as it is.
    setColor(rgb(128, 128, 128));
    ASSERT_TRUE(test::chooseMenuItem(window, c.setBackgroundAction));
    EXPECT_EQ(text("details_ratio"), "Contrast ratio: 1.00:1");
    EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(128, 128, 128));
    setColor(rgb(128, 0, 0));
    EXPECT_EQ(text("details_ratio"), "Contrast ratio: 2.77:1"); // 2.7725:1
    EXPECT_FALSE(aaa->isVisible()); // neither black nor white reaches 7:1 on mid grey
}

TEST_F(DetailsPanelTest, TintsAndShadesMakeAColorCurrentAndCopyAsCssVariables)
{
    setColor(rgb(70, 130, 180));
    std::vector<ColorBox*> boxes = scale();
    ASSERT_EQ(boxes.size(), 11u);
    // Steps of a sixth of the way to white and to black in OKLab.
    const std::vector<std::string> expected = {"#E0EAF3", "#C1D5E7", "#A2C0DA", "#84ABCE",
                                               "#6696C1", "#4682B4", "#35658C", "#254967",
                                               "#152F44", "#071623", "#010307"};
    std::vector<std::string> shown;
    for (const ColorBox* box : boxes)
        shown.push_back(hexColorText(box->color()));
    EXPECT_EQ(shown, expected);

    find<QSpinBox>("details_steps")->setValue(2);
    boxes = scale();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[2]->color(), rgb(70, 130, 180));

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(find<QPushButton>("details_copy_variables"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ":root {\n"
                                                    "  --color-100: #C1D5E7;\n"
                                                    "  --color-200: #84ABCE;\n"
                                                    "  --color-300: #4682B4;\n"
                                                    "  --color-400: #254967;\n"
                                                    "  --color-500: #071623;\n"
                                                    "}\n");

    // Its colors are the panel's to show: a color dropped on one would change nothing.
    EXPECT_FALSE(boxes[0]->acceptDrops());

    const ColorValue tint = boxes[0]->color();
    QTest::mouseClick(boxes[0], Qt::LeftButton);
    EXPECT_EQ(fieldsColor(), tint);
}

TEST_F(DetailsPanelTest, TheHslCopyPastedBackGivesTheSameColor)
{
    setColor(rgb(26, 43, 60));
    QTest::mouseClick(find<QPushButton>("details_hsl_copy"), Qt::LeftButton);
    // The rounded text is still exact enough: 0.169 * 1.395 * 255 = 60.1 and 0.169 * 0.605 * 255 =
    // 26.1, with green halfway at 43.1, which round to 60, 26 and 43.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hsl(210, 39.5%, 16.9%)");
    // Moves away from the copied color, so only the paste can bring it back.
    setColor(kWhite);
    c.hexField->setFocus();
    c.hexField->selectAll();
    QTest::keySequence(c.hexField, QKeySequence::Paste);
    EXPECT_EQ(c.hexField->text(), "1A2B3C");
}

// Each "Copy" puts its text on the clipboard with the color itself beside it, and nothing copied
// earlier (here a picture) stays there.
TEST_F(DetailsPanelTest, EachCopyButtonCopiesItsTextWithTheColorBesideIt)
{
    struct Copy
    {
        const char* button;
        const char* text;
    };
    static constexpr std::array<Copy, 4> kCopies = {{
        {"details_hex_copy", "#1A2B3C"},
        {"details_rgb_copy", "rgb(26, 43, 60)"},
        {"details_hsl_copy", "hsl(210, 39.5%, 16.9%)"},
        {"details_oklch_copy", "oklch(28.26% 0.03883 249.34)"},
    }};
    QClipboard* clipboard = QGuiApplication::clipboard();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    setColor(rgb(26, 43, 60));
    for (const Copy& copy : kCopies) {
        clipboard->setImage(picture);
        QTest::mouseClick(find<QPushButton>(copy.button), Qt::LeftButton);
        const QMimeData* data = clipboard->mimeData();
        EXPECT_EQ(data->formats(), QStringList({"text/plain", "application/x-color"}))
            << copy.button;
        EXPECT_EQ(data->text(), copy.text) << copy.button;
        EXPECT_EQ(data->colorData().value<QColor>(), QColor(26, 43, 60)) << copy.button;
    }
}

TEST_F(DetailsPanelTest, EveryFieldAndSwatchHasAScreenReaderName)
{
    std::set<QString> names;
    int named = 0;
    for (QWidget* w : panel.findChildren<QWidget*>()) {
        if (!qobject_cast<QDoubleSpinBox*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<ColorBox*>(w) && !qobject_cast<QPushButton*>(w))
            continue;
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parent()))
            continue; // a spin box's own text field, read with the spin box
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr);
        const QString name = face->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        names.insert(name);
        ++named;
    }
    // Keeps the test from passing on a panel where the loop found few or no controls.
    EXPECT_GT(named, 30);
    // The set drops repeated names, so its size falls below the count as soon as two controls
    // share one.
    EXPECT_EQ(int(names.size()), named) << "two controls share a name";
}

// Qt's own SVG color names, an independent list of all CSS named colors but rebeccapurple.
TEST(CssNamedColors, AgreeWithQtsColorNames)
{
    int compared = 0;
    for (std::size_t i = 0; i < cssNamedColorCount(); ++i) {
        const std::string_view name = cssColorName(i);
        // A string_view need not end in a null character, so the length is passed along.
        const QColor qt = QColor::fromString(QLatin1String(name.data(), qsizetype(name.size())));
        if (name == "rebeccapurple") {
            EXPECT_EQ(colorNamed(name), rgb(0x66, 0x33, 0x99));
            continue;
        }
        ASSERT_TRUE(qt.isValid()) << name;
        EXPECT_EQ(colorNamed(name), rgb(qt.red(), qt.green(), qt.blue())) << name;
        ++compared;
    }
    // Shows that no name was left out: 147 compared here and rebeccapurple checked apart make the
    // 148 CSS names.
    EXPECT_EQ(compared, 147);
}

// Each verdict the panel can show, from the four ranges of the ratio and the nearest-color
// rows' three answers: none of them, in any language Velmora has, is cut by its label.
struct Verdicts
{
    const char* what;
    ColorValue color;
    ColorValue background;
};
constexpr std::array<Verdicts, 6> kVerdicts = {{
    {"all fail (1:1)", rgb(255, 255, 255), rgb(255, 255, 255)},
    {"large AA passes (3.25:1, white on #8080FF)", rgb(255, 255, 255), rgb(128, 128, 255)},
    {"AA passes (4.54:1, #767676 on white)", rgb(118, 118, 118), rgb(255, 255, 255)},
    {"all pass (21:1)", rgb(0, 0, 0), rgb(255, 255, 255)},
    {"no color reaches 7:1 (white on #777777)", rgb(255, 255, 255), rgb(119, 119, 119)},
    {"a nearest color (#EF0000 on white)", rgb(239, 0, 0), rgb(255, 255, 255)},
}};

class ChangingTexts : public testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        if (!GetParam().isEmpty()) {
            ASSERT_TRUE(m_translator.load(GetParam(), QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QTranslator m_translator;
};

TEST_P(ChangingTexts, EveryVerdictFitsItsLabelInEveryLanguage)
{
    MainWindow window;
    ASSERT_TRUE(test::showWindow(window));
    window.controls().detailsAction->setChecked(true);
    DetailsPanel& panel = window.detailsPanel();
    ASSERT_TRUE(test::waitUntil([&] { return panel.isVisible(); }));
    const QString name = window.controls().detailsAction->text();
    for (const Verdicts& row : kVerdicts) {
        SCOPED_TRACE(row.what);
        window.controls().backgroundBand->setColor(row.background);
        window.editor().writeColor(row.color, ColorStep::Typing);
        for (const char* label :
             {"details_name", "details_ratio", "details_normal_verdicts", "details_large_verdicts",
              "details_passing_text_0", "details_passing_text_1"}) {
            auto* shown = panel.findChild<QLabel*>(QString::fromLatin1(label));
            ASSERT_NE(shown, nullptr) << label;
            const QSize needed = shown->sizeHint();
            EXPECT_TRUE(shown->width() >= needed.width() && shown->height() >= needed.height())
                << label << " \"" << shown->text().toStdString() << "\" needs " << needed.width()
                << " x " << needed.height() << ", has " << shown->width() << " x "
                << shown->height() << " (" << name.toStdString() << ")";
        }
    }
}

// English, and every catalogue built into the program.
std::vector<QString> languages()
{
    std::vector<QString> found = {QString()};
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"velmora_*.qm"}))
        found.push_back(file.chopped(3));
    return found;
}

INSTANTIATE_TEST_SUITE_P(Languages, ChangingTexts, testing::ValuesIn(languages()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.isEmpty() ? std::string("en")
                                                         : info.param.mid(8).toStdString();
                         });

// Most starts never show the panel: its controls are built as it first opens, the sections of
// the other controllers waiting in it until then and shown below its own controls.
TEST(DetailsPanelBuilt, OnItsFirstOpeningWithTheSectionsBelowItsControls)
{
    MainWindow window;
    ASSERT_TRUE(test::showWindow(window));
    DetailsPanel& panel = window.detailsPanel();
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("details_content")), nullptr);
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("details_hex")), nullptr);
    const std::array<const char*, 3> sections = {"recent_colors", "harmonies", "vision"};
    for (const char* section : sections)
        EXPECT_NE(panel.findChild<QWidget*>(QString::fromLatin1(section)), nullptr) << section;

    window.editor().writeColor(rgb(26, 43, 60), ColorStep::Typing);
    window.controls().detailsAction->setChecked(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.isVisible(); }));
    auto* content = panel.findChild<QWidget*>(QStringLiteral("details_content"));
    ASSERT_NE(content, nullptr);
    auto* hex = content->findChild<QLineEdit*>(QStringLiteral("details_hex"));
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->text(), "#1A2B3C");
    const int below = hex->mapTo(content, QPoint(0, hex->height())).y();
    for (const char* section : sections) {
        auto* shown = content->findChild<QWidget*>(QString::fromLatin1(section));
        ASSERT_NE(shown, nullptr) << section;
        EXPECT_TRUE(shown->isVisible()) << section;
        EXPECT_GT(shown->mapTo(content, QPoint()).y(), below) << section;
    }
}

TEST(DetailsPanelKept, OpenComesBackAfterARestart)
{
    {
        MainWindow first;
        first.keepColorsBetweenRuns();
        ASSERT_TRUE(test::showWindow(first));
        EXPECT_FALSE(first.detailsPanel().isVisible());
        first.controls().detailsAction->setChecked(true);
        first.close();
    }
    MainWindow second;
    second.keepColorsBetweenRuns();
    EXPECT_TRUE(second.controls().detailsAction->isChecked());
    ASSERT_TRUE(test::showWindow(second));
    EXPECT_TRUE(test::waitUntil([&] { return second.detailsPanel().isVisible(); }));
    second.controls().detailsAction->setChecked(false);
}

// Kept open from the last run, the panel's first frame is its finished one: nothing in it is
// laid out anew once the window has painted.
TEST(DetailsPanelKept, OpenAtStartIsLaidOutBeforeTheFirstFrame)
{
    {
        MainWindow first;
        first.keepColorsBetweenRuns();
        first.controls().detailsAction->setChecked(true);
    }
    class MovesAfterFirstPaint : public QObject
    {
    public:
        MovesAfterFirstPaint() { qApp->installEventFilter(this); }
        ~MovesAfterFirstPaint() override { qApp->removeEventFilter(this); }
        bool painted = false;
        QStringList moved;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const QEvent::Type type = event->type();
            auto* widget = qobject_cast<QWidget*>(watched);
            if (type == QEvent::Paint && widget && widget->isWindow())
                painted = true;
            else if (painted && (type == QEvent::Move || type == QEvent::Resize) && widget &&
                     !widget->isWindow())
                moved << QStringLiteral("%1 %2").arg(watched->metaObject()->className(),
                                                     watched->objectName());
            return false;
        }
    } watch;
    MainWindow second;
    second.keepColorsBetweenRuns();
    ASSERT_TRUE(test::showWindow(second));
    ASSERT_TRUE(test::waitUntil([&] { return watch.painted; }));
    QTest::qWait(100); // what a late layout would move, it moves within this
    EXPECT_TRUE(watch.moved.isEmpty()) << watch.moved.join(u", ").toStdString();
    second.controls().detailsAction->setChecked(false);
}

} // namespace
} // namespace velmora
