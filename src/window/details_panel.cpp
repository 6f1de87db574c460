#include "details_panel.h"

#include "appearance.h"
#include "clipboard_commands.h"
#include "color/color_scales.h"
#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color/contrast.h"
#include "color/css_names.h"
#include "color/shown_figures.h"
#include "color_editor.h"
#include "decimal_spin_box.h"
#include "widgets/color_box.h"
#include "widgets/frame_pacer.h"
#include "widgets/qt_color.h"
#include "widgets/simulated_vision.h"
#include "window/vision_choice.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr int kStartSteps = 5;
constexpr int kMaxSteps = 9;
constexpr int kScaleBoxSize = 22;
constexpr int kScaleSpacing = 2;
constexpr std::array<double, 2> kPassingRatios = {4.5, 7};

ColorValue hsvColor(const std::array<double, 3>& v)
{
    return fromHsv({v[0], v[1] / 100, v[2] / 100});
}
std::array<double, 3> hsvFigures(ColorValue color)
{
    const ShownHsv hsv = shownHsv(color);
    return {hsv.hue, hsv.saturation, hsv.value};
}
ColorValue hslColor(const std::array<double, 3>& v)
{
    return fromHsl({v[0], v[1] / 100, v[2] / 100});
}
std::array<double, 3> hslFigures(ColorValue color)
{
    const ShownHsl hsl = shownHsl(color);
    return {hsl.hue, hsl.saturation, hsl.lightness};
}
ColorValue oklchColor(const std::array<double, 3>& v)
{
    return fromOklch({v[0] / 100, v[1], v[2]});
}
std::array<double, 3> oklchFigures(ColorValue color)
{
    const ShownOklch lch = shownOklch(color);
    return {lch.lightness, lch.chroma, lch.hue};
}

void paintSample(QLabel* sample, ColorValue text, ColorValue background)
{
    if (sample->palette().color(QPalette::WindowText) == toQColor(text) &&
        sample->palette().color(QPalette::Window) == toQColor(background))
        return;
    QPalette p = sample->palette();
    p.setColor(QPalette::Window, toQColor(background));
    p.setColor(QPalette::WindowText, toQColor(text));
    sample->setPalette(p);
}

} // namespace

DetailsPanel::DetailsPanel(QMainWindow* mainWindow, ColorEditor& editor, ColorBox* swatch,
                           ColorBox* backgroundBand, QAction* toggleAction)
    : QDockWidget(tr("Color details"), mainWindow), m_editor(editor), m_swatch(swatch),
      m_backgroundBand(backgroundBand), m_toggle(toggleAction)
{
    setObjectName(QStringLiteral("details"));
    // Docked on the right and nowhere else: a floating panel would be a window of its own again.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    hide();
    mainWindow->addDockWidget(Qt::RightDockWidgetArea, this);

    // Built as it first opens: most starts never show it, and its controls cost more to build
    // and measure than the rest of the window.
    connect(m_toggle, &QAction::toggled, this, [this](bool open) {
        if (open)
            buildContent();
        setVisible(open);
    });
    // A drag changes the color on every move: the panel follows it once per frame, and always
    // shows the color the drag ends on. Any other change it shows at once.
    auto* paced = new FramePacer(
        this,
        [this] {
            if (isVisible())
                showColor();
        },
        this);
    auto follow = [this, paced] {
        if (m_editor.followsInput()) {
            paced->request();
        } else if (isVisible()) {
            paced->cancel();
            showColor();
        }
    };
    connect(&m_editor, &ColorEditor::colorShown, this, follow);
    connect(&SimulatedVision::instance(), &SimulatedVision::changed, this, follow);
    connect(m_backgroundBand, &ColorBox::colorChanged, this, follow);
}

void DetailsPanel::buildContent()
{
    if (m_content)
        return;
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("details_content"));
    auto* layout = new QVBoxLayout(m_content);
    m_name = new QLabel(m_content);
    m_name->setObjectName(QStringLiteral("details_name"));
    // Read as its text ("navy"), with what it is as its description.
    m_name->setAccessibleDescription(tr("Color name"));
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    layout->addWidget(m_name);
    layout->addWidget(buildSpaces());
    layout->addWidget(buildCssTexts());
    layout->addWidget(buildContrast());
    layout->addWidget(buildScale());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    freezeChangingTexts();
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("details_scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls and scrolls to each
    m_scroll->setWidget(m_content);
    setWidget(m_scroll);
    for (QWidget* section : std::exchange(m_waitingSections, {}))
        insertSection(section);

    // The scroll area brings into view a control reached with Tab from inside it; one reached
    // from the window's own controls, or by a click on the dock's edge, comes into view too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_content->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now);
    });
}

