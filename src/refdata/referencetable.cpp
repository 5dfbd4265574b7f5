#include "referencetable.h"

#include "recordkeymodel.h"
#include "regularfile.h"
#include "serverconnection.h"
#include "serverschema.h"
#include "servertablemodel.h"
#include "tablecolumns.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

const QString Driver = QStringLiteral("QSQLITE");
const QString KeyField = QStringLiteral("ID");
// How long a write waits for another program's lock before it gives up.
const QString LockWait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=500");

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, NotADatabase = 26, Constraint = 19 };

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1; // extended codes carry the primary one in the low byte
}

int nextConnection()
{
    static int count = 0;
    return ++count;
}

// The owner's write permission stands for the file's read-only attribute,
// which holds for an administrator too.
bool isWritable(const QFileInfo &file)
{
    return file.isWritable() && file.permissions().testFlag(QFileDevice::WriteOwner);
}

// Why a database file cannot serve as this table, or nothing.
QString whyUnusable(const QSqlDatabase &db, const TableDefinition &definition)
{
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const int code = sqliteCode(query.lastError());
            if (code == NotADatabase)
                return QCoreApplication::translate("ReferenceTable", "not a database file");
            if (code == Busy || code == Locked)
                return QCoreApplication::translate("ReferenceTable", "locked by another program, cannot be read");
            return QCoreApplication::translate("ReferenceTable", "cannot be read (%1)").arg(query.lastError().databaseText());
        }
    }
    const QSqlRecord record = db.record(definition.table);
    if (record.isEmpty())
        return QCoreApplication::translate("ReferenceTable", "no table %1").arg(definition.table);
    if (const QString field = TableColumns::missing(record, definition); !field.isEmpty())
        return QCoreApplication::translate("ReferenceTable", "no field \"%1\" in table %2").arg(field, definition.table);
    return QString();
}

// A field's column in a file. A text field holds texts only. In a number
// field only numbers are stored: a text that is no number is refused. The
// column turns a text with digits past the double range, 1e400, into an
// infinity, which is no number either.
QString fileColumn(const QSqlDatabase &db, const TableDefinition &definition, const QString &field)
{
    return (definition.isText(field) ? QStringLiteral("%1 TEXT CHECK (typeof(%1) IN ('text', 'null'))")
                                     : QStringLiteral("%1 REAL CHECK (typeof(%1) IN ('integer', 'null') "
                                                      "OR (typeof(%1) = 'real' AND abs(%1) <= 1.7976931348623157e308))"))
        .arg(db.driver()->escapeIdentifier(field, QSqlDriver::FieldName));
}

// A record's values as a key for telling equal records apart: numbers by
// value (1000 stored as an integer equals 1000.0), anything else never
// equal to a number.
QByteArray recordKey(const QVariantList &values)
{
    QByteArray key;
    for (const QVariant &value : values) {
        if (value.isNull()) {
            key += 'n';
            continue;
        }
        bool number = false;
        const double d = value.toDouble(&number);
        if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray || !number) {
            key += 't' + value.toString().toUtf8() + '\0';
            continue;
        }
        key += 'd';
        const double zeroed = d == 0 ? 0.0 : d; // -0 equals 0
        key += QByteArray(reinterpret_cast<const char *>(&zeroed), sizeof zeroed);
    }
    return key;
}

// The statement that stores one record: a bound value for each field the
// table holds.
QString insertStatement(const QSqlDatabase &db, const TableDefinition &definition, const QStringList &absent)
{
    QStringList names;
    for (const QString &field : definition.fields) {
        if (!absent.contains(field))
            names << db.driver()->escapeIdentifier(field, QSqlDriver::FieldName);
    }
    const QStringList marks(names.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db.driver()->escapeIdentifier(definition.table, QSqlDriver::TableName), names.join(u", "), marks.join(u", "));
}

} // namespace

