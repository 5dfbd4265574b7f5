// The reference tables on a PostgreSQL server where the server itself is
// the subject: a server that stops while a dialog is open and comes back,
// one that cannot be reached, a password the server asks for, and moving
// the working folder's files over to the server. Runs on the throwaway
// server of scripts/pgtest.sh and skips without it.

#include "eingang.h"
#include "field.h"
#include "guitest.h"
#include "refdatatesting.h"
#include "serverconnection.h"
#include "tablecopy.h"
#include "tabledefinitions.h"
#include "tablelocation.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <unistd.h>

using namespace RefdataTesting;

namespace {

// A refusal or a failed connection must come well within this time.
constexpr int NoHang = 10000;

// The named environment variable holds the program to run, which gets no arguments. The call
// blocks until that program ends, so the server's state has settled when it returns. A program
// that cannot be started or that crashes gives a negative result and so counts as false, like an
// exit code other than 0.
bool runScript(const char *variable)
{
    return QProcess::execute(qEnvironmentVariable(variable), {}) == 0;
}

// A table file in the working folder, made with plain SQL.
void fileSql(const QString &file, const QStringList &statements)
{
    {
        // The connection name is fixed, so one call must have removed it before the next adds it
        // again.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("file"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        // The statements run one by one in the order given, so a CREATE TABLE has to stand before
        // the INSERTs that fill it.
        for (const QString &statement : statements)
            QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        db.close();
    }
    // Only after the block above has destroyed db: Qt warns about a connection removed while a
    // QSqlDatabase still refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("file"));
}

// The names of the tables and views the server reports, its own system ones among them. That does
// for a comparison before and after a copy, where only a difference counts.
QStringList serverTables()
{
    QStringList names;
    for (const QVariantList &record :
         records(QStringLiteral("information_schema.tables"), QStringLiteral("information_schema\".\"tables"),
                 {QStringLiteral("table_name")})) {
        names << record.value(0).toString();
    }
    return names;
}

// Takes PGPASSWORD out of the environment until the guard goes, so that
// the server asks the program for the password.
auto withoutPasswordInEnvironment()
{
    // A variable that is not set gives a null array, one that is set but empty gives an empty one.
    // The guard tells the two apart by isNull() and leaves an unset variable unset.
    const QByteArray fromEnvironment = qgetenv("PGPASSWORD");
    qunsetenv("PGPASSWORD");
    // The old value is captured by copy because the guard outlives this function. The caller has
    // to keep the guard in a named variable: a discarded one would put the password back at once.
    return qScopeGuard([fromEnvironment] {
        if (!fromEnvironment.isNull())
            qputenv("PGPASSWORD", fromEnvironment);
    });
}

// The server processes serving the program's connections to this database.
QList<int> programBackends(const QString &database)
{
    QList<int> pids;
    for (const QVariantList &record : records(database, QStringLiteral("pg_stat_activity"),
                                              {QStringLiteral("pid"), QStringLiteral("application_name"),
                                               QStringLiteral("datname")})) {
        // Sessions under another application name or on another database are left out, so the list
        // holds the program's connections alone.
        if (record.value(1).toString() == u"arcovan" && record.value(2).toString() == database)
            pids << record.value(0).toInt();
    }
    // The view's rows have no fixed order. Sorted, two lists can be compared as a whole to see
    // whether the same processes are still there.
    std::sort(pids.begin(), pids.end());
    return pids;
}

// A TCP proxy on the loopback before the test server: the first
// connection is forwarded after a delay (a server slow to answer, late but
// within the connect timeout), the next ones at once.
class LateProxy
{
public:
    // Sets up the listening socket and starts the accepting thread. When a step fails, no thread
    // is started and port() stays 0, which is how the caller sees the failure.
    LateProxy(int serverPort, int delayMs) : m_serverPort(serverPort), m_delayMs(delayMs)
    {
        m_listening = ::socket(AF_INET, SOCK_STREAM, 0);
        // The address is zeroed, so bind() is given port 0 and the system picks a free one.
        // getsockname() then reads back which one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listening, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_listening, 8) != 0
            || ::getsockname(m_listening, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Started last: the thread uses m_listening and the other members, which are all
        // initialised once the constructor's body runs.
        m_accepting = std::thread([this] { accept(); });
    }
    ~LateProxy()
    {
        // The flag goes first, so that the loops find it set when they wake. The shutdown then
        // gets the accepting thread out of its blocking accept().
        m_stop = true;
        ::shutdown(m_listening, SHUT_RDWR);
        ::close(m_listening);
        // This thread has to end before the loop below: it is the one that appends to
        // m_forwarding, and a vector must not grow while it is walked. A forwarding thread still
        // in its delay sleeps that out first; one that is forwarding sees the flag after 200 ms at
        // the latest when the connection is idle.
        if (m_accepting.joinable())
            m_accepting.join();
        for (std::thread &forwarding : m_forwarding)
            forwarding.join();
    }
    int port() const { return m_port; }

private:
    // Runs in m_accepting and gives each connection a thread of its own, so that a second
    // connection is served while the first is still being delayed.
    void accept()
    {
        bool first = true;
        while (!m_stop) {
            // Blocks until somebody connects. The destructor's shutdown makes it return a negative
            // value, which ends the thread.
            const int client = ::accept(m_listening, nullptr, nullptr);
            if (client < 0)
                return;
            const int delay = first ? m_delayMs : 0;
            first = false;
            m_forwarding.emplace_back([this, client, delay] { forward(client, delay); });
        }
    }
    // Carries bytes both ways between one client and the server until either side closes or the
    // proxy stops. It owns both sockets and closes them at the end, also when the server could not
    // be reached.
    void forward(int client, int delayMs)
    {
        // The client's TCP connection stands already at this point; what it waits for is the first
        // answer. So it sees a slow server and not a refused connection.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(m_serverPort));
        if (::connect(server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            // Index 0 is the client and index 1 the server, so 1 - i below is the opposite end:
            // what is read from 0 is written to 1 and the other way round.
            pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            char buffer[8192];
            // The 200 ms limit lets an idle connection look at m_stop again. On a timeout poll()
            // returns 0 with no events set, and the inner loop passes over both ends.
            while (!m_stop && ::poll(ends, 2, 200) >= 0) {
                bool closed = false;
                for (int i = 0; i < 2; ++i) {
                    if (!(ends[i].revents & (POLLIN | POLLHUP)))
                        continue;
                    // A hang-up is read as well: data still waiting is passed on first, and then
                    // read() returns 0 for the end. A message longer than the buffer crosses in
                    // several rounds, as 20000 bytes would in at least three. A write that takes
                    // fewer bytes than were read ends the connection.
                    const ssize_t got = ::read(ends[i].fd, buffer, sizeof buffer);
                    if (got <= 0 || ::write(ends[1 - i].fd, buffer, size_t(got)) != got)
                        closed = true;
                }
                if (closed)
                    break;
            }
        }
        ::close(server);
        ::close(client);
    }

    int m_serverPort;
    int m_delayMs;
    int m_listening = -1;
    int m_port = 0;
    // Atomic because the destructor sets it in one thread while the accepting and forwarding
    // threads read it in theirs.
    std::atomic<bool> m_stop = false;
    std::thread m_accepting;
    // Belongs to the accepting thread while that runs; the destructor touches it only after
    // joining that thread.
    std::vector<std::thread> m_forwarding;
};

} // namespace

// The location of the test database is found once for the class. Around each test, init() and
// cleanup() set up a temporary folder, clear the tables, and undo what is shared by the whole
// process: the location in force, the passwords and the kept connection. A test can therefore
// switch to another user, host or port without undoing it itself. Functions ending in _data supply
// the rows for the test of the same name.
class TestServerTables : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void serverStoppedWhileADialogIsOpen();
    void oneConnectionKeptBetweenOpenings();
    void serverThatCannotBeReached();
    void passwordAskedOnceAndNeverStored();
    void passwordAskedOfAServerThatAnswersLate();
    void passwordRefusedThenNotGiven_data();
    void passwordRefusedThenNotGiven();
    void copyPutsTheFilesOnTheServer_data();
    void copyPutsTheFilesOnTheServer();
    void commandLineWithoutATerminalAsksNobody();
    void copyToAServerThatHoldsTheTables_data();
    void copyToAServerThatHoldsTheTables();
    void copyToAServerWithAnotherRelationOfTheName_data();
    void copyToAServerWithAnotherRelationOfTheName();
    void failedCopyLeavesTheServerEmpty_data();
    void failedCopyLeavesTheServerEmpty();

private:
    static bool serverMessagesIn(const QString &locale, QString *why);

