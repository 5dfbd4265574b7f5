/*
 * Starts a main window for a test, opens the spiral window from it with a real button click and
 * checks what typing, Tab and clicks make of the texts. Leaving a step field runs a pass over the
 * related fields, the focus reaching OK runs a further pass, and the click on OK writes the result
 * to the window and the job sheet. After that either the bend radius dialog or a notice stands
 * open. The helpers send events to the active window, so a test calls openSpiral() first and
 * activate() again once another window has come to the front.
 */
#include "commandbutton.h"
#include "descent.h"
#include "eingang.h"
#include "field.h"
#include "fieldtext.h"
#include "frmradius.h"
#include "frmwendel.h"
#include "guitest.h"
#include "hinweis.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

// The spiral window on the main window, operated as the operator does:
// typing, Tab, clicks.
class TestFrmWendel : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithItsInitialLook();
    void markers_data();
    void markers();
    void focusOrder();
    void fieldsSelectTheirTextOnFocus_data();
    void fieldsSelectTheirTextOnFocus();
    void kwgSelectsItsTen();
    void passesOnLeaving_data();
    void passesOnLeaving();
    void leavingByDeactivationRunsNoPass();
    void clickOnOkRunsPassesThenResult();
    void clickWhileOkHasTheFocusRunsOnlyTheResult();
    void result_data();
    void result();
    void emptiedInputLeavesNoOldValue_data();
    void emptiedInputLeavesNoOldValue();
    void allFieldsEmpty();
    void calculateSpiralShowsTheSameWindow();
    void newClosesTheWindow();
    void standsWholeOnTheScreen_data();
    void standsWholeOnTheScreen();
};

