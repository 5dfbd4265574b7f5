#include "frmwendel.h"

#include "commandbutton.h"
#include "field.h"
#include "frmradius.h"
#include "jobsheet.h"
#include "look.h"
#include "spiraldiagram.h"
#include "spiralresult.h"
#include "step.h"
#include "pictures.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

// Design size of the window's client area and its columns, in twips.
constexpr int DesignWidth = 6180;
constexpr int DesignHeight = 7560;
constexpr int PictureLeft = 120;
constexpr int PictureSide = 1440;
constexpr int CaptionLeft = 1680;
constexpr int CaptionWidth = 2400;
constexpr int FieldLeft = 4200;
constexpr int FieldWidth = 1200;
constexpr int FieldHeight = 315;
constexpr int GreenMarkerLeft = 5460;
constexpr int RedMarkerLeft = 5760;
constexpr int MarkerWidth = 300;
constexpr int MarkerHeight = 360;
constexpr int ColumnsRight = RedMarkerLeft + MarkerWidth;

// Tops of the field rows, grouped R and U; H; T, S, n and X; Y.
constexpr int RowR = 360;
constexpr int RowU = 960;
constexpr int RowH = 2355;
constexpr int RowT = 3510;
constexpr int RowS = 3915;
constexpr int RowN = 4320;
constexpr int RowX = 4725;
constexpr int RowY = 5895;
constexpr int BottomRow = 7020;

constexpr int rowCentre(int rowTop)
{
    return rowTop + FieldHeight / 2;
}

// Leaving a field because the window lost the activation, or because a
// context menu opened over it, is no move to another element of the window.
bool isFocusMove(const QEvent *event)
{
    const auto reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

FrmWendel::FrmWendel(JobSheet &sheet, OpenBendRadiusDialog openBendRadiusDialog, QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("FRMWENDEL"), tr("SPIRAL"), mainWindow),
      m_sheet(sheet),
      m_openBendRadiusDialog(std::move(openBendRadiusDialog)),
      m_layout(this)
{
    Look::setBackground(this, Look::mediumBlue);
    buildFields();
    buildBottomRow();
    buildMarkers();
    buildLines();
    buildDiagrams();
    setFixedSize(m_layout.size(DesignWidth, DesignHeight));

    // Tab runs through the staircase data to OK before anything else.
    QWidget *order[] = {m_R, findChild<Field *>(QStringLiteral("uw")), findChild<Field *>(QStringLiteral("gh")),
                        m_abr, m_sh, m_ast, m_ok, findChild<Field *>(QStringLiteral("KWG"))};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_R->setFocus();

    for (QWidget *watched : {static_cast<QWidget *>(m_abr), static_cast<QWidget *>(m_sh),
                             static_cast<QWidget *>(m_ast), static_cast<QWidget *>(m_ok)})
        watched->installEventFilter(this);
    connect(m_abr, &Field::focusLeft, this, [this] { if (m_focusMove) run(&SpiralPasses::widthPass); });
    connect(m_sh, &Field::focusLeft, this, [this] { if (m_focusMove) run(&SpiralPasses::heightPass); });
    connect(m_ast, &Field::focusLeft, this, [this] { if (m_focusMove) run(&SpiralPasses::countPass); });
    connect(m_ok, &CommandButton::focusEntered, this, [this] { if (m_focusMove) run(&SpiralPasses::okFocusPass); });
    connect(m_ok, &QPushButton::clicked, this, &FrmWendel::calculate);
    m_mainWindow = mainWindow;
    placeOnScreen(mainWindow);
}

void FrmWendel::showEvent(QShowEvent *event)
{
    SecondaryWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        placeOnScreen(m_mainWindow);
    }
}

FrmWendel::~FrmWendel()
{
    // Deleting the fields moves the focus once more; the passes must not
    // run on a window that is half gone.
    for (QWidget *watched : {static_cast<QWidget *>(m_abr), static_cast<QWidget *>(m_sh),
                             static_cast<QWidget *>(m_ast), static_cast<QWidget *>(m_ok)}) {
        watched->removeEventFilter(this);
        disconnect(watched, nullptr, this, nullptr);
    }
}

// --- building ---------------------------------------------------------------

Field *FrmWendel::addField(QString SpiralFields::*member, const QString &name, const QString &caption, int top)
{
    auto *label = new QLabel(caption, this);
    m_layout.place(label, CaptionLeft, top - 45, CaptionWidth, FieldHeight);
    auto *field = new Field(name, this);
    field->setAccessibleName(caption);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout.place(field, FieldLeft, top, FieldWidth, FieldHeight);
    m_fields[m_fieldCount++] = {member, field};
    return field;
}

