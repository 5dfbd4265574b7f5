#include "frmrol.h"

#include "field.h"
#include "pictures.h"

#include <QLabel>

FrmRol::FrmRol(JobSheet &sheet, QWidget *mainWindow)
    : TableDialog(QStringLiteral("frmrol"), tr("MACHINE TOOL / ROLLS"),
                  {QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}}, sheet,
                  mainWindow),
      m_rolle(addEntry(QStringLiteral("rolle"), tr("inner radius of the rolls in mm.:"),
                       QStringLiteral("txtrolle"), QStringLiteral("lbrolle")))
{
    placeSingleEntry(addLabel(QStringLiteral("Label1"), m_rolle->accessibleName()), m_rolle,
                     Pictures::path(QStringLiteral("dlg-rolls")));
    bind(m_rolle, QStringLiteral("radius"), tr("radius"));
    showFirstRecord();
}
