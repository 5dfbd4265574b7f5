#include "triallog.h"

#include "trialchanges.h"
#include "trialschema.h"
#include "trialserver.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>
#include <cmath>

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
            for (const QString &index : TrialSchema::createReadIndexes(TrialSchema::FileTable))
                built = built && query.exec(index);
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
        m_readIndexesTried = false;
        for (const QString &field : TrialSchema::laterFields()) {
            if (fields.indexOf(field) < 0)
                m_missing << field;
        }
        m_state = State::Open;
        // Made at the opening, not at the first write: an older log is
        // read through them from its first page on.
        if (!m_readOnly && m_missing.isEmpty())
            addReadIndexes();
        findReadIndexes();
    }
    return opened;
}

bool TrialLog::openServer()
{
    close(); // one that failed before
    const QString why = TrialServer::open(m_connection, *m_server);
    if (why.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // A count kept by the other way of telling changes says nothing here.
        const QString changes = TrialChanges(db).statement();
        if (changes != m_changes)
            forgetCounts();
        m_changes = changes;
        return true;
    }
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
        return addReadIndexes();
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
    return addReadIndexes();
}

// A log made by an earlier version gets the indexes the window and the
// advice read through when it is opened writable (or, lacking later
// fields, at its first write), once a connection. Without them it is read
// all the same, by plain scans: a read-only file, or a station whose user
// may not make an index on the server.
bool TrialLog::addReadIndexes()
{
    if (m_readIndexesTried)
        return true;
    m_readIndexesTried = true;
    // Only those missing: the server would note each one there.
    const QStringList existing = indexNames();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    for (const QString &index : TrialSchema::createReadIndexes(table())) {
        if (std::none_of(existing.cbegin(), existing.cend(), [&](const QString &name) { return index.contains(u' ' + name + u' '); })
            && !query.exec(index))
            break;
    }
    findReadIndexes();
    return true;
}

QStringList TrialLog::indexNames()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(m_server ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = ?")
                           : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"));
    query.addBindValue(table());
    QStringList existing;
    if (query.exec()) {
        while (query.next())
            existing << query.value(0).toString();
    }
    return existing;
}

// Which of the indexes that a step from one value to the next needs the
// log has: without them each step reads the whole table, and one grouped
// scan is read instead.
void TrialLog::findReadIndexes()
{
    const QStringList existing = indexNames();
    m_kindsIndexed = existing.contains(table() + QStringLiteral("_kinds"));
    m_stationsIndexed = existing.contains(table() + QStringLiteral("_stations"));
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
    // Only the record this station took for that order: a file's key is
    // given again after its newest record was deleted, and the record
    // another program added under it meanwhile is not overwritten. As
    // text, whatever type another program gave the columns.
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ? AND COALESCE(CAST(station AS TEXT), '') = ?"
                                 " AND COALESCE(CAST(order_number AS TEXT), '') = ?")
                      .arg(table(), assignments.join(QStringLiteral(", "))));
    TrialRecord updated = record;
    if (updated.station.isEmpty())
        updated.station = thisStation();
    TrialSchema::bindValues(query, updated);
    query.addBindValue(record.id);
    for (const QString &text : {updated.station, record.order})
        query.addBindValue(text.isNull() ? QStringLiteral("") : text);
    m_rewritten = true; // counts of the window count afresh
    m_kindsRewritten = true;
    m_deliveriesRewritten = true;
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
    m_writtenSinceCount = true; // a record of values of the group not yet counted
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

// The records after this id of the log's own up to upTo, newest first.
// The ids are the log's, so the statement goes as it is: one exchange with
// a server.
QList<TrialRecord> TrialLog::recordsAfter(qint64 id, qint64 upTo)
{
    QList<TrialRecord> found;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!exec(query, selectStatement(QStringLiteral(" WHERE id > %1 AND id <= %2").arg(id).arg(upTo))))
        return found;
    while (query.next())
        found.append(TrialSchema::recordOf(query));
    return found;
}

