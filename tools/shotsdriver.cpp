// Loaded into the real program (LD_PRELOAD) by scripts/screenshots.sh, on an
// X server of the script's own: works one job through the main window as an
// operator would (a material from the materials table, machine, rolls and
// gauge, the descent with its advice, a trial bend and its correction, the
// spiral, the print window, the trial bends, the settings and the help) and
// keeps a picture of the main window or of the window in front at each step,
// cut from the screen with ImageMagick's import, into
// the folder ARCOVAN_SHOTS_DIR names; then ends the program. It links Qt
// alone: none of the program's code is in it.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

int failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
    ++failures;
}

QWidget *window(const char *name)
{
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String(name)) {
            top->activateWindow();
            if (!QTest::qWaitForWindowActive(top, 2000))
                fail(QStringLiteral("window %1 does not become active").arg(QLatin1String(name)));
            return top;
        }
    }
    fail(QStringLiteral("window %1 is not open").arg(QLatin1String(name)));
    return nullptr;
}

void click(QWidget *on, const char *name)
{
    auto *button = on ? on->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
    if (!button) {
        fail(QStringLiteral("no command %1").arg(QLatin1String(name)));
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(150);
}

// Clicks into a field and types, replacing its text.
void enter(QWidget *on, const char *name, const QString &typed)
{
    auto *box = on ? on->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
    if (!box) {
        fail(QStringLiteral("no field %1").arg(QLatin1String(name)));
        return;
    }
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, typed);
}

// The screen as the X server shows it; a window of its own: its part of
// the screen with a margin.
void shot(const QString &name, QWidget *only, int margin = 12)
{
    QTest::qWait(400);
    QStringList arguments{QStringLiteral("-window"), QStringLiteral("root")};
    if (only) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (!screen.contains(only->frameGeometry()))
            std::fprintf(stderr, "screenshots: %s runs past the screen (%d,%d %dx%d on %dx%d)\n", qPrintable(name),
                         only->frameGeometry().x(), only->frameGeometry().y(), only->frameGeometry().width(),
                         only->frameGeometry().height(), screen.width(), screen.height());
        const QRect part = only->frameGeometry().adjusted(-margin, -margin, margin, margin) & screen;
        arguments << QStringLiteral("-crop")
                  << QStringLiteral("%1x%2+%3+%4").arg(part.width()).arg(part.height()).arg(part.x()).arg(part.y())
                  << QStringLiteral("+repage");
    }
    arguments << QDir(qEnvironmentVariable("ARCOVAN_SHOTS_DIR")).filePath(name + QStringLiteral(".png"));
    if (QProcess::execute(QStringLiteral("import"), arguments) != 0)
        fail(QStringLiteral("import did not keep %1").arg(name));
}

QWidget *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("Eingang") && top->isVisible())
            return top;
    }
    return nullptr;
}

void standardInformations(QWidget *main)
{
    click(main, "material");
    QWidget *material = window("frmm");
    shot(QStringLiteral("material-dialog"), material);
    click(material, "werkstoffe");
    QWidget *materials = window("frmwerkstoff");
    shot(QStringLiteral("materials-table"), materials);
    click(materials, "Command1"); // the first material, S235 tube 40 x 3
    const struct { const char *command, *window, *field, *value, *field2, *value2; } dialogs[] = {
        {"maschine", "frmmas", "maschine", "500", nullptr, nullptr},
        {"rolle", "frmrol", "rolle", "60", nullptr, nullptr},
        {"werkzeug", "frmwkz", "bruecke", "200", "abzug", "5"},
    };
    for (const auto &d : dialogs) {
        click(main, d.command);
        QWidget *dialog = window(d.window);
        enter(dialog, d.field, QString::fromLatin1(d.value));
        if (d.field2)
            enter(dialog, d.field2, QString::fromLatin1(d.value2));
        if (d.field2)
            shot(QStringLiteral("gauge-dialog"), dialog);
        click(dialog, "Command1");
    }
}

