#include "eingang.h"
#include "field.h"
#include "guitest.h"
#include "refdatatesting.h"
#include "regularfile.h"
#include "tabledefinitions.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

#include <sys/stat.h>

#include <memory>

using namespace RefdataTesting;

namespace {

// The materials table, reached through the material dialog: a text name
// and section beside the numbers, the fields in the table's order.
const QString MaterialsButton = QStringLiteral("material/werkstoffe");
const QString MaterialsDialog = QStringLiteral("frmm/frmwerkstoff");
const QStringList MaterialFields = TableDefinitions::materials().fields;
const QStringList MaterialEntries{"werkstoff", "modul",  "streckgrenze", "querschnitt", "hoehe",
                                  "breite",    "wand",   "zugfestigkeit", "exponent",   "kurve"};
// OK puts the name and the height on the job sheet.
const QStringList MaterialSheetFields{"txtwerkstoff", "", "", "", "txtmat", "", "", "", "", ""};

// A record of this value in every field, as text in a text field.
QVariantList recordOf(const QString &table, const QStringList &fields, double value)
{
    QVariantList record;
    for (const QString &field : fields)
        record << (isTextField(table, field) ? QVariant(QString::number(value)) : QVariant(value));
    return record;
}

// The program's table in this file.
QString tableOf(const QString &file)
{
    for (const TableDefinition &definition : TableDefinitions::all()) {
        if (definition.file == file)
            return definition.table;
    }
    return QString();
}

// The first field a CREATE TABLE statement makes, or nothing.
QString firstFieldMade(const QString &statement)
{
    static const QRegularExpression field(QStringLiteral(R"(^CREATE TABLE [^(]+\(("?)([^",]+)\1 )"));
    return field.match(statement).captured(2);
}

} // namespace

class TestReferenceTables : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pickingARowShowsItsValues_data();
    void pickingARowShowsItsValues();
    void newThenOkPutsAnEmptyText();
    void newRecordIsStoredWhenAnotherRowIsPicked();
    void deleteRemovesTheCurrentRecordOnly_data();
    void deleteRemovesTheCurrentRecordOnly();
    void newRecordDeletedIsNotStored_data();
    void newRecordDeletedIsNotStored();
    void missingFileIsCreatedEmpty_data();
    void missingFileIsCreatedEmpty();
    void unusableFileIsLeftAlone_data();
    void unusableFileIsLeftAlone();
    void readOnlyFileShowsItsRecordsAndKeepsThem();
    void lockedFileShowsItsRecordsAndSkipsChanges();
    void numbersInTheOperatorsFormat_data();
    void numbersInTheOperatorsFormat();
    void storedNumbersShowAsFieldText_data();
    void storedNumbersShowAsFieldText();
    void textThatIsNoNumberIsRefused_data();
    void textThatIsNoNumberIsRefused();
    void pendingEditIsSavedWhenTheDialogCloses_data();
    void pendingEditIsSavedWhenTheDialogCloses();
    void tableWithoutKeyAndWithFurtherColumns();
    void twinRecordsAreChangedAndDeletedOneAtATime_data();
    void twinRecordsAreChangedAndDeletedOneAtATime();
    void twinsInEveryTable_data();
    void twinsInEveryTable();
    void recordsThatCannotBeToldApartAreNotChanged();
    void threeDialogsOpenAtOnce();
    void longTableIsFetchedAsTheGridScrolls();
};

// The same cases run against the files and, with ARCOVAN_TEST_TABLES=server,
// against the tables on a PostgreSQL server; a case about files alone
// skips there.
void TestReferenceTables::initTestCase()
{
    if (onServer() && !useServerTables(QStringLiteral("arcovan_referencetables")))
        QSKIP(qPrintable(serverMissing()));
}

void TestReferenceTables::init()
{
    enterTemporaryDir();
    clearServerTables();
}

void TestReferenceTables::cleanup()
{
    leaveTemporaryDir();
}

