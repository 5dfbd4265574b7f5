// The help window: F1 and "help" on the main window open the operator's
// manual in the program's language, with its pictures, from the folder
// beside the program (the test lies in the build tree's bin folder, as the
// program does); links open within the manuals' folder and nowhere else.
#include "commandbutton.h"
#include "eingang.h"
#include "guitest.h"
#include "helpwindow.h"
#include "translation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

namespace {

struct Pictures
{
    int shown = 0;
    QStringList missing;
    int narrowest = 0; // the narrowest width a picture is shown at, in pixels
};

// Every picture the page shows, loaded as the window draws it.
Pictures picturesOf(QTextBrowser &browser)
{
    Pictures pictures;
    QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
            if (image.value<QImage>().isNull())
                pictures.missing << format.name();
            else
                ++pictures.shown;
            const int width = format.width() > 0 ? int(format.width()) : image.value<QImage>().width();
            pictures.narrowest = pictures.shown == 1 ? width : qMin(pictures.narrowest, width);
        }
    }
    return pictures;
}

HelpWindow *openHelpByF1(Eingang &main)
{
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main))
        return nullptr;
    QTest::keyClick(&main, Qt::Key_F1);
    return qobject_cast<HelpWindow *>(main.helpWindow());
}

QString manualFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/arcovan/manual"));
}

} // namespace

class TestHelpWindow : public GuiTestCase
{
    Q_OBJECT

private slots:
    void f1OpensTheManualOfTheLanguage_data();
    void f1OpensTheManualOfTheLanguage();
    void helpCommandAndF1TwiceOpenOneWindow();
    void endClosesItNewLeavesIt();
    void linksOpenWithinTheManualsOnly_data();
    void linksOpenWithinTheManualsOnly();
    void sectionLinkScrollsToItsHeading_data();
    void sectionLinkScrollsToItsHeading();
    void missingManualIsSaid();
};

void TestHelpWindow::f1OpensTheManualOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English: operator.md") << "en" << "operator.md" << "The operator's manual";
    QTest::newRow("German: operator.de.md") << "de" << "operator.de.md" << "Handbuch für den Bediener";
}

void TestHelpWindow::f1OpensTheManualOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    const Translation translation(language);
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    HelpWindow *help = openHelpByF1(main);
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QFileInfo shown(help->source().toLocalFile());
    QCOMPARE(shown.fileName(), file);
    QCOMPARE(shown.absolutePath(), QFileInfo(manualFolder()).absoluteFilePath());
    QVERIFY2(help->browser()->document()->begin().text().contains(heading),
             qPrintable(help->browser()->document()->begin().text()));
    // The manual's pictures of this language, every one of them there.
    const Pictures pictures = picturesOf(*help->browser());
    QVERIFY2(pictures.missing.isEmpty(), qPrintable(pictures.missing.join(u' ')));
    QVERIFY(pictures.shown >= 3);
    // Shown large enough to read, the wide ones at the page's width.
    QVERIFY2(pictures.narrowest >= 300, qPrintable(QString::number(pictures.narrowest)));
    QVERIFY(help->browser()->toHtml().contains(QStringLiteral("pictures/%1/").arg(language)));
}

void TestHelpWindow::helpCommandAndF1TwiceOpenOneWindow()
{
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *command = main.findChild<CommandButton *>(QStringLiteral("hilfe"));
    QVERIFY(command);
    QVERIFY(command->isVisible());
    QTest::mouseClick(command, Qt::LeftButton);
    QPointer<SecondaryWindow> first = main.helpWindow();
    QVERIFY(first);
    HelpWindow *again = openHelpByF1(main);
    QCOMPARE(again, first.data());
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(main.helpWindow(), first.data());
    int open = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        open += top->isVisible() && top->objectName() == u"help";
    QCOMPARE(open, 1);
}

void TestHelpWindow::endClosesItNewLeavesIt()
{
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(openHelpByF1(main));
    QTest::mouseClick(main.findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton); // NEW
    QVERIFY(main.helpWindow());
    QPointer<SecondaryWindow> help = main.helpWindow();
    QTest::mouseClick(help->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton); // close
    QTRY_VERIFY(!help);
    QVERIFY(openHelpByF1(main));
    help = main.helpWindow();
    main.end();
    QTRY_VERIFY(!help);
}

void TestHelpWindow::linksOpenWithinTheManualsOnly_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // file name shown after it, empty: still the manual
    QTest::newRow("the job file's format") << "job-file-format.md" << "job-file-format.md";
    QTest::newRow("the administrator's manual at a section") << "administrator.md#tables-on-a-server"
                                                               << "administrator.md";
    QTest::newRow("a web page: nothing") << "https://example.invalid/manual.md" << "";
    QTest::newRow("a file outside the folder: nothing") << "../../../../etc/hostname" << "";
    QTest::newRow("a manual that is not there: nothing") << "nothing-here.md" << "";
}

void TestHelpWindow::linksOpenWithinTheManualsOnly()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    HelpWindow help(manualFolder(), nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QUrl manual = help.source();
    QCOMPARE(QFileInfo(manual.toLocalFile()).fileName(), QStringLiteral("operator.md"));
    emit help.browser()->anchorClicked(QUrl(link));
    if (opened.isEmpty()) {
        QCOMPARE(help.source(), manual);
        return;
    }
    QCOMPARE(QFileInfo(help.source().toLocalFile()).fileName(), opened);
    QVERIFY(!help.browser()->document()->isEmpty());
    // "back" returns to the manual.
    auto *back = help.findChild<CommandButton *>(QStringLiteral("back"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help.source(), manual);
}

void TestHelpWindow::sectionLinkScrollsToItsHeading_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << "en" << "#jobs-as-files" << "Jobs as files";
    QTest::newRow("German, a heading with an umlaut")
        << "de" << QString::fromUtf8("#probebiegungen-und-rückfederungsempfehlung")
        << QString::fromUtf8("Probebiegungen und Rückfederungsempfehlung");
}

void TestHelpWindow::sectionLinkScrollsToItsHeading()
{
    QFETCH(QString, language);
    QFETCH(QString, link);
    QFETCH(QString, heading);
    const Translation translation(language);
    HelpWindow help(manualFolder(), nullptr);
    help.resize(800, 400);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QScrollBar *bar = help.browser()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    emit help.browser()->anchorClicked(QUrl(link));
    QTRY_VERIFY(bar->value() > 0);
    // The heading is at the top of what is shown.
    const QTextCursor top = help.browser()->cursorForPosition(QPoint(4, 4));
    QVERIFY2(top.block().text().contains(heading), qPrintable(top.block().text()));
}

void TestHelpWindow::missingManualIsSaid()
{
    HelpWindow help(workDir(), nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(help.source().isEmpty());
    QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("not installed")));
}

ARCOVAN_GUI_TEST_MAIN(TestHelpWindow)

#include "tst_helpwindow.moc"
