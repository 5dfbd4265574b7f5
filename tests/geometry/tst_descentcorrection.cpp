#include "descentcorrection.h"
#include "fieldtext.h"
#include "gaugevalue.h"
#include "memoryjobsheet.h"
#include "sheetstate.h"

#include <QTest>

#include <cmath>

namespace {

const QString ChooseTool = QStringLiteral("Bitte wählen Sie zunächst ein Messwerkzeug!");
const QString NotGreater = QStringLiteral("the value measured must be greater than the bridge thickness deduction!");
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// A job sheet that tells the correction of every write of txtmw, and runs
// the change reaction of txtdz, as the main window does.
class Bench : public MemoryJobSheet
{
public:
    explicit Bench(NumberFormat format = NumberFormat::point()) : MemoryJobSheet(format), correction(*this)
    {
        onDirectAdjustmentWritten = [this] { followDirectAdjustment(*this); };
    }

    void setText(const QString &field, const QString &text) override
    {
        MemoryJobSheet::setText(field, text);
        if (field == QLatin1String("txtmw"))
            correction.readingChanged();
    }

    QString operator[](const char *field) const { return text(QString::fromLatin1(field)); }
    void set(const char *field, const QString &text) { setText(QString::fromLatin1(field), text); }

    // The standard informations as the entry dialogs leave them.
    void choose(const QString &material, const QString &machine, const QString &rolls, const QString &bridge,
                const QString &deduction)
    {
        set("txtmat", material);
        set("txtmas", machine);
        set("txtrolle", rolls);
        set("txtbruecke", bridge);
        set("txtabzug", deduction);
        setShown(QStringLiteral("lbbruecke"), true);
    }

    // The descent for the bend radius as the bend radius dialog writes it.
    void descend(const QString &radius, const QString &directAdjustment)
    {
        set("txtradius", radius);
        set("txtdz", directAdjustment);
    }

    DescentCorrection correction;
};

// Material 40, machine 500, rolls 60, bridge 200, deduction 10, bend
// radius 800: the descent 29.9, the value to measure 16.61.
void example(Bench &bench)
{
    bench.choose(QStringLiteral("40"), QStringLiteral("500"), QStringLiteral("60"), QStringLiteral("200"),
                 QStringLiteral("10"));
    bench.descend(QStringLiteral("800"), QStringLiteral("29.9"));
}

long double roundTo(long double x, int decimals)
{
    const long double power = std::pow(10.0L, decimals);
    return std::round(x * power) / power;
}

// True when x lies this far from a half of its last kept decimal.
bool clearOfHalf(long double x, int decimals, long double margin)
{
    const long double scaled = x * std::pow(10.0L, decimals);
    return std::fabs(scaled - std::floor(scaled) - 0.5L) > margin;
}

double fieldValue(const Bench &bench, const char *field)
{
    return parseDouble(bench[field], bench.numberFormat()).value_or(std::nan(""));
}

// Keeps what the correction tells its observer.
class Watcher : public CorrectionObserver
{
public:
    void corrected(const CorrectionFigures &figures) override { told.append(figures); }
    QList<CorrectionFigures> told;
};

} // namespace

class TestDescentCorrection : public QObject
{
    Q_OBJECT

private slots:
    void readingOfATrialBend();
    void pressingTwiceKeepsTheSegmentHeight();
    void anEditMakesItAReadingAgain();
    void pressRightAfterTheDescent();
    void pressAfterOutputValueMeasurement();
    void refusedInputs_data();
    void refusedInputs();
    void needsAMeasuringTool();
    void radiusReachedTooSmall();
    void colour_data();
    void colour();
    void closedForm_data();
    void closedForm();
    void commaFormat();
    void observerIsToldTheFigures();
    void adviceInForceAimsAtTheRadiusWanted_data();
    void adviceInForceAimsAtTheRadiusWanted();
};

void TestDescentCorrection::readingOfATrialBend()
{
    Bench bench;
    example(bench);
    bench.set("txtmw", QStringLiteral("17.5"));

    bench.correction.press();

    QCOMPARE(bench["txtmw"], QStringLiteral("7.5"));
    QCOMPARE(bench["txtar"], QStringLiteral("710.42"));
    QCOMPARE(bench["txtzuko"], QStringLiteral("-3.7"));
    QCOMPARE(bench.textColor(QStringLiteral("txtzuko")), Red);
    for (const char *element : {"LBAR", "txtar", "lbzuko"})
        QVERIFY2(bench.isShown(QString::fromLatin1(element)), element);
    QCOMPARE(bench["txtdz"], QStringLiteral("29.9")); // only read
    QVERIFY(bench.notices.isEmpty());
}

