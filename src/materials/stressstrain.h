#pragma once

#include "section.h"

// The stress-strain curve of a material, in tension (and the same in
// compression, of the opposite sign). N/mm²; strains as plain numbers.
//
// A plateau: straight at E up to the yield strength, then flowing at it.
//
// A rounded curve (stainless steel, aluminium, copper), the two stages of
// EN 1993-1-4 Annex C after Rasmussen, J. Constr. Steel Res. 59 (2003)
// 47-61, with σ0.2 the 0.2 % proof stress (the table's yield strength):
//   up to σ0.2:  ε = σ/E + 0.002 (σ/σ0.2)ⁿ
//   above it:    ε = ε0.2 + (σ - σ0.2)/E0.2 + εu ((σ - σ0.2)/(Rm - σ0.2))ᵐ
// where ε0.2 = σ0.2/E + 0.002 is the strain at the proof stress,
// E0.2 = E / (1 + 0.002 n E/σ0.2) the slope there, m = 1 + 3.5 σ0.2/Rm and
// εu = 1 - σ0.2/Rm. This is the paper's and the standard's form in total
// strain, not the later form in plastic strain (Arrayago, Real and Gardner
// 2015). Beyond the strain at which it reaches Rm the stress stays Rm.
//
// A material has the rounded curve only when its record says so and its
// Rm and n make one: finite, Rm > Rp0.2 > 0, n > 0; any other has the
// plateau.
class StressStrain
{
public:
    explicit StressStrain(const Material &material);

    static bool isRounded(const Material &material);
    bool isRounded() const { return m_rounded; }

    // The stress at a strain; the curve's own shape (NaN without E or the
    // yield strength).
    double stressAt(double strain) const;
    // The strain at a stress of the rounded curve from 0 up to Rm; the
    // plateau's elastic line up to the yield strength. NaN beyond.
    double strainAt(double stress) const;

    // Strains at which the curve bends sharply or changes its formula: the
    // end of the elastic line (the plateau's only one), and for the rounded
    // curve the strain at σ0.2 and the strain at which it reaches Rm.
    double elasticStrain() const { return m_proof / m_modulus; }
    double proofStrain() const { return m_proofStrain; }
    double ultimateStrain() const { return m_ultimateStrain; }
    // The slope of the rounded curve at σ0.2.
    double proofModulus() const { return m_proofModulus; }

private:
    double firstStage(double stress) const;
    double secondStage(double stress) const;
    template<typename F>
    static double invert(F strainOf, double strain, double low, double high);

    bool m_rounded = false;
    double m_modulus;
    double m_proof;
    double m_tensile;
    double m_exponent;
    double m_proofStrain;
    double m_proofModulus;
    double m_secondExponent;
    double m_ultimateShare; // εu
    double m_ultimateStrain;
};
