#include "eingang.h"
#include "guitest.h"
#include "monkey.h"
#include "programtexts.h"
#include "runchecks.h"
#include "runlog.h"
#include "step.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "tablelocation.h"
#include "trialcolumns.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <exception>
#include <random>

namespace {

constexpr int DefaultActions = 20000;
// What a case of the check for "nan" and "inf" shows its text in, where not
// in a grid's column.
constexpr int LineEdit = -1;
constexpr int EditableBox = -2;

// Windows a full run must have opened, and results it must have written
// with a number at least once: a run that never gets there proves little.
const char *const WindowsToReach[] = {"Eingang", "frmm",     "frmmas",   "frmrol", "frmwkz",
                                      "frmradius", "FRMWENDEL", "frmdruck", "hinweis", "frmversuche"};
const char *const ResultsToReach[] = {"Eingang.txtradius", "Eingang.txtdz", "Eingang.txts",  "Eingang.txtar",
                                      "Eingang.txtmw",     "Eingang.txtzuko", "Eingang.kwl", "Eingang.rl",
                                      "FRMWENDEL.s",       "FRMWENDEL.stw", "FRMWENDEL.KWL"};

// A workshop's tables hold records: the dialogs' grids have rows to pick,
// to move through and to Tab out of.
void fillTables()
{
    const QList<std::pair<TableDefinition, QList<QVariantList>>> tables{
        {TableDefinitions::machines(), {{1500.0}, {2250.0}, {800.0}}},
        {TableDefinitions::rolls(), {{150.0}, {90.0}, {62.5}}},
        {TableDefinitions::gauges(), {{200.0, 5.0}, {300.0, 6.0}}},
    };
    for (const auto &[definition, records] : tables) {
        ReferenceTable table(definition);
        const StoreOutcome outcome = table.addRecords(records, {});
        QVERIFY2(outcome.stored, qPrintable(outcome.problem));
    }
}

int actionsPerRun()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ARCOVAN_ACTIONS", &ok);
    return ok && actions > 0 ? actions : DefaultActions;
}

} // namespace

// The program driven by a random operator: seeded runs of many actions over
// every open window, checked after each action (RunChecks). A failing run
// prints its seed; ARCOVAN_SEED=<seed> (with ARCOVAN_LOCALE=<locale>) runs
// that one again, ARCOVAN_ACTIONS=<n> makes runs longer or shorter.
class TestRandomActions : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programTexts_data();
    void programTexts();
    void notANumberShown_data();
    void notANumberShown();
    void run_data();
    void run();

private:
    QString problemOf(const Monkey &monkey, RunLog &log) const;
    void verifyReach(const RunChecks &checks) const;

    QSet<QString> m_programTexts;
    QTemporaryDir m_settings; // the recent jobs of the jobs the runs save
};

void TestRandomActions::initTestCase()
{
    m_programTexts = ProgramTexts::read(QStringLiteral(ARCOVAN_SOURCE_DIR));
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QVERIFY2(m_programTexts.contains(QStringLiteral("please enter first the material data!")),
             "the program's sources were not found");
    // END closes the last window; the run goes on with a new main window.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestRandomActions::programTexts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    QTest::newRow("a plain literal") << R"(show(QStringLiteral("please choose!"));)" << "please choose!" << true;
    QTest::newRow("escaped quotation marks")
        << R"(tip("select \"calculate spiral\" and"))" << R"(select "calculate spiral" and)" << true;
    QTest::newRow("adjacent literals joined") << "f(\"first part \"\n   \"second part\")"
                                              << "first part second part" << true;
    QTest::newRow("each adjacent literal alone") << "f(\"first part \"\n   \"second part\")" << "second part" << true;
    QTest::newRow("umlauts") << u8"n(\"Bitte wählen Sie!\")" << u8"Bitte wählen Sie!" << true;
    QTest::newRow("no text outside quotation marks") << R"(int please = 0;)" << "please" << false;
    QTest::newRow("no literal across lines") << "a(\"one\nline\")" << "one\nline" << false;
}

