#pragma once

#include "designlayout.h"
#include "secondarywindow.h"

class CommandButton;
class QPlainTextEdit;

// The notice dialog: tells the operator which precondition of a command is
// not met. A second notice replaces the first.
class Hinweis : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit Hinweis(QWidget *mainWindow);

    QString notice() const;
    void setNotice(const QString &text);

private:
    DesignLayout m_layout;
    QPlainTextEdit *m_text;
    CommandButton *m_ok;
};
