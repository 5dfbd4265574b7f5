#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// What every GUI test shares: an offscreen platform (unless one is set), the
// Fusion style the program uses, a fresh temporary working directory for
// each test function (the reference databases live there), and a check that
// no modal dialog was left waiting for an answer, which would hang a run,
// and settings of the run's own, in a temporary folder.
// Base of the GUI test classes: each test function runs in a new, empty
// temporary working directory.
class GuiTestCase : public QObject
{
    Q_OBJECT

protected:
    QString workDir() const { return m_dir ? m_dir->path() : QString(); }
    // What init() and cleanup() do; a test class with its own init() and
    // cleanup() calls these first and last.
    void enterTemporaryDir();
    void leaveTemporaryDir();

private slots:
    void init() { enterTemporaryDir(); }
    void cleanup() { leaveTemporaryDir(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace GuiTest {

int run(int argc, char *argv[], QObject &testObject);

// Calls answer(dialog) for the next modal dialog that opens, from inside its
// event loop, as soon as that loop runs; the dialog counts as expected. An
// empty answer withdraws one that no dialog took.
void answerNextModal(std::function<void(QWidget *)> answer);

// An answer that lets a progress dialog run to its end, as long as it
// shows, and closes any other dialog as unexpected.
std::function<void(QWidget *)> progressRuns();
// Number of modal dialogs that were open without being expected.
int unexpectedModals();

} // namespace GuiTest

#define ARCOVAN_GUI_TEST_MAIN(TestClass)          \
    int main(int argc, char *argv[])              \
    {                                             \
        TestClass test;                           \
        return GuiTest::run(argc, argv, test);    \
    }
