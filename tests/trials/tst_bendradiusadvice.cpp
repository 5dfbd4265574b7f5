#include "commandbutton.h"
#include "descent.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "guitest.h"
#include "materialtable.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "refdatatesting.h"
#include "ringroller.h"
#include "springbackestimate.h"
#include "springbackmodel.h"
#include "trialbook.h"
#include "triallog.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString SteelTube = QStringLiteral("S235 tube 40 \u00d7 3");
const QString AluminiumTube = QStringLiteral("aluminium EN AW-6060 T66 tube 40 \u00d7 2");
const QString FlatBar = QStringLiteral("S235 flat bar 50 \u00d7 8");
constexpr double Bridge = 500;
constexpr double Deduction = 10;

double number(const QString &text)
{
    return QLocale().toDouble(text);
}

// The line's band: how far the piece moves per 0.1 mm of descent, in mm.
double statedMove(const QString &text)
{
    static const QRegularExpression line(QStringLiteral("\u00b1 ([0-9.,]+) (m|mm) per 0.1 mm of descent"));
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? number(match.captured(1)) * (match.captured(2) == u"m" ? 1000 : 1) : NAN;
}

// The gauge on a piece of this radius, to its 0.01 mm: the height of the
// segment under the bridge on the circle of the radius less the material
// size, plus the deduction.
QString gaugeReading(double radiusAchieved, double material)
{
    const double r = radiusAchieved - material;
    const double half = Bridge / 2;
    const double height = r - std::sqrt(r * r - half * half);
    return QLocale().toString(std::round((height + Deduction) * 100) / 100, 'f', 2);
}

} // namespace

// The advice taken in the bend radius dialog belongs to the group it was
// worked out for: NEW, another material, machine or rolls while the dialog
// is open drop it, and OK then writes no radius to set of the old group.
// Through the main window, the materials table and the dialog, as the
// operator goes.
class TestBendRadiusAdvice : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wideRadiiFromTheTable_data();
    void wideRadiiFromTheTable();
    void adviceOfTheOldGroupIsNeverWritten_data();
    void adviceOfTheOldGroupIsNeverWritten();
    void adviceOfOldFiguresIsNeverWritten_data();
    void adviceOfOldFiguresIsNeverWritten();
    void aRecordWithoutAModelSaysWhy_data();
    void aRecordWithoutAModelSaysWhy();
    void adviceFollowsTheDelivery_data();
    void adviceFollowsTheDelivery();
    void deliveryChangedWhileTheDialogIsOpen_data();
    void deliveryChangedWhileTheDialogIsOpen();

private:
    void setMachine(const QString &shaft, const QString &rolls);
    void pickMaterial(const QString &name);
    // The yield strength of the material on the sheet changed in the
    // materials table, the dialog left by OK or by closing it.
    void changeYield(const QString &yield, bool byOk);
    FrmRadius *openDescent();
    QString advice(FrmRadius *dialog) const;
    void takeAndConfirm(FrmRadius *dialog);
    // What the radius field's advice says in a dialog opened afresh.
    QString freshAdvice(const QString &radius);
    QString descentFor(const QString &radius) const;
    // One piece bent as the operator goes: the radius typed in the bend
    // radius dialog, its advice taken, the piece of the simulated machine
    // read with the gauge and corrected. Its radius, and the advice shown.
    double bendTrial(const RingRoller &machine, const QString &radius, QString *shown);
    void setUpTheTube();
    CommandButton *buttonOf(const char *name) const
    {
        return m_window->findChild<CommandButton *>(QString::fromLatin1(name));
    }

    QPointer<Eingang> m_window;
};

