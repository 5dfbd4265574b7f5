#include "serverconnection.h"

#include <QApplication>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

constexpr int Attempts = 3;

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

bool wantsPassword(const QSqlError &error)
{
    const QString text = error.databaseText();
    return text.contains(u"no password supplied") || text.contains(u"password authentication failed");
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
    if (db.open())
        return QString();
    for (int attempt = 0; attempt < Attempts && wantsPassword(db.lastError()); ++attempt) {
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

void ServerConnection::setPasswordPrompt(PasswordPrompt prompt)
{
    ::prompt() = std::move(prompt);
}

void ServerConnection::forgetPasswords()
{
    passwords().clear();
}
