#include "eingang.h"

#include "commandbutton.h"
#include "field.h"
#include "fieldtext.h"
#include "frmradius.h"
#include "gaugedrawing.h"
#include "gaugevalue.h"
#include "hinweis.h"
#include "job.h"
#include "look.h"
#include "mainwindowdesign.h"
#include "pictures.h"
#include "preconditions.h"
#include "setupdrawing.h"
#include "step.h"
#include "windowmoduleloader.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>

using namespace MainWindowDesign;

Eingang::Eingang(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_layout(this),
      m_trials(*this, [this] { return orderNumber(); }, this),
      m_correction(*this), m_typedDescent(*this)
{
    m_correction.setObserver(&m_trials);
    setObjectName(QStringLiteral("Eingang"));
    setWindowTitle(QStringLiteral("Arcovan"));
    Look::setBackground(this, Look::blue);
    m_layout.setWideningBand(0, WideningRight);
    buildCommands();
    connectCommands();
    buildStandardGroup();
    buildResultsGroup();
    connectDrawings();
    // Saving and opening jobs, right of NEW.
    m_jobs = new JobCommands(*this, m_correction, [this] { return m_wendel.get(); }, [this] { return m_frmdruck.get(); },
                             this);
    m_layout.place(m_jobs->saveButton(), 10185, 4245, 780, 735);
    m_layout.place(m_jobs->openButton(), 10980, 4245, 780, 735);
    // Another job's pieces are new pieces, even at the same setting.
    connect(m_jobs, &JobCommands::opened, this, [this] { m_trials.startNextPiece(); });
    resize(m_layout.size(DesignWidth, DesignHeight));
}

Eingang::~Eingang() = default;

// --- building -------------------------------------------------------------

CommandButton *Eingang::addButton(const QString &name, const QString &caption, const QColor &color)
{
    auto *button = new CommandButton(name, caption, this);
    Look::setButtonColor(button, color);
    m_elements.insert(name, button);
    return button;
}

void Eingang::buildCommands()
{
    const auto place = [this](QWidget *button, int column, int row) {
        m_layout.place(button, column, Margin + row * ButtonHeight, ButtonWidth, ButtonHeight);
    };
    place(addButton(QStringLiteral("material"), tr("material data"), Look::white), Margin, 0);
    place(addButton(QStringLiteral("maschine"), tr("machine"), Look::white), Margin + ButtonWidth, 0);
    place(addButton(QStringLiteral("rolle"), tr("tooling / roll selection"), Look::white),
          Margin + 2 * ButtonWidth, 0);
    place(addButton(QStringLiteral("werkzeug"), tr("choose bridge / measurement tool"), Look::white),
          Margin + 3 * ButtonWidth, 0);

    CommandButton *descent = addButton(QStringLiteral("zustellung"), tr("centre roll descent"), Look::white);
    descent->setToolTip(tr("to bend spirals please select \"calculate spiral\" and enter datas"));
    place(descent, RightColumn, 0);
    place(addButton(QStringLiteral("wendel"), tr("calculate spiral"), Look::white), RightColumn + ButtonWidth, 0);
    place(addButton(QStringLiteral("radius"), tr("centre roll     descent correction"), Look::paleRed),
          RightColumn, 1);
    place(addButton(QStringLiteral("Command2"), tr("print"), Look::white), RightColumn + ButtonWidth, 1);
    CommandButton *value = addButton(QStringLiteral("messwert"), tr("output value meas."), Look::paleYellow);
    value->setToolTip(tr("enter desired radius to calculate value to measure"));
    place(value, RightColumn, 2);
    place(addButton(QStringLiteral("ende"), tr("END"), Look::white), RightColumn + ButtonWidth, 2);

    CommandButton *fresh = addButton(QStringLiteral("Command1"), tr("NEW"), Look::green);
    Look::setFont(fresh, {13.8, true});
    m_layout.place(fresh, RightColumn, Margin + 3 * ButtonHeight + Margin, ButtonWidth, 735);

    CommandButton *trials = addButton(QStringLiteral("versuche"), tr("trial bends"), Look::white);
    m_layout.place(trials, 6540, 120, 1950, 600);
    // Where the reference tables live and the language: a small command
    // above the right-hand buttons.
    CommandButton *settings = addButton(QStringLiteral("settings"), tr("settings"), Look::white);
    m_layout.place(settings, 6540, 855, 1950, 600);
    // The operator's manual: F1, and a small command in the free corner
    // under the results group.
    CommandButton *help = addButton(QStringLiteral("hilfe"), tr("help"), Look::white);
    m_layout.place(help, 6570, 7320, 1950, 360);

    auto *lowerRight = new GaugeDrawing(*this, this);
    lowerRight->setObjectName(QStringLiteral("Picture2"));
    Look::setFont(lowerRight, {7});
    m_layout.place(lowerRight, RightColumn, Margin + 3 * ButtonHeight + 975, 2 * ButtonWidth, 2600);

    const struct { const char *button, *picture; } pictures[] = {
        {"material", "btn-material"}, {"maschine", "btn-machine"}, {"rolle", "btn-rolls"},
        {"werkzeug", "btn-gauge"}, {"zustellung", "btn-descent"}, {"wendel", "btn-spiral"},
        {"radius", "btn-correction"}, {"Command2", "btn-print"}, {"messwert", "btn-value"},
        {"ende", "btn-end"},
    };
    for (const auto &p : pictures)
        button(QString::fromLatin1(p.button))->setPicture(Pictures::icon(QString::fromLatin1(p.picture)));
}

void Eingang::connectCommands()
{
    connect(button(QStringLiteral("material")), &QPushButton::clicked, this, &Eingang::openMaterial);
    connect(button(QStringLiteral("maschine")), &QPushButton::clicked, this, &Eingang::openMachine);
    connect(button(QStringLiteral("rolle")), &QPushButton::clicked, this, &Eingang::openRolls);
    connect(button(QStringLiteral("werkzeug")), &QPushButton::clicked, this, &Eingang::openGauge);
    connect(button(QStringLiteral("zustellung")), &QPushButton::clicked, this, &Eingang::centreRollDescent);
    connect(button(QStringLiteral("wendel")), &QPushButton::clicked, this, &Eingang::calculateSpiral);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &Eingang::openPrintWindow);
    connect(button(QStringLiteral("messwert")), &QPushButton::clicked, this, [this] {
        if (outputValueMeasurement(*this))
            m_correction.valueToMeasureShown();
    });
    connect(button(QStringLiteral("radius")), &QPushButton::clicked, this, [this] { m_correction.press(); });
    connect(button(QStringLiteral("versuche")), &QPushButton::clicked, this, &Eingang::openTrialBends);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &Eingang::newJob);
    connect(button(QStringLiteral("settings")), &QPushButton::clicked, this, &Eingang::openSettings);
    connect(button(QStringLiteral("hilfe")), &QPushButton::clicked, this, &Eingang::openHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &Eingang::openHelp);
    connect(button(QStringLiteral("ende")), &QPushButton::clicked, this, &Eingang::end);
}