void TestBendRadiusAdvice::init()
{
    enterTemporaryDir();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestBendRadiusAdvice::cleanup()
{
    delete m_window;
    leaveTemporaryDir();
}

void TestBendRadiusAdvice::setMachine(const QString &shaft, const QString &rolls)
{
    m_window->setText(QStringLiteral("txtmas"), shaft);
    m_window->setText(QStringLiteral("txtrolle"), rolls);
    for (const char *label : {"lbmas", "lbrolle"})
        m_window->setShown(QString::fromLatin1(label), true);
}

// The material chosen in the materials dialog of the material dialog.
void TestBendRadiusAdvice::pickMaterial(const QString &name)
{
    using namespace RefdataTesting;
    QWidget *materials = press(*m_window, "material", "frmm");
    QVERIFY(materials);
    click(materials, "werkstoffe");
    QWidget *table = openDialog(*m_window, "frmwerkstoff");
    QVERIFY(table);
    const QList<QStringList> rows = gridRows(table);
    const auto row
        = std::find_if(rows.cbegin(), rows.cend(), [&](const QStringList &row) { return row.value(0) == name; });
    QVERIFY2(row != rows.cend(), qPrintable(name));
    pickRow(table, int(row - rows.cbegin()));
    confirm(table);
    QCOMPARE(m_window->text(QStringLiteral("txtwerkstoff")), name);
}

void TestBendRadiusAdvice::changeYield(const QString &yield, bool byOk)
{
    using namespace RefdataTesting;
    const QString name = m_window->text(QStringLiteral("txtwerkstoff"));
    QWidget *materials = press(*m_window, "material", "frmm");
    QVERIFY(materials);
    click(materials, "werkstoffe");
    QWidget *table = openDialog(*m_window, "frmwerkstoff");
    QVERIFY(table);
    const QList<QStringList> rows = gridRows(table);
    const auto row
        = std::find_if(rows.cbegin(), rows.cend(), [&](const QStringList &row) { return row.value(0) == name; });
    QVERIFY2(row != rows.cend(), qPrintable(name));
    pickRow(table, int(row - rows.cbegin()));
    typeInto(table, "streckgrenze", yield);
    if (byOk) {
        confirm(table);
    } else {
        table->close();
        materials->close();
    }
    QCoreApplication::processEvents();
    const std::optional<Material> stored
        = MaterialTable().find(name, number(m_window->text(QStringLiteral("txtmat"))));
    QVERIFY(stored);
    QCOMPARE(stored->yield, number(yield));
}

FrmRadius *TestBendRadiusAdvice::openDescent()
{
    QTest::mouseClick(buttonOf("zustellung"), Qt::LeftButton);
    return m_window->bendRadiusDialog();
}

QString TestBendRadiusAdvice::advice(FrmRadius *dialog) const
{
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("advice"));
    return label && label->isVisible() ? label->text() : QString();
}

