#include "memoryjobsheet.h"
#include "spiralresult.h"

#include <QTest>

// The handrail's bend radius, tube length and tube rotation, computed on the
// window's texts without the window, and handed over to a job sheet.
class TestSpiralResult : public QObject
{
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void carriersKeepFifteenDigits();
    void secondCalculationChangesNothing();
    void failingStepsEmptyTheirTargets_data();
    void failingStepsEmptyTheirTargets();
    void allFieldsEmpty();
    void handOverInOrder();
    void handOverOfEmptyResults();
};

namespace {

// R, U, H, T, S, n, KWG and Y as the passes leave them for the click.
SpiralFields staircase(const QStringList &inputs)
{
    SpiralFields fields;
    fields.R = inputs[0];
    fields.uw = inputs[1];
    fields.gh = inputs[2];
    fields.abr = inputs[3];
    fields.sh = inputs[4];
    fields.ast = inputs[5];
    fields.KWG = inputs[6];
    fields.stw = inputs[7];
    return fields;
}

const QStringList WorkedExample{"1000", "360", "3000", "390.18", "176.47", "16", "10", "22.5"};

bool calculate(SpiralFields &fields)
{
    SpiralResult result(fields, NumberFormat::point());
    return result.calculate();
}

// Records the job sheet steps in the order they come.
class RecordingSheet : public MemoryJobSheet
{
public:
    void setText(const QString &field, const QString &text) override
    {
        MemoryJobSheet::setText(field, text);
        log.append(field + QLatin1Char('=') + text);
    }
    void setShown(const QString &element, bool shown) override
    {
        MemoryJobSheet::setShown(element, shown);
        log.append((shown ? QStringLiteral("show ") : QStringLiteral("hide ")) + element);
    }
    void activate() override
    {
        MemoryJobSheet::activate();
        log.append(QStringLiteral("activate"));
    }

    QStringList log;
};

} // namespace

void TestSpiralResult::results_data()
{
    QTest::addColumn<QStringList>("inputs"); // R, U, H, T, S, n, KWG, Y
    QTest::addColumn<QStringList>("window"); // Y, S, X, U, on-length
    QTest::addColumn<QStringList>("tube");   // bend radius, tube length

    QTest::newRow("R 1000, U 360, H 3000, n 16") << WorkedExample << QStringList{"22.5", "176.5", "24.2", "360", "466.8"}
                                                 << QStringList{"1202", "7319.1"};
    QTest::newRow("KWG 15") << QStringList{"1000", "360", "3000", "390.18", "176.47", "16", "15", "22.5"}
                            << QStringList{"22.5", "176.5", "24.2", "360", "700.1"} << QStringList{"1202", "7319.1"};
    QTest::newRow("U empty becomes 360") << QStringList{"1000", "", "3000", "390.18", "176.47", "16", "10", "22.5"}
                                         << QStringList{"22.5", "176.5", "24.2", "360", "466.8"}
                                         << QStringList{"1202", "7319.1"};
    QTest::newRow("U 370 becomes 369.6") << QStringList{"1000", "370", "3000", "400.79", "176.47", "16", "10", "23.12"}
                                         << QStringList{"23.1", "176.5", "23.6", "369.6", "474.8"}
                                         << QStringList{"1190.9", "7479.5"};
    QTest::newRow("R 100, T 250: no chord fits, Y 180")
        << QStringList{"100", "360", "3000", "250", "1000", "2", "10", "180"}
        << QStringList{"180", "1000", "72.6", "360", "61.3"} << QStringList{"1118.3", "3151.7"};
    QTest::newRow("n empty: no tube length, S and U kept")
        << QStringList{"1000", "", "3000", "390.18", "176.47", "", "10", "22.5"}
        << QStringList{"22.5", "176.47", "24.2", "", "466.8"} << QStringList{"1202", ""};
    QTest::newRow("T empty: the step angle of the passes")
        << QStringList{"1000", "360", "3000", "", "176.47", "16", "10", "22.5"}
        << QStringList{"22.5", "176.5", "24.2", "360", "466.8"} << QStringList{"1202", "7319.1"};
    QTest::newRow("KWG empty: no on-length") << QStringList{"1000", "360", "3000", "390.18", "176.47", "16", "", "22.5"}
                                             << QStringList{"22.5", "176.5", "24.2", "360", ""}
                                             << QStringList{"1202", "7319.1"};
    QTest::newRow("KWG letters: no on-length")
        << QStringList{"1000", "360", "3000", "390.18", "176.47", "16", "abc", "22.5"}
        << QStringList{"22.5", "176.5", "24.2", "360", ""} << QStringList{"1202", "7319.1"};
}