void FrmWendel::buildFields()
{
    m_R = addField(&SpiralFields::R, QStringLiteral("R"), tr("spiral radius (R) in mm.:"), RowR);
    Field *uw = addField(&SpiralFields::uw, QStringLiteral("uw"), tr("spiral rotation (U) in °:"), RowU);
    Field *gh = addField(&SpiralFields::gh, QStringLiteral("gh"), tr("total height (H) in mm.:"), RowH);
    m_abr = addField(&SpiralFields::abr, QStringLiteral("abr"), tr("step width (T) in mm.:"), RowT);
    m_sh = addField(&SpiralFields::sh, QStringLiteral("sh"), tr("step height (S) in mm.:"), RowS);
    m_ast = addField(&SpiralFields::ast, QStringLiteral("ast"), tr("no. of steps (1,2,3...):"), RowN);
    for (Field *input : {m_R, uw, gh, m_abr, m_sh, m_ast})
        input->setSelectAllOnFocus(true);

    // The results read as plain text on the window.
    Field *s = addField(&SpiralFields::s, QStringLiteral("s"), tr("gradient (X) in °:"), RowX);
    Field *stw = addField(&SpiralFields::stw, QStringLiteral("stw"), tr("step angle (Y) in °:"), RowY);
    for (Field *result : {s, stw})
        makeResult(result);
}

void FrmWendel::makeResult(Field *field)
{
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    Look::makePlain(field, Look::mediumBlue);
}

void FrmWendel::buildBottomRow()
{
    auto *rotation = new QLabel(tr("rotation °:"), this);
    rotation->setAlignment(Qt::AlignCenter);
    Look::setBackground(rotation, Look::white);
    m_layout.place(rotation, PictureLeft, BottomRow + 30, 1080, FieldHeight);

    auto *kwg = new Field(QStringLiteral("KWG"), this);
    kwg->setText(QStringLiteral("10"));
    kwg->setAlignment(Qt::AlignCenter);
    kwg->setSelectAllOnFocus(true);
    kwg->setAccessibleName(rotation->text());
    m_layout.place(kwg, 1260, BottomRow, 540, 375);
    m_fields[m_fieldCount++] = {&SpiralFields::KWG, kwg};

    auto *onLength = new QLabel(tr("on length mm.:"), this);
    onLength->setAlignment(Qt::AlignCenter);
    m_layout.place(onLength, 1860, BottomRow + 30, 1320, FieldHeight);

    auto *kwl = new Field(QStringLiteral("KWL"), this);
    kwl->setAlignment(Qt::AlignCenter);
    kwl->setAccessibleName(onLength->text());
    makeResult(kwl);
    m_layout.place(kwl, 3180, BottomRow, 1020, 375);
    m_fields[m_fieldCount++] = {&SpiralFields::KWL, kwl};

    m_ok = new CommandButton(QStringLiteral("Command1"), tr("OK"), this);
    Look::setButtonColor(m_ok, Look::green);
    m_layout.place(m_ok, 4440, BottomRow - 30, ColumnsRight - 4440, 435);
}

// The red X mark the inputs R, U, H and one of T, S, n; the green ones R, H,
// T and n, from which the rotation follows. They never change.
void FrmWendel::buildMarkers()
{
    const struct { int row; bool green; } markers[] = {
        {RowR, true}, {RowH, true}, {RowT, false}, {RowS, false}, {RowN, true},
        {RowT, true}, {RowH, false}, {RowR, false}, {RowU, false}, {RowN, false},
    };
    int index = 0;
    for (const auto &marker : markers) {
        auto *label = new QLabel(QStringLiteral("X"), this);
        label->setObjectName(QStringLiteral("Label19"));
        label->setProperty("index", index++);
        label->setAlignment(Qt::AlignCenter);
        Look::setFont(label, {13.8, true});
        Look::setTextColor(label, marker.green ? Look::green : Look::red);
        const int left = marker.green ? GreenMarkerLeft : RedMarkerLeft;
        m_layout.place(label, left, rowCentre(marker.row) - MarkerHeight / 2, MarkerWidth, MarkerHeight);
    }
}

void FrmWendel::buildLines()
{
    // Across the captions and fields, between the groups of rows.
    const struct { const char *name; int top; } separators[] = {
        {"Line2", 1680}, {"Line4", 3360}, {"Line5", 5220}, {"Line6", 6840},
    };
    for (const auto &separator : separators) {
        auto *line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(separator.name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        m_layout.place(line, CaptionLeft, separator.top, ColumnsRight - CaptionLeft, 30);
    }
    // Joining the red marks of T, S and n: one of the three is entered.
    const struct { const char *name; int from, to; } joins[] = {{"Line1", RowT, RowS}, {"Line3", RowS, RowN}};
    for (const auto &join : joins) {
        auto *line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(join.name));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(2);
        Look::setTextColor(line, Look::red);
        const int top = rowCentre(join.from) + 105;
        m_layout.place(line, RedMarkerLeft + MarkerWidth / 2 - 30, top, 60, rowCentre(join.to) - 105 - top);
    }
}

