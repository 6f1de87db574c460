#include "clipboard_commands.h"

#include "selector/picture_area.h"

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

ClipboardCommands::ClipboardCommands(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets)
{
    connect(m_w.copyHexButton, &QPushButton::clicked, this, &ClipboardCommands::copyHex);
    connect(m_w.copyHexAction, &QAction::triggered, this, &ClipboardCommands::copyHex);
    connect(m_w.copyRgbAction, &QAction::triggered, this, &ClipboardCommands::copyRgb);
    connect(m_w.copyPictureAction, &QAction::triggered, this, &ClipboardCommands::copyPicture);
}

void ClipboardCommands::copyHex()
{
    const bool withHash = m_w.includeHashAction->isChecked();
    QClipboard* clipboard = clearedClipboard();
    // As the field holds it: short or lower-case texts met while the user types go out as typed.
    const QString hex = m_w.hexField->text();
    clipboard->setText(withHash ? QStringLiteral("#") + hex : hex);
}

void ClipboardCommands::copyRgb()
{
    QClipboard* clipboard = clearedClipboard();
    const auto& [red, green, blue] = m_w.channelFields;
    // The texts as they stand, not numbers: an empty field leaves an empty place.
    clipboard->setText(QStringLiteral("(%1,%2,%3)").arg(red->text(), green->text(), blue->text()));
}

void ClipboardCommands::copyPicture()
{
    QClipboard* clipboard = clearedClipboard();
    clipboard->setImage(m_w.pictureArea->surface().shownImage());
}

} // namespace velmora