    // The tests that need another host, port, user or database change a copy; this one stays as
    // initTestCase() found it, since init() and cleanup() return to it.
    TableLocation m_location;
};

// Sets the server's lc_messages; why: its message for a division by zero
// then, or why it cannot.
bool TestServerTables::serverMessagesIn(const QString &locale, QString *why)
{
    QString message;
    // The setting is changed for the whole server and outlasts the connection, which is why
    // cleanup() sets it back to C after the test that uses this.
    const QString server = QStringLiteral("postgres:postgres");
    if (!tryExecute(server, {QStringLiteral("ALTER SYSTEM SET lc_messages = '%1'").arg(locale),
                             QStringLiteral("SELECT pg_reload_conf()")},
                    &message)) {
        if (why)
            *why = message;
        return false;
    }
    // A new connection takes the new language.
    tryExecute(server, {QStringLiteral("SELECT 1/0")}, &message);
    // The division is there to fail, so its result is not looked at. What counts is the error text
    // now in message, which shows the language the server really answers in.
    if (why)
        *why = message;
    return true;
}

void TestServerTables::initTestCase()
{
    // A skip in initTestCase() skips all tests of the class, so none of them has to ask again
    // whether there is a server.
    if (!useServerTables(QStringLiteral("arcovan_servertables")))
        QSKIP(qPrintable(serverMissing()));
    // Read only after useServerTables() has succeeded, so that it is the test database's location
    // and not the one in force before.
    m_location = TableLocation::current();
}

void TestServerTables::init()
{
    enterTemporaryDir();
    TableLocation::setForThisRun(m_location);
    clearServerTables();
}

void TestServerTables::cleanup()
{
    // cleanup() runs after a failed or skipped test too, so the location of such a test does not
    // reach the next one.
    TableLocation::setForThisRun(m_location);
    // The one test that changes the server's message language. Other tests are spared the two
    // extra statements and the reload.
    if (QTest::currentTestFunction() == QByteArrayView("passwordRefusedThenNotGiven"))
        serverMessagesIn(QStringLiteral("C"), nullptr);
    // A password remembered from one test would keep the next from being asked, and a kept
    // connection would spare it connecting at all. The password tests depend on both being gone.
    ServerConnection::forgetPasswords();
    ServerConnection::closeKept();
    leaveTemporaryDir();
}

void TestServerTables::serverStoppedWhileADialogIsOpen()
{
    machines({{1000}, {1250}});
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));

    QVERIFY(runScript("ARCOVAN_PG_STOP"));
    // Should a check below fail and return early, the guard starts the server again for the tests
    // that follow.
    auto started = qScopeGuard([] { runScript("ARCOVAN_PG_START"); });
    typeInto(window, "maschine", QStringLiteral("1010"));
    QElapsedTimer timer;
    timer.start();
    // Leaving a changed row is what saves it, so this is the step that meets the stopped server.
    pickRow(window, 1);
    QVERIFY(timer.elapsed() < NoHang);
    QVERIFY2(status(window).endsWith(u"the server cannot be reached, not saved"), qPrintable(status(window)));
    // The move to the second row takes place although the first one's 1010 could not be saved.
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));
    // The value field still takes what the operator types.
    typeInto(window, "maschine", QStringLiteral("1111"));
    confirm(window);
    QCOMPARE(main->text(QStringLiteral("txtmas")), QStringLiteral("1111"));

    // From here the start is done openly, so that its result can be checked; the guard would only
    // start the server a second time.
    started.dismiss();
    QVERIFY(runScript("ARCOVAN_PG_START"));
    // Neither 1010, typed before the failed save, nor 1111, typed after it, has reached the table.
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));
    window = press(*main, "maschine", "frmmas");
    QCOMPARE(status(window), QString());
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));

    // Stopped again and started while the dialog stays open: the next
    // change finds the server again.
    QVERIFY(runScript("ARCOVAN_PG_STOP"));
    // The same steps as before, but now the dialog stays open across the restart instead of being
    // closed and opened again.
    typeInto(window, "maschine", QStringLiteral("1010"));
    pickRow(window, 1);
    QVERIFY(status(window).endsWith(u"the server cannot be reached, not saved"));
    QVERIFY(runScript("ARCOVAN_PG_START"));
    // Back on the first row, which still holds 1000 on the server. The 1020 typed there is saved
    // on leaving it, and the empty status tells that the dialog has connected again by itself.
    pickRow(window, 0);
    typeInto(window, "maschine", QStringLiteral("1020"));
    pickRow(window, 1);
    QCOMPARE(status(window), QString());
    confirm(window);
    QCOMPARE(machineRecords(), (Records{{1020}, {1250}}));
}

