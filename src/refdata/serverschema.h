#pragma once

#include "referencetable.h"

class QSqlDriver;

// The reference tables as the program makes them on a PostgreSQL server:
// the fields of the definition as double precision numbers behind an
// integer key, each value a finite number or nothing, as in the files.
namespace ServerSchema {

inline const QString KeyField = QStringLiteral("ID");

QString quotedTable(const TableDefinition &definition, const QSqlDriver *driver);
QString createStatement(const TableDefinition &definition, const QSqlDriver *driver);

} // namespace ServerSchema