void TestReferenceTables::pickingARowShowsItsValues_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Records>("stored");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("sheetFields"); // of each entry, empty for one not on the sheet
    QTest::addColumn<int>("picked");
    QTest::addColumn<QList<QStringList>>("shown"); // the grid, and the picked row in the fields

    QTest::newRow("machines 1000 and 1250, the second picked")
        << "maschine" << "frmmas" << "maschine.mdb" << "maschine" << ShaftDistance << Records{{1000}, {1250}}
        << QStringList{"maschine"} << QStringList{"txtmas"} << 1 << QList<QStringList>{{"1000"}, {"1250"}};
    QTest::newRow("machines in no order keep the table's order")
        << "maschine" << "frmmas" << "maschine.mdb" << "maschine" << ShaftDistance
        << Records{{1250}, {400}, {812.5}} << QStringList{"maschine"} << QStringList{"txtmas"} << 2
        << QList<QStringList>{{"1250"}, {"400"}, {"812.5"}};
    QTest::newRow("rolls 150 and 82.5, the second picked")
        << "rolle" << "frmrol" << "walzen.mdb" << "walzen" << QStringList{"radius"} << Records{{150}, {82.5}}
        << QStringList{"rolle"} << QStringList{"txtrolle"} << 1 << QList<QStringList>{{"150"}, {"82.5"}};
    QTest::newRow("gauges: one record fills both fields")
        << "werkzeug" << "frmwkz" << "test.mdb" << "Tabelle1"
        << QStringList{"brigde length", "bridge thickn"} << Records{{200, 5}, {300, 6.5}}
        << QStringList{"bruecke", "abzug"} << QStringList{"txtbruecke", "txtabzug"} << 1
        << QList<QStringList>{{"200", "5"}, {"300", "6.5"}};
    QTest::newRow("materials: one record fills the ten fields, name and height go to the sheet")
        << MaterialsButton << MaterialsDialog << "werkstoff.mdb" << "werkstoff" << MaterialFields
        << Records{{QStringLiteral("S235 rectangular tube 40 × 20 × 2"), 210000, 235, QStringLiteral("rectangular tube"), 40, 20, 2,
                    360, QVariant(), QStringLiteral("plateau")},
                   {QStringLiteral("1.4301 rectangular tube 60 × 40 × 2.5"), 200000, 230, QStringLiteral("rectangular tube"), 60,
                    40, 2.5, 540, 7, QStringLiteral("rounded")}}
        << MaterialEntries << MaterialSheetFields << 1
        << QList<QStringList>{{"S235 rectangular tube 40 × 20 × 2", "210000", "235", "rectangular tube", "40", "20", "2", "360", "",
                               "plateau"},
                              {"1.4301 rectangular tube 60 × 40 × 2.5", "200000", "230", "rectangular tube", "60", "40", "2.5",
                               "540", "7", "rounded"}};
}

void TestReferenceTables::pickingARowShowsItsValues()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(Records, stored);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, sheetFields);
    QFETCH(int, picked);
    QFETCH(QList<QStringList>, shown);

    createTable(file, table, fields, stored);
    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(window);
    QCOMPARE(gridRows(window), shown);
    QCOMPARE(status(window), QString());
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entry(window, qPrintable(entries[i])), shown.first()[i]);

    pickRow(window, picked);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entry(window, qPrintable(entries[i])), shown[picked][i]);
    confirm(window);
    for (int i = 0; i < entries.size(); ++i) {
        if (!sheetFields[i].isEmpty())
            QCOMPARE(main->text(sheetFields[i]), shown[picked][i]);
    }
    QCOMPARE(plainNulls(records(file, table, fields)), plainNulls(stored));
}

void TestReferenceTables::newThenOkPutsAnEmptyText()
{
    machines({{1000}, {1250}});
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    click(window, "neu");
    QCOMPARE(entry(window, "maschine"), QString());
    QCOMPARE(QApplication::focusWidget(), control<QTableView>(window, "DataGrid1"));
    QCOMPARE(gridRows(window).size(), 3);
    confirm(window);

    QCOMPARE(main->text(QStringLiteral("txtmas")), QString());
    QVERIFY(main->isShown(QStringLiteral("lbmas")));
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));
}

void TestReferenceTables::newRecordIsStoredWhenAnotherRowIsPicked()
{
    machines({{1000}, {1250}});
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    click(window, "neu");
    typeInto(window, "maschine", QStringLiteral("900"));
    pickRow(window, 0);

    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}, {900}}));
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}, {"900"}}));
    pickRow(window, 2);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("900"));
}

void TestReferenceTables::deleteRemovesTheCurrentRecordOnly_data()
{
    QTest::addColumn<Records>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed"); // empty: nothing typed
    QTest::addColumn<Records>("left");
    QTest::addColumn<QString>("shownAfter");

    QTest::newRow("1000 changed to 1010, then deleted") << Records{{1000}, {1250}} << 0 << "1010" << Records{{1250}} << "1250";
    QTest::newRow("two records of 1000: only one goes")
        << Records{{1000}, {1000}, {1250}} << 0 << "" << Records{{1000}, {1250}} << "1000";
    QTest::newRow("the second of two equal records")
        << Records{{1250}, {1000}, {1000}} << 1 << "" << Records{{1250}, {1000}} << "1000";
    QTest::newRow("the last record: the one before becomes current")
        << Records{{1000}, {1250}} << 1 << "" << Records{{1000}} << "1000";
    QTest::newRow("the only record: the field shows 0") << Records{{1000}} << 0 << "" << Records{} << "0";
}

