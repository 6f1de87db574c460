#include "clipboard_commands.h"

#include "color/color_text.h"
#include "widgets/color_box.h"
#include "widgets/color_mime.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

// Every copy starts from an empty clipboard, so that nothing copied earlier (a picture, another
// program's rich text) stays on it beside the new content.
QClipboard* clearedClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    return clipboard;
}

} // namespace

// The field copies offer the color their text names, if any: a hex field left with two digits
// goes out as text alone.
void copyToClipboard(const QString& text, std::optional<ColorValue> color)
{
    clearedClipboard()->setMimeData(colorMimeData(text, color));
}

ClipboardCommands::ClipboardCommands(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets)
{
    connect(m_w.copyHexButton, &QPushButton::clicked, this, &ClipboardCommands::copyHex);
    connect(m_w.copyHexAction, &QAction::triggered, this, &ClipboardCommands::copyHex);
    connect(m_w.copyRgbAction, &QAction::triggered, this, &ClipboardCommands::copyRgb);
    connect(m_w.copyCssRgbAction, &QAction::triggered, this, &ClipboardCommands::copyCssRgb);
    connect(m_w.copyCssHslAction, &QAction::triggered, this, &ClipboardCommands::copyCssHsl);
    connect(m_w.copyCssOklchAction, &QAction::triggered, this, &ClipboardCommands::copyCssOklch);
    connect(m_w.copyPictureAction, &QAction::triggered, this, &ClipboardCommands::copyPicture);
}

void ClipboardCommands::copyHex()
{
    const bool withHash = m_w.includeHashAction->isChecked();
    // As the field holds it: short or lower-case texts met while the user types go out as typed.
    const QString hex = m_w.hexField->text();
    const QString text = withHash ? QStringLiteral("#") + hex : hex;
    copyToClipboard(text, colorFromText(text));
}

void ClipboardCommands::copyRgb()
{
    const auto& [red, green, blue] = m_w.channelFields;
    // The texts as they stand, not numbers: an empty field leaves an empty place.
    const QString text = QStringLiteral("(%1,%2,%3)").arg(red->text(), green->text(), blue->text());
    copyToClipboard(text, colorFromText(text));
}

// The color the swatch shows is a whole color even while a field is being edited.
void ClipboardCommands::copyCssRgb()
{
    const ColorValue color = m_w.swatch->color();
    copyToClipboard(QString::fromStdString(cssRgbText(color)), color);
}

void ClipboardCommands::copyCssHsl()
{
    const ColorValue color = m_w.swatch->color();
    copyToClipboard(QString::fromStdString(cssHslText(color)), color);
}

void ClipboardCommands::copyCssOklch()
{
    const ColorValue color = m_w.swatch->color();
    copyToClipboard(QString::fromStdString(cssOklchText(color)), color);
}

void ClipboardCommands::copyPicture()
{
    QClipboard* clipboard = clearedClipboard();
    clipboard->setImage(m_w.pictureArea->surface().shownImage());
}

} // namespace velmora
