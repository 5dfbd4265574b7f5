#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "frmversuche.h"
#include "guitest.h"
#include "hinweis.h"
#include "outputtarget.h"
#include "jobcommands.h"
#include "referencetable.h"
#include "refdatatesting.h"
#include "tabledefinitions.h"
#include "trialbook.h"
#include "translation.h"
#include "trialcolumns.h"
#include "triallog.h"
#include "tubemachine.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

#include <cmath>

namespace {

// The notice of a trial the log could not take yet.
const QString Waits = QStringLiteral("The trial bend could not be recorded yet; it is kept and recorded as soon as the "
                                     "log takes it. See \"trial bends\".");

// Another program holding the log: an exclusive transaction on it, or one
// that writes while others still read (BEGIN IMMEDIATE), until released.
class LogLock
{
public:
    explicit LogLock(const char *begin = "BEGIN EXCLUSIVE")
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        other.setDatabaseName(TrialBook::standardFile());
        m_held = other.open() && QSqlQuery(other).exec(QString::fromLatin1(begin));
    }
    ~LogLock() { release(); }
    LogLock(const LogLock &) = delete;
    LogLock &operator=(const LogLock &) = delete;
    bool held() const { return m_held; }
    void release()
    {
        if (!QSqlDatabase::contains(Connection))
            return;
        {
            QSqlDatabase other = QSqlDatabase::database(Connection, false);
            QSqlQuery(other).exec(QStringLiteral("COMMIT"));
            other.close();
        }
        QSqlDatabase::removeDatabase(Connection);
        m_held = false;
    }

private:
    static inline const QString Connection = QStringLiteral("the other program");
    bool m_held = false;
};

QList<double> readingsOf(const QList<TrialRecord> &records)
{
    QList<double> readings;
    for (const TrialRecord &record : records)
        readings << record.reading;
    return readings;
}

} // namespace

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
    void exportGoesOnlyToAFile_data();
    void exportGoesOnlyToAFile();
    void foreignFileIsNeverChanged();
    void badRecordsAreKeptButLeftOut_data();
    void badRecordsAreKeptButLeftOut();
    void workshopDayWithASimulatedMachine();
    void logLockedAtFirstUseComesBack();
    void materialKindsGroupTheTrials();
    void deliveriesOfferedAgain();
    void orderNumberOfTheJob();
    void firstPieceRightFromTheMaterialsTable();
    void adviceFitsItsRow_data();
    void adviceFitsItsRow();
    void pieceReadAgainIsOneRecord_data();
    void pieceReadAgainIsOneRecord();
    void anotherJobIsAnotherPiece_data();
    void anotherJobIsAnotherPiece();
    void readingAgainWhileTheLogIsLocked();
    void piecesStoredTogetherKeepTheirRecords();
    void typedDescentSetsTheRadiusToSet_data();
    void typedDescentSetsTheRadiusToSet();
    void closingWhileTrialsWait_data();
    void closingWhileTrialsWait();
    void readAgainWhileOthersWrite();
    void deletedWhileItsReadingWaits();
    void recordGoneWhileItsReadingWaits();

private:
    struct Job
    {
        QString material = QStringLiteral("40");
        QString shaft = QStringLiteral("500");
        QString rolls = QStringLiteral("60");
        double bridge = 500;
        double deduction = 10;
    };

    // A ring roller with a known springback, worked out by hand, apart from
    // the program: the descent Z sets the adjustment steps S = Z * K / M,
    // which bend the piece under load to the radius R with
    // R + Rr = (a^2 + S^2) / (2 S), a = A / 2, the side on the lower rolls.
    // Released, the centre line, half the material size inside it, loses a
    // fixed curvature.
    static double loadedRadius(const Job &job, double directAdjustment);
    static double released(const Job &job, double directAdjustment, double curvatureLost);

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

    // Bends a piece at the descent on the sheet, reads it with the gauge
    // and presses the correction, as often as there are readings.
    void readPiece(const Job &job, double curvatureLost, const QList<double> &gaugeOffsets = {0});
    void pressOK(FrmRadius *dialog);
    // A gauge reading typed in and the correction pressed.
    void pressReading(const QString &reading);
    // The descent for the radius through the bend radius dialog.
    void setDescentFor(const QString &radius);
    void typeOrderNumber(const QString &order);
    // The text of the notice, which is closed; empty without one.
    QString takeNotice();
    QString windowStatus() const;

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

double TestTrialBends::loadedRadius(const Job &job, double directAdjustment)
{
    const double a = number(job.shaft) / 2;
    const double rolls = number(job.rolls);
    const double S = directAdjustment * (a + rolls) / a;
    return (a * a + S * S) / (2 * S) - rolls;
}

