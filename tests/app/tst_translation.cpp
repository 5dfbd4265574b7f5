#include "commandbutton.h"
#include "eingang.h"
#include "guitest.h"
#include "importpreview.h"
#include "importwindow.h"
#include "programtexts.h"
#include "translation.h"
#include "windowtexts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// The program in German and in English: every window walked as an operator
// does a whole job, in both languages and at the smallest screen and larger
// ones; the German translation's source checked against the program's texts.
class TestTranslation : public GuiTestCase
{
    Q_OBJECT

private slots:
    void germanWindowsShowNoEnglishAndNothingCutOff_data();
    void germanWindowsShowNoEnglishAndNothingCutOff();
    void englishWindowsShowTheirOwnTexts_data();
    void englishWindowsShowTheirOwnTexts();
    void everyNoticeFitsTheNoticeDialog_data();
    void everyNoticeFitsTheNoticeDialog();
    void printerDialogSpeaksTheLanguage_data();
    void printerDialogSpeaksTheLanguage();
    void everyMessageIsTranslated();
    void translationHoldsEveryTextOfTheProgram();
    void choice_data();
    void choice();
    void choiceAtStart_data();
    void choiceAtStart();
    void germanTextsComeAndGoWithTheTranslation();
    void importWindowShowsTheFieldsInTheLanguage_data();
    void importWindowShowsTheFieldsInTheLanguage();
};

namespace {

// Texts that read the same in both languages: names, units, symbols, and
// the texts that were German from the start.
bool isNeutral(const QString &text)
{
    static const QSet<QString> same{
        QStringLiteral("Arcovan"), QStringLiteral("OK"), QStringLiteral("MATERIAL"),
        QStringLiteral("Drucken"), QString::fromUtf8("Bitte wählen Sie zunächst ein Messwerkzeug!"),
    };
    static const QRegularExpression symbols(QStringLiteral(R"(^[\d\s.,:;°()+\-/%]*[A-Z]?[\d\s.,:;°()+\-/%]*$)"));
    return same.contains(text) || symbols.match(text).hasMatch();
}

struct Walk
{
    WindowTexts::Shown shown;
    QStringList cutOff;
};

// The whole job on a main window of the given size, in the language that
// is installed.
Walk walkAt(QSize size)
{
    Walk walk;
    Eingang main;
    main.resize(size);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        qWarning("main window not exposed");
    WindowTexts::walk(main, walk.shown, walk.cutOff);
    main.end();
    return walk;
}

QString lines(const QStringList &list)
{
    return QLatin1Char('\n') + list.join(QLatin1Char('\n'));
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Message
{
    QString context, source, translation, type;
};

QList<Message> messagesOf(const QString &tsFile)
{
    QList<Message> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.append(message);
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = {context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    return messages;
}

const QString TsFile = QStringLiteral(ARCOVAN_SOURCE_DIR "/translations/arcovan_de.ts");

void addSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

} // namespace

void TestTranslation::germanWindowsShowNoEnglishAndNothingCutOff_data()
{
    addSizes();
}

void TestTranslation::germanWindowsShowNoEnglishAndNothingCutOff()
{
    QFETCH(QSize, size);
    const Walk english = walkAt(size);
    Walk german;
    {
        const Translation translation(QStringLiteral("de"));
        QVERIFY(translation.isLoaded());
        german = walkAt(size);
    }
    QStringList problems;
    for (const QString &text : german.cutOff)
        problems << QStringLiteral("cut off: ") + text;
    for (auto it = english.shown.cbegin(); it != english.shown.cend(); ++it) {
        if (!german.shown.contains(it.key()))
            problems << QStringLiteral("not shown in German: ") + it.key();
        else if (german.shown.value(it.key()) == it.value() && !isNeutral(it.value()))
            problems << QStringLiteral("English: ") + it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(lines(problems)));
    // Every window of the walk was seen: the main window and eight others.
    QSet<QString> windows;
    for (const QString &key : german.shown.keys())
        windows.insert(key.section(u'/', 0, 0).section(u' ', 0, 0));
    QVERIFY2(windows.size() >= 9, qPrintable(QStringList(windows.begin(), windows.end()).join(u' ')));
}

void TestTranslation::englishWindowsShowTheirOwnTexts_data()
{
    addSizes();
}

// English is the program as it always was: every text the walk recorded on
// the program before it could speak German reads the same, and any other
// text is one of the program's own.
void TestTranslation::englishWindowsShowTheirOwnTexts()
{
    QFETCH(QSize, size);
    const Translation translation(QStringLiteral("en"));
    const Walk walk = walkAt(size);
    const WindowTexts::Shown original =
        WindowTexts::fromLines(fileText(QStringLiteral(ARCOVAN_TEST_DATA "/english-texts.tsv")));
    QVERIFY(original.size() > 100);
    QStringList changed;
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        if (walk.shown.value(it.key()) != it.value())
            changed << it.key() + QStringLiteral(": \"") + walk.shown.value(it.key()) + QStringLiteral("\" was \"")
                           + it.value() + u'"';
    }
    QVERIFY2(changed.isEmpty(), qPrintable(lines(changed)));
    const QSet<QString> own = ProgramTexts::read(QStringLiteral(ARCOVAN_SOURCE_DIR "/src"));
    QStringList foreign;
    for (auto it = walk.shown.cbegin(); it != walk.shown.cend(); ++it) {
        if (!original.contains(it.key()) && !own.contains(it.value()) && !isNeutral(it.value()))
            foreign << it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(lines(foreign)));
    QVERIFY2(walk.cutOff.isEmpty(), qPrintable(lines(walk.cutOff)));
}

void TestTranslation::everyNoticeFitsTheNoticeDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("English") << "en";
}

