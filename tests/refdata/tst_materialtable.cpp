#include "accesstestdata.h"
#include "eingang.h"
#include "field.h"
#include "frmwerkstoff.h"
#include "guitest.h"
#include "importpreview.h"
#include "importwindow.h"
#include "materialtable.h"
#include "refdatatesting.h"
#include "referencetable.h"
#include "serverconnection.h"
#include "tabledefinitions.h"
#include "tableexchange.h"
#include "translation.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace RefdataTesting;

namespace {

const QString Table = QStringLiteral("werkstoff");
const QStringList Fields{QStringLiteral("name"),    QStringLiteral("modulus E"), QStringLiteral("yield strength"),
                         QStringLiteral("section"), QStringLiteral("height"),    QStringLiteral("width"),
                         QStringLiteral("wall")};
// An empty value, whatever type the database driver gives its null.
const QVariant NoNumber = QVariant();

// The dialog's fields in the order of the table's fields.
const char *const Entries[] = {"werkstoff", "modul", "streckgrenze", "querschnitt", "hoehe", "breite", "wand"};

// The table's records, an empty value of any type as NoNumber.
Records materials()
{
    return plainNulls(records(Werkstoff, Table, Fields));
}

// "material data", then "materials table" in the material dialog.
QWidget *openMaterials(Eingang &main)
{
    return press(main, "material/werkstoffe", "frmm/frmwerkstoff");
}

// The grid's row of the material of this name, or -1.
int rowOf(QWidget *dialog, const QString &name)
{
    const QList<QStringList> rows = gridRows(dialog);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows[row].value(0) == name)
            return int(row);
    }
    return -1;
}

// The table as the program makes it at first use, made without a window.
void makeTable()
{
    const ReferenceTable table(TableDefinitions::materials());
    QVERIFY2(table.model(), qPrintable(table.problem()));
}

// Waits until the import window has read its file.
bool readWhole(ImportWindow *window)
{
    return window && QTest::qWaitFor([&] { return !window->isReading(); }, 20000);
}

} // namespace

// The materials table through the cases of the other reference tables: on
// the files and, with ARCOVAN_TEST_TABLES=server, on the PostgreSQL server;
// a case about files alone skips there.
class TestMaterialTable : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstUseFillsTheCommonGrades();
    void choosingAMaterialPutsItOnTheSheet_data();
    void choosingAMaterialPutsItOnTheSheet();
    void textInANumberFieldIsRefused_data();
    void textInANumberFieldIsRefused();
    void numberTypedAsANameStaysText();
    void oneRecordPerEdit();
    void exportWritesTheTextsAndNumbers();
    void importTakesTextColumns_data();
    void importTakesTextColumns();
    void accessFileUnderTheTablesNameIsConverted();
    void lookupFindsTheMaterial_data();
    void lookupFindsTheMaterial();
    void lookupWithoutAUsableTable_data();
    void lookupWithoutAUsableTable();
    void lookupOfAServerAway();
    void sectionIsAChoiceOfTheFourKinds_data();
    void sectionIsAChoiceOfTheFourKinds();
    void unknownSectionIsSaidAndKept();
    void wheelOverTheChoiceChangesNothing();
    void valueNoMetalHasIsRefused_data();
    void valueNoMetalHasIsRefused();
    void sizesThatCannotFormTheSectionAreSaid_data();
    void sizesThatCannotFormTheSectionAreSaid();
    void importOfAValueNoMetalHasIsRefused_data();
    void importOfAValueNoMetalHasIsRefused();
    void lookupTriesAServerAwayOncePerMinute();
    void lookupPauseLastsAndEnds_data();
    void lookupPauseLastsAndEnds();
    void lookupOfAServerStoppedAndStarted();
    void lookupOfAServerUnreachableByRouting_data();
    void lookupOfAServerUnreachableByRouting();
};

void TestMaterialTable::initTestCase()
{
    if (onServer() && !useServerTables(QStringLiteral("arcovan_materialtable")))
        QSKIP(qPrintable(serverMissing()));
}

void TestMaterialTable::init()
{
    enterTemporaryDir();
    clearServerTables();
}

void TestMaterialTable::cleanup()
{
    ServerConnection::closeKept();
    leaveTemporaryDir();
}

