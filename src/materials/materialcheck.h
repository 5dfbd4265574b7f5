#pragma once

#include "section.h"

#include <QString>

// Whether a material's values can be a metal's and its sizes can form its
// section: why not, in one phrase for the operator, or nothing. A value that
// is missing (NaN) is no fault here: the record is incomplete, not wrong.
//
// No metal has a modulus E below 10 000 N/mm² (lead is about 16 000, the
// softest of the workshop's metals) or above 500 000 (tungsten is about
// 410 000), nor a yield strength of E/50 or more (the strongest steels stay
// well under it): such a value was typed in another unit, E in GPa (210
// for 210 000 N/mm²) above all.
namespace MaterialCheck {

constexpr double LowestModulus = 10000;  // N/mm²
constexpr double HighestModulus = 500000; // N/mm²
constexpr double HighestYieldRatio = 1.0 / 50; // of E, not reached

// E below 10 000 N/mm² or above 500 000.
QString modulusFault(double modulus);
// A yield strength of 0 or less, or at or above E/50 (where E is known and
// itself possible).
QString yieldFault(double yield, double modulus);
// Sizes the section kind needs that are missing, 0 or less, or a wall that
// leaves no hollow: empty exactly when Section::isValid().
QString sectionFault(const Section &section);

} // namespace MaterialCheck