// The texts that change with every color keep the size their widest form needs: a label whose
// size is fixed changes nothing around it, so a slider drag repaints the labels alone instead of
// laying out and repainting the whole panel on every move.
void DetailsPanel::freezeChangingTexts()
{
    QStringList names;
    for (std::size_t i = 0; i < cssNamedColorCount(); ++i) {
        const std::string_view name = cssColorName(i);
        const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
        names << text << tr("near %1").arg(text);
    }
    fixSizeForTexts(m_name, names);
    QStringList ratios;
    for (int digit = 0; digit <= 9; ++digit) // 11.11 to 99.99: whichever digit is widest
        ratios << tr("Contrast ratio: %1:1").arg(QLocale().toString(digit * 11.11, 'f', 2));
    fixSizeForTexts(m_ratio, ratios);
    QStringList simulatedRatios;
    for (const VisionDeficiency deficiency :
         {VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia,
          VisionDeficiency::Tritanopia, VisionDeficiency::Achromatopsia})
        for (int digit = 0; digit <= 9; ++digit)
            simulatedRatios << tr("As %1 sees it: %2:1")
                                   .arg(VisionChoice::deficiencyName(deficiency),
                                        QLocale().toString(digit * 11.11, 'f', 2));
    fixSizeForTexts(m_simulatedRatio, simulatedRatios);
    QStringList normal;
    QStringList large;
    for (const QString& aa : {tr("pass"), tr("fail")})
        for (const QString& aaa : {tr("pass"), tr("fail")}) {
            normal << tr("Normal text: AA %1, AAA %2").arg(aa, aaa);
            large << tr("Large text: AA %1, AAA %2").arg(aa, aaa);
        }
    fixSizeForTexts(m_normalVerdicts, normal);
    fixSizeForTexts(m_largeVerdicts, large);
    for (const PassingRow& row : m_passing)
        // W: wider than any hex digit, in any font.
        fixSizeForTexts(row.text, {QStringLiteral("#WWWWWW"), tr("the current color does"),
                                   tr("no color does on this background")});
    for (QWidget* sample : m_samples)
        sample->setFixedSize(sample->sizeHint());
}

QWidget* DetailsPanel::buildSpaces()
{
    auto* box = new QGroupBox(tr("Edit as"), this);
    auto* grid = new QGridLayout(box);
    m_spaces[0] = {{}, hsvColor, hsvFigures};
    m_spaces[1] = {{}, hslColor, hslFigures};
    m_spaces[2] = {{}, oklchColor, oklchFigures};
    addSpace(grid, 0, tr("HSV"), {tr("HSV hue"), tr("HSV saturation"), tr("HSV value")},
             {360, 100, 100}, {kHsvDecimals, kHsvDecimals, kHsvDecimals});
    addSpace(grid, 1, tr("HSL"), {tr("HSL hue"), tr("HSL saturation"), tr("HSL lightness")},
             {360, 100, 100}, {kHslDecimals, kHslDecimals, kHslDecimals});
    addSpace(grid, 2, tr("OKLCH"), {tr("OKLCH lightness"), tr("OKLCH chroma"), tr("OKLCH hue")},
             {100, 0.4, 360}, {kOklchLightnessDecimals, kOklchChromaDecimals, kOklchHueDecimals});
    return box;
}

void DetailsPanel::addSpace(QGridLayout* grid, int row, const QString& title,
                            const std::array<QString, 3>& names,
                            const std::array<double, 3>& maxima, const std::array<int, 3>& decimals)
{
    Space& space = m_spaces[std::size_t(row)];
    auto* caption = new QLabel(title, this);
    grid->addWidget(caption, row, 0);
    static constexpr std::array<const char*, 3> kSpaceNames = {"hsv", "hsl", "oklch"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* spin = new DecimalSpinBox(this);
        spin->setObjectName(QStringLiteral("details_%1_%2").arg(kSpaceNames[row]).arg(i));
        spin->setAccessibleName(names[i]);
        spin->setToolTip(names[i]);
        spin->setDecimals(decimals[i]);
        spin->setRange(0, maxima[i]);
        spin->setSingleStep(maxima[i] < 1 ? 0.005 : 1);
        spin->setWrapping(maxima[i] == 360); // a hue runs round: one step past 360 is 1
        spin->setSuffix(maxima[i] == 360   ? QStringLiteral("\u00B0")
                        : maxima[i] == 100 ? QStringLiteral("%")
                                           : QString());
        grid->addWidget(spin, row, int(i) + 1);
        space.boxes[i] = spin;
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, &space] { editIn(space); });
    }
    caption->setBuddy(space.boxes[0]);
}

