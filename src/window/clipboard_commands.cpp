#include "clipboard_commands.h"

namespace velmora {

ClipboardCommands::ClipboardCommands(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets)
{
}

void ClipboardCommands::copyhex_btn_Click() {}
void ClipboardCommands::copy_RGB_Click() {}
void ClipboardCommands::copy_sel_Click() {}

} // namespace velmora
