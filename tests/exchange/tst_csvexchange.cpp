/*
 * Checks the CSV code in both directions: CsvWriter turns field names and records into bytes, and
 * CsvReader turns bytes into a SourceTable of columns, rows, line numbers and left-out rows. Most
 * tests come in pairs, where a _data slot fills a table of cases and the slot of the same name
 * fetches one case at a time. Reading goes through readAll, which drains the reader before it
 * takes the table. The later tests lay an ImportPreview over such a table and check which column
 * feeds which field, what becomes a record and what is left out with which reason. The preview
 * gets the table's address, so each test keeps the table alive beside it.
 */
#include "csvreader.h"
#include "csvwriter.h"
#include "fieldtext.h"
#include "importpreview.h"
#include "outputtarget.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using Records = QList<QVariantList>;
using LeftOut = QList<qint64>;

namespace {

// The problem text and the table are fetched only once readRows has returned false. The small step
// of 3 lets longer inputs need several calls, so what the reader keeps between calls is tested
// too.
SourceTable readAll(const QByteArray &bytes, NumberFormat format, QString *problem = nullptr)
{
    CsvReader reader(bytes, format);
    // The call in the condition does the work, so the body stays empty.
    while (reader.readRows(3)) { }
    if (problem)
        *problem = reader.problem();
    return reader.table();
}

} // namespace

// Qt Test runs the private slots as tests, and before a slot it runs the one with the same name
// and _data at the end to get its cases. A new test needs only its declaration here and its body.
class TestCsvExchange : public QObject
{
    Q_OBJECT

private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void rowsLeftOut_data();
    void rowsLeftOut();
    void fileProblems_data();
    void fileProblems();
    void writtenOnlyToAFile_data();
    void writtenOnlyToAFile();
    void writtenThenReadIsTheSame_data();
    void writtenThenReadIsTheSame();
    void formulasStayText_data();
    void formulasStayText();
    void previewMatchesColumnsByName();
    void previewColumnCanBeChanged();
    void previewWithoutNumbers();
};

void TestCsvExchange::writing_data()
{
    // The column names and types must match the QFETCH lines in writing(), because they are looked
    // up by name at run time and a mismatch fails the test there, not in the compiler.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QByteArray>("written");

    // The missing second value of {300, QVariant()} writes nothing, but its separator stays:
    // "300," still has two cells and matches the header.
    QTest::newRow("point: ',' between values, decimal point")
        << "point" << QStringList{"brigde length", "bridge thickn"} << Records{{200.5, 5}, {300, QVariant()}}
        << QByteArray("brigde length,bridge thickn\r\n200.5,5\r\n300,\r\n");
    // With the comma taken as decimal mark the separator moves to ';'. No grouping mark is
    // written: 1234.25 becomes 1234,25.
    QTest::newRow("comma: ';' between values, decimal comma")
        << "comma" << QStringList{"brigde length", "bridge thickn"} << Records{{200.5, 5}, {1234.25, 0.125}}
        << QByteArray("brigde length;bridge thickn\r\n200,5;5\r\n1234,25;0,125\r\n");
    // A quote inside a quoted name is doubled, so say "x" ends in three quotes: two for the inner
    // one and one that closes the cell. Without records the header line is still written.
    QTest::newRow("a name with the separator and a quote is quoted")
        << "point" << QStringList{"a,b", "say \"x\""} << Records{}
        << QByteArray("\"a,b\",\"say \"\"x\"\"\"\r\n");
    // In a table of one column an empty cell makes a blank line. CsvReader skips blank lines, so
    // such a record does not come back when the file is read.
    QTest::newRow("an infinity stays empty, a text is written as it is")
        << "point" << QStringList{"radius"}
        << Records{{std::numeric_limits<double>::infinity()}, {QStringLiteral("abc")}}
        << QByteArray("radius\r\n\r\nabc\r\n");
    // A value the store hands out as an empty number or an empty text.
    QTest::newRow("a null number and a null text are empty cells")
        << "comma" << QStringList{"height", "name"}
        << Records{{QVariant(QMetaType::fromType<double>()), QVariant(QMetaType::fromType<QString>())},
                   {8.5, QStringLiteral("S235 flat bar 50 × 8")}}
        << QByteArray("height;name\r\n;\r\n8,5;S235 flat bar 50 × 8\r\n");
    QTest::newRow("15 significant digits and exponents as in a field")
        << "point" << QStringList{"radius"} << Records{{1.0 / 3}, {1e20}}
        << QByteArray("radius\r\n0.333333333333333\r\n1E+20\r\n");
}