void TestSpiralResult::results()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, window);
    QFETCH(QStringList, tube);

    SpiralFields fields = staircase(inputs);
    const bool bendRadius = calculate(fields);

    QCOMPARE(fields.stw, window[0]);
    QCOMPARE(fields.sh, window[1]);
    QCOMPARE(fields.s, window[2]);
    QCOMPARE(fields.uw, window[3]);
    QCOMPARE(fields.KWL, window[4]);
    QCOMPARE(fields.BR, tube[0]);
    QCOMPARE(fields.RL, tube[1]);
    QCOMPARE(bendRadius, true);
    // Inputs stay as they were.
    QCOMPARE(fields.R, inputs[0]);
    QCOMPARE(fields.abr, inputs[3]);
    QCOMPARE(fields.gh, inputs[2]);
    QCOMPARE(fields.KWG, inputs[6]);
}

// pi goes in as 3.14159265358979, and every carrier holds its value as the
// 15 digits the later steps read.
void TestSpiralResult::carriersKeepFifteenDigits()
{
    SpiralFields fields = staircase(WorkedExample);
    calculate(fields);
    QCOMPARE(fields.pi, QStringLiteral("3.14159265358979"));
    QCOMPARE(fields.s0, QStringLiteral("392.699081698724"));
    QCOMPARE(fields.b, QStringLiteral("0.449453559291513"));
    QCOMPARE(fields.coss, QStringLiteral("0.912120116172273"));
    QCOMPARE(fields.ss, QStringLiteral("430.534394249183"));
    QCOMPARE(fields.x, QStringLiteral("1.09634683225332"));
    QCOMPARE(fields.y, QStringLiteral("20.5227026138761"));
    QCOMPARE(fields.RS, QStringLiteral("1096.34683225332"));
    QCOMPARE(fields.VS, QStringLiteral("9.22400173608785"));
}

void TestSpiralResult::secondCalculationChangesNothing()
{
    SpiralFields fields = staircase(WorkedExample);
    calculate(fields);
    const SpiralFields first = fields;
    calculate(fields);
    QCOMPARE(fields == first, true);
}

// A second calculation after an input was emptied: the carriers and results
// it cannot compute are emptied, the step fields keep their text.
void TestSpiralResult::failingStepsEmptyTheirTargets_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QStringList>("window"); // Y, S, X, U, on-length
    QTest::addColumn<QStringList>("tube");   // bend radius, tube length
    QTest::addColumn<QStringList>("emptyCarriers");

    const QStringList all{"s0", "b", "coss", "ss", "x", "y", "RS", "VS"};
    // Without R the chord has no apothem: Y comes out as 180.
    QTest::newRow("R") << "R" << QStringList{"180", "176.5", "", "360", ""} << QStringList{"", ""} << all;
    QTest::newRow("KWG") << "KWG" << QStringList{"22.5", "176.5", "24.2", "360", ""}
                         << QStringList{"1202", "7319.1"} << QStringList{};
    QTest::newRow("n") << "ast" << QStringList{"22.5", "176.5", "24.2", "360", "466.8"} << QStringList{"1202", ""}
                       << QStringList{};
    // Without H the step height is not recomputed: the window keeps the one
    // the staircase was completed with, and the rest follows from it.
    QTest::newRow("H") << "gh" << QStringList{"22.5", "176.5", "24.2", "360", "466.8"}
                       << QStringList{"1202", "7319.1"} << QStringList{};
}

