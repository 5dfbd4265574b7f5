#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlResult>
#include <QString>
#include <QVariant>

// The records of a server table, read a page at a time in the order of its
// key as the grid asks for them, so that opening a long table reads only
// what the grid shows. Beside each record it keeps the record's row version
// on the server (PostgreSQL's xmin), which changes with every change any
// station makes to it: a change is only written over the version it was
// read at.
class PagedResult : public QSqlResult
{
public:
    // table, columns and key already quoted for the server.
    PagedResult(const QSqlDatabase &db, const QString &table, const QStringList &columns, int keyColumn,
                const QSqlRecord &layout);

    QString version(int row) const { return m_versions.value(row); }
    void setVersion(int row, const QString &version);

protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString &) override { return false; }
    bool fetch(int row) override;
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override;
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }
    QSqlRecord record() const override { return m_layout; }

private:
    bool readPage();

    QSqlDatabase m_db;
    QString m_first;
    QString m_next;
    int m_keyColumn;
    QSqlRecord m_layout;
    QList<QVariantList> m_rows;
    QStringList m_versions;
    bool m_complete = false;
};
