#include "exactarithmetic.h"

#include <cmath>
#include <limits>

namespace {

// 10^n for n = 0 to 22, all exact in double.
double exactPowerOfTen(int n)
{
    double power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// The nearest integer to a non-negative double, a half to the even one.
double nearestEvenInteger(double magnitude)
{
    const double below = std::floor(magnitude);
    const double fraction = magnitude - below; // exact: below <= magnitude < 2 * below, or below == 0
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

} // namespace

std::optional<std::int64_t> inRange(Int128 tenThousandths)
{
    if (tenThousandths < Int128(std::numeric_limits<std::int64_t>::min())
        || tenThousandths > Int128(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return std::int64_t(tenThousandths);
}

Int128 quotientHalfEven(Int128 numerator, std::int64_t divisor)
{
    const bool negative = numerator < 0;
    const UInt128 magnitude = negative ? UInt128(0) - UInt128(numerator) : UInt128(numerator);
    const UInt128 d = UInt128(divisor);
    UInt128 quotient = magnitude / d;
    const UInt128 twiceRemainder = (magnitude % d) * 2;
    if (twiceRemainder > d || (twiceRemainder == d && quotient % 2 == 1))
        ++quotient;
    return negative ? -Int128(quotient) : Int128(quotient);
}

std::optional<std::int64_t> exactProduct(std::int64_t a, std::int64_t b)
{
    // |a * b| <= 2^126: fits a signed 128-bit integer.
    return inRange(quotientHalfEven(Int128(a) * Int128(b), 10000));
}

std::optional<std::int64_t> exactFromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    const auto mantissa = Int128(std::ldexp(fraction, 53)); // |mantissa| < 2^53
    exponent -= 53;
    const Int128 scaled = mantissa * 10000; // |scaled| < 2^67
    if (exponent >= 0) {
        // frexp gives 2^52 <= |mantissa|: past 2^60 the value is far out.
        if (exponent > 60)
            return std::nullopt;
        return inRange(scaled * (Int128(1) << exponent)); // |product| < 2^127
    }
    if (-exponent >= 68) // |scaled| < 2^67 is below half of 2^-exponent
        return 0;
    const bool negative = scaled < 0;
    const UInt128 magnitude = UInt128(negative ? -scaled : scaled);
    const int shift = -exponent;
    UInt128 count = magnitude >> shift;
    const UInt128 rest = magnitude & ((UInt128(1) << shift) - 1);
    const UInt128 half = UInt128(1) << (shift - 1);
    if (rest > half || (rest == half && (count & 1) == 1))
        ++count;
    return inRange(negative ? -Int128(count) : Int128(count));
}

std::optional<std::int64_t> exactRound(std::int64_t tenThousandths, int decimals)
{
    std::int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    return inRange(quotientHalfEven(Int128(tenThousandths), unit) * unit);
}

std::optional<double> doubleRound(double x, int decimals)
{
    const double power = exactPowerOfTen(decimals);
    const double scaled = x * power;
    if (!std::isfinite(scaled))
        return std::nullopt;
    const double magnitude = nearestEvenInteger(std::fabs(scaled));
    const double result = (scaled < 0 ? -magnitude : magnitude) / power;
    return result == 0 ? 0.0 : result;
}
