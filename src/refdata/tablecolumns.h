#pragma once

#include "referencetable.h"

#include <QString>
#include <QStringList>

class QSqlDriver;
class QSqlRecord;

// The columns a reference table holds of its definition's fields: every
// table of the program has the first fields; an older one may lack fields
// added later, whose values it reads as empty.
namespace TableColumns {

// The first field the table lacks that every table of the program has, or
// nothing: then it is the program's table.
QString missing(const QSqlRecord &record, const TableDefinition &definition);
// The fields added later that the table lacks, in the definition's order.
QStringList absent(const QSqlRecord &record, const TableDefinition &definition);
// What a SELECT lists to read the definition's fields in their order: a
// field the table lacks as an empty value.
QStringList selected(const QSqlRecord &record, const TableDefinition &definition, const QSqlDriver *driver);

} // namespace TableColumns
