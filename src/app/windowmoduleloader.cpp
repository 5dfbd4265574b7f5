#include "windowmoduleloader.h"

#include "windowmodule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPluginLoader>
#include <QSettings>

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

// Where the module is: relative to the program, as installed, so that the
// installed tree can move as a whole. The build tree has the same layout.
QString modulePath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(ARCOVAN_WINDOWS_MODULE)));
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

QString &WindowModuleLoader::tablesForThisRun()
{
    static QString where;
    return where;
}

bool WindowModuleLoader::tablesOnServer()
{
    const QString where = tablesForThisRun();
    if (!where.isEmpty())
        return where.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive);
    return QSettings().value(QStringLiteral("tables/kind")).toString() == u"postgresql";
}

void WindowModuleLoader::setTablesForThisRun(const QString &where)
{
    tablesForThisRun() = where;
}

WindowModule *WindowModuleLoader::module()
{
    static WindowModule *loaded = nullptr;
    if (loaded)
        return loaded;
    loaded = find();
    // The place of the tables that the command line gave goes with the
    // module, which keeps the tables.
    if (loaded && !tablesForThisRun().isEmpty())
        loaded->useTablesForThisRun(tablesForThisRun());
    return loaded;
}

// A broken installation says so and opens nothing.
WindowModule *WindowModuleLoader::moduleOrNotice(QWidget *parent)
{
    WindowModule *loaded = module();
    if (!loaded)
        QMessageBox::critical(parent, QApplication::applicationDisplayName(),
                              QCoreApplication::translate(
                                  "Eingang", "This window cannot open: its part of the program is missing or damaged.\n%1")
                                  .arg(errorString()));
    return loaded;
}

WindowModule *WindowModuleLoader::find()
{
    WindowModule *loaded = builtIn();
    if (loaded)
        return loaded;
    const QString path = modulePath();
    if (!QFileInfo::exists(path)) {
        lastError() = QDir::toNativeSeparators(path) + QStringLiteral(": not found");
        return nullptr;
    }
    QPluginLoader loader(path);
    // The loader may go: the module stays loaded for the rest of the run.
    loaded = qobject_cast<WindowModule *>(loader.instance());
    if (!loaded)
        lastError() = loader.errorString();
    return loaded;
}