QList<TrialRecord> TrialLog::read(QSqlQuery &query)
{
    QList<TrialRecord> found;
    m_readFailed = !query.exec();
    if (m_readFailed) {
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
    m_rewritten = true;
    m_kindsRewritten = true;
    m_deliveriesRewritten = true;
    if (!commit(query, tr("the record was not deleted (%1)")))
        return false;
    return query.numRowsAffected() == 1;
}

bool TrialLog::Filter::accepts(const TrialRecord &trial) const
{
    return (!group || group->matches(trial)) && (station.isEmpty() || trial.station == station);
}

// A statement without values to bind, sent as it is: one exchange with
// a server instead of preparing, running and releasing it.
bool TrialLog::exec(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    failed(tr("cannot be read (%1)").arg(query.lastError().text()));
    return false;
}

bool TrialLog::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    failed(tr("cannot be read (%1)").arg(query.lastError().text()));
    return false;
}

// The keys of the group's records within the filter: a range of the
// values that round to the same ten-thousandth on the group index, the
// name compared here, whatever its case and outer blanks.
QList<TrialLog::Key> TrialLog::keysOf(const Filter &filter, qint64 after, std::optional<qint64> upTo)
{
    if (after > 0 && upTo)
        return keysAddedAfter(filter, after, *upTo);
    QList<Key> keys;
    const bool named = !m_missing.contains(QStringLiteral("material_name"));
    const bool byStation = !filter.station.isEmpty();
    if (byStation && m_missing.contains(QStringLiteral("station")))
        return keys;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    const QString name = named ? QStringLiteral("material_name") : QStringLiteral("NULL");
    query.prepare(QStringLiteral("SELECT material, shaft_distance, roll_radius, %1, COUNT(*) FROM %2 "
                                 "WHERE material BETWEEN ? AND ? AND shaft_distance BETWEEN ? AND ? "
                                 "AND roll_radius BETWEEN ? AND ?%3%5 GROUP BY material, shaft_distance, roll_radius%4")
                      .arg(name, table(), byStation ? QStringLiteral(" AND station = ?") : QString(),
                           named ? QStringLiteral(", material_name") : QString(),
                           upTo ? QStringLiteral(" AND id <= ?") : QString()));
    for (double value : {filter.group->material, filter.group->shaftDistance, filter.group->rolls}) {
        const Springback::ValueRange range = Springback::matchingValues(value);
        query.addBindValue(range.low);
        query.addBindValue(range.high);
    }
    if (byStation)
        query.addBindValue(filter.station);
    if (upTo)
        query.addBindValue(*upTo);
    if (!exec(query))
        return keys;
    while (query.next()) {
        Key key{query.value(0).toDouble(), query.value(1).toDouble(), query.value(2).toDouble(),
                query.value(3).isNull() ? QVariant() : QVariant(query.value(3).toString()), query.value(4).toInt()};
        TrialRecord trial;
        trial.material = key.material;
        trial.shaftDistance = key.shaftDistance;
        trial.rolls = key.rolls;
        trial.materialName = key.name.toString();
        if (filter.group->matches(trial))
            keys.append(key);
    }
    return keys;
}

// The keys of the records added after that id, read by the log's key (a
// few records, however large the group), the figures and the name
// compared here.
QList<TrialLog::Key> TrialLog::keysAddedAfter(const Filter &filter, qint64 after, qint64 upTo)
{
    QList<Key> keys;
    for (const TrialRecord &trial : recordsAfter(after, upTo)) {
        if (!filter.accepts(trial))
            continue;
        const auto same = std::find_if(keys.begin(), keys.end(), [&](const Key &key) {
            return key.material == trial.material && key.shaftDistance == trial.shaftDistance
                   && key.rolls == trial.rolls && key.name.toString() == trial.materialName;
        });
        if (same != keys.end())
            ++same->records;
        else
            keys.append({trial.material, trial.shaftDistance, trial.rolls,
                         trial.materialName.isNull() ? QVariant() : QVariant(trial.materialName), 1});
    }
    return keys;
}

