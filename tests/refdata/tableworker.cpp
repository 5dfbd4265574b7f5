// The program as an operator runs it, driven line by line through standard
// input, so that a test can run two of them side by side on one table, or
// kill one at a chosen moment. Each command is answered with one line on
// standard output once the program has done it:
//
//   open          press "machine", the machine dialog comes to the front
//   new           "new" in the dialog
//   type TEXT     type TEXT over the dialog's entry field
//   pick ROW      click that row of the grid
//   delete        "delete" in the dialog
//   ok            OK, the dialog closes
//   rows          the grid's texts, records separated by '|'
//   status        the dialog's line about its table, empty while hidden
//   lock          another writer's lock on maschine.mdb, held until unlock
//   unlock
//   halfwrite     another writer's change of every record, so large that it
//                 reaches the file before it is committed; then waits
//   settings      press "settings", the settings window comes to the front
//   end           END; the program ends
//
// The answer is "done", or the text asked for; "fail: ..." when the command
// could not be carried out.

#include "application.h"
#include "eingang.h"
#include "refdatatesting.h"
#include "tablelocation.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <iostream>
#include <string>

using namespace RefdataTesting;

namespace {

const char *const Dialog = "frmmas";
const QString LockConnection = QStringLiteral("worker-lock");

class Worker
{
public:
    explicit Worker(Eingang &main) : m_main(main) {}

    // The answer to one command line.
    QString carryOut(const QString &line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString argument = line.section(QLatin1Char(' '), 1);
        if (command == u"open")
            return press(m_main, "maschine", Dialog) ? done() : fail(u"no dialog");
        if (command == u"settings") {
            QTest::mouseClick(m_main.findChild<QPushButton *>(QStringLiteral("settings")), Qt::LeftButton);
            return m_main.settingsWindow() ? done() : fail(u"no settings window");
        }
        if (command == u"lock")
            return lock();
        if (command == u"unlock")
            return unlock();
        if (command == u"halfwrite")
            return halfWrite();
        if (command == u"end") {
            QTest::mouseClick(m_main.findChild<QPushButton *>(QStringLiteral("ende")), Qt::LeftButton);
            return QTest::qWaitFor([&] { return !m_main.isVisible(); }) ? done() : fail(u"still open");
        }

        QWidget *dialog = openDialog(m_main, Dialog);
        if (!dialog)
            return fail(u"no dialog open");
        if (command == u"new")
            click(dialog, "neu");
        else if (command == u"type")
            typeInto(dialog, "maschine", argument);
        else if (command == u"pick")
            pickRow(dialog, argument.toInt());
        else if (command == u"delete")
            click(dialog, "loeschen");
        else if (command == u"ok")
            return confirm(dialog);
        else if (command == u"rows")
            return rows(dialog);
        else if (command == u"status")
            return status(dialog);
        else
            return fail(u"unknown command");
        return done();
    }

private:
    static QString done() { return QStringLiteral("done"); }
    static QString fail(QStringView why) { return QStringLiteral("fail: ") + why.toString(); }

    static QString confirm(QWidget *dialog)
    {
        QPointer<QWidget> window = dialog;
        click(dialog, "Command1");
        return QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }) ? done() : fail(u"still open");
    }

    static QString rows(QWidget *dialog)
    {
        QStringList records;
        for (const QStringList &cells : gridRows(dialog))
            records << cells.join(u';');
        return records.join(u'|');
    }

    static QString status(QWidget *dialog)
    {
        auto *label = control<QLabel>(dialog, "tableStatus");
        // The whole line; the label elides a long one.
        return label ? (label->isVisible() ? label->toolTip() : QString()) : fail(u"no status line");
    }

    QString lock()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), LockConnection);
        db.setDatabaseName(QStringLiteral("maschine.mdb"));
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")))
            return fail(u"cannot lock");
        return done();
    }

    QString halfWrite()
    {
        QString answer = lock();
        QSqlDatabase db = QSqlDatabase::database(LockConnection, false);
        QSqlQuery query(db);
        // A cache of one page spills every changed page into the file, the
        // original pages saved in the journal beside it first.
        const bool written = query.exec(QStringLiteral("PRAGMA cache_size=1"))
            && query.exec(QStringLiteral("UPDATE maschine SET \"shaft distance\" = 1"))
            && query.exec(QStringLiteral("CREATE TABLE filler (bytes BLOB)"))
            && query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                                         "INSERT INTO filler SELECT randomblob(4000) FROM n"));
        return written ? answer : fail(u"cannot write");
    }

    QString unlock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(LockConnection, false);
            if (!db.isOpen() || !QSqlQuery(db).exec(QStringLiteral("ROLLBACK")))
                return fail(u"not locked");
            db.close();
        }
        QSqlDatabase::removeDatabase(LockConnection);
        return done();
    }

    Eingang &m_main;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    // The tables where the test keeps them: on its server, or the files.
    const auto location = TableLocation::fromText(qEnvironmentVariable("ARCOVAN_TEST_TABLES_AT"));
    TableLocation::setForThisRun(location ? *location : TableLocation());
    Eingang window;
    window.showMaximized();
    // On a bare X server without a window manager nothing becomes active;
    // shown is enough there.
    if (!QTest::qWaitForWindowActive(&window) && !QTest::qWaitForWindowExposed(&window))
        return 1;

    Worker worker(window);
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        const QString answer = worker.carryOut(command);
        QCoreApplication::processEvents();
        std::cout << answer.toStdString() << std::endl;
        if (command == u"end")
            break;
    }
    return 0;
}
