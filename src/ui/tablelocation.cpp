/*
 * Says where the tables are, in files or on a PostgreSQL server, and carries that choice between
 * its text form, the settings and the connection options. fromText() takes only what refusal()
 * accepts, and refusal() leaves the parts of a server address to problem(). current() prefers the
 * location set for this run to the stored one. stored() returns the settings as they are, so
 * problem() has to tell whether they can be used.
 */
#include "tablelocation.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

// libpq's TLS modes; anything else would reach the connection string.
const QStringList SslModes{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                           QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Empty until setForThisRun() fills it, and gone when the program ends.
std::optional<TableLocation> &forThisRun()
{
    static std::optional<TableLocation> location;
    return location;
}

// Tabs, line breaks and NUL count as control characters; an ordinary space does not.
bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The address's parts, as they are: whether they can be used is problem()'s.
TableLocation parsed(const QUrl &url)
{
    TableLocation location;
    location.kind = TableLocation::Kind::Server;
    location.host = url.host();
    // An address that names no port gets 5432.
    location.port = url.port(5432);
    // Drops the leading slash: "/shop" becomes "shop". An address without a path gives an empty
    // name, which problem() reports.
    location.database = url.path().mid(1);
    location.user = url.userName();
    const QUrlQuery query(url);
    // A host in the query wins over the one in the address. This is how a socket directory
    // arrives, as its slashes cannot stand in a URL's host part; see toText().
    if (query.hasQueryItem(QStringLiteral("host")))
        location.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("sslmode")))
        location.sslmode = query.queryItemValue(QStringLiteral("sslmode"));
    return location;
}

} // namespace

QString TableLocation::describe() const
{
    if (!isServer())
        return QString();
    const QString who = user.isEmpty() ? QString() : user + QLatin1Char('@');
    return QStringLiteral("%1%2:%3/%4").arg(who, host.isEmpty() ? QStringLiteral("localhost") : host).arg(port).arg(database);
}

// A mode outside SslModes falls back to "prefer" here, so it stays out of the options even when
// problem() was not asked first. The lock timeout (4 s) is shorter than the statement timeout (8
// s), so a statement blocked from its start fails on the lock, not as a slow statement.
QString TableLocation::connectOptions() const
{
    // connect_timeout in seconds; tcp_user_timeout in ms bounds a wait on
    // a network that stopped answering; lock_timeout a wait for a record
    // another station holds.
    return QStringLiteral("connect_timeout=%1;sslmode=%2;application_name=arcovan;keepalives_idle=10;"
                          "keepalives_interval=3;keepalives_count=2;tcp_user_timeout=8000;"
                          "options='-c lock_timeout=4000 -c statement_timeout=8000'")
        .arg(ConnectTimeoutSeconds)
        .arg(SslModes.contains(sslmode) ? sslmode : QStringLiteral("prefer"));
}

// Gives the first fault found, or an empty string when there is none. Files have no server
// settings to judge.
QString TableLocation::problem() const
{
    if (!isServer())
        return QString();
    if (database.trimmed().isEmpty())
        return QCoreApplication::translate("TableLocation", "no database named");
    // Also catches a stored port that is no number, which stored() reads as 0.
    if (port <= 0 || port > 65535)
        return QCoreApplication::translate("TableLocation", "port %1 is no port").arg(port);
    if (!SslModes.contains(sslmode))
        return QCoreApplication::translate("TableLocation", "unknown TLS mode \"%1\"").arg(sslmode.left(20));
    if (hasControlCharacters(host) || hasControlCharacters(database) || hasControlCharacters(user))
        return QCoreApplication::translate("TableLocation", "control characters in the server settings");
    return QString();
}

std::optional<TableLocation> TableLocation::fromText(const QString &text)
{
    if (!refusal(text).isEmpty())
        return std::nullopt;
    if (text.trimmed() == u"files")
        return TableLocation();
    // Trimmed and parsed strictly as in refusal(), so the address used is the one that was
    // checked.
    return parsed(QUrl(text.trimmed(), QUrl::StrictMode));
}

// An empty result means that the text is accepted; otherwise it is the reason for the user.
QString TableLocation::refusal(const QString &text)
{
    if (text.trimmed() == u"files")
        return QString();
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"postgresql" && url.scheme() != u"postgres"))
        return QCoreApplication::translate("TableLocation", "neither \"files\" nor a postgresql:// address");
    // A password in the text is not taken: it would stand in a desktop
    // entry or a process list.
    if (!url.password().isEmpty())
        return QCoreApplication::translate("TableLocation", "a password in the address");
    return parsed(url).problem();
}

QString TableLocation::toText() const
{
    if (!isServer())
        return QStringLiteral("files");
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    QUrlQuery query;
    // A host that starts with a slash is a socket directory and goes into the query, where
    // parsed() looks for it.
    if (host.startsWith(QLatin1Char('/')))
        query.addQueryItem(QStringLiteral("host"), host);
    else
        url.setHost(host);
    url.setPort(port);
    // The slash that parsed() takes off again.
    url.setPath(QLatin1Char('/') + database);
    query.addQueryItem(QStringLiteral("sslmode"), sslmode);
    url.setQuery(query);
    return url.toString();
}

TableLocation TableLocation::current()
{
    // The run's location replaces the stored one as a whole; single fields are not mixed.
    return forThisRun() ? *forThisRun() : stored();
}

void TableLocation::setForThisRun(const TableLocation &location)
{
    forThisRun() = location;
}

TableLocation TableLocation::stored()
{
    QSettings settings;
    TableLocation location;
    settings.beginGroup(QStringLiteral("tables"));
    // Another value, or none, leaves the kind at its default.
    if (settings.value(QStringLiteral("kind")).toString() == u"postgresql")
        location.kind = Kind::Server;
    location.host = settings.value(QStringLiteral("host")).toString();
    location.port = settings.value(QStringLiteral("port"), 5432).toInt();
    location.database = settings.value(QStringLiteral("database")).toString();
    location.user = settings.value(QStringLiteral("user")).toString();
    location.sslmode = settings.value(QStringLiteral("sslmode"), QStringLiteral("prefer")).toString();
    return location;
}

// The server fields are written for files as well, so those the object holds are still there after
// a switch back. A location set for this run still wins in current().
void TableLocation::store() const
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("tables"));
    settings.setValue(QStringLiteral("kind"), isServer() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    settings.setValue(QStringLiteral("host"), host);
    settings.setValue(QStringLiteral("port"), port);
    settings.setValue(QStringLiteral("database"), database);
    settings.setValue(QStringLiteral("user"), user);
    settings.setValue(QStringLiteral("sslmode"), sslmode);
}
