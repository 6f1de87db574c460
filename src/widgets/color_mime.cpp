#include "widgets/color_mime.h"

#include "color/color_text.h"
#include "qt_color.h"

#include <QColor>
#include <QCoreApplication>
#include <QMimeData>

namespace velmora {

QMimeData* colorMimeData(const QString& text, std::optional<ColorValue> color)
{
    auto* data = new QMimeData;
    data->setText(text);
    if (color)
        data->setColorData(toQColor(*color));
    return data;
}

std::optional<ColorValue> colorFromMimeData(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    if (data->hasColor()) {
        const auto color = data->colorData().value<QColor>();
        if (color.isValid())
            return fromQColor(color);
    }
    if (data->hasText())
        return colorFromText(data->text());
    return std::nullopt;
}

std::optional<ColorValue> colorFromText(const QString& text)
{
    return readColorText(text.toStdString());
}

namespace {

const QString kDragSourceFormat = QStringLiteral("application/x-velmora-box");

// The process, so that a drag between two running copies is never taken for one of our own.
QByteArray thisProcess()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

} // namespace

void setDragSource(QMimeData* data, const QString& boxName)
{
    data->setData(kDragSourceFormat, thisProcess() + boxName.toUtf8());
}

QString dragSource(const QMimeData* data)
{
    const QByteArray source = data ? data->data(kDragSourceFormat) : QByteArray();
    if (!source.startsWith(thisProcess()))
        return {};
    return QString::fromUtf8(source.mid(thisProcess().size()));
}

} // namespace velmora
