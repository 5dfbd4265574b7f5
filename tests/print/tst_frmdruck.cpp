/*
 * Drives the print window like an operator, with clicks, keys and the printer dialog, and checks
 * its layout, its copies of the job sheet and the paper it produces. open() builds a new main
 * window, a filled in-memory sheet and the print window for a test and waits until the order field
 * has the focus. Focus matters throughout, because the window copies the sheet whenever that field
 * receives it. The printing tests read the resulting PDF back through PdfPage, as text and as a
 * picture.
 */
#include "commandbutton.h"
#include "field.h"
#include "frmdruck.h"
#include "guitest.h"
#include "look.h"
#include "memoryjobsheet.h"
#include "pdfpage.h"
#include "step.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>

namespace {

// One copy made by the window: the name of its field, the name of the sheet entry it is read from,
// and the text expected in both.
struct Copy
{
    const char *field;
    const char *source;
    const char *value;
};

// A complete job sheet; every value differs, so a value in the wrong field
// shows.
const Copy Copies[] = {
    {"material", "txtmat", "42.4"},  {"maschine", "txtmas", "520"},     {"radius", "txtradius", "1200"},
    {"zustellung", "txtdz", "19.2"}, {"messwkz", "txtbruecke", "250"},  {"messwert", "txtmw", "6.85"},
    {"werkzeug", "txtrolle", "85"},  {"verdrehung", "KWG", "12.4"},     {"verdrlaenge", "kwl", "1850"},
    {"abzug", "txtabzug", "12.5"},
};

void fillSheet(JobSheet &sheet)
{
    for (const Copy &copy : Copies)
        sheet.setText(QString::fromLatin1(copy.source), QString::fromLatin1(copy.value));
}

// The label standing at the left of a field, on the same row.
QLabel *labelOf(QWidget *window, QWidget *field)
{
    // Positions are compared as they stand, without mapping, so label and field must share the
    // same parent. Two pixels of difference between the vertical centres still count as one row,
    // and the first match wins.
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QRect box = label->geometry();
        if (box.right() < field->x() && qAbs(box.center().y() - field->geometry().center().y()) <= 2)
            return label;
    }
    return nullptr;
}

// Red must lead both other channels by more than 80. White, grey and black have a lead of 0 and
// never match, while pure red leads by 255, so paler edge pixels of a red area can still be
// caught.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) - qGreen(pixel) > 80 && qRed(pixel) - qBlue(pixel) > 80;
}

bool isGreenish(QRgb pixel)
{
    return qGreen(pixel) - qRed(pixel) > 80 && qGreen(pixel) - qBlue(pixel) > 80;
}

// The smallest rectangle holding every pixel of the colour.
QRect extentOf(const QImage &image, QColor color)
{
    // Uniting a null rectangle with a pixel gives that pixel, so no special first case is needed.
    // Without any match the result stays null. Colours must match exactly, so blended pixels at
    // the edge of an area do not widen it.
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color.rgb())
                extent |= QRect(x, y, 1, 1);
    return extent;
}

} // namespace

class TestFrmDruck : public GuiTestCase
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void look();
    void measuringToolRow();
    void openingFillsTheSheet_data();
    void openingFillsTheSheet();
    void orderTakesTwelveCharacters();
    void spiralRow_data();
    void spiralRow();
    void refillsOnEveryFocusOfTheOrder();
    void eachCopyStandsAlone();
    void cancelActivatesMainWindowAndCloses();
    void printerDialogCancelled();
    void printerDialogConfirmed();
    void printedPage();
    void cleanupTestCase();

private:
    FrmDruck *open(FrmDruck::SpiralRadius spiralRadius = {});
    CommandButton *button(const char *name) const;
    void answerPrinterDialog(const QString &pdf, bool confirm);

    // The main window and the sheet are owned here. The print window gets the sheet by reference,
    // so the sheet has to live as long as that window does.
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<MemoryJobSheet> m_sheet;
    // Does not own the window; it turns null once the window is deleted, which is how the tests
    // notice that it has closed.
    QPointer<FrmDruck> m_window;
    bool m_dialogAnswered = false;
};

