#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "fieldtext.h"
#include "frmdruck.h"
#include "frmwendel.h"
#include "guitest.h"
#include "hinweis.h"
#include "jobcommands.h"
#include "jobformat.h"
#include "look.h"
#include "outputtarget.h"
#include "pdfpage.h"
#include "refdatatesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include <sys/stat.h>

using namespace RefdataTesting;

// Jobs saved and opened through the main window's "save" and "open", as the
// operator does it: the round trip of a whole job in both number formats,
// files that are no job, the recent jobs and the command line.
class TestJobFiles : public GuiTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void proposedFileName_data();
    void proposedFileName();
    void badFileLeavesTheSheet_data();
    void badFileLeavesTheSheet();
    void failedSaveLeavesTheSheet_data();
    void failedSaveLeavesTheSheet();
    void nonLatinFileName();
    void newForgetsTheOpenedJob();
    void recentJobs();
    void goneRecentJobIsShownAndRemoved();
    void keys_data();
    void keys();
    void commandLineTakesAFile();

private:
    // Everything a job shows on the main window.
    struct Sheet
    {
        QMap<QString, QString> texts;
        QMap<QString, bool> shown;
        QColor correction;
        friend bool operator==(const Sheet &, const Sheet &) = default;
    };
    static Sheet sheetOf(const Eingang &main);
    static void compare(const Sheet &actual, const Sheet &expected);
    static QStringList spiralInputs(const FrmWendel *spiral);
    static void fullJob(Eingang &main);
    static void typeOrder(Eingang &main, const QString &order);
    static void fillSheet(Eingang &main);
    static QString saveThroughDialog(Eingang &main, const QString &path);
    static void openThroughDialog(Eingang &main, const QString &path);
    static QString notice(Eingang &main);

    QTemporaryDir m_settings;
};

namespace {

const QStringList Inputs{QStringLiteral("R"),  QStringLiteral("uw"), QStringLiteral("gh"), QStringLiteral("abr"),
                         QStringLiteral("sh"), QStringLiteral("ast"), QStringLiteral("KWG")};

// Into the dialog's file name field, as the operator types it; typing
// deselects the file the dialog proposed.
void typeFileName(QFileDialog *dialog, const QString &path)
{
    for (auto *view : dialog->findChildren<QAbstractItemView *>())
        view->clearSelection();
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
}

Field *printField(const Eingang &main, const char *name)
{
    QWidget *print = main.printWindow();
    return print ? print->findChild<Field *>(QString::fromLatin1(name)) : nullptr;
}

QString decimal(double value)
{
    return writeDouble(value, NumberFormat::fromLocale(QLocale()));
}

} // namespace

