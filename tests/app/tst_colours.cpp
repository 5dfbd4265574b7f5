/*
 * Checks window colours by drawing the real windows and reading one pixel for each data row. A row
 * names a window, a box in it (or none) and the expected colour; open() brings that window up from
 * the main window, shownColour() reads the pixel, and the test compares the two. Qt Test runs init
 * and cleanup around each row, so a row starts with a new main window and nothing entered by the
 * row before. Windows, boxes and buttons are found by object name, so renaming one breaks its
 * rows.
 */
#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "guitest.h"
#include "look.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTableView>

// The colours the operator sees: each window's background and what the
// inside of each text box shows, read from the pixels of the drawn window.
class TestColours : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxesShowTheirColours_data();
    void boxesShowTheirColours();

private:
    QWidget *open(const QString &window);

    // A QPointer turns null if the window is destroyed elsewhere, so the delete in cleanup cannot
    // hit it twice.
    QPointer<Eingang> m_window;
};

namespace {

// The colour expected in the boxes that the rows call ordinary.
const QColor SystemBase{0xFF, 0xFF, 0xFF};

// The colour inside a box: a point on its left, away from its border and
// from right-aligned or centred text; the window itself at its top left.
QColor shownColour(QWidget *window, QWidget *box)
{
    // The whole window is drawn, not the box alone, so the pixel is what appears at that place
    // with everything behind it.
    const QImage image = window->grab().toImage();
    // mapTo needs the window to be an ancestor of the box. For a box 24 high the point is (4, 12)
    // in the box, then moved to the window's coordinates.
    const QPoint point = box ? box->mapTo(window, QPoint(4, box->height() / 2)) : QPoint(2, 2);
    // The image counts device pixels: at a ratio of 2 the point (2, 2) is read at (4, 4).
    return image.pixelColor(point * image.devicePixelRatio());
}

} // namespace

void TestColours::init()
{
    enterTemporaryDir();
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestColours::cleanup()
{
    // The window goes before the temporary directory is left, the reverse of the order in init.
    delete m_window;
    leaveTemporaryDir();
}

// Returns the visible window with this object name, or nullptr when it did not come up, which the
// test reports as a failure.
QWidget *TestColours::open(const QString &window)
{
    if (window == QStringLiteral("Eingang")) {
        // The boxes that start hidden, shown as a full job shows them.
        for (const char *name : {"txtar", "txtmw", "KWG", "kwl", "rl"})
            m_window->setShown(QString::fromLatin1(name), true);
        return m_window;
    }
    // Fields filled before any other window is asked for; the main window's own rows have returned
    // above without them.
    m_window->setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    m_window->setText(QStringLiteral("txtmas"), QStringLiteral("400"));
    m_window->setText(QStringLiteral("txtrolle"), QStringLiteral("50"));
    // Window name to the button that opens it. The comparison is exact, so the upper case of
    // FRMWENDEL matters.
    const struct { const char *window, *button; } buttons[] = {
        {"frmm", "material"}, {"frmmas", "maschine"}, {"frmrol", "rolle"}, {"frmwkz", "werkzeug"},
        {"frmradius", "zustellung"}, {"FRMWENDEL", "wendel"}, {"frmdruck", "Command2"},
    };
    // The notice has no button of its own: it is provoked by asking for the bend radius with the
    // material field emptied. As "hinweis" is not in the list above, the loop below then clicks
    // nothing.
    if (window == QStringLiteral("hinweis")) {
        m_window->setText(QStringLiteral("txtmat"), QString());
        QTest::mouseClick(m_window->findChild<CommandButton *>(QStringLiteral("zustellung")), Qt::LeftButton);
    }
    for (const auto &entry : buttons) {
        if (window == QLatin1String(entry.window))
            QTest::mouseClick(m_window->findChild<CommandButton *>(QString::fromLatin1(entry.button)), Qt::LeftButton);
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window && top->isVisible()) {
            // All rows of the bend radius dialog, its background included, are therefore read in
            // spiral mode.
            if (auto *dialog = qobject_cast<FrmRadius *>(top))
                dialog->setSpiralMode(QStringLiteral("1000"));
            // A window that is not exposed in time counts as not opened, so the row fails here and
            // not with a misleading colour.
            return QTest::qWaitForWindowExposed(top) ? top : nullptr;
        }
    }
    return nullptr;
}