QFrame *Eingang::makeGroup(const QString &name, const QString &title, qreal titlePoints)
{
    auto *group = new QFrame(this);
    group->setObjectName(name);
    group->setFrameShape(QFrame::NoFrame);
    Look::setBackground(group, Look::lightBlue);
    auto *heading = new QLabel(title, group);
    heading->setObjectName(name == QLatin1String("Frame1") ? QStringLiteral("Label1") : QStringLiteral("Label2"));
    heading->setAlignment(Qt::AlignCenter);
    Look::setFont(heading, {titlePoints, true, true});
    m_elements.insert(heading->objectName(), heading);
    return group;
}

QLabel *Eingang::addLabel(QWidget *group, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, group);
    label->setObjectName(name);
    label->hide();
    m_elements.insert(name, label);
    return label;
}

Field *Eingang::addField(QWidget *group, const QString &name, const QString &caption)
{
    auto *box = new Field(name, group);
    box->setAccessibleName(caption);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setReadOnly(true);
    Look::makePlain(box, Look::lightBlue);
    m_elements.insert(name, box);
    return box;
}

void Eingang::buildStandardGroup()
{
    m_standard = makeGroup(QStringLiteral("Frame1"), tr("standard informations"), 9.6);
    const int rows = 7;
    m_layout.place(m_standard, Margin, 1575, 3840, 420 * (rows + 1) + Margin);
    m_layout.place(m_standard->findChild<QLabel *>(QStringLiteral("Label1")), 0, 60, 3840, 300);

    const struct { const char *field, *label, *caption; } rowsOf[] = {
        {"txtmat", "lbmat", QT_TRANSLATE_NOOP("Eingang", "material mm.:")},
        {"txtmas", "lbmas", QT_TRANSLATE_NOOP("Eingang", "shaft distance mm.:")},
        {"txtrolle", "lbrolle", QT_TRANSLATE_NOOP("Eingang", "radius rolls mm.:")},
        {"txtbruecke", "lbbruecke", QT_TRANSLATE_NOOP("Eingang", "bridge lenth mm.")},
        {"txtabzug", "lbabzug", QT_TRANSLATE_NOOP("Eingang", "bridge thickn. mm.")},
    };
    int top = 420;
    for (const auto &row : rowsOf) {
        const QString caption = tr(row.caption);
        m_layout.place(addLabel(m_standard, QString::fromLatin1(row.label), caption), Margin, top + 45, 2100, 300);
        m_layout.place(addField(m_standard, QString::fromLatin1(row.field), caption), 2280, top, 1440, 360);
        top += StandardRowHeight;
    }
    field(QStringLiteral("txtabzug"))->setReadOnly(false);

    // The name the operator gives the material kind, which groups the trial
    // bends; set in the trial bends window. Wider than the figures above.
    const QString kind = tr("material kind:");
    m_layout.place(addLabel(m_standard, QStringLiteral("lbwerkstoff"), kind), Margin, top + 45, 1500, 300);
    Field *name = addField(m_standard, QStringLiteral("txtwerkstoff"), kind);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_layout.place(name, 1680, top, 2040, 360);
    top += StandardRowHeight;

    // The delivery the tubes or bars come from: the heat or batch number of
    // the certificate or the label, typed by the operator; the trial bends
    // record it and the springback advice learns from its own trials.
    const QString delivery = tr("delivery:");
    m_layout.place(addLabel(m_standard, QStringLiteral("lbcharge"), delivery), Margin, top + 45, 1500, 300);
    Field *charge = addField(m_standard, QStringLiteral("txtcharge"), delivery);
    charge->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    charge->setReadOnly(false);
    Look::makeBoxed(charge);
    charge->setMaxLength(Job::MaxDeliveryLength);
    charge->setPlaceholderText(delivery);
    charge->setToolTip(tr("the heat or batch number of the tube's certificate or label"));
    connect(charge, &QLineEdit::inputRejected, charge, [charge] {
        QToolTip::showText(charge->mapToGlobal(QPoint(0, charge->height())),
                           tr("a delivery holds at most %1 characters").arg(Job::MaxDeliveryLength), charge);
    });
    // Its label shows while it holds a delivery, as that of the material kind.
    connect(charge, &Field::changed, this, [this, charge] { setShown(QStringLiteral("lbcharge"), !charge->text().isEmpty()); });
    m_layout.place(charge, 1680, top, 2040, 360);

    auto *lowerLeft = new SetupDrawing(*this, this);
    lowerLeft->setObjectName(QStringLiteral("Picture1"));
    Look::setFont(lowerLeft, {7});
    const int pictureTop = 1575 + 420 * (rows + 1) + 2 * Margin;
    m_layout.place(lowerLeft, Margin, pictureTop, 3840, DesignHeight - Margin - pictureTop);
}

