#include "gaugedrawing.h"
#include "guitest.h"
#include "memoryjobsheet.h"
#include "setupdrawing.h"
#include "sketch.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cmath>

// The set-up and gauge drawings, rendered from a job sheet into images.
class TestDrawings : public GuiTestCase
{
    Q_OBJECT

private slots:
    void completeJobShowsEveryPart();
    void missingOrNotANumber_data();
    void missingOrNotANumber();
    void hostileTexts_data();
    void hostileTexts();
    void degenerateGeometry_data();
    void degenerateGeometry();
    void largerRadiusDrawsFlatterArc_data();
    void largerRadiusDrawsFlatterArc();
    void gaugeStandsOnTheMeasuredCircle_data();
    void gaugeStandsOnTheMeasuredCircle();
    void readsTheSheetsNumberFormat();
    void anySizeOfPicture_data();
    void anySizeOfPicture();
};

namespace {

const QSize Size(800, 600);
// Large enough that the outlines' pixels hardly count against what is measured.
const QSize Measuring(1600, 1200);
// How many pixels an edge of a measured part may be off: the outlines
// and their anti-aliasing cover the first pixels of every fill.
constexpr double Edges = 4;

// Material 40, shaft distance 500, rolls 60, bridge 200, deduction 10, bend
// radius 800 and what the descent and the gauge value make of them.
void fillCompleteJob(MemoryJobSheet &sheet)
{
    const char *const texts[][2] = {{"txtmat", "40"},   {"txtmas", "500"},    {"txtrolle", "60"},
                                    {"txtbruecke", "200"}, {"txtabzug", "10"}, {"txtradius", "800"},
                                    {"txts", "37.1"},   {"txtdz", "29.9"},    {"txtmw", "16.61"}};
    for (const auto &t : texts)
        sheet.setText(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));
}

template <typename Drawing>
QImage render(const JobSheet &sheet, QSize size = Size)
{
    const Drawing drawing(sheet);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    drawing.draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool isColor(const QImage &image, int x, int y, const QColor &color)
{
    return (reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] | 0xFF000000u) == color.rgb();
}

int count(const QImage &image, const QColor &color, QRect region = {})
{
    region = region.isNull() ? image.rect() : region.intersected(image.rect());
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            n += isColor(image, x, y, color);
    }
    return n;
}

// The first and last rows holding the colour within the columns, -1 if none.
std::pair<int, int> rows(const QImage &image, const QColor &color, int left, int right)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x <= right; ++x) {
            if (isColor(image, x, y, color)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// A bend of radius R lying on rolls of radius Rr whose centres stand A apart
// sags R + Rr - sqrt((R + Rr)^2 - (A/2)^2) below the tops of the rolls.
double sagBelowRollTops(double R, double Rr, double A)
{
    return R + Rr - std::sqrt((R + Rr) * (R + Rr) - A * A / 4);
}

} // namespace

void TestDrawings::completeJobShowsEveryPart()
{
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    for (const QImage &image : {render<SetupDrawing>(sheet), render<GaugeDrawing>(sheet)}) {
        QVERIFY(isColor(image, 2, 2, Sketch::paper));
        QVERIFY(count(image, Sketch::sand) > 1000);
        QVERIFY(count(image, Sketch::steel) > 1000);
        QVERIFY(count(image, Sketch::dimension) > 0);
    }
}

void TestDrawings::missingOrNotANumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rolls");      // the set-up shows the lower rolls
    QTest::addColumn<bool>("setupPiece"); // ... and the bent piece
    QTest::addColumn<bool>("gauge");      // the gauge drawing shows the gauge
    QTest::addColumn<bool>("gaugePiece"); // ... standing on the piece
    const struct { const char *field; bool rolls, setupPiece, gauge, gaugePiece; } cases[] = {
        {"txtmas", false, false, true, true},   {"txtrolle", false, false, true, true},
        {"txtmat", true, false, true, false},   {"txtradius", true, false, true, false},
        {"txts", true, false, true, true},      {"txtdz", true, false, true, true},
        {"txtbruecke", true, true, false, false}, {"txtabzug", true, true, true, false},
        {"txtmw", true, true, true, false},
    };
    for (const auto &c : cases) {
        for (const char *text : {"", "abc", "12abc"}) {
            QTest::addRow("%s holding \"%s\"", c.field, text)
                << QString::fromLatin1(c.field) << QString::fromLatin1(text) << c.rolls << c.setupPiece << c.gauge
                << c.gaugePiece;
        }
    }
}

