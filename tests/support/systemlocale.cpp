#include "systemlocale.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>

namespace {

QString localeFolder()
{
    return QDir::temp().filePath(QStringLiteral("arcovan-localedef"));
}

bool setAll(const QString &name)
{
    if (!std::setlocale(LC_ALL, name.toLatin1().constData()))
        return false;
    QLocale::setDefault(name == QLatin1String("C") ? QLocale::c() : QLocale(name.section(u'.', 0, 0)));
    return true;
}

} // namespace

bool SystemLocale::use(const QString &name, QString *why)
{
    // The C library remembers a locale it did not find in a folder: the
    // folder is named only once the locale is in it.
    const QString made = QDir(localeFolder()).filePath(name);
    if (!QFileInfo::exists(made)) {
        qunsetenv("LOCPATH");
        if (setAll(name))
            return true;
        if (!generate(name, why))
            return false;
    }
    qputenv("LOCPATH", QFile::encodeName(localeFolder()));
    if (setAll(name))
        return true;
    *why = QStringLiteral("made with localedef in %1, but the C library does not take it").arg(localeFolder());
    return false;
}

void SystemLocale::reset()
{
    setAll(QStringLiteral("C"));
}

bool SystemLocale::generate(const QString &name, QString *why)
{
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty()) {
        *why = QStringLiteral("localedef is not installed (Debian package locales)");
        return false;
    }
    // Made beside the folder and moved in whole, so that tests running at
    // the same time never see half a locale.
    QDir().mkpath(localeFolder());
    QTemporaryDir scratch(localeFolder() + QStringLiteral("/making-XXXXXX"));
    const QString made = scratch.filePath(name);
    QProcess process;
    process.start(localedef, {QStringLiteral("-i"), name.section(u'.', 0, 0), QStringLiteral("-f"),
                              name.section(u'.', 1).isEmpty() ? QStringLiteral("UTF-8") : name.section(u'.', 1), made});
    process.waitForFinished(120000);
    // localedef ends with 1 on mere warnings: the files made tell.
    if (!QFileInfo::exists(QDir(made).filePath(QStringLiteral("LC_NUMERIC")))) {
        *why = QStringLiteral("localedef failed: %1").arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    QDir().rename(made, QDir(localeFolder()).filePath(name));
    return QFileInfo::exists(QDir(localeFolder()).filePath(name));
}
