#pragma once
// What the widget tests share: small colors and pictures, and what they do to the window as a
// user would: open it, choose menu items with the mouse, answer a modal box or a file dialog.

#include "color/color_value.h"
#include "color_test_support.h"
#include "selector/picture_source.h"
#include "window/main_window.h"
#include "window/messages.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <sys/stat.h>

namespace velmora::test {

// The button-face grey that every test surface starts with.
inline constexpr ColorValue kGrey = rgb(212, 208, 200);

// The picture encoded as a file of that format would hold it.
// Pixel (x, y) = (x mod 256, y, x div 256): every pixel of a 300 x 255 picture has its own color.
inline QImage uniquePicture()
{
    QImage picture(300, 255, QImage::Format_RGB32);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb(x & 0xFF, y, x >> 8));
    return picture;
}

inline QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Runs the event loop until the condition holds, for ASSERT_TRUE / EXPECT_TRUE: Qt Test's own
// waiting checks report nothing inside a GoogleTest test, so a wait that runs out passes there.
inline testing::AssertionResult
waitUntil(const std::function<bool()>& condition,
          std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    if (QTest::qWaitFor(condition, int(timeout.count())))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not so within " << timeout.count() << " ms";
}

// The sentence the window shows for a picture that is not shown, or an empty text.
inline QString refusal(const LoadedPicture& loaded)
{
    return loaded.problem.failed() ? Messages::pictureRefused(loaded.problem) : QString();
}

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

// Writes the bytes to a file of that name in the folder and gives its path.
inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

// A named pipe of that name in the folder, with no writer: opening it to read would wait.
inline QString makeFifo(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    return path;
}

// Runs answer on the first box or dialog of type T that opens within the next five seconds; a box
// that never opens fails the test. An answer that leaves the box open rejects it, so that a failed
// answer never leaves the test waiting on a modal box.
template <typename T> void whenBoxOpens(std::function<void(T*)> answer)
{
    auto* timer = new QTimer(qApp);
    auto* tries = new int(0);
    auto finish = [timer, tries] {
        timer->stop();
        timer->deleteLater();
        delete tries;
    };
    QObject::connect(timer, &QTimer::timeout, [finish, tries, answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<T*>(w); box && box->isVisible()) {
                finish();
                answer(box);
                if (auto* dialog = qobject_cast<QDialog*>(box); dialog && dialog->isVisible())
                    dialog->reject();
                return;
            }
        }
        if (++*tries > 250) {
            ADD_FAILURE() << "the box never opened";
            finish();
        }
    });
    timer->start(20);
}

// Enters the file's path where the dialog puts the focus (its file name field) and presses Enter,
// as a user does. While its folder loads the dialog may put back the name it opened with, so enter
// it until the dialog holds exactly that file: confirming anything else would open its own "file
// not found" box.
inline void chooseFile(QFileDialog* dialog, const QString& path)
{
    auto* nameField = qobject_cast<QLineEdit*>(dialog->focusWidget());
    if (!nameField) {
        ADD_FAILURE() << "the file dialog opened without focus in a text field";
        dialog->reject();
        return;
    }
    // The whole path at once: typed key by key, each "/" makes the dialog open that folder in its
    // list and select it.
    // A dialog with a default suffix reports the name with it, as it will save it.
    QString expected = path;
    if (!dialog->defaultSuffix().isEmpty() && QFileInfo(path).suffix().isEmpty())
        expected += QLatin1Char('.') + dialog->defaultSuffix();
    const bool typed = QTest::qWaitFor([&] {
        nameField->setText(path);
        return dialog->selectedFiles() == QStringList{expected};
    });
    if (typed) {
        QTest::keyClick(nameField, Qt::Key_Return);
    } else {
        ADD_FAILURE() << "the dialog selected " << dialog->selectedFiles().join(' ').toStdString();
        dialog->reject();
    }
}

} // namespace velmora::test
