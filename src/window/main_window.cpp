#include "main_window.h"

#include "appearance.h"
#include "clipboard_commands.h"
#include "color/css_names.h"
#include "color_editor.h"
#include "color_history.h"
#include "details_panel.h"
#include "edit_keys.h"
#include "file_dialogs.h"
#include "harmony_swatches.h"
#include "kept_between_runs.h"
#include "kept_settings.h"
#include "layout.h"
#include "messages.h"
#include "pick/screen_picker.h"
#include "problem_box.h"
#include "selector/image_selector.h"
#include "stored_colors.h"
#include "stored_colors_list.h"
#include "vision_choice.h"
#include "widgets/frame_pacer.h"
#include "widgets/hue_chroma_plane.h"
#include "widgets/loupe.h"
#include "window_controls.h"
#include "window_menus.h"
#include "window_size.h"

#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QUndoStack>
#include <QVBoxLayout>

namespace velmora {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_kept(std::make_unique<KeptBetweenRuns>())
{
    setObjectName(QStringLiteral("ZRW_main"));
    setWindowTitle(QStringLiteral("Velmora"));
    // Fixed single border: title bar, system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    paceRepaints(this); // a drag's moves repaint the editor's views once per frame

    buildScrollingClient();
    m_history = new QUndoStack(this);
    m_c = buildControls(m_client);
    buildMenus(menuBar(), *m_history, m_c);
    configureControls(m_c);
    colorChannelLabels(m_c, palette().color(QPalette::Window));
    setFocusOrder(m_client);
    nameControls(m_c, m_client);
    fitCaptions(m_client);
    createControllers();

    m_size->fitToScreen();
    m_c.redField->setFocus();
    m_c.redField->selectAll(); // typing at once replaces the starting value, as after a Tab
    m_editKeys->setStartSelection(m_c.redField);