QString TrialLog::condition(const Filter &filter, const QList<Key> &keys) const
{
    QStringList parts;
    if (filter.group) {
        QStringList each;
        for (const Key &key : keys)
            each << QStringLiteral("(material = ? AND shaft_distance = ? AND roll_radius = ? AND %1)")
                        .arg(key.name.isNull() ? (m_missing.contains(QStringLiteral("material_name"))
                                                       ? QStringLiteral("1 = 1")
                                                       : QStringLiteral("material_name IS NULL"))
                                               : QStringLiteral("material_name = ?"));
        parts << (each.isEmpty() ? QStringLiteral("1 = 0") : u'(' + each.join(QStringLiteral(" OR ")) + u')');
    }
    if (!filter.station.isEmpty())
        parts << (m_missing.contains(QStringLiteral("station")) ? QStringLiteral("1 = 0") : QStringLiteral("station = ?"));
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

void TrialLog::bind(QSqlQuery &query, const Filter &filter, const QList<Key> &keys) const
{
    if (filter.group) {
        for (const Key &key : keys) {
            query.addBindValue(key.material);
            query.addBindValue(key.shaftDistance);
            query.addBindValue(key.rolls);
            if (!key.name.isNull())
                query.addBindValue(key.name.toString());
        }
    }
    if (!filter.station.isEmpty() && !m_missing.contains(QStringLiteral("station")))
        query.addBindValue(filter.station);
}

namespace {

bool sameFilter(const TrialLog::Filter &a, const TrialLog::Filter &b)
{
    return a.station == b.station && a.group.has_value() == b.group.has_value()
           && (!a.group
               || (a.group->material == b.group->material && a.group->shaftDistance == b.group->shaftDistance
                   && a.group->rolls == b.group->rolls && a.group->materialName == b.group->materialName));
}

} // namespace

qint64 TrialLog::newestId()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    return exec(query, QStringLiteral("SELECT MAX(id) FROM %1").arg(table())) && query.next()
               ? query.value(0).toLongLong()
               : -1;
}

// What SQLite says of the file: the number changes whenever another
// connection has changed it, the same for both ids. On a server, the count
// of its changes that the ids do not show (trialchanges.h), the same for
// both ids. A server without that counter has the number of the records up
// to an id instead, counted through the key's index, which a record another
// station deleted changes and one added after the id does not: the version
// up to known and up to newest, from one count. -1 where it cannot be told.
TrialLog::Version TrialLog::fileVersion(qint64 known, qint64 newest)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!m_server) {
        const qint64 version =
            query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
        return {version, version};
    }
    if (!m_changes.isEmpty()) {
        const qint64 changes = TrialChanges::countOf(db, m_changes);
        if (changes >= 0)
            return {changes, changes};
        // The counter is gone or no longer kept: counted from here on, afresh.
        m_changes.clear();
        forgetCounts();
    }
    // The ids are the log's own: the statement goes as it is.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FILTER (WHERE id <= %1), COUNT(*) FROM %2 WHERE id <= %3")
                        .arg(std::min(known, newest))
                        .arg(table())
                        .arg(std::max(known, newest)))
        || !query.next())
        return {-1, -1};
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

// Whether the last count is that of this filter and only records added
// since can have changed it; newest gets the log's newest id, version
// the log's version (fileVersion()).
bool TrialLog::countStillHolds(const Filter &filter, qint64 *newest, Version *version)
{
    *newest = newestId();
    *version = fileVersion(m_counted ? m_counted->newest : *newest, *newest);
    return m_counted && !m_rewritten && *newest >= m_counted->newest && sameFilter(m_counted->filter, filter)
           && version->known == m_counted->version && m_counted->version >= 0;
}

// The keys a count() of this filter found, while nothing was written
// here since, or found afresh.
QList<TrialLog::Key> TrialLog::knownKeysOf(const Filter &filter)
{
    if (m_counted && !m_writtenSinceCount && !m_rewritten && sameFilter(m_counted->filter, filter))
        return m_counted->keys;
    return keysOf(filter);
}

int TrialLog::count(const Filter &filter)
{
    if ((filter.group && !filter.group->isComplete()) || !open(false))
        return 0;
    qint64 newest = 0;
    Version version;
    const bool holds = countStillHolds(filter, &newest, &version);
    const qint64 after = holds ? m_counted->newest : 0;
    if (!holds)
        m_counted = Counted{filter, {}, 0, 0, version.now};
    m_counted->version = version.now;
    m_rewritten = false;
    m_writtenSinceCount = false;
    if (newest == after) // nothing added since
        return m_counted->records;
    // Up to the newest id read before: a record another station commits
    // meanwhile is counted at the next refresh, and only then.
    if (filter.group) {
        for (const Key &key : keysOf(filter, after, newest)) {
            m_counted->records += key.records;
            const auto same = std::find_if(m_counted->keys.begin(), m_counted->keys.end(), [&](const Key &known) {
                return known.material == key.material && known.shaftDistance == key.shaftDistance
                       && known.rolls == key.rolls && known.name == key.name;
            });
            if (same == m_counted->keys.end())
                m_counted->keys.append(key);
        }
    } else {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        QString where = condition(filter, {});
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
                 + (after > 0 ? QStringLiteral("id > ? AND id <= ?") : QStringLiteral("id <= ?"));
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table(), where));
        bind(query, filter, {});
        if (after > 0)
            query.addBindValue(after);
        query.addBindValue(newest);
        if (!exec(query) || !query.next()) {
            m_counted.reset();
            return 0;
        }
        m_counted->records += query.value(0).toInt();
    }
    m_counted->newest = newest;
    return m_counted->records;
}

