// Hostile names and files through the real window, in one table: a picture path typed into the
// field and loaded with "Load image:", a palette named in the real file dialog of "Load Stored
// Colors...". Each answers at once with its sentence, shown as plain text in a box that fits on
// the screen, and leaves the picture and the stored colors as they were. The time each case
// took is printed; a case that hangs ends the program with its name. Then hostile loads and a
// closed window, in a process of their own: the process ends soon after, whatever was loading.
#include "selector/image_selector.h"
#include "window/controls.h"
#include "window/main_window.h"

#include "hang_guard.h"
#include "picture_fixtures.h"
#include "qstring_printer.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/stat.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class HostileInputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        ASSERT_TRUE(dir.isValid());
        loadPicture(
            write(QStringLiteral("before.png"), test::encoded(test::gradient({30, 20}), "png")));
        ASSERT_EQ(problemShown(), QString());
        for (int i = 0; i < 5; ++i) {
            test::typeOver(c.redField, QString::number(40 * i));
            QTest::mouseClick(c.storeButton, Qt::LeftButton);
        }
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(dir, name, bytes);
    }
    QString fifo(const QString& name) { return test::makeFifo(dir, name); }

    void loadPicture(const QString& path)
    {
        c.imagePathField->setText(path);
        QTest::mouseClick(c.loadImageOption, Qt::LeftButton, {},
                          QPoint(6, c.loadImageOption->height() / 2));
        // Files load on another thread: until the picture, or the sentence why not, has come.
        ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().loading(); },
                                    std::chrono::minutes(1)));
    }
    void loadPalette(const QString& path)
    {
        test::whenBoxOpens<QFileDialog>([path](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_TRUE(test::chooseMenuItem(window, c.loadStoredAction));
    }

    // The text of the problem box, checked to be plain text on the screen; the box is closed.
    QString problemShown()
    {
        QMessageBox* box = nullptr;
        if (!QTest::qWaitFor([&] { return (box = window.findChild<QMessageBox*>("problem")); },
                             200))
            return {};
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_TRUE(label && label->textFormat() == Qt::PlainText);
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()))
            << box->frameGeometry().width() << " x " << box->frameGeometry().height();
        const QString text = label ? label->text() : QString();
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }

    std::vector<ColorValue> slotColors() const
    {
        std::vector<ColorValue> colors;
        for (const ColorBox* slot : c.storedSlots)
            colors.push_back(slot->color());
        return colors;
    }
    QImage shown() const { return c.pictureArea->surface().shownImage().copy(); }

    MainWindow window;
    const Controls& c = window.controls();
    QTemporaryDir dir;
};

