#include "rollconstruction.h"

#include "rounding.h"
#include "step.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The adjustment steps S of the radius R in doubles, unrounded; none where
// a step of the construction fails.
std::optional<double> adjustmentSteps(double radius, double rolls, double shaftDistance)
{
    RollConstruction<Real> q;
    q.Rr = rolls;
    q.R = radius;
    q.A = shaftDistance;
    if (!q.run(Decimal4()).holds)
        return std::nullopt;
    return q.S.value();
}

} // namespace

std::optional<double> radiusForDirectAdjustment(double directAdjustment, double rolls, double shaftDistance)
{
    if (!(rolls > 0) || !(shaftDistance > 0) || !std::isfinite(directAdjustment) || !std::isfinite(rolls)
        || !std::isfinite(shaftDistance))
        return std::nullopt;
    const double M = shaftDistance / 2;
    const double wanted = directAdjustment * (M + rolls) / M; // the adjustment steps of that Z
    if (!(wanted > 0))
        return std::nullopt;
    // From just wider than the tightest arc the rolls can hold, outwards
    // until S is below the one wanted.
    double tight = M - rolls + 1e-9 * shaftDistance;
    if (tight <= 0)
        tight = 1e-9 * shaftDistance;
    const std::optional<double> deepest = adjustmentSteps(tight, rolls, shaftDistance);
    if (!deepest || wanted >= *deepest)
        return std::nullopt;
    double wide = std::max(2 * tight, shaftDistance);
    for (;;) {
        const std::optional<double> steps = adjustmentSteps(wide, rolls, shaftDistance);
        if (!steps)
            return std::nullopt;
        if (*steps <= wanted)
            break;
        if (wide > 1e12)
            return std::nullopt; // a descent too shallow to tell from straight
        tight = wide;
        wide *= 2;
    }
    // Halving the bracket until it is as narrow as a double can tell.
    for (int i = 0; i < 200 && wide - tight > 1e-12 * wide; ++i) {
        const double middle = (tight + wide) / 2;
        const std::optional<double> steps = adjustmentSteps(middle, rolls, shaftDistance);
        if (!steps)
            return std::nullopt;
        (*steps > wanted ? tight : wide) = middle;
    }
    return (tight + wide) / 2;
}
