#include "triallog.h"

#include "trialschema.h"
#include "trialserver.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QVariant>

namespace {

const QString Driver = QStringLiteral("QSQLITE");
// How long a write waits for another program's lock before it gives up.
const QString LockWait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
// The mark in the file's header that makes it a trial log of this program.
constexpr int ApplicationId = 0x41526354; // "ARcT"

int nextConnection()
{
    static int count = 0;
    return ++count;
}

bool isWritable(const QFileInfo &file)
{
    return file.isWritable() && file.permissions().testFlag(QFileDevice::WriteOwner);
}

QString errorOf(const QSqlQuery &query, const QSqlDatabase &db)
{
    return query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
}

} // namespace

TrialLog::TrialLog(const QString &file)
    : m_file(file), m_connection(QStringLiteral("trials-%1").arg(nextConnection()))
{
}

TrialLog::TrialLog(const TableLocation &server)
    : m_server(server), m_connection(QStringLiteral("trials-%1").arg(nextConnection()))
{
}

TrialLog::~TrialLog()
{
    close();
}

QString TrialLog::thisStation()
{
    const QString set = QSettings().value(QStringLiteral("trials/station")).toString().trimmed();
    return set.isEmpty() ? QSysInfo::machineHostName() : set;
}

void TrialLog::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString TrialLog::table() const
{
    return m_server ? TrialSchema::ServerTable : TrialSchema::FileTable;
}

void TrialLog::refuse(const QString &why)
{
    m_problem = (m_server ? TrialServer::name(*m_server) : m_file) + QStringLiteral(": ") + why;
}

// What went wrong is said; a server's connection that failed is given up,
// and the next retry connects afresh: the server may have restarted.
void TrialLog::failed(const QString &why)
{
    refuse(why);
    if (m_server)
        m_state = State::Unusable;
}

bool TrialLog::openConnection(bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
    db.setDatabaseName(m_file);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + LockWait : LockWait);
    if (!db.open()) {
        refuse(tr("cannot be opened (%1)").arg(db.lastError().text()));
        return false;
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return true;
}

// Why an existing file cannot serve as the log, or nothing.
QString TrialLog::whyUnusable()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
        return tr("not a trial log, or locked by another program (%1)").arg(query.lastError().databaseText());
    if (query.value(0).toInt() != ApplicationId)
        return tr("not a trial log of this program");
    const QSqlRecord fields = db.record(TrialSchema::FileTable);
    for (const QString &field : TrialSchema::firstFields()) {
        if (fields.indexOf(field) < 0)
            return tr("not a trial log of this program");
    }
    return QString();
}

bool TrialLog::create()
{
    // Built whole under another name, then moved into place: a program
    // stopped halfway leaves no file under the log's name.
    const QString building = m_file + QStringLiteral(".new");
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
        db.setDatabaseName(building);
        if (db.open()) {
            QSqlQuery query(db);
            built = query.exec(QStringLiteral("PRAGMA synchronous=FULL"))
                    && query.exec(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId))
                    && query.exec(TrialSchema::createFileTable())
                    && query.exec(TrialSchema::createGroupIndex(TrialSchema::FileTable));
            if (!built)
                refuse(tr("cannot be created (%1)").arg(query.lastError().text()));
            db.close();
        } else {
            refuse(tr("cannot be created (%1)").arg(db.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
    // rename() never replaces a file that another program made meanwhile.
    if (!built || !QFile::rename(building, m_file)) {
        QFile::remove(building);
        return QFileInfo::exists(m_file);
    }
    return true;
}

bool TrialLog::open(bool create)
{
    if (m_state != State::Closed)
        return m_state == State::Open;
    const bool opened = m_server ? openServer() : openFile(create);
    if (opened) {
        const QSqlRecord fields = QSqlDatabase::database(m_connection, false).record(table());
        m_missing.clear();
        for (const QString &field : TrialSchema::laterFields()) {
            if (fields.indexOf(field) < 0)
                m_missing << field;
        }
        m_state = State::Open;
    }
    return opened;
}

bool TrialLog::openServer()
{
    close(); // one that failed before
    const QString why = TrialServer::open(m_connection, *m_server);
    if (why.isEmpty())
        return true;
    refuse(why);
    close();
    m_state = State::Unusable;
    return false;
}

bool TrialLog::openFile(bool create)
{
    if (!QFileInfo::exists(m_file)) {
        if (!create)
            return false; // no log yet: nothing to read, and nothing is made for reading
        if (!this->create()) {
            m_state = State::Unusable;
            return false;
        }
    }
    m_readOnly = !isWritable(QFileInfo(m_file));
    QString why;
    if (!openConnection(m_readOnly))
        why = m_problem;
    else
        why = whyUnusable();
    if (!why.isEmpty()) {
        if (why != m_problem)
            refuse(why);
        close();
        m_state = State::Unusable;
        return false;
    }
    if (m_readOnly)
        refuse(tr("read-only, no trial bend is recorded"));
    return true;
}

// An older log gets the fields it lacks, and the index on the figures,
// before the first record that fills them.
bool TrialLog::addMissingFields()
{
    if (m_missing.isEmpty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // All in one transaction: a log has all later fields or none of those it lacked.
    bool done = db.transaction();
    for (const QString &field : std::as_const(m_missing))
        done = done && query.exec(TrialSchema::addLaterField(table(), field, isOnServer()));
    done = done && query.exec(TrialSchema::createGroupIndex(table())) && db.commit();
    if (!done) {
        const QString why = errorOf(query, db);
        db.rollback();
        failed(tr("the trial bend was not recorded (%1)").arg(why));
        return false;
    }
    m_missing.clear();
    return true;
}

void TrialLog::retry()
{
    if (m_state != State::Unusable)
        return;
    m_state = State::Closed;
    m_problem.clear();
}

bool TrialLog::append(TrialRecord &record)
{
    if (!writable() || !addMissingFields())
        return false;
    if (record.station.isEmpty())
        record.station = thisStation();
    const QStringList fields = TrialSchema::allFields();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table(), fields.join(QStringLiteral(", ")),
                           QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    TrialSchema::bindValues(query, record);
    if (!commit(query, tr("the trial bend was not recorded (%1)")))
        return false;
    record.id = query.lastInsertId().toLongLong();
    return true;
}

TrialLog::Update TrialLog::update(const TrialRecord &record)
{
    if (record.id <= 0)
        return Update::Missing;
    if (!writable() || !addMissingFields())
        return Update::Failed;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    QStringList assignments;
    for (const QString &field : TrialSchema::allFields())
        assignments.append(field + QStringLiteral(" = ?"));
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table(), assignments.join(QStringLiteral(", "))));
    TrialRecord updated = record;
    if (updated.station.isEmpty())
        updated.station = thisStation();
    TrialSchema::bindValues(query, updated);
    query.addBindValue(record.id);
    if (!commit(query, tr("the trial bend was not recorded (%1)")))
        return Update::Failed;
    return query.numRowsAffected() == 1 ? Update::Done : Update::Missing;
}

bool TrialLog::writable()
{
    if (!open(true))
        return false;
    return !m_readOnly;
}

// Runs the statement as one transaction; on failure the log says why, in
// the words of what, and nothing of it is kept.
bool TrialLog::commit(QSqlQuery &query, const QString &what)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction() || !query.exec() || !db.commit()) {
        const QString why = errorOf(query, db);
        if (db.isOpen())
            db.rollback();
        failed(what.arg(why));
        return false;
    }
    m_problem.clear(); // what went wrong before has passed
    return true;
}