void TestDrawings::missingOrNotANumber()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, rolls);
    QFETCH(bool, setupPiece);
    QFETCH(bool, gauge);
    QFETCH(bool, gaugePiece);
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    sheet.setText(field, text);
    const QImage setup = render<SetupDrawing>(sheet);
    const QImage gaugeImage = render<GaugeDrawing>(sheet);
    QVERIFY(isColor(setup, 2, 2, Sketch::paper));
    QCOMPARE(count(setup, Sketch::steel) > 0, rolls);
    QCOMPARE(count(setup, Sketch::sand) > 0, setupPiece);
    QCOMPARE(count(gaugeImage, Sketch::steel) > 0, gauge);
    QCOMPARE(count(gaugeImage, Sketch::sand) > 0, gaugePiece);
}

void TestDrawings::hostileTexts_data()
{
    QTest::addColumn<QString>("field"); // "all": every field of the job
    QTest::addColumn<QString>("text");
    const char *const fields[] = {"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug",
                                  "txtradius", "txts", "txtdz", "txtmw", "all"};
    const QStringList texts{"-0", "0", "-40", "1e308", "-1e308", "1e309", "1e-320", "nan", "inf", "-inf", "1e15",
                            "1e-15", "99999999999999999999999", "  ", "1.5.5", "1e", QString(400, u'9'),
                            QStringLiteral("0.") + QString(400, u'0') + u'1'};
    for (const char *field : fields) {
        for (const QString &text : texts)
            QTest::addRow("%s holding \"%s\"", field, qPrintable(text.left(24))) << QString::fromLatin1(field) << text;
    }
}

void TestDrawings::hostileTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    const QStringList fields = field == QLatin1String("all")
        ? QStringList{"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug", "txtradius", "txts", "txtdz", "txtmw"}
        : QStringList{field};
    for (const QString &name : fields)
        sheet.setText(name, text);
    QElapsedTimer clock;
    clock.start();
    const QImage setup = render<SetupDrawing>(sheet);
    const QImage gauge = render<GaugeDrawing>(sheet);
    QVERIFY2(clock.elapsed() < 5000, "drawing took too long");
    QVERIFY(isColor(setup, 2, 2, Sketch::paper));
    QVERIFY(isColor(gauge, 2, 2, Sketch::paper));
}

void TestDrawings::degenerateGeometry_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<bool>("piece");
    // Rolls 60 on shaft distance 500: the arc reaches both rolls only
    // when the radius exceeds 250 - 60 = 190; material 40.
    QTest::newRow("radius 100: arc cannot reach the rolls") << "100" << false;
    QTest::newRow("radius 190: arc just reaches them") << "190" << false;
    QTest::newRow("radius 191: arc lies on them") << "191" << true;
    QTest::newRow("radius 0") << "0" << false;
    QTest::newRow("radius -800") << "-800" << false;
    QTest::newRow("radius 1e15: nearly flat") << "1e15" << true;
}

void TestDrawings::degenerateGeometry()
{
    QFETCH(QString, radius);
    QFETCH(bool, piece);
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    sheet.setText(QStringLiteral("txtradius"), radius);
    const QImage setup = render<SetupDrawing>(sheet);
    QVERIFY(count(setup, Sketch::steel) > 0); // the machine is always there
    QCOMPARE(count(setup, Sketch::sand) > 0, piece);
}

void TestDrawings::largerRadiusDrawsFlatterArc_data()
{
    QTest::addColumn<double>("radius");
    for (double radius : {250.0, 400.0, 800.0, 3000.0, 1e15})
        QTest::addRow("radius %g", radius) << radius;
}

