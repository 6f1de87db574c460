#include "main_window.h"

#include "appearance.h"
#include "clipboard_commands.h"
#include "color/css_names.h"
#include "color_editor.h"
#include "color_history.h"
#include "details_panel.h"
#include "edit_keys.h"
#include "files/dialog_folders.h"
#include "files/kept_file.h"
#include "harmony_swatches.h"
#include "kept_settings.h"
#include "layout.h"
#include "messages.h"
#include "pick/screen_picker.h"
#include "saved_colors.h"
#include "selector/image_selector.h"
#include "stored_colors.h"
#include "stored_colors_list.h"
#include "vision_choice.h"
#include "widgets/frame_pacer.h"
#include "widgets/hue_chroma_plane.h"
#include "widgets/loupe.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// Where the file dialogs were last used, kept between runs.
const QString kPictureFolderKey = QStringLiteral("folders/pictures");
const QString kPaletteFolderKey = QStringLiteral("folders/palettes");
// Whether the loupe shows over the picture area.
const QString kLoupeKey = QStringLiteral("loupe/shown");
const QString kMainColorsKey = QStringLiteral("main_colors/count");
constexpr int kFirstMainColorsCount = 8;

QRect pixelRect(const ControlSpec& s)
{
    return {twipsToPixels(s.left), twipsToPixels(s.top), twipsToPixels(s.width),
            twipsToPixels(s.height)};
}

QWidget* createControl(const ControlSpec& s, QWidget* container)
{
    const QString caption = s.caption.empty()
                                ? QString()
                                : QCoreApplication::translate(kCaptionContext, s.caption.c_str());
    const QRect r = pixelRect(s);
    const QSize inner = r.size() - QSize(2 * PictureArea::kBorder, 2 * PictureArea::kBorder);
    switch (s.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, container);
    case ControlKind::Button:
        return new QPushButton(caption, container);
    case ControlKind::TextField:
        return new QLineEdit(caption, container);
    case ControlKind::Label: {
        auto* label = new QLabel(caption, container);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::OptionButton:
        return new QRadioButton(caption, container);
    case ControlKind::DropDown:
        return new QComboBox(container);
    case ControlKind::Slider:
        return new EvenTicksSlider(Qt::Horizontal, container);
    case ControlKind::DrawingArea:
        return new PictureArea(inner, container);
    case ControlKind::ColorBox:
        return new ColorBox(kWhite, ColorBox::Kind::Clickable, container);
    case ControlKind::Shape:
        return new ColorBox(kWhite, ColorBox::Kind::Shape, container);
    }
    return nullptr;
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Frame && kind != ControlKind::Label && kind != ControlKind::Shape;
}

