#include "fieldtext.h"

#include "int128.h"
#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Past these powers of ten the value is beyond the largest double, or below
// half the smallest subnormal, whatever its digits.
constexpr std::int64_t OverflowExponent = 309;
constexpr std::int64_t UnderflowExponent = -325;

std::optional<double> toDouble(const DecimalText &number)
{
    if (number.digits.empty())
        return number.negative ? -0.0 : 0.0;
    const auto length = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t magnitude = length + number.exponent - 1; // power of the first digit
    if (magnitude > OverflowExponent)
        return std::nullopt;
    if (magnitude < UnderflowExponent)
        return number.negative ? -0.0 : 0.0;
    const std::string text = number.digits + 'e' + std::to_string(number.exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return std::nullopt;
        value = 0; // underflow to zero is no failure
    } else if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

std::optional<Decimal4> toDecimal4(const DecimalText &number)
{
    // raw = digits * 10^(exponent + 4), rounded to an integer, halves to even.
    const std::int64_t shift = number.exponent + 4;
    const std::string &digits = number.digits;
    const auto length = static_cast<std::int64_t>(digits.size());
    if (digits.empty() || length + shift <= 0) {
        // Below 1 in the last place: only a digit string starting past the
        // half can round up, and that needs length + shift == 0.
        if (!digits.empty() && length + shift == 0 && (digits[0] > '5' || (digits[0] == '5' && length > 1)))
            return Decimal4::fromRaw(number.negative ? -1 : 1);
        return Decimal4::fromRaw(0);
    }
    const std::int64_t kept = std::min(length, length + shift);
    if (kept + std::max<std::int64_t>(shift, 0) > 19)
        return std::nullopt;
    UInt128 raw = 0;
    for (std::int64_t i = 0; i < kept; ++i)
        raw = raw * 10 + unsigned(digits[size_t(i)] - '0');
    for (std::int64_t i = 0; i < shift; ++i)
        raw *= 10;
    if (kept < length) {
        const char next = digits[size_t(kept)];
        const bool restNonZero = kept + 1 < length; // digits carry no trailing zeros
        if (next > '5' || (next == '5' && (restNonZero || raw % 2 == 1)))
            ++raw;
    }
    const UInt128 limit = number.negative ? (UInt128)(1) << 63 : ((UInt128)(1) << 63) - 1;
    if (raw > limit)
        return std::nullopt;
    const auto magnitude = static_cast<std::uint64_t>(raw);
    return Decimal4::fromRaw(number.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

} // namespace

std::optional<double> parseDouble(const QString &text, const NumberFormat &format)
{
    const auto number = DecimalText::parse(text, format);
    return number ? toDouble(*number) : std::nullopt;
}

std::optional<Decimal4> parseDecimal4(const QString &text, const NumberFormat &format)
{
    const auto number = DecimalText::parse(text, format);
    return number ? toDecimal4(*number) : std::nullopt;
}

Real readDouble(const QString &text, const NumberFormat &format)
{
    const auto value = parseDouble(text, format);
    if (!value)
        failStep(StepFault::NotANumber);
    return Real(*value);
}

Decimal4 readDecimal4(const QString &text, const NumberFormat &format)
{
    const auto number = DecimalText::parse(text, format);
    if (!number)
        failStep(StepFault::NotANumber);
    const auto value = toDecimal4(*number);
    if (!value)
        failStep(StepFault::Overflow);
    return *value;
}

QString writeDouble(Real value, const NumberFormat &format)
{
    // d.dddddddddddddde+XX: the value rounded to 15 significant digits.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.value(), std::chars_format::scientific, 14).ptr;
    std::string digits;
    const char *p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = std::stoi(std::string(p + 1, static_cast<const char *>(end)));
    // The few doubles next to the largest one round to 1.79769313486232E+308,
    // past the double range, a text that would not read back: they keep the
    // largest 15-digit value within it.
    if (exponent == 308 && digits > "179769313486231")
        digits = "179769313486231";
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return QStringLiteral("0");

    QString text = negative ? QStringLiteral("-") : QString();
    const QString all = QString::fromLatin1(digits);
    if (exponent < -4 || exponent > 14) {
        text += all.front();
        if (all.size() > 1)
            text += format.decimalPoint + all.mid(1);
        text += QStringLiteral("E%1%2").arg(QChar(exponent < 0 ? u'-' : u'+')).arg(std::abs(exponent), 2, 10, QChar(u'0'));
    } else if (exponent >= 0) {
        const QString padded = all.leftJustified(exponent + 1, u'0');
        text += padded.left(exponent + 1);
        if (padded.size() > exponent + 1)
            text += format.decimalPoint + padded.mid(exponent + 1);
    } else {
        text += u'0' + QString(format.decimalPoint) + QString(-exponent - 1, u'0') + all;
    }
    return text;
}

QString writeDecimal4(Decimal4 value, const NumberFormat &format)
{
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    QString text = QString::number(magnitude / Decimal4::Scale);
    QString fraction = QStringLiteral("%1").arg(magnitude % Decimal4::Scale, 4, 10, QChar(u'0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += format.decimalPoint + fraction;
    if (raw < 0)
        text.prepend(u'-');
    return text;
}
