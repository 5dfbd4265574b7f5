#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "guitest.h"
#include "hinweis.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>

// The main window through its buttons and fields, as the operator uses it.
class TestEingang : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithAnEmptyJobSheet();
    void preconditions_data();
    void preconditions();
    void secondNoticeReplacesTheFirst();
    void descentThroughTheDialog_data();
    void descentThroughTheDialog();
    void descentRefusesWhatCannotBeSet_data();
    void descentRefusesWhatCannotBeSet();
    void descentRefusesWhenTheSheetChangedMeanwhile_data();
    void descentRefusesWhenTheSheetChangedMeanwhile();
    void descentReadsTheOperatorsLocale();
    void dialogReopensWithTheLastRadius();
    void newClearsTheJobSheet();
    void newClearsTheRadiusToSetAndTheMaterialKind();
    void deliveryTypedOnTheSheet_data();
    void deliveryTypedOnTheSheet();
    void endClosesEveryWindow();
    void actualRadiusAndValueSelectAllOnFocus();

private:
    void fillBaseValues(const QString &material, const QString &shaft, const QString &rolls);
    FrmRadius *openDescent();
    void typeRadiusAndConfirm(FrmRadius *dialog, const QString &radius);
    QWidget *child(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    Field *fieldOf(const QString &name) const { return m_window->findChild<Field *>(name); }
    CommandButton *buttonOf(const QString &name) const { return m_window->findChild<CommandButton *>(name); }

    QPointer<Eingang> m_window;
};

void TestEingang::init()
{
    enterTemporaryDir();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestEingang::cleanup()
{
    delete m_window;
    leaveTemporaryDir();
}

void TestEingang::fillBaseValues(const QString &material, const QString &shaft, const QString &rolls)
{
    m_window->setText(QStringLiteral("txtmat"), material);
    m_window->setText(QStringLiteral("txtmas"), shaft);
    m_window->setText(QStringLiteral("txtrolle"), rolls);
}

FrmRadius *TestEingang::openDescent()
{
    QTest::mouseClick(buttonOf(QStringLiteral("zustellung")), Qt::LeftButton);
    return m_window->bendRadiusDialog();
}

void TestEingang::typeRadiusAndConfirm(FrmRadius *dialog, const QString &radius)
{
    Field *field = dialog->radius();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, radius);
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

void TestEingang::startsWithAnEmptyJobSheet()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Arcovan"));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(0, 0, 255));
    const QStringList fields{"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug", "txtradius", "txtdz",
                             "txts", "txtar", "txtmw", "txtzuko", "KWG", "kwl", "rl"};
    for (const QString &name : fields)
        QVERIFY2(fieldOf(name)->text().isEmpty(), qPrintable(name));
    const QStringList hiddenBoxes{"txtar", "txtmw", "KWG", "kwl", "rl"};
    for (const QString &name : fields)
        QCOMPARE(m_window->isShown(name), !hiddenBoxes.contains(name));
    for (const char *label : {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug", "lbradius", "lbdz", "lbs",
                                 "LBAR", "LBMW", "lbzuko", "lbkwg", "lbkwl", "lbrl"})
        QVERIFY2(!m_window->isShown(QString::fromLatin1(label)), label);
    QCOMPARE(m_window->bendRadiusDialog(), nullptr);
    QCOMPARE(m_window->noticeDialog(), nullptr);
    // Fields are found by screen readers under their captions.
    QCOMPARE(fieldOf(QStringLiteral("txtdz"))->accessibleName(), QStringLiteral("direkt adjustment mm.:"));
    QCOMPARE(buttonOf(QStringLiteral("radius"))->text(), QStringLiteral("centre roll     descent correction"));
}

void TestEingang::preconditions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("shaft");
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<QString>("notice"); // empty: the command opens its window
    const QString descent = QStringLiteral("zustellung");
    const QString spiral = QStringLiteral("wendel");
    QTest::newRow("descent, empty sheet") << descent << "" << "" << "" << "please enter first the material data!";
    QTest::newRow("descent, material 0") << descent << "0" << "400" << "50" << "please enter first the material data!";
    QTest::newRow("descent, material -5") << descent << "-5" << "400" << "50" << "please enter first the material data!";
    QTest::newRow("descent, material abc") << descent << "abc" << "400" << "50" << "please enter first the material data!";
    QTest::newRow("descent, machine missing") << descent << "40" << "" << "50" << "please first choose the machine!";
    QTest::newRow("descent, rolls abc") << descent << "40" << "400" << "abc" << "please first choose tools / rolls!";
    QTest::newRow("descent, all set") << descent << "40" << "400" << "50" << "";
    QTest::newRow("spiral, empty sheet") << spiral << "" << "" << "" << "please enter material data!";
    QTest::newRow("spiral, machine missing") << spiral << "40" << "" << "50" << "Please choose machine!";
    QTest::newRow("spiral, rolls 0") << spiral << "40" << "400" << "0" << "Please choose tool / rolls!";
}

