#include "simulated_vision.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {
// The picture areas of one window: the picture and the three strips.
constexpr std::size_t kKeptPictures = 6;
} // namespace

SimulatedVision& SimulatedVision::instance()
{
    // Owned by the application, so that it goes before Qt does.
    static QPointer<SimulatedVision> vision;
    if (!vision) {
        vision = new SimulatedVision;
        vision->setParent(QCoreApplication::instance());
    }
    return *vision;
}

SimulatedVision::SimulatedVision() = default;

void SimulatedVision::set(VisionDeficiency deficiency, double severity)
{
    severity = std::clamp(severity, 0.0, 1.0);
    if (deficiency == m_deficiency && severity == m_severity)
        return;
    m_deficiency = deficiency;
    m_severity = severity;
    m_simulation = VisionSimulation(deficiency, severity);
    m_shownPictures.clear();
    emit changed();
}

QImage SimulatedVision::shown(const QImage& picture) const
{
    if (!isOn() || picture.isNull())
        return picture;
    // A picture written in place gets a new cacheKey, so a kept one is never out of date.
    const qint64 key = picture.cacheKey();
    const auto kept = std::find_if(m_shownPictures.begin(), m_shownPictures.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    if (kept != m_shownPictures.end()) {
        m_shownPictures.splice(m_shownPictures.begin(), m_shownPictures, kept);
        return kept->second;
    }
    QImage simulated = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < simulated.height(); ++y) {
        auto* line = reinterpret_cast<unsigned*>(simulated.scanLine(y));
        for (int x = 0; x < simulated.width(); ++x)
            line[x] = m_simulation.apply(line[x]);
    }
    m_shownPictures.emplace_front(key, simulated);
    if (m_shownPictures.size() > kKeptPictures)
        m_shownPictures.pop_back();
    return simulated;
}

} // namespace velmora
