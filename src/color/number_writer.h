#pragma once
// Numbers written for other programs: CSS, palettes, kept files, copies and the command line.
// They take a full stop before the decimals and no grouping whatever the user's locale, so every
// such number is written here, with std::to_chars, which follows no locale. The C library's
// printf family follows LC_NUMERIC, which QCoreApplication sets from the environment: under
// de_DE.UTF-8 "%.1f" writes "39,5", which no style sheet takes. Figures shown for reading are
// QLocale's to write.

#include <cstdint>
#include <string>

namespace velmora {

std::string wholeNumberText(std::int64_t value); // "-12"

// Rounded to at most maxDecimals, without the zeros that end a fraction: 39.5, 210, 0.03883.
// Never "-0".
std::string decimalText(double value, int maxDecimals);

} // namespace velmora
