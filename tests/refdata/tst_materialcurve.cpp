// The materials table's curve: the tensile strength Rm, the exponent n and
// the curve's kind. Tables written by the older version, with the first
// seven fields alone, get the three on first writable use and keep every
// record; a read-only or locked file is read without them; the lookup
// reads them (or NaN and the plateau); values no metal has are refused by
// the dialog and by the import; a file without them imports as before; and
// a table written now still opens in the older version.
#include "eingang.h"
#include "frmwerkstoff.h"
#include "guitest.h"
#include "importwindow.h"
#include "materialtable.h"
#include "refdatatesting.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "tableexchange.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

using namespace RefdataTesting;

namespace {

const QString Table = QStringLiteral("werkstoff");
const QVariant None = QVariant();

// The table's columns as SQLite lists them.
QStringList columnsOf(const QString &file)
{
    return RefdataTesting::columnsOf(QStringLiteral("QSQLITE"), [&file](QSqlDatabase &db) {
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }, Table);
}

// What the older version checks before it uses a file: every one of its
// fields in the table; further columns it leaves alone.
bool olderVersionTakes(const QString &file)
{
    const QStringList columns = columnsOf(file);
    for (const QString &field : OldMaterialFields) {
        if (!columns.contains(field))
            return false;
    }
    return !columns.isEmpty();
}

QWidget *openMaterials(Eingang &main)
{
    return press(main, "material/werkstoffe", "frmm/frmwerkstoff");
}

bool readWhole(ImportWindow *window)
{
    return window && QTest::qWaitFor([&] { return !window->isReading(); }, 20000);
}

bool sameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

class TestMaterialCurve : public GuiTestCase
{
    Q_OBJECT

private slots:
    void olderFileGetsTheFieldsOnFirstWritableUse_data();
    void olderFileGetsTheFieldsOnFirstWritableUse();
    void olderFileThatCannotTakeThemIsReadWithout_data();
    void olderFileThatCannotTakeThemIsReadWithout();
    void dialogOfAnOlderFile_data();
    void dialogOfAnOlderFile();
    void tableOfAnotherProgramIsStillRefused();
    void lookupReadsTheCurve_data();
    void lookupReadsTheCurve();
    void lookupInAReadOnlyOlderFile_data();
    void lookupInAReadOnlyOlderFile();
    void dialogRefusesValuesNoMetalHas_data();
    void dialogRefusesValuesNoMetalHas();
    void roundedCurveWithoutRmIsStoredAndSaid();
    void curveIsStoredAsItsWordWhateverTheLanguage();
    void importWithAndWithoutTheFields_data();
    void importWithAndWithoutTheFields();
    void importRefusesValuesNoMetalHas_data();
    void importRefusesValuesNoMetalHas();
    void olderVersionOpensWhatThisOneWrites();
    void commonGradesCarryTheirCurve();
};

// Opened writable, the older table gets the three columns, empty, and
// keeps every record and its key; a record with a curve can be stored.
void TestMaterialCurve::olderFileGetsTheFieldsOnFirstWritableUse_data()
{
    QTest::addColumn<bool>("withKey");
    QTest::newRow("with the program's key") << true;
    QTest::newRow("without a key, told apart by the row id") << false;
}

void TestMaterialCurve::olderFileGetsTheFieldsOnFirstWritableUse()
{
    QFETCH(bool, withKey);
    createTable(Werkstoff, Table, OldMaterialFields, oldMaterialRecords(), withKey);
    {
        ReferenceTable table(TableDefinitions::materials());
        QVERIFY2(table.model(), qPrintable(table.problem()));
        QCOMPARE(table.problem(), QString());
        for (const QString &field : CurveFields)
            QVERIFY2(columnsOf(Werkstoff).contains(field), qPrintable(columnsOf(Werkstoff).join(u',')));
        QCOMPARE(plainNulls(table.records()), withEmptyCurves(oldMaterialRecords()));
        QVERIFY(table.column(QStringLiteral("tensile strength")) >= 0);

        QVariantList rounded{QStringLiteral("1.4404 tube 33.7 × 2"), 200000.0, 240.0, QStringLiteral("tube"), 33.7, None,
                             2.0, 530.0, 7.0, QStringLiteral("rounded")};
        const StoreOutcome outcome = table.addRecords({rounded}, {});
        QVERIFY2(outcome.stored, qPrintable(outcome.problem));
    }
    QCOMPARE(plainNulls(records(Werkstoff, Table, OldMaterialFields)).first(3), oldMaterialRecords());
    const Records curves = records(Werkstoff, Table, CurveFields);
    QCOMPARE(curves.size(), 4);
    QCOMPARE(plainNulls(curves.first(3)), (Records{{None, None, None}, {None, None, None}, {None, None, None}}));
    QCOMPARE(curves[3], (QVariantList{530.0, 7.0, QStringLiteral("rounded")}));

    // The second opening finds the columns there: nothing more is done.
    const QStringList columns = (withKey ? QStringList{QStringLiteral("ID")} : QStringList()) + OldMaterialFields + CurveFields;
    QCOMPARE(columnsOf(Werkstoff), columns);
    const QByteArray before = bytes(Werkstoff);
    {
        ReferenceTable again(TableDefinitions::materials());
        QCOMPARE(again.problem(), QString());
    }
    QCOMPARE(bytes(Werkstoff), before);
    QCOMPARE(columnsOf(Werkstoff), columns);
}

// A read-only file and one another program holds a write lock on: shown
// with their records, the curve's fields empty, the file as it was, and no
// word about the missing fields in the problem line. The lookup reads them
// too. Once the lock is gone, the next opening adds them.
void TestMaterialCurve::olderFileThatCannotTakeThemIsReadWithout_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("problem");
    QTest::newRow("read-only file") << true << "werkstoff.mdb: read-only, changes are not saved";
    QTest::newRow("locked by another program's write") << false << "";
}