void TestDescentCorrection::pressingTwiceKeepsTheSegmentHeight()
{
    Bench bench;
    example(bench);
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();
    QVERIFY(bench.correction.showsSegmentHeight());

    for (int press = 2; press <= 3; ++press) {
        bench.correction.press();
        QCOMPARE(bench["txtmw"], QStringLiteral("7.5"));
        QCOMPARE(bench["txtar"], QStringLiteral("710.42"));
        QCOMPARE(bench["txtzuko"], QStringLiteral("-3.7"));
    }
    QVERIFY(bench.notices.isEmpty());
}

void TestDescentCorrection::anEditMakesItAReadingAgain()
{
    Bench bench;
    example(bench);
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();

    // The operator types the text the box already shows: a reading of 7.5,
    // less than the deduction.
    bench.set("txtmw", QStringLiteral("7.5"));
    QVERIFY(!bench.correction.showsSegmentHeight());
    const SheetState before = SheetState::of(bench);
    bench.correction.press();
    QCOMPARE(bench.notices, QStringList{NotGreater});
    QCOMPARE(SheetState::of(bench).texts, before.texts);

    // A new reading takes the deduction off again.
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();
    QCOMPARE(bench["txtmw"], QStringLiteral("7.5"));
    QCOMPARE(bench["txtar"], QStringLiteral("710.42"));
}

void TestDescentCorrection::pressRightAfterTheDescent()
{
    Bench bench;
    example(bench);
    QCOMPARE(bench["txtmw"], QStringLiteral("16.61"));

    bench.correction.press();

    QCOMPARE(bench["txtmw"], QStringLiteral("6.61"));
    QCOMPARE(bench["txtar"], QStringLiteral("799.73"));
    QCOMPARE(bench["txtzuko"], QStringLiteral("-0.1"));
    QCOMPARE(bench.textColor(QStringLiteral("txtzuko")), Red);

    // A new descent writes its value to measure: a reading again.
    bench.descend(QStringLiteral("800"), QStringLiteral("29.9"));
    QVERIFY(!bench.correction.showsSegmentHeight());
    bench.correction.press();
    QCOMPARE(bench["txtmw"], QStringLiteral("6.61"));
}

void TestDescentCorrection::pressAfterOutputValueMeasurement()
{
    Bench bench;
    example(bench);
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();
    QCOMPARE(bench["txtar"], QStringLiteral("710.42"));

    // The value to measure for the radius reached is what the gauge would
    // read on that piece, and reads back as the same radius.
    outputValueMeasurement(bench);
    QCOMPARE(bench["txtmw"], QStringLiteral("17.5"));
    bench.correction.press();
    QCOMPARE(bench["txtmw"], QStringLiteral("7.5"));
    QCOMPARE(bench["txtar"], QStringLiteral("710.42"));
    QCOMPARE(bench["txtzuko"], QStringLiteral("-3.7"));
}

void TestDescentCorrection::refusedInputs_data()
{
    QTest::addColumn<QString>("field1");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("field2");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("notice");

    const QString noReading = QStringLiteral("please enter the value measured with the bridge!");
    const QString noMaterial = QStringLiteral("please enter first the material data!");
    const QString noRolls = QStringLiteral("please first choose tools / rolls!");
    const QString noMachine = QStringLiteral("please first choose the machine!");
    const QString noDescent = QStringLiteral("please calculate the centre roll descent first!");

    QTest::newRow("reading empty") << "txtmw" << "" << "" << "" << noReading;
    QTest::newRow("reading not a number") << "txtmw" << "abc" << "" << "" << noReading;
    QTest::newRow("deduction empty") << "txtabzug" << "" << "" << "" << ChooseTool;
    QTest::newRow("bridge not a number") << "txtbruecke" << "x" << "" << "" << ChooseTool;
    QTest::newRow("material empty") << "txtmat" << "" << "" << "" << noMaterial;
    QTest::newRow("rolls empty") << "txtrolle" << "" << "" << "" << noRolls;
    QTest::newRow("rolls 0") << "txtrolle" << "0" << "" << "" << noRolls;
    QTest::newRow("machine empty") << "txtmas" << "" << "" << "" << noMachine;
    QTest::newRow("machine -500") << "txtmas" << "-500" << "" << "" << noMachine;
    QTest::newRow("direct adjustment empty") << "txtdz" << "" << "" << "" << noDescent;
    QTest::newRow("direct adjustment not a number") << "txtdz" << "abc" << "" << "" << noDescent;
    QTest::newRow("reading equal to the deduction") << "txtmw" << "10" << "" << "" << NotGreater;
    QTest::newRow("reading below the deduction") << "txtmw" << "9.99" << "" << "" << NotGreater;
    QTest::newRow("reading only 0.004 above: no height") << "txtmw" << "10.004" << "" << "" << NotGreater;
    QTest::newRow("order: reading before deduction") << "txtmw" << "" << "txtabzug" << "" << noReading;
    QTest::newRow("order: deduction before material") << "txtabzug" << "" << "txtmat" << "" << ChooseTool;
    QTest::newRow("order: material before rolls") << "txtmat" << "" << "txtrolle" << "" << noMaterial;
    QTest::newRow("order: rolls before machine") << "txtrolle" << "" << "txtmas" << "" << noRolls;
    QTest::newRow("order: machine before descent") << "txtmas" << "" << "txtdz" << "" << noMachine;
    QTest::newRow("order: descent before a small reading") << "txtdz" << "" << "txtmw" << "5" << noDescent;
}

