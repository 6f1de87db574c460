#include "image_selector.h"

#include "arrow_key_selection.h"
#include "files/dialog_folders.h"
#include "image_palette.h"
#include "mosaic.h"
#include "spectra.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora {

namespace {

// How long the end of the selector waits for a stopped load to end.
constexpr int kStoppedLoadGrace = 500; // ms

// Threads whose decode did not stop, kept to the end of the process, which ends them.
void leaveToTheEndOfTheProcess(QThreadPool* threads)
{
    static auto* left = new std::vector<QThreadPool*>; // never freed: the threads still run
    left->push_back(threads);
}

// The name of the first local file among the dropped URLs, in the bytes the address holds: a
// name that is not UTF-8 stays as it is.
QByteArray droppedFile(const QMimeData* data)
{
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return {};
}

} // namespace

void ImageSelector::setPictureName(const QByteArray& systemName)
{
    m_namedText = QFile::decodeName(systemName);
    m_systemName = systemName;
    m_w.imagePathField->setText(m_namedText);
}

ImageSelector::ImageSelector(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_arrowKeys(new ArrowKeySelection(this))
{
    connect(m_w.greyRampButton, &QPushButton::clicked, this, &ImageSelector::onGreyRampClicked);
    connect(m_w.twoColorOption, &QRadioButton::clicked, this,
            &ImageSelector::onTwoColorSpectrumChosen);
    connect(m_w.rgbSpectrumOption, &QRadioButton::clicked, this,
            &ImageSelector::onRgbSpectrumChosen);
    connect(m_w.palette256Option, &QRadioButton::clicked, this, &ImageSelector::onPalette256Chosen);
    connect(m_w.clipboardOption, &QRadioButton::clicked, this,
            &ImageSelector::onClipboardImageChosen);
    // "Load image:" and the mosaic need input first (a path, a cell size): an arrow key moving
    // the selection over them only selects them.
    for (QRadioButton* option :
         {m_w.rgbSpectrumOption, m_w.palette256Option, m_w.twoColorOption, m_w.clipboardOption,
          m_w.loadImageOption, m_w.imagePaletteOption, m_w.mosaicOption})
        m_arrowKeys->watch(option);
    connect(m_w.loadImageOption, &QRadioButton::clicked, this, [this] {
        if (!m_arrowKeys->active())
            onLoadImageChosen();
    });
    connect(m_w.mosaicOption, &QRadioButton::clicked, this, [this] {
        if (!m_arrowKeys->active())
            onMosaicChosen();
    });
    connect(m_w.imagePaletteOption, &QRadioButton::clicked, this,
            &ImageSelector::onImagePaletteChosen);
    connect(m_w.imagePathField, &QLineEdit::returnPressed, this, &ImageSelector::onPathEntered);
    connect(m_w.cellSizeBox, &QComboBox::activated, this, &ImageSelector::onCellSizeChosen);
    connect(m_w.firstColorBox, &ColorBox::clicked, this, &ImageSelector::onFirstColorBoxClicked);
    connect(m_w.secondColorBox, &ColorBox::clicked, this, &ImageSelector::onSecondColorBoxClicked);
    connect(m_w.refreshButton, &QPushButton::clicked, this, &ImageSelector::onRefreshClicked);
    connect(m_w.browseButton, &QPushButton::clicked, this, &ImageSelector::onBrowseClicked);

    PictureArea* area = m_w.pictureArea;
    connect(area, &PictureArea::mousePressed, this, &ImageSelector::onPicturePressed);
    connect(area, &PictureArea::mouseMoved, this, &ImageSelector::onPictureMoved);
    connect(area, &PictureArea::mouseReleased, this, &ImageSelector::onPictureReleased);
    m_frame.setSingleShot(true);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &ImageSelector::onFrameEnded);
    area->setAcceptDrops(true);
    area->installEventFilter(this);
    m_w.imagePathField->installEventFilter(this);

    m_w.firstColorBox->setLabel(tr("First spectrum color"));
    m_w.secondColorBox->setLabel(tr("Second spectrum color"));

    connect(area, &PictureArea::keyPicked, this, &ImageSelector::pick);

    // The first screen shows what the selected option paints.
    if (m_w.rgbSpectrumOption->isChecked())
        onRgbSpectrumChosen();
}

