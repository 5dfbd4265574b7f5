#include "triallog.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>

namespace {

const QString Driver = QStringLiteral("QSQLITE");
// How long a write waits for another program's lock before it gives up.
const QString LockWait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
// The mark in the file's header that makes it a trial log of this program.
constexpr int ApplicationId = 0x41526354; // "ARcT"

// The fields of the table "trials" after its key "id", in this order.
const QStringList Fields = {
    QStringLiteral("taken"), QStringLiteral("order_number"), QStringLiteral("material"),
    QStringLiteral("shaft_distance"), QStringLiteral("roll_radius"), QStringLiteral("bridge_length"),
    QStringLiteral("deduction"), QStringLiteral("radius_asked"), QStringLiteral("direct_adjustment"),
    QStringLiteral("reading"), QStringLiteral("radius_achieved"), QStringLiteral("correction"),
};

// Fields that later versions added; an older log gets them when this
// program first writes to it, and reads as NULL in them until then.
const QString RadiusSet = QStringLiteral("radius_set");
const QString MaterialName = QStringLiteral("material_name");

const QString CreateTable = QStringLiteral(
    "CREATE TABLE trials (id INTEGER PRIMARY KEY, taken TEXT, order_number TEXT, material REAL, "
    "shaft_distance REAL, roll_radius REAL, bridge_length REAL, deduction REAL, radius_asked REAL, "
    "direct_adjustment REAL, reading REAL, radius_achieved REAL, correction REAL, radius_set REAL, material_name TEXT)");

int nextConnection()
{
    static int count = 0;
    return ++count;
}

QVariant stored(double value)
{
    return std::isfinite(value) ? QVariant(value) : QVariant(QMetaType::fromType<double>());
}

// A number another program may have stored as a text or anything else.
double number(const QVariant &value)
{
    bool ok = false;
    double read = TrialRecord::None;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        read = value.toDouble(&ok);
        break;
    case QMetaType::QString:
        read = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        break;
    default:
        break;
    }
    return ok && std::isfinite(read) ? read : TrialRecord::None;
}

TrialRecord recordOf(const QSqlQuery &query)
{
    TrialRecord trial;
    trial.id = query.value(0).toLongLong();
    trial.taken = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
    trial.order = query.value(2).toString();
    double *const values[] = {&trial.material, &trial.shaftDistance, &trial.rolls, &trial.bridgeLength,
                              &trial.deduction, &trial.radiusAsked, &trial.directAdjustment, &trial.reading,
                              &trial.radiusAchieved, &trial.correction};
    int column = 3;
    for (double *value : values)
        *value = number(query.value(column++));
    trial.radiusSet = number(query.value(column++));
    trial.materialName = query.value(column).toString();
    return trial;
}

bool isWritable(const QFileInfo &file)
{
    return file.isWritable() && file.permissions().testFlag(QFileDevice::WriteOwner);
}

} // namespace

TrialLog::TrialLog(const QString &file)
    : m_file(file), m_connection(QStringLiteral("trials-%1").arg(nextConnection()))
{
}

TrialLog::~TrialLog()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

void TrialLog::refuse(const QString &why)
{
    m_problem = m_file + QStringLiteral(": ") + why;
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
    const QSqlRecord fields = db.record(QStringLiteral("trials"));
    for (const QString &field : Fields) {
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
                    && query.exec(CreateTable);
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
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        m_state = State::Unusable;
        return false;
    }
    if (m_readOnly)
        refuse(tr("read-only, no trial bend is recorded"));
    m_hasLaterFields
        = QSqlDatabase::database(m_connection, false).record(QStringLiteral("trials")).indexOf(MaterialName) >= 0;
    m_state = State::Open;
    return true;
}

// An older log gets the fields it lacks before the first record that fills
// them.
bool TrialLog::addMissingFields()
{
    if (m_hasLaterFields)
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QSqlRecord fields = db.record(QStringLiteral("trials"));
    QSqlQuery query(db);
    const auto add = [&](const QString &field, const char *type) {
        return fields.indexOf(field) >= 0
               || query.exec(QStringLiteral("ALTER TABLE trials ADD COLUMN %1 %2").arg(field, QLatin1String(type)));
    };
    // Both in one transaction: a log has both later fields or neither.
    if (!db.transaction() || !add(RadiusSet, "REAL") || !add(MaterialName, "TEXT") || !db.commit()) {
        const QString why = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        refuse(tr("the trial bend was not recorded (%1)").arg(why));
        return false;
    }
    m_hasLaterFields = true;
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
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO trials (%1, %2, %3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(Fields.join(QStringLiteral(", ")), RadiusSet, MaterialName));
    bindValues(query, record);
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
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    QStringList assignments;
    for (const QString &field : Fields + QStringList{RadiusSet, MaterialName})
        assignments.append(field + QStringLiteral(" = ?"));
    query.prepare(QStringLiteral("UPDATE trials SET %1 WHERE id = ?").arg(assignments.join(QStringLiteral(", "))));
    bindValues(query, record);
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

void TrialLog::bindValues(QSqlQuery &query, const TrialRecord &record)
{
    query.addBindValue(record.taken.toString(Qt::ISODateWithMs));
    query.addBindValue(record.order);
    for (double value : {record.material, record.shaftDistance, record.rolls, record.bridgeLength, record.deduction,
                         record.radiusAsked, record.directAdjustment, record.reading, record.radiusAchieved,
                         record.correction, record.radiusSet})
        query.addBindValue(stored(value));
    query.addBindValue(record.materialName);
}

// Runs the statement as one transaction; on failure the log says why, in
// the words of what, and nothing of it is kept.
bool TrialLog::commit(QSqlQuery &query, const QString &what)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction() || !query.exec() || !db.commit()) {
        const QString why = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        refuse(what.arg(why));
        return false;
    }
    m_problem.clear(); // what went wrong before has passed
    return true;
}

QList<TrialRecord> TrialLog::records()
{
    QList<TrialRecord> all;
    if (!open(false))
        return all;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // A log not yet written by this version reads as empty in the later fields.
    const QString later = m_hasLaterFields ? RadiusSet + QStringLiteral(", ") + MaterialName
                                           : QStringLiteral("NULL, NULL");
    if (!query.exec(QStringLiteral("SELECT id, %1, %2 FROM trials ORDER BY id DESC")
                        .arg(Fields.join(QStringLiteral(", ")), later))) {
        refuse(tr("cannot be read (%1)").arg(query.lastError().text()));
        return all;
    }
    while (query.next())
        all.append(recordOf(query));
    if (!m_readOnly)
        m_problem.clear();
    return all;
}

bool TrialLog::remove(qint64 id)
{
    if (!open(false) || m_readOnly)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM trials WHERE id = ?"));
    query.addBindValue(id);
    if (!commit(query, tr("the record was not deleted (%1)")))
        return false;
    return query.numRowsAffected() == 1;
}