void TestMaterialTable::firstUseFillsTheCommonGrades()
{
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    QVERIFY(onServer() || QFile::exists(Werkstoff));
    QCOMPARE(status(window), QString());
    const Records stored = materials();
    QVERIFY(stored.size() >= 5);
    QCOMPARE(gridRows(window).size(), stored.size());
    // The grade the trial bends' advice is tried with, as the standards give it.
    QVERIFY(stored.contains(QVariantList{QStringLiteral("S235 tube 40 × 3"), 210000, 235, QStringLiteral("tube"), 40,
                                         NoNumber, 3}));
    QVERIFY(stored.contains(QVariantList{QStringLiteral("S235 tube 42.4 × 2.6"), 210000, 235, QStringLiteral("tube"),
                                         42.4, NoNumber, 2.6}));
    // Each record a whole material whose name tells grade and section.
    for (const QVariantList &record : stored) {
        const QString name = record[0].toString();
        const std::optional<Section::Kind> kind = Section::kindOf(record[3].toString());
        QVERIFY2(kind, qPrintable(name));
        const auto size = [](const QVariant &value) { return value.isNull() ? Section::None : value.toDouble(); };
        const Section section{*kind, size(record[4]), size(record[5]), size(record[6])};
        QVERIFY2(section.isValid(), qPrintable(name));
        QVERIFY2(name.contains(record[3].toString()), qPrintable(name));
        QVERIFY2(record[1].toDouble() >= 60000 && record[2].toDouble() >= 100, qPrintable(name));
    }
    confirm(openDialog(*main, "frmwerkstoff"));
    // The second opening finds the table and adds nothing.
    window = openMaterials(*main);
    QCOMPARE(materials(), stored);
}

void TestMaterialTable::choosingAMaterialPutsItOnTheSheet_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size"); // the material size as the sheet shows it

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("S235 tube 40 × 3") << english << "S235 tube 40 × 3" << "40";
    QTest::newRow("S235 tube 42.4 × 2.6") << english << "S235 tube 42.4 × 2.6" << "42.4";
    QTest::newRow("S235 tube 42.4 × 2.6, decimal comma")
        << QLocale(QLocale::German, QLocale::Germany) << "S235 tube 42.4 × 2.6" << "42,4";
}

void TestMaterialTable::choosingAMaterialPutsItOnTheSheet()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QFETCH(QString, size);
    const QLocale previous;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

    auto main = showMain();
    QVERIFY(!main->isShown(QStringLiteral("lbwerkstoff")));
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    const int row = rowOf(window, name);
    QVERIFY(row >= 0);
    pickRow(window, row);
    QCOMPARE(entry(window, "werkstoff"), name);
    QCOMPARE(entry(window, "hoehe"), size);
    confirm(window);

    QCOMPARE(main->text(QStringLiteral("txtmat")), size);
    QCOMPARE(main->text(QStringLiteral("txtwerkstoff")), name);
    QVERIFY(main->isShown(QStringLiteral("lbmat")));
    QVERIFY(main->isShown(QStringLiteral("lbwerkstoff")));
    // The material is chosen: the material dialog has closed with it.
    QTRY_VERIFY(!openDialog(*main, "frmm"));
}

void TestMaterialTable::textInANumberFieldIsRefused_data()
{
    QTest::addColumn<bool>("newRecord");
    QTest::addColumn<int>("field"); // of Entries
    QTest::addColumn<QString>("typed");

    QTest::newRow("abc over E") << false << 1 << "abc";
    QTest::newRow("abc over the height") << false << 4 << "abc";
    QTest::newRow("1e400 over the yield strength") << false << 2 << "1e400";
    QTest::newRow("abc as the wall of a new record") << true << 6 << "abc";
}

void TestMaterialTable::textInANumberFieldIsRefused()
{
    QFETCH(bool, newRecord);
    QFETCH(int, field);
    QFETCH(QString, typed);

    makeTable();
    const Records before = materials();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    if (newRecord) {
        click(window, "neu");
        typeInto(window, "werkstoff", QStringLiteral("S275 tube 30 × 2"));
    }
    typeInto(window, Entries[field], typed);
    pickRow(window, 1);
    QVERIFY2(status(window).startsWith(noteStart(Werkstoff, Table) + QStringLiteral("not a number")),
             qPrintable(status(window)));
    QCOMPARE(gridRows(window).size(), before.size());
    confirm(window);
    QCOMPARE(materials(), before);
}

void TestMaterialTable::numberTypedAsANameStaysText()
{
    makeTable();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    click(window, "neu");
    typeInto(window, "werkstoff", QStringLiteral("1.4301"));
    choose(window, "querschnitt", QStringLiteral("solid round"));
    typeInto(window, "hoehe", QStringLiteral("12.5"));
    pickRow(window, 0);
    QCOMPARE(status(window), QString());
    const Records stored = materials();
    QCOMPARE(stored.constLast(), (QVariantList{QStringLiteral("1.4301"), NoNumber, NoNumber, QStringLiteral("solid round"),
                                               12.5, NoNumber, NoNumber}));
    QCOMPARE(stored.constLast().constFirst().typeId(), QMetaType::QString);
    QCOMPARE(gridRows(window).constLast().constFirst(), QStringLiteral("1.4301"));
}