FrmDruck *TestFrmDruck::open(FrmDruck::SpiralRadius spiralRadius)
{
    m_window.clear();
    // Replacing the main window deletes the previous one, with its child windows, while the
    // previous sheet still exists. Swapping this with the sheet's replacement would leave an old
    // print window referring to a deleted sheet.
    m_main = std::make_unique<QWidget>();
    m_main->resize(400, 300);
    m_main->show();
    m_sheet = std::make_unique<MemoryJobSheet>();
    // The sheet must be filled before the window opens, since opening already copies the values.
    fillSheet(*m_sheet);
    m_window = new FrmDruck(*m_sheet, std::move(spiralRadius), m_main.get());
    m_window->show();
    m_window->activateWindow();
    // Opened, the window puts the cursor into the order field.
    Field *order = m_window->field(QStringLiteral("auftrag"));
    // Activation and focus arrive through the event loop, so they have to be waited for. On a
    // timeout the null result makes the caller's QVERIFY(open()) fail.
    if (!QTest::qWaitFor([order] { return QApplication::focusWidget() == order; }))
        return nullptr;
    return m_window;
}

CommandButton *TestFrmDruck::button(const char *name) const
{
    return m_window->findChild<CommandButton *>(QString::fromLatin1(name));
}

// Chooses a PDF file as the printer in the next printer dialog, as the
// operator would type it, then prints or cancels.
void TestFrmDruck::answerPrinterDialog(const QString &pdf, bool confirm)
{
    // A failed check inside the callback leaves only the callback, not the test that clicked the
    // button. Callers therefore verify this flag after the click, and it must start as false.
    m_dialogAnswered = false;
    // The path and the choice are captured by value because the callback runs later, when this
    // function has already returned.
    GuiTest::answerNextModal([this, pdf, confirm](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        QVERIFY2(dialog, "the modal dialog is not a printer dialog");
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Drucken"));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        // This is the object name inside Qt's own printer dialog, so the lookup depends on that
        // dialog being shown and not a native one.
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY2(file && file->isEnabled(), "the printer dialog offers no PDF file");
        file->setText(pdf);
        // Set only after the checks above have passed, so true means that the right dialog came up
        // and took the file name.
        m_dialogAnswered = true;
        if (confirm)
            dialog->accept();
        else
            dialog->reject();
    });
}

void TestFrmDruck::rows_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("editable");
    QTest::newRow("order") << "auftrag" << "order:" << true;
    QTest::newRow("material") << "material" << "material diam. mm.:" << false;
    QTest::newRow("machine") << "maschine" << "machine" << false;
    QTest::newRow("rolls") << "werkzeug" << "machine tool:" << false;
    QTest::newRow("measuring tool") << "messwkz" << "measurment tool:" << false;
    QTest::newRow("bend radius") << "radius" << "bend radius mm.:" << false;
    QTest::newRow("spiral radius") << "spiralrd" << "to achieve spiral of mm" << true;
    QTest::newRow("descent") << "zustellung" << "centre roll descent mm.:" << false;
    QTest::newRow("value to measure") << "messwert" << "value to measure:" << false;
    QTest::newRow("tube rotation") << "verdrehung" << QString::fromUtf8("tube rotation °") << false;
    QTest::newRow("rotation length") << "verdrlaenge" << "tube rotation on mm.:" << false;
}

void TestFrmDruck::rows()
{
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(bool, editable);
    QVERIFY(open());
    Field *value = m_window->field(field);
    QLabel *label = labelOf(m_window, value);
    QVERIFY2(label, "no label at the left of the field");
    QCOMPARE(label->text(), caption);
    // A label without a background of its own shows the window's colour behind it, also when the
    // window changes colour for printing.
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(value->isReadOnly(), !editable);
}

