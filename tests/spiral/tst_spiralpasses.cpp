/*
 * Runs a single pass on a plain SpiralFields and compares the texts it leaves. passes() copies a
 * row's seven texts into the fields, run() picks the pass by its name, and T, S, n and Y are then
 * compared with the row, while R, U and H must come back unchanged. The last two tests look at the
 * intermediate texts and at the comma as decimal sign.
 */
#include "spiralpasses.h"

#include <QTest>

// The relations between the staircase fields, on the window's texts without
// the window.
class TestSpiralPasses : public QObject
{
    Q_OBJECT

private slots:
    void passes_data();
    void passes();
    void chordGoesThroughItsCarriers();
    void commaFormat();
};

namespace {

// Works on the caller's fields by reference, so the results are read from there. QFAIL for an
// unknown name marks the test as failed but leaves only this function; the caller goes on to its
// comparisons.
void run(const QString &pass, SpiralFields &fields, NumberFormat format = NumberFormat::point())
{
    SpiralPasses passes(fields, format);
    if (pass == QLatin1String("width"))
        passes.widthPass();
    else if (pass == QLatin1String("height"))
        passes.heightPass();
    else if (pass == QLatin1String("count"))
        passes.countPass();
    else if (pass == QLatin1String("ok focus"))
        passes.okFocusPass();
    else
        QFAIL("unknown pass");
}

// One row: the pass, then R, U, H, T, S, n and Y before it, then T, S, n
// and Y after it. U and R never change.
void row(const char *name, const char *pass, QStringList before, QStringList after)
{
    QTest::newRow(name) << QString::fromLatin1(pass) << before << after;
}

} // namespace

void TestSpiralPasses::passes_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QStringList>("before"); // R, U, H, T, S, n, Y
    QTest::addColumn<QStringList>("after");  // T, S, n, Y
    // Y = 360 / 16, T = 2 * 1000 * sin(22.5° / 2) and S = 3000 / (16 + 1), each rounded to at most
    // two decimals.
    const QStringList staircase{"390.18", "176.47", "16", "22.5"};

    row("count pass: n 16", "count", {"1000", "360", "3000", "", "", "16", ""}, staircase);
    row("height pass: S 180 gives n 16", "height", {"1000", "360", "3000", "", "180", "", ""}, staircase);
    row("width pass: T 400 gives n 16", "width", {"1000", "360", "3000", "400", "", "", ""}, staircase);
    row("width pass: no chord of T fits, Y 180", "width", {"100", "360", "3000", "250", "", "", ""},
        {"200", "1000", "2", "180"});
    row("width pass: U empty, Y from T and S from n", "width", {"1000", "", "3000", "390.18", "", "16", ""},
        staircase);
    // A width of 0 gives no angle, so the 20 already there is used: n = 360 / 20 = 18, T = 2000 *
    // sin(10°) = 347.3 and S = 3000 / 19 = 157.89.
    row("width pass: T 0 keeps the step angle", "width", {"1000", "360", "3000", "0", "", "", "20"},
        {"347.3", "157.89", "18", "20"});
    // U cannot be divided by 0 steps, so Y stays and T follows from it; S is 3000 / (0 + 1) =
    // 3000.
    row("count pass: n 0 keeps Y, S is H", "count", {"1000", "360", "3000", "", "", "0", "22.5"},
        {"390.18", "3000", "0", "22.5"});
    row("height pass: S 0 keeps n", "height", {"1000", "360", "3000", "", "0", "16", ""}, staircase);
    // The text that is no number stays in its field; it is not replaced by an empty or a 0.
    row("count pass: letters read as nothing", "count", {"1000", "360", "3000", "", "", "abc", ""},
        {"", "", "abc", ""});
    row("count pass: n empty, T from the step angle left", "count", {"1000", "360", "3000", "", "", "", "22.5"},
        {"390.18", "", "", "22.5"});

    row("ok focus: all empty, nothing changes", "ok focus", {"", "", "", "", "", "", ""}, {"", "", "", ""});
    row("ok focus: T and S positive, nothing changes", "ok focus", {"1000", "360", "3000", "400", "180", "", ""},
        {"400", "180", "", ""});
    row("ok focus: T empty, S entered", "ok focus", {"1000", "360", "3000", "", "180", "", ""}, staircase);
    row("ok focus: T and S empty, n entered", "ok focus", {"1000", "360", "3000", "", "", "16", ""}, staircase);
    row("ok focus: S empty, T entered", "ok focus", {"1000", "360", "3000", "400", "", "", ""}, staircase);
    // With the height branch skipped, the 16 steps decide, and the -100 is overwritten by 176.47.
    row("ok focus: negative S skips the height branch", "ok focus", {"1000", "360", "3000", "", "-100", "16", ""},
        staircase);
    row("ok focus: letters in T and S, n entered", "ok focus", {"1000", "360", "3000", "abc", "abc", "16", ""},
        staircase);
    // Exactly 0 is where "at most 0" and "below 0" part, and "at least 0"
    // and "above 0".
    row("ok focus: T exactly 0, S entered: the full staircase", "ok focus",
        {"1000", "360", "3000", "0", "180", "", ""}, staircase);
    row("ok focus: S exactly 0, T entered: the full staircase", "ok focus",
        {"1000", "360", "3000", "400", "0", "", ""}, staircase);
    // Had Y 20 been used, n would have become 360 / 20 = 18; the expected 22.5 shows that the
    // steps were read first.
    row("ok focus: S exactly 0 takes the height branch, n 16 wins over Y 20", "ok focus",
        {"1000", "360", "3000", "", "0", "16", "20"}, staircase);
}