double TestTrialBends::released(const Job &job, double directAdjustment, double curvatureLost)
{
    const double half = number(job.material) / 2;
    const double centreLine = loadedRadius(job, directAdjustment) - half;
    return 1 / (1 / centreLine - curvatureLost) + half;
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
    const double achieved = released(job, number(m_window->text(QStringLiteral("txtdz"))), curvatureLost);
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
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 0);
    QVERIFY(!QFile::exists(log));
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    // A press on the value to measure that the program wrote measured no
    // piece: nothing to record.
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY(!QFile::exists(log));
    // The first correction of a reading makes it.
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("40"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY(QFile::exists(log));
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 1);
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
    // Taken, it leaves the radius wanted in the field and says what OK sets.
    QCOMPARE(dialog->radius()->text(), QLocale().toString(wanted));
    QVERIFY(!take->isVisible());
    QVERIFY2(advice->text().contains(QStringLiteral("springs back to")), qPrintable(advice->text()));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(number(m_window->text(QStringLiteral("txtradius"))), wanted);
    const double radiusToSet = number(m_window->text(QStringLiteral("txtrset")));
    QVERIFY(radiusToSet < wanted);
    QVERIFY(m_window->isShown(QStringLiteral("lbrset")) && m_window->isShown(QStringLiteral("txtrset")));
    // The gauge value is that of a good piece of the radius wanted.
    QCOMPARE(number(m_window->text(QStringLiteral("txtmw"))), number(readingFor(job, wanted)));

    // The piece bent at that descent springs back to the radius wanted, as
    // near as the descent written to 0.1 mm and one step of the gauge allow.
    const double descent = number(m_window->text(QStringLiteral("txtdz")));
    const double achieved = released(job, descent, curvatureLost);
    const double height = number(readingFor(job, wanted)) - job.deduction;
    const double perStep = (job.bridge / 2) * (job.bridge / 2) / (2 * height * height) * 0.01 + 0.01;
    const double perTenth = std::abs(released(job, descent + 0.05, curvatureLost) - achieved);
    QVERIFY2(std::abs(achieved - wanted) <= perTenth + perStep, qPrintable(QString::number(achieved)));
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), readingFor(job, achieved));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY2(std::abs(number(m_window->text(QStringLiteral("txtar"))) - wanted) <= perTenth + 2 * perStep,
             qPrintable(m_window->text(QStringLiteral("txtar"))));
    // What is left to correct is within the 0.1 the descent is written to.
    QVERIFY2(std::abs(number(m_window->text(QStringLiteral("txtzuko")))) <= 0.1 + 1e-9,
             qPrintable(m_window->text(QStringLiteral("txtzuko"))));

    FrmVersuche *window = openWindow();
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 4);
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
    // Another reading at the same setting is of the same piece: it takes
    // the place of the first.
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("45.5"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().reading, 45.5);
    // Once the operator says the next piece is bent, a reading is a new trial.
    FrmVersuche *window = openWindow();
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("naechstes")), Qt::LeftButton);
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("45.6"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 2);
    QCOMPARE(records.first().reading, 45.6); // newest first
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
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QCOMPARE(list->model()->rowCount(), 1); // rolls 80 only
    QTest::mouseClick(window->findChild<QRadioButton *>(QStringLiteral("alle")), Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 3);
    // Newest first.
    QCOMPARE(number(list->model()->index(0, 7).data().toString()), 1000.0);
    QCOMPARE(number(list->model()->index(2, 7).data().toString()), 900.0);
    QVERIFY(number(list->model()->index(2, 12).data().toString()) > 0.03 && number(list->model()->index(2, 12).data().toString()) < 0.05);

    // Delete the middle one.
    auto *remove = window->findChild<CommandButton *>(QStringLiteral("loeschen"));
    QVERIFY(!remove->isEnabled());
    list->selectRow(1);
    QVERIFY(remove->isEnabled());
    // It asks once; "No" keeps the record.
    const auto answer = [](QMessageBox::StandardButton button) {
        GuiTest::answerNextModal([button](QWidget *modal) {
            auto *question = qobject_cast<QMessageBox *>(modal);
            QVERIFY(question);
            QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
            question->done(button);
        });
    };
    answer(QMessageBox::No);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 3);
    list->selectRow(1);
    answer(QMessageBox::Yes);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(number(list->model()->index(1, 7).data().toString()), 900.0);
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
    QCOMPARE(lines[1].split(separator).size(), 17); // the delivery last
    QCOMPARE(lines[1].split(separator)[7], QStringLiteral("1000"));
    QCOMPARE(lines[2].split(separator)[4], QStringLiteral("60"));
    QCOMPARE(lines[2].split(separator)[0].size(), 19); // yyyy-MM-dd HH:mm:ss
}

void TestTrialBends::exportGoesOnlyToAFile_data()
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : OutputTarget::kinds())
        QTest::newRow(name) << int(kind);
}

// The list exported to a pipe, a device, a folder or a socket: refused
// with the reason in the status, the thing left as it was; through a link
// the list is written and the link stays.
void TestTrialBends::exportGoesOnlyToAFile()
{
    QFETCH(int, kind);
    Job job;
    setUpJob(job);
    bendTrial(job, QStringLiteral("900"), 4e-5);
    QVERIFY(QDir(workDir()).mkpath(QStringLiteral("target")));
    const OutputTarget target(OutputTarget::Kind(kind), QDir(workDir()).filePath(QStringLiteral("target")));
    if (!target.problem().isEmpty())
        QSKIP(qPrintable(target.problem()));
    FrmVersuche *window = openWindow();
    auto *status = window->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(status);
    // As the file dialog hands it over once the operator has confirmed.
    QCOMPARE(window->exportTo(target.path()), target.refusal().isEmpty());
    QString changed;
    QVERIFY2(target.unchanged(&changed), qPrintable(changed));
    if (target.refusal().isEmpty()) {
        QVERIFY(QString::fromUtf8(target.written()).startsWith(QStringLiteral("date")));
        return;
    }
    QString reason = target.refusal();
    reason[0] = reason[0].toUpper();
    QCOMPARE(status->text(), QStringLiteral("The list could not be written to %1. %2").arg(target.path(), reason));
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
    // The operator is told each time that the trial waits.
    QVERIFY(m_window->noticeDialog());
    QCOMPARE(m_window->noticeDialog()->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"))->toPlainText(),
             Waits);
    m_window->noticeDialog()->close();
    FrmVersuche *window = openWindow();
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("naechstes")), Qt::LeftButton);
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), QStringLiteral("40"));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QVERIFY(m_window->noticeDialog());
    QCOMPARE(m_window->noticeDialog()->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"))->toPlainText(), Waits);
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 2);
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("status"))->text().contains(
        QStringLiteral("waiting to be recorded: 2")));
    QVERIFY2(window->findChild<QLabel *>(QStringLiteral("status"))->text().contains(QStringLiteral("not a trial log")),
             qPrintable(window->findChild<QLabel *>(QStringLiteral("status"))->text()));
    QVERIFY(foreign.open(QIODevice::ReadOnly));
    QCOMPARE(foreign.readAll(), QByteArray("a spreadsheet, not a trial log\n"));
}

void TestTrialBends::badRecordsAreKeptButLeftOut_data()
{
    QTest::addColumn<bool>("radiusAsked"); // the sheet keeps the last one
    QTest::addColumn<QString>("descent");  // typed in by hand
    QTest::addColumn<QString>("material"); // a material kind of the materials table, or none
    QTest::newRow("descent 0, no radius asked") << false << "0" << "";
    QTest::newRow("descent 0, a radius asked") << true << "0" << "";
    QTest::newRow("descent below 0, a radius asked") << true << "-2" << "";
    QTest::newRow("descent deeper than the rolls hold, a radius asked") << true << "250" << "";
    QTest::newRow("descent 0, a radius asked, the estimate from the table")
        << true << "0" << QStringLiteral("S235 tube 40 \u00d7 3");
}

