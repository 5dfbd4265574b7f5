/*
 * Drives the main window through a job with simulated clicks and keys, and at each stage gathers
 * the texts of the visible windows and the texts too large for their place. walk leads the way,
 * collect reads the windows, and both add to the same map and list, which the caller owns. A map
 * key is the widget's path and the kind of text, so a later look replaces the text an earlier one
 * found there. The steps of the job build on each other and cannot be reordered freely. toLines
 * and fromLines turn the map into text and back.
 */
#include "windowtexts.h"

#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "guitest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace WindowTexts {

namespace {

// A child's name on its path: its object name, else its class; a number when
// siblings share it.
QString step(const QWidget *widget)
{
    const QObject *parent = widget->parent();
    const auto nameOf = [](const QObject *o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    };
    // Three unnamed QLabel siblings become QLabel#0, QLabel#1 and QLabel#2, in the order of the
    // parent's children; a lone one stays QLabel. Adding a second sibling of the same name
    // therefore also changes the key of the first.
    const QString name = nameOf(widget);
    int before = 0, same = 0;
    if (parent) {
        for (const QObject *sibling : parent->children()) {
            // Layouts and other children that are no widgets do not take part in the numbering.
            if (!sibling->isWidgetType() || nameOf(sibling) != name)
                continue;
            // The count so far is the widget's own number; the loop goes on because the total
            // decides whether a number is shown at all.
            if (sibling == widget)
                before = same;
            ++same;
        }
    }
    return same > 1 ? name + QLatin1Char('#') + QString::number(before) : name;
}

// Climbs from the widget to the window it stands in and stops there, so the path of a dialog owned
// by another window begins with the dialog's own name.
QString pathOf(const QWidget *widget)
{
    QStringList steps;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        steps.prepend(step(w));
    return steps.join(QLatin1Char('/'));
}

// Sizes are width by height: a text of 60 by 16 in a room of 40 by 20 ends in "needs 60x16, has
// 40x20".
QString cutOffLine(const QWidget *widget, const QString &text, QSize needed, QSize room)
{
    return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
        .arg(pathOf(widget), text)
        .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
}

// A label's text within its contents, wrapped where the label wraps.
void checkLabel(const QLabel *label, QStringList &cutOff)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // With word wrap a long text grows downwards within the room's width, so it usually shows up
    // as too high; only a word that cannot be broken makes it too wide.
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        cutOff << cutOffLine(label, label->text(), needed.size(), room.size());
}

// The program's command buttons wrap their caption under the picture, which
// keeps at least a third of the button's height.
void checkCommandButton(const CommandButton *button, QStringList &cutOff)
{
    // A button 60 high gets a margin of 3 and one 30 high the minimum of 2, since 30 / 20 is 1 in
    // whole numbers.
    const int margin = qMax(2, button->height() / 20);
    const QRect room = button->rect().adjusted(margin, margin, -margin, -margin);
    const QRect needed = button->fontMetrics().boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, button->text());
    // At a height of 60 the room is 54 high, of which a button with a picture leaves 36 for the
    // caption.
    const int height = button->hasPicture() ? room.height() * 2 / 3 : room.height();
    if (needed.width() > room.width() || needed.height() > height)
        cutOff << cutOffLine(button, button->text(), needed.size(), QSize(room.width(), height));
}

// For buttons that are no CommandButton: the caption counts as a single line with the width of one
// space on either side. A text 50 wide with spaces of 4 needs 58.
void checkButton(const QAbstractButton *button, QStringList &cutOff)
{
    const QFontMetrics metrics = button->fontMetrics();
    const QSize needed(metrics.horizontalAdvance(button->text()) + metrics.horizontalAdvance(QLatin1Char(' ')) * 2,
                       metrics.height());
    const QSize room = qobject_cast<const QPushButton *>(button) ? button->size() : button->sizeHint();
    if (needed.width() > room.width() || needed.height() > button->height())
        cutOff << cutOffLine(button, button->text(), needed, button->size());
}