void TestJobFiles::initTestCase()
{
    // The recent jobs go into settings of this test's own.
    QVERIFY(m_settings.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Arcovan"));
    QCoreApplication::setApplicationName(QStringLiteral("ArcovanTest"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestJobFiles::init()
{
    enterTemporaryDir();
    QSettings().clear();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestJobFiles::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    leaveTemporaryDir();
}

// --- helpers ------------------------------------------------------------------------

TestJobFiles::Sheet TestJobFiles::sheetOf(const Eingang &main)
{
    Sheet sheet;
    for (const QString &field : Job::fields())
        sheet.texts.insert(field, main.text(field));
    for (const QString &element : Job::elements())
        sheet.shown.insert(element, main.isShown(element));
    sheet.correction = main.textColor(QStringLiteral("txtzuko"));
    return sheet;
}

void TestJobFiles::compare(const Sheet &actual, const Sheet &expected)
{
    for (const QString &field : Job::fields())
        QVERIFY2(actual.texts.value(field) == expected.texts.value(field),
                 qPrintable(field + QStringLiteral(": ") + actual.texts.value(field) + QStringLiteral(" instead of ")
                            + expected.texts.value(field)));
    for (const QString &element : Job::elements())
        QVERIFY2(actual.shown.value(element) == expected.shown.value(element), qPrintable(element));
    QCOMPARE(actual.correction, expected.correction);
}

QStringList TestJobFiles::spiralInputs(const FrmWendel *spiral)
{
    QStringList texts;
    for (const QString &input : Inputs)
        texts << (spiral ? spiral->findChild<Field *>(input)->text() : QString());
    return texts;
}

// Material, machine, rolls and gauge through their dialogs; the spiral
// handrail, whose bend radius gives the centre roll descent; the value to
// measure for another radius; a trial bend's reading and its correction.
void TestJobFiles::fullJob(Eingang &main)
{
    QWidget *dialog = press(main, "material", "frmm");
    typeInto(dialog, "material", QStringLiteral("30"));
    click(dialog, "Command1");
    dialog = press(main, "maschine", "frmmas");
    typeInto(dialog, "maschine", QStringLiteral("400"));
    click(dialog, "Command1");
    dialog = press(main, "rolle", "frmrol");
    typeInto(dialog, "rolle", QStringLiteral("50"));
    click(dialog, "Command1");
    dialog = press(main, "werkzeug", "frmwkz");
    typeInto(dialog, "bruecke", QStringLiteral("200"));
    typeInto(dialog, "abzug", decimal(5.5));
    click(dialog, "Command1");

    QWidget *spiral = press(main, "wendel", "FRMWENDEL");
    QVERIFY(spiral);
    typeInto(spiral, "R", QStringLiteral("1000"));
    typeInto(spiral, "uw", QStringLiteral("360"));
    typeInto(spiral, "gh", QStringLiteral("3000"));
    typeInto(spiral, "ast", QStringLiteral("16"));
    typeInto(spiral, "KWG", QStringLiteral("15"));
    click(spiral, "Command1");
    dialog = openDialog(main, "frmradius");
    QVERIFY(dialog);
    click(dialog, "Command1");
    QVERIFY(!main.text(QStringLiteral("txtdz")).isEmpty());

    // A delivery that reads as a number in a comma format stays as typed.
    typeInto(&main, "txtcharge", QStringLiteral("1.234,5"));
    QVERIFY(main.isShown(QStringLiteral("lbcharge")));
    typeInto(&main, "txtar", QStringLiteral("1200"));
    QTest::mouseClick(main.findChild<CommandButton *>(QStringLiteral("messwert")), Qt::LeftButton);
    const auto value = parseDouble(main.text(QStringLiteral("txtmw")), NumberFormat::fromLocale(QLocale()));
    QVERIFY(value);
    typeInto(&main, "txtmw", decimal(*value + 0.75));
    QTest::mouseClick(main.findChild<CommandButton *>(QStringLiteral("radius")), Qt::LeftButton);
    QVERIFY(!main.noticeDialog());
    QVERIFY(!main.text(QStringLiteral("txtzuko")).isEmpty());
    QCOMPARE(main.textColor(QStringLiteral("txtzuko")), Look::red);
}

void TestJobFiles::typeOrder(Eingang &main, const QString &order)
{
    QWidget *print = press(main, "Command2", "frmdruck");
    QVERIFY(print);
    typeInto(print, "auftrag", order);
    click(print, "Command1");
    QTRY_VERIFY(!main.printWindow());
}

// A sheet with something in every field, set straight.
void TestJobFiles::fillSheet(Eingang &main)
{
    int i = 0;
    for (const QString &field : Job::fields())
        main.setText(field, decimal(++i + 0.5));
    main.setText(QStringLiteral("txtabzug"), QStringLiteral("typed"));
    for (const QString &element : Job::elements())
        main.setShown(element, (++i % 3) != 0);
    main.setTextColor(QStringLiteral("txtzuko"), Look::red);
}

// Presses "save" and answers its dialog with path; returns the file the
// dialog proposed.
QString TestJobFiles::saveThroughDialog(Eingang &main, const QString &path)
{
    QString proposed;
    GuiTest::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        proposed = dialog->selectedFiles().value(0);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own, protected there
    });
    QTest::mouseClick(main.findChild<CommandButton *>(QStringLiteral("speichern")), Qt::LeftButton);
    GuiTest::answerNextModal(nullptr);
    return proposed;
}

void TestJobFiles::openThroughDialog(Eingang &main, const QString &path)
{
    GuiTest::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own, protected there
    });
    auto *open = main.findChild<QToolButton *>(QStringLiteral("oeffnen"));
    QVERIFY(open);
    // The left part of the button; the arrow at its right lists the recent jobs.
    QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(open->width() / 3, open->height() / 2));
    GuiTest::answerNextModal(nullptr);
}