void Eingang::buildResultsGroup()
{
    m_results = makeGroup(QStringLiteral("Frame2"), tr("calculated results"), 12);
    const int rows = 9;
    m_layout.place(m_results, Margin + 3840 + Margin, 1575, 4440, 540 + ResultRowHeight * rows + Margin);
    m_layout.place(m_results->findChild<QLabel *>(QStringLiteral("Label2")), 0, 60, 4440, 420);

    const struct { const char *field, *label, *caption; Look::Font look; bool editable; } rowsOf[] = {
        {"txtradius", "lbradius", QT_TRANSLATE_NOOP("Eingang", "bend radius mm.:"), {12, true}, false},
        {"txtdz", "lbdz", QT_TRANSLATE_NOOP("Eingang", "direkt adjustment mm.:"), {13.8, true, true}, true},
        {"txts", "lbs", QT_TRANSLATE_NOOP("Eingang", "adjustment steps mm.:"), {12, true, true}, true},
        {"txtar", "LBAR", QT_TRANSLATE_NOOP("Eingang", "actual radius achieved mm.:"), {13.8, true}, true},
        {"txtmw", "LBMW", QT_TRANSLATE_NOOP("Eingang", "value measurement mm.:"), {13.8, true}, true},
        {"txtzuko", "lbzuko", QT_TRANSLATE_NOOP("Eingang", "corr.adjustment for mm.:"), {13.8, true}, false},
    };
    int top = 540;
    for (const auto &row : rowsOf) {
        const QString caption = tr(row.caption);
        m_layout.place(addLabel(m_results, QString::fromLatin1(row.label), caption), Margin, top + 90, 2520, 360);
        Field *box = addField(m_results, QString::fromLatin1(row.field), caption);
        Look::setFont(box, row.look);
        box->setReadOnly(!row.editable);
        m_layout.place(box, 2640, top, 1680, 480);
        top += ResultRowHeight;
    }
    Look::setTextColor(field(QStringLiteral("txtdz")), Look::yellow);
    // The actual radius and the value to measure are ordinary boxes: the
    // operator types a radius or a gauge reading into them.
    for (const char *name : {"txtar", "txtmw"}) {
        Field *box = field(QString::fromLatin1(name));
        Look::makeBoxed(box);
        box->setSelectAllOnFocus(true);
        box->hide();
    }
    element(QStringLiteral("LBMW"))->setToolTip(
        tr("insert new taken value with the bridge  and confirm by click \"centre roll descent correction\""));

    buildLowerResultRows(top);

    connect(field(QStringLiteral("txtdz")), &Field::changed, this, &Eingang::directAdjustmentChanged);
    // The radius to set shown is the one a descent typed by hand sets.
    connect(field(QStringLiteral("txtdz")), &Field::focusEntered, this, [this] { m_typedDescent.entered(); });
    connect(field(QStringLiteral("txtdz")), &QLineEdit::textEdited, this, [this] { m_typedDescent.edited(); });
    // Any write or edit of txtmw but the correction's own makes it a reading.
    connect(field(QStringLiteral("txtmw")), &Field::changed, this, [this] { m_correction.readingChanged(); });
}

