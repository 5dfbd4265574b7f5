#pragma once

#include "numberformat.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// A number as the operator typed it: sign, significant digits and a power
// of ten, taken from the text itself without passing through a double.
struct DecimalText
{
    bool negative = false;
    std::string digits;     // no leading zeros; empty for zero
    std::int64_t exponent = 0; // value = digits * 10^exponent

    // Reads an optional sign, digits (grouped in threes by the format's group
    // separator, if at all), at most one decimal separator, and an optional
    // exponent "E" or "e" with an optional sign. Blanks around are ignored.
    static std::optional<DecimalText> parse(const QString &text, const NumberFormat &format);
};
