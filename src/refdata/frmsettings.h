#pragma once

#include "secondarywindow.h"
#include "tablelocation.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The settings window "SETTINGS": where the reference tables live (the
// files in the working folder, or a PostgreSQL server with its host, port,
// database, user and TLS mode; never a password) and the program's
// language, which takes effect at the next start. OK stores both and puts
// the tables' place in force for the dialogs opened from then on; "cancel"
// stores nothing. "copy tables to server" moves the working folder's three
// tables to the server entered, all or nothing.
class FrmSettings : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit FrmSettings(QWidget *mainWindow);

    // The place the window's fields name.
    TableLocation location() const;

    void confirm();
    void copyTables();

private:
    QGroupBox *buildTablesGroup();
    QGroupBox *buildLanguageGroup();
    void showLocation(const TableLocation &location);
    void kindChosen();
    void say(const QString &line);

    QComboBox *m_kind;
    QLineEdit *m_host;
    QSpinBox *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QComboBox *m_sslmode;
    QComboBox *m_language;
    QPushButton *m_copy;
    QLabel *m_status;
};
