#pragma once

#include "step.h"

#include <cmath>

// A double whose every operation is checked: a result that is not finite
// (a division by zero, 0/0, the square root of a negative number, an
// overflow) fails the step. Underflow and inexact results pass, as IEEE 754
// arithmetic gives them. Formulas read as they are written on paper:
//     Real c = sqrt(4 * (r * r) - b * b) / 2;
class Real
{
public:
    constexpr Real() = default;
    Real(double value) : m_value(checked(value)) { } // NOLINT: implicit by design

    double value() const { return m_value; }

    friend Real operator+(Real a, Real b) { return Real(a.m_value + b.m_value); }
    friend Real operator-(Real a, Real b) { return Real(a.m_value - b.m_value); }
    friend Real operator*(Real a, Real b) { return Real(a.m_value * b.m_value); }
    friend Real operator/(Real a, Real b)
    {
        if (b.m_value == 0)
            failStep(StepFault::Domain);
        return Real(a.m_value / b.m_value);
    }
    friend Real operator-(Real a) { return Real(-a.m_value); }

    friend bool operator==(Real a, Real b) { return a.m_value == b.m_value; }
    friend auto operator<=>(Real a, Real b) { return a.m_value <=> b.m_value; }

    friend Real sqrt(Real x)
    {
        if (x.m_value < 0)
            failStep(StepFault::Domain);
        return Real(std::sqrt(x.m_value));
    }
    friend Real atan(Real x) { return Real(std::atan(x.m_value)); }
    friend Real sin(Real x) { return Real(std::sin(x.m_value)); }
    friend Real cos(Real x) { return Real(std::cos(x.m_value)); }
    friend Real tan(Real x) { return Real(std::tan(x.m_value)); }

private:
    static double checked(double value)
    {
        if (std::isnan(value))
            failStep(StepFault::Domain);
        if (std::isinf(value))
            failStep(StepFault::Overflow);
        return value;
    }

    double m_value = 0;
};

// pi as the program uses it everywhere: 4 * arctan(1) in double.
inline Real piValue()
{
    return Real(std::atan(1.0) * 4);
}
