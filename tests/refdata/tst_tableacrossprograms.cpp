// The machine table seen by whole programs: one killed outright, two that
// edit the table one after the other, one that holds the file locked. Each
// program is tableworker, Arcovan's main window driven through its
// standard input.

#include "guitest.h"
#include "refdatatesting.h"
#include "tablelocation.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>
#include <memory>

using namespace RefdataTesting;

namespace {

// A started program answers within this time, under the sanitizers too.
constexpr int AnswerWait = 60000;

QString integrity(const QString &file)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                result = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return result;
}

// One running Arcovan in the test's working directory.
class Program
{
public:
    Program()
    {
        m_process.setProgram(QStringLiteral(TABLE_WORKER));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_started = m_process.waitForStarted(AnswerWait) && answer() == u"ready";
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

    bool started() const { return m_started; }

    QString send(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        m_process.waitForBytesWritten(AnswerWait);
        return answer();
    }

    // SIGKILL: no handler runs, nothing is flushed or closed.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(AnswerWait);
    }

    bool endedCleanly()
    {
        return m_process.waitForFinished(AnswerWait) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

private:
    QString answer()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(AnswerWait))
                return QStringLiteral("<no answer>");
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    bool m_started = false;
};

// Carries out a script of lines "A: command", each line by program A, B, ...,
// which are started on their first line. Every command must be done.
void play(const QStringList &script, std::map<QChar, std::unique_ptr<Program>> &programs)
{
    for (const QString &line : script) {
        const QChar name = line.at(0);
        const QString command = line.section(QStringLiteral(": "), 1);
        auto &program = programs[name];
        if (!program) {
            program = std::make_unique<Program>();
            QVERIFY2(program->started(), qPrintable(line));
        }
        QCOMPARE(program->send(command), QStringLiteral("done"));
        if (command == u"end")
            QVERIFY2(program->endedCleanly(), qPrintable(line));
    }
}

} // namespace

class TestTableAcrossPrograms : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedRecordOutlivesAKill_data();
    void savedRecordOutlivesAKill();
    void twoProgramsKeepEachOthersRecords_data();
    void twoProgramsKeepEachOthersRecords();
    void lockHeldByAnotherProgram();
    void writeLeftHalfDoneByAKilledProgram();
    void changeOfARecordChangedMeanwhileIsRefused_data();
    void changeOfARecordChangedMeanwhileIsRefused();
};

// With ARCOVAN_TEST_TABLES=server the programs share the tables on a
// PostgreSQL server, each on a connection of its own.
void TestTableAcrossPrograms::initTestCase()
{
    if (!onServer())
        return;
    if (!useServerTables(QStringLiteral("arcovan_acrossprograms")))
        QSKIP(qPrintable(serverMissing()));
    qputenv("ARCOVAN_TEST_TABLES_AT", TableLocation::current().toText().toUtf8());
}

void TestTableAcrossPrograms::init()
{
    enterTemporaryDir();
    clearServerTables();
}

void TestTableAcrossPrograms::cleanup()
{
    leaveTemporaryDir();
}

void TestTableAcrossPrograms::savedRecordOutlivesAKill_data()
{
    QTest::addColumn<QStringList>("script"); // by program A, which is then killed
    QTest::addColumn<Records>("stored");
    QTest::addColumn<QString>("shown"); // by the next program's grid

    QTest::newRow("new record 900, OK")
        << QStringList{"A: open", "A: new", "A: type 900", "A: ok"} << Records{{1000}, {1250}, {900}} << "1000|1250|900";
    QTest::newRow("new record 900, another row picked, the dialog still open")
        << QStringList{"A: open", "A: new", "A: type 900", "A: pick 0"} << Records{{1000}, {1250}, {900}}
        << "1000|1250|900";
    QTest::newRow("1000 changed to 1010, another row picked")
        << QStringList{"A: open", "A: type 1010", "A: pick 1"} << Records{{1010}, {1250}} << "1010|1250";
    QTest::newRow("1250 deleted") << QStringList{"A: open", "A: pick 1", "A: delete"} << Records{{1000}} << "1000";
    QTest::newRow("900 typed into a new record and not yet saved: the table as it was")
        << QStringList{"A: open", "A: new", "A: type 900"} << Records{{1000}, {1250}} << "1000|1250";
}

