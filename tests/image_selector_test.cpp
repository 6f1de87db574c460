// The image selector in the real window: options, the "Refresh" button, the swatches with the real
// color chooser, pictures from files (typed or chosen in the real file dialog) and from the real
// clipboard, the mosaic, and picking colors with real mouse events.
#include "image_selector_access.h"
#include "picture_fixtures.h"
#include "selector/image_palette.h"
#include "selector/image_selector.h"
#include "selector/mosaic.h"
#include "selector/picture_source.h"
#include "selector/spectra.h"
#include "test_support.h"
#include "widgets/draw_surface.h"
#include "window/main_window.h"
#include "window/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace velmora {
namespace {

using test::rgb;
using test::uniquePicture;

QImage quadrants()
{
    QImage square(2, 2, QImage::Format_RGB32);
    square.setPixel(0, 0, qRgb(255, 0, 0));
    square.setPixel(1, 0, qRgb(0, 255, 0));
    square.setPixel(0, 1, qRgb(0, 0, 255));
    square.setPixel(1, 1, qRgb(255, 255, 255));
    return square;
}

QImage plain(QRgb color)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

constexpr QSize kShown(300, 255);

// The sentences the window says for what the selector refuses, in turn.
class SaidProblems
{
public:
    explicit SaidProblems(ImageSelector& selector)
    {
        QObject::connect(
            &selector, &ImageSelector::pictureRefused, &m_context,
            [this](const PictureProblem& p) { m_said << Messages::pictureRefused(p); });
        QObject::connect(&selector, &ImageSelector::cellSizeMissing, &m_context,
                         [this] { m_said << Messages::cellSizeMissing(); });
    }
    qsizetype count() const { return m_said.size(); }
    QString takeFirst() { return m_said.takeFirst(); }

private:
    QObject m_context;
    QStringList m_said;
};

class ImageSelectorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(dir.isValid());
    }

    // Clicks an option on its round indicator, where a user aims.
    void clickOption(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    void clickButton(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void typePath(const QString& path)
    {
        c.imagePathField->clear();
        QTest::keyClicks(c.imagePathField, path);
    }

    QString save(const QString& name, const QImage& image, const char* format)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << name.toStdString();
        return path;
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(dir, name, bytes);
    }

    // Loads a picture the way a user does: types its path and selects "Load image:".
    void loadTyped(const QString& path)
    {
        typePath(path);
        clickOption(c.loadImageOption);
        waitForLoad();
    }
    void loadTypedWithoutWaiting(const QString& path)
    {
        typePath(path);
        clickOption(c.loadImageOption);
    }
    // A picture as the selector shows it after a whole decode.
    QImage shownOn(const QImage& picture)
    {
        DrawSurface surface(kShown, this->surface().background());
        surface.setPicture(picture);
        return surface.shownImage().copy();
    }
    // Files load on another thread: until the picture, or the sentence why not, has come.
    void waitForLoad()
    {
        ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().loading(); }));
    }

    DrawSurface& surface() { return c.pictureArea->surface(); }
    QImage shown() { return surface().shownImage().copy(); }
    std::optional<ColorValue> shownAt(int x, int y) { return surface().pixel(x, y); }
    // A point of the surface in the picture area's own coordinates, inside its border.
    static QPoint at(int x, int y) { return {x + PictureArea::kBorder, y + PictureArea::kBorder}; }

    std::array<QString, 3> fields() const
    {
        return {c.redField->text(), c.greenField->text(), c.blueField->text()};
    }
    static std::array<QString, 3> texts(int r, int g, int b)
    {
        return {QString::number(r), QString::number(g), QString::number(b)};
    }

    // A move with the button held, and the wait for the frame it may have to wait for.
    void dragTo(QPoint position)
    {
        QTest::mouseMove(c.pictureArea, position);
        ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().pickFrameRunning(); }));
    }

    void closeProblemBoxes()
    {
        for (QMessageBox* box : window.findChildren<QMessageBox*>())
            box->close();
    }

    MainWindow window;
    const Controls& c = window.controls();
    QTemporaryDir dir;
};

// ---- "Refresh" across every option ----

TEST_F(ImageSelectorTest, RefreshIsEnabledOnlyByTheClipboardOption)
{
    QGuiApplication::clipboard()->setImage(plain(qRgb(9, 9, 9)));
    EXPECT_FALSE(c.refreshButton->isEnabled()); // at start
    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool enabledAfter; // starting from enabled
    };
    c.cellSizeBox->setCurrentText(QStringLiteral("5"));
    const Step steps[] = {
        {"Black && White", [&] { clickButton(c.greyRampButton); }, false},
        {"Show 2 colors spectrum:", [&] { clickOption(c.twoColorOption); }, false},
        {"Show RGB spectrum", [&] { clickOption(c.rgbSpectrumOption); }, false},
        {"Show 256 color palette", [&] { clickOption(c.palette256Option); }, false},
        {"Load image:", [&] { clickOption(c.loadImageOption); }, false},
        {"image's colors as a palette", [&] { clickOption(c.imagePaletteOption); }, true},
        {"image as a palette", [&] { clickOption(c.mosaicOption); }, true},
        {"Refresh", [&] { clickButton(c.refreshButton); }, true},
        {"first swatch, cancelled",
         [&] {
             test::whenBoxOpens<QColorDialog>([](QColorDialog* d) { d->reject(); });
             QTest::mouseClick(c.firstColorBox, Qt::LeftButton);
         },
         true},
        {"second swatch, confirmed",
         [&] {
             test::whenBoxOpens<QColorDialog>([](QColorDialog* d) { d->accept(); });
             QTest::mouseClick(c.secondColorBox, Qt::LeftButton);
         },
         true},
        {"Show image from clipboard", [&] { clickOption(c.clipboardOption); }, true},
    };
    for (const Step& step : steps) {
        clickOption(c.clipboardOption);
        ASSERT_TRUE(c.refreshButton->isEnabled()) << step.what;
        step.act();
        EXPECT_EQ(c.refreshButton->isEnabled(), step.enabledAfter) << step.what;
    }
    // From disabled, only the clipboard option enables it.
    for (const Step& step : steps) {
        clickOption(c.rgbSpectrumOption);
        step.act();
        EXPECT_EQ(c.refreshButton->isEnabled(),
                  std::string(step.what) == "Show image from clipboard")
            << step.what;
    }
}

