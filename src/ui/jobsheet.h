#pragma once

#include "numberformat.h"

#include <QColor>
#include <QString>

// The job sheet: the values of the current bending job, held as the texts of
// the main window's fields (txtmat, txtmas, txtrolle, txtbruecke, txtabzug,
// txtradius, txtdz, txts, txtar, txtmw, txtzuko, KWG, kwl, rl) and the
// visibility of their labels (lbmat ... lbrl, LBAR, LBMW). Calculations reach
// it only through this interface, so a test can fill it without windows.
//
// Elements are named by their control names. Asking for a name the sheet
// does not have fails the step (StepFault::Missing).
class JobSheet
{
public:
    virtual ~JobSheet() = default;

    virtual NumberFormat numberFormat() const = 0;

    virtual QString text(const QString &field) const = 0;
    // Writing txtdz runs its change reaction before this returns, even when
    // the text does not change.
    virtual void setText(const QString &field, const QString &text) = 0;

    virtual bool isShown(const QString &element) const = 0;
    virtual void setShown(const QString &element, bool shown) = 0;

    virtual QColor textColor(const QString &field) const = 0;
    virtual void setTextColor(const QString &field, const QColor &color) = 0;

    // Opens the notice dialog with this text (replacing a notice still shown).
    virtual void showNotice(const QString &notice) = 0;
    // Shows the main window and brings it to the front.
    virtual void activate() = 0;
};