// The select of the id and every field, newest first; a log not yet
// written by this version reads as empty in the later fields.
QString TrialLog::selectStatement(const QString &condition) const
{
    QStringList columns{QStringLiteral("id")};
    for (const QString &field : TrialSchema::allFields())
        columns << (m_missing.contains(field) ? QStringLiteral("NULL") : field);
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY id DESC")
        .arg(columns.join(QStringLiteral(", ")), table(), condition);
}

QList<TrialRecord> TrialLog::read(QSqlQuery &query)
{
    QList<TrialRecord> found;
    if (!query.exec()) {
        failed(tr("cannot be read (%1)").arg(query.lastError().text()));
        return found;
    }
    while (query.next())
        found.append(TrialSchema::recordOf(query));
    if (!m_readOnly)
        m_problem.clear();
    return found;
}

QList<TrialRecord> TrialLog::records()
{
    if (!open(false))
        return {};
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(selectStatement(QString()));
    return read(query);
}

// The query for a group's records: ranges on the indexed figures; the
// name, whatever its case and outer blanks, is compared by the caller.
void TrialLog::prepareGroup(QSqlQuery &query, const Springback::Combination &group, const QString &before) const
{
    query.setForwardOnly(true);
    query.prepare(before + selectStatement(QStringLiteral(" WHERE material BETWEEN ? AND ? AND shaft_distance BETWEEN ? AND ? "
                                                          "AND roll_radius BETWEEN ? AND ?")));
    for (double value : {group.material, group.shaftDistance, group.rolls}) {
        const Springback::ValueRange range = Springback::matchingValues(value);
        query.addBindValue(range.low);
        query.addBindValue(range.high);
    }
}

QList<TrialRecord> TrialLog::recordsOf(const Springback::Combination &group)
{
    if (!group.isComplete() || !open(false))
        return {};
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    prepareGroup(query, group, QString());
    QList<TrialRecord> found = read(query);
    found.removeIf([&](const TrialRecord &trial) { return !group.matches(trial); });
    return found;
}

QStringList TrialLog::groupQueryPlan(const Springback::Combination &group)
{
    QStringList plan;
    // Qt's driver for the server prepares by PREPARE ... AS, which takes
    // no EXPLAIN: the server counts its index scans instead.
    if (m_server || !group.isComplete() || !open(false))
        return plan;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    prepareGroup(query, group, QStringLiteral("EXPLAIN QUERY PLAN "));
    // The plan's text is the last column, "detail".
    if (query.exec()) {
        while (query.next())
            plan << query.value(query.record().count() - 1).toString();
    }
    return plan;
}

bool TrialLog::remove(qint64 id)
{
    if (!open(false) || m_readOnly)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table()));
    query.addBindValue(id);
    if (!commit(query, tr("the record was not deleted (%1)")))
        return false;
    return query.numRowsAffected() == 1;
}
