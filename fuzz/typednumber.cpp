/*
 * Splits a typed number into sign, whole digits, fraction and exponent by means of a regular
 * expression built from the format. match trims the blanks, fetches the expression from a
 * per-thread cache and copies the captures; cText joins the parts again for strtod. The digits
 * stay text throughout, so no value is rounded here.
 */
#include "typednumber.h"

#include <QRegularExpression>

namespace {

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).isSpace())
        ++first;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    return text.mid(first, last - first);
}

QString patternFor(const NumberFormat &format)
{
    const QString point = QRegularExpression::escape(QString(format.decimalPoint));
    QString whole = QStringLiteral("[0-9]*");
    if (!format.groupSeparator.isNull()) {
        const QString group = QRegularExpression::escape(QString(format.groupSeparator));
        // With an apostrophe, "1'234'567" takes the first branch and "1234" the second; "12'34"
        // fits neither, as a separator needs three digits after it.
        whole = QStringLiteral("[0-9]{1,3}(?:%1[0-9]{3})+|[0-9]*").arg(group);
    }
    // sign, a digit ahead (before or just after the point), whole part,
    // fraction, exponent
    return QStringLiteral("([+-]?)(?=[0-9]|%1[0-9])(%2)(?:%1([0-9]*))?(?:[Ee]([+-]?[0-9]+))?").arg(point, whole);
}

const QRegularExpression &grammarFor(const NumberFormat &format)
{
    // One compiled expression per format the fuzzers use; a format not yet
    // seen is compiled on first use.
    static thread_local QList<std::pair<NumberFormat, QRegularExpression>> compiled;
    for (const auto &[known, expression] : compiled) {
        if (known.decimalPoint == format.decimalPoint && known.groupSeparator == format.groupSeparator)
            return expression;
    }
    QRegularExpression expression(QRegularExpression::anchoredPattern(patternFor(format)));
    expression.optimize();
    compiled.append({format, expression});
    return compiled.back().second;
}

std::string latin1(const QString &text)
{
    return text.toLatin1().toStdString();
}

} // namespace

std::optional<TypedNumber> TypedNumber::match(const QString &text, const NumberFormat &format)
{
    const QRegularExpressionMatch found = grammarFor(format).match(trimBlanks(text));
    if (!found.hasMatch())
        return std::nullopt;
    TypedNumber number;
    number.negative = found.captured(1) == QStringLiteral("-");
    QString whole = found.captured(2);
    if (!format.groupSeparator.isNull())
        whole.remove(format.groupSeparator);
    number.wholeDigits = latin1(whole);
    number.fractionDigits = latin1(found.captured(3));
    // Without an exponent the default "0" stays, so cText always has digits after its "e".
    if (found.hasCaptured(4))
        number.exponent = latin1(found.captured(4));
    return number;
}

std::string TypedNumber::cText() const
{
    // "-1'234.5" becomes "-1234.5e0", and ".5" becomes ".5e0".
    return (negative ? "-" : "") + wholeDigits + "." + fractionDigits + "e" + exponent;
}