void TestMaterialTable::oneRecordPerEdit()
{
    makeTable();
    const Records before = materials();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    pickRow(window, 1);
    typeInto(window, "werkstoff", QStringLiteral("S235JRH tube 42.4 × 2.6"));
    typeInto(window, "wand", QStringLiteral("2.9"));
    pickRow(window, 0);
    Records expected = before;
    expected[1][0] = QStringLiteral("S235JRH tube 42.4 × 2.6");
    expected[1][6] = 2.9;
    QCOMPARE(materials(), expected);
}

void TestMaterialTable::exportWritesTheTextsAndNumbers()
{
    createTable(Werkstoff, Table, Fields,
                {{QStringLiteral("S235 tube 40 × 3"), 210000, 235, QStringLiteral("tube"), 40, NoNumber, 3},
                 {QStringLiteral("=HYPERLINK(\"x\")"), 70000, 150.5, QStringLiteral("flat bar"), 8, NoNumber, NoNumber}});
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    auto main = showMain();
    auto *dialog = qobject_cast<FrmWerkstoff *>(openMaterials(*main));
    QVERIFY(dialog);
    dialog->exchange()->exportTo(QStringLiteral("out.csv"));
    // The table of the older version has the curve's fields since it was
    // opened, empty.
    QCOMPARE(bytes(QStringLiteral("out.csv")),
             QByteArray("name;modulus E;yield strength;section;height;width;wall;tensile strength;exponent n;curve\r\n"
                        "S235 tube 40 × 3;210000;235;tube;40;;3;;;\r\n"
                        "\"'=HYPERLINK(\"\"x\"\")\";70000;150,5;flat bar;8;;;;;\r\n"));

    // Read back into a table made afresh: the same records.
    const Records written = materials();
    confirm(dialog);
    clearServerTables();
    QFile::remove(Werkstoff);
    createTable(Werkstoff, Table, Fields, {});
    dialog = qobject_cast<FrmWerkstoff *>(openMaterials(*main));
    QVERIFY(dialog);
    ImportWindow *window = dialog->exchange()->importFrom(QStringLiteral("out.csv"));
    QVERIFY(readWhole(window));
    QVERIFY(confirmImport(window));
    QCOMPARE(materials(), written);
}

void TestMaterialTable::importTakesTextColumns_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<Records>("expected");
    QTest::addColumn<QString>("leftOut"); // the reason of the one row left out, or empty

    QTest::newRow("decimal commas, ';' between the values")
        << QByteArray("name;modulus E;yield strength;section;height;width;wall\r\n"
                      "S275 tube 33,7 × 2,6;210000;275;tube;33,7;;2,6\r\n"
                      "S235 flat bar 60 × 8;210000;235;flat bar;8;;\r\n")
        << Records{{QStringLiteral("S275 tube 33,7 × 2,6"), 210000, 275, QStringLiteral("tube"), 33.7, NoNumber, 2.6},
                   {QStringLiteral("S235 flat bar 60 × 8"), 210000, 235, QStringLiteral("flat bar"), 8, NoNumber,
                    NoNumber}}
        << "";
    QTest::newRow("decimal points, columns in another order, a text where a number belongs")
        << QByteArray("wall,height,name,section,modulus E,yield strength\n"
                      "1.5,25.4,\"Cu-DHP tube 25.4 × 1.5, soft\",tube,127000,60\n"
                      "2,thick,S355 tube 30 × 2,tube,210000,355\n")
        << Records{{QStringLiteral("Cu-DHP tube 25.4 × 1.5, soft"), 127000, 60, QStringLiteral("tube"), 25.4, NoNumber,
                    1.5}}
        << "height: \"thick\" is no number";
}

void TestMaterialTable::importTakesTextColumns()
{
    QFETCH(QByteArray, csv);
    QFETCH(Records, expected);
    QFETCH(QString, leftOut);

    createTable(Werkstoff, Table, Fields, {});
    writeFile(QStringLiteral("in.csv"), csv);
    auto main = showMain();
    auto *dialog = qobject_cast<FrmWerkstoff *>(openMaterials(*main));
    QVERIFY(dialog);
    ImportWindow *window = dialog->exchange()->importFrom(QStringLiteral("in.csv"));
    QVERIFY(readWhole(window));
    QCOMPARE(window->preview()->leftOut().size(), leftOut.isEmpty() ? 0 : 1);
    if (!leftOut.isEmpty())
        QCOMPARE(window->preview()->leftOut().constFirst().reason, leftOut);
    QVERIFY(confirmImport(window));
    QCOMPARE(materials(), expected);
}

