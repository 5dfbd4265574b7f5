#include "guitest.h"

#include <QApplication>
#include <QProgressDialog>
#include <QDir>
#include <QSettings>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

std::function<void(QWidget *)> g_answer;
int g_unexpected = 0;

// Gives the waiting modal dialog its expected answer; false when there is
// no modal dialog or no answer for it.
bool answerWaitingModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !g_answer)
        return false;
    auto answer = std::move(g_answer);
    g_answer = nullptr;
    answer(modal);
    return true;
}

// Restores the working directory and removes the temporary one after each
// test function; watches for modal dialogs nobody answers.
class Guard : public QObject
{
public:
    Guard()
    {
        m_watch.setInterval(50);
        connect(&m_watch, &QTimer::timeout, this, &Guard::closeStrayModal);
        m_watch.start();
    }

private:
    void closeStrayModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || answerWaitingModal())
            return;
        ++g_unexpected;
        qWarning("Unexpected modal dialog \"%s\" closed by the test fixture", qPrintable(modal->windowTitle()));
        modal->close();
    }

    QTimer m_watch;
};

} // namespace

void GuiTestCase::enterTemporaryDir()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void GuiTestCase::leaveTemporaryDir()
{
    QDir::setCurrent(QDir::tempPath());
    m_dir.reset();
    QCOMPARE(GuiTest::unexpectedModals(), 0);
}

namespace GuiTest {

int run(int argc, char *argv[], QObject &testObject)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    QApplication::setFont(font);

    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path()))
        qFatal("cannot enter a temporary working directory");
    // The program's settings of this run stay in it: the operator's own
    // (where the tables live, the language) neither reach a test nor are
    // changed by one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, workDir.path() + QStringLiteral("/settings"));
    Guard guard;
    const int failures = QTest::qExec(&testObject, argc, argv);
    if (g_unexpected > 0) {
        qWarning("%d unexpected modal dialog(s)", g_unexpected);
        return failures + 1;
    }
    return failures;
}

void answerNextModal(std::function<void(QWidget *)> answer)
{
    g_answer = std::move(answer);
    // A dialog opened by the next action is answered as soon as its event
    // loop runs, not only at the next round of the watch.
    if (g_answer)
        QTimer::singleShot(0, qApp, [] { answerWaitingModal(); });
}

std::function<void(QWidget *)> progressRuns()
{
    return [](QWidget *modal) {
        // Asked again at the watch's next round, while the dialog shows.
        if (qobject_cast<QProgressDialog *>(modal)) {
            g_answer = progressRuns();
            return;
        }
        ++g_unexpected;
        qWarning("Unexpected modal dialog \"%s\" closed by the test fixture", qPrintable(modal->windowTitle()));
        modal->close();
    };
}

int unexpectedModals()
{
    return g_unexpected;
}

} // namespace GuiTest