ImageSelector::~ImageSelector()
{
    stopLoading();
    // A stopped decode ends at its next row, strip or read. One that does not (inside a
    // decoder of Qt's that reads everything first) must not keep the closed window's process
    // alive: its threads are left to the end of the process.
    if (!m_loadThreads)
        return;
    if (m_loadThreads->waitForDone(kStoppedLoadGrace))
        delete m_loadThreads;
    else
        leaveToTheEndOfTheProcess(m_loadThreads);
}

QThreadPool& ImageSelector::loadThreads()
{
    if (!m_loadThreads) {
        m_loadThreads = new QThreadPool;
        // One for the load under way, one for a stopped one that has not yet ended.
        m_loadThreads->setMaxThreadCount(2);
    }
    return *m_loadThreads;
}

void ImageSelector::onGreyRampClicked()
{
    m_w.refreshButton->setEnabled(false);
    paintGreyRamp(m_w.pictureArea->surface());
    showPainting();
}

void ImageSelector::onTwoColorSpectrumChosen()
{
    showTwoColorSpectrum();
    m_w.refreshButton->setEnabled(false);
}

void ImageSelector::onFirstColorBoxClicked()
{
    chooseColor(m_w.firstColorBox);
}

void ImageSelector::onSecondColorBoxClicked()
{
    chooseColor(m_w.secondColorBox);
}

void ImageSelector::chooseColor(ColorBox* swatch)
{
    const QColor chosen =
        QColorDialog::getColor(toQColor(swatch->color()), m_w.pictureArea->window());
    if (!chosen.isValid()) // cancelled
        return;
    swatch->setColor(fromQColor(chosen));
    if (m_w.twoColorOption->isChecked())
        showTwoColorSpectrum();
}

void ImageSelector::onRgbSpectrumChosen()
{
    m_w.refreshButton->setEnabled(false);
    paintRgbSpectrum(m_w.pictureArea->surface());
    showPainting();
}

void ImageSelector::onPalette256Chosen()
{
    m_w.refreshButton->setEnabled(false);
    paintColorGrid(m_w.pictureArea->surface(), terminalPalette());
    showPainting();
}

void ImageSelector::onImagePaletteChosen()
{
    // The colors of what is shown now, picture or painting, as the mosaic reads them.
    DrawSurface& surface = m_w.pictureArea->surface();
    paintColorGrid(surface, imagePalette(surface.shownImage()));
    showPainting();
}

void ImageSelector::onBrowseClicked()
{
    const QString filter = tr("Images (%1)").arg(pictureNamePatterns().join(u' ')) +
                           QStringLiteral(";;") + tr("All files (*)");
    const QString path =
        QFileDialog::getOpenFileName(m_w.pictureArea->window(), tr("Open picture"),
                                     dialogFolder(DialogFiles::Pictures, m_pictureFolder), filter);
    if (path.isEmpty()) // cancelled: keep what the user typed
        return;
    m_pictureFolder = folderOf(path);
    emit pictureFolderChosen(m_pictureFolder);
    m_w.imagePathField->setText(path);
    if (m_w.loadImageOption->isChecked())
        onLoadImageChosen();
}

void ImageSelector::setPictureFolder(const QString& folder)
{
    m_pictureFolder = folder;
}

void ImageSelector::onLoadImageChosen()
{
    m_w.refreshButton->setEnabled(false);
    const QString path = m_w.imagePathField->text();
    if (path.isEmpty()) {
        stopLoading();
        // Corner to corner of the picture's rectangle; a shown picture stays on top of it.
        DrawSurface& surface = m_w.pictureArea->surface();
        surface.drawLine(0, 0, 300, 255);
        surface.drawLine(300, 0, 0, 255);
        showChanges();
        return;
    }
    loadFile(path == m_namedText ? m_systemName : QFile::encodeName(path), {});
}

// Enter in the path field loads what was typed, as choosing "Load image:" does.
void ImageSelector::onPathEntered()
{
    if (m_w.imagePathField->text().isEmpty())
        return;
    m_w.loadImageOption->setChecked(true);
    onLoadImageChosen();
}

void ImageSelector::onClipboardImageChosen()
{
    // Moving over the option with the arrow keys shows a picture where there is one, silently.
    showClipboardPicture(!m_arrowKeys->active());
    m_w.refreshButton->setEnabled(true);
}

