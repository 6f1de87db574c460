// The window in a language whose decimal sign is a comma, with the locale really installed (the
// tests run with LOCPATH set to the locales built with them), so that the C library writes
// "39,5" where a number is written through it: every text Velmora writes for another program
// still takes the full stop and reads back to the color copied, the figures shown for reading
// take the locale's form, and the panel's spin boxes take a figure typed in either.

#include "color/color_text.h"
#include "qstring_printer.h"
#include "test_support.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <functional>
#include <set>
#include <unordered_set>

namespace velmora {
namespace {

using test::rgb;

const ColorValue kNavy = rgb(26, 43, 60);

class LocaleTest : public testing::Test
{
public:
    void SetUp() override
    {
        const QString sign = QLocale().decimalPoint();
        ASSERT_NE(sign, ".") << "the test must run with a LANG whose decimal sign is no full stop";
        // QApplication has set the C library's locale from the environment; with the locale
        // missing it stays "C" and a number written through printf shows no comma.
        std::array<char, 16> written{};
        std::snprintf(written.data(), written.size(), "%.1f", 39.5);
        ASSERT_EQ(QString::fromLocal8Bit(written.data()), "39" + sign + "5")
            << "the C library does not run in " << std::setlocale(LC_NUMERIC, nullptr)
            << ": LOCPATH must name the locales built with the tests";
        ASSERT_TRUE(test::showWindow(window));
    }

    void setColor(ColorValue color) { window.editor().writeColor(color, ColorStep::Typing); }
    ColorValue fieldsColor()
    {
        const auto channels = window.editor().channels();
        return channels ? rgb((*channels)[0], (*channels)[1], (*channels)[2]) : ColorValue();
    }
    QString copiedText() const { return QGuiApplication::clipboard()->text(); }

    // The text on the clipboard after copy() and what pasting it back into the hex field,
    // over white, makes of it. The text goes back alone, as a program that took it hands it
    // over: the color offered beside it would paste whatever the text says.
    std::pair<QString, ColorValue> copyAndPasteBack(const std::function<void()>& copy)
    {
        QGuiApplication::clipboard()->setText("left from before");
        copy();
        const QString text = copiedText();
        QGuiApplication::clipboard()->setText(text);
        setColor(kWhite);
        c.hexField->setFocus();
        c.hexField->selectAll();
        QTest::keySequence(c.hexField, QKeySequence::Paste);
        return {text, fieldsColor()};
    }

    void openDetails()
    {
        if (!c.detailsAction->isChecked()) {
            ASSERT_TRUE(test::chooseMenuItem(window, c.detailsAction));
        }
        ASSERT_TRUE(test::waitUntil([this] {
            const auto* field = window.findChild<QLineEdit*>("details_hex");
            return field && field->isVisible();
        }));
    }
    template <typename T> T* find(const QString& name)
    {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Chooses the item of a stored slot's own menu, as a right click opens it.
    void chooseInSlotMenu(int slot, int item)
    {
        ColorBox* box = c.storedSlots[std::size_t(slot)];
        const QPoint center = box->rect().center();
        QContextMenuEvent ask(QContextMenuEvent::Mouse, center, box->mapToGlobal(center));
        QApplication::sendEvent(box, &ask);
        QMenu* menu = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            menu = box->findChild<QMenu*>("slot_menu");
            return menu && menu->isVisible();
        }));
        QList<QAction*> items = menu->actions();
        items.removeIf([](const QAction* a) { return a->isSeparator(); });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(items[item]).center());
        // The closed menu goes, so that the next one asked for is the one found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainWindow window;
    const Controls& c = window.controls();
    int storedSlot = 0; // where the next store goes
};

struct CopyForm
{
    const char* name;
    std::function<void(LocaleTest&)> copy;
    const char* navyText; // what it copies for #1A2B3C
};