// The notices are the texts that end in "!"; each is shown in the notice
// dialog at the smallest screen and must be read without scrolling.
void TestTranslation::everyNoticeFitsTheNoticeDialog()
{
    QFETCH(QString, language);
    const Translation translation(language);
    Eingang main;
    main.resize(1024, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    int notices = 0;
    for (const Message &message : messagesOf(TsFile)) {
        if (!message.source.endsWith(u'!'))
            continue;
        ++notices;
        const QString text = QCoreApplication::translate(qPrintable(message.context), qPrintable(message.source));
        if (language == QLatin1String("de"))
            QVERIFY2(text != message.source || isNeutral(text), qPrintable(text));
        main.showNotice(text);
        WindowTexts::Shown shown;
        QStringList cutOff;
        WindowTexts::collect(shown, cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(lines(cutOff)));
        QCOMPARE(main.noticeDialog()->notice(), text);
    }
    QVERIFY(notices >= 20);
    main.end();
}

void TestTranslation::printerDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << "de" << "Abbrechen";
    QTest::newRow("English") << "en" << "Cancel";
}

// Qt's own printer dialog follows the language through Qt's translations.
void TestTranslation::printerDialogSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    const Translation translation(language);
    Eingang main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.openPrintWindow();
    QString title, cancelCaption;
    GuiTest::answerNextModal([&](QWidget *modal) {
        title = modal->windowTitle();
        if (auto *buttons = modal->findChild<QDialogButtonBox *>())
            if (QPushButton *button = buttons->button(QDialogButtonBox::Cancel))
                cancelCaption = button->text();
        qobject_cast<QDialog *>(modal)->reject();
    });
    QTest::mouseClick(main.printWindow()->findChild<CommandButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Drucken"));
    QCOMPARE(cancelCaption.remove(u'&'), cancel);
    main.end();
}

// Every message of the German source is translated, keeps its placeholders
// and line breaks, and only names, units and texts that were German from
// the start read the same.
void TestTranslation::everyMessageIsTranslated()
{
    const QList<Message> messages = messagesOf(TsFile);
    QVERIFY(messages.size() > 100);
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + message.type));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(where));
        QVERIFY2(message.translation != message.source || isNeutral(message.source), qPrintable(where));
        QStringList from, to;
        for (auto m = placeholder.globalMatch(message.source); m.hasNext();)
            from << m.next().captured();
        for (auto m = placeholder.globalMatch(message.translation); m.hasNext();)
            to << m.next().captured();
        from.sort();
        to.sort();
        QVERIFY2(from == to, qPrintable(where));
        QCOMPARE(message.translation.count(u'\n'), message.source.count(u'\n'));
    }
}

// lupdate run on the sources now finds no text the German source lacks:
// a new text must be translated before it is merged.
void TestTranslation::translationHoldsEveryTextOfTheProgram()
{
    const QString fresh = workDir() + QStringLiteral("/fresh_de.ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral(ARCOVAN_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(ARCOVAN_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QSet<QString> known;
    for (const Message &message : messagesOf(TsFile))
        known.insert(message.context + u'\t' + message.source);
    QStringList lacking;
    QSet<QString> found;
    for (const Message &message : messagesOf(fresh)) {
        const QString key = message.context + u'\t' + message.source;
        found.insert(key);
        if (!known.contains(key))
            lacking << key;
    }
    QVERIFY(found.size() > 100);
    QVERIFY2(lacking.isEmpty(), qPrintable(QStringLiteral("not in translations/arcovan_de.ts:") + lines(lacking)));
    const QSet<QString> stale = known - found;
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer in the program:") + lines(QStringList(stale.begin(), stale.end()))));
}

void TestTranslation::choice_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("language");
    QTest::newRow("German desktop") << "" << "" << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian desktop") << "" << "" << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("English desktop") << "" << "" << QStringList{"en-US"} << "en";
    QTest::newRow("French desktop: English") << "" << "" << QStringList{"fr-FR", "de-DE"} << "en";
    QTest::newRow("no desktop language") << "" << "" << QStringList{} << "en";
    QTest::newRow("danish is not German") << "" << "" << QStringList{"da-DK"} << "en";
    QTest::newRow("setting en over German desktop") << "" << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("setting de over English desktop") << "" << "de" << QStringList{"en-GB"} << "de";
    QTest::newRow("setting empty: the desktop's") << "" << "" << QStringList{"de-CH"} << "de";
    QTest::newRow("unknown setting: the desktop's") << "" << "fr" << QStringList{"de-DE"} << "de";
    QTest::newRow("command line over setting") << "en" << "de" << QStringList{"de-DE"} << "en";
    QTest::newRow("command line de") << "de" << "" << QStringList{"en-US"} << "de";
}

