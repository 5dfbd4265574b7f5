/*
 * Checks the value a bridge gauge should read on a bend, which reaches txtmw by two routes over an
 * in-memory job sheet. followDirectAdjustment, hooked to writes of txtdz, works from txtradius,
 * copies that text to txtar and empties txtmw without a notice when nothing can be computed.
 * outputValueMeasurement, the button's route, works from txtar and answers unusable input with a
 * notice. The tests put their input into the sheet's texts and read the outcome from its texts,
 * shown elements and notices. Computed numbers are held against segmentPlusDeduction, a separate
 * working of the same geometry, rounded to hundredths.
 */
#include "fieldtext.h"
#include "gaugevalue.h"
#include "memoryjobsheet.h"
#include "sheetstate.h"

#include <QTest>

#include <cmath>

namespace {

// The notice is compared as a whole string, so this must match the button's wording to the letter.
const QString ChooseTool = QStringLiteral("Bitte wählen Sie zunächst ein Messwerkzeug!");

// A job sheet with a material, a bridge gauge and a bend radius, its gauge
// label shown as the measuring tool dialog leaves it.
void fill(MemoryJobSheet &sheet, const QString &material, const QString &bridge, const QString &deduction)
{
    sheet.setText(QStringLiteral("txtmat"), material);
    sheet.setText(QStringLiteral("txtbruecke"), bridge);
    sheet.setText(QStringLiteral("txtabzug"), deduction);
    // The shown label is what marks a tool as chosen: with it hidden, the button refuses even a
    // complete set of numbers, as buttonNeedsAMeasuringTool checks.
    sheet.setShown(QStringLiteral("lbbruecke"), true);
}

// The value to measure straight from the geometry: the segment height of a
// chord B on the circle r = R - T, plus E; unrounded.
long double segmentPlusDeduction(long double R, long double T, long double B, long double E)
{
    // Half the chord and the distance from centre to chord form a right triangle with hypotenuse
    // r, so the segment height is r less that distance. For R 800, T 40, B 200, E 10: r is 760,
    // the root of 577600 - 10000 is about 753.39, the height 6.61 and the result 16.61. B must not
    // exceed 2r, or the root has a negative argument and the result is NaN.
    const long double r = R - T;
    return r - std::sqrt(r * r - (B / 2) * (B / 2)) + E;
}

double fieldValue(const MemoryJobSheet &sheet, const QString &field)
{
    // An empty or unreadable field becomes NaN, which cannot pass for the finite values the tests
    // expect.
    return parseDouble(sheet.text(field), sheet.numberFormat()).value_or(std::nan(""));
}

} // namespace

// Each test builds its own sheet, so no test depends on what another left behind. A slot ending in
// _data supplies the rows for the slot of the same name without the ending.
class TestGaugeValue : public QObject
{
    Q_OBJECT

private slots:
    void changeReactionShowsValueAndRadius();
    void changeReactionRunsOnEveryWrite();
    void changeReactionEmptiesWhatCannotBeComputed_data();
    void changeReactionEmptiesWhatCannotBeComputed();
    void buttonMeasuresTheRadiusInTxtar();
    void buttonRefusesWhatCannotBeComputed_data();
    void buttonRefusesWhatCannotBeComputed();
    void buttonNeedsAMeasuringTool();
    void buttonPastTheDoubleRangeEmptiesWithoutNotice();
    void closedForm_data();
    void closedForm();
    void commaFormat();
};

void TestGaugeValue::changeReactionShowsValueAndRadius()
{
    MemoryJobSheet sheet;
    fill(sheet, QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("10"));
    sheet.setText(QStringLiteral("txtradius"), QStringLiteral("800"));
    // The hook captures the local sheet by reference, which holds because both live until the end
    // of the test. It is set after the input fields are filled, so the write to txtdz below meets
    // a complete job.
    sheet.onDirectAdjustmentWritten = [&] { followDirectAdjustment(sheet); };

    sheet.setText(QStringLiteral("txtdz"), QStringLiteral("29.9"));

    QCOMPARE(sheet.text(QStringLiteral("txtmw")), QStringLiteral("16.61"));
    QCOMPARE(sheet.text(QStringLiteral("txtar")), QStringLiteral("800"));
    for (const char *element : {"LBMW", "txtmw", "LBAR", "txtar"})
        QVERIFY2(sheet.isShown(QString::fromLatin1(element)), element);
    QVERIFY(sheet.notices.isEmpty());
}