TEST_F(ImageSelectorTest, BlackAndWhiteKeepsTheSelectedOption)
{
    QGuiApplication::clipboard()->setImage(plain(qRgb(9, 9, 9)));
    clickOption(c.clipboardOption);
    clickButton(c.greyRampButton);
    EXPECT_FALSE(c.refreshButton->isEnabled());
    EXPECT_TRUE(c.clipboardOption->isChecked());
}

// ---- Ramps and pictures on the picture area ----

TEST_F(ImageSelectorTest, BlackAndWhitePaintsTheGreyRamp)
{
    clickButton(c.greyRampButton);
    for (int y : {0, 1, 128, 254})
        for (int x : {0, 150, 299})
            EXPECT_EQ(shownAt(x, y), rgb(y, y, y)) << x << "," << y;
}

// What each painting paints on a surface of its own, to compare with what the window shows.
QImage paintedAlone(const std::function<void(DrawSurface&)>& paint, ColorValue background)
{
    DrawSurface s({300, 255}, background);
    paint(s);
    return s.shownImage().copy();
}

TEST_F(ImageSelectorTest, TheFirstScreenShowsTheRgbSpectrum)
{
    EXPECT_TRUE(c.rgbSpectrumOption->isChecked());
    EXPECT_EQ(shown(), paintedAlone(paintRgbSpectrum, surface().background()));
    EXPECT_EQ(c.pictureArea->grab().toImage().pixelColor(at(0, 127)), QColor(255, 0, 0));
}

TEST_F(ImageSelectorTest, EachPaintingShowsOverAPictureAndAPictureSourceBringsOneBack)
{
    const ColorValue ground = surface().background();
    const QImage unique = uniquePicture();
    const QString path = save(QStringLiteral("unique.png"), unique, "PNG");
    QGuiApplication::clipboard()->setImage(unique);
    struct Painting
    {
        const char* what;
        std::function<void()> choose;
        QImage expected;
    };
    const Painting paintings[] = {
        {"Black && White", [&] { clickButton(c.greyRampButton); },
         paintedAlone(paintGreyRamp, ground)},
        {"Show 2 colors spectrum:", [&] { clickOption(c.twoColorOption); },
         paintedAlone([](DrawSurface& s) { paintTwoColorSpectrum(s, kBlack, kWhite); }, ground)},
        {"Show RGB spectrum", [&] { clickOption(c.rgbSpectrumOption); },
         paintedAlone(paintRgbSpectrum, ground)},
        {"Show 256 color palette", [&] { clickOption(c.palette256Option); },
         paintedAlone([](DrawSurface& s) { paintColorGrid(s, terminalPalette()); }, ground)},
    };
    struct Source
    {
        const char* what;
        std::function<void()> bring;
    };
    const Source sources[] = {
        {"Load image:", [&] { loadTyped(path); }},
        {"Show image from clipboard",
         [&] {
             clickOption(c.clipboardOption);
             waitForLoad();
         }},
    };
    for (const Source& source : sources) {
        for (const Painting& painting : paintings) {
            source.bring();
            ASSERT_EQ(shown(), unique) << source.what;
            painting.choose();
            EXPECT_EQ(shown(), painting.expected) << painting.what << " after " << source.what;
            EXPECT_TRUE(surface().hasPicture()) << "the picture is kept";
        }
    }
    // The image palette leaves "Refresh" enabled, and "Refresh" brings the picture back.
    clickOption(c.clipboardOption);
    waitForLoad();
    clickOption(c.imagePaletteOption);
    ASSERT_NE(shown(), unique);
    clickButton(c.refreshButton);
    waitForLoad();
    EXPECT_EQ(shown(), unique);
}

