#include "main_window.h"

#include "clipboard_commands.h"
#include "color_editor.h"
#include "layout.h"
#include "selector/image_selector.h"
#include "stored_colors.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

QRect pixelRect(const ControlSpec& s)
{
    return {twipsToPixels(s.left), twipsToPixels(s.top), twipsToPixels(s.width),
            twipsToPixels(s.height)};
}

QWidget* createControl(const ControlSpec& s, QWidget* container)
{
    const QString caption = QString::fromStdString(s.caption);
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
        return new QSlider(Qt::Horizontal, container);
    case ControlKind::DrawingArea:
        return new PictureArea(inner, container);
    case ControlKind::ColorBox:
        return new ColorBox(kWhite, container);
    case ControlKind::Shape:
        return new RectangleShape(kWhite, container);
    }
    return nullptr;
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Frame && kind != ControlKind::Label && kind != ControlKind::Shape;
}

void setTextColor(QLabel* label, ColorValue color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(toRgb(color)));
    label->setPalette(p);
}

} // namespace

QFont windowFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        font.setFamily(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QIcon appIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/org.velmora.Velmora-%1.png").arg(size));
    return icon;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ZRW_main"));
    setWindowTitle(QStringLiteral("Velmora"));
    // Fixed single border: title bar, system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The controls' font; the menus keep the desktop's, as menus do everywhere else.
    m_client->setFont(windowFont());
    setCentralWidget(m_client);
    buildControls();
    buildMenus();
    setStartingValues();
    setFocusOrder();
    fitCaptions();
    wireControllers();

    setFixedSize(twipsToPixels(kClientWidthTwips),
                 menuBar()->sizeHint().height() + twipsToPixels(kClientHeightTwips));
    m_c.txtRed->setFocus();
    m_c.txtRed->selectAll(); // typing at once replaces the starting value, as after a Tab

    m_editor->UpdateColor(); // the window's Load: one pass with the starting values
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
    auto get = [this]<typename T>(T*& slot, const char* name) {
        slot = m_client->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(slot);
    };
    get(m_c.txtRed, "txtRed");
    get(m_c.txtgreen, "txtgreen");
    get(m_c.txtblue, "txtblue");
    get(m_c.hexvalue, "hexvalue");
    get(m_c.red_slider, "red_slider");
    get(m_c.green_slider, "green_slider");
    get(m_c.blue_slider, "blue_slider");
    get(m_c.red_gradient, "red_gradient");
    get(m_c.green_gradient, "green_gradient");
    get(m_c.blue_gradient, "blue_gradient");
    get(m_c.selcolor, "selcolor");
    get(m_c.back_color, "back_color");
    get(m_c.Command1, "Command1");
    for (int i = 0; i < kStorageSlots; ++i)
        get(m_c.storage[i], storageSlotName(i).c_str());
    get(m_c.copyhex_btn, "copyhex_btn");
    get(m_c.expand, "expand");
    get(m_c.collapse, "collapse");
    get(m_c.picture_sel, "picture_sel");
    get(m_c.RGB_spec, "RGB_spec");
    get(m_c.spec_256, "spec_256");
    get(m_c.spec_2c, "spec_2c");
    get(m_c.Option1, "Option1");
    get(m_c.load_image, "load_image");
    get(m_c.image_palette, "image_palette");
    get(m_c.image2palette, "image2palette");
    get(m_c.pic_color1, "pic_color1");
    get(m_c.pic_color2, "pic_color2");
    get(m_c.grey_spec, "grey_spec");
    get(m_c.picrefresh, "picrefresh");
    get(m_c.browse, "browse");
    get(m_c.image_address, "image_address");
    get(m_c.size, "size");
}

