#include "accesstestdata.h"
#include "outputtarget.h"
#include "systemlocale.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Values = QList<double>;

namespace {

const QStringList Locales{QStringLiteral("C"), QStringLiteral("en_US.UTF-8"), QStringLiteral("de_DE.UTF-8")};

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// The program as an administrator runs it, in a folder of the test's own
// and the locale asked for, with input on its standard input.
Run run(const QString &folder, const QStringList &arguments, const QString &locale = QStringLiteral("C"),
        const QByteArray &input = QByteArray())
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    if (qEnvironmentVariableIsSet("LOCPATH"))
        environment.insert(QStringLiteral("LOCPATH"), qEnvironmentVariable("LOCPATH"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ARCOVAN_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    // A program that started its windows instead would not end.
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The shaft distances stored in the machine table, as the file holds them.
Values stored(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("maschine.mdb"));
    if (!QFileInfo::exists(path))
        return {};
    Values values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT \"shaft distance\" FROM maschine ORDER BY ID"), db);
            while (query.next())
                values << query.value(0).toDouble();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return values;
}

// The materials' names and yield strengths, as werkstoff.mdb holds them.
QList<QPair<QString, double>> storedMaterials(const QString &folder)
{
    QList<QPair<QString, double>> materials;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("materials"));
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("werkstoff.mdb")));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT name, \"yield strength\" FROM werkstoff ORDER BY ID"), db);
            while (query.next())
                materials.append({query.value(0).toString(), query.value(1).toDouble()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("materials"));
    return materials;
}

// The materials' moduli by name, as werkstoff.mdb holds them.
QMap<QString, double> storedModuli(const QString &folder)
{
    QMap<QString, double> moduli;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("moduli"));
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("werkstoff.mdb")));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT name, \"modulus E\" FROM werkstoff"), db);
            while (query.next())
                moduli.insert(query.value(0).toString(), query.value(1).toDouble());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("moduli"));
    return moduli;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SystemLocale::reset(); }
    void usageErrorsEndTheProgram_data();
    void usageErrorsEndTheProgram();
    void helpIsInTheProgramsLanguage_data();
    void helpIsInTheProgramsLanguage();
    void importTable_data();
    void importTable();
    void materialNamesDoNotTell_data();
    void materialNamesDoNotTell();
    void exportGoesOnlyToAFile_data();
    void exportGoesOnlyToAFile();
    void standardStreamsForADash_data();
    void standardStreamsForADash();
    void groupedModuliNeverReadSmall_data();
    void groupedModuliNeverReadSmall();
    void standardInputReadToItsEnd();
    void standardInputTooLargeRefused();
    void standardInputAFolder();
    void standardOutputFull();
    void standardOutputThroughItsPath();
    void exportToAnEmptyName();
    void importTwiceStoresOnce();
    void accessTableImported_data();
    void accessTableImported();
    void materialsExportedAtFirstUse_data();
    void materialsExportedAtFirstUse();
    void materialCurvesByNamedColumns_data();
    void materialCurvesByNamedColumns();
    void accessTableIntoTheMaterials();
};

