#include "descent.h"

#include "fieldtext.h"
#include "rounding.h"
#include "step.h"

namespace {

constexpr std::int16_t Two = 2;
constexpr std::int16_t Four = 4;

class Steps
{
public:
    explicit Steps(DescentResult &result) : m_result(result) { }

    template <typename Body>
    void input(Body &&body) { track(std::forward<Body>(body), m_result.inputsRead); }
    template <typename Body>
    void construct(Body &&body) { track(std::forward<Body>(body), m_result.geometryHolds); }

private:
    template <typename Body>
    void track(Body &&body, bool &holds)
    {
        StepFault fault{};
        if (!step(std::forward<Body>(body), &fault)) {
            holds = false;
            m_result.overflow = m_result.overflow || fault == StepFault::Overflow;
        }
    }

    DescentResult &m_result;
};

} // namespace

DescentResult computeDescent(const QString &rolls, const QString &radius, const QString &shaftDistance,
                             const NumberFormat &format)
{
    DescentResult result;
    DescentQuantities &q = result.q;
    Steps s(result);
    s.input([&] { q.Rr = readDecimal4(rolls, format); });
    s.input([&] { q.R = readDecimal4(radius, format); });
    s.input([&] { q.A = readDecimal4(shaftDistance, format); });
    q.pi = piValue();
    s.construct([&] { q.D = q.R + q.Rr; });
    s.construct([&] { q.H = D4(sqrt(dbl(Four * (q.D * q.D) - q.A * q.A)) / 2); });
    s.construct([&] { q.alpha = D4((atan(dbl(q.H) / (dbl(q.A) / 2)) * 180) / q.pi); });
    s.construct([&] { q.gamma = Decimal4::fromInt(90) - q.alpha; });
    s.construct([&] { q.Pc = D4(dbl(q.Rr) * cos((dbl(q.gamma) * q.pi) / 180)); });
    s.construct([&] { q.Po = D4(dbl(q.Pc) / tan((dbl(q.alpha) * q.pi) / 180)); });
    s.construct([&] { q.C = q.A - Two * q.Po; });
    s.construct([&] { q.Q = D4(sqrt(dbl(Four * (q.R * q.R) - q.C * q.C)) / 2); });
    s.construct([&] { q.Sa = q.R - q.Q; });
    s.construct([&] { q.Sd = q.Rr - q.Pc; });
    s.construct([&] { q.S = roundHalfEven(q.Sa + q.Sd, 1); });
    s.construct([&] { q.M = D4(dbl(q.A) / 2); });
    s.construct([&] { q.K = q.M + q.Rr; });
    // beta from the rounded S, so that Z follows the steps the operator sees.
    s.construct([&] { q.beta = D4((atan(dbl(q.S) / dbl(q.K)) * 180) / q.pi); });
    s.construct([&] { q.Z = D4(roundHalfEven(dbl(q.M) * tan((dbl(q.beta) * q.pi) / 180), 1)); });
    return result;
}