QWidget* DetailsPanel::buildCssTexts()
{
    auto* box = new QGroupBox(tr("CSS"), this);
    auto* grid = new QGridLayout(box);
    const std::array<QString, 4> names = {tr("Hex"), tr("CSS rgb()"), tr("CSS hsl()"),
                                          tr("CSS oklch()")};
    static constexpr std::array<const char*, 4> kObjectNames = {"details_hex", "details_rgb",
                                                                "details_hsl", "details_oklch"};
    for (int i = 0; i < 4; ++i) {
        auto* text = new QLineEdit(this);
        text->setReadOnly(true);
        text->setObjectName(QString::fromLatin1(kObjectNames[i]));
        text->setAccessibleName(names[i]);
        auto* copy = new QPushButton(tr("Copy"), this);
        copy->setObjectName(text->objectName() + QStringLiteral("_copy"));
        copy->setAccessibleName(tr("Copy %1").arg(names[i]));
        connect(copy, &QPushButton::clicked, this,
                [this, text] { copyToClipboard(text->text(), m_swatch->color()); });
        grid->addWidget(text, i, 0);
        grid->addWidget(copy, i, 1);
        m_cssTexts[std::size_t(i)] = text;
    }
    return box;
}

QWidget* DetailsPanel::buildContrast()
{
    auto* box = new QGroupBox(tr("Contrast with the background color"), this);
    auto* layout = new QVBoxLayout(box);
    const std::array<QString, 2> sampleNames = {tr("The current color on the background color"),
                                                tr("The background color on the current color")};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* sample = new QLabel(
            QStringLiteral("<span style='font-size:x-large; font-weight:bold'>Aa</span> %1")
                .arg(tr("The quick brown fox jumps over the lazy dog").toHtmlEscaped()),
            this);
        sample->setTextFormat(Qt::RichText);
        sample->setAutoFillBackground(true);
        sample->setMargin(4);
        sample->setAccessibleName(sampleNames[i]);
        sample->setObjectName(QStringLiteral("details_sample_%1").arg(i));
        layout->addWidget(sample);
        m_samples[i] = sample;
    }
    m_ratio = new QLabel(this);
    m_ratio->setObjectName(QStringLiteral("details_ratio"));
    // The ratio of the two colors as the simulated eye sees them, while a simulation is on.
    m_simulatedRatio = new QLabel(this);
    m_simulatedRatio->setObjectName(QStringLiteral("details_simulated_ratio"));
    m_normalVerdicts = new QLabel(this);
    m_normalVerdicts->setObjectName(QStringLiteral("details_normal_verdicts"));
    m_largeVerdicts = new QLabel(this);
    m_largeVerdicts->setObjectName(QStringLiteral("details_large_verdicts"));
    for (QLabel* label : {m_ratio, m_simulatedRatio, m_normalVerdicts, m_largeVerdicts})
        layout->addWidget(label);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    for (double ratio : kPassingRatios) {
        const int row = int(m_passing.size());
        const QString figure = QLocale().toString(ratio);
        auto* caption = new QLabel(tr("Nearest color that reaches %1:1:").arg(figure), this);
        ColorBox* swatch = newSwatch(tr("Nearest color that reaches %1:1").arg(figure));
        swatch->setObjectName(QStringLiteral("details_passing_%1").arg(row));
        auto* text = new QLabel(this);
        text->setObjectName(QStringLiteral("details_passing_text_%1").arg(row));
        grid->addWidget(caption, row, 0);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(text, row, 2);
        m_passing.push_back({ratio, swatch, text});
    }
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* DetailsPanel::buildScale()
{
    auto* box = new QGroupBox(tr("Tints and shades"), this);
    auto* layout = new QVBoxLayout(box);
    // As wide as the most steps need, so that the panel keeps its width whatever the steps.
    auto* row = new QWidget(this);
    row->setMinimumWidth((2 * kMaxSteps + 1) * kScaleBoxSize + 2 * kMaxSteps * kScaleSpacing);
    m_scaleRow = new QHBoxLayout(row);
    m_scaleRow->setContentsMargins(0, 0, 0, 0);
    m_scaleRow->setSpacing(kScaleSpacing);
    m_scaleRow->addStretch();
    layout->addWidget(row);
    auto* controls = new QHBoxLayout;
    auto* stepsCaption = new QLabel(tr("&Steps each way:"), this);
    m_steps = new QSpinBox(this);
    m_steps->setObjectName(QStringLiteral("details_steps"));
    m_steps->setRange(1, kMaxSteps);
    m_steps->setValue(kStartSteps);
    stepsCaption->setBuddy(m_steps);
    auto* copy = new QPushButton(tr("Copy as CSS &variables"), this);
    copy->setObjectName(QStringLiteral("details_copy_variables"));
    controls->addWidget(stepsCaption);
    controls->addWidget(m_steps);
    controls->addStretch();
    controls->addWidget(copy);
    layout->addLayout(controls);
    connect(m_steps, &QSpinBox::valueChanged, this, &DetailsPanel::setSteps);
    connect(copy, &QPushButton::clicked, this, &DetailsPanel::copyVariables);
    setSteps(kStartSteps);
    return box;
}