ReferenceTable::ReferenceTable(const TableDefinition &definition, QObject *parent)
    : QObject(parent),
      m_definition(definition),
      m_location(TableLocation::current()),
      m_connection(QStringLiteral("%1-%2").arg(definition.table).arg(nextConnection()))
{
    if (m_location.isServer()) {
        openOnServer();
        return;
    }
    const QFileInfo file(m_definition.file);
    if (const QString refusal = RegularFile::refusal(RegularFile::kindOf(m_definition.file)); !refusal.isEmpty()) {
        setProblem(says(refusal));
        return;
    }
    if (!file.exists()) {
        if (!create())
            return;
    } else if (const AccessKind kind = accessKindOf(m_definition.file); kind != AccessKind::None) {
        m_access = kind;
        setProblem(says(tr("Access file (%1)").arg(accessKindName(kind))));
        return;
    } else {
        m_readOnly = !isWritable(file);
        if (!openConnection(m_readOnly) || !check())
            return;
        if (!m_readOnly)
            addLaterFields();
        if (m_readOnly)
            m_standing = says(tr("read-only, changes are not saved"));
    }
    openModel();
    setProblem(m_standing);
}

ReferenceTable::~ReferenceTable()
{
    // The model holds the connection; it must be gone before the connection
    // is removed.
    delete m_model;
    m_model = nullptr;
    if (m_location.isServer()) {
        ServerConnection::giveBack(m_connection);
    } else if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString ReferenceTable::says(const QString &why) const
{
    if (m_location.isServer())
        return tr("%1 on %2: %3").arg(m_definition.table, m_location.describe(), why);
    return m_definition.file + QStringLiteral(": ") + why;
}

void ReferenceTable::setProblem(const QString &problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    emit problemChanged(m_problem);
}

bool ReferenceTable::openConnection(bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
    db.setDatabaseName(m_definition.file);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + LockWait : LockWait);
    if (!db.open()) {
        setProblem(says(tr("cannot be opened (%1)").arg(db.lastError().text())));
        return false;
    }
    // Each save is its own transaction, on the disk before the call returns.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return true;
}

bool ReferenceTable::create()
{
    if (!openConnection(false))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QStringList columns{db.driver()->escapeIdentifier(KeyField, QSqlDriver::FieldName) + QStringLiteral(" INTEGER PRIMARY KEY")};
    for (const QString &field : m_definition.fields)
        columns << fileColumn(db, m_definition, field);
    const QString table = db.driver()->escapeIdentifier(m_definition.table, QSqlDriver::TableName);
    // The table and its first records come together or not at all.
    QSqlQuery query(db);
    const bool made = db.transaction() && query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(u", ")))
                      && insertFirstRecords(db, query) && db.commit();
    if (!made) {
        const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
        db.rollback();
        setProblem(says(tr("cannot be created (%1)").arg(error.text())));
        return false;
    }
    return true;
}

bool ReferenceTable::insertFirstRecords(QSqlDatabase &db, QSqlQuery &query) const
{
    if (m_definition.firstRecords.isEmpty())
        return true;
    if (!query.prepare(insertStatement(db, m_definition, {})))
        return false;
    for (const QVariantList &record : m_definition.firstRecords) {
        for (const QVariant &value : record)
            query.addBindValue(value);
        if (!query.exec())
            return false;
    }
    return true;
}

bool ReferenceTable::check()
{
    // Only read: a file this program cannot use stays exactly as it is. The
    // first read does roll back a write that another program left half done
    // when it was killed (SQLite's hot journal), as every SQLite program
    // must before it reads; a read-only connection could not, and the table
    // would stay unreadable for good.
    const QString why = whyUnusable(QSqlDatabase::database(m_connection, false), m_definition);
    if (why.isEmpty())
        return true;
    setProblem(says(why));
    QSqlDatabase::database(m_connection, false).close();
    return false;
}

void ReferenceTable::addLaterFields()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QStringList absent = TableColumns::absent(db.record(m_definition.table), m_definition);
    if (absent.isEmpty())
        return;
    // All of them or none. A file another program holds locked, or whose
    // folder takes no journal, is read without them: their values are
    // empty, which is what the new columns would hold too.
    const QString table = db.driver()->escapeIdentifier(m_definition.table, QSqlDriver::TableName);
    QSqlQuery query(db);
    bool added = db.transaction();
    for (const QString &field : absent)
        added = added && query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, fileColumn(db, m_definition, field)));
    if (!added || !db.commit())
        db.rollback();
}

void ReferenceTable::findAbsentFields()
{
    m_absent = m_model ? TableColumns::absent(m_model->record(), m_definition) : QStringList();
}

QString ReferenceTable::absentRefusal(const QList<QVariantList> &records) const
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        for (const QString &field : m_absent) {
            if (!records[i].value(m_definition.fields.indexOf(field)).isNull())
                return says(tr("record %1: no field \"%2\" in table %3, nothing imported").arg(i + 1).arg(field, m_definition.table));
        }
    }
    return {};
}

