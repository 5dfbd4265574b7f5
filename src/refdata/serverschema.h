#pragma once

#include "referencetable.h"

class QSqlDriver;

// The reference tables as the program makes them on a PostgreSQL server:
// the number fields of the definition as double precision numbers, each a
// finite number or nothing, and its text fields as text, behind an integer
// key, as in the files.
namespace ServerSchema {

inline const QString KeyField = QStringLiteral("ID");

QString quotedTable(const TableDefinition &definition, const QSqlDriver *driver);
QString createStatement(const TableDefinition &definition, const QSqlDriver *driver);
// A field added later, added to an older table (where no station added it
// in the meantime).
QString addStatement(const TableDefinition &definition, const QString &field, const QSqlDriver *driver);

} // namespace ServerSchema