void TestRandomActions::programTexts()
{
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(ProgramTexts::literalsOf(source).contains(text), found);
}

// The check for "nan" and "inf": a figure showing one is a fault, a name
// the operator gave (pasted or typed in pieces) is not.
void TestRandomActions::notANumberShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("column"); // a cell of the grid "field", or LineEdit, or EditableBox
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fault");

    const int delivery = TrialColumns::deliveryColumn();
    const int achieved = 10;
    QTest::newRow("a result") << "Eingang" << "txtradius" << LineEdit << "-inf" << true;
    QTest::newRow("the sheet's delivery") << "Eingang" << "txtcharge" << LineEdit << "500.7493.4-inf" << false;
    QTest::newRow("the delivery box") << "frmversuche" << "charge" << EditableBox << "B-nan" << false;
    QTest::newRow("an editable box of another name") << "frmversuche" << "laenge" << EditableBox << "nan" << true;
    QTest::newRow("the material kind") << "Eingang" << "txtwerkstoff" << LineEdit << "inf" << false;
    QTest::newRow("the order") << "frmdruck" << "auftrag" << LineEdit << "A-inf" << false;
    QTest::newRow("a field of the print dialog") << "frmdruck" << "bemerkung" << LineEdit << "nan" << true;
    QTest::newRow("the list's delivery") << "frmversuche" << "liste" << delivery << "7-inf" << false;
    QTest::newRow("the list's order") << "frmversuche" << "liste" << 1 << "nan" << false;
    QTest::newRow("the list's radius") << "frmversuche" << "liste" << achieved << "inf" << true;
    QTest::newRow("another grid's last column") << "frmmas" << "DataGrid1" << delivery << "inf" << true;
    QTest::newRow("another grid of the trial bends window") << "frmversuche" << "andere" << delivery << "inf" << true;
    QTest::newRow("a list of that name in another window") << "frmmas" << "liste" << delivery << "inf" << true;
}

void TestRandomActions::notANumberShown()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, fault);

    QWidget shown;
    shown.setObjectName(window);
    auto *layout = new QVBoxLayout(&shown);
    QStandardItemModel cells(1, TrialColumns::titles().size());
    if (column == LineEdit) {
        auto *edit = new QLineEdit(text, &shown);
        edit->setObjectName(field);
        layout->addWidget(edit);
    } else if (column == EditableBox) {
        // As the trial bends window's boxes: the line edit inside has no name.
        auto *box = new QComboBox(&shown);
        box->setObjectName(field);
        box->setEditable(true);
        box->setEditText(text);
        layout->addWidget(box);
    } else {
        auto *grid = new QTableView(&shown);
        grid->setObjectName(field);
        cells.setItem(0, column, new QStandardItem(text));
        grid->setModel(&cells);
        layout->addWidget(grid);
    }
    shown.show();
    RunChecks checks(m_programTexts);
    checks.before();
    const QString problem = checks.after(nullptr, QString());
    QVERIFY2(problem.isEmpty() != fault, qPrintable(problem.isEmpty() ? QStringLiteral("nothing found") : problem));
    if (fault)
        QVERIFY2(problem.contains(text), qPrintable(problem));
}

void TestRandomActions::run_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("actions");

    const int actions = actionsPerRun();
    bool seedGiven = false;
    const uint seed = qEnvironmentVariable("ARCOVAN_SEED").toUInt(&seedGiven);
    if (seedGiven) {
        const QString locale = qEnvironmentVariable("ARCOVAN_LOCALE", QStringLiteral("en_US"));
        QTest::addRow("seed %u, %s", seed, qPrintable(locale)) << seed << locale << actions;
        return;
    }
    QTest::newRow("default seed, decimal point") << 20240611u << QStringLiteral("en_US") << actions;
    QTest::newRow("seed 7, decimal comma") << 7u << QStringLiteral("de_DE") << actions;
    QTest::newRow("seed 1913, decimal point") << 1913u << QStringLiteral("en_US") << actions;
}

