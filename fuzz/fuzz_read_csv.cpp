// Reading a CSV file for an import: any bytes either give a table or are
// refused with a reason and no rows. Every row read has as many values as
// the header, its lines and the rows left out in order; the table fixes no
// number format, and its values' decimal mark is decided, or undecided with
// an example that is one of the values.
// A table read is written again by the program's CSV writer and reads back
// to the same columns and rows.
// Input: a format selector byte (the operator's number format), then the
// file's bytes.

#include "csvreader.h"
#include "csvwriter.h"
#include "decimalmark.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include <QByteArray>

#include <QVariant>

namespace {

SourceTable readAll(const QByteArray &bytes, NumberFormat format, QString *problem)
{
    CsvReader reader(bytes, format);
    while (reader.readRows(7)) { }
    *problem = reader.problem();
    return reader.table();
}

void checkShape(const SourceTable &table, const QString &problem, const std::string &what)
{
    if (!problem.isEmpty()) {
        if (!table.rows.isEmpty())
            fail(what + ": refused (" + problem.toStdString() + ") but rows read");
        return;
    }
    if (table.rows.size() != table.lines.size())
        fail(what + ": rows and lines differ in number");
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        if (table.rows[i].size() != table.columns.size())
            fail(what + ": a row of another width than the header");
        if (i > 0 && table.lines[i] <= table.lines[i - 1])
            fail(what + ": lines out of order");
    }
    // A text file fixes no number format: its number columns tell it.
    if (table.numbers)
        fail(what + ": a text file's table with a number format of its own");
    // Told from every value, the mark is decided, or undecided with an
    // example that is one of the values.
    DecimalMarkEvidence evidence;
    QStringList values;
    for (const QStringList &row : table.rows) {
        for (const QString &value : row) {
            evidence.add(value);
            values << value.trimmed();
        }
    }
    if (!evidence.decide()) {
        const QString example = evidence.undecidedExample();
        if (!example.isEmpty() && !values.contains(example.trimmed()))
            fail(what + ": decimal mark undecided with an example that is no value");
    }
}

// What the writer can give back as it was: text a file can hold.
bool writable(const SourceTable &table)
{
    const auto fits = [](const QString &text) {
        for (QChar c : text) {
            if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') || c.unicode() == 0xFEFF)
                return false;
        }
        return text.isValidUtf16();
    };
    // A header of one empty name, or a row of one empty value, is a blank
    // line, which reading skips.
    if (table.columns.size() == 1 && table.columns[0].trimmed().isEmpty())
        return false;
    for (const QString &column : table.columns) {
        if (!fits(column))
            return false;
    }
    for (const QStringList &row : table.rows) {
        if (row.size() == 1 && row[0].trimmed().isEmpty())
            return false;
        for (const QString &value : row) {
            if (!fits(value))
                return false;
        }
    }
    return !table.columns.isEmpty();
}

void checkWrittenReadsBack(const SourceTable &table, NumberFormat format)
{
    QList<QVariantList> records;
    for (const QStringList &row : table.rows) {
        QVariantList record;
        for (const QString &value : row)
            record << QVariant(value);
        records << record;
    }
    const QByteArray written = CsvWriter(CsvFormat::forNumbers(format)).write(table.columns, records);
    QString problem;
    const SourceTable again = readAll(written, format, &problem);
    if (!problem.isEmpty() || again.columns != table.columns || again.rows != table.rows || !again.leftOut.isEmpty())
        fail("the program's own CSV does not read back: " + describe(QString::fromUtf8(written.left(400))) + " "
             + problem.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as they are: the file may be in any encoding.
    const NumberFormat format = numberFormat(size > 0 ? data[0] : 0);
    const QByteArray bytes = size > 1 ? QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1))
                                      : QByteArray();
    QString problem;
    const SourceTable table = readAll(bytes, format, &problem);
    checkShape(table, problem, "CsvReader(" + describe(QString::fromUtf8(bytes.left(400))) + ")");
    if (problem.isEmpty() && writable(table))
        checkWrittenReadsBack(table, format);
    return 0;
}
