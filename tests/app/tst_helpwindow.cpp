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
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

namespace {

// What picturesOf() found on one page. A picture counts either as shown or, by its name, as
// missing, so a test can demand that missing is empty and still name the culprit when it is not.
struct Pictures
{
    int shown = 0;
    QStringList missing;
    int narrowest = 0; // the narrowest width a picture is shown at, in pixels
};

// Every picture the page shows, loaded as the window draws it.
Pictures picturesOf(QTextBrowser &browser)
{
    // Walks the laid-out document, block by block and fragment by fragment, rather than the
    // Markdown text, so that it sees the sizes the window has given the pictures.
    Pictures pictures;
    QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // toImageFormat() gives an invalid format for a fragment of plain text, which is how
            // the text between the pictures is passed over.
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
            if (image.value<QImage>().isNull())
                pictures.missing << format.name();
            else
                ++pictures.shown;
            // A format without a width of its own reports 0; the picture is then drawn at its
            // natural width, so that is taken instead.
            const int width = format.width() > 0 ? int(format.width()) : image.value<QImage>().width();
            // The first picture loaded sets the value outright: the initial 0 would otherwise win
            // every qMin. Widths of 700 and then 400 give 700, then 400.
            pictures.narrowest = pictures.shown == 1 ? width : qMin(pictures.narrowest, width);
        }
    }
    return pictures;
}

// Sends F1 to the main window, which must be the active one first: a help window opened earlier
// may have taken the focus. Gives null if the main window does not become active in time or if
// helpWindow() is no HelpWindow, so callers check the result before using it.
HelpWindow *openHelpByF1(Eingang &main)
{
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main))
        return nullptr;
    QTest::keyClick(&main, Qt::Key_F1);
    return qobject_cast<HelpWindow *>(main.helpWindow());
}

// Taken from the place of the executable and not from the current directory, so it holds wherever
// the test is started. The path still contains the ".." step; make it absolute before comparing it
// with another.
QString manualFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/arcovan/manual"));
}