void TestReferenceTables::deleteRemovesTheCurrentRecordOnly()
{
    QFETCH(Records, stored);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(Records, left);
    QFETCH(QString, shownAfter);

    machines(stored);
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    pickRow(window, row);
    if (!typed.isEmpty())
        typeInto(window, "maschine", typed);
    click(window, "loeschen");

    QCOMPARE(machineRecords(), left);
    QCOMPARE(gridRows(window).size(), left.size());
    QCOMPARE(entry(window, "maschine"), shownAfter);
    QCOMPARE(status(window), QString());
}

void TestReferenceTables::newRecordDeletedIsNotStored_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("nothing typed") << "";
    QTest::newRow("900 typed") << "900";
}

void TestReferenceTables::newRecordDeletedIsNotStored()
{
    QFETCH(QString, typed);

    machines({{1000}, {1250}});
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    click(window, "neu");
    if (!typed.isEmpty())
        typeInto(window, "maschine", typed);
    click(window, "loeschen");

    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));
}

void TestReferenceTables::missingFileIsCreatedEmpty_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("sheetFields"); // of each entry, empty for one not on the sheet
    QTest::addColumn<Records>("first");           // the records the table is made with

    QTest::newRow("maschine.mdb") << "maschine" << "frmmas" << "maschine.mdb" << "maschine" << ShaftDistance
                                  << QStringList{"maschine"} << QStringList{"txtmas"} << Records{};
    QTest::newRow("walzen.mdb") << "rolle" << "frmrol" << "walzen.mdb" << "walzen" << QStringList{"radius"}
                                << QStringList{"rolle"} << QStringList{"txtrolle"} << Records{};
    QTest::newRow("test.mdb") << "werkzeug" << "frmwkz" << "test.mdb" << "Tabelle1"
                              << QStringList{"brigde length", "bridge thickn"} << QStringList{"bruecke", "abzug"}
                              << QStringList{"txtbruecke", "txtabzug"} << Records{};
    // The materials table is made with the common grades.
    QTest::newRow("werkstoff.mdb, made with the common grades")
        << MaterialsButton << MaterialsDialog << "werkstoff.mdb" << "werkstoff" << MaterialFields << MaterialEntries
        << MaterialSheetFields << plainNulls(TableDefinitions::materials().firstRecords);
}

// A missing table is made as the program makes it: empty, or with its
// first records, which the dialog shows, the first of them in its fields.
void TestReferenceTables::missingFileIsCreatedEmpty()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, sheetFields);
    QFETCH(Records, first);

    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(window);
    QVERIFY(onServer() || QFile::exists(file));
    const QList<QStringList> made = gridRows(window);
    QCOMPARE(made.size(), first.size());
    QCOMPARE(status(window), QString());
    QStringList shown;
    for (int i = 0; i < entries.size(); ++i)
        shown << (first.isEmpty() ? QStringLiteral("0") : made.first().value(i));
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entry(window, qPrintable(entries[i])), shown[i]);
    confirm(window);
    for (int i = 0; i < sheetFields.size(); ++i) {
        if (!sheetFields[i].isEmpty())
            QCOMPARE(main->text(sheetFields[i]), shown[i]);
    }
    QCOMPARE(plainNulls(records(file, table, fields)), first);

    // The first record of a fresh installation, through "new".
    window = press(*main, qPrintable(button), qPrintable(dialog));
    click(window, "neu");
    QVariantList added = recordOf(table, fields, 125);
    QStringList addedShown(fields.size(), QStringLiteral("125"));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A material's section is chosen, and E is a metal's (125 N/mm² is refused).
        if (fields[i] == u"section") {
            choose(window, qPrintable(entries[i]), QStringLiteral("tube"));
            added[i] = addedShown[i] = QStringLiteral("tube");
        } else if (fields[i] == u"modulus E") {
            typeInto(window, qPrintable(entries[i]), QStringLiteral("125000"));
            added[i] = 125000.0;
            addedShown[i] = QStringLiteral("125000");
        } else if (fields[i] == u"tensile strength") {
            // Rm above the yield strength of 125, n of a metal.
            typeInto(window, qPrintable(entries[i]), QStringLiteral("250"));
            added[i] = 250.0;
            addedShown[i] = QStringLiteral("250");
        } else if (fields[i] == u"exponent n") {
            typeInto(window, qPrintable(entries[i]), QStringLiteral("12.5"));
            added[i] = 12.5;
            addedShown[i] = QStringLiteral("12.5");
        } else if (fields[i] == u"curve") {
            choose(window, qPrintable(entries[i]), QStringLiteral("rounded"));
            added[i] = addedShown[i] = QStringLiteral("rounded");
        } else {
            typeInto(window, qPrintable(entries[i]), QStringLiteral("125"));
        }
    }
    confirm(window);
    QCOMPARE(plainNulls(records(file, table, fields)), first + Records{added});

    // The key column is there and the grid hides it.
    QCOMPARE(records(file, table, {QStringLiteral("ID")}).size(), first.size() + 1);
    window = press(*main, qPrintable(button), qPrintable(dialog));
    QCOMPARE(gridRows(window), made + QList<QStringList>{addedShown});
}

