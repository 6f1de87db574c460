#pragma once
// What the widget tests do to the window as a user would: open it, choose menu items with the
// mouse, answer a modal box.

#include "window/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::test {

inline testing::AssertionResult showWindow(MainWindow& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return testing::AssertionFailure() << "the window never showed";
    return testing::AssertionSuccess();
}

// Clicks the item's entry in the menu bar and, for an item in a list, the item in the opened
// list. The window must be shown.
inline testing::AssertionResult chooseMenuItem(MainWindow& window, QAction* item)
{
    QMenuBar* bar = window.menuBar();
    auto* menu = qobject_cast<QMenu*>(item->parent());
    QAction* entry = menu ? menu->menuAction() : item;
    const QRect entryRect = bar->actionGeometry(entry);
    if (entryRect.isEmpty())
        return testing::AssertionFailure()
               << "no menu bar entry for " << item->text().toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, entryRect.center());
    if (!menu)
        return testing::AssertionSuccess();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return testing::AssertionFailure()
               << "the list of " << menu->title().toStdString() << " did not open";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }))
        return testing::AssertionFailure() << "the list stayed open";
    return testing::AssertionSuccess();
}

// Replaces a field's text the way a user does: select all, then type (or delete).
inline void typeOver(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Runs answer on the first modal box of type T that opens within the next few seconds.
template <typename T> void whenBoxOpens(std::function<void(T*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<T*>(w); box && box->isVisible()) {
                timer->stop();
                timer->deleteLater();
                answer(box);
                // An answer that failed must not leave the test waiting on the box forever.
                if (auto* dialog = qobject_cast<QDialog*>(box); dialog && dialog->isVisible())
                    dialog->reject();
                return;
            }
        }
    });
    timer->start();
    QTimer::singleShot(5000, timer, &QObject::deleteLater);
}

} // namespace velmora::test
