#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "guitest.h"
#include "hinweis.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

const QString ChooseTool = QStringLiteral("Bitte wählen Sie zunächst ein Messwerkzeug!");

// The operator at the main window: clicks, types, reads.
class Operator
{
public:
    explicit Operator(Eingang &window) : m_window(window) { }

    CommandButton *button(const char *name) const
    {
        return m_window.findChild<CommandButton *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    Field *field(const char *name) const { return m_window.findChild<Field *>(QString::fromLatin1(name)); }
    QString operator[](const char *name) const { return field(name)->text(); }
    bool sees(const char *name) const { return m_window.findChild<QWidget *>(QString::fromLatin1(name))->isVisible(); }
    QString notice() const { return m_window.noticeDialog() ? m_window.noticeDialog()->notice() : QString(); }

    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clicks into the field, selects its whole text and types over it.
    void type(const char *name, const QString &text) const
    {
        Field *box = field(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // Material 40, machine 500, rolls 60 and the bridge gauge 200 with the
    // deduction 10, as the entry dialogs put them on the job sheet.
    // Material, machine, rolls and gauge entered through their dialogs, as
    // the operator does: the value typed into the entry field, then OK.
    void chooseExampleTools() const
    {
        enter("material", "frmm", {{"material", "40"}});
        enter("maschine", "frmmas", {{"maschine", "500"}});
        enter("rolle", "frmrol", {{"rolle", "60"}});
        enter("werkzeug", "frmwkz", {{"bruecke", "200"}, {"abzug", "10"}});
    }

    void enter(const char *command, const char *dialogName,
               std::initializer_list<std::pair<const char *, const char *>> values) const
    {
        click(command);
        QWidget *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String(dialogName) && top->isVisible())
                dialog = top;
        }
        QVERIFY2(dialog, dialogName);
        for (const auto &[name, text] : values) {
            auto *entry = dialog->findChild<Field *>(QString::fromLatin1(name));
            QVERIFY2(entry, name);
            QTest::mouseClick(entry, Qt::LeftButton);
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(entry, QString::fromLatin1(text));
        }
        QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    // "centre roll descent", the bend radius typed into its dialog, OK.
    void descend(const QString &radius) const
    {
        click("zustellung");
        FrmRadius *dialog = m_window.bendRadiusDialog();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->radius(), Qt::LeftButton);
        QTest::keyClicks(dialog->radius(), radius);
        QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!m_window.bendRadiusDialog());
    }

private:
    Eingang &m_window;
};

} // namespace

class TestGauge : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void trialBendEndToEnd();
    void correctionRightAfterTheDescent();
    void retypedReadingIsAReading();
    void zeroCorrectionInTheNormalColour();
    void valueForATypedRadius();
    void radiusBelowTheMaterialIsRefused();
    void typingInTheDirectAdjustment();
    void measuringCommandsNeedATool_data();
    void measuringCommandsNeedATool();
    void newClearsTheResults();

private:
    std::unique_ptr<Eingang> m_window;
    std::unique_ptr<Operator> m_operator;
};

void TestGauge::init()
{
    m_window = std::make_unique<Eingang>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_operator = std::make_unique<Operator>(*m_window);
}

void TestGauge::cleanup()
{
    m_operator.reset();
    m_window.reset();
}

void TestGauge::trialBendEndToEnd()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));
    QCOMPARE(op["txts"], QStringLiteral("37.1"));
    QCOMPARE(op["txtdz"], QStringLiteral("29.9"));
    QCOMPARE(op["txtmw"], QStringLiteral("16.61"));
    QCOMPARE(op["txtar"], QStringLiteral("800"));
    for (const char *name : {"LBMW", "txtmw", "LBAR", "txtar"})
        QVERIFY2(op.sees(name), name);

    op.type("txtmw", QStringLiteral("17.5"));
    QCOMPARE(op["txtmw"], QStringLiteral("17.5"));
    for (int press = 1; press <= 2; ++press) {
        op.click("radius");
        QCOMPARE(op["txtmw"], QStringLiteral("7.5"));
        QCOMPARE(op["txtar"], QStringLiteral("710.42"));
        QCOMPARE(op["txtzuko"], QStringLiteral("-3.7"));
    }
    QCOMPARE(op.field("txtzuko")->palette().color(QPalette::Text), QColor(255, 0, 0));
    QVERIFY(op.sees("lbzuko"));
    QVERIFY(!m_window->noticeDialog());
}

void TestGauge::correctionRightAfterTheDescent()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));

    op.click("radius");

    QCOMPARE(op["txtmw"], QStringLiteral("6.61"));
    QCOMPARE(op["txtar"], QStringLiteral("799.73"));
    QCOMPARE(op["txtzuko"], QStringLiteral("-0.1"));
}