// An Access file under the materials table's name becomes the table with
// its records alone: the conversion adds no first grades.
void TestMaterialTable::accessFileUnderTheTablesNameIsConverted()
{
    if (onServer())
        QSKIP("a case of files");
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    QVERIFY(QFile::copy(nwind, Werkstoff));
    auto main = showMain();
    QWidget *dialog = openMaterials(*main);
    QVERIFY(dialog);
    QCOMPARE(status(dialog), QStringLiteral("werkstoff.mdb: Access file (Jet 3)"));
    click(dialog, "convert");
    QPointer<ImportWindow> window = dialog->findChild<ImportWindow *>(QStringLiteral("frmimport"));
    QVERIFY(window);
    QTRY_VERIFY(!window->isReading());
    pick(window, "table", QStringLiteral("Products"));
    QTRY_VERIFY(!window->isReading());
    pick(window, "column0", QStringLiteral("ProductName"));
    pick(window, "column2", QStringLiteral("UnitPrice"));
    QVERIFY(confirmImport(window));
    QCOMPARE(status(dialog), QStringLiteral("records converted: 77; the Access file is kept as werkstoff (Access backup).mdb"));

    const Records stored = materials();
    QCOMPARE(stored.size(), 77);
    QCOMPARE(stored.first(), (QVariantList{QStringLiteral("Chai"), NoNumber, 18, NoNumber, NoNumber, NoNumber, NoNumber}));
    QCOMPARE(entry(dialog, "werkstoff"), QStringLiteral("Chai"));
}

void TestMaterialTable::lookupFindsTheMaterial_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("found");

    QTest::newRow("as the table writes it") << "S235 tube 40 × 3" << 40.0 << true;
    QTest::newRow("in other case, with blanks around") << "  s235 TUBE 40 × 3 " << 40.0 << true;
    QTest::newRow("the size within the ten-thousandth") << "S235 tube 40 × 3" << 40.00004 << true;
    QTest::newRow("the size a ten-thousandth off") << "S235 tube 40 × 3" << 40.0001 << false;
    QTest::newRow("another size of the name") << "S235 tube 40 × 3" << 42.4 << false;
    QTest::newRow("a name not in the table") << "S235 tube 40" << 40.0 << false;
    QTest::newRow("no name") << "" << 40.0 << false;
    QTest::newRow("a section word the program does not know") << "oval tube 30 × 2" << 30.0 << false;
    // Incomplete records are found as they are, for the advice to say what
    // is wrong with them; a whole twin further on is taken before them.
    QTest::newRow("no yield strength: found, for the advice to say so") << "S235 tube 30 × 2" << 30.0 << true;
    QTest::newRow("a wall that leaves no hollow: found, likewise") << "S235 tube 20 × 10" << 20.0 << true;
    QTest::newRow("an incomplete record before its whole twin") << "S235 tube 50 × 3" << 50.0 << true;
}

void TestMaterialTable::lookupFindsTheMaterial()
{
    QFETCH(QString, name);
    QFETCH(double, height);
    QFETCH(bool, found);

    makeTable();
    execute(Werkstoff, QStringLiteral("INSERT INTO werkstoff (name, \"modulus E\", \"yield strength\", section, height, wall) "
                                      "VALUES ('oval tube 30 × 2', 210000, 235, 'oval', 30, 2), "
                                      "('S235 tube 30 × 2', 210000, NULL, 'tube', 30, 2), "
                                      "('S235 tube 20 × 10', 210000, 235, 'tube', 20, 10), "
                                      "('S235 tube 50 × 3', 210, 235, 'tube', 50, 3), "
                                      "('S235 tube 50 × 3', 210000, 235, 'tube', 50, 3)"));
    QElapsedTimer clock;
    clock.start();
    const std::optional<Material> material = MaterialTable().find(name, height);
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(material.has_value(), found);
    if (!found)
        return;
    QCOMPARE(material->name.toCaseFolded(), name.trimmed().toCaseFolded());
    QCOMPARE(material->section.kind, Section::Kind::Tube);
    if (name.contains(QStringLiteral("30 × 2"))) {
        QVERIFY(std::isnan(material->yield));
        return;
    }
    if (name.contains(QStringLiteral("20 × 10"))) {
        QCOMPARE(material->section.wall, 10.0);
        return;
    }
    QCOMPARE(material->modulus, 210000.0);
    QCOMPARE(material->yield, 235.0);
    QCOMPARE(material->section.height, height < 45 ? 40.0 : 50.0);
    QCOMPARE(material->section.wall, 3.0);
    QVERIFY(std::isnan(material->section.width));
}

void TestMaterialTable::lookupWithoutAUsableTable_data()
{
    QTest::addColumn<QString>("content"); // "missing", "garbage", "locked", "other table"

    QTest::newRow("no table yet") << "missing";
    QTest::newRow("a table of another program without the fields") << "other table";
    QTest::newRow("a file of garbage bytes") << "garbage";
    QTest::newRow("a file locked by another program") << "locked";
}

