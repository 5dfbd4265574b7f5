#pragma once

#include "int128.h"

#include <cstdint>
#include <optional>

// The oracles for Decimal4 arithmetic and rounding: exact 128-bit integer
// arithmetic on ten-thousandths, and the double rounding done step by step.

// The count when it lies in the signed 64-bit range, else none.
std::optional<std::int64_t> inRange(Int128 tenThousandths);

// numerator / divisor rounded to the nearest integer, an exact half to the
// even one; divisor > 0. Works on the magnitude, then restores the sign.
Int128 quotientHalfEven(Int128 numerator, std::int64_t divisor);

// The product of two ten-thousandths counts as a count of ten-thousandths:
// the exact 8-decimal product rounded half-even to 4 decimals.
std::optional<std::int64_t> exactProduct(std::int64_t a, std::int64_t b);

// The double's exact binary value (a 53-bit integer times a power of two,
// from frexp and ldexp) in ten-thousandths, rounded half-even.
std::optional<std::int64_t> exactFromDouble(double value);

// A count rounded to `decimals` (0 to 4) decimals, halves to even.
std::optional<std::int64_t> exactRound(std::int64_t tenThousandths, int decimals);

// Round(x, n) for a double: x * 10^n in double, to the nearest integer with
// a half to the even one (judged on that product), divided by 10^n; a zero
// result is +0. None when the product is past the double range.
std::optional<double> doubleRound(double x, int decimals);
