#include "frmsettings.h"

#include "commandbutton.h"
#include "look.h"
#include "tablecopy.h"
#include "tabledefinitions.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString LanguageKey = QStringLiteral("ui/language");

QLineEdit *lineEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

FrmSettings::FrmSettings(QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("frmsettings"), tr("SETTINGS"), mainWindow),
      m_kind(new QComboBox(this)),
      m_host(lineEdit(QStringLiteral("host"), this)),
      m_port(new QSpinBox(this)),
      m_database(lineEdit(QStringLiteral("database"), this)),
      m_user(lineEdit(QStringLiteral("user"), this)),
      m_sslmode(new QComboBox(this)),
      m_language(new QComboBox(this)),
      m_copy(new CommandButton(QStringLiteral("copyTables"), tr("copy tables to server"), this)),
      m_status(new QLabel(this))
{
    Look::setBackground(this, Look::mediumBlue);
    m_kind->setObjectName(QStringLiteral("tablesKind"));
    m_kind->addItem(tr("files in the working folder"), QStringLiteral("sqlite"));
    m_kind->addItem(tr("PostgreSQL server"), QStringLiteral("postgresql"));
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setRange(1, 65535);
    m_sslmode->setObjectName(QStringLiteral("sslmode"));
    for (const char *mode : {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"})
        m_sslmode->addItem(QString::fromLatin1(mode), QString::fromLatin1(mode));
    m_host->setPlaceholderText(tr("host name, address or socket folder"));
    m_language->setObjectName(QStringLiteral("language"));
    m_language->addItem(tr("as the system"), QString());
    m_language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_language->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    m_status->setObjectName(QStringLiteral("settingsStatus"));
    m_status->setWordWrap(true);

    QGroupBox *tables = buildTablesGroup();
    QGroupBox *language = buildLanguageGroup();

    auto *ok = new CommandButton(QStringLiteral("Command1"), QStringLiteral("OK"), this);
    Look::setButtonColor(ok, Look::green);
    auto *cancel = new CommandButton(QStringLiteral("cancel"), tr("cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tables);
    layout->addWidget(language);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    for (QWidget *box : {static_cast<QWidget *>(tables), static_cast<QWidget *>(language)})
        Look::setBackground(box, Look::lightBlue);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    m_status->hide();

    showLocation(TableLocation::current());
    const int chosen = m_language->findData(QSettings().value(LanguageKey).toString());
    m_language->setCurrentIndex(qMax(0, chosen));

    connect(m_kind, &QComboBox::currentIndexChanged, this, &FrmSettings::kindChosen);
    connect(ok, &QPushButton::clicked, this, &FrmSettings::confirm);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_copy, &QPushButton::clicked, this, &FrmSettings::copyTables);
}

// Where the reference tables are kept, with the server's connection.
QGroupBox *FrmSettings::buildTablesGroup()
{
    auto *tables = new QGroupBox(tr("reference tables"), this);
    auto *form = new QFormLayout(tables);
    form->addRow(tr("kept in:"), m_kind);
    form->addRow(tr("host:"), m_host);
    form->addRow(tr("port:"), m_port);
    form->addRow(tr("database:"), m_database);
    form->addRow(tr("user:"), m_user);
    form->addRow(tr("TLS mode:"), m_sslmode);
    auto *password = new QLabel(tr("The password is not stored: it comes from ~/.pgpass or PGPASSWORD, "
                                   "or it is asked once while the program runs."),
                                tables);
    password->setWordWrap(true);
    form->addRow(password);
    form->addRow(m_copy);
    return tables;
}

QGroupBox *FrmSettings::buildLanguageGroup()
{
    auto *language = new QGroupBox(tr("language"), this);
    auto *languageForm = new QFormLayout(language);
    languageForm->addRow(tr("language:"), m_language);
    auto *later = new QLabel(tr("A new language takes effect at the next start."), language);
    later->setWordWrap(true);
    languageForm->addRow(later);
    return language;
}

void FrmSettings::showLocation(const TableLocation &location)
{
    m_kind->setCurrentIndex(location.isServer() ? 1 : 0);
    m_host->setText(location.host);
    m_port->setValue(location.port);
    m_database->setText(location.database);
    m_user->setText(location.user);
    m_sslmode->setCurrentIndex(qMax(0, m_sslmode->findData(location.sslmode)));
    kindChosen();
}

TableLocation FrmSettings::location() const
{
    TableLocation location;
    location.kind = m_kind->currentIndex() == 1 ? TableLocation::Kind::Server : TableLocation::Kind::Files;
    location.host = m_host->text().trimmed();
    location.port = m_port->value();
    location.database = m_database->text().trimmed();
    location.user = m_user->text().trimmed();
    location.sslmode = m_sslmode->currentData().toString();
    return location;
}

void FrmSettings::kindChosen()
{
    const bool server = m_kind->currentIndex() == 1;
    for (QWidget *field : {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port),
                           static_cast<QWidget *>(m_database), static_cast<QWidget *>(m_user),
                           static_cast<QWidget *>(m_sslmode), static_cast<QWidget *>(m_copy)})
        field->setEnabled(server);
}

void FrmSettings::say(const QString &line)
{
    m_status->setText(line);
    m_status->setVisible(!line.isEmpty());
}

void FrmSettings::confirm()
{
    const TableLocation chosen = location();
    const QString problem = chosen.problem();
    if (!problem.isEmpty()) {
        say(tr("Not stored: %1.").arg(problem));
        return;
    }
    chosen.store();
    TableLocation::setForThisRun(chosen);
    QSettings().setValue(LanguageKey, m_language->currentData().toString());
    close();
}

void FrmSettings::copyTables()
{
    const TableLocation server = location();
    const QString problem = server.problem();
    if (!server.isServer() || !problem.isEmpty()) {
        say(tr("Nothing copied: %1.").arg(problem));
        return;
    }
    say(tr("Copying the tables to %1 ...").arg(server.describe()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TableCopy::Outcome outcome = TableCopy::toServer(TableDefinitions::all(), server);
    QApplication::restoreOverrideCursor();
    say(outcome.message);
}
