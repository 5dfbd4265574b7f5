/*
 * Checks that the numbers read from a CSV file depend on the file and not on the operator's
 * locale, and that unreadable paths and encodings are refused with a clear message. The cases are
 * repeated under several locales, which are set before the operator's format is asked for. A file
 * goes through CsvReader into a SourceTable and from there into an ImportPreview, which either
 * finds the decimal mark in the values or reports one value as undecided until a mark is picked.
 * Many tests then send the same bytes through an ImportWindow, press its buttons and look at what
 * reaches the store callback.
 */
#include "accessfile.h"
#include "csvreader.h"
#include "importpreview.h"
#include "importwindow.h"
#include "systemlocale.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Records = QList<QVariantList>;

namespace {

// The first two write a decimal point and the German one a decimal comma, so a result that leans
// on the operator's locale differs between them and fails.
const QStringList Locales{QStringLiteral("C"), QStringLiteral("en_US.UTF-8"), QStringLiteral("de_DE.UTF-8")};

// Asked for anew at each call, never kept, since the tests change the locale between cases. Call
// it only after USE_SYSTEM_LOCALE.
NumberFormat operatorFormat()
{
    return NumberFormat::fromLocale(QLocale());
}

// The reader's problem is not passed on here: a file it refuses shows up in the callers as missing
// records.
SourceTable readAll(const QByteArray &bytes)
{
    CsvReader reader(bytes, operatorFormat());
    while (reader.readRows(2)) { }
    return reader.table();
}

// Builds records of a single field, the shape the preview gives when only "radius" is wanted.
Records column(std::initializer_list<double> values)
{
    Records records;
    for (double value : values)
        records << QVariantList{value};
    return records;
}

// The file is closed when the QFile goes out of scope, so the bytes are written out before the
// caller gets the path. The name is fixed: a second call with the same folder overwrites the first
// file.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The records the import window stores from the file when confirmed, its
// notice where it refuses it.
Records storedThroughWindow(const QString &path, QString *notice)
{
    Records stored;
    // Created on the heap because a window may delete itself once its records are stored, which it
    // could not do on the stack.
    auto *window = new ImportWindow(path, {QStringLiteral("radius")}, operatorFormat(), nullptr);
    // This store only keeps the records and answers with their number. It refers to a local
    // variable, so the window must be gone before the function returns.
    window->setStore([&](const Records &records, const StoreProgress &) {
        stored = records;
        return StoreOutcome{true, int(records.size()), 0, QString()};
    });
    window->show();
    window->start();
    // qWaitFor keeps the event loop running, which the window needs to get on with reading and to
    // report its end.
    if (!QTest::qWaitFor([&] { return !window->isReading(); }))
        return {};
    *notice = window->notice();
    // The notice has been taken before this point, since after the click the window may no longer
    // exist. The guarded pointer is then null, and deleting null does nothing; if the window is
    // still there, it is deleted here.
    QPointer<ImportWindow> alive(window);
    // A click on a disabled button has no effect, so a file the window refuses leaves the stored
    // records empty.
    window->findChild<QPushButton *>(QStringLiteral("confirm"))->click();
    delete alive.data();
    return stored;
}

} // namespace

// Files as machine controls, ERP systems and spreadsheets write them, read
// under the C, a US and a German locale: the numbers are the file's. And
// paths that name no file at all.
class TestForeignFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each case, also after a failed one, so a locale set by one case does not reach
    // the next.
    void cleanup() { SystemLocale::reset(); }
    void fileTellsItsDecimalMark_data();
    void fileTellsItsDecimalMark();
    void undecidableFileIsAskedAbout_data();
    void undecidableFileIsAskedAbout();
    void oneColumnTellsWhatItShows_data();
    void oneColumnTellsWhatItShows();
    void materialNamesDoNotTell_data();
    void materialNamesDoNotTell();
    void headerlessFileIsAskedAbout_data();
    void headerlessFileIsAskedAbout();
    void windowAsksAgainWhenAColumnIsChosen();
    void windowAsksAndStoresOnlyOnConfirming_data();
    void windowAsksAndStoresOnlyOnConfirming();
    void noFileIsReadThatIsNoFile_data();
    void noFileIsReadThatIsNoFile();
    void encodingIsNamed_data();
    void encodingIsNamed();
};