void TestReferenceTables::unusableFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content"); // SQL making the file, or "garbage", "empty" or "pipe"
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("sheetField");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QStringList>("texts"); // the entries of texts: without a record they show nothing, the others 0

    QTest::newRow("test.mdb of garbage bytes")
        << "werkzeug" << "frmwkz" << "test.mdb" << "garbage" << QStringList{"bruecke", "abzug"} << "txtbruecke"
        << "test.mdb: not a database file" << QStringList{};
    QTest::newRow("walzen.mdb without the table walzen")
        << "rolle" << "frmrol" << "walzen.mdb" << "CREATE TABLE rollen (radius REAL)" << QStringList{"rolle"}
        << "txtrolle" << "walzen.mdb: no table walzen" << QStringList{};
    QTest::newRow("test.mdb with the bridge length spelt right")
        << "werkzeug" << "frmwkz" << "test.mdb"
        << "CREATE TABLE \"Tabelle1\" (\"bridge length\" REAL, \"bridge thickn\" REAL)" << QStringList{"bruecke", "abzug"}
        << "txtbruecke" << "test.mdb: no field \"brigde length\" in table Tabelle1" << QStringList{};
    QTest::newRow("maschine.mdb of no bytes") << "maschine" << "frmmas" << "maschine.mdb" << "empty"
                                              << QStringList{"maschine"} << "txtmas" << "maschine.mdb: no table maschine"
                                              << QStringList{};
    // Opened, a pipe nobody writes to would hold the program for ever.
    QTest::newRow("walzen.mdb a named pipe") << "rolle" << "frmrol" << "walzen.mdb" << "pipe" << QStringList{"rolle"}
                                             << "txtrolle" << "walzen.mdb: it is a named pipe, not a file"
                                             << QStringList{};
    QTest::newRow("werkstoff.mdb with a table werkstoff of another program, a name and a height alone")
        << MaterialsButton << MaterialsDialog << "werkstoff.mdb"
        << "CREATE TABLE \"werkstoff\" (name TEXT, height REAL)" << MaterialEntries << "txtwerkstoff"
        << "werkstoff.mdb: no field \"modulus E\" in table werkstoff"
        << QStringList{"werkstoff", "querschnitt", "kurve"};
}

void TestReferenceTables::unusableFileIsLeftAlone()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QStringList, entries);
    QFETCH(QString, sheetField);
    QFETCH(QString, why);
    QFETCH(QStringList, texts);

    // On the server a missing table is made: there the cases of a table of
    // the program's name without one of its fields apply, the others are files.
    const QString table = tableOf(file);
    const QString madeField = firstFieldMade(content);
    if (onServer() && !content.startsWith(QStringLiteral("CREATE TABLE \"%1\" ").arg(table)))
        QSKIP("a case of files");
    if (onServer())
        why = noteStart(file, table) + why.section(QStringLiteral(": "), 1);
    const bool pipe = content == QLatin1String("pipe");
    if (pipe) {
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else if (content == QLatin1String("garbage") || content == QLatin1String("empty")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 0; content == QLatin1String("garbage") && i < 4096; ++i)
            f.putChar(char((i * 7919 + 13) % 251));
    } else {
        execute(file, content);
    }
    const QByteArray before = pipe ? QByteArray() : bytes(file);

    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(window);
    QCOMPARE(status(window), why);
    QCOMPARE(gridRows(window), QList<QStringList>{});
    for (const QString &name : entries)
        QCOMPARE(entry(window, qPrintable(name)), texts.contains(name) ? QString() : QStringLiteral("0"));
    click(window, "neu");
    click(window, "loeschen");
    typeInto(window, qPrintable(entries.first()), QStringLiteral("5"));
    confirm(window);

    QCOMPARE(main->text(sheetField), QStringLiteral("5"));
    if (pipe)
        QCOMPARE(RegularFile::kindOf(file), RegularFile::Kind::Pipe);
    else
        QCOMPARE(bytes(file), before);
    if (onServer())
        QCOMPARE(records(file, table, {madeField}), Records{});
}

