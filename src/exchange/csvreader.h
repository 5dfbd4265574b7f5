#pragma once

#include "sourcereader.h"

#include <QString>

// Reads a CSV file (RFC 4180) for an import: UTF-8 with or without a byte
// order mark or UTF-16 with one (textencoding.h), values separated by ';', ',' or a tab, whichever the header
// line shows, a value in quotes may hold the separator, doubled quotes and
// line breaks. The first row names the columns; a first row of numbers
// only is taken as data, its columns numbered. A row with another count of
// values than the header, or with a quote left open, is left out with its
// line and the reason. Blank lines are skipped. A quoted text that was
// written with an apostrophe against a spreadsheet's formulas (csvtext.h)
// is read without it.
//
// The decimal mark of the file's numbers is left to the values of the
// columns that feed number fields (ImportPreview): a name such as "1.4301"
// is no number, and a file of one column has no separator between values
// to tell anything.
class CsvReader : public SourceReader
{
public:
    // A reference table of a workshop fills a few megabytes at most: a
    // larger file is refused before it is read.
    static constexpr qint64 MaxBytes = 32 * 1024 * 1024;

    CsvReader(const QString &path, NumberFormat operatorFormat);
    // Reads the text itself, for files already in memory.
    CsvReader(const QByteArray &bytes, NumberFormat operatorFormat);

    bool readRows(int count) override;
    int percent() const override;
    QString problem() const override { return m_problem; }
    const SourceTable &table() const override { return m_table; }

    QChar separator() const { return m_separator; }

private:
    void start(const QByteArray &bytes);
    bool decode(const QByteArray &bytes);
    void readHeader();
    QChar separatorBetweenValues() const;
    QChar detectSeparator() const;
    // The next record from the current place and the line it starts on:
    // false at the end of the text.
    bool nextRecord(QStringList &values, QString &error, qint64 &line);
    bool readQuoted(QString &value, QString &error);
    void readPlain(QString &value);
    void skipLine();
    void addRow(QStringList &values, qint64 line, const QString &error);

    NumberFormat m_operator;
    QString m_text;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
    QChar m_separator = u',';
    SourceTable m_table;
    QString m_problem;
};