void TestSpiralPasses::passes()
{
    QFETCH(QString, pass);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    // The fields not set here keep their defaults, and the lists must have seven and four entries,
    // as they are read by position.
    SpiralFields fields;
    fields.R = before[0];
    fields.uw = before[1];
    fields.gh = before[2];
    fields.abr = before[3];
    fields.sh = before[4];
    fields.ast = before[5];
    fields.stw = before[6];
    run(pass, fields);

    QCOMPARE(fields.abr, after[0]);
    QCOMPARE(fields.sh, after[1]);
    QCOMPARE(fields.ast, after[2]);
    QCOMPARE(fields.stw, after[3]);
    QCOMPARE(fields.R, before[0]);
    QCOMPARE(fields.uw, before[1]);
    QCOMPARE(fields.gh, before[2]);
}

// Y / 2 and 1 / sin(Y / 2) keep 15 significant digits in their carriers.
void TestSpiralPasses::chordGoesThroughItsCarriers()
{
    SpiralFields fields;
    fields.R = QStringLiteral("1000");
    fields.uw = QStringLiteral("360");
    fields.gh = QStringLiteral("3000");
    fields.ast = QStringLiteral("16");
    run(QStringLiteral("count"), fields);
    // Half of 22.5 is 11.25, and 1 / sin(11.25°) is the long number; T is then 2 * 1000 /
    // 5.12583089548301 = 390.18.
    QCOMPARE(fields.Text1, QStringLiteral("11.25"));
    QCOMPARE(fields.Text2, QStringLiteral("5.12583089548301"));
    QCOMPARE(fields.abr, QStringLiteral("390.18"));

    // The passes leave the result's carriers alone.
    QCOMPARE(fields.pi, QStringLiteral("Text1"));
    // "Text1" is what these two fields hold in a new SpiralFields, not something computed by the
    // pass.
    QCOMPARE(fields.s0, QStringLiteral("Text1"));
    QCOMPARE(fields.RL, QString());
}

void TestSpiralPasses::commaFormat()
{
    SpiralFields fields;
    fields.R = QStringLiteral("1000");
    fields.uw = QStringLiteral("360");
    fields.gh = QStringLiteral("3000");
    // Read as 400, this gives 15.6 and so 16 steps, as in the row with T 400; the texts written
    // back carry the comma too, the long intermediate one included.
    fields.abr = QStringLiteral("400,0");
    run(QStringLiteral("width"), fields, NumberFormat::comma());
    QCOMPARE(fields.abr, QStringLiteral("390,18"));
    QCOMPARE(fields.sh, QStringLiteral("176,47"));
    QCOMPARE(fields.stw, QStringLiteral("22,5"));
    QCOMPARE(fields.Text2, QStringLiteral("5,12583089548301"));
}

QTEST_APPLESS_MAIN(TestSpiralPasses)
#include "tst_spiralpasses.moc"
