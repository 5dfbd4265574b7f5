/*
 * Runs small lambdas through step() and test() and checks how a failure inside them comes out. A
 * failing step returns false, reports its StepFault and leaves the target alone, while a failing
 * condition makes test() return true. The lambdas mix Real arithmetic with readDouble and
 * writeDouble, so number faults and text faults take the same path.
 */
#include "fieldtext.h"
#include "real.h"
#include "step.h"

#include <QTest>

#include <limits>

// The guarded steps: a failing step is skipped with its target unchanged, a
// failing test runs the steps it guards.
class TestSteps : public QObject
{
    Q_OBJECT

private slots:
    void failingOperationsFailTheStep_data();
    void failingOperationsFailTheStep();
    void targetKeepsItsValue();
    void failingTestHolds();
    void underflowDoesNotFail();
};

void TestSteps::failingOperationsFailTheStep_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("fault");
    QTest::newRow("division by zero") << 0 << int(StepFault::Domain);
    QTest::newRow("0 / 0") << 1 << int(StepFault::Domain);
    QTest::newRow("square root of a negative number") << 2 << int(StepFault::Domain);
    QTest::newRow("overflow") << 3 << int(StepFault::Overflow);
    QTest::newRow("infinity minus infinity") << 4 << int(StepFault::Overflow);
    QTest::newRow("empty field") << 5 << int(StepFault::NotANumber);
    QTest::newRow("abc") << 6 << int(StepFault::NotANumber);
}

void TestSteps::failingOperationsFailTheStep()
{
    QFETCH(int, which);
    QFETCH(int, fault);
    const NumberFormat f = NumberFormat::point();
    const double big = std::numeric_limits<double>::max();
    const auto body = [&] {
        switch (which) {
        case 0: return Real(1) / 0;
        case 1: return Real(0) / Real(0);
        case 2: return sqrt(Real(-1));
        case 3: return Real(big) * 2;
        // Each product already overflows on its own, so the fault is Overflow and the subtraction
        // never gets to an undefined difference.
        case 4: return Real(big) * 2 - Real(big) * 2;
        case 5: return readDouble(QString(), f);
        default: return readDouble(QStringLiteral("abc"), f);
        }
    };
    StepFault seen{};
    // None of the bodies can yield 42, so finding 42 afterwards proves that the assignment did not
    // happen.
    Real target = 42;
    QVERIFY(!step([&] { target = body(); }, &seen));
    QCOMPARE(int(seen), fault);
    QCOMPARE(target.value(), 42.0);
}

void TestSteps::targetKeepsItsValue()
{
    const NumberFormat f = NumberFormat::point();
    QString field = QStringLiteral("old text");
    int next = 0;
    // Reading "x" fails before writeDouble and the assignment are reached, which is why the old
    // text survives. The next step runs regardless.
    step([&] { field = writeDouble(readDouble(QStringLiteral("x"), f) * 2, f); });
    step([&] { next = 1; });
    QCOMPARE(field, QStringLiteral("old text"));
    QCOMPARE(next, 1);
    QVERIFY(step([&] { field = writeDouble(readDouble(QStringLiteral(" 12 "), f) * 2, f); }));
    QCOMPARE(field, QStringLiteral("24"));
}

void TestSteps::failingTestHolds()
{
    const NumberFormat f = NumberFormat::point();
    QVERIFY(test([&] { return readDouble(QString(), f) <= 0; }));
    QVERIFY(test([&] { return readDouble(QStringLiteral("0"), f) <= 0; }));
    // A readable 5 gives an honest false, which shows that the true for the empty field comes from
    // the failure.
    QVERIFY(!test([&] { return readDouble(QStringLiteral("5"), f) <= 0; }));
}

void TestSteps::underflowDoesNotFail()
{
    Real tiny = 0;
    // The exact product, 1e-600, lies far below the smallest double and rounds to 0, which counts
    // as a result.
    QVERIFY(step([&] { tiny = Real(1e-300) * 1e-300; }));
    QCOMPARE(tiny.value(), 0.0);
}

QTEST_APPLESS_MAIN(TestSteps)
#include "tst_steps.moc"
