#include "tablecolumns.h"

#include <QSqlDriver>
#include <QSqlRecord>

namespace TableColumns {

QString missing(const QSqlRecord &record, const TableDefinition &definition)
{
    for (const QString &field : definition.fields) {
        if (!definition.isAddedLater(field) && record.indexOf(field) < 0)
            return field;
    }
    return {};
}

QStringList absent(const QSqlRecord &record, const TableDefinition &definition)
{
    QStringList fields;
    for (const QString &field : definition.addedLater) {
        if (record.indexOf(field) < 0)
            fields << field;
    }
    return fields;
}

QStringList selected(const QSqlRecord &record, const TableDefinition &definition, const QSqlDriver *driver)
{
    QStringList columns;
    for (const QString &field : definition.fields)
        columns << (record.indexOf(field) < 0 ? QStringLiteral("NULL") : driver->escapeIdentifier(field, QSqlDriver::FieldName));
    return columns;
}

} // namespace TableColumns
