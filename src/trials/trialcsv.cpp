#include "trialcsv.h"

#include "csvtext.h"
#include "trialcolumns.h"

namespace TrialCsv {

namespace {

// The column of the order number, typed text.
constexpr int OrderColumn = 1;

QString field(const QString &text, QChar separator)
{
    if (!text.startsWith(u'\'') && !text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString line(QStringList cells, QChar separator)
{
    // The numbers, negative ones too, stay numbers; the texts stay texts.
    if (cells.size() > OrderColumn)
        cells[OrderColumn] = CsvText::guarded(cells[OrderColumn]);
    QStringList fields;
    for (const QString &cell : std::as_const(cells))
        fields << field(cell, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QChar separator(const NumberFormat &format)
{
    return format.decimalPoint == u',' ? u';' : u',';
}

QString write(const QList<TrialRecord> &trials, const NumberFormat &format)
{
    const QChar sep = separator(format);
    QString csv = line(TrialColumns::titles(), sep);
    for (const TrialRecord &trial : trials)
        csv += line(TrialColumns::texts(trial, format), sep);
    return csv;
}

} // namespace TrialCsv
