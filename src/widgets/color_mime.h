#pragma once
// Colors on the clipboard and in drags, as other programs offer and take them: the color itself
// as application/x-color (what Qt and KDE programs read as a color) beside a text.

#include "color/color_value.h"

#include <QString>

#include <optional>

class QMimeData;

namespace velmora {

// The text, and beside it the color when there is one.
QMimeData* colorMimeData(const QString& text, std::optional<ColorValue> color);

// The color that data carries: application/x-color first, else a text that names a color
// (any form readColorText takes). Nothing for other data.
std::optional<ColorValue> colorFromMimeData(const QMimeData* data);

// The color a text names, as readColorText reads it.
std::optional<ColorValue> colorFromText(const QString& text);

// Which box of this running program a drag came from ("storage_5"), carried beside the color
// so that a drop in the window can move a stored color, name and all, rather than copy it.
// Empty for a drag from elsewhere, another running copy of Velmora included.
void setDragSource(QMimeData* data, const QString& boxName);
QString dragSource(const QMimeData* data);

} // namespace velmora
