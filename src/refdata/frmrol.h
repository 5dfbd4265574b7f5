#pragma once

#include "tabledialog.h"

// The roll dialog: the inner radius of the rolls, picked from the roll
// table walzen.mdb or typed in.
class FrmRol : public TableDialog
{
    Q_OBJECT

public:
    FrmRol(JobSheet &sheet, QWidget *mainWindow);

    Field *rolle() const { return m_rolle; }

private:
    Field *m_rolle;
};