namespace {

// The fields that start empty, in Tab order: R, U, H, T, S and n. KWG is left out because it
// starts with "10", so the loops that expect empty texts would fail on it.
const char *const Inputs[] = {"R", "uw", "gh", "abr", "sh", "ast"};

// Gives the caller sole ownership, so the main window goes at the end of the test that made it.
// The 400 and the 50 come back as literals in result(), where the descent is computed for
// comparison; change them in both places.
std::unique_ptr<Eingang> mainWindow()
{
    auto main = std::make_unique<Eingang>();
    main->setText(QStringLiteral("txtmat"), QStringLiteral("20"));
    main->setText(QStringLiteral("txtmas"), QStringLiteral("400"));
    main->setText(QStringLiteral("txtrolle"), QStringLiteral("50"));
    main->show();
    // A window that is not exposed only warns here, because a helper that returns a value cannot
    // use QVERIFY. The test then fails later, where openSpiral() finds no active window.
    if (!QTest::qWaitForWindowExposed(main.get()))
        qWarning("main window not exposed");
    return main;
}

// Looks among the direct children only and gives null when there is no such button; the callers
// use the pointer unchecked. The name alone does not tell the window: "Command1" is a button on
// the main window, on the spiral window and on the bend radius dialog.
CommandButton *command(QWidget *window, const char *name)
{
    return window->findChild<CommandButton *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

Field *field(QWidget *window, const char *name)
{
    return window->findChild<Field *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString text(QWidget *window, const char *name)
{
    return field(window, name)->text();
}

// The window the keyboard goes to. (A window's handle counts as active
// while the main window it stands over is, so that is not waited for.)
bool waitUntilActive(QWidget *window)
{
    // Compares with the application's active window and keeps the event loop running until it
    // matches or the default time of qWaitFor() is over. False means that keys would still go
    // elsewhere.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

bool activate(QWidget *window)
{
    window->activateWindow();
    return waitUntilActive(window);
}

// "calculate spiral" on the main window.
FrmWendel *openSpiral(Eingang &main)
{
    // Null stands for three failures: the main window did not become active, the click gave no
    // window, or the spiral window did not become active. Each caller checks the result with
    // QVERIFY or compares it before going on.
    if (!activate(&main))
        return nullptr;
    QTest::mouseClick(command(&main, "wendel"), Qt::LeftButton);
    FrmWendel *window = main.spiralWindow();
    if (window && !waitUntilActive(window))
        return nullptr;
    return window;
}

// Types into the field that has the focus, replacing its text, and leaves
// it with Tab.
void typeAndTab(const QString &typed)
{
    // The widget is fetched once, so the text and the Tab go to the same field. It must be called
    // with the focus on a field of the window under test. An empty text sends the Tab alone: what
    // stands in the field stays, unlike in enter(), where it is deleted.
    QWidget *focus = QApplication::focusWidget();
    if (!typed.isEmpty())
        QTest::keyClicks(focus, typed);
    QTest::keyClick(focus, Qt::Key_Tab);
}

// Clicks into a field and replaces its text; an empty text deletes it.
void enter(QWidget *window, const QString &name, const QString &typed)
{
    // Works through the selection that a field makes when it gets the focus: the first key
    // replaces the whole text, and a single Backspace deletes it. The field must therefore be
    // empty or without the focus beforehand; with no selection, Backspace would take one character
    // only.
    Field *box = window->findChild<Field *>(name, Qt::FindDirectChildrenOnly);
    QTest::mouseClick(box, Qt::LeftButton);
    if (typed.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, typed);
}

// Entries "name=text", entered in their order.
void enterAll(QWidget *window, const QStringList &entries)
{
    // Splits at the first "=": "ast=16" types 16 into ast, while "ast=" gives an empty text and so
    // empties the field. The order counts, since entering the next field leaves the one before and
    // runs its pass.
    for (const QString &entry : entries)
        enter(window, entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
}

// Where the focus is elsewhere, this one click does three things in turn: it leaves the field,
// brings the focus to OK and presses the button. With the focus on OK already, only the press is
// left.
void clickOk(FrmWendel *window)
{
    QTest::mouseClick(command(window, "Command1"), Qt::LeftButton);
}

// Y, S, X, U and the on-length, in the order of the "window" columns in the data functions. S and
// U are among them because the result writes into these input fields too.
QStringList windowResults(FrmWendel *window)
{
    return {text(window, "stw"), text(window, "sh"), text(window, "s"), text(window, "uw"), text(window, "KWL")};
}

// The order of the "sheet" columns. The names differ in case only between the two windows: the
// on-length is "KWL" on the spiral window and "kwl" here.
QStringList sheetResults(Eingang &main)
{
    return {main.text(QStringLiteral("txtradius")), main.text(QStringLiteral("rl")), main.text(QStringLiteral("KWG")),
            main.text(QStringLiteral("kwl"))};
}

// The markers share one object name and differ by their "index" property. A label without that
// property would read as 0 and could be taken for marker 0. Null when no label has the index.
QLabel *marker(FrmWendel *window, int index)
{
    for (QLabel *label : window->findChildren<QLabel *>(QStringLiteral("Label19")))
        if (label->property("index").toInt() == index)
            return label;
    return nullptr;
}

} // namespace

void TestFrmWendel::initTestCase()
{
    // Set before the tests build their windows; the expected texts in this class are written with
    // a decimal point.
    QLocale::setDefault(QLocale::c());
}

void TestFrmWendel::opensWithItsInitialLook()
{
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("FRMWENDEL"));
    QCOMPARE(window->windowTitle(), QStringLiteral("SPIRAL"));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!window->isModal());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(QApplication::focusWidget(), field(window, "R"));

    for (const char *name : Inputs) {
        QCOMPARE(text(window, name), QString());
        // The loop compares with plain names, so the name is handed to QVERIFY2 as the message;
        // otherwise a failure would not tell which field it was.
        QVERIFY2(!field(window, name)->isReadOnly(), name);
        QCOMPARE(field(window, name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    QCOMPARE(text(window, "KWG"), QStringLiteral("10"));
    QCOMPARE(field(window, "KWG")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (const char *name : {"s", "stw", "KWL"}) {
        QVERIFY2(field(window, name)->isReadOnly(), name);
        QVERIFY2(!field(window, name)->hasFrame(), name);
        QCOMPARE(text(window, name), QString());
    }
    // Compared through == and as a bool, so a failure reports only true or false and not which
    // text differs. The single checks around it give the names.
    QCOMPARE(window->texts() == SpiralFields(), true);

    QStringList captions;
    for (QLabel *label : window->findChildren<QLabel *>())
        captions << label->text();
    // The captions hold the degree sign, which takes more than one byte in UTF-8, hence fromUtf8()
    // here where the plain object names go through fromLatin1().
    for (const char *caption : {"spiral radius (R) in mm.:", "spiral rotation (U) in °:", "total height (H) in mm.:",
                                "step width (T) in mm.:", "step height (S) in mm.:", "no. of steps (1,2,3...):",
                                "gradient (X) in °:", "step angle (Y) in °:", "rotation °:", "on length mm.:"})
        QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    for (const char *picture : {"Picture1", "Picture2", "Picture3", "Picture4"})
        QVERIFY2(window->findChild<QLabel *>(QString::fromLatin1(picture)), picture);

    CommandButton *ok = command(window, "Command1");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0x00));
}

void TestFrmWendel::markers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("beside");
    QTest::addColumn<QColor>("colour");
    // Green and red mark the same quantities in different combinations: T has a green marker at
    // index 5 and a red one at index 2, so the index and not the field identifies a marker.
    const QColor green(0x00, 0xFF, 0x00);
    const QColor red(0xFF, 0x00, 0x00);
    QTest::newRow("0 green R") << 0 << "R" << green;
    QTest::newRow("1 green H") << 1 << "gh" << green;
    QTest::newRow("2 red T") << 2 << "abr" << red;
    QTest::newRow("3 red S") << 3 << "sh" << red;
    QTest::newRow("4 green n") << 4 << "ast" << green;
    QTest::newRow("5 green T") << 5 << "abr" << green;
    QTest::newRow("6 red H") << 6 << "gh" << red;
    QTest::newRow("7 red R") << 7 << "R" << red;
    QTest::newRow("8 red U") << 8 << "uw" << red;
    QTest::newRow("9 red n") << 9 << "ast" << red;
}

void TestFrmWendel::markers()
{
    QFETCH(int, index);
    QFETCH(QString, beside);
    QFETCH(QColor, colour);

    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    QCOMPARE(window->findChildren<QLabel *>(QStringLiteral("Label19")).size(), 10);
    QLabel *label = marker(window, index);
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("X"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSizeF(), 13.8);
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);

    const QRect box = window->findChild<Field *>(beside)->geometry();
    // Two pixels of play, because the centres of a label and a box of different heights may round
    // differently.
    QVERIFY(qAbs(label->geometry().center().y() - box.center().y()) <= 2);
    QVERIFY(label->geometry().left() > box.right());
    // The green ones stand just left of the red ones.
    const bool green = colour == QColor(0x00, 0xFF, 0x00);
    // Marker 7 is red and serves as the measure for the red column. For marker 7 itself the
    // comparison is left < left, which is false and so agrees with green being false.
    QCOMPARE(label->geometry().left() < marker(window, 7)->geometry().left(), green);
}

void TestFrmWendel::focusOrder()
{
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("R"));
    // Eight Tabs make one full round back to R. The read-only fields s, stw and KWL are not
    // stopped at, and OK comes before KWG; other tests count their Tabs by this order.
    for (const char *next : {"uw", "gh", "abr", "sh", "ast", "Command1", "KWG", "R"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void TestFrmWendel::fieldsSelectTheirTextOnFocus_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : Inputs)
        QTest::newRow(name) << QString::fromLatin1(name);
    QTest::newRow("KWG") << QStringLiteral("KWG");
}

void TestFrmWendel::fieldsSelectTheirTextOnFocus()
{
    QFETCH(QString, name);
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    enter(window, name, QStringLiteral("12"));
    // The field has to lose the focus first, since the selection is made on getting it. The click
    // goes to uw, or to R when uw itself is under test.
    QTest::mouseClick(field(window, name == QLatin1String("uw") ? "R" : "uw"), Qt::LeftButton);
    Field *box = window->findChild<Field *>(name);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(box, QStringLiteral("34"));
    // Had the text not been selected, the keys would have been added to it and the field would
    // hold both numbers.
    QCOMPARE(box->text(), QStringLiteral("34"));
}

void TestFrmWendel::kwgSelectsItsTen()
{
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    for (int i = 0; i < 7; ++i) // R to OK, then KWG
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field(window, "KWG"));
    QCOMPARE(field(window, "KWG")->selectedText(), QStringLiteral("10"));
    QTest::keyClicks(field(window, "KWG"), QStringLiteral("15"));
    QCOMPARE(text(window, "KWG"), QStringLiteral("15"));
}

void TestFrmWendel::passesOnLeaving_data()
{
    QTest::addColumn<QStringList>("typed"); // R, U, H, T, S, n, each left with Tab
    QTest::addColumn<QStringList>("staircase"); // T, S, n, Y
    // With n 16 and U 360 the step angle Y is 360 / 16 = 22.5, the step width T is 2 * 1000 *
    // sin(11.25°) = 390.18, and the step height S is 3000 / 17 = 176.47, as the height is divided
    // by n + 1.
    const QStringList staircase{"390.18", "176.47", "16", "22.5"};
    QTest::newRow("n 16") << QStringList{"1000", "360", "3000", "", "", "16"} << staircase;
    // 3000 / 180 - 1 = 15.67 is rounded to 16 steps, and S is then set again from n, so the 180
    // typed does not stay.
    QTest::newRow("S 180") << QStringList{"1000", "360", "3000", "", "180", ""} << staircase;
    // A chord of 400 on radius 1000 spans 23.07°, and 360 / 23.07 = 15.6 gives 16 steps; T then
    // becomes 390.18.
    QTest::newRow("T 400") << QStringList{"1000", "360", "3000", "400", "", ""} << staircase;
    // The longest chord on radius 100 is 200, so 250 cannot fit and Y is 180. That gives n = 360 /
    // 180 = 2, T = 200 and S = 3000 / 3 = 1000.
    QTest::newRow("R 100, T 250: no chord fits") << QStringList{"100", "360", "3000", "250", "", ""}
                                                 << QStringList{"200", "1000", "2", "180"};
    QTest::newRow("U empty: Y from T, S from n") << QStringList{"1000", "", "3000", "390.18", "", "16"}
                                                 << staircase;
}

void TestFrmWendel::passesOnLeaving()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, staircase);
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    // Six Tabs go from R to OK. The fields left empty in the row are passed as well, by then
    // possibly with computed texts in them, so the later passes must confirm what the earlier ones
    // wrote.
    for (const QString &value : typed)
        typeAndTab(value);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    const QStringList reached{text(window, "abr"), text(window, "sh"), text(window, "ast"), text(window, "stw")};
    QCOMPARE(reached, staircase);

    // Moving on through every field and onto OK again changes nothing.
    for (int i = 0; i < 8; ++i) // KWG, R, uw, gh, abr, sh, ast, OK
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    const QStringList again{text(window, "abr"), text(window, "sh"), text(window, "ast"), text(window, "stw")};
    QCOMPARE(again, staircase);
    QCOMPARE(text(window, "R"), typed[0]);
    QCOMPARE(text(window, "uw"), typed[1]);
}