// The lowest row of the piece lies below the tops of the lower rolls by the
// sag of the bend, measured here in roll diameters to be free of the scale.
void TestDrawings::largerRadiusDrawsFlatterArc()
{
    QFETCH(double, radius);
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    sheet.setText(QStringLiteral("txtradius"), QString::number(radius, 'g', 17));
    const QImage image = render<SetupDrawing>(sheet, Measuring);
    // Only the left lower roll stands in the left quarter.
    const auto [rollTop, rollBottom] = rows(image, Sketch::steel, 0, image.width() / 4);
    const auto [pieceTop, pieceBottom] = rows(image, Sketch::sand, 0, image.width() - 1);
    QVERIFY(rollTop >= 0 && pieceBottom >= 0);
    const double diameter = rollBottom - rollTop + 1;
    const double drawn = (pieceBottom - rollTop) / diameter;
    const double expected = sagBelowRollTops(radius, 60, 500) / 120;
    QVERIFY2(std::abs(drawn - expected) < Edges / diameter,
             qPrintable(QStringLiteral("sag drawn %1 roll diameters, expected %2").arg(drawn).arg(expected)));
}

void TestDrawings::gaugeStandsOnTheMeasuredCircle_data()
{
    QTest::addColumn<double>("radius");
    for (double radius : {200.0, 400.0, 800.0, 3000.0})
        QTest::addRow("radius %g", radius) << radius;
}

// The bridge's underside stands above the pin's point by the height of the
// segment that the bridge, 200 long, cuts off the inner face, radius R - 40.
void TestDrawings::gaugeStandsOnTheMeasuredCircle()
{
    QFETCH(double, radius);
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    sheet.setText(QStringLiteral("txtradius"), QString::number(radius));
    const QImage image = render<GaugeDrawing>(sheet, Measuring);
    // A column just left of the pin: dial, bar, air, then the piece.
    const int column = image.width() / 2 - 4;
    const int barBottom = rows(image, Sketch::steel, column, column).second;
    const int faceTop = rows(image, Sketch::sand, column, column).first;
    QVERIFY(barBottom >= 0 && faceTop > barBottom);
    const int bar = count(image, Sketch::steel, QRect(0, barBottom - 1, image.width(), 1));
    const double r = radius - 40;
    const double expected = (r - std::sqrt(r * r - 100 * 100)) / 200;
    const double drawn = double(faceTop - barBottom) / bar;
    QVERIFY2(std::abs(drawn - expected) < Edges / bar,
             qPrintable(QStringLiteral("rise drawn %1 bridge lengths, expected %2").arg(drawn).arg(expected)));
}

void TestDrawings::readsTheSheetsNumberFormat()
{
    MemoryJobSheet sheet(NumberFormat::comma());
    fillCompleteJob(sheet);
    const char *const texts[][2] = {{"txtradius", "800,5"}, {"txts", "37,1"}, {"txtdz", "29,9"}, {"txtmw", "16,61"}};
    for (const auto &t : texts)
        sheet.setText(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));
    QVERIFY(count(render<SetupDrawing>(sheet), Sketch::sand) > 0);
    QVERIFY(count(render<GaugeDrawing>(sheet), Sketch::sand) > 0);
}

void TestDrawings::anySizeOfPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("smaller than its labels") << QSize(30, 20);
    QTest::newRow("a thin strip") << QSize(800, 3);
    QTest::newRow("workshop screen") << QSize(2400, 2000);
}

void TestDrawings::anySizeOfPicture()
{
    QFETCH(QSize, size);
    MemoryJobSheet sheet;
    fillCompleteJob(sheet);
    const QImage setup = render<SetupDrawing>(sheet, size);
    const QImage gauge = render<GaugeDrawing>(sheet, size);
    QVERIFY(isColor(setup, 0, size.height() / 2, Sketch::frame) || isColor(setup, 0, 0, Sketch::paper)
            || size.width() < 3);
    QCOMPARE(setup.size(), size);
    QCOMPARE(gauge.size(), size);
}

ARCOVAN_GUI_TEST_MAIN(TestDrawings)
#include "tst_drawings.moc"