TEST_F(ImageSelectorTest, ImagePaletteShowsTheShownPicturesColorsMostUsedFirst)
{
    // 3 x 2 pixels: blue twice, red three times, white once, stretched to 300 x 255.
    QImage small(3, 2, QImage::Format_RGB32);
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    const QRgb pixels[2][3] = {{blue, red, red}, {white, red, blue}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            small.setPixel(x, y, pixels[y][x]);
    loadTyped(save(QStringLiteral("six.png"), small, "PNG"));
    const QImage picture = shown();
    const bool refreshWas = c.refreshButton->isEnabled();
    clickOption(c.imagePaletteOption);
    const std::vector<ColorValue> colors = imagePalette(picture);
    ASSERT_EQ(colors, (std::vector<ColorValue>{fromQRgb(red), fromQRgb(blue), fromQRgb(white)}));
    EXPECT_EQ(shown(), paintedAlone([&](DrawSurface& s) { paintColorGrid(s, colors); },
                                    surface().background()));
    EXPECT_EQ(shownAt(0, 0), fromQRgb(red));
    EXPECT_EQ(shownAt(18, 0), fromQRgb(blue));   // cell 1 starts at 300 / 16 = 18
    EXPECT_EQ(shownAt(37, 14), fromQRgb(white)); // cell 2 starts at 600 / 16 = 37; row 0 ends at 14
    EXPECT_EQ(shownAt(0, 15), surface().background()); // cell 16
    EXPECT_EQ(shownAt(56, 0), surface().background());
    EXPECT_EQ(shownAt(299, 254), surface().background());
    EXPECT_EQ(c.refreshButton->isEnabled(), refreshWas);

    // Chosen again, it reads what is shown now: the palette itself, its colors and its ground.
    clickOption(c.imagePaletteOption);
    EXPECT_EQ(shownAt(0, 0), surface().background()); // the ground covers the most pixels
    EXPECT_EQ(imagePalette(shown()).size(), 4u);
}

TEST_F(ImageSelectorTest, EmptyFieldDrawsTheCrossInTheForegroundColor)
{
    const ColorValue ink = surface().foreground();
    clickButton(c.greyRampButton);
    const std::optional<ColorValue> paper = shownAt(150, 10);
    ASSERT_NE(ink, paper);
    ASSERT_EQ(shownAt(10, 127), rgb(127, 127, 127));
    clickOption(c.loadImageOption);
    // From (0, 0) to (300, 255) and from (300, 0) to (0, 255): at column x the lines pass
    // y = x * 255 / 300 and y = (300 - x) * 255 / 300, each within a pixel.
    auto inkNear = [&](int x, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (shownAt(x, int(std::lround(y)) + dy) == ink)
                return true;
        return false;
    };
    for (int x : {0, 1, 60, 149, 150, 240, 299}) {
        EXPECT_TRUE(inkNear(x, x * 0.85)) << "first diagonal, column " << x;
        if (x > 0) { // the second one ends at (0, 255), its end pixel, which is never set
            EXPECT_TRUE(inkNear(x, (300 - x) * 0.85)) << "second diagonal, column " << x;
        }
    }
    EXPECT_EQ(shownAt(150, 10), paper);
    EXPECT_EQ(shownAt(10, 127), rgb(127, 127, 127));
}

TEST_F(ImageSelectorTest, SquarePictureIsWidenedToTheWholeArea)
{
    loadTyped(save(QStringLiteral("square.png"), quadrants(), "PNG"));
    EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(149, 127), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(150, 0), rgb(0, 255, 0));
    EXPECT_EQ(shownAt(0, 128), rgb(0, 0, 255));
    EXPECT_EQ(shownAt(299, 254), kWhite);
}

TEST_F(ImageSelectorTest, PictureHidesACrossDrawnAfterIt)
{
    loadTyped(save(QStringLiteral("square.png"), quadrants(), "PNG"));
    const QImage picture = shown();
    typePath(QString());
    clickOption(c.loadImageOption);
    EXPECT_EQ(shown(), picture);
    EXPECT_EQ(surface().drawingPixel(0, 0), surface().foreground());
}

// ---- Loading files ----

TEST_F(ImageSelectorTest, LoadsByContentWhateverTheName)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray bmp = test::encoded(quadrants(), "BMP");
    const QByteArray png = test::encoded(quadrants(), "PNG");
    const Case cases[] = {
        {"picture.dib", bmp},
        {"headerless.dib", bmp.mid(14)}, // a bare DIB, as the clipboard keeps it
        {"misnamed.jpg", png},
        {"no extension", png},
    };
    SaidProblems problems(window.imageSelector());
    for (const Case& test : cases) {
        clickButton(c.greyRampButton);
        loadTyped(write(QString::fromLatin1(test.name), test.bytes));
        EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0)) << test.name;
        EXPECT_EQ(shownAt(299, 254), kWhite) << test.name;
    }
    EXPECT_EQ(problems.count(), 0);
}

TEST_F(ImageSelectorTest, FailedLoadKeepsThePictureAndSaysWhatFailedInOneSentence)
{
    const QByteArray png = test::encoded(quadrants(), "PNG");
    loadTyped(save(QStringLiteral("good.png"), quadrants(), "PNG"));
    const QImage picture = shown();
    struct Case
    {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {write(QStringLiteral("corrupt.png"), "this is no picture at all"),
         QStringLiteral("Unsupported image format")},
        {write(QStringLiteral("cut.png"), png.left(40)), QStringLiteral("its data ends early")},
        {dir.filePath(QStringLiteral("missing.png")), QStringLiteral("No such file or directory")},
        // The path is used as typed: a trailing blank names another file.
        {dir.filePath(QStringLiteral("good.png ")), QStringLiteral("No such file or directory")},
    };
    SaidProblems problems(window.imageSelector());
    for (const Case& test : cases) {
        loadTyped(test.path);
        ASSERT_EQ(problems.count(), 1) << test.path.toStdString();
        const QString sentence = problems.takeFirst();
        EXPECT_EQ(sentence, QStringLiteral("The picture \"%1\" could not be loaded: %2.")
                                .arg(test.path, test.reason));
        EXPECT_EQ(shown(), picture) << test.path.toStdString();
        closeProblemBoxes();
    }
}

