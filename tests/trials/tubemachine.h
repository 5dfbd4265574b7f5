#pragma once

#include <QtMath>

#include <cmath>

// A ring roller bending 40 x 3 tube whose steel yields at another strength
// than the table says, worked out apart from the program: the moment is
// summed over small cells of the tube's wall, each stressed by E k y up to
// the yield strength (and past it along a straight hardening line, where one
// is given), and the piece loses moment / (E I) on release.
// Radii on the sheet, the outside of the bend; the centre line lies 20 mm
// inside.
class TubeMachine
{
public:
    static constexpr double E = 210000;

    explicit TubeMachine(double yield, double hardening = 0) : m_yield(yield), m_hardening(hardening) { }

    double released(double sheetRadius) const
    {
        const double k = 1 / (sheetRadius - 20);
        const double i = M_PI * (std::pow(40.0, 4) - std::pow(34.0, 4)) / 64;
        return 1 / (k - moment(k) / (E * i)) + 20;
    }

private:
    double moment(double k) const
    {
        constexpr int Rings = 60, Cells = 1440;
        double sum = 0;
        for (int ring = 0; ring < Rings; ++ring) {
            const double r = 17 + 3 * (ring + 0.5) / Rings;
            const double area = r * (3.0 / Rings) * (2 * M_PI / Cells);
            for (int cell = 0; cell < Cells; ++cell) {
                const double y = r * std::sin(2 * M_PI * (cell + 0.5) / Cells);
                sum += stress(k * y) * y * area;
            }
        }
        return sum;
    }

    // Elastic, then yielding, with a straight hardening line past yield.
    double stress(double strain) const
    {
        const double elastic = E * strain;
        if (std::abs(elastic) <= m_yield)
            return elastic;
        const double beyond = std::abs(strain) - m_yield / E;
        return std::copysign(m_yield + m_hardening * beyond, strain);
    }

    double m_yield;
    double m_hardening;
};
