#include "recordkeymodel.h"

#include <QScopedValueRollback>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QStringList>

#include <array>

namespace {

// The three names SQLite answers with the row id, unless a column of the
// table has taken the name.
const std::array<QString, 3> RowIdNames{QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")};

QString tableType(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The column that stands for the row id: a key of one column declared
// INTEGER. Any other key may hold NULL in several records.
QString integerKey(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name, upper(type) = 'INTEGER' FROM pragma_table_info(?) WHERE pk > 0"));
    query.addBindValue(table);
    if (!query.exec() || !query.next())
        return QString();
    const QString name = query.value(0).toString();
    const bool integer = query.value(1).toBool();
    return integer && !query.next() ? name : QString();
}

} // namespace

RecordKeyModel::RecordKeyModel(QObject *parent, const QSqlDatabase &db) : QSqlTableModel(parent, db) {}

void RecordKeyModel::setTable(const QString &tableName)
{
    m_rowId.clear();
    QSqlTableModel::setTable(tableName);
    m_columns = record(); // the table's columns, as the store gave them just now
    m_key = primaryKey();
    m_identifies = identify();
    setPrimaryKey(m_key);
}

bool RecordKeyModel::identify()
{
    if (database().driverName() != QStringLiteral("QSQLITE"))
        return !m_key.isEmpty();
    if (m_columns.isEmpty() || tableType(database(), tableName()) != QStringLiteral("table"))
        return false;
    const QString table = database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName);
    for (const QString &name : RowIdNames) {
        if (m_columns.contains(name))
            continue;
        QSqlQuery probe(database());
        if (!probe.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 0").arg(name, table)))
            break; // a table without row ids
        const QString key = integerKey(database(), tableName());
        m_key = QSqlIndex(tableName());
        if (!key.isEmpty()) {
            m_key.append(m_columns.field(key));
        } else {
            m_rowId = name;
            m_key.append(QSqlField(name, QMetaType(QMetaType::LongLong), tableName()));
        }
        return true;
    }
    // No row id to go by: a table without row ids keeps its key free of
    // NULL, so the key tells its records apart.
    return !m_key.isEmpty();
}

bool RecordKeyModel::select()
{
    const bool selected = QSqlTableModel::select();
    // A failed select sets the table's own key again.
    setPrimaryKey(m_key);
    return selected;
}

int RecordKeyModel::rowIdColumn() const
{
    return m_rowId.isEmpty() ? -1 : record().indexOf(m_rowId);
}

QString RecordKeyModel::selectStatement() const
{
    if (m_rowId.isEmpty())
        return QSqlTableModel::selectStatement();
    // The row id goes last, under its own name: SQLite would call it
    // "rowid" whatever name it was asked by.
    const QSqlDriver *driver = database().driver();
    QStringList columns;
    for (int i = 0; i < m_columns.count(); ++i)
        columns << driver->escapeIdentifier(m_columns.fieldName(i), QSqlDriver::FieldName);
    columns << QStringLiteral("%1 AS %1").arg(m_rowId);
    QString statement = QStringLiteral("SELECT %1 FROM %2")
                            .arg(columns.join(u", "), driver->escapeIdentifier(tableName(), QSqlDriver::TableName));
    if (!filter().isEmpty())
        statement += QStringLiteral(" WHERE ") + filter();
    const QString order = orderByClause();
    return order.isEmpty() ? statement : statement + QLatin1Char(' ') + order;
}

void RecordKeyModel::dropChanges()
{
    const QScopedValueRollback dropping(m_dropping, true);
    revertAll();
}

bool RecordKeyModel::submit()
{
    return m_dropping ? false : QSqlTableModel::submit();
}
