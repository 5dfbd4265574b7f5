#pragma once

#include "tabledialog.h"

// The measuring tool dialog: the bridge length of the gauge and the
// deduction for the bridge's thickness, picked together from one record of
// the gauge table test.mdb or typed in.
class FrmWkz : public TableDialog
{
    Q_OBJECT

public:
    FrmWkz(JobSheet &sheet, QWidget *mainWindow);

    Field *bruecke() const { return m_bruecke; }
    Field *abzug() const { return m_abzug; }

private:
    void placeControls();

    Field *m_bruecke;
    Field *m_abzug;
};
