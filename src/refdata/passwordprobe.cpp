#include "passwordprobe.h"

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QRegularExpression>

#include <libpq-fe.h>
#include <sys/select.h>

#include <memory>

namespace {

// As long as a connection of the tables waits for the server.
constexpr int WaitMs = 4000;

struct Finish
{
    void operator()(PGconn *connection) const { PQfinish(connection); }
};

// libpq's connection keywords and their values: the place, the password,
// and the options every connection of the tables has.
QList<QByteArray> settings(const TableLocation &location, const QString &password)
{
    QList<QByteArray> pairs{"host", location.host.toUtf8(),
                            "port", QByteArray::number(location.port),
                            "dbname", location.database.toUtf8(),
                            "user", location.user.toUtf8(),
                            "password", password.toUtf8(),
                            "connect_timeout", "4",
                            "sslmode", location.sslmode.toUtf8(),
                            "application_name", "arcovan"};
    return pairs;
}

bool waitFor(PGconn *connection, PostgresPollingStatusType status, const QDeadlineTimer &deadline)
{
    const int socket = PQsocket(connection);
    if (socket < 0 || deadline.hasExpired())
        return false;
    fd_set sockets;
    FD_ZERO(&sockets);
    FD_SET(socket, &sockets);
    timeval wait{deadline.remainingTime() / 1000, (deadline.remainingTime() % 1000) * 1000};
    const bool reading = status == PGRES_POLLING_READING;
    return ::select(socket + 1, reading ? &sockets : nullptr, reading ? nullptr : &sockets, nullptr, &wait) > 0;
}

} // namespace

PasswordProbe::Outcome PasswordProbe::probe(const TableLocation &location, const QString &password)
{
    const QList<QByteArray> pairs = settings(location, password);
    std::vector<const char *> keywords;
    std::vector<const char *> values;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        keywords.push_back(pairs[i].constData());
        values.push_back(pairs[i + 1].constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    const std::unique_ptr<PGconn, Finish> connection(PQconnectStartParams(keywords.data(), values.data(), 0));
    if (!connection || PQstatus(connection.get()) == CONNECTION_BAD)
        return Outcome::OtherFault;
    // The messages of the connection carry the error code alone.
    PQsetErrorVerbosity(connection.get(), PQERRORS_SQLSTATE);
    const QDeadlineTimer deadline(WaitMs);
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        if (!waitFor(connection.get(), status, deadline))
            return Outcome::OtherFault;
        status = PQconnectPoll(connection.get());
    }
    if (status == PGRES_POLLING_OK)
        return Outcome::Connected;
    if (PQconnectionNeedsPassword(connection.get()))
        return Outcome::NeedsPassword;
    const QString code = sqlState(QString::fromUtf8(PQerrorMessage(connection.get())));
    if (code == u"28P01" || (code == u"28000" && PQconnectionUsedPassword(connection.get())))
        return Outcome::Refused;
    return Outcome::OtherFault;
}

QString PasswordProbe::sqlState(const QString &message)
{
    static const QRegularExpression code(QStringLiteral("\\b([0-9A-Z]{5})\\s*$"));
    const QRegularExpressionMatch match = code.match(message.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}
