#include "frmradius.h"

#include "commandbutton.h"
#include "descent.h"
#include "field.h"
#include "fieldtext.h"
#include "jobsheet.h"
#include "look.h"
#include "radiusadvisor.h"
#include "step.h"

#include <QLabel>

namespace {

QLabel *makeLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

constexpr int DesignWidth = 4752;
constexpr int DesignHeight = 1932;
// The row of the springback advice, under the dialog's own rows, while
// there is advice.
constexpr int AdviceHeight = 900;

} // namespace

FrmRadius::FrmRadius(JobSheet &sheet, QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("frmradius"), tr("BEND RADIUS"), mainWindow),
      m_sheet(sheet),
      m_layout(this),
      m_label1(makeLabel(QStringLiteral("Label1"), tr("desired bend radius in mm.:"), this)),
      m_radius(new Field(QStringLiteral("radius"), this)),
      m_label2(makeLabel(QStringLiteral("Label2"), tr("necessary to achieve desired spiral radius of"), this)),
      m_wr(new Field(QStringLiteral("wr"), this)),
      m_labelw(makeLabel(QStringLiteral("labelw"), tr("Please confirm to calculate the adjustment of the centre roll"), this)),
      m_ok(new CommandButton(QStringLiteral("Command1"), tr("OK"), this))
{
    Look::setBackground(this, Look::mediumBlue);

    m_radius->setText(QStringLiteral("0"));
    m_radius->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_radius->setSelectAllOnFocus(true);
    m_radius->setAccessibleName(m_label1->text());

    Look::setBackground(m_label2, Look::paleYellow);
    m_label2->hide();
    m_wr->setReadOnly(true);
    m_wr->setFocusPolicy(Qt::NoFocus);
    m_wr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_wr->setAccessibleName(m_label2->text());
    Look::makePlain(m_wr, Look::paleYellow);
    m_wr->hide();
    Look::setBackground(m_labelw, Look::green);
    m_labelw->hide();
    Look::setButtonColor(m_ok, Look::green);

    m_layout.place(m_label1, 120, 160, 2640, 300);
    m_layout.place(m_radius, 2880, 120, 1680, 345);
    m_layout.place(m_label2, 120, 600, 2640, 480);
    m_layout.place(m_wr, 2880, 660, 1680, 345);
    m_layout.place(m_labelw, 120, 1200, 2640, 540);
    m_layout.place(m_ok, 2880, 1200, 1680, 540);
    setFixedSize(m_layout.size(DesignWidth, DesignHeight));
    setFixedPlace(m_layout.point(7068, 840));

    setTabOrder(m_radius, m_ok);
    m_radius->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &FrmRadius::confirm);
}

void FrmRadius::setSpiralMode(const QString &spiralRadius)
{
    m_labelw->show();
    m_wr->show();
    m_wr->setText(spiralRadius);
    m_label2->show();
    m_radius->setReadOnly(true);
    updateAdvice();
}

bool FrmRadius::checkInputs()
{
    // An operator sets the machine by what this dialog writes, so a descent
    // that cannot be computed is refused with a notice instead of being
    // written as if it were a setting. The dialog stays open for a new radius.
    const NumberFormat format = m_sheet.numberFormat();
    const auto isPositive = [&](const QString &text) {
        const auto value = parseDouble(text, format);
        return value && *value > 0;
    };
    if (!isPositive(m_radius->text())) {
        m_sheet.showNotice(tr("please enter the desired bend radius!"));
        return false;
    }
    if (!isPositive(m_sheet.text(QStringLiteral("txtmas")))) {
        m_sheet.showNotice(tr("please first choose the machine!"));
        return false;
    }
    if (!isPositive(m_sheet.text(QStringLiteral("txtrolle")))) {
        m_sheet.showNotice(tr("please first choose tools / rolls!"));
        return false;
    }
    return true;
}