TEST_F(ImageSelectorTest, DecodePictureSaysWhyBytesAreNoPicture)
{
    const LoadedPicture none = decodePicture(QByteArray(), kShown);
    EXPECT_TRUE(none.image.isNull());
    EXPECT_EQ(test::refusal(none), QStringLiteral("The picture could not be loaded: Unsupported "
                                                  "image format."));
    const QByteArray png = test::encoded(quadrants(), "PNG");
    const LoadedPicture loaded = decodePicture(png, kShown);
    EXPECT_EQ(loaded.image.size(), kShown) << "a PNG comes back as the shown size's stretch";
    EXPECT_FALSE(loaded.problem.failed());
}

// ---- The file dialog ----

TEST_F(ImageSelectorTest, BrowseWithLoadImageSelectedLoadsAtOnce)
{
    const QString path = save(QStringLiteral("chosen.png"), quadrants(), "PNG");
    clickOption(c.loadImageOption); // the field is empty: only the cross
    ASSERT_NE(shownAt(0, 0), rgb(255, 0, 0));
    QString filters;
    test::whenBoxOpens<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters().join(QStringLiteral(";;"));
        test::chooseFile(d, path);
    });
    clickButton(c.browseButton);
    EXPECT_EQ(c.imagePathField->text(), path);
    waitForLoad();
    EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));

    // Every format Qt reads, under each of its names in both cases, then all files.
    ASSERT_TRUE(filters.startsWith(QStringLiteral("Images ("))) << filters.toStdString();
    ASSERT_TRUE(filters.endsWith(QStringLiteral(");;All files (*)"))) << filters.toStdString();
    const QStringList patterns =
        filters.section(u'(', 1, 1).section(u')', 0, 0).split(u' ', Qt::SkipEmptyParts);
    QList<QByteArray> formats = QImageReader::supportedImageFormats();
    formats.append("dib");
    for (const char* expected : {"jpeg", "jpg", "tif", "tiff", "webp", "tga", "svg"})
        EXPECT_TRUE(formats.contains(expected)) << expected << " is not readable";
    for (const QByteArray& format : formats) {
        const QString suffix = QStringLiteral("*.") + QString::fromLatin1(format);
        EXPECT_TRUE(patterns.contains(suffix.toLower())) << suffix.toStdString();
        EXPECT_TRUE(patterns.contains(suffix.toUpper())) << suffix.toStdString();
    }
    EXPECT_EQ(patterns.size(), 2 * QSet<QByteArray>(formats.begin(), formats.end()).size());
}

// The first dialog opens in the Pictures folder, never in the folder the program was started
// from; later ones, also in a later run, where the last picture was chosen.
TEST_F(ImageSelectorTest, BrowseStartsInPicturesThenWhereTheLastPictureWas)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    QTemporaryDir started;
    ASSERT_TRUE(started.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(started.path());
    const QString path = save(QStringLiteral("chosen.png"), quadrants(), "PNG");
    QStringList opened;
    auto browse = [&](const QString& choice) {
        test::whenBoxOpens<QFileDialog>([&](QFileDialog* d) {
            opened.append(d->directory().absolutePath());
            test::chooseFile(d, choice);
        });
        clickButton(c.browseButton);
    };
    window.keepColorsBetweenRuns();
    browse(path);
    browse(path);
    {
        MainWindow later; // the next run reads the folder back
        later.keepColorsBetweenRuns();
        ASSERT_TRUE(test::showWindow(later));
        test::whenBoxOpens<QFileDialog>([&](QFileDialog* d) {
            opened.append(d->directory().absolutePath());
            d->reject();
        });
        QTest::mouseClick(later.controls().browseButton, Qt::LeftButton);
    }
    QDir::setCurrent(before);
    EXPECT_EQ(opened, QStringList({QDir(pictures).absolutePath(), QDir(dir.path()).absolutePath(),
                                   QDir(dir.path()).absolutePath()}));
}

TEST_F(ImageSelectorTest, BrowseWithAnotherOptionOnlyFillsTheField)
{
    const QString path = save(QStringLiteral("chosen.png"), quadrants(), "PNG");
    typePath(QStringLiteral("typed by hand"));
    const QImage before = shown();
    test::whenBoxOpens<QFileDialog>([&](QFileDialog* d) { test::chooseFile(d, path); });
    clickButton(c.browseButton);
    EXPECT_EQ(c.imagePathField->text(), path);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(window.imageSelector().loading());
    clickOption(c.loadImageOption);
    waitForLoad();
    EXPECT_EQ(shownAt(299, 254), kWhite);
}

TEST_F(ImageSelectorTest, CancelledBrowseKeepsTheTypedPathAndLoadsNothing)
{
    clickOption(c.loadImageOption);
    typePath(QStringLiteral("typed by hand"));
    const QImage before = shown();
    SaidProblems problems(window.imageSelector());
    test::whenBoxOpens<QFileDialog>([](QFileDialog* d) { d->reject(); });
    clickButton(c.browseButton);
    EXPECT_EQ(c.imagePathField->text(), QStringLiteral("typed by hand"));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(problems.count(), 0);
}