void TestCommandLine::usageErrorsEndTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
    QTest::newRow("a server without a database") << QStringList{"--tables", "postgresql://u@h"} << "--tables";
    QTest::newRow("no address at all") << QStringList{"--tables", "ftp://h/db"} << "--tables";
    QTest::newRow("an unknown language") << QStringList{"--language", "xx"} << "unknown language";
    QTest::newRow("a value missing") << QStringList{"--tables"} << "Missing value after '--tables'";
    QTest::newRow("two job files") << QStringList{"a.arcovan", "b.arcovan"} << "one job file at a time";
    QTest::newRow("an import without a file") << QStringList{"--import-table", "maschine"} << "take one FILE";
    QTest::newRow("an unknown table") << QStringList{"--import-table", "spindel", "a.csv"} << "no table spindel";
    QTest::newRow("an unknown decimal mark")
        << QStringList{"--import-table", "maschine", "a.csv", "--decimal-mark", "dot"} << "--decimal-mark";
    QTest::newRow("a column without =") << QStringList{"--import-table", "maschine", "a.csv", "--column", "x"}
                                        << "FIELD=SOURCE";
    QTest::newRow("a column for no field")
        << QStringList{"--import-table", "maschine", "a.csv", "--column", "radius=x"} << "no field radius";
    QTest::newRow("a column with an empty source")
        << QStringList{"--import-table", "maschine", "a.csv", "--column", "shaft distance="} << "the source is empty";
    QTest::newRow("a field named twice")
        << QStringList{"--import-table", "maschine", "a.csv", "--column", "shaft distance=a", "--column",
                       "Shaft Distance=b"}
        << "the field shaft distance is named twice";
    QTest::newRow("a column named for a missing file")
        << QStringList{"--import-table", "maschine", "none.csv", "--column", "shaft distance="} << "the source is empty";
    QTest::newRow("import options without an import") << QStringList{"--column", "a=b"} << "--import-table";
    QTest::newRow("import and export at once")
        << QStringList{"--import-table", "maschine", "--export-table", "walzen", "a.csv"} << "one at a time";
    QTest::newRow("standard input with an Access table")
        << QStringList{"--import-table", "maschine", "-", "--source-table", "Products"}
        << "--source-table: standard input is no Access file";
    QTest::newRow("an Access file without its table")
        << QStringList{"--import-table", "maschine", accessTestData(QStringLiteral("nwind.mdb"))} << "--source-table";
}

void TestCommandLine::usageErrorsEndTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    if (arguments.contains(QString()))
        QSKIP("the sample Access files are not there: set ARCOVAN_TESTDATA to the folder holding access/");
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.csv")), "shaft distance\n1000\n");
    const Run ran = run(dir.path(), arguments);
    QCOMPARE(ran.code, 2);
    QVERIFY2(ran.err.contains(message), qPrintable(ran.err));
    QCOMPARE(stored(dir.path()), Values{});
}

void TestCommandLine::helpIsInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << "de" << "Importiert FILE";
    QTest::newRow("en") << "en" << "Import FILE";
}

void TestCommandLine::helpIsInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const Run ran = run(dir.path(), {QStringLiteral("--language"), language, QStringLiteral("--help")});
    QCOMPARE(ran.code, 0);
    QVERIFY2(ran.out.contains(text), qPrintable(ran.out));
    QVERIFY(ran.out.contains(QStringLiteral("--import-table")));
}

