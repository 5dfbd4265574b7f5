#pragma once

#include "numberformat.h"

#include <QString>

#include <optional>
#include <string>

// A number text as the oracles read it: the grammar of the number fields
// written down once more as a regular expression, apart from the program's
// own reader. Blanks (QChar::isSpace) around the number are ignored; then
//     [+-] digits [group] [point digits] [(E|e) [+-] digits]
// with at least one digit before the exponent, where "group" is one or more
// runs of a group separator and exactly three digits after one to three
// leading digits, and only when the format has a group separator.
struct TypedNumber
{
    bool negative = false;
    std::string wholeDigits;    // the group separators taken out
    std::string fractionDigits;
    std::string exponent = "0"; // with its sign, as typed

    static std::optional<TypedNumber> match(const QString &text, const NumberFormat &format);

    // The same number for strtod in the "C" locale.
    std::string cText() const;
};