QList<TrialRecord> TrialLog::page(const Filter &filter, int offset, int rows)
{
    m_readFailed = false;
    if ((filter.group && !filter.group->isComplete()) || rows == 0)
        return {};
    if (!open(false)) {
        m_readFailed = m_state == State::Unusable;
        return {};
    }
    QList<Key> keys;
    if (filter.group) {
        keys = knownKeysOf(filter);
        if (keys.isEmpty())
            return {};
    }
    // Figures the program makes, never the operator's: no value of his
    // reaches the statement but through the bound values.
    QString window;
    if (rows > 0)
        window = QStringLiteral(" LIMIT %1 OFFSET %2").arg(rows).arg(std::max(offset, 0));
    else if (offset > 0)
        window = (m_server ? QStringLiteral(" OFFSET %1") : QStringLiteral(" LIMIT -1 OFFSET %1")).arg(offset);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(selectStatement(condition(filter, keys)) + window);
    bind(query, filter, keys);
    return read(query);
}

QList<TrialRecord> TrialLog::newestOf(const Springback::Combination &group, int count)
{
    return page({group, {}}, 0, count);
}

QList<TrialLog::Delivery> TrialLog::deliveriesOf(const Springback::Combination &group)
{
    if (!group.isComplete() || !open(false) || m_missing.contains(QStringLiteral("delivery")))
        return {};
    return keptDeliveriesOf(group, {});
}

QList<TrialLog::Delivery> TrialLog::keptDeliveriesOf(const Springback::Combination &group,
                                                     const std::optional<QList<Key>> &keys)
{
    // Kept while only records were added since (the window asks at every
    // refresh): those are merged in, newest first.
    const qint64 newest = newestId();
    const Version version = m_server && m_changes.isEmpty()
                                ? Version{}
                                : fileVersion(m_deliveries ? m_deliveries->newest : newest, newest);
    if (m_deliveries && !m_deliveriesRewritten && m_deliveries->group.sameGroup(group)
        && m_deliveries->group.isComplete() && newest >= m_deliveries->newest && newest >= 0 && version.known >= 0
        && version.known == m_deliveries->version) {
        m_deliveries->version = version.now;
        if (newest > m_deliveries->newest) {
            QList<Delivery> &known = m_deliveries->deliveries;
            for (const TrialRecord &trial : recordsAfter(m_deliveries->newest, newest)) {
                if (!group.matches(trial) || trial.delivery.trimmed().isEmpty())
                    continue;
                known.removeIf([&](const Delivery &delivery) { return delivery.name == trial.delivery; });
                known.append({trial.delivery, trial.id});
            }
            std::sort(known.begin(), known.end(),
                      [](const Delivery &a, const Delivery &b) { return a.newest > b.newest; });
            m_deliveries->newest = newest;
        }
        return m_deliveries->deliveries;
    }
    m_deliveriesRewritten = false;
    const QList<Delivery> found = deliveriesOf({group, {}}, keys ? *keys : knownKeysOf({group, {}}));
    m_deliveries = KnownDeliveries{group, found, newest, version.now};
    return found;
}