void TestGaugeValue::changeReactionRunsOnEveryWrite()
{
    MemoryJobSheet sheet;
    fill(sheet, QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("10"));
    sheet.setText(QStringLiteral("txtradius"), QStringLiteral("800"));
    sheet.onDirectAdjustmentWritten = [&] { followDirectAdjustment(sheet); };
    sheet.setText(QStringLiteral("txtdz"), QStringLiteral("29.9"));

    // The operator typed a radius of their own and a reading; the same text
    // written again into txtdz puts the bend radius and its value back.
    sheet.setText(QStringLiteral("txtar"), QStringLiteral("750"));
    // Both fields now differ from what the reaction would write (800 and 16.61), so the checks
    // below fail if rewriting an unchanged text does not trigger it.
    sheet.setText(QStringLiteral("txtmw"), QStringLiteral("17.5"));
    sheet.setText(QStringLiteral("txtdz"), QStringLiteral("29.9"));
    QCOMPARE(sheet.text(QStringLiteral("txtar")), QStringLiteral("800"));
    QCOMPARE(sheet.text(QStringLiteral("txtmw")), QStringLiteral("16.61"));

    // The value follows the bend radius, not the text of txtdz.
    sheet.setText(QStringLiteral("txtradius"), QStringLiteral("1000"));
    sheet.setText(QStringLiteral("txtdz"), QStringLiteral("abc"));
    QCOMPARE(sheet.text(QStringLiteral("txtar")), QStringLiteral("1000"));
    // For radius 1000, r is 960 and the height about 5.22, giving 15.22. That differs from the
    // 16.61 left by radius 800, so a stale value would be noticed.
    const long double expected = std::round(segmentPlusDeduction(1000, 40, 200, 10) * 100) / 100;
    QCOMPARE(fieldValue(sheet, QStringLiteral("txtmw")), double(expected));
}

// The rows cover texts that are no number as well as numbers without a solution: a radius not
// larger than the material, or a chord that does not fit the circle.
void TestGaugeValue::changeReactionEmptiesWhatCannotBeComputed_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("bridge");
    QTest::addColumn<QString>("deduction");

    QTest::newRow("radius empty, as after NEW") << "" << "40" << "200" << "10";
    QTest::newRow("radius not a number") << "abc" << "40" << "200" << "10";
    QTest::newRow("material empty") << "800" << "" << "200" << "10";
    QTest::newRow("bridge empty") << "800" << "40" << "" << "10";
    QTest::newRow("deduction not a number") << "800" << "40" << "200" << "x";
    QTest::newRow("radius equal to the material") << "40" << "40" << "10" << "0";
    QTest::newRow("radius 30 below material 40") << "30" << "40" << "10" << "0";
    QTest::newRow("bridge 200 longer than the diameter 120") << "100" << "40" << "200" << "10";
}

void TestGaugeValue::changeReactionEmptiesWhatCannotBeComputed()
{
    QFETCH(QString, radius);
    QFETCH(QString, material);
    QFETCH(QString, bridge);
    QFETCH(QString, deduction);
    MemoryJobSheet sheet;
    fill(sheet, material, bridge, deduction);
    sheet.setText(QStringLiteral("txtradius"), radius);
    // Without an old value in the field, an empty txtmw at the end would not show that the
    // reaction cleared it.
    sheet.setText(QStringLiteral("txtmw"), QStringLiteral("16.61")); // a value of an earlier radius
    sheet.onDirectAdjustmentWritten = [&] { followDirectAdjustment(sheet); };

    sheet.setText(QStringLiteral("txtdz"), QStringLiteral("29.9"));

    QCOMPARE(sheet.text(QStringLiteral("txtmw")), QString());
    // The radius is carried over as text even when it is no number: "abc" in txtradius arrives as
    // "abc" in txtar.
    QCOMPARE(sheet.text(QStringLiteral("txtar")), radius);
    for (const char *element : {"LBMW", "txtmw", "LBAR", "txtar"})
        QVERIFY2(sheet.isShown(QString::fromLatin1(element)), element);
    QVERIFY(sheet.notices.isEmpty());
}

void TestGaugeValue::buttonMeasuresTheRadiusInTxtar()
{
    MemoryJobSheet sheet;
    fill(sheet, QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("10"));
    // A different bend radius tells the two sources apart: 1000 would give 15.22, while the 800 in
    // txtar gives 16.61.
    sheet.setText(QStringLiteral("txtradius"), QStringLiteral("1000"));
    sheet.setText(QStringLiteral("txtar"), QStringLiteral("800"));

    outputValueMeasurement(sheet);

    QCOMPARE(sheet.text(QStringLiteral("txtmw")), QStringLiteral("16.61"));
    QCOMPARE(sheet.text(QStringLiteral("txtar")), QStringLiteral("800"));
    QVERIFY(sheet.isShown(QStringLiteral("LBMW")));
    QVERIFY(sheet.isShown(QStringLiteral("txtmw")));
    QVERIFY(!sheet.isShown(QStringLiteral("LBAR")));
    QVERIFY(!sheet.isShown(QStringLiteral("txtar")));
    QVERIFY(sheet.notices.isEmpty());
}

