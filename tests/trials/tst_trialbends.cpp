#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "frmversuche.h"
#include "guitest.h"
#include "hinweis.h"
#include "trialbook.h"
#include "triallog.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>

// The trial-bend log and the springback advice through the main window, the
// bend radius dialog and the trial bends window, as the operator uses them.
class TestTrialBends : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingIsOpenedBeforeUse();
    void adviceLandsTheWantedRadius_data();
    void adviceLandsTheWantedRadius();
    void secondPressOnTheSameReadingAddsNothing();
    void fewerThanThreeTrialsGiveNoAdvice();
    void windowFiltersDeletesAndExports_data();
    void windowFiltersDeletesAndExports();
    void foreignFileIsNeverChanged();
    void badRecordsAreKeptButLeftOut();

private:
    struct Job
    {
        QString material = QStringLiteral("40");
        QString shaft = QStringLiteral("500");
        QString rolls = QStringLiteral("60");
        double bridge = 500;
        double deduction = 10;
    };

    void setUpJob(const Job &job);
    FrmRadius *openDescent();
    void typeInto(Field *field, const QString &text);
    // A trial bend: the descent for the radius asked, a piece that springs
    // back by the curvature lost, its reading and the correction.
    void bendTrial(const Job &job, const QString &radiusAsked, double curvatureLost);
    QString readingFor(const Job &job, double radiusAchieved) const;
    FrmVersuche *openWindow();
    QWidget *child(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    CommandButton *buttonOf(const char *name) const
    {
        return m_window->findChild<CommandButton *>(QString::fromLatin1(name));
    }
    static double number(const QString &text) { return QLocale().toDouble(text); }

    QPointer<Eingang> m_window;
};

void TestTrialBends::init()
{
    enterTemporaryDir();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestTrialBends::cleanup()
{
    delete m_window;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    leaveTemporaryDir();
}

void TestTrialBends::setUpJob(const Job &job)
{
    const QLocale locale;
    m_window->setText(QStringLiteral("txtmat"), job.material);
    m_window->setText(QStringLiteral("txtmas"), job.shaft);
    m_window->setText(QStringLiteral("txtrolle"), job.rolls);
    m_window->setText(QStringLiteral("txtbruecke"), locale.toString(job.bridge));
    m_window->setText(QStringLiteral("txtabzug"), locale.toString(job.deduction));
    for (const char *label : {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug"})
        m_window->setShown(QString::fromLatin1(label), true);
}

FrmRadius *TestTrialBends::openDescent()
{
    QTest::mouseClick(buttonOf("zustellung"), Qt::LeftButton);
    return m_window->bendRadiusDialog();
}

void TestTrialBends::typeInto(Field *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The gauge on a piece of this radius, to its 0.01 mm: the height of the
// segment under the bridge on the circle of the radius less the material
// size, plus the deduction.
QString TestTrialBends::readingFor(const Job &job, double radiusAchieved) const
{
    const double r = radiusAchieved - number(job.material);
    const double half = job.bridge / 2;
    const double height = r - std::sqrt(r * r - half * half);
    return QLocale().toString(std::round((height + job.deduction) * 100) / 100, 'f', 2);
}

void TestTrialBends::bendTrial(const Job &job, const QString &radiusAsked, double curvatureLost)
{
    FrmRadius *dialog = openDescent();
    QVERIFY(dialog);
    typeInto(dialog->radius(), radiusAsked);
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!m_window->bendRadiusDialog());
    const double achieved = 1 / (1 / number(radiusAsked) - curvatureLost);
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), readingFor(job, achieved));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY(!m_window->noticeDialog());
}

FrmVersuche *TestTrialBends::openWindow()
{
    QTest::mouseClick(buttonOf("versuche"), Qt::LeftButton);
    return qobject_cast<FrmVersuche *>(m_window->trialBendsWindow());
}

void TestTrialBends::nothingIsOpenedBeforeUse()
{
    const QString log = TrialBook::standardFile();
    QVERIFY(!QFile::exists(log));
    QCOMPARE(buttonOf("versuche")->text(), QStringLiteral("trial bends"));
    setUpJob({});
    // Neither the bend radius dialog nor the window makes a log to read.
    FrmRadius *dialog = openDescent();
    QVERIFY(dialog);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("advice"))->isHidden());
    {
        // Without advice the dialog is as it always was.
        FrmRadius bare(*m_window, m_window);
        QCOMPARE(dialog->size(), bare.size());
    }
    FrmVersuche *window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->findChild<QTableWidget *>(QStringLiteral("liste"))->rowCount(), 0);
    QVERIFY(!QFile::exists(log));
    // The first correction makes it.
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY(QFile::exists(log));
    QCOMPARE(window->findChild<QTableWidget *>(QStringLiteral("liste"))->rowCount(), 1);
}

