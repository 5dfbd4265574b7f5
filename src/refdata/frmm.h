#pragma once

#include "entrydialog.h"

// The material dialog: the tube diameter or material height, typed in.
class FrmM : public EntryDialog
{
    Q_OBJECT

public:
    FrmM(JobSheet &sheet, QWidget *mainWindow);

    Field *material() const { return m_material; }

private:
    Field *m_material;
};