void TestReferenceTables::readOnlyFileShowsItsRecordsAndKeepsThem()
{
    if (onServer())
        QSKIP("a case of files");
    machines({{1000}, {1250}});
    QVERIFY(QFile::setPermissions(Maschine, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto writable = qScopeGuard([] { QFile::setPermissions(Maschine, QFile::ReadOwner | QFile::WriteOwner); });
    const QByteArray before = bytes(Maschine);

    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    QVERIFY(status(window).startsWith(QStringLiteral("maschine.mdb: read-only")));
    pickRow(window, 1);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));

    click(window, "neu");
    click(window, "loeschen");
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));
    typeInto(window, "maschine", QStringLiteral("1300"));
    pickRow(window, 0);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    pickRow(window, 1);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));
    QVERIFY(status(window).startsWith(QStringLiteral("maschine.mdb: read-only")));

    // What the operator types still goes to the job sheet.
    typeInto(window, "maschine", QStringLiteral("1300"));
    confirm(window);
    QCOMPARE(main->text(QStringLiteral("txtmas")), QStringLiteral("1300"));
    QCOMPARE(bytes(Maschine), before);
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));
}

void TestReferenceTables::lockedFileShowsItsRecordsAndSkipsChanges()
{
    if (onServer())
        QSKIP("a case of files");
    machines({{1000}, {1250}});
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));

    {
        // Another program writes to the table and holds its lock.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(Maschine);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        typeInto(window, "maschine", QStringLiteral("1010"));
        pickRow(window, 1);
        QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));
        QVERIFY(status(window).startsWith(QStringLiteral("maschine.mdb: locked by another program")));
        click(window, "loeschen");
        QCOMPARE(gridRows(window).size(), 2);

        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));

    // Once the lock is gone, changes are saved again and the notice goes.
    pickRow(window, 0);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    typeInto(window, "maschine", QStringLiteral("1010"));
    pickRow(window, 1);
    QCOMPARE(machineRecords(), (Records{{1010}, {1250}}));
    QCOMPARE(status(window), QString());
}

void TestReferenceTables::numbersInTheOperatorsFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("comma: 12,5 is stored as 12.5") << QLocale(QLocale::German, QLocale::Germany) << "12,5" << 12.5 << "12,5";
    QTest::newRow("point: 12.5 is stored as 12.5") << QLocale(QLocale::English, QLocale::UnitedStates) << "12.5" << 12.5 << "12.5";
    QTest::newRow("comma: blanks around 812,25") << QLocale(QLocale::German, QLocale::Germany) << " 812,25 " << 812.25 << "812,25";
    QTest::newRow("comma: 1,0 shows as 1") << QLocale(QLocale::German, QLocale::Germany) << "1,0" << 1.0 << "1";
}

void TestReferenceTables::numbersInTheOperatorsFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);

    const QLocale previous;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    click(window, "neu");
    typeInto(window, "maschine", typed);
    confirm(window);
    QCOMPARE(main->text(QStringLiteral("txtmas")), typed);
    QCOMPARE(machineRecords(), Records{{stored}});

    window = press(*main, "maschine", "frmmas");
    QCOMPARE(entry(window, "maschine"), shown);
    QCOMPARE(gridRows(window), QList<QStringList>{{shown}});
    confirm(window);
    QCOMPARE(main->text(QStringLiteral("txtmas")), shown);
    QCOMPARE(machineRecords(), Records{{stored}});
}

void TestReferenceTables::storedNumbersShowAsFieldText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored"); // as SQL
    QTest::addColumn<QString>("shown");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("comma: a third, 15 digits") << german << "1.0/3" << "0,333333333333333";
    QTest::newRow("point: a third, 15 digits") << english << "1.0/3" << "0.333333333333333";
    QTest::newRow("point: 1E15 in exponent form") << english << "1e15" << "1E+15";
    QTest::newRow("point: a whole number stored as integer") << english << "1250" << "1250";
    QTest::newRow("comma: no digit grouping") << german << "123456.5" << "123456,5";
    QTest::newRow("empty value") << english << "NULL" << "";
    QTest::newRow("an infinity from another program shows nothing") << english << "1e999" << "";
    QTest::newRow("a negative infinity shows nothing") << german << "-1e999" << "";
}

void TestReferenceTables::storedNumbersShowAsFieldText()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    if (onServer() && stored.contains(u"e999"))
        stored = stored.startsWith(u'-') ? QStringLiteral("'-Infinity'") : QStringLiteral("'Infinity'");

    const QLocale previous;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

    machines({});
    execute(Maschine, QStringLiteral("INSERT INTO maschine (\"shaft distance\") VALUES (%1)").arg(stored));
    const QByteArray before = bytes(Maschine);
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(entry(window, "maschine"), shown);
    QCOMPARE(gridRows(window), QList<QStringList>{{shown}});
    confirm(window);
    QCOMPARE(main->text(QStringLiteral("txtmas")), shown);
    // Looking is no change: the record keeps what it holds.
    QCOMPARE(bytes(Maschine), before);
    QCOMPARE(machineRecords().size(), 1);
}

void TestReferenceTables::textThatIsNoNumberIsRefused_data()
{
    QTest::addColumn<bool>("newRecord");
    QTest::addColumn<QString>("typed");

    QTest::newRow("abc over the stored 1000") << false << "abc";
    QTest::newRow("abc typed into a new record") << true << "abc";
    // Past the double range: the column would take it as an infinity.
    QTest::newRow("1e400 over the stored 1000") << false << "1e400";
    QTest::newRow("-1e30918 typed into a new record") << true << "-1e30918";
}