void TestBendRadiusAdvice::takeAndConfirm(FrmRadius *dialog)
{
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

QString TestBendRadiusAdvice::freshAdvice(const QString &radius)
{
    FrmRadius *dialog = openDescent();
    if (!dialog)
        return QStringLiteral("<no dialog>");
    RefdataTesting::typeInto(dialog, "radius", radius);
    const QString text = advice(dialog);
    dialog->close();
    return text;
}

// The direct adjustment the construction gives for a radius on the sheet's
// machine and rolls.
QString TestBendRadiusAdvice::descentFor(const QString &radius) const
{
    const NumberFormat format = NumberFormat::point();
    const DescentResult result = computeDescent(m_window->text(QStringLiteral("txtrolle")), radius,
                                                m_window->text(QStringLiteral("txtmas")), format);
    return writeDecimal4(result.q.Z, format);
}

void TestBendRadiusAdvice::wideRadiiFromTheTable_data()
{
    QTest::addColumn<QString>("material"); // its name in the materials table
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<double>("yield");      // the delivery's, on the simulated machine
    QTest::addColumn<QString>("trialAsked"); // one trial bent first without advice; empty: none
    for (const QString &wanted : {QStringLiteral("3600"), QStringLiteral("5000"), QStringLiteral("18000")}) {
        QTest::addRow("flat bar 50 x 8, %s", qPrintable(wanted)) << FlatBar << wanted << 235.0 << QString();
        QTest::addRow("tube 40 x 3, %s", qPrintable(wanted)) << SteelTube << wanted << 235.0 << QString();
    }
    QTest::newRow("flat bar, a trial of a stronger delivery, 18000")
        << FlatBar << QStringLiteral("18000") << 1.2 * 235 << QStringLiteral("2000");
    QTest::newRow("tube, a trial of a stronger delivery, 18000")
        << SteelTube << QStringLiteral("18000") << 1.2 * 235 << QStringLiteral("7000");
}

// The material chosen from the materials table, the radius typed, the advice
// taken and OK pressed: the radius to set is the model's (with the trial's
// own fit after a trial), the advice says how far the piece moves per 0.1 mm
// of descent, and the piece bent at the descent on the sheet on a ring
// roller simulated apart from the program lands within that band.
void TestBendRadiusAdvice::wideRadiiFromTheTable()
{
    QFETCH(QString, material);
    QFETCH(QString, wanted);
    QFETCH(double, yield);
    QFETCH(QString, trialAsked);
    setMachine(QStringLiteral("500"), QStringLiteral("60"));
    m_window->setText(QStringLiteral("txtbruecke"), QLocale().toString(Bridge));
    m_window->setText(QStringLiteral("txtabzug"), QLocale().toString(Deduction));
    for (const char *label : {"lbbruecke", "lbabzug"})
        m_window->setShown(QString::fromLatin1(label), true);
    pickMaterial(material);
    const double height = number(m_window->text(QStringLiteral("txtmat")));
    const std::optional<Material> table = MaterialTable().find(material, height);
    QVERIFY(table);
    const double wall = std::isfinite(table->section.wall) ? table->section.wall : 0;
    const RingRoller machine(500, 60, {height, wall, table->modulus, yield});
    const auto pieceOnTheSheet = [&] { return machine.released(number(m_window->text(QStringLiteral("txtdz")))); };

    if (!trialAsked.isEmpty()) {
        FrmRadius *dialog = openDescent();
        RefdataTesting::typeInto(dialog, "radius", trialAsked);
        QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        RefdataTesting::typeInto(m_window, "txtmw", gaugeReading(pieceOnTheSheet(), height));
        QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
        QCOMPARE(TrialLog(TrialBook::standardFile()).records().size(), 1);
    }
    const SpringbackEstimate::Fit fit
        = SpringbackEstimate::fit(*table, TrialLog(TrialBook::standardFile()).records(),
                                  {height, 500, 60, material});
    QCOMPARE(fit.trials, trialAsked.isEmpty() ? 0 : 1);

    FrmRadius *dialog = openDescent();
    RefdataTesting::typeInto(dialog, "radius", wanted);
    const QString shown = advice(dialog);
    const double half = height / 2;
    const double model = 1 / SpringbackModel::curvatureToBend(SpringbackModel::withYieldFactor(*table, fit.yieldFactor),
                                                              1 / (number(wanted) - half))
                         + half;
    // To the 0.01 mm the sheet writes, without trailing zeros.
    QString toSet = QString::number(std::round(model * 100) / 100, 'f', 2);
    while (toSet.endsWith(u'0'))
        toSet.chop(1);
    if (toSet.endsWith(u'.'))
        toSet.chop(1);
    QVERIFY2(shown.startsWith(QStringLiteral("ask for %1 mm to get %2 mm").arg(toSet, wanted)), qPrintable(shown));
    const double band = statedMove(shown);
    QVERIFY2(band > 0, qPrintable(shown));
    takeAndConfirm(dialog);
    QCOMPARE(m_window->text(QStringLiteral("txtrset")), toSet);
    const double piece = pieceOnTheSheet();
    QVERIFY2(std::abs(piece - number(wanted)) <= band,
             qPrintable(QStringLiteral("%1 at %2 of descent, band %3")
                            .arg(piece)
                            .arg(m_window->text(QStringLiteral("txtdz")))
                            .arg(band)));
}

void TestBendRadiusAdvice::adviceOfTheOldGroupIsNeverWritten_data()
{
    QTest::addColumn<QString>("change"); // "new", "machine", "rolls", "size", "kind"
    QTest::newRow("NEW, then aluminium 6060 40 x 2 from the table") << QStringLiteral("new");
    QTest::newRow("another shaft distance") << QStringLiteral("machine");
    QTest::newRow("other rolls") << QStringLiteral("rolls");
    QTest::newRow("another material size") << QStringLiteral("size");
    QTest::newRow("another material kind typed") << QStringLiteral("kind");
}

// Advice taken for S235 tube 40 x 3 at 1200 mm (1102.15 mm to set), then the
// change while the dialog is open: its advice is what a fresh dialog
// advises, and OK sets the descent for 1200 itself with no radius to set.
void TestBendRadiusAdvice::adviceOfTheOldGroupIsNeverWritten()
{
    QFETCH(QString, change);
    setMachine(QStringLiteral("500"), QStringLiteral("60"));
    pickMaterial(SteelTube);
    QPointer<FrmRadius> dialog = openDescent();
    QVERIFY(dialog);
    RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1200"));
    QVERIFY2(advice(dialog).startsWith(QStringLiteral("ask for 1102.15 mm to get 1200 mm")),
             qPrintable(advice(dialog)));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    QVERIFY(dialog->adviceInForce());
    QVERIFY2(advice(dialog).contains(QStringLiteral("1102.15")), qPrintable(advice(dialog)));

    if (change == u"new") {
        QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton);
        QVERIFY(!dialog || !dialog->adviceInForce());
        setMachine(QStringLiteral("500"), QStringLiteral("60"));
        pickMaterial(AluminiumTube);
    } else if (change == u"machine") {
        setMachine(QStringLiteral("700"), QStringLiteral("60"));
    } else if (change == u"rolls") {
        setMachine(QStringLiteral("500"), QStringLiteral("80"));
    } else if (change == u"size") {
        m_window->setText(QStringLiteral("txtmat"), QStringLiteral("42.4"));
    } else {
        m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 x 3 of the other mill"));
    }
    if (!dialog) // closed by the change: nothing of the old group can be written
        return;
    QCOMPARE(m_window->bendRadiusDialog(), dialog.data());
    QVERIFY(!dialog->adviceInForce());
    const QString shown = advice(dialog);
    QVERIFY2(!shown.contains(QStringLiteral("the descent is set for")), qPrintable(shown));

    // OK in the still-open dialog: the descent for 1200 itself, no radius to set.
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!m_window->bendRadiusDialog());
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), QStringLiteral("1200"));
    QCOMPARE(m_window->text(QStringLiteral("txtrset")), QString());
    QVERIFY(!m_window->isShown(QStringLiteral("txtrset")));
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), descentFor(QStringLiteral("1200")));

    // The advice the open dialog showed after the change is the one a fresh
    // dialog gives for the new group; taken there, it is the one written.
    QCOMPARE(freshAdvice(QStringLiteral("1200")), shown);
    if (change != u"new")
        return;
    // The table's aluminium hardens from its first plastic strain (its rounded
    // curve: Rp0.2 150, Rm 195, n 16); a section cut into cells with that
    // curve gives 1013.81 mm to set (1029.61 on a plateau at 150).
    QVERIFY2(shown.startsWith(QStringLiteral("ask for 1013.81 mm to get 1200 mm")), qPrintable(shown));
    dialog = openDescent();
    RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1200"));
    takeAndConfirm(dialog);
    QCOMPARE(m_window->text(QStringLiteral("txtrset")), QStringLiteral("1013.81"));
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), descentFor(QStringLiteral("1013.81")));
}

