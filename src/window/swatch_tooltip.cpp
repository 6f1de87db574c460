#include "swatch_tooltip.h"

#include "color/color_text.h"
#include "color/contrast.h"
#include "widgets/color_box.h"

#include <QLocale>
#include <QStringList>

#include <string>

namespace velmora {

void SwatchTooltip::follow(ColorBox* swatch, ColorBox* backgroundBand)
{
    const auto describe = [swatch, backgroundBand] {
        swatch->setDescription(text(swatch->color(), backgroundBand->color()));
    };
    // The swatch owns the connections: once it is gone there is nothing to describe.
    QObject::connect(swatch, &ColorBox::colorChanged, swatch, describe);
    QObject::connect(backgroundBand, &ColorBox::colorChanged, swatch, describe);
    describe();
}

// The color texts stay as they are copied; the ratio is a number in a sentence and takes the
// locale's form, cut as everywhere it is shown.
QString SwatchTooltip::text(ColorValue color, ColorValue background)
{
    const double ratio = contrastRatio(color, background);
    const ContrastVerdicts v = contrastVerdicts(ratio);
    auto verdict = [](bool pass) { return pass ? tr("pass") : tr("fail"); };
    auto ascii = [](const std::string& s) { return QString::fromStdString(s); };
    const QStringList lines = {
        ascii(hexColorText(color)),
        ascii(cssRgbText(color)),
        ascii(cssHslText(color)),
        tr("Contrast with the background color %1: %2:1")
            .arg(ascii(hexColorText(background)),
                 QLocale().toString(shownContrastRatio(ratio), 'f', 2)),
        tr("Normal text: AA %1, AAA %2").arg(verdict(v.aaNormal), verdict(v.aaaNormal)),
        tr("Large text: AA %1, AAA %2").arg(verdict(v.aaLarge), verdict(v.aaaLarge)),
    };
    return lines.join(u'\n');
}

} // namespace velmora
