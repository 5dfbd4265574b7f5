#pragma once

#include "designlayout.h"
#include "secondarywindow.h"

class CommandButton;
class Field;
class JobSheet;
class QLabel;

// The bend radius dialog: takes the wanted bend radius and puts the centre
// roll descent for it on the job sheet. In spiral mode the radius comes
// from the spiral window and is locked; the operator only confirms it.
class FrmRadius : public SecondaryWindow
{
    Q_OBJECT

public:
    FrmRadius(JobSheet &sheet, QWidget *mainWindow);

    Field *radius() const { return m_radius; }
    void setSpiralMode(const QString &spiralRadius);

    // The OK command.
    void confirm();

private:
    bool checkInputs();

    JobSheet &m_sheet;
    DesignLayout m_layout;
    QLabel *m_label1;
    Field *m_radius;
    QLabel *m_label2;
    Field *m_wr;
    QLabel *m_labelw;
    CommandButton *m_ok;
};