void TestCommandLine::importTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message"); // on standard error

    struct Case
    {
        const char *name;
        QByteArray bytes;
        QStringList options;
        int code;
        Values values;
        QString message;
    };
    const Case cases[] = {
        {"';' with decimal points", "shaft distance;name\n2.5;a\n1.500;b\n12.345;c\n", {}, 0, {2.5, 1.5, 12.345}, ""},
        {"',' with grouping in quotes", "shaft distance,name\n\"1,234.5\",a\n2.5,b\n", {}, 0, {1234.5, 2.5}, ""},
        {"';' with decimal commas", "shaft distance;name\n1,5;a\n812;b\n", {}, 0, {1.5, 812}, ""},
        {"undecidable: refused", "shaft distance;name\n1.500;a\n", {}, 1, {}, "1500 with a decimal comma"},
        {"undecidable, named", "shaft distance;name\n1.500;a\n", {"--decimal-mark", "comma"}, 0, {1500}, ""},
        {"a column named", "Abstand;name\n1,5;a\n", {"--column", "shaft distance=Abstand"}, 0, {1.5}, ""},
        {"a row left out", "shaft distance\n1000\nabc\n", {}, 0, {1000}, "line 3: shaft distance: \"abc\" is no number"},
        {"nothing readable", "shaft distance\nabc\n", {}, 1, {}, "nothing stored"},
        {"no rows", "shaft distance\n", {}, 0, {}, ""},
        {"a named pipe", "", {}, 1, {}, "it is a named pipe, not a file"},
        {"UTF-16 with a byte order mark", QByteArray("\xFF\xFEs\0h\0a\0f\0t\0 \0d\0i\0s\0t\0a\0n\0c\0e\0\n\0"
                                                     "1\0.\0005\0\n\0", 40),
         {"--decimal-mark", "point"}, 0, {1.5}, ""},
        {"Windows-1252", "shaft distance;L\xE4nge\n1,5;2\n", {}, 1, {}, "Windows-1252 (ANSI)"},
        // One column: no separator between values tells anything.
        {"one column of 1.500: refused", "shaft distance\n1.500\n2.250\n", {}, 1, {}, "1500 with a decimal comma"},
        {"one column of 1.500, named point", "shaft distance\n1.500\n2.250\n", {"--decimal-mark", "point"}, 0,
         {1.5, 2.25}, ""},
        {"one column of 1.500, named comma", "shaft distance\n1.500\n2.250\n", {"--decimal-mark", "comma"}, 0,
         {1500, 2250}, ""},
        {"one column of 2.5", "shaft distance\n2.5\n", {}, 0, {2.5}, ""},
        {"one column of 1,5", "shaft distance\n1,5\n", {}, 0, {1.5}, ""},
        {"one column of 1,5, named the other way", "shaft distance\n1,5\n", {"--decimal-mark", "point"}, 1, {},
         "the file's numbers show the other decimal mark"},
        // A mark after three digits may group them.
        {"123.456: refused", "shaft distance;name\n123.456;a\n", {}, 1, {}, "123456 with a decimal comma"},
        {"123.456, named comma", "shaft distance;name\n123.456;a\n", {"--decimal-mark", "comma"}, 0, {123456}, ""},
        {"100,000: refused", "shaft distance\n100,000\n", {}, 1, {}, "100000 with a decimal point"},
        {"100,000, named point", "shaft distance\n100,000\n", {"--decimal-mark", "point"}, 0, {100000}, ""},
        // Only the columns that feed the table's numbers tell.
        {"names that look like numbers: refused", "shaft distance;name\n1.500;1.4301\n", {}, 1, {},
         "1500 with a decimal comma"},
        {"a column the file lacks", "shaft distance\n1000\n", {"--column", "shaft distance=Abstand"}, 1, {},
         "the file has no column Abstand"},
    };
    for (const QString &locale : Locales) {
        for (const Case &c : cases) {
            QTest::addRow("%s, %s", c.name, qPrintable(locale))
                << locale << c.bytes << c.options << c.code << c.values << c.message;
        }
    }
}

void TestCommandLine::importTable()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(Values, values);
    QFETCH(QString, message);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("table.csv"));
    if (QString::fromUtf8(QTest::currentDataTag()).startsWith(QStringLiteral("a named pipe")))
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    else
        writeFile(file, bytes);
    const Run ran = run(dir.path(), QStringList{"--import-table", "maschine", "table.csv"} + options, locale);
    QVERIFY2(ran.code == code, qPrintable(QStringLiteral("%1: %2").arg(ran.code).arg(ran.err)));
    QVERIFY2(ran.err.contains(message), qPrintable(ran.err));
    QCOMPARE(stored(dir.path()), values);
    if (code == 0)
        QVERIFY2(ran.out.startsWith(QStringLiteral("records stored: %1").arg(values.size())), qPrintable(ran.out));
}

void TestCommandLine::materialNamesDoNotTell_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("modulus"); // of each material imported; 0: none stored
    for (const QString &locale : Locales) {
        const QByteArray in = locale.toLatin1();
        QTest::addRow("not named: refused, %s", in.constData()) << locale << QStringList{} << 1 << 0.0;
        QTest::addRow("named comma, %s", in.constData())
            << locale << QStringList{"--decimal-mark", "comma"} << 0 << 200000.0;
    }
}

