#pragma once

#include "section.h"

#include <QString>

// What the materials dialog and table say of a material's values, in one
// phrase for the operator, by the rules of MaterialCheck: why a value is no
// metal's or why the sizes cannot form the section, or nothing. A value that
// is missing (NaN) is no fault here: the record is incomplete, not wrong.
namespace MaterialNote {

// E below 10 000 N/mm² or above 500 000: typed in another unit, in GPa above
// all (210 for 210 000 N/mm²).
QString modulus(double modulus);
// A yield strength of 0 or less, or at or above E/50 (where E is known and
// itself possible).
QString yield(double yield, double modulus);
// A tensile strength Rm of 0 or less, at or below the yield strength (where
// it is known), or at or above E/50 (where E is known and itself possible).
QString tensile(double tensile, double yield, double modulus);
// An exponent n of the rounded curve that is not above 0, or above
// HighestExponent: a curve that sharp is the plateau.
QString exponent(double exponent);
// A rounded curve that lacks Rm or n: the record is read as the plateau.
QString curve(Material::Curve curve, double tensile, double exponent);

constexpr double HighestExponent = 100;

// Sizes the section kind needs that are missing, 0 or less, or a wall that
// leaves no hollow: empty exactly when Section::isValid().
QString section(const Section &section);

} // namespace MaterialNote