// A direct adjustment typed in by hand that sets no radius, whether or not
// a bend radius was asked: the piece was not bent to the radius asked, so
// the trial is kept, and the window and the advice say it was left out.
void TestTrialBends::badRecordsAreKeptButLeftOut()
{
    QFETCH(bool, radiusAsked);
    QFETCH(QString, descent);
    QFETCH(QString, material);
    { const ReferenceTable made(TableDefinitions::materials()); } // with its common grades
    const Job job;
    setUpJob(job);
    m_window->setText(QStringLiteral("txtwerkstoff"), material);
    for (const char *radius : {"900", "1100", "1300"}) {
        bendTrial(job, QString::fromLatin1(radius), 4e-5);
        if (QTest::currentTestFailed())
            return;
    }
    if (!radiusAsked)
        m_window->setText(QStringLiteral("txtradius"), QString());
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), descent);
    // A piece that would show a springback, had it been bent at the radius asked.
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), readingFor(job, 1400));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.first().directAdjustment, number(descent));
    QCOMPARE(std::isnan(records.first().radiusAsked), !radiusAsked);

    FrmVersuche *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QCOMPARE(list->model()->index(0, 12).data().toString(), QStringLiteral("left out"));
    QCOMPARE(list->model()->index(0, 7).data().toString().isEmpty(), !radiusAsked);
    const QString status = window->findChild<QLabel *>(QStringLiteral("status"))->text();
    QVERIFY2(status.contains(QStringLiteral("left out of the advice (a radius missing, zero or negative): 1")),
             qPrintable(status));

    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    const QString advice = dialog->findChild<QLabel *>(QStringLiteral("advice"))->text();
    QVERIFY2(advice.contains(QStringLiteral("3 trials")) && advice.contains(QStringLiteral("(records left out: 1)")),
             qPrintable(advice));
}

void TestTrialBends::pressOK(FrmRadius *dialog)
{
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

void TestTrialBends::readPiece(const Job &job, double curvatureLost, const QList<double> &gaugeOffsets)
{
    const double achieved = released(job, number(m_window->text(QStringLiteral("txtdz"))), curvatureLost);
    for (double offset : gaugeOffsets) {
        const QString reading = QLocale().toString(number(readingFor(job, achieved)) + offset, 'f', 2);
        typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), reading);
        QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    }
}

// A day at a machine whose pieces spring back by a known curvature of their
// centre line: the descents the operator typed by hand teach the advice as
// much as those the program wrote, one piece read three times counts once,
// and the piece bent with the advice comes out at the radius wanted.
void TestTrialBends::workshopDayWithASimulatedMachine()
{
    const double springback = 6e-5; // 1/mm of the centre line
    Job job;
    job.bridge = 200;
    setUpJob(job);
    const auto trials = [] { return TrialLog(TrialBook::standardFile()).records(); };

    // The first piece, at the descent for 800, read at three spots.
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("800"));
    pressOK(dialog);
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), QStringLiteral("29.9"));
    readPiece(job, springback, {0, 0.01, -0.01});
    QCOMPARE(trials().size(), 1);
    // A second press on what the correction wrote adds nothing either.
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QCOMPARE(trials().size(), 1);

    // Two pieces at descents typed by hand.
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), QStringLiteral("33"));
    // Pressed on the value to measure the program filled in: no piece.
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QCOMPARE(trials().size(), 1);
    readPiece(job, springback);
    QCOMPARE(trials().size(), 2);
    QVERIFY(std::abs(trials().first().radiusSet - loadedRadius(job, 33)) < 1e-3);

    dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    auto *take = dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen"));
    QVERIFY(take->isHidden()); // two pieces are not enough
    QVERIFY2(dialog->findChild<QLabel *>(QStringLiteral("advice"))->text().contains(QStringLiteral("2 of the 3")),
             qPrintable(dialog->findChild<QLabel *>(QStringLiteral("advice"))->text()));
    pressOK(dialog);

    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), QLocale().toString(26.5));
    readPiece(job, springback);
    QCOMPARE(trials().size(), 3);

    // For 1200 the advice is offered and taken.
    dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1200"));
    take = dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen"));
    QVERIFY2(take->isVisible(), qPrintable(dialog->findChild<QLabel *>(QStringLiteral("advice"))->text()));
    QTest::mouseClick(take, Qt::LeftButton);
    pressOK(dialog);
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), QStringLiteral("1200"));
    const double toSet = number(m_window->text(QStringLiteral("txtrset")));
    // The radius that loses the machine's springback and comes out at 1200.
    const double expected = 1 / (1 / (1200.0 - 20) + springback) + 20;
    QVERIFY2(std::abs(toSet - expected) < 3, qPrintable(m_window->text(QStringLiteral("txtrset"))));
    const double descent = number(m_window->text(QStringLiteral("txtdz")));
    const double a = 250, rolls = 60, S = toSet + rolls - std::sqrt((toSet + rolls) * (toSet + rolls) - a * a);
    // The descent of that radius, within the tenths its steps and its
    // direct adjustment are written to.
    QVERIFY2(std::abs(descent - S * a / (a + rolls)) <= 0.1, qPrintable(QString::number(descent)));
    QCOMPARE(m_window->text(QStringLiteral("txtmw")), QLocale().toString(14.32));

    // The piece bent at that descent.
    const double comesOut = released(job, descent, springback);
    QVERIFY2(std::abs(comesOut - 1200) <= 5, qPrintable(QString::number(comesOut)));
    readPiece(job, springback);
    QVERIFY2(std::abs(number(m_window->text(QStringLiteral("txtzuko")))) <= 0.1 + 1e-9,
             qPrintable(m_window->text(QStringLiteral("txtzuko"))));
    QCOMPARE(trials().size(), 4);

    // NEW forgets the radius to set with the rest of the job.
    QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton);
    QVERIFY(m_window->text(QStringLiteral("txtrset")).isEmpty());
    QVERIFY(!m_window->isShown(QStringLiteral("lbrset")));
}