void TestForeignFiles::fileTellsItsDecimalMark_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");

    // A file and the records expected from it, which are the same under every locale.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Records records;
    };
    // In each file at least one value settles the mark for the whole column, or no mark occurs at
    // all. 2.5 has one digit after the point, so 1.500 beside it is 1.5. In 1.234,5 the last mark
    // is the decimal one, so 1.500 is 1500. A mark that occurs twice, as in 1.234.567, can only
    // group. In 1234.567 four digits stand before the mark and in 0,500 a lone zero, and neither
    // is a group of thousands, so the mark is decimal.
    const Case cases[] = {
        {"';' with decimal points", "radius;name\n2.5;a\n1.500;b\n12.345;c\n", column({2.5, 1.5, 12.345})},
        {"',' with grouping in quotes", "radius,name\n\"1,234.5\",a\n1.500,b\n", column({1234.5, 1.5})},
        {"';' with decimal commas", "radius;name\n1,5;a\n2;b\n0,125;c\n", column({1.5, 2.0, 0.125})},
        {"';' with grouping and decimal commas", "radius;name\n1.234,5;a\n1.500;b\n", column({1234.5, 1500.0})},
        {"a mark twice groups", "radius;name\n1.234.567;a\n2,5;b\n", column({1234567.0, 2.5})},
        {"more than three digits before the mark", "radius;name\n1234.567;a\n1.500;b\n", column({1234.567, 1.5})},
        {"a leading zero", "radius;name\n0,500;a\n1,500;b\n", column({0.5, 1.5})},
        {"whole numbers only", "radius;name\n1500;a\n-12;b\n", column({1500.0, -12.0})},
        {"negative numbers and exponents", "radius;name\n-1,5;a\n1,5E3;b\n", column({-1.5, 1500.0})},
    };
    for (const QString &locale : Locales) {
        for (const Case &c : cases)
            QTest::addRow("%s, %s", c.name, qPrintable(locale)) << locale << c.bytes << c.records;
        // Saved as "Unicode text" by a spreadsheet: UTF-16 with a byte order mark.
        const QString text = QString::fromUtf8(cases[0].bytes);
        // Both arrays start with the byte order mark in their own byte order, which is what tells
        // the two apart when reading.
        QByteArray little("\xFF\xFE");
        QByteArray big("\xFE\xFF");
        for (QChar c : text) {
            // Each unit is split by shifting, so the result does not depend on the byte order of
            // the machine. The "r" (0x72) becomes 72 00 in the little-endian file and 00 72 in the
            // big-endian one.
            little += char(c.unicode() & 0xFF);
            little += char(c.unicode() >> 8);
            big += char(c.unicode() >> 8);
            big += char(c.unicode() & 0xFF);
        }
        QTest::addRow("UTF-16LE, %s", qPrintable(locale)) << locale << little << cases[0].records;
        QTest::addRow("UTF-16BE, %s", qPrintable(locale)) << locale << big << cases[0].records;
    }
}

void TestForeignFiles::fileTellsItsDecimalMark()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    USE_SYSTEM_LOCALE(locale);
    const SourceTable table = readAll(bytes);
    ImportPreview preview({QStringLiteral("radius")}, operatorFormat());
    preview.setSource(&table);
    // The mark was found in the file: setNumbers is not called in this test, so the records below
    // rest on the values alone.
    QVERIFY(preview.told().has_value());
    QCOMPARE(preview.problem(), QString());
    QCOMPARE(preview.records(), records);
    QVERIFY(preview.leftOut().isEmpty());
    // The same through the import window.
    QTemporaryDir dir;
    QString notice;
    QCOMPARE(storedThroughWindow(writeFile(dir, bytes), &notice), records);
}

