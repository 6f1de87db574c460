#pragma once
// A spin box for a figure with decimals, shown in the user's locale ("39,5" under de_DE) and
// taking either decimal sign when typed or pasted, a pasted one with its unit too ("39.5%"): a
// user reads the locale's form here but copies the full stop form from CSS, and both are meant
// as the same number. The figures it holds never reach a thousand, so neither sign is ever a
// thousands separator here.

#include <QDoubleSpinBox>

namespace velmora {

class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;

private:
    QString inLocaleForm(QString text) const;
};

} // namespace velmora
