#include "toolkitoptions.h"

#include <QSet>

namespace {

// Those followed by a value (some only on X11: removed everywhere, which
// does no harm where the toolkit then reads the arguments once more).
const QSet<QString> &withValue()
{
    static const QSet<QString> options{
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),   QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"),         QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),     QStringLiteral("session"),            QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("display"),          QStringLiteral("name"),
        QStringLiteral("visual")};
    return options;
}

const QSet<QString> &flags()
{
    static const QSet<QString> options{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                       QStringLiteral("testability"), QStringLiteral("nograb"),
                                       QStringLiteral("dograb"), QStringLiteral("qdevel"), QStringLiteral("qdebug")};
    return options;
}

// Those that carry their value after "=".
bool joinedWithValue(const QString &name)
{
    for (const char *option : {"style=", "stylesheet=", "qmljsdebugger="}) {
        if (name.startsWith(QLatin1String(option)))
            return true;
    }
    return false;
}

} // namespace

namespace ToolkitOptions {

QStringList removed(const QStringList &arguments)
{
    // As the toolkit reads them: every argument after the program's name,
    // "--" no end to them.
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QString name = argument.startsWith(u"--") ? argument.mid(2)
                             : argument.startsWith(u'-') ? argument.mid(1)
                                                          : QString();
        if (!name.isEmpty() && withValue().contains(name) && i + 1 < arguments.size())
            ++i;
        else if (name.isEmpty() || !(flags().contains(name) || joinedWithValue(name)))
            kept << argument;
    }
    return kept;
}

} // namespace ToolkitOptions
