#include "eingang.h"
#include "field.h"
#include "guitest.h"
#include "refdatatesting.h"

#include <QApplication>

#include <memory>

using namespace RefdataTesting;

namespace {

// The material size 30: typed into the material dialog, or the material of
// that height picked from the materials table.
void enterMaterial(Eingang &main, bool fromTable)
{
    if (!fromTable) {
        QWidget *dialog = press(main, "material", "frmm");
        typeInto(dialog, "material", QStringLiteral("30"));
        click(dialog, "Command1");
        return;
    }
    createTable(QStringLiteral("werkstoff.mdb"), QStringLiteral("werkstoff"),
                {QStringLiteral("name"), QStringLiteral("modulus E"), QStringLiteral("yield strength"),
                 QStringLiteral("section"), QStringLiteral("height"), QStringLiteral("width"), QStringLiteral("wall")},
                {{QStringLiteral("S235 tube 40 × 3"), 210000, 235, QStringLiteral("tube"), 40, QVariant(), 3},
                 {QStringLiteral("S235 tube 30 × 2"), 210000, 235, QStringLiteral("tube"), 30, QVariant(), 2}});
    QWidget *dialog = press(main, "material/werkstoffe", "frmm/frmwerkstoff");
    pickRow(dialog, 1);
    click(dialog, "Command1");
    QCOMPARE(main.text(QStringLiteral("txtwerkstoff")), QStringLiteral("S235 tube 30 × 2"));
    QVERIFY(main.isShown(QStringLiteral("lbwerkstoff")));
}

} // namespace

// A job from the start: material, machine, rolls and gauge entered through
// their dialogs, then the centre roll descent for a bend radius.
class TestJobThroughDialogs : public GuiTestCase
{
    Q_OBJECT

private slots:
    void centreRollDescent_data();
    void centreRollDescent();
};

void TestJobThroughDialogs::centreRollDescent_data()
{
    QTest::addColumn<bool>("fromTables");
    QTest::addColumn<bool>("materialFromTable");

    QTest::newRow("machine, rolls and gauge picked from their tables") << true << false;
    QTest::newRow("machine, rolls and gauge typed into the dialogs") << false << false;
    QTest::newRow("material, machine, rolls and gauge picked from their tables") << true << true;
}

void TestJobThroughDialogs::centreRollDescent()
{
    QFETCH(bool, fromTables);
    QFETCH(bool, materialFromTable);

    if (fromTables) {
        createTable(QStringLiteral("maschine.mdb"), QStringLiteral("maschine"), {QStringLiteral("shaft distance")},
                    {{600}, {400}});
        createTable(QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}, {{50}});
        createTable(QStringLiteral("test.mdb"), QStringLiteral("Tabelle1"),
                    {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")}, {{200, 5}});
    }
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    enterMaterial(main, materialFromTable);
    QWidget *dialog = press(main, "maschine", "frmmas");
    if (fromTables)
        pickRow(dialog, 1);
    else
        typeInto(dialog, "maschine", QStringLiteral("400"));
    click(dialog, "Command1");

    dialog = press(main, "rolle", "frmrol");
    if (!fromTables)
        typeInto(dialog, "rolle", QStringLiteral("50"));
    click(dialog, "Command1");

    dialog = press(main, "werkzeug", "frmwkz");
    if (!fromTables) {
        typeInto(dialog, "bruecke", QStringLiteral("200"));
        typeInto(dialog, "abzug", QStringLiteral("5"));
    }
    click(dialog, "Command1");

    QCOMPARE(main.text(QStringLiteral("txtmat")), QStringLiteral("30"));
    QCOMPARE(main.text(QStringLiteral("txtmas")), QStringLiteral("400"));
    QCOMPARE(main.text(QStringLiteral("txtrolle")), QStringLiteral("50"));
    QCOMPARE(main.text(QStringLiteral("txtbruecke")), QStringLiteral("200"));
    QCOMPARE(main.text(QStringLiteral("txtabzug")), QStringLiteral("5"));
    for (const char *label : {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug"})
        QVERIFY2(main.isShown(QString::fromLatin1(label)), label);

    dialog = press(main, "zustellung", "frmradius");
    QVERIFY(dialog);
    typeInto(dialog, "radius", QStringLiteral("1000"));
    click(dialog, "Command1");

    QCOMPARE(main.text(QStringLiteral("txtradius")), QStringLiteral("1000"));
    QCOMPARE(main.text(QStringLiteral("txts")), QStringLiteral("19.2"));
    QCOMPARE(main.text(QStringLiteral("txtdz")), QStringLiteral("15.4"));
}

ARCOVAN_GUI_TEST_MAIN(TestJobThroughDialogs)
#include "tst_jobthroughdialogs.moc"
