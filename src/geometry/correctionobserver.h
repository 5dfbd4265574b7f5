#pragma once

#include <limits>
#include <optional>

// What one press of the descent correction computed, for whoever keeps
// track of trial bends. Lengths in millimetres, as the press read them.
struct CorrectionFigures
{
    double material = 0;         // txtmat
    double shaftDistance = 0;    // txtmas
    double rolls = 0;            // txtrolle
    double bridgeLength = 0;     // txtbruecke
    double deduction = 0;        // txtabzug
    double directAdjustment = 0; // txtdz, of the trial bend
    // The bend radius that txtdz gives on this machine and these rolls: the
    // radius the machine was really set to, typed by hand or not. NaN when
    // no radius gives that descent.
    double radiusSet = std::numeric_limits<double>::quiet_NaN();
    double reading = 0;          // the gauge reading typed into txtmw
    double radiusAchieved = 0;   // as txtar shows it
    std::optional<double> correction; // none when the rolls cannot reach that radius
    // The press ran on the segment height an earlier press wrote, not on a
    // new reading: it computed the same figures again.
    bool repeated = false;
    // The press ran on the value to measure the program itself wrote into
    // txtmw, not on a reading of a piece.
    bool onValueToMeasure = false;
};

// Told about every press of the descent correction that computed a radius
// achieved, after the press has written its figures to the job sheet.
class CorrectionObserver
{
public:
    virtual ~CorrectionObserver(); // in correctionobserver.cpp: its type information is once in the process
    virtual void corrected(const CorrectionFigures &figures) = 0;
};
