#pragma once

#include <QStringList>

#include <optional>

// The jobs last opened or saved, most recent first, at most ten, kept in
// the settings under jobs/recent. The settings are read when the list is
// first needed, not at start. A file gone since stays listed until it is
// removed.
class RecentJobs
{
public:
    static constexpr int Max = 10;

    QStringList files() const;
    // Puts the file first, once.
    void add(const QString &path);
    void remove(const QStringList &paths);
    void clear();

private:
    void store();

    mutable std::optional<QStringList> m_files;
};