// The operator clicks the main window while typing the step width: the
// field is not left, so nothing is computed until the focus moves on.
void TestFrmWendel::leavingByDeactivationRunsNoPass()
{
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    for (const char *value : {"1000", "360", "3000"})
        typeAndTab(QString::fromLatin1(value));
    // Typed without Tab, so the 400 stands in the field while no pass has yet run on it.
    QTest::keyClicks(field(window, "abr"), QStringLiteral("400"));

    QVERIFY(activate(main.get()));
    QCOMPARE(text(window, "stw"), QString());
    QCOMPARE(text(window, "ast"), QString());

    QVERIFY(activate(window));
    // The focus must still be on the step width after the window comes back; the Tab that follows
    // then leaves this field and runs the pass that was held back.
    QCOMPARE(QApplication::focusWidget(), field(window, "abr"));
    QCOMPARE(text(window, "stw"), QString());
    QTest::keyClick(field(window, "abr"), Qt::Key_Tab);
    QCOMPARE(text(window, "stw"), QStringLiteral("22.5"));
    QCOMPARE(text(window, "ast"), QStringLiteral("16"));
}

// With U missing, the count pass leaves no step width, the OK-focus pass
// then takes n from the step height, and the result takes S from that n.
// Each writes what only it can, so the writes tell the order.
void TestFrmWendel::clickOnOkRunsPassesThenResult()
{
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    for (const char *value : {"1000", "", "3000", "", ""})
        typeAndTab(QString::fromLatin1(value));
    QTest::keyClicks(field(window, "ast"), QStringLiteral("15.6"));

    // Recorded from here on, after the 15.6 has been typed, so that the keystrokes themselves do
    // not count as writes. The step width is not watched; without U it has no angle to come from.
    QStringList writes;
    for (const char *name : {"sh", "ast", "stw", "s"}) {
        Field *box = field(window, name);
        connect(box, &Field::changed, this, [&writes, box] { writes << box->objectName() + '=' + box->text(); });
    }
    clickOk(window);
    const QStringList expected{
        "sh=180.72", // count pass: 3000 / 16.6
        "sh=176.47", // OK-focus pass: 3000 / 17, from
        "ast=16",    //   n = 3000 / 180.72 - 1
        "sh=176.5",  // result: 3000 / 17 to 0.1
    };
    QCOMPARE(writes, expected);
    // Asks the spiral window for its own focus widget and not the application, because the notice
    // that has opened may be the active window by now.
    QCOMPARE(window->focusWidget(), command(window, "Command1"));
    // No step width: no bend radius, and the operator is told what is missing.
    QVERIFY(!main->bendRadiusDialog());
    QVERIFY(main->noticeDialog());
    QCOMPARE(main->noticeDialog()->notice(),
             QStringLiteral("please enter spiral radius, total height, step width and number of steps!"));
}