// WebP, TGA and SVG come in every way a picture does: a typed path, the command line, a dropped
// file (its path then in the field) and the clipboard.
TEST_F(ImageSelectorTest, NewerFormatsComeInEveryWayAPictureDoes)
{
    struct Format
    {
        const char* name;
        const char* type;
        QByteArray bytes;
    };
    const Format formats[] = {
        {"lossless.webp", "image/webp",
         test::encodedWith(quadrants(), "webp", [](QImageWriter& w) { w.setQuality(100); })},
        {"true color.tga", "image/x-tga", test::tga(quadrants())},
        {"drawing.svg", "image/svg+xml", test::svgQuarters()},
    };
    enum class Way { Typed, CommandLine, Dropped, Clipboard };
    for (const Format& format : formats) {
        const QString path = write(QString::fromLatin1(format.name), format.bytes);
        for (const Way way : {Way::Typed, Way::CommandLine, Way::Dropped, Way::Clipboard}) {
            SCOPED_TRACE(std::string(format.name) + " way " + std::to_string(int(way)));
            clickButton(c.greyRampButton);
            typePath(QString());
            ASSERT_NE(shownAt(0, 0), rgb(255, 0, 0));
            QMimeData data;
            switch (way) {
            case Way::Typed:
                loadTyped(path);
                break;
            case Way::CommandLine:
                window.openPicture(path);
                break;
            case Way::Dropped: {
                data.setUrls({QUrl::fromLocalFile(path)});
                // Entered first, as every drop is.
                QDragEnterEvent enter(at(150, 120), Qt::CopyAction, &data, Qt::LeftButton,
                                      Qt::NoModifier);
                QApplication::sendEvent(c.pictureArea, &enter);
                ASSERT_TRUE(enter.isAccepted());
                QDropEvent drop(QPointF(at(150, 120)), Qt::CopyAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(c.pictureArea, &drop);
                break;
            }
            case Way::Clipboard:
                test::offer({{QString::fromLatin1(format.type), format.bytes}});
                clickOption(c.clipboardOption);
                break;
            }
            waitForLoad();
            EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));
            EXPECT_EQ(shownAt(299, 0), rgb(0, 255, 0));
            EXPECT_EQ(shownAt(0, 254), rgb(0, 0, 255));
            EXPECT_EQ(shownAt(299, 254), kWhite);
            if (way != Way::Clipboard) {
                EXPECT_EQ(c.imagePathField->text(), path);
            }
        }
    }
}

// ---- The clipboard ----

TEST_F(ImageSelectorTest, ClipboardPictureShowsAndRefreshTakesTheNewOne)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(quadrants());
    clickOption(c.clipboardOption);
    waitForLoad();
    EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(299, 254), kWhite);
    EXPECT_TRUE(c.refreshButton->isEnabled());

    clipboard->setImage(plain(qRgb(10, 20, 30)));
    clickButton(c.refreshButton);
    waitForLoad();
    EXPECT_EQ(shownAt(0, 0), rgb(10, 20, 30));
    EXPECT_TRUE(c.refreshButton->isEnabled());
    EXPECT_TRUE(c.clipboardOption->isChecked());
}

TEST_F(ImageSelectorTest, ClipboardWithoutPictureLeavesTheSelectorAsItWasAndSaysSo)
{
    QGuiApplication::clipboard()->setImage(quadrants());
    clickOption(c.clipboardOption);
    waitForLoad();
    const QImage picture = shown();
    SaidProblems problems(window.imageSelector());
    auto saidOnce = [&] {
        ASSERT_EQ(problems.count(), 1);
        EXPECT_EQ(problems.takeFirst(), "The clipboard holds no picture.");
        closeProblemBoxes();
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("only text"));
    clickButton(c.refreshButton);
    EXPECT_EQ(shown(), picture);
    saidOnce();
    clickOption(c.clipboardOption);
    EXPECT_EQ(shown(), picture);
    EXPECT_TRUE(c.refreshButton->isEnabled());
    saidOnce();
    QGuiApplication::clipboard()->clear();
    clickOption(c.clipboardOption);
    EXPECT_EQ(shown(), picture);
    saidOnce();
    EXPECT_TRUE(clipboardPicture(kShown).image.isNull());

    // Moving over the option with the arrow keys says nothing.
    c.rgbSpectrumOption->setFocus();
    QTest::keyClick(c.rgbSpectrumOption, Qt::Key_Down);         // "Show 2 colors spectrum:"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the clipboard, below it
    ASSERT_TRUE(c.clipboardOption->isChecked());
    EXPECT_EQ(problems.count(), 0);
}

// ---- The swatches and the real color chooser ----

TEST_F(ImageSelectorTest, ChooserOpensOnTheSwatchColorAndConfirmingSetsIt)
{
    const QImage before = shown();
    QColor openedOn;
    test::whenBoxOpens<QColorDialog>([&](QColorDialog* d) {
        openedOn = d->currentColor();
        d->setCurrentColor(QColor(255, 0, 0));
        d->accept();
    });
    QTest::mouseClick(c.firstColorBox, Qt::LeftButton);
    EXPECT_EQ(openedOn, QColor(0, 0, 0));
    EXPECT_EQ(c.firstColorBox->color(), rgb(255, 0, 0));
    EXPECT_EQ(shown(), before); // "Show 2 colors spectrum:" is not selected: nothing is painted

    clickOption(c.twoColorOption);
    EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(0, 254), rgb(255, 254, 254));

    test::whenBoxOpens<QColorDialog>([&](QColorDialog* d) {
        openedOn = d->currentColor();
        d->setCurrentColor(QColor(0, 0, 255));
        d->accept();
    });
    QTest::mouseClick(c.secondColorBox, Qt::LeftButton);
    EXPECT_EQ(openedOn, QColor(255, 255, 255));
    EXPECT_EQ(c.secondColorBox->color(), rgb(0, 0, 255));
    // Repainted at once, red at the top to blue at the bottom.
    EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(299, 254), rgb(1, 0, 254));
}

