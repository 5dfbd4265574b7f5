#include "csvwriter.h"

#include "csvtext.h"
#include "fieldtext.h"
#include "numbervalue.h"
#include "regularfile.h"
#include "step.h"

QString CsvWriter::cell(const QVariant &value) const
{
    // An empty value, a number's or a text's, is an empty cell.
    if (value.isNull())
        return QString();
    if (!NumberValue::isNumberType(value))
        return quotedText(value.toString());
    // An infinity stored by another program has no text as a length: the
    // cell stays empty, as the field shows it.
    QString text;
    step([&] { text = writeDouble(value.toDouble(), m_format.numbers); });
    return quoted(text);
}

QString CsvWriter::quoted(const QString &text) const
{
    const bool plain = !text.startsWith(u'\'') && !text.contains(m_format.separator) && !text.contains(u'"') && !text.contains(u'\n')
                       && !text.contains(u'\r') && text.trimmed().size() == text.size();
    if (plain)
        return text;
    QString inner = text;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString CsvWriter::quotedText(const QString &text) const
{
    // A text with any of the separators a reader may take is quoted, so
    // that no reader splits it, whichever separator it settles on.
    const QString guarded = CsvText::guarded(text);
    const bool separators = guarded.contains(u';') || guarded.contains(u',') || guarded.contains(u'\t');
    return separators ? u'"' + QString(guarded).replace(u'"', QStringLiteral("\"\"")) + u'"' : quoted(guarded);
}

void CsvWriter::appendLine(QString &out, const QStringList &cells) const
{
    out += cells.join(m_format.separator);
    out += QStringLiteral("\r\n");
}

QByteArray CsvWriter::write(const QStringList &fields, const QList<QVariantList> &records) const
{
    QString out;
    QStringList header;
    for (const QString &field : fields)
        header << quotedText(field);
    appendLine(out, header);
    QStringList cells;
    for (const QVariantList &record : records) {
        cells.clear();
        for (const QVariant &value : record)
            cells << cell(value);
        appendLine(out, cells);
    }
    return out.toUtf8();
}

bool CsvWriter::writeFile(const QString &path, const QStringList &fields, const QList<QVariantList> &records,
                          QString *why) const
{
    QString refusal;
    if (RegularFile::write(path, write(fields, records), &refusal, why))
        return true;
    if (!refusal.isEmpty())
        *why = refusal;
    return false;
}
