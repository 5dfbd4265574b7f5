#include "commandbutton.h"
#include "designlayout.h"
#include "eingang.h"
#include "field.h"
#include "frmm.h"
#include "frmmas.h"
#include "frmrol.h"
#include "frmwerkstoff.h"
#include "frmwkz.h"
#include "guitest.h"
#include "look.h"
#include "memoryjobsheet.h"
#include "refdatatesting.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTableView>

#include <algorithm>
#include <memory>

using namespace RefdataTesting;

namespace {

// Records the order in which a dialog writes the job sheet.
class RecordingSheet : public MemoryJobSheet
{
public:
    void setText(const QString &field, const QString &text) override
    {
        MemoryJobSheet::setText(field, text);
        steps << field + QLatin1Char('=') + text;
    }
    void setShown(const QString &element, bool shown) override
    {
        MemoryJobSheet::setShown(element, shown);
        steps << element + (shown ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    }
    void activate() override
    {
        MemoryJobSheet::activate();
        steps << QStringLiteral("activate");
    }

    QStringList steps;
};

// The control of this window that has the focus.
QString focusName(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus->objectName() : QString();
}

} // namespace

class TestEntryDialogs : public GuiTestCase
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void fixedPlace();
    void okCopiesTheTextUnchanged_data();
    void okCopiesTheTextUnchanged();
    void okStepsInOrder_data();
    void okStepsInOrder();
    void secondOpeningStartsAgainAtZero();
    void openingAnOpenDialogBringsItToTheFront_data();
    void openingAnOpenDialogBringsItToTheFront();
    void tabOrder_data();
    void tabOrder();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();
    void tabIntoAFieldSelectsItsText();
    void enterDoesNotPressOk_data();
    void enterDoesNotPressOk();
    void endClosesEveryDialog();
};

void TestEntryDialogs::opening_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("focus");

    QTest::newRow("material data: frmm, focus in material")
        << "material" << "frmm" << "MATERIAL" << QStringList{"material"}
        << QStringList{"tube diam. / material height in mm.:"} << "material";
    QTest::newRow("machine: frmmas, focus on OK")
        << "maschine" << "frmmas" << "MACHINE" << QStringList{"maschine"}
        << QStringList{"distance between lower shafts in mm.:"} << "Command1";
    QTest::newRow("tooling / roll selection: frmrol, focus on OK")
        << "rolle" << "frmrol" << "MACHINE TOOL / ROLLS" << QStringList{"rolle"}
        << QStringList{"inner radius of the rolls in mm.:"} << "Command1";
    QTest::newRow("choose bridge / measurement tool: frmwkz, focus on OK")
        << "werkzeug" << "frmwkz" << "MEASURMENT TOOL" << QStringList{"bruecke", "abzug"}
        << QStringList{"length of bridge in mm.:", "deduction of thickness bridge in mm.:",
                       "(only necessary if you do not start to measure from zero (downside bridge !)"}
        << "Command1";
}

void TestEntryDialogs::opening()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, labels);
    QFETCH(QString, focus);

    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(128, 128, 255));

    for (const QString &name : entries) {
        Field *entry = control<Field>(window, qPrintable(name));
        QVERIFY2(entry, qPrintable(name));
        QCOMPARE(entry->text(), QStringLiteral("0"));
        QVERIFY(entry->alignment() & Qt::AlignRight);
        QVERIFY(entry->hasFrame());
        QCOMPARE(entry->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QStringList shown;
    for (QLabel *label : window->findChildren<QLabel *>())
        shown << label->text();
    for (const QString &label : labels)
        QVERIFY2(shown.contains(label), qPrintable(label));

    auto *ok = control<CommandButton>(window, "Command1");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(0, 255, 0));
    QVERIFY(!ok->isDefault() && !ok->autoDefault());

    QTRY_COMPARE(focusName(window), focus);
    if (auto *entry = qobject_cast<Field *>(QApplication::focusWidget()))
        QCOMPARE(entry->selectedText(), QStringLiteral("0"));
}

