#include "frmdruck.h"

#include "commandbutton.h"
#include "field.h"
#include "jobsheet.h"
#include "look.h"
#include "step.h"
#include "windowimage.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Design of the window, in twips. Each row: a label at the left, its value
// field to the right.
constexpr int WindowWidth = 6240;
// One row more than the sheet's own rows: the radius to set, shown while
// the springback advice is in force.
constexpr int WindowHeight = 5040 + 420;
constexpr int FirstRow = 240;
constexpr int RowHeight = 420;
constexpr int LabelLeft = 240;
constexpr int LabelWidth = 2520;
constexpr int LabelHeight = 255;
constexpr int ValueLeft = 2880;
constexpr int ValueWidth = 1680;
constexpr int ValueHeight = 315;
// The spiral row starts further left and its field is wider.
constexpr int SpiralLabelLeft = 120;
constexpr int SpiralValueLeft = 2640;
constexpr int SpiralValueWidth = 2160;

constexpr int OrderLength = 12;

struct Row
{
    const char *field;
    const char *label;
    const char *caption;
};

// Top to bottom. The measuring tool row and the spiral row are laid out on
// their own.
constexpr Row Rows[] = {
    {"auftrag", "Label1", QT_TRANSLATE_NOOP("FrmDruck", "order:")},
    {"material", "Label2", QT_TRANSLATE_NOOP("FrmDruck", "material diam. mm.:")},
    {"maschine", "Label3", QT_TRANSLATE_NOOP("FrmDruck", "machine")},
    {"werkzeug", "Label4", QT_TRANSLATE_NOOP("FrmDruck", "machine tool:")},
    {"messwkz", "Label5", QT_TRANSLATE_NOOP("FrmDruck", "measurment tool:")},
    {"radius", "Label6", QT_TRANSLATE_NOOP("FrmDruck", "bend radius mm.:")},
    {"spiralrd", "Label7", QT_TRANSLATE_NOOP("FrmDruck", "to achieve spiral of mm")},
    {"zustellung", "Label8", QT_TRANSLATE_NOOP("FrmDruck", "centre roll descent mm.:")},
    {"messwert", "Label9", QT_TRANSLATE_NOOP("FrmDruck", "value to measure:")},
    {"verdrehung", "Label10", QT_TRANSLATE_NOOP("FrmDruck", "tube rotation °")},
    {"verdrlaenge", "Label12", QT_TRANSLATE_NOOP("FrmDruck", "tube rotation on mm.:")},
    {"radiussoll", "Label13", QT_TRANSLATE_NOOP("FrmDruck", "radius to set mm.:")},
};

constexpr int rowTop(int row)
{
    return FirstRow + row * RowHeight;
}

} // namespace

FrmDruck::FrmDruck(JobSheet &sheet, SpiralRadius spiralRadius, QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("frmdruck"), tr("PRINT"), mainWindow),
      m_sheet(sheet),
      m_spiralRadius(std::move(spiralRadius)),
      m_layout(this)
{
    Look::setBackground(this, Look::lightBlue);
    buildRows();
    buildButtons();
    setFixedSize(m_layout.size(WindowWidth, WindowHeight));
    showRadiusToSet();

    // The order field comes first in the tab order and takes the focus when
    // the window shows; its focus fills the sheet.
    m_auftrag->setFocus();
    connect(m_auftrag, &Field::focusEntered, this, &FrmDruck::fill);
}

