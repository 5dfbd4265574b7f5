#include "jobvalue.h"

#include "fieldtext.h"

namespace {

// The same number in another format: only the separators change.
QString convert(const QString &text, const NumberFormat &from, const NumberFormat &to)
{
    QString converted;
    converted.reserve(text.size());
    for (const QChar c : text) {
        if (c == from.decimalPoint)
            converted += to.decimalPoint;
        else if (!from.groupSeparator.isNull() && c == from.groupSeparator) {
            if (!to.groupSeparator.isNull())
                converted += to.groupSeparator;
        } else {
            converted += c;
        }
    }
    return converted;
}

bool sameNumber(const QString &a, const NumberFormat &aFormat, const QString &b, const NumberFormat &bFormat)
{
    const std::optional<double> x = parseDouble(a, aFormat);
    const std::optional<double> y = parseDouble(b, bFormat);
    return x && y && *x == *y;
}

} // namespace

JobValue JobValue::fromFieldText(const QString &text, const NumberFormat &format)
{
    const QString number = convert(text, format, NumberFormat::point());
    if (!text.isEmpty() && sameNumber(text, format, number, NumberFormat::point()))
        return {true, number};
    return {false, text};
}

QString JobValue::fieldText(const NumberFormat &format) const
{
    if (!number)
        return text;
    const QString converted = convert(text, NumberFormat::point(), format);
    if (sameNumber(converted, format, text, NumberFormat::point()))
        return converted;
    // A format whose separators the digits cannot carry: the number as the
    // program writes it.
    const std::optional<double> value = parseDouble(text, NumberFormat::point());
    return value ? writeDouble(*value, format) : text;
}
