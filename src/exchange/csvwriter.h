#pragma once

#include "csvformat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Writes records as CSV (RFC 4180): UTF-8, a header row of the field names,
// lines ended by CR LF, a value in quotes where it holds the separator, a
// quote, a line break or blanks at its ends. Numbers are written as the
// operator reads them in a field, 15 significant digits with the format's
// decimal mark; an empty value stays empty. A text a spreadsheet would take
// for a formula is written as text (csvtext.h).
class CsvWriter
{
public:
    explicit CsvWriter(CsvFormat format) : m_format(format) { }

    QByteArray write(const QStringList &fields, const QList<QVariantList> &records) const;
    // Writes the file whole or not at all, only to a regular file or a new
    // one (regularfile.h); false with why set.
    bool writeFile(const QString &path, const QStringList &fields, const QList<QVariantList> &records,
                   QString *why) const;

private:
    QString cell(const QVariant &value) const;
    QString quoted(const QString &text) const;
    QString quotedText(const QString &text) const;
    void appendLine(QString &out, const QStringList &cells) const;

    CsvFormat m_format;
};