void TestDescentCorrection::refusedInputs()
{
    QFETCH(QString, field1);
    QFETCH(QString, text1);
    QFETCH(QString, field2);
    QFETCH(QString, text2);
    QFETCH(QString, notice);
    Bench bench;
    example(bench);
    bench.onDirectAdjustmentWritten = nullptr; // the inputs exactly as given
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.set("txtzuko", QStringLiteral("-1.2"));
    bench.setTextColor(QStringLiteral("txtzuko"), Red);
    bench.setText(field1, text1);
    if (!field2.isEmpty())
        bench.setText(field2, text2);
    const SheetState before = SheetState::of(bench);

    bench.correction.press();

    QCOMPARE(bench.notices, QStringList{notice});
    const SheetState after = SheetState::of(bench);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.shown, before.shown);
    QCOMPARE(after.colours, before.colours);
}

void TestDescentCorrection::needsAMeasuringTool()
{
    Bench bench;
    example(bench);
    bench.setShown(QStringLiteral("lbbruecke"), false);
    bench.set("txtmw", QStringLiteral("17.5"));
    const SheetState before = SheetState::of(bench);

    bench.correction.press();

    QCOMPARE(bench.notices, QStringList{ChooseTool});
    const SheetState after = SheetState::of(bench);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.shown, before.shown);
    QCOMPARE(after.colours, before.colours);
}

void TestDescentCorrection::radiusReachedTooSmall()
{
    Bench bench;
    example(bench);
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();
    QCOMPARE(bench["txtzuko"], QStringLiteral("-3.7"));

    // A segment height of 100 under a bridge of 200 is a half circle of
    // radius 100; with the material 140, and 140 + 60 does not reach the
    // rolls 500 apart.
    bench.set("txtmw", QStringLiteral("110"));
    bench.correction.press();

    QCOMPARE(bench.notices, QStringList{QStringLiteral("the radius achieved is too small for this machine and these rolls!")});
    QCOMPARE(bench["txtmw"], QStringLiteral("100"));
    QCOMPARE(bench["txtar"], QStringLiteral("140"));
    QCOMPARE(bench["txtzuko"], QString());
    QVERIFY(bench.isShown(QStringLiteral("LBAR")));
    QVERIFY(bench.isShown(QStringLiteral("txtar")));
}

void TestDescentCorrection::colour_data()
{
    QTest::addColumn<QString>("directAdjustment");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QColor>("colour");

    // The radius reached from the reading 17.5 needs the direct adjustment 33.6.
    QTest::newRow("descended too little: negative, red") << "29.9" << "-3.7" << Red;
    QTest::newRow("descended too far: positive, red") << "40" << "6.4" << Red;
    QTest::newRow("exactly right: zero, normal colour") << "33.6" << "0" << Black;
}

void TestDescentCorrection::colour()
{
    QFETCH(QString, directAdjustment);
    QFETCH(QString, correction);
    QFETCH(QColor, colour);
    for (const QColor &earlier : {Black, Red}) {
        Bench bench;
        example(bench);
        bench.onDirectAdjustmentWritten = nullptr;
        bench.setTextColor(QStringLiteral("txtzuko"), earlier);
        bench.set("txtdz", directAdjustment);
        bench.set("txtmw", QStringLiteral("17.5"));

        bench.correction.press();

        QCOMPARE(bench["txtzuko"], correction);
        QCOMPARE(bench.textColor(QStringLiteral("txtzuko")), colour);
    }
}