// The results group's last rows, from top down: the tube's rotation with the
// length it is made over, the tube needed and the radius to set.
void Eingang::buildLowerResultRows(int top)
{
    // One row for the tube rotation and the length it is made over.
    QLabel *lbkwg = addLabel(m_results, QStringLiteral("lbkwg"), tr("rotation tube °:"));
    QLabel *lbkwl = addLabel(m_results, QStringLiteral("lbkwl"), tr("on length mm.:"));
    Field *kwg = addField(m_results, QStringLiteral("KWG"), lbkwg->text());
    Field *kwl = addField(m_results, QStringLiteral("kwl"), lbkwl->text());
    for (QWidget *opaque : {static_cast<QWidget *>(lbkwg), static_cast<QWidget *>(lbkwl)})
        Look::setBackground(opaque, Look::lightBlue);
    for (Field *box : {kwg, kwl}) {
        Look::setFont(box, {12, true});
        box->setAlignment(Qt::AlignCenter);
        box->hide();
    }
    m_layout.place(lbkwg, Margin, top + 90, 1260, 360);
    m_layout.place(kwg, 1380, top, 600, 480);
    m_layout.place(lbkwl, 2040, top + 90, 1260, 360);
    m_layout.place(kwl, 3300, top, 1020, 480);
    top += ResultRowHeight;

    QLabel *lbrl = addLabel(m_results, QStringLiteral("lbrl"), tr("needed tube for bend mm.:"));
    Field *rl = addField(m_results, QStringLiteral("rl"), lbrl->text());
    Look::setFont(rl, {9.6, true});
    rl->hide();
    m_layout.place(lbrl, Margin, top + 90, 2520, 360);
    m_layout.place(rl, 2640, top, 1680, 480);
    top += ResultRowHeight;

    // The radius the descent was set for when the springback advice was
    // taken; txtradius keeps the radius wanted.
    QLabel *lbrset = addLabel(m_results, QStringLiteral("lbrset"), tr("radius to set mm.:"));
    Field *rset = addField(m_results, QStringLiteral("txtrset"), lbrset->text());
    Look::setFont(rset, {12, true});
    rset->hide();
    m_layout.place(lbrset, Margin, top + 90, 2520, 360);
    m_layout.place(rset, 2640, top, 1680, 480);
}

