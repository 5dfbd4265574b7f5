/*
 * Turns a mismatch into one readable report and ends the process. Callers join the describe texts
 * into a single message, which fail prints to stderr before aborting. The overloads for optional
 * values hand a present value to the plain ones and name the empty case in words.
 */
#include "fuzzcheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void fail(const std::string &what)
{
    std::fprintf(stderr, "\n==== the rules differ from their oracle ====\n%s\n\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string describe(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

std::string describe(std::optional<double> value)
{
    return value ? describe(*value) : std::string("(does not read)");
}

std::string describe(Int128 value)
{
    const bool negative = value < 0;
    // Negated as unsigned, because the lowest value, -2^127, has no positive signed counterpart.
    UInt128 magnitude = negative ? UInt128(0) - UInt128(value) : UInt128(value);
    std::string digits;
    // Runs at least once, so that 0 gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

std::string describe(std::optional<std::int64_t> value)
{
    return value ? describe(Int128(*value)) + " ten-thousandths" : std::string("(out of range / does not read)");
}

std::string describe(const QString &text)
{
    std::string out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != u'\\' && u != u'"') {
            out += char(u);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(u));
            out += escape;
        }
    }
    return out + "\"";
}

bool sameBits(double a, double b)
{
    // Unlike ==, this also matches a NaN with an identical NaN.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
