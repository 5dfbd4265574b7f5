#pragma once

#include "numberformat.h"
#include "triallog.h"
#include "trialrecord.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

// The list of the trial bends window: the trials waiting for the log, then
// the log's records of the filter, newest first. The log counts the
// records, and they are read a page at a time as the list shows them, so
// that a log of years opens and refreshes as fast as a new one; each row's
// texts are made when it is first shown.
class TrialListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int PageSize = 64; // a little more than the list has room for

    explicit TrialListModel(QObject *parent = nullptr);

    // Shows the trials waiting (newest first, the filter applied) and the
    // log's records of the filter; a new reading waiting for a stored piece
    // (its id) shows in that piece's row. log gives the log as it is at
    // each read.
    void show(std::function<TrialLog &()> log, QList<TrialRecord> waiting, const TrialLog::Filter &filter);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The record of a row, or nothing where the log could not give it.
    const TrialRecord *record(int row) const;
    // Every record of the list, read whole: what the CSV export writes.
    QList<TrialRecord> all() const;
    // The log's records read since the last show(): a page each.
    int recordsRead() const { return m_recordsRead; }

signals:
    // A page of the log could not be read (locked, away): its rows are
    // blank until it is read again; the log's problem() says why.
    void pageUnread();

private:
    struct Row
    {
        TrialRecord trial;
        QStringList texts; // made when the row is first shown
    };
    Row *rowAt(int row) const;

    std::function<TrialLog &()> m_log;
    mutable QList<Row> m_waiting;        // new pieces waiting, newest first
    QHash<qint64, TrialRecord> m_readAgain; // new readings of stored pieces waiting, by id
    TrialLog::Filter m_filter;
    int m_logged = 0; // the log's count of its records of the filter
    NumberFormat m_format;
    mutable QHash<int, QList<Row>> m_pages; // the log's pages read, by number
    mutable int m_recordsRead = 0;
    mutable QElapsedTimer m_unreadSince; // since the last page that could not be read
};
