#include "frmversuche.h"
#include "grouptrial.h"
#include "guitest.h"
#include "job.h"
#include "memoryjobsheet.h"
#include "outputtarget.h"
#include "ringroller.h"
#include "springbackestimate.h"
#include "trialbends.h"
#include "trialplot.h"
#include "trialplotdata.h"
#include "trialprint.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLineEdit>
#include <QChartView>
#include <QDir>
#include <QHash>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScatterSeries>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(Material)

namespace {

constexpr double E = 210000;

// The job's group: S235 tube 40 x 3 on a machine of 500 mm shaft distance
// with rolls of 60 mm radius.
const Springback::Combination Group{40, 500, 60, QStringLiteral("S235 tube 40 \u00d7 3")};

Material tube40x3()
{
    return {Group.materialName, E, 235, {Section::Kind::Tube, 40, Section::None, 3}};
}

Material flatBar50x8()
{
    return {QStringLiteral("S235 flat bar 50 \u00d7 8"), E, 235, {Section::Kind::FlatBar, 8, Section::None, Section::None}};
}

Springback::Combination groupOf(const Material &material)
{
    return {material.section.height, Group.shaftDistance, Group.rolls, material.name};
}

// The simulated machine bent to a radius: the descent of that arc between
// the lower rolls, S = R + Rr - sqrt((R + Rr)² - M²), Z = S M / (M + Rr).
double descentOf(double radius)
{
    const double half = Group.shaftDistance / 2;
    const double d = radius + Group.rolls;
    return (d - std::sqrt(d * d - half * half)) * half / (half + Group.rolls);
}

RingRoller machineFor(const Material &material, double yield)
{
    const double wall = std::isfinite(material.section.wall) ? material.section.wall : 0;
    return RingRoller(Group.shaftDistance, Group.rolls, {material.section.height, wall, material.modulus, yield});
}

// The springback in 1/m of a piece bent to the radius on the simulated
// machine: the curvature its centre line loses.
double simulatedSpringback(const RingRoller &machine, double height, double radius)
{
    const double released = machine.released(descentOf(radius));
    const double kept = std::isinf(released) ? 0 : 1 / (released - height / 2);
    return (1 / (radius - height / 2) - kept) * 1000;
}

// Pages of a PDF as Qt writes it: one page object each.
int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) + int(pdf.count("/Type /Page "));
}

// Trials of the group numbered by their order, K1X the oldest, taken at one
// time where a time is given.
QList<TrialRecord> numberedTrials(int count, const QString &delivery = {}, const QDateTime &taken = {})
{
    QList<TrialRecord> trials;
    for (int i = 0; i < count; ++i) {
        TrialRecord trial = groupTrial(Group, 900 + i, 990 + 1.1 * i, delivery);
        trial.order = QStringLiteral("K%1X").arg(i + 1);
        trial.taken = taken;
        trials.append(trial);
    }
    return trials;
}

// The window printed into a PDF file; under load the progress dialog may
// show: it runs to the end.
bool printedWith(FrmVersuche *window, QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    GuiTest::answerNextModal(GuiTest::progressRuns());
    const bool printed = window->printTo(printer);
    GuiTest::answerNextModal(nullptr);
    return printed;
}

} // namespace

// The plot of the trial bends window: the trials' springback against a
// hand calculation, the model's curve against a simulated machine, the
// deliveries apart, what it says when something is missing; its picture
// written as PNG and SVG, and plot and list printed.
class TestTrialPlot : public GuiTestCase
{
    Q_OBJECT

private slots:
    void springbackOfTrials_data();
    void springbackOfTrials();
    void modelAgainstSimulatedMachine_data();
    void modelAgainstSimulatedMachine();
    void fitFollowsAStrongerDelivery_data();
    void fitFollowsAStrongerDelivery();
    void deliveriesApart_data();
    void deliveriesApart();
    void deliveriesInTheLegend();
    void fitOfTheJobsDelivery_data();
    void curvesOfTwoMaterialsApart();
    void fitOfADeliveryBelowThePlottedTrials();
    void deliveryShownAsTyped();
    void windowFollowsTheSheetsDelivery();
    void fitOfTheJobsDelivery();
    void whatIsMissing_data();
    void whatIsMissing();
    void bandWithoutTrials();
    void otherGroupsLeftOut();
    void pictureWritten_data();
    void pictureWritten();
    void pictureNotWritten_data();
    void pictureNotWritten();
    void pictureGoesOnlyToAFile_data();
    void pictureGoesOnlyToAFile();
    void printedToPdf_data();
    void printedToPdf();
    void printedTitlesApart_data();
    void printedTitlesApart();
    void smallPaper_data();
    void smallPaper();
    void wideFigureLate();
    void plotFollowsTheLog();
    void yearsOfTrials();
    void printStopped();

private:
    struct Window
    {
        MemoryJobSheet sheet;
        std::unique_ptr<TrialBends> bends;
        QWidget main;
        FrmVersuche *window = nullptr;
        ~Window() { delete window; }
    };
    std::unique_ptr<Window> openWindow(const QList<TrialRecord> &logged, bool withMaterial = true);
    // The log with this many trials of the group, written in SQL.
    bool fillLog(int trials);
};