// A click on OK while it has the focus runs the result alone, also when the
// window comes back to the front with the focus on OK: the step fields
// emptied behind it stay empty.
void TestFrmWendel::clickWhileOkHasTheFocusRunsOnlyTheResult()
{
    auto main = mainWindow();
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    for (const char *value : {"1000", "360", "3000", "", "", "16"})
        typeAndTab(QString::fromLatin1(value));
    CommandButton *ok = command(window, "Command1");
    QCOMPARE(QApplication::focusWidget(), ok);
    clickOk(window);
    QCOMPARE(main->text(QStringLiteral("txtradius")), QStringLiteral("1202"));
    QVERIFY(main->bendRadiusDialog());
    QVERIFY(waitUntilActive(main->bendRadiusDialog()));

    // Set from the program while the dialog is in front: the focus does not move, so no pass runs
    // and the fields are empty when OK is clicked.
    field(window, "abr")->setText(QString());
    field(window, "sh")->setText(QString());
    QVERIFY(activate(window)); // back from the bend radius dialog, onto OK
    QCOMPARE(QApplication::focusWidget(), ok);
    clickOk(window);
    // An OK-focus pass would have filled the step width again with 390.18 from the 16 steps still
    // entered.
    QCOMPARE(text(window, "abr"), QString());                  // no OK-focus pass
    QCOMPARE(text(window, "stw"), QStringLiteral("22.5"));     // kept: no step width
    // The result does S by itself: 3000 / 17 = 176.47, written to one decimal as 176.5.
    QCOMPARE(text(window, "sh"), QStringLiteral("176.5"));     // from n
    QCOMPARE(main->text(QStringLiteral("txtradius")), QStringLiteral("1202"));
}

