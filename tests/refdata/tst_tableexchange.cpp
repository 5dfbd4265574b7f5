#include "accesstestdata.h"
#include "eingang.h"
#include "field.h"
#include "guitest.h"
#include "importpreview.h"
#include "importwindow.h"
#include "outputtarget.h"
#include "refdatatesting.h"
#include "referencetable.h"
#include "tableexchange.h"
#include "tabledefinitions.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include <memory>

using namespace RefdataTesting;

namespace {

// One reference table and the dialog that shows it (one reached through
// another as "button/button" and "dialog/dialog", see press), with the
// records the program makes it with.
struct TableCase
{
    const char *button;
    const char *dialog;
    QString file;
    QString table;
    QStringList fields;
    Records first = {};
};

const TableCase Machines{"maschine", "frmmas", "maschine.mdb", "maschine", {"shaft distance"}};
const TableCase Rolls{"rolle", "frmrol", "walzen.mdb", "walzen", {"radius"}};
const TableCase Gauges{"werkzeug", "frmwkz", "test.mdb", "Tabelle1", {"brigde length", "bridge thickn"}};
const TableCase Materials{"material/werkstoffe", "frmm/frmwerkstoff", "werkstoff.mdb", "werkstoff",
                          TableDefinitions::materials().fields, TableDefinitions::materials().firstRecords};

TableCase tableCase(const QString &name)
{
    return name == "rolls" ? Rolls : name == "gauges" ? Gauges : name == "materials" ? Materials : Machines;
}

QByteArray hashOf(const QString &file)
{
    return QCryptographicHash::hash(bytes(file), QCryptographicHash::Sha256);
}

// The file dialog that the next click opens picks this file.
void pickFileNext(const QString &path)
{
    GuiTest::answerNextModal([path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its button does
    });
}

// "import" with the file picked, the import window's reading done.
ImportWindow *importInto(QWidget *dialog, const QString &path)
{
    pickFileNext(QDir::current().absoluteFilePath(path));
    click(dialog, "import");
    auto *window = dialog->findChild<ImportWindow *>(QStringLiteral("frmimport"));
    if (window && !QTest::qWaitFor([&] { return !window->isReading(); }, 20000))
        qWarning("the import window did not finish reading");
    return window;
}

void cancelImport(ImportWindow *window)
{
    QPointer<ImportWindow> open = window;
    click(window, "cancel");
    QTRY_VERIFY(open.isNull());
}

void closeDialog(QWidget *dialog)
{
    QPointer<QWidget> window = dialog;
    click(dialog, "Command1");
    QTRY_VERIFY(window.isNull());
}

QStringList filesHere()
{
    return QDir::current().entryList(QDir::Files, QDir::Name);
}

QByteArray machinesCsv(int count)
{
    QByteArray csv("shaft distance\r\n");
    csv.reserve(count * 10);
    for (int i = 0; i < count; ++i)
        csv += QByteArray::number(200 + i / 100) + '.' + QByteArray::number(100 + i % 100).mid(1) + "\r\n";
    return csv;
}

} // namespace

class TestTableExchange : public GuiTestCase
{
    Q_OBJECT

private slots:
    void exportThenImportIsTheIdentity_data();
    void exportThenImportIsTheIdentity();
    void recordsAlreadyInTheTableAreNotDoubled();
    void columnIsPickedWhereNoNameMatches();
    void badInputsLeaveTheTableUnchanged_data();
    void badInputsLeaveTheTableUnchanged();
    void unusableTableIsNotExported();
    void exportGoesOnlyToAFile_data();
    void exportGoesOnlyToAFile();
    void largeImportShowsProgressAndCanBeCancelled();
    void storingCancelledStoresNothing();
    void accessTableIntoTheMachineTable();
    void accessFileUnderTheTablesNameIsRecognised();
    void accessFileUnderTheTablesNameIsConverted_data();
    void accessFileUnderTheTablesNameIsConverted();
    void conversionCancelledLeavesAllAsItWas();
};