// A German list of steels by their numbers, E grouped by thousands: the
// names are no numbers of the table's and tell nothing of E.
void TestCommandLine::materialNamesDoNotTell()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(double, modulus);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("steels.csv")),
              "name;modulus E;yield strength;section\n1.4301;200.000;230;solid round\n"
              "1.4571;200.000;240;solid round\n1.4404;200.000;220;solid round\n");
    const Run ran = run(dir.path(), QStringList{"--import-table", "werkstoff", "steels.csv"} + options, locale);
    QVERIFY2(ran.code == code, qPrintable(QStringLiteral("%1: %2").arg(ran.code).arg(ran.err)));
    const QMap<QString, double> moduli = storedModuli(dir.path());
    for (const char *name : {"1.4301", "1.4571", "1.4404"}) {
        if (modulus == 0)
            QVERIFY2(!moduli.contains(QString::fromLatin1(name)), name);
        else
            QCOMPARE(moduli.value(QString::fromLatin1(name)), modulus);
    }
    if (code != 0)
        QVERIFY2(ran.err.contains(QStringLiteral("200.000 is")), qPrintable(ran.err));
}

void TestCommandLine::exportGoesOnlyToAFile_data()
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : OutputTarget::kinds())
        QTest::newRow(name) << int(kind);
}

// Pointed at a pipe, a device, a folder or a socket, the export refuses it
// as the import does, with exit 1, and leaves it as it was; a link is
// written through.
void TestCommandLine::exportGoesOnlyToAFile()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.csv")), "shaft distance\n1000\n812,5\n");
    QCOMPARE(run(dir.path(), {"--import-table", "maschine", "a.csv"}).code, 0);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    const OutputTarget target(OutputTarget::Kind(kind), dir.filePath(QStringLiteral("target")));
    if (!target.problem().isEmpty())
        QSKIP(qPrintable(target.problem()));
    const Run ran = run(dir.path(), {"--export-table", "maschine", target.path()});
    const QString name = QFileInfo(target.path()).fileName();
    if (target.refusal().isEmpty()) {
        QVERIFY2(ran.code == 0, qPrintable(ran.err));
        QCOMPARE(ran.out, QStringLiteral("records written to %1: 2\n").arg(name));
        QCOMPARE(target.written(), QByteArray("shaft distance\r\n1000\r\n812.5\r\n"));
    } else {
        QCOMPARE(ran.code, 1);
        QVERIFY2(ran.err.contains(QStringLiteral("%1: not written (%2)").arg(name, target.refusal())), qPrintable(ran.err));
        QCOMPARE(ran.out, QString());
    }
    QString changed;
    QVERIFY2(target.unchanged(&changed), qPrintable(changed));
}

void TestCommandLine::standardStreamsForADash_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("csv"); // the export of 1000 and 812.5
    QTest::newRow("C") << "C" << QByteArray("shaft distance\r\n1000\r\n812.5\r\n");
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << QByteArray("shaft distance\r\n1000\r\n812,5\r\n");
}

// "-": the import reads standard input, the export writes standard output
// with nothing but the table, its summary on standard error.
void TestCommandLine::standardStreamsForADash()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, csv);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    const Run imported = run(dir.path(), {"--import-table", "maschine", "-"}, locale, "shaft distance\n1000\n812,5\n");
    QVERIFY2(imported.code == 0, qPrintable(imported.err));
    QVERIFY2(imported.out.startsWith(QStringLiteral("records stored: 2,")), qPrintable(imported.out));
    QCOMPARE(stored(dir.path()), (Values{1000, 812.5}));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("-"))));

    const Run exported = run(dir.path(), {"--export-table", "maschine", "-"}, locale);
    QVERIFY2(exported.code == 0, qPrintable(exported.err));
    QCOMPARE(exported.out.toUtf8(), csv);
    QVERIFY2(exported.err.contains(QStringLiteral("records written to standard output: 2")), qPrintable(exported.err));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("-"))));

    // An undecidable file on standard input is refused as any file, and
    // named.
    const Run undecided = run(dir.path(), {"--import-table", "maschine", "-"}, locale, "shaft distance\n1.500\n");
    QCOMPARE(undecided.code, 1);
    QVERIFY2(undecided.err.contains(QStringLiteral("1500 with a decimal comma")), qPrintable(undecided.err));
    const Run named = run(dir.path(), {"--import-table", "maschine", "-", "--decimal-mark", "comma"}, locale,
                          "shaft distance\n1.500\n");
    QVERIFY2(named.code == 0, qPrintable(named.err));
    QCOMPARE(stored(dir.path()), (Values{1000, 812.5, 1500}));
    const Run empty = run(dir.path(), {"--import-table", "maschine", "-"}, locale);
    QCOMPARE(empty.code, 1);
    QVERIFY2(empty.err.contains(QStringLiteral("standard input: the file is empty")), qPrintable(empty.err));
}

