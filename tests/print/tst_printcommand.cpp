#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmdruck.h"
#include "guitest.h"

#include <QPointer>

// The "print" command of the main window and the print window reading the
// main window's job sheet.
class TestPrintCommand : public GuiTestCase
{
    Q_OBJECT

private slots:
    void printOpensThePrintWindowOnce();
    void printWindowShowsTheJobSheet();
    void cancelLeavesTheMainWindow();

private:
    FrmDruck *clickPrint(Eingang &main);
};

FrmDruck *TestPrintCommand::clickPrint(Eingang &main)
{
    auto *print = main.findChild<CommandButton *>(QStringLiteral("Command2"));
    if (!print)
        return nullptr;
    QTest::mouseClick(print, Qt::LeftButton);
    auto *window = qobject_cast<FrmDruck *>(main.printWindow());
    // Opened, the window puts the cursor into the order field.
    if (!window || !QTest::qWaitFor([window] { return QApplication::focusWidget() == window->field(QStringLiteral("auftrag")); }))
        return nullptr;
    return window;
}

void TestPrintCommand::printOpensThePrintWindowOnce()
{
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    FrmDruck *window = clickPrint(main);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmdruck"));
    QTest::keyClicks(window->field(QStringLiteral("auftrag")), QStringLiteral("K-1"));
    // Pressed again while open, it only brings the same window to the front.
    QCOMPARE(clickPrint(main), window);
    QCOMPARE(window->field(QStringLiteral("auftrag"))->text(), QStringLiteral("K-1"));
}

void TestPrintCommand::printWindowShowsTheJobSheet()
{
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.setText(QStringLiteral("txtmat"), QStringLiteral("42.4"));
    main.setText(QStringLiteral("txtradius"), QStringLiteral("1200"));
    main.setText(QStringLiteral("txtabzug"), QStringLiteral("12.5"));
    FrmDruck *window = clickPrint(main);
    QVERIFY(window);
    QCOMPARE(window->field(QStringLiteral("material"))->text(), QStringLiteral("42.4"));
    QCOMPARE(window->field(QStringLiteral("radius"))->text(), QStringLiteral("1200"));
    QCOMPARE(window->field(QStringLiteral("abzug"))->text(), QStringLiteral("12.5"));
    // The spiral window was never opened.
    QVERIFY(!main.spiralWindow());
    QCOMPARE(window->field(QStringLiteral("spiralrd"))->text(), QString());

    // A value changed on the main window shows after a click into the order
    // field.
    main.setText(QStringLiteral("txtradius"), QStringLiteral("1350"));
    QTest::mouseClick(window->field(QStringLiteral("spiralrd")), Qt::LeftButton);
    QCOMPARE(window->field(QStringLiteral("radius"))->text(), QStringLiteral("1200"));
    QTest::mouseClick(window->field(QStringLiteral("auftrag")), Qt::LeftButton);
    QCOMPARE(window->field(QStringLiteral("radius"))->text(), QStringLiteral("1350"));
}

void TestPrintCommand::cancelLeavesTheMainWindow()
{
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QPointer<FrmDruck> window = clickPrint(main);
    QVERIFY(window);
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    QVERIFY(!main.printWindow());
    QVERIFY(main.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &main);

    // The next opening starts with an empty order.
    FrmDruck *again = clickPrint(main);
    QVERIFY(again);
    QVERIFY(again->field(QStringLiteral("auftrag"))->text().isEmpty());
}

ARCOVAN_GUI_TEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