// The two pictures draw the job sheet: they follow every change of a value.
void Eingang::connectDrawings()
{
    auto *setup = findChild<SetupDrawing *>(QStringLiteral("Picture1"));
    auto *gauge = findChild<GaugeDrawing *>(QStringLiteral("Picture2"));
    for (QWidget *widget : std::as_const(m_elements)) {
        if (auto *box = qobject_cast<Field *>(widget)) {
            connect(box, &Field::changed, setup, &SetupDrawing::refresh);
            connect(box, &Field::changed, gauge, &GaugeDrawing::refresh);
        }
    }
}

// --- the job sheet ------------------------------------------------------------

QWidget *Eingang::element(const QString &name) const
{
    QWidget *widget = m_elements.value(name);
    if (!widget)
        failStep(StepFault::Missing);
    return widget;
}

Field *Eingang::field(const QString &name) const
{
    auto *box = qobject_cast<Field *>(element(name));
    if (!box)
        failStep(StepFault::Missing);
    return box;
}

CommandButton *Eingang::button(const QString &name) const
{
    auto *command = qobject_cast<CommandButton *>(element(name));
    if (!command)
        failStep(StepFault::Missing);
    return command;
}

NumberFormat Eingang::numberFormat() const
{
    return NumberFormat::fromLocale(QLocale());
}

QString Eingang::text(const QString &name) const
{
    return field(name)->text();
}

void Eingang::setText(const QString &name, const QString &text)
{
    field(name)->setText(text);
}

bool Eingang::isShown(const QString &name) const
{
    return !element(name)->isHidden();
}

void Eingang::setShown(const QString &name, bool shown)
{
    element(name)->setVisible(shown);
}

QColor Eingang::textColor(const QString &name) const
{
    return field(name)->palette().color(QPalette::Text);
}

void Eingang::setTextColor(const QString &name, const QColor &color)
{
    Look::setTextColor(field(name), color);
}

void Eingang::showNotice(const QString &notice)
{
    Hinweis *dialog = m_hinweis.open([this] { return new Hinweis(this); });
    dialog->setNotice(notice);
}

void Eingang::activate()
{
    show();
    raise();
    activateWindow();
}

// --- commands -------------------------------------------------------------------