void TestMaterialCurve::olderFileThatCannotTakeThemIsReadWithout()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, problem);
    createTable(Werkstoff, Table, OldMaterialFields, oldMaterialRecords());
    const QByteArray before = bytes(Werkstoff);
    QFile file(Werkstoff);
    const QString lock = QStringLiteral("other-program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lock);
        other.setDatabaseName(Werkstoff);
        QVERIFY(other.open());
        QSqlQuery writing(other);
        if (readOnly)
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        else
            QVERIFY2(writing.exec(QStringLiteral("BEGIN IMMEDIATE")), qPrintable(writing.lastError().text()));
        const auto release = qScopeGuard([&] {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            writing.exec(QStringLiteral("ROLLBACK"));
        });
        {
            ReferenceTable table(TableDefinitions::materials());
            QVERIFY2(table.model(), qPrintable(table.problem()));
            QCOMPARE(table.problem(), problem);
            QCOMPARE(plainNulls(table.records()), withEmptyCurves(oldMaterialRecords()));
            QCOMPARE(table.column(QStringLiteral("curve")), -1);
        }
        const std::optional<Material> found = MaterialTable().find(QStringLiteral("1.4301 tube 42.4 × 2"), 42.4);
        QVERIFY(found);
        QCOMPARE(found->yield, 230.0);
        QVERIFY(std::isnan(found->tensile) && std::isnan(found->exponent));
        QVERIFY(found->curve == Material::Curve::Plateau);
        QCOMPARE(bytes(Werkstoff), before);
        QCOMPARE(columnsOf(Werkstoff), QStringList{QStringLiteral("ID")} + OldMaterialFields);
        other.close();
    }
    QSqlDatabase::removeDatabase(lock);
    { ReferenceTable table(TableDefinitions::materials()); QCOMPARE(table.problem(), QString()); }
    QCOMPARE(columnsOf(Werkstoff), QStringList{QStringLiteral("ID")} + OldMaterialFields + CurveFields);
    QCOMPARE(plainNulls(records(Werkstoff, Table, OldMaterialFields)), oldMaterialRecords());
}

