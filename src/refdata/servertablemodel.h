#pragma once

#include "recordkeymodel.h"

class PagedResult;

// The table model of a reference table on the server. It reads the records
// in the order of the key a page at a time (PagedResult), and it writes a
// change or a delete only over the record as this station read it: when
// another station has changed or deleted the record since, nothing is
// written and the error says so (SQLSTATE 40001, ServerTableModel::Conflict).
// Each change is one statement, and so one transaction of its own.
class ServerTableModel : public RecordKeyModel
{
    Q_OBJECT

public:
    static inline const QString Conflict = QStringLiteral("40001");

    ServerTableModel(QObject *parent, const QSqlDatabase &db);

    bool select() override;

protected:
    QString selectStatement() const override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    QString quoted(const QString &field) const;
    QString keyField() const;
    bool refuseAsConflict();

    PagedResult *m_result = nullptr; // owned by the model's query
};
