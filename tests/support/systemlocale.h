#pragma once

#include <QString>

// Switches the whole test process to a locale of the operating system, as
// the program runs under an operator's: the C library (what MDB Tools'
// library writes numbers with) and Qt's default locale. A locale the
// machine lacks is made with localedef (Debian's locales) into a folder of
// its own, which LOCPATH then names.
class SystemLocale
{
public:
    // "C", "en_US.UTF-8", "de_DE.UTF-8"...; false with why set when the
    // locale can be neither found nor made.
    static bool use(const QString &name, QString *why);
    // Back to the C locale.
    static void reset();

private:
    static bool generate(const QString &name, QString *why);
};

// Skips the test with the reason where the locale cannot be had.
#define USE_SYSTEM_LOCALE(name)                                                                             \
    do {                                                                                                    \
        QString whyNot;                                                                                     \
        if (!SystemLocale::use(name, &whyNot))                                                              \
            QSKIP(qPrintable(QStringLiteral("the locale %1 cannot be had: %2").arg(name, whyNot)));         \
    } while (false)
