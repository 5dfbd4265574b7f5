#include "eingang.h"
#include "field.h"
#include "frmradius.h"
#include "guitest.h"
#include "secondarywindow.h"
#include "trialbook.h"

#include <QFile>
#include <QPushButton>
#include <QTableView>

// The trial bends as the program has them: the main window linked without
// the windows that load on first use, so that the trial-bend log and its
// window come from the shared module built beside it, and only when used.
class TestTrialsFromModule : public GuiTestCase
{
    Q_OBJECT

private slots:
    void loadedAtTheFirstCorrection();
};

namespace {

bool moduleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libarcovan_windows");
}

void click(QWidget *parent, const char *button)
{
    QTest::mouseClick(parent->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
}

} // namespace

void TestTrialsFromModule::loadedAtTheFirstCorrection()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("this system does not show a process's mapped files in /proc/self/maps");
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const struct { const char *field, *label, *text; } job[] = {
        {"txtmat", "lbmat", "40"}, {"txtmas", "lbmas", "500"}, {"txtrolle", "lbrolle", "60"},
        {"txtbruecke", "lbbruecke", "200"}, {"txtabzug", "lbabzug", "10"}};
    for (const auto &value : job) {
        main.setText(QString::fromLatin1(value.field), QString::fromLatin1(value.text));
        main.setShown(QString::fromLatin1(value.label), true);
    }
    // The bend radius dialog without a log has nothing to advise and loads nothing.
    click(&main, "zustellung");
    FrmRadius *dialog = main.bendRadiusDialog();
    QVERIFY(dialog);
    dialog->radius()->setText(QStringLiteral("800"));
    click(dialog, "Command1");
    QVERIFY(!moduleLoaded());
    QVERIFY(!QFile::exists(TrialBook::standardFile()));

    main.setText(QStringLiteral("txtmw"), QStringLiteral("17.5"));
    click(&main, "radius");
    QCOMPARE(main.text(QStringLiteral("txtzuko")), QStringLiteral("-3.7"));
    QVERIFY(moduleLoaded());
    QVERIFY(QFile::exists(TrialBook::standardFile()));

    click(&main, "versuche");
    SecondaryWindow *window = main.trialBendsWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmversuche"));
    auto *list = window->findChild<QTableView *>(QStringLiteral("liste"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 1);
    // The open window follows the next reading, here of the same piece.
    main.setText(QStringLiteral("txtmw"), QStringLiteral("18"));
    click(&main, "radius");
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 9).data().toString(), QStringLiteral("18"));
    main.end();
}

ARCOVAN_GUI_TEST_MAIN(TestTrialsFromModule)
#include "tst_trialsfrommodule.moc"