void TestFrmWendel::result_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("window"); // Y, S, X, U, on-length
    QTest::addColumn<QStringList>("sheet");  // txtradius, rl, KWG, kwl

    // The three rows that follow enter the same staircase by its steps, its step height or its
    // step width, and must end in the same texts. U is written back as Y * n, here 22.5 * 16 =
    // 360.
    const QStringList window{"22.5", "176.5", "24.2", "360", "466.8"};
    const QStringList sheet{"1202", "7319.1", "10", "466.8"};
    QTest::newRow("n 16") << QStringList{"R=1000", "uw=360", "gh=3000", "ast=16"} << window << sheet;
    QTest::newRow("S 180") << QStringList{"R=1000", "uw=360", "gh=3000", "sh=180"} << window << sheet;
    QTest::newRow("T 400") << QStringList{"R=1000", "uw=360", "gh=3000", "abr=400"} << window << sheet;
    // KWG scales the on-length, from 466.8 for 10 to 700.1 for 15; the bend radius and rl do not
    // depend on it.
    QTest::newRow("KWG 15") << QStringList{"R=1000", "uw=360", "gh=3000", "ast=16", "KWG=15"}
                            << QStringList{"22.5", "176.5", "24.2", "360", "700.1"}
                            << QStringList{"1202", "7319.1", "15", "700.1"};
    // 370 / 16 = 23.125 is shown as 23.1, and U is written back from this rounded angle: 23.1 * 16
    // = 369.6, so the 370 entered is replaced.
    QTest::newRow("U 370") << QStringList{"R=1000", "uw=370", "gh=3000", "ast=16"}
                           << QStringList{"23.1", "176.5", "23.6", "369.6", "474.8"}
                           << QStringList{"1190.9", "7479.5", "10", "474.8"};
    // U is not entered and comes from the result: the chord of 250 does not fit, so Y is 180, and
    // 180 * 2 = 360.
    QTest::newRow("R 100, T 250, H 3000, n 2") << QStringList{"R=100", "gh=3000", "abr=250", "ast=2"}
                                               << QStringList{"180", "1000", "72.6", "360", "61.3"}
                                               << QStringList{"1118.3", "3151.7", "10", "61.3"};
    // Without n the step height keeps its two decimals, as there is nothing to compute it from,
    // and U and rl stay empty. The bend radius and the on-length need only the angle, R and S and
    // are still given.
    QTest::newRow("n empty with S 176.47")
        << QStringList{"R=1000", "gh=3000", "abr=390.18", "sh=176.47", "ast="}
        << QStringList{"22.5", "176.47", "24.2", "", "466.8"} << QStringList{"1202", "", "10", "466.8"};
}

