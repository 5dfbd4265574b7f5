#include "pagedresult.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// One page is a little more than the grid's first fetch of 255 records.
constexpr int PageSize = 256;

} // namespace

PagedResult::PagedResult(const QSqlDatabase &db, const QString &table, const QStringList &columns, int keyColumn,
                         const QSqlRecord &layout)
    : QSqlResult(db.driver()),
      m_db(db),
      m_keyColumn(keyColumn),
      m_layout(layout)
{
    const QString key = columns.value(keyColumn);
    // The page after the last record read: by the key, so that a record
    // another station adds or deletes meanwhile moves no other one.
    const QString select = QStringLiteral("SELECT xmin::text, %1 FROM %2").arg(columns.join(u", "), table);
    const QString order = QStringLiteral(" ORDER BY %1 LIMIT %2").arg(key).arg(PageSize);
    m_first = select + order;
    m_next = select + QStringLiteral(" WHERE %1 > ?").arg(key) + order;
    m_layout.clearValues();
    setSelect(true);
    setActive(true);
    setAt(QSql::BeforeFirstRow);
    // The first page comes at once: the grid shows it anyway, and a
    // table that cannot be read says so before the dialog is shown.
    if (!readPage())
        setActive(false);
}

void PagedResult::setVersion(int row, const QString &version)
{
    if (row >= 0 && row < m_versions.size())
        m_versions[row] = version;
}

bool PagedResult::readPage()
{
    if (m_complete)
        return false;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool read = false;
    if (m_rows.isEmpty()) {
        read = query.exec(m_first);
    } else {
        read = query.prepare(m_next);
        query.addBindValue(m_rows.last().value(m_keyColumn));
        read = read && query.exec();
    }
    if (!read) {
        setLastError(query.lastError());
        m_complete = true;
        return false;
    }
    int count = 0;
    const int columns = m_layout.count();
    while (query.next()) {
        m_versions << query.value(0).toString();
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row << query.value(column + 1);
        m_rows << row;
        ++count;
    }
    m_complete = count < PageSize;
    return true;
}

bool PagedResult::fetch(int row)
{
    if (row < 0)
        return false;
    while (row >= m_rows.size() && !m_complete) {
        if (!readPage())
            break;
    }
    if (row >= m_rows.size())
        return false;
    setAt(row);
    return true;
}

bool PagedResult::fetchLast()
{
    while (readPage()) { }
    return m_rows.isEmpty() ? false : fetch(int(m_rows.size()) - 1);
}

QVariant PagedResult::data(int column)
{
    const int row = at();
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows[row].value(column);
}

bool PagedResult::isNull(int column)
{
    return data(column).isNull();
}
