#include "monkey.h"

#include "eingang.h"
#include "hands.h"
#include "survey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// How often each kind of action comes, in thousandths.
constexpr int TypeShare = 330;
constexpr int LeaveShare = 120;
constexpr int ButtonShare = 330;
constexpr int KeyShare = 100;
constexpr int GridShare = 118;
// Percent of the actions that start a purposeful stretch of actions.
constexpr int PlanShare = 6;
// The rest: END, about once in five hundred actions.

// An operator mostly goes on in the window in front; the rest of the time
// anything open is as likely.
constexpr int StayInWindow = 70;
// NEW wipes the job sheet: pressed about as often as any button, a job
// would hardly ever get as far as a correction.
constexpr int KeepNewButton = 15;
// "save" and "open" bring up a file dialog, slow to build: pressed as often
// as any button, they would take most of a run's time.
constexpr int KeepJobFileButtons = 10;

// Texts longer than this are pasted: nobody types ten thousand characters.
constexpr int LongestTyped = 200;

QString shown(const QString &text)
{
    if (text.size() <= 40)
        return u'"' + text + u'"';
    return QStringLiteral("%1 characters \"%2...\"").arg(text.size()).arg(text.left(12));
}

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

const Key Keys[] = {
    {Qt::Key_Return, {}, "Return"},       {Qt::Key_Enter, {}, "Enter"},
    {Qt::Key_Escape, {}, "Escape"},       {Qt::Key_Space, {}, "Space"},
    {Qt::Key_Up, {}, "Up"},               {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Home, {}, "Home"},           {Qt::Key_End, {}, "End"},
    {Qt::Key_Backspace, {}, "Backspace"}, {Qt::Key_Delete, {}, "Delete"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"}, {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"}, {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Tab, {}, "Tab"},             {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_PageDown, {}, "PageDown"},   {Qt::Key_Left, {}, "Left"},
};

} // namespace

Monkey::Monkey(std::mt19937 &random, QChar decimalPoint, const QString &pdfDir)
    : m_random(random), m_texts(random, decimalPoint), m_answer(random, pdfDir)
{
    start();
}

Monkey::~Monkey()
{
    stop();
}

QString Monkey::announce(const QString &action)
{
    if (m_announce)
        m_announce(action);
    return action;
}

int Monkey::below(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

void Monkey::start()
{
    m_main = std::make_unique<Eingang>();
    m_main->showMaximized();
    Hands::activate(m_main.get());
}

void Monkey::stop()
{
    if (!m_main)
        return;
    // Closing at the end asks, as END does, where trial bends still wait
    // for the log: the same answer as during the run.
    m_answer.prepare();
    m_main->close();
    m_answer.withdraw();
    m_main.reset();
    Hands::settle();
}

QString Monkey::act()
{
    m_edited = nullptr;
    m_typed.clear();
    m_leftOpen.clear();
    m_tabStuck.clear();
    if (m_plan.empty() && chance(PlanShare))
        plan();
    QString done;
    // Whatever modal dialog the action opens gets its answer.
    m_answer.prepare();
    // A click may open a popup menu (the arrow beside "open"), which waits
    // for a click of its own: it is closed, as by an operator who changes
    // their mind, and the run goes on.
    bool menuClosed = false;
    QTimer popups;
    popups.setInterval(20);
    QObject::connect(&popups, &QTimer::timeout, [&menuClosed] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            menuClosed = true;
        }
    });
    popups.start();
    if (!m_plan.empty()) {
        const Step next = std::move(m_plan.front());
        m_plan.pop_front();
        done = next();
    } else {
        done = actAtRandom();
    }
    popups.stop();
    if (menuClosed)
        done += QStringLiteral(", menu closed");
    m_answer.withdraw();
    done += m_answer.told();
    Hands::settle();
    if (!m_main->isVisible())
        done += restart();
    return done;
}