void TestServerTables::oneConnectionKeptBetweenOpenings()
{
    machines({{1000}, {1250}});
    auto main = showMain();
    // Opens and closes one dialog, so that the connection counted next is one that no dialog is
    // using any more.
    confirm(press(*main, "maschine", "frmmas"));
    const QList<int> kept = programBackends(m_location.database);
    QCOMPARE(kept.size(), 1);

    // The next dialogs, one after another, need no new server process.
    confirm(press(*main, "rolle", "frmrol"));
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));
    confirm(window);
    // The process numbers are compared, not just how many there are: a connection closed and
    // opened anew would also count as one.
    QCOMPARE(programBackends(m_location.database), kept);

    // The server ends the kept connection while no dialog is open (an
    // administrator, a restart): the next opening connects afresh.
    execute(m_location.database, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(kept.first()));
    // pg_terminate_backend() returns once the signal is sent, not once the process is gone.
    // Without the wait the dialog could open while the old process is still ending.
    QTRY_VERIFY(!programBackends(m_location.database).contains(kept.first()));
    window = press(*main, "maschine", "frmmas");
    QCOMPARE(status(window), QString());
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));
    // A save as well as a read goes through the new connection, to see that it serves for both.
    pickRow(window, 0);
    typeInto(window, "maschine", QStringLiteral("1010"));
    pickRow(window, 1);
    QCOMPARE(status(window), QString());
    confirm(window);
    QCOMPARE(machineRecords(), (Records{{1010}, {1250}}));
    const QList<int> renewed = programBackends(m_location.database);
    QCOMPARE(renewed.size(), 1);
    // Both lists hold one process, so a difference means that another process has taken the old
    // one's place.
    QVERIFY(renewed != kept);
}

