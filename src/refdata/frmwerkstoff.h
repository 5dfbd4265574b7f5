#pragma once

#include "tabledialog.h"

// The materials dialog, opened from the material dialog: the materials
// table werkstoff.mdb with a material's name, E, yield strength, section
// kind and sizes. OK puts the current record's name on the job sheet as
// the material kind and its section height as the material size.
class FrmWerkstoff : public TableDialog
{
    Q_OBJECT

public:
    FrmWerkstoff(JobSheet &sheet, QWidget *mainWindow);

    Field *name() const { return m_name; }
    Field *height() const { return m_height; }

private:
    void placeControls(const QList<Field *> &fields);

    Field *m_name;
    Field *m_height;
};