// For each of the group's keys, each delivery found by a step through the
// index on the deliveries to the next, with the newest id of its part of
// the index: as many steps as deliveries, whatever the number of records.
QList<TrialLog::Delivery> TrialLog::deliveriesOf(const Filter &filter, const QList<Key> &keys)
{
    QMap<QString, qint64> newest;
    for (const Key &key : keys) {
        const QString ofKey = condition(filter, {key}).mid(QStringLiteral(" WHERE ").size());
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("WITH RECURSIVE d(name) AS (SELECT (SELECT MIN(delivery) FROM %1 WHERE %2 AND "
                                     "delivery > '') UNION ALL SELECT (SELECT MIN(delivery) FROM %1 WHERE %2 AND "
                                     "delivery > d.name) FROM d WHERE d.name IS NOT NULL) "
                                     "SELECT name, (SELECT MAX(id) FROM %1 WHERE %2 AND delivery = d.name) FROM d "
                                     "WHERE name IS NOT NULL")
                          .arg(table(), ofKey));
        for (int i = 0; i < 3; ++i)
            bind(query, filter, {key});
        if (!exec(query))
            return {};
        while (query.next()) {
            const QString name = query.value(0).toString();
            if (!name.trimmed().isEmpty()) // blanks another program stored name none
                newest[name] = std::max(newest.value(name), query.value(1).toLongLong());
        }
    }
    QList<Delivery> deliveries;
    for (auto it = newest.cbegin(); it != newest.cend(); ++it)
        deliveries.append({it.key(), it.value()});
    std::sort(deliveries.begin(), deliveries.end(),
              [](const Delivery &a, const Delivery &b) { return a.newest > b.newest; });
    return deliveries;
}

QList<TrialRecord> TrialLog::newestOf(const Springback::Combination &group, const QStringList &deliveries, int count)
{
    if (!group.isComplete() || deliveries.isEmpty() || count <= 0 || !open(false)
        || m_missing.contains(QStringLiteral("delivery")))
        return {};
    const Filter filter{group, {}};
    return newestOf(filter, knownKeysOf(filter), deliveries, count);
}

// The newest records of the keys, of those deliveries only where any are
// given; at most count.
QList<TrialRecord> TrialLog::newestOf(const Filter &filter, const QList<Key> &keys, const QStringList &deliveries,
                                      int count)
{
    if (keys.isEmpty())
        return {};
    QStringList marks;
    for (qsizetype i = 0; i < deliveries.size(); ++i)
        marks << QStringLiteral("?");
    const QString ofDeliveries
        = deliveries.isEmpty() ? QString() : QStringLiteral(" AND delivery IN (%1)").arg(marks.join(u','));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(selectStatement(condition(filter, keys) + ofDeliveries) + QStringLiteral(" LIMIT %1").arg(count));
    bind(query, filter, keys);
    for (const QString &delivery : deliveries)
        query.addBindValue(delivery);
    QList<TrialRecord> found = read(query);
    found.removeIf([&](const TrialRecord &trial) { return !filter.group->matches(trial); });
    return found;
}

TrialLog::Newest TrialLog::newestOfDelivery(const Springback::Combination &group,
                                            const std::function<bool(const QString &)> &isDelivery, int count)
{
    if (!group.isComplete() || count <= 0 || !open(false))
        return {};
    // The group's keys read once for both.
    const Filter filter{group, {}};
    const QList<Key> keys = knownKeysOf(filter);
    QStringList names;
    if (!m_missing.contains(QStringLiteral("delivery"))) {
        for (const Delivery &delivery : keptDeliveriesOf(group, keys)) {
            if (isDelivery(delivery.name))
                names << delivery.name;
        }
    }
    if (!names.isEmpty())
        return {newestOf(filter, keys, names, count), true, newestOf(filter, keys, {}, count)};
    return {newestOf(filter, keys, {}, count), false, {}};
}

// Each station found by a step through the index to the next: as many
// steps as stations, whatever the number of records.
QStringList TrialLog::stations()
{
    QStringList stations;
    if (!open(false) || m_missing.contains(QStringLiteral("station")))
        return stations;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!m_stationsIndexed) {
        if (exec(query, QStringLiteral("SELECT DISTINCT station FROM %1 WHERE station > '' ORDER BY station").arg(table()))) {
            while (query.next())
                stations << query.value(0).toString();
        }
        return stations;
    }
    if (!exec(query, QStringLiteral("WITH RECURSIVE s(station) AS (SELECT MIN(station) FROM %1 WHERE station > '' "
                                    "UNION ALL SELECT (SELECT MIN(station) FROM %1 WHERE station > s.station) FROM s "
                                    "WHERE s.station IS NOT NULL) SELECT station FROM s WHERE station IS NOT NULL")
                         .arg(table())))
        return stations;
    while (query.next())
        stations << query.value(0).toString();
    return stations;
}