void TestFrmWendel::result()
{
    // The fetched names have to be those of the columns. As "window" is taken by the expected
    // texts, the window itself is called spiral here.
    QFETCH(QStringList, entries);
    QFETCH(QStringList, window);
    QFETCH(QStringList, sheet);

    auto main = mainWindow();
    FrmWendel *spiral = openSpiral(*main);
    QVERIFY(spiral);
    enterAll(spiral, entries);
    clickOk(spiral);

    QCOMPARE(windowResults(spiral), window);
    QCOMPARE(sheetResults(*main), sheet);
    for (const char *element : {"kwl", "KWG", "lbkwl", "lbkwg", "lbradius", "rl", "lbrl"})
        QVERIFY2(main->isShown(QString::fromLatin1(element)), element);
    QVERIFY(spiral->isVisible());

    FrmRadius *dialog = main->bendRadiusDialog();
    QVERIFY(dialog);
    // The dialog comes to the front by itself, which is why the spiral window has to be activated
    // again before its second click.
    QVERIFY(waitUntilActive(dialog));
    QCOMPARE(dialog->radius()->text(), sheet[0]);
    QVERIFY(dialog->radius()->isReadOnly());
    QCOMPARE(text(dialog, "wr"), text(spiral, "R"));
    for (const char *element : {"wr", "Label2", "labelw"})
        QVERIFY2(dialog->findChild<QWidget *>(QString::fromLatin1(element))->isVisible(), element);

    // A second click changes nothing.
    const SpiralFields first = spiral->texts();
    // The second click starts from texts that the first one rounded, such as S 176.5 for 176.47,
    // and must still arrive at the same result.
    QVERIFY(activate(spiral));
    clickOk(spiral);
    QCOMPARE(spiral->texts() == first, true);
    QCOMPARE(sheetResults(*main), sheet);
    // The same pointer: the open dialog is used again and no second one is put beside it.
    QCOMPARE(main->bendRadiusDialog(), dialog);

    // The dialog's OK gives the centre roll descent for the bend radius.
    QVERIFY(activate(dialog));
    QTest::mouseClick(command(dialog, "Command1"), Qt::LeftButton);
    // The 50 and the 400 are the texts that mainWindow() puts into txtrolle and txtmas. The
    // expected values come from computeDescent() itself, so this checks that the dialog hands on
    // the right inputs, not the formula.
    const DescentResult descent =
        computeDescent(QStringLiteral("50"), sheet[0], QStringLiteral("400"), NumberFormat::point());
    QCOMPARE(main->text(QStringLiteral("txts")), writeDecimal4(descent.q.S, NumberFormat::point()));
    QCOMPARE(main->text(QStringLiteral("txtdz")), writeDecimal4(descent.q.Z, NumberFormat::point()));
    QCOMPARE(main->text(QStringLiteral("txtradius")), sheet[0]);
    QVERIFY(!main->bendRadiusDialog());
    QVERIFY(spiral->isVisible());
}