void ReferenceTable::openModel()
{
    m_model = new RecordKeyModel(this, QSqlDatabase::database(m_connection, false));
    m_model->setTable(m_definition.table);
    // A row's change goes to the store on its own and only that row is read
    // back, so the grid keeps its place in a long table.
    m_model->setEditStrategy(QSqlTableModel::OnRowChange);
    if (!m_model->select()) {
        m_standing = says(QCoreApplication::translate("ReferenceTable", "cannot be read (%1)").arg(m_model->lastError().databaseText()));
        delete m_model;
        m_model = nullptr;
        return;
    }
    findAbsentFields();
    // A record the program cannot tell from its twins is shown, never
    // changed: a change would reach every twin.
    if (!m_model->identifies() && !m_readOnly) {
        m_readOnly = true;
        m_standing = says(tr("records cannot be told apart, changes are not saved"));
    }
}

QSqlTableModel *ReferenceTable::model() const
{
    return m_model;
}

int ReferenceTable::column(const QString &field) const
{
    return m_model ? m_model->fieldIndex(field) : -1;
}

int ReferenceTable::keyColumn() const
{
    if (!m_model)
        return -1;
    if (const int rowId = m_model->rowIdColumn(); rowId >= 0)
        return rowId;
    const QSqlIndex key = m_model->primaryKey();
    if (key.count() != 1 || m_definition.fields.contains(key.fieldName(0), Qt::CaseInsensitive))
        return -1;
    return m_model->fieldIndex(key.fieldName(0));
}

bool ReferenceTable::isNewRecord(int row) const
{
    return m_newRecord.isValid() && m_newRecord.row() == row;
}

void ReferenceTable::refuse(const QSqlError &error)
{
    if (m_location.isServer()) {
        setProblem(serverRefusal(error));
        m_model->revertAll();
        m_newRecord = QPersistentModelIndex();
        return;
    }
    const int code = sqliteCode(error);
    setProblem(says(code == Busy || code == Locked ? tr("locked by another program, not saved")
                    : code == ReadOnly ? tr("read-only, not saved")
                    : code == Constraint ? tr("not a number, not saved")
                    : tr("not saved (%1)").arg(error.databaseText())));
    m_model->revertAll();
    m_newRecord = QPersistentModelIndex();
}

bool ReferenceTable::save()
{
    if (!m_model || !m_model->isDirty())
        return true;
    if (!m_model->identifies()) {
        m_model->revertAll();
        m_newRecord = QPersistentModelIndex();
        setProblem(m_standing);
        return false;
    }
    const bool inserting = m_newRecord.isValid();
    if (inserting && !isTypedInto(m_newRecord.row()))
        return true; // nothing to store yet
    if (m_readOnly && m_location.isServer()) {
        m_model->revertAll();
        m_newRecord = QPersistentModelIndex();
        setProblem(m_standing);
        return false;
    }
    if (const QString why = refusalOfEdit(); !why.isEmpty()) {
        m_model->dropChanges();
        m_newRecord = QPersistentModelIndex();
        setProblem(says(tr("%1, not saved").arg(why)));
        return false;
    }
    if (!reconnect()) {
        refuse(QSqlError());
        return false;
    }
    if (!m_model->submit()) {
        refuse(m_model->lastError());
        return false;
    }
    m_newRecord = QPersistentModelIndex();
    setProblem(m_standing);
    // The model keeps a record it has just inserted as an insert of its own,
    // which "delete" would only take off the grid: read the table again, so
    // that the record is one of the table's like every other.
    return !inserting || reselect();
}

bool ReferenceTable::isTypedInto(int row) const
{
    for (const QString &field : m_definition.fields) {
        if (!m_model->index(row, column(field)).data().isNull())
            return true;
    }
    return false;
}

QString ReferenceTable::refusalOfEdit() const
{
    if (!m_definition.refusal)
        return {};
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QVariantList record;
        QStringList changed;
        for (const QString &field : m_definition.fields) {
            const QModelIndex index = m_model->index(row, column(field));
            record << index.data(Qt::EditRole);
            if (m_model->isDirty(index))
                changed << field;
        }
        if (changed.isEmpty())
            continue;
        if (QString why = m_definition.refusal(record, changed); !why.isEmpty())
            return why;
    }
    return {};
}