void TestFrmDruck::look()
{
    QVERIFY(open());
    QCOMPARE(m_window->objectName(), QStringLiteral("frmdruck"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("PRINT"));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(m_window->palette().color(QPalette::Window), Look::lightBlue);

    Field *material = m_window->field(QStringLiteral("material"));
    QCOMPARE(material->palette().color(QPalette::Base), Look::lightBlue);
    QVERIFY(!material->hasFrame());
    // alignment() combines horizontal and vertical flags, so the bit is tested instead of
    // comparing the whole value.
    QVERIFY(material->alignment() & Qt::AlignRight);

    Field *order = m_window->field(QStringLiteral("auftrag"));
    QCOMPARE(order->palette().color(QPalette::Base), Look::white);
    QVERIFY(order->hasFrame());

    // The spiral row starts further left, and its field is wider.
    Field *spiral = m_window->field(QStringLiteral("spiralrd"));
    QVERIFY(spiral->x() < material->x());
    QVERIFY(spiral->width() > material->width());
    QVERIFY(labelOf(m_window, spiral)->x() < labelOf(m_window, material)->x());

    CommandButton *cancel = button("Command1");
    CommandButton *print = button("Command2");
    QVERIFY(cancel && print);
    QCOMPARE(cancel->text(), QStringLiteral("cancel"));
    QCOMPARE(print->text(), QStringLiteral("PRINT"));
    QCOMPARE(cancel->palette().color(QPalette::Button), Look::red);
    QCOMPARE(print->palette().color(QPalette::Button), Look::green);
    // At the lower right, "PRINT" under "cancel".
    QVERIFY(print->y() > cancel->geometry().bottom());
    QVERIFY(cancel->x() > material->geometry().right());
    QVERIFY(cancel->y() > m_window->height() / 2);
}

void TestFrmDruck::measuringToolRow()
{
    QVERIFY(open());
    Field *length = m_window->field(QStringLiteral("messwkz"));
    Field *deduction = m_window->field(QStringLiteral("abzug"));
    auto *times = m_window->findChild<QLabel *>(QStringLiteral("Label11"));
    QVERIFY(times);
    QCOMPARE(times->text(), QStringLiteral("X"));
    QVERIFY(times->font().bold());
    // Sizes are compared as a ratio, so the check holds for any base font: with fields at 10
    // points the "X" must be larger than 14.
    QVERIFY(times->font().pointSizeF() > length->font().pointSizeF() * 1.4);
    QVERIFY(times->alignment() & Qt::AlignHCenter);
    // length "X" deduction, in one row
    QVERIFY(times->x() >= length->geometry().right());
    QVERIFY(deduction->x() >= times->geometry().right());
    QVERIFY(qAbs(times->geometry().center().y() - length->geometry().center().y()) <= 2);
    QCOMPARE(deduction->y(), length->y());
    QCOMPARE(length->width(), m_window->field(QStringLiteral("material"))->width());
    QVERIFY(deduction->width() < length->width());
}

void TestFrmDruck::openingFillsTheSheet_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // Each copy becomes its own row, named like "material from txtmat", so a failure tells both
    // ends of the copy that went wrong.
    for (const Copy &copy : Copies)
        QTest::newRow(qPrintable(QStringLiteral("%1 from %2").arg(QLatin1String(copy.field), QLatin1String(copy.source))))
            << QString::fromLatin1(copy.field) << QString::fromLatin1(copy.value);
}

void TestFrmDruck::openingFillsTheSheet()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QVERIFY(open());
    // open() returns only once the order field has the focus, so the copies have to be in place by
    // now.
    QCOMPARE(m_window->field(field)->text(), value);
    // The cursor waits in the empty order field.
    Field *order = m_window->field(QStringLiteral("auftrag"));
    QCOMPARE(QApplication::focusWidget(), order);
    QVERIFY(order->text().isEmpty());
}

void TestFrmDruck::orderTakesTwelveCharacters()
{
    QVERIFY(open());
    Field *order = m_window->field(QStringLiteral("auftrag"));
    // This text is exactly twelve characters long and must fit whole; the "9" typed next would be
    // the thirteenth and has to be dropped.
    QTest::keyClicks(order, QStringLiteral("K-2024-08151"));
    QCOMPARE(order->text(), QStringLiteral("K-2024-08151"));
    QTest::keyClicks(order, QStringLiteral("9"));
    QCOMPARE(order->text(), QStringLiteral("K-2024-08151"));
}

void TestFrmDruck::spiralRow_data()
{
    QTest::addColumn<QString>("spiralWindowRadius");
    QTest::newRow("spiral window open") << "1234.5";
    QTest::newRow("spiral window not open") << "";
}

void TestFrmDruck::spiralRow()
{
    QFETCH(QString, spiralWindowRadius);
    QVERIFY(open([spiralWindowRadius] { return spiralWindowRadius; }));
    Field *spiral = m_window->field(QStringLiteral("spiralrd"));
    QCOMPARE(spiral->text(), spiralWindowRadius);
    // Unlike the copies of the job sheet, the operator may write here.
    QTest::mouseClick(spiral, Qt::LeftButton);
    // The expected text is "900" alone, so clicking into the field must make typing replace the
    // old radius, not add to it.
    QTest::keyClicks(spiral, QStringLiteral("900"));
    QCOMPARE(spiral->text(), QStringLiteral("900"));
}

