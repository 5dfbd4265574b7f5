#pragma once

#include "trialrecord.h"

#include <QString>
#include <QStringList>

class QSqlQuery;

// The trial log's table as the program makes it, in an SQLite file (table
// "trials") and on the tables' server (table "trialbends"): the key "id",
// then the fields below, the lengths as floating-point numbers. One index
// on material size, shaft distance and roll radius serves the query for
// the trials of one group; the read indexes (createReadIndexes) the pages
// of the trial bends window and the newest pieces of a group.
namespace TrialSchema {

inline const QString FileTable = QStringLiteral("trials");
inline const QString ServerTable = QStringLiteral("trialbends");

// The fields every log has, after its key, in this order.
const QStringList &firstFields();
// The fields later versions added, after those: an older log gets them
// when this program first writes to it, and reads as NULL in them until
// then.
const QStringList &laterFields();
// All of them, as the log writes a record.
QStringList allFields();

QString createFileTable();
QString createServerTable();
// The group index of the table, made when it is missing.
QString createGroupIndex(const QString &table);
// The indexes the trial bends window and the advice read through, each
// made when it is missing: a group's pieces newest first (the figures, the
// name, the key), one station's newest first, the material kinds with
// their sizes, and a group's deliveries with the pieces of each.
QStringList createReadIndexes(const QString &table);
// Adds one of laterFields() to a table without it.
QString addLaterField(const QString &table, const QString &field, bool onServer);

// The record of a query that selects id, then allFields().
TrialRecord recordOf(const QSqlQuery &query);
// Binds allFields() of the record in their order.
void bindValues(QSqlQuery &query, const TrialRecord &record);

} // namespace TrialSchema