void setTextColor(QLabel* label, QColor color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// The sentence as a message box can show it on a screen that wide: characters that print nothing
// visible (controls, a binary name's leftovers, direction overrides) as U+FFFD, a word too wide
// for the screen (a long path) cut in its middle, and the whole kept to ten such lines by cutting
// its middle, where a long path stands.
QString shownSentence(const QString& sentence, const QFontMetrics& metrics, int screenWidth)
{
    QString text = sentence;
    for (QChar& c : text)
        if (!c.isPrint() && !c.isSurrogate()) // surrogates: halves of characters beyond 16 bits
            c = QChar::ReplacementCharacter;
    // Room for the box's icon and margins beside the longest line.
    const int line = std::max(40 * metrics.averageCharWidth(), screenWidth - 200);
    QStringList words = text.split(u' ');
    for (QString& word : words)
        word = metrics.elidedText(word, Qt::ElideMiddle, line);
    return metrics.elidedText(words.join(u' '), Qt::ElideMiddle, 10 * line);
}

// The control of the table with that name and type. A mismatch between the table and the code is
// a programming error that no user input can cause: stop at once, in every build.
template <typename T> T* control(const QWidget* client, const char* name)
{
    T* found = client->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("the layout table has no %s of the expected type", name);
    return found;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_settings(std::make_unique<KeptSettings>())
{
    setObjectName(QStringLiteral("ZRW_main"));
    setWindowTitle(QStringLiteral("Velmora"));
    // Fixed single border: title bar, system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    paceRepaints(this); // a drag's moves repaint the editor's views once per frame

    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    // The controls' font; the menus keep the desktop's, as menus do everywhere else.
    m_client->setFont(windowFont());
    // The client scrolls only where the screen is too small for the window; elsewhere the
    // scroll area shows it whole, without a frame or scroll bars.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("client_scroll"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls and scrolls to each
    m_scrollArea->setWidget(m_client);
    setCentralWidget(m_scrollArea);
    m_history = new QUndoStack(this);
    buildControls();
    buildMenus();
    configureChannelControls();
    configureImageSelectorControls();
    setStartingColors();
    setFocusOrder();
    nameControls();
    fitCaptions(m_client);
    createControllers();

    m_clientWidth = twipsToPixels(kClientWidthTwips);
    fitToScreen();
    m_c.redField->setFocus();
    m_c.redField->selectAll(); // typing at once replaces the starting value, as after a Tab
    m_editKeys->setStartSelection(m_c.redField);

    m_editor->updateColor(); // the window's Load: one pass with the starting values
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    std::map<std::string, QWidget*> byName;
    for (const ControlSpec& s : controlTable()) {
        QWidget* container = s.container.empty() ? m_client : byName.at(s.container);
        QWidget* w = createControl(s, container);
        w->setObjectName(QString::fromStdString(s.name));
        w->setGeometry(pixelRect(s));
        byName[s.name] = w;
    }

    const QWidget* client = m_client;
    m_c.redField = control<QLineEdit>(client, "txtRed");
    m_c.greenField = control<QLineEdit>(client, "txtgreen");
    m_c.blueField = control<QLineEdit>(client, "txtblue");
    m_c.hexField = control<QLineEdit>(client, "hexvalue");
    m_c.redSlider = control<QSlider>(client, "red_slider");
    m_c.greenSlider = control<QSlider>(client, "green_slider");
    m_c.blueSlider = control<QSlider>(client, "blue_slider");
    m_c.redStrip = control<PictureArea>(client, "red_gradient");
    m_c.greenStrip = control<PictureArea>(client, "green_gradient");
    m_c.blueStrip = control<PictureArea>(client, "blue_gradient");
    m_c.redLabel = control<QLabel>(client, "Label1");
    m_c.greenLabel = control<QLabel>(client, "Label2");
    m_c.blueLabel = control<QLabel>(client, "Label3");
    m_c.swatch = control<ColorBox>(client, "selcolor");
    m_c.backgroundBand = control<ColorBox>(client, "back_color");
    m_c.storeButton = control<QPushButton>(client, "Command1");
    for (int i = 0; i < kStoredColorSlots; ++i)
        m_c.storedSlots[i] = control<ColorBox>(client, storageSlotName(i).c_str());
    m_c.copyHexButton = control<QPushButton>(client, "copyhex_btn");
    m_c.expandButton = control<QPushButton>(client, "expand");
    m_c.collapseButton = control<QPushButton>(client, "collapse");
    m_c.pictureArea = control<PictureArea>(client, "picture_sel");
    m_c.rgbSpectrumOption = control<QRadioButton>(client, "RGB_spec");
    m_c.palette256Option = control<QRadioButton>(client, "spec_256");
    m_c.twoColorOption = control<QRadioButton>(client, "spec_2c");
    m_c.clipboardOption = control<QRadioButton>(client, "Option1");
    m_c.loadImageOption = control<QRadioButton>(client, "load_image");
    m_c.imagePaletteOption = control<QRadioButton>(client, "image_palette");
    m_c.mosaicOption = control<QRadioButton>(client, "image2palette");
    m_c.firstColorBox = control<ColorBox>(client, "pic_color1");
    m_c.secondColorBox = control<ColorBox>(client, "pic_color2");
    m_c.greyRampButton = control<QPushButton>(client, "grey_spec");
    m_c.refreshButton = control<QPushButton>(client, "picrefresh");
    m_c.browseButton = control<QPushButton>(client, "browse");
    m_c.imagePathField = control<QLineEdit>(client, "image_address");
    m_c.cellSizeBox = control<QComboBox>(client, "size");
}

void MainWindow::buildMenus()
{
    // One line per item: object name, caption with its access key, shortcut. The copies take
    // Ctrl+Shift; the hex copy takes Ctrl+C too, which a text field with a selection keeps for
    // copying that (EditKeys).
    auto item = [](QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("file"));
    m_c.loadStoredAction =
        item(file, "loadstored", tr("&Load Stored Colors..."), Qt::CTRL | Qt::Key_O);
    m_c.saveStoredAction =
        item(file, "savestored", tr("&Save stored colors to file..."), Qt::CTRL | Qt::Key_S);
    file->addSeparator()->setObjectName(QStringLiteral("diax"));
    m_c.copyPictureAction = item(file, "copy_sel", tr("&Copy Image Selector picture"),
                                 Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    m_c.mainColorsAction = item(file, "main_colors", tr("Store the picture's &main colors..."));
    file->addSeparator()->setObjectName(QStringLiteral("hr"));
    m_c.exitAction = item(file, "exit", tr("E&xit"), Qt::CTRL | Qt::Key_Q);

    // The items say what they undo and redo: "Undo Load Stored Colors".
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    m_c.undoAction = m_history->createUndoAction(edit, tr("&Undo"));
    m_c.undoAction->setObjectName(QStringLiteral("undo"));
    m_c.undoAction->setShortcut(Qt::CTRL | Qt::Key_Z);
    m_c.redoAction = m_history->createRedoAction(edit, tr("&Redo"));
    m_c.redoAction->setObjectName(QStringLiteral("redo"));
    m_c.redoAction->setShortcuts({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    edit->addActions({m_c.undoAction, m_c.redoAction});
    edit->addSeparator();
    m_c.pasteColorsAction = item(edit, "paste_colors", tr("&Paste colors into stored colors"),
                                 Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    m_c.clearRecentAction = item(edit, "clear_recent", tr("Clear recent c&olors"));

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("options"));
    m_c.setBackgroundAction = item(options, "setback", tr("Set current as &background color"));
    m_c.averageAction = item(options, "get_average", tr("Get &average"));
    options->addSeparator()->setObjectName(QStringLiteral("hr2"));
    m_c.copyHexAction = item(options, "copyhex", tr("Copy &hexadecimal value to clipboard"));
    m_c.copyHexAction->setShortcuts({Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::SHIFT | Qt::Key_C});
    m_c.copyRgbAction = item(options, "copy_RGB", tr("Copy &RGB values to clipboard as (R,G,B)"),
                             Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    m_c.copyCssRgbAction =
        item(options, "copy_css_rgb", tr("Copy as &CSS rgb(R, G, B) to clipboard"));
    m_c.copyCssHslAction =
        item(options, "copy_css_hsl", tr("Copy as CSS h&sl(H, S%, L%) to clipboard"));
    m_c.copyCssOklchAction =
        item(options, "copy_css_oklch", tr("Copy as CSS o&klch() to clipboard"));
    m_c.includeHashAction =
        item(options, "idiesh", tr("&Include # when copying the hexadecimal value"));
    m_c.includeHashAction->setCheckable(true);
    m_c.includeHashAction->setChecked(true);
    m_c.loupeAction = item(options, "show_loupe", tr("Show a &loupe over the picture"));
    m_c.loupeAction->setCheckable(true);
    m_c.loupeAction->setChecked(true);
    m_c.detailsAction = item(options, "color_details", tr("Color &details"), Qt::Key_F3);
    m_c.detailsAction->setCheckable(true);
    m_c.pickScreenAction = item(options, "pick_screen", tr("&Pick a color from the screen"),
                                Qt::CTRL | Qt::SHIFT | Qt::Key_P);

    // A top-level entry with no list under it: choosing it opens the About box.
    m_c.helpAction = menuBar()->addAction(tr("&Help"));
    m_c.helpAction->setObjectName(QStringLiteral("help"));
    m_c.helpAction->setShortcut(Qt::Key_F1);
}

void MainWindow::configureChannelControls()
{
    for (QLineEdit* field : {m_c.redField, m_c.greenField, m_c.blueField})
        field->setMaxLength(3);
    m_c.hexField->setMaxLength(6);
    for (QSlider* slider : {m_c.redSlider, m_c.greenSlider, m_c.blueSlider}) {
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(10);
        slider->setValue(0);
    }
    colorChannelLabels();
}

void MainWindow::colorChannelLabels()
{
    // Each caption in its channel's hue, as dark or as light as the window's background needs.
    const QColor background = palette().color(QPalette::Window);
    setTextColor(m_c.redLabel, readableHue(Qt::red, background));
    setTextColor(m_c.greenLabel, readableHue(Qt::green, background));
    setTextColor(m_c.blueLabel, readableHue(Qt::blue, background));
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_c.redLabel)
        colorChannelLabels();
    // Undone once the maximize has been taken in: a Wayland compositor ignores an unmaximize
    // that comes before it (see allowMaximizedSize).
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    else if (event->type() == QEvent::WindowStateChange)
        takeBackOneSize();
}

// The window has one size: its minimum and maximum, which compositors see, are equal. Yet the
// title bar that Qt draws itself under Wayland offers maximize all the same, and a Wayland
// compositor then holds the window to its maximized size: a window that kept its own size there
// would be cut off by the compositor (weston ends the connection). So for that moment the window
// may grow; it is unmaximized at once and takes its size back once the compositor has let go.
void MainWindow::allowMaximizedSize(Qt::WindowState state)
{
    if (state == Qt::WindowMaximized && m_unmaximizedSize.isEmpty()) {
        m_unmaximizedSize = size();
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void MainWindow::takeBackOneSize()
{
    if (!m_unmaximizedSize.isEmpty() && !isMaximized() && size() == m_unmaximizedSize) {
        m_unmaximizedSize = QSize();
        fitToScreen();
    }
}

void MainWindow::configureImageSelectorControls()
{
    m_c.pictureArea->setKeyboardPicking(true); // the strips take no focus
    m_c.rgbSpectrumOption->setChecked(true);
    m_c.refreshButton->setEnabled(false);
    for (const int size : {2, 3, 4, 5, 10, 15, 20})
        m_c.cellSizeBox->addItem(QString::number(size), size);
    m_c.cellSizeBox->setCurrentIndex(-1);
}

void MainWindow::nameControls()
{
    // Captioned controls are named by their captions. These have none of their own, or one that a
    // screen reader would read as symbols, or their frame's title would be read for all of them.
    const std::pair<QWidget*, QString> names[] = {
        {m_c.redField, tr("Red")},
        {m_c.greenField, tr("Green")},
        {m_c.blueField, tr("Blue")},
        {m_c.hexField, tr("Hexadecimal value")},
        {m_c.redSlider, tr("Red slider")},
        {m_c.greenSlider, tr("Green slider")},
        {m_c.blueSlider, tr("Blue slider")},
        {m_c.redStrip, tr("Red gradient")},
        {m_c.greenStrip, tr("Green gradient")},
        {m_c.blueStrip, tr("Blue gradient")},
        {m_c.pictureArea, tr("Image selector picture")},
        {m_c.imagePathField, tr("Image file path")},
        {m_c.cellSizeBox, tr("Cell size")},
        {m_c.expandButton, tr("Widen the window")},
        {m_c.collapseButton, tr("Narrow the window")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    m_c.redStrip->setAccessibleDescription(tr("The current color with red running from 0 to 255"));
    m_c.greenStrip->setAccessibleDescription(
        tr("The current color with green running from 0 to 255"));
    m_c.blueStrip->setAccessibleDescription(
        tr("The current color with blue running from 0 to 255"));
    m_c.pictureArea->setAccessibleDescription(
        tr("The ramp, picture or mosaic chosen in the image selector options; a mouse button "
           "pressed over it makes the color under the pointer current"));
    m_c.expandButton->setAccessibleDescription(tr("Shows the image selector"));
    m_c.collapseButton->setAccessibleDescription(tr("Hides the image selector"));

    // A caption tells what the control beside it is for.
    m_c.redLabel->setBuddy(m_c.redField);
    m_c.greenLabel->setBuddy(m_c.greenField);
    m_c.blueLabel->setBuddy(m_c.blueField);
    control<QLabel>(m_client, "Label4")->setBuddy(m_c.hexField);
    control<QLabel>(m_client, "Label5")->setBuddy(m_c.cellSizeBox);
}

void MainWindow::setStartingColors()
{
    m_c.swatch->setColor(kWhite);
    m_c.backgroundBand->setColor(StoredColors::startState().background);
    m_c.firstColorBox->setColor(kBlack);
    m_c.secondColorBox->setColor(kWhite);
}

void MainWindow::setFocusOrder()
{
    std::vector<const ControlSpec*> focusable;
    for (const ControlSpec& s : controlTable())
        if (takesFocus(s.kind))
            focusable.push_back(&s);
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlSpec* s : focusable) {
        QWidget* w = m_client->findChild<QWidget*>(QString::fromStdString(s->name));
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

// Each controller connects the widgets it is handed; the window only joins the controllers to
// each other and to its own commands.
void MainWindow::createControllers()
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
    m_details = new DetailsPanel(this, *m_editor, c.swatch, c.backgroundBand, c.detailsAction);
    connect(c.detailsAction, &QAction::toggled, this, &MainWindow::showDetails);
    m_details->addSection(storedColorsSection(*m_stored));
    m_recent = new ColorHistory(*m_editor, *m_settings);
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
                                *m_stored, *m_settings);
    m_details->addSection(tr("Color vision"), m_vision);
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
    connect(m_selector.get(), &ImageSelector::colorPicked, m_editor.get(),
            [this](ColorValue color) { m_editor->writeColor(color, ColorStep::Pick); });
    m_editor->beginStepsOn(c.pictureArea);
    connect(
        m_selector.get(), &ImageSelector::pictureRefused, this,
        [this](const PictureProblem& problem) { showProblem(Messages::pictureRefused(problem)); });
    connect(m_selector.get(), &ImageSelector::cellSizeMissing, this,
            [this] { showProblem(Messages::cellSizeMissing()); });
    m_editKeys = new EditKeys(m_client->findChildren<QLineEdit*>(),
                              {{c.undoAction, c.redoAction}, {c.copyHexAction}}, this);
    auto* loupe = new Loupe(c.pictureArea);
    connect(c.loupeAction, &QAction::toggled, loupe, &Loupe::setSwitchedOn);
    m_settings->keepChecked(c.loupeAction, kLoupeKey, true);
    connect(m_selector.get(), &ImageSelector::pictureFolderChosen, this,
            [this](const QString& folder) { m_settings->setText(kPictureFolderKey, folder); });
    connect(m_settings.get(), &KeptSettings::changed, this,
            [this] { m_selector->setPictureFolder(m_settings->text(kPictureFolderKey)); });
    connect(c.mainColorsAction, &QAction::triggered, this, &MainWindow::storeMainColors);
    // The same item on the picture area's own menu (right click, or the Menu key there).
    c.pictureArea->addAction(c.mainColorsAction);
    c.pictureArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_selector.get(), &ImageSelector::mainColorsFound, this,
            &MainWindow::storeFoundMainColors);
    connect(c.saveStoredAction, &QAction::triggered, this, &MainWindow::saveStoredColors);
    connect(c.loadStoredAction, &QAction::triggered, this, &MainWindow::loadStoredColors);
    connect(c.expandButton, &QPushButton::clicked, this, &MainWindow::expand);
    connect(c.collapseButton, &QPushButton::clicked, this, &MainWindow::collapse);
    connect(c.exitAction, &QAction::triggered, this, &QWidget::close);
    connect(c.helpAction, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::setOuterWidth(int twips)
{
    // The outer width includes the window manager's frame; without one it is the client width.
    const int frame = frameGeometry().width() - geometry().width();
    m_clientWidth = twipsToPixels(twips) - frame;
    fitToScreen();
}

// The window takes its own size where the screen's free area holds it. Where it does not, it
// takes the largest size that fits and the client scrolls, so that every control stays in reach.
// An open details panel stands beside the client, inside the window. Where the two do not fit
// side by side, the panel may take up to two thirds of the width, enough for its content in the
// languages Velmora has even at a scale of 2 on a 1080-line screen, so that it scrolls only up
// and down; the client, which scrolls both ways already there, gives up the rest.
void MainWindow::fitToScreen()
{
    if (!m_unmaximizedSize.isEmpty()) // held maximized for a moment: see allowMaximizedSize
        return;
    const QSize client(m_clientWidth, twipsToPixels(kClientHeightTwips));
    m_client->setFixedSize(client);
    const int menu = menuBar()->sizeHint().height();
    const QSize own(client.width(), menu + client.height());
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = screen()->availableGeometry().size() - frame;
    int besideClient = 0;
    if (m_details && m_details->isVisibleTo(this)) {
        const int separator =
            style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        const int width = m_details->widthFor(
            {std::max(room.width() * 2 / 3, room.width() - own.width() - separator) - separator,
             std::min(own.height(), room.height()) - menu});
        m_details->setShownWidth(width);
        besideClient = width + separator;
    }
    const QSize clientRoom = room - QSize(besideClient, 0);
    // Each scroll bar takes room from the other direction.
    const int verticalBar = m_scrollArea->verticalScrollBar()->sizeHint().width();
    const int horizontalBar = m_scrollArea->horizontalScrollBar()->sizeHint().height();
    bool tooWide = own.width() > clientRoom.width();
    bool tooHigh = false;
    for (int pass = 0; pass < 2; ++pass) {
        tooHigh = own.height() + (tooWide ? horizontalBar : 0) > clientRoom.height();
        tooWide = own.width() + (tooHigh ? verticalBar : 0) > clientRoom.width();
    }
    QSize size = own + QSize(tooHigh ? verticalBar : 0, tooWide ? horizontalBar : 0);
    // Decided here rather than by the scroll area, which can keep a scroll bar that it showed
    // while the window was still changing size.
    m_scrollArea->setVerticalScrollBarPolicy(tooHigh ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
    m_scrollArea->setHorizontalScrollBarPolicy(tooWide ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    size = size.boundedTo(clientRoom) + QSize(besideClient, 0);
    if (size != minimumSize() || size != maximumSize()) {
        setFixedSize(size);
        m_sizeCorrections = 0;
    }
}

// A window manager keeps a window where it stood when the window grows (the details panel
// opening), which can push its right part off the screen; it is moved back inside. Under Wayland
// a program cannot place its windows: there the compositor places it anew (see showDetails).
void MainWindow::keepOnScreen()
{
    const QSize frame = size() + frameGeometry().size() - geometry().size();
    const QRect free = screen()->availableGeometry();
    QPoint at = pos(); // a top-level window's position is its frame's
    at.rx() = std::max(free.left(), std::min(at.x(), free.right() + 1 - frame.width()));
    at.ry() = std::max(free.top(), std::min(at.y(), free.bottom() + 1 - frame.height()));
    if (at != pos()) {
        m_placeBeforePanel = pos();
        m_placeForPanel = at;
        move(at);
    }
}

bool MainWindow::runsOnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Opened, the panel widens the window; closed, the window takes back its size and, where it was
// moved to make room and has not been moved since, its place.
void MainWindow::showDetails(bool open)
{
    if (!open && m_placeBeforePanel && pos() == m_placeForPanel)
        move(*m_placeBeforePanel);
    m_placeBeforePanel.reset();
    fitToScreen();
    if (!open || !isVisible())
        return;
    if (!runsOnWayland()) {
        keepOnScreen();
    } else {
        // Grown where the compositor put it at its old size, the window could reach past the
        // screen: shown anew, it is placed for its new size.
        hide();
        show();
    }
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // A screen of another size, or a frame that the window manager added after the window was
    // shown, changes what fits. A size that the platform reports late, from before the last
    // change (a move to a smaller screen), is put right.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move)
        fitToScreen();
    // Qt's own title bar under Wayland comes with the platform window, after the Show event:
    // fitted again once it is there, the window and its title bar fit the screen together.
    if (type == QEvent::Show)
        QTimer::singleShot(0, this, &MainWindow::fitToScreen);
    // A few times, in case a window manager insists on a size of its own.
    if (type == QEvent::Resize && size() != minimumSize() && minimumSize() == maximumSize() &&
        m_sizeCorrections++ < 3)
        resize(minimumSize());
    if (type == QEvent::Resize)
        takeBackOneSize();
    if (type == QEvent::Show && !m_watchingScreens) {
        m_watchingScreens = true;
        connect(windowHandle(), &QWindow::windowStateChanged, this,
                &MainWindow::allowMaximizedSize);
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            watchScreen(screen);
            fitToScreen();
        });
        watchScreen(screen());
    }
    return handled;
}

// Panels that come and go on the window's screen change its free area.
void MainWindow::watchScreen(QScreen* screen)
{
    disconnect(m_screenConnection);
    m_screenConnection =
        connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::fitToScreen);
}

void MainWindow::expand()
{
    m_c.expandButton->setEnabled(false);
    setOuterWidth(kWideOuterWidthTwips);
}

void MainWindow::collapse()
{
    setOuterWidth(kNarrowOuterWidthTwips);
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
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("problem"));
    // A file name is never markup, and a long or binary one must not push the box off the screen.
    box->setTextFormat(Qt::PlainText);
    box->setText(
        shownSentence(sentence, box->fontMetrics(), screen()->availableGeometry().width()));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Shown, not opened: open() makes the box window-modal, a sheet, which Qt's Wayland plugin
    // draws without a title bar. As a child of the window it has the window as its transient
    // parent, so the compositor keeps it above the window.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

QList<const KeptFile*> MainWindow::keptFiles() const
{
    QList<const KeptFile*> files;
    for (const QObject* owner : {static_cast<const QObject*>(m_settings.get()),
                                 static_cast<const QObject*>(m_saved.get())})
        if (owner)
            files += owner->findChildren<const KeptFile*>();
    return files;
}

void MainWindow::keepColorsBetweenRuns()
{
    connect(m_settings.get(), &KeptSettings::problem, this, &MainWindow::showProblem);
    const QString settingsSentence = m_settings->keep(KeptSettings::defaultPath());
    m_saved = std::make_unique<SavedColors>(*m_stored, m_c.includeHashAction, *m_settings,
                                            SavedColors::defaultPalettePath());
    m_settings->keepChecked(m_c.detailsAction, QStringLiteral("details/shown"), false);
    connect(m_saved.get(), &SavedColors::problem, this, &MainWindow::showProblem);
    const QString sentence =
        QStringList{settingsSentence, m_saved->restore()}.join(QLatin1Char(' ')).trimmed();
    // Said once the window is on the screen, so that the box has a window to stand on.
    if (!sentence.isEmpty())
        QTimer::singleShot(0, this, [this, sentence] { showProblem(sentence); });
}

namespace {

QString paletteFilter(PaletteFormat format)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(Messages::paletteFormatName(format), paletteExtension(format));
}

// The dialog's filters: every format Velmora writes, or, to open, all of them at once first.
QStringList paletteFilters(bool opening)
{
    QStringList filters;
    QStringList patterns;
    for (const PaletteFormat format : allPaletteFormats()) {
        filters << paletteFilter(format);
        patterns << QStringLiteral("*.") + paletteExtension(format);
    }
    if (opening)
        filters.prepend(MainWindow::tr("All palettes (%1)").arg(patterns.join(QLatin1Char(' '))));
    return filters << MainWindow::tr("All files (*)");
}

// The format a filter names, or nothing for "All palettes" and "All files".
std::optional<PaletteFormat> formatOfFilter(const QString& filter)
{
    for (const PaletteFormat format : allPaletteFormats())
        if (filter == paletteFilter(format))
            return format;
    return std::nullopt;
}

} // namespace

void MainWindow::saveStoredColors()
{
    // The dialog adds ".gpl" to a name without an extension before it asks about overwriting, so
    // the question is about the file that will really be written.
    QFileDialog dialog(this, tr("Save stored colors"),
                       dialogFolder(DialogFiles::Palettes, m_settings->text(kPaletteFolderKey)) +
                           QLatin1Char('/') + tr("stored colors.gpl"));
    dialog.setNameFilters(paletteFilters(false));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("gpl"));
    // Another format chosen gives its own extension to a name without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        if (const auto format = formatOfFilter(filter))
            dialog.setDefaultSuffix(paletteExtension(*format));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_settings->setText(kPaletteFolderKey, folderOf(path));
    if (const QString failure =
            m_stored->saveToFile(path, formatOfFilter(dialog.selectedNameFilter()));
        !failure.isEmpty())
        showProblem(failure);
}

void MainWindow::loadStoredColors()
{
    QString filter;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Load stored colors"),
        dialogFolder(DialogFiles::Palettes, m_settings->text(kPaletteFolderKey)),
        paletteFilters(true).join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    m_settings->setText(kPaletteFolderKey, folderOf(path));
    // Why nothing was loaded, or what was left out.
    if (const QString sentence = m_stored->loadFromFile(path, formatOfFilter(filter));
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
    bool ok = false;
    const int kept = m_settings->text(kMainColorsKey).toInt(&ok);
    bool chosen = false;
    const int count =
        QInputDialog::getInt(this, tr("Store the Picture's Main Colors"),
                             tr("How many main colors to store, from the next slot on:"),
                             ok ? std::clamp(kept, 1, kStoredColorSlots) : kFirstMainColorsCount, 1,
                             kStoredColorSlots, 1, &chosen);
    if (!chosen)
        return;
    m_settings->setText(kMainColorsKey, QString::number(count));
    m_selector->findMainColors(count);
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

void MainWindow::showAbout()
{
    QMessageBox::about(this, tr("About Velmora"),
                       tr("<b>Velmora</b> %1<br>A small color tool: set a color by numbers, hex "
                          "digits or sliders, store colors and pick them from pictures.")
                           .arg(QStringLiteral(VELMORA_VERSION)));
}

} // namespace velmora
