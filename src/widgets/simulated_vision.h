#pragma once
// The color-vision simulation that the program's own paintings follow: the swatch, the slots and
// every other color box, and the picture areas show their colors as the chosen deficiency sees
// them, so that a palette can be judged through those eyes. Only what is painted changes: the
// colors the widgets hold, and so every pick, copy, drag and save, stay the true ones.
//
// One for the whole program, since a simulation shown on some widgets and not on others would
// mislead; widgets that paint colors repaint on changed().

#include "color/vision_simulation.h"

#include <QImage>
#include <QObject>

#include <list>
#include <utility>

namespace velmora {

class SimulatedVision : public QObject
{
    Q_OBJECT
public:
    static SimulatedVision& instance();

    VisionDeficiency deficiency() const { return m_deficiency; }
    double severity() const { return m_severity; }
    bool isOn() const { return !m_simulation.isIdentity(); }
    const VisionSimulation& simulation() const { return m_simulation; }

    // Severity is clamped to 0..1.
    void set(VisionDeficiency deficiency, double severity);

    ColorValue shown(ColorValue color) const { return m_simulation.apply(color); }
    // The picture as the simulation shows it; the same picture while none is on. The last few
    // are kept, so that a repaint of an unchanged picture costs no pass over its pixels.
    QImage shown(const QImage& picture) const;

signals:
    void changed();

private:
    SimulatedVision();

    VisionDeficiency m_deficiency = VisionDeficiency::None;
    double m_severity = 1;
    VisionSimulation m_simulation{VisionDeficiency::None, 1};
    mutable std::list<std::pair<qint64, QImage>> m_shownPictures; // by the true one's cacheKey
};

} // namespace velmora