// Eleven pieces bent before today's, in the log as the program keeps it in
// its working folder: S235 tube 40 x 3 on the same machine and rolls, six
// of an older delivery that springs back a little more than the table's
// steel, five of today's stronger one, whose trial the picture before took.
// Written in SQL, the delivery's column added where the log lacks it.
void earlierTrials()
{
    const QString name = QStringLiteral("shots");
    {
        QSqlDatabase log = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        log.setDatabaseName(QStringLiteral("trialbends.db"));
        if (!log.open()) {
            fail(QStringLiteral("the trial log does not open"));
            return;
        }
        QSqlQuery query(log);
        bool delivery = false;
        query.exec(QStringLiteral("PRAGMA table_info(trials)"));
        while (query.next())
            delivery = delivery || query.value(1).toString() == QLatin1String("delivery");
        if (!delivery)
            query.exec(QStringLiteral("ALTER TABLE trials ADD COLUMN delivery TEXT"));
        struct Piece { int daysAgo; double set; double springback; const char *delivery; };
        const Piece pieces[] = {
            {40, 700, 0.0848, "H 4711"}, {38, 1000, 0.0839, "H 4711"}, {37, 1500, 0.0851, "H 4711"},
            {33, 2000, 0.0829, "H 4711"}, {30, 1200, 0.0845, "H 4711"}, {29, 850, 0.0858, "H 4711"},
            {3, 800, 0.1318, "H 5820"}, {3, 1600, 0.1297, "H 5820"}, {2, 1100, 0.1342, "H 5820"},
            {1, 2200, 0.1305, "H 5820"}, {1, 950, 0.1331, "H 5820"},
        };
        const QDateTime now = QDateTime::currentDateTime();
        for (const Piece &piece : pieces) {
            // The centre line, 20 mm inside the sheet's radius, loses the springback.
            const double reached = 1 / (1 / (piece.set - 20) - piece.springback / 1000) + 20;
            query.prepare(QStringLiteral("INSERT INTO trials (taken, material, shaft_distance, roll_radius, "
                                         "radius_asked, radius_set, radius_achieved, material_name, delivery) "
                                         "VALUES (?, 40, 500, 60, ?, ?, ?, ?, ?)"));
            query.addBindValue(now.addDays(-piece.daysAgo).addSecs(-3600).toString(Qt::ISODateWithMs));
            query.addBindValue(piece.set);
            query.addBindValue(piece.set);
            query.addBindValue(std::round(reached));
            query.addBindValue(QStringLiteral("S235 tube 40 \u00d7 3"));
            query.addBindValue(QString::fromLatin1(piece.delivery));
            if (!query.exec())
                fail(QStringLiteral("an earlier trial was not written"));
        }
        // Today's trial stays the newest record, as it was taken last.
        query.exec(QStringLiteral("UPDATE trials SET id = (SELECT MAX(id) FROM trials) + 1 "
                                  "WHERE id = (SELECT MIN(id) FROM trials)"));
    }
    QSqlDatabase::removeDatabase(name);
}

void descentAndTrial(QWidget *main)
{
    // Today's delivery on the job sheet, where the sheet has its field.
    if (main->findChild<QLineEdit *>(QStringLiteral("txtcharge")))
        enter(main, "txtcharge", QStringLiteral("H 5820"));
    click(main, "zustellung");
    QWidget *radius = window("frmradius");
    enter(radius, "radius", QStringLiteral("1200"));
    QTest::qWait(300);
    shot(QStringLiteral("bend-radius-dialog"), radius);
    click(radius, "uebernehmen");
    click(radius, "Command1");
    shot(QStringLiteral("main-window-descent"), main, 0);
    // The piece bent and read with the gauge: 9 on the dial. The correction
    // then shows in that field the segment height, the reading less the
    // bridge's thickness typed above (5): 4, and the radius the piece came
    // to beside it.
    enter(main, "txtmw", QStringLiteral("9"));
    click(main, "radius");
    shot(QStringLiteral("main-window-correction"), main, 0);
    earlierTrials();
    click(main, "versuche");
    QWidget *trials = window("frmversuche");
    shot(QStringLiteral("trial-bends"), trials);
    click(trials, "Command1");
}

void spiral(QWidget *main)
{
    click(main, "wendel");
    QWidget *spiralWindow = window("FRMWENDEL");
    // Radius, rotation, height, step width, step height by Tab from the
    // radius; then the number of steps.
    for (const char *typed : {"1000", "", "3000", "250", ""}) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClicks(focus, QString::fromLatin1(typed));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    shot(QStringLiteral("spiral-window"), spiralWindow);
    click(spiralWindow, "Command1");
    click(window("frmradius"), "Command1");
    shot(QStringLiteral("main-window-spiral"), main, 0);
}

void otherWindows(QWidget *main)
{
    click(main, "Command2");
    QWidget *print = window("frmdruck");
    enter(print, "auftrag", QStringLiteral("K-4711"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    shot(QStringLiteral("print-window"), print);
    click(print, "Command1");
    click(main, "settings");
    QWidget *settings = window("frmsettings");
    shot(QStringLiteral("settings-window"), settings);
    click(settings, "cancel");
    click(main, "hilfe");
    QWidget *help = window("help");
    shot(QStringLiteral("help-window"), help);
    click(help, "Command1");
}

void drive()
{
    QWidget *main = mainWindow();
    if (!main || !QTest::qWaitForWindowExposed(main)) {
        QTimer::singleShot(100, qApp, &drive);
        return;
    }
    // Maximised on a screen of 1280x1024, as a window manager would have it:
    // a bare X server has none.
    main->setGeometry(QRect(QPoint(0, 0), QSize(1280, 1024)) & QGuiApplication::primaryScreen()->availableGeometry());
    QTest::qWait(500);
    click(main, "zustellung"); // nothing on the sheet yet: the notice
    QWidget *notice = window("hinweis");
    shot(QStringLiteral("notice"), notice);
    click(notice, "Command1");
    standardInformations(main);
    descentAndTrial(main);
    spiral(main);
    otherWindows(main);
    QCoreApplication::exit(failures ? 1 : 0);
}

void start()
{
    QTimer::singleShot(120000, qApp, [] {
        fail(QStringLiteral("not done in two minutes"));
        QCoreApplication::exit(4);
    });
    QMetaObject::invokeMethod(qApp, &drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