void TestEntryDialogs::fixedPlace()
{
    auto main = showMain();
    const QPoint designed = main->mapToGlobal(QPoint(0, 0)) + DesignLayout(main.get()).point(7068, 840);
    // The test's screen may be narrower than the dialogs at their place
    // need: they then stand at its edge, whole, and no farther out than
    // the main window reaches.
    const QRect area = main->screen()->availableGeometry().united(main->frameGeometry());
    for (const auto &[button, dialog] : {std::pair{"material", "frmm"}, {"maschine", "frmmas"},
                                         {"rolle", "frmrol"}, {"werkzeug", "frmwkz"}}) {
        QWidget *window = press(*main, button, dialog);
        QVERIFY(window);
        const QPoint place(std::min(designed.x(), area.x() + area.width() - window->frameGeometry().width()),
                           std::min(designed.y(), area.y() + area.height() - window->frameGeometry().height()));
        QCOMPARE(window->pos(), place);
        QVERIFY(area.contains(window->frameGeometry()));
        window->move(place + QPoint(40, 30));
        QCOMPARE(window->pos(), place);
    }
}

void TestEntryDialogs::okCopiesTheTextUnchanged_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("42") << "42";
    QTest::newRow("an emptied field") << "";
    QTest::newRow("12,5abc, no number") << "12,5abc";
    QTest::newRow("a negative number") << "-5";
    QTest::newRow("blanks around the digits") << " 7 ";
}

void TestEntryDialogs::okCopiesTheTextUnchanged()
{
    QFETCH(QString, typed);

    auto main = showMain();
    QPointer<QWidget> window = press(*main, "material", "frmm");
    QVERIFY(window);
    QTRY_COMPARE(focusName(window), QStringLiteral("material"));
    // The whole "0" is selected: typing replaces it.
    if (typed.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    else
        QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(control<Field>(window, "material")->text(), typed);
    click(window, "Command1");

    QCOMPARE(main->text(QStringLiteral("txtmat")), typed);
    QVERIFY(main->isShown(QStringLiteral("lbmat")));
    QVERIFY(!openDialog(*main, "frmm"));
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(main->isActiveWindow());
}

void TestEntryDialogs::okStepsInOrder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("frmm") << "frmm" << QStringList{"txtmat=0", "lbmat shown", "activate"};
    QTest::newRow("frmmas") << "frmmas" << QStringList{"txtmas=0", "lbmas shown", "activate"};
    QTest::newRow("frmrol") << "frmrol" << QStringList{"txtrolle=0", "lbrolle shown", "activate"};
    QTest::newRow("frmwkz: the bridge length first")
        << "frmwkz" << QStringList{"txtbruecke=0", "lbbruecke shown", "txtabzug=0", "lbabzug shown", "activate"};
    // The table is made with the common grades: the first is current.
    QTest::newRow("frmwerkstoff: the name first, then the height as the material size")
        << "frmwerkstoff"
        << QStringList{"txtwerkstoff=S235 tube 40 × 3", "lbwerkstoff shown", "txtmat=40", "lbmat shown", "activate"};
}

void TestEntryDialogs::okStepsInOrder()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, steps);

    RecordingSheet sheet;
    QWidget host;
    host.show();
    QPointer<EntryDialog> window;
    if (dialog == QLatin1String("frmm"))
        window = new FrmM(sheet, &host);
    else if (dialog == QLatin1String("frmmas"))
        window = new FrmMas(sheet, &host);
    else if (dialog == QLatin1String("frmrol"))
        window = new FrmRol(sheet, &host);
    else if (dialog == QLatin1String("frmwerkstoff"))
        window = new FrmWerkstoff(sheet, &host);
    else
        window = new FrmWkz(sheet, &host);
    window->show();
    click(window, "Command1");

    QCOMPARE(sheet.steps, steps);
    QTRY_VERIFY(window.isNull());
}

