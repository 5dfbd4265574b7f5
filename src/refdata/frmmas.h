#pragma once

#include "tabledialog.h"

// The machine dialog: the distance between the lower shafts, picked from
// the machine table maschine.mdb or typed in.
class FrmMas : public TableDialog
{
    Q_OBJECT

public:
    FrmMas(JobSheet &sheet, QWidget *mainWindow);

    Field *maschine() const { return m_maschine; }

private:
    Field *m_maschine;
};
