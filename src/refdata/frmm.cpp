#include "frmm.h"

#include "commandbutton.h"
#include "field.h"

#include <QLabel>

FrmM::FrmM(JobSheet &sheet, QWidget *mainWindow)
    : EntryDialog(QStringLiteral("frmm"), tr("MATERIAL"), sheet, mainWindow),
      m_material(addEntry(QStringLiteral("material"), tr("tube diam. / material height in mm.:"),
                          QStringLiteral("txtmat"), QStringLiteral("lbmat")))
{
    QLabel *label = addLabel(QStringLiteral("Label1"), m_material->accessibleName());
    m_layout.place(label, 120, 150, 2880, 480);
    m_layout.place(m_material, 3120, 180, 1512, 345);
    m_layout.place(m_ok, 3120, 660, 1512, 480);
    setDesignSize(4752, 1260);
    setTabOrder(m_ok, m_material);
}
