/*
 * Reads Access database files through AccessFile and checks the kind found, the list of tables,
 * and the values that arrive in an ImportPreview. The values travel from AccessFile to a
 * SourceReader, which fills a SourceTable in steps, and from there to the preview, which turns one
 * chosen column into numbers. Most tests need sample databases from a folder outside the program;
 * the files that are no databases are written on the spot. Each test opens its own file, so none
 * depends on another having run.
 */
#include "accessfile.h"
#include "accesskind.h"
#include "accesslibrary.h"
#include "accesstestdata.h"
#include "importpreview.h"
#include "systemlocale.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Reads in portions of ten until readRows returns false, so a longer table passes through several
// calls. The table is returned by value and can outlive the reader.
SourceTable readAll(SourceReader &reader)
{
    while (reader.readRows(10)) { }
    return reader.table();
}

} // namespace

// The _data slots feed the tests of the same name. There are no members: the one setting that
// reaches beyond a test is the system locale, which numbersAreTheSameInEveryLocale changes.
class TestAccessFiles : public QObject
{
    Q_OBJECT

private slots:
    void kindByTheFirstBytes_data();
    void kindByTheFirstBytes();
    void otherFilesAreNoAccessFiles_data();
    void otherFilesAreNoAccessFiles();
    void tablesAreListed_data();
    void tablesAreListed();
    void unitPricesOfNorthwind();
    void numbersAreTheSameInEveryLocale_data();
    void numbersAreTheSameInEveryLocale();
    void costsOfTheAccdbSample();
    void missingLibraryIsToldNotCrashed();
};

void TestAccessFiles::kindByTheFirstBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Jet 3: nwind.mdb") << "nwind.mdb" << "Jet 3";
    QTest::newRow("Jet 4: DateTestDatabase.mdb") << "DateTestDatabase.mdb" << "Jet 4";
    QTest::newRow("ACE: ASampleDatabase.accdb") << "ASampleDatabase.accdb" << "ACE";
}

void TestAccessFiles::kindByTheFirstBytes()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    const QString path = accessTestData(file);
    // An empty path means that the sample is not there; the row is then skipped and not failed, so
    // the tests can run without the samples.
    if (path.isEmpty())
        QSKIP("the sample Access files are not there: set ARCOVAN_TESTDATA to the folder holding access/");
    QCOMPARE(accessKindName(accessKindOf(path)), kind);
}

void TestAccessFiles::otherFilesAreNoAccessFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes contain zeros: without it QByteArray would stop at the
    // first one, here after 15 of 24 bytes.
    QTest::newRow("SQLite") << QByteArray("SQLite format 3\0\x10\0\x01\x01\0\x40\x20\x20", 24);
    QTest::newRow("CSV") << QByteArray("shaft distance\r\n1000\r\n");
    // Has the four leading bytes and the whole name but ends right there, at 19 bytes, and must
    // still not be taken for a database.
    QTest::newRow("Access magic cut short") << QByteArray("\0\x01\0\0Standard Jet DB", 19);
    QTest::newRow("another name after the magic") << QByteArray("\0\x01\0\0Standard Foo DB\0\0\0\0\0\0", 25);
}

void TestAccessFiles::otherFilesAreNoAccessFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // The name ends in .mdb for each row, so only the content can lead to the right answer.
    const QString path = dir.filePath(QStringLiteral("file.mdb"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed before the checks, so that the bytes are written out when the file is opened again by
    // its path.
    file.close();
    QCOMPARE(accessKindOf(path), AccessKind::None);
    AccessFile access(path);
    QVERIFY(!access.isOpen());
    QCOMPARE(access.problem(), "not an Access database file");
}

void TestAccessFiles::tablesAreListed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("tables");
    // The lists are compared with their order, so the names stand here in the order tables() gives
    // them. "Umsätze" also checks that a name beyond ASCII is decoded properly.
    QTest::newRow("nwind.mdb, with a non-ASCII name")
        << "nwind.mdb"
        << QStringList{"Order Details", "Orders", "Products", "Shippers", "Categories", "Customers", "Employees",
                       "Suppliers", "Umsätze"};
    QTest::newRow("DateTestDatabase.mdb (Jet 4)") << "DateTestDatabase.mdb" << QStringList{"DateTest"};
    QTest::newRow("ASampleDatabase.accdb") << "ASampleDatabase.accdb" << QStringList{"Asset Items"};
}

void TestAccessFiles::tablesAreListed()
{
    QFETCH(QString, file);
    QFETCH(QStringList, tables);
    const QString path = accessTestData(file);
    if (path.isEmpty())
        QSKIP("the sample Access files are not there: set ARCOVAN_TESTDATA to the folder holding access/");
    AccessFile access(path);
    QVERIFY2(access.isOpen(), qPrintable(access.problem()));
    QCOMPARE(access.tables(), tables);
    // Every table can be read to its end.
    for (const QString &table : tables) {
        // Each table gets a reader of its own. After the last row the reader must report no
        // problem, at least one column and exactly 100 percent.
        std::unique_ptr<SourceReader> reader = access.reader(table);
        QVERIFY(reader);
        readAll(*reader);
        QCOMPARE(reader->problem(), QString());
        QVERIFY(!reader->table().columns.isEmpty());
        QCOMPARE(reader->percent(), 100);
    }
}