void TestCommandLine::groupedModuliNeverReadSmall_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("modulus"); // 0: nothing stored

    const QByteArray betweenCommas("name,modulus E,yield strength,section\n1.4301,200.000,230,tube\n");
    for (const QString &locale : Locales) {
        const QByteArray in = locale.toLatin1();
        // No comma in the unquoted values, yet "200.000" may group.
        QTest::addRow("',' between values: refused, %s", in.constData()) << locale << betweenCommas << QStringList{}
                                                                         << 1 << 0.0;
        QTest::addRow("',' between values, named comma, %s", in.constData())
            << locale << betweenCommas << QStringList{"--decimal-mark", "comma"} << 0 << 200000.0;
        // The height tells the decimal comma: the points group E.
        QTest::addRow("a comma told by the height, %s", in.constData())
            << locale << QByteArray("name;modulus E;yield strength;section;height\n1.4301;200.000;230;tube;42,4\n")
            << QStringList{} << 0 << 200000.0;
        // (A modulus grouped twice is no metal's: the table refuses it.)
        QTest::addRow("a comma told by a grouped height, %s", in.constData())
            << locale << QByteArray("name;modulus E;yield strength;section;height\n1.4301;195.000;230;tube;1.042,4\n")
            << QStringList{} << 0 << 195000.0;
        QTest::addRow("a point told, E grouped in quotes, %s", in.constData())
            << locale << QByteArray("name,modulus E,yield strength,section\n1.4301,\"200,000\",230.5,tube\n")
            << QStringList{} << 0 << 200000.0;
    }
}

// Moduli grouped by thousands are stored whole or asked about, never read
// a thousand times too small.
void TestCommandLine::groupedModuliNeverReadSmall()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(double, modulus);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("steels.csv")), bytes);
    const Run ran = run(dir.path(), QStringList{"--import-table", "werkstoff", "steels.csv"} + options, locale);
    QVERIFY2(ran.code == code, qPrintable(QStringLiteral("%1: %2").arg(ran.code).arg(ran.err)));
    const QMap<QString, double> moduli = storedModuli(dir.path());
    if (modulus == 0) {
        QVERIFY(!moduli.contains(QStringLiteral("1.4301")));
        QVERIFY2(ran.err.contains(QStringLiteral("the file does not show its decimal mark")), qPrintable(ran.err));
    } else {
        QCOMPARE(moduli.value(QStringLiteral("1.4301")), modulus);
    }
}

// A script's pipe hands the table over in pieces, as the writer sends
// them: every piece is read, the last value whole.
void TestCommandLine::standardInputReadToItsEnd()
{
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(ARCOVAN_PROGRAM), {"--import-table", "maschine", "-"});
    QVERIFY(program.waitForStarted());
    Values expected;
    const QList<QByteArray> pieces{"shaft distance\n1000\n84", "02,5\n", "700\n", "650,2", "5\n"};
    for (const QByteArray &piece : pieces) {
        program.write(piece);
        QVERIFY(program.waitForBytesWritten(5000));
        QTest::qWait(150);
    }
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitCode() == 0, qPrintable(err));
    QCOMPARE(stored(dir.path()), (Values{1000, 8402.5, 700, 650.25}));
}

void TestCommandLine::standardInputTooLargeRefused()
{
    QTemporaryDir dir;
    QByteArray bytes("shaft distance\n");
    const QByteArray line("1000\n");
    bytes.reserve(33 * 1024 * 1024);
    while (bytes.size() <= 32 * 1024 * 1024)
        bytes += line;
    const Run ran = run(dir.path(), {"--import-table", "maschine", "-"}, QStringLiteral("C"), bytes);
    QCOMPARE(ran.code, 1);
    QVERIFY2(ran.err.contains(QStringLiteral("too large for a table")), qPrintable(ran.err));
    QCOMPARE(stored(dir.path()), Values{});
}

