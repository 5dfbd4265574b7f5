/*
 * Turns delimited text into a table in two stages. Construction decodes the whole text, picks the
 * separator and reads the header, stopping at the first step that sets m_problem; readRows then
 * takes further records in batches. Both stages share m_pos, the place in the text, and m_line,
 * the line number there, which only move forward. A bad record after the header goes to leftOut
 * and reading goes on, whereas a bad header leaves the reader with a problem and no rows.
 */
#include "csvreader.h"

#include "csvformat.h"
#include "csvtext.h"
#include "fieldtext.h"
#include "regularfile.h"
#include "textencoding.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CsvReader", text);
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The lines of the text's start, split where no quote is open.
QStringList firstLines(const QString &text, int count)
{
    QStringList lines;
    QString line;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size() && lines.size() < count; ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && isLineEnd(c)) {
            if (!line.isEmpty())
                lines << line;
            line.clear();
            continue;
        }
        // Text inside quotes is dropped, so a separator within it is not counted: the header
        // "a;b",c shows one comma and no semicolon.
        if (!quoted)
            line += c;
    }
    if (!line.isEmpty() && lines.size() < count)
        lines << line;
    return lines;
}

bool allNumbers(const QStringList &values, NumberFormat format)
{
    for (const QString &value : values) {
        if (!parseDouble(value, format) && !parseDouble(value, format.decimalPoint == u',' ? NumberFormat::point()
                                                                                           : NumberFormat::comma()))
            return false;
    }
    return !values.isEmpty();
}

} // namespace

CsvReader::CsvReader(const QString &path, NumberFormat operatorFormat) : m_operator(operatorFormat)
{
    QFile file(path);
    QString refusal;
    if (!RegularFile::open(file, &refusal)) {
        m_problem = refusal.isEmpty() ? tr("cannot be read (%1)").arg(file.errorString()) : refusal;
        return;
    }
    if (file.size() > MaxBytes) {
        m_problem = tr("%1 MB, too large for a table (at most %2 MB)")
                        .arg(file.size() / (1024 * 1024))
                        .arg(MaxBytes / (1024 * 1024));
        return;
    }
    start(file.readAll());
}

CsvReader::CsvReader(const QByteArray &bytes, NumberFormat operatorFormat) : m_operator(operatorFormat)
{
    if (bytes.size() > MaxBytes) {
        m_problem = tr("%1 MB, too large for a table (at most %2 MB)")
                        .arg(bytes.size() / (1024 * 1024))
                        .arg(MaxBytes / (1024 * 1024));
        return;
    }
    start(bytes);
}

void CsvReader::start(const QByteArray &bytes)
{
    if (!decode(bytes))
        return;
    // Records are split on m_separator, so it has to be settled before the header is read.
    m_separator = detectSeparator();
    readHeader();
}

bool CsvReader::decode(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty() || bytes == "\xEF\xBB\xBF") {
        m_problem = tr("the file is empty");
        return false;
    }
    if (!TextEncoding::decode(bytes, &m_text, &m_problem))
        return false;
    // The byte order mark is passed over, or it would become part of the first column's name.
    if (m_text.startsWith(QChar(0xFEFF)))
        m_pos = 1;
    // The check on the bytes misses blank UTF-16 text, whose spaces and line ends carry zero
    // bytes; this one sees the decoded characters.
    if (QStringView(m_text).mid(m_pos).trimmed().isEmpty()) {
        m_problem = tr("the file is empty");
        return false;
    }
    return true;
}

QChar CsvReader::detectSeparator() const
{
    static const QChar candidates[] = {u';', u'\t', u','};
    const QStringList lines = firstLines(m_text.mid(m_pos), 21);
    // The separator the header line holds most often.
    QChar best;
    qsizetype most = 0;
    for (QChar c : candidates) {
        const qsizetype count = lines.value(0).count(c);
        // Only a higher count replaces the best, so a tie goes to the earlier candidate: a;b,c is
        // split at the semicolon.
        if (count > most) {
            most = count;
            best = c;
        }
    }
    if (!best.isNull())
        return best;
    // One column: a separator that no data line holds, the operator's own
    // if it may be, so that "1000,5" stays one value.
    const QChar own = CsvFormat::forNumbers(m_operator).separator;
    const auto unused = [&](QChar c) {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].contains(c))
                return false;
        }
        return true;
    };
    if (unused(own))
        return own;
    for (QChar c : candidates) {
        if (unused(c))
            return c;
    }
    return own;
}

void CsvReader::readHeader()
{
    // The decimal mark is told by the columns that feed number fields, or
    // chosen by the operator.
    m_table.numbers = std::nullopt;
    QStringList values;
    QString error;
    qint64 line = 0;
    if (!nextRecord(values, error, line)) {
        m_problem = tr("the file is empty");
        return;
    }
    if (!error.isEmpty()) {
        m_problem = tr("line %1: %2").arg(line).arg(error);
        return;
    }
    if (allNumbers(values, m_operator)) {
        // The columns are numbered before the row is added, because addRow leaves out a row whose
        // count differs from theirs.
        for (qsizetype i = 0; i < values.size(); ++i)
            m_table.columns << tr("column %1").arg(i + 1);
        m_table.separator = separatorBetweenValues();
        addRow(values, line, QString());
        return;
    }
    for (const QString &value : std::as_const(values))
        m_table.columns << value.trimmed();
    m_table.separator = separatorBetweenValues();
}

