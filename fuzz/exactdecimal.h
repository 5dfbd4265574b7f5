#pragma once

#include "typednumber.h"

#include <cstdint>
#include <optional>
#include <string>

// The oracles for reading: exact decimal arithmetic on the digit strings of
// a TypedNumber, and glibc's correctly rounded strtod.

// The nearest double, or none when the value lies past the largest double
// (strtod gives infinity). A value below the smallest subnormal reads as a
// zero of its sign, as strtod gives it.
std::optional<double> nearestDouble(const TypedNumber &number);

// strtod in the "C" locale, whatever the process locale.
double cStrtod(const std::string &text);

// The value in ten-thousandths, rounded to the nearest integer with an exact
// half to the even one; none when that lies outside a signed 64-bit count.
std::optional<std::int64_t> nearestTenThousandths(const TypedNumber &number);
