#pragma once
// Options / "Simulate color vision": none, protanopia, deuteranopia, tritanopia or
// achromatopsia, with a severity from 0 to 1, both kept between runs. The choice goes to the
// program-wide SimulatedVision, which every color box and picture area paints through.
//
// The section of the details panel beside it says which simulation is on (the window's title says
// so too, so that no simulated color is ever taken for a true one), holds the severity, and names
// the pairs of stored colors that the simulation makes hard to tell apart.

#include "color/vision_simulation.h"

#include <QWidget>

#include <array>

class QAction;
class QActionGroup;
class QDoubleSpinBox;
class QLabel;
class QMenu;

namespace velmora {

class KeptSettings;
class StoredColors;

class VisionChoice : public QWidget
{
    Q_OBJECT
public:
    // Adds the submenu to menu; window is the one whose title tells that a simulation is on.
    VisionChoice(QMenu* menu, QWidget* window, StoredColors& stored, KeptSettings& settings,
                 QWidget* parent = nullptr);

    QAction* action(VisionDeficiency deficiency) const { return m_actions[int(deficiency)]; }
    QDoubleSpinBox* severityBox() const { return m_severity; }
    // "Hard to tell apart ...": the pairs of stored colors, or nothing to say.
    QLabel* pairsLabel() const { return m_pairs; }
    QLabel* stateLabel() const { return m_state; }

    static QString deficiencyName(VisionDeficiency deficiency);

private:
    void choose();
    void readKept();
    void showState();
    void showPairs();

    QWidget* m_window;
    StoredColors& m_stored;
    KeptSettings& m_settings;
    QString m_title; // the window's own title, without the simulation
    std::array<QAction*, 5> m_actions{};
    QActionGroup* m_group = nullptr;
    QDoubleSpinBox* m_severity = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_pairs = nullptr;
};

} // namespace velmora
