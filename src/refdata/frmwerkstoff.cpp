#include "frmwerkstoff.h"

#include "commandbutton.h"
#include "curvechoice.h"
#include "field.h"
#include "fieldname.h"
#include "materialnote.h"
#include "sectionchoice.h"
#include "tabledefinitions.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

FrmWerkstoff::FrmWerkstoff(JobSheet &sheet, QWidget *mainWindow)
    : TableDialog(QStringLiteral("frmwerkstoff"), tr("MATERIALS"), TableDefinitions::materials(), sheet, mainWindow),
      m_name(addEntry(QStringLiteral("werkstoff"), tr("name:"), QStringLiteral("txtwerkstoff"),
                      QStringLiteral("lbwerkstoff"))),
      m_height(addEntry(QStringLiteral("hoehe"), tr("height in mm.:"), QStringLiteral("txtmat"),
                        QStringLiteral("lbmat"))),
      m_modulus(addField(QStringLiteral("modul"), tr("modulus E in N/mm²:"))),
      m_yield(addField(QStringLiteral("streckgrenze"), tr("yield strength Rp0.2 N/mm²:"))),
      m_section(new SectionChoice(QStringLiteral("querschnitt"), this)),
      m_width(addField(QStringLiteral("breite"), tr("width in mm.:"))),
      m_wall(addField(QStringLiteral("wand"), tr("wall in mm.:"))),
      m_tensile(addField(QStringLiteral("zugfestigkeit"), tr("tensile strength Rm N/mm²:"))),
      m_exponent(addField(QStringLiteral("exponent"), tr("exponent n:"))),
      m_curve(new CurveChoice(QStringLiteral("kurve"), this))
{
    m_section->setAccessibleName(tr("section:"));
    // The words the table keeps for the kinds, whatever the language.
    m_section->setToolTip(tr("tube, solid round, flat bar or rectangular tube"));
    m_height->setToolTip(tr("the section's height in the plane of the bend: the material size"));
    m_curve->setAccessibleName(tr("curve:"));
    m_curve->setToolTip(tr("plateau: flows at the yield strength (structural steel); rounded: hardens from the first "
                           "plastic strain up to Rm (stainless steel, aluminium, copper)"));
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QList<QWidget *> fields{m_name, m_modulus, m_yield, m_section, m_height,
                                  m_width, m_wall, m_tensile, m_exponent, m_curve};
    placeControls(fields);
    const TableDefinition definition = TableDefinitions::materials();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        bind(fields[i], definition.fields[i], FieldName::shown(definition.fields[i]));
        // A table of an older version that could not take the field.
        fields[i]->setEnabled(!table()->model() || table()->column(definition.fields[i]) >= 0);
    }
    for (Field *field : {m_modulus, m_yield, m_height, m_width, m_wall, m_tensile, m_exponent})
        connect(field, &QLineEdit::textChanged, this, &FrmWerkstoff::updateNote);
    for (QComboBox *choice : std::initializer_list<QComboBox *>{m_section, m_curve})
        connect(choice, &QComboBox::currentIndexChanged, this, &FrmWerkstoff::updateNote);
    showFirstRecord();
    // The name tells grade and section: its column shows it whole.
    if (const int name = table()->column(definition.fields.first()); name >= 0)
        m_grid->horizontalHeader()->resizeSection(name, m_layout.pixels(2400));
}

QString FrmWerkstoff::recordNote() const
{
    if (!showsRecord())
        return {};
    QStringList notes;
    const QString word = m_section->word();
    const std::optional<Section::Kind> kind = m_section->kind();
    if (!word.isEmpty() && !kind)
        notes << tr("section \"%1\" unknown: choose one of the four").arg(word);
    const double modulus = numberIn(m_modulus);
    const double yield = numberIn(m_yield);
    notes << MaterialNote::modulus(modulus) << MaterialNote::yield(yield, modulus);
    if (kind)
        notes << MaterialNote::section(Section{*kind, numberIn(m_height), numberIn(m_width), numberIn(m_wall)});
    const double tensile = numberIn(m_tensile);
    const double exponent = numberIn(m_exponent);
    notes << MaterialNote::tensile(tensile, yield, modulus) << MaterialNote::exponent(exponent)
          << MaterialNote::curve(m_curve->curve(), tensile, exponent);
    notes.removeAll(QString());
    return notes.join(QStringLiteral("; "));
}

void FrmWerkstoff::placeControls(const QList<QWidget *> &fields)
{
    // A label and its field in each row, in the order of the table's fields.
    constexpr int Row = 420;
    int top = 120;
    for (QWidget *field : fields) {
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