// Every way the window copies the current color as text, named as the user finds it.
std::vector<CopyForm> copyForms(const Controls& c)
{
    auto menuItem = [](QAction* item) {
        return [item](LocaleTest& t) { ASSERT_TRUE(test::chooseMenuItem(t.window, item)); };
    };
    auto slotItem = [](int item) {
        return [item](LocaleTest& t) {
            QTest::mouseClick(t.c.storeButton, Qt::LeftButton);
            t.chooseInSlotMenu(t.storedSlot++, item);
        };
    };
    auto panelCopy = [](const char* name) {
        return [name](LocaleTest& t) {
            t.openDetails();
            QTest::mouseClick(t.find<QPushButton>(QString::fromLatin1(name) + "_copy"),
                              Qt::LeftButton);
        };
    };
    return {
        {"Options / Copy hexadecimal value", menuItem(c.copyHexAction), "#1A2B3C"},
        {"Copy to clipboard",
         [](LocaleTest& t) { QTest::mouseClick(t.c.copyHexButton, Qt::LeftButton); }, "#1A2B3C"},
        {"Options / Copy RGB values as (R,G,B)", menuItem(c.copyRgbAction), "(26,43,60)"},
        {"Options / Copy as CSS rgb()", menuItem(c.copyCssRgbAction), "rgb(26, 43, 60)"},
        {"Options / Copy as CSS hsl()", menuItem(c.copyCssHslAction), "hsl(210, 39.5%, 16.9%)"},
        {"Options / Copy as CSS oklch()", menuItem(c.copyCssOklchAction),
         "oklch(28.26% 0.03883 249.34)"},
        {"slot menu / Copy as #RRGGBB", slotItem(0), "#1A2B3C"},
        {"slot menu / Copy as rgb()", slotItem(1), "rgb(26, 43, 60)"},
        {"slot menu / Copy as hsl()", slotItem(2), "hsl(210, 39.5%, 16.9%)"},
        {"details / Copy hex", panelCopy("details_hex"), "#1A2B3C"},
        {"details / Copy rgb()", panelCopy("details_rgb"), "rgb(26, 43, 60)"},
        {"details / Copy hsl()", panelCopy("details_hsl"), "hsl(210, 39.5%, 16.9%)"},
        {"details / Copy oklch()", panelCopy("details_oklch"), "oklch(28.26% 0.03883 249.34)"},
    };
}

TEST_F(LocaleTest, EveryCopyIsWrittenWithAFullStopAndPastesBackAsTheColorCopied)
{
    // Navy, whose texts are known, and colors with other decimals in every form.
    for (const ColorValue color : {kNavy, rgb(239, 0, 0), rgb(127, 127, 128), rgb(1, 254, 3)}) {
        for (const CopyForm& form : copyForms(c)) {
            SCOPED_TRACE(form.name + (" of " + hexColorText(color)));
            setColor(color);
            const auto [text, pasted] = copyAndPasteBack([&] { form.copy(*this); });
            if (color == kNavy) {
                EXPECT_EQ(text, QString::fromLatin1(form.navyText));
            }
            EXPECT_EQ(readColorText(text.toStdString()), color) << text.toStdString();
            EXPECT_EQ(pasted, color) << text.toStdString();
        }
    }
}

TEST_F(LocaleTest, ThePanelsCssFieldsAndTheSwatchsColorTextsAreAsCopied)
{
    openDetails();
    setColor(kNavy);
    const std::pair<const char*, const char*> fields[] = {
        {"details_hex", "#1A2B3C"},
        {"details_rgb", "rgb(26, 43, 60)"},
        {"details_hsl", "hsl(210, 39.5%, 16.9%)"},
        {"details_oklch", "oklch(28.26% 0.03883 249.34)"},
    };
    for (const auto& [name, text] : fields)
        EXPECT_EQ(find<QLineEdit>(name)->text(), text) << name;
    const QStringList told = c.swatch->toolTip().split('\n');
    ASSERT_GE(told.size(), 3);
    EXPECT_EQ(told.mid(0, 3),
              QStringList({"#1A2B3C", "rgb(26, 43, 60)", "hsl(210, 39.5%, 16.9%)"}));
}

