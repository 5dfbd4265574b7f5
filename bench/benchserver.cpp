#include "benchserver.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace BenchServer {

namespace {

bool runIn(QSqlDatabase db, const QStringList &statements)
{
    bool done = db.open();
    for (const QString &statement : statements)
        done = done && QSqlQuery(db).exec(statement);
    db.close();
    return done;
}

} // namespace

bool available()
{
    return !qEnvironmentVariableIsEmpty("ARCOVAN_PG_PORT") && QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"));
}

TableLocation loopback(const QString &database)
{
    TableLocation location;
    location.kind = TableLocation::Kind::Server;
    location.host = QStringLiteral("127.0.0.1");
    location.port = qEnvironmentVariableIntValue("ARCOVAN_PG_PORT");
    location.user = qEnvironmentVariable("ARCOVAN_PG_USER");
    location.database = database;
    location.sslmode = QStringLiteral("disable");
    return location;
}

bool run(const TableLocation &location, const QStringList &statements)
{
    const QString connection = QStringLiteral("bench-server");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setUserName(location.user);
        db.setDatabaseName(location.database);
        done = runIn(db, statements);
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

bool runInFile(const QString &file, const QStringList &statements)
{
    const QString connection = QStringLiteral("bench-file");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        done = runIn(db, statements);
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

} // namespace BenchServer