// After a complete calculation, an input is emptied and OK clicked again.
void TestFrmWendel::emptiedInputLeavesNoOldValue_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QStringList>("window"); // Y, S, X, U, on-length
    QTest::addColumn<QStringList>("sheet");  // txtradius, rl, KWG, kwl
    QTest::addColumn<bool>("dialog");

    // Only what needs KWG goes empty, the on-length in the window and on the sheet; the radius
    // stays, and so does the dialog.
    QTest::newRow("KWG") << "KWG" << QStringList{"22.5", "176.5", "24.2", "360", ""}
                         << QStringList{"1202", "7319.1", "", ""} << true;
    // U still reads 360 because it was entered before, while in the row of result_data() without n
    // it was never filled. The length rl needs n and must not keep its 7319.1.
    QTest::newRow("n") << "ast" << QStringList{"22.5", "176.5", "24.2", "360", "466.8"}
                       << QStringList{"1202", "", "10", "466.8"} << true;
    // Without R no chord has an apothem (Y 180) and nothing else follows.
    QTest::newRow("R") << "R" << QStringList{"180", "176.5", "", "360", ""} << QStringList{"", "", "10", ""}
                       << false;
}

void TestFrmWendel::emptiedInputLeavesNoOldValue()
{
    QFETCH(QString, emptied);
    QFETCH(QStringList, window);
    QFETCH(QStringList, sheet);
    QFETCH(bool, dialog);

    auto main = mainWindow();
    FrmWendel *spiral = openSpiral(*main);
    QVERIFY(spiral);
    enterAll(spiral, {"R=1000", "uw=360", "gh=3000", "ast=16"});
    clickOk(spiral);
    // The starting state for all rows: a dialog and no notice, so that the checks at the end show
    // a change made by the second click.
    QVERIFY(main->bendRadiusDialog());
    QVERIFY(!main->noticeDialog());

    QVERIFY(activate(spiral));
    // The focus was on OK, so this click gives the field the focus, selects its text and lets the
    // one Backspace delete it.
    enter(spiral, emptied, QString());
    clickOk(spiral);
    QCOMPARE(windowResults(spiral), window);
    QCOMPARE(sheetResults(*main), sheet);
    // The dialog locked on the first bend radius does not stay.
    QTRY_COMPARE(main->bendRadiusDialog() != nullptr, dialog);
    // One or the other: a notice stands where the bend radius is missing, and none where the
    // dialog is shown.
    QCOMPARE(main->noticeDialog() != nullptr, !dialog);
}

