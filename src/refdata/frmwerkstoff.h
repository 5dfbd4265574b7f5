#pragma once

#include "tabledialog.h"

class SectionChoice;

// The materials dialog, opened from the material dialog: the materials
// table werkstoff.mdb with a material's name, E, yield strength, section
// kind and sizes. OK puts the current record's name on the job sheet as
// the material kind and its section height as the material size.
//
// The section kind is a choice of the four the program knows. The note
// says what the springback advice cannot use, as the fields show it: a
// section word the program does not know, E or a yield strength no metal
// has (the table refuses to store those), sizes that cannot form the
// section.
class FrmWerkstoff : public TableDialog
{
    Q_OBJECT

public:
    FrmWerkstoff(JobSheet &sheet, QWidget *mainWindow);

    Field *name() const { return m_name; }
    Field *height() const { return m_height; }
    SectionChoice *section() const { return m_section; }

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
};