// Records the texts of one widget, without its children, and checks the fit where the kind of
// widget has a check. The first cast that matches decides, so CommandButton has to be asked before
// the general QAbstractButton, or its wrapped caption would be measured as one line.
void collectWidget(QWidget *widget, Shown &shown, QStringList &cutOff)
{
    const QString where = pathOf(widget) + QLatin1Char(' ');
    const auto add = [&](const char *kind, const QString &text) {
        // Empty texts leave no entry, so a tooltip that is not set does not appear in the record.
        if (!text.isEmpty())
            shown.insert(where + QLatin1String(kind), text);
    };
    if (widget->isWindow())
        add("title", widget->windowTitle());
    add("tooltip", widget->toolTip());
    add("name", widget->accessibleName());
    // Limits only the fit checks: the texts of a hidden child are still recorded, but its size may
    // not have been laid out yet.
    const bool visible = widget->isVisible();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        add("text", label->text());
        if (visible && !label->text().isEmpty())
            checkLabel(label, cutOff);
    } else if (auto *command = qobject_cast<CommandButton *>(widget)) {
        add("text", command->text());
        if (visible)
            checkCommandButton(command, cutOff);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        add("text", button->text());
        if (visible && !button->text().isEmpty())
            checkButton(button, cutOff);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        add("text", group->title());
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        add("placeholder", edit->placeholderText());
    } else if (auto *notice = qobject_cast<QPlainTextEdit *>(widget)) {
        add("text", notice->toPlainText());
        // A scroll bar with a maximum above 0 has somewhere to scroll to, so part of the text lies
        // outside the view.
        if (visible && notice->verticalScrollBar()->maximum() > 0)
            cutOff << pathOf(notice) + QStringLiteral(": \"%1\" needs scrolling").arg(notice->toPlainText());
    } else if (auto *grid = qobject_cast<QTableView *>(widget)) {
        const QHeaderView *header = grid->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
            // Inserted directly and not through add, so a visible column with an empty heading is
            // recorded as well.
            shown.insert(where + QStringLiteral("heading%1").arg(column), heading);
            // A heading over several lines needs the width of its widest.
            int needed = 0;
            for (const QString &line : heading.split(u'\n'))
                needed = qMax(needed, header->fontMetrics().horizontalAdvance(line) + 8);
            // Only the width is checked here, hence the heights of 0 in the line.
            if (visible && needed > header->sectionSize(column))
                cutOff << cutOffLine(grid, heading, QSize(needed, 0), QSize(header->sectionSize(column), 0));
        }
    }
}

} // namespace

void collect(Shown &shown, QStringList &cutOff)
{
    // Lets pending events such as layout and show requests run first, so that sizes and visibility
    // are up to date.
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        collectWidget(top, shown, cutOff);
        // The search goes through all levels. A dialog that has another window as its parent is
        // met here and again as a top-level window; its path is the same both times, so the map
        // keeps one entry for each text.
        for (QWidget *child : top->findChildren<QWidget *>()) {
            // Qt's own insides (scroll bars, viewports, header views) carry no text of the program.
            if (child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            collectWidget(child, shown, cutOff);
        }
    }
    // Drops the lines of widgets met twice, and those repeated from earlier looks, as the list is
    // shared by the whole walk.
    cutOff.removeDuplicates();
}

namespace {

// Gives null for a null window as well as for an unknown name, so the result of openWindow can be
// passed on unchecked.
QAbstractButton *command(QWidget *window, const char *name)
{
    return window ? window->findChild<QAbstractButton *>(QString::fromLatin1(name)) : nullptr;
}

// A missing button is only warned about and the walk goes on; its texts are then absent from the
// record.
void click(QWidget *window, const char *name)
{
    if (QAbstractButton *button = command(window, name))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        qWarning("no command %s on %s", name, qPrintable(window ? window->objectName() : QString()));
}

// Clicks into a field of the window and types, replacing its text.
void enter(QWidget *window, const char *name, const QString &typed)
{
    Field *box = window ? window->findChild<Field *>(QString::fromLatin1(name)) : nullptr;
    if (!box) {
        qWarning("no field %s", name);
        return;
    }
    // The click comes before the typing so that the field has the focus, as with an operator;
    // selectAll then lets the first key replace the old value.
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, typed);
}

// Finds a visible top-level window by its object name and brings it to the front. It returns the
// window even if it does not become active in time, after a warning, and null if none is open.
QWidget *openWindow(const char *name)
{
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String(name)) {
            // The operator works in the window in front.
            top->activateWindow();
            if (!QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }))
                qWarning("window %s does not become active", name);
            return top;
        }
    }
    qWarning("window %s is not open", name);
    return nullptr;
}

// A snapshot that otherCommands takes before a click and compares with the state after it.
QList<QWidget *> openWindows()
{
    QList<QWidget *> open;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            open.append(top);
    }
    return open;
}

// The main window's commands beyond the job above, NEW and END apart: each
// is pressed, what it opens is read and closed again. A modal dialog it asks
// (a file or printer dialog, Qt's own) is cancelled.
template <typename Look>
void otherCommands(Eingang &main, const Look &look)
{
    // The commands walk presses itself, and the two left out. A command added to the job in walk
    // belongs here too, or it would be pressed a second time.
    static const QSet<QString> walked{
        QStringLiteral("material"), QStringLiteral("maschine"), QStringLiteral("rolle"),
        QStringLiteral("werkzeug"), QStringLiteral("zustellung"), QStringLiteral("wendel"),
        QStringLiteral("radius"), QStringLiteral("Command2"), QStringLiteral("messwert"),
        QStringLiteral("ende"), QStringLiteral("Command1"),
    };
    for (CommandButton *button : main.findChildren<CommandButton *>()) {
        if (walked.contains(button->objectName()))
            continue;
        const QList<QWidget *> before = openWindows();
        // Set before the click, because a dialog that runs its own event loop would keep
        // mouseClick from returning until it is answered.
        GuiTest::answerNextModal([](QWidget *modal) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        GuiTest::answerNextModal(nullptr);
        look();
        for (QWidget *top : openWindows()) {
            // Windows that were open before the click, such as the print window, stay open.
            if (!before.contains(top))
                top->close();
        }
    }
}

} // namespace

