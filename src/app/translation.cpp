#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

namespace {

const QString German = QStringLiteral("de");
const QString English = QStringLiteral("en");

QString systemLanguage()
{
    // The first language the desktop asks for (LANGUAGE, LC_MESSAGES, LANG).
    const QStringList wanted = QLocale::system().uiLanguages();
    return !wanted.isEmpty() && wanted.first().startsWith(German) ? German : English;
}

} // namespace

QString Translation::choose(const QString &commandLine)
{
    if (isKnown(commandLine))
        return commandLine;
    const QString setting = QSettings().value(QStringLiteral("ui/language")).toString();
    if (isKnown(setting))
        return setting;
    return systemLanguage();
}

bool Translation::isKnown(const QString &language)
{
    return language == German || language == English;
}

Translation::Translation(const QString &language)
{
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
