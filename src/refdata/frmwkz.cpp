#include "frmwkz.h"

#include "commandbutton.h"
#include "field.h"
#include "pictures.h"
#include "tabledefinitions.h"

#include <QLabel>
#include <QTableView>

FrmWkz::FrmWkz(JobSheet &sheet, QWidget *mainWindow)
    : TableDialog(QStringLiteral("frmwkz"), tr("MEASURMENT TOOL"), TableDefinitions::gauges(),
                  sheet, mainWindow),
      m_bruecke(addEntry(QStringLiteral("bruecke"), tr("length of bridge in mm.:"),
                         QStringLiteral("txtbruecke"), QStringLiteral("lbbruecke"))),
      m_abzug(addEntry(QStringLiteral("abzug"), tr("deduction of thickness bridge in mm.:"),
                       QStringLiteral("txtabzug"), QStringLiteral("lbabzug")))
{
    placeControls();
    bind(m_bruecke, QStringLiteral("brigde length"), tr("brigde length"));
    bind(m_abzug, QStringLiteral("bridge thickn"), tr("bridge thickn"));
    showFirstRecord();
}

void FrmWkz::placeControls()
{
    m_layout.place(addLabel(QStringLiteral("Label1"), m_bruecke->accessibleName()), 120, 165, 3240, 300);
    m_layout.place(m_bruecke, 3480, 120, 1680, 345);
    m_layout.place(addLabel(QStringLiteral("Label2"), m_abzug->accessibleName()), 120, 585, 3240, 300);
    m_layout.place(m_abzug, 3480, 540, 1680, 345);
    // The deduction is needed only when the gauge is not zeroed on the
    // bridge's lower face.
    m_layout.place(addLabel(QStringLiteral("Label3"),
                            tr("(only necessary if you do not start to measure from zero (downside bridge !)")),
                   120, 960, 3240, 480);
    m_layout.place(m_ok, 3480, 1000, 1680, 540);
    QLabel *picture1 = addPicture(Pictures::path(QStringLiteral("dlg-gauge")), 120, 1620, 5040, 2352);
    m_layout.place(m_grid, 120, 4080, 5040, 1800);
    m_layout.place(m_neu, 120, 6000, 1200, 420);
    m_layout.place(m_import, 1400, 6000, 1200, 420);
    m_layout.place(m_export, 2680, 6000, 1200, 420);
    m_layout.place(m_loeschen, 3960, 6000, 1200, 420);
    m_layout.place(m_status, 120, 6510, 5040, 300);
    m_layout.place(m_convert, 3960, 6480, 1200, 360);
    setDesignSize(5280, 6900);

    chainTabOrder({m_bruecke, m_abzug}, picture1);
}