// "< folder": standard input is a folder, not an empty file.
void TestCommandLine::standardInputAFolder()
{
    QTemporaryDir dir;
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(dir.path());
    shell.setStandardInputFile(dir.path());
    shell.start(QStringLiteral(ARCOVAN_PROGRAM), {"--import-table", "maschine", "-"});
    QVERIFY(shell.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
    QCOMPARE(shell.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("standard input: it is a folder, not a file")), qPrintable(err));
}

// Standard output that takes nothing: the export says so and fails.
void TestCommandLine::standardOutputFull()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.csv")), "shaft distance\n1000\n812,5\n");
    QCOMPARE(run(dir.path(), {"--import-table", "maschine", "a.csv"}).code, 0);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(ARCOVAN_PROGRAM), {"--export-table", "maschine", "-"});
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("standard output: not written (No space left on device)")), qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral("records written")), qPrintable(err));
}

// An empty FILE (a script's variable left unset) is a usage error.
void TestCommandLine::exportToAnEmptyName()
{
    QTemporaryDir dir;
    const Run ran = run(dir.path(), {"--export-table", "maschine", ""});
    QCOMPARE(ran.code, 2);
    QVERIFY2(ran.err.contains(QStringLiteral("the file's name is empty")), qPrintable(ran.err));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// /dev/stdout of a script piping the export on is a pipe: refused as one,
// and the operator is told of "-".
void TestCommandLine::standardOutputThroughItsPath()
{
    QTemporaryDir dir;
    const Run ran = run(dir.path(), {"--export-table", "maschine", "/dev/stdout"});
    QCOMPARE(ran.code, 1);
    QVERIFY2(ran.err.contains(QStringLiteral("stdout: not written (it is a named pipe, not a file)")), qPrintable(ran.err));
    QVERIFY2(ran.err.contains(QStringLiteral("write to - for standard output")), qPrintable(ran.err));
    QCOMPARE(ran.out, QString());
}

void TestCommandLine::importTwiceStoresOnce()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.csv")), "shaft distance\n1000\n812,5\n");
    const QStringList import{"--import-table", "maschine", "a.csv"};
    QCOMPARE(run(dir.path(), import).code, 0);
    const Run again = run(dir.path(), import);
    QCOMPARE(again.code, 0);
    QVERIFY2(again.out.startsWith(QStringLiteral("records stored: 0, already in the table: 2")), qPrintable(again.out));
    QCOMPARE(stored(dir.path()), (Values{1000, 812.5}));
    // Exported and imported again: nothing new.
    QCOMPARE(run(dir.path(), {"--export-table", "maschine", "out.csv"}).code, 0);
    QVERIFY(run(dir.path(), {"--import-table", "maschine", "out.csv"}).out.contains("already in the table: 2"));
}

void TestCommandLine::accessTableImported_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString &locale : Locales)
        QTest::newRow(qPrintable(locale)) << locale;
}

void TestCommandLine::accessTableImported()
{
    QFETCH(QString, locale);
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    const Run ran = run(dir.path(),
                        {"--import-table", "maschine", nwind, "--source-table", "Products", "--column",
                         "shaft distance=UnitPrice"},
                        locale);
    QVERIFY2(ran.code == 0, qPrintable(ran.err));
    const Values values = stored(dir.path());
    QCOMPARE(values.size(), 62); // 77 products, equal prices once
    QCOMPARE(values.mid(0, 4), (Values{18, 19, 10, 22}));
    QVERIFY(values.contains(21.35));
}

