#pragma once
// The window's controls as the layout table describes them, inside the client: each created with
// its place and size, found once by its name, given its ranges, starting values and colors, the
// focus order of the table, and the screen-reader names and descriptions the table's captions do
// not give. The menus' actions come from buildMenus() (window_menus.h).

#include "controls.h"

#include <QColor>

class QWidget;

namespace velmora {

// Creates every control of the table inside client and returns the handles on them.
Controls buildControls(QWidget* client);
// The channel fields' and sliders' ranges, the image selector's options, the starting colors.
void configureControls(const Controls& c);
// Each channel's caption in its channel's hue, as dark or as light as the background needs; run
// again when the window's palette changes.
void colorChannelLabels(const Controls& c, QColor background);
// Tab follows the table's tab indices through the controls that take the focus.
void setFocusOrder(QWidget* client);
// Names and descriptions for screen readers, and the captions' buddies.
void nameControls(const Controls& c, QWidget* client);

} // namespace velmora
