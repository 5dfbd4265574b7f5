#include "frmm.h"

#include "commandbutton.h"
#include "field.h"
#include "frmwerkstoff.h"

#include <QCloseEvent>
#include <QLabel>

FrmM::FrmM(JobSheet &sheet, QWidget *mainWindow)
    : EntryDialog(QStringLiteral("frmm"), tr("MATERIAL"), sheet, mainWindow),
      m_material(addEntry(QStringLiteral("material"), tr("tube diam. / material height in mm.:"),
                          QStringLiteral("txtmat"), QStringLiteral("lbmat"))),
      m_materials(new CommandButton(QStringLiteral("werkstoffe"), tr("materials table"), this)),
      m_mainWindow(mainWindow)
{
    QLabel *label = addLabel(QStringLiteral("Label1"), m_material->accessibleName());
    m_layout.place(label, 120, 150, 2880, 480);
    m_layout.place(m_material, 3120, 180, 1512, 345);
    m_layout.place(m_ok, 3120, 660, 1512, 480);
    // Beside OK, under the label: a material from the table instead.
    m_layout.place(m_materials, 120, 660, 2880, 480);
    setDesignSize(4752, 1260);
    setTabOrder(m_ok, m_materials);
    setTabOrder(m_materials, m_material);
    connect(m_materials, &QPushButton::clicked, this, &FrmM::openMaterials);
}

FrmWerkstoff *FrmM::openMaterials()
{
    FrmWerkstoff *window = m_werkstoff.open([this] {
        auto *made = new FrmWerkstoff(m_sheet, m_mainWindow);
        // A material chosen is the material: this dialog has nothing left to do.
        connect(made, &EntryDialog::confirmed, this, &FrmM::close);
        return made;
    });
    window->okButton()->setFocus();
    return window;
}

void FrmM::closeEvent(QCloseEvent *event)
{
    EntryDialog::closeEvent(event);
    // The materials dialog belongs to this one: it goes with it (NEW, END).
    if (event->isAccepted() && isClosing())
        m_werkstoff.close();
}