void TestEntryDialogs::secondOpeningStartsAgainAtZero()
{
    auto main = showMain();
    QWidget *window = press(*main, "material", "frmm");
    QTRY_COMPARE(focusName(window), QStringLiteral("material"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    click(window, "Command1");
    QCOMPARE(main->text(QStringLiteral("txtmat")), QStringLiteral("42"));

    window = press(*main, "material", "frmm");
    QVERIFY(window);
    QCOMPARE(control<Field>(window, "material")->text(), QStringLiteral("0"));
}

void TestEntryDialogs::openingAnOpenDialogBringsItToTheFront_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("focus");

    QTest::newRow("frmm") << "material" << "frmm" << "material" << "material";
    QTest::newRow("frmmas") << "maschine" << "frmmas" << "maschine" << "Command1";
    QTest::newRow("frmrol") << "rolle" << "frmrol" << "rolle" << "Command1";
    QTest::newRow("frmwkz") << "werkzeug" << "frmwkz" << "abzug" << "Command1";
    QTest::newRow("frmwerkstoff, through frmm") << "material/werkstoffe" << "frmm/frmwerkstoff" << "hoehe" << "Command1";
}

void TestEntryDialogs::openingAnOpenDialogBringsItToTheFront()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, entry);
    QFETCH(QString, focus);

    auto main = showMain();
    QWidget *first = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(first);
    typeInto(first, qPrintable(entry), QStringLiteral("77"));
    main->activateWindow();
    QTRY_VERIFY(main->isActiveWindow());

    QWidget *again = press(*main, qPrintable(button), qPrintable(dialog));
    QCOMPARE(again, first);
    QCOMPARE(main->findChildren<SecondaryWindow *>(dialog.section(u'/', -1)).size(), 1);
    QCOMPARE(control<Field>(again, qPrintable(entry))->text(), QStringLiteral("77"));
    QTRY_VERIFY(again->isActiveWindow());
    QTRY_COMPARE(focusName(again), focus);
}

namespace {

// Fills the table of a dialog with two records, so that its grid has rows
// to move through.
void fillTable(const QString &dialog)
{
    if (dialog == u"frmmas")
        createTable(QStringLiteral("maschine.mdb"), QStringLiteral("maschine"), {QStringLiteral("shaft distance")},
                    {{1500}, {2250}});
    else if (dialog == u"frmrol")
        createTable(QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}, {{150}, {90}});
    else if (dialog == u"frmwkz")
        createTable(QStringLiteral("test.mdb"), QStringLiteral("Tabelle1"),
                    {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")}, {{200, 5}, {300, 6}});
    // The materials table starts with its common grades.
}

} // namespace

void TestEntryDialogs::tabOrder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("records");
    QTest::addColumn<QStringList>("order");

    // The field first, OK after it; "materials table" after OK.
    QTest::newRow("frmm") << "material" << "frmm" << false
                          << QStringList{"material", "Command1", "werkstoffe", "material"};
    // From OK, where the focus starts: the picture, the grid, the buttons
    // under or beside it, round to the fields and OK again.
    const QStringList single{"Picture1", "DataGrid1", "neu", "loeschen", "import", "export"};
    for (const bool records : {false, true}) {
        const char *const table = records ? ", two records" : ", empty table";
        QTest::addRow("frmmas%s", table) << "maschine" << "frmmas" << records
                                         << QStringList{"Command1"} + single + QStringList{"maschine", "Command1"};
        QTest::addRow("frmrol%s", table) << "rolle" << "frmrol" << records
                                         << QStringList{"Command1"} + single + QStringList{"rolle", "Command1"};
        QTest::addRow("frmwkz%s", table) << "werkzeug" << "frmwkz" << records
                                         << QStringList{"Command1"} + single
                                                + QStringList{"bruecke", "abzug", "Command1"};
    }
    QTest::newRow("frmwerkstoff, the common grades")
        << "material/werkstoffe" << "frmm/frmwerkstoff" << true
        << QStringList{"Command1", "DataGrid1", "neu",   "loeschen", "import", "export", "werkstoff", "modul",
                       "streckgrenze", "querschnitt", "hoehe", "breite", "wand", "zugfestigkeit", "exponent", "kurve",
                       "Command1"};
}

void TestEntryDialogs::tabOrder()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(bool, records);
    QFETCH(QStringList, order);

    if (records)
        fillTable(dialog);
    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(window);
    QTRY_COMPARE(focusName(window), order.first());
    QStringList visited{focusName(window)};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName(window);
    }
    QCOMPARE(visited, order);
}