QString TestJobFiles::notice(Eingang &main)
{
    return main.noticeDialog() ? main.noticeDialog()->notice() : QString();
}

// --- round trip -----------------------------------------------------------------------

void TestJobFiles::roundTrip_data()
{
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");

    QTest::newRow("point, opened with a point") << "en_US" << "en_US";
    QTest::newRow("comma, opened with a comma") << "de_DE" << "de_DE";
    QTest::newRow("point, opened with a comma") << "en_US" << "de_DE";
    QTest::newRow("comma, opened with a point") << "de_DE" << "en_US";
}

void TestJobFiles::roundTrip()
{
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    const QString file = QDir(workDir()).filePath(QStringLiteral("K-4711.arcovan"));

    // The same job worked in the locale it will be opened in: what the
    // program writes there.
    QLocale::setDefault(QLocale(openedIn));
    Sheet expected;
    QStringList expectedSpiral;
    {
        auto main = showMain();
        fullJob(*main);
        expected = sheetOf(*main);
        expectedSpiral = spiralInputs(main->spiralWindow());
    }

    QLocale::setDefault(QLocale(savedIn));
    auto main = showMain();
    fullJob(*main);
    typeOrder(*main, QStringLiteral("K-4711"));
    QVERIFY(main->spiralWindow());
    QCOMPARE(QFileInfo(saveThroughDialog(*main, file)).fileName(), QStringLiteral("K-4711.arcovan"));
    QVERIFY(QFile::exists(file));
    QCOMPARE(notice(*main), QString());

    QLocale::setDefault(QLocale(openedIn));
    QTest::mouseClick(main->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(main->text(QStringLiteral("txtdz")), QString());
    QVERIFY(!main->spiralWindow());

    openThroughDialog(*main, file);
    QCOMPARE(notice(*main), QString());
    compare(sheetOf(*main), expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(main->jobs()->file(), file);

    // txtmw holds the segment height the correction wrote: pressed again,
    // the correction gives the same figures.
    QTest::mouseClick(main->findChild<CommandButton *>(QStringLiteral("radius")), Qt::LeftButton);
    QCOMPARE(notice(*main), QString());
    compare(sheetOf(*main), expected);
    if (QTest::currentTestFailed())
        return;

    // Printing prints the order number, and the spiral radius before the
    // spiral window opens again.
    QVERIFY(press(*main, "Command2", "frmdruck"));
    QCOMPARE(printField(*main, "auftrag")->text(), QStringLiteral("K-4711"));
    QCOMPARE(printField(*main, "spiralrd")->text(), QStringLiteral("1000"));
    click(main->printWindow(), "Command1");
    QTRY_VERIFY(!main->printWindow());

    // The spiral window comes back with its inputs.
    QVERIFY(press(*main, "wendel", "FRMWENDEL"));
    QCOMPARE(spiralInputs(main->spiralWindow()), expectedSpiral);
    QCOMPARE(main->spiralWindow()->findChild<Field *>(QStringLiteral("R"))->text(), QStringLiteral("1000"));

    // Printing prints the order number.
    QWidget *print = press(*main, "Command2", "frmdruck");
    QVERIFY(print);
    QCOMPARE(printField(*main, "auftrag")->text(), QStringLiteral("K-4711"));
    QCOMPARE(printField(*main, "zustellung")->text(), expected.texts.value(QStringLiteral("txtdz")));
    QCOMPARE(printField(*main, "spiralrd")->text(), QStringLiteral("1000"));
    const QString pdf = QDir(workDir()).filePath(QStringLiteral("sheet.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        auto *window = qobject_cast<FrmDruck *>(main->printWindow());
        QVERIFY(window);
        window->printOn(printer);
    }
    const QString printed = PdfPage::text(pdf);
    if (printed.isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing: the printed order number was not read");
    QVERIFY2(printed.contains(QStringLiteral("K-4711")), qPrintable(printed));
}

// "save" proposes the file the job came from, else one named after the
// order number in the folder of the last job.
void TestJobFiles::proposedFileName_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("order number") << "A-17" << "A-17.arcovan";
    QTest::newRow("no order number") << "" << "job.arcovan";
    QTest::newRow("slashes and colons") << "K/47:11" << "K-47-11.arcovan";
    QTest::newRow("leading dots and blanks") << " ..x " << "x.arcovan";
}

void TestJobFiles::proposedFileName()
{
    QFETCH(QString, order);
    QFETCH(QString, proposed);

    // The folder of the last job.
    const QString folder = QDir(workDir()).filePath(QStringLiteral("jobs"));
    QVERIFY(QDir().mkpath(folder));
    auto main = showMain();
    QVERIFY(main->jobs()->saveTo(QDir(folder).filePath(QStringLiteral("earlier.arcovan"))));
    QTest::mouseClick(main->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);

    if (!order.isEmpty())
        typeOrder(*main, order);
    QCOMPARE(saveThroughDialog(*main, QString()), QDir(folder).filePath(proposed));
    // Cancelled: nothing written.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("earlier.arcovan")});

    // Once saved, the job's own file.
    const QString own = QDir(workDir()).filePath(QStringLiteral("own.arcovan"));
    QVERIFY(main->jobs()->saveTo(own));
    QCOMPARE(saveThroughDialog(*main, QString()), own);
}

// --- files that are no job ---------------------------------------------------------------

void TestJobFiles::badFileLeavesTheSheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    Job job;
    for (const QString &field : Job::fields())
        job.texts.insert(field, {true, QStringLiteral("1")});
    for (const QString &element : Job::elements())
        job.shown.insert(element, true);
    const QByteArray good = JobFormat::write(job);
    QByteArray garbage(2048, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 31 + 7) % 256);
    QByteArray missing = good;
    missing.replace("\"lbmat\"", "\"lbmatt\"");
    QByteArray wrongType = good;
    wrongType.replace("\"measuredIsSegmentHeight\": false", "\"measuredIsSegmentHeight\": \"no\"");
    QByteArray pastRange = good;
    pastRange.replace("\"txtradius\": {\n            \"number\": \"1\"", "\"txtradius\": {\n            \"number\": \"1e999\"");
    QByteArray newer = good;
    newer.replace("\"version\": " + QByteArray::number(JobFormat::versionOf(job)), "\"version\": 7");

    QTest::newRow("garbage bytes") << "garbage.arcovan" << garbage << "it is not an Arcovan job.";
    QTest::newRow("another program's JSON") << "other.arcovan" << QByteArray(R"({"type": "drawing", "layers": []})")
                                            << "it is not an Arcovan job.";
    QTest::newRow("newer version") << "newer.arcovan" << newer << "it was saved by a newer Arcovan (format version 7).";
    QTest::newRow("missing value") << "missing.arcovan" << missing << "the value shown.lbmat is missing.";
    QTest::newRow("wrongly typed value") << "typed.arcovan" << wrongType
                                         << "the value measuredIsSegmentHeight is neither true nor false.";
    QTest::newRow("number past range") << "range.arcovan" << pastRange
                                       << "the number 1e999 in texts.txtradius is out of range.";
    QTest::newRow("100 MB file") << "huge.arcovan" << QByteArray("huge") << "it is too large for a job (100 MB).";
    QTest::newRow("non-Latin name") << QString::fromUtf8("заказ-訂單-Ω.arcovan") << garbage
                                    << "it is not an Arcovan job.";
    QTest::newRow("missing file") << "gone.arcovan" << QByteArray() << "it cannot be read (No such file or directory).";
    QTest::newRow("unreadable file") << "locked.arcovan" << good << "it cannot be read (Permission denied).";
    QTest::newRow("a folder") << "folder.arcovan" << QByteArray() << "it is a folder.";
    // A pipe nobody writes to would make reading wait for ever.
    QTest::newRow("a named pipe") << "pipe.arcovan" << QByteArray() << "it is a named pipe, not a file.";
    QTest::newRow("a device") << "/dev/zero" << QByteArray() << "it is a device, not a file.";
}

void TestJobFiles::badFileLeavesTheSheet()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const QString path = QDir(workDir()).filePath(name);
    if (name == QLatin1String("folder.arcovan")) {
        QVERIFY(QDir().mkdir(path));
    } else if (name == QLatin1String("pipe.arcovan")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (name.startsWith(u'/')) {
        QVERIFY(QFileInfo::exists(path));
    } else if (name != QLatin1String("gone.arcovan")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (name == QLatin1String("huge.arcovan"))
            QVERIFY(file.resize(qint64(100) * 1024 * 1024));
    }
    if (name == QLatin1String("locked.arcovan")) {
        QVERIFY(QFile::setPermissions(path, {}));
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            QSKIP("this user reads any file (root): no unreadable file to try");
    }

    auto main = showMain();
    fillSheet(*main);
    QVERIFY(press(*main, "wendel", "FRMWENDEL"));
    typeInto(main->spiralWindow(), "R", QStringLiteral("750"));
    typeOrder(*main, QStringLiteral("B-2"));
    const Sheet before = sheetOf(*main);
    const QStringList spiralBefore = spiralInputs(main->spiralWindow());

    // The open dialog offers existing files only: a file gone or a folder
    // comes from the recent jobs or the command line.
    if (QFileInfo(path).isFile())
        openThroughDialog(*main, path);
    else
        main->openJob(path);

    QCOMPARE(notice(*main), QStringLiteral("\"%1\" cannot be opened: %2").arg(QFileInfo(path).fileName(), reason));
    compare(sheetOf(*main), before);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(spiralInputs(main->spiralWindow()), spiralBefore);
    QCOMPARE(main->jobs()->job().order, QStringLiteral("B-2"));
    QVERIFY(main->jobs()->recentJobs().files().isEmpty());
    // The command line's way in is the same.
    main->openJob(path);
    compare(sheetOf(*main), before);
    if (QTest::currentTestFailed())
        return;
}

void TestJobFiles::failedSaveLeavesTheSheet_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault"); // how the notice goes on

    QTest::newRow("folder not there") << "none/K-1.arcovan" << "K-1.arcovan" << "it cannot be written (";
    QTest::newRow("a folder of that name") << "taken.arcovan" << "taken.arcovan" << "it is a folder, not a file.";
    QTest::newRow("folder without write permission") << "closed/K-2.arcovan" << "K-2.arcovan"
                                                     << "it cannot be written (";
    QTest::newRow("a named pipe") << "pipe.arcovan" << "pipe.arcovan" << "it is a named pipe, not a file.";
    QTest::newRow("a socket") << "socket.arcovan" << "socket.arcovan" << "it is a socket, not a file.";
    QTest::newRow("a device") << "device.arcovan" << "device.arcovan" << "it is a device, not a file.";
}

