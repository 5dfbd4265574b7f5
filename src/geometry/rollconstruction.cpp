#include "rollconstruction.h"

#include "rounding.h"
#include "step.h"

namespace {

constexpr std::int16_t Two = 2;
constexpr std::int16_t Four = 4;

// Where the two kinds of construction differ: the number each quantity is
// held in after its step, and the rounding of the adjustment steps.
template <typename Number>
struct NumberKind;

template <>
struct NumberKind<Decimal4>
{
    static Decimal4 held(Real x) { return D4(x); }
    static Real real(Decimal4 x) { return dbl(x); }
    static Decimal4 whole(std::int16_t n) { return Decimal4::fromInt(n); }
    // S as txts shows it; beta and Z follow the rounded value.
    static Decimal4 adjustmentSteps(Decimal4 sum) { return roundHalfEven(sum, 1); }
};

template <>
struct NumberKind<Real>
{
    static Real held(Real x) { return x; }
    static Real real(Real x) { return x; }
    static Real whole(std::int16_t n) { return Real(n); }
    static Real adjustmentSteps(Real sum) { return sum; }
};

} // namespace

template <typename Number>
typename RollConstruction<Number>::Outcome RollConstruction<Number>::run(Decimal4 rollsAsDecimal)
{
    using Kind = NumberKind<Number>;
    Outcome outcome;
    const auto s = [&outcome](auto &&body) {
        StepFault fault{};
        if (!step(body, &fault)) {
            outcome.holds = false;
            outcome.overflow = outcome.overflow || fault == StepFault::Overflow;
        }
    };
    pi = piValue();
    s([&] { D = R + Rr; });
    s([&] { H = Kind::held(sqrt(Kind::real(Four * (D * D) - A * A)) / 2); });
    s([&] { alpha = Kind::held((atan(Kind::real(H) / (Kind::real(A) / 2)) * 180) / pi); });
    s([&] { gamma = Kind::whole(90) - alpha; });
    s([&] { Pc = Kind::held(Kind::real(Rr) * cos((Kind::real(gamma) * pi) / 180)); });
    s([&] { Po = Kind::held(Kind::real(Pc) / tan((Kind::real(alpha) * pi) / 180)); });
    s([&] { C = A - Two * Po; });
    s([&] { Q = Kind::held(sqrt(Kind::real(Four * (R * R) - C * C)) / 2); });
    s([&] { Sa = R - Q; });
    s([&] { Sd = Rr - Pc; });
    s([&] { S = Kind::adjustmentSteps(Sa + Sd); });
    s([&] { M = D4(Kind::real(A) / 2); });
    s([&] { K = M + rollsAsDecimal; });
    s([&] { beta = D4((atan(Kind::real(S) / dbl(K)) * 180) / pi); });
    s([&] { Z = D4(roundHalfEven(dbl(M) * tan((dbl(beta) * pi) / 180), 1)); });
    return outcome;
}

template struct RollConstruction<Decimal4>;
template struct RollConstruction<Real>;
