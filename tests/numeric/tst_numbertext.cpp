#include "fieldtext.h"
#include "rounding.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(NumberFormat)

namespace {
const NumberFormat Point = NumberFormat::point();
const NumberFormat Comma = NumberFormat::comma();
}

// Reading and writing field text as numbers, in a point and a comma locale.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void readsDouble_data();
    void readsDouble();
    void refusesNonNumbers_data();
    void refusesNonNumbers();
    void writesDouble_data();
    void writesDouble();
    void writtenDoublesReadBack_data();
    void writtenDoublesReadBack();
    void readsDecimal4_data();
    void readsDecimal4();
    void writesDecimal4_data();
    void writesDecimal4();
    void roundsDoubleHalfEven_data();
    void roundsDoubleHalfEven();
    void roundsDecimal4HalfEven_data();
    void roundsDecimal4HalfEven();
    void piThroughAFieldKeepsFifteenDigits();
    void localeGivesSeparators();
};

void TestNumberText::readsDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<double>("expected");
    QTest::newRow("point: 12.5") << "12.5" << Point << 12.5;
    QTest::newRow("comma: 12,5 reads as 12.5") << "12,5" << Comma << 12.5;
    QTest::newRow("blanks around 12") << "  12 " << Point << 12.0;
    QTest::newRow("sign and exponent") << "-1.5E3" << Point << -1500.0;
    QTest::newRow("plus and small e") << "+2e-2" << Point << 0.02;
    QTest::newRow("comma: grouping 1.000,5") << "1.000,5" << Comma << 1000.5;
    QTest::newRow("point: grouping 12,345,678") << "12,345,678" << Point << 12345678.0;
    QTest::newRow("leading separator") << ",25" << Comma << 0.25;
    QTest::newRow("trailing separator") << "7." << Point << 7.0;
    QTest::newRow("nearest double of 0.1") << "0.1" << Point << 0.1;
    QTest::newRow("long digits round once") << "0.30000000000000004440892098500626" << Point << 0.30000000000000004;
    QTest::newRow("subnormal") << "4.9406564584124654E-324" << Point << std::numeric_limits<double>::denorm_min();
    QTest::newRow("underflow is zero") << "1e-400" << Point << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << Point << std::numeric_limits<double>::max();
    QTest::newRow("comma: 1000,0") << "1000,0" << Comma << 1000.0;
}

void TestNumberText::readsDouble()
{
    QFETCH(QString, text);
    QFETCH(NumberFormat, format);
    QFETCH(double, expected);
    const auto value = parseDouble(text, format);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void TestNumberText::refusesNonNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberFormat>("format");
    QTest::newRow("empty") << "" << Point;
    QTest::newRow("blanks only") << "   " << Point;
    QTest::newRow("abc") << "abc" << Point;
    QTest::newRow("trailing letters 12,5abc") << "12,5abc" << Comma;
    QTest::newRow("point: 12,5 is no grouping") << "12,5" << Point;
    QTest::newRow("comma: 12.5 is no grouping") << "12.5" << Comma;
    QTest::newRow("two separators") << "1.2.3" << Point;
    QTest::newRow("bare sign") << "-" << Point;
    QTest::newRow("exponent without digits") << "1E" << Point;
    QTest::newRow("past the double range") << "1e309" << Point;
    QTest::newRow("nan") << "nan" << Point;
    QTest::newRow("inf") << "inf" << Point;
    QTest::newRow("blank inside") << "1 2" << Point;
    QTest::newRow("non-Latin digits") << QString::fromUtf8("١٢") << Point;
}

void TestNumberText::refusesNonNumbers()
{
    QFETCH(QString, text);
    QFETCH(NumberFormat, format);
    QVERIFY(!parseDouble(text, format).has_value());
    QVERIFY(!parseDecimal4(text, format).has_value());
}

void TestNumberText::writesDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.5") << 0.5 << Point << "0.5";
    QTest::newRow("comma: 12.5 as 12,5") << 12.5 << Comma << "12,5";
    QTest::newRow("1/3") << 1.0 / 3 << Point << "0.333333333333333";
    QTest::newRow("comma: 1/3") << 1.0 / 3 << Comma << "0,333333333333333";
    QTest::newRow("15 digits kept") << 123456789012345.0 << Point << "123456789012345";
    QTest::newRow("1E15 in exponent form") << 1e15 << Point << "1E+15";
    QTest::newRow("0.0001 fixed") << 0.0001 << Point << "0.0001";
    QTest::newRow("0.00001 in exponent form") << 0.00001 << Point << "1E-05";
    QTest::newRow("comma: mantissa separator") << 1.5e-7 << Comma << "1,5E-07";
    QTest::newRow("rounding to 15 digits carries") << 999999999999999.9 << Point << "1E+15";
    QTest::newRow("negative") << -2.25 << Point << "-2.25";
    QTest::newRow("negative zero is 0") << -0.0 << Point << "0";
    QTest::newRow("zero") << 0.0 << Point << "0";
    QTest::newRow("large exponent") << 1.5e300 << Point << "1.5E+300";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << Point << "0.3";
    QTest::newRow("largest double stays within range") << std::numeric_limits<double>::max() << Point
                                                       << "1.79769313486231E+308";
    QTest::newRow("comma: most negative double") << std::numeric_limits<double>::lowest() << Comma
                                                 << "-1,79769313486231E+308";
}

void TestNumberText::writesDouble()
{
    QFETCH(double, value);
    QFETCH(NumberFormat, format);
    QFETCH(QString, expected);
    QCOMPARE(writeDouble(value, format), expected);
}

