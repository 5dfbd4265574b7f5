#pragma once

#include "tabledialog.h"

class CurveChoice;
class SectionChoice;

// The materials dialog, opened from the material dialog: the materials
// table werkstoff.mdb with a material's name, E, yield strength, section
// kind and sizes, tensile strength Rm, exponent n and the kind of its
// stress-strain curve. OK puts the current record's name on the job sheet as
// the material kind and its section height as the material size.
//
// The section kind is a choice of the four the program knows. The note
// says what the springback advice cannot use, as the fields show it: a
// section word the program does not know, E or a yield strength no metal
// has (the table refuses to store those), sizes that cannot form the
// section, an Rm or n no metal has (refused too), a rounded curve that
// lacks Rm or n and is read as the plateau. A table of an older version
// that could not take Rm, n and the curve (a read-only file, a server table
// the user may not alter) shows them empty and not to be typed into.
class FrmWerkstoff : public TableDialog
{
    Q_OBJECT

public:
    FrmWerkstoff(JobSheet &sheet, QWidget *mainWindow);

    Field *name() const { return m_name; }
    Field *height() const { return m_height; }
    SectionChoice *section() const { return m_section; }
    Field *tensile() const { return m_tensile; }
    Field *exponent() const { return m_exponent; }
    CurveChoice *curve() const { return m_curve; }

protected:
    QString recordNote() const override;

private:
    void placeControls(const QList<QWidget *> &fields);

    Field *m_name;
    Field *m_height;
    Field *m_modulus;
    Field *m_yield;
    SectionChoice *m_section;
    Field *m_width;
    Field *m_wall;
    Field *m_tensile;
    Field *m_exponent;
    CurveChoice *m_curve;
};
