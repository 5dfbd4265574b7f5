// Every Decimal4 operation against exact 128-bit arithmetic: sum,
// difference, product (the exact product rounded half-even), product with
// a 16-bit integer, from a small integer, from a double (its exact binary
// value rounded half-even) and to a double (strtod of the decimal text).
// A result out of range must be refused exactly at the range's ends, never
// wrapped; the operators fail their step with Overflow (from a NaN: Domain)
// exactly when the try* function refuses.
// Input: a and b (a shift byte and 8 bytes each), a 16-bit factor, a
// double's 8 bytes, a scaled double (9 bytes).

#include "decimal4.h"
#include "exactarithmetic.h"
#include "exactdecimal.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include <cmath>
#include <cstdio>

namespace {

std::optional<std::int64_t> rawOf(std::optional<Decimal4> value)
{
    return value ? std::optional<std::int64_t>(value->raw()) : std::nullopt;
}

std::string operands(std::int64_t a, std::int64_t b)
{
    return "(" + describe(Int128(a)) + ", " + describe(Int128(b)) + " ten-thousandths)";
}

void expect(const char *operation, const std::string &arguments, std::optional<std::int64_t> expected,
            std::optional<Decimal4> actual)
{
    if (rawOf(actual) != expected)
        fail(std::string(operation) + arguments + "\n  expected " + describe(expected) + "\n  got      "
             + describe(rawOf(actual)));
}

// The operator fails its step with `fault` exactly when the try* function
// gave nothing, and otherwise gives the same value.
template <typename Operator>
void expectOperator(const char *operation, const std::string &arguments, std::optional<Decimal4> tried,
                    StepFault fault, Operator &&apply)
{
    StepFault seen = StepFault::Missing;
    Decimal4 target = Decimal4::fromInt(7);
    const bool ran = step([&] { target = apply(); }, &seen);
    const bool agrees = tried ? ran && target == *tried : !ran && seen == fault && target == Decimal4::fromInt(7);
    if (!agrees)
        fail(std::string("operator ") + operation + arguments + " does not agree with its try* function "
             + describe(rawOf(tried)));
}

void checkSumAndDifference(Decimal4 a, Decimal4 b)
{
    const std::string args = operands(a.raw(), b.raw());
    const auto sum = Decimal4::tryAdd(a, b);
    const auto difference = Decimal4::trySubtract(a, b);
    expect("tryAdd", args, inRange(Int128(a.raw()) + Int128(b.raw())), sum);
    expect("trySubtract", args, inRange(Int128(a.raw()) - Int128(b.raw())), difference);
    expectOperator("+", args, sum, StepFault::Overflow, [&] { return a + b; });
    expectOperator("-", args, difference, StepFault::Overflow, [&] { return a - b; });
}

void checkProducts(Decimal4 a, Decimal4 b, std::int16_t factor)
{
    const std::string args = operands(a.raw(), b.raw());
    const auto product = Decimal4::tryMultiply(a, b);
    expect("tryMultiply", args, exactProduct(a.raw(), b.raw()), product);
    expectOperator("*", args, product, StepFault::Overflow, [&] { return a * b; });

    const std::string factorArgs = "(" + std::to_string(factor) + ", " + describe(Int128(b.raw())) + " ten-thousandths)";
    const auto scaled = Decimal4::tryMultiply(factor, b);
    expect("tryMultiply(int16)", factorArgs, inRange(Int128(factor) * Int128(b.raw())), scaled);
    expectOperator("* (int16)", factorArgs, scaled, StepFault::Overflow, [&] { return factor * b; });
    expect("fromInt", "(" + std::to_string(factor) + ")", std::int64_t(factor) * 10000, Decimal4::fromInt(factor));
}

void checkFromDouble(double value)
{
    const std::string args = "(" + describe(value) + ")";
    const auto converted = Decimal4::tryFromDouble(value);
    expect("tryFromDouble", args, exactFromDouble(value), converted);
    const StepFault fault = std::isnan(value) ? StepFault::Domain : StepFault::Overflow;
    expectOperator("fromDouble", args, converted, fault, [&] { return Decimal4::fromDouble(value); });
}

void checkToDouble(Decimal4 value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%llde-4", static_cast<long long>(value.raw()));
    const double expected = cStrtod(text);
    const double actual = value.toDouble();
    if (!sameBits(expected, actual))
        fail("toDouble(" + describe(Int128(value.raw())) + " ten-thousandths)\n  expected " + describe(expected)
             + "\n  got      " + describe(actual));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const Decimal4 a = Decimal4::fromRaw(input.tenThousandths());
    const Decimal4 b = Decimal4::fromRaw(input.tenThousandths());
    const std::int16_t factor = input.int16();
    checkSumAndDifference(a, b);
    checkProducts(a, b, factor);
    checkFromDouble(input.anyDouble());
    checkFromDouble(input.scaledDouble());
    checkToDouble(a);
    return 0;
}