void TestSpiralResult::failingStepsEmptyTheirTargets()
{
    QFETCH(QString, emptied);
    QFETCH(QStringList, window);
    QFETCH(QStringList, tube);
    QFETCH(QStringList, emptyCarriers);

    SpiralFields fields = staircase(WorkedExample);
    calculate(fields);
    QString SpiralFields::*input = emptied == QLatin1String("R")     ? &SpiralFields::R
                                   : emptied == QLatin1String("KWG") ? &SpiralFields::KWG
                                   : emptied == QLatin1String("ast") ? &SpiralFields::ast
                                                                     : &SpiralFields::gh;
    fields.*input = QString();
    const bool bendRadius = calculate(fields);

    QCOMPARE(fields.stw, window[0]);
    QCOMPARE(fields.sh, window[1]);
    QCOMPARE(fields.s, window[2]);
    QCOMPARE(fields.uw, window[3]);
    QCOMPARE(fields.KWL, window[4]);
    QCOMPARE(fields.BR, tube[0]);
    QCOMPARE(fields.RL, tube[1]);
    QCOMPARE(bendRadius, !tube[0].isEmpty());
    const std::pair<const char *, QString SpiralFields::*> carriers[] = {
        {"s0", &SpiralFields::s0}, {"b", &SpiralFields::b}, {"coss", &SpiralFields::coss},
        {"ss", &SpiralFields::ss}, {"x", &SpiralFields::x}, {"y", &SpiralFields::y},
        {"RS", &SpiralFields::RS}, {"VS", &SpiralFields::VS}};
    for (const auto &[name, member] : carriers)
        QVERIFY2((fields.*member).isEmpty() == emptyCarriers.contains(QLatin1String(name)), name);
}

// Only pi can be computed; the step fields keep their (empty) texts.
void TestSpiralResult::allFieldsEmpty()
{
    SpiralFields fields;
    QCOMPARE(calculate(fields), false);
    QCOMPARE(fields.pi, QStringLiteral("3.14159265358979"));
    for (const QString &text : {fields.stw, fields.sh, fields.s, fields.uw, fields.KWL, fields.BR, fields.RL,
                                fields.s0, fields.b, fields.coss, fields.ss, fields.x, fields.y, fields.RS, fields.VS})
        QCOMPARE(text, QString());
    QCOMPARE(fields.KWG, QStringLiteral("10"));
}

void TestSpiralResult::handOverInOrder()
{
    SpiralFields fields = staircase(WorkedExample);
    SpiralResult result(fields, NumberFormat::point());
    result.calculate();
    RecordingSheet sheet;
    result.handOver(sheet);
    const QStringList expected{"activate",      "show kwl",       "show KWG", "show lbkwl",
                               "show lbkwg",    "kwl=466.8",      "KWG=10",   "show lbradius",
                               "txtradius=1202", "show rl",       "rl=7319.1", "show lbrl"};
    QCOMPARE(sheet.log, expected);
    QCOMPARE(sheet.activations, 1);
}

void TestSpiralResult::handOverOfEmptyResults()
{
    SpiralFields fields;
    SpiralResult result(fields, NumberFormat::point());
    result.calculate();
    MemoryJobSheet sheet;
    sheet.setText(QStringLiteral("txtradius"), QStringLiteral("800"));
    sheet.setText(QStringLiteral("rl"), QStringLiteral("5000"));
    sheet.setText(QStringLiteral("kwl"), QStringLiteral("300"));
    result.handOver(sheet);
    QCOMPARE(sheet.text(QStringLiteral("txtradius")), QString());
    QCOMPARE(sheet.text(QStringLiteral("rl")), QString());
    QCOMPARE(sheet.text(QStringLiteral("kwl")), QString());
    QCOMPARE(sheet.text(QStringLiteral("KWG")), QStringLiteral("10"));
    for (const char *element : {"kwl", "KWG", "lbkwl", "lbkwg", "lbradius", "rl", "lbrl"})
        QVERIFY2(sheet.isShown(QString::fromLatin1(element)), element);
}

QTEST_APPLESS_MAIN(TestSpiralResult)
#include "tst_spiralresult.moc"
