// Holds the window against a second, hand-written copy of its geometry (tests/data/
// layout_golden.tsv), so that a slip in the table the window is built from cannot pass unseen.
// The window is reached only through objectNames and Qt's own widget API.
#include "window/main_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

// Failures print a rectangle as x,y w x h rather than as its bytes.
static void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << " x " << r.height();
}

namespace velmora {
namespace {

struct GoldenRow
{
    QString name;
    QString container;
    QRect geometry;
    std::optional<int> tabIndex; // none where Tab never stops
    QString caption;
};

// One line of the golden file as a row, or nothing where it does not read as one.
std::optional<GoldenRow> parseRow(const QString& line)
{
    const QStringList f = line.split('\t');
    if (f.size() != 8 || f[7].size() < 2 || !f[7].startsWith('"') || !f[7].endsWith('"'))
        return std::nullopt;
    std::array<int, 4> n{};
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        n[i] = f[2 + i].toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    std::optional<int> tabIndex;
    if (f[6] != "-") {
        bool isNumber = false;
        tabIndex = f[6].toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return GoldenRow{f[0], f[1], QRect(n[0], n[1], n[2], n[3]), tabIndex,
                     f[7].mid(1, f[7].size() - 2)};
}

// The rows of the golden file; a line that does not read as a row fails the test.
std::vector<GoldenRow> readGolden()
{
    QFile file(QStringLiteral(VELMORA_LAYOUT_GOLDEN));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << VELMORA_LAYOUT_GOLDEN;
        return {};
    }
    QTextStream in(&file);
    std::vector<GoldenRow> rows;
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (const std::optional<GoldenRow> row = parseRow(line))
            rows.push_back(*row);
        else
            ADD_FAILURE() << "line " << number << " is not a row: " << line.toStdString();
    }
    return rows;
}

// What a caption shows where Qt reads "&" as an access-key mark (buttons and frame titles):
// "&&" shows as one "&", a lone "&" shows nothing.
QString withoutMnemonics(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

// The caption or text a control shows, whatever its kind.
QString shownCaption(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return withoutMnemonics(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return withoutMnemonics(g->title());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text(); // without a buddy a label shows "&" as it stands
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

TEST(LayoutGolden, EveryControlStandsWhereTheGoldenFileSays)
{
    const std::vector<GoldenRow> rows = readGolden();
    ASSERT_FALSE(rows.empty());

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("client"));
    ASSERT_EQ(window.objectName(), "ZRW_main");

    std::set<QString> containers;
    std::set<QString> golden;
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_TRUE(golden.insert(row.name).second) << "twice in the golden file";
        containers.insert(row.container);
        const QWidget* w = client->findChild<QWidget*>(row.name);
        ASSERT_NE(w, nullptr) << "no control of this name";
        const QWidget* parent = w->parentWidget();
        EXPECT_TRUE(row.container == window.objectName() ? parent == client
                                                         : parent->objectName() == row.container)
            << "in " << parent->objectName().toStdString() << ", expected in "
            << row.container.toStdString();
        EXPECT_EQ(w->geometry(), row.geometry);
        EXPECT_EQ(shownCaption(w).toStdString(), row.caption.toStdString());
    }

    // No control on the window or in a frame is missing from the golden file.
    containers.erase(window.objectName());
    std::vector<const QWidget*> holders = {client};
    for (const QString& name : containers)
        holders.push_back(client->findChild<QWidget*>(name));
    for (const QWidget* holder : holders) {
        ASSERT_NE(holder, nullptr);
        for (const QWidget* w : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(golden.count(w->objectName()))
                << w->objectName().toStdString() << " in " << holder->objectName().toStdString()
                << " is not in the golden file";
    }
}

// The order Tab visits the controls in, from the golden file's own column: a changed focus index
// in the window's table fails here.
TEST(LayoutGolden, TabVisitsTheControlsInTheGoldenOrder)
{
    std::vector<GoldenRow> rows = readGolden();
    std::erase_if(rows, [](const GoldenRow& row) { return !row.tabIndex; });
    ASSERT_FALSE(rows.empty());
    std::sort(rows.begin(), rows.end(),
              [](const GoldenRow& a, const GoldenRow& b) { return *a.tabIndex < *b.tabIndex; });
    std::vector<std::string> expected;
    for (const GoldenRow& row : rows)
        expected.push_back(row.name.toStdString());

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("client"));
    QWidget* first = client->findChild<QWidget*>(rows.front().name);
    ASSERT_NE(first, nullptr);
    std::vector<std::string> chain;
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && client->isAncestorOf(w))
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != first);
    EXPECT_EQ(chain, expected);
}

} // namespace
} // namespace velmora