void TestGauge::retypedReadingIsAReading()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));
    op.type("txtmw", QStringLiteral("17.5"));
    op.click("radius");

    // Typed over with the text it shows, the box holds a reading of 7.5.
    op.type("txtmw", QStringLiteral("7.5"));
    op.click("radius");

    QCOMPARE(op.notice(), QStringLiteral("the value measured must be greater than the bridge thickness deduction!"));
    QCOMPARE(op["txtmw"], QStringLiteral("7.5"));
    QCOMPARE(op["txtzuko"], QStringLiteral("-3.7"));
}

void TestGauge::zeroCorrectionInTheNormalColour()
{
    const Operator &op = *m_operator;
    const QColor normal = op.field("txtzuko")->palette().color(QPalette::Text);
    QCOMPARE(m_window->textColor(QStringLiteral("txtzuko")), normal);
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));
    op.click("radius");
    QCOMPARE(op["txtzuko"], QStringLiteral("-0.1"));
    QCOMPARE(op.field("txtzuko")->palette().color(QPalette::Text), QColor(255, 0, 0));

    // The radius reached, 799.73, needs the direct adjustment 30: the
    // operator sets it and measures the same piece again.
    op.type("txtdz", QStringLiteral("30"));
    QCOMPARE(op["txtmw"], QStringLiteral("16.61"));
    op.click("radius");

    QCOMPARE(op["txtzuko"], QStringLiteral("0"));
    QCOMPARE(op.field("txtzuko")->palette().color(QPalette::Text), normal);
}

void TestGauge::valueForATypedRadius()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("1000"));
    op.type("txtar", QStringLiteral("800"));

    op.click("messwert");

    QCOMPARE(op["txtmw"], QStringLiteral("16.61"));
    QCOMPARE(op["txtar"], QStringLiteral("800"));
    QVERIFY(!m_window->noticeDialog());
}

void TestGauge::radiusBelowTheMaterialIsRefused()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    m_window->setText(QStringLiteral("txtbruecke"), QStringLiteral("10"));
    m_window->setText(QStringLiteral("txtabzug"), QStringLiteral("0"));
    op.descend(QStringLiteral("800"));
    op.type("txtar", QStringLiteral("30"));

    op.click("messwert");

    QCOMPARE(op.notice(), QStringLiteral("the radius must be larger than the material size!"));
    QCOMPARE(op["txtmw"], QString()); // not -18.66, nor the value for 800
    QCOMPARE(op["txtar"], QStringLiteral("30"));
}

void TestGauge::typingInTheDirectAdjustment()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));
    op.type("txtar", QStringLiteral("750"));
    op.type("txtmw", QStringLiteral("17.5"));

    QTest::mouseClick(op.field("txtdz"), Qt::LeftButton);
    QTest::keyClick(op.field("txtdz"), Qt::Key_End);
    QTest::keyClick(op.field("txtdz"), Qt::Key_Backspace);

    QCOMPARE(op["txtdz"], QStringLiteral("29."));
    QCOMPARE(op["txtar"], QStringLiteral("800"));
    QCOMPARE(op["txtmw"], QStringLiteral("16.61"));
}

void TestGauge::measuringCommandsNeedATool_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("output value meas.") << "messwert";
    QTest::newRow("centre roll     descent correction") << "radius";
}

void TestGauge::measuringCommandsNeedATool()
{
    QFETCH(QString, command);
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));
    op.type("txtmw", QStringLiteral("17.5"));
    m_window->setShown(QStringLiteral("lbbruecke"), false);

    op.click(command.toLatin1().constData());

    QCOMPARE(op.notice(), ChooseTool);
    QCOMPARE(op["txtmw"], QStringLiteral("17.5"));
    QCOMPARE(op["txtar"], QStringLiteral("800"));
    QCOMPARE(op["txtzuko"], QString());
    QVERIFY(!op.sees("lbzuko"));
}

void TestGauge::newClearsTheResults()
{
    const Operator &op = *m_operator;
    op.chooseExampleTools();
    op.descend(QStringLiteral("800"));
    op.type("txtmw", QStringLiteral("17.5"));
    op.click("radius");

    QTest::mouseClick(m_window->findChild<CommandButton *>(QStringLiteral("Command1"), Qt::FindDirectChildrenOnly),
                      Qt::LeftButton);

    for (const char *name : {"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug", "txtradius", "txtdz", "txts",
                             "txtar", "txtmw", "txtzuko"})
        QVERIFY2(op[name].isEmpty(), name);
    for (const char *name : {"lbbruecke", "lbdz", "LBAR", "LBMW", "txtar", "txtmw", "lbzuko"})
        QVERIFY2(!op.sees(name), name);
    QVERIFY(op.sees("txtzuko"));
    op.click("radius");
    QCOMPARE(op.notice(), ChooseTool);
}

ARCOVAN_GUI_TEST_MAIN(TestGauge)
#include "tst_gauge.moc"