// The dialog over an older file: writable, the three fields are there,
// empty, to be typed into; read-only, they show empty and take nothing, and
// the grid shows the seven fields.
void TestMaterialCurve::dialogOfAnOlderFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << false;
    QTest::newRow("read-only") << true;
}

void TestMaterialCurve::dialogOfAnOlderFile()
{
    QFETCH(bool, readOnly);
    createTable(Werkstoff, Table, OldMaterialFields, oldMaterialRecords());
    QFile file(Werkstoff);
    if (readOnly)
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const auto writable = qScopeGuard([&] { file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    QCOMPARE(status(window), readOnly ? QStringLiteral("werkstoff.mdb: read-only, changes are not saved") : QString());
    pickRow(window, 1);
    QCOMPARE(entry(window, "streckgrenze"), QStringLiteral("230"));
    for (const char *name : {"zugfestigkeit", "exponent", "kurve"}) {
        QCOMPARE(entry(window, name), QString());
        QWidget *field = control<QWidget>(window, name);
        QVERIFY(field);
        QCOMPARE(field->isEnabled(), !readOnly);
    }
    const QList<QStringList> rows = gridRows(window);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1].size(), readOnly ? 7 : 10);
    QCOMPARE(rows[1].first(), QStringLiteral("1.4301 tube 42.4 × 2"));
}

// A table lacking one of the first fields is none of the program's: never
// touched, the added fields included.
void TestMaterialCurve::tableOfAnotherProgramIsStillRefused()
{
    execute(Werkstoff, QStringLiteral("CREATE TABLE \"werkstoff\" (name TEXT, \"modulus E\" REAL, height REAL)"));
    const QByteArray before = bytes(Werkstoff);
    {
        ReferenceTable table(TableDefinitions::materials());
        QVERIFY(!table.model());
        QCOMPARE(table.problem(), QStringLiteral("werkstoff.mdb: no field \"yield strength\" in table werkstoff"));
    }
    QCOMPARE(bytes(Werkstoff), before);
    QCOMPARE(columnsOf(Werkstoff), (QStringList{"name", "modulus E", "height"}));
}

// What the lookup makes of Rm, n and the curve as they stand in the table,
// written here by hand as another program could.
void TestMaterialCurve::lookupReadsTheCurve_data()
{
    QTest::addColumn<QVariantList>("stored"); // Rm, n, curve; empty for a table of the older version
    QTest::addColumn<double>("tensile");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<bool>("rounded");

    const double nan = std::nan("");
    QTest::newRow("older table") << QVariantList{} << nan << nan << false;
    QTest::newRow("rounded with Rm and n") << QVariantList{540, 7, "rounded"} << 540.0 << 7.0 << true;
    QTest::newRow("ROUNDED in capitals, with blanks") << QVariantList{540, 7.5, " ROUNDED "} << 540.0 << 7.5 << true;
    QTest::newRow("rounded without n: the plateau") << QVariantList{540, None, "rounded"} << 540.0 << nan << false;
    QTest::newRow("rounded without Rm: the plateau") << QVariantList{None, 7, "rounded"} << nan << 7.0 << false;
    QTest::newRow("plateau with Rm and n") << QVariantList{540, 7, "plateau"} << 540.0 << 7.0 << false;
    QTest::newRow("no curve word") << QVariantList{540, 7, None} << 540.0 << 7.0 << false;
    QTest::newRow("an unknown word") << QVariantList{540, 7, "gerundet"} << 540.0 << 7.0 << false;
    QTest::newRow("Rm at the yield strength of 230: none") << QVariantList{230, 7, "rounded"} << nan << nan << false;
    QTest::newRow("n of 0: none") << QVariantList{540, 0, "rounded"} << nan << nan << false;
    QTest::newRow("n of 250: none") << QVariantList{540, 250, "rounded"} << nan << nan << false;
}