void TestTableAcrossPrograms::savedRecordOutlivesAKill()
{
    QFETCH(QStringList, script);
    QFETCH(Records, stored);
    QFETCH(QString, shown);

    machines({{1000}, {1250}});
    {
        std::map<QChar, std::unique_ptr<Program>> programs;
        play(script, programs);
        programs[u'A']->kill();
    }
    if (!onServer())
        QCOMPARE(integrity(Maschine), QStringLiteral("ok"));
    QCOMPARE(machineRecords(), stored);

    Program next;
    QVERIFY(next.started());
    QCOMPARE(next.send(QStringLiteral("open")), QStringLiteral("done"));
    QCOMPARE(next.send(QStringLiteral("rows")), shown);
    QCOMPARE(next.send(QStringLiteral("end")), QStringLiteral("done"));
}

void TestTableAcrossPrograms::twoProgramsKeepEachOthersRecords_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<Records>("stored");

    QTest::newRow("A adds 900 and ends, then B adds 950")
        << QStringList{"A: open", "A: new", "A: type 900", "A: ok", "A: end",
                       "B: open", "B: new", "B: type 950", "B: ok", "B: end"}
        << Records{{1000}, {1250}, {900}, {950}};
    QTest::newRow("both open, A adds 900, then B adds 950")
        << QStringList{"A: open", "B: open", "A: new", "A: type 900", "A: ok",
                       "B: new", "B: type 950", "B: ok", "A: end", "B: end"}
        << Records{{1000}, {1250}, {900}, {950}};
    QTest::newRow("both open, A adds 900, then B changes 1000 to 1010")
        << QStringList{"A: open", "B: open", "A: new", "A: type 900", "A: pick 0",
                       "B: type 1010", "B: ok", "A: end", "B: end"}
        << Records{{1010}, {1250}, {900}};
    QTest::newRow("both open, A changes 1000 to 1010, then B changes 1250 to 1300")
        << QStringList{"A: open", "B: open", "A: type 1010", "A: ok",
                       "B: pick 1", "B: type 1300", "B: ok", "B: end", "A: end"}
        << Records{{1010}, {1300}};
    QTest::newRow("both open, A deletes 1250, then B adds 950")
        << QStringList{"A: open", "B: open", "A: pick 1", "A: delete", "A: ok",
                       "B: new", "B: type 950", "B: ok", "A: end", "B: end"}
        << Records{{1000}, {950}};
}

void TestTableAcrossPrograms::twoProgramsKeepEachOthersRecords()
{
    QFETCH(QStringList, script);
    QFETCH(Records, stored);

    machines({{1000}, {1250}});
    std::map<QChar, std::unique_ptr<Program>> programs;
    play(script, programs);
    QCOMPARE(machineRecords(), stored);
    if (!onServer())
        QCOMPARE(integrity(Maschine), QStringLiteral("ok"));
}

void TestTableAcrossPrograms::lockHeldByAnotherProgram()
{
    if (onServer())
        QSKIP("a case of files");
    machines({{1000}, {1250}});
    const QByteArray before = bytes(Maschine);
    std::map<QChar, std::unique_ptr<Program>> programs;

    // L writes to the table and holds its lock; A's change waits, gives up
    // and says so, and the file stays as it was.
    play({"L: lock", "A: open", "A: type 1010", "A: pick 1", "A: new", "A: type 900", "A: pick 0"}, programs);
    QVERIFY(programs[u'A']->send(QStringLiteral("status")).startsWith(u"maschine.mdb: locked by another program"));
    QCOMPARE(programs[u'A']->send(QStringLiteral("rows")), QStringLiteral("1000|1250"));
    QCOMPARE(bytes(Maschine), before);

    // Once L lets go, A's next changes are saved and the notice goes.
    play({"L: unlock", "A: type 1010", "A: pick 1"}, programs);
    QCOMPARE(programs[u'A']->send(QStringLiteral("status")), QString());
    play({"A: ok", "A: end", "L: end"}, programs);
    QCOMPARE(machineRecords(), (Records{{1010}, {1250}}));
}