// Another program holds the log when the first trial of the run comes: the
// trial waits in memory, the operator is told each time, and the log takes
// everything once it is free again.
void TestTrialBends::logLockedAtFirstUseComesBack()
{
    {
        TrialLog earlier(TrialBook::standardFile());
        TrialRecord old;
        old.taken = QDateTime::currentDateTime();
        QVERIFY(earlier.append(old));
    }
    const QString connection = QStringLiteral("another program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(TrialBook::standardFile());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const Job job;
        setUpJob(job);
        FrmRadius *dialog = openDescent();
        typeInto(dialog->radius(), QStringLiteral("1000"));
        pressOK(dialog);
        readPiece(job, 4e-5);
        auto *notice = m_window->noticeDialog();
        QVERIFY(notice);
        QCOMPARE(notice->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"))->toPlainText(), Waits);
        notice->close();
        FrmVersuche *window = openWindow();
        QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 1);
        QVERIFY2(window->findChild<QLabel *>(QStringLiteral("status"))->text().contains(
                     QStringLiteral("waiting to be recorded: 1")),
                 qPrintable(window->findChild<QLabel *>(QStringLiteral("status"))->text()));
        window->close();

        QVERIFY(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
        other.close();
    }
    QSqlDatabase::removeDatabase(connection);
    const Job job;
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1100"));
    pressOK(dialog);
    readPiece(job, 4e-5);
    QVERIFY(m_window->noticeDialog());
    QCOMPARE(m_window->noticeDialog()->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"))->toPlainText(),
             QStringLiteral("The trial bends that were kept are now recorded."));
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].radiusAsked, 1100.0);
    QCOMPARE(records[1].radiusAsked, 1000.0);
}

// Two steels of the same size learn apart; a kind of earlier trials is
// offered again with its size, and the job file keeps the kind.
void TestTrialBends::materialKindsGroupTheTrials()
{
    Job job;
    setUpJob(job);
    bendTrial(job, QStringLiteral("900"), 4e-5); // before the kind is named: a group of its own
    FrmVersuche *window = openWindow();
    auto *kind = window->findChild<QComboBox *>(QStringLiteral("werkstoff"));
    QVERIFY(kind && kind->isEditable());
    const auto name = [&](const QString &text) {
        kind->lineEdit()->selectAll();
        QTest::keyClicks(kind->lineEdit(), text);
        QTest::keyClick(kind->lineEdit(), Qt::Key_Return);
    };
    name(QStringLiteral("S235 tube 40x3"));
    QCOMPARE(m_window->text(QStringLiteral("txtwerkstoff")), QStringLiteral("S235 tube 40x3"));
    QVERIFY(m_window->isShown(QStringLiteral("lbwerkstoff")));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("kombination"))->text().startsWith(QStringLiteral("S235")));
    for (const char *radius : {"900", "1100", "1300"}) {
        bendTrial(job, QString::fromLatin1(radius), 4e-5);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().constFirst().materialName, QStringLiteral("S235 tube 40x3"));
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QString advice = dialog->findChild<QLabel *>(QStringLiteral("advice"))->text();
    QVERIFY2(advice.contains(QStringLiteral("3 trials of S235 tube 40x3")), qPrintable(advice));
    pressOK(dialog);

    // The job in a file keeps its kind.
    const QString file = QDir(workDir()).filePath(QStringLiteral("S235.arcovan"));
    QVERIFY(m_window->jobs()->saveTo(file));

    // A new job of another steel of the same size has no trials yet.
    QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton); // NEW
    QVERIFY(m_window->text(QStringLiteral("txtwerkstoff")).isEmpty());
    QVERIFY(!m_window->isShown(QStringLiteral("lbwerkstoff")));
    setUpJob(job);
    window = openWindow();
    kind = window->findChild<QComboBox *>(QStringLiteral("werkstoff"));
    name(QStringLiteral("S355 tube 40x3"));
    dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QVERIFY2(dialog->findChild<QLabel *>(QStringLiteral("advice"))->isHidden(),
             qPrintable(dialog->findChild<QLabel *>(QStringLiteral("advice"))->text()));
    pressOK(dialog);

    // The earlier kind is offered with its material size, and brings it.
    m_window->setText(QStringLiteral("txtmat"), QString());
    window = openWindow();
    kind = window->findChild<QComboBox *>(QStringLiteral("werkstoff"));
    const int offered = kind->findText(QStringLiteral("S235 tube 40x3  (40 mm)"));
    QVERIFY2(offered >= 0, qPrintable(QStringLiteral("%1 kinds offered").arg(kind->count())));
    kind->setCurrentIndex(offered);
    emit kind->activated(offered);
    QCOMPARE(m_window->text(QStringLiteral("txtwerkstoff")), QStringLiteral("S235 tube 40x3"));
    QCOMPARE(m_window->text(QStringLiteral("txtmat")), QStringLiteral("40"));

    QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton); // NEW
    QVERIFY(m_window->jobs()->openFrom(file));
    QCOMPARE(m_window->text(QStringLiteral("txtwerkstoff")), QStringLiteral("S235 tube 40x3"));
    QVERIFY(m_window->isShown(QStringLiteral("lbwerkstoff")));
}