void TestMaterialCurve::lookupReadsTheCurve()
{
    QFETCH(QVariantList, stored);
    QFETCH(double, tensile);
    QFETCH(double, exponent);
    QFETCH(bool, rounded);

    const QVariantList record{QStringLiteral("1.4301 tube 42.4 × 2"), 200000.0, 230.0, QStringLiteral("tube"), 42.4, None, 2.0};
    if (stored.isEmpty())
        createTable(Werkstoff, Table, OldMaterialFields, {record});
    else
        createTable(Werkstoff, Table, OldMaterialFields + CurveFields, {record + stored});
    const std::optional<Material> found = MaterialTable().find(QStringLiteral("1.4301 TUBE 42.4 × 2 "), 42.4);
    QVERIFY(found);
    QCOMPARE(found->modulus, 200000.0);
    QCOMPARE(found->yield, 230.0);
    QVERIFY2(sameNumber(found->tensile, tensile), qPrintable(QString::number(found->tensile)));
    QVERIFY2(sameNumber(found->exponent, exponent), qPrintable(QString::number(found->exponent)));
    QCOMPARE(found->curve == Material::Curve::Rounded, rounded);
    // Only read: an older table stays one.
    if (stored.isEmpty())
        QCOMPARE(columnsOf(Werkstoff), QStringList{QStringLiteral("ID")} + OldMaterialFields);
}

void TestMaterialCurve::lookupInAReadOnlyOlderFile_data()
{
    // What is read-only; the material looked up as typed, its height; the
    // figures of its record in the older file.
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("stored"); // the name as the record has it
    QTest::addColumn<double>("modulus");
    QTest::addColumn<double>("yield");
    QTest::addColumn<double>("wall");
    QTest::newRow("read-only file, the steel tube") << false << "S235 tube 40 × 3" << 40.0 << "S235 tube 40 × 3" << 210000.0 << 235.0 << 3.0;
    QTest::newRow("read-only file, the stainless tube in capitals")
        << false << " 1.4301 TUBE 42.4 × 2" << 42.4 << "1.4301 tube 42.4 × 2" << 200000.0 << 230.0 << 2.0;
    QTest::newRow("read-only folder, the steel tube") << true << "s235 tube 40 × 3 " << 40.0 << "S235 tube 40 × 3" << 210000.0 << 235.0 << 3.0;
    QTest::newRow("read-only folder, the stainless tube")
        << true << "1.4301 tube 42.4 × 2" << 42.4 << "1.4301 tube 42.4 × 2" << 200000.0 << 230.0 << 2.0;
}