void TestGaugeValue::buttonRefusesWhatCannotBeComputed_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("bridge");
    QTest::addColumn<QString>("deduction");
    QTest::addColumn<QString>("notice");

    const QString radiusMissing = QStringLiteral("please enter the desired radius!");
    const QString materialMissing = QStringLiteral("please enter first the material data!");
    const QString tooSmall = QStringLiteral("the radius must be larger than the material size!");
    const QString tooLong = QStringLiteral("the bridge is too long for this radius!");

    QTest::newRow("radius empty") << "" << "40" << "200" << "10" << radiusMissing;
    QTest::newRow("radius not a number") << "abc" << "40" << "200" << "10" << radiusMissing;
    QTest::newRow("material empty") << "800" << "" << "200" << "10" << materialMissing;
    QTest::newRow("material not a number") << "800" << "x" << "200" << "10" << materialMissing;
    QTest::newRow("bridge empty") << "800" << "40" << "" << "10" << ChooseTool;
    QTest::newRow("deduction empty") << "800" << "40" << "200" << "" << ChooseTool;
    QTest::newRow("radius equal to the material") << "40" << "40" << "10" << "0" << tooSmall;
    // Here the formula alone would not fail: r is -10, the root of 100 - 25 is 8.66, and -10 -
    // 8.66 gives a finite but meaningless -18.66. The radius therefore has to be compared with the
    // material before computing.
    QTest::newRow("radius 30 below material 40, not -18.66") << "30" << "40" << "10" << "0" << tooSmall;
    // With r 60 and half the bridge 100, the root's argument is 3600 - 10000. Treating that root
    // as zero would yield 60 + 10 = 70, a plausible reading for a gauge that cannot stand on this
    // circle.
    QTest::newRow("bridge 200 longer than the diameter 120, not 70") << "100" << "40" << "200" << "10" << tooLong;
    // The order rows break more than one condition at once, and a single notice is expected: the
    // one for the condition checked first. The order is radius, material, gauge, radius size,
    // bridge length.
    QTest::newRow("order: radius before material") << "" << "" << "200" << "10" << radiusMissing;
    QTest::newRow("order: material before gauge") << "800" << "" << "" << "" << materialMissing;
    QTest::newRow("order: gauge before the radius size") << "30" << "40" << "200" << "" << ChooseTool;
    QTest::newRow("order: radius size before bridge length") << "30" << "40" << "500" << "10" << tooSmall;
}

void TestGaugeValue::buttonRefusesWhatCannotBeComputed()
{
    QFETCH(QString, radius);
    QFETCH(QString, material);
    QFETCH(QString, bridge);
    QFETCH(QString, deduction);
    QFETCH(QString, notice);
    MemoryJobSheet sheet;
    fill(sheet, material, bridge, deduction);
    sheet.setText(QStringLiteral("txtar"), radius);
    sheet.setText(QStringLiteral("txtmw"), QStringLiteral("16.61")); // a value of an earlier radius
    // The expected state is taken before the call and altered in one place, so a refusal may empty
    // txtmw but must leave other texts, visibility and colours as they were.
    SheetState expected = SheetState::of(sheet);
    expected.texts[QStringLiteral("txtmw")] = QString();

    outputValueMeasurement(sheet);

    QCOMPARE(sheet.notices, QStringList{notice});
    const SheetState after = SheetState::of(sheet);
    QCOMPARE(after.texts, expected.texts);
    QCOMPARE(after.shown, expected.shown);
    QCOMPARE(after.colours, expected.colours);
}

void TestGaugeValue::buttonNeedsAMeasuringTool()
{
    MemoryJobSheet sheet;
    fill(sheet, QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("10"));
    sheet.setShown(QStringLiteral("lbbruecke"), false); // a bridge length, but no tool chosen
    sheet.setText(QStringLiteral("txtar"), QStringLiteral("800"));
    // Unlike the refusals above, which empty txtmw, a missing tool leaves the old value standing:
    // this 3 must still be there afterwards.
    sheet.setText(QStringLiteral("txtmw"), QStringLiteral("3"));
    const SheetState before = SheetState::of(sheet);

    outputValueMeasurement(sheet);

    QCOMPARE(sheet.notices, QStringList{ChooseTool});
    const SheetState after = SheetState::of(sheet);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.shown, before.shown);
}

