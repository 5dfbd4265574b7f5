#pragma once

#include <QVariant>

// A value of a reference table's record as the store hands it out.
namespace NumberValue {

// Whether the value is of a number type (a double, or an integer a table
// made by another program holds), whether it holds a number or is null:
// each caller says what a null value is to it.
bool isNumberType(const QVariant &value);

} // namespace NumberValue
