#include "guitest.h"
#include "pictures.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

// The program's pictures, drawn from their SVG files by the program's own
// engine, against Qt's SVG icons drawing the same files.
class TestSvgPicture : public GuiTestCase
{
    Q_OBJECT

private slots:
    void looksAsQtDrawsIt_data();
    void looksAsQtDrawsIt();
    void paintsWhereQtPaintsIt_data();
    void paintsWhereQtPaintsIt();
    void missingPictureDrawsNothing();
    void redrawnAtTheSameSizeIsNotRenderedAgain();
};

namespace {

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icon painted into the middle of a transparent canvas.
QImage painted(const QIcon &icon, const QSize &canvas, const QRect &box, QIcon::Mode mode = QIcon::Normal)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, box, Qt::AlignCenter, mode);
    return image;
}

void addPictureRows()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("square button picture, 48 px") << "btn-material" << QSize(48, 48) << int(QIcon::Normal);
    QTest::newRow("square picture into a wide box") << "btn-spiral" << QSize(90, 57) << int(QIcon::Normal);
    QTest::newRow("odd size") << "btn-value" << QSize(17, 17) << int(QIcon::Normal);
    QTest::newRow("wide dialog picture into a square") << "dlg-gauge" << QSize(120, 120) << int(QIcon::Normal);
    QTest::newRow("disabled") << "btn-correction" << QSize(64, 64) << int(QIcon::Disabled);
    QTest::newRow("selected") << "btn-print" << QSize(40, 40) << int(QIcon::Selected);
}

} // namespace

void TestSvgPicture::looksAsQtDrawsIt_data()
{
    addPictureRows();
}

void TestSvgPicture::looksAsQtDrawsIt()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QIcon ours = Pictures::icon(picture);
    const QIcon qts(Pictures::path(picture));
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.actualSize(size), qts.actualSize(size));
    const QImage image = argb(ours.pixmap(size, QIcon::Mode(mode)));
    QCOMPARE(image.size(), qts.actualSize(size));
    QVERIFY(image == argb(qts.pixmap(size, QIcon::Mode(mode))));
}

void TestSvgPicture::paintsWhereQtPaintsIt_data()
{
    addPictureRows();
}

void TestSvgPicture::paintsWhereQtPaintsIt()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QSize canvas = size + QSize(30, 20);
    const QRect box(QPoint(11, 7), size);
    const QImage ours = painted(Pictures::icon(picture), canvas, box, QIcon::Mode(mode));
    QVERIFY(ours != painted(QIcon(), canvas, box)); // something was drawn
    QVERIFY(ours == painted(QIcon(Pictures::path(picture)), canvas, box, QIcon::Mode(mode)));
}

void TestSvgPicture::missingPictureDrawsNothing()
{
    const QIcon missing = Pictures::icon(QStringLiteral("no-such-picture"));
    QVERIFY(missing.isNull());
    QVERIFY(missing.pixmap(32, 32).isNull());
    const QSize canvas(40, 40);
    QVERIFY(painted(missing, canvas, QRect(4, 4, 32, 32)) == painted(QIcon(), canvas, QRect(4, 4, 32, 32)));
}

void TestSvgPicture::redrawnAtTheSameSizeIsNotRenderedAgain()
{
    const QIcon icon = Pictures::icon(QStringLiteral("btn-gauge"));
    const QPixmap first = icon.pixmap(48, 48);
    QCOMPARE(icon.pixmap(48, 48).cacheKey(), first.cacheKey());
    // Another size is rendered afresh, from the file read again.
    const QPixmap larger = icon.pixmap(96, 96);
    QCOMPARE(larger.size(), QSize(96, 96));
    QVERIFY(argb(larger) == argb(QIcon(Pictures::path(QStringLiteral("btn-gauge"))).pixmap(96, 96)));
}

ARCOVAN_GUI_TEST_MAIN(TestSvgPicture)

#include "tst_svgpicture.moc"
