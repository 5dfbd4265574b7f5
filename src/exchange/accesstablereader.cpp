#include "accesstablereader.h"

#include "accesslibrary.h"

#include <QCoreApplication>

namespace {

bool isLongBinary(int type)
{
    return type == MDB_OLE || type == MDB_BINARY || type == MDB_COMPLEX;
}

} // namespace

AccessTableReader::AccessTableReader(const AccessLibrary &library, void *entry, const QString &table)
    : m_library(library)
{
    // The library writes numbers with a decimal point.
    m_table.numbers = NumberFormat::point();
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
    QStringList row;
    for (int read = 0; read < count; ++read) {
        if (!m_library.fetchRow(m_def))
            return false;
        ++m_read;
        row.clear();
        for (size_t i = 0; i < m_values.size(); ++i)
            row << (m_values[i].empty() || m_lengths[i] == 0 ? QString() : QString::fromUtf8(m_values[i].data()));
        m_table.rows.append(row);
        m_table.lines.append(m_read);
    }
    return true;
}

int AccessTableReader::percent() const
{
    return m_total > 0 ? int(qMin<qint64>(100, m_read * 100 / m_total)) : 100;
}