void ImageSelector::onRefreshClicked()
{
    showClipboardPicture(true);
}

void ImageSelector::showClipboardPicture(bool sayWhenNone)
{
    stopLoading();
    // Fetched here, where the clipboard lives; decoded on the load threads as files are.
    const OfferedPicture offered = clipboardOffer();
    if (offered.holdsNone()) {
        if (sayWhenNone)
            showLoaded(decodeOffered(offered, {}));
        return;
    }
    startLoading(
        [offered](QSize size, const std::atomic_bool* stop) {
            return decodeOffered(offered, size, stop);
        },
        {});
}

// A size chosen while the mosaic is selected shows the mosaic in that size, of what lay beneath
// the last one.
void ImageSelector::onCellSizeChosen()
{
    if (!m_w.mosaicOption->isChecked())
        return;
    m_w.pictureArea->surface().dropDirectPixels();
    onMosaicChosen();
}

void ImageSelector::onMosaicChosen()
{
    bool chosen = false;
    const auto n = static_cast<std::uint8_t>(m_w.cellSizeBox->currentData().toInt(&chosen));
    if (!chosen) {
        emit cellSizeMissing();
        return;
    }
    stopLoading();
    paintMosaic(m_w.pictureArea->surface(), n, n);
    showChanges();
}

void ImageSelector::onPicturePressed(QPoint position)
{
    m_waitingMove.reset();
    pickOncePerFrame(position);
}

void ImageSelector::onPictureMoved(QPoint position, Qt::MouseButtons held)
{
    // Hovering must not replace the user's color whenever the pointer crosses the selector.
    if (held == Qt::NoButton)
        return;
    const QPoint mirrored(std::abs(position.x()), std::abs(position.y()));
    if (m_frame.isActive())
        m_waitingMove = mirrored;
    else
        pickOncePerFrame(mirrored);
}

void ImageSelector::onPictureReleased(QPoint position)
{
    m_frame.stop();
    m_waitingMove.reset();
    pick(position);
}

// A mouse reports moves several times faster than a screen shows frames, and every pick repaints
// the editor's views; picks the screen would never show are skipped.
void ImageSelector::pickOncePerFrame(QPoint position)
{
    const QScreen* screen = m_w.pictureArea->screen();
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    m_frame.start(std::max(1, qRound(1000 / rate)));
    pick(position);
}

void ImageSelector::onFrameEnded()
{
    if (!m_waitingMove)
        return;
    const QPoint position = *m_waitingMove;
    m_waitingMove.reset();
    pickOncePerFrame(position);
}

void ImageSelector::pick(QPoint position)
{
    if (const auto color = m_w.pictureArea->surface().pixel(position.x(), position.y()))
        emit colorPicked(*color);
}

void ImageSelector::showTwoColorSpectrum()
{
    paintTwoColorSpectrum(m_w.pictureArea->surface(), m_w.firstColorBox->color(),
                          m_w.secondColorBox->color());
    showPainting();
}

void ImageSelector::showLoaded(const LoadedPicture& loaded)
{
    // A failed load says why and shows nothing: the picture before it stays.
    if (loaded.problem.failed())
        emit pictureRefused(loaded.problem);
    showPicture(loaded.image);
}

void ImageSelector::showPicture(const QImage& picture)
{
    // A clipboard without a picture leaves the selector as it was.
    if (picture.isNull())
        return;
    m_w.pictureArea->surface().setPicture(picture);
    showChanges();
}

void ImageSelector::showPainting()
{
    // A painting the user chose shows over a picture; the picture comes back with the next one.
    stopLoading();
    m_shownDecoding = {};
    m_w.pictureArea->surface().hidePicture();
    showChanges();
}

void ImageSelector::showChanges()
{
    m_w.pictureArea->update();
}

// The path field's own paste asks the clipboard up to four times, each a whole timeout against
// an owner that never answers; this asks for the formats once and the text only when offered.
bool ImageSelector::pastePath(QEvent* event)
{
    QClipboard::Mode mode = QClipboard::Clipboard;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        mode = QClipboard::Selection; // the X11 primary selection
        m_w.imagePathField->deselect();
    } else if (event->type() != QEvent::KeyPress ||
               !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        return false;
    }
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode))
        if (const QString text = offeredText(*data, data->formats()); !text.isEmpty())
            m_w.imagePathField->insert(text);
    return true;
}