void TestMaterialTable::lookupWithoutAUsableTable()
{
    QFETCH(QString, content);
    if (onServer() && (content == u"garbage" || content == u"locked"))
        QSKIP("a case of files");

    if (content == u"other table")
        execute(Werkstoff, QStringLiteral("CREATE TABLE werkstoff (name TEXT, height REAL)"));
    if (content == u"garbage")
        writeFile(Werkstoff, "no database at all, S235 tube 40 × 3");
    std::unique_ptr<QSqlDatabase> locker;
    const auto unlock = qScopeGuard([&] {
        if (locker) {
            locker->close();
            locker.reset();
            QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        }
    });
    if (content == u"locked") {
        makeTable();
        locker = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker")));
        locker->setDatabaseName(Werkstoff);
        QVERIFY(locker->open());
        QVERIFY(QSqlQuery(*locker).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    const QByteArray before = bytes(Werkstoff);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!MaterialTable().find(QStringLiteral("S235 tube 40 × 3"), 40));
    QVERIFY(clock.elapsed() < 2000);
    // Nothing made, nothing changed.
    QCOMPARE(bytes(Werkstoff), before);
    if (content == u"missing" && !onServer())
        QVERIFY(!QFile::exists(Werkstoff));
    QString message;
    if (content == u"missing" && onServer())
        QVERIFY(!tryExecute(Werkstoff, {QStringLiteral("SELECT 1 FROM werkstoff")}, &message));
}

void TestMaterialTable::lookupOfAServerAway()
{
    // Nobody answers on this port: nothing found, soon.
    const std::optional<TableLocation> away =
        TableLocation::fromText(QStringLiteral("postgresql://station@127.0.0.1:1/arcovan?sslmode=disable"));
    QVERIFY(away);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QVERIFY(clock.elapsed() < 6000);
}

// The four kinds, shown in the operator's language, chosen by the keyboard
// and stored as the table's words whatever the language.
void TestMaterialTable::sectionIsAChoiceOfTheFourKinds_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("chosen"); // of shown
    QTest::addColumn<QString>("stored");

    const QStringList english{"tube", "solid round", "flat bar", "rectangular tube"};
    const QStringList german{"Rohr", "Rundstab", "Flachstab", "Rechteckrohr"};
    const QStringList words = english;
    for (int i = 0; i < words.size(); ++i) {
        QTest::addRow("en, %s", qPrintable(english[i])) << "en" << english << i << words[i];
        QTest::addRow("de, %s", qPrintable(german[i])) << "de" << german << i << words[i];
    }
}

void TestMaterialTable::sectionIsAChoiceOfTheFourKinds()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QFETCH(int, chosen);
    QFETCH(QString, stored);

    const Translation translation(language);
    makeTable();
    const Records before = materials();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    auto *choice = control<QComboBox>(window, "querschnitt");
    QVERIFY(choice);
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i)
        offered << choice->itemText(i);
    QCOMPARE(offered, shown);
    // The first grade is a tube: the choice shows the kind in the language.
    QCOMPARE(entry(window, "querschnitt"), shown.first());

    click(window, "neu");
    QCOMPARE(entry(window, "querschnitt"), QString());
    typeInto(window, "werkstoff", QStringLiteral("S275 piece"));
    choose(window, "querschnitt", shown[chosen]);
    pickRow(window, 0);
    QCOMPARE(status(window), QString());
    QCOMPARE(materials().size(), before.size() + 1);
    QCOMPARE(materials().constLast().value(3), QVariant(stored));
    // Shown again in the language when the record is picked again.
    pickRow(window, int(before.size()));
    QCOMPARE(entry(window, "querschnitt"), shown[chosen]);
}

// A word another program or an import put into the table: shown as it is,
// said in the note, kept through an edit of another field until a kind is
// chosen.
void TestMaterialTable::unknownSectionIsSaidAndKept()
{
    createTable(Werkstoff, Table, Fields,
                {{QStringLiteral("S235 tube 40 × 3"), 210000, 235, QStringLiteral("tube"), 40, NoNumber, 3},
                 {QStringLiteral("S235 oval 40 × 20 × 2"), 210000, 235, QStringLiteral("oval tube"), 40, 20, 2}});
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    QCOMPARE(status(window), QString());
    pickRow(window, 1);
    QCOMPARE(entry(window, "querschnitt"), QStringLiteral("oval tube"));
    QVERIFY2(status(window).contains(QStringLiteral("\"oval tube\"")), qPrintable(status(window)));
    typeInto(window, "streckgrenze", QStringLiteral("275"));
    pickRow(window, 0);
    QCOMPARE(status(window), QString());
    QCOMPARE(materials().value(1).value(3), QVariant(QStringLiteral("oval tube")));
    QCOMPARE(materials().value(1).value(2), QVariant(275));

    pickRow(window, 1);
    choose(window, "querschnitt", QStringLiteral("rectangular tube"));
    QCOMPARE(status(window), QString());
    pickRow(window, 0);
    QCOMPARE(materials().value(1).value(3), QVariant(QStringLiteral("rectangular tube")));
    // The unknown word is gone from the choice with its record.
    QCOMPARE(control<QComboBox>(window, "querschnitt")->count(), 4);
}