// Each file here can be read in two ways, and both readings are listed. The example is the value
// the operator is asked about, in these cases the first one of the column.
void TestForeignFiles::undecidableFileIsAskedAbout_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("example");
    QTest::addColumn<Records>("withPoint");
    QTest::addColumn<Records>("withComma");

    for (const QString &locale : Locales) {
        // With a decimal point 1.500 is 1.5, with a decimal comma the point groups and it is 1500.
        // The value 12.345 beside it leaves the same doubt.
        QTest::addRow("';', every mark before three digits, %s", qPrintable(locale))
            << locale << QByteArray("radius;name\n1.500;a\n12.345;b\n") << "1.500" << column({1.5, 12.345})
            << column({1500.0, 12345.0});
        // Here the roles are swapped: the comma groups under a decimal point, giving 1500, and is
        // the decimal mark in the other reading, giving 1.5.
        QTest::addRow("',' with a comma in quotes, %s", qPrintable(locale))
            << locale << QByteArray("radius,name\n\"1,500\",a\n") << "1,500" << column({1500.0})
            << column({1.5});
        QTest::addRow("tabs, %s", qPrintable(locale))
            << locale << QByteArray("radius\tname\n2,250\ta\n") << "2,250" << column({2250.0}) << column({2.25});
        // Values between ',' hold a comma only in quotes, yet a point
        // before three digits may group them still (a modulus "200.000").
        QTest::addRow("',' with points of three digits only, %s", qPrintable(locale))
            << locale << QByteArray("radius,name\n1.500,a\n12.345,b\n") << "1.500" << column({1.5, 12.345})
            << column({1500.0, 12345.0});
        // No separator stands between values: the operator's own separator
        // tells nothing of the file.
        QTest::addRow("one column, %s", qPrintable(locale))
            << locale << QByteArray("radius\n1.500\n2.250\n") << "1.500" << column({1.5, 2.25})
            << column({1500.0, 2250.0});
        QTest::addRow("one column with a comma, %s", qPrintable(locale))
            << locale << QByteArray("radius\n1,500\n") << "1,500" << column({1500.0}) << column({1.5});
        // Three digits before a mark may be grouped still.
        QTest::addRow("three digits before a point, %s", qPrintable(locale))
            << locale << QByteArray("radius;name\n123.456;a\n") << "123.456" << column({123.456})
            << column({123456.0});
        QTest::addRow("three digits before a comma, %s", qPrintable(locale))
            << locale << QByteArray("radius\n100,000\n") << "100,000" << column({100000.0}) << column({100.0});
        // A name that reads as a number is no number of the table's.
        QTest::addRow("names that look like numbers, %s", qPrintable(locale))
            << locale << QByteArray("radius;name\n1.500;1.4301\n2.250;1.4571\n") << "1.500"
            << column({1.5, 2.25}) << column({1500.0, 2250.0});
    }
}

void TestForeignFiles::undecidableFileIsAskedAbout()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, example);
    QFETCH(Records, withPoint);
    QFETCH(Records, withComma);
    USE_SYSTEM_LOCALE(locale);
    const SourceTable table = readAll(bytes);
    ImportPreview preview({QStringLiteral("radius")}, operatorFormat());
    preview.setSource(&table);
    // While the mark is open the preview gives no records at all, rather than a reading that may
    // be wrong by a factor of a thousand.
    QVERIFY(!preview.told().has_value());
    QCOMPARE(preview.undecided(), example);
    QVERIFY(preview.records().isEmpty());
    QCOMPARE(preview.problem(),
             QStringLiteral("the file does not show its decimal mark: choose how %1 reads").arg(example));
    // The first character is the decimal mark, the second the grouping mark.
    preview.setNumbers({u'.', u','});
    QCOMPARE(preview.records(), withPoint);
    // The answer can be changed: the same table is read again and the earlier records are
    // replaced.
    preview.setNumbers({u',', u'.'});
    QCOMPARE(preview.records(), withComma);
    // The window asks, in every locale, and reads the file as picked.
    QTemporaryDir dir;
    auto *window = new ImportWindow(writeFile(dir, bytes), {QStringLiteral("radius")}, operatorFormat(), nullptr);
    // Deletes the window also when a failing check leaves the function early. It is declared after
    // the folder, so the window goes first and the folder is removed after it.
    const auto close = qScopeGuard([window] { delete window; });
    window->show();
    window->start();
    // Waits with the event loop running, and fails if the reading does not end in time.
    QTRY_VERIFY(!window->isReading());
    auto *choice = window->findChild<QWidget *>(QStringLiteral("decimalMark"));
    // findChild gives null for an unknown name, so the pointer is tested first. A child is visible
    // only in a window that is shown, hence the show() above.
    QVERIFY(choice && choice->isVisible());
    window->findChild<QRadioButton *>(QStringLiteral("decimalPoint"))->click();
    QCOMPARE(window->preview()->records(), withPoint);
    window->findChild<QRadioButton *>(QStringLiteral("decimalComma"))->click();
    QCOMPARE(window->preview()->records(), withComma);
}

