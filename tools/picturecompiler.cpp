// Compiles one SVG drawing into the paint commands that draw it, as a
// QPicture whose bounding rectangle is the drawing's own size. The program
// replays these commands; it needs no SVG reader at run time.
//
//     arcovan_picturecompiler DRAWING.svg PICTURE.pic

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: arcovan_picturecompiler DRAWING.svg PICTURE.pic\n");
        return 2;
    }
    const QString &source = arguments.at(1), &target = arguments.at(2);

    QSvgRenderer drawing(source);
    const QSize size = drawing.defaultSize();
    if (!drawing.isValid() || size.isEmpty()) {
        std::fprintf(stderr, "%s: no drawing\n", qPrintable(source));
        return 1;
    }
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    if (!picture.save(target)) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(target));
        return 1;
    }

    // What the program will read must be the drawing, at its size.
    QPicture written;
    if (!written.load(target) || written.boundingRect() != QRect(QPoint(0, 0), size)) {
        std::fprintf(stderr, "%s: does not read back\n", qPrintable(target));
        return 1;
    }
    return 0;
}
