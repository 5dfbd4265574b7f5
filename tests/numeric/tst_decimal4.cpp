#include "decimal4.h"
#include "fieldtext.h"
#include "int128.h"

#include <QTest>

#include <cmath>
#include <limits>

// Decimal4 arithmetic, checked against exact 128-bit arithmetic.
class TestDecimal4 : public QObject
{
    Q_OBJECT

private slots:
    void arithmeticMatchesWideIntegers_data();
    void arithmeticMatchesWideIntegers();
    void productRoundsTheExactProduct_data();
    void productRoundsTheExactProduct();
    void smallIntegerProduct();
    void fromDoubleUsesTheExactBinaryValue_data();
    void fromDoubleUsesTheExactBinaryValue();
    void toDoubleIsNearest();
    void operatorsFailTheStep();
};

namespace {
constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();

bool inRange(Int128 v)
{
    return v >= Min && v <= Max;
}
} // namespace

void TestDecimal4::arithmeticMatchesWideIntegers_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::newRow("small") << qint64(192000) << qint64(-5000);
    QTest::newRow("sum just in range") << Max - 10 << qint64(10);
    QTest::newRow("sum one past the end") << Max - 10 << qint64(11);
    QTest::newRow("difference past the start") << Min + 5 << qint64(6);
    QTest::newRow("both extremes") << Max << Min;
    QTest::newRow("min minus min") << Min << Min;
}

void TestDecimal4::arithmeticMatchesWideIntegers()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    const Decimal4 x = Decimal4::fromRaw(a), y = Decimal4::fromRaw(b);
    const Int128 sum = Int128(a) + b, difference = Int128(a) - b;
    const auto s = Decimal4::tryAdd(x, y);
    const auto d = Decimal4::trySubtract(x, y);
    QCOMPARE(s.has_value(), inRange(sum));
    QCOMPARE(d.has_value(), inRange(difference));
    if (s)
        QCOMPARE(Int128(s->raw()), sum);
    if (d)
        QCOMPARE(Int128(d->raw()), difference);
}

void TestDecimal4::productRoundsTheExactProduct_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected"); // empty: out of range
    QTest::newRow("1050 squared") << "1050" << "1050" << "1102500";
    QTest::newRow("half to even, down") << "0.0005" << "0.1" << "0"; // 0.00005
    QTest::newRow("half to even, up") << "0.0015" << "0.1" << "0.0002"; // 0.00015
    QTest::newRow("past the half") << "0.0051" << "0.01" << "0.0001"; // 0.000051
    QTest::newRow("negative half") << "-0.0015" << "0.1" << "-0.0002";
    QTest::newRow("4 x D x D past the range") << "15185002.5" << "15185002.5" << "230584300925006.25";
    QTest::newRow("overflow") << "922337203685477" << "2" << "";
    QTest::newRow("wide overflow, no wrap") << "922337203685477" << "922337203685477" << "";
}

void TestDecimal4::productRoundsTheExactProduct()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    const NumberFormat f = NumberFormat::point();
    const auto product = Decimal4::tryMultiply(*parseDecimal4(a, f), *parseDecimal4(b, f));
    QCOMPARE(product.has_value(), !expected.isEmpty());
    if (product)
        QCOMPARE(writeDecimal4(*product, f), expected);
}

void TestDecimal4::smallIntegerProduct()
{
    QCOMPARE(Decimal4::tryMultiply(std::int16_t(4), Decimal4::fromRaw(25))->raw(), qint64(100));
    QVERIFY(!Decimal4::tryMultiply(std::int16_t(2), Decimal4::fromRaw(Max / 2 + 1)).has_value());
    QCOMPARE(Decimal4::tryMultiply(std::int16_t(-1), Decimal4::fromRaw(Max))->raw(), -Max);
    QVERIFY(!Decimal4::tryMultiply(std::int16_t(-1), Decimal4::fromRaw(Min)).has_value());
}

void TestDecimal4::fromDoubleUsesTheExactBinaryValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("1030.7764...") << 1030.7764064044152 << qint64(10307764);
    // 0.00005 is a little above the half in binary: it rounds up.
    QTest::newRow("0.00005 is above the half") << 0.00005 << qint64(1);
    // 0.00015 is a little below the half in binary: it rounds down.
    QTest::newRow("0.00015 is below the half") << 0.00015 << qint64(1);
    // 1/32 and 3/32 are exact in binary and lie on a half ten-thousandth.
    QTest::newRow("1/32 = 312.5 units ties to even 312") << 1.0 / 32 << qint64(312);
    QTest::newRow("3/32 = 937.5 units ties to even 938") << 3.0 / 32 << qint64(938);
    QTest::newRow("2^-14 = 0.61 units rounds up") << std::ldexp(1.0, -14) << qint64(1);
    QTest::newRow("negative") << -19.2236 << qint64(-192236);
    QTest::newRow("tiny") << 1e-300 << qint64(0);
    QTest::newRow("largest below the end") << 922337203685477.5 << qint64(9223372036854775000);
}

void TestDecimal4::fromDoubleUsesTheExactBinaryValue()
{
    QFETCH(double, value);
    QFETCH(qint64, raw);
    const auto d = Decimal4::tryFromDouble(value);
    QVERIFY(d.has_value());
    QCOMPARE(d->raw(), raw);
}

void TestDecimal4::toDoubleIsNearest()
{
    QCOMPARE(Decimal4::fromRaw(192000).toDouble(), 19.2);
    QCOMPARE(Decimal4::fromRaw(1).toDouble(), 0.0001);
    QCOMPARE(Decimal4::fromRaw(Max).toDouble(), 922337203685477.5807);
    QCOMPARE(Decimal4::fromRaw(Min).toDouble(), -922337203685477.5808);
    QVERIFY(!Decimal4::tryFromDouble(std::nan("")).has_value());
    QVERIFY(!Decimal4::tryFromDouble(1e16).has_value());
    QVERIFY(!Decimal4::tryFromDouble(-std::numeric_limits<double>::infinity()).has_value());
}

void TestDecimal4::operatorsFailTheStep()
{
    const Decimal4 big = Decimal4::fromRaw(Max);
    bool failed = false;
    Decimal4 target = Decimal4::fromInt(7);
    try {
        target = big + Decimal4::fromRaw(1);
    } catch (const StepFailed &failure) {
        failed = failure.fault == StepFault::Overflow;
    }
    QVERIFY(failed);
    QCOMPARE(target, Decimal4::fromInt(7));
}

QTEST_APPLESS_MAIN(TestDecimal4)
#include "tst_decimal4.moc"
