/*
 * Opens an Access file through MDB Tools and lists its user tables. The constructor goes through
 * its checks in order and stops at the first that fails, leaving the reason in m_problem. The
 * handle, once open, belongs to this object and is closed by the destructor; readers draw on the
 * handle's catalog, so they must not outlive it.
 */
#include "accessfile.h"

#include "accesskind.h"
#include "accesslibrary.h"
#include "accesstablereader.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>

AccessFile::AccessFile(const QString &path)
{
    m_problem = RegularFile::refusal(RegularFile::kindOf(path));
    if (!m_problem.isEmpty())
        return;
    // Checked before the library is loaded, so a file of another kind gets its own message even
    // where MDB Tools is not installed.
    if (accessKindOf(path) == AccessKind::None) {
        m_problem = QCoreApplication::translate("AccessFile", "not an Access database file");
        return;
    }
    m_library = AccessLibrary::load(&m_problem);
    if (!m_library)
        return;
    m_handle = m_library->open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!m_handle) {
        m_problem = QCoreApplication::translate("AccessFile", "the Access database cannot be read");
        return;
    }
    readTables();
}

AccessFile::~AccessFile()
{
    // A handle exists only after m_library was set, so this test covers both pointers.
    if (m_handle)
        m_library->close(static_cast<MdbHandle *>(m_handle));
}

void AccessFile::readTables()
{
    auto *mdb = static_cast<MdbHandle *>(m_handle);
    GPtrArray *catalog = m_library->readCatalog(mdb, MDB_TABLE);
    if (!catalog) {
        m_problem = QCoreApplication::translate("AccessFile", "the Access database cannot be read");
        return;
    }
    for (guint i = 0; i < catalog->len; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(catalog, i));
        if (m_library->isUserTable(entry)) {
            m_tables << QString::fromUtf8(entry->object_name);
            // Names and entries grow together: reader() finds an entry by the index of its name.
            m_entries << entry;
        }
    }
    // The handle stays open in this case, so isOpen() is true although problem() has a text.
    if (m_tables.isEmpty())
        m_problem = QCoreApplication::translate("AccessFile", "the Access database holds no table");
}

std::unique_ptr<SourceReader> AccessFile::reader(const QString &table) const
{
    if (!m_handle)
        return nullptr;
    // The catalog is read once: a table being read points into it.
    return std::make_unique<AccessTableReader>(*m_library, m_entries.value(m_tables.indexOf(table)), table);
}