// The delivery typed in the trial bends window or on the sheet goes with
// each trial; the window offers the group's deliveries again, the most
// recent first, each once whatever its case and outer blanks, and one
// chosen there goes onto the sheet. Another delivery is another piece.
void TestTrialBends::deliveriesOfferedAgain()
{
    Job job;
    setUpJob(job);
    m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40x3"));
    FrmVersuche *window = openWindow();
    auto *delivery = window->findChild<QComboBox *>(QStringLiteral("charge"));
    QVERIFY(delivery && delivery->isEditable());
    QCOMPARE(delivery->count(), 0);
    delivery->lineEdit()->selectAll();
    QTest::keyClicks(delivery->lineEdit(), QStringLiteral("A-1"));
    QTest::keyClick(delivery->lineEdit(), Qt::Key_Return);
    QCOMPARE(m_window->text(QStringLiteral("txtcharge")), QStringLiteral("A-1"));
    QVERIFY(m_window->isShown(QStringLiteral("lbcharge")));
    bendTrial(job, QStringLiteral("900"), 4e-5);
    bendTrial(job, QStringLiteral("1100"), 4e-5);
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtcharge")), QStringLiteral("b-2"));
    bendTrial(job, QStringLiteral("1000"), 5e-5);
    // The same setting and radius, another delivery: a piece of its own.
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtcharge")), QStringLiteral(" a-1 "));
    bendTrial(job, QStringLiteral("1000"), 4e-5);
    if (QTest::currentTestFailed())
        return;
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 4);
    QCOMPARE(records[0].delivery, QStringLiteral("a-1")); // as typed, the outer blanks aside
    QCOMPARE(records[1].delivery, QStringLiteral("b-2"));
    QCOMPARE(records[3].delivery, QStringLiteral("A-1"));

    window = openWindow();
    delivery = window->findChild<QComboBox *>(QStringLiteral("charge"));
    QStringList offered;
    for (int i = 0; i < delivery->count(); ++i)
        offered << delivery->itemText(i);
    QCOMPARE(offered, (QStringList{"a-1", "b-2"}));
    QCOMPARE(delivery->currentText(), QStringLiteral("a-1"));
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QCOMPARE(list->model()->index(0, TrialColumns::deliveryColumn()).data().toString(), QStringLiteral("a-1"));
    QCOMPARE(list->model()->headerData(TrialColumns::deliveryColumn(), Qt::Horizontal).toString(),
             QStringLiteral("delivery"));

    delivery->setCurrentIndex(1);
    emit delivery->activated(1);
    QCOMPARE(m_window->text(QStringLiteral("txtcharge")), QStringLiteral("b-2"));
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    const QString advice = dialog->findChild<QLabel *>(QStringLiteral("advice"))->text();
    // One trial of b-2 is too few for the trials alone: the group's four of
    // every delivery advise, their median loss 4e-5, by hand
    // 1 / (1/980 + 4e-5) + 20 = 963.03 mm, to the gauge's reading.
    QVERIFY2(advice.contains(QStringLiteral("\n4 trials of S235 tube 40x3, spread"))
                 && advice.contains(QStringLiteral("\ntoo few trials of delivery b-2 yet: from the trials of every delivery")),
             qPrintable(advice));
    static const QRegularExpression asked(QStringLiteral("^ask for ([0-9.]+) mm to get 1000 mm"));
    const QRegularExpressionMatch match = asked.match(advice);
    QVERIFY2(match.hasMatch() && std::abs(match.captured(1).toDouble() - (1 / (1 / 980.0 + 4e-5) + 20)) < 0.1,
             qPrintable(advice));
    pressOK(dialog);
}

// The order number a trial is recorded with is the one the sheet prints:
// the print window's while it is open, else the job's.
void TestTrialBends::orderNumberOfTheJob()
{
    const Job job;
    setUpJob(job);
    QTest::mouseClick(buttonOf("Command2"), Qt::LeftButton);
    SecondaryWindow *print = m_window->printWindow();
    QVERIFY(print);
    typeInto(print->findChild<Field *>(QStringLiteral("auftrag")), QStringLiteral("K-4711"));
    bendTrial(job, QStringLiteral("1000"), 4e-5);
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().constFirst().order, QStringLiteral("K-4711"));
    // Saved, then opened with the print window closed.
    const QString file = QDir(workDir()).filePath(QStringLiteral("K-4711.arcovan"));
    QVERIFY(m_window->jobs()->saveTo(file));
    print->close();
    QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton); // NEW
    QVERIFY(m_window->jobs()->openFrom(file));
    QVERIFY(!m_window->printWindow());
    bendTrial(job, QStringLiteral("1100"), 4e-5);
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().constFirst().order, QStringLiteral("K-4711"));
}

// A new delivery of S235 tube 40 x 3 whose steel yields 20 % above the
// table's figure, on a simulated machine (tubemachine.h) set by the descent
// as the operator sets it: the material chosen from the materials table, the
// first piece bent with the estimate comes out within 2.5 % of 1000 mm
// where the radius alone gives about 10 %; read with the gauge, that piece
// corrects the estimate, and the next piece is within 0.5 %.
void TestTrialBends::firstPieceRightFromTheMaterialsTable()
{
    using namespace RefdataTesting;
    const TubeMachine machine(1.2 * 235);
    Job job;
    job.bridge = 200;
    setUpJob(job);
    QWidget *materials = press(*m_window, "material", "frmm");
    QVERIFY(materials);
    click(materials, "werkstoffe");
    QWidget *table = openDialog(*m_window, "frmwerkstoff");
    QVERIFY(table);
    const QList<QStringList> rows = gridRows(table);
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [](const QStringList &row) { return row.value(0) == u"S235 tube 40 \u00d7 3"; });
    QVERIFY(row != rows.cend());
    pickRow(table, int(row - rows.cbegin()));
    confirm(table);
    QCOMPARE(m_window->text(QStringLiteral("txtmat")), QStringLiteral("40"));
    QCOMPARE(m_window->text(QStringLiteral("txtwerkstoff")), QStringLiteral("S235 tube 40 \u00d7 3"));

    // Without advice: the descent for 1000 itself.
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    const auto advice = [&] { return dialog->findChild<QLabel *>(QStringLiteral("advice"))->text(); };
    QVERIFY2(advice().contains(QStringLiteral("estimate from S235 tube 40 \u00d7 3")), qPrintable(advice()));
    pressOK(dialog);
    const auto comesOut = [&] {
        return machine.released(loadedRadius(job, number(m_window->text(QStringLiteral("txtdz")))));
    };
    const double unadvised = std::abs(comesOut() / 1000 - 1);
    QVERIFY2(unadvised > 0.08 && unadvised < 0.12, qPrintable(QString::number(comesOut())));

    // The estimate taken: the first piece.
    dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    pressOK(dialog);
    const double first = comesOut();
    QVERIFY2(std::abs(first / 1000 - 1) < 0.025, qPrintable(QString::number(first)));
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), readingFor(job, first));
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().size(), 1);

    // The estimate corrected by that piece: the next.
    dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    QVERIFY2(advice().contains(QStringLiteral("corrected by 1 trial")), qPrintable(advice()));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen")), Qt::LeftButton);
    pressOK(dialog);
    const double next = comesOut();
    QVERIFY2(std::abs(next / 1000 - 1) < 0.005, qPrintable(QString::number(next)));
}