TEST_F(HostileInputTest, EachAnswersWithItsSentenceAndChangesNothing)
{
    const QByteArray bmp =
        test::encoded(test::gradient({200, 150}).convertToFormat(QImage::Format_RGB888), "bmp");
    const QByteArray jpeg = test::encoded(test::gradient({200, 150}), "jpeg");
    const QByteArray gif = test::gif(test::gradient({200, 150}));
    const QString notAFile = QStringLiteral("it is not a file");
    const QString picture = QStringLiteral("The picture \"%1\" could not be loaded: %2.");
    const QString palette = QStringLiteral("Could not load stored colors from \"%1\": %2.");
    const QString missing = QStringLiteral("No such file or directory");
    const QString markup = QStringLiteral("<img src=%1>").arg(dir.filePath("before.png"));

    struct Case
    {
        const char* what;
        std::function<void()> act;
        QString sentence; // what the box says; empty where the picture is taken
    };
    const QString pipe = fifo(QStringLiteral("pipe"));
    const QString cutBmp = write(QStringLiteral("cut.bmp"), bmp.left(bmp.size() / 2));
    const QString cutJpeg = write(QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2));
    const QString cutGif = write(QStringLiteral("cut.gif"), gif.left(gif.size() / 2));
    const QString bold = dir.filePath(QStringLiteral("<b>bold.png"));
    const QString noPalette = write(QStringLiteral("<b>bold.gpl"), jpeg);
    const QString photo =
        write(QStringLiteral("photo.jpg"), test::encoded(test::gradient({7360, 4912}), "jpeg"));
    const QString scanBomb =
        write(QStringLiteral("scans.jpg"), test::scanBomb(test::flat({1000, 1000}), 10000));
    const QString greyPng =
        write(QStringLiteral("grey.png"), test::greyPngHeaderOnly(16000, 16000, 8));
    const QString widePng =
        write(QStringLiteral("wide.png"), test::greyPngHeaderOnly(16385, 16384, 8));
    const QString hugeGif = write(QStringLiteral("huge.gif"), test::gifHeaderOnly(65535));
    // A name of bytes that are not UTF-8: no QString names it, the system's bytes do.
    const QByteArray notUtf8 = QFile::encodeName(dir.path()) + "/\xFF\xFE.png";
    if (FILE* file = std::fopen(notUtf8.constData(), "wb")) {
        const QByteArray png = test::encoded(test::gradient({40, 30}), "png");
        std::fwrite(png.constData(), 1, std::size_t(png.size()), file);
        std::fclose(file);
    }
    const QString tooLarge = QStringLiteral("The picture \"%1\" is too large (%2 pixels).");
    const std::vector<Case> cases = {
        {"picture: a named pipe without a writer", [&] { loadPicture(pipe); },
         picture.arg(pipe, notAFile)},
        {"picture: a folder", [&] { loadPicture(dir.path()); }, picture.arg(dir.path(), notAFile)},
        {"picture: /dev/zero", [&] { loadPicture("/dev/zero"); },
         picture.arg("/dev/zero", notAFile)},
        {"picture: /dev/urandom", [&] { loadPicture("/dev/urandom"); },
         picture.arg("/dev/urandom", notAFile)},
        {"picture: a BMP cut in half", [&] { loadPicture(cutBmp); },
         picture.arg(cutBmp, "its data ends early")},
        {"picture: a JPEG cut in half", [&] { loadPicture(cutJpeg); },
         picture.arg(cutJpeg, "its data ends early")},
        {"picture: a GIF cut in half", [&] { loadPicture(cutGif); },
         picture.arg(cutGif, "its data ends early")},
        {"picture: markup in the name", [&] { loadPicture(bold); }, picture.arg(bold, missing)},
        {"picture: an image tag for a path", [&] { loadPicture(markup); },
         picture.arg(markup, missing)},
        {"palette: a named pipe without a writer", [&] { loadPalette(pipe); },
         palette.arg("pipe", notAFile)},
        {"palette: /dev/zero", [&] { loadPalette("/dev/zero"); }, palette.arg("zero", notAFile)},
        {"palette: /dev/urandom", [&] { loadPalette("/dev/urandom"); },
         palette.arg("urandom", notAFile)},
        {"palette: a picture with markup in its name", [&] { loadPalette(noPalette); },
         palette.arg("<b>bold.gpl",
                     "line 1 is not \"GIMP Palette\", so this is not a GIMP palette")},
        {"picture: a JPEG of 10,000 scans", [&] { loadPicture(scanBomb); },
         picture.arg(scanBomb, "it holds more than 100 scans, which no JPEG encoder writes")},
        {"picture: a 16000 x 16000 grey PNG", [&] { loadPicture(greyPng); },
         tooLarge.arg(greyPng, "16000 x 16000")},
        {"picture: a 16385 x 16384 grey PNG", [&] { loadPicture(widePng); },
         tooLarge.arg(widePng, "16385 x 16384")},
        {"picture: a 65535 x 65535 GIF", [&] { loadPicture(hugeGif); },
         tooLarge.arg(hugeGif, "65535 x 65535")},
        {"picture: a 36 MP photo", [&] { loadPicture(photo); }, {}},
        {"picture: a name that is not UTF-8, from the command line",
         [&] { window.openPictureByName(notUtf8); },
         {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        const QImage picture = shown();
        const auto stored = slotColors();
        QElapsedTimer clock;
        clock.start();
        {
            const test::HangGuard guard(item.what, 20s);
            item.act();
        }
        const QString said = problemShown();
        std::printf("hostile input: %-45s answered in %4lld ms\n", item.what, clock.elapsed());
        EXPECT_EQ(said, item.sentence);
        EXPECT_EQ(slotColors(), stored);
        if (item.sentence.isEmpty())
            EXPECT_NE(shown(), picture) << "the photo shows";
        else
            EXPECT_EQ(shown(), picture);
    }
}

TEST_F(HostileInputTest, ALongOrBinaryNameIsCutInTheMiddleAndTheBoxStaysOnTheScreen)
{
    // Control characters, a direction override, and a folder name longer than any line.
    const QString name = QStringLiteral("start\n\x1b[31m\u202Egnp.") + QString(3000, u'x') +
                         QStringLiteral("\tend.png");
    loadPicture(dir.filePath(name));
    const QString said = problemShown();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The picture \"") + dir.path().left(10)))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("end.png\" could not be loaded: File name too "
                                             "long.")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QChar(0x2026))) << "cut in the middle";
    EXPECT_LT(said.size(), 600);
    for (const QChar ch : said)
        EXPECT_TRUE(ch.isPrint()) << "U+" << std::hex << int(ch.unicode());
}