void TestBendRadiusAdvice::adviceOfOldFiguresIsNeverWritten_data()
{
    QTest::addColumn<bool>("taken");  // the advice taken before the table is edited
    QTest::addColumn<bool>("byOk");   // the materials dialog left by OK, else closed
    QTest::newRow("taken, the table left by OK") << true << true;
    QTest::newRow("taken, the table closed") << true << false;
    QTest::newRow("shown, the table left by OK") << false << true;
    QTest::newRow("shown, the table closed") << false << false;
}

// Advice for S235 tube 40 x 3 at 1200 mm, then its yield strength changed
// to 355 in the materials table while the dialog is open: OK never writes
// the radius to set of the old figure. It writes the one the new figure
// gives once that advice is taken, and the piece of a 355 delivery bent at
// the descent on the sheet comes out at 1200 on the simulated machine.
void TestBendRadiusAdvice::adviceOfOldFiguresIsNeverWritten()
{
    QFETCH(bool, taken);
    QFETCH(bool, byOk);
    setMachine(QStringLiteral("500"), QStringLiteral("60"));
    pickMaterial(SteelTube);
    QPointer<FrmRadius> dialog = openDescent();
    QVERIFY(dialog);
    RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1200"));
    QVERIFY2(advice(dialog).startsWith(QStringLiteral("ask for 1102.15 mm to get 1200 mm")),
             qPrintable(advice(dialog)));
    auto *take = dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen"));
    auto *ok = dialog->findChild<CommandButton *>(QStringLiteral("Command1"));
    if (taken)
        QTest::mouseClick(take, Qt::LeftButton);
    QCOMPARE(dialog->adviceInForce(), taken);

    changeYield(QStringLiteral("355"), byOk);
    QVERIFY(dialog);
    if (taken) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        // The button takes only what the figures give now.
        QTest::mouseClick(take, Qt::LeftButton);
        if (!dialog->adviceInForce())
            QTest::mouseClick(take, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    QVERIFY(m_window->text(QStringLiteral("txtrset")) != QStringLiteral("1102.15"));
    QVERIFY(m_window->text(QStringLiteral("txtdz")) != descentFor(QStringLiteral("1102.15")));
    if (m_window->bendRadiusDialog()) { // OK refused the old advice: take the new one
        takeAndConfirm(dialog);
    } else if (m_window->text(QStringLiteral("txtrset")).isEmpty()) {
        // The advice was dropped before OK: the descent for 1200 itself.
        QCOMPARE(m_window->text(QStringLiteral("txtdz")), descentFor(QStringLiteral("1200")));
        dialog = openDescent();
        RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1200"));
        takeAndConfirm(dialog);
    }
    QVERIFY(!m_window->bendRadiusDialog());

    // The model's radius to set at yield 355, worked out here.
    const double height = 40;
    const std::optional<Material> table = MaterialTable().find(SteelTube, height);
    QVERIFY(table);
    const double half = height / 2;
    const double model = 1 / SpringbackModel::curvatureToBend(*table, 1 / (1200 - half)) + half;
    QCOMPARE(m_window->text(QStringLiteral("txtrset")), QString::number(std::round(model * 100) / 100, 'f', 2));
    const RingRoller machine(500, 60, {height, table->section.wall, table->modulus, 355});
    const double piece = machine.released(number(m_window->text(QStringLiteral("txtdz"))));
    QVERIFY2(std::abs(piece - 1200) < 12, qPrintable(QString::number(piece)));
}

void TestBendRadiusAdvice::aRecordWithoutAModelSaysWhy_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("why");

    QTest::newRow("a wall of half the height") << QStringLiteral("210000, 235, 'tube', 40, 20")
                                               << QStringLiteral("its wall is at least half its height");
    QTest::newRow("E typed in GPa") << QStringLiteral("210, 235, 'tube', 40, 3") << QStringLiteral("E = 210 N/mm");
    QTest::newRow("no yield strength") << QStringLiteral("210000, NULL, 'tube', 40, 3")
                                       << QStringLiteral("it has no yield strength");
}