void TestTrialBends::adviceFitsItsRow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("radius");
    QTest::newRow("English, the estimate") << "en" << "1000";
    QTest::newRow("German, the estimate") << "de" << "1000";
    QTest::newRow("German, a wide radius with its line per 0.1 mm of descent") << "de" << "40000";
}

// However many lines the advice takes in the program's language, its row
// shows them all.
void TestTrialBends::adviceFitsItsRow()
{
    QFETCH(QString, language);
    QFETCH(QString, radius);
    const Translation translation(language);
    { const ReferenceTable made(TableDefinitions::materials()); } // with its common grades
    Job job;
    setUpJob(job);
    m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 \u00d7 3"));
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), radius);
    auto *advice = dialog->findChild<QLabel *>(QStringLiteral("advice"));
    QVERIFY(advice->isVisible());
    QVERIFY2(advice->height() >= advice->heightForWidth(advice->width()), qPrintable(advice->text()));
    QVERIFY(dialog->rect().contains(advice->geometry()));
    pressOK(dialog);
}

void TestTrialBends::pressReading(const QString &reading)
{
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtmw")), reading);
    QTest::mouseClick(buttonOf("radius"), Qt::LeftButton);
}

void TestTrialBends::setDescentFor(const QString &radius)
{
    FrmRadius *dialog = openDescent();
    QVERIFY(dialog);
    typeInto(dialog->radius(), radius);
    pressOK(dialog);
    QVERIFY(!m_window->bendRadiusDialog());
}

void TestTrialBends::typeOrderNumber(const QString &order)
{
    if (!m_window->printWindow())
        QTest::mouseClick(buttonOf("Command2"), Qt::LeftButton);
    QVERIFY(m_window->printWindow());
    typeInto(m_window->printWindow()->findChild<Field *>(QStringLiteral("auftrag")), order);
}

QString TestTrialBends::takeNotice()
{
    Hinweis *notice = m_window->noticeDialog();
    if (!notice)
        return QString();
    const QString text = notice->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"))->toPlainText();
    notice->close();
    return text;
}

QString TestTrialBends::windowStatus() const
{
    SecondaryWindow *window = m_window->trialBendsWindow();
    return window ? window->findChild<QLabel *>(QStringLiteral("status"))->text() : QString();
}

void TestTrialBends::pieceReadAgainIsOneRecord_data()
{
    QTest::addColumn<QString>("radiusAsked"); // through the bend radius dialog, or none on the sheet
    QTest::addColumn<QString>("descent");     // typed by hand, or the dialog's
    QTest::newRow("the dialog's descent") << "1000" << "";
    QTest::newRow("a descent typed by hand, a radius asked") << "1000" << "30";
    QTest::newRow("a descent typed by hand, no radius asked") << "" << "30";
}

// One piece read at three spots, whatever is missing on the sheet: one
// record, with the last reading.
void TestTrialBends::pieceReadAgainIsOneRecord()
{
    QFETCH(QString, radiusAsked);
    QFETCH(QString, descent);
    setUpJob({});
    if (!radiusAsked.isEmpty())
        setDescentFor(radiusAsked);
    if (!descent.isEmpty())
        typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), descent);
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), radiusAsked);
    for (const char *reading : {"41.5", "41.62", "41.4"})
        pressReading(QString::fromLatin1(reading));
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(readingsOf(records), QList<double>{41.4});
    QCOMPARE(std::isnan(records.constFirst().radiusAsked), radiusAsked.isEmpty());
}

void TestTrialBends::anotherJobIsAnotherPiece_data()
{
    QTest::addColumn<QString>("firstOrder");
    QTest::addColumn<QString>("between"); // "NEW", "open" (the saved job opened again) or "order"
    QTest::addColumn<QString>("secondOrder");
    QTest::addColumn<QString>("secondReading");
    QTest::newRow("K-1, NEW, K-2") << "K-1" << "NEW" << "K-2" << "41.8";
    QTest::newRow("K-1, NEW, K-2, the same reading") << "K-1" << "NEW" << "K-2" << "41.5";
    QTest::newRow("no order number, NEW") << "" << "NEW" << "" << "41.8";
    QTest::newRow("no order number, NEW, the same reading") << "" << "NEW" << "" << "41.5";
    QTest::newRow("K-1 saved and opened again") << "K-1" << "open" << "K-1" << "41.8";
    QTest::newRow("the order number changed") << "K-1" << "order" << "K-2" << "41.8";
}

// A repeated order at one setting: the pieces of each job are pieces of
// their own, each recorded with its order number and its reading.
void TestTrialBends::anotherJobIsAnotherPiece()
{
    QFETCH(QString, firstOrder);
    QFETCH(QString, between);
    QFETCH(QString, secondOrder);
    QFETCH(QString, secondReading);
    const Job job;
    setUpJob(job);
    typeOrderNumber(firstOrder);
    setDescentFor(QStringLiteral("1000"));
    pressReading(QStringLiteral("41.5"));
    const QString file = QDir(workDir()).filePath(QStringLiteral("K-1.arcovan"));
    QVERIFY(m_window->jobs()->saveTo(file));
    if (between == u"NEW") {
        QTest::mouseClick(buttonOf("Command1"), Qt::LeftButton);
        QVERIFY(m_window->text(QStringLiteral("txtdz")).isEmpty());
        setUpJob(job);
        typeOrderNumber(secondOrder);
        setDescentFor(QStringLiteral("1000"));
    } else if (between == u"open") {
        QVERIFY(m_window->jobs()->openFrom(file));
    } else {
        typeOrderNumber(secondOrder);
    }
    pressReading(secondReading);
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].order, secondOrder);
    QCOMPARE(records[0].reading, number(secondReading));
    QCOMPARE(records[1].order, firstOrder);
    QCOMPARE(records[1].reading, 41.5);
    QCOMPARE(records[0].directAdjustment, records[1].directAdjustment); // one setting
}