void DetailsPanel::addSection(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(content);
    addSection(box);
}

ColorBox* DetailsPanel::newSwatch(const QString& label)
{
    auto* swatch = new ColorBox(kWhite, ColorBox::Kind::Clickable, this);
    swatch->setFixedSize(kScaleBoxSize, kScaleBoxSize);
    swatch->setLabel(label);
    swatch->setColorDragAndDrop(true); // onto a slot or the swatch
    swatch->setAcceptDrops(false);     // its color is the panel's to show, not to be dropped on
    connect(swatch, &ColorBox::clicked, this,
            [this, swatch] { m_editor.writeColor(swatch->color(), ColorStep::DetailsSwatch); });
    return swatch;
}

void DetailsPanel::setSteps(int steps)
{
    for (ColorBox* box : m_scale)
        delete box;
    m_scale.clear();
    for (int i = 0; i < 2 * steps + 1; ++i) {
        const QString label = i < steps    ? tr("Tint %1").arg(steps - i)
                              : i == steps ? tr("Current color")
                                           : tr("Shade %1").arg(i - steps);
        ColorBox* box = newSwatch(label);
        box->setObjectName(QStringLiteral("details_scale_%1").arg(i));
        m_scaleRow->insertWidget(m_scaleRow->count() - 1, box); // before the stretch
        m_scale.push_back(box);
    }
    if (m_steps->value() != steps)
        m_steps->setValue(steps);
    showScale(m_swatch->color());
}

int DetailsPanel::widthFor(QSize room) const
{
    if (!m_content) // closed, and never opened yet
        return 0;
    // What the dock adds around its content: its title bar.
    const QSize dock = sizeHint() - m_scroll->sizeHint();
    const QSize content = m_content->size();
    int width = content.width();
    if (content.height() > room.height() - dock.height())
        width += m_scroll->verticalScrollBar()->sizeHint().width();
    return std::min(width, room.width());
}

void DetailsPanel::setShownWidth(int width)
{
    if (minimumWidth() != width || maximumWidth() != width)
        setFixedWidth(width);
}

void DetailsPanel::addSection(QWidget* section)
{
    if (m_content) {
        insertSection(section);
        return;
    }
    // Kept, hidden with the closed dock, until the panel is built.
    section->setParent(this);
    m_waitingSections.push_back(section);
}

void DetailsPanel::insertSection(QWidget* section)
{
    // Tab goes on from the panel's last control into the section, so that the scroll area,
    // which Tab passes through, brings each of its controls into view.
    QWidget* last = nullptr;
    for (QWidget* w : m_content->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            last = w;
    section->setParent(m_content);
    m_content->layout()->addWidget(section);
    for (QWidget* w : section->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (last)
            QWidget::setTabOrder(last, w);
        last = w;
        w->installEventFilter(this);
    }
}

// A section's control that takes the focus, however it comes, scrolls into view.
bool DetailsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* control = qobject_cast<QWidget*>(watched))
            m_scroll->ensureWidgetVisible(control);
    return QDockWidget::eventFilter(watched, event);
}

void DetailsPanel::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    m_toggle->setChecked(false);
}

void DetailsPanel::showEvent(QShowEvent* event)
{
    buildContent(); // shown some other way than by its action
    QDockWidget::showEvent(event);
    showColor();
}