void MainWindow::buildMenus()
{
    auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("file"));
    m_c.loadstored = item(file, "loadstored", QStringLiteral("Load Stored Colors..."));
    m_c.savestored = item(file, "savestored", QStringLiteral("Save stored colors to file..."));
    file->addSeparator()->setObjectName(QStringLiteral("diax"));
    m_c.copy_sel = item(file, "copy_sel", QStringLiteral("Copy Image Selector picture"));
    file->addSeparator()->setObjectName(QStringLiteral("hr"));
    m_c.exit = item(file, "exit", QStringLiteral("Exit"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("options"));
    m_c.setback = item(options, "setback", QStringLiteral("Set current as background color"));
    m_c.get_average = item(options, "get_average", QStringLiteral("Get average"));
    options->addSeparator()->setObjectName(QStringLiteral("hr2"));
    m_c.copyhex = item(options, "copyhex", QStringLiteral("Copy hexadecimal value to clipboard"));
    m_c.copy_RGB =
        item(options, "copy_RGB", QStringLiteral("Copy RGB values to clipboard as (R,G,B)"));
    m_c.idiesh =
        item(options, "idiesh", QStringLiteral("Include # when copying the hexadecimal value"));
    m_c.idiesh->setCheckable(true);
    m_c.idiesh->setChecked(true);

    // A top-level entry with no list under it: choosing it opens the About box.
    m_c.help = menuBar()->addAction(QStringLiteral("Help"));
    m_c.help->setObjectName(QStringLiteral("help"));
}

void MainWindow::setStartingValues()
{
    for (QLineEdit* field : {m_c.txtRed, m_c.txtgreen, m_c.txtblue})
        field->setMaxLength(3);
    m_c.hexvalue->setMaxLength(6);
    for (QSlider* slider : {m_c.red_slider, m_c.green_slider, m_c.blue_slider}) {
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(10);
        slider->setValue(0);
    }
    setTextColor(m_client->findChild<QLabel*>(QStringLiteral("Label1")), 0x000000FF);
    setTextColor(m_client->findChild<QLabel*>(QStringLiteral("Label2")), 0x0000FF00);
    setTextColor(m_client->findChild<QLabel*>(QStringLiteral("Label3")), 0x00FF0000);

    m_c.selcolor->setColor(kWhite);
    m_c.back_color->setColor(0x00FF8080);
    m_c.pic_color1->setBackColor(kBlack);
    m_c.pic_color2->setBackColor(kWhite);

    m_c.RGB_spec->setChecked(true);
    m_c.picrefresh->setEnabled(false);
    m_c.size->addItems({"2", "3", "4", "5", "10", "15", "20"});
    m_c.size->setCurrentIndex(-1);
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
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

int captionWidth(const QWidget* control)
{
    // A push button's size hint is never below the style's 80-pixel minimum, however short its
    // caption; what must fit is the caption with the button's margins.
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return control->sizeHint().width();
}

void MainWindow::fitCaptions()
{
    // Where Tahoma is missing, the desktop font can be wider; narrow a caption that would be
    // clipped rather than let it run out of its control.
    for (QWidget* control : m_client->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control))
            continue;
        QFont font = control->font();
        if (font.stretch() == QFont::AnyStretch)
            font.setStretch(QFont::Unstretched);
        while (captionWidth(control) > control->width() && font.stretch() > 70) {
            font.setStretch(font.stretch() - 5);
            control->setFont(font);
        }
    }
}