TEST_F(ImageSelectorTest, CancellingTheChooserLeavesTheSwatchAndTheArea)
{
    clickOption(c.twoColorOption);
    const QImage before = shown();
    test::whenBoxOpens<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(0, 255, 0));
        d->reject();
    });
    QTest::mouseClick(c.secondColorBox, Qt::LeftButton);
    EXPECT_EQ(c.secondColorBox->color(), kWhite);
    EXPECT_EQ(shown(), before);
}

// ---- Loading on another thread ----

// Holds the threads that pictures load in, so that a load stays under way, whatever the
// machine's speed, until the test lets it go.
class HeldLoads
{
public:
    explicit HeldLoads(ImageSelector& selector)
        : m_pool(ImageSelectorTestAccess::loadThreads(selector))
    {
        m_pool.setMaxThreadCount(1);
        // Shared with the held task, which may still be returning from acquire() after this ends.
        m_pool.start([release = m_release] { release->acquire(); });
    }
    ~HeldLoads()
    {
        m_release->release();
        m_pool.setMaxThreadCount(m_threadsBefore);
    }
    HeldLoads(const HeldLoads&) = delete;
    HeldLoads& operator=(const HeldLoads&) = delete;

private:
    QThreadPool& m_pool;
    int m_threadsBefore = m_pool.maxThreadCount();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
};

TEST_F(ImageSelectorTest, WhileAPictureLoadsTheWindowAnswersAndThePictureBeforeStays)
{
    loadTyped(save(QStringLiteral("before.png"), quadrants(), "PNG"));
    const QImage before = shown();
    {
        HeldLoads held(window.imageSelector());
        typePath(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
        clickOption(c.loadImageOption);
        ASSERT_TRUE(window.imageSelector().loading());
        EXPECT_FALSE(c.pictureArea->notice().isEmpty()); // the area says it is loading

        test::typeOver(c.redField, QStringLiteral("12")); // the editor follows at once
        EXPECT_EQ(c.hexField->text(), QStringLiteral("0CFFFF"));
        QTest::mousePress(c.pictureArea, Qt::LeftButton, {}, at(0, 0)); // picks what is shown
        QTest::mouseRelease(c.pictureArea, Qt::LeftButton, {}, at(0, 0));
        EXPECT_EQ(fields(), texts(255, 0, 0));
        EXPECT_EQ(shown(), before);
        QTest::qWait(20); // the event loop turns: nothing decoded here comes out of it
        EXPECT_TRUE(window.imageSelector().loading());
        EXPECT_EQ(shown(), before);
    }
    waitForLoad();
    EXPECT_TRUE(c.pictureArea->notice().isEmpty());
    EXPECT_EQ(shown(), shownOn(uniquePicture()));
}

TEST_F(ImageSelectorTest, ASecondLoadOrAPaintingStopsTheFirst)
{
    const QString first = save(QStringLiteral("first.png"), quadrants(), "PNG");
    const QString second = save(QStringLiteral("second.png"), uniquePicture(), "PNG");
    QSignalSpy problems(&window.imageSelector(), &ImageSelector::pictureRefused);
    {
        HeldLoads held(window.imageSelector());
        loadTypedWithoutWaiting(first);
        loadTypedWithoutWaiting(dir.filePath(QStringLiteral("missing.png")));
        loadTypedWithoutWaiting(second);
    }
    waitForLoad();
    EXPECT_EQ(shown(), shownOn(uniquePicture()));
    EXPECT_EQ(problems.count(), 0); // the stopped load of a missing file says nothing

    {
        HeldLoads held(window.imageSelector());
        loadTypedWithoutWaiting(first);
        clickButton(c.greyRampButton);
        EXPECT_FALSE(window.imageSelector().loading());
        EXPECT_TRUE(c.pictureArea->notice().isEmpty());
    }
    const QImage ramp = shown();
    ImageSelectorTestAccess::loadThreads(window.imageSelector())
        .waitForDone(); // the stopped load has run its course
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), ramp);
    EXPECT_EQ(problems.count(), 0);
}

// The bytes this process has read through the system so far, its every thread counted.
qint64 bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("rchar:", 0) == 0)
            return std::stoll(line.substr(6));
    return -1;
}