void TestTrialPlot::springbackOfTrials_data()
{
    QTest::addColumn<double>("material");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("achieved");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("springback");
    // By hand: 1/(set - T/2) - 1/(achieved - T/2), times 1000, to 0.0001.
    // 1/980 - 1/1080 = 100 / 1,058,400
    QTest::newRow("tube 40, set 1000, reached 1100") << 40.0 << 1000.0 << 1000.0 << 1100.0 << 1000.0 << 0.0945;
    // 1/578.8 - 1/590.8 = 12 / 341,955.04
    QTest::newRow("tube 42.4, set 600, reached 612") << 42.4 << 600.0 << 620.0 << 612.0 << 600.0 << 0.0351;
    // An older record without the radius set: the radius asked stands in;
    // 1/2490 - 1/2590 = 100 / 6,449,100
    QTest::newRow("older record, radius asked") << 20.0 << double(NAN) << 2500.0 << 2600.0 << 2500.0 << 0.0155;
}

void TestTrialPlot::springbackOfTrials()
{
    QFETCH(double, material);
    QFETCH(double, set);
    QFETCH(double, asked);
    QFETCH(double, achieved);
    QFETCH(double, radius);
    QFETCH(double, springback);
    const Springback::Combination group{material, 500, 60, QStringLiteral("kind")};
    TrialRecord trial = groupTrial(group, set, achieved);
    trial.radiusAsked = asked;
    TrialRecord unread = groupTrial(group, set, NAN); // no reading: left out
    const TrialPlotData data(group, {trial, unread}, std::nullopt, QString());
    QCOMPARE(data.current().size(), 1);
    QCOMPARE(data.current()[0].x(), radius);
    QVERIFY2(std::abs(data.current()[0].y() - springback) < 1e-9, qPrintable(QString::number(data.current()[0].y())));
    QCOMPARE(data.leftOut(), 1);
}

void TestTrialPlot::modelAgainstSimulatedMachine_data()
{
    QTest::addColumn<Material>("material");
    QTest::newRow("tube 40 x 3") << tube40x3();
    QTest::newRow("flat bar 8 high") << flatBar50x8();
}

// The table's curve, point by point, against the simulated machine with
// the table's yield strength: the springback a piece bent to that radius
// loses there.
void TestTrialPlot::modelAgainstSimulatedMachine()
{
    QFETCH(Material, material);
    const Springback::Combination group = groupOf(material);
    const TrialPlotData data(group, {}, material, QString());
    QVERIFY(data.hasModel());
    QVERIFY(data.nominal().size() > 20);
    const RingRoller machine = machineFor(material, material.yield);
    for (const QPointF &point : data.nominal()) {
        const double simulated = simulatedSpringback(machine, material.section.height, point.x());
        QVERIFY2(std::abs(point.y() / simulated - 1) < 2e-3,
                 qPrintable(QStringLiteral("at %1 mm: %2 against %3").arg(point.x()).arg(point.y()).arg(simulated)));
    }
}

void TestTrialPlot::fitFollowsAStrongerDelivery_data()
{
    QTest::addColumn<Material>("material");
    QTest::addColumn<double>("yield"); // the delivery's, on the simulated machine
    QTest::newRow("tube, 15 % stronger") << tube40x3() << 270.25;
    QTest::newRow("flat bar, 10 % weaker") << flatBar50x8() << 211.5;
}

// Trials of a delivery stronger or weaker than the table, bent at three
// radii on the simulated machine: the fitted curve runs with that
// delivery's springback at radii between and beyond them, the table's
// curve does not; the band holds the fit.
void TestTrialPlot::fitFollowsAStrongerDelivery()
{
    QFETCH(Material, material);
    QFETCH(double, yield);
    const Springback::Combination group = groupOf(material);
    const RingRoller machine = machineFor(material, yield);
    QList<TrialRecord> trials;
    for (const double set : {600.0, 900.0, 1400.0}) {
        const double released = machine.released(descentOf(set));
        trials.append(groupTrial(group, set, released));
    }
    const TrialPlotData data(group, trials, material, QString());
    QCOMPARE(data.fit().trials, 3);
    QVERIFY(std::abs(data.fit().factor - yield / material.yield) < 0.01);
    QVERIFY(!data.fitted().isEmpty());
    for (const QPointF &point : data.fitted()) {
        const double simulated = simulatedSpringback(machine, material.section.height, point.x());
        QVERIFY2(std::abs(point.y() / simulated - 1) < 5e-3,
                 qPrintable(QStringLiteral("at %1 mm: %2 against %3").arg(point.x()).arg(point.y()).arg(simulated)));
    }
    const QPointF nominal = data.nominal()[data.nominal().size() / 2];
    const double simulated = simulatedSpringback(machine, material.section.height, nominal.x());
    QVERIFY(std::abs(nominal.y() / simulated - 1) > 0.03);
    // The trials agree: the band is narrow, about the fitted curve.
    QCOMPARE(data.bandLow().size(), data.fitted().size());
    for (qsizetype i = 0; i < data.fitted().size(); ++i) {
        QVERIFY(data.bandLow()[i].y() <= data.fitted()[i].y() + 1e-12);
        QVERIFY(data.bandHigh()[i].y() >= data.fitted()[i].y() - 1e-12);
    }
}

void TestTrialPlot::deliveriesApart_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("others");
    QTest::newRow("the job names none: every trial") << QString() << 6 << 0;
    QTest::newRow("A") << QStringLiteral("A") << 3 << 3;
    QTest::newRow("a with blanks") << QStringLiteral("  a ") << 3 << 3;
    QTest::newRow("B") << QStringLiteral("B") << 2 << 4;
    QTest::newRow("a new one") << QStringLiteral("C-17") << 0 << 6;
}

