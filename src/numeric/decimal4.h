#pragma once

#include "real.h"
#include "step.h"

#include <compare>
#include <cstdint>
#include <optional>

// A fixed-point decimal: a signed 64-bit count of ten-thousandths.
// Range -922337203685477.5808 to 922337203685477.5807, exact in decimal.
//
// The operators fail the step (StepFailed) on overflow; the try* functions
// say the same with an empty optional, for callers outside a step.
class Decimal4
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Decimal4() = default;

    static constexpr Decimal4 fromRaw(std::int64_t tenThousandths)
    {
        Decimal4 d;
        d.m_raw = tenThousandths;
        return d;
    }
    // A small integer, as the constants 2, 4 and 90 of the formulas.
    static constexpr Decimal4 fromInt(std::int16_t value) { return fromRaw(value * Scale); }

    // The double's exact binary value rounded to the nearest ten-thousandth,
    // an exact half to the even neighbour.
    static std::optional<Decimal4> tryFromDouble(double value);
    static Decimal4 fromDouble(double value);

    static std::optional<Decimal4> tryAdd(Decimal4 a, Decimal4 b);
    static std::optional<Decimal4> trySubtract(Decimal4 a, Decimal4 b);
    static std::optional<Decimal4> tryMultiply(Decimal4 a, Decimal4 b);
    static std::optional<Decimal4> tryMultiply(std::int16_t factor, Decimal4 b);

    constexpr std::int64_t raw() const { return m_raw; }
    // The nearest double to the decimal value.
    double toDouble() const;

    friend Decimal4 operator+(Decimal4 a, Decimal4 b) { return orFail(tryAdd(a, b)); }
    friend Decimal4 operator-(Decimal4 a, Decimal4 b) { return orFail(trySubtract(a, b)); }
    friend Decimal4 operator*(Decimal4 a, Decimal4 b) { return orFail(tryMultiply(a, b)); }
    friend Decimal4 operator*(std::int16_t a, Decimal4 b) { return orFail(tryMultiply(a, b)); }

    friend constexpr bool operator==(Decimal4, Decimal4) = default;
    friend constexpr auto operator<=>(Decimal4, Decimal4) = default;

private:
    static Decimal4 orFail(std::optional<Decimal4> value)
    {
        if (!value)
            failStep(StepFault::Overflow);
        return *value;
    }

    std::int64_t m_raw = 0;
};

// dbl(x) and D4(x) as the formulas write them.
inline Real dbl(Decimal4 value)
{
    return Real(value.toDouble());
}

inline Decimal4 D4(Real value)
{
    return Decimal4::fromDouble(value.value());
}