// The bend radius dialog's lookup in a file of the older version that
// cannot take the three fields: the material is found from the seven old
// ones, with no Rm nor n and the plateau, and the file is left as it was,
// byte for byte, its table without the new columns.
void TestMaterialCurve::lookupInAReadOnlyOlderFile()
{
    QFETCH(bool, folder);
    QFETCH(QString, name);
    QFETCH(double, height);
    QFETCH(QString, stored);
    QFETCH(double, modulus);
    QFETCH(double, yield);
    QFETCH(double, wall);
    createTable(Werkstoff, Table, OldMaterialFields, oldMaterialRecords());
    const QByteArray before = bytes(Werkstoff);
    const QString where = folder ? QDir::currentPath() : Werkstoff;
    QFile path(where);
    const QFileDevice::Permissions writable = path.permissions();
    QVERIFY(path.setPermissions(folder ? QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ExeGroup
                                       : QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const auto restore = qScopeGuard([&] { path.setPermissions(writable); });

    for (int lookup = 0; lookup < 2; ++lookup) { // the dialog opened twice
        const std::optional<Material> found = MaterialTable().find(name, height);
        QVERIFY2(found, qPrintable(name));
        QCOMPARE(found->name, stored);
        QCOMPARE(found->modulus, modulus);
        QCOMPARE(found->yield, yield);
        QVERIFY(found->section.kind == Section::Kind::Tube);
        QCOMPARE(found->section.height, height);
        QCOMPARE(found->section.wall, wall);
        QVERIFY2(std::isnan(found->tensile), qPrintable(QString::number(found->tensile)));
        QVERIFY2(std::isnan(found->exponent), qPrintable(QString::number(found->exponent)));
        QVERIFY(found->curve == Material::Curve::Plateau);
    }
    // Another size of the same name is not it.
    QVERIFY(!MaterialTable().find(name, height + 1));

    QCOMPARE(bytes(Werkstoff), before);
    QCOMPARE(columnsOf(Werkstoff), QStringList{QStringLiteral("ID")} + OldMaterialFields);
    const QStringList files = QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(files, QStringList{Werkstoff}); // no journal nor lock file left beside it
}

// Values typed into the stainless grade (E 200000, Rp0.2 230): refused
// where no metal has them, the record keeping what it had; taken at the
// edges a metal can have.
void TestMaterialCurve::dialogRefusesValuesNoMetalHas_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says"); // empty: taken
    const QString above = QStringLiteral("above the yield strength");
    const QString fiftieth = QStringLiteral("no metal has a tensile strength of E/50 or more");
    const QString exponent = QStringLiteral("the exponent n lies above 0 and at most 100");

    QTest::newRow("Rm at the yield strength") << "zugfestigkeit" << "230" << above;
    QTest::newRow("Rm below the yield strength") << "zugfestigkeit" << "229.5" << above;
    QTest::newRow("Rm of 0") << "zugfestigkeit" << "0" << above;
    QTest::newRow("Rm just above the yield strength: taken") << "zugfestigkeit" << "230.5" << "";
    QTest::newRow("Rm at E/50, 4000") << "zugfestigkeit" << "4000" << fiftieth;
    QTest::newRow("Rm just below E/50: taken") << "zugfestigkeit" << "3999" << "";
    QTest::newRow("Rm in kN/mm², 0.54") << "zugfestigkeit" << "0.54" << above;
    QTest::newRow("n of 0") << "exponent" << "0" << exponent;
    QTest::newRow("n of -7") << "exponent" << "-7" << exponent;
    QTest::newRow("n of 100.5") << "exponent" << "100.5" << exponent;
    QTest::newRow("n of 100: taken") << "exponent" << "100" << "";
    QTest::newRow("n of 0.5: taken") << "exponent" << "0.5" << "";
}

void TestMaterialCurve::dialogRefusesValuesNoMetalHas()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QString, says);

    const QVariantList record{QStringLiteral("stainless 1.4301 tube 42.4 × 2"), 200000.0, 230.0, QStringLiteral("tube"),
                              42.4, None, 2.0, 540.0, 7.0, QStringLiteral("rounded")};
    const QVariantList other{QStringLiteral("S235 tube 40 × 3"), 210000.0, 235.0, QStringLiteral("tube"), 40.0, None, 3.0,
                             None, None, QStringLiteral("plateau")};
    createTable(Werkstoff, Table, OldMaterialFields + CurveFields, {record, other});
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    pickRow(window, 0);
    typeInto(window, qPrintable(entry), typed);
    // Said while it stands in the field.
    QVERIFY2(says.isEmpty() ? status(window).isEmpty() : status(window).contains(says), qPrintable(status(window)));
    pickRow(window, 1);
    QVariantList expected = record;
    if (says.isEmpty()) {
        QCOMPARE(status(window), QString());
        expected[entry == u"zugfestigkeit" ? 7 : 8] = typed.toDouble();
    } else {
        QVERIFY2(status(window).startsWith(QStringLiteral("werkstoff.mdb: ")), qPrintable(status(window)));
        QVERIFY2(status(window).contains(says) && status(window).contains(QStringLiteral("not saved")),
                 qPrintable(status(window)));
    }
    QCOMPARE(plainNulls(records(Werkstoff, Table, OldMaterialFields + CurveFields)), plainNulls(Records{expected, other}));
}

