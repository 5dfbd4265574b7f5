#include "commandbutton.h"
#include "descent.h"
#include "field.h"
#include "fieldtext.h"
#include "frmradius.h"
#include "memoryjobsheet.h"
#include "radiusadvisor.h"

#include <QLabel>
#include <QTest>

namespace {

// Advice that depends on the group on the sheet: a radius to set of the
// radius wanted less a tenth of the shaft distance and the roll radius.
class GroupAdvisor : public RadiusAdvisor
{
public:
    explicit GroupAdvisor(const JobSheet &sheet) : m_sheet(sheet) { }

    void beginAdvice() override { }
    RadiusAdvice adviceFor(const QString &radius) override
    {
        const double wanted = radius.toDouble();
        const double less = (m_sheet.text(QStringLiteral("txtmas")).toDouble()
                             + m_sheet.text(QStringLiteral("txtrolle")).toDouble())
                            / 10;
        if (!(wanted > less))
            return {};
        const QString toSet = QString::number(wanted - less);
        return {QStringLiteral("ask for %1 mm").arg(toSet), toSet};
    }

private:
    const JobSheet &m_sheet;
};

} // namespace

// The bend radius dialog keeps advice taken only for the group it was taken
// for, even where no one tells it that the sheet changed: OK never writes a
// radius to set of another group, and the advice's button takes no advice
// shown for another group.
class TestFrmRadiusAdvice : public QObject
{
    Q_OBJECT

private slots:
    void okWritesOnlyTheGroupsRadiusToSet_data();
    void okWritesOnlyTheGroupsRadiusToSet();
    void staleAdviceIsNotTaken();

private:
    static void fillSheet(MemoryJobSheet &sheet)
    {
        sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
        sheet.setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 \u00d7 3"));
        sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
        sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    }
    static QString descentFor(const MemoryJobSheet &sheet, const QString &radius)
    {
        return writeDecimal4(computeDescent(sheet.text(QStringLiteral("txtrolle")), radius,
                                            sheet.text(QStringLiteral("txtmas")), sheet.numberFormat())
                                 .q.Z,
                             sheet.numberFormat());
    }
};

void TestFrmRadiusAdvice::okWritesOnlyTheGroupsRadiusToSet_data()
{
    QTest::addColumn<QString>("field"); // empty: no change
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing changed") << QString() << QString() << true;
    QTest::newRow("the same shaft distance written again") << QStringLiteral("txtmas") << QStringLiteral("500") << true;
    QTest::newRow("another shaft distance") << QStringLiteral("txtmas") << QStringLiteral("700") << false;
    QTest::newRow("other rolls") << QStringLiteral("txtrolle") << QStringLiteral("80") << false;
    QTest::newRow("another material size") << QStringLiteral("txtmat") << QStringLiteral("42.4") << false;
    QTest::newRow("another material kind")
        << QStringLiteral("txtwerkstoff") << QStringLiteral("aluminium EN AW-6060 T66 tube 40 \u00d7 2") << false;
}

// Advice taken for 1200 mm, then the sheet changed without the dialog being
// told: OK writes the radius to set only where the group is the same.
void TestFrmRadiusAdvice::okWritesOnlyTheGroupsRadiusToSet()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QWidget main;
    MemoryJobSheet sheet;
    fillSheet(sheet);
    GroupAdvisor advisor(sheet);
    auto *dialog = new FrmRadius(sheet, &main);
    dialog->setAdvisor(&advisor);
    dialog->radius()->setText(QStringLiteral("1200"));
    dialog->takeAdvice();
    QVERIFY(dialog->adviceInForce());
    if (!field.isEmpty())
        sheet.setText(field, text);
    QCOMPARE(dialog->adviceInForce(), kept);
    dialog->confirm();
    QCOMPARE(sheet.text(QStringLiteral("txtradius")), QStringLiteral("1200"));
    const QString toSet = kept ? QStringLiteral("1144") : QString();
    QCOMPARE(sheet.text(QStringLiteral("txtrset")), toSet);
    QCOMPARE(sheet.isShown(QStringLiteral("txtrset")), kept);
    QCOMPARE(sheet.text(QStringLiteral("txtdz")), descentFor(sheet, kept ? toSet : QStringLiteral("1200")));
}

// The advice shown for 500 mm of shaft distance, then another machine on
// the sheet: the button works the advice out afresh instead of taking the
// old one; pressed again, it takes the new one.
void TestFrmRadiusAdvice::staleAdviceIsNotTaken()
{
    QWidget main;
    MemoryJobSheet sheet;
    fillSheet(sheet);
    GroupAdvisor advisor(sheet);
    auto *dialog = new FrmRadius(sheet, &main);
    dialog->setAdvisor(&advisor);
    dialog->radius()->setText(QStringLiteral("1200"));
    auto *advice = dialog->findChild<QLabel *>(QStringLiteral("advice"));
    QCOMPARE(advice->text(), QStringLiteral("ask for 1144 mm"));
    sheet.setText(QStringLiteral("txtmas"), QStringLiteral("700"));
    dialog->takeAdvice();
    QVERIFY(!dialog->adviceInForce());
    QCOMPARE(advice->text(), QStringLiteral("ask for 1124 mm"));
    dialog->takeAdvice();
    QVERIFY(dialog->adviceInForce());
    dialog->confirm();
    QCOMPARE(sheet.text(QStringLiteral("txtrset")), QStringLiteral("1124"));
}

QTEST_MAIN(TestFrmRadiusAdvice)
#include "tst_frmradiusadvice.moc"