void TestColours::boxesShowTheirColours_data()
{
    // The column names must match the QFETCH names in the test, and each row must give its values
    // in this order and with these types.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box"); // empty: the window's own background
    QTest::addColumn<QColor>("colour");

    QTest::newRow("main window") << "Eingang" << "" << Look::blue;
    // One row for each box, with the box in its name, as in "main window, txtdz in the group's
    // colour", so a failure tells which box it was.
    for (const char *plain : {"txtmat", "txtabzug", "txtradius", "txtdz", "txts", "txtzuko", "KWG", "kwl", "rl"})
        QTest::addRow("main window, %s in the group's colour", plain) << "Eingang" << plain << Look::lightBlue;
    QTest::newRow("main window, txtar an ordinary box") << "Eingang" << "txtar" << SystemBase;
    QTest::newRow("main window, txtmw an ordinary box") << "Eingang" << "txtmw" << SystemBase;

    QTest::newRow("notice window") << "hinweis" << "" << Look::lightRed;
    QTest::newRow("notice window, its text box") << "hinweis" << "hinweis" << SystemBase;

    QTest::newRow("bend radius dialog") << "frmradius" << "" << Look::mediumBlue;
    QTest::newRow("bend radius dialog, radius") << "frmradius" << "radius" << SystemBase;
    QTest::newRow("bend radius dialog, wr") << "frmradius" << "wr" << Look::paleYellow;

    QTest::newRow("spiral window") << "FRMWENDEL" << "" << Look::mediumBlue;
    for (const char *input : {"R", "uw", "gh", "abr", "sh", "ast", "KWG"})
        QTest::addRow("spiral window, %s an ordinary box", input) << "FRMWENDEL" << input << SystemBase;
    // Results blend into the window, while the inputs above stand out in white.
    for (const char *result : {"s", "stw", "KWL"})
        QTest::addRow("spiral window, %s in the window's colour", result) << "FRMWENDEL" << result << Look::mediumBlue;

    QTest::newRow("material dialog") << "frmm" << "" << Look::mediumBlue;
    QTest::newRow("material dialog, material") << "frmm" << "material" << SystemBase;
    QTest::newRow("machine dialog, maschine") << "frmmas" << "maschine" << SystemBase;
    QTest::newRow("machine dialog, its grid") << "frmmas" << "DataGrid1" << SystemBase;
    QTest::newRow("roll dialog, rolle") << "frmrol" << "rolle" << SystemBase;
    QTest::newRow("gauge dialog, bruecke") << "frmwkz" << "bruecke" << SystemBase;
    QTest::newRow("gauge dialog, abzug") << "frmwkz" << "abzug" << SystemBase;

    QTest::newRow("print window") << "frmdruck" << "" << Look::lightBlue;
    QTest::newRow("print window, auftrag an ordinary box") << "frmdruck" << "auftrag" << SystemBase;
    for (const char *value : {"material", "radius", "spiralrd", "zustellung", "abzug"})
        QTest::addRow("print window, %s in the window's colour", value) << "frmdruck" << value << Look::lightBlue;
}

void TestColours::boxesShowTheirColours()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QColor, colour);

    QWidget *shown = open(window);
    QVERIFY2(shown, qPrintable(window));
    QWidget *inside = nullptr;
    if (!box.isEmpty()) {
        // Searched inside the opened window only, since names repeat: KWG is light blue in the
        // main window and white in the spiral window.
        inside = shown->findChild<QWidget *>(box);
        // A hidden box is not drawn, and the pixel would show what lies behind it.
        QVERIFY2(inside && inside->isVisible(), qPrintable(box));
        // The cells are drawn in the grid's viewport; a point at the left edge of the view itself
        // could fall on its frame or row header.
        if (auto *grid = qobject_cast<QTableView *>(inside))
            inside = grid->viewport();
    }
    // Compared as text such as "#ffffff", which leaves out alpha and makes a failure readable.
    QCOMPARE(shownColour(shown, inside).name(), colour.name());
}

ARCOVAN_GUI_TEST_MAIN(TestColours)
#include "tst_colours.moc"
