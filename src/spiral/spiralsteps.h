#pragma once

#include "fieldtext.h"
#include "numberformat.h"
#include "real.h"
#include "rounding.h"
#include "spiralfields.h"
#include "step.h"

// What the spiral calculations share: the window's texts they work on, and
// reading and writing those texts in the operator's number format.
class SpiralSteps
{
protected:
    SpiralSteps(SpiralFields &fields, NumberFormat format) : m_f(fields), m_format(format) { }

    // A text that does not read as a number fails the step.
    Real read(const QString &text) const { return readDouble(text, m_format); }
    // The value as text: 15 significant digits.
    void write(QString &target, Real value) const { target = writeDouble(value, m_format); }
    void writeRounded(QString &target, Real value, int decimals) const
    {
        target = writeDouble(roundHalfEven(value, decimals), m_format);
    }

    SpiralFields &m_f;

private:
    NumberFormat m_format;
};
