// Writing a double and a Decimal4 as field text. The text must follow the
// writing rules (no "-0", no grouping, the format's decimal point, no
// trailing zeros, a leading zero below 1, exponent form with a sign and at
// least two digits exactly when the decimal exponent is below -4 or above
// 14) and read back, by the oracle's own reader, to the value: a Decimal4
// exactly, a double as the value rounded to 15 significant digits, that is
// strtod of printf("%.14e") (the largest doubles excepted, see below). The
// program's own reader must agree.
// Input: a format selector byte, a double's 8 bytes, a scaled double (9
// bytes), a Decimal4 (a shift byte and 8 bytes).

#include "exactdecimal.h"
#include "fieldtext.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The whole text against a pattern whose %1 stands for the decimal point.
// Compiled once per pattern and point.
const QRegularExpression &anchored(const QString &pattern, const NumberFormat &format)
{
    static thread_local QHash<QString, QRegularExpression> compiled;
    const QString full = QRegularExpression::anchoredPattern(pattern.arg(QRegularExpression::escape(QString(format.decimalPoint))));
    auto found = compiled.find(full);
    if (found == compiled.end())
        found = compiled.insert(full, QRegularExpression(full));
    return *found;
}

// 15 significant digits: "d.ddddddddddddddde[+-]xx" and its decimal exponent.
std::string fifteenDigits(double value, int *exponent)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.14e", value);
    *exponent = std::atoi(std::strchr(text, 'e') + 1);
    return text;
}

// Digits from the first non-zero one on.
int significantDigits(const QString &mantissa)
{
    int count = 0;
    for (const QChar c : mantissa) {
        if (c >= u'0' && c <= u'9' && (count > 0 || c != u'0'))
            ++count;
    }
    return count;
}

void checkDoubleForm(double value, const QString &text, const NumberFormat &format)
{
    int exponent = 0;
    fifteenDigits(value, &exponent);
    const bool exponentForm = exponent < -4 || exponent > 14;
    const QRegularExpression &rule = exponentForm
        ? anchored(QStringLiteral("(-?)[1-9](?:%1[0-9]*[1-9])?E[+-](?:[0-9]{2}|[1-9][0-9]{2,})"), format)
        : anchored(QStringLiteral("(-?)(?:0|[1-9][0-9]*)(?:%1[0-9]*[1-9])?"), format);
    const QRegularExpressionMatch form = rule.match(text);
    const QString mantissa = text.section(u'E', 0, 0);
    if (!form.hasMatch() || (form.captured(1) == QStringLiteral("-")) != (value < 0) || significantDigits(mantissa) > 15)
        fail("writeDouble(" + describe(value) + ") gave " + describe(text) + ", not in "
             + (exponentForm ? "exponent" : "fixed") + " form with up to 15 significant digits");
}

void checkDoubleValue(double value, const QString &text, const NumberFormat &format)
{
    int exponent = 0;
    double expected = cStrtod(fifteenDigits(value, &exponent));
    // The doubles next to the largest one round to 1.79769313486232E+308,
    // past the double range; their text is the largest 15-digit value
    // within it.
    if (std::isinf(expected))
        expected = std::copysign(cStrtod("1.79769313486231e308"), value);
    const auto typed = TypedNumber::match(text, format);
    const std::optional<double> readBack = typed ? nearestDouble(*typed) : std::nullopt;
    if (!readBack || !sameBits(*readBack, expected))
        fail("writeDouble(" + describe(value) + ") gave " + describe(text) + ", which reads as " + describe(readBack)
             + "\n  expected " + describe(expected));
    const std::optional<double> ownReading = parseDouble(text, format);
    if (!ownReading || !sameBits(*ownReading, expected))
        fail("parseDouble(writeDouble(" + describe(value) + ") = " + describe(text) + ") gave " + describe(ownReading));
}

void checkDouble(double value, const NumberFormat &format)
{
    if (!std::isfinite(value))
        return; // a Real never holds one
    const QString text = writeDouble(Real(value), format);
    if (value == 0) {
        if (text != QStringLiteral("0"))
            fail("writeDouble(" + describe(value) + ") gave " + describe(text) + ", not \"0\"");
        return;
    }
    checkDoubleForm(value, text, format);
    checkDoubleValue(value, text, format);
}

void checkDecimal4(std::int64_t raw, const NumberFormat &format)
{
    const QString text = writeDecimal4(Decimal4::fromRaw(raw), format);
    const QRegularExpression &rule = anchored(QStringLiteral("(-?)(?:0|[1-9][0-9]*)(?:%1[0-9]{0,3}[1-9])?"), format);
    const QRegularExpressionMatch form = rule.match(text);
    if (!form.hasMatch() || (form.captured(1) == QStringLiteral("-")) != (raw < 0))
        fail("writeDecimal4(" + describe(Int128(raw)) + " ten-thousandths) gave " + describe(text) + ", not in fixed form");
    const auto typed = TypedNumber::match(text, format);
    const std::optional<std::int64_t> readBack = typed ? nearestTenThousandths(*typed) : std::nullopt;
    const std::optional<Decimal4> ownReading = parseDecimal4(text, format);
    if (readBack != raw || !ownReading || ownReading->raw() != raw)
        fail("writeDecimal4(" + describe(Int128(raw)) + " ten-thousandths) gave " + describe(text) + ", which reads as "
             + describe(readBack) + ", by the program as "
             + describe(ownReading ? std::optional<std::int64_t>(ownReading->raw()) : std::nullopt));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const NumberFormat format = numberFormat(input.byte());
    checkDouble(input.anyDouble(), format);
    checkDouble(input.scaledDouble(), format);
    checkDecimal4(input.tenThousandths(), format);
    return 0;
}
