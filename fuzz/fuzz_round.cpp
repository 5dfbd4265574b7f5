// Round(x, n), n = 0 to 4, halves to even. For a double as the rounding
// rule has it: x * 10^n in double, the nearest integer (a half judged on
// that product goes to the even one), divided by 10^n, a zero as +0, and a
// product past the double range fails the step. For a Decimal4 exactly on
// the ten-thousandths, and a result past the range's ends fails the step.
// Input: a byte for n, a double's 8 bytes, a scaled double (9 bytes), a
// Decimal4 (a shift byte and 8 bytes).

#include "exactarithmetic.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "rounding.h"

#include <cmath>

namespace {

void checkDouble(double x, int decimals)
{
    if (!std::isfinite(x))
        return; // a Real never holds one
    const std::optional<double> expected = doubleRound(x, decimals);
    StepFault fault = StepFault::Missing;
    double actual = 0;
    const bool ran = step([&] { actual = roundHalfEven(Real(x), decimals).value(); }, &fault);
    const bool agrees = expected ? ran && sameBits(actual, *expected) : !ran && fault == StepFault::Overflow;
    if (!agrees)
        fail("roundHalfEven(" + describe(x) + ", " + std::to_string(decimals) + ")\n  expected " + describe(expected)
             + "\n  got      " + (ran ? describe(actual) : "a failed step, fault " + std::to_string(int(fault))));
}

void checkDecimal4(std::int64_t raw, int decimals)
{
    const std::optional<std::int64_t> expected = exactRound(raw, decimals);
    StepFault fault = StepFault::Missing;
    std::int64_t actual = 0;
    const bool ran = step([&] { actual = roundHalfEven(Decimal4::fromRaw(raw), decimals).raw(); }, &fault);
    const bool agrees = expected ? ran && actual == *expected : !ran && fault == StepFault::Overflow;
    if (!agrees)
        fail("roundHalfEven(" + describe(Int128(raw)) + " ten-thousandths, " + std::to_string(decimals) + ")\n  expected "
             + describe(expected) + "\n  got      "
             + (ran ? describe(Int128(actual)) : "a failed step, fault " + std::to_string(int(fault))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int decimals = input.byte() % 5;
    checkDouble(input.anyDouble(), decimals);
    checkDouble(input.scaledDouble(), decimals);
    checkDecimal4(input.tenThousandths(), decimals);
    return 0;
}