void TestDescentCorrection::closedForm_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<QString>("bridge");
    QTest::addColumn<QString>("deduction");
    QTest::addColumn<QString>("directAdjustment");
    QTest::addColumn<QString>("reading");

    QTest::newRow("tube 40, machine 500, rolls 60, reading 17.5")
        << "40" << "500" << "60" << "200" << "10" << "29.9" << "17.5";
    QTest::newRow("bar 20, machine 400, rolls 50, gauge from zero")
        << "20" << "400" << "50" << "300" << "0" << "15.4" << "12.34";
    QTest::newRow("big machine 800, rolls 90, bridge 500")
        << "60" << "800" << "90" << "500" << "5" << "60" << "40.5";
    QTest::newRow("thin strip 3, small machine 300, rolls 40")
        << "3" << "300" << "40" << "100" << "2" << "10" << "4.56";
    QTest::newRow("nearly straight: height 0.15 under 200")
        << "40" << "500" << "60" << "200" << "0.2" << "0.5" << "0.35";
    QTest::newRow("decimals in every field")
        << "33.7" << "512.5" << "62.25" << "250" << "8.2" << "41.3" << "31.87";
}

void TestDescentCorrection::closedForm()
{
    QFETCH(QString, material);
    QFETCH(QString, machine);
    QFETCH(QString, rolls);
    QFETCH(QString, bridge);
    QFETCH(QString, deduction);
    QFETCH(QString, directAdjustment);
    QFETCH(QString, reading);
    const long double T = material.toDouble(), A = machine.toDouble(), Rr = rolls.toDouble();
    const long double B = bridge.toDouble(), E = deduction.toDouble();

    // The segment height, the circle it belongs to, and its direct
    // adjustment: the lowest point of the arc lies D - H below the tops of
    // the lower rolls (D = R + Rr from the bend centre to a roll centre, H
    // its height over them), that is (A/2)^2 / (D + H); the centre roll
    // takes M / K of it.
    const long double hExact = reading.toDouble() - E;
    QVERIFY(clearOfHalf(hExact, 2, 1e-6L));
    const long double h = roundTo(hExact, 2);
    const long double RExact = T + (h + (B / 2) * (B / 2) / h) / 2;
    QVERIFY(clearOfHalf(RExact, 2, 1e-6L));
    const long double R = roundTo(RExact, 2);
    const long double M = A / 2, K = M + Rr, D = R + Rr;
    const long double S = M * M / (D + std::sqrt(D * D - M * M));
    // The angle is held to 0.0001 degree on the way; keep clear of where
    // that could tip the rounding to 0.1.
    QVERIFY(clearOfHalf(M * S / K, 1, 0.01L));
    const long double Z = roundTo(M * S / K, 1);
    const long double correction = roundTo(directAdjustment.toDouble() - Z, 1);

    Bench bench;
    bench.choose(material, machine, rolls, bridge, deduction);
    bench.onDirectAdjustmentWritten = nullptr;
    bench.set("txtdz", directAdjustment);
    bench.set("txtmw", reading);
    bench.correction.press();

    QVERIFY(bench.notices.isEmpty());
    QCOMPARE(fieldValue(bench, "txtmw"), double(h));
    QCOMPARE(fieldValue(bench, "txtar"), double(R));
    QCOMPARE(fieldValue(bench, "txtzuko"), double(correction));
}

void TestDescentCorrection::commaFormat()
{
    Bench bench(NumberFormat::comma());
    bench.choose(QStringLiteral("40"), QStringLiteral("500"), QStringLiteral("60"), QStringLiteral("200"),
                 QStringLiteral("10"));
    bench.descend(QStringLiteral("800"), QStringLiteral("29,9"));
    QCOMPARE(bench["txtmw"], QStringLiteral("16,61"));
    bench.set("txtmw", QStringLiteral("17,5"));

    bench.correction.press();

    QCOMPARE(bench["txtmw"], QStringLiteral("7,5"));
    QCOMPARE(bench["txtar"], QStringLiteral("710,42"));
    QCOMPARE(bench["txtzuko"], QStringLiteral("-3,7"));
}