// A rounded curve on a record without Rm is stored as chosen, and the
// dialog says it reads as the plateau until Rm and n are there.
void TestMaterialCurve::roundedCurveWithoutRmIsStoredAndSaid()
{
    const QVariantList record{QStringLiteral("S235 tube 40 × 3"), 210000.0, 235.0, QStringLiteral("tube"), 40.0, None, 3.0,
                              None, None, QStringLiteral("plateau")};
    createTable(Werkstoff, Table, OldMaterialFields + CurveFields, {record, record});
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    pickRow(window, 0);
    choose(window, "kurve", QStringLiteral("rounded"));
    const QString says = QStringLiteral("a rounded curve needs Rm and n: read as the plateau until it has both");
    QVERIFY2(status(window).contains(says), qPrintable(status(window)));
    typeInto(window, "zugfestigkeit", QStringLiteral("360"));
    QVERIFY2(status(window).contains(says), qPrintable(status(window)));
    typeInto(window, "exponent", QStringLiteral("12"));
    QCOMPARE(status(window), QString());
    typeInto(window, "exponent", QString());
    pickRow(window, 1);
    QCOMPARE(status(window), QString());
    const Records stored = plainNulls(records(Werkstoff, Table, CurveFields));
    QCOMPARE(stored.first(), (QVariantList{360.0, None, QStringLiteral("rounded")}));
    pickRow(window, 0);
    QVERIFY2(status(window).contains(says), qPrintable(status(window)));
    const std::optional<Material> found = MaterialTable().find(QStringLiteral("S235 tube 40 × 3"), 40);
    QVERIFY(found && found->curve == Material::Curve::Plateau);
}

// The choice shows the curve in the operator's words and stores the
// table's word; a word of another program shows as it is until another is
// chosen.
void TestMaterialCurve::curveIsStoredAsItsWordWhateverTheLanguage()
{
    const QVariantList record{QStringLiteral("1.4301 tube 42.4 × 2"), 200000.0, 230.0, QStringLiteral("tube"), 42.4, None,
                              2.0, 540.0, 7.0, QStringLiteral("gerundet")};
    createTable(Werkstoff, Table, OldMaterialFields + CurveFields, {record, record});
    auto main = showMain();
    QWidget *window = openMaterials(*main);
    QVERIFY(window);
    pickRow(window, 0);
    QCOMPARE(entry(window, "kurve"), QStringLiteral("gerundet"));
    pickRow(window, 1);
    QCOMPARE(records(Werkstoff, Table, {QStringLiteral("curve")}).first().first().toString(), QStringLiteral("gerundet"));
    choose(window, "kurve", QStringLiteral("rounded"));
    pickRow(window, 0);
    QCOMPARE(records(Werkstoff, Table, {QStringLiteral("curve")})[1].first().toString(), QStringLiteral("rounded"));
    pickRow(window, 1);
    QCOMPARE(entry(window, "kurve"), QStringLiteral("rounded"));
}