// The entry dialogs: an open one only comes to the front. The material
// dialog takes the focus into its field, the others onto OK.
void Eingang::openMaterial()
{
    openEntryDialog(m_frmm, &WindowModule::material);
}

void Eingang::openMachine()
{
    openEntryDialog(m_frmmas, &WindowModule::machine);
}

void Eingang::openRolls()
{
    openEntryDialog(m_frmrol, &WindowModule::rolls);
}

void Eingang::openGauge()
{
    openEntryDialog(m_frmwkz, &WindowModule::gauge);
}

void Eingang::openEntryDialog(WindowSlot<SecondaryWindow> &slot, MakeEntryDialog make)
{
    WindowModule *module = WindowModuleLoader::moduleOrNotice(this);
    if (!module)
        return;
    SecondaryWindow *dialog = slot.open([&] { return (module->*make)(*this, this); });
    if (QWidget *focus = module->focusOnOpening(*dialog))
        focus->setFocus();
}

void Eingang::centreRollDescent()
{
    if (!Preconditions::hold(*this, {{"txtmat", QT_TRANSLATE_NOOP("Eingang", "please enter first the material data!")},
                                        {"txtmas", QT_TRANSLATE_NOOP("Eingang", "please first choose the machine!")},
                                        {"txtrolle", QT_TRANSLATE_NOOP("Eingang", "please first choose tools / rolls!")}}))
        return;
    FrmRadius *dialog = m_frmradius.open([this] { return makeBendRadiusDialog(); });
    // The dialog starts with the last bend radius (empty before the first).
    step([&] { dialog->radius()->setText(text(QStringLiteral("txtradius"))); });
}

void Eingang::calculateSpiral()
{
    if (!Preconditions::hold(*this, {{"txtmat", QT_TRANSLATE_NOOP("Eingang", "please enter material data!")},
                                        {"txtmas", QT_TRANSLATE_NOOP("Eingang", "Please choose machine!")},
                                        {"txtrolle", QT_TRANSLATE_NOOP("Eingang", "Please choose tool / rolls!")}}))
        return;
    // The same window again, with its values, while it is open. Its OK
    // opens the bend radius dialog held here.
    const auto openBendRadiusDialog = [this] { return m_frmradius.open([this] { return makeBendRadiusDialog(); }); };
    m_wendel.open([this, openBendRadiusDialog] {
        auto *window = new FrmWendel(*this, openBendRadiusDialog, this);
        m_jobs->spiralWindowOpened(*window); // the inputs of an opened job
        return window;
    });
}

void Eingang::openSettings()
{
    WindowModule *module = WindowModuleLoader::moduleOrNotice(this);
    if (!module)
        return;
    m_settings.open([&] { return module->settings(this); });
}

// The help window comes from the windows module, like the dialogs: the start
// pays nothing for it.
void Eingang::openHelp()
{
    WindowModule *module = WindowModuleLoader::moduleOrNotice(this);
    if (!module)
        return;
    m_help.open([&] { return module->help(this); });
}

void Eingang::openPrintWindow()
{
    WindowModule *module = WindowModuleLoader::moduleOrNotice(this);
    if (!module)
        return;
    m_frmdruck.open([&] {
        SecondaryWindow *window = module->printWindow(*this, [this] { return spiralRadius(); }, this);
        m_jobs->printWindowOpened(*window); // the order number of an opened job
        return window;
    });
}

FrmRadius *Eingang::makeBendRadiusDialog()
{
    auto *dialog = new FrmRadius(*this, this);
    dialog->setAdvisor(&m_trials);
    // Its advice belongs to the group on the sheet: NEW, another material or
    // another machine or rolls while it is open drop it.
    for (const QString &name : FrmRadius::groupFields())
        connect(field(name), &Field::changed, dialog, &FrmRadius::groupChanged);
    return dialog;
}