QChar CsvReader::separatorBetweenValues() const
{
    return m_table.columns.size() > 1 ? m_separator : QChar();
}

// Records left out count towards the batch too. The call that reaches the end returns false
// although it may have added rows, so the caller has to take them before stopping.
bool CsvReader::readRows(int count)
{
    if (!m_problem.isEmpty())
        return false;
    QStringList values;
    QString error;
    qint64 line = 0;
    for (int read = 0; read < count; ++read) {
        if (!nextRecord(values, error, line))
            return false;
        addRow(values, line, error);
    }
    return m_pos < m_text.size();
}

void CsvReader::addRow(QStringList &values, qint64 line, const QString &error)
{
    if (!error.isEmpty()) {
        m_table.leftOut.append({line, error});
        return;
    }
    // Separators at the end of a line with nothing after them are no values.
    while (values.size() > m_table.columns.size() && values.constLast().isEmpty())
        values.removeLast();
    // With two columns, 1;2;; gives four values and is cut to two, while a lone 1 is one value
    // short and is left out, not padded.
    if (values.size() != m_table.columns.size()) {
        m_table.leftOut.append({line, tr("values: %1, columns in the header: %2")
                                          .arg(values.size())
                                          .arg(m_table.columns.size())});
        return;
    }
    m_table.rows.append(values);
    m_table.lines.append(line);
}

int CsvReader::percent() const
{
    return m_text.isEmpty() ? 100 : int(m_pos * 100 / m_text.size());
}

// A record that cannot be read also returns true, with error set and values incomplete, so the
// caller must look at error first.
bool CsvReader::nextRecord(QStringList &values, QString &error, qint64 &line)
{
    values.clear();
    error.clear();
    // Blank lines carry no record.
    while (m_pos < m_text.size() && isLineEnd(m_text[m_pos])) {
        if (m_text[m_pos] == u'\n')
            ++m_line;
        ++m_pos;
    }
    if (m_pos >= m_text.size())
        return false;
    line = m_line;
    QString value;
    for (;;) {
        value.clear();
        // A quote opens a quoted value only as its first character; further on it is plain text.
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            if (!readQuoted(value, error)) {
                skipLine();
                return true;
            }
            // Only a quoted cell loses its apostrophe: CsvWriter puts quotes around each guarded
            // text, and a plain cell keeps what it holds.
            value = CsvText::unguarded(value);
        } else {
            readPlain(value);
        }
        values << value;
        // A separator right before the line end goes round once more and adds an empty value: 1;
        // gives two values.
        if (m_pos >= m_text.size() || isLineEnd(m_text[m_pos]))
            break;
        ++m_pos; // the separator
    }
    skipLine();
    return true;
}

bool CsvReader::readQuoted(QString &value, QString &error)
{
    const qsizetype size = m_text.size();
    ++m_pos; // the opening quote
    for (;;) {
        const qsizetype quote = m_text.indexOf(u'"', m_pos);
        if (quote < 0) {
            // The open value swallows the rest of the text, so no later record is read; its line
            // breaks are still counted.
            m_line += QStringView(m_text).mid(m_pos).count(u'\n');
            m_pos = size;
            error = tr("a quote is not closed");
            return false;
        }
        const QStringView part = QStringView(m_text).mid(m_pos, quote - m_pos);
        m_line += part.count(u'\n');
        value += part;
        m_pos = quote + 1;
        // Two quotes stand for one and the value goes on: "a""b" gives a"b.
        if (m_pos < size && m_text[m_pos] == u'"') {
            value += u'"';
            ++m_pos;
            continue;
        }
        break;
    }
    // m_pos stays on the unexpected character, and nextRecord then skips the rest of the line so
    // that reading resumes on the next one.
    if (m_pos < size && m_text[m_pos] != m_separator && !isLineEnd(m_text[m_pos])) {
        error = tr("text after a closing quote");
        return false;
    }
    return true;
}

void CsvReader::readPlain(QString &value)
{
    // Stops on the separator or line end without passing it, since nextRecord looks at that
    // character to tell whether another value follows.
    const qsizetype start = m_pos;
    const qsizetype size = m_text.size();
    const QChar *text = m_text.constData();
    while (m_pos < size && text[m_pos] != m_separator && text[m_pos] != u'\n' && text[m_pos] != u'\r')
        ++m_pos;
    value = m_text.mid(start, m_pos - start);
}

void CsvReader::skipLine()
{
    while (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    // CR LF is passed as one line end and adds one to m_line; a lone CR or LF ends a line as well.
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
    ++m_line;
}