void TestFrmDruck::refillsOnEveryFocusOfTheOrder()
{
    QString spiralWindowRadius = QStringLiteral("1500");
    // Captured by reference, so changing the variable below changes what the window reads at its
    // next fill.
    QVERIFY(open([&spiralWindowRadius] { return spiralWindowRadius; }));
    Field *order = m_window->field(QStringLiteral("auftrag"));
    Field *descent = m_window->field(QStringLiteral("zustellung"));
    Field *spiral = m_window->field(QStringLiteral("spiralrd"));
    QTest::keyClicks(order, QStringLiteral("K-17"));

    m_sheet->setText(QStringLiteral("txtdz"), QStringLiteral("20.1"));
    spiralWindowRadius = QStringLiteral("1600");
    // Moves the focus away from the order field. Without this the later click there would bring no
    // new focus, and so no refill.
    QTest::mouseClick(spiral, Qt::LeftButton);
    QCOMPARE(descent->text(), QStringLiteral("19.2")); // a snapshot until the order field has the focus again

    QTest::mouseClick(order, Qt::LeftButton);
    QCOMPARE(descent->text(), QStringLiteral("20.1"));
    QCOMPARE(spiral->text(), QStringLiteral("1600"));
    // The refill leaves the order itself alone, as it has no source on the sheet.
    QCOMPARE(order->text(), QStringLiteral("K-17"));

    // Tabbing round to the order field fills as well.
    m_sheet->setText(QStringLiteral("txtmat"), QStringLiteral("60.3"));
    QTest::mouseClick(spiral, Qt::LeftButton);
    // Each Tab goes to whichever widget has the focus at that moment. The loop ends at the order
    // field, or when no widget has the focus any more.
    while (QApplication::focusWidget() != order && QApplication::focusWidget())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(m_window->field(QStringLiteral("material"))->text(), QStringLiteral("60.3"));
}

void TestFrmDruck::eachCopyStandsAlone()
{
    bool spiralWindowBroken = false;
    // The callback works during opening, which puts "1500" into the field, and fails only after
    // the flag is set. The kept value can thus be told from a field that was never filled.
    QVERIFY(open([&spiralWindowBroken] {
        if (spiralWindowBroken)
            failStep(StepFault::Missing);
        return QStringLiteral("1500");
    }));
    Field *order = m_window->field(QStringLiteral("auftrag"));
    QTest::mouseClick(m_window->field(QStringLiteral("radius")), Qt::LeftButton);

    spiralWindowBroken = true;
    // Changed together with the flag: seeing 1900 afterwards proves that a refill took place, so
    // the unchanged 1500 is not just a refill that never ran.
    m_sheet->setText(QStringLiteral("kwl"), QStringLiteral("1900"));
    QTest::mouseClick(order, Qt::LeftButton);
    // The failed copy keeps its old text; the others still run.
    QCOMPARE(m_window->field(QStringLiteral("spiralrd"))->text(), QStringLiteral("1500"));
    QCOMPARE(m_window->field(QStringLiteral("verdrlaenge"))->text(), QStringLiteral("1900"));
}

void TestFrmDruck::cancelActivatesMainWindowAndCloses()
{
    QVERIFY(open());
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // The window brings the main window to the front through the job sheet, and the in-memory
    // sheet counts those requests.
    QCOMPARE(m_sheet->activations, 1);
    // Deletion may wait for the event loop, so the pointer is polled instead of being checked
    // once.
    QTRY_VERIFY(m_window.isNull());
    QVERIFY(m_main->isVisible());
}

void TestFrmDruck::printerDialogCancelled()
{
    QVERIFY(open());
    const QString pdf = workDir() + QStringLiteral("/cancelled.pdf");
    // The answer must be arranged before the click. The click does not return until the modal
    // dialog has closed, so nothing after it could answer the dialog.
    answerPrinterDialog(pdf, false);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QVERIFY(m_dialogAnswered);
    // Cancelling the printer dialog closes the print window too, just as printing does; only the
    // missing file tells the two apart.
    QTRY_VERIFY(m_window.isNull());
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(m_main->isVisible());
}

void TestFrmDruck::printerDialogConfirmed()
{
    QVERIFY(open());
    QTest::keyClicks(m_window->field(QStringLiteral("auftrag")), QStringLiteral("K-2024-0815"));
    const QString pdf = workDir() + QStringLiteral("/sheet.pdf");
    answerPrinterDialog(pdf, true);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QVERIFY(m_dialogAnswered);
    QTRY_VERIFY(m_window.isNull());
    QVERIFY(QFile::exists(pdf));

    const QString text = PdfPage::text(pdf);
    QVERIFY2(text.contains(QStringLiteral("K-2024-0815")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("measurment tool:")), qPrintable(text));
    for (const Copy &copy : Copies)
        QVERIFY2(text.contains(QLatin1String(copy.value)), copy.value);
    // The comparison is case-sensitive and covers the whole text layer, so neither the button
    // captions nor the window title "PRINT" may reach the paper.
    QVERIFY(!text.contains(QStringLiteral("cancel")));
    QVERIFY(!text.contains(QStringLiteral("PRINT")));
}

