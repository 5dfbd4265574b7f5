#pragma once

class JobSheet;

// A descent typed by hand into txtdz, and the radius to set (txtrset) on
// the sheet. While the springback advice is in force the radius to set is
// the radius the descent sets on this machine and these rolls; a descent
// typed by hand (the correction of a trial applied, say) keeps the advice
// in force for the radius wanted, and the radius to set becomes the one
// that descent sets, to the 0.01 mm the advice writes: the sheet and the
// print show the setting the machine has. A descent that sets no radius
// (0 or below, or deeper than the rolls hold) leaves no radius to set: the
// line is emptied and hidden. Without the advice in force nothing changes.
//
// The advice in force is judged when the operator enters txtdz, so that the
// keys of one edit (the field emptied before the new descent, a 0 on the way
// to 0.5) do not drop it halfway.
class TypedDescent
{
public:
    explicit TypedDescent(JobSheet &sheet) : m_sheet(sheet) { }

    // The operator entered txtdz.
    void entered();
    // The operator changed its text, at each key.
    void edited();

private:
    bool radiusToSetShown() const;

    JobSheet &m_sheet;
    bool m_adviceInForce = false; // when the operator entered txtdz
};
