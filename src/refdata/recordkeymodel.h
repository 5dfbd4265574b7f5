#pragma once

#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QString>

// A table model that changes and deletes exactly the record it shows in a
// row, never a twin with the same values.
//
// Qt's model finds a record again by its key, and by all its values where
// the table has none: two equal records then fall together. Here every
// SQLite table that can be told apart is: by its integer key (the row id
// under the column's own name), by SQLite's row id where the table has no
// such key (selected as a last column, never written), or by its declared
// key in a table without row ids, whose key holds no NULL. A view, or a
// table whose every row id name is taken by a column of its own and that
// has no key, cannot be told apart: identifies() is false and the owner
// must not change it.
class RecordKeyModel : public QSqlTableModel
{
    Q_OBJECT

public:
    explicit RecordKeyModel(QObject *parent, const QSqlDatabase &db);

    void setTable(const QString &tableName) override;
    bool select() override;

    bool identifies() const { return m_identifies; }
    // Drops every pending change unstored. Dropping a new row moves a
    // view's current row, and the view then asks the model to submit: that
    // stores nothing meanwhile.
    void dropChanges();
    bool submit() override;
    // The column that tells the records apart and is no field of the
    // table's own (the row id), or -1.
    int rowIdColumn() const;

protected:
    QString selectStatement() const override;

private:
    bool identify();

    QSqlRecord m_columns; // the table's own columns, without the row id
    QString m_rowId;      // the row id's name where it is selected, or empty
    QSqlIndex m_key;
    bool m_identifies = false;
    bool m_dropping = false;
};
