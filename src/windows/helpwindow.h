#pragma once

#include "secondarywindow.h"

#include <QUrl>

class CommandButton;
class QTextBrowser;

// The window "HELP": the operator's manual in the program's language, read
// from the Markdown file installed with the program and shown with its
// pictures, offline. Links between its sections and to the other manuals
// installed beside it open in the window; any other link opens nothing (no
// browser, no network).
class HelpWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    // folder: where the manuals and their pictures lie.
    HelpWindow(const QString &folder, QWidget *mainWindow);

    // Where the program's manuals are installed: <bin>/../share/arcovan/manual,
    // beside the program, as the windows module lies beside it. The build
    // tree has the same layout.
    static QString installedFolder();
    // The operator's manual in the program's language: its file name.
    static QString operatorManual();

    QTextBrowser *browser() const { return m_browser; }
    // The file shown, or an empty URL when the manual is missing.
    QUrl source() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int pageWidth() const;
    void showManual();
    void follow(const QUrl &link);
    void open(const QUrl &file);
    bool withinFolder(const QUrl &url) const;

    QString m_folder;
    QTextBrowser *m_browser;
    CommandButton *m_back;
    CommandButton *m_close;
};