// Creates the file or replaces what it held, and reports a short write as a failure too. The QFile
// closes on return, so the page can be opened straight afterwards.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The installed manuals copied into folder, with their pictures, the two
// operator's manuals ending in a link to a section of the administrator's
// (theirs have none yet).
bool copyOfTheManuals(const QString &folder)
{
    const QDir installed(manualFolder());
    // The pictures are linked, not copied; the relative picture paths in the copied manuals still
    // lead to them. QFile::link() fails if the name is taken, so folder must not hold "pictures"
    // already.
    if (!QDir().mkpath(folder) || !QFile::link(installed.filePath(QStringLiteral("pictures")), folder + "/pictures"))
        return false;
    // Every file the rows of clickedLinkShowsItsPlaceBackReturns lead to has to be in this list,
    // or the link would have no target in the copy.
    for (const char *name : {"operator.md", "operator.de.md", "administrator.md", "job-file-format.md"}) {
        QFile file(installed.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray text = file.readAll();
        // Matches operator.md and operator.de.md but neither of the other two. The newline in
        // front sets the link off from the manual's last line, and its target is spelled exactly
        // as in the test rows, since clickLink() looks for that very text.
        if (QByteArray(name).startsWith("operator"))
            text += "\n[Tables on a server](administrator.md#tables-on-a-server)\n";
        if (!writeFile(QDir(folder).filePath(QLatin1String(name)), text))
            return false;
    }
    return true;
}

// Clicks the first link to href with the mouse, as the operator does: where
// the browser draws it, brought into sight first; shownAt: where the page
// stood when the link was followed.
bool clickLink(QTextBrowser &browser, const QString &href, int &shownAt)
{
    // Gives false if no fragment has this href or if the link cannot be hit where it should be
    // drawn; shownAt is then left as the caller set it.
    QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            // One character into the link: at the fragment's own position the cursor would stand
            // on the border to the text before it, and the click could miss the link.
            cursor.setPosition(fragment.position() + 1);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            // Lets the scrolling to the cursor finish before the place to click is worked out; a
            // position taken earlier could be out of date.
            QTest::qWait(50);
            const QPoint at = browser.cursorRect(cursor).center();
            // Asks the browser itself what lies under the point, so a click that would land beside
            // the link ends here and is not mistaken for a link that opens nothing.
            if (browser.anchorAt(at) != href)
                return false;
            // Press and release are sent separately because the link is followed on release, while
            // the press may already shift the page. The scroll position read between the two is
            // the one "back" has to restore.
            QTest::mousePress(browser.viewport(), Qt::LeftButton, {}, at);
            shownAt = browser.verticalScrollBar()->value();
            QTest::mouseRelease(browser.viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

// The size a picture of the page is shown at.
QSizeF shownSize(QTextBrowser &browser, const QString &name)
{
    // Looks for the first picture whose path ends in name, so the folder in front of it does not
    // matter. If there is none, the result is an invalid size, which equals no real one.
    QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid() || !format.name().endsWith(name))
                continue;
            const QImage image = document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            // Width and height are decided separately: a picture given only a new width would be
            // reported with its natural height, and a comparison of the proportions would notice
            // it.
            return {format.width() > 0 ? format.width() : image.width(),
                    format.height() > 0 ? format.height() : image.height()};
        }
    }
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Some tests go through the main window; the others build a HelpWindow
// directly on a folder, which lets them put manuals of their own into workDir().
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
    void clickedLinkShowsItsPlaceBackReturns_data();
    void clickedLinkShowsItsPlaceBackReturns();
    void linksOutOfTheFolderOpenNothing_data();
    void linksOutOfTheFolderOpenNothing();
    void missingManualIsSaid();
    void unreadableManualIsSaid_data();
    void unreadableManualIsSaid();
    void smallPictureKeepsItsSizeWideOneFitsThePage();
    void picturesAreOfTheManualsLanguage_data();
    void picturesAreOfTheManualsLanguage();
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
    // Set up before the first window and kept until the test ends, so that the main window and the
    // help window are both built in this language.
    const Translation translation(language);
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    HelpWindow *help = openHelpByF1(main);
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QFileInfo shown(help->source().toLocalFile());
    QCOMPARE(shown.fileName(), file);
    // Both sides are brought to absolute form, because manualFolder() goes through "..". The file
    // name alone would not show that the manual came from the folder beside the program.
    QCOMPARE(shown.absolutePath(), QFileInfo(manualFolder()).absoluteFilePath());
    QVERIFY2(help->browser()->document()->begin().text().contains(heading),
             qPrintable(help->browser()->document()->begin().text()));
    // The manual's pictures of this language, every one of them there.
    const Pictures pictures = picturesOf(*help->browser());
    QVERIFY2(pictures.missing.isEmpty(), qPrintable(pictures.missing.join(u' ')));
    // Without a minimum, a page with no pictures at all would pass the check for missing ones.
    QVERIFY(pictures.shown >= 3);
    // Shown large enough to read, the wide ones at the page's width.
    QVERIFY2(pictures.narrowest >= 300, qPrintable(QString::number(pictures.narrowest)));
    // Loading is not enough: a German manual showing the English pictures would pass the checks
    // above. For "de" the page must name "pictures/de/".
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
    // A QPointer becomes null if the window is deleted, so the comparisons below also fail when
    // the first window was closed and another opened in its place.
    QPointer<SecondaryWindow> first = main.helpWindow();
    QVERIFY(first);
    HelpWindow *again = openHelpByF1(main);
    QCOMPARE(again, first.data());
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(main.helpWindow(), first.data());
    int open = 0;
    // Counts the windows on the screen and not only the one the main window knows of; a second
    // help window left open would make the sum 2.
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
    // Both windows have a button called Command1: searched from the main window it is NEW,
    // searched from the help window it is the one that closes it.
    QTest::mouseClick(main.findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton); // NEW
    QVERIFY(main.helpWindow());
    QPointer<SecondaryWindow> help = main.helpWindow();
    QTest::mouseClick(help->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton); // close
    // Waits for the window to be deleted, not merely hidden, since only then does the QPointer
    // become null. The next F1 therefore has to build a new window.
    QTRY_VERIFY(!help);
    QVERIFY(openHelpByF1(main));
    help = main.helpWindow();
    // The help window is open again at this point, so this shows that ending the main window takes
    // it along.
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
    // No Translation is set up here, so the English manual is expected; the check of the file name
    // below makes sure of that before any link is tried.
    HelpWindow help(manualFolder(), nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QUrl manual = help.source();
    QCOMPARE(QFileInfo(manual.toLocalFile()).fileName(), QStringLiteral("operator.md"));
    // The signal is sent by hand, so the link need not occur on the page, and this tests what the
    // window does with an address. Real clicks are left to clickedLinkShowsItsPlaceBackReturns.
    emit help.browser()->anchorClicked(QUrl(link));
    if (opened.isEmpty()) {
        // A refused link must leave the page as it was. There is then no step to go back to, so
        // the test ends here.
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
    // The address keeps the umlaut, puts the heading in small letters and replaces its spaces by
    // hyphens; the window has to find the heading from that form.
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
    // Kept low so that the manual is longer than the view; on a page that fits, the scroll bar
    // would stay at 0 and the test would prove nothing.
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

void TestHelpWindow::clickedLinkShowsItsPlaceBackReturns_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading"); // at the top of what is shown; empty: the file's top
    const QString umlaut = QString::fromUtf8("Probebiegungen und Rückfederungsempfehlung");
    QTest::newRow("English contents: jobs as files") << "en" << "#jobs-as-files" << "operator.md" << "Jobs as files";
    QTest::newRow("English contents: the spiral") << "en" << "#the-spiral" << "operator.md" << "The spiral";
    QTest::newRow("English: the German manual") << "en" << "operator.de.md" << "operator.de.md" << "";
    QTest::newRow("English: the job file's format") << "en" << "job-file-format.md" << "job-file-format.md" << "";
    QTest::newRow("English: the administrator's manual") << "en" << "administrator.md" << "administrator.md" << "";
    QTest::newRow("English: the administrator's manual at a section")
        << "en" << "administrator.md#tables-on-a-server" << "administrator.md" << "Tables on a server";
    QTest::newRow("German contents: a heading with an umlaut")
        << "de" << QString::fromUtf8("#probebiegungen-und-rückfederungsempfehlung") << "operator.de.md" << umlaut;
    QTest::newRow("German: the English manual") << "de" << "operator.md" << "operator.md" << "";
    QTest::newRow("German: the administrator's manual at a section")
        << "de" << "administrator.md#tables-on-a-server" << "administrator.md" << "Tables on a server";
}

void TestHelpWindow::clickedLinkShowsItsPlaceBackReturns()
{
    QFETCH(QString, language);
    QFETCH(QString, href);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    const Translation translation(language);
    const QString folder = QDir(workDir()).filePath(QStringLiteral("manual"));
    // A copy is used because the rows need a link to the administrator's manual, which
    // copyOfTheManuals() adds.
    QVERIFY(copyOfTheManuals(folder));
    HelpWindow help(folder, nullptr);
    help.resize(800, 500);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QUrl manual = help.source();
    QTextBrowser *browser = help.browser();
    QScrollBar *bar = browser->verticalScrollBar();
    int before = -1;
    QVERIFY2(clickLink(*browser, href, before), "no such link in sight");
    QTRY_COMPARE(QFileInfo(help.source().toLocalFile()).fileName(), file);
    // The source can change before the page has finished scrolling; without the pause a position
    // of 0 might be read too early and taken for the top.
    QTest::qWait(100);
    if (heading.isEmpty()) {
        QCOMPARE(bar->value(), 0);
    } else {
        QVERIFY(bar->value() > 0);
        const QTextCursor top = browser->cursorForPosition(QPoint(4, 4));
        QVERIFY2(top.block().text().contains(heading), qPrintable(top.block().text()));
    }
    // "back" returns to the manual where the link was, to the line (the
    // click itself may move the page by a few pixels).
    auto *back = help.findChild<CommandButton *>(QStringLiteral("back"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help.source(), manual);
    const int line = browser->fontMetrics().height();
    QTRY_VERIFY2(qAbs(bar->value() - before) <= line, qPrintable(QStringLiteral("%1, not %2").arg(bar->value()).arg(before)));
}

void TestHelpWindow::linksOutOfTheFolderOpenNothing_data()
{
    QTest::addColumn<QString>("link"); // beside the folder: its path there
    QTest::addColumn<bool>("opens");
    QTest::newRow("a manual of the folder: opened") << "inside.md" << true;
    QTest::newRow("a file beside the folder by its path") << "outside.md" << false;
    // The sibling's name begins with the folder's own name: a bare comparison of the beginnings of
    // the paths would take manual-x/x.md for a file inside manual.
    QTest::newRow("a file in the sibling folder manual-x") << "../manual-x/x.md" << false;
    // By its path this file lies in the folder; only following the link shows that its content is
    // outside.
    QTest::newRow("a link in the folder to a file outside it") << "out.md" << false;
    QTest::newRow("a picture of the folder: not shown as text") << "small.png" << false;
}

void TestHelpWindow::linksOutOfTheFolderOpenNothing()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    const QDir work(workDir());
    QVERIFY(work.mkpath(QStringLiteral("manual")) && work.mkpath(QStringLiteral("manual-x")));
    QVERIFY(writeFile(work.filePath("manual/inside.md"), "# Inside\n"));
    QVERIFY(writeFile(work.filePath("outside.md"), "# Outside\n"));
    QVERIFY(writeFile(work.filePath("manual-x/x.md"), "# Sibling\n"));
    // Made after outside.md, inside the manuals' folder, and pointing out of it.
    QVERIFY(QFile::link(work.filePath("outside.md"), work.filePath("manual/out.md")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(work.filePath("manual/small.png")));
    // A file beside the folder named by its absolute path; the link clicked
    // with the mouse, so that the browser opening links itself would show.
    const QString href = link == u"outside.md" ? QUrl::fromLocalFile(work.filePath(link)).toString() : link;
    QVERIFY(writeFile(work.filePath("manual/operator.md"), "# Links\n\nSee [there](" + href.toUtf8() + ").\n"));
    HelpWindow help(work.filePath("manual"), nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QUrl manual = help.source();
    QVERIFY(manual.isLocalFile());
    const QUrl target = manual.resolved(QUrl(href));
    // The target has to exist, or a refused link would only show that there was nothing to open.
    // "../manual-x/x.md", seen from manual/operator.md, gives manual-x/x.md in the work folder.
    QVERIFY(QFileInfo::exists(target.toLocalFile()));
    int shownAt = -1;
    QVERIFY2(clickLink(*help.browser(), href, shownAt), "no such link in sight");
    QCOMPARE(help.source(), opens ? target : manual);
    // The text is checked besides the address, since a page could be loaded while the reported
    // source stays the same, or the other way round.
    QVERIFY(help.browser()->toPlainText().startsWith(opens ? u"Inside" : u"Links"));
}

void TestHelpWindow::missingManualIsSaid()
{
    // The work folder holds no manual here. The source must stay empty while the page itself
    // carries the message.
    HelpWindow help(workDir(), nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(help.source().isEmpty());
    QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("not installed")));
}

void TestHelpWindow::unreadableManualIsSaid_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the manual is a folder") << "folder";
    QTest::newRow("the manual is a link to nothing") << "broken link";
    QTest::newRow("the manual may not be read") << "file mode 000";
    QTest::newRow("the manuals' folder may not be read") << "folder mode 000";
}

void TestHelpWindow::unreadableManualIsSaid()
{
    QFETCH(QString, what);
    const QString folder = QDir(workDir()).filePath(QStringLiteral("manual"));
    const QString file = QDir(folder).filePath(QStringLiteral("operator.md"));
    QVERIFY(QDir().mkpath(folder));
    if (what == u"folder")
        QVERIFY(QDir().mkpath(file));
    else if (what == u"broken link")
        QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("gone.md")), file));
    else
        QVERIFY(writeFile(file, "# The operator's manual\n"));
    // What loses its permissions: the file, the folder around it, or nothing in the two rows where
    // the manual is a folder or a broken link.
    const QString locked = what == u"file mode 000" ? file : what == u"folder mode 000" ? folder : QString();
    // Gives the permissions back however the test ends, as QVERIFY and QSKIP return early; a
    // locked folder could otherwise not be cleared away. The execute right is needed to enter the
    // folder again.
    const auto unlock = qScopeGuard([&] {
        if (!locked.isEmpty())
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (!locked.isEmpty()) {
        QVERIFY(QFile::setPermissions(locked, {}));
        // Permissions do not hold back root, so an attempt to read the file decides whether the
        // row can be tested at all.
        QFile probe(file);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads the file anyway (root)");
    }
    HelpWindow help(folder, nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(help.source().isEmpty());
    const QString said = help.browser()->toPlainText();
    // The message names the manual's full path in all four rows, even when it is the folder that
    // is locked.
    QVERIFY2(said.contains(QStringLiteral("The manual cannot be read: %1.").arg(QDir::toNativeSeparators(file))),
             qPrintable(said));
}

void TestHelpWindow::smallPictureKeepsItsSizeWideOneFitsThePage()
{
    const QDir work(workDir());
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(work.filePath("small.png")));
    QImage wide(3000, 600, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QVERIFY(wide.save(work.filePath("wide.png")));
    QVERIFY(writeFile(work.filePath("operator.md"), "# Pictures\n\n![small](small.png)\n\n![wide](wide.png)\n"));
    HelpWindow help(workDir(), nullptr);
    help.resize(800, 600);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(shownSize(*help.browser(), QStringLiteral("small.png")), QSizeF(40, 30));
    const QSizeF shown = shownSize(*help.browser(), QStringLiteral("wide.png"));
    QVERIFY2(shown.width() > 300 && shown.width() <= help.browser()->viewport()->width(),
             qPrintable(QString::number(shown.width())));
    // The picture is 3000 by 600, so its height is a fifth of its width: shown 750 wide, it must
    // be 150 high. Rounding allows for fractions of a pixel.
    QCOMPARE(qRound(shown.height()), qRound(shown.width() / 5));
}

void TestHelpWindow::picturesAreOfTheManualsLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("English") << "operator.md" << "pictures/en/";
    QTest::newRow("German") << "operator.de.md" << "pictures/de/";
}

void TestHelpWindow::picturesAreOfTheManualsLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, pictures);
    const QDir folder(manualFolder());
    // Reads the Markdown source and not the page shown, so a wrong path is found without opening a
    // window.
    QFile manual(folder.filePath(file));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    // Markdown's pictures and HTML's.
    static const QRegularExpression picture(
        QStringLiteral("!\\[[^\\]]*\\]\\(\\s*([^)\\s]+)|<img[^>]*\\ssrc=\"([^\"]+)\""));
    int seen = 0;
    for (const QRegularExpressionMatch &match : picture.globalMatch(text)) {
        // The first group holds the path of a Markdown picture, the second the src of an HTML one;
        // a match fills just one of them. "![x](pictures/en/a.png)" gives "pictures/en/a.png" by
        // the first.
        const QString path = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        ++seen;
        QVERIFY2(path.startsWith(pictures), qPrintable(path));
        QVERIFY2(QFileInfo(folder.filePath(path)).isFile(), qPrintable(path));
    }
    // Guards against the pattern finding nothing, in which case the loop would have checked no
    // path.
    QVERIFY(seen >= 3);
}

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
ARCOVAN_GUI_TEST_MAIN(TestHelpWindow)

#include "tst_helpwindow.moc"