void FrmWendel::buildDiagrams()
{
    const auto picture = [](const char *file) { return Pictures::path(QString::fromLatin1(file).chopped(4)); };
    m_layout.place(new SpiralDiagram(QStringLiteral("Picture1"), picture("spiral-top.svg"),
                                     {{QStringLiteral("U"), 0.91, 0.50}, {QStringLiteral("R"), 0.08, 0.50}}, this),
                   PictureLeft, 120, PictureSide, PictureSide);
    m_layout.place(new SpiralDiagram(QStringLiteral("Picture2"), picture("spiral-side.svg"),
                                     {{QStringLiteral("H"), 0.08, 0.58}}, this),
                   PictureLeft, 1800, PictureSide, PictureSide);
    m_layout.place(new SpiralDiagram(QStringLiteral("Picture3"), picture("spiral-steps.svg"),
                                     {{QStringLiteral("T"), 0.59, 0.15},
                                      {QStringLiteral("S"), 0.07, 0.82},
                                      {QStringLiteral("X"), 0.90, 0.33}},
                                     this),
                   PictureLeft, 3480, PictureSide, PictureSide);
    m_layout.place(new SpiralDiagram(QStringLiteral("Picture4"), picture("spiral-wedge.svg"),
                                     {{QStringLiteral("Y"), 0.37, 0.50}, {QStringLiteral("T"), 0.92, 0.50}}, this),
                   PictureLeft, 5340, PictureSide, PictureSide);
}

// At the right-hand side of the screen, level with the dialogs: the job
// sheet and the bend radius dialog stay in view beside it.
void FrmWendel::placeOnScreen(QWidget *mainWindow)
{
    const QScreen *screen = mainWindow ? mainWindow->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint origin = mainWindow ? mainWindow->mapToGlobal(QPoint(0, 0))
                                           + mainWindow->window()->property(DesignLayout::ShiftProperty).toPoint()
                                     : area.topLeft();
    const int margin = m_layout.pixels(120);
    // Moved up where the screen is too low for the window at that level:
    // its OK button stays on the screen.
    const int level = origin.y() + m_layout.pixels(840);
    move(qMax(area.left(), area.right() - width() - margin),
         qMax(area.top(), qMin(level, area.top() + area.height() - frameGeometry().height())));
}

// --- the texts ------------------------------------------------------------------

SpiralFields FrmWendel::texts() const
{
    SpiralFields fields = m_carriers;
    for (const auto &[member, field] : m_fields)
        fields.*member = field->text();
    return fields;
}

void FrmWendel::setTexts(const SpiralFields &fields)
{
    m_carriers = fields;
    for (const auto &[member, field] : m_fields) {
        if (field->text() != fields.*member)
            field->setText(fields.*member);
    }
}

// --- focus moves and commands -----------------------------------------------------

bool FrmWendel::eventFilter(QObject *watched, QEvent *event)
{
    // The reason is noted here; the fields' own focus signals, which come
    // after the field has finished with the event, run the passes.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn)
        m_focusMove = isFocusMove(event);
    return SecondaryWindow::eventFilter(watched, event);
}

void FrmWendel::run(Pass pass)
{
    SpiralFields fields = texts();
    SpiralPasses passes(fields, m_sheet.numberFormat());
    (passes.*pass)();
    setTexts(fields);
}

void FrmWendel::calculate()
{
    SpiralFields fields = texts();
    SpiralResult result(fields, m_sheet.numberFormat());
    const bool bendRadius = result.calculate();
    setTexts(fields);
    result.handOver(m_sheet);
    if (bendRadius)
        openBendRadiusDialog();
    else
        refuseBendRadius();
}

// The operator confirms the handrail's bend radius there and gets the
// centre roll descent for it; the spiral radius is shown beside it.
void FrmWendel::openBendRadiusDialog()
{
    FrmRadius *dialog = nullptr;
    step([&] {
        dialog = m_openBendRadiusDialog ? m_openBendRadiusDialog() : nullptr;
        if (!dialog)
            failStep(StepFault::Missing);
    });
    if (!dialog)
        return;
    m_spiralDialog = dialog;
    step([&] { dialog->radius()->setText(m_sheet.text(QStringLiteral("txtradius"))); });
    step([&] { dialog->setSpiralMode(m_R->text()); });
}

// Without a bend radius the dialog would stand locked on an empty radius,
// which could neither be corrected nor confirmed. A dialog still locked on
// the radius of an earlier calculation goes too.
void FrmWendel::refuseBendRadius()
{
    if (m_spiralDialog && !m_spiralDialog->isClosing())
        m_spiralDialog->close();
    m_sheet.showNotice(tr("please enter spiral radius, total height, step width and number of steps!"));
}
