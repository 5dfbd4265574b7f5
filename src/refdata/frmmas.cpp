#include "frmmas.h"

#include "field.h"
#include "pictures.h"

#include <QLabel>

FrmMas::FrmMas(JobSheet &sheet, QWidget *mainWindow)
    : TableDialog(QStringLiteral("frmmas"), tr("MACHINE"),
                  {QStringLiteral("maschine.mdb"), QStringLiteral("maschine"), {QStringLiteral("shaft distance")}},
                  sheet, mainWindow),
      m_maschine(addEntry(QStringLiteral("maschine"), tr("distance between lower shafts in mm.:"),
                          QStringLiteral("txtmas"), QStringLiteral("lbmas")))
{
    placeSingleEntry(addLabel(QStringLiteral("Label1"), m_maschine->accessibleName()), m_maschine,
                     Pictures::path(QStringLiteral("dlg-machine")));
    bind(m_maschine, QStringLiteral("shaft distance"), tr("shaft distance"));
    showFirstRecord();
}