// With ARCOVAN_SHOTS set to a folder, each look also keeps a picture of the
// whole screen there (run on a real display, under xvfb-run).
static void keepScreen()
{
    // Counts over the whole process, so a second walk continues the numbers; the first picture is
    // 01.png.
    static int shot = 0;
    const QString folder = qEnvironmentVariable("ARCOVAN_SHOTS");
    // Returns before the wait, so a run without pictures is not slowed down.
    if (folder.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    QTest::qWait(200);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/%2.png").arg(folder).arg(++shot, 2, 10, QLatin1Char('0')));
}

// Warnings stand in for failures here: a window or command not found does not end the walk, so the
// caller has to judge by the collected texts.
void walk(Eingang &main, Shown &shown, QStringList &cutOff)
{
    const auto look = [&] {
        collect(shown, cutOff);
        keepScreen();
    };
    main.activateWindow();
    look();
    // The descent on an empty sheet: the notice dialog.
    click(&main, "zustellung");
    look();
    click(openWindow("hinweis"), "Command1");

    // The entry dialogs, each with its value.
    const struct { const char *command, *window; QStringList entries; } dialogs[] = {
        {"material", "frmm", {QStringLiteral("material=20")}},
        {"maschine", "frmmas", {QStringLiteral("maschine=400")}},
        {"rolle", "frmrol", {QStringLiteral("rolle=50")}},
        {"werkzeug", "frmwkz", {QStringLiteral("bruecke=200"), QStringLiteral("abzug=5")}},
    };
    for (const auto &dialog : dialogs) {
        click(&main, dialog.command);
        QWidget *window = openWindow(dialog.window);
        look();
        // Only a dialog that has this button takes the detour; for the others command gives null.
        if (QAbstractButton *materials = command(window, "werkstoffe")) {
            // The materials dialog of the material dialog: read and closed again.
            QTest::mouseClick(materials, Qt::LeftButton);
            if (QWidget *table = openWindow("frmwerkstoff")) {
                look();
                table->close();
            }
            // Brings the entry dialog to the front again after the materials dialog was active.
            window = openWindow(dialog.window);
        }
        // "bruecke=200" is split at the equals sign into the field's name and the text to type.
        for (const QString &entry : dialog.entries)
            enter(window, qPrintable(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        click(window, "Command1");
    }

    // The bend radius dialog on its own, then the spiral road to it.
    click(&main, "zustellung");
    look();
    enter(openWindow("frmradius"), "radius", QStringLiteral("800"));
    click(openWindow("frmradius"), "Command1");
    click(&main, "wendel");
    QWidget *spiral = openWindow("FRMWENDEL");
    // Radius, rotation, height, step width, step height by Tab from the
    // radius; the number of steps, then OK.
    for (const char *typed : {"1000", "", "3000", "250", ""}) {
        // Asked anew in each round, as Tab has moved the focus. This relies on openWindow having
        // made the spiral window active and on the dialog's tab order.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClicks(focus, QString::fromLatin1(typed));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15"));
    look();
    click(spiral, "Command1");
    look();
    click(openWindow("frmradius"), "Command1");

    // The value to measure, a trial bend's reading and its correction.
    click(&main, "messwert");
    enter(&main, "txtmw", QStringLiteral("40"));
    click(&main, "radius");
    look();

    // The print window, filled when its order field takes the focus.
    click(&main, "Command2");
    enter(openWindow("frmdruck"), "auftrag", QStringLiteral("4711"));
    look();

    // Comes last, so that whatever these commands change cannot disturb the steps of the job
    // above.
    otherCommands(main, look);
}

// The map is sorted by key, so equal maps give equal text, whatever order the windows were read
// in.
QString toLines(const Shown &shown)
{
    QString lines;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        QString text = it.value();
        // Backslashes are doubled first; the other way round, the backslash written for a line
        // break would be doubled too.
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        lines += it.key() + QLatin1Char('\t') + text + QLatin1Char('\n');
    }
    return lines;
}

// Undoes toLines. If a key appears twice, the later line wins.
Shown fromLines(const QString &lines)
{
    Shown shown;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Takes everything after the first tab, so tabs within the text itself are kept.
        QString text = line.section(QLatin1Char('\t'), 1);
        QString plain;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\\' && i + 1 < text.size()) {
                // The condition moves i on to the escaped character before either branch is taken:
                // n becomes a line break, any other character stands for itself. A backslash at
                // the very end is kept as it is.
                plain += text[++i] == u'n' ? QChar(u'\n') : text[i];
                continue;
            }
            plain += text[i];
        }
        shown.insert(line.section(QLatin1Char('\t'), 0, 0), plain);
    }
    return shown;
}

} // namespace WindowTexts
