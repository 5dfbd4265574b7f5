#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "guitest.h"

#include <QApplication>
#include <QToolButton>

// Screen readers and keyboard users find every field by its caption and
// every command by its caption, in every window.
class TestAccessibility : public GuiTestCase
{
    Q_OBJECT

private slots:
    void everyWindowNamesItsControls();
    void everyMainCommandTakesTheKeyboardFocus();
};

void TestAccessibility::everyWindowNamesItsControls()
{
    Eingang window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char *name : {"txtmat", "txtmas", "txtrolle"})
        window.setText(QString::fromLatin1(name), QStringLiteral("50"));
    window.setText(QStringLiteral("txtmas"), QStringLiteral("400"));
    // Open every window the main window can open.
    for (const char *command : {"material", "maschine", "rolle", "werkzeug", "zustellung", "wendel", "Command2", "versuche", "settings"})
        window.findChild<CommandButton *>(QString::fromLatin1(command))->click();
    window.showNotice(QStringLiteral("please enter the desired bend radius!"));

    int windows = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        ++windows;
        for (Field *field : top->findChildren<Field *>()) {
            if (field->isVisibleTo(top))
                QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(top->objectName() + "/" + field->objectName()));
        }
        for (CommandButton *button : top->findChildren<CommandButton *>())
            QCOMPARE(button->accessibleName(), button->text());
    }
    QCOMPARE(windows, 11); // the main window and ten others
    window.end();
}

void TestAccessibility::everyMainCommandTakesTheKeyboardFocus()
{
    Eingang window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<CommandButton *> buttons = window.findChildren<CommandButton *>();
    QCOMPARE(buttons.size(), 15); // with "save", "trial bends", "settings" and "help"; "open" is a tool button with its list
    auto *open = window.findChild<QToolButton *>(QStringLiteral("oeffnen"));
    QVERIFY(open);
    QVERIFY(open->focusPolicy() & Qt::TabFocus);
    QCOMPARE(open->accessibleName(), open->text());
    for (CommandButton *button : buttons) {
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(button->objectName()));
        QVERIFY(button->isEnabled());
    }
    // Tab walks through the main window and comes round to where it started.
    QWidget *start = buttons.first();
    start->setFocus();
    QSet<QWidget *> reached;
    for (int i = 0; i < 60 && !(i > 0 && QApplication::focusWidget() == start); ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (CommandButton *button : buttons)
        QVERIFY2(reached.contains(button), qPrintable(button->text()));
    QVERIFY(reached.contains(open));
}

ARCOVAN_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
