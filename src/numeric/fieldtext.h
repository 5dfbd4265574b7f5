#pragma once

#include "decimal4.h"
#include "numberformat.h"
#include "real.h"

#include <QString>

#include <optional>

// Field text and numbers. Every value the operator sees is the text of a
// field; calculations read it as a number and write their results back as
// text in the operator's number format.

// The nearest double to the number the text shows. Empty text, text that is
// no number and numbers past the double range do not read.
std::optional<double> parseDouble(const QString &text, const NumberFormat &format);
// The number rounded to the nearest ten-thousandth straight from its decimal
// digits, an exact half to the even neighbour; out of range does not read.
std::optional<Decimal4> parseDecimal4(const QString &text, const NumberFormat &format);

// The same for use inside a step: a text that does not read fails the step.
Real readDouble(const QString &text, const NumberFormat &format);
Decimal4 readDecimal4(const QString &text, const NumberFormat &format);

// 15 significant digits, shortest form, exponent form ("1E+15", "1E-05")
// below 1E-4 and from 1E15 on; a zero is always "0", never "-0".
QString writeDouble(Real value, const NumberFormat &format);
// Fixed notation with up to four decimals, trailing zeros dropped.
QString writeDecimal4(Decimal4 value, const NumberFormat &format);
