#include "serverconnection.h"

#include "passwordprobe.h"
#include "terminalpassword.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {

constexpr int Attempts = 3;
// Connections kept while no table uses them: one for each of the three
// tables, so that three dialogs open at once need no new one either.
constexpr qsizetype MostKept = 3;
// How long a place whose connect failed is left alone by the look-ups: a
// minute; a test sets it shorter, so as not to wait a minute for its end.
qint64 &pauseAfterFailure()
{
    static qint64 ms = 60 * 1000;
    return ms;
}
// A connect that fails this close to the timeout (ms) waited it out.
constexpr qint64 TimeoutMarginMs = 100;

struct Kept
{
    QString name;
    QString place; // where it connects to: the same place may take it
};

QList<Kept> &kept()
{
    static QList<Kept> idle;
    return idle;
}

// The connections tables use now, with their place.
QHash<QString, QString> &lent()
{
    static QHash<QString, QString> inUse;
    return inUse;
}

// The places whose last connect failed, and until when the look-ups leave
// them alone.
QHash<QString, QDeadlineTimer> &paused()
{
    static QHash<QString, QDeadlineTimer> places;
    return places;
}

int &attempts()
{
    static int count = 0;
    return count;
}

QString placeOf(const TableLocation &location)
{
    return location.toText() + u'\n' + location.connectOptions();
}

void drop(const QString &name)
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

// Whether the server still answers on this connection.
bool answers(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::database(name, false);
    return db.isOpen() && QSqlQuery(db).exec(QStringLiteral("SELECT 1"));
}

QHash<QString, QString> &passwords()
{
    static QHash<QString, QString> known;
    return known;
}

std::optional<QString> askOperator(const TableLocation &location, bool retry)
{
    bool ok = false;
    const QString label = retry ? QCoreApplication::translate("ServerConnection",
                                                              "The password was refused.\nPassword of %1:")
                                : QCoreApplication::translate("ServerConnection", "Password of %1:");
    // The command line's table commands run without windows: they ask at
    // the terminal, where there is one.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return TerminalPassword::ask(label.arg(location.describe()));
    const QString password =
        QInputDialog::getText(QApplication::activeWindow(), QCoreApplication::translate("ServerConnection", "Tables server"),
                              label.arg(location.describe()), QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

ServerConnection::PasswordPrompt &prompt()
{
    static ServerConnection::PasswordPrompt current = askOperator;
    return current;
}

// Whether the open failed for want of the right password: by the server's
// error code, whatever language its messages are in.
bool wantsPassword(const TableLocation &location, const QString &password)
{
    const PasswordProbe::Outcome outcome = PasswordProbe::probe(location, password);
    return outcome == PasswordProbe::Outcome::NeedsPassword || outcome == PasswordProbe::Outcome::Refused;
}

} // namespace

QString ServerConnection::oneLine(const QString &message)
{
    return message.simplified();
}

QString ServerConnection::open(const QString &name, const TableLocation &location)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    const QString problem = location.problem();
    if (!problem.isEmpty())
        return problem;
    if (!db.isValid())
        return QCoreApplication::translate("ServerConnection", "Qt's PostgreSQL driver is not installed");
    db.setHostName(location.host);
    db.setPort(location.port);
    db.setDatabaseName(location.database);
    db.setUserName(location.user);
    db.setConnectOptions(location.connectOptions());
    const QString who = location.describe();
    db.setPassword(passwords().value(who));
    ++attempts();
    QElapsedTimer waited;
    waited.start();
    if (db.open())
        return QString();
    // A connect that waited out the whole timeout never heard the server,
    // which would have asked for the password at once: asking libpq why
    // would wait as long once more. The error's text cannot tell it (libpq
    // words it in the operator's language), so the time does, to within
    // the margin of the clocks: a server that answers late but within the
    // timeout is still asked for its password. A connect that libpq's
    // whole-second clock (before libpq 17) ends early is only asked once
    // more, by the probe, which has a deadline of its own.
    if (waited.elapsed() >= TableLocation::ConnectTimeoutSeconds * 1000 - TimeoutMarginMs)
        return oneLine(db.lastError().databaseText());
    for (int attempt = 0; attempt < Attempts && wantsPassword(location, db.password()); ++attempt) {
        const bool refused = passwords().contains(who) || attempt > 0;
        passwords().remove(who);
        const std::optional<QString> password = prompt() ? prompt()(location, refused) : std::nullopt;
        if (!password)
            return QCoreApplication::translate("ServerConnection", "no password given");
        db.setPassword(*password);
        if (db.open()) {
            passwords().insert(who, *password);
            return QString();
        }
    }
    db.setPassword(QString());
    return oneLine(db.lastError().databaseText());
}

QString ServerConnection::take(const TableLocation &location, QString *name)
{
    // Those kept are closed before the program's end, while the driver is
    // still there.
    static const bool closedAtEnd = (qAddPostRoutine(closeKept), true);
    Q_UNUSED(closedAtEnd)
    const QString place = placeOf(location);
    QList<Kept> &idle = kept();
    std::optional<QString> found;
    for (qsizetype i = idle.size() - 1; i >= 0; --i) {
        if (idle[i].place == place && !found)
            found = idle.takeAt(i).name;
        else if (idle[i].place != place)
            drop(idle.takeAt(i).name); // the tables have moved since
    }
    if (found && answers(*found)) {
        *name = *found;
        lent().insert(*name, place);
        return QString();
    }
    if (found)
        drop(*found);
    static int count = 0;
    *name = QStringLiteral("tables-server-%1").arg(++count);
    lent().insert(*name, place);
    const QString why = open(*name, location);
    if (why.isEmpty())
        paused().remove(place);
    else
        paused().insert(place, QDeadlineTimer(pauseAfterFailure()));
    return why;
}

QString ServerConnection::takeWithoutWaiting(const TableLocation &location, QString *name)
{
    const auto pause = paused().constFind(placeOf(location));
    if (pause != paused().cend() && !pause->hasExpired()) {
        name->clear();
        return QCoreApplication::translate("ServerConnection", "the server could not be reached a moment ago");
    }
    return take(location, name);
}

void ServerConnection::giveBack(const QString &name)
{
    const QString place = lent().take(name);
    if (place.isEmpty() || !QSqlDatabase::database(name, false).isOpen() || kept().size() >= MostKept) {
        drop(name);
        return;
    }
    kept().append({name, place});
}

void ServerConnection::closeKept()
{
    const QList<Kept> idle = std::exchange(kept(), {});
    for (const Kept &connection : idle)
        drop(connection.name);
    paused().clear();
}

void ServerConnection::setPauseAfterFailure(qint64 ms)
{
    pauseAfterFailure() = ms;
}

qint64 ServerConnection::pauseAfterFailureMs()
{
    return pauseAfterFailure();
}

int ServerConnection::connectsTried()
{
    return attempts();
}

void ServerConnection::setPasswordPrompt(PasswordPrompt prompt)
{
    ::prompt() = std::move(prompt);
}

ServerConnection::PasswordPrompt ServerConnection::passwordPrompt()
{
    return ::prompt();
}

void ServerConnection::forgetPasswords()
{
    passwords().clear();
}
