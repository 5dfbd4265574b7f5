/*
 * Checks two answers read from a command line alone: which arguments remain once the toolkit's
 * options are taken out, and whether the line leads to windows at all. Qt Test runs each test once
 * for every row its _data twin adds, and the test fetches the row's columns by name. The rows hold
 * only the arguments; the tests put the program name in front themselves. No state passes from one
 * row to the next.
 */
#include "commandline.h"
#include "toolkitoptions.h"

#include <QTest>

#include <vector>

// Which command lines end without a window, told before any object of the
// windows' toolkit exists, and the toolkit's own options set aside for it.
class TestWindowlessRun : public QObject
{
    Q_OBJECT

private slots:
    void toolkitOptionsSetAside_data();
    void toolkitOptionsSetAside();
    void windowsOrNot_data();
    void windowsOrNot();
};

void TestWindowlessRun::toolkitOptionsSetAside_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("the platform and its value") << QStringList{"-platform", "offscreen", "--help"} << QStringList{"--help"};
    QTest::newRow("two dashes as well") << QStringList{"--platform", "offscreen", "job.arcovan"} << QStringList{"job.arcovan"};
    QTest::newRow("a style after =") << QStringList{"-style=fusion", "--version"} << QStringList{"--version"};
    // -display takes the next argument with it and -reverse is a switch without a value, so three
    // arguments leave none.
    QTest::newRow("an X display") << QStringList{"-display", ":1", "-reverse"} << QStringList{};
    // With no value behind it, -style has to stay in the list, or the parser would never see the
    // incomplete option.
    QTest::newRow("a value missing: left to the parser") << QStringList{"--help", "-style"} << QStringList{"--help", "-style"};
    QTest::newRow("the program's own options")
        << QStringList{"--tables", "files", "--export-table", "maschine", "x.csv"}
        << QStringList{"--tables", "files", "--export-table", "maschine", "x.csv"};
    QTest::newRow("an option of neither") << QStringList{"--bogus", "-x"} << QStringList{"--bogus", "-x"};
}

void TestWindowlessRun::toolkitOptionsSetAside()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    const QString program = QStringLiteral("arcovan");
    // The program name stands first on both sides, so the comparison also covers that removed()
    // leaves it in place.
    QCOMPARE(ToolkitOptions::removed(QStringList{program} + arguments), QStringList{program} + kept);
}

void TestWindowlessRun::windowsOrNot_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windows");
    QTest::newRow("nothing") << QStringList{} << true;
    QTest::newRow("a job file") << QStringList{"job.arcovan"} << true;
    QTest::newRow("a job file in German") << QStringList{"--language", "de", "job.arcovan"} << true;
    QTest::newRow("the tables' place for the run") << QStringList{"--tables", "files"} << true;
    QTest::newRow("the toolkit's options") << QStringList{"-platform", "xcb", "-style", "fusion", "job.arcovan"} << true;
    QTest::newRow("--help") << QStringList{"--help"} << false;
    QTest::newRow("-h with a job file") << QStringList{"job.arcovan", "-h"} << false;
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("an export") << QStringList{"--export-table", "maschine", "x.csv"} << false;
    QTest::newRow("an import") << QStringList{"--import-table=walzen", "x.csv"} << false;
    QTest::newRow("the copy") << QStringList{"--tables", "files", "--copy-tables-to-server"} << false;
    // A command line in error counts as windowless too. From here on only the well-formed server
    // address expects true.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << false;
    QTest::newRow("a value missing") << QStringList{"--tables"} << false;
    QTest::newRow("no place in form") << QStringList{"--tables", "ftp://h/db"} << false;
    QTest::newRow("a server address") << QStringList{"--tables", "postgresql://u@h/db", "job.arcovan"} << true;
    QTest::newRow("no database named") << QStringList{"--tables", "postgresql://u@h/"} << false;
    QTest::newRow("an unknown TLS mode") << QStringList{"--tables", "postgresql://u@h/db?sslmode=bogus"} << false;
    QTest::newRow("port 0") << QStringList{"--tables", "postgresql://u@h:0/db", "job.arcovan"} << false;
    // %01 is the percent-encoded character with code 1; the job file after the address must not
    // turn the answer to true.
    QTest::newRow("a control character in the database")
        << QStringList{"--tables", "postgresql://u@h/db%01x", "job.arcovan"} << false;
    QTest::newRow("a password in the address") << QStringList{"--tables", "postgresql://u:pw@h/db"} << false;
    QTest::newRow("an unknown language") << QStringList{"--language", "xx"} << false;
    QTest::newRow("two job files") << QStringList{"a.arcovan", "b.arcovan"} << false;
    QTest::newRow("import options alone") << QStringList{"--decimal-mark", "comma"} << false;
}

void TestWindowlessRun::windowsOrNot()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, windows);
    // Owns the characters that argv points into, so it is filled first and has to live until
    // opensWindows has returned.
    std::vector<QByteArray> bytes{QByteArrayLiteral("arcovan")};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    // The reference is not const because only then does data() give the writable pointer that argv
    // needs.
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    // As in main, a null pointer ends argv and is not counted: "--tables files" gives a count of 3
    // and four pointers.
    argv.push_back(nullptr);
    QCOMPARE(CommandLine::opensWindows(int(bytes.size()), argv.data()), windows);
}

QTEST_GUILESS_MAIN(TestWindowlessRun)
#include "tst_windowlessrun.moc"
