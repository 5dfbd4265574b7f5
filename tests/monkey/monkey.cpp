#include "monkey.h"

#include "eingang.h"
#include "guitest.h"
#include "survey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTest>

namespace {

// How often each kind of action comes, in thousandths.
constexpr int TypeShare = 330;
constexpr int LeaveShare = 120;
constexpr int ButtonShare = 330;
constexpr int KeyShare = 100;
constexpr int GridShare = 60;
constexpr int BaseValueShare = 58;
// The rest: END, about once in five hundred actions.

// An operator mostly goes on in the window in front; the rest of the time
// anything open is as likely.
constexpr int StayInWindow = 70;
// NEW wipes the job sheet: pressed about as often as any button, a job
// would hardly ever get as far as a correction.
constexpr int KeepNewButton = 15;

// Texts longer than this are pasted: nobody types ten thousand characters.
constexpr int LongestTyped = 200;

// Types each character as a key press that carries it, in any script.
void typeInto(QWidget *field, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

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

// The base values the value entry dialogs put on the job sheet, with the
// label each shows.
const struct { const char *field, *label; } BaseValues[] = {
    {"txtmat", "lbmat"}, {"txtmas", "lbmas"}, {"txtrolle", "lbrolle"}, {"txtbruecke", "lbbruecke"}, {"txtabzug", "lbabzug"},
};

} // namespace

Monkey::Monkey(std::mt19937 &random, QChar decimalPoint, QString pdfDir)
    : m_random(random), m_texts(random, decimalPoint), m_pdfDir(std::move(pdfDir))
{
    start();
}

Monkey::~Monkey()
{
    stop();
}

const QString &Monkey::announce(const QString &action)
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
    activate(m_main.get());
}

void Monkey::stop()
{
    if (!m_main)
        return;
    m_main->close();
    m_main.reset();
    settle();
}

void Monkey::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The operator's click brings a window to the front and makes it active
// before the control under the pointer gets the click.
void Monkey::activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
    QCoreApplication::processEvents();
}

QString Monkey::act()
{
    m_edited = nullptr;
    m_typed.clear();
    m_leftOpen.clear();
    m_strayModal.clear();
    m_pdf.clear();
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
    else if (roll < TypeShare + LeaveShare + ButtonShare + KeyShare + GridShare + BaseValueShare)
        done = enterBaseValue();
    else
        done = pressEnd();
    settle();
    if (!m_main->isVisible())
        done += restart();
    return done;
}

// END closed the main window: every other window must have gone with it.
// The operator starts the program again.
QString Monkey::restart()
{
    const QList<QWidget *> windows = Survey::openWindows();
    for (const QWidget *window : windows)
        m_leftOpen.append(window->objectName());
    m_main.reset();
    settle();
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
    return buttons;
}

QString Monkey::typeText()
{
    QLineEdit *field = any(fieldsAtHand());
    if (!field)
        return clickButton();
    const QString text = m_texts.pick(field->objectName());
    const int mode = text.size() > LongestTyped ? 0 : below(100);
    const bool selectAll = mode >= 20 || chance(70);
    const int x = below(qMax(1, field->width()));
    const QString how = mode < 20 ? (selectAll ? QStringLiteral("paste over") : QStringLiteral("paste"))
                      : mode < 75 ? QStringLiteral("type over")
                                  : QStringLiteral("type at the end");
    const QString done = announce(QStringLiteral("%1 %2 into %3").arg(how, shown(text), Survey::nameOf(field)));
    activate(field->window());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    if (mode < 75 && selectAll)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (mode < 20) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(field, mode < 75 ? Qt::Key_Delete : Qt::Key_End);
        typeInto(field, text);
    }
    m_edited = field;
    m_typed = field->text();
    return done;
}

