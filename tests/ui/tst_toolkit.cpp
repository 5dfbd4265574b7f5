#include "commandbutton.h"
#include "designlayout.h"
#include "field.h"
#include "guitest.h"
#include "secondarywindow.h"
#include "windowslot.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>

// The window toolkit the program's windows are built on.
class TestToolkit : public GuiTestCase
{
    Q_OBJECT

private slots:
    void fieldNotifiesEveryWrite();
    void fieldSelectsAllOnFocus_data();
    void fieldSelectsAllOnFocus();
    void clickOnUnfocusedButtonOrder();
    void windowSlotKeepsOneWindow();
    void secondaryWindowRefusesWindowManagerClose();
    void fixedPlaceFollowsMainWindow();
    void fixedPlaceKeepsTheWindowOnScreen_data();
    void fixedPlaceKeepsTheWindowOnScreen();
    void designLayoutConvertsTwips();
    void designLayoutGivesOutFreeSpace_data();
    void designLayoutGivesOutFreeSpace();
};

void TestToolkit::fieldNotifiesEveryWrite()
{
    Field field;
    QSignalSpy changed(&field, &Field::changed);
    field.setText(QStringLiteral("12"));
    field.setText(QStringLiteral("12")); // the same text notifies too
    field.clear();
    QCOMPARE(changed.count(), 3);

    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("34"));
    QCOMPARE(changed.count(), 5);
    QCOMPARE(field.text(), QStringLiteral("34"));
}

void TestToolkit::fieldSelectsAllOnFocus_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("by Tab") << false;
    QTest::newRow("by a click") << true;
}

void TestToolkit::fieldSelectsAllOnFocus()
{
    QFETCH(bool, byClick);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new Field(QStringLiteral("first"), &window);
    auto *second = new Field(QStringLiteral("rolle"), &window);
    second->setSelectAllOnFocus(true);
    second->setText(QStringLiteral("150"));
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    first->setFocus();
    if (byClick)
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    else
        QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    QCOMPARE(second->selectedText(), QStringLiteral("150"));
    QTest::keyClicks(second, QStringLiteral("42"));
    QCOMPARE(second->text(), QStringLiteral("42"));
}

void TestToolkit::clickOnUnfocusedButtonOrder()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new Field(QStringLiteral("ast"), &window);
    auto *button = new CommandButton(QStringLiteral("Command1"), QStringLiteral("OK"), &window);
    layout->addWidget(field);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    QVERIFY(field->hasFocus());

    QStringList events;
    connect(field, &Field::focusLeft, this, [&] { events << QStringLiteral("field left"); });
    connect(button, &CommandButton::focusEntered, this, [&] { events << QStringLiteral("button entered"); });
    connect(button, &QPushButton::clicked, this, [&] { events << QStringLiteral("clicked"); });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(events, (QStringList{QStringLiteral("field left"), QStringLiteral("button entered"), QStringLiteral("clicked")}));

    // A click while the button has the focus is only a click.
    events.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(events, QStringList{QStringLiteral("clicked")});
}

void TestToolkit::windowSlotKeepsOneWindow()
{
    QWidget main;
    main.show();
    WindowSlot<SecondaryWindow> slot;
    int made = 0;
    const auto make = [&] {
        ++made;
        return new SecondaryWindow(QStringLiteral("frmm"), QStringLiteral("MATERIAL"), &main);
    };
    SecondaryWindow *first = slot.open(make);
    QCOMPARE(slot.open(make), first);
    QCOMPARE(made, 1);
    QPointer<SecondaryWindow> closed = first;
    slot.close();
    QCOMPARE(slot.get(), nullptr); // at once, before the window is deleted
    SecondaryWindow *second = slot.open(make);
    QCOMPARE(made, 2);
    QVERIFY(second != nullptr && second != first);
    QTRY_VERIFY(closed.isNull()); // the closed window is destroyed
}

void TestToolkit::secondaryWindowRefusesWindowManagerClose()
{
    QWidget main;
    struct Probe : SecondaryWindow
    {
        using SecondaryWindow::SecondaryWindow;
        using SecondaryWindow::closeEvent;
    };
    auto *window = new Probe(QStringLiteral("frmradius"), QStringLiteral("BEND RADIUS"), &main);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A close from the window manager (its close box, Alt+F4) is spontaneous.
    QCloseEvent fromWindowManager;
    QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
    window->closeEvent(&fromWindowManager);
    QVERIFY(!fromWindowManager.isAccepted());
    QVERIFY(window->isVisible());
    QVERIFY(!window->isClosing());
    QVERIFY(window->close());
    QVERIFY(window->isClosing());
}