void TestCsvExchange::writing()
{
    QFETCH(QString, format);
    QFETCH(QStringList, fields);
    QFETCH(Records, records);
    QFETCH(QByteArray, written);
    // Any name other than "comma" selects the point format.
    const NumberFormat numbers = format == "comma" ? NumberFormat::comma() : NumberFormat::point();
    QCOMPARE(CsvWriter(CsvFormat::forNumbers(numbers)).write(fields, records), written);
}

void TestCsvExchange::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format"); // the operator's
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QList<QStringList>>("rows");
    // The line of the file on which each row begins, with the first line counted as 1.
    QTest::addColumn<QList<qint64>>("lines");

    // The operator's format is point, yet ';' is found as separator from the file itself. Cells
    // stay text at this stage: "1,5" is not turned into a number by the reader.
    QTest::newRow("';' and CR LF")
        << QByteArray("a;b\r\n1,5;2\r\n3;4\r\n") << "point" << QStringList{"a", "b"}
        << QList<QStringList>{{"1,5", "2"}, {"3", "4"}} << QList<qint64>{2, 3};
    QTest::newRow("',' and LF, no line end at the end")
        << QByteArray("a,b\n1.5,2\n3,4") << "comma" << QStringList{"a", "b"}
        << QList<QStringList>{{"1.5", "2"}, {"3", "4"}} << QList<qint64>{2, 3};
    QTest::newRow("tabs") << QByteArray("a\tb\n1\t2\n") << "point" << QStringList{"a", "b"}
                          << QList<QStringList>{{"1", "2"}} << QList<qint64>{2};
    // The byte order mark must go before the names are taken, or it would become part of the first
    // name and no field would match it.
    QTest::newRow("byte order mark, blanks around names")
        << QByteArray("\xEF\xBB\xBF shaft distance \n1000\n") << "point" << QStringList{"shaft distance"}
        << QList<QStringList>{{"1000"}} << QList<qint64>{2};
    // Split at the comma, "1000,5" would be two values under a header of one column.
    QTest::newRow("one column, comma file read in a point locale: \"1000,5\" stays one value")
        << QByteArray("shaft distance\r\n1000,5\r\n812\r\n") << "point" << QStringList{"shaft distance"}
        << QList<QStringList>{{"1000,5"}, {"812"}} << QList<qint64>{2, 3};
    QTest::newRow("quotes: separator, doubled quote and a line break inside")
        << QByteArray("name;x\n\"a;b\";\"say \"\"hi\"\"\"\n\"two\nlines\";5\n7;8\n") << "point"
        << QStringList{"name", "x"} << QList<QStringList>{{"a;b", "say \"hi\""}, {"two\nlines", "5"}, {"7", "8"}}
        << QList<qint64>{2, 3, 5};
    QTest::newRow("blank lines are skipped, lines still counted")
        << QByteArray("a\n\n1\n\r\n2\n") << "point" << QStringList{"a"} << QList<QStringList>{{"1"}, {"2"}}
        << QList<qint64>{3, 5};
    QTest::newRow("a first row of numbers is data")
        << QByteArray("1;2\n3;4\n") << "point" << QStringList{"column 1", "column 2"}
        << QList<QStringList>{{"1", "2"}, {"3", "4"}} << QList<qint64>{1, 2};
    // The last separator opens a third column with an empty name, and the rows carry an empty cell
    // for it, so they are not ragged.
    QTest::newRow("trailing separators are no values")
        << QByteArray("a,b,\n1,2,\n") << "point" << QStringList{"a", "b", ""} << QList<QStringList>{{"1", "2", ""}}
        << QList<qint64>{2};
    QTest::newRow("umlauts in UTF-8") << QByteArray("L\xC3\xA4nge\n5\n") << "point" << QStringList{"Länge"}
                                      << QList<QStringList>{{"5"}} << QList<qint64>{2};
}