// Nothing to compute: the job sheet gets empties and the "10" of KWG, and
// the operator is told what to enter instead of a locked, empty dialog.
void TestFrmWendel::allFieldsEmpty()
{
    auto main = mainWindow();
    // An old value on the sheet, so that the empty txtradius expected below proves that the click
    // wrote it.
    main->setText(QStringLiteral("txtradius"), QStringLiteral("800"));
    FrmWendel *spiral = openSpiral(*main);
    QVERIFY(spiral);
    clickOk(spiral);
    for (const char *name : Inputs)
        QCOMPARE(text(spiral, name), QString());
    QCOMPARE(windowResults(spiral), QStringList({"", "", "", "", ""}));
    QCOMPARE(sheetResults(*main), QStringList({"", "", "10", ""}));
    QVERIFY(!main->bendRadiusDialog());
    QVERIFY(main->noticeDialog());
    QCOMPARE(main->noticeDialog()->notice(),
             QStringLiteral("please enter spiral radius, total height, step width and number of steps!"));
    QVERIFY(spiral->isVisible());
}

void TestFrmWendel::calculateSpiralShowsTheSameWindow()
{
    auto main = mainWindow();
    FrmWendel *spiral = openSpiral(*main);
    QVERIFY(spiral);
    typeAndTab(QStringLiteral("1000"));
    // openSpiral() brings the main window to the front and clicks its button again; the window
    // already open must come back with its text kept.
    QCOMPARE(openSpiral(*main), spiral);
    QCOMPARE(text(spiral, "R"), QStringLiteral("1000"));
}

void TestFrmWendel::newClosesTheWindow()
{
    auto main = mainWindow();
    // Guarded, because the window is destroyed while the test still holds the pointer; a plain
    // pointer could not show this.
    QPointer<FrmWendel> spiral = openSpiral(*main);
    QVERIFY(spiral);
    // KWG is set to 15 so that the 10 found in the next window cannot be a leftover.
    enterAll(spiral, {"R=1000", "uw=360", "gh=3000", "ast=16", "KWG=15"});
    clickOk(spiral);

    QVERIFY(activate(main.get()));
    QTest::mouseClick(command(main.get(), "Command1"), Qt::LeftButton);
    // The main window lets go of the spiral window at once, but the object itself may go only when
    // the event loop runs, so its end is waited for.
    QVERIFY(!main->spiralWindow());
    QTRY_VERIFY(spiral.isNull());

    main->setText(QStringLiteral("txtmat"), QStringLiteral("20"));
    main->setText(QStringLiteral("txtmas"), QStringLiteral("400"));
    main->setText(QStringLiteral("txtrolle"), QStringLiteral("50"));
    FrmWendel *fresh = openSpiral(*main);
    QVERIFY(fresh);
    QCOMPARE(fresh->texts() == SpiralFields(), true);
    QCOMPARE(text(fresh, "R"), QString());
    QCOMPARE(text(fresh, "KWG"), QStringLiteral("10"));
}

void TestFrmWendel::standsWholeOnTheScreen_data()
{
    QTest::addColumn<int>("down"); // the main window's top below the screen's, in pixels
    QTest::newRow("main window at the top") << 0;
    QTest::newRow("main window lower") << 200;
    QTest::newRow("main window low on the screen") << 500;
}

// Beside the dialogs at the right-hand side of the screen, moved up where
// the screen is too low for it there: its OK button stays in reach.
void TestFrmWendel::standsWholeOnTheScreen()
{
    QFETCH(int, down);
    auto main = mainWindow();
    const QRect area = main->screen()->availableGeometry();
    // Moved before the spiral window is opened, since the position under test is the one it gets
    // on opening.
    main->move(area.left(), area.top() + down);
    FrmWendel *window = openSpiral(*main);
    QVERIFY(window);
    // The frame counts and not the inner area, so that the title bar has to be on the screen too.
    const QRect frame = window->frameGeometry();
    // A condition on the test's surroundings: on a screen lower than the window the check that
    // follows could not hold, and the message says so.
    QVERIFY2(frame.height() <= area.height(), "the test's screen is lower than the window");
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6").arg(frame.x()).arg(frame.y())
                                                  .arg(frame.width()).arg(frame.height()).arg(area.width()).arg(area.height())));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("Command1"))->isVisible());
}

ARCOVAN_GUI_TEST_MAIN(TestFrmWendel)
#include "tst_frmwendel.moc"
