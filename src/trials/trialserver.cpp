#include "trialserver.h"

#include "serverconnection.h"
#include "trialschema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString TrialServer::open(const QString &connection, const TableLocation &location)
{
    const QString why = ServerConnection::open(connection, location);
    if (!why.isEmpty())
        return tr("the server cannot be reached (%1)").arg(why);
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.record(TrialSchema::ServerTable).isEmpty())
        return QString();
    // Made whole or not at all; another station may make it meanwhile, and
    // the next use finds it.
    QSqlQuery query(db);
    bool made = db.transaction() && query.exec(TrialSchema::createServerTable())
                && query.exec(TrialSchema::createGroupIndex(TrialSchema::ServerTable));
    for (const QString &index : TrialSchema::createReadIndexes(TrialSchema::ServerTable))
        made = made && query.exec(index);
    if (!made || !db.commit()) {
        const QString error = query.lastError().isValid() ? query.lastError().databaseText() : db.lastError().databaseText();
        db.rollback();
        return tr("cannot be made (%1)").arg(ServerConnection::oneLine(error));
    }
    return QString();
}

QString TrialServer::name(const TableLocation &location)
{
    return tr("trial log on %1").arg(location.describe());
}