bool ImageSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_w.imagePathField)
        return pastePath(event);
    const QEvent::Type type = event->type();
    if (watched != m_w.pictureArea ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    if (droppedFile(data).isEmpty() && !data->hasImage()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        showDroppedPicture(data);
    return true;
}

bool ImageSelector::showDroppedPicture(const QMimeData* data)
{
    const auto asLoadImageShowsIt = [this] {
        m_w.loadImageOption->setChecked(true);
        m_w.refreshButton->setEnabled(false);
    };
    if (const QByteArray path = droppedFile(data); !path.isEmpty()) {
        loadFile(path, [this, path, asLoadImageShowsIt] {
            setPictureName(path);
            asLoadImageShowsIt();
        });
        return true;
    }
    stopLoading();
    const OfferedPicture offered = fetchOfferedPicture(*data, data->formats(), PictureOrigin::Drop);
    // A drop that offers no picture is refused while it is dragged, so one that is taken and
    // holds none offered a picture and delivered nothing of it.
    if (offered.holdsNone()) {
        emit pictureRefused(decodeOffered(offered, {}).problem);
        return false;
    }
    startLoading(
        [offered](QSize size, const std::atomic_bool* stop) {
            return decodeOffered(offered, size, stop);
        },
        asLoadImageShowsIt);
    return true;
}

void ImageSelector::loadFile(const QByteArray& systemName, std::function<void()> whenShown)
{
    startLoading(
        [systemName](QSize size, const std::atomic_bool* stop) {
            return loadPictureByName(systemName, size, stop);
        },
        std::move(whenShown));
}

// The decoding runs in threads of the selector's own; only showing the result is left to this
// thread. A stopped load is told to stop (it then ends at its next row, strip or read, and one
// still waiting for a thread never begins) and its result, whenever it comes, is dropped.
void ImageSelector::startLoading(Decoding decoding, std::function<void()> whenShown)
{
    stopLoading();
    auto stop = std::make_shared<std::atomic_bool>(false);
    m_stopLoad = stop;
    auto* watcher = new QFutureWatcher<LoadedPicture>(this);
    m_load = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, whenShown, decoding] {
        watcher->deleteLater();
        if (watcher != m_load)
            return;
        m_load = nullptr;
        m_w.pictureArea->setNotice({});
        const LoadedPicture loaded = watcher->result();
        if (loaded.problem.failed())
            emit pictureRefused(loaded.problem);
        if (loaded.image.isNull())
            return;
        if (whenShown)
            whenShown();
        showPicture(loaded.image);
        m_shownDecoding = decoding;
    });
    const QSize shown = m_w.pictureArea->surface().size();
    watcher->setFuture(QtConcurrent::run(
        &loadThreads(), [decoding, stop, shown] { return decoding(shown, stop.get()); }));
    m_w.pictureArea->setNotice(tr("Loading the picture..."));
}

void ImageSelector::findMainColors(int count)
{
    const DrawSurface& surface = m_w.pictureArea->surface();
    const bool pictureShows = surface.pictureShown() && !surface.directPixelsShown();
    Decoding again = pictureShows ? m_shownDecoding : Decoding();
    const QImage shown = surface.shownImage().copy();
    auto* watcher = new QFutureWatcher<std::vector<ColorShare>>(this);
    m_mainColors = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher != m_mainColors)
            return;
        m_mainColors = nullptr;
        emit mainColorsFound(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&loadThreads(), [again, shown, count] {
        QImage picture = shown;
        if (again) {
            const std::atomic_bool never{false};
            // A picture that no longer decodes (its file gone) falls back to what shows.
            if (const LoadedPicture decoded = again(kMainColorsSize, &never);
                !decoded.image.isNull())
                picture = decoded.image;
        }
        picture = picture.convertToFormat(QImage::Format_RGB32);
        std::vector<ColorValue> pixels;
        pixels.reserve(std::size_t(picture.width()) * std::size_t(picture.height()));
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                pixels.push_back(fromQRgb(row[x]));
        }
        return mainColors(pixels, count);
    }));
}

void ImageSelector::stopLoading()
{
    if (!m_load)
        return;
    *m_stopLoad = true;
    m_load = nullptr;
    m_w.pictureArea->setNotice({});
}

} // namespace velmora
