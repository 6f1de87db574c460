#include "color_forms.h"

#include "color/color_text.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr std::array<std::pair<ColorForm, const char*>, 5> kForms = {{
    {ColorForm::Hex, "hex"},
    {ColorForm::Rgb, "rgb"},
    {ColorForm::Hsl, "hsl"},
    {ColorForm::Oklch, "oklch"},
    {ColorForm::Triple, "triple"},
}};

} // namespace

std::optional<ColorForm> colorFormNamed(const QString& name)
{
    for (const auto& [form, formName] : kForms)
        if (name.compare(QLatin1String(formName), Qt::CaseInsensitive) == 0)
            return form;
    return std::nullopt;
}

QStringList colorFormNames()
{
    QStringList names;
    for (const auto& [form, formName] : kForms)
        names << QLatin1String(formName);
    return names;
}

std::string colorInForm(ColorValue color, ColorForm form, bool withHashMark)
{
    switch (form) {
    case ColorForm::Hex:
        return withHashMark ? hexColorText(color) : hexDigits(color);
    case ColorForm::Rgb:
        return cssRgbText(color);
    case ColorForm::Hsl:
        return cssHslText(color);
    case ColorForm::Oklch:
        return cssOklchText(color);
    case ColorForm::Triple:
        break;
    }
    return tripleText(color);
}

} // namespace velmora