// Trials of deliveries "A", " a " (the same), "a" again, "B" twice and
// one without: those of the job's delivery apart from the others.
void TestTrialPlot::deliveriesApart()
{
    QFETCH(QString, delivery);
    QFETCH(int, current);
    QFETCH(int, others);
    QList<TrialRecord> trials;
    const QStringList deliveries{QStringLiteral("A"), QStringLiteral(" a "), QStringLiteral("a"), QStringLiteral("B"),
                                 QStringLiteral("B"), QString()};
    for (qsizetype i = 0; i < deliveries.size(); ++i)
        trials.append(groupTrial(Group, 800 + 100 * double(i), 880 + 110 * double(i), deliveries[i]));
    const TrialPlotData data(Group, trials, tube40x3(), delivery);
    QCOMPARE(data.current().size(), current);
    QCOMPARE(data.others().size(), others);
    QCOMPARE(data.delivery(), delivery.trimmed());
}

// The plot itself: the job's delivery filled, the others hollow, each
// named in the legend; a series without points has no place in it.
void TestTrialPlot::deliveriesInTheLegend()
{
    const QList<TrialRecord> trials{groupTrial(Group, 900, 990, QStringLiteral("H 5820")),
                                    groupTrial(Group, 1500, 1700, QStringLiteral("H 5820")),
                                    groupTrial(Group, 1200, 1290, QStringLiteral("H 4711"))};
    TrialPlot plot;
    plot.resize(800, 500);
    plot.show(TrialPlotData(Group, trials, tube40x3(), QStringLiteral("h 5820 ")));
    QStringList shown;
    QHash<QString, QBrush> brushes;
    for (QAbstractSeries *series : plot.chart()->series()) {
        if (!series->isVisible())
            continue;
        shown << series->name();
        if (auto *scatter = qobject_cast<QScatterSeries *>(series))
            brushes.insert(series->name(), scatter->brush());
    }
    // The fit is of the job's delivery alone: its two trials show no spread.
    QCOMPARE(shown, QStringList({QStringLiteral("model (table)"), QStringLiteral("model (2 trials)"),
                                 QStringLiteral("other deliveries"), QStringLiteral("delivery h 5820")}));
    QCOMPARE(brushes.value(QStringLiteral("other deliveries")).color(), QColor(Qt::white));
    QVERIFY(brushes.value(QStringLiteral("delivery h 5820")).color() != QColor(Qt::white));
    if (!qEnvironmentVariableIsEmpty("TRIALPLOT_KEEP"))
        plot.picture(QSize(800, 500)).save(qEnvironmentVariable("TRIALPLOT_KEEP") + QStringLiteral("/deliveries.png"));
}

// The fitted curve is the advice's: the job's delivery's own trials where
// it has some, else every delivery's with the spread between them as band.
void TestTrialPlot::fitOfTheJobsDelivery_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<QList<int>>("used"); // the trials of the list that tell the factor
    QTest::addColumn<bool>("band");
    QTest::newRow("none on the job: all three") << QString() << QList<int>{0, 1, 2} << true;
    QTest::newRow("B: its own one") << QStringLiteral(" b ") << QList<int>{1} << false;
    QTest::newRow("A: its own two") << QStringLiteral("A") << QList<int>{0, 2} << false;
    QTest::newRow("C, no trial yet: all, the deliveries' band") << QStringLiteral("C") << QList<int>{0, 1, 2} << true;
}

void TestTrialPlot::fitOfTheJobsDelivery()
{
    QFETCH(QString, delivery);
    QFETCH(QList<int>, used);
    QFETCH(bool, band);
    // B springs back far more than A: a stronger heat.
    const QList<TrialRecord> trials{groupTrial(Group, 1000, 1080, QStringLiteral("A")),
                                    groupTrial(Group, 1000, 1200, QStringLiteral("B")),
                                    groupTrial(Group, 1000, 1085, QStringLiteral("A"))};
    QList<TrialRecord> chosen;
    for (int i : std::as_const(used))
        chosen.append(trials[i]);
    const TrialPlotData::Fit fit = TrialPlotData::fitOf(tube40x3(), trials, Group, delivery);
    QCOMPARE(fit.trials, int(used.size()));
    QCOMPARE(fit.factor, SpringbackEstimate::fit(tube40x3(), chosen, Group).yieldFactor);
    QCOMPARE(std::isfinite(fit.low) && std::isfinite(fit.high), band);
    if (delivery == u"C") { // the band runs from A's factor to B's
        QCOMPARE(fit.low, SpringbackEstimate::fit(tube40x3(), {trials[0], trials[2]}, Group).yieldFactor);
        QCOMPARE(fit.high, SpringbackEstimate::fit(tube40x3(), {trials[1]}, Group).yieldFactor);
    }
}

// The curves' points are kept from one refresh to the next: another
// material at the same radii and factor has its own springback.
void TestTrialPlot::curvesOfTwoMaterialsApart()
{
    Material weaker = tube40x3();
    Material stronger = weaker;
    stronger.yield = 355;
    for (const Material &material : {weaker, stronger, weaker}) {
        const RingRoller machine = machineFor(material, material.yield);
        for (const double radius : {800.0, 1600.0}) {
            const double drawn = TrialPlotData::modelSpringback(material, 1, radius);
            const double simulated = simulatedSpringback(machine, material.section.height, radius);
            QVERIFY2(std::abs(drawn / simulated - 1) < 2e-3,
                     qPrintable(QStringLiteral("yield %1 at %2 mm: %3 against %4")
                                    .arg(material.yield)
                                    .arg(radius)
                                    .arg(drawn)
                                    .arg(simulated)));
        }
    }
}

