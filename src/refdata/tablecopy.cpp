#include "tablecopy.h"

#include "serverconnection.h"
#include "serverschema.h"
#include "tablecolumns.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString FileConnection = QStringLiteral("copy-file");
const QString ServerConnectionName = QStringLiteral("copy-server");

struct TableData
{
    TableDefinition definition;
    bool keyed = false;           // the first value of each record is its integer key
    QList<QVariantList> records;
};

// The records of one file, or why it cannot be copied.
QString readFile(TableData &data)
{
    const TableDefinition &definition = data.definition;
    if (!QFileInfo::exists(definition.file)) {
        // A table never used starts on the server as it would in the file.
        data.records = definition.firstRecords;
        return QString();
    }
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FileConnection);
        db.setDatabaseName(definition.file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        const auto quoted = [&](const QString &name) { return db.driver()->escapeIdentifier(name, QSqlDriver::FieldName); };
        const QSqlRecord record = db.open() ? db.record(definition.table) : QSqlRecord();
        for (const QString &field : definition.fields) {
            if (!definition.isAddedLater(field) && record.indexOf(field) < 0)
                why = QCoreApplication::translate("TableCopy", "%1 has no table %2 with the field \"%3\"").arg(definition.file, definition.table, field);
        }
        const QSqlIndex key = db.primaryIndex(definition.table);
        data.keyed = key.count() == 1 && key.fieldName(0).compare(ServerSchema::KeyField, Qt::CaseInsensitive) == 0;
        QStringList columns;
        if (data.keyed)
            columns << quoted(key.fieldName(0));
        // A table of an older version goes to the server with its later
        // fields empty.
        columns << TableColumns::selected(record, definition, db.driver());
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (why.isEmpty()
            && !query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                               .arg(columns.join(u", "), db.driver()->escapeIdentifier(definition.table, QSqlDriver::TableName))))
            why = QCoreApplication::translate("TableCopy", "%1 cannot be read (%2)").arg(definition.file, query.lastError().databaseText());
        while (why.isEmpty() && query.next()) {
            QVariantList values;
            for (int i = 0; i < columns.size(); ++i)
                values << query.value(i);
            data.records << values;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(FileConnection);
    return why;
}

QString writeTable(QSqlDatabase &db, const TableData &data)
{
    const TableDefinition &definition = data.definition;
    const QString table = ServerSchema::quotedTable(definition, db.driver());
    QSqlQuery query(db);
    if (!query.exec(ServerSchema::createStatement(definition, db.driver())))
        return QCoreApplication::translate("TableCopy", "%1 cannot be made (%2)").arg(definition.table, ServerConnection::oneLine(query.lastError().databaseText()));
    QStringList columns;
    if (data.keyed)
        columns << db.driver()->escapeIdentifier(ServerSchema::KeyField, QSqlDriver::FieldName);
    for (const QString &field : definition.fields)
        columns << db.driver()->escapeIdentifier(field, QSqlDriver::FieldName);
    QStringList marks(columns.size(), QStringLiteral("?"));
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", ")));
    qint64 highest = 0;
    for (int i = 0; i < data.records.size(); ++i) {
        for (const QVariant &value : data.records[i])
            query.addBindValue(value);
        if (!query.exec())
            return QCoreApplication::translate("TableCopy", "%1, record %2: %3")
                .arg(definition.file)
                .arg(i + 1)
                .arg(ServerConnection::oneLine(query.lastError().databaseText()));
        if (data.keyed)
            highest = qMax(highest, data.records[i].value(0).toLongLong());
    }
    // New records on the server go on after the highest key copied.
    if (data.keyed && highest > 0) {
        QSqlQuery sequence(db);
        sequence.prepare(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), ?)"));
        sequence.addBindValue(table);
        sequence.addBindValue(ServerSchema::KeyField);
        sequence.addBindValue(highest);
        if (!sequence.exec())
            return QCoreApplication::translate("TableCopy", "%1: %2").arg(definition.table, ServerConnection::oneLine(sequence.lastError().databaseText()));
    }
    return QString();
}

