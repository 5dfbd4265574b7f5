#include "windowmoduleloader.h"

#include "windowmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace {

WindowModule *builtIn()
{
    const QObjectList instances = QPluginLoader::staticInstances();
    for (QObject *instance : instances) {
        if (auto *module = qobject_cast<WindowModule *>(instance))
            return module;
    }
    return nullptr;
}

// Where the module may be: as installed, relative to the program, so that
// the installed tree can move as a whole; then where the build put it.
QStringList candidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.absoluteFilePath(QStringLiteral(ARCOVAN_WINDOWS_MODULE_INSTALLED)),
            QStringLiteral(ARCOVAN_WINDOWS_MODULE_BUILT)};
}

} // namespace

QString &WindowModuleLoader::lastError()
{
    static QString error;
    return error;
}

QString WindowModuleLoader::errorString()
{
    return lastError();
}

WindowModule *WindowModuleLoader::module()
{
    static WindowModule *loaded = nullptr;
    if (loaded)
        return loaded;
    loaded = builtIn();
    if (loaded)
        return loaded;
    QStringList errors;
    for (const QString &path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QPluginLoader loader(path);
        // The loader may go: the module stays loaded for the rest of the run.
        loaded = qobject_cast<WindowModule *>(loader.instance());
        if (loaded)
            return loaded;
        errors.append(loader.errorString());
    }
    if (errors.isEmpty())
        errors.append(QDir::toNativeSeparators(candidates().constFirst()) + QStringLiteral(": not found"));
    lastError() = errors.join(QLatin1Char('\n'));
    return nullptr;
}