void TestTrialBends::adviceLandsTheWantedRadius_data()
{
    QTest::addColumn<double>("curvatureLost"); // 1/mm
    QTest::addColumn<QStringList>("trials");   // radii asked
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("bridge");
    QTest::newRow("steel tube 40, trials 900 1100 1300, wanted 1000") << 4e-5 << QStringList{"900", "1100", "1300"}
                                                                      << 1000.0 << 500.0;
    QTest::newRow("soft springback, trials 700 2000 5000, wanted 3000")
        << 1e-5 << QStringList{"700", "2000", "5000"} << 3000.0 << 500.0;
    QTest::newRow("short bridge, trials 800 900 1000, wanted 850") << 6e-5 << QStringList{"800", "900", "1000"}
                                                                   << 850.0 << 200.0;
}

void TestTrialBends::adviceLandsTheWantedRadius()
{
    QFETCH(double, curvatureLost);
    QFETCH(QStringList, trials);
    QFETCH(double, wanted);
    QFETCH(double, bridge);
    Job job;
    job.bridge = bridge;
    setUpJob(job);
    for (const QString &radius : trials) {
        bendTrial(job, radius, curvatureLost);
        if (QTest::currentTestFailed())
            return;
    }

    // A fourth job of the same material, machine and rolls.
    QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton); // NEW
    setUpJob(job);
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QLocale().toString(wanted));
    auto *advice = dialog->findChild<QLabel *>(QStringLiteral("advice"));
    auto *take = dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen"));
    QVERIFY(advice->isVisible());
    QVERIFY2(advice->text().contains(QStringLiteral("3 trials")), qPrintable(advice->text()));
    QVERIFY(advice->geometry().bottom() < dialog->height()); // the dialog grew a row for it
    QVERIFY(dialog->findChild<CommandButton *>(QStringLiteral("Command1"))->geometry().bottom() < advice->geometry().top());
    QVERIFY(take->isVisible() && take->isEnabled());
    // The advice writes nothing by itself.
    QCOMPARE(dialog->radius()->text(), QLocale().toString(wanted));
    QTest::mouseClick(take, Qt::LeftButton);
    const double radiusToAsk = number(dialog->radius()->text());
    QVERIFY(radiusToAsk < wanted);
    QVERIFY(!take->isVisible());
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(number(m_window->text(QStringLiteral("txtradius"))), radiusToAsk);

    // The piece springs back by the same curvature: the gauge reads on it
    // what it reads on a piece of the wanted radius.
    const double achieved = 1 / (1 / radiusToAsk - curvatureLost);
    const QString reading = readingFor(job, achieved);
    const QString wantedReading = readingFor(job, wanted);
    QVERIFY2(std::abs(number(reading) - number(wantedReading)) <= 0.01 + 1e-9,
             qPrintable(reading + QStringLiteral(" against ") + wantedReading));
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), reading);
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    // The radius achieved lies within what one step of the gauge tells apart.
    const double r = wanted - number(job.material);
    const double height = number(wantedReading) - job.deduction;
    const double perStep = (job.bridge / 2) * (job.bridge / 2) / (2 * height * height) * 0.01 + 0.01;
    QVERIFY2(std::abs(number(m_window->text(QStringLiteral("txtar"))) - wanted) <= perStep,
             qPrintable(m_window->text(QStringLiteral("txtar"))));
    Q_UNUSED(r);

    FrmVersuche *window = openWindow();
    QCOMPARE(window->findChild<QTableWidget *>(QStringLiteral("liste"))->rowCount(), 4);
}

void TestTrialBends::secondPressOnTheSameReadingAddsNothing()
{
    const Job job;
    setUpJob(job);
    bendTrial(job, QStringLiteral("1000"), 4e-5);
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().size(), 1);
    // The same reading typed in again computes the same figures again.
    const QString reading = readingFor(job, 1 / (1 / 1000.0 - 4e-5));
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), reading);
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().size(), 1);
    // A new reading is a new trial.
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("45.5"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.first().reading, 45.5); // newest first
    QCOMPARE(records.first().radiusAsked, 1000.0);
    QCOMPARE(records.first().material, 40.0);
    QCOMPARE(records.first().bridgeLength, 500.0);
    QCOMPARE(records.first().radiusAchieved, number(m_window->text(QStringLiteral("txtar"))));
    QCOMPARE(records.first().correction, number(m_window->text(QStringLiteral("txtzuko"))));
}

void TestTrialBends::fewerThanThreeTrialsGiveNoAdvice()
{
    const Job job;
    setUpJob(job);
    bendTrial(job, QStringLiteral("900"), 4e-5);
    bendTrial(job, QStringLiteral("1100"), 4e-5);
    // Another machine's trial does not count for this one.
    Job other = job;
    other.shaft = QStringLiteral("600");
    setUpJob(other);
    bendTrial(other, QStringLiteral("1000"), 4e-5);
    setUpJob(job);
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    auto *advice = dialog->findChild<QLabel *>(QStringLiteral("advice"));
    QVERIFY2(advice->text().contains(QStringLiteral("2 of the 3 trials needed")), qPrintable(advice->text()));
    QVERIFY(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen"))->isHidden());
    QCOMPARE(dialog->radius()->text(), QStringLiteral("1000"));
}

void TestTrialBends::windowFiltersDeletesAndExports_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("decimal point: comma-separated") << QLocale(QLocale::English, QLocale::UnitedStates) << ",";
    QTest::newRow("decimal comma: semicolon-separated") << QLocale(QLocale::German, QLocale::Germany) << ";";
}