void TestServerTables::serverThatCannotBeReached()
{
    TableLocation nobody = m_location;
    nobody.host = QStringLiteral("127.0.0.1");
    nobody.port = m_location.port + 997; // nothing listens there
    TableLocation::setForThisRun(nobody);

    auto main = showMain();
    QElapsedTimer timer;
    timer.start();
    // The dialog opens even without a server. Its status line names the table, the location and
    // the reason, and the field starts at 0.
    QWidget *window = press(*main, "maschine", "frmmas");
    QVERIFY(timer.elapsed() < NoHang);
    QVERIFY(window);
    QVERIFY2(status(window).startsWith(QStringLiteral("maschine on %1: the server cannot be reached").arg(nobody.describe())),
             qPrintable(status(window)));
    QCOMPARE(entry(window, "maschine"), QStringLiteral("0"));
    // New and delete have no table to work on here. They must leave the dialog usable, so that a
    // value can still be typed and handed over.
    click(window, "neu");
    click(window, "loeschen");
    typeInto(window, "maschine", QStringLiteral("812,5"));
    confirm(window);
    // The text arrives as it was typed, with its decimal comma.
    QCOMPARE(main->text(QStringLiteral("txtmas")), QStringLiteral("812,5"));
}

void TestServerTables::passwordAskedOnceAndNeverStored()
{
    const QString password = qEnvironmentVariable("ARCOVAN_PG_PASSWORD");
    TableLocation station = m_location;
    station.host = QStringLiteral("127.0.0.1");
    station.user = qEnvironmentVariable("ARCOVAN_PG_PWUSER");
    station.database = QStringLiteral("arcovan_station");
    // FORCE ends sessions still open on the database, such as those left by an aborted run;
    // without it they would make the DROP fail.
    execute(QStringLiteral("postgres:postgres"), QStringLiteral("DROP DATABASE IF EXISTS arcovan_station WITH (FORCE)"));
    // The user who logs in by password owns the database, so the program may create its tables
    // there under that name.
    execute(QStringLiteral("postgres:postgres"),
            QStringLiteral("CREATE DATABASE arcovan_station OWNER %1").arg(station.user));
    TableLocation::setForThisRun(station);
    const auto restore = withoutPasswordInEnvironment();

    QString asked;
    // Has to be set before press(): the password dialog runs inside that call, and nothing after
    // it is reached until the dialog has been answered.
    GuiTest::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        auto *edit = modal->findChild<QLineEdit *>();
        // A failed check in here leaves only the lambda, not the test. The prompt's text is
        // therefore just stored, and checked in the test itself.
        QVERIFY(dialog && edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        asked = modal->findChild<QLabel *>() ? modal->findChild<QLabel *>()->text() : QString();
        edit->setText(password);
        dialog->accept();
    });
    auto main = showMain();
    QWidget *machine = press(*main, "maschine", "frmmas");
    QVERIFY2(asked.contains(station.describe()), qPrintable(asked));
    QCOMPARE(status(machine), QString());
    click(machine, "neu");
    typeInto(machine, "maschine", QStringLiteral("1000"));
    confirm(machine);

    // Asked once in a run: the next dialogs connect without asking.
    QWidget *rolls = press(*main, "rolle", "frmrol");
    QCOMPARE(status(rolls), QString());
    confirm(rolls);
    // The answer above was good for one dialog. A second password prompt would have been counted
    // here as unexpected.
    QCOMPARE(GuiTest::unexpectedModals(), 0);

    // Nothing of it in the settings.
    QSettings settings;
    // Goes through the values of all keys, so the password would be found under whatever name it
    // had been stored.
    for (const QString &key : settings.allKeys())
        QVERIFY(!settings.value(key).toString().contains(password));
}

