#include "rounding.h"

#include <cmath>
#include <cstdlib>

namespace {

double powerOfTen(int decimals)
{
    double power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    return power;
}

} // namespace

Real roundHalfEven(Real x, int decimals)
{
    const double power = powerOfTen(decimals);
    const Real scaled = x * power;
    // nearbyint rounds in the current mode, round to nearest even, which
    // the program never changes.
    const double rounded = std::nearbyint(scaled.value()) / power;
    return Real(rounded == 0 ? 0.0 : rounded);
}

Decimal4 roundHalfEven(Decimal4 x, int decimals)
{
    const std::int64_t unit = static_cast<std::int64_t>(powerOfTen(4 - decimals));
    const std::int64_t raw = x.raw();
    std::int64_t quotient = raw / unit;
    const std::int64_t remainder = std::abs(raw % unit);
    if (remainder * 2 > unit || (remainder * 2 == unit && quotient % 2 != 0))
        quotient += raw < 0 ? -1 : 1;
    // Near the ends of the range the rounded value may lie past them.
    std::int64_t result = 0;
    if (__builtin_mul_overflow(quotient, unit, &result))
        failStep(StepFault::Overflow);
    return Decimal4::fromRaw(result);
}