void TestRandomActions::run()
{
    QFETCH(uint, seed);
    QFETCH(QString, locale);
    QFETCH(int, actions);

    // Each run is the program started afresh: nothing an earlier run set in
    // the settings window (the tables' place, the language) or saved as a
    // recent job carries over, just as its checks start afresh.
    QSettings().clear();
    TableLocation::setForThisRun(TableLocation());
    fillTables();
    QLocale::setDefault(QLocale(locale));
    std::mt19937 random(seed);
    RunLog log(seed, locale);
    RunChecks checks(m_programTexts);
    Monkey monkey(random, NumberFormat::fromLocale(QLocale()).decimalPoint, workDir());
    monkey.setAnnouncer([&log](const QString &action) { log.describe(action); });

    for (int index = 0; index < actions; ++index) {
        log.begin(index);
        checks.before();
        QString problem;
        try {
            log.describe(monkey.act());
            if (monkey.modalAnswer().openedJob())
                checks.jobOpened();
            problem = checks.after(monkey.editedWidget(), monkey.typedText());
        } catch (const StepFailed &failure) {
            problem = QStringLiteral("a failed step escaped its command (fault %1)").arg(int(failure.fault));
        } catch (const std::exception &exception) {
            problem = QStringLiteral("an exception escaped: %1").arg(QString::fromLocal8Bit(exception.what()));
        } catch (...) {
            problem = QStringLiteral("an unknown exception escaped");
        }
        if (problem.isEmpty())
            problem = problemOf(monkey, log);
        if (!problem.isEmpty()) {
            log.report(problem);
            QFAIL(qPrintable(problem));
        }
    }
    monkey.stop();
    qInfo("sheets printed: %d", monkey.modalAnswer().printedCount());
    qInfo("jobs saved: %d, opened: %d", monkey.modalAnswer().savedJobs(), monkey.modalAnswer().openedJobs());
    if (actions >= DefaultActions) {
        verifyReach(checks);
        QVERIFY2(monkey.modalAnswer().printedCount() > 0, "no sheet was printed");
    }
}

// What the monkey itself noticed, and what Qt complained about.
QString TestRandomActions::problemOf(const Monkey &monkey, RunLog &log) const
{
    if (!monkey.leftOpenAtEnd().isEmpty())
        return QStringLiteral("END left windows open: %1").arg(monkey.leftOpenAtEnd().join(u' '));
    if (!monkey.tabStuck().isEmpty())
        return monkey.tabStuck();
    if (!monkey.modalAnswer().strayModal().isEmpty())
        return QStringLiteral("an unexpected modal dialog \"%1\" opened").arg(monkey.modalAnswer().strayModal());
    if (const QString pdf = monkey.modalAnswer().printedFile(); !pdf.isEmpty()) {
        if (QFileInfo(pdf).size() == 0)
            return QStringLiteral("printing into %1 wrote nothing").arg(pdf);
        QFile::remove(pdf);
    }
    if (const QString critical = log.takeCriticalMessage(); !critical.isEmpty())
        return QStringLiteral("critical message: %1").arg(critical);
    return QString();
}

void TestRandomActions::verifyReach(const RunChecks &checks) const
{
    QStringList written;
    for (auto it = checks.resultsWritten().cbegin(); it != checks.resultsWritten().cend(); ++it)
        written.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    qInfo("results written: %s", qPrintable(written.join(QStringLiteral(", "))));
    qInfo("notices seen: %lld", qlonglong(checks.noticesSeen().size()));
    for (const char *window : WindowsToReach)
        QVERIFY2(checks.windowsSeen().contains(QString::fromLatin1(window)), window);
    for (const char *result : ResultsToReach)
        QVERIFY2(checks.resultsWritten().value(QString::fromLatin1(result)) > 0, result);
}

ARCOVAN_GUI_TEST_MAIN(TestRandomActions)
#include "tst_randomactions.moc"