void FrmRadius::confirm()
{
    if (!checkInputs())
        return;
    const NumberFormat format = m_sheet.numberFormat();
    // With the advice taken the descent is the one for the radius to set;
    // the sheet keeps the radius wanted, and the gauge value follows it.
    // Advice whose figures changed since it was taken (the materials table
    // edited, a trial read) is worked out afresh and shown, not written.
    if (adviceInForce() && !adviceStands()) {
        m_sheet.showNotice(tr("the materials table or the trials changed since the advice was taken: please look at "
                              "the new advice"));
        return;
    }
    const QString toSet = adviceInForce() ? m_taken : QString();
    const DescentResult result = computeDescent(m_sheet.text(QStringLiteral("txtrolle")),
                                                toSet.isEmpty() ? m_radius->text() : toSet,
                                                m_sheet.text(QStringLiteral("txtmas")), format);
    if (!result.inputsRead || !result.geometryHolds) {
        m_sheet.showNotice(result.overflow ? tr("the bend radius is too large!")
                                           : tr("the bend radius is too small for this machine and these rolls!"));
        return;
    }
    step([&] { m_sheet.setShown(QStringLiteral("lbradius"), true); });
    step([&] { m_sheet.setText(QStringLiteral("txtradius"), m_radius->text()); });
    showRadiusToSet(toSet);
    step([&] { m_sheet.setText(QStringLiteral("txts"), writeDecimal4(result.q.S, format)); });
    // Writing txtdz runs its change reaction, which reads the new txtradius.
    step([&] { m_sheet.setText(QStringLiteral("txtdz"), writeDecimal4(result.q.Z, format)); });
    step([&] { m_sheet.setShown(QStringLiteral("lbdz"), true); });
    step([&] { m_sheet.setShown(QStringLiteral("lbs"), true); });
    step([&] { close(); });
}

bool FrmRadius::adviceInForce() const
{
    return !m_taken.isEmpty() && m_radius->text() == m_takenFor && !m_radius->isReadOnly()
           && m_takenGroup == groupOnSheet();
}

const QStringList &FrmRadius::groupFields()
{
    static const QStringList names{QStringLiteral("txtwerkstoff"), QStringLiteral("txtmat"), QStringLiteral("txtmas"),
                                   QStringLiteral("txtrolle"), QStringLiteral("txtcharge")};
    return names;
}

// The texts of the group's fields as the sheet has them now: advice taken
// or shown for other texts belongs to another group.
QStringList FrmRadius::groupOnSheet() const
{
    QStringList texts;
    for (const QString &name : groupFields())
        step([&] { texts << m_sheet.text(name); });
    return texts;
}

void FrmRadius::groupChanged()
{
    if (m_adviceGroup == groupOnSheet() && (m_taken.isEmpty() || adviceInForce())) {
        // The same group written again: the materials dialog writes it as
        // its OK closes it, and saves the record it shows only then. The
        // figures are read anew once it is done.
        if (!m_recheckQueued) {
            m_recheckQueued = true;
            QMetaObject::invokeMethod(this, &FrmRadius::recheckAdvice, Qt::QueuedConnection);
        }
        return;
    }
    updateAdvice();
}

// What the advice rests on read anew: true when the advice taken still
// gives the same radius to set. Otherwise it is dropped and the fresh
// advice shown.
bool FrmRadius::adviceStands()
{
    if (!m_advisor || !m_advice)
        return true;
    step([&] { m_advisor->beginAdvice(); });
    if (adviceInForce()) {
        RadiusAdvice fresh;
        step([&] { fresh = m_advisor->adviceFor(m_takenFor); });
        if (fresh.radiusToAsk == m_taken)
            return true;
        m_taken.clear();
        m_takenGroup.clear();
    }
    updateAdvice();
    return false;
}

void FrmRadius::recheckAdvice()
{
    m_recheckQueued = false;
    adviceStands();
}