// Files with and without the curve's fields, in the operator's locale:
// without them the records come in as before, the fields empty; with them
// Rm and n are numbers in the file's decimal mark, the curve a text.
void TestMaterialCurve::importWithAndWithoutTheFields_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QVariantList>("curve"); // Rm, n, curve of the record imported

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale c = QLocale::c();
    QTest::newRow("German, without the fields")
        << german
        << QByteArray("name;modulus E;yield strength;section;height;width;wall\r\n"
                      "1.4571 tube 33,7 × 2;200000;240,5;tube;33,7;;2\r\n")
        << QVariantList{None, None, None};
    QTest::newRow("German, with them, decimal commas")
        << german
        << QByteArray("name;modulus E;yield strength;section;height;width;wall;tensile strength;exponent n;curve\r\n"
                      "1.4571 tube 33,7 × 2;200000;240,5;tube;33,7;;2;540,5;7,25;rounded\r\n")
        << QVariantList{540.5, 7.25, "rounded"};
    QTest::newRow("C, with them, the curve before the numbers")
        << c
        << QByteArray("curve,name,modulus E,yield strength,section,height,width,wall,exponent n,tensile strength\n"
                      "rounded,1.4571 tube 33.7 × 2,200000,240.5,tube,33.7,,2,7.25,540.5\n")
        << QVariantList{540.5, 7.25, "rounded"};
    QTest::newRow("C, without them")
        << c
        << QByteArray("name,modulus E,yield strength,section,height,width,wall\n"
                      "1.4571 tube 33.7 × 2,200000,240.5,tube,33.7,,2\n")
        << QVariantList{None, None, None};
    // Rm and n the only decimals of the file: they tell the comma.
    QTest::newRow("C operator, a German file with the comma only in Rm and n")
        << c
        << QByteArray("name;modulus E;yield strength;section;height;width;wall;tensile strength;exponent n;curve\r\n"
                      "1.4571 tube 34 × 2;200000;240;tube;34;;2;540,5;7,25;plateau\r\n")
        << QVariantList{540.5, 7.25, "plateau"};
    QTest::newRow("German, the comma only in Rm and n")
        << german
        << QByteArray("name;modulus E;yield strength;section;height;width;wall;tensile strength;exponent n;curve\r\n"
                      "1.4571 tube 34 × 2;200000;240;tube;34;;2;540,5;7,25;plateau\r\n")
        << QVariantList{540.5, 7.25, "plateau"};
}

void TestMaterialCurve::importWithAndWithoutTheFields()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, csv);
    QFETCH(QVariantList, curve);
    const QLocale previous;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

    createTable(Werkstoff, Table, OldMaterialFields + CurveFields, {});
    writeFile(QStringLiteral("in.csv"), csv);
    auto main = showMain();
    auto *dialog = qobject_cast<FrmWerkstoff *>(openMaterials(*main));
    QVERIFY(dialog);
    QPointer<ImportWindow> window = dialog->exchange()->importFrom(QStringLiteral("in.csv"));
    QVERIFY(readWhole(window));
    QVERIFY(confirmImport(window));
    const Records stored = plainNulls(records(Werkstoff, Table, OldMaterialFields + CurveFields));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().first(7).value(2), QVariant(csv.contains("240,5") || csv.contains("240.5") ? 240.5 : 240.0));
    QCOMPARE(stored.first().sliced(7), plainNulls(Records{curve}).first());
}

// What the dialog refuses the import refuses: the whole file.
void TestMaterialCurve::importRefusesValuesNoMetalHas_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("says");
    const QByteArray header("name;modulus E;yield strength;section;height;width;wall;tensile strength;exponent n;curve\r\n");
    const QByteArray good("1.4301 tube 42,4 × 2;200000;230;tube;42,4;;2;540;7;rounded\r\n");
    QTest::newRow("Rm below the yield strength, second record")
        << header + good + "1.4404 tube 33,7 × 2;200000;240;tube;33,7;;2;200;7;rounded\r\n"
        << "record 2: the tensile strength Rm is the highest stress of the metal";
    QTest::newRow("Rm in Pa") << header + "1.4404 tube 33,7 × 2;200000;240;tube;33,7;;2;530000000;7;rounded\r\n"
                              << "no metal has a tensile strength of E/50 or more";
    QTest::newRow("n of 0") << header + good + "1.4404 tube 33,7 × 2;200000;240;tube;33,7;;2;530;0;rounded\r\n"
                            << "the exponent n lies above 0";
}