// A record of the materials table whose figures or sizes give no model, on
// the sheet by its name and size as the operator typed them: the bend
// radius dialog says why there is no estimate instead of nothing.
void TestBendRadiusAdvice::aRecordWithoutAModelSaysWhy()
{
    QFETCH(QString, values);
    QFETCH(QString, why);

    const ReferenceTable table(TableDefinitions::materials());
    QVERIFY2(table.model(), qPrintable(table.problem()));
    RefdataTesting::execute(QStringLiteral("werkstoff.mdb"),
                            QStringLiteral("INSERT INTO werkstoff (name, \"modulus E\", \"yield strength\", section, "
                                           "height, wall) VALUES ('odd tube', %1)")
                                .arg(values));
    setMachine(QStringLiteral("500"), QStringLiteral("60"));
    m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("odd tube"));
    m_window->setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    const QString text = freshAdvice(QStringLiteral("1200"));
    QVERIFY2(text.contains(QStringLiteral("no estimate for odd tube")), qPrintable(text));
    QVERIFY2(text.contains(why), qPrintable(text));
}

void TestBendRadiusAdvice::setUpTheTube()
{
    setMachine(QStringLiteral("500"), QStringLiteral("60"));
    m_window->setText(QStringLiteral("txtbruecke"), QLocale().toString(Bridge));
    m_window->setText(QStringLiteral("txtabzug"), QLocale().toString(Deduction));
    for (const char *label : {"lbbruecke", "lbabzug"})
        m_window->setShown(QString::fromLatin1(label), true);
    pickMaterial(SteelTube);
}