void TestToolkit::fixedPlaceFollowsMainWindow()
{
    QWidget main;
    main.move(100, 50);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *window = new SecondaryWindow(QStringLiteral("hinweis"), QStringLiteral("ATTENTION"), &main);
    window->setFixedPlace(QPoint(30, 20));
    window->show();
    const QPoint wanted = main.mapToGlobal(QPoint(30, 20));
    QCOMPARE(window->pos(), wanted);
    window->move(wanted + QPoint(200, 200)); // the operator drags it away
    QCOMPARE(window->pos(), wanted);
    window->close();
}

void TestToolkit::fixedPlaceKeepsTheWindowOnScreen_data()
{
    QTest::addColumn<QPoint>("fromEdge"); // the main window's place from the screen's bottom right
    QTest::addColumn<bool>("pastRight");
    QTest::addColumn<bool>("pastBottom");
    QTest::newRow("room enough") << QPoint(-400, -300) << false << false;
    QTest::newRow("50 pixels past the right edge") << QPoint(-280, -300) << true << false;
    QTest::newRow("past the bottom edge") << QPoint(-400, -200) << false << true;
    QTest::newRow("past the right and the bottom edge") << QPoint(-200, -200) << true << true;
}

// A window whose place over the main window runs past the screen stands at
// the edge it would pass instead, whole; one that fits keeps its place.
void TestToolkit::fixedPlaceKeepsTheWindowOnScreen()
{
    QFETCH(QPoint, fromEdge);
    QFETCH(bool, pastRight);
    QFETCH(bool, pastBottom);
    QWidget main;
    main.resize(100, 100);
    const QRect area = main.screen()->availableGeometry();
    main.move(area.topLeft() + QPoint(area.width(), area.height()) + fromEdge);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *window = new SecondaryWindow(QStringLiteral("frmmas"), QStringLiteral("machine"), &main);
    window->resize(300, 240);
    window->setFixedPlace(QPoint(30, 20));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint wanted = main.mapToGlobal(QPoint(30, 20));
    const QRect frame = window->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    if (pastRight)
        QCOMPARE(frame.right(), area.right());
    else
        QCOMPARE(window->x(), wanted.x());
    if (pastBottom)
        QCOMPARE(frame.bottom(), area.bottom());
    else
        QCOMPARE(window->y(), wanted.y());
    // Dragged away, it comes back to the same place; grown taller while
    // open, it stays whole.
    const QPoint place = window->pos();
    window->move(place + QPoint(200, 200));
    QCOMPARE(window->pos(), place);
    window->resize(300, 340);
    QTRY_VERIFY(area.contains(window->frameGeometry()));
    window->close();
}

void TestToolkit::designLayoutConvertsTwips()
{
    QWidget window;
    DesignLayout layout(&window);
    const qreal dpi = window.logicalDpiY();
    QCOMPARE(layout.pixels(1440), qRound(dpi));
    auto *a = new QWidget(&window);
    auto *b = new QWidget(&window);
    QFont font = b->font();
    font.setPointSizeF(12);
    b->setFont(font);
    layout.place(a, 0, 0, 1575, 1335);
    layout.place(b, 1575, 0, 1575, 1335);
    QCOMPARE(a->geometry().right() + 1, b->geometry().left()); // touching controls still touch
    layout.setScale(2.0);
    QCOMPARE(b->x(), layout.pixels(1575));
    QCOMPARE(b->font().pointSizeF(), 24.0);
    QCOMPARE(layout.pixels(1440), qRound(2 * dpi));
    // Placed anew, taller, at that scale: the font stays at twice its design
    // size, and a later scale still moves it as one control.
    layout.replace(b, 1575, 0, 1575, 2670);
    layout.replace(b, 1575, 0, 1575, 2670);
    QCOMPARE(b->font().pointSizeF(), 24.0);
    QCOMPARE(b->height(), layout.pixels(2670));
    layout.setScale(1.0);
    QCOMPARE(b->font().pointSizeF(), 12.0);
    QCOMPARE(b->height(), layout.pixels(2670));
    layout.setScale(2.0);

    // A window opened over a scaled main window starts at its scale.
    window.setProperty(DesignLayout::ScaleProperty, 1.5);
    QWidget dialog(&window, Qt::Window);
    DesignLayout dialogLayout(&dialog);
    QCOMPARE(dialogLayout.scale(), 1.5);
    QCOMPARE(dialogLayout.pixels(1440), qRound(1.5 * dpi));
}