void TestTableAcrossPrograms::writeLeftHalfDoneByAKilledProgram()
{
    if (onServer())
        QSKIP("a case of files");
    machines({{1000}, {1250}});
    const QByteArray before = bytes(Maschine);
    std::map<QChar, std::unique_ptr<Program>> programs;

    // L's change of every record has reached the file when L is killed; the
    // journal beside the file holds what the records were.
    play({"L: halfwrite"}, programs);
    programs[u'L']->kill();
    QVERIFY(bytes(Maschine) != before);
    QVERIFY(QFile::exists(Maschine + QStringLiteral("-journal")));

    // The next program rolls the half-done change back and goes on with the
    // records as they were.
    play({"A: open"}, programs);
    QCOMPARE(programs[u'A']->send(QStringLiteral("rows")), QStringLiteral("1000|1250"));
    QCOMPARE(programs[u'A']->send(QStringLiteral("status")), QString());
    play({"A: new", "A: type 900", "A: ok", "A: end"}, programs);
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}, {900}}));
    QCOMPARE(integrity(Maschine), QStringLiteral("ok"));
}

void TestTableAcrossPrograms::changeOfARecordChangedMeanwhileIsRefused_data()
{
    QTest::addColumn<QStringList>("script"); // ends with B's refused change
    QTest::addColumn<QString>("rows");       // B's grid afterwards: the table as it is now
    QTest::addColumn<QStringList>("after");  // then, by both
    QTest::addColumn<Records>("stored");

    QTest::newRow("A changes 1000 to 1010, then B, who read 1000, to 1020")
        << QStringList{"A: open", "B: open", "A: type 1010", "A: pick 1", "B: type 1020", "B: pick 1"} << "1010|1250"
        << QStringList{"B: pick 0", "B: type 1030", "B: pick 1", "B: ok", "A: ok", "A: end", "B: end"}
        << Records{{1030}, {1250}};
    QTest::newRow("A deletes 1250, then B changes it to 1300")
        << QStringList{"A: open", "B: open", "A: pick 1", "A: delete", "B: pick 1", "B: type 1300", "B: pick 0"}
        << "1000" << QStringList{"B: ok", "A: ok", "A: end", "B: end"} << Records{{1000}};
    QTest::newRow("A changes 1000 to 1010, then B deletes it")
        << QStringList{"A: open", "B: open", "A: type 1010", "A: ok", "B: delete"} << "1010|1250"
        << QStringList{"B: ok", "A: end", "B: end"} << Records{{1010}, {1250}};
    QTest::newRow("A and B type new records at once: both kept, then B's change of A's new record")
        << QStringList{"A: open", "B: open", "A: new", "B: new", "A: type 900", "B: type 950", "A: pick 0", "B: pick 0",
                       "A: pick 2", "A: type 910", "A: pick 0", "B: pick 2", "B: type 920", "B: pick 0"}
        << "1000|1250|910|950" << QStringList{"A: end", "B: end"} << Records{{1000}, {1250}, {910}, {950}};
}

// Nothing is written over unseen: a station's change or delete of a record
// that another station changed or deleted since it read it is refused with
// a notice, and its grid then shows the table as it is.
void TestTableAcrossPrograms::changeOfARecordChangedMeanwhileIsRefused()
{
    QFETCH(QStringList, script);
    QFETCH(QString, rows);
    QFETCH(QStringList, after);
    QFETCH(Records, stored);
    if (!onServer())
        QSKIP("the files have no stations: run with ARCOVAN_TEST_TABLES=server");

    machines({{1000}, {1250}});
    std::map<QChar, std::unique_ptr<Program>> programs;
    play(script, programs);
    const QString note = programs[u'B']->send(QStringLiteral("status"));
    QVERIFY2(note.endsWith(u"changed or deleted at another station since it was read, not saved"), qPrintable(note));
    QCOMPARE(programs[u'B']->send(QStringLiteral("rows")), rows);
    play(after, programs);
    QCOMPARE(machineRecords(), stored);
}

ARCOVAN_GUI_TEST_MAIN(TestTableAcrossPrograms)
#include "tst_tableacrossprograms.moc"
