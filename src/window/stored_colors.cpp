#include "stored_colors.h"

#include "color_editor.h"

namespace velmora {

StoredColors::StoredColors(const Widgets& widgets, ColorEditor& editor, QObject* parent)
    : QObject(parent), m_w(widgets), m_editor(editor)
{
}

void StoredColors::Command1_Click() {}
void StoredColors::get_average_Click() {}
void StoredColors::setback_Click() {}
void StoredColors::storage_Click(int) {}
QString StoredColors::saveToFile(const QString&) const { return {}; }
QString StoredColors::loadFromFile(const QString&) { return {}; }
void StoredColors::storeInNextSlot(ColorValue) {}

} // namespace velmora