void TestEingang::preconditions()
{
    QFETCH(QString, command);
    QFETCH(QString, material);
    QFETCH(QString, shaft);
    QFETCH(QString, rolls);
    QFETCH(QString, notice);
    fillBaseValues(material, shaft, rolls);
    QTest::mouseClick(buttonOf(command), Qt::LeftButton);
    Hinweis *dialog = m_window->noticeDialog();
    if (notice.isEmpty()) {
        QCOMPARE(dialog, nullptr);
        if (command == QLatin1String("zustellung")) {
            QVERIFY(m_window->bendRadiusDialog());
            QCOMPARE(m_window->bendRadiusDialog()->radius()->text(), QString()); // no bend radius yet
        }
        return;
    }
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("ATTENTION"));
    QCOMPARE(dialog->notice(), notice);
    QCOMPARE(m_window->bendRadiusDialog(), nullptr);
}

void TestEingang::secondNoticeReplacesTheFirst()
{
    QTest::mouseClick(buttonOf(QStringLiteral("zustellung")), Qt::LeftButton);
    Hinweis *first = m_window->noticeDialog();
    QVERIFY(first);
    m_window->setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    QTest::mouseClick(buttonOf(QStringLiteral("wendel")), Qt::LeftButton);
    QCOMPARE(m_window->noticeDialog(), first);
    QCOMPARE(first->notice(), QStringLiteral("Please choose machine!"));
    QPointer<Hinweis> watch = first;
    QTest::mouseClick(first->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(m_window->noticeDialog(), nullptr);
    QTRY_VERIFY(watch.isNull());
}

void TestEingang::descentThroughTheDialog_data()
{
    QTest::addColumn<QString>("rolls");
    QTest::addColumn<QString>("shaft");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("direct");
    QTest::newRow("rolls 50, shaft 400, radius 1000") << "50" << "400" << "1000" << "19.2" << "15.4";
    QTest::newRow("rolls 60, shaft 500, radius 800") << "60" << "500" << "800" << "37.1" << "29.9";
}

void TestEingang::descentThroughTheDialog()
{
    QFETCH(QString, rolls);
    QFETCH(QString, shaft);
    QFETCH(QString, radius);
    QFETCH(QString, steps);
    QFETCH(QString, direct);
    fillBaseValues(QStringLiteral("40"), shaft, rolls);
    FrmRadius *dialog = openDescent();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("BEND RADIUS"));
    QPointer<FrmRadius> watch = dialog;
    typeRadiusAndConfirm(dialog, radius);
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), radius);
    QCOMPARE(m_window->text(QStringLiteral("txts")), steps);
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), direct);
    for (const char *label : {"lbradius", "lbdz", "lbs"})
        QVERIFY(m_window->isShown(QString::fromLatin1(label)));
    QCOMPARE(m_window->bendRadiusDialog(), nullptr);
    QCOMPARE(m_window->noticeDialog(), nullptr);
    QTRY_VERIFY(watch.isNull());
}

void TestEingang::descentRefusesWhatCannotBeSet_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << "" << "please enter the desired bend radius!";
    QTest::newRow("abc") << "abc" << "please enter the desired bend radius!";
    QTest::newRow("0") << "0" << "please enter the desired bend radius!";
    QTest::newRow("-5") << "-5" << "please enter the desired bend radius!";
    QTest::newRow("arc cannot touch both rolls") << "100" << "the bend radius is too small for this machine and these rolls!";
    QTest::newRow("arc just touching both rolls") << "150" << "the bend radius is too small for this machine and these rolls!";
    QTest::newRow("arc only just touching") << "150.001" << "the bend radius is too small for this machine and these rolls!";
    QTest::newRow("past the Decimal4 range") << "20000000" << "the bend radius is too large!";
    QTest::newRow("past any range") << "1e300" << "the bend radius is too large!";
}

