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
// Sizes the section kind needs that are missing, 0 or less, or a wall that
// leaves no hollow: empty exactly when Section::isValid().
QString section(const Section &section);

} // namespace MaterialNote