// A load stopped while it still waits for a thread never begins: before, every stopped load
// but a PNG decoded to its end (a hundred presses of Return on a large photo's path kept the
// program decoding for twenty seconds after its window closed).
TEST_F(ImageSelectorTest, AStoppedLoadThatHasNotBegunReadsNothing)
{
    // 48 MB, read whole before it decodes.
    const QString large = write(QStringLiteral("large.bmp"),
                                test::bmpHeaderOnly(4000, 4000) + QByteArray(48'000'000, '\0'));
    const QString small = save(QStringLiteral("small.png"), quadrants(), "PNG");
    const struct
    {
        const char* what;
        std::function<void()> stop;
    } stoppers[] = {
        {"another load", [&] { loadTypedWithoutWaiting(small); }},
        {"a painting", [&] { clickButton(c.greyRampButton); }},
        {"the mosaic",
         [&] {
             c.cellSizeBox->setCurrentText(QStringLiteral("10"));
             clickOption(c.mosaicOption);
         }},
    };
    for (const auto& stopper : stoppers) {
        SCOPED_TRACE(stopper.what);
        const qint64 before = bytesReadSoFar();
        {
            HeldLoads held(window.imageSelector());
            loadTypedWithoutWaiting(large);
            stopper.stop();
        }
        ImageSelectorTestAccess::loadThreads(window.imageSelector()).waitForDone();
        EXPECT_LT(bytesReadSoFar() - before, 8'000'000);
        waitForLoad();
    }
}

// The clipboard's picture decodes on the load threads as files do, and a PNG a row at a time:
// before, a 100 MP one froze the window for two seconds and took 400 MB more.
TEST_F(ImageSelectorTest, TheClipboardsPictureDecodesOffTheWindowsThread)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"),
                  test::greyPng(10'000, 10'000, QByteArray(10'001 * 10'000, '\0')));
    QGuiApplication::clipboard()->setMimeData(data);
    clickOption(c.clipboardOption);
    EXPECT_TRUE(window.imageSelector().loading()) << "decoded while the click was handled";
    EXPECT_FALSE(c.pictureArea->notice().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().loading(); },
                                std::chrono::seconds(30)));
    EXPECT_EQ(shownAt(150, 127), rgb(0, 0, 0));
    EXPECT_TRUE(c.pictureArea->notice().isEmpty());
}

// ---- Picking ----

TEST_F(ImageSelectorTest, PressMoveAndReleasePickFromTheLoadedPicture)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    PictureArea* area = c.pictureArea;

    QTest::mousePress(area, Qt::LeftButton, {}, at(40, 30));
    EXPECT_EQ(fields(), texts(40, 30, 0));
    EXPECT_EQ(c.hexField->text(), QStringLiteral("281E00"));
    EXPECT_EQ(window.controls().swatch->color(), rgb(40, 30, 0));

    // A drag picks once per frame: each move is seen through once its frame has ended.
    dragTo(at(260, 200));
    EXPECT_EQ(fields(), texts(4, 200, 1));

    dragTo(at(-3, 10)); // mirrored about the left edge
    EXPECT_EQ(fields(), texts(3, 10, 0));
    dragTo(at(12, -7)); // and about the top edge
    EXPECT_EQ(fields(), texts(12, 7, 0));

    for (QPoint beyond : {at(300, 10), at(10, 255), at(-300, 5), at(5, -255)}) {
        dragTo(beyond); // still outside once mirrored: no pick
        EXPECT_EQ(fields(), texts(12, 7, 0)) << beyond.x() << "," << beyond.y();
    }
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(-3, 10)); // a release is not mirrored
    EXPECT_EQ(fields(), texts(12, 7, 0));

    QTest::mousePress(area, Qt::LeftButton, {}, at(100, 100));
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(299, 254));
    EXPECT_EQ(fields(), texts(43, 254, 1));
}

TEST_F(ImageSelectorTest, ADragPicksOncePerFrameAtTheLatestPoint)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    PictureArea* area = c.pictureArea;
    QSignalSpy picks(&window.imageSelector(), &ImageSelector::colorPicked);
    QTest::mousePress(area, Qt::LeftButton, {}, at(10, 10));
    ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().pickFrameRunning(); }));
    picks.clear();

    // Moves faster than frames: the first picks at once, the rest wait for the frame's end,
    // where only the latest one picks. No event loop runs between them, so no frame ends.
    for (int x = 20; x <= 120; x += 10)
        QTest::mouseMove(area, at(x, 40));
    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(fields(), texts(20, 40, 0));
    ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().pickFrameRunning(); }));
    EXPECT_EQ(picks.count(), 2);
    EXPECT_EQ(fields(), texts(120, 40, 0));
}

TEST_F(ImageSelectorTest, AReleasePicksItsOwnPointAtOnceAndDropsAWaitingMove)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    PictureArea* area = c.pictureArea;
    QTest::mousePress(area, Qt::LeftButton, {}, at(10, 10));
    QTest::mouseMove(area, at(50, 60)); // within the press's frame: waits
    ASSERT_EQ(fields(), texts(10, 10, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(70, 80));
    EXPECT_EQ(fields(), texts(70, 80, 0));
    EXPECT_FALSE(window.imageSelector().pickFrameRunning());
    QTest::qWait(50); // frames go by: the dropped move never picks
    EXPECT_EQ(fields(), texts(70, 80, 0));
}

TEST_F(ImageSelectorTest, EveryButtonPicks)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    const std::pair<Qt::MouseButton, int> presses[] = {
        {Qt::RightButton, 7}, {Qt::MiddleButton, 8}, {Qt::LeftButton, 9}};
    for (const auto& [button, x] : presses) {
        QTest::mousePress(c.pictureArea, button, Qt::ShiftModifier, at(x, 2 * x));
        EXPECT_EQ(fields(), texts(x, 2 * x, 0)) << x;
        QTest::mouseRelease(c.pictureArea, button, Qt::ShiftModifier, at(x, 2 * x));
    }
}

