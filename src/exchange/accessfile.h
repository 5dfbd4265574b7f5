#pragma once

#include "sourcereader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct AccessLibrary;

// An Access database file opened for reading with MDB Tools' library,
// loaded here at the first use. The file is only read, never written.
class AccessFile
{
public:
    explicit AccessFile(const QString &path);
    ~AccessFile();
    AccessFile(const AccessFile &) = delete;
    AccessFile &operator=(const AccessFile &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    // Why the file cannot be read, or empty.
    QString problem() const { return m_problem; }

    // The user tables, in the file's order.
    QStringList tables() const { return m_tables; }
    // A reader of one table, its values as text; it needs this file open
    // while it reads.
    std::unique_ptr<SourceReader> reader(const QString &table) const;

private:
    void readTables();

    const AccessLibrary *m_library = nullptr;
    void *m_handle = nullptr; // MdbHandle
    QStringList m_tables;
    QList<void *> m_entries; // MdbCatalogEntry of each table
    QString m_problem;
};
