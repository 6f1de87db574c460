#pragma once
// The image selector: the options that fill the picture area (ramps, spectra and palettes,
// pictures from a file or the clipboard, the mosaic), the two swatches of the two-color ramp, and
// picking colors with the mouse or the keyboard. A chosen painting shows over a picture, which
// is kept and shows again when a picture source brings one.
//
// Options run their handler on QRadioButton::clicked, so clicking the selected option again runs
// it again (a new cell size for the mosaic, a changed file for "Load image:"). Those two act only
// when chosen with a click or Space, not when an arrow key moves the selection over them.

#include "color/color_value.h"
#include "color/main_colors.h"
#include "picture_source.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QThreadPool;
class QWidget;

namespace velmora {

class ArrowKeySelection;
class ColorBox;
class PictureArea;

class ImageSelector : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        PictureArea* pictureArea;
        QRadioButton* rgbSpectrumOption;
        QRadioButton* palette256Option;
        QRadioButton* twoColorOption;
        QRadioButton* clipboardOption;
        QRadioButton* loadImageOption;
        QRadioButton* imagePaletteOption;
        QRadioButton* mosaicOption;
        ColorBox* firstColorBox;
        ColorBox* secondColorBox;
        QPushButton* greyRampButton;
        QPushButton* refreshButton;
        QPushButton* browseButton;
        QLineEdit* imagePathField;
        QComboBox* cellSizeBox;
    };

    ImageSelector(const Widgets& widgets, QObject* parent = nullptr);
    ~ImageSelector() override;

    // Writes a file's name, as the system gives it in bytes, into the path field; while the
    // field shows it, "Load image:" opens that file even where the name is no valid text.
    void setPictureName(const QByteArray& systemName);

    // Whether the frame of the last press or move pick still runs: a move now waits for its end.
    bool pickFrameRunning() const { return m_frame.isActive(); }

    // Whether a picture is being loaded. Files, the clipboard's picture and dropped picture data
    // decode on another thread, the picture area saying so meanwhile and the picture before
    // staying until the new one is ready; a later load, a painting or the end of the selector
    // stops it.
    bool loading() const { return m_load != nullptr; }

    // Where "Browse..." opens: this folder while it exists, else the Pictures folder.
    void setPictureFolder(const QString& folder);

    // The main colors of what the picture area shows (see main_colors.h), found on the load
    // threads: of a picture, from the picture itself decoded again at up to about a million
    // pixels, not from its stretch; of a painting or the mosaic, from what shows. Reported
    // through mainColorsFound, largest share first; a later call drops an earlier one's result.
    void findMainColors(int count);
    // The picture decodes at up to this size for its main colors.
    static constexpr QSize kMainColorsSize{1000, 1000};

signals:
    // The user picked a color from the shown image.
    void colorPicked(ColorValue color);
    // A picture the user asked for is not shown, and why.
    void pictureRefused(const velmora::PictureProblem& problem);
    // The mosaic was asked for without a cell size.
    void cellSizeMissing();
    // The user chose a picture in this folder with "Browse...".
    void pictureFolderChosen(const QString& folder);
    void mainColorsFound(const std::vector<velmora::ColorShare>& colors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct ImageSelectorTestAccess; // tests hold and wait for the load threads

    // The threads pictures decode in: their own, so that a long decode never holds up the
    // threads Qt's painting shares out its work to. Made for the first picture that needs them.
    QThreadPool& loadThreads();
    void onGreyRampClicked();
    void onTwoColorSpectrumChosen();
    void onFirstColorBoxClicked();
    void onSecondColorBoxClicked();
    void onRgbSpectrumChosen();
    void onPalette256Chosen();
    void onImagePaletteChosen();
    void onBrowseClicked();
    void onLoadImageChosen();
    void onClipboardImageChosen();
    void onRefreshClicked();
    void showClipboardPicture(bool sayWhenNone);
    void onPathEntered();
    void onCellSizeChosen();
    void onMosaicChosen();

    // Picking: each makes the shown color under the pointer the current color. A move picks only
    // while a button is held, at the mirrored point (|x|, |y|). A point outside the area, after
    // that rule, picks nothing. A drag picks at most once per frame of the screen: a move within
    // a frame of the last pick waits for the frame to end and then picks where the pointer is by
    // then; a release picks its own point at once and drops any waiting move.
    void onPicturePressed(QPoint position);
    void onPictureMoved(QPoint position, Qt::MouseButtons held);
    void onPictureReleased(QPoint position);
    // A pick at a point of the surface: its shown color becomes current; outside, nothing.
    void pick(QPoint position);
    // A picture dropped on the picture area: a file shows as "Load image:" shows it (the option
    // selected, the path written, once it has loaded), picture data as it is. A file that does
    // not load changes nothing and is reported. Returns whether a picture is shown or loading.
    bool showDroppedPicture(const QMimeData* data);

    bool pastePath(QEvent* event);
    void chooseColor(ColorBox* swatch);
    void showTwoColorSpectrum();
    void showLoaded(const LoadedPicture& loaded);
    void loadFile(const QByteArray& systemName, std::function<void()> whenShown);
    // Decodes the picture at a size, stopping early when asked to.
    using Decoding = std::function<LoadedPicture(QSize size, const std::atomic_bool* stop)>;
    // Runs the decoding at the shown size on the load threads; whenShown runs once its picture
    // shows. The decoding is kept while its picture shows, for decoding it again.
    void startLoading(Decoding decoding, std::function<void()> whenShown);
    void stopLoading();
    void showPicture(const QImage& picture);
    void showPainting();
    void showChanges();
    void pickOncePerFrame(QPoint position);
    void onFrameEnded();

    Widgets m_w;
    ArrowKeySelection* m_arrowKeys;
    QString m_namedText;     // the path field's text for m_systemName
    QByteArray m_systemName; // the last name set by setPictureName
    QString m_pictureFolder;
    // Runs for one frame after each pick of a press or a move.
    QTimer m_frame;
    std::optional<QPoint> m_waitingMove;
    // Waits, as the selector ends, a moment for a stopped load to stop; a decode that does not
    // is left running rather than keeping the program from ending.
    QThreadPool* m_loadThreads = nullptr;
    QFutureWatcher<LoadedPicture>* m_load = nullptr;
    std::shared_ptr<std::atomic_bool> m_stopLoad;
    Decoding m_shownDecoding; // of the picture that shows, or none
    QFutureWatcher<std::vector<ColorShare>>* m_mainColors = nullptr;
};

} // namespace velmora