void TestTableExchange::exportThenImportIsTheIdentity_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Records>("stored");
    QTest::addColumn<QByteArray>("header");

    const Records single{{1000.0}, {1250.5}, {0.125}, {123456.789}, {1e-5}, {-42.0}};
    const Records pairs{{200.0, 5.0}, {300.25, 6.5}, {150.0, QVariant()}, {1234.5, 0.0}};
    // Texts with the separators and quotes, empty sizes, none of them one of
    // the grades the table is made with.
    // Rm, n and the curve: a plateau, none, a rounded curve with decimals,
    // a rounded one without Rm or n (stored as it is).
    const Records materials{
        {QStringLiteral("S235 tube 40 × 3, own stock"), 210000.0, 235.0, QStringLiteral("tube"), 40.0, QVariant(), 3.0,
         360.0, QVariant(), QStringLiteral("plateau")},
        {QStringLiteral("S355 \"J2H\"; rectangular tube, the largest"), 210000.0, 355.0,
         QStringLiteral("rectangular tube"), 1250.5, 600.0, 12.5, QVariant(), QVariant(), QVariant()},
        {QStringLiteral("Cu-DHP R220 tube 22 × 1"), 127000.0, 220.5, QStringLiteral("tube"), 22.0, QVariant(), 1.0, 250.5,
         10.25, QStringLiteral("rounded")},
        {QStringLiteral("S235 solid round 20, no E yet"), QVariant(), 235.0, QStringLiteral("solid round"), 20.0,
         QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("rounded")}};
    for (const auto &[name, locale] : {std::pair{"point", QLocale(QLocale::English, QLocale::UnitedStates)},
                                       std::pair{"comma", QLocale(QLocale::German, QLocale::Germany)}}) {
        const QByteArray separator = QByteArray(name) == "comma" ? ";" : ",";
        QTest::addRow("machines, %s", name) << "machines" << locale << single << QByteArray("shaft distance");
        QTest::addRow("rolls, %s", name) << "rolls" << locale << single << QByteArray("radius");
        QTest::addRow("gauges, %s", name) << "gauges" << locale << pairs
                                          << "brigde length" + separator + "bridge thickn";
        QTest::addRow("materials, %s", name) << "materials" << locale << materials
                                             << TableDefinitions::materials().fields.join(QString::fromLatin1(separator)).toUtf8();
    }
}

void TestTableExchange::exportThenImportIsTheIdentity()
{
    QFETCH(QString, table);
    QFETCH(QLocale, locale);
    QFETCH(Records, stored);
    QFETCH(QByteArray, header);
    const QLocale previous;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    const TableCase t = tableCase(table);
    createTable(t.file, t.table, t.fields, stored);

    auto main = showMain();
    QWidget *dialog = press(*main, t.button, t.dialog);
    QVERIFY(dialog);
    pickFileNext(QDir::current().absoluteFilePath(QStringLiteral("out.csv")));
    click(dialog, "export");
    QCOMPARE(status(dialog), QStringLiteral("records written to out.csv: %1").arg(stored.size()));
    const QByteArray csv = bytes(QStringLiteral("out.csv"));
    QVERIFY2(csv.startsWith(header + "\r\n"), csv.constData());
    // The decimal mark of the operator's numbers.
    QCOMPARE(csv.contains(locale.decimalPoint() == "," ? "1250,5" : "1250.5") || csv.contains("300,25")
                 || csv.contains("300.25"),
             true);
    closeDialog(dialog);

    // Into a table of the same name made afresh, empty or with its first
    // records: the same records come back after those.
    QVERIFY(QFile::rename(t.file, t.file + ".old"));
    dialog = press(*main, t.button, t.dialog);
    ImportWindow *window = importInto(dialog, QStringLiteral("out.csv"));
    QVERIFY(window);
    QCOMPARE(window->notice(), QStringLiteral("records to import: %1, rows left out: 0").arg(stored.size()));
    QVERIFY(confirmImport(window));
    QCOMPARE(status(dialog), QStringLiteral("records imported: %1, already in the table: 0").arg(stored.size()));
    QCOMPARE(gridRows(dialog).size(), t.first.size() + stored.size());
    closeDialog(dialog);
    const Records back = records(t.file, t.table, t.fields);
    QCOMPARE(plainNulls(back.first(t.first.size())), plainNulls(t.first));
    QCOMPARE(back.sliced(t.first.size()), records(t.file + ".old", t.table, t.fields));
    QCOMPARE(back.size(), t.first.size() + stored.size());
}

void TestTableExchange::recordsAlreadyInTheTableAreNotDoubled()
{
    machines({{1000}, {1250}});
    writeFile(QStringLiteral("in.csv"), "shaft distance\n1000\n900\n1250.0\n900\n1000.5\n");
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    ImportWindow *window = importInto(dialog, QStringLiteral("in.csv"));
    QVERIFY(window);
    QCOMPARE(window->preview()->records().size(), 5);
    QVERIFY(confirmImport(window));
    QCOMPARE(status(dialog), "records imported: 2, already in the table: 3");
    QCOMPARE(machineRecords(), (Records{{1000.0}, {1250.0}, {900.0}, {1000.5}}));
    // The same file again adds nothing.
    window = importInto(dialog, QStringLiteral("in.csv"));
    QVERIFY(confirmImport(window));
    QCOMPARE(status(dialog), "records imported: 0, already in the table: 5");
    QCOMPARE(machineRecords().size(), 4);
}

