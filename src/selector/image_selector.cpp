#include "image_selector.h"

namespace velmora {

ImageSelector::ImageSelector(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets)
{
}

} // namespace velmora