// A server that answers late, but within the connect timeout, asks for
// the password as one that answers at once: the operator is asked (a
// connect that waited the timeout out would not be).
void TestServerTables::passwordAskedOfAServerThatAnswersLate()
{
    // 300 ms short of the limit: a timeout of 3 seconds, for example, would give 2700 ms.
    const int lateMs = TableLocation::ConnectTimeoutSeconds * 1000 - 300;
    LateProxy proxy(m_location.port, lateMs);
    QVERIFY(proxy.port() > 0);
    TableLocation station = m_location;
    station.host = QStringLiteral("127.0.0.1");
    station.port = proxy.port();
    // Without encryption libpq sends no SSL request first, so the late answer is already the one
    // to its login.
    station.sslmode = QStringLiteral("disable");
    station.user = qEnvironmentVariable("ARCOVAN_PG_PWUSER");
    const auto restore = withoutPasswordInEnvironment();
    int asked = 0;
    const ServerConnection::PasswordPrompt operatorsPrompt = ServerConnection::passwordPrompt();
    // The prompt is shared by the whole process, so the earlier one has to return even when a
    // check fails.
    auto prompt = qScopeGuard([operatorsPrompt] { ServerConnection::setPasswordPrompt(operatorsPrompt); });
    ServerConnection::setPasswordPrompt([&](const TableLocation &, bool) -> std::optional<QString> {
        ++asked;
        return qEnvironmentVariable("ARCOVAN_PG_PASSWORD");
    });
    // Started just after a whole second: libpq before 17 counts the
    // timeout in whole seconds of the clock, which would end the connect
    // early when it starts late in a second.
    QTest::qWait(1000 - int(QDateTime::currentMSecsSinceEpoch() % 1000) + 20);
    // The clock now stands about 20 ms past a whole second. A wait begun at .640 of a second, for
    // example, lasts 1000 - 640 + 20 = 380 ms.
    QElapsedTimer clock;
    clock.start();
    const QString why = ServerConnection::open(QStringLiteral("late"), station);
    const qint64 took = clock.elapsed();
    // Removed before the checks, since a failed one returns at once and would leave the
    // connection's name registered.
    QSqlDatabase::removeDatabase(QStringLiteral("late"));
    // Makes sure that the delay took effect; with a quick answer the checks below would say
    // nothing about a late one.
    QVERIFY2(took >= lateMs, qPrintable(QString::number(took)));
    // One question is enough: the password given was used for the connection that then succeeded.
    QCOMPARE(asked, 1);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestServerTables::passwordRefusedThenNotGiven_data()
{
    QTest::addColumn<QString>("messages"); // the server's lc_messages
    QTest::addColumn<QString>("divisionByZero"); // its message, to see that it took them
    QTest::newRow("English server messages") << "C" << "division by zero";
    QTest::newRow("German server messages") << "de_DE.UTF-8" << "Division durch null";
}

// The password is asked again by the server's error code, whatever the
// language of its messages.
void TestServerTables::passwordRefusedThenNotGiven()
{
    QFETCH(QString, messages);
    QFETCH(QString, divisionByZero);
    QString why;
    // Only a server that refuses the setting leads to a skip. One that accepts it and still
    // answers in another language fails the next check, as the test would otherwise pass without
    // having tried that language.
    if (!serverMessagesIn(messages, &why))
        QSKIP(qPrintable(QStringLiteral("the test server cannot speak %1: %2").arg(messages, why)));
    QVERIFY2(why.contains(divisionByZero, Qt::CaseInsensitive), qPrintable(why));

    TableLocation station = m_location;
    station.host = QStringLiteral("127.0.0.1");
    station.user = qEnvironmentVariable("ARCOVAN_PG_PWUSER");
    TableLocation::setForThisRun(station);
    const auto restore = withoutPasswordInEnvironment();

    QString second;
    // The answer to the second prompt is prepared while the first is open, before accept() lets
    // the wrong password go to the server. By the time the program asks again, it is in place.
    GuiTest::answerNextModal([&](QWidget *modal) {
        GuiTest::answerNextModal([&](QWidget *again) {
            second = again->findChild<QLabel *>() ? again->findChild<QLabel *>()->text() : QString();
            qobject_cast<QDialog *>(again)->reject();
        });
        modal->findChild<QLineEdit *>()->setText(QStringLiteral("not the password"));
        qobject_cast<QDialog *>(modal)->accept();
    });
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    // This text shows that the second prompt came from the refusal and not from a plain first
    // question.
    QVERIFY(second.startsWith(u"The password was refused."));
    // Cancelling the second prompt ends the attempt: it is reported as no password given, and the
    // refused one does not appear in the message.
    QVERIFY2(status(window).endsWith(u"the server cannot be reached (no password given)"), qPrintable(status(window)));
    QVERIFY(!status(window).contains(u"not the password"));
    confirm(window);
}

void TestServerTables::copyPutsTheFilesOnTheServer_data()
{
    // Both ways must give the same tables: the call within this process, and the program started
    // as a process of its own.
    QTest::addColumn<bool>("byCommandLine");

    QTest::newRow("from the settings window's code") << false;
    QTest::newRow("arcovan --tables ... --copy-tables-to-server") << true;
}

void TestServerTables::copyPutsTheFilesOnTheServer()
{
    QFETCH(bool, byCommandLine);

    // The IDs have gaps and do not follow the values, so the checks below would notice records
    // that were renumbered or sorted on the way. The column name needs its quotes because of the
    // space in it.
    fileSql(QStringLiteral("maschine.mdb"), {QStringLiteral("CREATE TABLE maschine (ID INTEGER PRIMARY KEY, \"shaft distance\" REAL)"),
                                             QStringLiteral("INSERT INTO maschine VALUES (3, 1250), (7, 1000), (8, 812.5)")});
    // A table another program made: no key, a further column.
    fileSql(QStringLiteral("test.mdb"),
            {QStringLiteral("CREATE TABLE Tabelle1 (maker TEXT, \"brigde length\" REAL, \"bridge thickn\" REAL)"),
             QStringLiteral("INSERT INTO Tabelle1 VALUES ('Alpha', 200, 5), ('Beta', 300, NULL)")});
    // walzen.mdb is missing: an empty table; werkstoff.mdb is missing: the
    // materials as the program first makes them.
    const qsizetype grades = TableDefinitions::materials().firstRecords.size();
    // The count comes from the definition, so a material added there leaves this test valid.
    QVERIFY(grades > 0);

    if (byCommandLine) {
        QProcess program;
        program.start(QStringLiteral(ARCOVAN_PROGRAM),
                      {QStringLiteral("--tables"), m_location.toText(), QStringLiteral("--copy-tables-to-server")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QByteArray said = program.readAllStandardOutput();
        // Three machines, two gauges and no rolls make the 5; the materials come on top.
        QVERIFY2(said.startsWith(QStringLiteral("4 tables with %1 records copied").arg(5 + grades).toUtf8()), said.constData());
    } else {
        const TableCopy::Outcome outcome = TableCopy::toServer(TableDefinitions::all(), m_location);
        QVERIFY2(outcome.copied, qPrintable(outcome.message));
        QCOMPARE(outcome.message, QStringLiteral("4 tables with %1 records copied to %2.").arg(5 + grades).arg(m_location.describe()));
    }

    QCOMPARE(records(Maschine, QStringLiteral("maschine"), {QStringLiteral("ID"), QStringLiteral("shaft distance")}),
             (Records{{3, 1250}, {7, 1000}, {8, 812.5}}));
    QCOMPARE(records(QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}), Records{});
    // The missing thickness of the second gauge has to arrive as a null and not as 0.
    QCOMPARE(records(QStringLiteral("test.mdb"), QStringLiteral("Tabelle1"),
                     {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")}),
             (Records{{200, 5}, {300, QVariant(QMetaType::fromType<double>())}}));
    const Records materials = records(QStringLiteral("werkstoff.mdb"), QStringLiteral("werkstoff"),
                                      {QStringLiteral("name"), QStringLiteral("modulus E"), QStringLiteral("section"),
                                       QStringLiteral("height"), QStringLiteral("wall")});
    // With no werkstoff.mdb in the folder, these records can only come from the table's
    // definition.
    QCOMPARE(materials.size(), grades);
    QVERIFY(materials.contains(QVariantList{QStringLiteral("S235 tube 40 × 3"), 210000, QStringLiteral("tube"), 40, 3}));

    // The tables serve the dialogs at once; a new record goes after the
    // copied ones.
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    // The grid follows the IDs 3, 7 and 8, not the size of the values.
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1250"}, {"1000"}, {"812.5"}}));
    click(window, "neu");
    typeInto(window, "maschine", QStringLiteral("900"));
    confirm(window);
    // The new record gets 9, one past the highest ID copied. Numbering begun at 1 would place it
    // before the others and meet the existing 3 at the third new record.
    QCOMPARE(records(Maschine, QStringLiteral("maschine"), {QStringLiteral("ID"), QStringLiteral("shaft distance")}),
             (Records{{3, 1250}, {7, 1000}, {8, 812.5}, {9, 900}}));
}

// From cron: no display, no terminal, no password anywhere. The export
// that runs without a window asks nobody and ends with exit code 1.
void TestServerTables::commandLineWithoutATerminalAsksNobody()
{
    TableLocation station = m_location;
    station.host = QStringLiteral("127.0.0.1");
    station.user = qEnvironmentVariable("ARCOVAN_PG_PWUSER");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform named, a program that wanted a window would have
    // nowhere to open it.
    for (const char *name : {"PGPASSWORD", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Names a file that does not exist in the temporary folder, so that libpq does not find a
    // password in the account's own password file.
    environment.insert(QStringLiteral("PGPASSFILE"), QDir::current().filePath(QStringLiteral("no-pgpass")));
    // The modifier set next runs in the child between fork and exec, where only async-signal-safe
    // calls are allowed; setsid() is one of them.
    program.setProcessEnvironment(environment);
    // A session of its own: no terminal to ask at.
    program.setChildProcessModifier([] { ::setsid(); });
    program.start(QStringLiteral(ARCOVAN_PROGRAM),
                  {QStringLiteral("--tables"), station.toText(), QStringLiteral("--export-table"), QStringLiteral("maschine"),
                   QStringLiteral("x.csv")});
    // A program that waited for somebody's answer would run into this limit and fail here.
    QVERIFY(program.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked first, because the exit code has a meaning only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(err.contains(u"no password given"), qPrintable(err));
    // The failed export leaves no file behind, not even an empty one.
    QVERIFY(!QFile::exists(QStringLiteral("x.csv")));
}

void TestServerTables::copyToAServerThatHoldsTheTables_data()
{
    QTest::addColumn<bool>("byCommandLine");

    QTest::newRow("from the settings window's code") << false;
    QTest::newRow("arcovan --tables ... --copy-tables-to-server") << true;
}

// A second station moving over finds the first one's tables there: they
// stay as they are, it says so and that is no failure.
void TestServerTables::copyToAServerThatHoldsTheTables()
{
    QFETCH(bool, byCommandLine);
    fileSql(QStringLiteral("maschine.mdb"), {QStringLiteral("CREATE TABLE maschine (ID INTEGER PRIMARY KEY, \"shaft distance\" REAL)"),
                                             QStringLiteral("INSERT INTO maschine VALUES (1, 1000)")});
    // The first station's copy puts all four tables on the server, with the single machine 1000.
    const TableCopy::Outcome first = TableCopy::toServer(TableDefinitions::all(), m_location);
    QVERIFY2(first.copied, qPrintable(first.message));
    // The second station's own machine file.
    QFile::remove(QStringLiteral("maschine.mdb"));
    // The first station's file had to be deleted before this, since CREATE TABLE fails on a file
    // that already has the table.
    fileSql(QStringLiteral("maschine.mdb"), {QStringLiteral("CREATE TABLE maschine (ID INTEGER PRIMARY KEY, \"shaft distance\" REAL)"),
                                             QStringLiteral("INSERT INTO maschine VALUES (1, 2000), (2, 2500)")});
    // The names are those of the files without their ending: the table Tabelle1 appears as test.
    const QString said = QStringLiteral("The tables are on %1 already (maschine, walzen, test, werkstoff): nothing copied.")
                             .arg(m_location.describe());
    if (byCommandLine) {
        QProcess program;
        program.start(QStringLiteral(ARCOVAN_PROGRAM),
                      {QStringLiteral("--tables"), m_location.toText(), QStringLiteral("--copy-tables-to-server")});
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        // The line break belongs to the check: the sentence must end there, with nothing added to
        // it.
        QVERIFY2(out.startsWith(said + u'\n'), qPrintable(out));
    } else {
        const TableCopy::Outcome second = TableCopy::toServer(TableDefinitions::all(), m_location);
        // True although nothing was written: the outcome tells that the tables are on the server,
        // not that this call put them there.
        QVERIFY(second.copied);
        QCOMPARE(second.message, said);
    }
    // The first station's 1000 is still the only record; 2000 and 2500 from the second file were
    // not added.
    QCOMPARE(machineRecords(), (Records{{1000}}));
}

void TestServerTables::copyToAServerWithAnotherRelationOfTheName_data()
{
    QTest::addColumn<bool>("byCommandLine");
    // Both kinds of replacement offer a column x and no shaft distance, so the name fits and the
    // fields do not.
    QTest::addColumn<QString>("replacement"); // what stands as maschine on the server instead

    QTest::newRow("a view, from the settings window's code") << false << "CREATE VIEW maschine AS SELECT 1 AS x";
    QTest::newRow("a view, arcovan --copy-tables-to-server") << true << "CREATE VIEW maschine AS SELECT 1 AS x";
    QTest::newRow("a table without the fields, arcovan --copy-tables-to-server")
        << true << "CREATE TABLE maschine (x integer)";
}

// Three of the tables and something else named maschine: the tables are
// not on the server, and the copy has no place there either.
void TestServerTables::copyToAServerWithAnotherRelationOfTheName()
{
    QFETCH(bool, byCommandLine);
    QFETCH(QString, replacement);
    // A full copy comes first, so that three proper tables stand on the server and maschine is the
    // only one that differs.
    const TableCopy::Outcome first = TableCopy::toServer(TableDefinitions::all(), m_location);
    QVERIFY2(first.copied, qPrintable(first.message));
    execute(Maschine, QStringLiteral("DROP TABLE maschine"));
    execute(Maschine, replacement);
    const QString said = QStringLiteral("Nothing copied: the server already holds a table maschine without the "
                                        "program's fields");
    if (byCommandLine) {
        QProcess program;
        program.start(QStringLiteral(ARCOVAN_PROGRAM),
                      {QStringLiteral("--tables"), m_location.toText(), QStringLiteral("--copy-tables-to-server")});
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // Unlike a server that holds all the tables, this counts as a failure: exit code 1, with
        // the message on the error output.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(err.contains(said), qPrintable(err));
    } else {
        const TableCopy::Outcome second = TableCopy::toServer(TableDefinitions::all(), m_location);
        QVERIFY(!second.copied);
        QVERIFY2(second.message.startsWith(said), qPrintable(second.message));
    }
}

void TestServerTables::failedCopyLeavesTheServerEmpty_data()
{
    QTest::addColumn<QString>("serverTable"); // SQL run on the server first, or empty
    // Pasted into the INSERT as it stands, so a text brings its own quotes: 'thick' is stored as
    // text and 4 as a number.
    QTest::addColumn<QString>("gaugeValue");  // the last file's second record
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("modulus"); // E of the second material in werkstoff.mdb, or empty: no such file

    // SQLite keeps a text that is no number even in a REAL column, so the file itself can be made
    // and the copy is what meets the bad value.
    QTest::newRow("the last table holds a text") << "" << "'thick'" << "test.mdb, record 2: " << "";
    // Too large for a double, so SQLite stores it as infinity.
    QTest::newRow("the last table holds an infinity") << "" << "1e999" << "test.mdb, record 2: " << "";
    // The files are all good in this row (the value 4 is a plain number), which leaves the table
    // on the server as the only cause of failure.
    QTest::newRow("the server holds a table walzen already")
        << "CREATE TABLE walzen (radius double precision)" << "4" << "the server already holds a table walzen" << "";
    // The materials table goes last, after the three others are written.
    QTest::newRow("the materials table holds a text where E belongs")
        << "" << "4" << "werkstoff.mdb, record 2: " << "'stiff'";
    QTest::newRow("the materials table holds an infinity") << "" << "4" << "werkstoff.mdb, record 2: " << "-1e999";
    QTest::newRow("the server holds a table werkstoff already")
        << "CREATE TABLE werkstoff (name text)" << "4" << "the server already holds a table werkstoff" << "";
}

void TestServerTables::failedCopyLeavesTheServerEmpty()
{
    QFETCH(QString, serverTable);
    QFETCH(QString, gaugeValue);
    QFETCH(QString, why);
    QFETCH(QString, modulus);

    // These two files are in order in all rows, so the copy has good records to write before it
    // comes to the bad one.
    fileSql(QStringLiteral("maschine.mdb"), {QStringLiteral("CREATE TABLE maschine (ID INTEGER PRIMARY KEY, \"shaft distance\" REAL)"),
                                             QStringLiteral("INSERT INTO maschine VALUES (1, 1000), (2, 1250)")});
    fileSql(QStringLiteral("walzen.mdb"), {QStringLiteral("CREATE TABLE walzen (ID INTEGER PRIMARY KEY, radius REAL)"),
                                           QStringLiteral("INSERT INTO walzen VALUES (1, 150)")});
    // The bad value sits in the second record, which is the number the message has to name; the
    // first record is good.
    fileSql(QStringLiteral("test.mdb"),
            {QStringLiteral("CREATE TABLE Tabelle1 (ID INTEGER PRIMARY KEY, \"brigde length\" REAL, \"bridge thickn\" REAL)"),
             QStringLiteral("INSERT INTO Tabelle1 VALUES (1, 200, 5), (2, 300, %1)").arg(gaugeValue)});
    // Without a modulus no file is made, and the materials would come from the program's own
    // definition.
    if (!modulus.isEmpty()) {
        fileSql(QStringLiteral("werkstoff.mdb"),
                {QStringLiteral("CREATE TABLE werkstoff (ID INTEGER PRIMARY KEY, name TEXT, \"modulus E\" REAL, "
                                "\"yield strength\" REAL, section TEXT, height REAL, width REAL, wall REAL)"),
                 QStringLiteral("INSERT INTO werkstoff VALUES (1, 'S235 tube 40 × 3', 210000, 235, 'tube', 40, NULL, 3), "
                                "(2, 'S355 tube 48.3 × 3.2', %1, 355, 'tube', 48.3, NULL, 3.2)")
                     .arg(modulus)});
    }
    if (!serverTable.isEmpty())
        execute(Maschine, serverTable);
    // Listed after the row's own table has been made, so that this table belongs to the state the
    // failed copy must leave behind.
    const QStringList before = serverTables();

    const TableCopy::Outcome outcome = TableCopy::toServer(TableDefinitions::all(), m_location);
    QVERIFY(!outcome.copied);
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Nothing copied: ") + why), qPrintable(outcome.message));
    // The copy is all or nothing: no table that it had created before the failure may remain, and
    // a table that was there before must still be.
    QCOMPARE(serverTables(), before);
}

ARCOVAN_GUI_TEST_MAIN(TestServerTables)
#include "tst_servertables.moc"
