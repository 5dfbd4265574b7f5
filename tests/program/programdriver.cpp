// Loaded into the real program (LD_PRELOAD) by the tests that run it: once
// the main window shows, clicks its command that ARCOVAN_DRIVER_CLICK names
// (or, for "key:F1", presses that key in it) and writes one line on what
// came up, "window <name> <class>" or "notice <text>", for a window showing
// a document also the file shown and how many of its pictures loaded, and
// one line on whether the windows module is mapped into the process; then
// ends the program. It links Qt alone: none of the program's code is in it.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTimer>

#include <cstdio>

namespace {

void report(const QString &line)
{
    QString oneLine = line;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stdout, "%s\n", oneLine.toUtf8().constData());
    std::fflush(stdout);
}

bool moduleMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libarcovan_windows");
}

void finish(const QString &what, int code)
{
    report(what);
    report(moduleMapped() ? QStringLiteral("module loaded") : QStringLiteral("module not loaded"));
    // Ends the message box's own event loop as well as the program's.
    QCoreApplication::exit(code);
}

// The document a window shows: "manual <file>", "pictures shown <n>",
// "pictures missing <n>", each picture loaded as the window draws it.
void reportDocument(QWidget *window)
{
    auto *browser = window->findChild<QTextBrowser *>();
    if (!browser)
        return;
    report(QStringLiteral("manual ") + browser->source().toLocalFile());
    int shown = 0, missing = 0;
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            const bool loaded =
                !document->resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>().isNull();
            ++(loaded ? shown : missing);
        }
    }
    report(QStringLiteral("pictures shown %1").arg(shown));
    report(QStringLiteral("pictures missing %1").arg(missing));
}

QWidget *mainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("Eingang") && window->isVisible())
            return window;
    }
    return nullptr;
}

// Looks every 50 ms for a window other than the main window.
void watchForWindow(QWidget *main)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [main, timer] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window == main || !window->isVisible())
                continue;
            timer->stop();
            if (auto *box = qobject_cast<QMessageBox *>(window))
                finish(QStringLiteral("notice ") + box->text(), 0);
            else {
                reportDocument(window);
                finish(QStringLiteral("window %1 %2")
                           .arg(window->objectName(), QString::fromLatin1(window->metaObject()->className())),
                       0);
            }
            return;
        }
    });
    timer->start(50);
}

void drive()
{
    QWidget *main = mainWindow();
    if (!main) {
        QTimer::singleShot(50, qApp, &drive);
        return;
    }
    const QString name = qEnvironmentVariable("ARCOVAN_DRIVER_CLICK");
    if (name == u"key:F1") {
        watchForWindow(main);
        // The shortcut works in the window in front.
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            report(QStringLiteral("main window not active"));
        QTest::keyClick(main, Qt::Key_F1);
        return;
    }
    auto *command = main->findChild<QPushButton *>(name);
    if (!command) {
        finish(QStringLiteral("no command ") + name, 3);
        return;
    }
    watchForWindow(main);
    command->click();
}

void start()
{
    QTimer::singleShot(30000, qApp, [] { finish(QStringLiteral("nothing came up"), 4); });
    QMetaObject::invokeMethod(qApp, &drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