void ReferenceTable::dropNewRecord()
{
    if (m_model && m_newRecord.isValid())
        m_model->revertRow(m_newRecord.row());
    m_newRecord = QPersistentModelIndex();
}

int ReferenceTable::append()
{
    if (!m_model)
        return -1;
    if (m_readOnly) {
        setProblem(m_standing);
        return -1;
    }
    // The new record goes after every record of the table, not only after
    // those the grid has fetched so far.
    while (m_model->canFetchMore())
        m_model->fetchMore();
    const int row = m_model->rowCount();
    if (!m_model->insertRow(row)) {
        refuse(m_model->lastError());
        return -1;
    }
    m_newRecord = m_model->index(row, 0);
    return row;
}

bool ReferenceTable::remove(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return false;
    if (isNewRecord(row)) {
        dropNewRecord();
        return true;
    }
    if (m_readOnly) {
        setProblem(m_standing);
        return false;
    }
    if (!reconnect()) {
        refuse(QSqlError());
        return false;
    }
    // The model deletes by the key or the row id: this record and no twin.
    if (!m_model->removeRow(row)) {
        refuse(m_model->lastError());
        return false;
    }
    setProblem(m_standing);
    return reselect();
}

bool ReferenceTable::reselect()
{
    // A deleted record leaves an empty row behind until the table is read
    // again.
    if (m_model->select())
        return true;
    setProblem(says(QCoreApplication::translate("ReferenceTable", "cannot be read (%1)").arg(m_model->lastError().databaseText())));
    return false;
}

// --- on the server -------------------------------------------------------------

void ReferenceTable::openOnServer()
{
    const QString why = ServerConnection::take(m_location, &m_connection);
    if (!why.isEmpty()) {
        setProblem(says(tr("the server cannot be reached (%1)").arg(why)));
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString table = ServerSchema::quotedTable(m_definition, db.driver());
    // The model asks the server for the table's columns and key once.
    m_model = new ServerTableModel(this, db);
    m_model->setTable(table);
    if (m_model->record().isEmpty()) {
        if (!createOnServer()) {
            delete m_model;
            m_model = nullptr;
            return;
        }
        m_model->setTable(table);
    }
    if (const QString field = TableColumns::missing(m_model->record(), m_definition); !field.isEmpty()) {
        setProblem(says(tr("no field \"%1\" in table %2").arg(field, m_definition.table)));
        delete m_model;
        m_model = nullptr;
        return;
    }
    if (!TableColumns::absent(m_model->record(), m_definition).isEmpty() && mayAlterOnServer()) {
        addLaterFieldsOnServer();
        m_model->setTable(table);
    }
    findAbsentFields();
    m_model->setEditStrategy(QSqlTableModel::OnRowChange);
    if (!m_model->select()) {
        m_standing = says(tr("cannot be read (%1)").arg(ServerConnection::oneLine(m_model->lastError().databaseText())));
        delete m_model;
        m_model = nullptr;
    } else if (keyColumn() < 0) {
        // Without a key of its own a record cannot be told apart from its
        // twin: shown, not changed.
        m_readOnly = true;
        m_standing = says(tr("no key column, changes are not saved"));
    }
    setProblem(m_standing);
}

bool ReferenceTable::createOnServer()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // The table and its first records come together or not at all.
    if (db.transaction() && query.exec(ServerSchema::createStatement(m_definition, db.driver()))
        && insertFirstRecords(db, query) && db.commit())
        return true;
    db.rollback();
    // Another station may have made it in the meantime.
    if (!db.record(ServerSchema::quotedTable(m_definition, db.driver())).isEmpty())
        return true;
    setProblem(says(tr("no table %1, and it cannot be created (%2)")
                        .arg(m_definition.table, ServerConnection::oneLine(query.lastError().databaseText()))));
    return false;
}

// Only the table's owner may add its columns; a user who may not is not
// let try, so that the server's log holds no refusal at every opening.
bool ReferenceTable::mayAlterOnServer() const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT pg_has_role(current_user, c.relowner, 'USAGE') FROM pg_class c "
                                 "WHERE c.oid = to_regclass(?)"));
    query.addBindValue(ServerSchema::quotedTable(m_definition, db.driver()));
    return query.exec() && query.next() && query.value(0).toBool();
}

void ReferenceTable::addLaterFieldsOnServer()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // All of them or none; a table another station holds locked is used
    // without them this time.
    bool added = db.transaction() && query.exec(QStringLiteral("SET LOCAL lock_timeout = '2s'"));
    for (const QString &field : TableColumns::absent(m_model->record(), m_definition))
        added = added && query.exec(ServerSchema::addStatement(m_definition, field, db.driver()));
    if (!added || !db.commit())
        db.rollback();
}

