#pragma once

#include "sourcereader.h"

#include <vector>

struct AccessLibrary;
struct S_MdbTableDef;

// Reads one table of an open Access file row by row, every column bound to
// a buffer that the library fills with the value's text; long binary
// columns (pictures, documents) are left unread and come out empty. Floating
// point numbers are taken as the binary values they are, the others the
// library writes in the C locale: a decimal point in any locale.
class AccessTableReader : public SourceReader
{
public:
    // entry: the table's entry in the file's catalog, which must stay as it
    // is while the reader lives.
    AccessTableReader(const AccessLibrary &library, void *entry, const QString &table);
    ~AccessTableReader() override;
    AccessTableReader(const AccessTableReader &) = delete;
    AccessTableReader &operator=(const AccessTableReader &) = delete;

    bool readRows(int count) override;
    int percent() const override;
    QString problem() const override { return m_problem; }
    const SourceTable &table() const override { return m_table; }

private:
    bool open(void *entry);
    QString value(size_t column) const;

    const AccessLibrary &m_library;
    S_MdbTableDef *m_def = nullptr;
    std::vector<std::vector<char>> m_values;
    std::vector<int> m_lengths;
    qint64 m_read = 0;
    qint64 m_total = 0;
    SourceTable m_table;
    QString m_problem;
};