void TestReferenceTables::textThatIsNoNumberIsRefused()
{
    QFETCH(bool, newRecord);
    QFETCH(QString, typed);

    // The table as the program makes it on its first run.
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    click(window, "neu");
    typeInto(window, "maschine", QStringLiteral("1000"));
    click(window, "neu");
    typeInto(window, "maschine", QStringLiteral("1250"));
    confirm(window);
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));

    window = press(*main, "maschine", "frmmas");
    if (newRecord)
        click(window, "neu");
    typeInto(window, "maschine", typed);
    pickRow(window, 1);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));
    QVERIFY(status(window).startsWith(noteStart(Maschine, QStringLiteral("maschine")) + QStringLiteral("not a number")));
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1250"}}));
    pickRow(window, 0);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    confirm(window);
    QCOMPARE(machineRecords(), (Records{{1000}, {1250}}));
}

void TestReferenceTables::pendingEditIsSavedWhenTheDialogCloses_data()
{
    QTest::addColumn<bool>("byEnd");
    QTest::addColumn<bool>("newRecord");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Records>("stored");

    QTest::newRow("1000 changed to 1010, OK") << false << false << "1010" << Records{{1010}, {1250}};
    QTest::newRow("1000 changed to 1010, END") << true << false << "1010" << Records{{1010}, {1250}};
    QTest::newRow("new record 900, OK") << false << true << "900" << Records{{1000}, {1250}, {900}};
    QTest::newRow("new record 900, END") << true << true << "900" << Records{{1000}, {1250}, {900}};
    QTest::newRow("new record left empty, OK") << false << true << "" << Records{{1000}, {1250}};
    QTest::newRow("new record left empty, END") << true << true << "" << Records{{1000}, {1250}};
}

void TestReferenceTables::pendingEditIsSavedWhenTheDialogCloses()
{
    QFETCH(bool, byEnd);
    QFETCH(bool, newRecord);
    QFETCH(QString, typed);
    QFETCH(Records, stored);

    machines({{1000}, {1250}});
    auto main = showMain();
    QPointer<QWidget> window = press(*main, "maschine", "frmmas");
    if (newRecord)
        click(window, "neu");
    if (!typed.isEmpty())
        typeInto(window, "maschine", typed);
    if (byEnd)
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("ende")), Qt::LeftButton);
    else
        click(window, "Command1");
    QTRY_VERIFY(window.isNull() || !window->isVisible());
    QCOMPARE(machineRecords(), stored);
}

void TestReferenceTables::tableWithoutKeyAndWithFurtherColumns()
{
    execute(Maschine, QStringLiteral("CREATE TABLE maschine (maker TEXT, \"shaft distance\" REAL, built INTEGER)"));
    execute(Maschine, QStringLiteral("INSERT INTO maschine VALUES ('Alpha', 1000, 1998), ('Beta', 1250, 2004)"));
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(gridRows(window), (QList<QStringList>{{"Alpha", "1000", "1998"}, {"Beta", "1250", "2004"}}));
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    pickRow(window, 1);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1250"));
    typeInto(window, "maschine", QStringLiteral("1260"));
    pickRow(window, 0);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1000"));
    // On the server a record without a key cannot be told from its twin:
    // the table is shown and not changed.
    const Records stored = onServer() ? Records{{QStringLiteral("Alpha"), 1000}, {QStringLiteral("Beta"), 1250}}
                                      : Records{{QStringLiteral("Alpha"), 1000}, {QStringLiteral("Beta"), 1260}};
    QCOMPARE(records(Maschine, QStringLiteral("maschine"), {QStringLiteral("maker"), QStringLiteral("shaft distance")}),
             stored);
    if (onServer())
        QCOMPARE(status(window), noteStart(Maschine, QStringLiteral("maschine")) + QStringLiteral("no key column, changes are not saved"));
}