void TestAccessFiles::unitPricesOfNorthwind()
{
    ACCESS_TEST_DATA(path, "nwind.mdb");
    AccessFile access(path);
    std::unique_ptr<SourceReader> reader = access.reader(QStringLiteral("Products"));
    const SourceTable table = readAll(*reader);
    QCOMPARE(table.rows.size(), 77);
    // The preview has a single target column, so each of its records holds one value.
    ImportPreview preview({QStringLiteral("shaft distance")}, NumberFormat::comma());
    // The preview is given a pointer to the table; as table is declared first, it is destroyed
    // after the preview.
    preview.setSource(&table);
    // Target column 0 takes its values from the source column found by name, so the test does not
    // depend on the order of the columns in the file.
    preview.setSourceColumn(0, int(table.columns.indexOf(QStringLiteral("UnitPrice"))));
    QCOMPARE(preview.problem(), QString());
    QCOMPARE(preview.records().size(), 77);
    QCOMPARE(preview.records()[0], QVariantList{18.0});     // Chai
    QCOMPARE(preview.records()[1], QVariantList{19.0});     // Chang
    QCOMPARE(preview.records()[2], QVariantList{10.0});     // Aniseed Syrup
    QCOMPARE(preview.records()[76], QVariantList{13.0});    // Original Frankfurter grüne Soße
    // The text shown for the first price is the plain "18", without the decimals of a currency.
    QCOMPARE(preview.index(0, 0).data().toString(), "18");
}

// MDB Tools' library writes numbers with the C library, in the locale the
// program runs under: a German one must not turn 0,125 into 125.
void TestAccessFiles::numbersAreTheSameInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariantList>("some"); // values as Access shows them
    // Two locales by two columns make four rows; the locale is part of the row's name so that a
    // failure tells which one it was.
    for (const char *locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        QTest::addRow("Products.UnitPrice (currency), %s", locale)
            << locale << "Products" << "UnitPrice" << QVariantList{18.0, 19.0, 10.0, 21.35};
        QTest::addRow("Order Details.Discount (single), %s", locale)
            << locale << "Order Details" << "Discount" << QVariantList{0.0, 0.05, 0.15, 0.2, 0.25};
    }
}

void TestAccessFiles::numbersAreTheSameInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariantList, some);
    ACCESS_TEST_DATA(path, "nwind.mdb");
    // The file, the reader and the preview are made anew in each call, and the number format
    // follows the default QLocale, so both runs work entirely under the locale set just before.
    const auto read = [&] {
        AccessFile access(path);
        std::unique_ptr<SourceReader> reader = access.reader(table);
        const SourceTable source = readAll(*reader);
        ImportPreview preview({QStringLiteral("radius")}, NumberFormat::fromLocale(QLocale()));
        preview.setSource(&source);
        preview.setSourceColumn(0, int(source.columns.indexOf(column)));
        QVariantList values;
        // value(0) gives an invalid QVariant for an empty record, where an index would be out of
        // range.
        for (const QVariantList &record : preview.records())
            values << record.value(0);
        return values;
    };
    USE_SYSTEM_LOCALE(QStringLiteral("C"));
    const QVariantList inC = read();
    // Checks the first run against known values, wherever they stand in the column; without this,
    // two runs that are wrong in the same way would pass.
    for (const QVariant &value : std::as_const(some))
        QVERIFY2(inC.contains(value), qPrintable(value.toString()));
    USE_SYSTEM_LOCALE(locale);
    // Compares the whole column, value by value and in order, with the run under the C locale.
    QCOMPARE(read(), inC);
    SystemLocale::reset();
}

void TestAccessFiles::costsOfTheAccdbSample()
{
    ACCESS_TEST_DATA(path, "ASampleDatabase.accdb");
    AccessFile access(path);
    std::unique_ptr<SourceReader> reader = access.reader(QStringLiteral("Asset Items"));
    const SourceTable table = readAll(*reader);
    ImportPreview preview({QStringLiteral("radius")}, NumberFormat::point());
    preview.setSource(&table);
    preview.setSourceColumn(0, int(table.columns.indexOf(QStringLiteral("Cost"))));
    // Has to come before the access to the first record, as an index into an empty list is not
    // allowed.
    QVERIFY(!preview.records().isEmpty());
    QCOMPARE(preview.records()[0], QVariantList{1995.5});
}

// Asks for a library name that does not exist, so the failure can be tested even where MDB Tools
// is installed. The reason comes back through the pointer, and it names libmdb3, not the name
// asked for.
void TestAccessFiles::missingLibraryIsToldNotCrashed()
{
    QString why;
    QVERIFY(!AccessLibrary::loadNamed(QStringLiteral("arcovan-no-such-mdb"), 3, &why));
    QCOMPARE(why, "Access files cannot be read: MDB Tools' library (libmdb3) is not installed");
}

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestAccessFiles)
#include "tst_accessfiles.moc"