void TestJobFiles::failedSaveLeavesTheSheet()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, fault);

    QDir dir(workDir());
    QVERIFY(dir.mkdir(QStringLiteral("taken.arcovan")));
    QVERIFY(dir.mkdir(QStringLiteral("closed")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFile::ReadOwner | QFile::ExeOwner));
    if (path.startsWith(QLatin1String("closed")) && QFileInfo(dir.filePath(QStringLiteral("closed"))).isWritable())
        QSKIP("this user writes into any folder (root): no unwritable folder to try");
    // What no job may replace, in a folder of its own.
    std::unique_ptr<OutputTarget> target;
    const QMap<QString, OutputTarget::Kind> kinds{{QStringLiteral("pipe.arcovan"), OutputTarget::Kind::Pipe},
                                                  {QStringLiteral("socket.arcovan"), OutputTarget::Kind::Socket},
                                                  {QStringLiteral("device.arcovan"), OutputTarget::Kind::Device}};
    if (kinds.contains(path)) {
        QVERIFY(dir.mkdir(QStringLiteral("target")));
        target = std::make_unique<OutputTarget>(kinds.value(path), dir.filePath(QStringLiteral("target")));
        if (!target->problem().isEmpty())
            QSKIP(qPrintable(target->problem()));
        path = target->path();
        name = QFileInfo(path).fileName();
    }

    auto main = showMain();
    fillSheet(*main);
    const Sheet before = sheetOf(*main);
    QVERIFY(!main->jobs()->saveTo(dir.filePath(path)));
    QVERIFY2(notice(*main).startsWith(QStringLiteral("The job cannot be saved as \"%1\": %2").arg(name, fault)),
             qPrintable(notice(*main)));
    compare(sheetOf(*main), before);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(main->jobs()->recentJobs().files().isEmpty());
    QVERIFY(main->jobs()->file().isEmpty());
    QString changed;
    QVERIFY2(!target || target->unchanged(&changed), qPrintable(changed));
    QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file named in other scripts saves and opens like any other.