void TestFrmDruck::printedPage()
{
    QVERIFY(open([] { return QStringLiteral("1234.5"); }));
    Field *order = m_window->field(QStringLiteral("auftrag"));
    QTest::keyClicks(order, QStringLiteral("K-99"));
    const QString pdf = workDir() + QStringLiteral("/page.pdf");
    // Printing straight to a PDF printer goes round the dialog and the closing that follows it, so
    // the window is still there to be examined in its printing state.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    m_window->printOn(printer);

    // The sheet turned white without its buttons; the values keep their colour.
    QCOMPARE(m_window->palette().color(QPalette::Window), Look::white);
    QVERIFY(button("Command1")->isHidden());
    QVERIFY(button("Command2")->isHidden());
    QCOMPARE(m_window->field(QStringLiteral("material"))->palette().color(QPalette::Base), Look::lightBlue);
    // No cursor or selection on paper.
    QVERIFY(!order->hasFocus());
    QVERIFY(!order->hasSelectedText());

    const QString text = PdfPage::text(pdf);
    QVERIFY2(text.contains(QStringLiteral("K-99")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1234.5")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("centre roll descent mm.:")), qPrintable(text));
    for (const Copy &copy : Copies)
        QVERIFY2(text.contains(QLatin1String(copy.value)), copy.value);

    // At 40 dpi an A4 page is only about 331 by 468 pixels, which keeps the pixel by pixel loops
    // short and still shows areas as large as a button.
    const QImage page = PdfPage::render(pdf, 40);
    QVERIFY(!page.isNull());
    QCOMPARE(QColor(page.pixel(0, 0)), Look::white);
    QCOMPARE(QColor(page.pixel(page.width() - 1, page.height() - 1)), Look::white);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            QVERIFY2(!isReddish(page.pixel(x, y)) && !isGreenish(page.pixel(x, y)), "a button on the page");

    // The light blue value fields span, across, from the spiral field to the
    // deduction and, down, from the material to the last row. On paper they
    // keep the window's proportions, and the window sits in the middle of
    // the page, as wide as the page allows.
    const QRect onPage = extentOf(page, Look::lightBlue);
    // Built from two corners: the left edge of the spiral field with the top of the material
    // field, and the right edge of the deduction with the bottom of the last row. It has to
    // enclose the same fields as the blue area on the page.
    const QRect inWindow(QPoint(m_window->field(QStringLiteral("spiralrd"))->x(),
                                m_window->field(QStringLiteral("material"))->y()),
                         QPoint(m_window->field(QStringLiteral("abzug"))->geometry().right(),
                                m_window->field(QStringLiteral("verdrlaenge"))->geometry().bottom()));
    // Page pixels per window pixel. If the fields span 500 in the window and 200 on the page, the
    // scale is 0.4, and a height of 250 must come out as 100, give or take 3 percent for rounding
    // to whole pixels.
    const qreal scale = qreal(onPage.width()) / inWindow.width();
    QVERIFY(qAbs(onPage.height() - inWindow.height() * scale) < 0.03 * onPage.height());
    // The white window has no visible edge on white paper, so its centre is worked out from the
    // blue area. At a scale of 0.4, a centre 100 pixels right of the fields' left edge lies 40
    // pixels right of the blue area's edge.
    const QPointF windowCentre = onPage.topLeft() + (QPointF(m_window->rect().center()) - inWindow.topLeft()) * scale;
    QVERIFY(qAbs(windowCentre.x() - page.width() / 2.0) < 0.02 * page.width());
    QVERIFY(qAbs(windowCentre.y() - page.height() / 2.0) < 0.02 * page.height());
    // The scaled window has to fill more than 80 percent of the page width and still fit its
    // height, so a tiny printout fails as well as one that is cut off.
    QVERIFY(m_window->width() * scale > 0.8 * page.width());
    QVERIFY(m_window->height() * scale < page.height());
}

void TestFrmDruck::cleanupTestCase()
{
    // The windows go before the application does.
    m_main.reset();
    // The sheet goes last because a print window still open refers to it until the main window has
    // taken it down.
    m_sheet.reset();
}

ARCOVAN_GUI_TEST_MAIN(TestFrmDruck)
#include "tst_frmdruck.moc"