void TestCommandLine::materialsExportedAtFirstUse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line"); // one record as the file must hold it

    QTest::newRow("C") << "C" << "S235 tube 40 × 3,210000,235,tube,40,,3,,,plateau";
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << "S235 tube 42.4 × 2.6;210000;235;tube;42,4;;2,6;;;plateau";
    QTest::newRow("C, stainless with its curve")
        << "C" << "stainless 1.4301 tube 42.4 × 2,200000,230,tube,42.4,,2,540,7,rounded";
    QTest::newRow("de_DE.UTF-8, aluminium with its curve")
        << "de_DE.UTF-8" << "aluminium EN AW-6060 T66 tube 40 × 2;70000;150;tube;40;;2;195;16;rounded";
}

// With no table yet, the export makes it as the first opening does: with
// the common grades, which it writes.
void TestCommandLine::materialsExportedAtFirstUse()
{
    QFETCH(QString, locale);
    QFETCH(QString, line);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    const Run ran = run(dir.path(), {"--export-table", "werkstoff", "grades.csv"}, locale);
    QVERIFY2(ran.code == 0, qPrintable(ran.err));
    QFile file(dir.filePath(QStringLiteral("grades.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 5);
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
    QVERIFY2(ran.out.startsWith(QStringLiteral("records written to grades.csv: %1").arg(lines.size() - 1)), qPrintable(ran.out));
    QCOMPARE(storedMaterials(dir.path()).size(), lines.size() - 1);
}

// A list of another program with Rm, n and the curve under its own
// names, the columns named on the command line: stored as numbers in the
// list's decimal mark and the curve's word.
void TestCommandLine::materialCurvesByNamedColumns_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("C") << "C"
                       << QByteArray("Werkstoff,E,Rp,Form,D,s,Rm,n,Kurve\n1.4571 tube 33.7 × 2,200000,240.5,tube,33.7,2,"
                                     "530.5,7.25,rounded\n");
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                 << QByteArray("Werkstoff;E;Rp;Form;D;s;Rm;n;Kurve\n1.4571 tube 33,7 × 2;200000;240,5;tube;"
                                               "33,7;2;530,5;7,25;rounded\n");
}

void TestCommandLine::materialCurvesByNamedColumns()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("list.csv")), bytes);
    const QStringList columns{"name=Werkstoff", "modulus E=E",         "yield strength=Rp", "section=Form", "height=D",
                              "wall=s",         "tensile strength=Rm", "exponent n=n",      "curve=Kurve"};
    QStringList arguments{"--import-table", "werkstoff", "list.csv"};
    for (const QString &column : columns)
        arguments << QStringLiteral("--column") << column;
    const Run ran = run(dir.path(), arguments, locale);
    QVERIFY2(ran.code == 0, qPrintable(ran.err));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("curves"));
    const auto remove = qScopeGuard([&] {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("curves"));
    });
    db.setDatabaseName(dir.filePath(QStringLiteral("werkstoff.mdb")));
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("SELECT \"yield strength\", \"tensile strength\", \"exponent n\", curve FROM werkstoff "
                                      "WHERE name LIKE '1.4571%'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toDouble(), 240.5);
    QCOMPARE(query.value(1).toDouble(), 530.5);
    QCOMPARE(query.value(2).toDouble(), 7.25);
    QCOMPARE(query.value(3).toString(), QStringLiteral("rounded"));
    QVERIFY(!query.next());
}

void TestCommandLine::accessTableIntoTheMaterials()
{
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    QTemporaryDir dir;
    const Run ran = run(dir.path(), {"--import-table", "werkstoff", nwind, "--source-table", "Products", "--column",
                                     "name=ProductName", "--column", "yield strength=UnitPrice"});
    QVERIFY2(ran.code == 0, qPrintable(ran.err));
    // The names come as texts, the prices as numbers, after the grades the
    // table starts with.
    const QList<QPair<QString, double>> materials = storedMaterials(dir.path());
    QVERIFY(materials.contains(qMakePair(QStringLiteral("S235 tube 40 × 3"), 235.0)));
    QVERIFY(materials.contains(qMakePair(QStringLiteral("Chai"), 18.0)));
    QVERIFY(materials.contains(qMakePair(QStringLiteral("Alice Mutton"), 39.0)));
    QVERIFY2(ran.out.startsWith(QStringLiteral("records stored: 77,")), qPrintable(ran.out));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
