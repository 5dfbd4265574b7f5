/*
 * Checks that the two drawings of the main window stand in their places, repaint when a field
 * changes and show the bend once a radius is entered. init() builds a fresh window for each test
 * and each data row and cleanup() deletes it, so no field carries over. Repaints are counted by an
 * event filter; the bend is recognised by counting pixels of one colour in a grabbed image.
 */
#include "commandbutton.h"
#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "gaugedrawing.h"
#include "guitest.h"
#include "setupdrawing.h"
#include "sketch.h"

#include <QEvent>
#include <QImage>
#include <QLocale>
#include <QPointer>

// The main window's two pictures follow the job sheet.
class TestPictures : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void picturesInTheirPlaces();
    void redrawOnEveryChange_data();
    void redrawOnEveryChange();
    void descentDrawsTheBend();

private:
    QWidget *picture(const char *name) const { return m_window->findChild<QWidget *>(QString::fromLatin1(name)); }
    int sandIn(const char *name) const;

    QPointer<Eingang> m_window;
};

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 for a paint event and 0 for others; returning false lets the event go on, so the
        // drawing still paints.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void TestPictures::init()
{
    enterTemporaryDir();
    // Fixes the decimal point, so that "16.61" and "29.9" do not depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = new Eingang;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPictures::cleanup()
{
    // Deleted before the temporary folder is left. If init() failed early the pointer is null,
    // which delete accepts.
    delete m_window;
    leaveTemporaryDir();
}

int TestPictures::sandIn(const char *name) const
{
    // RGB32 pixels read back fully opaque, as sand.rgb() does, so the two can be compared exactly;
    // blended edge pixels are not counted.
    const QImage image = picture(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == Sketch::sand.rgb();
    }
    return n;
}

void TestPictures::picturesInTheirPlaces()
{
    auto *setup = qobject_cast<SetupDrawing *>(picture("Picture1"));
    auto *gauge = qobject_cast<GaugeDrawing *>(picture("Picture2"));
    QVERIFY(setup && gauge);
    QVERIFY(setup->isVisible() && gauge->isVisible());
    // Lower left under the standard informations, lower right under NEW.
    const QWidget *standard = picture("Frame1");
    const QWidget *fresh = picture("Command1");
    QVERIFY(setup->geometry().top() > standard->geometry().bottom());
    QCOMPARE(setup->geometry().left(), standard->geometry().left());
    QVERIFY(gauge->geometry().top() > fresh->geometry().bottom());
    QVERIFY(gauge->geometry().left() > m_window->width() / 2);
}

void TestPictures::redrawOnEveryChange_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug", "txtradius", "txtdz",
                             "txts", "txtar", "txtmw", "txtzuko", "KWG", "kwl", "rl"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPictures::redrawOnEveryChange()
{
    QFETCH(QString, field);
    PaintCounter setup, gauge;
    picture("Picture1")->installEventFilter(&setup);
    picture("Picture2")->installEventFilter(&gauge);
    // Lets paints still due from showing the window arrive first; they would otherwise be taken
    // for the answer to the change.
    QTest::qWait(20);
    const int setupBefore = setup.paints, gaugeBefore = gauge.paints;
    m_window->setText(field, QStringLiteral("12"));
    QTRY_VERIFY(setup.paints > setupBefore);
    QTRY_VERIFY(gauge.paints > gaugeBefore);
}

// Through the bend radius dialog as the operator does it: the bend appears
// in the set-up and, with a gauge chosen, under the gauge.
void TestPictures::descentDrawsTheBend()
{
    for (const auto &[name, text] : {std::pair{"txtmat", "40"}, {"txtmas", "500"}, {"txtrolle", "60"},
                                     {"txtbruecke", "200"}, {"txtabzug", "10"}})
        m_window->setText(QString::fromLatin1(name), QString::fromLatin1(text));
    m_window->setText(QStringLiteral("txtmw"), QStringLiteral("16.61"));
    // No bend has been entered yet, so none of its colour may show; this gives the later counts
    // above 0 their meaning.
    QCOMPARE(sandIn("Picture1"), 0);
    QCOMPARE(sandIn("Picture2"), 0);

    QTest::mouseClick(m_window->findChild<CommandButton *>(QStringLiteral("zustellung")), Qt::LeftButton);
    FrmRadius *dialog = m_window->bendRadiusDialog();
    QVERIFY(dialog);
    Field *radius = dialog->radius();
    QTest::mouseClick(radius, Qt::LeftButton);
    // Selects what the field holds, so that the typed 800 replaces it instead of being added to
    // it.
    QTest::keyClick(radius, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(radius, QStringLiteral("800"));
    QTest::mouseClick(dialog->findChild<CommandButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(m_window->text(QStringLiteral("txtdz")), QStringLiteral("29.9"));
    QVERIFY(sandIn("Picture1") > 0);
    QVERIFY(sandIn("Picture2") > 0);
}

ARCOVAN_GUI_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
