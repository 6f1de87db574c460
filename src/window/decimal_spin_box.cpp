#include "decimal_spin_box.h"

#include <algorithm>

namespace velmora {

// The figure with the locale's decimal sign, and without a unit pasted with it ("39.5%", as
// hsl() writes it) beside the unit the box shows itself.
QString DecimalSpinBox::inLocaleForm(QString text) const
{
    const QString sign = locale().decimalPoint();
    for (const QChar other : {QChar(u'.'), QChar(u',')})
        if (sign != other)
            text.replace(other, sign);
    const QString unit = suffix();
    if (!unit.isEmpty() && text.endsWith(unit)) {
        const QString figure = text.chopped(unit.size()).trimmed();
        if (figure.endsWith(unit))
            text = figure.chopped(unit.size()).trimmed() + unit;
    }
    return text;
}

// The text is rewritten in the line edit too, so that the figure shows in the locale's form as
// soon as it is typed.
QValidator::State DecimalSpinBox::validate(QString& text, int& position) const
{
    text = inLocaleForm(text);
    position = std::min(position, int(text.size()));
    return QDoubleSpinBox::validate(text, position);
}

double DecimalSpinBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(inLocaleForm(text));
}

} // namespace velmora