// Files of one column in which at least one value has a mark not followed by exactly three digits.
void TestForeignFiles::oneColumnTellsWhatItShows_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");
    for (const QString &locale : Locales) {
        QTest::addRow("2.5, %s", qPrintable(locale)) << locale << QByteArray("radius\n2.5\n") << column({2.5});
        QTest::addRow("1,5, %s", qPrintable(locale)) << locale << QByteArray("radius\n1,5\n") << column({1.5});
        // 1.500 alone would be open, but 2.5 shows a decimal point and settles it, so the result
        // is 1.5 and not 1500.
        QTest::addRow("1.500 and 2.5, %s", qPrintable(locale))
            << locale << QByteArray("radius\n1.500\n2.5\n") << column({1.5, 2.5});
    }
}

// One column, the machine and roll tables' normal case: a value that
// shows its decimal mark tells it, under every locale alike.
void TestForeignFiles::oneColumnTellsWhatItShows()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    USE_SYSTEM_LOCALE(locale);
    const SourceTable table = readAll(bytes);
    // A null character stands for no separator found. The comma in "1,5" must not be taken for
    // one, or the value would fall apart into 1 and 5.
    QCOMPARE(table.separator, QChar());
    ImportPreview preview({QStringLiteral("radius")}, operatorFormat());
    preview.setSource(&table);
    QCOMPARE(preview.problem(), QString());
    QCOMPARE(preview.records(), records);
    QTemporaryDir dir;
    QString notice;
    QCOMPARE(storedThroughWindow(writeFile(dir, bytes), &notice), records);
}

void TestForeignFiles::materialNamesDoNotTell_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("example"); // empty where the numbers tell
    // In the cases with an example this is the reading after a decimal comma is picked. Where the
    // example is empty it is what the file's own mark gives, which in one case is a decimal point.
    QTest::addColumn<Records>("withComma");

    // The first value of each record is a text and is compared as such: "1.4301" must arrive as
    // written.
    const Records grouped{{QStringLiteral("1.4301"), 200000.0, 230.0},
                          {QStringLiteral("1.4571"), 200000.0, 240.0},
                          {QStringLiteral("1.4404"), 200000.0, 220.0}};
    for (const QString &locale : Locales) {
        // The names alone would tell a decimal point, E would be 200.
        QTest::addRow("grouped moduli, %s", qPrintable(locale))
            << locale
            << QByteArray("name;modulus E;yield strength\n1.4301;200.000;230\n1.4571;200.000;240\n"
                          "1.4404;200.000;220\n")
            << "200.000" << grouped;
        // Between ',' the unquoted moduli hold no comma, and still read
        // both ways.
        QTest::addRow("grouped moduli between ',', %s", qPrintable(locale))
            << locale << QByteArray("name,modulus E,yield strength,section\n1.4301,200.000,230,tube\n")
            << "200.000" << Records{{QStringLiteral("1.4301"), 200000.0, 230.0}};
        // A decimal mark the file shows makes the other mark a grouping one.
        QTest::addRow("a decimal comma told, the moduli grouped, %s", qPrintable(locale))
            << locale << QByteArray("name;modulus E;yield strength\n1.4301;200.000;230,5\n")
            << "" << Records{{QStringLiteral("1.4301"), 200000.0, 230.5}};
        // The modulus is quoted because its grouping comma is also the separator. The value 230.5
        // in another column shows the decimal point, which makes 200,000 read as 200000.
        QTest::addRow("a decimal point told, the moduli grouped, %s", qPrintable(locale))
            << locale << QByteArray("name,modulus E,yield strength,section\n1.4301,\"200,000\",230.5,tube\n")
            << "" << Records{{QStringLiteral("1.4301"), 200000.0, 230.5}};
        // The name would cancel the decimal comma the numbers show.
        QTest::addRow("a decimal comma among them, %s", qPrintable(locale))
            << locale << QByteArray("name;modulus E;yield strength\n1.4301;200000;230,5\n") << ""
            << Records{{QStringLiteral("1.4301"), 200000.0, 230.5}};
    }
}