QLabel *FrmDruck::addLabel(const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

Field *FrmDruck::addValue(const QString &name, const QString &caption)
{
    auto *value = new Field(name, this);
    value->setAccessibleName(caption);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setReadOnly(true);
    Look::makePlain(value, Look::lightBlue);
    return value;
}

void FrmDruck::buildRows()
{
    for (int row = 0; row < int(std::size(Rows)); ++row) {
        const QString caption = tr(Rows[row].caption);
        QLabel *label = addLabel(QString::fromLatin1(Rows[row].label), caption);
        Field *value = addValue(QString::fromLatin1(Rows[row].field), caption);
        const bool spiral = value->objectName() == QLatin1String("spiralrd");
        m_layout.place(label, spiral ? SpiralLabelLeft : LabelLeft, rowTop(row) + 30, LabelWidth, LabelHeight);
        m_layout.place(value, spiral ? SpiralValueLeft : ValueLeft, rowTop(row),
                       spiral ? SpiralValueWidth : ValueWidth, ValueHeight);
        if (value->objectName() == QLatin1String("messwkz"))
            buildMeasuringToolRow(rowTop(row));
    }

    m_auftrag = field(QStringLiteral("auftrag"));
    m_auftrag->setReadOnly(false);
    m_auftrag->setMaxLength(OrderLength);
    m_auftrag->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Look::makeBoxed(m_auftrag);
    m_auftrag->setSelectAllOnFocus(true);

    Field *spiral = field(QStringLiteral("spiralrd"));
    spiral->setReadOnly(false);
    spiral->setSelectAllOnFocus(true);
}

// Bridge length "X" bridge thickness deduction, as the gauge is named in
// the workshop.
void FrmDruck::buildMeasuringToolRow(int top)
{
    QLabel *times = addLabel(QStringLiteral("Label11"), QStringLiteral("X"));
    times->setAlignment(Qt::AlignCenter);
    Look::setFont(times, {13.8, true});
    Field *deduction = addValue(QStringLiteral("abzug"), tr("bridge thickness deduction"));
    m_layout.place(times, ValueLeft + ValueWidth, top - 60, 420, ValueHeight + 120);
    m_layout.place(deduction, ValueLeft + ValueWidth + 420, top, 1080, ValueHeight);
}

void FrmDruck::buildButtons()
{
    m_cancel = new CommandButton(QStringLiteral("Command1"), tr("cancel"), this);
    Look::setButtonColor(m_cancel, Look::red);
    m_print = new CommandButton(QStringLiteral("Command2"), tr("PRINT"), this);
    Look::setButtonColor(m_print, Look::green);
    m_layout.place(m_cancel, 4920, rowTop(8), 1140, 540);
    m_layout.place(m_print, 4920, rowTop(8) + 660, 1140, 540);
    connect(m_cancel, &QPushButton::clicked, this, &FrmDruck::cancel);
    connect(m_print, &QPushButton::clicked, this, &FrmDruck::print);
}

Field *FrmDruck::field(const QString &name) const
{
    auto *value = findChild<Field *>(name);
    if (!value)
        failStep(StepFault::Missing);
    return value;
}

void FrmDruck::copy(const char *name, const char *source)
{
    step([&] { field(QString::fromLatin1(name))->setText(m_sheet.text(QString::fromLatin1(source))); });
}

void FrmDruck::fill()
{
    copy("material", "txtmat");
    copy("maschine", "txtmas");
    copy("radius", "txtradius");
    copy("zustellung", "txtdz");
    copy("messwkz", "txtbruecke");
    copy("messwert", "txtmw");
    copy("werkzeug", "txtrolle");
    copy("verdrehung", "KWG");
    copy("verdrlaenge", "kwl");
    copy("abzug", "txtabzug");
    copy("radiussoll", "txtrset");
    showRadiusToSet();
    step([&] { field(QStringLiteral("spiralrd"))->setText(m_spiralRadius ? m_spiralRadius() : QString()); });
}

// The radius to set is printed only with the springback advice in force.
void FrmDruck::showRadiusToSet()
{
    bool toSet = false;
    step([&] { toSet = !m_sheet.text(QStringLiteral("txtrset")).isEmpty(); });
    step([&] { field(QStringLiteral("radiussoll"))->setVisible(toSet); });
    if (auto *label = findChild<QLabel *>(QStringLiteral("Label13")))
        label->setVisible(toSet);
}

void FrmDruck::cancel()
{
    step([&] { m_sheet.activate(); });
    step([&] { close(); });
}

void FrmDruck::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Drucken"));
    // The whole sheet is one page: there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
    step([&] { close(); });
}

void FrmDruck::printOn(QPrinter &printer)
{
    // The labels are transparent and stand on white; the value fields keep
    // their own colour.
    step([&] { Look::setBackground(this, Look::white); });
    step([&] { m_cancel->hide(); });
    step([&] { m_print->hide(); });
    // No text cursor, selection or focus frame on paper.
    step([&] {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
    });
    step([&] { printWindowImage(*this, printer); });
}
