#include "commandbutton.h"
#include "designlayout.h"
#include "eingang.h"
#include "guitest.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

// The main window on screens from 1024 x 768 to 3840 x 2160: one scale for
// text and controls, the free space used, nothing overlapping or cut off.
class TestMainWindowLayout : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fillsTheWindow_data();
    void fillsTheWindow();
    void dialogsStayOverTheCommandColumn_data();
    void dialogsStayOverTheCommandColumn();

private:
    void showEverything();

    QPointer<Eingang> m_window;
};

namespace {

// The controls of one surface: the main window's own, or a group's.
QList<QWidget *> controls(QWidget *surface)
{
    return surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

QString describe(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(widget->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Controls that stand side by side in the design: the four buttons of
// the top row.
const char *const TopRow[] = {"material", "maschine", "rolle", "werkzeug"};

} // namespace

void TestMainWindowLayout::init()
{
    enterTemporaryDir();
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindowLayout::cleanup()
{
    delete m_window;
    leaveTemporaryDir();
}

void TestMainWindowLayout::showEverything()
{
    // Every value and label of a full job, the spiral's included.
    for (QWidget *group : {m_window->findChild<QWidget *>(QStringLiteral("Frame1")),
                           m_window->findChild<QWidget *>(QStringLiteral("Frame2"))}) {
        for (QWidget *control : controls(group))
            m_window->setShown(control->objectName(), true);
    }
}

void TestMainWindowLayout::fillsTheWindow_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1280 x 1024, taller than the design") << QSize(1280, 1024);
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("1600 x 900") << QSize(1600, 900);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("1920 x 1200") << QSize(1920, 1200);
    QTest::newRow("2560 x 1080, very wide") << QSize(2560, 1080);
    QTest::newRow("2560 x 1440") << QSize(2560, 1440);
    QTest::newRow("3440 x 1440") << QSize(3440, 1440);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
}

void TestMainWindowLayout::fillsTheWindow()
{
    QFETCH(QSize, size);

    showEverything();
    m_window->resize(size);
    QTRY_COMPARE(m_window->size(), size);
    const qreal scale = m_window->property(DesignLayout::ScaleProperty).toReal();
    QVERIFY(scale >= 1.0);

    QWidget *groups[] = {m_window->findChild<QWidget *>(QStringLiteral("Frame1")),
                         m_window->findChild<QWidget *>(QStringLiteral("Frame2"))};
    for (QWidget *surface : {static_cast<QWidget *>(m_window.data()), groups[0], groups[1]}) {
        const QList<QWidget *> placed = controls(surface);
        for (QWidget *control : placed) {
            // Inside its window or group, not cut off.
            QVERIFY2(surface->rect().contains(control->geometry()), qPrintable(describe(control)));
            QVERIFY2(!control->geometry().isEmpty(), qPrintable(describe(control)));
        }
        for (qsizetype i = 0; i < placed.size(); ++i) {
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                         qPrintable(describe(placed[i]) + QStringLiteral(" overlaps ") + describe(placed[j])));
            }
        }
    }

    // One scale for every text: each font at its design size times it.
    const auto points = [](const char *name, QWidget *in) { return in->findChild<QWidget *>(QString::fromLatin1(name))->font().pointSizeF(); };
    QCOMPARE(points("txtdz", m_window), 13.8 * scale);
    QCOMPARE(points("txtradius", m_window), 12 * scale);
    QCOMPARE(points("Command1", m_window), 13.8 * scale);
    // The command buttons keep their design shape at that scale.
    const QSize button = m_window->findChild<CommandButton *>(QStringLiteral("zustellung"))->size();
    QVERIFY2(qAbs(button.width() - button.height() * 1575.0 / 1335.0) <= 2, qPrintable(describe(m_window->findChild<CommandButton *>(QStringLiteral("zustellung")))));

    // The free space is used: the content reaches the right and the
    // bottom edge but for the design's margin, or stands in the middle.
    QRect content;
    for (QWidget *control : controls(m_window))
        content |= control->geometry();
    const int margin = qCeil(120 * m_window->logicalDpiY() / 1440.0 * scale) + 2;
    QVERIFY2(m_window->width() - content.right() <= margin, qPrintable(QString::number(content.right())));
    QVERIFY2(qAbs(content.top() - (m_window->height() - 1 - content.bottom())) <= margin + 2,
             qPrintable(QStringLiteral("%1..%2").arg(content.top()).arg(content.bottom())));
    QVERIFY2(m_window->height() - (content.bottom() - content.top()) <= 2 * margin + 4
                 || m_window->width() - (content.right() - content.left()) <= 2 * margin + 4,
             "neither the width nor the height is filled");

    // The buttons of the top row stay alike and side by side.
    int right = -1;
    for (const char *name : TopRow) {
        auto *top = m_window->findChild<CommandButton *>(QString::fromLatin1(name));
        QVERIFY(right < 0 || qAbs(top->x() - right) <= 1);
        QVERIFY(qAbs(top->width() - m_window->findChild<CommandButton *>(QStringLiteral("material"))->width()) <= 2);
        right = top->geometry().right() + 1;
    }
}

void TestMainWindowLayout::dialogsStayOverTheCommandColumn_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("the design's size") << QSize();
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
}

// The notice and the dialogs stand over the command column: on a wide
// screen they move over with it.
void TestMainWindowLayout::dialogsStayOverTheCommandColumn()
{
    QFETCH(QSize, size);

    if (size.isValid()) {
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
    }
    QTest::mouseClick(m_window->findChild<CommandButton *>(QStringLiteral("zustellung")), Qt::LeftButton);
    QWidget *notice = m_window->noticeDialog();
    QVERIFY(notice);
    const QRect descent = m_window->findChild<CommandButton *>(QStringLiteral("zustellung"))->geometry();
    const QPoint place = notice->pos() - m_window->mapToGlobal(QPoint(0, 0));
    const QRect noticeRect(place, notice->size());
    QVERIFY2(QRect(QPoint(0, 0), m_window->size()).contains(noticeRect), "the notice leaves the main window");
    QVERIFY2(noticeRect.intersects(descent), "the notice is not over the command column");
    // Its right-hand part covers the command column as in the design.
    QVERIFY(noticeRect.right() >= descent.right());
}

ARCOVAN_GUI_TEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