// Every question to a clipboard owner that never answers costs Qt's whole timeout (5 s): each
// user action must ask for the formats once, and then only for what is offered. Before, a paste
// asked for the formats twice and the text twice (15 s against such an owner), and "Show image
// from clipboard" without a picture asked 13 times (65 s).
TEST_F(HostileInputTest, EachClipboardActionAsksForTheFormatsOnce)
{
    const QByteArray png = test::encoded(test::gradient({4, 3}), "png");
    struct Case
    {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> offered;
        std::function<void()> act;
        QStringList fetched;
    };
    const auto pasteInto = [](QLineEdit* field) {
        return [field] {
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto choose = [](QAbstractButton* button) {
        return [button] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 6)); };
    };
    const std::vector<Case> cases = {
        {"a color pasted into the hex field",
         {{"text/plain", "#1A2B3C"}},
         pasteInto(c.hexField),
         {"text/plain"}},
        {"a picture pasted into the red field", {{"image/png", png}}, pasteInto(c.redField), {}},
        {"a path pasted into the path field",
         {{"text/plain", "x.png"}},
         pasteInto(c.imagePathField),
         {"text/plain"}},
        {"Show image from clipboard with text only",
         {{"text/plain", "x"}},
         choose(c.clipboardOption),
         {}},
        {"Refresh with a picture", {{"image/png", png}}, choose(c.refreshButton), {"image/png"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        const test::CountingMimeData* data = test::offer(item.offered);
        item.act();
        EXPECT_EQ(data->formatRequests, 1);
        EXPECT_EQ(data->dataRequests, item.fetched);
    }
    EXPECT_EQ(c.hexField->text(), "1A2B3C");
    EXPECT_EQ(c.imagePathField->text(), "x.png");
}

// ---- Closing the window while pictures load ----

// Run by ClosingTheWindowEndsTheProcess in a process of its own: the window, the picture's path
// typed and Return pressed as often as asked, the window closed, then everything ends as the
// program's own main() ends it (the window destroyed, then the application).
TEST(HostileInputChild, DISABLED_LoadsThenClosesTheWindow)
{
    MainWindow window;
    ASSERT_TRUE(test::showWindow(window));
    const Controls& c = window.controls();
    c.imagePathField->setText(qEnvironmentVariable("VELMORA_CHILD_PICTURE"));
    c.imagePathField->setFocus();
    for (int i = 0; i < qEnvironmentVariableIntValue("VELMORA_CHILD_PRESSES"); ++i)
        QTest::keyClick(c.imagePathField, Qt::Key_Return);
    // Time passes on purpose: the window closes that long after the presses, loads under way.
    QTest::qWait(qEnvironmentVariableIntValue("VELMORA_CHILD_CLOSE_AFTER_MS"));
    window.close();
    QCoreApplication::processEvents();
    std::printf("closed\n");
    std::fflush(stdout);
}

// One path of 200,000 long strokes, dashed every half unit.
QByteArray dashes()
{
    QByteArray path = "M0,0";
    quint32 state = 1;
    for (int i = 0; i < 200'000; ++i) {
        state = state * 1664525u + 1013904223u;
        path +=
            " L" + QByteArray::number(state % 4000) + "," + QByteArray::number(state / 4000 % 3000);
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"3000\"><path "
           "fill=\"none\" stroke=\"red\" stroke-width=\"9\" stroke-dasharray=\"0.5,0.5\" d=\"" +
           path + "\"/></svg>";
}

struct ClosingCase
{
    const char* what;
    QString picture;
    int presses;
    int closeAfterMs;
};

// Before, the window went at once and the process stayed: decoding stale loads for 22 s after a
// hundred presses of Return on a 36 MP TIFF (5.6 s on a JPEG), 37 s on 40,000 TIFF pages, 5 s in
// a PNG's text chunks, and for good where a drawing inside a drawing named a pipe.
TEST_F(HostileInputTest, ClosingTheWindowEndsTheProcessWhateverIsLoading)
{
    const QImage photo = test::gradient({7360, 4912});
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QByteArray pipe = fifo(QStringLiteral("inner pipe")).toUtf8();
    const ClosingCase cases[] = {
        {"a 36 MP TIFF, Return 100 times",
         write(QStringLiteral("photo.tif"), test::encoded(photo, "tiff")), 100, 0},
        {"a 36 MP JPEG, Return 100 times",
         write(QStringLiteral("photo.jpg"), test::encoded(photo, "jpeg")), 100, 0},
        {"40,000 TIFF pages", write(QStringLiteral("pages.tif"), test::tiffPages(40'000)), 1, 100},
        {"400 zTXt chunks, closed 0.5 s in",
         write(
             QStringLiteral("texts.png"),
             test::withTextChunks(test::encoded(test::gradient({64, 48}), "png"), 400, 60'000'000)),
         1, 500},
        // Qt's renderer cannot be stopped, and lays out hundreds of millions of dashes here.
        {"a drawing that takes minutes to draw", write(QStringLiteral("dashes.svg"), dashes()), 1,
         300},
        {"a drawing in a drawing naming a pipe",
         write(QStringLiteral("nested.svg"), test::svgQuartersAround(test::svgHalfPicture(pipe))),
         1, 100},
    };
    for (const ClosingCase& item : cases) {
        SCOPED_TRACE(item.what);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMORA_CHILD_PICTURE"), item.picture);
        environment.insert(QStringLiteral("VELMORA_CHILD_PRESSES"), QString::number(item.presses));
        environment.insert(QStringLiteral("VELMORA_CHILD_CLOSE_AFTER_MS"),
                           QString::number(item.closeAfterMs));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=HostileInputChild.*"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        while (!said.contains("closed\n") && child.waitForReadyRead(60'000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("closed\n")) << said.toStdString();
        QElapsedTimer clock;
        clock.start();
        const bool ended = child.waitForFinished(30'000);
        const qint64 took = clock.elapsed();
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        std::printf("closing: %-40s the process ended %5lld ms after the window\n", item.what,
                    took);
        EXPECT_TRUE(ended) << "still running 30 s after its window closed";
        if (!ended)
            continue;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << (said + child.readAllStandardOutput()).toStdString();
        // A behaviour, not a speed: the stale decodes took tens of seconds, a stopped one ends
        // within a second.
        EXPECT_LT(took, 5'000);
    }
}

} // namespace
} // namespace velmora
