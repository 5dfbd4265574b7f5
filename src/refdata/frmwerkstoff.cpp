#include "frmwerkstoff.h"

#include "commandbutton.h"
#include "field.h"
#include "fieldname.h"
#include "tabledefinitions.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

FrmWerkstoff::FrmWerkstoff(JobSheet &sheet, QWidget *mainWindow)
    : TableDialog(QStringLiteral("frmwerkstoff"), tr("MATERIALS"), TableDefinitions::materials(), sheet, mainWindow),
      m_name(addEntry(QStringLiteral("werkstoff"), tr("name:"), QStringLiteral("txtwerkstoff"),
                      QStringLiteral("lbwerkstoff"))),
      m_height(addEntry(QStringLiteral("hoehe"), tr("height in mm.:"), QStringLiteral("txtmat"),
                        QStringLiteral("lbmat")))
{
    Field *modulus = addField(QStringLiteral("modul"), tr("modulus E in N/mm²:"));
    Field *yield = addField(QStringLiteral("streckgrenze"), tr("yield strength Rp0.2 N/mm²:"));
    Field *section = addField(QStringLiteral("querschnitt"), tr("section:"));
    Field *width = addField(QStringLiteral("breite"), tr("width in mm.:"));
    Field *wall = addField(QStringLiteral("wand"), tr("wall in mm.:"));
    // The words the table keeps for the kinds, whatever the language.
    section->setToolTip(tr("tube, solid round, flat bar or rectangular tube"));
    m_height->setToolTip(tr("the section's height in the plane of the bend: the material size"));
    for (Field *text : {m_name, section})
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QList<Field *> fields{m_name, modulus, yield, section, m_height, width, wall};
    placeControls(fields);
    const TableDefinition definition = TableDefinitions::materials();
    for (qsizetype i = 0; i < fields.size(); ++i)
        bind(fields[i], definition.fields[i], FieldName::shown(definition.fields[i]));
    showFirstRecord();
    // The name tells grade and section: its column shows it whole.
    if (const int name = table()->column(definition.fields.first()); name >= 0)
        m_grid->horizontalHeader()->resizeSection(name, m_layout.pixels(2400));
}

void FrmWerkstoff::placeControls(const QList<Field *> &fields)
{
    // A label and its field in each row, in the order of the table's fields.
    constexpr int Row = 420;
    int top = 120;
    for (Field *field : fields) {
        m_layout.place(addLabel(QStringLiteral("Label") + field->objectName(), field->accessibleName()), 120, top + 30,
                       2760, 300);
        m_layout.place(field, 3000, top, 2160, 345);
        top += Row;
    }
    m_layout.place(m_ok, 3000, top + 60, 2160, 480);
    m_layout.place(m_grid, 120, top + 660, 5040, 2000);
    const int buttons = top + 2780;
    m_layout.place(m_neu, 120, buttons, 1200, 420);
    m_layout.place(m_import, 1400, buttons, 1200, 420);
    m_layout.place(m_export, 2680, buttons, 1200, 420);
    m_layout.place(m_loeschen, 3960, buttons, 1200, 420);
    m_layout.place(m_status, 120, buttons + 510, 5040, 300);
    m_layout.place(m_convert, 3960, buttons + 480, 1200, 360);
    setDesignSize(5280, buttons + 900);

    chainTabOrder({fields.begin(), fields.end()});
}
