#include "commandbutton.h"
#include "descent.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "guitest.h"
#include "refdatatesting.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>

#include <cmath>

namespace {

const QString SteelTube = QStringLiteral("S235 tube 40 \u00d7 3");
const QString AluminiumTube = QStringLiteral("aluminium EN AW-6060 T66 tube 40 \u00d7 2");

} // namespace

// The advice taken in the bend radius dialog belongs to the group it was
// worked out for: NEW, another material, machine or rolls while the dialog
// is open drop it, and OK then writes no radius to set of the old group.
// Through the main window, the materials table and the dialog, as the
// operator goes.
class TestAdviceForTheGroup : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void adviceOfTheOldGroupIsNeverWritten_data();
    void adviceOfTheOldGroupIsNeverWritten();

private:
    void setMachine(const QString &shaft, const QString &rolls);
    void pickMaterial(const QString &name);
    FrmRadius *openDescent();
    QString advice(FrmRadius *dialog) const;
    void takeAndConfirm(FrmRadius *dialog);
    // What the radius field's advice says in a dialog opened afresh.
    QString freshAdvice(const QString &radius);
    QString descentFor(const QString &radius) const;
    CommandButton *buttonOf(const char *name) const
    {
        return m_window->findChild<CommandButton *>(QString::fromLatin1(name));
    }

    QPointer<Eingang> m_window;
};

void TestAdviceForTheGroup::init()
{
    enterTemporaryDir();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestAdviceForTheGroup::cleanup()
{
    delete m_window;
    leaveTemporaryDir();
}

void TestAdviceForTheGroup::setMachine(const QString &shaft, const QString &rolls)
{
    m_window->setText(QStringLiteral("txtmas"), shaft);
    m_window->setText(QStringLiteral("txtrolle"), rolls);
    for (const char *label : {"lbmas", "lbrolle"})
        m_window->setShown(QString::fromLatin1(label), true);
}

// The material chosen in the materials dialog of the material dialog.
void TestAdviceForTheGroup::pickMaterial(const QString &name)
{
    using namespace RefdataTesting;
    QWidget *materials = press(*m_window, "material", "frmm");
    QVERIFY(materials);
    click(materials, "werkstoffe");
    QWidget *table = openDialog(*m_window, "frmwerkstoff");
    QVERIFY(table);
    const QList<QStringList> rows = gridRows(table);
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const QStringList &row) { return row.value(0) == name; });
    QVERIFY2(row != rows.cend(), qPrintable(name));
    pickRow(table, int(row - rows.cbegin()));
    confirm(table);
    QCOMPARE(m_window->text(QStringLiteral("txtwerkstoff")), name);
}

FrmRadius *TestAdviceForTheGroup::openDescent()
{
    QTest::mouseClick(buttonOf("zustellung"), Qt::LeftButton);
    return m_window->bendRadiusDialog();
}

QString TestAdviceForTheGroup::advice(FrmRadius *dialog) const
{
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("advice"));
    return label && label->isVisible() ? label->text() : QString();
}

void TestAdviceForTheGroup::takeAndConfirm(FrmRadius *dialog)
{
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

QString TestAdviceForTheGroup::freshAdvice(const QString &radius)
{
    FrmRadius *dialog = openDescent();
    if (!dialog)
        return QStringLiteral("<no dialog>");
    RefdataTesting::typeInto(dialog, "radius", radius);
    const QString text = advice(dialog);
    dialog->close();
    return text;
}

// The direct adjustment the construction gives for a radius on the sheet's
// machine and rolls.
QString TestAdviceForTheGroup::descentFor(const QString &radius) const
{
    const NumberFormat format = NumberFormat::point();
    const DescentResult result = computeDescent(m_window->text(QStringLiteral("txtrolle")), radius,
                                                m_window->text(QStringLiteral("txtmas")), format);
    return writeDecimal4(result.q.Z, format);
}

void TestAdviceForTheGroup::adviceOfTheOldGroupIsNeverWritten_data()
{
    QTest::addColumn<QString>("change"); // "new", "machine", "rolls", "size", "kind"
    QTest::newRow("NEW, then aluminium 6060 40 x 2 from the table") << QStringLiteral("new");
    QTest::newRow("another shaft distance") << QStringLiteral("machine");
    QTest::newRow("other rolls") << QStringLiteral("rolls");
    QTest::newRow("another material size") << QStringLiteral("size");
    QTest::newRow("another material kind typed") << QStringLiteral("kind");
}

// Advice taken for S235 tube 40 x 3 at 1200 mm (1102.15 mm to set), then the
// change while the dialog is open: its advice is what a fresh dialog
// advises, and OK sets the descent for 1200 itself with no radius to set.
void TestAdviceForTheGroup::adviceOfTheOldGroupIsNeverWritten()
{
    QFETCH(QString, change);
    setMachine(QStringLiteral("500"), QStringLiteral("60"));
    pickMaterial(SteelTube);
    QPointer<FrmRadius> dialog = openDescent();
    QVERIFY(dialog);
    RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1200"));
    QVERIFY2(advice(dialog).startsWith(QStringLiteral("ask for 1102.15 mm to get 1200 mm")), qPrintable(advice(dialog)));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    QVERIFY(dialog->adviceInForce());
    QVERIFY2(advice(dialog).contains(QStringLiteral("1102.15")), qPrintable(advice(dialog)));

    if (change == u"new") {
        QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton);
        QVERIFY(!dialog || !dialog->adviceInForce());
        setMachine(QStringLiteral("500"), QStringLiteral("60"));
        pickMaterial(AluminiumTube);
    } else if (change == u"machine") {
        setMachine(QStringLiteral("700"), QStringLiteral("60"));
    } else if (change == u"rolls") {
        setMachine(QStringLiteral("500"), QStringLiteral("80"));
    } else if (change == u"size") {
        m_window->setText(QStringLiteral("txtmat"), QStringLiteral("42.4"));
    } else {
        m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 x 3 of the other mill"));
    }
    if (!dialog) // closed by the change: nothing of the old group can be written
        return;
    QCOMPARE(m_window->bendRadiusDialog(), dialog.data());
    QVERIFY(!dialog->adviceInForce());
    const QString shown = advice(dialog);
    QVERIFY2(!shown.contains(QStringLiteral("the descent is set for")), qPrintable(shown));

    // OK in the still-open dialog: the descent for 1200 itself, no radius to set.
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!m_window->bendRadiusDialog());
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), QStringLiteral("1200"));
    QCOMPARE(m_window->text(QStringLiteral("txtrset")), QString());
    QVERIFY(!m_window->isShown(QStringLiteral("txtrset")));
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), descentFor(QStringLiteral("1200")));

    // The advice the open dialog showed after the change is the one a fresh
    // dialog gives for the new group; taken there, it is the one written.
    QCOMPARE(freshAdvice(QStringLiteral("1200")), shown);
    if (change != u"new")
        return;
    QVERIFY2(shown.startsWith(QStringLiteral("ask for 1029.61 mm to get 1200 mm")), qPrintable(shown));
    dialog = openDescent();
    RefdataTesting::typeInto(dialog, "radius", QStringLiteral("1200"));
    takeAndConfirm(dialog);
    QCOMPARE(m_window->text(QStringLiteral("txtrset")), QStringLiteral("1029.61"));
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), descentFor(QStringLiteral("1029.61")));
}

ARCOVAN_GUI_TEST_MAIN(TestAdviceForTheGroup)
#include "tst_adviceforthegroup.moc"