// The observer hears every press that computed a radius achieved, with the
// figures the press used, and changes nothing the press writes.
void TestDescentCorrection::observerIsToldTheFigures()
{
    Bench plain;
    example(plain);
    plain.set("txtmw", QStringLiteral("17.5"));
    plain.correction.press();

    Bench bench;
    Watcher watcher;
    bench.correction.setObserver(&watcher);
    example(bench);
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();
    QCOMPARE(SheetState::of(bench).texts, SheetState::of(plain).texts);
    QCOMPARE(watcher.told.size(), 1);
    const CorrectionFigures &figures = watcher.told.first();
    QCOMPARE(figures.material, 40.0);
    QCOMPARE(figures.shaftDistance, 500.0);
    QCOMPARE(figures.rolls, 60.0);
    QCOMPARE(figures.bridgeLength, 200.0);
    QCOMPARE(figures.deduction, 10.0);
    QCOMPARE(figures.directAdjustment, 29.9);
    QCOMPARE(figures.reading, 17.5);
    QCOMPARE(figures.radiusAchieved, 710.42);
    QCOMPARE(figures.correction, std::optional<double>(-3.7));
    QVERIFY(!figures.repeated);

    // Pressed again on the segment height it wrote: the same figures, marked.
    bench.correction.press();
    QCOMPARE(watcher.told.size(), 2);
    QVERIFY(watcher.told.last().repeated);
    QCOMPARE(watcher.told.last().radiusAchieved, 710.42);
    QCOMPARE(watcher.told.last().reading, 17.5);

    // A radius the rolls cannot reach: told without a correction.
    bench.set("txtmw", QStringLiteral("110"));
    bench.correction.press();
    QCOMPARE(watcher.told.size(), 3);
    QCOMPARE(watcher.told.last().radiusAchieved, 140.0);
    QVERIFY(!watcher.told.last().correction);

    // Refused presses tell nothing.
    bench.set("txtmw", QStringLiteral("5"));
    bench.correction.press();
    bench.setShown(QStringLiteral("lbbruecke"), false);
    bench.set("txtmw", QStringLiteral("17.5"));
    bench.correction.press();
    QCOMPARE(watcher.told.size(), 3);
}

namespace {

// The descent of a radius and the radius of a descent, worked out by hand
// on the machine 500 with rolls 60: the arc's depth under the tops of the
// rolls is S = R + Rr - sqrt((R + Rr)^2 - a^2), a = 250, and the direct
// adjustment S * 250 / 310.
double descentOf(double radius)
{
    const double d = radius + 60;
    return (d - std::sqrt(d * d - 250.0 * 250.0)) * 250 / 310;
}

double radiusOf(double descent)
{
    const double S = descent * 310 / 250;
    return (250.0 * 250.0 + S * S) / (2 * S) - 60;
}

} // namespace

void TestDescentCorrection::adviceInForceAimsAtTheRadiusWanted_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("advice");
    // Wanted 1200, set for 1122.72 (21.5): a good piece reads 14.32.
    QTest::newRow("a good piece: nothing to correct") << "14.32" << true;
    QTest::newRow("a piece too wide: lower further") << "14.00" << true;
    QTest::newRow("a piece too tight: lower less") << "14.70" << true;
    QTest::newRow("without the advice: towards the radius on the sheet") << "14.32" << false;
}

void TestDescentCorrection::adviceInForceAimsAtTheRadiusWanted()
{
    QFETCH(QString, reading);
    QFETCH(bool, advice);
    Bench bench;
    bench.choose(QStringLiteral("40"), QStringLiteral("500"), QStringLiteral("60"), QStringLiteral("200"),
                 QStringLiteral("10"));
    bench.set("txtrset", advice ? QStringLiteral("1122.72") : QString());
    bench.descend(QStringLiteral("1200"), QStringLiteral("21.5"));
    QCOMPARE(bench["txtmw"], QStringLiteral("14.32"));
    bench.set("txtmw", reading);
    bench.correction.press();
    const double reached = bench["txtar"].toDouble();
    double expected = 21.5 - descentOf(reached);
    if (advice) {
        // The curvature of the centre line this piece lost, from the radius
        // 21.5 really sets, taken off the radius wanted.
        const double lost = 1 / (radiusOf(21.5) - 20) - 1 / (reached - 20);
        expected = 21.5 - descentOf(1 / (1 / 1180.0 + lost) + 20);
    }
    const double correction = bench["txtzuko"].toDouble();
    QVERIFY2(std::abs(correction - expected) <= 0.05 + 0.01,
             qPrintable(QStringLiteral("%1 against %2").arg(correction).arg(expected)));
    if (advice && reading == QLatin1String("14.32")) {
        QCOMPARE(bench["txtzuko"], QStringLiteral("0"));
        QCOMPARE(bench.textColor(QStringLiteral("txtzuko")), Black);
    }
}

QTEST_APPLESS_MAIN(TestDescentCorrection)
#include "tst_descentcorrection.moc"