void TestTableExchange::columnIsPickedWhereNoNameMatches()
{
    machines({});
    writeFile(QStringLiteral("prices.csv"), "Artikel;Preis;Menge\nA;18,5;3\nB;19;x\n");
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    ImportWindow *window = importInto(dialog, QStringLiteral("prices.csv"));
    QVERIFY(window);
    QCOMPARE(window->notice(), "pick the column for each value");
    QVERIFY(!control<QPushButton>(window, "confirm")->isEnabled());
    pick(window, "column0", QStringLiteral("Menge"));
    QCOMPARE(window->notice(), "records to import: 1, rows left out: 1");
    auto *leftOut = control<QListWidget>(window, "leftOut");
    QCOMPARE(leftOut->count(), 1);
    QCOMPARE(leftOut->item(0)->text(), "line 3: Menge: \"x\" is no number");
    pick(window, "column0", QStringLiteral("Preis"));
    QCOMPARE(leftOut->count(), 0);
    auto *grid = control<QTableView>(window, "preview");
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), "18.5");
    QVERIFY(confirmImport(window));
    QCOMPARE(machineRecords(), (Records{{18.5}, {19.0}}));
}

void TestTableExchange::badInputsLeaveTheTableUnchanged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // a file of this size instead, its bytes zero
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("firstLeftOut");

    QTest::newRow("not CSV: a picture") << "picture.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                        << qint64(0) << "not a CSV file: it holds no text" << "";
    QTest::newRow("not CSV: an SQLite database")
        << "other.db" << QByteArray("SQLite format 3\0\x10\0\x01\x01\0\x40\x20\x20\0\0\0\0", 24) << qint64(0)
        << "not a CSV file: it holds no text" << "";
    // Latin-1 text is Windows-1252 too: the notice names it.
    QTest::newRow("wrong encoding: Latin-1") << "latin1.csv" << QByteArray("shaft distance;L\xE4nge\n1000;5\n")
                                             << qint64(0)
                                             << "the file is in Windows-1252 (ANSI), not UTF-8: save it again as "
                                                "\"CSV UTF-8\" (in the spreadsheet's \"save as\", or with the "
                                                "encoding UTF-8 in a text editor) and import it again"
                                             << "";
    QTest::newRow("wrong encoding: neither UTF-8 nor Windows-1252")
        << "other.csv" << QByteArray("shaft distance;L\xE4nge\x81\n1000;5\n") << qint64(0)
        << "not UTF-8 text: save it as CSV in UTF-8 and import it again" << "";
    QTest::newRow("empty file") << "empty.csv" << QByteArray() << qint64(0) << "the file is empty" << "";
    QTest::newRow("ragged rows") << "ragged.csv" << QByteArray("shaft distance;radius\n1000\n1250;6;7\n")
                                 << qint64(0) << "no row can be read" << "line 2: values: 1, columns in the header: 2";
    QTest::newRow("a 100 MB file") << "huge.csv" << QByteArray() << qint64(100) * 1024 * 1024
                                   << "100 MB, too large for a table (at most 32 MB)" << "";
    QTest::newRow("numbers past the range")
        << "range.csv" << QByteArray("shaft distance\n1e400\n-2e308\n") << qint64(0)
        << "no row can be read with these columns" << "line 2: shaft distance: 1e400 is past the range of numbers";
    QTest::newRow("no usable column") << "names.csv" << QByteArray("name;remark\nA;x\nB;y\n") << qint64(0)
                                      << "no column holds numbers: there is nothing to import" << "";
    QTest::newRow("an Access file cut short") << "cut.mdb"
                                              << QByteArray("\0\x01\0\0Standard Jet DB\0\0\0\0\0\0\0\0\0", 28)
                                              << qint64(0) << "the Access database cannot be read" << "";
}

void TestTableExchange::badInputsLeaveTheTableUnchanged()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, notice);
    QFETCH(QString, firstLeftOut);
    machines({{1000}, {1250}});
    if (size > 0) {
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(size));
    } else {
        writeFile(file, content);
    }
    const QByteArray before = bytes(Maschine);

    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    ImportWindow *window = importInto(dialog, file);
    QVERIFY(window);
    QCOMPARE(window->notice(), notice);
    auto *leftOut = control<QListWidget>(window, "leftOut");
    QCOMPARE(leftOut->count() > 0 ? leftOut->item(0)->text() : QString(), firstLeftOut);
    auto *confirm = control<QPushButton>(window, "confirm");
    QVERIFY(!confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    cancelImport(window);
    closeDialog(dialog);
    QCOMPARE(machineRecords(), (Records{{1000.0}, {1250.0}}));
    QCOMPARE(bytes(Maschine), before);
}

