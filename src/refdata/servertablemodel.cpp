#include "servertablemodel.h"

#include "pagedresult.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

ServerTableModel::ServerTableModel(QObject *parent, const QSqlDatabase &db) : RecordKeyModel(parent, db) { }

QString ServerTableModel::quoted(const QString &field) const
{
    return database().driver()->escapeIdentifier(field, QSqlDriver::FieldName);
}

QString ServerTableModel::keyField() const
{
    const QSqlIndex key = primaryKey();
    return key.count() == 1 ? key.fieldName(0) : QString();
}

QString ServerTableModel::selectStatement() const
{
    // selectRow() reads one record back through a filter on its key; the
    // whole table is read by the pages of select().
    if (!filter().isEmpty() || keyField().isEmpty())
        return RecordKeyModel::selectStatement();
    return RecordKeyModel::selectStatement() + QStringLiteral(" LIMIT 0");
}

bool ServerTableModel::select()
{
    m_result = nullptr;
    const QString key = keyField();
    if (key.isEmpty())
        return RecordKeyModel::select(); // read whole; such a table is not changed
    if (!RecordKeyModel::select())
        return false;
    const QSqlRecord layout = record();
    QStringList columns;
    for (int i = 0; i < layout.count(); ++i)
        columns << quoted(layout.fieldName(i));
    auto *result = new PagedResult(database(), tableName(), columns, layout.indexOf(key), layout);
    QSqlQuery query(result);
    const QSqlError error = query.lastError();
    if (error.isValid()) {
        setLastError(error);
        return false;
    }
    m_result = result;
    QSqlQueryModel::setQuery(std::move(query));
    return !lastError().isValid();
}

bool ServerTableModel::refuseAsConflict()
{
    setLastError(QSqlError(QString(),
                           QCoreApplication::translate("ServerTableModel", "changed or deleted at another station"),
                           QSqlError::TransactionError, Conflict));
    return false;
}

bool ServerTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    const QString key = keyField();
    if (key.isEmpty() || !m_result)
        return QSqlTableModel::updateRowInTable(row, values);
    QStringList sets;
    QVariantList bound;
    for (int i = 0; i < values.count(); ++i) {
        if (values.isGenerated(i)) {
            sets << quoted(values.fieldName(i)) + QStringLiteral(" = ?");
            bound << values.value(i);
        }
    }
    if (sets.isEmpty())
        return true;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND xmin::text = ? RETURNING xmin::text")
                      .arg(tableName(), sets.join(u", "), quoted(key)));
    for (const QVariant &value : std::as_const(bound))
        query.addBindValue(value);
    query.addBindValue(primaryValues(row).value(key));
    query.addBindValue(m_result->version(row));
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    if (!query.next())
        return refuseAsConflict();
    m_result->setVersion(row, query.value(0).toString());
    return true;
}

bool ServerTableModel::deleteRowFromTable(int row)
{
    const QString key = keyField();
    if (key.isEmpty() || !m_result)
        return QSqlTableModel::deleteRowFromTable(row);
    QSqlQuery query(database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND xmin::text = ?").arg(tableName(), quoted(key)));
    query.addBindValue(primaryValues(row).value(key));
    query.addBindValue(m_result->version(row));
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    return query.numRowsAffected() == 1 || refuseAsConflict();
}