void DetailsPanel::editIn(const Space& space)
{
    std::array<double, 3> figures{};
    for (std::size_t i = 0; i < 3; ++i)
        figures[i] = space.boxes[i]->value();
    // The figures stay as typed while the color follows: a hue typed for a grey is kept.
    m_editing = &space;
    m_editor.writeColor(space.toColor(figures), ColorStep::Details);
    m_editing = nullptr;
}

void DetailsPanel::showColor()
{
    if (!m_content)
        return;
    const ColorValue color = m_swatch->color();
    const ColorValue background = m_backgroundBand->color();
    const ColorName name = nearestColorName(color);
    const QString cssName = QString::fromLatin1(name.name.data(), qsizetype(name.name.size()));
    m_name->setText(name.exact ? cssName : tr("near %1").arg(cssName));
    showSpaces(color);
    const std::array<std::string, 4> texts = {hexColorText(color), cssRgbText(color),
                                              cssHslText(color), cssOklchText(color)};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (const QString text = QString::fromStdString(texts[i]); m_cssTexts[i]->text() != text)
            m_cssTexts[i]->setText(text);
    showContrast(color, background);
    showScale(color);
}

void DetailsPanel::showSpaces(ColorValue color)
{
    for (const Space& space : m_spaces) {
        if (&space == m_editing)
            continue;
        const std::array<double, 3> figures = space.fromColor(color);
        for (std::size_t i = 0; i < 3; ++i) {
            if (space.boxes[i]->value() == figures[i])
                continue;
            const QSignalBlocker quiet(space.boxes[i]);
            space.boxes[i]->setValue(figures[i]);
        }
    }
}

void DetailsPanel::showContrast(ColorValue color, ColorValue background)
{
    // The samples are there to be judged by eye, so they show what the simulation shows; the
    // verdicts and the nearest passing colors stay those of the true colors.
    const SimulatedVision& vision = SimulatedVision::instance();
    const ColorValue seenColor = vision.shown(color);
    const ColorValue seenBackground = vision.shown(background);
    paintSample(m_samples[0], seenColor, seenBackground);
    paintSample(m_samples[1], seenBackground, seenColor);
    m_simulatedRatio->setVisible(vision.isOn());
    if (vision.isOn())
        m_simulatedRatio->setText(
            tr("As %1 sees it: %2:1")
                .arg(VisionChoice::deficiencyName(vision.deficiency()),
                     QLocale().toString(
                         shownContrastRatio(contrastRatio(seenColor, seenBackground)), 'f', 2)));
    const double ratio = contrastRatio(color, background);
    const ContrastVerdicts v = contrastVerdicts(ratio);
    auto verdict = [](bool pass) { return pass ? tr("pass") : tr("fail"); };
    m_ratio->setText(
        tr("Contrast ratio: %1:1").arg(QLocale().toString(shownContrastRatio(ratio), 'f', 2)));
    m_normalVerdicts->setText(
        tr("Normal text: AA %1, AAA %2").arg(verdict(v.aaNormal), verdict(v.aaaNormal)));
    m_largeVerdicts->setText(
        tr("Large text: AA %1, AAA %2").arg(verdict(v.aaLarge), verdict(v.aaaLarge)));
    for (const PassingRow& row : m_passing) {
        const bool passes = ratio >= row.ratio;
        const auto nearest =
            passes ? std::nullopt : nearestPassingColor(color, background, row.ratio);
        if (row.swatch->isVisibleTo(this) != nearest.has_value())
            row.swatch->setVisible(nearest.has_value());
        if (nearest) {
            row.swatch->setColor(*nearest);
            row.text->setText(QString::fromStdString(hexColorText(*nearest)));
        } else {
            // Only where neither black nor white reaches the ratio: no color at all does.
            row.text->setText(passes ? tr("the current color does")
                                     : tr("no color does on this background"));
        }
    }
}

void DetailsPanel::showScale(ColorValue color)
{
    const std::vector<ColorValue> row = tintsAndShades(color, m_steps->value());
    for (std::size_t i = 0; i < row.size() && i < m_scale.size(); ++i)
        m_scale[i]->setColor(row[i]);
}

// The tints and shades, lightest first, as a style sheet that declares them.
void DetailsPanel::copyVariables()
{
    std::vector<ColorValue> colors;
    for (const ColorBox* box : m_scale)
        colors.push_back(box->color());
    copyToClipboard(QString::fromStdString(cssVariablesText(colors)), std::nullopt);
}

} // namespace velmora