void TestTrialBends::windowFiltersDeletesAndExports()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QLocale::setDefault(locale);
    Job job;
    setUpJob(job);
    bendTrial(job, QStringLiteral("900"), 4e-5);
    bendTrial(job, QStringLiteral("1100"), 4e-5);
    Job other = job;
    other.rolls = QStringLiteral("80");
    setUpJob(other);
    bendTrial(other, QStringLiteral("1000"), 4e-5);

    FrmVersuche *window = openWindow();
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("liste"));
    QCOMPARE(list->rowCount(), 1); // rolls 80 only
    QTest::mouseClick(window->findChild<QRadioButton *>(QStringLiteral("alle")), Qt::LeftButton);
    QCOMPARE(list->rowCount(), 3);
    // Newest first.
    QCOMPARE(number(list->item(0, 7)->text()), 1000.0);
    QCOMPARE(number(list->item(2, 7)->text()), 900.0);
    QVERIFY(number(list->item(2, 12)->text()) > 0.03 && number(list->item(2, 12)->text()) < 0.05);

    // Delete the middle one.
    auto *remove = window->findChild<CommandButton *>(QStringLiteral("loeschen"));
    QVERIFY(!remove->isEnabled());
    list->selectRow(1);
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(number(list->item(1, 7)->text()), 900.0);
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().size(), 2);

    // Export through the file dialog.
    const QString file = QDir(workDir()).filePath(QStringLiteral("export.csv"));
    GuiTest::answerNextModal([file](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("export")), Qt::LeftButton);
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("date") + separator + QStringLiteral("order") + separator));
    QCOMPARE(lines[1].split(separator).size(), 13);
    QCOMPARE(lines[1].split(separator)[7], QStringLiteral("1000"));
    QCOMPARE(lines[2].split(separator)[4], QStringLiteral("60"));
    QCOMPARE(lines[2].split(separator)[0].size(), 19); // yyyy-MM-dd HH:mm:ss
}

void TestTrialBends::foreignFileIsNeverChanged()
{
    QFile foreign(TrialBook::standardFile());
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("a spreadsheet, not a trial log\n");
    foreign.close();
    const Job job;
    setUpJob(job);
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("45"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    // The operator is told once that nothing was recorded.
    QVERIFY(m_window->noticeDialog());
    QCOMPARE(m_window->noticeDialog()->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"))->toPlainText(),
             QStringLiteral("The trial bend could not be recorded: see \"trial bends\"."));
    m_window->noticeDialog()->close();
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("40"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY(!m_window->noticeDialog());
    FrmVersuche *window = openWindow();
    QVERIFY2(window->findChild<QLabel *>(QStringLiteral("status"))->text().contains(QStringLiteral("not a trial log")),
             qPrintable(window->findChild<QLabel *>(QStringLiteral("status"))->text()));
    QVERIFY(foreign.open(QIODevice::ReadOnly));
    QCOMPARE(foreign.readAll(), QByteArray("a spreadsheet, not a trial log\n"));
}

// A direct adjustment typed in by hand, without a bend radius asked: the
// trial is kept, and the window and the advice say it was left out.
void TestTrialBends::badRecordsAreKeptButLeftOut()
{
    const Job job;
    setUpJob(job);
    for (const char *radius : {"900", "1100", "1300"}) {
        bendTrial(job, QString::fromLatin1(radius), 4e-5);
        if (QTest::currentTestFailed())
            return;
    }
    m_window->setText(QStringLiteral("txtradius"), QString());
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), QStringLiteral("30"));
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("40"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 4);
    QVERIFY(std::isnan(records.first().radiusAsked));

    FrmVersuche *window = openWindow();
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("liste"));
    QCOMPARE(list->item(0, 12)->text(), QStringLiteral("left out"));
    QVERIFY(list->item(0, 7)->text().isEmpty());
    const QString status = window->findChild<QLabel *>(QStringLiteral("status"))->text();
    QVERIFY2(status.contains(QStringLiteral("left out of the advice (a radius missing, zero or negative): 1")),
             qPrintable(status));

    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    const QString advice = dialog->findChild<QLabel *>(QStringLiteral("advice"))->text();
    QVERIFY2(advice.contains(QStringLiteral("3 trials")) && advice.contains(QStringLiteral("(records left out: 1)")),
             qPrintable(advice));
}

ARCOVAN_GUI_TEST_MAIN(TestTrialBends)
#include "tst_trialbends.moc"
