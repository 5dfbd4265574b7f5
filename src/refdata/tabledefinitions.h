#pragma once

#include "referencetable.h"

#include <QList>

// The reference tables of the workshop: file, table and the fields their
// dialogs bind, names exactly as the tables have them.
namespace TableDefinitions {

TableDefinition machines();
TableDefinition rolls();
TableDefinition gauges();
// The materials: name, E and yield strength in N/mm², the section's kind
// (Section::word) and sizes in mm, the tensile strength Rm in N/mm², the
// exponent n and the curve's kind (CurveWord), the last three added later;
// it starts with common grades.
TableDefinition materials();
QList<TableDefinition> all();

} // namespace TableDefinitions
