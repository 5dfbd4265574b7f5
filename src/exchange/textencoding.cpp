/*
 * Turns a file's bytes into text by asking in a fixed order: byte order marks first, then control
 * bytes, then strict UTF-8. The first test that settles the matter ends the work, with the text or
 * with a notice for the operator. The helpers keep no state between calls.
 */
#include "textencoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// Bytes no text file holds: NUL and the control characters other than tab,
// line feed, carriage return and form feed.
bool looksBinary(const QByteArray &bytes)
{
    // Only the first 64 KiB are looked at; a control byte further on does not mark the file as
    // binary.
    const qsizetype probe = qMin<qsizetype>(bytes.size(), 65536);
    for (qsizetype i = 0; i < probe; ++i) {
        // Unsigned, because where char is signed a byte from 0x80 up would be negative, fall below
        // 0x20 and make accented text look binary.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return true;
    }
    return false;
}

// Text of Latin letters in UTF-16 without a byte order mark: every other
// byte of the start is NUL.
bool looksUtf16(const QByteArray &bytes)
{
    // Clearing the lowest bit keeps the length even, so that bytes[i + 1] stays inside the array:
    // 7 bytes give a probe of 6.
    const qsizetype probe = qMin<qsizetype>(bytes.size() & ~qsizetype(1), 512);
    int evenNul = 0;
    int oddNul = 0;
    for (qsizetype i = 0; i < probe; i += 2) {
        evenNul += bytes[i] == '\0';
        oddNul += bytes[i + 1] == '\0';
    }
    const qsizetype pairs = probe / 2;
    // Nine tenths leave room for a few characters outside Latin: of 10 pairs, 9 with NUL on the
    // same side are enough.
    return pairs >= 2 && (evenNul * 10 >= pairs * 9 || oddNul * 10 >= pairs * 9);
}

// Windows-1252 leaves five bytes undefined; Latin-1's 0x80 to 0x9F are
// control characters no text holds.
bool fitsWindows1252(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

bool decodeWith(QStringDecoder::Encoding encoding, const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    *text = decoder(bytes);
    // The bytes are decoded when the result is assigned to the text, so the error can only be
    // asked for afterwards.
    if (decoder.hasError())
        text->clear();
    return !decoder.hasError();
}

} // namespace

bool TextEncoding::decode(const QByteArray &bytes, QString *text, QString *problem)
{
    // Must come before the UTF-16 test, as the little-endian UTF-32 mark begins with the UTF-16
    // one, FF FE. The length 4 is given because the literals hold NUL bytes.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)) || bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4))) {
        *problem = saveAsUtf8(QStringLiteral("UTF-32"));
        return false;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        if (decodeWith(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, bytes.mid(2), text))
            return true;
        *problem = saveAsUtf8(little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE"));
        return false;
    }
    // Stands after the marks, since marked UTF-16 is full of NUL bytes, and before UTF-8, which
    // accepts NUL and control characters as valid.
    if (looksBinary(bytes)) {
        *problem = looksUtf16(bytes)
                       ? saveAsUtf8(QCoreApplication::translate("TextEncoding", "UTF-16 without a byte order mark"))
                       : QCoreApplication::translate("CsvReader", "not a CSV file: it holds no text");
        return false;
    }
    if (decodeWith(QStringDecoder::Utf8, bytes, text))
        return true;
    *problem = fitsWindows1252(bytes)
                   ? saveAsUtf8(QStringLiteral("Windows-1252 (ANSI)"))
                   : QCoreApplication::translate("CsvReader", "not UTF-8 text: save it as CSV in UTF-8 and import it again");
    return false;
}

QString TextEncoding::saveAsUtf8(const QString &found)
{
    return QCoreApplication::translate("TextEncoding",
                                       "the file is in %1, not UTF-8: save it again as \"CSV UTF-8\" (in the "
                                       "spreadsheet's \"save as\", or with the encoding UTF-8 in a text editor) and "
                                       "import it again")
        .arg(found);
}