void TestJobFiles::nonLatinFileName()
{
    const QString path = QDir(workDir()).filePath(QString::fromUtf8("Auftrag-Ω-заказ-訂單.arcovan"));
    auto main = showMain();
    fillSheet(*main);
    const Sheet saved = sheetOf(*main);
    QVERIFY(main->jobs()->saveTo(path));
    QVERIFY(QFile::exists(path));
    main->newJob();
    QVERIFY(sheetOf(*main) != saved);
    openThroughDialog(*main, path);
    QCOMPARE(notice(*main), QString());
    compare(sheetOf(*main), saved);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(main->jobs()->recentJobs().files(), QStringList{path});
}

// NEW starts a job of no file: the print window starts empty again, the
// spiral window with its initial texts.
void TestJobFiles::newForgetsTheOpenedJob()
{
    const QString path = QDir(workDir()).filePath(QStringLiteral("P-9.arcovan"));
    auto main = showMain();
    fillSheet(*main);
    QVERIFY(press(*main, "wendel", "FRMWENDEL"));
    typeInto(main->spiralWindow(), "R", QStringLiteral("750"));
    typeOrder(*main, QStringLiteral("P-9"));
    QVERIFY(main->jobs()->saveTo(path));

    // Before any job is opened, the print window starts empty, as always.
    QVERIFY(press(*main, "Command2", "frmdruck"));
    QCOMPARE(printField(*main, "auftrag")->text(), QString());
    click(main->printWindow(), "Command1");
    QTRY_VERIFY(!main->printWindow());

    QVERIFY(press(*main, "Command2", "frmdruck"));
    QVERIFY(main->jobs()->openFrom(path));
    // The open spiral and print windows showed the job before; they closed.
    QVERIFY(!main->spiralWindow());
    QTRY_VERIFY(!main->printWindow());
    QVERIFY(press(*main, "Command2", "frmdruck"));
    QCOMPARE(printField(*main, "auftrag")->text(), QStringLiteral("P-9"));
    QCOMPARE(printField(*main, "spiralrd")->text(), QStringLiteral("750"));
    click(main->printWindow(), "Command1");
    QTRY_VERIFY(!main->printWindow());

    main->newJob();
    QVERIFY(main->jobs()->file().isEmpty());
    QVERIFY(press(*main, "Command2", "frmdruck"));
    QCOMPARE(printField(*main, "auftrag")->text(), QString());
    QCOMPARE(printField(*main, "spiralrd")->text(), QString());
    for (const char *base : {"txtmat", "txtmas", "txtrolle"})
        main->setText(QString::fromLatin1(base), QStringLiteral("40"));
    QVERIFY(press(*main, "wendel", "FRMWENDEL"));
    QCOMPARE(spiralInputs(main->spiralWindow()), (QStringList{"", "", "", "", "", "", "10"}));
}

