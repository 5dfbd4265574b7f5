#pragma once

#include "designlayout.h"
#include "secondarywindow.h"

#include <QStringList>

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
    // The advice was taken for the radius in the field and the group on the
    // sheet.
    bool adviceInForce() const;
    // The job sheet changed its material kind, material size, shaft
    // distance or roll radius: advice of another group is dropped and the
    // advice worked out afresh.
    void groupChanged();
    // The figures the advice rests on read anew (the materials table may
    // have been edited): advice taken that they no longer give is dropped
    // and the fresh advice shown. True when the advice taken still stands.
    bool adviceStands();
    // The sheet's fields that name the group the advice belongs to.
    static const QStringList &groupFields();

private:
    bool checkInputs();
    void showRadiusToSet(const QString &toSet);
    void updateAdvice();
    void recheckAdvice();
    QStringList groupOnSheet() const;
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
    QStringList m_adviceGroup; // the group on the sheet the shown advice was worked out for
    QString m_taken;        // the radius to set it took, for which radius wanted and group
    QString m_takenFor;
    QStringList m_takenGroup;
    bool m_recheckQueued = false;
};
