#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The file dialog of "export" and "import". It is made at its first use and
// kept, hidden, for the rest of the run: making one sets up its model of the
// file system and reads the folder, a noticeable moment at every click.
class FileChooser
{
public:
    // The file picked, or empty when the operator cancelled.
    static QString openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
    // Asks before an existing file is replaced.
    static QString saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter);

private:
    static QString choose(QWidget *parent, bool saving, const QString &caption, const QString &path,
                          const QString &filter);
    static QFileDialog *dialog();
};