// What the server database holds under a table's name: nothing, the
// table with the program's fields (as its dialog takes it), or something
// else of the name (a table without the fields, a view) that the copy may
// neither count as done nor write over.
enum class OnServer { Nothing, TheTable, Other };

OnServer held(QSqlDatabase &db, const TableDefinition &definition)
{
    const QSqlRecord record = db.record(ServerSchema::quotedTable(definition, db.driver()));
    if (record.isEmpty())
        return OnServer::Nothing;
    return TableColumns::missing(record, definition).isEmpty() ? OnServer::TheTable : OnServer::Other;
}

// The tables the server database holds already, in the order given, by
// the names of their files (maschine, walzen, test, werkstoff), as the
// command line names them.
QStringList onTheServer(QSqlDatabase &db, const QList<TableData> &tables)
{
    QStringList present;
    for (const TableData &data : tables) {
        if (held(db, data.definition) == OnServer::TheTable)
            present << QFileInfo(data.definition.file).completeBaseName();
    }
    return present;
}

TableCopy::Outcome copyInto(QSqlDatabase &db, const QList<TableData> &tables, const QString &server)
{
    // A second station finds the tables there: nothing left to do, no
    // failure. Some of them there is no place for an all-or-nothing copy.
    const QStringList present = onTheServer(db, tables);
    if (!tables.isEmpty() && present.size() == tables.size())
        return {true, QCoreApplication::translate("TableCopy", "The tables are on %1 already (%2): nothing copied.")
                          .arg(server, present.join(u", "))};
    QString why;
    for (const TableData &data : tables) {
        const OnServer there = why.isEmpty() ? held(db, data.definition) : OnServer::Nothing;
        if (there == OnServer::TheTable)
            why = QCoreApplication::translate("TableCopy", "the server already holds a table %1; the copy goes only into a database without the tables")
                      .arg(data.definition.table);
        else if (there == OnServer::Other)
            why = QCoreApplication::translate("TableCopy", "the server already holds a table %1 without the program's fields; the copy goes only into a database without the tables")
                      .arg(data.definition.table);
    }
    if (!why.isEmpty())
        return {false, QCoreApplication::translate("TableCopy", "Nothing copied: %1.").arg(why)};
    if (!db.transaction())
        return {false, QCoreApplication::translate("TableCopy", "Nothing copied: %1.").arg(ServerConnection::oneLine(db.lastError().databaseText()))};
    int records = 0;
    for (const TableData &data : tables) {
        why = writeTable(db, data);
        if (!why.isEmpty())
            break;
        records += int(data.records.size());
    }
    if (why.isEmpty() && !db.commit())
        why = ServerConnection::oneLine(db.lastError().databaseText());
    if (!why.isEmpty()) {
        db.rollback();
        return {false, QCoreApplication::translate("TableCopy", "Nothing copied: %1.").arg(why)};
    }
    return {true, QCoreApplication::translate("TableCopy", "%1 tables with %2 records copied to %3.")
                      .arg(tables.size())
                      .arg(records)
                      .arg(server)};
}

} // namespace

TableCopy::Outcome TableCopy::toServer(const QList<TableDefinition> &tables, const TableLocation &server)
{
    QList<TableData> data;
    for (const TableDefinition &definition : tables) {
        TableData table{definition, false, {}};
        const QString why = readFile(table);
        if (!why.isEmpty())
            return {false, QCoreApplication::translate("TableCopy", "Nothing copied: %1.").arg(why)};
        data << table;
    }
    Outcome outcome;
    {
        const QString why = ServerConnection::open(ServerConnectionName, server);
        QSqlDatabase db = QSqlDatabase::database(ServerConnectionName, false);
        if (!why.isEmpty())
            outcome = {false, QCoreApplication::translate("TableCopy", "Nothing copied: the server cannot be reached (%1).").arg(why)};
        else
            outcome = copyInto(db, data, server.describe());
        db.close();
    }
    QSqlDatabase::removeDatabase(ServerConnectionName);
    return outcome;
}