void TestCsvExchange::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(QStringList, columns);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<qint64>, lines);
    QString problem;
    const SourceTable table =
        readAll(bytes, format == "comma" ? NumberFormat::comma() : NumberFormat::point(), &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(table.columns, columns);
    QCOMPARE(table.rows, rows);
    QCOMPARE(table.lines, lines);
    QVERIFY(table.leftOut.isEmpty());
}

void TestCsvExchange::rowsLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LeftOut>("leftOut");
    QTest::addColumn<QString>("reason"); // of the first
    QTest::addColumn<int>("kept");

    QTest::newRow("ragged rows") << QByteArray("a;b\n1;2\n3\n4;5;6\n7;8\n") << LeftOut{3, 4}
                                 << "values: 1, columns in the header: 2" << 2;
    QTest::newRow("a quote left open swallows the rest")
        << QByteArray("a;b\n1;2\n\"3;4\n5;6\n") << LeftOut{3} << "a quote is not closed" << 1;
    QTest::newRow("text after a closing quote") << QByteArray("a;b\n\"1\"x;2\n3;4\n") << LeftOut{2}
                                                << "text after a closing quote" << 1;
}

void TestCsvExchange::rowsLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LeftOut, leftOut);
    QFETCH(QString, reason);
    QFETCH(int, kept);
    const SourceTable table = readAll(bytes, NumberFormat::point());
    LeftOut lines;
    for (const LeftOutRow &row : table.leftOut)
        lines << row.line;
    QCOMPARE(lines, leftOut);
    QCOMPARE(table.leftOut.value(0).reason, reason);
    QCOMPARE(table.rows.size(), kept);
}

void TestCsvExchange::fileProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("blank lines only") << QByteArray("\r\n\n  \n") << "the file is empty";
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << "the file is empty";
    // The length is given because the data holds zero bytes: without it the array would end at the
    // first of them, after 8 bytes instead of 16.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "not a CSV file: it holds no text";
    // The byte E4 followed by "n" is no valid UTF-8, while both E4 and 80 are characters in
    // Windows-1252. The next case has 81 instead, which Windows-1252 leaves undefined, so neither
    // encoding fits.
    QTest::newRow("Windows-1252, not UTF-8")
        << QByteArray("L\xE4nge \x80\n5\n")
        << "the file is in Windows-1252 (ANSI), not UTF-8: save it again as \"CSV UTF-8\" (in the spreadsheet's "
           "\"save as\", or with the encoding UTF-8 in a text editor) and import it again";
    QTest::newRow("neither UTF-8 nor Windows-1252") << QByteArray("L\xE4nge\x81\n5\n")
                                                    << "not UTF-8 text: save it as CSV in UTF-8 and import it again";
    // The digit 5 is written as \x35 because a plain 5 right after \0 would be read as part of the
    // octal escape.
    QTest::newRow("UTF-16 without a byte order mark")
        << QByteArray("a\0\n\0\x35\0\n\0", 8)
        << "the file is in UTF-16 without a byte order mark, not UTF-8: save it again as \"CSV UTF-8\" (in the "
           "spreadsheet's \"save as\", or with the encoding UTF-8 in a text editor) and import it again";
    // The byte order mark lets the file be decoded, so it is judged by its content, a blank and a
    // line end, and not refused for its encoding.
    QTest::newRow("UTF-16 with a byte order mark, blank") << QByteArray("\xFF\xFE \0\n\0", 6) << "the file is empty";
    // One byte past the limit. The size in the message is rounded, which is why both figures read
    // 32 MB.
    QTest::newRow("past the size limit") << QByteArray(CsvReader::MaxBytes + 1, 'x')
                                         << "32 MB, too large for a table (at most 32 MB)";
}

void TestCsvExchange::fileProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QString found;
    const SourceTable table = readAll(bytes, NumberFormat::point(), &found);
    QCOMPARE(found, problem);
    QVERIFY(table.rows.isEmpty());
}

void TestCsvExchange::writtenOnlyToAFile_data()
{
    QTest::addColumn<int>("kind");
    // The kind travels as an int and is cast back to OutputTarget::Kind in the test.
    for (const auto &[name, kind] : OutputTarget::kinds())
        QTest::newRow(name) << int(kind);
}

