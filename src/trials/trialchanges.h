#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The server's count of the changes to its trial log that the ids alone do
// not show: a record rewritten, deleted, the table emptied, or a record
// added below one already there (another station's whose transaction ended
// after a later one's, or an id given by hand). Two statement triggers on
// "trialbends" keep it in "trialbends_changes", in the table's own schema:
// a row for each session that changed the log, the count their sum.
// Records added after the newest leave it as it is, so that a station's
// own trials are counted on from the last count. One row read at each
// refresh tells the trial bends window whether it may go on counting from
// there, where otherwise it would count the records it already shows.
//
// The functions of the triggers run with their owner's rights (SECURITY
// DEFINER, a fixed search path, every name qualified), so that a station
// that may write the log needs no right on the counter; the counter may be
// read by everyone. A server whose user may not make them (an older log
// made by its administrator), or a trigger an administrator disabled, is
// read without: the window counts instead.
class TrialChanges
{
public:
    // Finds the counter of the log's table on this connection, and makes
    // what of it is missing, in one transaction, where the user may (it may
    // create in the table's schema and make triggers on it). Without one
    // whole and in force, statement() is empty.
    explicit TrialChanges(QSqlDatabase &db);

    // The statement whose one row is the count (its first column) and the
    // number of its triggers in force (its second): the count holds only
    // while both triggers are there.
    QString statement() const { return m_statement; }
    // The count from the query of statement(), or -1 where it does not hold.
    static qint64 countOf(QSqlDatabase &db, const QString &statement);

    // What of the counter the log has.
    struct Present
    {
        bool counter = false;   // the table
        bool row = false;       // its rows, one at least
        bool functions = false; // both, of this version
        QStringList triggers;   // those there, in force or not
        bool mayMake = false;
        bool whole() const { return counter && row && functions && triggers.size() == 2; }
    };

private:
    bool find(QSqlDatabase &db);
    bool make(QSqlDatabase &db);

    QString m_schema; // quoted
    qint64 m_table = 0; // the table's oid
    Present m_present;
    QString m_statement;
};
