#include "entrydialog.h"

#include "commandbutton.h"
#include "field.h"
#include "jobsheet.h"
#include "look.h"
#include "pictures.h"
#include "step.h"

#include <QLabel>

namespace {

// Every entry dialog stands here, relative to the main window's client area.
constexpr int PlaceLeft = 7068;
constexpr int PlaceTop = 840;

} // namespace

EntryDialog::EntryDialog(const QString &name, const QString &caption, JobSheet &sheet, QWidget *mainWindow)
    : SecondaryWindow(name, caption, mainWindow),
      m_sheet(sheet),
      m_layout(this),
      m_ok(new CommandButton(QStringLiteral("Command1"), tr("OK"), this))
{
    Look::setBackground(this, Look::mediumBlue);
    Look::setButtonColor(m_ok, Look::green);
    connect(m_ok, &QPushButton::clicked, this, &EntryDialog::confirm);
}

void EntryDialog::setDesignSize(int widthTwips, int heightTwips)
{
    setFixedSize(m_layout.size(widthTwips, heightTwips));
    setFixedPlace(m_layout.point(PlaceLeft, PlaceTop));
}

QLabel *EntryDialog::addLabel(const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

Field *EntryDialog::addEntry(const QString &name, const QString &caption, const QString &sheetField,
                             const QString &sheetLabel)
{
    Field *entry = addField(name, caption);
    m_copies.push_back({entry, sheetField, sheetLabel});
    return entry;
}

Field *EntryDialog::addField(const QString &name, const QString &caption)
{
    auto *entry = new Field(name, this);
    entry->setText(QStringLiteral("0"));
    entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    entry->setSelectAllOnFocus(true);
    entry->setAccessibleName(caption);
    return entry;
}

QLabel *EntryDialog::addPicture(const QString &picture, int left, int top, int width, int height)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Picture1"));
    // A picture box takes its turn in the Tab order, as the dialog's design has it.
    label->setFocusPolicy(Qt::TabFocus);
    label->setAlignment(Qt::AlignCenter);
    m_layout.place(label, left, top, width, height);

    label->setPixmap(Pictures::fitted(picture, label->size(), devicePixelRatioF()));
    return label;
}

void EntryDialog::confirm()
{
    for (const Copy &copy : m_copies) {
        step([&] { m_sheet.setText(copy.field, copy.entry->text()); });
        step([&] { m_sheet.setShown(copy.label, true); });
    }
    step([&] { m_sheet.activate(); });
    step([&] { close(); });
    emit confirmed();
}
