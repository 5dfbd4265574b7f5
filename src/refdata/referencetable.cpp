#include "referencetable.h"

#include "recordkeymodel.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    for (const QString &field : definition.fields) {
        if (record.indexOf(field) < 0)
            return QCoreApplication::translate("ReferenceTable", "no field \"%1\" in table %2").arg(field, definition.table);
    }
    return QString();
}

} // namespace

ReferenceTable::ReferenceTable(const TableDefinition &definition, QObject *parent)
    : QObject(parent),
      m_definition(definition),
      m_connection(QStringLiteral("%1-%2").arg(definition.table).arg(nextConnection()))
{
    const QFileInfo file(m_definition.file);
    if (!file.exists()) {
        if (!create())
            return;
    } else {
        m_readOnly = !isWritable(file);
        if (!openConnection(m_readOnly) || !check())
            return;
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
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString ReferenceTable::says(const QString &why) const
{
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
    const auto quoted = [&](const QString &name) { return db.driver()->escapeIdentifier(name, QSqlDriver::FieldName); };
    QStringList columns{quoted(KeyField) + QStringLiteral(" INTEGER PRIMARY KEY")};
    for (const QString &field : m_definition.fields) {
        // Only numbers are stored: a text that is no number is refused. The
        // column turns a text with digits past the double range, 1e400, into
        // an infinity, which is no number either.
        columns << QStringLiteral("%1 REAL CHECK (typeof(%1) IN ('integer', 'null') "
                                  "OR (typeof(%1) = 'real' AND abs(%1) <= 1.7976931348623157e308))")
                       .arg(quoted(field));
    }
    const QString table = db.driver()->escapeIdentifier(m_definition.table, QSqlDriver::TableName);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(u", ")))) {
        setProblem(says(tr("cannot be created (%1)").arg(query.lastError().text())));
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