void TestToolkit::designLayoutGivesOutFreeSpace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("band"); // false: no widening band, the content is centred

    for (const bool band : {true, false}) {
        const char *how = band ? "widened" : "centred";
        QTest::addRow("%s, the design's shape, 1.5 times", how) << QSize(1188, 780) << band;
        QTest::addRow("%s, 1024 x 768", how) << QSize(1024, 768) << band;
        QTest::addRow("%s, 1920 x 1080", how) << QSize(1920, 1080) << band;
        QTest::addRow("%s, 3440 x 1440", how) << QSize(3440, 1440) << band;
        QTest::addRow("%s, smaller than the design", how) << QSize(500, 300) << band;
    }
}

// Anything placed through the layout, nested in a group or not, keeps its
// order and stays apart from its neighbours at any size: the controls of a
// main window and three placed later at free places of its design.
void TestToolkit::designLayoutGivesOutFreeSpace()
{
    QFETCH(QSize, size);
    QFETCH(bool, band);

    QWidget window;
    // Sizes as on a screen of 96 DPI, where the design is 792 x 520.
    const qreal dpi = window.logicalDpiY();
    DesignLayout layout(&window);
    if (band)
        layout.setWideningBand(0, 8520);
    const struct { int left, top, width, height; } outer[] = {
        {120, 120, 1575, 1335}, {1695, 120, 1575, 1335},  // buttons of a top row
        {6540, 120, 1950, 600}, {6540, 855, 1950, 600},   // two small buttons placed later
        {8610, 120, 1575, 1335}, {10185, 120, 1575, 1335}, // the command column
        {10185, 4245, 1575, 735},                          // and one right of NEW
        {120, 1575, 3840, 2640}, {4080, 1575, 4440, 5000}, // two groups
    };
    QList<QWidget *> placed;
    for (const auto &r : outer) {
        placed << new QWidget(&window);
        layout.place(placed.last(), r.left, r.top, r.width, r.height);
    }
    QWidget *group = placed.last();
    QList<QWidget *> inside;
    for (int row = 0; row < 8; ++row) {
        inside << new QWidget(group) << new QWidget(group);
        layout.place(inside[2 * row], 120, 540 + 560 * row, 2520, 360);
        layout.place(inside[2 * row + 1], 2640, 540 + 560 * row, 1680, 480);
    }
    window.resize(size * dpi / 96.0);
    layout.fit(11880, 7800);

    const qreal scale = layout.scale();
    QVERIFY(scale >= 1.0);
    for (const QList<QWidget *> &surface : {placed, inside}) {
        const QRect area = surface.first()->parentWidget()->rect();
        for (qsizetype i = 0; i < surface.size(); ++i) {
            if (scale > 1.0 || window.width() >= layout.pixels(11880))
                QVERIFY2(area.contains(surface[i]->geometry()), qPrintable(QString::number(i)));
            for (qsizetype j = i + 1; j < surface.size(); ++j)
                QVERIFY2(!surface[i]->geometry().intersects(surface[j]->geometry()),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
    }
    // The top row's buttons stay alike and touch; the command column keeps
    // its shape; the nested fields keep their design size.
    QCOMPARE(placed[0]->geometry().right() + 1, placed[1]->x());
    QVERIFY(qAbs(placed[0]->width() - placed[1]->width()) <= 2);
    QVERIFY(qAbs(placed[4]->width() - layout.pixels(1575)) <= 1);
    QVERIFY(qAbs(placed[5]->height() - layout.pixels(1335)) <= 1);
    QVERIFY(qAbs(inside[1]->height() - layout.pixels(480)) <= 1);
    // The command column moved by what the window publishes.
    const QPoint shift = window.property(DesignLayout::ShiftProperty).toPoint();
    QVERIFY(qAbs(placed[4]->x() - (layout.pixels(8610) + shift.x())) <= 1);
    QVERIFY(qAbs(placed[4]->y() - (layout.pixels(120) + shift.y())) <= 1);
    QCOMPARE(window.property(DesignLayout::ScaleProperty).toReal(), scale);
    if (!band && window.width() >= layout.pixels(11880)) // centred: as much room left as right
        QVERIFY(qAbs(placed[0]->x() - (window.width() - 1 - placed[5]->geometry().right())) <= 2);
}

ARCOVAN_GUI_TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
