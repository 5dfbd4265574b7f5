#pragma once

#include "simulatedcurve.h"

#include <QtMath>

#include <cmath>
#include <vector>

// A section cut into small cells apart from the program, and its bending
// moment at a curvature: each cell's stress at the strain k y of the
// curve, times y and its area. Tubes and solid rounds in rings round
// their centre, flat bars (per mm of width) and rectangular tubes in
// strips across the plane of the bend, each strip as wide as the section
// is there.
class CellSection
{
public:
    enum class Kind { Tube, SolidRound, FlatBar, RectangularTube };

    CellSection(Kind kind, double height, double width = 0, double wall = 0)
    {
        const double c = height / 2;
        if (kind == Kind::Tube || kind == Kind::SolidRound)
            rings(c, kind == Kind::Tube ? wall : c);
        else
            strips(c, kind == Kind::FlatBar ? 1 : width, kind == Kind::FlatBar ? c : c - wall, width - 2 * wall);
        for (const Cell &cell : m_cells)
            m_secondMoment += cell.y * cell.y * cell.area;
    }

    double moment(const SimulatedCurve &curve, double curvature) const
    {
        double sum = 0;
        for (const Cell &cell : m_cells)
            sum += curve.stress(curvature * cell.y) * cell.y * cell.area;
        return sum;
    }

    double secondMoment() const { return m_secondMoment; }

private:
    struct Cell
    {
        double y;
        double area;
    };

    void rings(double outer, double wall)
    {
        constexpr int Rings = 200, Around = 1440;
        for (int ring = 0; ring < Rings; ++ring) {
            const double r = outer - wall + wall * (ring + 0.5) / Rings;
            const double area = r * (wall / Rings) * (2 * M_PI / Around);
            for (int cell = 0; cell < Around; ++cell)
                m_cells.push_back({r * std::sin(2 * M_PI * (cell + 0.5) / Around), area});
        }
    }

    // Strips from -c to c, full width outside the hollow's half height,
    // the width less the hollow's inside it.
    void strips(double c, double width, double hollowHalf, double hollowWidth)
    {
        constexpr int Strips = 40000;
        for (int i = 0; i < Strips; ++i) {
            const double y = 2 * c * ((i + 0.5) / Strips - 0.5);
            const double across = std::abs(y) < hollowHalf ? width - hollowWidth : width;
            m_cells.push_back({y, across * 2 * c / Strips});
        }
    }

    std::vector<Cell> m_cells;
    double m_secondMoment = 0;
};