// The last ten, most recent first, on the arrow of "open".
void TestJobFiles::recentJobs()
{
    auto main = showMain();
    fillSheet(*main);
    for (int i = 1; i <= 12; ++i)
        QVERIFY(main->jobs()->saveTo(QDir(workDir()).filePath(QStringLiteral("J-%1.arcovan").arg(i))));
    // Saved again, a job comes first once.
    QVERIFY(main->jobs()->saveTo(QDir(workDir()).filePath(QStringLiteral("J-5.arcovan"))));
    QStringList expected{QDir(workDir()).filePath(QStringLiteral("J-5.arcovan"))};
    for (int i = 12; expected.size() < 10; --i) {
        if (i != 5)
            expected << QDir(workDir()).filePath(QStringLiteral("J-%1.arcovan").arg(i));
    }
    QCOMPARE(main->jobs()->recentJobs().files(), expected);
    QCOMPARE(QSettings().value(QStringLiteral("jobs/recent")).toStringList(), expected);

    // Another program reads them from the settings; the menu lists them.
    main.reset();
    main = showMain();
    auto *open = main->findChild<QToolButton *>(QStringLiteral("oeffnen"));
    QVERIFY(open && open->menu());
    QMenu *menu = open->menu();
    emit menu->aboutToShow();
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 12); // ten jobs, a separator and "clear the list"
    QCOMPARE(actions.at(0)->text(), QStringLiteral("&1  J-5.arcovan"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("&2  J-12.arcovan"));
    QCOMPARE(actions.at(0)->toolTip(), expected.at(0));

    main->newJob();
    actions.at(1)->trigger();
    QCOMPARE(notice(*main), QString());
    QCOMPARE(main->jobs()->file(), expected.at(1));
    QCOMPARE(main->jobs()->recentJobs().files().at(0), expected.at(1));
    QCOMPARE(main->text(QStringLiteral("txtabzug")), QStringLiteral("typed"));

    emit menu->aboutToShow();
    menu->actions().constLast()->trigger();
    QVERIFY(main->jobs()->recentJobs().files().isEmpty());
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("no recent jobs"));
    QVERIFY(!menu->actions().at(0)->isEnabled());
}

