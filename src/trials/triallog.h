#pragma once

#include "springback.h"
#include "tablelocation.h"
#include "trialrecord.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlQuery;

// The trial-bend log: an SQLite file of the program's own beside the
// reference tables, or, with the tables on a server, the table beside
// them that every station shares (trialserver.h). Each has a connection of
// its own.
//
// Nothing is opened before the log is first used. A missing file is created
// only by the first record, built under a temporary name and moved into place
// whole, so that no half-made log is ever found under the log's name. A file
// that exists is only read until it has shown itself to be a trial log (the
// program's mark in its header, the table and its fields): any other file is
// never changed. A log that cannot be used (locked by another program, not
// writable, a server that does not answer) stays closed until it is told to
// try again (retry). Each record is one transaction, on the disk before the
// call returns (synchronous=FULL), so that a program killed at any moment
// loses no record it had taken.
class TrialLog
{
    Q_DECLARE_TR_FUNCTIONS(TrialLog)

public:
    explicit TrialLog(const QString &file);
    explicit TrialLog(const TableLocation &server);
    ~TrialLog();
    TrialLog(const TrialLog &) = delete;
    TrialLog &operator=(const TrialLog &) = delete;

    // The file, or empty for the log on a server.
    QString file() const { return m_file; }
    bool isOnServer() const { return m_server.has_value(); }

    // The name a record of this computer gets: the setting trials/station,
    // or else the computer's host name.
    static QString thisStation();

    // A log found unusable is tried again at its next use: another
    // program's lock has gone, a folder has become writable again, the
    // server answers again.
    void retry();
    // Adds the record and sets its id (and this station where it names
    // none); false when the log could not take it.
    bool append(TrialRecord &record);
    // Every record, newest first; empty when there is no log or it cannot be read.
    QList<TrialRecord> records();
    // The records of one group (Springback::Combination::matches), newest
    // first, found through the log's index on the figures.
    QList<TrialRecord> recordsOf(const Springback::Combination &group);
    // Which trials a list shows: those of one group or all, those of one
    // station or of all.
    struct Filter
    {
        std::optional<Springback::Combination> group;
        QString station; // empty: all stations
        bool accepts(const TrialRecord &trial) const;
    };
    // How many records the filter lets through. Counted by the log once,
    // then kept: a later count adds the records written since (the log's
    // newest id tells), and counts afresh when a record was rewritten or
    // deleted here, when another program changed the file, or after
    // forgetCounts() (which forgets the material kinds as well).
    int count(const Filter &filter);
    void forgetCounts()
    {
        m_counted.reset();
        m_kinds.reset();
        m_deliveries.reset();
    }
    // Up to rows records the filter lets through, newest first, from the
    // offset-th on; rows < 0: all of them from there. The pages after a
    // count() of the same filter use the values of the group that count
    // found, until the log is written to.
    QList<TrialRecord> page(const Filter &filter, int offset, int rows);
    // Whether the last page() could not be read (a lock, a server away):
    // its empty list is no page of the log's.
    bool pageFailed() const { return m_readFailed; }
    // The newest records of a group, at most count of them, newest first,
    // read through the index without reading the group's older records.
    QList<TrialRecord> newestOf(const Springback::Combination &group, int count);
    // The deliveries named in a group's records, each text once as it was
    // typed, with the id of its newest record: the most recent first. The
    // records without a delivery are left out.
    struct Delivery
    {
        QString name;
        qint64 newest = 0;
    };
    QList<Delivery> deliveriesOf(const Springback::Combination &group);
    // The newest records of a group that name one of these deliveries (the
    // texts exactly as deliveriesOf gives them), at most count of them,
    // newest first, read through the index on the deliveries.
    QList<TrialRecord> newestOf(const Springback::Combination &group, const QStringList &deliveries, int count);
    // The newest records of a group of one delivery, whichever of the
    // texts the log holds for it isDelivery accepts, at most count; when it
    // has none, the group's newest of every delivery (ofDelivery false).
    // With some, the group's newest of every delivery besides, at most
    // count. The group's part of the index is looked up once for all.
    struct Newest
    {
        QList<TrialRecord> records;
        bool ofDelivery = false;
        QList<TrialRecord> everyDelivery; // with ofDelivery
    };
    Newest newestOfDelivery(const Springback::Combination &group, const std::function<bool(const QString &)> &isDelivery,
                            int count);
    // The stations that took records, each once, sorted.
    QStringList stations();
    // The material kinds named in the records, each with a material size
    // (NaN for records without one) and its newest record's id; the most
    // recent first, names the same but for case and outer blanks once.
    // Kept as the counts are: the records added since come first.
    struct Kind
    {
        QString name;
        double size = TrialRecord::None;
        qint64 newest = 0;
    };
    QList<Kind> materialKinds();
    // How the file's database finds them, line by line (SQLite's EXPLAIN
    // QUERY PLAN): to see that it uses the index. Empty on a server.
    QStringList groupQueryPlan(const Springback::Combination &group);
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
    bool openFile(bool create);
    bool openServer();
    bool create();
    bool openConnection(bool readOnly);
    QString whyUnusable();
    void refuse(const QString &why);
    void failed(const QString &why);
    void close();
    bool writable();
    bool addMissingFields();
    QString table() const;
    QString selectStatement(const QString &condition) const;
    void prepareGroup(QSqlQuery &query, const Springback::Combination &group, const QString &before) const;
    QList<TrialRecord> read(QSqlQuery &query);
    QList<TrialRecord> recordsAfter(qint64 id, qint64 upTo);
    bool addReadIndexes();
    QStringList indexNames();
    void findReadIndexes();
    // One value each of the figures and the name that the records of a
    // group hold: the list's query takes them as they are, through the
    // index, in the order of the key.
    struct Key
    {
        double material = TrialRecord::None;
        double shaftDistance = TrialRecord::None;
        double rolls = TrialRecord::None;
        QVariant name; // NULL in records without one
        int records = 0;
    };
    QList<Delivery> deliveriesOf(const Filter &filter, const QList<Key> &keys);
    // deliveriesOf(group) kept between two looks (m_deliveries); the keys
    // where the caller has read them already.
    QList<Delivery> keptDeliveriesOf(const Springback::Combination &group, const std::optional<QList<Key>> &keys);
    QList<TrialRecord> newestOf(const Filter &filter, const QList<Key> &keys, const QStringList &deliveries, int count);
    // The keys of the records after an id up to another; after 0: all of
    // them up to upTo, or all in the log without it.
    QList<Key> keysOf(const Filter &filter, qint64 after = 0, std::optional<qint64> upTo = {});
    QList<Key> knownKeysOf(const Filter &filter);
    QList<Key> keysAddedAfter(const Filter &filter, qint64 after, qint64 upTo);
    struct Version
    {
        qint64 known = 0; // up to the id counted before
        qint64 now = 0;   // up to the newest id
    };
    bool countStillHolds(const Filter &filter, qint64 *newest, Version *version);
    qint64 newestId();
    Version fileVersion(qint64 known, qint64 newest);
    QString condition(const Filter &filter, const QList<Key> &keys) const;
    void bind(QSqlQuery &query, const Filter &filter, const QList<Key> &keys) const;
    bool exec(QSqlQuery &query);
    QList<Kind> readKinds();
    static QList<Kind> mergedKinds(const QList<Kind> &all);
    bool exec(QSqlQuery &query, const QString &statement);
    bool commit(QSqlQuery &query, const QString &what);