void TestReferenceTables::twinRecordsAreChangedAndDeletedOneAtATime_data()
{
    QTest::addColumn<QString>("create");
    QTest::addColumn<QString>("fill");

    const QString twins = QStringLiteral("INSERT INTO maschine (\"shaft distance\") VALUES (1000), (1000), (1250)");
    QTest::newRow("no key") << "CREATE TABLE maschine (\"shaft distance\" REAL)" << twins;
    QTest::newRow("no key, the first name of the row id taken by a column")
        << "CREATE TABLE maschine (rowid TEXT, \"shaft distance\" REAL)" << twins;
    QTest::newRow("no key, two names of the row id taken")
        << "CREATE TABLE maschine (rowid TEXT, _rowid_ TEXT, \"shaft distance\" REAL)" << twins;
    QTest::newRow("a text key left empty in every record")
        << "CREATE TABLE maschine (code TEXT PRIMARY KEY, \"shaft distance\" REAL)" << twins;
    QTest::newRow("the length itself as a key of another type")
        << "CREATE TABLE maschine (\"shaft distance\" NUMERIC PRIMARY KEY, maker TEXT)"
        << "INSERT INTO maschine VALUES (NULL, 'x'), (NULL, 'x'), (1250, 'x')";
    QTest::newRow("an integer key of its own name")
        << "CREATE TABLE maschine (nr INTEGER PRIMARY KEY, \"shaft distance\" REAL)" << twins;
    QTest::newRow("a key of two columns")
        << "CREATE TABLE maschine (a INTEGER, b INTEGER, \"shaft distance\" REAL, PRIMARY KEY (a, b))"
        << "INSERT INTO maschine VALUES (1, 1, 1000), (1, 2, 1000), (2, 1, 1250)";
    QTest::newRow("without row ids, by its key")
        << "CREATE TABLE maschine (code TEXT PRIMARY KEY, \"shaft distance\" REAL) WITHOUT ROWID"
        << "INSERT INTO maschine VALUES ('a', 1000), ('b', 1000), ('c', 1250)";
}

// Two equal records in a table another program made: a change and a
// delete reach the record of the row, the twin stays as it was on disk.
void TestReferenceTables::twinRecordsAreChangedAndDeletedOneAtATime()
{
    QFETCH(QString, create);
    QFETCH(QString, fill);
    // Files of other programs and SQLite's row id; on the server a table
    // without a key of its own is shown and not changed.
    if (onServer())
        QSKIP("a case of files");

    execute(Maschine, create);
    execute(Maschine, fill);
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    const bool fromNull = create.contains(QStringLiteral("NUMERIC PRIMARY KEY"));

    pickRow(window, 1);
    typeInto(window, "maschine", QStringLiteral("1010"));
    pickRow(window, 0);
    Records stored = machineRecords();
    if (fromNull && stored.value(0).value(0).isNull())
        stored[0][0] = QVariant(); // SQLite's NULL, of whatever type the driver gives it
    QCOMPARE(stored, (Records{{fromNull ? QVariant() : QVariant(1000)}, {1010}, {1250}}));
    QCOMPARE(entry(window, "maschine"), fromNull ? QString() : QStringLiteral("1000"));
    pickRow(window, 1);
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1010"));

    pickRow(window, 0);
    click(window, "loeschen");
    QCOMPARE(machineRecords(), (Records{{1010}, {1250}}));
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1010"));
    QCOMPARE(status(window), QString());
    confirm(window);
    QCOMPARE(main->text(QStringLiteral("txtmas")), QStringLiteral("1010"));
}

void TestReferenceTables::twinsInEveryTable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("entry");

    QTest::newRow("rolls") << "rolle" << "frmrol" << "walzen.mdb" << "walzen" << QStringList{"radius"} << "rolle";
    QTest::newRow("gauge, bridge length") << "werkzeug" << "frmwkz" << "test.mdb" << "Tabelle1"
                                          << QStringList{"brigde length", "bridge thickn"} << "bruecke";
    QTest::newRow("gauge, bridge thickness") << "werkzeug" << "frmwkz" << "test.mdb" << "Tabelle1"
                                             << QStringList{"brigde length", "bridge thickn"} << "abzug";
    // The name is a text: the twins are "50", the changed one "55".
    QTest::newRow("materials, name") << MaterialsButton << MaterialsDialog << "werkstoff.mdb" << "werkstoff"
                                     << MaterialFields << "werkstoff";
}

void TestReferenceTables::twinsInEveryTable()
{
    if (onServer())
        QSKIP("a case of files: on the server a table without a key is not changed");
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QString, entry);

    const QVariantList twin = recordOf(table, fields, 50);
    const QVariantList other = recordOf(table, fields, 60);
    createTable(file, table, fields, {twin, twin, other}, false);
    auto main = showMain();
    QWidget *window = press(*main, button.toLatin1(), dialog.toLatin1());
    const QByteArray name = entry.toLatin1();
    const qsizetype changed = entry == QStringLiteral("abzug") ? fields.size() - 1 : 0;
    QVariantList edited = twin;
    edited[changed] = recordOf(table, fields, 55).at(changed);

    pickRow(window, 1);
    typeInto(window, name, QStringLiteral("55"));
    pickRow(window, 2);
    QCOMPARE(records(file, table, fields), (Records{twin, edited, other}));
    pickRow(window, 0);
    click(window, "loeschen");
    QCOMPARE(records(file, table, fields), (Records{edited, other}));
    QCOMPARE(::entry(window, name), QStringLiteral("55"));
}