QString Monkey::actAtRandom()
{
    const int roll = below(1000);
    QString done;
    if (roll < TypeShare)
        done = typeText();
    else if (roll < TypeShare + LeaveShare)
        done = leaveField();
    else if (roll < TypeShare + LeaveShare + ButtonShare)
        done = clickButton();
    else if (roll < TypeShare + LeaveShare + ButtonShare + KeyShare)
        done = pressKey();
    else if (roll < TypeShare + LeaveShare + ButtonShare + KeyShare + GridShare)
        done = pickGridRow();
    else
        done = pressEnd();
    return done;
}

// A purposeful stretch, as an operator works through a job: one of the
// main window's commands, then figures that fit into the fields of the
// window in front and its OK; or a figure typed into a field of the main
// window and one of its commands, most often the gauge reading of a trial
// bend and the descent correction. Each step is one action of its own.
void Monkey::plan()
{
    QList<QAbstractButton *> commands = Survey::buttons(m_main.get());
    commands.removeIf([](const QAbstractButton *button) {
        return button->objectName() == QLatin1String("ende") || button->objectName() == QLatin1String("Command1");
    });
    QPointer<QAbstractButton> command = any(commands);
    const int kind = below(100);
    if (kind < 60) {
        m_plan.push_back([this, command] { return command ? click(command) : actAtRandom(); });
        m_plan.push_back([this] { return fillFrontWindow(); });
        return;
    }
    QPointer<QLineEdit> field = any(Survey::editableFields(m_main.get()));
    if (kind < 80) {
        field = m_main->findChild<QLineEdit *>(QStringLiteral("txtmw"));
        command = m_main->findChild<QAbstractButton *>(QStringLiteral("radius"));
    }
    m_plan.push_back([this, field] {
        return field && Survey::editableFields(m_main.get()).contains(field.data())
                   ? type(field, m_texts.plausible(field->objectName()))
                   : actAtRandom();
    });
    m_plan.push_back([this, command] { return command ? click(command) : actAtRandom(); });
}

// Plans a figure for every field of the window in front, then its OK, and
// takes the first of these steps.
QString Monkey::fillFrontWindow()
{
    QWidget *front = QApplication::activeWindow();
    if (!front || front == m_main.get())
        return actAtRandom();
    std::deque<Step> steps;
    // A table dialog's record is often only picked: a row of its grid, then
    // Tab from the grid round to OK, past the buttons and the fields.
    const QPointer<QAbstractItemView> grid = front->findChild<QAbstractItemView *>(QStringLiteral("DataGrid1"));
    const bool pickOnly = grid && grid->model() && grid->model()->rowCount() > 0 && chance(40);
    if (pickOnly)
        steps.push_back([this, grid] { return grid ? pickRowOf(grid) : actAtRandom(); });
    const QList<QLineEdit *> fields = pickOnly ? QList<QLineEdit *>() : Survey::editableFields(front);
    for (QLineEdit *field : fields) {
        const QPointer<QLineEdit> target = field;
        steps.push_back([this, target] { return target ? type(target, m_texts.plausible(target->objectName())) : actAtRandom(); });
    }
    const QList<QAbstractButton *> buttons = Survey::buttons(front);
    for (QAbstractButton *button : buttons) {
        if (button->text() == QLatin1String("OK")) {
            const QPointer<QAbstractButton> ok = button;
            // Half the time by the keyboard: Tab from the last field (or
            // the grid) to OK; always after a record only picked.
            const bool byKeys = pickOnly || chance(50);
            steps.push_back([this, ok, byKeys] { return !ok ? actAtRandom() : byKeys ? tabTo(ok) : click(ok); });
        }
    }
    if (steps.empty())
        return actAtRandom();
    m_plan.insert(m_plan.begin(), std::make_move_iterator(steps.begin() + 1), std::make_move_iterator(steps.end()));
    return steps.front()();
}

// END closed the main window: every other window must have gone with it.
// The operator starts the program again.
QString Monkey::restart()
{
    const QList<QWidget *> windows = Survey::openWindows();
    for (const QWidget *window : windows)
        m_leftOpen.append(window->objectName());
    m_main.reset();
    Hands::settle();
    start();
    return QStringLiteral(" (program ended, started again)");
}