TEST_F(LocaleTest, TheContrastRatioIsShownInTheLocalesForm)
{
    openDetails();
    setColor(kNavy); // 4.43:1 on the starting background #8080FF
    const QString ratio = QLocale().toString(4.43, 'f', 2);
    ASSERT_TRUE(ratio.contains(QLocale().decimalPoint()));
    EXPECT_TRUE(find<QLabel>("details_ratio")->text().contains(ratio + ":1"))
        << find<QLabel>("details_ratio")->text().toStdString();
    EXPECT_TRUE(c.swatch->toolTip().contains(ratio + ":1")) << c.swatch->toolTip().toStdString();
}

// HSL saturation, OKLCH chroma and OKLCH hue: one, five and two decimals.
struct TypedFigure
{
    const char* box;
    const char* typed;
    double value;
};

TEST_F(LocaleTest, APanelFigureIsTakenTypedOrPastedWithEitherDecimalSign)
{
    openDetails();
    const TypedFigure figures[] = {
        {"details_hsl_1", "50.5", 50.5},         {"details_hsl_1", "50,5", 50.5},
        {"details_hsl_1", "50.5%", 50.5}, // as hsl() writes it
        {"details_oklch_1", "0.04125", 0.04125}, {"details_oklch_1", "0,04125", 0.04125},
        {"details_oklch_2", "120.75", 120.75},   {"details_oklch_2", "120,75", 120.75},
    };
    for (const bool paste : {false, true}) {
        for (const TypedFigure& f : figures) {
            SCOPED_TRACE(testing::Message()
                         << f.box << (paste ? " pasted " : " typed ") << f.typed);
            setColor(kNavy);
            auto* box = find<QDoubleSpinBox>(f.box);
            box->setFocus();
            box->selectAll();
            if (paste) {
                QGuiApplication::clipboard()->setText(f.typed);
                QTest::keySequence(box, QKeySequence::Paste);
            } else {
                QTest::keyClicks(box, f.typed);
            }
            EXPECT_DOUBLE_EQ(box->value(), f.value);
            // Shown as the locale writes it, and the color follows the figure.
            EXPECT_EQ(box->cleanText(), QLocale().toString(f.value, 'f', box->decimals()));
            EXPECT_NE(fieldsColor(), kNavy);
        }
    }
}

// tests/css_check.py parses the sheet with tinycss2 and lists the declarations of its one rule.
QStringList parsedStyleSheet(const QString& sheet)
{
    QProcess parser;
    parser.start(QStringLiteral(VELMORA_PYTHON), {QStringLiteral(VELMORA_CSS_CHECK)});
    parser.write(sheet.toUtf8());
    parser.closeWriteChannel();
    EXPECT_TRUE(parser.waitForFinished(20000));
    EXPECT_EQ(parser.exitCode(), 0) << parser.readAllStandardError().toStdString();
    return QString::fromUtf8(parser.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(LocaleTest, CssVariablesAreAStyleSheetWithOneVariablePerDistinctColor)
{
    openDetails();
    // Every shade of black is black and every tint of white white; navy's eleven all differ.
    for (const ColorValue color : {kBlack, kWhite, kNavy}) {
        SCOPED_TRACE(hexColorText(color));
        setColor(color);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(find<QPushButton>("details_copy_variables"), Qt::LeftButton);
        QStringList expected = {"selector :root"};
        std::unordered_set<ColorValue> seen;
        for (int i = 0;; ++i) {
            auto* box = window.findChild<ColorBox*>(QStringLiteral("details_scale_%1").arg(i));
            if (!box)
                break;
            if (seen.insert(box->color()).second)
                expected << QStringLiteral("--color-%1: %2")
                                .arg(100 * seen.size())
                                .arg(QString::fromStdString(hexColorText(box->color())));
        }
        EXPECT_EQ(parsedStyleSheet(copiedText()), expected) << copiedText().toStdString();
        EXPECT_EQ(expected.size() - 1, color == kNavy ? 11 : 6);
    }
}

} // namespace
} // namespace velmora
