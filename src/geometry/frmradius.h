#pragma once

#include "designlayout.h"
#include "secondarywindow.h"

class CommandButton;
class Field;
class JobSheet;
class QLabel;
class RadiusAdvisor;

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

    // Shows the advisor's advice for the radius typed in a row under the
    // dialog's own, with one button that takes the radius it advises.
    void setAdvisor(RadiusAdvisor *advisor);
    // The advice's action: OK then sets the descent for the radius the
    // advice gives, and the sheet keeps the radius wanted beside it.
    void takeAdvice();
    // The advice was taken for the radius in the field.
    bool adviceInForce() const;

private:
    bool checkInputs();
    void showRadiusToSet(const QString &toSet);
    void updateAdvice();
    int adviceRowHeight();

    JobSheet &m_sheet;
    DesignLayout m_layout;
    QLabel *m_label1;
    Field *m_radius;
    QLabel *m_label2;
    Field *m_wr;
    QLabel *m_labelw;
    CommandButton *m_ok;

    RadiusAdvisor *m_advisor = nullptr;
    QLabel *m_advice = nullptr;
    CommandButton *m_take = nullptr;
    QString m_adviceRadius; // what the advice's button takes
    QString m_taken;        // the radius to set it took, and for which radius wanted
    QString m_takenFor;
};