    QString m_file;
    std::optional<TableLocation> m_server;
    QString m_connection;
    State m_state = State::Closed;
    bool m_readOnly = false;
    QStringList m_missing; // the later fields an older log lacks
    bool m_readIndexesTried = false;
    bool m_kindsIndexed = true;    // the index on the names, their sizes and ids
    bool m_stationsIndexed = true; // the index on the stations
    // The last count: its filter, the group's keys, the count, the newest
    // id then and the file's version then.
    struct Counted
    {
        Filter filter;
        QList<Key> keys;
        int records = 0;
        qint64 newest = 0;
        qint64 version = 0;
    };
    std::optional<Counted> m_counted;
    bool m_rewritten = false; // a record rewritten or deleted here since
    bool m_writtenSinceCount = false;
    // The kinds last read, the newest id and the file's version then.
    struct KnownKinds
    {
        QList<Kind> kinds;
        qint64 newest = 0;
        qint64 version = 0;
    };
    std::optional<KnownKinds> m_kinds;
    bool m_kindsRewritten = false;
    // The deliveries of a group last read, the newest id and the file's
    // version then: kept, as the kinds are, while only records were added.
    struct KnownDeliveries
    {
        Springback::Combination group;
        QList<Delivery> deliveries;
        qint64 newest = 0;
        qint64 version = 0;
    };
    std::optional<KnownDeliveries> m_deliveries;
    bool m_deliveriesRewritten = false;
    // On a server, the statement that reads its count of changes, or empty
    // without one.
    QString m_changes;
    QString m_problem;
    bool m_readFailed = false;
};