// A piece read again while another program holds the log, then the next
// piece: the new reading waits, counted, and is written over the piece's
// record once the log is free; the notice says "recorded" only then.
void TestTrialBends::readingAgainWhileTheLogIsLocked()
{
    setUpJob({});
    setDescentFor(QStringLiteral("1000"));
    pressReading(QStringLiteral("41.5"));
    QCOMPARE(TrialLog(TrialBook::standardFile()).records().size(), 1);

    LogLock lock;
    QVERIFY(lock.held());
    pressReading(QStringLiteral("41.7")); // the same piece, read again
    QCOMPARE(takeNotice(), Waits);
    FrmVersuche *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QVERIFY2(windowStatus().contains(QStringLiteral("waiting to be recorded: 1")), qPrintable(windowStatus()));
    QCOMPARE(list->model()->rowCount(), 1);
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("naechstes")), Qt::LeftButton);
    pressReading(QStringLiteral("42.3")); // the next piece
    QCOMPARE(takeNotice(), Waits);
    QVERIFY2(windowStatus().contains(QStringLiteral("waiting to be recorded: 2")), qPrintable(windowStatus()));
    QCOMPARE(list->model()->rowCount(), 2);
    pressReading(QStringLiteral("42.4")); // the next piece read again, while it waits
    QCOMPARE(takeNotice(), Waits);
    QVERIFY2(windowStatus().contains(QStringLiteral("waiting to be recorded: 2")), qPrintable(windowStatus()));
    window->close();

    lock.release();
    pressReading(QStringLiteral("42.5"));
    QCOMPARE(takeNotice(), QStringLiteral("The trial bends that were kept are now recorded."));
    const QList<TrialRecord> records = TrialLog(TrialBook::standardFile()).records();
    QCOMPARE(readingsOf(records), (QList<double>{42.5, 41.7}));
    window = openWindow();
    QVERIFY2(!windowStatus().contains(QStringLiteral("waiting")), qPrintable(windowStatus()));
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("liste"))->model()->rowCount(), 2);
}

// Two pieces kept while the log was locked and stored together, the last
// read again: the new reading goes to its own record, not to the first
// kept piece's.
void TestTrialBends::piecesStoredTogetherKeepTheirRecords()
{
    setUpJob({});
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), QStringLiteral("29"));
    pressReading(QStringLiteral("40.5")); // the older record
    LogLock lock;
    QVERIFY(lock.held());
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), QStringLiteral("30"));
    pressReading(QStringLiteral("41.5"));
    QCOMPARE(takeNotice(), Waits);
    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), QStringLiteral("31"));
    pressReading(QStringLiteral("42.5"));
    QCOMPARE(takeNotice(), Waits);
    lock.release();
    // The window tries the log when it opens: both are stored.
    openWindow();
    QVERIFY2(!windowStatus().contains(QStringLiteral("waiting")), qPrintable(windowStatus()));
    QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), (QList<double>{42.5, 41.5, 40.5}));
    pressReading(QStringLiteral("42.7"));
    QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), (QList<double>{42.7, 41.5, 40.5}));
}

void TestTrialBends::typedDescentSetsTheRadiusToSet_data()
{
    QTest::addColumn<QString>("descent"); // typed by hand over the advised one
    QTest::addColumn<bool>("setsARadius");
    QTest::newRow("a deeper descent, 30") << "30" << true;
    QTest::newRow("a shallower descent, 12.5") << "12.5" << true;
    QTest::newRow("0.5, typed through 0") << "0.5" << true;
    QTest::newRow("0: no radius") << "0" << false;
    QTest::newRow("below 0: no radius") << "-1" << false;
    QTest::newRow("deeper than the rolls hold: no radius") << "250" << false;
}

// With the advice in force, a descent typed by hand (the correction of a
// trial applied) changes the setting: the sheet and the print show the
// radius that descent sets, worked out by hand here, or none.
void TestTrialBends::typedDescentSetsTheRadiusToSet()
{
    QFETCH(QString, descent);
    QFETCH(bool, setsARadius);
    { const ReferenceTable made(TableDefinitions::materials()); } // with its common grades
    const Job job;
    setUpJob(job);
    m_window->setText(QStringLiteral("txtwerkstoff"), QStringLiteral("S235 tube 40 \u00d7 3"));
    FrmRadius *dialog = openDescent();
    typeInto(dialog->radius(), QStringLiteral("1000"));
    auto *take = dialog->findChild<CommandButton *>(QStringLiteral("uebernehmen"));
    QVERIFY(take->isVisible());
    QTest::mouseClick(take, Qt::LeftButton);
    pressOK(dialog);
    const QString advised = m_window->text(QStringLiteral("txtrset"));
    QVERIFY(!advised.isEmpty() && number(advised) < 1000);

    typeInto(m_window->findChild<Field *>(QStringLiteral("txtdz")), descent);
    QCOMPARE(m_window->text(QStringLiteral("txtradius")), QStringLiteral("1000"));
    QCOMPARE(m_window->isShown(QStringLiteral("txtrset")), setsARadius);
    QCOMPARE(m_window->isShown(QStringLiteral("lbrset")), setsARadius);
    QTest::mouseClick(buttonOf("Command2"), Qt::LeftButton);
    SecondaryWindow *print = m_window->printWindow();
    QVERIFY(print);
    // The order field's focus fills the print window from the sheet.
    auto *order = print->findChild<Field *>(QStringLiteral("auftrag"));
    QVERIFY(QTest::qWaitFor([order] { return QApplication::focusWidget() == order; }));
    QCOMPARE(print->findChild<Field *>(QStringLiteral("zustellung"))->text(), descent);
    auto *printed = print->findChild<Field *>(QStringLiteral("radiussoll"));
    QCOMPARE(printed->isVisible(), setsARadius);
    if (!setsARadius) {
        QVERIFY(m_window->text(QStringLiteral("txtrset")).isEmpty());
        return;
    }
    const double toSet = number(m_window->text(QStringLiteral("txtrset")));
    QVERIFY2(std::abs(toSet - loadedRadius(job, number(descent))) <= 0.005 + 1e-9,
             qPrintable(m_window->text(QStringLiteral("txtrset"))));
    QCOMPARE(printed->text(), m_window->text(QStringLiteral("txtrset")));
}