double TestBendRadiusAdvice::bendTrial(const RingRoller &machine, const QString &radius, QString *shown)
{
    FrmRadius *dialog = openDescent();
    if (!dialog)
        return NAN;
    RefdataTesting::typeInto(dialog, "radius", radius);
    *shown = advice(dialog);
    takeAndConfirm(dialog);
    const double piece = machine.released(number(m_window->text(QStringLiteral("txtdz"))));
    RefdataTesting::typeInto(m_window, "txtmw", gaugeReading(piece, 40));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    return piece;
}

void TestBendRadiusAdvice::adviceFollowsTheDelivery_data()
{
    QTest::addColumn<double>("yieldA"); // the deliveries' yield strengths on the simulated machine
    QTest::addColumn<double>("yieldB");
    QTest::addColumn<QString>("typedB");  // delivery B as typed for its second piece
    QTest::addColumn<QString>("nextRadius");
    QTest::newRow("A 15 % strong, B 8 % weak, next at 1000") << 1.15 * 235 << 0.92 * 235 << "B-2211" << "1000";
    QTest::newRow("next at 600") << 1.15 * 235 << 0.92 * 235 << "B-2211" << "600";
    QTest::newRow("next at 2500") << 1.15 * 235 << 0.92 * 235 << "B-2211" << "2500";
    QTest::newRow("B typed again in other case with blanks") << 1.15 * 235 << 0.92 * 235 << "  b-2211 " << "1500";
    QTest::newRow("A weak, B strong") << 0.95 * 235 << 1.2 * 235 << "B-2211" << "1200";
}

// Three pieces of delivery A, then delivery B typed on the sheet: its first
// piece is advised from A's trials and says so; once B has a trial, the
// advice comes from it alone, and the next piece of B on the simulated
// machine lands within 0.5 %. Advised from all four trials (A's median),
// it would land further off.
void TestBendRadiusAdvice::adviceFollowsTheDelivery()
{
    QFETCH(double, yieldA);
    QFETCH(double, yieldB);
    QFETCH(QString, typedB);
    QFETCH(QString, nextRadius);
    setUpTheTube();
    const RingRoller machineA(500, 60, {40, 3, 210000, yieldA});
    const RingRoller machineB(500, 60, {40, 3, 210000, yieldB});
    QString shown;
    RefdataTesting::typeInto(m_window, "txtcharge", QStringLiteral("A-1187"));
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("lbcharge"))->isVisible());
    for (const char *radius : {"800", "1000", "1200"})
        bendTrial(machineA, QString::fromLatin1(radius), &shown);
    QVERIFY2(shown.contains(QStringLiteral("corrected by 2 trials of delivery A-1187")), qPrintable(shown));

    RefdataTesting::typeInto(m_window, "txtcharge", QStringLiteral("B-2211"));
    const double first = bendTrial(machineB, QStringLiteral("1000"), &shown);
    QVERIFY2(shown.contains(QStringLiteral("no trial of delivery B-2211 yet: estimate from ")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("corrected by 3 earlier trials, \u00b1 ")), qPrintable(shown));
    QVERIFY2(std::abs(first / 1000 - 1) > 0.005, qPrintable(QString::number(first))); // A's fit does not suit B

    RefdataTesting::typeInto(m_window, "txtcharge", typedB);
    const double next = bendTrial(machineB, nextRadius, &shown);
    QVERIFY2(shown.contains(QStringLiteral("corrected by 1 trial of delivery %1").arg(typedB.trimmed())), qPrintable(shown));
    QVERIFY2(std::abs(next / number(nextRadius) - 1) <= 0.005,
             qPrintable(QStringLiteral("%1 for %2").arg(next).arg(nextRadius)));

    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 5);
    QCOMPARE(records[0].delivery, typedB.trimmed());
    QCOMPARE(records[1].delivery, QStringLiteral("B-2211"));
    QCOMPARE(records[4].delivery, QStringLiteral("A-1187"));

    // The same trials without the deliveries told apart: the median is A's,
    // and B's piece would miss.
    const std::optional<Material> table = MaterialTable().find(SteelTube, 40);
    QVERIFY(table);
    QList<TrialRecord> mixed = records.mid(1);
    const SpringbackEstimate::Fit all = SpringbackEstimate::fit(*table, mixed, {40, 500, 60, SteelTube});
    const double half = 20;
    const double toSet = 1 / SpringbackModel::curvatureToBend(SpringbackModel::withYieldFactor(*table, all.yieldFactor),
                                                              1 / (number(nextRadius) - half))
                         + half;
    const double unmindful = machineB.released(number(descentFor(QString::number(toSet, 'f', 2))));
    QVERIFY2(std::abs(unmindful / number(nextRadius) - 1) > 0.005, qPrintable(QString::number(unmindful)));
}