// The sheet's line of the radius to set: shown while the advice is in
// force, empty and hidden otherwise.
void FrmRadius::showRadiusToSet(const QString &toSet)
{
    step([&] { m_sheet.setText(QStringLiteral("txtrset"), toSet); });
    step([&] { m_sheet.setShown(QStringLiteral("lbrset"), !toSet.isEmpty()); });
    step([&] { m_sheet.setShown(QStringLiteral("txtrset"), !toSet.isEmpty()); });
}

void FrmRadius::setAdvisor(RadiusAdvisor *advisor)
{
    m_advisor = advisor;
    if (m_advisor)
        step([&] { m_advisor->beginAdvice(); });
    if (!m_advice) {
        m_advice = makeLabel(QStringLiteral("advice"), QString(), this);
        m_advice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Look::setBackground(m_advice, Look::paleYellow);
        Look::setFont(m_advice, {7.2});
        m_advice->setContentsMargins(4, 0, 4, 0);
        m_take = new CommandButton(QStringLiteral("uebernehmen"), tr("take this radius"), this);
        Look::setButtonColor(m_take, Look::paleYellow);
        m_layout.place(m_advice, 120, DesignHeight, 2640, AdviceHeight - 120);
        m_layout.place(m_take, 2880, DesignHeight, 1680, AdviceHeight - 120);
        setTabOrder(m_ok, m_take);
        connect(m_take, &QPushButton::clicked, this, &FrmRadius::takeAdvice);
        connect(m_radius, &Field::changed, this, &FrmRadius::updateAdvice);
    }
    updateAdvice();
}

void FrmRadius::updateAdvice()
{
    if (!m_advisor || !m_advice)
        return;
    RadiusAdvice advice;
    if (adviceInForce()) {
        advice.text = tr("the descent is set for %1 mm, so that the piece springs back to %2 mm")
                          .arg(m_taken, m_takenFor);
    } else {
        m_taken.clear();
        m_takenGroup.clear();
        step([&] { advice = m_advisor->adviceFor(m_radius->text()); });
    }
    m_adviceGroup = groupOnSheet();
    m_advice->setText(advice.text);
    m_advice->setVisible(!advice.text.isEmpty());
    // The row is there only while it has something to say.
    setFixedSize(m_layout.size(DesignWidth, DesignHeight + (advice.text.isEmpty() ? 0 : adviceRowHeight())));
    m_adviceRadius = advice.radiusToAsk;
    m_take->setVisible(!m_adviceRadius.isEmpty());
    m_take->setEnabled(!m_radius->isReadOnly());
    if (!m_adviceRadius.isEmpty())
        m_take->setToolTip(tr("set the descent for %1 mm, keep the radius wanted").arg(m_adviceRadius));
}

// The advice's row in twips: its usual height, or taller where the text
// needs more lines (a long material name, a longer language).
int FrmRadius::adviceRowHeight()
{
    const int usual = AdviceHeight - 120;
    const int room = m_layout.pixels(usual);
    const int needed = m_advice->heightForWidth(m_advice->width());
    const int text = room > 0 && needed > room ? (usual * needed + room - 1) / room : usual;
    m_layout.replace(m_advice, 120, DesignHeight, 2640, text);
    return text + 120;
}

void FrmRadius::takeAdvice()
{
    if (m_adviceRadius.isEmpty() || m_radius->isReadOnly())
        return;
    // Advice shown for another group is worked out afresh, not taken.
    if (m_adviceGroup != groupOnSheet()) {
        updateAdvice();
        return;
    }
    // Nor is advice whose figures changed meanwhile (the materials table
    // edited): the fresh advice is shown, for the operator to take.
    const QString shown = m_adviceRadius;
    step([&] { m_advisor->beginAdvice(); });
    updateAdvice();
    if (m_adviceRadius != shown)
        return;
    // The radius field keeps the radius wanted; OK sets the descent for the
    // radius the advice gives. Another radius typed drops the advice.
    m_taken = m_adviceRadius;
    m_takenFor = m_radius->text();
    m_takenGroup = m_adviceGroup;
    updateAdvice();
    m_ok->setFocus();
}