// The job's delivery's only trial lies below the newest trials the plot
// shows: the fitted curve is still the advice's, from that trial alone.
void TestTrialPlot::fitOfADeliveryBelowThePlottedTrials()
{
    QList<TrialRecord> logged{groupTrial(Group, 1000, 1200, QStringLiteral("B"))};
    for (int i = 0; i < TrialPlotData::TrialsShown + 10; ++i)
        logged.append(groupTrial(Group, 1000, 1080, QStringLiteral("A")));
    auto window = openWindow(logged);
    QVERIFY(window->window);
    const auto fittedName = [&] {
        for (QAbstractSeries *series : window->window->findChild<QChartView *>(QStringLiteral("plot"))->chart()->series()) {
            if (series->isVisible() && series->name().startsWith(QStringLiteral("model (")) && series->name() != u"model (table)")
                return series->name();
        }
        return QString();
    };
    QCOMPARE(fittedName(), QStringLiteral("model (25 trials)"));
    window->sheet.setText(QStringLiteral("txtcharge"), QStringLiteral("b"));
    window->window->refresh();
    QCOMPARE(fittedName(), QStringLiteral("model (1 trial)"));
}

// The legend reads rich text: a delivery with markup shows as typed.
void TestTrialPlot::deliveryShownAsTyped()
{
    const QString typed = QStringLiteral("<h1>H</h1><img src=x>");
    TrialPlot plot;
    plot.show(TrialPlotData(Group, {groupTrial(Group, 1000, 1100, typed)}, tube40x3(), typed));
    QStringList names;
    for (QAbstractSeries *series : plot.chart()->series())
        names << series->name();
    QVERIFY2(names.contains(QStringLiteral("delivery &lt;h1&gt;H&lt;/h1&gt;&lt;img src=x&gt;")), qPrintable(names.join(u'|')));
}

// The delivery box shows what the sheet names when the operator comes
// back to the window, and a box left as shown writes nothing back.
void TestTrialPlot::windowFollowsTheSheetsDelivery()
{
    auto window = openWindow({groupTrial(Group, 1000, 1100, QStringLiteral("A"))});
    window->sheet.setText(QStringLiteral("txtcharge"), QStringLiteral("A"));
    window->window->refresh();
    auto *box = window->window->findChild<QComboBox *>(QStringLiteral("charge"));
    QVERIFY(box);
    QCOMPARE(box->currentText(), QStringLiteral("A"));
    window->sheet.setText(QStringLiteral("txtcharge"), QStringLiteral("C")); // typed on the sheet
    emit box->lineEdit()->editingFinished(); // the box left without a key typed
    QCOMPARE(window->sheet.text(QStringLiteral("txtcharge")), QStringLiteral("C"));
    // To the main window and back.
    window->main.show();
    window->main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window->main));
    window->window->show();
    window->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->window));
    QTRY_COMPARE(box->currentText(), QStringLiteral("C"));
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("D"));
    emit box->lineEdit()->editingFinished();
    QCOMPARE(window->sheet.text(QStringLiteral("txtcharge")), QStringLiteral("D"));
}

void TestTrialPlot::whatIsMissing_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("trials");
    QTest::addColumn<int>("material"); // 0 none, 1 usable, 2 without modulus
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("note");
    QTest::newRow("trials and material") << true << true << 1 << true << QString();
    QTest::newRow("no material") << true << true << 0 << false
                                 << "trials only: no material of this name and size in the materials table";
    QTest::newRow("a material without E")
        << true << true << 2 << false << QStringLiteral("trials only: the figures of %1 in the materials table give no model").arg(Group.materialName);
    QTest::newRow("no trials") << true << false << 1 << true << "the model only: no trials of this group yet";
    QTest::newRow("nothing") << true << false << 0 << false
                             << "nothing to plot: no trials of this group yet, and no material of this name and size in "
                                "the materials table";
    QTest::newRow("no machine on the sheet") << false << true << 1 << false
                                             << "no plot: the job sheet has no material size, machine and rolls yet";
}

void TestTrialPlot::whatIsMissing()
{
    QFETCH(bool, complete);
    QFETCH(bool, trials);
    QFETCH(int, material);
    QFETCH(bool, model);
    QFETCH(QString, note);
    Springback::Combination group = Group;
    if (!complete)
        group.shaftDistance = NAN;
    QList<TrialRecord> records;
    if (trials)
        records = {groupTrial(Group, 1000, 1100), groupTrial(Group, 1500, 1700)};
    std::optional<Material> table;
    if (material > 0)
        table = tube40x3();
    if (material == 2)
        table->modulus = NAN;
    const TrialPlotData data(group, records, table, QString());
    QCOMPARE(data.note(), note);
    QCOMPARE(data.hasModel(), model);
    QCOMPARE(data.hasTrials(), trials && complete);
    QCOMPARE(data.fitted().isEmpty(), !(model && trials));
}

// Without trials the band is the table's yield strength within 15 %: at
// each radius the springback the simulated machine gives a piece of 0.85
// and 1.15 times the yield strength.
void TestTrialPlot::bandWithoutTrials()
{
    const Material material = tube40x3();
    const TrialPlotData data(Group, {}, material, QString());
    QVERIFY(!data.bandLow().isEmpty());
    const RingRoller weak = machineFor(material, 0.85 * 235);
    const RingRoller strong = machineFor(material, 1.15 * 235);
    for (qsizetype i = 0; i < data.bandLow().size(); i += 10) {
        const double radius = data.bandLow()[i].x();
        QVERIFY(std::abs(data.bandLow()[i].y() / simulatedSpringback(weak, 40, radius) - 1) < 2e-3);
        QVERIFY(std::abs(data.bandHigh()[i].y() / simulatedSpringback(strong, 40, radius) - 1) < 2e-3);
    }
}

