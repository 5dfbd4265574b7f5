#pragma once

#include "sourcetable.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

// The records an import would add to a reference table. Each field of the
// table takes its values from one column of the source, matched by name
// when the source is set and changed by the operator; a row whose chosen
// values do not all read as numbers is left out, with its line and the
// reason. A text field (a material's name) takes its column's text as it
// is. The grid shows the records as the fields will show them.
//
// The decimal mark of a text file is told by the values of the columns
// chosen for number fields alone (decimalmark.h), told again whenever a
// column is chosen: a text column's "1.4301" says nothing about the
// numbers. Where those values do not tell, the operator chooses.
class ImportPreview : public QAbstractTableModel
{
    Q_OBJECT

public:
    ImportPreview(const QStringList &fields, NumberFormat operatorFormat, QObject *parent = nullptr);

    // The source must stay while the preview uses it; nullptr for none.
    void setSource(const SourceTable *source);
    const SourceTable *source() const { return m_source; }
    const QStringList &fields() const { return m_fields; }
    // The fields that hold texts; every other field holds numbers.
    void setTextFields(const QStringList &fields);
    // The column of the source a field takes its values from, or -1.
    int sourceColumn(int field) const { return m_columns.value(field, -1); }
    void setSourceColumn(int field, int column);
    // The decimal mark chosen where the source does not tell its own (and
    // the grouping that goes with it); nothing reads before it is chosen.
    // A choice counts only while the source does not tell.
    void setNumbers(NumberFormat numbers);
    // The format the numbers are read with: the one told, else the one
    // chosen, else none.
    std::optional<NumberFormat> numbers() const { return m_told ? m_told : m_chosen; }
    // The format the source or the values of its number columns tell.
    std::optional<NumberFormat> told() const { return m_told; }
    // Where nothing tells: a value of a number column that reads both ways.
    const QString &undecided() const { return m_undecided; }

    // The records to store, one value per field (a double or, in a text
    // field, a text; null where the chosen column is empty).
    const QList<QVariantList> &records() const { return m_records; }
    // The rows left out, by line.
    const QList<LeftOutRow> &leftOut() const { return m_leftOut; }
    // Why nothing can be imported, or empty.
    QString problem() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void evaluated();

private:
    void matchByName();
    void tellNumbers();
    void evaluate();
    bool readRow(const QStringList &row, QVariantList &record, QString &reason) const;
    bool readValue(const QString &text, int column, QVariant &value, QString &reason) const;
    bool isText(qsizetype field) const { return m_textFields.contains(m_fields.value(field)); }
    bool anyColumnHoldsNumbers() const;

    QStringList m_fields;
    QStringList m_textFields;
    NumberFormat m_operator;
    const SourceTable *m_source = nullptr;
    std::optional<NumberFormat> m_told;
    std::optional<NumberFormat> m_chosen;
    QString m_undecided;
    QList<int> m_columns;
    QList<QVariantList> m_records;
    QList<LeftOutRow> m_leftOut;
};