// A pipe, a device, a folder or a socket is refused before a byte is
// written and stays what it was; a link is written through and stays a link.
void TestCsvExchange::writtenOnlyToAFile()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const OutputTarget target(OutputTarget::Kind(kind), dir.path());
    // A target that cannot be set up on this machine skips its case instead of failing it.
    if (!target.problem().isEmpty())
        QSKIP(qPrintable(target.problem()));
    const CsvWriter writer(CsvFormat{});
    const QStringList fields{QStringLiteral("radius")};
    const Records records{{1.5}, {2.0}};
    QString why;
    const bool written = writer.writeFile(target.path(), fields, records, &why);
    // The refusal is both the expected message and the expected outcome: where it is empty,
    // writeFile must succeed and give no reason.
    QCOMPARE(why, target.refusal());
    QCOMPARE(written, target.refusal().isEmpty());
    QString changed;
    QVERIFY2(target.unchanged(&changed), qPrintable(changed));
    if (written)
        QCOMPARE(target.written(), writer.write(fields, records));
}

void TestCsvExchange::writtenThenReadIsTheSame_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read"); // the operator's format when reading

    QTest::newRow("point, read in point") << "point" << "point";
    QTest::newRow("comma, read in comma") << "comma" << "comma";
    // In the crossed cases the operator's format differs from the file's, so the marks have to
    // come from the file.
    QTest::newRow("comma, read in point") << "comma" << "point";
    QTest::newRow("point, read in comma") << "point" << "comma";
}

void TestCsvExchange::writtenThenReadIsTheSame()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    const auto format = [](const QString &name) { return name == "comma" ? NumberFormat::comma() : NumberFormat::point(); };
    const QStringList fields{"brigde length", "bridge thickn"};
    // The last number has 15 digits, as many as the writer keeps, so it must come back exactly.
    // Beside it stands a missing value.
    const Records records{{200.0, 5.0}, {1234.5, 0.125}, {1e-7, -3.25}, {123456789012345.0, QVariant()}};
    const QByteArray csv = CsvWriter(CsvFormat::forNumbers(format(written))).write(fields, records);
    const SourceTable table = readAll(csv, format(read));
    ImportPreview preview(fields, format(read));
    preview.setSource(&table);
    QCOMPARE(preview.problem(), QString());
    QCOMPARE(preview.records().size(), records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        QCOMPARE(preview.records()[i].at(0).toDouble(), records[i].at(0).toDouble());
        QCOMPARE(preview.records()[i].at(1).isNull(), records[i].at(1).isNull());
        QCOMPARE(preview.records()[i].at(1).toDouble(), records[i].at(1).toDouble());
    }
}

// Texts a spreadsheet would run as formulas (OWASP's CSV injection): the
// file shows them as text, numbers stay numbers, reading gives them back.
void TestCsvExchange::formulasStayText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addRow("point") << "point";
    QTest::addRow("comma") << "comma";
}

void TestCsvExchange::formulasStayText()
{
    QFETCH(QString, format);
    const NumberFormat numbers = format == "comma" ? NumberFormat::comma() : NumberFormat::point();
    // Each leading character looked for below occurs here. Texts that already begin with an
    // apostrophe must come back with just the one they had, and in "a=b" the sign is not in front.
    const QStringList texts{"=HYPERLINK(\"http://example.com\",\"x\")", "+1+1", "-2+3+cmd|' /C calc'!A0", "@SUM(A1)",
                            "\t=1", "\r=1", "'=1", "'", "''", "'plain", "plain", "a=b", "-"};
    Records records;
    for (const QString &text : texts)
        records << QVariantList{text, -3.25};
    const QByteArray csv = CsvWriter(CsvFormat::forNumbers(numbers)).write({"=name", "-value"}, records);
    // As a spreadsheet sees the file: each cell without its quotes.
    const QChar separator = CsvFormat::forNumbers(numbers).separator;
    const SourceTable raw = readAll(csv, numbers);
    // A small scan that does not rely on CsvReader. A quote flips the state and is dropped, so a
    // doubled quote flips it twice and changes nothing. A carriage return is dropped only outside
    // quotes: the one at the front of "\r=1" must stay visible to the check below.
    QStringList cells{QString()};
    bool inQuotes = false;
    for (QChar c : QString::fromUtf8(csv)) {
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == separator || c == u'\n'))
            cells << QString();
        else if (inQuotes || c != u'\r')
            cells.last() += c;
    }
    for (const QString &cell : std::as_const(cells)) {
        // Numbers are exempt since -3.25 rightly begins with a minus. The test for an empty cell
        // must come before front(), which needs at least one character; the last line end leaves
        // such a cell.
        const bool number = parseDouble(cell, numbers).has_value();
        QVERIFY2(number || cell.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cell.front()), qPrintable(cell));
    }
    // Makes sure that the negative number stands in the file bare, as -3.25 or -3,25, and was not
    // turned into text like the formulas.
    QVERIFY(cells.contains(writeDouble(-3.25, numbers)));
    QCOMPARE(raw.columns, (QStringList{"=name", "-value"}));
    QCOMPARE(raw.rows.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QCOMPARE(raw.rows[i].at(0), texts[i]);
        QCOMPARE(parseDouble(raw.rows[i].at(1), numbers), std::optional<double>(-3.25));
    }
}

