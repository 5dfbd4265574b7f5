#include "trialchanges.h"

#include "trialschema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString Counter = QStringLiteral("trialbends_changes");
const QString Triggers = QStringLiteral("('trialbends_added', 'trialbends_changed')");

// A name as the server reads it whatever it holds.
QString quoted(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A trigger counts only while it fires in a station's ordinary session.
QString triggersInForce(qint64 table)
{
    return QStringLiteral("(SELECT count(*) FROM pg_catalog.pg_trigger WHERE tgrelid = %1 AND tgname IN %2"
                          " AND tgenabled IN ('O', 'A'))")
        .arg(table)
        .arg(Triggers);
}

// What of the counter a log has already: so that making it again names
// nothing that is there (the server would note each one to the terminal).
struct Present
{
    bool counter = false;
    QStringList triggers;
};

// The statements that make the counter, its functions and triggers, for
// the table in schema, over what is present.
QStringList makingStatements(const QString &schema, const Present &present)
{
    const QString log = schema + u'.' + TrialSchema::ServerTable;
    const QString counter = schema + u'.' + Counter;
    const QString function = QStringLiteral(
        "CREATE OR REPLACE FUNCTION %1.%2() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $body$ %3 $body$");
    // A lock of the log's own, held to the commit, makes the stations'
    // additions wait for each other, so that the check reads every addition
    // that ended before: one with a higher id that ended first is seen. Not
    // the counter's row: a rewrite or delete another program has not
    // committed yet would hold every station's trial. The records from the
    // lowest id added on, through the key's index and no further than one
    // more than were added, say whether one was there already.
    const QString added = QStringLiteral(
        "DECLARE low bigint; k bigint; BEGIN"
        " PERFORM pg_advisory_xact_lock(TG_RELID::bigint);"
        " SELECT min(id), count(*) INTO low, k FROM added;"
        " IF k > 0 AND (SELECT count(*) FROM (SELECT id FROM %2 WHERE id >= low ORDER BY id LIMIT k + 1) s) > k THEN"
        " UPDATE %1 SET n = n + 1; END IF;"
        " RETURN NULL; END")
                              .arg(counter, log);
    const QString changed = QStringLiteral("BEGIN UPDATE %1 SET n = n + 1; RETURN NULL; END").arg(counter);
    QStringList statements;
    if (!present.counter)
        statements << QStringLiteral("CREATE TABLE %1 (n bigint NOT NULL)").arg(counter);
    statements << QStringLiteral("INSERT INTO %1 (n) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM %1)").arg(counter)
               << QStringLiteral("GRANT SELECT ON %1 TO PUBLIC").arg(counter)
               << function.arg(schema, QStringLiteral("trialbends_note_added"), added)
               << function.arg(schema, QStringLiteral("trialbends_note_changed"), changed);
    for (const QString &trigger : present.triggers)
        statements << QStringLiteral("DROP TRIGGER %1 ON %2").arg(quoted(trigger), log);
    statements << QStringLiteral("CREATE TRIGGER trialbends_added AFTER INSERT ON %1 REFERENCING NEW TABLE AS added"
                                 " FOR EACH STATEMENT EXECUTE FUNCTION %2.trialbends_note_added()")
                      .arg(log, schema)
               << QStringLiteral("CREATE TRIGGER trialbends_changed AFTER UPDATE OR DELETE OR TRUNCATE ON %1"
                                 " FOR EACH STATEMENT EXECUTE FUNCTION %2.trialbends_note_changed()")
                      .arg(log, schema);
    return statements;
}

} // namespace

TrialChanges::TrialChanges(QSqlDatabase &db)
{
    if (!find(db) && !m_schema.isEmpty() && make(db))
        find(db);
}

// The log's table, its schema, and whether the counter is there whole.
bool TrialChanges::find(QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT c.oid, n.nspname, n.oid FROM pg_catalog.pg_class c"
                                   " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                                   " WHERE c.oid = pg_catalog.to_regclass('%1')")
                        .arg(TrialSchema::ServerTable))
        || !query.next())
        return false;
    m_table = query.value(0).toLongLong();
    m_schema = quoted(query.value(1).toString());
    const qint64 schemaId = query.value(2).toLongLong();
    if (!query.exec(QStringLiteral("SELECT %1, (SELECT count(*) FROM pg_catalog.pg_class WHERE relname = '%2'"
                                   " AND relnamespace = %3)")
                        .arg(triggersInForce(m_table), Counter)
                        .arg(schemaId))
        || !query.next())
        return false;
    m_counterPresent = query.value(1).toInt() == 1;
    if (query.value(0).toInt() != 2 || !m_counterPresent)
        return false;
    const QString statement = QStringLiteral("SELECT n, %1 FROM %2.%3").arg(triggersInForce(m_table), m_schema, Counter);
    if (countOf(db, statement) < 0)
        return false; // a counter without its row, or one this user may not read
    m_statement = statement;
    return true;
}

bool TrialChanges::make(QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Present present;
    if (!query.exec(QStringLiteral("SELECT tgname FROM pg_catalog.pg_trigger WHERE tgrelid = %1 AND tgname IN %2")
                        .arg(m_table)
                        .arg(Triggers)))
        return false;
    while (query.next())
        present.triggers << query.value(0).toString();
    present.counter = m_counterPresent;
    bool made = db.transaction();
    for (const QString &statement : makingStatements(m_schema, present))
        made = made && query.exec(statement);
    if (made && db.commit())
        return true;
    db.rollback();
    return false;
}

qint64 TrialChanges::countOf(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement) || !query.next() || query.value(1).toInt() != 2 || query.value(0).isNull())
        return -1;
    const qint64 count = query.value(0).toLongLong();
    return query.next() ? -1 : count;
}
