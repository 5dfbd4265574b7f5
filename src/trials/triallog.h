#pragma once

#include "trialrecord.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSqlQuery;

// The trial-bend log: an SQLite file of the program's own beside the
// reference tables, with a connection of its own.
//
// Nothing is opened before the log is first used. A missing file is created
// only by the first record, built under a temporary name and moved into place
// whole, so that no half-made log is ever found under the log's name. A file
// that exists is only read until it has shown itself to be a trial log (the
// program's mark in its header, the table and its fields): any other file is
// never changed. A log that cannot be used (locked by another program, not
// writable) stays closed until it is told to try again (retry). Each record is one transaction, on the disk before the call
// returns (synchronous=FULL), so that a program killed at any moment loses
// no record it had taken.
class TrialLog
{
    Q_DECLARE_TR_FUNCTIONS(TrialLog)

public:
    explicit TrialLog(const QString &file);
    ~TrialLog();
    TrialLog(const TrialLog &) = delete;
    TrialLog &operator=(const TrialLog &) = delete;

    QString file() const { return m_file; }

    // A log found unusable is tried again at its next use: another
    // program's lock has gone, a folder has become writable again.
    void retry();
    // Adds the record and sets its id; false when the log could not take it.
    bool append(TrialRecord &record);
    // Every record, newest first; empty when there is no log or it cannot be read.
    QList<TrialRecord> records();
    // Writes the record over the one with its id: a piece read again.
    enum class Update { Done, Missing, Failed };
    Update update(const TrialRecord &record);
    // Deletes the record with this id, and only it.
    bool remove(qint64 id);

    // One line for the operator about a log that cannot be used, or empty.
    QString problem() const { return m_problem; }

private:
    enum class State { Closed, Open, Unusable };

    bool open(bool create);
    bool create();
    bool openConnection(bool readOnly);
    QString whyUnusable();
    void refuse(const QString &why);
    bool writable();
    bool addMissingFields();
    static void bindValues(QSqlQuery &query, const TrialRecord &record);
    bool commit(QSqlQuery &query, const QString &what);

    QString m_file;
    QString m_connection;
    State m_state = State::Closed;
    bool m_readOnly = false;
    bool m_hasLaterFields = false; // the fields later versions added
    QString m_problem;
};
