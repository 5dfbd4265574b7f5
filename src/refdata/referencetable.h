#pragma once

#include "accesskind.h"
#include "storeoutcome.h"
#include "tablelocation.h"

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class RecordKeyModel;
class QSqlTableModel;

// Where a reference table lives: a database file in the working directory
// (a bare file name), its table and the fields the dialog binds. A field is
// a number (a length in millimetres, a stress) unless it is one of the text
// fields (the name of a material). A table made by the program starts with
// the first records (a value per field, a double, a text or null).
struct TableDefinition
{
    QString file;
    QString table;
    QStringList fields;
    QStringList textFields = {};
    QList<QVariantList> firstRecords = {};
    // Why a record (one value per field, in the order of fields) cannot be
    // stored though the store would take it: a value no record of the table
    // can have, among the fields changed. Empty where anything goes.
    std::function<QString(const QVariantList &record, const QStringList &changed)> refusal = {};
    // Fields the program added to the table after its first version: a
    // table without them is still this table, its records hold none.
    QStringList addedLater = {};

    bool isText(const QString &field) const { return textFields.contains(field); }
    bool isAddedLater(const QString &field) const { return addedLater.contains(field); }
};

// One reference table, open while its dialog exists: a connection of its own
// (on a server, one kept open between dialogs, see ServerConnection::take)
// and a table model over the whole table in the order the table delivers
// its records, fetched as the grid scrolls.
//
// A missing file is created with the table, its fields, its first records
// and a hidden integer key, so that every record can be told apart. A table made by another
// program without such a key is told apart by SQLite's row id; one that
// cannot be told apart at all is shown and never changed. A file that exists is only
// read until it has shown itself to be this table: one that is no database,
// or lacks the table or a field, is never touched; one that lacks only
// fields added later gets them, empty, in one transaction when the file is
// writable, and is otherwise read without them (their values read as
// empty). A file without write permission is opened read-only. Every change the store takes is committed before the call
// returns; a change it refuses (a text that is no number, a locked or
// read-only file) is dropped, the record keeps what it had, and problem()
// says why in one line. An Access database under the table's file name (the
// workshop's tables of an earlier program) is recognised as one and only
// read by the import that converts it.
//
// Where TableLocation::current() names a server, the same table lives in a
// database there, shared by the workshop's stations: created with the same
// fields, key and number checks when it is missing and the user may; a
// table there that lacks fields added later gets them where the user owns
// it, and is otherwise used without them. Never altered otherwise. Its records come in the order of their key. A
// change or delete of a record that another station changed or deleted
// since this one read it is refused and the grid shows the table as it is
// now. A server that cannot be reached is said so in the one line; the
// next change tries to reach it again.
class ReferenceTable : public QObject
{
    Q_OBJECT

public:
    explicit ReferenceTable(const TableDefinition &definition, QObject *parent = nullptr);
    ~ReferenceTable() override;

    // nullptr while the table could not be opened.
    QSqlTableModel *model() const;
    int column(const QString &field) const;
    // The integer key column the grid hides, or -1.
    int keyColumn() const;

    // One line for the operator: which file and why, or empty.
    QString problem() const { return m_problem; }

    const TableDefinition &definition() const { return m_definition; }
    // The kind of Access database the file is, if it is one: such a file
    // is recognised and left alone, until it is converted.
    AccessKind accessKind() const { return m_access; }

    // Every record's values of the table's fields, in the table's order.
    QList<QVariantList> records() const;
    // Stores these records (one value per field, a double or null) in one
    // transaction, with bound values, all or none; a record equal to one
    // already in the table, or to one stored before it, is not stored again. Progress may cancel; then
    // nothing is stored. The grid reads the table again afterwards.
    StoreOutcome addRecords(const QList<QVariantList> &records, const StoreProgress &progress);

    // Saves the pending edit of the current record. A new record nothing was
    // typed into stays pending. False when the store refused the change.
    bool save();
    // Drops a new record that was never saved.
    void dropNewRecord();
    bool isNewRecord(int row) const;
    // Appends an empty record after all others; its row, or -1.
    int append();
    // Deletes the record of this row, and only it.
    bool remove(int row);

signals:
    void problemChanged(const QString &problem);

private:
    bool create();
    bool insertFirstRecords(QSqlDatabase &db, QSqlQuery &query) const;
    bool check();
    void addLaterFields();
    void addLaterFieldsOnServer();
    bool mayAlterOnServer() const;
    void findAbsentFields();
    QString absentRefusal(const QList<QVariantList> &records) const;
    void openOnServer();
    bool createOnServer();
    bool reconnect();
    QString serverRefusal(const QSqlError &error);
    bool openConnection(bool readOnly);
    void openModel();
    bool reselect();
    bool isTypedInto(int row) const;
    QString refusalOfEdit() const;
    void refuse(const QSqlError &error);
    void setProblem(const QString &problem);
    QString says(const QString &why) const;
    QString whyNotImported(const QSqlError &error) const;

    TableDefinition m_definition;
    TableLocation m_location;
    bool m_lost = false; // the server went away; the next change reconnects
    QString m_connection;
    RecordKeyModel *m_model = nullptr;
    QPersistentModelIndex m_newRecord;
    bool m_readOnly = false;
    AccessKind m_access = AccessKind::None;
    QStringList m_absent; // fields added later that the open table lacks
    QString m_standing; // what stays true while the table is open
    QString m_problem;
};