QList<QLineEdit *> Monkey::fieldsAtHand()
{
    QWidget *front = QApplication::activeWindow();
    if (front && chance(StayInWindow)) {
        const QList<QLineEdit *> fields = Survey::editableFields(front);
        if (!fields.isEmpty())
            return fields;
    }
    return Survey::editableFields();
}

QList<QAbstractButton *> Monkey::buttonsAtHand()
{
    QWidget *front = QApplication::activeWindow();
    QList<QAbstractButton *> buttons = front && chance(StayInWindow) ? Survey::buttons(front) : Survey::buttons();
    if (buttons.isEmpty())
        buttons = Survey::buttons();
    // END only now and then, in its own action; NEW seldom.
    buttons.removeIf([this](const QAbstractButton *button) {
        return button->window() == m_main.get() && button->objectName() == QLatin1String("ende");
    });
    if (!chance(KeepNewButton)) {
        buttons.removeIf([this](const QAbstractButton *button) {
            return button->window() == m_main.get() && button->objectName() == QLatin1String("Command1");
        });
    }
    if (!chance(KeepJobFileButtons)) {
        buttons.removeIf([this](const QAbstractButton *button) {
            return button->window() == m_main.get()
                   && (button->objectName() == QLatin1String("speichern") || button->objectName() == QLatin1String("oeffnen"));
        });
    }
    return buttons;
}

QString Monkey::typeText()
{
    QLineEdit *field = any(fieldsAtHand());
    if (!field)
        return clickButton();
    return type(field, m_texts.pick(field->objectName()));
}

QString Monkey::type(QLineEdit *field, const QString &text)
{
    const int mode = text.size() > LongestTyped ? 0 : below(100);
    const bool selectAll = mode >= 20 || chance(70);
    const int x = below(qMax(1, field->width()));
    const QString how = mode < 20 ? (selectAll ? QStringLiteral("paste over") : QStringLiteral("paste"))
                      : mode < 75 ? QStringLiteral("type over")
                                  : QStringLiteral("type at the end");
    const QString done = announce(QStringLiteral("%1 %2 into %3").arg(how, shown(text), Survey::nameOf(field)));
    Hands::activate(field->window());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    if (mode < 75 && selectAll)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (mode < 20) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(field, mode < 75 ? Qt::Key_Delete : Qt::Key_End);
        Hands::typeInto(field, text);
    }
    m_edited = field;
    m_typed = field->text();
    return done;
}

// Tab, as often as it takes, from the control with the focus to the button,
// then Space on it; a click where Tab does not get there in the window's
// number of controls.
QString Monkey::tabTo(QAbstractButton *button)
{
    QWidget *window = button->window();
    Hands::activate(window);
    const int most = int(window->findChildren<QWidget *>().size());
    int presses = 0;
    for (; presses < most && QApplication::focusWidget() != button; ++presses) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused->window() != window)
            break;
        announce(QStringLiteral("Tab from %1 towards %2").arg(Survey::nameOf(focused), Survey::nameOf(button)));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    if (QApplication::focusWidget() != button) {
        // A table dialog's OK is always in the Tab key's round: from the
        // fields, from the grid and from its buttons.
        if (presses == most && button->isEnabled() && window->findChild<QWidget *>(QStringLiteral("DataGrid1")))
            m_tabStuck = QStringLiteral("%1: Tab from %2 never reached %3")
                             .arg(window->objectName(), Survey::nameOf(QApplication::focusWidget()), Survey::nameOf(button));
        return click(button) + QStringLiteral(" (Tab did not get there)");
    }
    const QString done = announce(QStringLiteral("Space on %1 \"%2\" after %3 Tab").arg(Survey::nameOf(button), button->text()).arg(presses));
    QTest::keyClick(button, Qt::Key_Space);
    return done;
}