void TestForeignFiles::materialNamesDoNotTell()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, example);
    QFETCH(Records, withComma);
    USE_SYSTEM_LOCALE(locale);
    const SourceTable table = readAll(bytes);
    ImportPreview preview({QStringLiteral("name"), QStringLiteral("modulus E"), QStringLiteral("yield strength")},
                          operatorFormat());
    // Marks the field as text before the source is set. Its values then stay as they are and have
    // no say in the decimal mark: with four digits after the point, 1.4301 would otherwise count
    // as proof of a decimal point.
    preview.setTextFields({QStringLiteral("name")});
    preview.setSource(&table);
    QCOMPARE(preview.undecided(), example);
    if (!example.isEmpty()) {
        // No format is in force until one is picked.
        QVERIFY(!preview.numbers());
        QVERIFY(preview.records().isEmpty());
        // Reached only in the open cases. The others must give the right records without any
        // choice.
        preview.setNumbers({u',', u'.'});
    }
    // All three fields are compared at once, so one wrong mark in any number column fails the
    // case.
    QCOMPARE(preview.records(), withComma);
}

void TestForeignFiles::headerlessFileIsAskedAbout_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString &locale : Locales)
        QTest::newRow(qPrintable(locale)) << locale;
}

// A file without names, values between ',': the operator picks the
// column, and "2.250" reads both ways.
void TestForeignFiles::headerlessFileIsAskedAbout()
{
    QFETCH(QString, locale);
    USE_SYSTEM_LOCALE(locale);
    const SourceTable table = readAll("1.500,2.250\n3.750,4.500\n");
    // The points stay inside the values, and the comma is taken as separator although the first
    // row has no names to go by.
    QCOMPARE(table.separator, QChar(u','));
    ImportPreview preview({QStringLiteral("radius")}, operatorFormat());
    preview.setSource(&table);
    // Field 0 takes the second column. No name can match in a file without names, so the choice
    // has to be made by hand.
    preview.setSourceColumn(0, 1);
    QVERIFY(!preview.told().has_value());
    // The question is about the chosen column: its first value is 2.250, while 1.500 from the
    // column beside it is not mentioned.
    QCOMPARE(preview.undecided(), QStringLiteral("2.250"));
    QVERIFY(preview.records().isEmpty());
    preview.setNumbers({u',', u'.'});
    QCOMPARE(preview.records(), column({2250.0, 4500.0}));
}

// The operator picks the column for the numbers: the values of the column
// picked tell the decimal mark, the question comes and goes with them, and
// the answer given stays.
void TestForeignFiles::windowAsksAgainWhenAColumnIsChosen()
{
    USE_SYSTEM_LOCALE(QStringLiteral("C"));
    QTemporaryDir dir;
    // The three columns differ in what they tell: the codes have four digits after the point,
    // "Länge" has only values that read both ways, and "Breite" shows a decimal comma with 2,5.
    const QString path = writeFile(dir, "code;Länge;Breite\n1.4301;1.500;2,5\n1.4571;2.750;3\n");
    auto *window = new ImportWindow(path, {QStringLiteral("radius")}, operatorFormat(), nullptr);
    const auto close = qScopeGuard([window] { delete window; });
    window->show();
    window->start();
    QTRY_VERIFY(!window->isReading());
    auto *choice = window->findChild<QWidget *>(QStringLiteral("decimalMark"));
    auto *comma = window->findChild<QRadioButton *>(QStringLiteral("decimalComma"));
    // The box that picks the source column for the first field, counted from 0.
    auto *columnChoice = window->findChild<QComboBox *>(QStringLiteral("column0"));
    QVERIFY(choice && comma && columnChoice);
    QCOMPARE(window->notice(), QStringLiteral("pick the column for each value"));
    // As long as no column is chosen there is no value to ask about, so the question stays hidden.
    QVERIFY(!choice->isVisible());

    // Selects the entry with this text as the operator would. An entry that does not exist would
    // leave the choice as it was, and the next check would fail.
    columnChoice->setCurrentText(QStringLiteral("Länge"));
    QVERIFY(choice->isVisible());
    // The window has records at once, unlike a bare preview, because it starts with the operator's
    // own mark preselected: under the C locale that is the point.
    QCOMPARE(window->preview()->records(), column({1.5, 2.75}));
    comma->click();
    QCOMPARE(window->preview()->records(), column({1500.0, 2750.0}));

    // 2,5 settles the mark for this column, so the question goes away and 3 is read beside it as a
    // whole number.
    columnChoice->setCurrentText(QStringLiteral("Breite"));
    QVERIFY(!choice->isVisible());
    QCOMPARE(window->preview()->records(), column({2.5, 3.0}));
    QCOMPARE(window->notice(), QStringLiteral("records to import: 2, rows left out: 0"));

    columnChoice->setCurrentText(QStringLiteral("Länge"));
    QVERIFY(choice->isVisible());
    // The comma picked before is still in force. Falling back to the preselected point would give
    // 1.5 and 2.75 again.
    QVERIFY(comma->isChecked());
    QCOMPARE(window->preview()->records(), column({1500.0, 2750.0}));
}