void TestBendRadiusAdvice::deliveryChangedWhileTheDialogIsOpen_data()
{
    QTest::addColumn<QString>("change"); // "other", "case", "empty", "new"
    QTest::newRow("another delivery typed") << QStringLiteral("other");
    QTest::newRow("the same delivery in other case and blanks") << QStringLiteral("case");
    QTest::newRow("the delivery cleared") << QStringLiteral("empty");
    QTest::newRow("NEW") << QStringLiteral("new");
}

// Trials of two deliveries; the advice of one taken in the open dialog,
// then the delivery on the sheet changed: the dialog's advice is a fresh
// dialog's for the sheet as it is now, and advice of the other delivery is
// never written.
void TestBendRadiusAdvice::deliveryChangedWhileTheDialogIsOpen()
{
    QFETCH(QString, change);
    setUpTheTube();
    const RingRoller strong(500, 60, {40, 3, 210000, 1.2 * 235});
    const RingRoller weak(500, 60, {40, 3, 210000, 0.9 * 235});
    QString shown;
    RefdataTesting::typeInto(m_window, "txtcharge", QStringLiteral("H1"));
    bendTrial(strong, QStringLiteral("1000"), &shown);
    RefdataTesting::typeInto(m_window, "txtcharge", QStringLiteral("H2"));
    bendTrial(weak, QStringLiteral("1000"), &shown);

    QPointer<FrmRadius> dialog = openDescent();
    QVERIFY(dialog);
    RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1000"));
    const QString ofH2 = advice(dialog);
    QVERIFY2(ofH2.contains(QStringLiteral("corrected by 1 trial of delivery H2")), qPrintable(ofH2));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    QVERIFY(dialog->adviceInForce());

    if (change == u"new") {
        QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton);
        QVERIFY(!dialog || !dialog->adviceInForce());
        QCOMPARE(m_window->text(QStringLiteral("txtcharge")), QString());
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("lbcharge"))->isVisible());
        return;
    }
    const QString typed = change == u"other" ? QStringLiteral("H1") : change == u"case" ? QStringLiteral(" h2  ") : QString();
    RefdataTesting::typeInto(m_window, "txtcharge", typed);
    QVERIFY(dialog);
    const QString now = advice(dialog);
    if (change == u"case") {
        // The same delivery: the same advice, named as the sheet has it now.
        QCOMPARE(now.section(u'\n', 0, 0), ofH2.section(u'\n', 0, 0));
        QVERIFY2(now.contains(QStringLiteral("corrected by 1 trial of delivery h2")), qPrintable(now));
        return;
    }
    QVERIFY2(now != ofH2, qPrintable(now));
    if (change == u"other")
        QVERIFY2(now.contains(QStringLiteral("corrected by 1 trial of delivery H1")), qPrintable(now));
    else
        QVERIFY2(now.contains(QStringLiteral("corrected by 2 trials")) && !now.contains(QStringLiteral("delivery")),
                 qPrintable(now));
    QVERIFY(!dialog->adviceInForce());
    const QString fresh = [&] {
        dialog->close();
        return freshAdvice(QStringLiteral("1000"));
    }();
    QCOMPARE(fresh, now);
}

ARCOVAN_GUI_TEST_MAIN(TestBendRadiusAdvice)
#include "tst_bendradiusadvice.moc"
