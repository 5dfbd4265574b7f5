#pragma once

#include <QByteArray>
#include <QString>

// The text of a file from another program: UTF-8 with or without a byte
// order mark, or UTF-16 with one (as some spreadsheets save "Unicode
// text"). Anything else is not guessed at: the notice names the encoding
// the bytes look like and says how to save the file as UTF-8.
class TextEncoding
{
public:
    // The text, or false with problem set.
    static bool decode(const QByteArray &bytes, QString *text, QString *problem);

private:
    static QString saveAsUtf8(const QString &found);
};