// Scrolling the dialog with the wheel over the choice, the focus elsewhere,
// leaves the section as it is; in the choice, the wheel chooses.
void TestMaterialTable::wheelOverTheChoiceChangesNothing()
{
    makeTable();
    const Records before = materials();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    auto *choice = control<QComboBox>(window, "querschnitt");
    QVERIFY(choice);
    const auto wheel = [&] {
        const QPointF at = choice->rect().center();
        QWheelEvent event(at, choice->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(choice, &event);
    };
    typeInto(window, "werkstoff", QStringLiteral("S235 tube 40 × 3"));
    wheel();
    QCOMPARE(entry(window, "querschnitt"), QStringLiteral("tube"));
    pickRow(window, 1);
    QCOMPARE(materials(), before);
    choice->setFocus();
    wheel();
    QVERIFY(entry(window, "querschnitt") != QStringLiteral("tube"));
}

// E typed in GPa and values no metal has: the note says so while they stand
// in the fields, the record keeps what it had, and the unit is named.
void TestMaterialTable::valueNoMetalHasIsRefused_data()
{
    QTest::addColumn<int>("field"); // of Entries
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    QTest::newRow("E in GPa, 210") << 1 << "210" << true;
    QTest::newRow("E 9999") << 1 << "9999" << true;
    QTest::newRow("E 600000") << 1 << "600000" << true;
    QTest::newRow("E 70000, aluminium: taken") << 1 << "70000" << false;
    QTest::newRow("yield 4200, E/50 of 210000") << 2 << "4200" << true;
    QTest::newRow("yield 0") << 2 << "0" << true;
    QTest::newRow("yield 4199: taken") << 2 << "4199" << false;
    QTest::newRow("E 11000 under a yield of 235 (E/50 is 220)") << 1 << "11000" << true;
}

void TestMaterialTable::valueNoMetalHasIsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    makeTable();
    const Records before = materials();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    pickRow(window, 0);
    typeInto(window, Entries[field], typed);
    // Said at once, before the record is left.
    QCOMPARE(status(window).contains(QStringLiteral("N/mm²")), refused);
    pickRow(window, 1);
    Records expected = before;
    if (refused) {
        QVERIFY2(status(window).startsWith(noteStart(Werkstoff, Table)), qPrintable(status(window)));
        QVERIFY2(status(window).contains(QStringLiteral("the unit is N/mm²")), qPrintable(status(window)));
        QVERIFY2(status(window).contains(QStringLiteral("not saved")), qPrintable(status(window)));
    } else {
        QCOMPARE(status(window), QString());
        expected[0][field] = typed.toDouble();
    }
    QCOMPARE(materials(), expected);
    pickRow(window, 0);
    QCOMPARE(entry(window, Entries[field]), QString::number(expected[0][field].toDouble(), 'g', 15));
}

// Sizes that cannot form the section: stored as typed (the record may be
// on its way), and the note says why the advice cannot use it.
void TestMaterialTable::sizesThatCannotFormTheSectionAreSaid_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("says");

    QTest::newRow("tube 40 × 3") << "tube" << "40" << "" << "3" << "";
    QTest::newRow("tube 40 × 20: the wall half the height") << "tube" << "40" << "" << "20" << "half the height";
    QTest::newRow("tube without a wall") << "tube" << "40" << "" << "" << "no wall";
    QTest::newRow("rectangular tube 40 × 20 × 2") << "rectangular tube" << "40" << "20" << "2" << "";
    QTest::newRow("rectangular tube 40 × 4 × 2: width twice the wall")
        << "rectangular tube" << "40" << "4" << "2" << "twice the wall";
    QTest::newRow("flat bar without a height") << "flat bar" << "" << "" << "" << "no height";
    QTest::newRow("solid round 20") << "solid round" << "20" << "" << "" << "";
}

void TestMaterialTable::sizesThatCannotFormTheSectionAreSaid()
{
    QFETCH(QString, section);
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QString, wall);
    QFETCH(QString, says);

    makeTable();
    const Records before = materials();
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    click(window, "neu");
    typeInto(window, "werkstoff", QStringLiteral("S235 piece"));
    typeInto(window, "modul", QStringLiteral("210000"));
    typeInto(window, "streckgrenze", QStringLiteral("235"));
    choose(window, "querschnitt", section);
    typeInto(window, "hoehe", height);
    typeInto(window, "breite", width);
    typeInto(window, "wand", wall);
    QVERIFY2(says.isEmpty() ? status(window).isEmpty() : status(window).contains(says), qPrintable(status(window)));
    pickRow(window, 0);
    QCOMPARE(status(window), QString());
    QCOMPARE(materials().size(), before.size() + 1);
    pickRow(window, int(before.size()));
    QVERIFY2(says.isEmpty() ? status(window).isEmpty() : status(window).contains(says), qPrintable(status(window)));
}