// The input passes the conditions that have notices: 1E200 is a number, exceeds material 0 and
// spans the bridge. The failure arises in the arithmetic, so the field ends up empty but shown,
// with no notice.
void TestGaugeValue::buttonPastTheDoubleRangeEmptiesWithoutNotice()
{
    MemoryJobSheet sheet;
    fill(sheet, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("10"));
    sheet.setText(QStringLiteral("txtar"), QStringLiteral("1E200")); // its square leaves the double range
    sheet.setText(QStringLiteral("txtmw"), QStringLiteral("16.61"));

    outputValueMeasurement(sheet);

    QCOMPARE(sheet.text(QStringLiteral("txtmw")), QString());
    QVERIFY(sheet.isShown(QStringLiteral("txtmw")));
    QVERIFY(sheet.notices.isEmpty());
}

void TestGaugeValue::closedForm_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("bridge");
    QTest::addColumn<QString>("deduction");

    QTest::newRow("tube 40 on radius 800, bridge 200, deduction 10") << "800" << "40" << "200" << "10";
    QTest::newRow("bar 20 on radius 1500, bridge 300, measured from zero") << "1500" << "20" << "300" << "0";
    QTest::newRow("tight radius 120, material 10, bridge 100") << "120" << "10" << "100" << "5";
    QTest::newRow("wide radius 25000, material 60, bridge 500") << "25000" << "60" << "500" << "12.5";
    // The limit that must still be accepted: r is 100 and half the bridge 100, so the root is zero
    // and the value is the full 100. One step longer and the bridge is refused.
    QTest::newRow("bridge exactly the diameter: half a circle") << "150" << "50" << "200" << "0";
    QTest::newRow("decimals everywhere") << "812.37" << "33.7" << "250" << "8.2";
    QTest::newRow("material 0: the pin on the bend radius itself") << "640" << "0" << "180" << "3";
}

void TestGaugeValue::closedForm()
{
    QFETCH(QString, radius);
    QFETCH(QString, material);
    QFETCH(QString, bridge);
    QFETCH(QString, deduction);
    const long double exact = segmentPlusDeduction(radius.toDouble(), material.toDouble(), bridge.toDouble(),
                                                   deduction.toDouble());
    const long double hundredths = exact * 100;
    // Far enough from a rounding half that the order of operations cannot tip it.
    QVERIFY(std::fabs(hundredths - std::floor(hundredths) - 0.5L) > 1e-6L);
    // Having kept clear of halves, the result does not depend on whether a half is rounded up or
    // to even.
    const double expected = double(std::round(hundredths) / 100);

    MemoryJobSheet sheet;
    fill(sheet, material, bridge, deduction);
    // The two routes read different fields, so both get the same radius and must arrive at the
    // same value.
    sheet.setText(QStringLiteral("txtradius"), radius);
    sheet.setText(QStringLiteral("txtar"), radius);
    outputValueMeasurement(sheet);
    QCOMPARE(fieldValue(sheet, QStringLiteral("txtmw")), expected);

    // Emptied so that the second comparison cannot pass on the value the button left.
    sheet.setText(QStringLiteral("txtmw"), QString());
    followDirectAdjustment(sheet);
    QCOMPARE(fieldValue(sheet, QStringLiteral("txtmw")), expected);
    QVERIFY(sheet.notices.isEmpty());
}

void TestGaugeValue::commaFormat()
{
    MemoryJobSheet sheet(NumberFormat::comma());
    fill(sheet, QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("10"));
    sheet.setText(QStringLiteral("txtradius"), QStringLiteral("800,5"));
    followDirectAdjustment(sheet);

    const long double exact = segmentPlusDeduction(800.5L, 40, 200, 10);
    const double expected = double(std::round(exact * 100) / 100);
    // The value is about 16.603, so hundredths leave a fraction and a separator has to appear.
    // Reading the field back with the sheet's own format then checks the number itself.
    QVERIFY(sheet.text(QStringLiteral("txtmw")).contains(u','));
    QCOMPARE(fieldValue(sheet, QStringLiteral("txtmw")), expected);
    QCOMPARE(sheet.text(QStringLiteral("txtar")), QStringLiteral("800,5"));
}

// Runs the tests without creating an application object, which suffices while they touch no
// widgets or event loop.
QTEST_APPLESS_MAIN(TestGaugeValue)
#include "tst_gaugevalue.moc"
