#include "exactdecimal.h"

#include "int128.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Far enough to put any digit string of a fuzz input beyond the range
// either way, small enough that no sum below overflows.
constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

std::int64_t exponentValue(const std::string &text)
{
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        pos = 1;
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > ExponentLimit)
            value = ExponentLimit;
    }
    return negative ? -value : value;
}

// The digits from `from` on, read as a fraction 0.ddd, against one half:
// 0 when exactly a half, positive above it, negative below it.
int compareWithHalf(const std::string &digits, std::size_t from)
{
    if (from >= digits.size() || digits[from] < '5')
        return -1;
    if (digits[from] > '5')
        return 1;
    for (std::size_t i = from + 1; i < digits.size(); ++i) {
        if (digits[i] != '0')
            return 1;
    }
    return 0;
}

} // namespace

double cStrtod(const std::string &text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, c);
}

std::optional<double> nearestDouble(const TypedNumber &number)
{
    const double value = cStrtod(number.cText());
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> nearestTenThousandths(const TypedNumber &number)
{
    // value = 0.d1 d2 d3 ... * 10^point with d1 != 0
    std::string digits = number.wholeDigits + number.fractionDigits;
    std::int64_t point = std::int64_t(number.wholeDigits.size()) + exponentValue(number.exponent);
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return 0;
    digits.erase(0, firstNonZero);
    point -= std::int64_t(firstNonZero);
    if (point > 19) // at least 10^19 > 2^63 ten-thousandths
        return std::nullopt;
    if (point < -4) // below 10^-5, less than half a ten-thousandth
        return 0;
    // The ten-thousandths are the first point + 4 digits (zeros appended
    // when the string is shorter); the rest decides the rounding.
    const auto kept = std::size_t(point + 4);
    UInt128 count = 0;
    for (std::size_t i = 0; i < kept; ++i)
        count = count * 10 + (i < digits.size() ? unsigned(digits[i] - '0') : 0u);
    const int half = compareWithHalf(digits, kept);
    if (half > 0 || (half == 0 && count % 2 == 1))
        ++count;
    const UInt128 limit = number.negative ? UInt128(1) << 63 : (UInt128(1) << 63) - 1;
    if (count > limit)
        return std::nullopt;
    return std::int64_t(number.negative ? -Int128(count) : Int128(count));
}
