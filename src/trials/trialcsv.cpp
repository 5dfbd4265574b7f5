#include "trialcsv.h"

#include "trialcolumns.h"

namespace TrialCsv {

namespace {

QString field(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString line(const QStringList &cells, QChar separator)
{
    QStringList fields;
    for (const QString &cell : cells)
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
