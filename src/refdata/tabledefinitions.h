#pragma once

#include "referencetable.h"

#include <QList>

// The three reference tables of the workshop: file, table and the fields
// their dialogs bind, names exactly as the tables have them.
namespace TableDefinitions {

TableDefinition machines();
TableDefinition rolls();
TableDefinition gauges();
QList<TableDefinition> all();

} // namespace TableDefinitions