// Tab and Shift+Tab take the focus out of a table dialog's grid, whatever
// records it holds: the arrow keys move in it.
void Monkey::checkTabLeft(const QPointer<QWidget> &from)
{
    if (from && from->objectName() == QLatin1String("DataGrid1") && QApplication::focusWidget() == from.data())
        m_tabStuck = QStringLiteral("%1: Tab left the focus in the grid").arg(Survey::nameOf(from));
}

QString Monkey::leaveField()
{
    QWidget *focused = QApplication::focusWidget();
    if (chance(30))
        return clickAnywhere();
    if (focused && chance(50)) {
        const bool back = chance(30);
        const QString done = announce(QStringLiteral("%1 from %2").arg(back ? "Shift+Tab" : "Tab", Survey::nameOf(focused)));
        const QPointer<QWidget> from = focused;
        QTest::keyClick(focused, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        checkTabLeft(from);
        return done;
    }
    QLineEdit *field = any(fieldsAtHand());
    if (!field)
        return clickButton();
    const int x = below(qMax(1, field->width()));
    const QString done = announce(QStringLiteral("click from %1 into %2").arg(Survey::nameOf(focused), Survey::nameOf(field)));
    Hands::activate(field->window());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    return done;
}

// A click at a random point of an open window, on whatever is there: a
// label, a picture, a line, a field, a button or the window itself.
QString Monkey::clickAnywhere()
{
    const QList<QWidget *> windows = Survey::openWindows();
    QWidget *window = any(windows);
    if (!window)
        return QStringLiteral("no window to click");
    const QPoint point(below(qMax(1, window->width())), below(qMax(1, window->height())));
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    const QString done = announce(QStringLiteral("click %1 at %2,%3").arg(Survey::nameOf(target)).arg(point.x()).arg(point.y()));
    Hands::activate(window);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    return done;
}

QString Monkey::clickButton()
{
    QAbstractButton *button = any(buttonsAtHand());
    if (!button)
        return QStringLiteral("nothing to click");
    return click(button);
}

QString Monkey::click(QAbstractButton *button)
{
    const QString done = announce(QStringLiteral("click %1 \"%2\"").arg(Survey::nameOf(button), button->text()));
    Hands::activate(button->window());
    QTest::mouseClick(button, Qt::LeftButton);
    return done;
}

QString Monkey::pressKey()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return clickButton();
    const Key &key = Keys[below(int(std::size(Keys)))];
    if (key.key == Qt::Key_V)
        QApplication::clipboard()->setText(m_texts.pick(focused->objectName()));
    const QString done = announce(QStringLiteral("key %1 in %2").arg(QString::fromLatin1(key.name), Survey::nameOf(focused)));
    const QPointer<QWidget> from = focused;
    QTest::keyClick(focused, key.key, key.modifiers);
    if (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab)
        checkTabLeft(from);
    if (auto *field = qobject_cast<QLineEdit *>(focused)) {
        m_edited = field;
        m_typed = field->text();
    }
    return done;
}

QString Monkey::pickGridRow()
{
    QAbstractItemView *grid = any(Survey::grids());
    if (!grid)
        return clickButton();
    return pickRowOf(grid);
}

QString Monkey::pickRowOf(QAbstractItemView *grid)
{
    const QAbstractItemModel *model = grid->model();
    const QModelIndex cell = model->index(below(model->rowCount()), below(qMax(1, model->columnCount())));
    const QString done = announce(QStringLiteral("pick row %1 of %2").arg(cell.row()).arg(Survey::nameOf(grid)));
    Hands::activate(grid->window());
    grid->scrollTo(cell);
    const QRect place = grid->visualRect(cell);
    if (place.isEmpty())
        return QStringLiteral("row %1 of %2 not on the screen").arg(cell.row()).arg(Survey::nameOf(grid));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place.center());
    return done;
}

QString Monkey::pressEnd()
{
    const QString done = announce(QStringLiteral("click Eingang.ende \"END\""));
    Hands::activate(m_main.get());
    QTest::mouseClick(m_main->findChild<QAbstractButton *>(QStringLiteral("ende")), Qt::LeftButton);
    return done;
}