    m_editor->updateColor(); // the window's Load: one pass with the starting values
}

MainWindow::~MainWindow() = default;

// The client holds the controls. It scrolls only where the screen is too small for the window;
// elsewhere the scroll area shows it whole, without a frame or scroll bars (WindowSize decides).
void MainWindow::buildScrollingClient()
{
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    // The controls' font; the menus keep the desktop's, as menus do everywhere else.
    m_client->setFont(windowFont());
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("client_scroll"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls and scrolls to each
    scrollArea->setWidget(m_client);
    setCentralWidget(scrollArea);
    m_size = new WindowSize(*this, *scrollArea, *m_client);
}

KeptSettings& MainWindow::keptSettings()
{
    return m_kept->settings();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_c.redLabel)
        colorChannelLabels(m_c, palette().color(QPalette::Window));
    if (m_size) // the title and the icon change before there is a size to keep
        m_size->windowChangeEvent(event);
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (m_size) // built right after the window's own widgets
        m_size->windowEvent(event);
    // Qt paints a window as soon as the display exposes it, which can come before the layouts
    // that showing it asked for: a details panel kept open from the last run showed a section
    // 8 pixels too tall in its first frame, then was laid out and painted again. Laid out now,
    // before the window maps, the first frame is the finished one.
    if (event->type() == QEvent::Show) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    return handled;
}

// Each controller connects the widgets it is handed; the window only joins the controllers to
// each other and to its own commands.
void MainWindow::createControllers()
{
    createEditor();
    createDetailsPanel();
    createImageSelector();
    createScreenPicker();
    connectImageSelector();
    m_editKeys = new EditKeys(m_client->findChildren<QLineEdit*>(),
                              {{m_c.undoAction, m_c.redoAction}, {m_c.copyHexAction}}, this);
    connectPictureArea();
    connectWindowCommands();
}

// The current color, the stored colors and the clipboard's commands.
void MainWindow::createEditor()
{
    const Controls& c = m_c;
    m_editor = std::make_unique<ColorEditor>(
        ColorEditor::Widgets{
            .channelFields = {c.redField, c.greenField, c.blueField},
            .hexField = c.hexField,
            .sliders = {c.redSlider, c.greenSlider, c.blueSlider},
            .strips = {c.redStrip, c.greenStrip, c.blueStrip},
            .swatch = c.swatch,
        },
        *m_history);
    m_stored = std::make_unique<StoredColors>(
        StoredColors::Widgets{
            .storedSlots = c.storedSlots,
            .swatch = c.swatch,
            .backgroundBand = c.backgroundBand,
            .storeButton = c.storeButton,
            .averageAction = c.averageAction,
            .setBackgroundAction = c.setBackgroundAction,
        },
        *m_editor, *m_history);
    connect(c.pasteColorsAction, &QAction::triggered, this, [this] {
        showProblem(m_stored->storeColorsFromText(QGuiApplication::clipboard()->text()));
    });
    m_clipboard = std::make_unique<ClipboardCommands>(ClipboardCommands::Widgets{
        .hexField = c.hexField,
        .channelFields = {c.redField, c.greenField, c.blueField},
        .swatch = c.swatch,
        .includeHashAction = c.includeHashAction,
        .pictureArea = c.pictureArea,
        .copyHexButton = c.copyHexButton,
        .copyHexAction = c.copyHexAction,
        .copyRgbAction = c.copyRgbAction,
        .copyCssRgbAction = c.copyCssRgbAction,
        .copyCssHslAction = c.copyCssHslAction,
        .copyCssOklchAction = c.copyCssOklchAction,
        .copyPictureAction = c.copyPictureAction,
    });
}

// Options / "Color details" and the sections it shows.
void MainWindow::createDetailsPanel()
{
    const Controls& c = m_c;
    m_details = new DetailsPanel(this, *m_editor, c.swatch, c.backgroundBand, c.detailsAction);
    m_size->setDetailsPanel(m_details);
    connect(c.detailsAction, &QAction::toggled, m_size, &WindowSize::makeRoomForPanel);
    m_details->addSection(storedColorsSection(*m_stored));
    m_recent = new ColorHistory(*m_editor, m_kept->settings());
    connect(c.clearRecentAction, &QAction::triggered, m_recent, &ColorHistory::clear);
    m_details->addSection(tr("Recent colors"), m_recent);
    m_harmonies = new HarmonySwatches(*m_editor, c.swatch, *m_stored);
    m_details->addSection(tr("Harmonies"), m_harmonies);
    m_plane = new HueChromaPlane;
    connect(m_plane, &HueChromaPlane::colorChosen, m_editor.get(),
            [this](ColorValue color) { m_editor->writeColor(color, ColorStep::Plane); });
    connect(m_editor.get(), &ColorEditor::colorShown, m_plane, &HueChromaPlane::setColor);
    m_editor->beginStepsOn(m_plane);
    m_details->addSection(tr("Hue and chroma"), m_plane);
    m_vision = new VisionChoice(menuBar()->findChild<QMenu*>(QStringLiteral("options")), this,
                                *m_stored, m_kept->settings());
    m_details->addSection(tr("Color vision"), m_vision);
}

void MainWindow::createImageSelector()
{
    const Controls& c = m_c;
    m_selector = std::make_unique<ImageSelector>(ImageSelector::Widgets{
        .pictureArea = c.pictureArea,
        .rgbSpectrumOption = c.rgbSpectrumOption,
        .palette256Option = c.palette256Option,
        .twoColorOption = c.twoColorOption,
        .clipboardOption = c.clipboardOption,
        .loadImageOption = c.loadImageOption,
        .imagePaletteOption = c.imagePaletteOption,
        .mosaicOption = c.mosaicOption,
        .firstColorBox = c.firstColorBox,
        .secondColorBox = c.secondColorBox,
        .greyRampButton = c.greyRampButton,
        .refreshButton = c.refreshButton,
        .browseButton = c.browseButton,
        .imagePathField = c.imagePathField,
        .cellSizeBox = c.cellSizeBox,
    });
}

void MainWindow::createScreenPicker()
{
    const Controls& c = m_c;
    m_picker = std::make_unique<ScreenPicker>(ScreenPicker::Widgets{
        .window = this,
        .swatch = c.swatch,
        .pickAction = c.pickScreenAction,
    });
    connect(m_picker.get(), &ScreenPicker::finished, m_editor.get(),
            [this](std::optional<ColorValue> color) {
                if (color)
                    m_editor->writeColor(*color, ColorStep::ScreenPick);
            });
    connect(m_picker.get(), &ScreenPicker::failed, this, [this](const PickProblem& problem) {
        showProblem(Messages::screenPickFailed(problem));
    });
    // An edit while the portal's picker is open: the color typed counts, not a late pick.
    connect(m_editor.get(), &ColorEditor::colorShown, m_picker.get(), [this] {
        if (m_picker->isWaitingForPortal())
            m_picker->cancel();
    });
}

// What the image selector picks, refuses or finds, joined to the editor and the user.
void MainWindow::connectImageSelector()
{
    const Controls& c = m_c;
    connect(m_selector.get(), &ImageSelector::colorPicked, m_editor.get(),
            [this](ColorValue color) { m_editor->writeColor(color, ColorStep::Pick); });
    m_editor->beginStepsOn(c.pictureArea);
    connect(
        m_selector.get(), &ImageSelector::pictureRefused, this,
        [this](const PictureProblem& problem) { showProblem(Messages::pictureRefused(problem)); });
    connect(m_selector.get(), &ImageSelector::cellSizeMissing, this,
            [this] { showProblem(Messages::cellSizeMissing()); });
    connect(m_selector.get(), &ImageSelector::mainColorsFound, this,
            &MainWindow::storeFoundMainColors);
}

// The loupe over the picture area, the folder its pictures come from, and the main colors on its
// own menu.
void MainWindow::connectPictureArea()
{
    const Controls& c = m_c;
    auto* loupe = new Loupe(c.pictureArea);
    connect(c.loupeAction, &QAction::toggled, loupe, &Loupe::setSwitchedOn);
    m_kept->keepLoupe(c.loupeAction);
    m_kept->keepPictureFolder(*m_selector);
    connect(c.mainColorsAction, &QAction::triggered, this, &MainWindow::storeMainColors);
    // The same item on the picture area's own menu (right click, or the Menu key there).
    c.pictureArea->addAction(c.mainColorsAction);
    c.pictureArea->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::connectWindowCommands()
{
    const Controls& c = m_c;
    connect(c.saveStoredAction, &QAction::triggered, this, &MainWindow::saveStoredColors);
    connect(c.loadStoredAction, &QAction::triggered, this, &MainWindow::loadStoredColors);
    connect(c.expandButton, &QPushButton::clicked, this, &MainWindow::expand);
    connect(c.collapseButton, &QPushButton::clicked, this, &MainWindow::collapse);
    connect(c.exitAction, &QAction::triggered, this, &QWidget::close);
    connect(c.helpAction, &QAction::triggered, this, [this] { showAbout(this); });
}

void MainWindow::expand()
{
    m_c.expandButton->setEnabled(false);
    m_size->setOuterWidth(kWideOuterWidthTwips);
}

void MainWindow::collapse()
{
    m_size->setOuterWidth(kNarrowOuterWidthTwips);
    m_c.expandButton->setEnabled(true);
}

void MainWindow::openPicture(const QString& path)
{
    m_c.imagePathField->setText(path);
    m_c.loadImageOption->click();
}

void MainWindow::openPictureByName(const QByteArray& systemName)
{
    m_selector->setPictureName(systemName);
    m_c.loadImageOption->click();
}

void MainWindow::showProblem(const QString& sentence)
{
    showProblemBox(this, sentence);
}

QList<const KeptFile*> MainWindow::keptFiles() const
{
    return m_kept->files();
}

void MainWindow::keepColorsBetweenRuns()
{
    connect(m_kept.get(), &KeptBetweenRuns::problem, this, &MainWindow::showProblem);
    m_kept->keep(*m_stored, m_c.includeHashAction, m_c.detailsAction);
}

void MainWindow::saveStoredColors()
{
    if (const auto choice = askWhereToSavePalette(this, *m_kept))
        if (const QString failure = m_stored->saveToFile(choice->path, choice->format);
            !failure.isEmpty())
            showProblem(failure);
}

void MainWindow::loadStoredColors()
{
    // Why nothing was loaded, or what was left out.
    if (const auto choice = askWhichPaletteToLoad(this, *m_kept))
        if (const QString sentence = m_stored->loadFromFile(choice->path, choice->format);
            !sentence.isEmpty())
            showProblem(sentence);
}

// The stored colors as a list, with their names, for the details panel.
QWidget* MainWindow::storedColorsSection(StoredColors& stored)
{
    auto* box = new QGroupBox(tr("Stored colors"));
    auto* list = new StoredColorsList(stored, box);
    // Ten lines show; the rest scroll.
    list->setFixedHeight(list->sizeHintForRow(0) * 10 + 2 * list->frameWidth());
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(list);
    return box;
}

void MainWindow::storeMainColors()
{
    if (const auto count = askMainColorsCount(this, *m_kept))
        m_selector->findMainColors(*count);
}

// Each color named after the CSS name it is, or the nearest: "teal", "near teal".
void MainWindow::storeFoundMainColors(const std::vector<ColorShare>& colors)
{
    std::vector<ColorValue> values;
    std::vector<QString> names;
    for (const ColorShare& share : colors) {
        values.push_back(share.color);
        const ColorName named = nearestColorName(share.color);
        const QString name = QString::fromUtf8(named.name.data(), qsizetype(named.name.size()));
        names.push_back(named.exact ? name : tr("near %1").arg(name));
    }
    m_stored->storeColors(values, names, tr("Store Main Colors"));
}

} // namespace velmora
