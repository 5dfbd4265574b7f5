/*
 * Turns the rows of a source table into typed records for a grid, and words the reason when there
 * are none. A change of source, column, text fields or decimal mark runs evaluate(), which settles
 * the number format first, then rebuilds the records and the left-out rows inside one model reset
 * and emits evaluated(). readRow() and readValue() work under that settled format. The model
 * methods only show the stored result, numbers in the operator's format.
 */
#include "importpreview.h"

#include "decimalmark.h"
#include "fieldname.h"
#include "fieldtext.h"
#include "numbertext.h"
#include "step.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Spacing and case do not count: " Melting  Point" and "melting point" give the same key.
QString nameKey(const QString &name)
{
    return name.simplified().toCaseFolded();
}

// How many rows are looked at to tell whether a column holds numbers.
constexpr int SampleRows = 1000;

} // namespace

ImportPreview::ImportPreview(const QStringList &fields, NumberFormat operatorFormat, QObject *parent)
    : QAbstractTableModel(parent), m_fields(fields), m_operator(operatorFormat)
{
}

void ImportPreview::setSource(const SourceTable *source)
{
    m_source = source;
    // A mark chosen for the previous source must not decide how this one reads.
    m_chosen.reset();
    matchByName();
    evaluate();
}

void ImportPreview::setSourceColumn(int field, int column)
{
    // Picking the same column again ends here, without a model reset or a signal. Before the first
    // setSource() the list of columns is empty, so every field is refused.
    if (field < 0 || field >= m_columns.size() || m_columns[field] == column)
        return;
    m_columns[field] = column;
    evaluate();
}

void ImportPreview::setTextFields(const QStringList &fields)
{
    m_textFields = fields;
    evaluate();
}

void ImportPreview::setNumbers(NumberFormat numbers)
{
    m_chosen = numbers;
    evaluate();
}

void ImportPreview::matchByName()
{
    // One entry per field even without a source; -1 means no column.
    m_columns.fill(-1, m_fields.size());
    if (!m_source)
        return;
    for (qsizetype field = 0; field < m_fields.size(); ++field) {
        for (qsizetype column = 0; column < m_source->columns.size(); ++column) {
            const QString name = nameKey(m_source->columns[column]);
            if (name == nameKey(m_fields[field]) || name == nameKey(FieldName::shown(m_fields[field]))) {
                // The leftmost matching column wins, and two fields may share one.
                m_columns[field] = int(column);
                break;
            }
        }
    }
}

void ImportPreview::tellNumbers()
{
    m_told.reset();
    m_undecided.clear();
    if (!m_source)
        return;
    // A source that brings its own format needs no evidence from its values.
    if (m_source->numbers) {
        m_told = m_source->numbers;
        return;
    }
    QList<int> columns;
    for (qsizetype field = 0; field < m_columns.size(); ++field) {
        if (m_columns[field] >= 0 && !isText(field) && !columns.contains(m_columns[field]))
            columns << m_columns[field];
    }
    DecimalMarkEvidence evidence;
    // All rows count here, not a sample: a single value late in the file may be the one that
    // tells.
    for (const QStringList &row : m_source->rows) {
        for (int column : std::as_const(columns))
            evidence.add(row.value(column));
    }
    m_told = evidence.decide();
    if (!m_told)
        m_undecided = evidence.undecidedExample();
}

void ImportPreview::evaluate()
{
    // Must come first: numbers() below answers from what this tells.
    tellNumbers();
    const std::optional<NumberFormat> format = numbers();
    beginResetModel();
    m_records.clear();
    m_leftOut.clear();
    const bool chosen = std::any_of(m_columns.cbegin(), m_columns.cend(), [](int column) { return column >= 0; });
    if (m_source && format && chosen) {
        // Starts from the rows the reader itself could not take; those refused here are appended
        // after them.
        m_leftOut = m_source->leftOut;
        m_records.reserve(m_source->rows.size());
        QVariantList record;
        QString reason;
        for (qsizetype row = 0; row < m_source->rows.size(); ++row) {
            if (readRow(m_source->rows[row], record, reason))
                m_records.append(record);
            else
                m_leftOut.append({m_source->lines[row], reason});
        }
        std::stable_sort(m_leftOut.begin(), m_leftOut.end(),
                         [](const LeftOutRow &a, const LeftOutRow &b) { return a.line < b.line; });
    }
    endResetModel();
    emit evaluated();
}