void TestMaterialCurve::importRefusesValuesNoMetalHas()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, says);
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

    createTable(Werkstoff, Table, OldMaterialFields, oldMaterialRecords());
    writeFile(QStringLiteral("in.csv"), csv);
    auto main = showMain();
    auto *dialog = qobject_cast<FrmWerkstoff *>(openMaterials(*main));
    QVERIFY(dialog);
    QPointer<ImportWindow> window = dialog->exchange()->importFrom(QStringLiteral("in.csv"));
    QVERIFY(readWhole(window));
    auto *confirm = control<QPushButton>(window, "confirm");
    QVERIFY(confirm && confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(window && window->isVisible());
    const QString notice = control<QLabel>(window, "notice")->text();
    QVERIFY2(notice.contains(says) && notice.contains(QStringLiteral("nothing imported")), qPrintable(notice));
    QCOMPARE(plainNulls(records(Werkstoff, Table, OldMaterialFields + CurveFields)), withEmptyCurves(oldMaterialRecords()));
}

// A table written now, with a record of the older kind stored by the older
// version (its INSERT names its seven fields alone): the older version's
// check takes it, its statements work, and this version reads the record
// with an empty curve.
void TestMaterialCurve::olderVersionOpensWhatThisOneWrites()
{
    { ReferenceTable table(TableDefinitions::materials()); QVERIFY2(table.model(), qPrintable(table.problem())); }
    QVERIFY(olderVersionTakes(Werkstoff));
    QString why;
    QVERIFY2(tryExecute(Werkstoff,
                        {QStringLiteral("INSERT INTO \"werkstoff\" (\"name\", \"modulus E\", \"yield strength\", \"section\", "
                                        "\"height\", \"width\", \"wall\") VALUES ('S275 tube 33.7 × 2.6', 210000, 275, "
                                        "'tube', 33.7, NULL, 2.6)"),
                         QStringLiteral("UPDATE \"werkstoff\" SET \"wall\" = 2.9 WHERE \"name\" = 'S275 tube 33.7 × 2.6'"),
                         QStringLiteral("SELECT \"name\", \"modulus E\", \"yield strength\", \"section\", \"height\", "
                                        "\"width\", \"wall\" FROM \"werkstoff\"")},
                        &why),
             qPrintable(why));
    const std::optional<Material> found = MaterialTable().find(QStringLiteral("S275 tube 33.7 × 2.6"), 33.7);
    QVERIFY(found);
    QCOMPARE(found->section.wall, 2.9);
    QVERIFY(std::isnan(found->tensile) && found->curve == Material::Curve::Plateau);
}

// The grades a new table starts with: the metals that harden with Rm above
// their yield strength, n and the rounded curve, the structural steels
// with the plateau and without Rm.
void TestMaterialCurve::commonGradesCarryTheirCurve()
{
    { ReferenceTable table(TableDefinitions::materials()); QVERIFY2(table.model(), qPrintable(table.problem())); }
    const Records stored = plainNulls(records(Werkstoff, Table, OldMaterialFields + CurveFields));
    QVERIFY(!stored.isEmpty());
    for (const QVariantList &grade : stored) {
        const QString name = grade[0].toString();
        const bool hardens = name.startsWith(u"stainless") || name.startsWith(u"aluminium") || name.startsWith(u"copper");
        QCOMPARE(grade[9].toString(), hardens ? QStringLiteral("rounded") : QStringLiteral("plateau"));
        if (!hardens) {
            QCOMPARE(grade[7], None);
            continue;
        }
        QVERIFY2(grade[7].toDouble() > grade[2].toDouble() && grade[7].toDouble() < grade[1].toDouble() / 50, qPrintable(name));
        QVERIFY2(grade[8].toDouble() > 0 && grade[8].toDouble() <= 100, qPrintable(name));
        const std::optional<Material> found = MaterialTable().find(name, grade[4].toDouble());
        QVERIFY(found && found->curve == Material::Curve::Rounded);
    }
}

ARCOVAN_GUI_TEST_MAIN(TestMaterialCurve)
#include "tst_materialcurve.moc"