// Trials of another material size, machine or kind are not the group's.
void TestTrialPlot::otherGroupsLeftOut()
{
    Springback::Combination other = Group;
    other.rolls = 80;
    Springback::Combination named = Group;
    named.materialName = QStringLiteral("S355 tube 40 \u00d7 3");
    const QList<TrialRecord> trials{groupTrial(Group, 1000, 1100), groupTrial(other, 1000, 1100), groupTrial(named, 1000, 1100)};
    const TrialPlotData data(Group, trials, tube40x3(), QString());
    QCOMPARE(data.current().size(), 1);
}

std::unique_ptr<TestTrialPlot::Window> TestTrialPlot::openWindow(const QList<TrialRecord> &logged, bool withMaterial)
{
    auto window = std::make_unique<Window>();
    window->sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    window->sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    window->sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    window->sheet.setText(QStringLiteral("txtwerkstoff"), Group.materialName);
    window->bends = std::make_unique<TrialBends>(window->sheet, std::function<QString()>(),
                                                 QDir(workDir()).filePath(QStringLiteral("trials.db")));
    if (withMaterial)
        window->bends->setMaterialLookup([](const QString &, double) { return std::optional(tube40x3()); });
    for (TrialRecord trial : logged) {
        if (!window->bends->log().append(trial))
            qWarning("a trial was not logged");
    }
    window->window = qobject_cast<FrmVersuche *>(window->bends->makeWindow(&window->main));
    if (window->window) {
        window->window->show();
        if (!QTest::qWaitForWindowExposed(window->window))
            qWarning("the trial bends window is not shown");
    }
    return window;
}

void TestTrialPlot::pictureWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("svg");
    QTest::newRow("plot.png") << "plot.png" << "PNG pictures (*.png)" << false;
    QTest::newRow("plot.PNG, the SVG filter") << "plot.PNG" << "SVG pictures (*.svg)" << false;
    QTest::newRow("plot.svg") << "plot.svg" << "PNG pictures (*.png)" << true;
    QTest::newRow("no ending, the SVG filter") << "plot" << "SVG pictures (*.svg)" << true;
    QTest::newRow("no ending, the PNG filter") << "plot" << "PNG pictures (*.png)" << false;
}

// Written and read back: a PNG of the picture's size, an SVG that renders.
void TestTrialPlot::pictureWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(bool, svg);
    auto window = openWindow({groupTrial(Group, 1000, 1100), groupTrial(Group, 1500, 1700)});
    QVERIFY(window->window);
    const QString file = QDir(workDir()).filePath(name);
    QVERIFY(window->window->exportPicture(file, filter));
    if (!qEnvironmentVariableIsEmpty("TRIALPLOT_KEEP"))
        QFile::copy(file, qEnvironmentVariable("TRIALPLOT_KEEP") + QLatin1Char('/') + name);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (svg) {
        QVERIFY(bytes.contains("<svg"));
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().size(), FrmVersuche::pictureSize());
        return;
    }
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    QImage image;
    QVERIFY(image.loadFromData(bytes, "PNG"));
    QCOMPARE(image.size(), FrmVersuche::pictureSize());
    // Not a blank page: the trials' marks are drawn in their blue.
    int marks = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            marks += colour.blue() > 120 && colour.red() < 80 && colour.green() < 110;
        }
    }
    QVERIFY2(marks > 60, qPrintable(QString::number(marks)));
}

void TestTrialPlot::pictureNotWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a folder not writable") << "locked";
    QTest::newRow("a folder that is a file") << "file";
    QTest::newRow("a folder not there") << "missing";
}

// Nothing written, the status says so, the window goes on.
void TestTrialPlot::pictureNotWritten()
{
    QFETCH(QString, where);
    if (where == u"locked" && geteuid() == 0)
        QSKIP("root writes into any folder");
    auto window = openWindow({groupTrial(Group, 1000, 1100)});
    QVERIFY(window->window);
    const QDir dir(workDir());
    QString file;
    if (where == u"locked") {
        QVERIFY(dir.mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        file = dir.filePath(QStringLiteral("locked/plot.png"));
    } else if (where == u"file") {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        file = dir.filePath(QStringLiteral("plain/plot.png"));
    } else {
        file = dir.filePath(QStringLiteral("nowhere/plot.svg"));
    }
    QVERIFY(!window->window->exportPicture(file));
    QVERIFY(!QFile::exists(file));
    auto *status = window->window->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(status);
    QVERIFY2(status->text().startsWith(QStringLiteral("The plot could not be written to %1.").arg(file)),
             qPrintable(status->text()));
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestTrialPlot::pictureGoesOnlyToAFile_data()
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : OutputTarget::kinds())
        QTest::newRow(name) << int(kind);
}