bool ReferenceTable::reconnect()
{
    if (!m_location.isServer() || !m_lost)
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.close();
    m_lost = !db.open();
    return !m_lost;
}

QString ReferenceTable::serverRefusal(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    if (code == ServerTableModel::Conflict) {
        // The grid shows what the table holds now.
        m_model->revertAll();
        reselect();
        return says(tr("changed or deleted at another station since it was read, not saved"));
    }
    if (code.isEmpty() || code.startsWith(u"08") || code.startsWith(u"57P")) {
        m_lost = true;
        return says(tr("the server cannot be reached, not saved"));
    }
    if (code == u"23514" || code.startsWith(u"22"))
        return says(tr("not a number, not saved"));
    if (code == u"55P03")
        return says(tr("locked by another station, not saved"));
    if (code == u"42501")
        return says(tr("no permission to change the table, not saved"));
    return says(tr("not saved (%1)").arg(ServerConnection::oneLine(error.databaseText())));
}

// --- records in and out ---------------------------------------------------------------

QList<QVariantList> ReferenceTable::records() const
{
    QList<QVariantList> result;
    if (!m_model)
        return result;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QStringList names = TableColumns::selected(m_model->record(), m_definition, db.driver());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2")
                        .arg(names.join(u", "),
                             db.driver()->escapeIdentifier(m_definition.table, QSqlDriver::TableName))))
        return result;
    while (query.next()) {
        QVariantList record;
        for (qsizetype i = 0; i < names.size(); ++i)
            record << query.value(int(i));
        result << record;
    }
    return result;
}

QString ReferenceTable::whyNotImported(const QSqlError &error) const
{
    const int code = sqliteCode(error);
    return says(code == Busy || code == Locked ? tr("locked by another program, nothing imported")
                : code == ReadOnly             ? tr("read-only, nothing imported")
                : code == Constraint           ? tr("a value is no number, nothing imported")
                                               : tr("nothing imported (%1)").arg(error.databaseText()));
}

StoreOutcome ReferenceTable::addRecords(const QList<QVariantList> &records, const StoreProgress &progress)
{
    StoreOutcome outcome;
    if (!m_model || m_readOnly) {
        outcome.problem = m_problem.isEmpty() ? says(tr("cannot be opened, nothing imported")) : m_problem;
        return outcome;
    }
    // What the dialog refuses, the import refuses too: all or none.
    for (qsizetype i = 0; m_definition.refusal && i < records.size(); ++i) {
        if (const QString why = m_definition.refusal(records[i], m_definition.fields); !why.isEmpty()) {
            outcome.problem = says(tr("record %1: %2, nothing imported").arg(i + 1).arg(why));
            return outcome;
        }
    }
    if (outcome.problem = absentRefusal(records); !outcome.problem.isEmpty())
        return outcome;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSet<QByteArray> known = [&] {
        QSet<QByteArray> keys;
        for (const QVariantList &record : this->records())
            keys.insert(recordKey(record));
        return keys;
    }();
    if (!db.transaction()) {
        outcome.problem = whyNotImported(db.lastError());
        return outcome;
    }
    QSqlQuery insert(db);
    bool ok = insert.prepare(insertStatement(db, m_definition, m_absent));
    QSqlError error = insert.lastError();
    for (qsizetype i = 0; ok && i < records.size(); ++i) {
        // Nor is a record of the import stored twice.
        if (known.contains(recordKey(records[i]))) {
            ++outcome.skipped;
        } else {
            known.insert(recordKey(records[i]));
            for (qsizetype field = 0; field < m_definition.fields.size(); ++field) {
                if (!m_absent.contains(m_definition.fields[field]))
                    insert.addBindValue(records[i].value(field));
            }
            ok = insert.exec();
            error = insert.lastError();
            ++outcome.added;
        }
        if (ok && progress && !progress(i + 1)) {
            db.rollback();
            return StoreOutcome{};
        }
    }
    if (!ok || !db.commit()) {
        if (ok)
            error = db.lastError();
        db.rollback();
        outcome = StoreOutcome{};
        outcome.problem = whyNotImported(error);
        return outcome;
    }
    outcome.stored = true;
    reselect();
    return outcome;
}