void TestEntryDialogs::tabLeavesTheGrid_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("frmmas") << "maschine" << "frmmas";
    QTest::newRow("frmrol") << "rolle" << "frmrol";
    QTest::newRow("frmwkz") << "werkzeug" << "frmwkz";
    QTest::newRow("frmwerkstoff") << "material/werkstoffe" << "frmm/frmwerkstoff";
}

void TestEntryDialogs::tabLeavesTheGrid()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);

    fillTable(dialog);
    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    QVERIFY(window);
    QTRY_COMPARE(focusName(window), QStringLiteral("Command1"));
    auto *grid = control<QTableView>(window, "DataGrid1");
    QVERIFY(grid && grid->model() && grid->model()->rowCount() >= 2);
    // Into the grid by the keyboard alone; the arrow keys move the record.
    while (QApplication::focusWidget() != grid && focusName(window) != u"neu")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(window), QStringLiteral("DataGrid1"));
    // From the first record, which has others after it: Tab goes on to "new".
    QCOMPARE(grid->currentIndex().row(), 0);
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(focusName(window), QStringLiteral("neu"));
    QCOMPARE(grid->currentIndex().row(), 0);
    // Shift+Tab goes back; the arrow keys move between the records.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(window), QStringLiteral("DataGrid1"));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(focusName(window), QStringLiteral("DataGrid1"));
}

void TestEntryDialogs::tabIntoAFieldSelectsItsText()
{
    createTable(QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}, {{150}});
    auto main = showMain();
    QWidget *window = press(*main, "rolle", "frmrol");
    QVERIFY(window);
    QTRY_COMPARE(focusName(window), QStringLiteral("Command1"));
    auto *rolle = control<Field>(window, "rolle");
    // Round from OK past the grid and its buttons to the field.
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != rolle; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rolle);
    QCOMPARE(rolle->selectionStart(), 0);
    QCOMPARE(rolle->selectedText(), QStringLiteral("150"));
}

void TestEntryDialogs::enterDoesNotPressOk_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sheetField");

    QTest::newRow("frmm") << "material" << "frmm" << "material" << "txtmat";
    QTest::newRow("frmmas") << "maschine" << "frmmas" << "maschine" << "txtmas";
    QTest::newRow("frmrol") << "rolle" << "frmrol" << "rolle" << "txtrolle";
    QTest::newRow("frmwkz") << "werkzeug" << "frmwkz" << "bruecke" << "txtbruecke";
    QTest::newRow("frmwerkstoff, through frmm") << "material/werkstoffe" << "frmm/frmwerkstoff" << "hoehe" << "txtmat";
}

void TestEntryDialogs::enterDoesNotPressOk()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, entry);
    QFETCH(QString, sheetField);

    auto main = showMain();
    QWidget *window = press(*main, qPrintable(button), qPrintable(dialog));
    typeInto(window, qPrintable(entry), QStringLiteral("42"));
    QTest::keyClick(control<Field>(window, qPrintable(entry)), Qt::Key_Return);
    QTest::keyClick(control<Field>(window, qPrintable(entry)), Qt::Key_Enter);
    QTest::qWait(20);

    QCOMPARE(openDialog(*main, qPrintable(dialog)), window);
    QCOMPARE(main->text(sheetField), QString());
    QCOMPARE(control<Field>(window, qPrintable(entry))->text(), QStringLiteral("42"));
}

void TestEntryDialogs::endClosesEveryDialog()
{
    auto main = showMain();
    QList<QPointer<QWidget>> windows;
    for (const auto &[button, dialog] : {std::pair{"material", "frmm"}, {"maschine", "frmmas"},
                                         {"rolle", "frmrol"}, {"werkzeug", "frmwkz"}}) {
        windows << press(*main, button, dialog);
        QVERIFY(windows.last());
    }
    QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("ende")), Qt::LeftButton);
    for (const QPointer<QWidget> &window : windows)
        QTRY_VERIFY(window.isNull() || !window->isVisible());
    QVERIFY(!main->isVisible());
}

ARCOVAN_GUI_TEST_MAIN(TestEntryDialogs)
#include "tst_entrydialogs.moc"