// A FIFO, a device, a folder, a socket in the picture's place: refused,
// the thing left as it was; through a link the picture is written.
void TestTrialPlot::pictureGoesOnlyToAFile()
{
    QFETCH(int, kind);
    QVERIFY(QDir(workDir()).mkpath(QStringLiteral("target")));
    const OutputTarget target(OutputTarget::Kind(kind), QDir(workDir()).filePath(QStringLiteral("target")));
    if (!target.problem().isEmpty())
        QSKIP(qPrintable(target.problem()));
    auto window = openWindow({groupTrial(Group, 1000, 1100)});
    QVERIFY(window->window);
    QCOMPARE(window->window->exportPicture(target.path(), QStringLiteral("PNG pictures (*.png)")),
             target.refusal().isEmpty());
    QString changed;
    QVERIFY2(target.unchanged(&changed), qPrintable(changed));
    if (target.refusal().isEmpty()) {
        QVERIFY(target.written().startsWith("\x89PNG"));
        return;
    }
    QString reason = target.refusal();
    reason[0] = reason[0].toUpper();
    auto *status = window->window->findChild<QLabel *>(QStringLiteral("status"));
    QCOMPARE(status->text(), QStringLiteral("The plot could not be written to %1. %2").arg(target.path(), reason));
}

void TestTrialPlot::printedToPdf_data()
{
    QTest::addColumn<int>("trials");
    QTest::newRow("no trial") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("250") << 250;
}

// The plot on the first page, then every trial once, the column titles
// on each page of the list: read back from the PDF's text.
void TestTrialPlot::printedToPdf()
{
    QFETCH(int, trials);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the PDF back");
    auto window = openWindow(numberedTrials(trials));
    QVERIFY(window->window);
    const QString file = QDir(workDir()).filePath(QStringLiteral("trials.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QVERIFY(printedWith(window->window, printer, file));
    if (!qEnvironmentVariableIsEmpty("TRIALPLOT_KEEP"))
        QFile::copy(file, qEnvironmentVariable("TRIALPLOT_KEEP") + QStringLiteral("/trials%1.pdf").arg(trials));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const int pages = pdfPages(pdf.readAll());
    QVERIFY(pages >= 1);
    QVERIFY(trials < 2 || pages > 1 + trials / 80);
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    const QStringList texts = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    QVERIFY(texts.size() >= pages);
    // The first page the group and its plot, no row of the list.
    QVERIFY(texts[0].contains(QStringLiteral("shaft distance 500 mm")));
    QVERIFY(!texts[0].contains(QStringLiteral("K1X")));
    QString rows;
    for (int page = 1; page < pages; ++page) {
        // The titles a word a line, none broken within a word ("1/" and "m").
        for (const QString &word : {QStringLiteral("achieved"), QStringLiteral("1/m"), QStringLiteral("delivery")})
            QVERIFY2(texts[page].contains(word), qPrintable(QStringLiteral("%1 on page %2").arg(word).arg(page)));
        rows += texts[page];
    }
    if (trials == 0)
        QCOMPARE(pages, 1);
    for (int i = 1; i <= trials; ++i)
        QVERIFY2(rows.count(QStringLiteral("K%1X").arg(i)) == 1, qPrintable(QStringLiteral("K%1X").arg(i)));
}

void TestTrialPlot::printedTitlesApart_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QString>("cut"); // the texts that may be cut short to fit
    const QString longest(Job::MaxDeliveryLength, QLatin1Char('W'));
    const QString every = QStringLiteral("every");
    QTest::newRow("landscape") << true << "500.7493.4" << QPageSize::A4 << QString();
    QTest::newRow("portrait") << false << "500.7493.4" << QPageSize::A4 << QString();
    QTest::newRow("landscape, the longest delivery") << true << longest << QPageSize::A4 << QString();
    QTest::newRow("portrait, the longest delivery: only it cut") << false << longest << QPageSize::A4 << longest;
    QTest::newRow("A5 landscape: names cut, never one over another") << true << longest << QPageSize::A5 << every;
}

// On the list's pages no word is printed over or against another (the
// titles' words each within its column), and no figure is cut short.
void TestTrialPlot::printedTitlesApart()
{
    QFETCH(bool, landscape);
    QFETCH(QString, delivery);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QString, cut);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the PDF back");
    auto window = openWindow(numberedTrials(20, delivery, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))));
    QVERIFY(window->window);
    const QString file = QDir(workDir()).filePath(QStringLiteral("apart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(size));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QVERIFY(printedWith(window->window, printer, file));
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                             QStringLiteral("2"), file, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression wordBox(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    struct Word { QRectF box; QString text; };
    QList<Word> words;
    for (const QRegularExpressionMatch &m : wordBox.globalMatch(boxes))
        words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())), m.captured(5)});
    QVERIFY(words.size() > 100);
    static const QRegularExpression pageBox(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const QRegularExpressionMatch page = pageBox.match(boxes);
    QVERIFY(page.hasMatch());
    // The printable area, in the PDF's points from the page's top left.
    const QRectF paper = printer.pageLayout().paintRect(QPageLayout::Point).adjusted(-0.5, -0.5, 0.5, 0.5);
    QVERIFY(paper.right() <= page.captured(1).toDouble() + 0.5 && paper.bottom() <= page.captured(2).toDouble() + 0.5);
    static const QRegularExpression cutFigure(QStringLiteral("^[-+]?[0-9][0-9.,]*\u2026$"));
    QStringList problems;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &text = words[i].text;
        const bool mayBeCut = cut == QLatin1String("every") || (text.size() > 1 && cut.startsWith(text.chopped(1)));
        if ((cutFigure.match(text).hasMatch() || text.endsWith(QChar(0x2026))) && !mayBeCut)
            problems << text + QStringLiteral(" cut short");
        if (!paper.contains(words[i].box))
            problems << words[i].text + QStringLiteral(" off the page");
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            // A point apart at least, or two words read as one.
            const QRectF both = words[i].box.adjusted(-0.5, 0, 0.5, 0).intersected(words[j].box.adjusted(-0.5, 0, 0.5, 0));
            if (both.width() > 0 && both.height() >= 0.5)
                problems << words[i].text + QStringLiteral(" over ") + words[j].text;
        }
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 8).join(QStringLiteral("; "))));
    const auto box = [&words](const QString &text) {
        for (const Word &word : std::as_const(words)) {
            if (word.text == text)
                return word.box;
        }
        return QRectF();
    };
    // The heading whole on every paper, on two lines where one is too short.
    QVERIFY2(!box(QStringLiteral("bends")).isNull(), "the heading cut short");
    if (cut == QLatin1String("every"))
        return;
    // Top down: the heading, the titles' three lines (a title's last line on
    // the bottom one, as "date" and "1/m"), then the first row.
    const QStringList downwards{QStringLiteral("S235"), QStringLiteral("radius"), QStringLiteral("achieved"),
                                QStringLiteral("1/m"), QStringLiteral("K20X")};
    for (qsizetype i = 0; i + 1 < downwards.size(); ++i) {
        const QRectF upper = box(downwards[i]), lower = box(downwards[i + 1]);
        QVERIFY2(!upper.isNull() && !lower.isNull() && upper.bottom() <= lower.top(),
                 qPrintable(QStringLiteral("%1 above %2").arg(downwards[i], downwards[i + 1])));
    }
    QVERIFY(box(QStringLiteral("bends")).bottom() <= box(QStringLiteral("radius")).top());
    QVERIFY(qAbs(box(QStringLiteral("date")).bottom() - box(QStringLiteral("1/m")).bottom()) < 0.5);
}