void TestForeignFiles::windowAsksAndStoresOnlyOnConfirming_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("preselected");
    // The label on each button shows what the first undecided value, 1.500, becomes under that
    // choice.
    QTest::addColumn<QString>("pointReading");
    QTest::addColumn<QString>("commaReading");
    QTest::newRow("C") << "C" << "decimalPoint" << "1.5 (decimal point)" << "1500 (decimal comma)";
    QTest::newRow("en_US") << "en_US.UTF-8" << "decimalPoint" << "1.5 (decimal point)" << "1500 (decimal comma)";
    // The result is shown in the operator's own notation: read with a decimal point the value is
    // one and a half, which a German operator sees as 1,5.
    QTest::newRow("de_DE") << "de_DE.UTF-8" << "decimalComma" << "1,5 (decimal point)" << "1500 (decimal comma)";
}

void TestForeignFiles::windowAsksAndStoresOnlyOnConfirming()
{
    QFETCH(QString, locale);
    QFETCH(QString, preselected);
    QFETCH(QString, pointReading);
    QFETCH(QString, commaReading);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "radius;name\n1.500;a\n2.750;b\n");
    Records stored;
    // Counts the calls, so storing too early or twice is noticed even when the records are right.
    int stores = 0;
    auto *window = new ImportWindow(path, {QStringLiteral("radius")}, operatorFormat(), nullptr);
    window->setStore([&](const Records &records, const StoreProgress &) {
        ++stores;
        stored = records;
        return StoreOutcome{true, int(records.size()), 0, QString()};
    });
    window->show();
    window->start();
    QTRY_VERIFY(!window->isReading());
    auto *point = window->findChild<QRadioButton *>(QStringLiteral("decimalPoint"));
    auto *comma = window->findChild<QRadioButton *>(QStringLiteral("decimalComma"));
    QVERIFY(point && comma && point->isVisible());
    QCOMPARE(point->text(), pointReading);
    QCOMPARE(comma->text(), commaReading);
    // The preselected button follows the operator's locale, not the file.
    QVERIFY(window->findChild<QRadioButton *>(preselected)->isChecked());
    // The other reading is chosen: the preview follows, nothing is stored.
    (preselected == "decimalPoint" ? comma : point)->click();
    // The expected records belong to the button that was not preselected, so they can only come
    // from the click.
    const Records expected = preselected == "decimalPoint" ? column({1500.0, 2750.0}) : column({1.5, 2.75});
    QCOMPARE(window->preview()->records(), expected);
    QCOMPARE(stores, 0);
    // The guard is set before the click, because afterwards the plain pointer may point to a
    // deleted window.
    QPointer<ImportWindow> alive(window);
    window->findChild<QPushButton *>(QStringLiteral("confirm"))->click();
    QCOMPARE(stores, 1);
    QCOMPARE(stored, expected);
    // After a successful store the window goes away by itself, possibly only when the event loop
    // runs again, so the check waits. The test must not delete it as well.
    QTRY_VERIFY(!alive);
}

