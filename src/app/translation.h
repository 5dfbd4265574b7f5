#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

// The language of the program's texts. English is the program's own: its
// texts are written in it and it loads nothing. German loads the program's
// German texts (built into the program) and Qt's own for the file and print
// dialogs, where Debian's Qt translations are installed. Numbers keep the
// operator's regional format in either language.
class Translation
{
public:
    // "de" or "en": the command line's choice if it names one, else the
    // setting ui/language ("" for the system's), else the system's language.
    static QString choose(const QString &commandLine);
    // The same choice from given values: the setting's text and the
    // languages the desktop asks for, first first ("de-DE", "en-US").
    static QString choose(const QString &commandLine, const QString &setting, const QStringList &systemLanguages);
    // Whether a language is one the program speaks.
    static bool isKnown(const QString &language);

    // Installs the texts of language for as long as this object lives.
    explicit Translation(const QString &language);
    ~Translation();
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // Whether the program's texts of the language are in use (always for
    // English, which needs none).
    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_loaded = false;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