void TestTrialPlot::smallPaper_data()
{
    QTest::addColumn<QSizeF>("paper"); // mm
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("margin"); // mm on every side
    QTest::addColumn<bool>("printed");
    const QSizeF a6(105, 148);
    QTest::newRow("A6 portrait: too narrow for the figures") << a6 << false << 5.0 << false;
    QTest::newRow("50 x 50 mm") << QSizeF(50, 50) << false << 2.0 << false;
    QTest::newRow("A4 with margins of 95 mm") << QSizeF(210, 297) << false << 95.0 << false;
    QTest::newRow("A6 landscape: too narrow as well") << a6 << true << 5.0 << false;
    QTest::newRow("a strip 20 mm high: no row under the titles") << QSizeF(20, 297) << true << 2.0 << false;
    QTest::newRow("a strip 24.5 mm high: not one row whole") << QSizeF(24.5, 297) << true << 2.0 << false;
    QTest::newRow("a strip 30 mm high: a row a page") << QSizeF(30, 297) << true << 2.0 << true;
    QTest::newRow("A5 portrait: the names' titles would not fit") << QSizeF(148, 210) << false << 5.0 << false;
    QTest::newRow("A5 landscape: printed, the names cut") << QSizeF(148, 210) << true << 5.0 << true;
}

// Paper too small for the list is refused, before anything is printed,
// and the window says why; where it is printed, the heading keeps the
// rows of its page, the figures stay whole.
void TestTrialPlot::smallPaper()
{
    QFETCH(QSizeF, paper);
    QFETCH(bool, landscape);
    QFETCH(double, margin);
    QFETCH(bool, printed);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the PDF back");
    auto window = openWindow(numberedTrials(20, QString(Job::MaxDeliveryLength, u'W'),
                                            QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))));
    QVERIFY(window->window);
    const QString file = QDir(workDir()).filePath(QStringLiteral("small.pdf"));
    QFile::remove(file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(paper, QPageSize::Millimeter));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    QCOMPARE(printedWith(window->window, printer, file), printed);
    auto *status = window->window->findChild<QLabel *>(QStringLiteral("status"));
    if (!printed) {
        QCOMPARE(status->text(), QStringLiteral("The trial bends could not be printed. The paper is too small for the "
                                                "list: print it across the page or on larger paper."));
        QVERIFY2(!QFileInfo(file).exists() || QFileInfo(file).size() == 0, "a refused print wrote pages");
        return;
    }
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), file,
                             QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    static const QRegularExpression range(QStringLiteral("\u2013 trial bends 1 to [0-9]+ of 20"));
    QVERIFY2(range.match(text).hasMatch(), qPrintable(text.left(300)));
    for (const QString &whole : {QStringLiteral("1010.9"), QStringLiteral("0.1032"), QStringLiteral("K20X"),
                                 QStringLiteral("2026-03-04 05:06:07"), QStringLiteral("achieved")})
        QVERIFY2(text.contains(whole), qPrintable(whole));
}

