#include "recentjobs.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("jobs/recent");

} // namespace

QStringList RecentJobs::files() const
{
    if (!m_files) {
        QStringList files = QSettings().value(Key).toStringList();
        files.removeAll(QString());
        files.removeDuplicates();
        m_files = files.mid(0, Max);
    }
    return *m_files;
}

void RecentJobs::add(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    m_files = list.mid(0, Max);
    store();
}

void RecentJobs::remove(const QStringList &paths)
{
    QStringList list = files();
    for (const QString &path : paths)
        list.removeAll(path);
    m_files = list;
    store();
}

void RecentJobs::clear()
{
    m_files = QStringList();
    store();
}

void RecentJobs::store()
{
    QSettings().setValue(Key, *m_files);
}
