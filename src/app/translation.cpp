/*
 * Chooses between German and English and, for German, installs the program's translator and Qt's
 * into the application. choose() yields the code that the constructor takes. The application
 * object must exist by then, and the destructor takes back just what was installed.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

namespace {

const QString German = QStringLiteral("de");
const QString English = QStringLiteral("en");

} // namespace

QString Translation::choose(const QString &commandLine)
{
    // The desktop's languages come from LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    return choose(commandLine, QSettings().value(QStringLiteral("ui/language")).toString(),
                  QLocale::system().uiLanguages());
}

QString Translation::choose(const QString &commandLine, const QString &setting, const QStringList &systemLanguages)
{
    // An unknown or empty choice is passed over without a message, so "fr" on the command line
    // falls through to the setting and then to the desktop.
    if (isKnown(commandLine))
        return commandLine;
    if (isKnown(setting))
        return setting;
    // German when the desktop asks for German first, else English.
    const QString first = systemLanguages.value(0);
    // The separator keeps other codes that begin with "de" out: "de-AT" and "de_DE" match, "den"
    // does not. An empty list gives an empty first entry, hence English.
    return first == German || first.startsWith(German + u'-') || first.startsWith(German + u'_') ? German : English;
}

bool Translation::isKnown(const QString &language)
{
    return language == German || language == English;
}

Translation::Translation(const QString &language)
{
    // Anything but "de" counts as English here and is reported as loaded.
    if (language != German) {
        m_loaded = true;
        return;
    }
    m_loaded = m_program.load(QStringLiteral(":/i18n/arcovan_de.qm"));
    if (m_loaded)
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Qt's own texts (buttons of the file and print dialogs) where installed.
    if (m_qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Translation::~Translation()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}