// The columns as wide as the widest text of any row, not only of the
// first pages': the oldest trial's wide figures whole on the last page.
void TestTrialPlot::wideFigureLate()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the PDF back");
    QList<TrialRecord> trials;
    for (int i = 0; i < 300; ++i)
        trials.append(groupTrial(Group, 900 + i, 990 + 1.1 * i));
    trials.last().radiusSet = 123456.789;
    trials.last().reading = -12345.678;
    // Words enough for four lines on the page: cut short to one.
    const QString heading = QStringLiteral("HHHH ").repeated(100).trimmed();
    TrialPlot plot;
    const TrialPrint print(plot, heading, trials);
    const QString file = QDir(workDir()).filePath(QStringLiteral("late.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageOrientation(QPageLayout::Landscape);
    QVERIFY(print.print(printer, {}));
    QProcess reader;
    reader.start(pdftotext, {file, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("123456.789")));
    QVERIFY(text.contains(QStringLiteral("-12345.678")));
    // Only the headings cut short: the plot's page and each of the list's.
    QCOMPARE(text.count(QChar(0x2026)), 1 + text.count(QStringLiteral("\u2026 \u2013 trial bends")));
    // The heading cut short, the rows of the page kept.
    static const QRegularExpression range(QStringLiteral("H *\u2026 \u2013 trial bends 1 to [0-9]+ of 300"));
    QVERIFY2(range.match(text).hasMatch(), qPrintable(text.left(400)));
}

// A trial taken while the window is open shows in the plot at the next
// refresh, as it does in the list.
void TestTrialPlot::plotFollowsTheLog()
{
    auto window = openWindow({}, false);
    QVERIFY(window->window);
    auto *plot = window->window->findChild<QChartView *>(QStringLiteral("plot"));
    QVERIFY(plot);
    const auto marks = [&] {
        qsizetype points = 0;
        for (QAbstractSeries *series : plot->chart()->series()) {
            if (auto *scatter = qobject_cast<QScatterSeries *>(series))
                points += scatter->count();
        }
        return points;
    };
    QCOMPARE(marks(), 0);
    QVERIFY(plot->chart()->title().contains(QStringLiteral("nothing to plot")));
    TrialRecord trial = groupTrial(Group, 1000, 1100);
    QVERIFY(window->bends->log().append(trial));
    window->window->refresh();
    QCOMPARE(marks(), 1);
    QVERIFY(plot->chart()->title().contains(QStringLiteral("trials only")));
}

bool TestTrialPlot::fillLog(int trials)
{
    const QString file = QDir(workDir()).filePath(QStringLiteral("trials.db"));
    {
        MemoryJobSheet sheet;
        TrialBends bends(sheet, {}, file);
        TrialRecord first = groupTrial(Group, 1000, 1100);
        if (!bends.log().append(first))
            return false;
    }
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        filled = db.open()
                 && query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO trials (taken, order_number, material, shaft_distance, "
                                              "roll_radius, radius_asked, radius_set, radius_achieved, material_name) "
                                              "SELECT '2026-01-01T00:00:00.000', 'K' || i, 40, 500, 60, 700 + i % 1500, "
                                              "700 + i % 1500, (700 + i % 1500) * 1.08, '%2' FROM n")
                                   .arg(trials - 1)
                                   .arg(Group.materialName));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return filled;
}

// 100,000 trials of the group in the log: the plot reads only its newest
// few hundred through the index, so the window opens and refreshes in a
// moment (the benchmark bench/trialswindow.cpp holds the figures).
void TestTrialPlot::yearsOfTrials()
{
    QVERIFY(fillLog(100000));
    QElapsedTimer timer;
    timer.start();
    auto window = openWindow({});
    QVERIFY(window->window);
    const qint64 opening = timer.elapsed();
    timer.restart();
    window->window->refresh();
    const qint64 refresh = timer.elapsed();
    qInfo("opening %lld ms, refresh %lld ms", opening, refresh);
    // The plot's part of the refresh: its trials, its figures, its drawing.
    timer.restart();
    const QList<TrialRecord> newest = window->bends->newestOf(Group, TrialPlotData::TrialsShown);
    const qint64 reading = timer.restart();
    const TrialPlotData data(Group, newest, tube40x3(), QString());
    const qint64 figures = timer.restart();
    window->window->findChild<TrialPlot *>()->show(data);
    const qint64 drawing = timer.elapsed();
    qInfo("the plot: trials read in %lld ms, figures %lld ms, series %lld ms", reading, figures, drawing);
    auto *plot = window->window->findChild<QChartView *>(QStringLiteral("plot"));
    qsizetype points = 0;
    for (QAbstractSeries *series : plot->chart()->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(series))
            points += scatter->count();
    }
    QCOMPARE(points, TrialPlotData::TrialsShown);
    // Far above the benchmark's targets: a test machine under load; reading
    // all 100,000 for the plot would take seconds.
    QVERIFY2(opening < 1000, qPrintable(QString::number(opening)));
    QVERIFY2(refresh < 500, qPrintable(QString::number(refresh)));
}

// A print of 20,000 trials shows its pages in a progress dialog, and its
// "stop" ends the print there: the status says so.
void TestTrialPlot::printStopped()
{
    QVERIFY(fillLog(20000));
    auto window = openWindow({});
    QVERIFY(window->window);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(workDir()).filePath(QStringLiteral("stopped.pdf")));
    bool shown = false;
    GuiTest::answerNextModal([&](QWidget *modal) {
        auto *progress = qobject_cast<QProgressDialog *>(modal);
        shown = progress;
        if (progress)
            progress->cancel();
        else
            modal->close();
    });
    QElapsedTimer timer;
    timer.start();
    const bool printed = window->window->printTo(printer);
    GuiTest::answerNextModal(nullptr);
    qInfo("stopped after %lld ms", timer.elapsed());
    QVERIFY(shown);
    QVERIFY(!printed);
    auto *status = window->window->findChild<QLabel *>(QStringLiteral("status"));
    QCOMPARE(status->text(), QStringLiteral("The print was stopped."));
}

ARCOVAN_GUI_TEST_MAIN(TestTrialPlot)
#include "tst_trialplot.moc"