void TestEingang::descentRefusesWhatCannotBeSet()
{
    QFETCH(QString, radius);
    QFETCH(QString, notice);
    fillBaseValues(QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("50"));
    // An earlier job's results stand on the sheet; a refused radius keeps them.
    typeRadiusAndConfirm(openDescent(), QStringLiteral("1000"));
    FrmRadius *dialog = openDescent();
    typeRadiusAndConfirm(dialog, radius);
    QVERIFY(m_window->noticeDialog());
    QCOMPARE(m_window->noticeDialog()->notice(), notice);
    QCOMPARE(m_window->bendRadiusDialog(), dialog); // stays open for a new radius
    QCOMPARE(dialog->radius()->text(), radius);
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), QStringLiteral("1000"));
    QCOMPARE(m_window->text(QStringLiteral("txts")), QStringLiteral("19.2"));
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), QStringLiteral("15.4"));
}

void TestEingang::descentRefusesWhenTheSheetChangedMeanwhile_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("notice");
    QTest::newRow("machine cleared") << "txtmas" << "please first choose the machine!";
    QTest::newRow("rolls cleared") << "txtrolle" << "please first choose tools / rolls!";
}

void TestEingang::descentRefusesWhenTheSheetChangedMeanwhile()
{
    QFETCH(QString, field);
    QFETCH(QString, notice);
    fillBaseValues(QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("50"));
    FrmRadius *dialog = openDescent();
    m_window->setText(field, QString());
    typeRadiusAndConfirm(dialog, QStringLiteral("1000"));
    QCOMPARE(m_window->noticeDialog()->notice(), notice);
    QCOMPARE(m_window->bendRadiusDialog(), dialog);
    QVERIFY(m_window->text(QStringLiteral("txtradius")).isEmpty());
    QVERIFY(m_window->text(QStringLiteral("txtdz")).isEmpty());
    QVERIFY(!m_window->isShown(QStringLiteral("lbradius")));
}

void TestEingang::descentReadsTheOperatorsLocale()
{
    delete m_window;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    fillBaseValues(QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("50"));
    typeRadiusAndConfirm(openDescent(), QStringLiteral("1000,0"));
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), QStringLiteral("1000,0")); // as typed
    QCOMPARE(m_window->text(QStringLiteral("txts")), QStringLiteral("19,2"));
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), QStringLiteral("15,4"));
}

void TestEingang::dialogReopensWithTheLastRadius()
{
    fillBaseValues(QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("50"));
    typeRadiusAndConfirm(openDescent(), QStringLiteral("1000"));
    FrmRadius *dialog = openDescent();
    QCOMPARE(dialog->radius()->text(), QStringLiteral("1000"));
    QVERIFY(!dialog->radius()->isReadOnly());
    for (const char *name : {"labelw", "wr", "Label2"})
        QVERIFY(dialog->findChild<QWidget *>(QString::fromLatin1(name))->isHidden());
    // Pressing the command again keeps the one dialog and copies the radius again.
    dialog->radius()->setText(QStringLiteral("5"));
    QCOMPARE(openDescent(), dialog);
    QCOMPARE(dialog->radius()->text(), QStringLiteral("1000"));
}