QString Monkey::leaveField()
{
    QWidget *focused = QApplication::focusWidget();
    if (chance(30))
        return clickAnywhere();
    if (focused && chance(50)) {
        const bool back = chance(30);
        const QString done = announce(QStringLiteral("%1 from %2").arg(back ? "Shift+Tab" : "Tab", Survey::nameOf(focused)));
        QTest::keyClick(focused, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return done;
    }
    QLineEdit *field = any(fieldsAtHand());
    if (!field)
        return clickButton();
    const int x = below(qMax(1, field->width()));
    const QString done = announce(QStringLiteral("click from %1 into %2").arg(Survey::nameOf(focused), Survey::nameOf(field)));
    activate(field->window());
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
    activate(window);
    answerPrinterDialog();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    GuiTest::answerNextModal(nullptr);
    return done + m_printerAnswer;
}

QString Monkey::clickButton()
{
    QAbstractButton *button = any(buttonsAtHand());
    if (!button)
        return QStringLiteral("nothing to click");
    answerPrinterDialog();
    const QString done = announce(QStringLiteral("click %1 \"%2\"").arg(Survey::nameOf(button), button->text()));
    activate(button->window());
    QTest::mouseClick(button, Qt::LeftButton);
    GuiTest::answerNextModal(nullptr);
    return done + m_printerAnswer;
}

QString Monkey::pressKey()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return clickButton();
    const Key &key = Keys[below(int(std::size(Keys)))];
    if (key.key == Qt::Key_V)
        QApplication::clipboard()->setText(m_texts.pick(focused->objectName()));
    answerPrinterDialog();
    const QString done = announce(QStringLiteral("key %1 in %2").arg(QString::fromLatin1(key.name), Survey::nameOf(focused)));
    QTest::keyClick(focused, key.key, key.modifiers);
    GuiTest::answerNextModal(nullptr);
    if (auto *field = qobject_cast<QLineEdit *>(focused)) {
        m_edited = field;
        m_typed = field->text();
    }
    return done + m_printerAnswer;
}

QString Monkey::pickGridRow()
{
    QAbstractItemView *grid = any(Survey::grids());
    if (!grid)
        return clickButton();
    const QAbstractItemModel *model = grid->model();
    const QModelIndex cell = model->index(below(model->rowCount()), below(qMax(1, model->columnCount())));
    const QString done = announce(QStringLiteral("pick row %1 of %2").arg(cell.row()).arg(Survey::nameOf(grid)));
    activate(grid->window());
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
    activate(m_main.get());
    QTest::mouseClick(m_main->findChild<QAbstractButton *>(QStringLiteral("ende")), Qt::LeftButton);
    return done;
}

// Stands in for the value entry dialogs: puts a base value on the job
// sheet as their OK does, with its label.
QString Monkey::enterBaseValue()
{
    const auto &value = BaseValues[below(int(std::size(BaseValues)))];
    const QString field = QString::fromLatin1(value.field);
    const QString text = chance(85) ? m_texts.plausible(field) : m_texts.pick(field);
    const QString done = announce(QStringLiteral("enter %1 as %2").arg(shown(text), field));
    m_main->setText(field, text);
    m_main->setShown(QString::fromLatin1(value.label), true);
    m_edited = m_main->findChild<QLineEdit *>(field);
    m_typed = text;
    return done;
}

// Whatever the next action opens as a modal dialog gets an answer: the
// printer dialog is mostly cancelled and now and then told to print into a
// PDF file; any other modal dialog is a fault, noted and closed.
void Monkey::answerPrinterDialog()
{
    m_printerAnswer.clear();
    const bool print = chance(15);
    const QString file = QDir(m_pdfDir).filePath(QStringLiteral("sheet-%1.pdf").arg(m_printed));
    GuiTest::answerNextModal([this, print, file](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog) {
            m_strayModal = modal->windowTitle();
            modal->close();
            return;
        }
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (print && fileName && fileName->isEnabled()) {
            fileName->setText(file);
            m_pdf = file;
            ++m_printed;
            m_printerAnswer = QStringLiteral(", printed to ") + file;
            dialog->accept();
        } else {
            m_printerAnswer = QStringLiteral(", printer dialog cancelled");
            dialog->reject();
        }
    });
}