void TestCsvExchange::previewMatchesColumnsByName()
{
    const SourceTable table = readAll("Name;Shaft Distance;x\nA;1000,5;no\nB;abc;no\nC;1e400;no\nD;;\n",
                                      NumberFormat::point());
    ImportPreview preview({"shaft distance"}, NumberFormat::point());
    preview.setSource(&table);
    // The name is matched without regard to case. Columns count from 0, while the line numbers
    // below count from 1 with the header.
    QCOMPARE(preview.sourceColumn(0), 1);
    QCOMPARE(preview.records(), Records{{1000.5}});
    QCOMPARE(preview.leftOut().size(), 3);
    QCOMPARE(preview.leftOut()[0].line, 3);
    QCOMPARE(preview.leftOut()[0].reason, "Shaft Distance: \"abc\" is no number");
    // 1e400 is written as a number but exceeds what a double can hold, so the row is left out
    // instead of giving an infinity.
    QCOMPARE(preview.leftOut()[1].reason, "Shaft Distance: 1e400 is past the range of numbers");
    QCOMPARE(preview.leftOut()[2].reason, "no value in the chosen columns");
    QCOMPARE(preview.rowCount(), 1);
    // The table view shows the value in the operator's format: 1000,5 in the file appears as
    // 1000.5.
    QCOMPARE(preview.index(0, 0).data().toString(), "1000.5");
}

void TestCsvExchange::previewColumnCanBeChanged()
{
    const SourceTable table = readAll("Preis,Menge\n18.5,3\n19,4\n", NumberFormat::comma());
    ImportPreview preview({"radius"}, NumberFormat::comma());
    preview.setSource(&table);
    // No column is called "radius", so the field has no source and the preview asks for one.
    QCOMPARE(preview.sourceColumn(0), -1);
    QCOMPARE(preview.problem(), "pick the column for each value");
    preview.setSourceColumn(0, 0);
    QCOMPARE(preview.problem(), QString());
    // The extra parentheses keep the macro from splitting its arguments at the comma, which braces
    // do not prevent.
    QCOMPARE(preview.records(), (Records{{18.5}, {19.0}}));
    QCOMPARE(preview.index(0, 0).data().toString(), "18,5");
    // Choosing another column replaces the records instead of adding to them.
    preview.setSourceColumn(0, 1);
    QCOMPARE(preview.records(), (Records{{3.0}, {4.0}}));
}

void TestCsvExchange::previewWithoutNumbers()
{
    const SourceTable table = readAll("shaft distance,name\nlong,A\nshort,B\n", NumberFormat::point());
    ImportPreview preview({"shaft distance"}, NumberFormat::point());
    preview.setSource(&table);
    // The name matches here, but neither column holds a number, so the file gets one message of
    // its own.
    QCOMPARE(preview.problem(), "no column holds numbers: there is nothing to import");
    QVERIFY(preview.records().isEmpty());
}

// No widgets are used, so an application object without a GUI is enough. The moc include after it
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCsvExchange)
#include "tst_csvexchange.moc"
