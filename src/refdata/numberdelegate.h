#pragma once

#include "numberformat.h"

#include <QStyledItemDelegate>

// Shows the lengths of a reference table as the operator reads numbers
// everywhere else: 15 significant digits with the decimal separator of the
// number format, in the grid and in the entry fields bound to the table.
// What the operator types into a bound field is read by the same rules
// before it is stored; a text that is no number goes to the store as it is,
// and the store refuses it. The text fields of a table (a material's name)
// take what is typed as the text it is; a word choice (WordChoice: the kind
// of a section or of a curve) shows and stores the table's word.
class NumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    NumberDelegate(NumberFormat format, QObject *parent);

    QString text(const QVariant &value) const;
    QVariant value(const QString &text) const;
    // What a text field stores of the typed text: nothing for blanks.
    static QVariant textValue(const QString &text);
    // The model's columns that hold texts.
    void setTextColumns(const QList<int> &columns) { m_textColumns = columns; }

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    // The bound fields are ordinary fields, not cell editors: Tab, Enter,
    // Escape and the focus behave in them as in every other field, and
    // their text is taken only when the record is saved.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    NumberFormat m_format;
    QList<int> m_textColumns;
};
