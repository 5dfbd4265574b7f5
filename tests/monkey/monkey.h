#pragma once

#include "modalanswer.h"
#include "textpicker.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <random>

class Eingang;
class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QWidget;

// A random operator: each act() does one thing a person could do with the
// program's open windows, chosen by the run's generator among what is there
// to do right now. Fields, buttons and grids are found on the open windows
// as they are, so a window the program gains is covered without telling.
//
// Now and then it works through a job on purpose for a few actions: a
// command, figures that fit, OK.
//
// END is pressed now and then; the program then counts as started anew
// with a fresh main window, as the operator would start it again.
class Monkey
{
public:
    // Prints, when it prints, into PDF files in pdfDir.
    Monkey(std::mt19937 &random, QChar decimalPoint, const QString &pdfDir);
    ~Monkey();

    Eingang *mainWindow() const { return m_main.get(); }

    // Performs one action and returns what it did, for the run's log.
    // announce, when set, hears what an action is about to do before it
    // does it, so that a crash can tell.
    QString act();
    void setAnnouncer(std::function<void(const QString &)> announce) { m_announce = std::move(announce); }

    // The field or editor the last action typed into or pressed a key in;
    // what it shows is the operator's own text.
    QWidget *editedWidget() const { return m_edited; }
    // The text that field showed after the typing.
    QString typedText() const { return m_typed; }
    // The windows still open after the last action ended the program.
    QStringList leftOpenAtEnd() const { return m_leftOpen; }
    // Where the last action's Tab key could not reach a table dialog's OK
    // or leave its grid, or nothing.
    QString tabStuck() const { return m_tabStuck; }
    // How the last action's modal dialog was answered.
    const ModalAnswer &modalAnswer() const { return m_answer; }

    // Closes every window and deletes the main window.
    void stop();

private:
    using Step = std::function<QString()>;

    QString actAtRandom();
    void plan();
    QString fillFrontWindow();
    QString typeText();
    QString type(QLineEdit *field, const QString &text);
    QString click(QAbstractButton *button);
    QString tabTo(QAbstractButton *button);
    void checkTabLeft(const QPointer<QWidget> &from);
    QString leaveField();
    QString clickAnywhere();
    QString clickButton();
    QString pressKey();
    QString pickGridRow();
    QString pickRowOf(QAbstractItemView *grid);
    QString pressEnd();

    QString announce(const QString &action);
    QList<QLineEdit *> fieldsAtHand();
    QList<QAbstractButton *> buttonsAtHand();
    void start();
    QString restart();
    int below(int count);
    bool chance(int percent) { return below(100) < percent; }
    template <typename Item>
    Item *any(const QList<Item *> &items)
    {
        return items.isEmpty() ? nullptr : items.at(below(int(items.size())));
    }

    std::mt19937 &m_random;
    TextPicker m_texts;
    ModalAnswer m_answer;
    std::unique_ptr<Eingang> m_main;
    std::function<void(const QString &)> m_announce;
    std::deque<Step> m_plan;
    QPointer<QWidget> m_edited;
    QString m_typed;
    QStringList m_leftOpen;
    QString m_tabStuck;
};