void TestTranslation::choice()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, setting);
    QFETCH(QStringList, system);
    QFETCH(QString, language);
    QCOMPARE(Translation::choose(commandLine, setting, system), language);
}

void TestTranslation::choiceAtStart_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG=de_DE.UTF-8") << "de_DE.UTF-8" << "" << "" << "de";
    QTest::newRow("LANG=en_US.UTF-8") << "en_US.UTF-8" << "" << "" << "en";
    QTest::newRow("LANG=C") << "C" << "" << "" << "en";
    QTest::newRow("LANG=fr_FR.UTF-8") << "fr_FR.UTF-8" << "" << "" << "en";
    QTest::newRow("setting en, LANG=de_DE.UTF-8") << "de_DE.UTF-8" << "en" << "" << "en";
    QTest::newRow("setting de, LANG=C") << "C" << "de" << "" << "de";
    QTest::newRow("--language en, setting de") << "C" << "de" << "en" << "en";
}

// The choice as the program makes it at start, from its environment and
// its settings file.
void TestTranslation::choiceAtStart()
{
    QFETCH(QString, lang);
    QFETCH(QString, setting);
    QFETCH(QString, commandLine);
    QFETCH(QString, language);
    if (!setting.isEmpty()) {
        QSettings file(workDir() + QStringLiteral("/Arcovan/Arcovan.conf"), QSettings::IniFormat);
        file.setValue(QStringLiteral("ui/language"), setting);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir());
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(ARCOVAN_LANGUAGE_PROBE), {commandLine});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed(), language);
}

// English loads nothing; German texts last as long as the translation.
void TestTranslation::germanTextsComeAndGoWithTheTranslation()
{
    QCOMPARE(QCoreApplication::translate("Eingang", "NEW"), QStringLiteral("NEW"));
    {
        const Translation english(QStringLiteral("en"));
        QVERIFY(english.isLoaded());
        QCOMPARE(QCoreApplication::translate("Eingang", "NEW"), QStringLiteral("NEW"));
    }
    {
        const Translation german(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("Eingang", "NEW"), QStringLiteral("NEU"));
        QCOMPARE(QCoreApplication::translate("TableDialog", "delete"), QString::fromUtf8("löschen"));
        // Numbers keep the operator's format whatever the language.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Eingang().numberFormat().decimalPoint, QChar(u'.'));
        QLocale::setDefault(before);
    }
    QCOMPARE(QCoreApplication::translate("Eingang", "NEW"), QStringLiteral("NEW"));
}

void TestTranslation::importWindowShowsTheFieldsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("de") << "de" << QStringList{"Brückenlänge aus Spalte:", "Brückendicke aus Spalte:"}
                        << QStringList{"Brückenlänge", "Brückendicke"};
    QTest::newRow("en") << "en" << QStringList{"brigde length from column:", "bridge thickn from column:"}
                        << QStringList{"brigde length", "bridge thickn"};
}

// The tables' own field names are the program's English; German shows
// German words, in the column choices and over the preview.
void TestTranslation::importWindowShowsTheFieldsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, headers);
    const Translation translation(language);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gauges.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A German spreadsheet's header: matched by the German names too.
    file.write(language == u"de" ? "Brückenlänge;Brückendicke\n200;5\n" : "brigde length;bridge thickn\n200;5\n");
    file.close();
    ImportWindow window(path, {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")},
                        NumberFormat::comma(), nullptr);
    window.start();
    QTRY_VERIFY(!window.isReading());
    QStringList shown;
    for (int i = 0; i < 2; ++i) {
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->buddy() && label->buddy()->objectName() == QStringLiteral("column%1").arg(i))
                shown << label->text();
        }
    }
    QCOMPARE(shown, labels);
    QCOMPARE(window.preview()->headerData(0, Qt::Horizontal).toString(), headers.at(0));
    QCOMPARE(window.preview()->headerData(1, Qt::Horizontal).toString(), headers.at(1));
    QCOMPARE(window.preview()->records(), (QList<QVariantList>{{200.0, 5.0}}));
}

ARCOVAN_GUI_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