TEST_F(ImageSelectorTest, HoveringWithoutAButtonPicksNothing)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    const auto before = fields();
    QSignalSpy moves(c.pictureArea, &PictureArea::mouseMoved);
    QWindow* handle = window.windowHandle();
    for (int x : {20, 60, 120}) {
        const QPoint p = c.pictureArea->mapTo(&window, at(x, 50));
        QTest::mouseMove(handle, p);
    }
    EXPECT_GE(moves.count(), 1); // the moves did arrive
    EXPECT_EQ(fields(), before);
}

// ---- The mosaic through its option ----

TEST_F(ImageSelectorTest, MosaicRunsOnEachClickWithTheChosenSize)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    const QImage picture = shown();

    SaidProblems problems(window.imageSelector());
    clickOption(c.mosaicOption); // no cell size chosen yet
    EXPECT_EQ(shown(), picture);
    ASSERT_EQ(problems.count(), 1);
    EXPECT_EQ(problems.takeFirst(), "Choose a cell size for the mosaic first.");
    closeProblemBoxes();

    c.cellSizeBox->setCurrentText(QStringLiteral("2"));
    clickOption(c.mosaicOption);
    EXPECT_EQ(shownAt(0, 0), shownAt(1, 1));
    EXPECT_NE(shownAt(0, 0), shownAt(2, 0));
    EXPECT_EQ(shownAt(5, 254), fromQRgb(picture.pixel(5, 254))); // bottom row kept

    c.cellSizeBox->setCurrentText(QStringLiteral("20"));
    clickOption(c.mosaicOption); // selected already: runs again with the new size
    EXPECT_EQ(shownAt(0, 0), shownAt(19, 19));
    EXPECT_NE(shownAt(0, 0), shownAt(20, 0));
    EXPECT_EQ(surface().drawingPixel(0, 0), kWhite); // the spectrum's top row, untouched
    EXPECT_TRUE(c.mosaicOption->isChecked());
}

TEST_F(ImageSelectorTest, ASizeChosenWhileTheMosaicIsSelectedShowsTheMosaicInIt)
{
    const QImage unique = uniquePicture();
    loadTyped(save(QStringLiteral("unique.png"), unique, "PNG"));
    const QImage picture = shown();
    auto mosaicOfPicture = [&](std::uint8_t cell) {
        DrawSurface alone(kShown, surface().background());
        alone.setPicture(unique);
        paintMosaic(alone, cell, cell);
        return alone.shownImage().copy();
    };

    c.cellSizeBox->setFocus();
    QTest::keyClick(c.cellSizeBox, Qt::Key_Down); // "2", with another option selected
    ASSERT_EQ(c.cellSizeBox->currentText(), "2");
    EXPECT_EQ(shown(), picture);

    c.mosaicOption->setChecked(true); // selected without running, as the arrow keys select it
    EXPECT_EQ(shown(), picture);
    c.cellSizeBox->setFocus();
    QTest::keyClick(c.cellSizeBox, Qt::Key_End); // "20"
    ASSERT_EQ(c.cellSizeBox->currentText(), "20");
    EXPECT_EQ(shown(), mosaicOfPicture(20));
    QTest::keyClick(c.cellSizeBox, Qt::Key_Up); // "15": of the picture, not of the last mosaic
    EXPECT_EQ(shown(), mosaicOfPicture(15));
}

TEST_F(ImageSelectorTest, EnterInThePathFieldLoadsThePicture)
{
    const QString path = save(QStringLiteral("quadrants.png"), quadrants(), "PNG");
    typePath(path);
    QTest::keyClick(c.imagePathField, Qt::Key_Return);
    EXPECT_TRUE(c.loadImageOption->isChecked());
    waitForLoad();
    EXPECT_EQ(shownAt(0, 0), rgb(255, 0, 0));
}

TEST_F(ImageSelectorTest, MosaicStaysOnViewUntilTheNextDrawingAndPicksFromIt)
{
    loadTyped(save(QStringLiteral("unique.png"), uniquePicture(), "PNG"));
    const QImage picture = shown();
    c.cellSizeBox->setCurrentText(QStringLiteral("10"));
    clickOption(c.mosaicOption);
    const QImage mosaic = shown();
    ASSERT_NE(mosaic, picture);

    window.collapse();
    window.expand();
    const QImage painted = c.pictureArea->grab().toImage();
    EXPECT_EQ(painted.pixelColor(at(3, 3)), mosaic.pixelColor(3, 3));
    EXPECT_EQ(shown(), mosaic);

    QTest::mousePress(c.pictureArea, Qt::LeftButton, {}, at(3, 3));
    QTest::mouseRelease(c.pictureArea, Qt::LeftButton, {}, at(3, 3));
    const QRgb cell = mosaic.pixel(3, 3);
    EXPECT_EQ(fields(), texts(qRed(cell), qGreen(cell), qBlue(cell)));

    clickButton(c.greyRampButton); // the mosaic goes, the ramp shows
    EXPECT_EQ(shown(), paintedAlone(paintGreyRamp, surface().background()));
    clickOption(c.loadImageOption); // the picture comes back, without the mosaic
    waitForLoad();
    EXPECT_EQ(shown(), picture);
}

} // namespace
} // namespace velmora
