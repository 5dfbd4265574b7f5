#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// A metal's stress-strain curve worked out apart from the program: the
// plateau (elastic to the yield strength, flowing at it), or the rounded
// curve of stainless steel written from the standard's two formulas for
// the strain at a stress, and turned round by a table of the strain at
// finely stepped stresses, searched by halving and read between its lines.
class SimulatedCurve
{
public:
    // tensile or exponent 0: the plateau.
    SimulatedCurve(double modulus, double proof, double tensile = 0, double exponent = 0)
        : m_modulus(modulus), m_proof(proof), m_tensile(tensile), m_exponent(exponent)
    {
        if (!rounded())
            return;
        constexpr int Steps = 400000;
        for (int i = 0; i <= Steps; ++i) {
            const double stress = m_tensile * i / Steps;
            m_stresses.push_back(stress);
            m_strains.push_back(strain(stress));
        }
    }

    bool rounded() const { return m_tensile > m_proof && m_exponent > 0; }

    // The standard's formula: ε = σ/E + 0.002 (σ/σ0.2)ⁿ to the proof
    // stress; past it ε0.2 + (σ - σ0.2)/E0.2 + εu ((σ - σ0.2)/(Rm - σ0.2))ᵐ.
    double strain(double stress) const
    {
        const double e = m_modulus, p = m_proof, n = m_exponent;
        if (stress <= p)
            return stress / e + 0.002 * std::pow(stress / p, n);
        const double atProof = p / e + 0.002;
        const double slope = e / (1 + 0.002 * n * e / p);
        const double m = 1 + 3.5 * p / m_tensile;
        const double ultimate = 1 - p / m_tensile;
        return atProof + (stress - p) / slope + ultimate * std::pow((stress - p) / (m_tensile - p), m);
    }

    // The stress at a strain of either sign.
    double stress(double strain) const
    {
        const double at = std::abs(strain);
        double value;
        if (!rounded()) {
            value = std::min(m_modulus * at, m_proof);
        } else if (at >= m_strains.back()) {
            value = m_tensile;
        } else {
            std::size_t low = 0, high = m_strains.size() - 1; // strains[low] <= at < strains[high]
            while (high - low > 1) {
                const std::size_t middle = (low + high) / 2;
                (m_strains[middle] <= at ? low : high) = middle;
            }
            const double share = (at - m_strains[low]) / (m_strains[high] - m_strains[low]);
            value = m_stresses[low] + share * (m_stresses[high] - m_stresses[low]);
        }
        return std::copysign(value, strain);
    }

    double modulus() const { return m_modulus; }

private:
    double m_modulus;
    double m_proof;
    double m_tensile;
    double m_exponent;
    std::vector<double> m_stresses;
    std::vector<double> m_strains;
};
