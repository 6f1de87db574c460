#include "vision_choice.h"

#include "widgets/simulated_vision.h"
#include "window/kept_settings.h"
#include "window/stored_colors.h"

#include <QActionGroup>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace velmora {

namespace {
const QString kDeficiencyKey = QStringLiteral("vision/simulation");
const QString kSeverityKey = QStringLiteral("vision/severity");

// How the kept settings write each choice: fixed words, whatever the language.
constexpr std::array<const char*, 5> kKeptNames = {"none", "protanopia", "deuteranopia",
                                                   "tritanopia", "achromatopsia"};
constexpr std::array<VisionDeficiency, 5> kDeficiencies = {
    VisionDeficiency::None, VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia,
    VisionDeficiency::Tritanopia, VisionDeficiency::Achromatopsia};
} // namespace

QString VisionChoice::deficiencyName(VisionDeficiency deficiency)
{
    switch (deficiency) {
    case VisionDeficiency::None:
        return tr("None");
    case VisionDeficiency::Protanopia:
        return tr("Protanopia");
    case VisionDeficiency::Deuteranopia:
        return tr("Deuteranopia");
    case VisionDeficiency::Tritanopia:
        return tr("Tritanopia");
    case VisionDeficiency::Achromatopsia:
        return tr("Achromatopsia");
    }
    return {};
}

VisionChoice::VisionChoice(QMenu* menu, QWidget* window, StoredColors& stored,
                           KeptSettings& settings, QWidget* parent)
    : QWidget(parent), m_window(window), m_stored(stored), m_settings(settings),
      m_title(window->windowTitle())
{
    setObjectName(QStringLiteral("vision"));
    QMenu* submenu = menu->addMenu(tr("Simulate color &vision"));
    submenu->setObjectName(QStringLiteral("simulate_vision"));
    submenu->menuAction()->setObjectName(QStringLiteral("simulate_vision"));
    m_group = new QActionGroup(this);
    const std::array<QString, 5> captions = {
        tr("&None"), tr("&Protanopia (no red cones)"), tr("&Deuteranopia (no green cones)"),
        tr("&Tritanopia (no blue cones)"), tr("&Achromatopsia (no color)")};
    for (std::size_t i = 0; i < kDeficiencies.size(); ++i) {
        QAction* action = submenu->addAction(captions[i]);
        action->setObjectName(QStringLiteral("simulate_%1").arg(QLatin1String(kKeptNames[i])));
        action->setCheckable(true);
        m_group->addAction(action);
        m_actions[i] = action;
    }
    m_actions[0]->setChecked(true);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("vision_state"));
    m_severity = new QDoubleSpinBox(this);
    m_severity->setObjectName(QStringLiteral("vision_severity"));
    m_severity->setRange(0, 1);
    m_severity->setDecimals(2);
    m_severity->setSingleStep(0.1);
    m_severity->setValue(1);
    m_severity->setAccessibleName(tr("Severity of the simulated deficiency"));
    m_pairs = new QLabel(this);
    m_pairs->setObjectName(QStringLiteral("vision_pairs"));
    m_pairs->setWordWrap(true);
    m_pairs->setTextFormat(Qt::PlainText);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(m_state);
    auto* severityCaption = new QLabel(tr("S&everity:"), this);
    severityCaption->setBuddy(m_severity);
    form->addRow(severityCaption, m_severity);
    form->addRow(m_pairs);

    connect(m_group, &QActionGroup::triggered, this, &VisionChoice::choose);
    connect(m_severity, &QDoubleSpinBox::valueChanged, this, &VisionChoice::choose);
    connect(&SimulatedVision::instance(), &SimulatedVision::changed, this, [this] {
        showState();
        showPairs();
    });
    connect(&stored, &StoredColors::changed, this, &VisionChoice::showPairs);
    connect(&settings, &KeptSettings::changed, this, &VisionChoice::readKept);
    readKept();
    showState();
    showPairs();
}

void VisionChoice::choose()
{
    VisionDeficiency chosen = VisionDeficiency::None;
    for (std::size_t i = 0; i < kDeficiencies.size(); ++i)
        if (m_actions[i]->isChecked())
            chosen = kDeficiencies[i];
    const double severity = m_severity->value();
    m_settings.store({{kDeficiencyKey, QLatin1String(kKeptNames[std::size_t(chosen)])},
                      {kSeverityKey, QString::number(severity, 'g', 3)}});
    SimulatedVision::instance().set(chosen, severity);
}

void VisionChoice::readKept()
{
    const QString kept = m_settings.text(kDeficiencyKey, QStringLiteral("none"));
    std::size_t index = 0;
    for (std::size_t i = 0; i < kKeptNames.size(); ++i)
        if (kept == QLatin1String(kKeptNames[i]))
            index = i;
    bool isNumber = false;
    const double severity = m_settings.text(kSeverityKey).toDouble(&isNumber);
    {
        const QSignalBlocker quiet(m_severity);
        m_severity->setValue(isNumber ? severity : 1.0);
    }
    m_actions[index]->setChecked(true);
    SimulatedVision::instance().set(kDeficiencies[index], m_severity->value());
}

void VisionChoice::showState()
{
    const SimulatedVision& vision = SimulatedVision::instance();
    if (vision.deficiency() == VisionDeficiency::None) {
        m_state->setText(tr("No color-vision simulation: colors are shown as they are."));
        m_window->setWindowTitle(m_title);
        return;
    }
    const QString name = deficiencyName(vision.deficiency());
    const QString severity = QLocale().toString(vision.severity(), 'f', 2);
    m_state->setText(tr("Simulating %1 at severity %2: colors shown are not the true colors; "
                        "picks and copies still give the true ones.")
                         .arg(name, severity));
    m_window->setWindowTitle(tr("%1 (simulating %2)").arg(m_title, name));
}

// The stored colors that the simulation brings closer together than kHardToTellApart in OKLab.
void VisionChoice::showPairs()
{
    const SimulatedVision& vision = SimulatedVision::instance();
    if (!vision.isOn()) {
        m_pairs->clear();
        return;
    }
    const StoredColors::State state = m_stored.state();
    std::vector<ColorValue> colors;
    std::vector<int> slotNumbers;
    for (int slot = 0; slot < kStoredColorSlots; ++slot) {
        if (!state.stored.test(std::size_t(slot)))
            continue;
        colors.push_back(state.colors[std::size_t(slot)]);
        slotNumbers.push_back(slot + 1);
    }
    QStringList pairs;
    for (const ConfusedPair& pair : confusedPairs(colors, vision.simulation()))
        pairs << tr("%1 and %2")
                     .arg(slotNumbers[std::size_t(pair.first)])
                     .arg(slotNumbers[std::size_t(pair.second)]);
    if (pairs.isEmpty())
        m_pairs->setText(tr("No two stored colors look alike under this simulation."));
    else
        m_pairs->setText(tr("Stored colors hard to tell apart under this simulation: %1.")
                             .arg(pairs.join(QStringLiteral("; "))));
}

} // namespace velmora