ARCOVAN_GUI_TEST_MAIN(TestTrialBends)
#include "tst_trialbends.moc"

void TestTrialBends::closingWhileTrialsWait_data()
{
    QTest::addColumn<bool>("closeAnyway");
    QTest::newRow("wait, then the log free") << false;
    QTest::newRow("close anyway") << true;
}

// The program closed while trials wait for a locked log: a last try, then
// the question; "wait" keeps the program open, and once the log is free it
// closes without a question, the trial stored.
void TestTrialBends::closingWhileTrialsWait()
{
    QFETCH(bool, closeAnyway);
    setUpJob({});
    setDescentFor(QStringLiteral("1000"));
    pressReading(QStringLiteral("41.5"));
    LogLock lock;
    QVERIFY(lock.held());
    pressReading(QStringLiteral("41.7")); // the same piece, read again
    QCOMPARE(takeNotice(), Waits);

    QString asked;
    GuiTest::answerNextModal([&asked, closeAnyway](QWidget *modal) {
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        asked = question->text();
        QCOMPARE(question->defaultButton()->text(), QStringLiteral("wait"));
        for (QAbstractButton *button : question->buttons()) {
            if (button->text() == (closeAnyway ? QStringLiteral("close anyway (they are lost)") : QStringLiteral("wait")))
                button->click();
        }
    });
    QCOMPARE(m_window->close(), closeAnyway);
    QVERIFY2(asked.contains(QStringLiteral("Trial bends waiting to be recorded: 1.")), qPrintable(asked));
    QCOMPARE(m_window->isVisible(), !closeAnyway);
    lock.release();
    if (closeAnyway) {
        QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), QList<double>{41.5});
        return;
    }
    QCOMPARE(m_window->close(), true); // no question: nothing waits after the last try
    QVERIFY(!m_window->isVisible());
    QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), QList<double>{41.7});
}

// Another program writes the log and lets others read it: the piece read
// again waits, shown once with its new reading, and the window says why it
// waits; a delete it cannot do is said in the status as well.
void TestTrialBends::readAgainWhileOthersWrite()
{
    setUpJob({});
    setDescentFor(QStringLiteral("1000"));
    pressReading(QStringLiteral("41.5"));
    LogLock lock("BEGIN IMMEDIATE");
    QVERIFY(lock.held());
    pressReading(QStringLiteral("41.7")); // the same piece, read again
    QCOMPARE(takeNotice(), Waits);
    FrmVersuche *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QCOMPARE(list->model()->rowCount(), 1);
    int reading = 0; // found by its heading: the columns may grow
    while (reading < list->model()->columnCount()
           && !list->model()->headerData(reading, Qt::Horizontal).toString().startsWith(QStringLiteral("reading")))
        ++reading;
    QCOMPARE(number(list->model()->index(0, reading).data().toString()), 41.7);
    const QStringList status = windowStatus().split(u'\n');
    QVERIFY2(status.contains(QStringLiteral("waiting to be recorded: 1")), qPrintable(windowStatus()));
    QVERIFY2(status.last().startsWith(TrialBook::standardFile() + QStringLiteral(": ")), qPrintable(windowStatus()));

    list->selectRow(0);
    GuiTest::answerNextModal([](QWidget *modal) {
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        question->done(QMessageBox::Yes);
    });
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("loeschen")), Qt::LeftButton);
    const QStringList refused = windowStatus().split(u'\n');
    QCOMPARE(refused.first(), QStringLiteral("The trial bend could not be deleted."));
    QVERIFY2(refused.size() == 2 && refused.last().startsWith(TrialBook::standardFile() + QStringLiteral(": ")),
             qPrintable(windowStatus()));
    QCOMPARE(list->model()->rowCount(), 1);
    lock.release();
    QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), QList<double>{41.5});
}

// The window opened while the log was locked; the log free again, the piece
// whose new reading waits is deleted: neither its record nor the reading
// comes back with the next piece, and no notice says that kept trials are
// now recorded.
void TestTrialBends::deletedWhileItsReadingWaits()
{
    setUpJob({});
    setDescentFor(QStringLiteral("1000"));
    pressReading(QStringLiteral("41.5"));
    LogLock lock;
    QVERIFY(lock.held());
    pressReading(QStringLiteral("41.7")); // the same piece, read again
    QCOMPARE(takeNotice(), Waits);
    FrmVersuche *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QCOMPARE(list->model()->rowCount(), 1);
    lock.release();

    list->selectRow(0);
    GuiTest::answerNextModal([](QWidget *modal) {
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        question->done(QMessageBox::Yes);
    });
    QTest::mouseClick(window->findChild<CommandButton *>(QStringLiteral("loeschen")), Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(TrialLog(TrialBook::standardFile()).records().isEmpty());

    pressReading(QStringLiteral("42.3")); // the next piece
    QCOMPARE(takeNotice(), QString());
    QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), QList<double>{42.3});
}

// A piece read again while the log is locked, its record deleted by another
// program meanwhile: once the log is free, the piece is recorded anew, once,
// with the new reading.
void TestTrialBends::recordGoneWhileItsReadingWaits()
{
    setUpJob({});
    setDescentFor(QStringLiteral("1000"));
    pressReading(QStringLiteral("41.5"));
    {
        LogLock lock;
        QVERIFY(lock.held());
        pressReading(QStringLiteral("41.7")); // the same piece, read again
        QCOMPARE(takeNotice(), Waits);
    }
    {
        TrialLog other(TrialBook::standardFile());
        const QList<TrialRecord> records = other.records();
        QCOMPARE(records.size(), 1);
        QVERIFY(other.remove(records.first().id));
    }
    pressReading(QStringLiteral("41.9")); // read once more: it stores what waits
    QCOMPARE(takeNotice(), QStringLiteral("The trial bends that were kept are now recorded."));
    QCOMPARE(readingsOf(TrialLog(TrialBook::standardFile()).records()), QList<double>{41.9});
}
