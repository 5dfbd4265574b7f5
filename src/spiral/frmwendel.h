#pragma once

#include "designlayout.h"
#include "secondarywindow.h"
#include "spiralfields.h"
#include "spiralpasses.h"

#include <QPointer>

#include <array>
#include <functional>
#include <utility>

class CommandButton;
class Field;
class FrmRadius;
class JobSheet;

// The spiral window: the data of a spiral staircase whose handrail is to be
// rolled from tube. Leaving the step width, the step height or the number of
// steps completes the staircase (SpiralPasses); OK computes the handrail's
// bend radius, tube length and tube rotation (SpiralResult), puts them on
// the job sheet and opens the bend radius dialog for the centre roll
// descent. The window stays open with its values until NEW or END.
class FrmWendel : public SecondaryWindow
{
    Q_OBJECT

public:
    // Opens the main window's bend radius dialog (or brings it to the front).
    using OpenBendRadiusDialog = std::function<FrmRadius *()>;

    FrmWendel(JobSheet &sheet, OpenBendRadiusDialog openBendRadiusDialog, QWidget *mainWindow);
    ~FrmWendel() override;

    // The window's texts with its hidden carriers.
    SpiralFields texts() const;
    // Puts texts into the fields and carriers; no pass runs.
    void setTexts(const SpiralFields &fields);

    // The OK command.
    void calculate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    using Pass = void (SpiralPasses::*)();

    Field *addField(QString SpiralFields::*member, const QString &name, const QString &caption, int top);
    void makeResult(Field *field);
    void buildFields();
    void buildBottomRow();
    void buildMarkers();
    void buildLines();
    void buildDiagrams();
    void placeOnScreen(QWidget *mainWindow);
    void run(Pass pass);
    void openBendRadiusDialog();
    void refuseBendRadius();

    JobSheet &m_sheet;
    OpenBendRadiusDialog m_openBendRadiusDialog;
    DesignLayout m_layout;
    SpiralFields m_carriers; // the hidden carriers; the field members are not used
    std::array<std::pair<QString SpiralFields::*, Field *>, 10> m_fields{};
    size_t m_fieldCount = 0;
    Field *m_R = nullptr;
    Field *m_abr = nullptr;
    Field *m_sh = nullptr;
    Field *m_ast = nullptr;
    CommandButton *m_ok = nullptr;
    QPointer<FrmRadius> m_spiralDialog; // the dialog this window put into spiral mode
    bool m_focusMove = true; // the last focus event moved the focus inside the window
    QPointer<QWidget> m_mainWindow;
    bool m_shown = false; // placed again at the first showing, its frame then known
};
