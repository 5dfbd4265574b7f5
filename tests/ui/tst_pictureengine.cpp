#include "guitest.h"
#include "pictures.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <cstdlib>

// The program's pictures, compiled from their SVG drawings and drawn by the
// program's own engine, against Qt's SVG icons drawing the same drawings.
class TestPictureEngine : public GuiTestCase
{
    Q_OBJECT

private slots:
    void looksAsQtDrawsIt_data();
    void looksAsQtDrawsIt();
    void everyDrawingIsCompiled_data();
    void everyDrawingIsCompiled();
    void paintsWhereQtPaintsIt_data();
    void paintsWhereQtPaintsIt();
    void missingPictureDrawsNothing();
    void redrawnAtTheSameSizeIsNotRenderedAgain();
    void fittedIsCentredAndKept();
};

namespace {

// Qt's icon of the drawing a picture was compiled from.
QIcon drawing(const QString &picture)
{
    return QIcon(QStringLiteral(DRAWINGS "/%1.svg").arg(picture));
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Replayed paint commands and the SVG drawn directly round their
// coordinates a little apart: an edge pixel may differ by a few levels of
// 255. A colour, a gradient, a line or a part of the drawing that went
// astray differs by far more.
constexpr int Tolerance = 16;

bool looksAlike(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qRed(p[x]) - qRed(q[x])) > Tolerance || std::abs(qGreen(p[x]) - qGreen(q[x])) > Tolerance
                || std::abs(qBlue(p[x]) - qBlue(q[x])) > Tolerance || std::abs(qAlpha(p[x]) - qAlpha(q[x])) > Tolerance)
                return false;
        }
    }
    return true;
}

bool looksAlike(const QPixmap &a, const QPixmap &b)
{
    return looksAlike(argb(a), argb(b));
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

void TestPictureEngine::looksAsQtDrawsIt_data()
{
    addPictureRows();
}

void TestPictureEngine::looksAsQtDrawsIt()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QIcon ours = Pictures::icon(picture);
    const QIcon qts = drawing(picture);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.actualSize(size), qts.actualSize(size));
    const QImage image = argb(ours.pixmap(size, QIcon::Mode(mode)));
    QCOMPARE(image.size(), qts.actualSize(size));
    QVERIFY(looksAlike(image, argb(qts.pixmap(size, QIcon::Mode(mode)))));
}

void TestPictureEngine::everyDrawingIsCompiled_data()
{
    QTest::addColumn<QString>("picture");
    const QStringList drawings = QDir(QStringLiteral(DRAWINGS)).entryList({QStringLiteral("*.svg")});
    QVERIFY(!drawings.isEmpty());
    for (const QString &file : drawings)
        QTest::newRow(qPrintable(file)) << file.chopped(4);
}

void TestPictureEngine::everyDrawingIsCompiled()
{
    QFETCH(QString, picture);
    const QIcon ours = Pictures::icon(picture);
    QVERIFY(!ours.isNull());
    for (const QSize size : {QSize(64, 64), QSize(150, 100)}) {
        QCOMPARE(ours.actualSize(size), drawing(picture).actualSize(size));
        QVERIFY(looksAlike(ours.pixmap(size), drawing(picture).pixmap(size)));
    }
}

void TestPictureEngine::paintsWhereQtPaintsIt_data()
{
    addPictureRows();
}

void TestPictureEngine::paintsWhereQtPaintsIt()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QSize canvas = size + QSize(30, 20);
    const QRect box(QPoint(11, 7), size);
    const QImage ours = painted(Pictures::icon(picture), canvas, box, QIcon::Mode(mode));
    QVERIFY(ours != painted(QIcon(), canvas, box)); // something was drawn
    QVERIFY(looksAlike(ours, painted(drawing(picture), canvas, box, QIcon::Mode(mode))));
}

void TestPictureEngine::missingPictureDrawsNothing()
{
    const QIcon missing = Pictures::icon(QStringLiteral("no-such-picture"));
    QVERIFY(missing.isNull());
    QVERIFY(missing.pixmap(32, 32).isNull());
    const QSize canvas(40, 40);
    QVERIFY(painted(missing, canvas, QRect(4, 4, 32, 32)) == painted(QIcon(), canvas, QRect(4, 4, 32, 32)));
}

void TestPictureEngine::redrawnAtTheSameSizeIsNotRenderedAgain()
{
    const QIcon icon = Pictures::icon(QStringLiteral("btn-gauge"));
    const QPixmap first = icon.pixmap(48, 48);
    QCOMPARE(icon.pixmap(48, 48).cacheKey(), first.cacheKey());
    // Another size is rendered afresh, from the file read again.
    const QPixmap larger = icon.pixmap(96, 96);
    QCOMPARE(larger.size(), QSize(96, 96));
    QVERIFY(looksAlike(larger, drawing(QStringLiteral("btn-gauge")).pixmap(96, 96)));
}

void TestPictureEngine::fittedIsCentredAndKept()
{
    // A wide dialog picture in a square box stands in the middle of it, as
    // Qt's icon paints the drawing into the same box.
    const QString picture = QStringLiteral("dlg-machine");
    const QSize box(120, 120);
    const QPixmap fitted = Pictures::fitted(Pictures::path(picture), box, 1.0);
    QCOMPARE(fitted.size(), box);
    QVERIFY(looksAlike(argb(fitted), painted(drawing(picture), box, QRect(QPoint(0, 0), box))));

    QCOMPARE(Pictures::fitted(Pictures::path(picture), box, 1.0).cacheKey(), fitted.cacheKey());
    const QPixmap sharp = Pictures::fitted(Pictures::path(picture), box, 2.0);
    QCOMPARE(sharp.size(), box * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);

    const QPixmap missing = Pictures::fitted(Pictures::path(QStringLiteral("no-such-picture")), box, 1.0);
    QCOMPARE(missing.size(), box);
    QVERIFY(argb(missing) == painted(QIcon(), box, QRect(QPoint(0, 0), box)));
}

ARCOVAN_GUI_TEST_MAIN(TestPictureEngine)

#include "tst_pictureengine.moc"
