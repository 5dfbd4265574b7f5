#include "stressstrain.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

bool StressStrain::isRounded(const Material &material)
{
    return material.curve == Material::Curve::Rounded && isPositive(material.modulus) && isPositive(material.yield)
           && std::isfinite(material.tensile) && material.tensile > material.yield && isPositive(material.exponent);
}

StressStrain::StressStrain(const Material &material)
    : m_rounded(isRounded(material)), m_modulus(material.modulus), m_proof(material.yield),
      m_tensile(m_rounded ? material.tensile : material.yield), m_exponent(material.exponent)
{
    if (!m_rounded) {
        m_proofStrain = m_ultimateStrain = m_proof / m_modulus;
        m_proofModulus = 0;
        m_secondExponent = m_ultimateShare = 0;
        return;
    }
    m_proofStrain = m_proof / m_modulus + 0.002;
    m_proofModulus = m_modulus / (1 + 0.002 * m_exponent * m_modulus / m_proof);
    m_secondExponent = 1 + 3.5 * m_proof / m_tensile;
    m_ultimateShare = 1 - m_proof / m_tensile;
    m_ultimateStrain = secondStage(m_tensile);
}

double StressStrain::firstStage(double stress) const
{
    return stress / m_modulus + 0.002 * std::pow(stress / m_proof, m_exponent);
}

double StressStrain::secondStage(double stress) const
{
    const double beyond = stress - m_proof;
    return m_proofStrain + beyond / m_proofModulus
           + m_ultimateShare * std::pow(beyond / (m_tensile - m_proof), m_secondExponent);
}

double StressStrain::strainAt(double stress) const
{
    if (!std::isfinite(stress) || stress < 0 || stress > m_tensile)
        return Section::None;
    if (!m_rounded)
        return stress / m_modulus;
    return stress <= m_proof ? firstStage(stress) : secondStage(stress);
}

// The stress in [low, high] at which a rising strainOf meets the strain:
// Newton's steps from the upper end, kept inside the bracket. Both stages
// of the curve are convex in the stress for n >= 1, where Newton from above
// comes down without overshooting; for n < 1 the first stage is not, and
// the bracket falls back on halving it.
template<typename F>
double StressStrain::invert(F strainOf, double strain, double low, double high)
{
    double stress = high;
    for (int i = 0; i < 100; ++i) {
        const auto [value, slope] = strainOf(stress);
        const double error = value - strain;
        if (error > 0)
            high = stress;
        else
            low = stress;
        if (std::abs(error) <= 1e-15 * strain || high - low <= 1e-14 * high)
            break;
        double next = stress - error / slope;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        stress = next;
    }
    return stress;
}

double StressStrain::stressAt(double strain) const
{
    if (!std::isfinite(strain))
        return Section::None;
    if (strain < 0)
        return -stressAt(-strain);
    if (!m_rounded)
        return std::min(m_modulus * strain, m_proof);
    if (strain == 0)
        return 0;
    if (strain >= m_ultimateStrain)
        return m_tensile;
    const double n = m_exponent;
    if (strain < m_proofStrain) {
        const auto first = [&](double stress) {
            const double power = 0.002 * std::pow(stress / m_proof, n);
            const double slope = 1 / m_modulus + (stress > 0 ? n * power / stress : 0);
            return std::pair{stress / m_modulus + power, slope};
        };
        return invert(first, strain, 0, std::min(m_modulus * strain, m_proof));
    }
    const double m = m_secondExponent;
    const double range = m_tensile - m_proof;
    const auto second = [&](double stress) {
        const double beyond = stress - m_proof;
        const double power = m_ultimateShare * std::pow(beyond / range, m);
        const double slope = 1 / m_proofModulus + (beyond > 0 ? m * power / beyond : 0);
        return std::pair{m_proofStrain + beyond / m_proofModulus + power, slope};
    };
    const double high = std::min(m_proof + m_proofModulus * (strain - m_proofStrain), m_tensile);
    return invert(second, strain, m_proof, high);
}