void TestNumberText::writtenDoublesReadBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<NumberFormat>("format");
    for (double v : {0.5, 19.2, 1.0 / 7, 1e-5, 123456.789, 6.02e23, 1e-300, 987654321098765.0,
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        QTest::addRow("point %g", v) << v << Point;
        QTest::addRow("comma %g", v) << -v << Comma;
    }
}

void TestNumberText::writtenDoublesReadBack()
{
    // Text written by the program reads back as the same 15-digit value.
    QFETCH(double, value);
    QFETCH(NumberFormat, format);
    const QString text = writeDouble(value, format);
    const auto back = parseDouble(text, format);
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(writeDouble(*back, format), text);
    QVERIFY(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
}

void TestNumberText::readsDecimal4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("19.2") << "19.2" << Point << qint64(192000);
    QTest::newRow("comma: 1000,0") << "1000,0" << Comma << qint64(10000000);
    QTest::newRow("0.1 is exact, not through a double") << "0.1" << Point << qint64(1000);
    QTest::newRow("five decimals, half to even down") << "0.00005" << Point << qint64(0);
    QTest::newRow("five decimals, half to even up") << "0.00015" << Point << qint64(2);
    QTest::newRow("past the half") << "0.000051" << Point << qint64(1);
    QTest::newRow("negative half") << "-0.00015" << Point << qint64(-2);
    QTest::newRow("exponent") << "1.5E2" << Point << qint64(1500000);
    QTest::newRow("largest") << "922337203685477.5807" << Point << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << "-922337203685477.5808" << Point << std::numeric_limits<qint64>::min();
    QTest::newRow("tiny rounds to zero") << "1e-30" << Point << qint64(0);
}

void TestNumberText::readsDecimal4()
{
    QFETCH(QString, text);
    QFETCH(NumberFormat, format);
    QFETCH(qint64, raw);
    const auto value = parseDecimal4(text, format);
    QVERIFY(value.has_value());
    QCOMPARE(value->raw(), raw);
}

void TestNumberText::writesDecimal4_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("19.2000 as 19.2") << qint64(192000) << Point << "19.2";
    QTest::newRow("200.0000 as 200") << qint64(2000000) << Point << "200";
    QTest::newRow("-0.5") << qint64(-5000) << Point << "-0.5";
    QTest::newRow("0.0001") << qint64(1) << Point << "0.0001";
    QTest::newRow("comma: 29.9 as 29,9") << qint64(299000) << Comma << "29,9";
    QTest::newRow("zero") << qint64(0) << Point << "0";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << Point << "-922337203685477.5808";
}

void TestNumberText::writesDecimal4()
{
    QFETCH(qint64, raw);
    QFETCH(NumberFormat, format);
    QFETCH(QString, expected);
    QCOMPARE(writeDecimal4(Decimal4::fromRaw(raw), format), expected);
    QCOMPARE(parseDecimal4(expected, format)->raw(), raw);
}

void TestNumberText::roundsDoubleHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5 -> 0") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5 -> 2") << 1.5 << 0 << 2.0;
    QTest::newRow("2.5 -> 2") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 -> 4") << 3.5 << 0 << 4.0;
    QTest::newRow("-1.5 -> -2") << -1.5 << 0 << -2.0;
    QTest::newRow("0.125 -> 0.12") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 -> 0.38") << 0.375 << 2 << 0.38;
    QTest::newRow("12.3456 -> 12.35") << 12.3456 << 2 << 12.35;
    QTest::newRow("15.36001 -> 15.4") << 15.36001 << 1 << 15.4;
}

void TestNumberText::roundsDoubleHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven(Real(value), decimals).value(), expected);
}

void TestNumberText::roundsDecimal4HalfEven_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("19.25 -> 19.2") << "19.25" << 1 << "19.2";
    QTest::newRow("19.35 -> 19.4") << "19.35" << 1 << "19.4";
    QTest::newRow("19.2236 -> 19.2") << "19.2236" << 1 << "19.2";
    QTest::newRow("-1.5 -> -2") << "-1.5" << 0 << "-2";
    QTest::newRow("0.125 -> 0.12") << "0.125" << 2 << "0.12";
    QTest::newRow("-0.04 -> 0, never -0") << "-0.04" << 1 << "0";
}

void TestNumberText::roundsDecimal4HalfEven()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    const Decimal4 rounded = roundHalfEven(*parseDecimal4(value, Point), decimals);
    QCOMPARE(writeDecimal4(rounded, Point), expected);
}

void TestNumberText::piThroughAFieldKeepsFifteenDigits()
{
    for (const NumberFormat &format : {Point, Comma}) {
        const QString text = writeDouble(piValue(), format);
        QCOMPARE(text, QStringLiteral("3") + format.decimalPoint + QStringLiteral("14159265358979"));
        QCOMPARE(readDouble(text, format).value(), 3.14159265358979);
    }
    QCOMPARE(piValue().value(), 3.141592653589793);
}

void TestNumberText::localeGivesSeparators()
{
    const NumberFormat german = NumberFormat::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(german.decimalPoint, QChar(u','));
    QCOMPARE(german.groupSeparator, QChar(u'.'));
    const NumberFormat english = NumberFormat::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(english.decimalPoint, QChar(u'.'));
    // A reading of 9.996 less a deduction of 10, rounded to 2 decimals, is a
    // negative zero; it is written as 0.
    QCOMPARE(writeDouble(roundHalfEven(Real(9.996) - 10, 2), english), QStringLiteral("0"));
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