// One grouped query: each name and size found by a step through the index
// on the names (the next size of the name, else the next name), with the
// id of its newest record at the end of its part of the index; the names of
// records without a size beside them.
QList<TrialLog::Kind> TrialLog::materialKinds()
{
    if (!open(false) || m_missing.contains(QStringLiteral("material_name")))
        return {};
    // Kept while only records were added since: those come first, newest first.
    const qint64 newest = newestId();
    // On a server without its change counter the kinds are not read afresh
    // for another station's delete: a kind left in the box finds no
    // records, and the count of the list is what needs the time of the
    // refresh.
    const Version version = m_server && m_changes.isEmpty() ? Version{} : fileVersion(m_kinds ? m_kinds->newest : newest, newest);
    if (m_kinds && !m_kindsRewritten && newest >= m_kinds->newest && newest >= 0 && version.known >= 0
        && version.known == m_kinds->version) {
        m_kinds->version = version.now;
        if (newest > m_kinds->newest) {
            QList<Kind> added;
            for (const TrialRecord &trial : recordsAfter(m_kinds->newest, newest))
                added.append({trial.materialName, trial.material, trial.id});
            m_kinds->kinds = mergedKinds(added + m_kinds->kinds);
            m_kinds->newest = newest;
        }
        return m_kinds->kinds;
    }
    m_kindsRewritten = false;
    QList<Kind> found = readKinds();
    m_kinds = KnownKinds{found, newest, version.now};
    return found;
}

// The names the same but for case and outer blanks with the same size
// once, the first kept; names empty or all blanks left out.
QList<TrialLog::Kind> TrialLog::mergedKinds(const QList<Kind> &all)
{
    QList<Kind> kinds;
    QSet<QString> known; // the names as the comparison of names folds them, with the size
    for (const Kind &kind : all) {
        const QString name = kind.name.trimmed();
        if (name.isEmpty())
            continue;
        const QString key = name.toCaseFolded() + u'\n' + (std::isnan(kind.size) ? QString() : QString::number(kind.size, 'g', 17));
        if (!known.contains(key)) {
            known.insert(key);
            kinds.append({name, kind.size, kind.newest});
        }
    }
    return kinds;
}

QList<TrialLog::Kind> TrialLog::readKinds()
{
    QList<Kind> kinds;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    const QString nextSize = QStringLiteral("(SELECT MIN(material) FROM %1 WHERE material_name = k.name "
                                            "AND material > COALESCE(k.size, -1.0e308))")
                                 .arg(table());
    const bool done = m_kindsIndexed ? exec(query, QStringLiteral("WITH RECURSIVE k(name, size) AS ("
                                 "SELECT (SELECT MIN(material_name) FROM %1 WHERE material_name > ''), "
                                 "CAST(NULL AS DOUBLE PRECISION) "
                                 "UNION ALL SELECT CASE WHEN %2 IS NULL THEN "
                                 "(SELECT MIN(material_name) FROM %1 WHERE material_name > k.name) ELSE k.name END, %2 "
                                 "FROM k WHERE k.name IS NOT NULL) "
                                 "SELECT name, size, (SELECT MAX(id) FROM %1 WHERE material_name = k.name "
                                 "AND material = k.size) AS newest FROM k WHERE size IS NOT NULL "
                                 "UNION ALL SELECT material_name, NULL, MAX(id) FROM %1 "
                                 "WHERE material IS NULL AND material_name > '' GROUP BY material_name "
                                 "ORDER BY newest DESC")
                      .arg(table(), nextSize))
                                     : exec(query, QStringLiteral("SELECT material_name, material, MAX(id) AS newest FROM %1 "
                                                                  "WHERE material_name > '' GROUP BY material_name, material "
                                                                  "ORDER BY newest DESC")
                                                       .arg(table()));
    if (!done)
        return kinds;
    while (query.next())
        kinds.append({query.value(0).toString(), query.value(1).isNull() ? TrialRecord::None : query.value(1).toDouble(),
                      query.value(2).toLongLong()});
    if (!m_readOnly)
        m_problem.clear();
    return mergedKinds(kinds);
}
