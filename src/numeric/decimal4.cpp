#include "decimal4.h"

#include "int128.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr Int128 Min64 = std::numeric_limits<std::int64_t>::min();
constexpr Int128 Max64 = std::numeric_limits<std::int64_t>::max();

std::optional<Decimal4> fromWide(Int128 raw)
{
    if (raw < Min64 || raw > Max64)
        return std::nullopt;
    return Decimal4::fromRaw(static_cast<std::int64_t>(raw));
}

// numerator / denominator, rounded to the nearest integer, halves to even.
// denominator > 0.
Int128 divideHalfEven(Int128 numerator, Int128 denominator)
{
    Int128 quotient = numerator / denominator;
    Int128 remainder = numerator % denominator;
    if (remainder < 0)
        remainder = -remainder;
    const Int128 twice = remainder * 2;
    const bool up = twice > denominator || (twice == denominator && quotient % 2 != 0);
    if (up)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

} // namespace

std::optional<Decimal4> Decimal4::tryFromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (std::fabs(value) >= 1e15) // |value| * 10^4 would pass 2^63 for sure
        return std::nullopt;
    // value = mantissa * 2^exponent with a 53-bit integer mantissa.
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const Int128 scaled = Int128(mantissa) * Scale; // < 2^67
    if (exponent >= 0)
        return fromWide(scaled << exponent); // exponent <= 0 here in practice
    if (exponent <= -120)
        return fromRaw(0); // far below half a ten-thousandth
    return fromWide(divideHalfEven(scaled, Int128(1) << -exponent));
}

Decimal4 Decimal4::fromDouble(double value)
{
    if (std::isnan(value))
        failStep(StepFault::Domain);
    return orFail(tryFromDouble(value));
}

std::optional<Decimal4> Decimal4::tryAdd(Decimal4 a, Decimal4 b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &sum))
        return std::nullopt;
    return fromRaw(sum);
}

std::optional<Decimal4> Decimal4::trySubtract(Decimal4 a, Decimal4 b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &difference))
        return std::nullopt;
    return fromRaw(difference);
}

std::optional<Decimal4> Decimal4::tryMultiply(Decimal4 a, Decimal4 b)
{
    // The exact product has eight decimals; round it back to four.
    const Int128 exact = Int128(a.m_raw) * Int128(b.m_raw);
    return fromWide(divideHalfEven(exact, Scale));
}

std::optional<Decimal4> Decimal4::tryMultiply(std::int16_t factor, Decimal4 b)
{
    return fromWide(Int128(factor) * Int128(b.m_raw));
}

double Decimal4::toDouble() const
{
    // Within 2^53 both the count and the division are exact or correctly
    // rounded once; beyond it, let the decimal reader round the exact value.
    if (m_raw > -(std::int64_t(1) << 53) && m_raw < (std::int64_t(1) << 53))
        return double(m_raw) / double(Scale);
    char text[32];
    auto end = std::to_chars(text, text + sizeof text - 4, m_raw).ptr;
    *end++ = 'e';
    *end++ = '-';
    *end++ = '4';
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}
