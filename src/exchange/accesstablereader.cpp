#include "accesstablereader.h"

#include "accesslibrary.h"

#include <QCoreApplication>

#include <charconv>
#include <clocale>
#include <locale.h>

namespace {

bool isLongBinary(int type)
{
    return type == MDB_OLE || type == MDB_BINARY || type == MDB_COMPLEX;
}

bool isFloatingPoint(int type)
{
    return type == MDB_FLOAT || type == MDB_DOUBLE;
}

// The shortest text that reads back to the same value, with a point.
template <typename Number>
QString numberText(Number value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

// The library writes the numbers it has no binary value for (currency,
// decimal) with the C library, in the thread's locale: while a row is
// fetched that is the C locale, whatever the program runs in.
class CNumbers
{
public:
    CNumbers() : m_c(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), m_before(m_c ? uselocale(m_c) : nullptr) { }
    ~CNumbers()
    {
        if (!m_c)
            return;
        uselocale(m_before);
        freelocale(m_c);
    }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t m_c;
    locale_t m_before;
};

} // namespace

AccessTableReader::AccessTableReader(const AccessLibrary &library, void *entry, const QString &table)
    : m_library(library)
{
    // Numbers come as their binary value or in the C locale's text: with
    // a decimal point and no grouping.
    m_table.numbers = NumberFormat{u'.', QChar()};
    if (!open(entry))
        m_problem = QCoreApplication::translate("AccessTableReader", "no table %1 that can be read").arg(table);
}

AccessTableReader::~AccessTableReader()
{
    if (m_def)
        m_library.freeTable(m_def);
}

bool AccessTableReader::open(void *entry)
{
    auto *catalogEntry = static_cast<MdbCatalogEntry *>(entry);
    if (!catalogEntry)
        return false;
    MdbHandle *mdb = catalogEntry->mdb;
    m_def = m_library.readTable(catalogEntry);
    if (!m_def || !m_library.readColumns(m_def))
        return false;
    m_library.rewindTable(m_def);
    m_total = m_def->num_rows;
    m_values.resize(m_def->num_cols);
    m_lengths.assign(m_def->num_cols, 0);
    for (guint i = 0; i < m_def->num_cols; ++i) {
        auto *column = static_cast<MdbColumn *>(g_ptr_array_index(m_def->columns, i));
        m_table.columns << QString::fromUtf8(column->name);
        if (isLongBinary(column->col_type))
            continue;
        m_values[i].assign(mdb->bind_size + 1, '\0');
        m_library.bindColumn(m_def, int(i) + 1, m_values[i].data(), &m_lengths[i]);
    }
    return true;
}

bool AccessTableReader::readRows(int count)
{
    if (!m_def)
        return false;
    const CNumbers numbers;
    QStringList row;
    for (int read = 0; read < count; ++read) {
        if (!m_library.fetchRow(m_def))
            return false;
        ++m_read;
        row.clear();
        for (size_t i = 0; i < m_values.size(); ++i)
            row << value(i);
        m_table.rows.append(row);
        m_table.lines.append(m_read);
    }
    return true;
}

QString AccessTableReader::value(size_t column) const
{
    if (m_values[column].empty() || m_lengths[column] == 0)
        return QString();
    auto *def = m_def->columns ? static_cast<MdbColumn *>(g_ptr_array_index(m_def->columns, column)) : nullptr;
    if (def && isFloatingPoint(def->col_type)) {
        // The value itself, from the row the library has just read.
        void *page = m_def->entry->mdb->pg_buf;
        if (def->col_type == MDB_FLOAT)
            return numberText(m_library.getSingle(page, def->cur_value_start));
        return numberText(m_library.getDouble(page, def->cur_value_start));
    }
    return QString::fromUtf8(m_values[column].data());
}

int AccessTableReader::percent() const
{
    return m_total > 0 ? int(qMin<qint64>(100, m_read * 100 / m_total)) : 100;
}
