#pragma once

#include "designlayout.h"
#include "secondarywindow.h"

#include <vector>

class CommandButton;
class Field;
class JobSheet;
class QLabel;

// A value entry dialog: entry fields whose texts OK copies, character for
// character, into the job sheet. It reads nothing from the job sheet and
// computes nothing. It stands at a fixed place over the main window's
// command area; its controls are placed in twips.
class EntryDialog : public SecondaryWindow
{
    Q_OBJECT

public:
    CommandButton *okButton() const { return m_ok; }

    // OK: each entry's text into its job sheet field, its label shown, the
    // main window to the front, the dialog closed.
    void confirm();

signals:
    // After OK has put the entries on the job sheet.
    void confirmed();

protected:
    EntryDialog(const QString &name, const QString &caption, JobSheet &sheet, QWidget *mainWindow);

    // An entry field starting at "0" with its caption as a label beside it,
    // copied by OK into sheetField, showing sheetLabel.
    Field *addEntry(const QString &name, const QString &caption, const QString &sheetField, const QString &sheetLabel);
    // An entry field starting at "0" that OK does not copy.
    Field *addField(const QString &name, const QString &caption);
    QLabel *addLabel(const QString &name, const QString &caption);
    // The dialog's picture (a path of Pictures), drawn to the size it is placed at.
    QLabel *addPicture(const QString &picture, int left, int top, int width, int height);
    void setDesignSize(int widthTwips, int heightTwips);

    JobSheet &m_sheet;
    DesignLayout m_layout;
    CommandButton *m_ok;

private:
    struct Copy
    {
        Field *entry;
        QString field;
        QString label;
    };

    std::vector<Copy> m_copies;
};