bool ImportPreview::readRow(const QStringList &row, QVariantList &record, QString &reason) const
{
    record.clear();
    bool anyValue = false;
    for (qsizetype field = 0; field < m_columns.size(); ++field) {
        const int column = m_columns[field];
        // A typed null, kept where the field has no column or the cell is blank, so that a record
        // still has one entry per field.
        QVariant value(isText(field) ? QMetaType::fromType<QString>() : QMetaType::fromType<double>());
        if (column >= 0 && isText(field)) {
            if (const QString text = row.value(column); !text.trimmed().isEmpty())
                value = text;
        } else if (column >= 0 && !readValue(row.value(column), column, value, reason)) {
            // The first unreadable number ends the row, so the reason names that column alone; the
            // half-filled record is not used.
            return false;
        }
        anyValue = anyValue || !value.isNull();
        record << value;
    }
    if (!anyValue)
        reason = tr("no value in the chosen columns");
    return anyValue;
}

bool ImportPreview::readValue(const QString &text, int column, QVariant &value, QString &reason) const
{
    // A blank cell is no error: the value stays null, and readRow() refuses the row only if all
    // its fields are null.
    if (text.trimmed().isEmpty())
        return true;
    // Holds a value here, because evaluate() reads rows only once a format is settled.
    const NumberFormat format = *numbers();
    if (const auto number = parseDouble(text, format)) {
        value = *number;
        return true;
    }
    const QString name = m_source->columns.value(column);
    // The text is a well-formed number that still gave no double, so its size is to blame and not
    // its spelling.
    if (DecimalText::parse(text, format))
        reason = tr("%1: %2 is past the range of numbers").arg(name, text.trimmed());
    else
        reason = tr("%1: \"%2\" is no number").arg(name, text.trimmed());
    return false;
}

// Looks at every column, chosen or not, and under both marks, since neither the choice nor the
// format may be settled yet.
bool ImportPreview::anyColumnHoldsNumbers() const
{
    const qsizetype rows = qMin<qsizetype>(m_source->rows.size(), SampleRows);
    for (qsizetype column = 0; column < m_source->columns.size(); ++column) {
        for (qsizetype row = 0; row < rows; ++row) {
            const QString &text = m_source->rows[row].at(column);
            // A number past the range is a number too, told as such row by row.
            if (DecimalText::parse(text, NumberFormat::point()) || DecimalText::parse(text, NumberFormat::comma()))
                return true;
        }
    }
    return false;
}

// The order of the checks matters: without a column or a format evaluate() makes no records, so
// those causes are named before the general "no row can be read".
QString ImportPreview::problem() const
{
    if (!m_source || m_source->rows.isEmpty())
        return m_source && !m_source->leftOut.isEmpty() ? tr("no row can be read") : tr("there are no rows to import");
    if (!anyColumnHoldsNumbers())
        return tr("no column holds numbers: there is nothing to import");
    if (std::none_of(m_columns.cbegin(), m_columns.cend(), [](int column) { return column >= 0; }))
        return tr("pick the column for each value");
    if (!numbers())
        return tr("the file does not show its decimal mark: choose how %1 reads").arg(m_undecided);
    if (m_records.isEmpty())
        return tr("no row can be read with these columns");
    return QString();
}

int ImportPreview::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_records.size());
}

int ImportPreview::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant ImportPreview::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return QVariant();
    const bool text = isText(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return QVariant();
    const QVariant &value = m_records[index.row()].at(index.column());
    if (text)
        return value.toString();
    QString shown;
    if (!value.isNull())
        step([&] { shown = writeDouble(value.toDouble(), m_operator); });
    return shown;
}

QVariant ImportPreview::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return FieldName::shown(m_fields.value(section));
    // Counts the records from 1; this is not the row's line in the source.
    return section + 1;
}