void Eingang::openTrialBends()
{
    WindowModule *module = WindowModuleLoader::moduleOrNotice(this);
    TrialBook *trials = module ? m_trials.book() : nullptr;
    if (!trials)
        return;
    // Open already, it shows the log anew for the job sheet as it is now.
    SecondaryWindow *window = m_frmversuche.open([&] { return trials->makeWindow(this); });
    QMetaObject::invokeMethod(window, "refresh");
}

// The order number a trial bend is recorded with, the same the job sheet
// prints: the print window's while it is open, else the job's.
QString Eingang::orderNumber() const
{
    return m_jobs ? m_jobs->orderNumber() : QString();
}

// The print window reads the spiral radius as the spiral window shows it;
// without that window the radius is empty, as on a fresh spiral window,
// unless an opened job holds one for the spiral window's next opening.
QString Eingang::spiralRadius() const
{
    const FrmWendel *spiral = m_wendel.get();
    if (!spiral)
        return m_jobs->spiralRadius(); // that of an opened job, or none
    return spiral->texts().R;
}

void Eingang::directAdjustmentChanged()
{
    followDirectAdjustment(*this);
    m_correction.valueToMeasureShown();
}

// NEW empties every field of the job and hides every label with the boxes
// that only a result shows; the other boxes keep their visibility, the box
// of the correction (txtzuko) and that of the tube length (rl) among them.
void Eingang::newJob()
{
    static const QStringList resultBoxes{QStringLiteral("txtrset"), QStringLiteral("txtar"), QStringLiteral("txtmw"),
                                         QStringLiteral("KWG"), QStringLiteral("kwl")};
    for (const QString &name : Job::fields())
        step([&] { setText(name, QString()); });
    // Clearing txtdz runs its change reaction, which shows the gauge value
    // and the actual radius again: the hiding comes after the clearing.
    for (const QString &name : Job::labels() + resultBoxes)
        step([&] { setShown(name, false); });
    step([&] { m_wendel.close(); });
    m_jobs->forget(); // the next job is a new one, not the last opened
    m_trials.startNextPiece();
}

void Eingang::closeSecondaryWindows()
{
    step([&] { m_frmm.close(); });
    step([&] { m_frmmas.close(); });
    step([&] { m_frmrol.close(); });
    step([&] { m_frmwkz.close(); });
    step([&] { m_frmradius.close(); });
    step([&] { m_wendel.close(); });
    step([&] { m_hinweis.close(); });
    step([&] { m_frmdruck.close(); });
    step([&] { m_settings.close(); });
    step([&] { m_frmversuche.close(); });
    step([&] { m_help.close(); });
}

// The other windows close with the main one (closeEvent), unless trials
// still waiting for the log keep the program open.
void Eingang::end()
{
    close();
}

void Eingang::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager as well as by END: trials that wait for
    // the log get a last try; if some still wait, the operator is asked, as
    // they would be lost. Then the other windows go first, in END's order,
    // and nothing else is asked or saved.
    const int waiting = m_trials.storeBeforeClosing();
    if (waiting > 0 && !closeWithTrialsWaiting(waiting)) {
        event->ignore();
        return;
    }
    closeSecondaryWindows();
    QWidget::closeEvent(event);
}

bool Eingang::closeWithTrialsWaiting(int waiting)
{
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         tr("Trial bends waiting to be recorded: %1. The log cannot take them now; if the program "
                            "closes, they are lost.")
                             .arg(waiting),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("schliessenfrage"));
    QPushButton *close = question.addButton(tr("close anyway (they are lost)"), QMessageBox::DestructiveRole);
    QPushButton *wait = question.addButton(tr("wait"), QMessageBox::RejectRole);
    question.setDefaultButton(wait);
    question.setEscapeButton(wait);
    question.exec();
    return question.clickedButton() == close;
}

void Eingang::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The design layout grows with the window as a whole, fonts included,
    // so that a large workshop screen shows large figures. On a wider
    // screen the groups, the pictures and the buttons above them widen;
    // the command column keeps its shape at the right.
    m_layout.fit(DesignWidth, DesignHeight);
}
