#include "filechooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

QFileDialog *FileChooser::dialog()
{
    // Kept without a parent between uses, so that it outlives the entry
    // dialog it last stood over.
    static QPointer<QFileDialog> kept;
    if (!kept)
        kept = new QFileDialog;
    return kept;
}

QString FileChooser::choose(QWidget *parent, bool saving, const QString &caption, const QString &path,
                            const QString &filter)
{
    QPointer<QFileDialog> chooser = dialog();
    chooser->setParent(parent, Qt::Dialog);
    chooser->setWindowTitle(caption);
    chooser->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser->setNameFilter(filter);
    const QFileInfo place(path);
    chooser->setDirectory(place.isDir() ? place.absoluteFilePath() : place.absolutePath());
    chooser->selectFile(place.isDir() ? QString() : place.fileName());
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool picked = chooser->exec() == QDialog::Accepted;
    // The parent may have gone while the dialog was open, and the dialog
    // with it.
    if (!chooser)
        return QString();
    const QString file = picked ? chooser->selectedFiles().value(0) : QString();
    // The hidden dialog keeps no focus: keys go where they went before.
    if (QWidget *inside = QApplication::focusWidget(); inside && inside->window() == chooser)
        inside->clearFocus();
    chooser->setParent(nullptr, Qt::Dialog);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return file;
}

QString FileChooser::openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return choose(parent, false, caption, folder, filter);
}

QString FileChooser::saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return choose(parent, true, caption, path, filter);
}