void TestTableExchange::unusableTableIsNotExported()
{
    writeFile(Maschine, "garbage, no database");
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    pickFileNext(QDir::current().absoluteFilePath(QStringLiteral("out.csv")));
    click(dialog, "export");
    QCOMPARE(status(dialog), "nothing exported: maschine.mdb: not a database file");
    QVERIFY(!QFile::exists(QStringLiteral("out.csv")));
}

void TestTableExchange::exportGoesOnlyToAFile_data()
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : OutputTarget::kinds())
        QTest::newRow(name) << int(kind);
}

// The export named a pipe, a device, a folder or a socket: the dialog's
// note says what it is, as the import does, and it stays what it was; a
// link is written through.
void TestTableExchange::exportGoesOnlyToAFile()
{
    QFETCH(int, kind);
    machines({{1000}, {1250.5}});
    QVERIFY(QDir::current().mkdir(QStringLiteral("target")));
    const OutputTarget target(OutputTarget::Kind(kind), QDir::current().absoluteFilePath(QStringLiteral("target")));
    if (!target.problem().isEmpty())
        QSKIP(qPrintable(target.problem()));
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    QVERIFY(dialog);
    auto *exchange = dialog->findChild<TableExchange *>();
    QVERIFY(exchange);
    exchange->exportTo(target.path());
    const QString name = QFileInfo(target.path()).fileName();
    if (target.refusal().isEmpty()) {
        QCOMPARE(status(dialog), QStringLiteral("records written to %1: 2").arg(name));
        QCOMPARE(target.written(), QByteArray("shaft distance\r\n1000\r\n1250.5\r\n"));
    } else {
        QCOMPARE(status(dialog), QStringLiteral("%1: not written (%2)").arg(name, target.refusal()));
    }
    QString changed;
    QVERIFY2(target.unchanged(&changed), qPrintable(changed));
    closeDialog(dialog);
}

void TestTableExchange::largeImportShowsProgressAndCanBeCancelled()
{
    machines({{50}});
    const QByteArray before = bytes(Maschine);
    writeFile(QStringLiteral("large.csv"), machinesCsv(100000));
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");

    // Cancelled while reading: nothing stored.
    pickFileNext(QDir::current().absoluteFilePath(QStringLiteral("large.csv")));
    click(dialog, "import");
    auto *window = dialog->findChild<ImportWindow *>(QStringLiteral("frmimport"));
    QVERIFY(window);
    QVERIFY(window->isReading());
    const int progress = control<QProgressBar>(window, "progress")->value();
    QVERIFY2(progress > 0 && progress < 100, qPrintable(QString::number(progress)));
    cancelImport(window);
    QCOMPARE(machineRecords(), (Records{{50.0}}));
    QCOMPARE(bytes(Maschine), before);

    // Read to the end and confirmed: all of them.
    window = importInto(dialog, QStringLiteral("large.csv"));
    QCOMPARE(control<QProgressBar>(window, "progress")->value(), 100);
    QCOMPARE(window->notice(), "records to import: 100000, rows left out: 0");
    QVERIFY(confirmImport(window));
    QCOMPARE(status(dialog), "records imported: 100000, already in the table: 0");
    QCOMPARE(machineRecords().size(), 100001);
}

void TestTableExchange::storingCancelledStoresNothing()
{
    machines({{1000}});
    Records many;
    for (int i = 0; i < 5000; ++i)
        many << QVariantList{double(i) + 0.5};
    {
        ReferenceTable table({Maschine, QStringLiteral("maschine"), ShaftDistance});
        const StoreOutcome outcome = table.addRecords(many, [](qsizetype done) { return done < 2500; });
        QVERIFY(!outcome.stored);
        QCOMPARE(outcome.problem, QString());
    }
    QCOMPARE(machineRecords(), (Records{{1000.0}}));
}

