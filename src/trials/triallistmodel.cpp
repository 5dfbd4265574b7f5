#include "triallistmodel.h"

#include "trialcolumns.h"

#include <QLocale>

namespace {

// Pages kept at most; beyond, those read before are read again when shown.
constexpr int PagesKept = 64;
// After a page could not be read, how long (ms) before it is tried again:
// each try waits for the lock as long as a write does.
constexpr qint64 RetryAfter = 1000;

} // namespace

TrialListModel::TrialListModel(QObject *parent) : QAbstractTableModel(parent) { }

void TrialListModel::show(std::function<TrialLog &()> log, QList<TrialRecord> waiting,
                          const TrialLog::Filter &filter)
{
    beginResetModel();
    m_log = std::move(log);
    m_filter = filter;
    m_format = NumberFormat::fromLocale(QLocale());
    m_waiting.clear();
    m_readAgain.clear();
    m_pages.clear();
    m_unreadSince.invalidate();
    m_recordsRead = 0;
    m_logged = m_log ? m_log().count(m_filter) : 0;
    // A new reading of a stored piece shows in its record's row; where the
    // log gives no rows (locked, away), among the waiting ones, so that
    // every piece that waits is in the list. A log that others write but
    // still let read gives its rows, though it refused the trial.
    const bool recordRows = m_logged > 0;
    for (TrialRecord &trial : waiting) {
        if (trial.id > 0 && recordRows)
            m_readAgain.insert(trial.id, trial);
        else
            m_waiting.append({std::move(trial), {}});
    }
    endResetModel();
}

int TrialListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_waiting.size()) + m_logged;
}

int TrialListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(TrialColumns::titles().size());
}

TrialListModel::Row *TrialListModel::rowAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    if (row < m_waiting.size())
        return &m_waiting[row];
    const int logRow = row - int(m_waiting.size());
    const int number = logRow / PageSize;
    auto page = m_pages.find(number);
    if (page == m_pages.end()) {
        if (m_pages.size() >= PagesKept)
            m_pages.clear();
        // A page that could not be read is not kept: it is read again once
        // the lock has had time to go, and the window is told why it is blank.
        if (m_unreadSince.isValid() && m_unreadSince.elapsed() < RetryAfter)
            return nullptr;
        QList<Row> rows;
        for (TrialRecord &trial : m_log().page(m_filter, number * PageSize, PageSize))
            rows.append({m_readAgain.value(trial.id, trial), {}});
        if (m_log().pageFailed()) {
            m_unreadSince.start();
            QMetaObject::invokeMethod(const_cast<TrialListModel *>(this), &TrialListModel::pageUnread,
                                      Qt::QueuedConnection);
            return nullptr;
        }
        m_unreadSince.invalidate();
        m_recordsRead += int(rows.size());
        page = m_pages.insert(number, rows);
    }
    const int inPage = logRow % PageSize;
    return inPage < page->size() ? &(*page)[inPage] : nullptr;
}

const TrialRecord *TrialListModel::record(int row) const
{
    const Row *found = rowAt(row);
    return found ? &found->trial : nullptr;
}

QVariant TrialListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(TrialColumns::isText(index.column()) ? Qt::AlignLeft : Qt::AlignRight)
                                   | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    Row *row = rowAt(index.row());
    if (!row)
        return {};
    if (row->texts.isEmpty())
        row->texts = TrialColumns::texts(row->trial, m_format, TrialColumns::Seconds::Left);
    return row->texts.value(index.column());
}

QVariant TrialListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return TrialColumns::shortTitles().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QList<TrialRecord> TrialListModel::all() const
{
    QList<TrialRecord> trials;
    for (const Row &row : m_waiting)
        trials.append(row.trial);
    if (m_log && m_logged > 0) {
        for (const TrialRecord &trial : m_log().page(m_filter, 0, -1))
            trials.append(m_readAgain.value(trial.id, trial));
    }
    return trials;
}
