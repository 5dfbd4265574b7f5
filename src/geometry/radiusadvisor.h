#pragma once

#include <QString>

// What the bend radius dialog shows beside the radius typed: a line of
// advice, and the radius its one action takes into the radius field.
struct RadiusAdvice
{
    QString text;        // empty: nothing to show
    QString radiusToAsk; // empty: nothing to take
};

// Gives the bend radius dialog its advice for the radius typed. The dialog
// says when it opens, then asks on every change of its radius, and never
// writes a field by itself.
class RadiusAdvisor
{
public:
    virtual ~RadiusAdvisor(); // in radiusadvisor.cpp: its type information is once in the process
    // The dialog opens: what the advice rests on is read anew (once per
    // opening, not per keystroke), and again before advice is taken or
    // written, where the materials table may have changed meanwhile.
    virtual void beginAdvice() = 0;
    virtual RadiusAdvice adviceFor(const QString &radius) = 0;
};