void TestEingang::newClearsTheJobSheet()
{
    fillBaseValues(QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("50"));
    for (const char *label : {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug"})
        m_window->setShown(QString::fromLatin1(label), true);
    typeRadiusAndConfirm(openDescent(), QStringLiteral("1000"));
    for (const char *name : {"rl", "lbrl", "KWG", "kwl", "lbkwg", "lbkwl", "lbzuko", "txtar", "txtmw", "LBAR", "LBMW"})
        m_window->setShown(QString::fromLatin1(name), true);
    m_window->setText(QStringLiteral("rl"), QStringLiteral("7319.1"));
    m_window->setText(QStringLiteral("txtzuko"), QStringLiteral("-3.7"));
    FrmRadius *open = openDescent(); // NEW leaves it open

    QTest::mouseClick(buttonOf(QStringLiteral("Command1")), Qt::LeftButton);
    for (const char *name : {"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug", "txtradius", "txtdz", "txts",
                             "txtar", "txtmw", "txtzuko", "KWG", "kwl", "rl"})
        QVERIFY2(m_window->text(QString::fromLatin1(name)).isEmpty(), name);
    for (const char *name : {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug", "lbradius", "lbdz", "lbs", "LBAR",
                             "LBMW", "txtar", "txtmw", "lbkwg", "lbkwl", "KWG", "kwl", "lbrl", "lbzuko"})
        QVERIFY2(!m_window->isShown(QString::fromLatin1(name)), name);
    QVERIFY(m_window->isShown(QStringLiteral("rl")));      // keeps its visibility
    QVERIFY(m_window->isShown(QStringLiteral("txtzuko"))); // stays visible
    QCOMPARE(m_window->bendRadiusDialog(), open);
}

void TestEingang::newClearsTheRadiusToSetAndTheMaterialKind()
{
    for (const char *name : {"txtrset", "lbrset", "txtwerkstoff", "lbwerkstoff"})
        m_window->setShown(QString::fromLatin1(name), true);
    m_window->setText(QStringLiteral("txtrset"), QStringLiteral("1180"));
    m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 42.4x2.6"));

    QTest::mouseClick(buttonOf(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(m_window->text(QStringLiteral("txtrset")).isEmpty());
    QVERIFY(m_window->text(QStringLiteral("txtwerkstoff")).isEmpty());
    for (const char *name : {"txtrset", "lbrset", "lbwerkstoff"})
        QVERIFY2(!m_window->isShown(QString::fromLatin1(name)), name);
    QVERIFY(m_window->isShown(QStringLiteral("txtwerkstoff"))); // the box keeps its visibility
}

void TestEingang::deliveryTypedOnTheSheet_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // what the box holds
    QTest::newRow("a heat number") << "H 40-1187/2" << "H 40-1187/2";
    QTest::newRow("outer blanks stay as typed") << " B-2211 " << " B-2211 ";
    QTest::newRow("40 characters") << QString(40, u'7') << QString(40, u'7');
    QTest::newRow("41 characters: the 41st is refused") << QString(41, u'7') << QString(40, u'7');
    QTest::newRow("signs of a batch label") << "L.24/07-#5 (b)" << "L.24/07-#5 (b)";
}

// The delivery is typed into its box below the material kind; its label
// shows while it holds one, and NEW empties it and hides the label as it
// does the material kind's.
void TestEingang::deliveryTypedOnTheSheet()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto *box = m_window->findChild<Field *>(QStringLiteral("txtcharge"));
    QVERIFY(box);
    QVERIFY(!box->isReadOnly());
    QVERIFY(!m_window->isShown(QStringLiteral("lbcharge")));
    QVERIFY(m_window->isShown(QStringLiteral("txtcharge")));
    // Below the material kind, in the same group.
    const QWidget *kind = m_window->findChild<QWidget *>(QStringLiteral("txtwerkstoff"));
    QCOMPARE(box->parentWidget(), kind->parentWidget());
    QVERIFY(box->geometry().top() >= kind->geometry().bottom());
    box->setFocus();
    QTest::keyClicks(box, typed);
    QCOMPARE(m_window->text(QStringLiteral("txtcharge")), kept);
    QVERIFY(m_window->isShown(QStringLiteral("lbcharge")));

    QTest::mouseClick(buttonOf(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(m_window->text(QStringLiteral("txtcharge")).isEmpty());
    QVERIFY(!m_window->isShown(QStringLiteral("lbcharge")));
    QVERIFY(m_window->isShown(QStringLiteral("txtcharge"))); // the box stays to be typed into
}

void TestEingang::endClosesEveryWindow()
{
    fillBaseValues(QStringLiteral("40"), QStringLiteral("400"), QStringLiteral("50"));
    QPointer<FrmRadius> dialog = openDescent();
    m_window->showNotice(QStringLiteral("please enter the desired bend radius!"));
    QPointer<Hinweis> notice = m_window->noticeDialog();
    QVERIFY(dialog && notice);
    QTest::mouseClick(buttonOf(QStringLiteral("ende")), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(!notice || !notice->isVisible());
    QTRY_VERIFY(dialog.isNull() && notice.isNull());
}

void TestEingang::actualRadiusAndValueSelectAllOnFocus()
{
    for (const char *name : {"txtar", "txtmw"}) {
        Field *box = fieldOf(QString::fromLatin1(name));
        box->show();
        box->setText(QStringLiteral("799.73"));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->selectedText(), QStringLiteral("799.73"));
    }
}

ARCOVAN_GUI_TEST_MAIN(TestEingang)
#include "tst_eingang.moc"
