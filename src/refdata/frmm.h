#pragma once

#include "entrydialog.h"
#include "windowslot.h"

class FrmWerkstoff;

// The material dialog: the tube diameter or material height, typed in, or
// a material chosen from the materials table (FrmWerkstoff), which puts its
// size and name on the job sheet and closes this dialog too.
class FrmM : public EntryDialog
{
    Q_OBJECT

public:
    FrmM(JobSheet &sheet, QWidget *mainWindow);

    Field *material() const { return m_material; }
    CommandButton *materialsButton() const { return m_materials; }
    // "materials table": opens the materials dialog, or brings it to the front.
    FrmWerkstoff *openMaterials();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Field *m_material;
    CommandButton *m_materials;
    QWidget *m_mainWindow;
    WindowSlot<FrmWerkstoff> m_werkstoff;
};