// The import refuses what the dialog refuses: the whole file, with the
// unit named, the table as it was.
void TestMaterialTable::importOfAValueNoMetalHasIsRefused_data()
{
    QTest::addColumn<QByteArray>("csv");

    QTest::newRow("E in GPa in the second record")
        << QByteArray("name;modulus E;yield strength;section;height;width;wall\r\n"
                      "S275 tube 33,7 × 2,6;210000;275;tube;33,7;;2,6\r\n"
                      "S235 flat bar 60 × 8;210;235;flat bar;8;;\r\n");
    QTest::newRow("E as the yield strength")
        << QByteArray("name,modulus E,yield strength,section,height,width,wall\n"
                      "S235 flat bar 60 × 8,210000,210000,flat bar,8,,\n");
}

void TestMaterialTable::importOfAValueNoMetalHasIsRefused()
{
    QFETCH(QByteArray, csv);

    makeTable();
    const Records before = materials();
    writeFile(QStringLiteral("in.csv"), csv);
    auto main = showMain();
    auto *dialog = qobject_cast<FrmWerkstoff *>(openMaterials(*main));
    QVERIFY(dialog);
    QPointer<ImportWindow> window = dialog->exchange()->importFrom(QStringLiteral("in.csv"));
    QVERIFY(readWhole(window));
    auto *confirm = control<QPushButton>(window, "confirm");
    QVERIFY(confirm && confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    // The store answers before the click returns: the window stays, saying why.
    QVERIFY(window && window->isVisible());
    const QString notice = control<QLabel>(window, "notice")->text();
    QVERIFY2(notice.contains(QStringLiteral("the unit is N/mm²")) && notice.contains(QStringLiteral("nothing imported")),
             qPrintable(notice));
    QCOMPARE(materials(), before);
    window->close();
}

void TestMaterialTable::lookupTriesAServerAwayOncePerMinute()
{
    // Refused at once on these ports: the look-up at each opening of the
    // bend radius dialog connects the first time only.
    const std::optional<TableLocation> away =
        TableLocation::fromText(QStringLiteral("postgresql://station@127.0.0.1:1/arcovan?sslmode=disable"));
    const std::optional<TableLocation> other =
        TableLocation::fromText(QStringLiteral("postgresql://station@127.0.0.1:2/arcovan?sslmode=disable"));
    QVERIFY(away && other);
    const int before = ServerConnection::connectsTried();
    const auto tried = [&] { return ServerConnection::connectsTried() - before; };
    for (int opening = 0; opening < 3; ++opening)
        QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QCOMPARE(tried(), 1);
    // Another place is tried on its own.
    QVERIFY(!MaterialTable(*other).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QCOMPARE(tried(), 2);
    // A dialog's table, opened by the operator, tries again all the same.
    QString name;
    QVERIFY(!ServerConnection::take(*away, &name).isEmpty());
    ServerConnection::giveBack(name);
    QCOMPARE(tried(), 3);
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QCOMPARE(tried(), 3);
    // A new place in the settings starts afresh.
    ServerConnection::closeKept();
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QCOMPARE(tried(), 4);
}

void TestMaterialTable::lookupPauseLastsAndEnds_data()
{
    QTest::addColumn<qint64>("pause");  // ms set for the test, 0: the program's own
    QTest::addColumn<qint64>("holds");  // ms after the failure when no connect is tried yet
    QTest::addColumn<qint64>("ended");  // ms after which the next look-up connects again, 0: not waited for

    QTest::newRow("a pause of 1.5 s") << qint64(1500) << qint64(1200) << qint64(1700);
    // The program's minute: still holding after seven seconds (the end of
    // the minute itself is not waited for).
    QTest::newRow("the minute") << qint64(0) << qint64(7000) << qint64(0);
}

// The pause after a failed connect lasts its time, and ends: a server back
// again is reached by the look-up without a dialog.
void TestMaterialTable::lookupPauseLastsAndEnds()
{
    QFETCH(qint64, pause);
    QFETCH(qint64, holds);
    QFETCH(qint64, ended);
    const qint64 programs = ServerConnection::pauseAfterFailureMs();
    auto restored = qScopeGuard([programs] {
        ServerConnection::setPauseAfterFailure(programs);
        ServerConnection::closeKept();
    });
    QCOMPARE(programs, qint64(60 * 1000));
    if (pause > 0)
        ServerConnection::setPauseAfterFailure(pause);
    const std::optional<TableLocation> away =
        TableLocation::fromText(QStringLiteral("postgresql://station@127.0.0.1:1/arcovan?sslmode=disable"));
    QVERIFY(away);
    ServerConnection::closeKept();
    const int before = ServerConnection::connectsTried();
    const auto tried = [&] { return ServerConnection::connectsTried() - before; };
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QCOMPARE(tried(), 1);
    QTest::qWait(int(holds - clock.elapsed()));
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QVERIFY2(clock.elapsed() < (ended > 0 ? ended : holds + 1000), "the test itself took too long to tell");
    QCOMPARE(tried(), 1);
    if (ended == 0)
        return;
    QTest::qWait(int(ended - clock.elapsed()));
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    QCOMPARE(tried(), 2);
}

void TestMaterialTable::lookupOfAServerStoppedAndStarted()
{
    if (!onServer() || qEnvironmentVariableIsEmpty("ARCOVAN_PG_STOP"))
        QSKIP("needs the test server and its stop and start scripts (scripts/pgtest.sh)");
    const auto runScript = [](const char *variable) { return QProcess::execute(qEnvironmentVariable(variable), {}) == 0; };
    const QString grade = QStringLiteral("S235 tube 40 × 3");
    makeTable();
    const TableLocation server = TableLocation::current();
    QVERIFY(MaterialTable(server).find(grade, 40));
    // The next openings take the kept connection: no new one.
    int before = ServerConnection::connectsTried();
    QVERIFY(MaterialTable(server).find(grade, 40));
    QVERIFY(MaterialTable(server).find(grade, 40));
    QCOMPARE(ServerConnection::connectsTried(), before);

    QVERIFY(runScript("ARCOVAN_PG_STOP"));
    auto started = qScopeGuard([&] { runScript("ARCOVAN_PG_START"); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!MaterialTable(server).find(grade, 40));
    QCOMPARE(ServerConnection::connectsTried(), before + 1);
    QVERIFY(!MaterialTable(server).find(grade, 40));
    QVERIFY(!MaterialTable(server).find(grade, 40));
    QCOMPARE(ServerConnection::connectsTried(), before + 1);
    QVERIFY(clock.elapsed() < 6000);

    started.dismiss();
    QVERIFY(runScript("ARCOVAN_PG_START"));
    // Within the minute the look-up still gives up at once; a dialog that
    // reaches the server lifts the pause.
    QVERIFY(!MaterialTable(server).find(grade, 40));
    QCOMPARE(ServerConnection::connectsTried(), before + 1);
    QString name;
    QVERIFY(ServerConnection::take(server, &name).isEmpty());
    ServerConnection::giveBack(name);
    QVERIFY(MaterialTable(server).find(grade, 40));
}

// Packets to the server dropped on the way (a dead route, a firewall): the
// first look-up waits the connect timeout, the next openings do not wait.
// Run by hand with a rule that drops them, as root:
//   nft add table ip drop; nft 'add chain ip drop out { type filter hook output priority 0; }'
//   nft add rule ip drop out ip daddr 127.0.0.77 tcp dport 5 drop
//   ARCOVAN_DROPPED_ADDRESS=127.0.0.77:5 tst_materialtable lookupOfAServerUnreachableByRouting
void TestMaterialTable::lookupOfAServerUnreachableByRouting_data()
{
    QTest::addColumn<QString>("sslmode");
    QTest::newRow("without TLS") << "disable";
    QTest::newRow("TLS where the server offers it") << "prefer";
}

void TestMaterialTable::lookupOfAServerUnreachableByRouting()
{
    QFETCH(QString, sslmode);
    const QString dropped = qEnvironmentVariable("ARCOVAN_DROPPED_ADDRESS");
    if (dropped.isEmpty())
        QSKIP("set ARCOVAN_DROPPED_ADDRESS to a host:port whose packets a firewall rule drops");
    const std::optional<TableLocation> away =
        TableLocation::fromText(QStringLiteral("postgresql://station@%1/arcovan?sslmode=%2").arg(dropped, sslmode));
    QVERIFY(away);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    const qint64 first = clock.restart();
    // The connect timeout once (4 s), not twice.
    QVERIFY2(first >= 3000 && first < 6000, qPrintable(QString::number(first)));
    for (int opening = 0; opening < 5; ++opening)
        QVERIFY(!MaterialTable(*away).find(QStringLiteral("S235 tube 40 × 3"), 40));
    const qint64 next = clock.elapsed();
    QVERIFY2(next < 100, qPrintable(QString::number(next)));
    qInfo("first look-up %lld ms, the next five together %lld ms", first, next);
}

ARCOVAN_GUI_TEST_MAIN(TestMaterialTable)
#include "tst_materialtable.moc"
