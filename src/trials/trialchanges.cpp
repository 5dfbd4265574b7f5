#include "trialchanges.h"

#include "trialschema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString Counter = QStringLiteral("trialbends_changes");
const QString AddedTrigger = QStringLiteral("trialbends_added");
const QString ChangedTrigger = QStringLiteral("trialbends_changed");
const QString Triggers = QStringLiteral("('trialbends_added', 'trialbends_changed')");
const QString Functions = QStringLiteral("('trialbends_note_added', 'trialbends_note_changed')");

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

// The functions' bodies name no table: they find the log and its counter
// by the schema of the table whose trigger fired, through format('%I'),
// so that no name of the database's ever becomes part of their text. A
// counter dropped or spoilt by hand (a column renamed, its key dropped)
// stops no station's trial: whatever fails in it is given up, never the
// change itself. Each session raises a row of its own (its backend's pid), so
// that two programs' transactions never wait for each other, deadlock or
// fail to serialize on the counter; the count is the rows' sum.
//
// An advisory lock of the log's own, held to the commit, makes the
// stations' additions wait for each other, so that the check reads every
// addition that ended before: one with a higher id that ended first is
// seen. The records from the lowest id added on, through the key's index
// and no further than one more than were added, say whether one was there
// already; the key's sequence, whatever the transaction sees, whether
// another addition took a higher id meanwhile (an addition in a snapshot
// older than another's commit). The mark "arcovan changes 2" tells these
// bodies from any earlier ones.
const QString Raise = QStringLiteral(
    " EXECUTE format('INSERT INTO %I.trialbends_changes AS c (slot, n) VALUES (pg_backend_pid(), 1)"
    " ON CONFLICT (slot) DO UPDATE SET n = c.n + 1', TG_TABLE_SCHEMA);");
const QString Spared = QStringLiteral(
    " RETURN NULL;"
    " EXCEPTION WHEN OTHERS THEN RETURN NULL;"
    " END");
const QString AddedBody = QStringLiteral(
    "DECLARE low bigint; high bigint; k bigint; others bigint; taken bigint; sequence text;"
    " BEGIN -- arcovan changes 2\n"
    " PERFORM pg_advisory_xact_lock(hashtext('arcovan trialbends'), hashtext(TG_RELID::text));"
    " SELECT min(id), max(id), count(*) INTO low, high, k FROM added;"
    " IF k = 0 THEN RETURN NULL; END IF;"
    " EXECUTE format('SELECT count(*) FROM (SELECT id FROM %I.%I WHERE id >= $1 ORDER BY id LIMIT $2) s',"
    " TG_TABLE_SCHEMA, TG_TABLE_NAME) INTO others USING low, k + 1;"
    " BEGIN"
    " sequence := pg_get_serial_sequence(format('%I.%I', TG_TABLE_SCHEMA, TG_TABLE_NAME), 'id');"
    " IF sequence IS NOT NULL THEN taken := pg_sequence_last_value(sequence::regclass); END IF;"
    " EXCEPTION WHEN OTHERS THEN taken := NULL;"
    " END;"
    " IF others > k OR taken > high THEN")
    + Raise + QStringLiteral(" END IF;") + Spared;
const QString ChangedBody = QStringLiteral("BEGIN -- arcovan changes 2\n") + Raise + Spared;

// The statements that make what of the counter is missing, for the table
// in schema: nothing that is there is made again, so that the server notes
// nothing, and a trigger an administrator disabled stays disabled.
QStringList makingStatements(const QString &schema, const TrialChanges::Present &present)
{
    const QString log = schema + u'.' + TrialSchema::ServerTable;
    const QString counter = schema + u'.' + Counter;
    QStringList statements;
    if (!present.counter)
        statements << QStringLiteral("CREATE TABLE %1 (slot integer PRIMARY KEY, n bigint NOT NULL)").arg(counter)
                   << QStringLiteral("GRANT SELECT ON %1 TO PUBLIC").arg(counter);
    // Started at the moment in milliseconds: a counter made again after one
    // was dropped never repeats a count a station kept.
    if (!present.row)
        statements << QStringLiteral("INSERT INTO %1 (slot, n) SELECT 0, (extract(epoch FROM clock_timestamp()) * 1000)::bigint"
                                     " WHERE NOT EXISTS (SELECT 1 FROM %1)")
                          .arg(counter);
    if (!present.functions) {
        const QString function = QStringLiteral(
            "CREATE OR REPLACE FUNCTION %1.%2() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
            " SET search_path = pg_catalog, pg_temp AS $body$ %3 $body$");
        statements << function.arg(schema, QStringLiteral("trialbends_note_added"), AddedBody)
                   << function.arg(schema, QStringLiteral("trialbends_note_changed"), ChangedBody);
    }
    if (!present.triggers.contains(AddedTrigger))
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 REFERENCING NEW TABLE AS added"
                                     " FOR EACH STATEMENT EXECUTE FUNCTION %3.trialbends_note_added()")
                          .arg(AddedTrigger, log, schema);
    if (!present.triggers.contains(ChangedTrigger))
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OR DELETE OR TRUNCATE ON %2"
                                     " FOR EACH STATEMENT EXECUTE FUNCTION %3.trialbends_note_changed()")
                          .arg(ChangedTrigger, log, schema);
    return statements;
}

} // namespace

TrialChanges::TrialChanges(QSqlDatabase &db)
{
    if (find(db))
        return;
    // Tried only by a user who may make all of it: a station's user would
    // leave a refusal in the server's log at each opening.
    if (m_present.mayMake && !m_present.whole() && make(db))
        find(db);
}

// The log's table, its schema, what of the counter is there, and whether
// it is there whole and in force.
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
    // The counter as this version keeps it: a row for each session.
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_attribute a"
                                   " ON a.attrelid = c.oid AND a.attname = 'slot' WHERE c.relname = '%1' AND c.relnamespace = %2),"
                                   " (SELECT count(*) FROM pg_catalog.pg_proc WHERE proname IN %3 AND pronamespace = %2"
                                   " AND prosrc LIKE '%arcovan changes 2%'),"
                                   " pg_catalog.has_schema_privilege(%2::oid, 'CREATE')"
                                   " AND pg_catalog.has_table_privilege(%4::oid, 'TRIGGER')")
                        .arg(Counter)
                        .arg(schemaId)
                        .arg(Functions)
                        .arg(m_table))
        || !query.next())
        return false;
    m_present = Present();
    m_present.counter = query.value(0).toInt() == 1;
    m_present.functions = query.value(1).toInt() == 2;
    m_present.mayMake = query.value(2).toBool();
    if (!query.exec(QStringLiteral("SELECT tgname FROM pg_catalog.pg_trigger WHERE tgrelid = %1 AND tgname IN %2")
                        .arg(m_table)
                        .arg(Triggers)))
        return false;
    while (query.next())
        m_present.triggers << query.value(0).toString();
    if (!m_present.counter)
        return false;
    m_present.row = query.exec(QStringLiteral("SELECT count(*) FROM %1.%2").arg(m_schema, Counter)) && query.next()
                    && query.value(0).toInt() >= 1;
    const QString statement = QStringLiteral("SELECT sum(n), %1 FROM %2.%3").arg(triggersInForce(m_table), m_schema, Counter);
    if (countOf(db, statement) < 0)
        return false; // without its row, a trigger disabled, or one this user may not read
    m_statement = statement;
    return true;
}

bool TrialChanges::make(QSqlDatabase &db)
{
    QSqlQuery query(db);
    bool made = db.transaction();
    for (const QString &statement : makingStatements(m_schema, m_present))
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