// A job file deleted or moved since: the list says so and lets it go.
void TestJobFiles::goneRecentJobIsShownAndRemoved()
{
    auto main = showMain();
    fillSheet(*main);
    const QString kept = QDir(workDir()).filePath(QStringLiteral("kept.arcovan"));
    const QString gone = QDir(workDir()).filePath(QStringLiteral("gone.arcovan"));
    QVERIFY(main->jobs()->saveTo(gone));
    QVERIFY(main->jobs()->saveTo(kept));
    QVERIFY(QFile::remove(gone));
    QMenu *menu = main->findChild<QToolButton *>(QStringLiteral("oeffnen"))->menu();
    emit menu->aboutToShow();
    QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 5); // two jobs, a separator, "remove..." and "clear the list"
    QCOMPARE(actions.at(0)->text(), QStringLiteral("&1  kept.arcovan"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("&2  gone.arcovan (gone)"));
    QCOMPARE(actions.at(3)->text(), QStringLiteral("remove the jobs that are gone"));
    // Opening it says why, as any file that cannot be read.
    actions.at(1)->trigger();
    QCOMPARE(notice(*main),
             QStringLiteral("\"gone.arcovan\" cannot be opened: it cannot be read (No such file or directory)."));
    actions.at(3)->trigger();
    QCOMPARE(main->jobs()->recentJobs().files(), QStringList{kept});
    QCOMPARE(QSettings().value(QStringLiteral("jobs/recent")).toStringList(), QStringList{kept});
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 3); // nothing gone: no "remove..."
}

void TestJobFiles::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mode");

    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(QFileDialog::AcceptSave);
    QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << int(QFileDialog::AcceptOpen);
}

void TestJobFiles::keys()
{
    QFETCH(int, key);
    QFETCH(int, mode);

    auto main = showMain();
    int asked = -1;
    GuiTest::answerNextModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            asked = dialog->acceptMode();
        modal->close();
    });
    QTest::keyClick(main.get(), Qt::Key(key), Qt::ControlModifier);
    GuiTest::answerNextModal(nullptr);
    QCOMPARE(asked, mode);
    QVERIFY(main->jobs()->file().isEmpty());
}

void TestJobFiles::commandLineTakesAFile()
{
    QProcess program;
    program.start(QStringLiteral(ARCOVAN_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(help.contains(QStringLiteral("[FILE]")) && help.contains(QStringLiteral("a job file to open")),
             qPrintable(help));
}

ARCOVAN_GUI_TEST_MAIN(TestJobFiles)
#include "tst_jobfiles.moc"