void TestTableExchange::accessTableIntoTheMachineTable()
{
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    const QByteArray before = hashOf(nwind);
    machines({});
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    ImportWindow *window = importInto(dialog, nwind);
    QVERIFY(window);
    QVERIFY(control<QComboBox>(window, "table")->isVisible());
    pick(window, "table", QStringLiteral("Products"));
    QTRY_VERIFY(!window->isReading());
    QCOMPARE(window->notice(), "pick the column for each value");
    pick(window, "column0", QStringLiteral("UnitPrice"));
    QCOMPARE(window->notice(), "records to import: 77, rows left out: 0");
    QVERIFY(confirmImport(window));
    const Records stored = machineRecords();
    QCOMPARE(stored.size(), 62); // 77 prices, 15 of them the same as an earlier one
    QCOMPARE(stored.mid(0, 3), (Records{{18.0}, {19.0}, {10.0}}));
    QCOMPARE(control<Field>(dialog, "maschine")->text(), "18");
    QCOMPARE(hashOf(nwind), before);
}

void TestTableExchange::accessFileUnderTheTablesNameIsRecognised()
{
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    QVERIFY(QFile::copy(nwind, Maschine));
    const QByteArray before = hashOf(Maschine);
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    QCOMPARE(status(dialog), "maschine.mdb: Access file (Jet 3)");
    QVERIFY(control<QPushButton>(dialog, "convert")->isVisible());
    QCOMPARE(control<Field>(dialog, "maschine")->text(), "0");
    closeDialog(dialog);
    QCOMPARE(hashOf(Maschine), before);
    QCOMPARE(filesHere(), QStringList{Maschine});
}

void TestTableExchange::accessFileUnderTheTablesNameIsConverted_data()
{
    QTest::addColumn<QStringList>("backupsBefore");
    QTest::addColumn<QString>("backup");
    QTest::newRow("no backup yet") << QStringList{} << "maschine (Access backup).mdb";
    QTest::newRow("an earlier backup is kept") << QStringList{"maschine (Access backup).mdb"}
                                               << "maschine (Access backup 2).mdb";
}

void TestTableExchange::accessFileUnderTheTablesNameIsConverted()
{
    QFETCH(QStringList, backupsBefore);
    QFETCH(QString, backup);
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    QVERIFY(QFile::copy(nwind, Maschine));
    const QByteArray original = hashOf(Maschine);
    for (const QString &earlier : backupsBefore)
        writeFile(earlier, "an earlier backup");

    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    QPointer<ImportWindow> window;
    {
        click(dialog, "convert");
        window = dialog->findChild<ImportWindow *>(QStringLiteral("frmimport"));
        QVERIFY(window);
        QTRY_VERIFY(!window->isReading());
    }
    QCOMPARE(control<QPushButton>(window, "confirm")->text(), "convert");
    pick(window, "table", QStringLiteral("Products"));
    QTRY_VERIFY(!window->isReading());
    pick(window, "column0", QStringLiteral("UnitPrice"));
    QVERIFY(confirmImport(window));

    QCOMPARE(status(dialog), QStringLiteral("records converted: 62; the Access file is kept as %1").arg(backup));
    QCOMPARE(hashOf(backup), original);
    for (const QString &earlier : backupsBefore)
        QCOMPARE(bytes(earlier), QByteArray("an earlier backup"));
    QVERIFY(!control<QPushButton>(dialog, "convert")->isVisible());
    QCOMPARE(gridRows(dialog).size(), 62);
    QCOMPARE(control<Field>(dialog, "maschine")->text(), "18");
    closeDialog(dialog);
    const Records stored = machineRecords();
    QCOMPARE(stored.size(), 62);
    QCOMPARE(stored.first(), QVariantList{18.0});
    QStringList expected = QStringList{Maschine, backup} + backupsBefore;
    expected.sort();
    QCOMPARE(filesHere(), expected);
}

void TestTableExchange::conversionCancelledLeavesAllAsItWas()
{
    ACCESS_TEST_DATA(nwind, "nwind.mdb");
    QVERIFY(QFile::copy(nwind, Maschine));
    const QByteArray original = hashOf(Maschine);
    auto main = showMain();
    QWidget *dialog = press(*main, "maschine", "frmmas");
    click(dialog, "convert");
    auto *window = dialog->findChild<ImportWindow *>(QStringLiteral("frmimport"));
    QVERIFY(window);
    QTRY_VERIFY(!window->isReading());
    pick(window, "table", QStringLiteral("Products"));
    QTRY_VERIFY(!window->isReading());
    pick(window, "column0", QStringLiteral("UnitPrice"));
    cancelImport(window);
    QCOMPARE(status(dialog), "maschine.mdb: Access file (Jet 3)");
    closeDialog(dialog);
    QCOMPARE(hashOf(Maschine), original);
    QCOMPARE(filesHere(), QStringList{Maschine});
}

ARCOVAN_GUI_TEST_MAIN(TestTableExchange)
#include "tst_tableexchange.moc"