// A view can hold equal records with nothing to tell them apart: it is
// shown and never changed, and the dialog's note says why.
void TestReferenceTables::recordsThatCannotBeToldApartAreNotChanged()
{
    if (onServer())
        QSKIP("a case of files: on the server a table without a key is not changed");
    execute(Maschine, QStringLiteral("CREATE TABLE lengths (\"shaft distance\" REAL)"));
    execute(Maschine, QStringLiteral("INSERT INTO lengths VALUES (1000), (1000), (1250)"));
    execute(Maschine, QStringLiteral("CREATE VIEW maschine AS SELECT \"shaft distance\" FROM lengths"));
    execute(Maschine, QStringLiteral("CREATE TRIGGER change INSTEAD OF UPDATE ON maschine BEGIN "
                                     "UPDATE lengths SET \"shaft distance\" = new.\"shaft distance\" "
                                     "WHERE \"shaft distance\" = old.\"shaft distance\"; END"));
    execute(Maschine, QStringLiteral("CREATE TRIGGER remove INSTEAD OF DELETE ON maschine BEGIN "
                                     "DELETE FROM lengths WHERE \"shaft distance\" = old.\"shaft distance\"; END"));
    const QByteArray before = bytes(Maschine);
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1000"}, {"1250"}}));
    auto *note = control<QLabel>(window, "tableStatus");
    QVERIFY(note->isVisible());
    QCOMPARE(note->toolTip(), QStringLiteral("maschine.mdb: records cannot be told apart, changes are not saved"));

    pickRow(window, 1);
    typeInto(window, "maschine", QStringLiteral("1010"));
    pickRow(window, 0);
    click(window, "loeschen");
    click(window, "neu");
    QCOMPARE(gridRows(window), (QList<QStringList>{{"1000"}, {"1000"}, {"1250"}}));
    QCOMPARE(records(Maschine, QStringLiteral("lengths"), ShaftDistance), (Records{{1000}, {1000}, {1250}}));
    QVERIFY(note->isVisible());
    confirm(window);
    QCOMPARE(bytes(Maschine), before);
}

void TestReferenceTables::threeDialogsOpenAtOnce()
{
    machines({{400}});
    createTable(QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}, {{50}});
    createTable(QStringLiteral("test.mdb"), QStringLiteral("Tabelle1"),
                {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")}, {{200, 4}});
    auto main = showMain();
    QWidget *machine = press(*main, "maschine", "frmmas");
    QWidget *rolls = press(*main, "rolle", "frmrol");
    QWidget *gauge = press(*main, "werkzeug", "frmwkz");
    QVERIFY(machine && rolls && gauge);
    QCOMPARE(entry(machine, "maschine"), QStringLiteral("400"));
    QCOMPARE(entry(rolls, "rolle"), QStringLiteral("50"));
    QCOMPARE(entry(gauge, "bruecke"), QStringLiteral("200"));
    QCOMPARE(entry(gauge, "abzug"), QStringLiteral("4"));

    typeInto(machine, "maschine", QStringLiteral("410"));
    typeInto(rolls, "rolle", QStringLiteral("55"));
    confirm(rolls);
    confirm(machine);
    confirm(gauge);
    QCOMPARE(main->text(QStringLiteral("txtmas")), QStringLiteral("410"));
    QCOMPARE(main->text(QStringLiteral("txtrolle")), QStringLiteral("55"));
    QCOMPARE(main->text(QStringLiteral("txtbruecke")), QStringLiteral("200"));
    QCOMPARE(main->text(QStringLiteral("txtabzug")), QStringLiteral("4"));
    QCOMPARE(machineRecords(), Records{{410}});
}

void TestReferenceTables::longTableIsFetchedAsTheGridScrolls()
{
    constexpr int Count = 3000;
    machines({});
    execute(Maschine, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO maschine (\"shaft distance\") SELECT i FROM n")
                          .arg(Count));
    auto main = showMain();
    QWidget *window = press(*main, "maschine", "frmmas");
    auto *grid = control<QTableView>(window, "DataGrid1");
    QCOMPARE(entry(window, "maschine"), QStringLiteral("1"));
    QVERIFY(grid->model()->rowCount() < Count);

    // A new record goes after the last one of the whole table.
    click(window, "neu");
    QCOMPARE(grid->model()->rowCount(), Count + 1);
    QCOMPARE(grid->currentIndex().row(), Count);
    typeInto(window, "maschine", QStringLiteral("4711"));
    pickRow(window, Count - 1);
    QCOMPARE(entry(window, "maschine"), QString::number(Count));
    const Records stored = machineRecords();
    QCOMPARE(stored.size(), Count + 1);
    QCOMPARE(stored.last(), QVariantList{4711});
}

ARCOVAN_GUI_TEST_MAIN(TestReferenceTables)
#include "tst_referencetables.moc"