void TestForeignFiles::noFileIsReadThatIsNoFile_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    for (const QString &locale : Locales) {
        // Kept in a variable because constData() points into it and must stay valid through the
        // calls below.
        const QByteArray in = locale.toLatin1();
        // The suffix changes only the name. Both readers get each of these paths and must refuse
        // it in the same words.
        for (const char *suffix : {"csv", "mdb"}) {
            QTest::addRow("a named pipe, .%s, %s", suffix, in.constData())
                << locale << QStringLiteral("pipe.%1").arg(suffix) << "it is a named pipe, not a file";
            QTest::addRow("a folder, .%s, %s", suffix, in.constData())
                << locale << QStringLiteral("folder.%1").arg(suffix) << "it is a folder, not a file";
        }
        QTest::addRow("a device, %s", in.constData()) << locale << "/dev/zero" << "it is a device, not a file";
    }
    // The words in brackets are the system's own error text, which can depend on the language, so
    // this case runs only under C.
    QTest::addRow("gone") << "C" << "gone.csv" << "cannot be read (No such file or directory)";
}

// A pipe nobody writes to would make reading wait for ever, a device give
// bytes without end: the import says what it is and reads nothing.
void TestForeignFiles::noFileIsReadThatIsNoFile()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    // An absolute name such as /dev/zero is returned unchanged by filePath, so the device is not
    // looked for in the temporary folder. A device exists already and "gone" must not exist, so
    // the branches below create only pipes and folders.
    const QString path = QDir(dir.path()).filePath(name);
    if (name.startsWith(QStringLiteral("pipe")))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (name.startsWith(QStringLiteral("folder")))
        QVERIFY(QDir().mkdir(path));
    // The problem must be known right after construction: no readRows call comes before it.
    QCOMPARE(CsvReader(path, operatorFormat()).problem(), refusal);
    if (!name.startsWith(QStringLiteral("gone")))
        QCOMPARE(AccessFile(path).problem(), refusal);
    int stores = 0;
    auto *window = new ImportWindow(path, {QStringLiteral("radius")}, operatorFormat(), nullptr);
    window->setStore([&](const Records &, const StoreProgress &) {
        ++stores;
        return StoreOutcome{};
    });
    window->show();
    window->start();
    QTRY_VERIFY(!window->isReading());
    QCOMPARE(window->notice(), refusal);
    // With the button disabled there is no way to store anything from such a path.
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("confirm"))->isEnabled());
    QCOMPARE(stores, 0);
    // Nothing was confirmed, so the window is still there and has to be deleted here.
    delete window;
}

void TestForeignFiles::encodingIsNamed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    for (const QString &locale : Locales) {
        // E4 followed by "n" is not valid UTF-8 but is a letter in Windows-1252.
        QTest::addRow("Windows-1252, %s", qPrintable(locale))
            << locale << QByteArray("radius;L\xE4nge\n1,5;2\n") << "Windows-1252 (ANSI)";
        // Nine characters of two bytes each, so the length is 18. It has to be given because of
        // the zero bytes, and the digit 1 is written as \x31 since a plain 1 after \0 would join
        // the octal escape.
        QTest::addRow("UTF-16 without a byte order mark, %s", qPrintable(locale))
            << locale << QByteArray("r\0a\0d\0i\0u\0s\0\n\0\x31\0\n\0", 18) << "UTF-16 without a byte order mark";
    }
}

// A file in another encoding is not guessed at: the window names it and
// says how to save the file as UTF-8, and stores nothing.
void TestForeignFiles::encodingIsNamed()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    USE_SYSTEM_LOCALE(locale);
    QTemporaryDir dir;
    QString notice;
    QCOMPARE(storedThroughWindow(writeFile(dir, bytes), &notice), Records{});
    // Only the beginning and the advice are checked here. TestCsvExchange::fileProblems compares
    // the whole sentence.
    QVERIFY2(notice.startsWith(QStringLiteral("the file is in %1, not UTF-8").arg(encoding)), qPrintable(notice));
    QVERIFY(notice.contains(QStringLiteral("CSV UTF-8")));
}

// The tests open real windows, so a full application object is needed, unlike in the CSV exchange
// tests.
QTEST_MAIN(TestForeignFiles)
#include "tst_foreignfiles.moc"
