#pragma once
// GoogleTest prints a QString as its text, not as a list of 16-bit objects.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
