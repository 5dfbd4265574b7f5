#pragma once

#include "../materials/simulatedcurve.h"

#include <QtMath>

#include <cmath>
#include <vector>

// A ring roller and a piece of one material on it, worked out apart from
// the program. The centre roll's descent Z comes down on its lever as the
// adjustment steps S = Z (M + Rr) / M below the tops of the lower rolls
// (M half the shaft distance, Rr the roll radius); the arc touching both
// lower rolls with its lowest point S below their tops has
// R + Rr = (M² + S²) / (2 S), R the outside of the bend. The piece's
// centre line lies half the material size inside. Its moment is summed
// over small cells of the real section, each stressed by E k y up to the
// yield strength and flowing at it (or, for a piece given Rm and n, at the
// stress of its rounded curve, simulatedcurve.h), and the released piece
// loses moment / (E I) of its curvature, I summed over the same cells.
class RingRoller
{
public:
    struct Piece
    {
        double height; // in the plane of the bend
        double wall;   // 0: a solid flat bar (per mm of its width)
        double modulus;
        double yield;
        double tensile = 0;  // Rm of a rounded curve; 0: the plateau
        double exponent = 0; // its n
    };

    RingRoller(double shaftDistance, double rolls, const Piece &piece)
        : m_half(shaftDistance / 2), m_rolls(rolls), m_piece(piece),
          m_curve(piece.modulus, piece.yield, piece.tensile, piece.exponent)
    {
        if (piece.wall > 0)
            tubeCells();
        else
            barCells();
        for (const Cell &cell : m_cells)
            m_secondMoment += cell.y * cell.y * cell.area;
    }

    // The outside radius of the arc between the rolls at the descent.
    double loadedRadius(double descent) const
    {
        const double steps = descent * (m_half + m_rolls) / m_half;
        return (m_half * m_half + steps * steps) / (2 * steps) - m_rolls;
    }

    // The outside radius of the released piece bent at the descent;
    // infinite for a piece that springs back straight.
    double released(double descent) const
    {
        const double half = m_piece.height / 2;
        const double k = 1 / (loadedRadius(descent) - half);
        const double kept = k - moment(k) / (m_piece.modulus * m_secondMoment);
        return kept > 1e-15 ? 1 / kept + half : INFINITY;
    }

private:
    struct Cell
    {
        double y;
        double area;
    };

    void barCells()
    {
        constexpr int Strips = 20000;
        const double h = m_piece.height;
        for (int i = 0; i < Strips; ++i)
            m_cells.push_back({h * ((i + 0.5) / Strips - 0.5), h / Strips});
    }

    void tubeCells()
    {
        constexpr int Rings = 60, Around = 1440;
        const double outer = m_piece.height / 2;
        const double wall = m_piece.wall;
        for (int ring = 0; ring < Rings; ++ring) {
            const double r = outer - wall + wall * (ring + 0.5) / Rings;
            const double area = r * (wall / Rings) * (2 * M_PI / Around);
            for (int cell = 0; cell < Around; ++cell)
                m_cells.push_back({r * std::sin(2 * M_PI * (cell + 0.5) / Around), area});
        }
    }

    double moment(double k) const
    {
        double sum = 0;
        if (m_curve.rounded()) {
            for (const Cell &cell : m_cells)
                sum += m_curve.stress(k * cell.y) * cell.y * cell.area;
            return sum;
        }
        for (const Cell &cell : m_cells) {
            const double stress = m_piece.modulus * k * cell.y;
            sum += std::copysign(std::min(std::abs(stress), m_piece.yield), stress) * cell.y * cell.area;
        }
        return sum;
    }

    double m_half;
    double m_rolls;
    Piece m_piece;
    SimulatedCurve m_curve;
    std::vector<Cell> m_cells;
    double m_secondMoment = 0;
};