void MainWindow::wireControllers()
{
    const Controls& c = m_c;
    m_editor = std::make_unique<ColorEditor>(
        ColorEditor::Widgets{{c.txtRed, c.txtgreen, c.txtblue},
                             c.hexvalue,
                             {c.red_slider, c.green_slider, c.blue_slider},
                             {c.red_gradient, c.green_gradient, c.blue_gradient},
                             c.selcolor});

    m_stored = std::make_unique<StoredColors>(
        StoredColors::Widgets{c.storage, c.selcolor, c.back_color}, *m_editor);
    connect(c.Command1, &QPushButton::clicked, m_stored.get(), &StoredColors::Command1_Click);
    connect(c.get_average, &QAction::triggered, m_stored.get(), &StoredColors::get_average_Click);
    connect(c.setback, &QAction::triggered, m_stored.get(), &StoredColors::setback_Click);
    for (int i = 0; i < kStorageSlots; ++i)
        connect(c.storage[i], &ColorBox::clicked, m_stored.get(),
                [this, i] { m_stored->storage_Click(i); });
    connect(c.savestored, &QAction::triggered, this, &MainWindow::saveStoredColors);
    connect(c.loadstored, &QAction::triggered, this, &MainWindow::loadStoredColors);

    m_clipboard = std::make_unique<ClipboardCommands>(ClipboardCommands::Widgets{
        c.hexvalue, {c.txtRed, c.txtgreen, c.txtblue}, c.idiesh, c.picture_sel});
    connect(c.copyhex_btn, &QPushButton::clicked, m_clipboard.get(),
            &ClipboardCommands::copyhex_btn_Click);
    connect(c.copyhex, &QAction::triggered, m_clipboard.get(),
            &ClipboardCommands::copyhex_btn_Click);
    connect(c.copy_RGB, &QAction::triggered, m_clipboard.get(), &ClipboardCommands::copy_RGB_Click);
    connect(c.copy_sel, &QAction::triggered, m_clipboard.get(), &ClipboardCommands::copy_sel_Click);

    m_selector = std::make_unique<ImageSelector>(ImageSelector::Widgets{
        c.picture_sel, c.RGB_spec, c.spec_256, c.spec_2c, c.Option1, c.load_image, c.image_palette,
        c.image2palette, c.pic_color1, c.pic_color2, c.grey_spec, c.picrefresh, c.browse,
        c.image_address, c.size});
    connect(m_selector.get(), &ImageSelector::colorPicked, m_editor.get(),
            &ColorEditor::writeColor);
    connect(m_selector.get(), &ImageSelector::problem, this, &MainWindow::showProblem);

    connect(c.expand, &QPushButton::clicked, this, &MainWindow::expand_Click);
    connect(c.collapse, &QPushButton::clicked, this, &MainWindow::collapse_Click);
    connect(c.exit, &QAction::triggered, this, &QWidget::close);
    connect(c.help, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::setOuterWidth(int twips)
{
    // The outer width includes the window manager's frame; without one it is the client width.
    const int frame = frameGeometry().width() - geometry().width();
    setFixedWidth(twipsToPixels(twips) - frame);
}

void MainWindow::expand_Click()
{
    m_c.expand->setEnabled(false);
    setOuterWidth(kWideOuterWidthTwips);
    m_wide = true;
}

void MainWindow::collapse_Click()
{
    setOuterWidth(kNarrowOuterWidthTwips);
    m_c.expand->setEnabled(true);
    m_wide = false;
}

void MainWindow::showProblem(const QString& sentence)
{
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), sentence, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("problem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void MainWindow::saveStoredColors()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save stored colors"), QStringLiteral("stored colors.gpl"),
        QStringLiteral("GIMP palette (*.gpl);;All files (*)"));
    if (path.isEmpty())
        return;
    if (const QString failure = m_stored->saveToFile(path); !failure.isEmpty())
        showProblem(failure);
}

void MainWindow::loadStoredColors()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Load stored colors"), QString(),
                                     QStringLiteral("GIMP palette (*.gpl);;All files (*)"));
    if (path.isEmpty())
        return;
    if (const QString failure = m_stored->loadFromFile(path); !failure.isEmpty())
        showProblem(failure);
}

void MainWindow::showAbout()
{
    QMessageBox::about(this, QStringLiteral("About Velmora"),
                       QStringLiteral("<b>Velmora</b> %1<br>A small color tool: set a color by "
                                      "numbers, hex digits or sliders, store colors and pick them "
                                      "from pictures.")
                           .arg(QStringLiteral(VELMORA_VERSION)));
}

} // namespace velmora
