#include "numberdelegate.h"

#include "field.h"
#include "fieldtext.h"
#include "numbervalue.h"
#include "wordchoice.h"
#include "step.h"

NumberDelegate::NumberDelegate(NumberFormat format, QObject *parent) : QStyledItemDelegate(parent), m_format(format) { }

QString NumberDelegate::text(const QVariant &value) const
{
    // A null number shows nothing, as a null text does.
    if (value.isNull() || !NumberValue::isNumberType(value))
        return value.isNull() ? QString() : value.toString();
    // An infinity that another program stored has no text as a length: the
    // field shows nothing, and the record keeps it until it is typed over.
    QString text;
    step([&] { text = writeDouble(value.toDouble(), m_format); });
    return text;
}

QVariant NumberDelegate::value(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<double>()); // no value
    if (const auto number = parseDouble(text, m_format))
        return *number;
    return text;
}

QVariant NumberDelegate::textValue(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<QString>()); // no value
    return text;
}

QString NumberDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return text(value);
}

void NumberDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // An empty number has nothing to align.
    if (const QVariant value = index.data(Qt::EditRole); NumberValue::isNumberType(value) && !value.isNull())
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

void NumberDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString shown = text(index.data(Qt::EditRole));
    if (auto *field = qobject_cast<Field *>(editor))
        field->setText(shown);
    else if (auto *choice = qobject_cast<WordChoice *>(editor))
        choice->showWord(shown);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void NumberDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *choice = qobject_cast<WordChoice *>(editor)) {
        // The word kept, not the name shown; no choice is no edit.
        if (choice->word() != text(index.data(Qt::EditRole)))
            model->setData(index, textValue(choice->word()), Qt::EditRole);
        return;
    }
    auto *field = qobject_cast<Field *>(editor);
    if (!field) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A field showing what the record holds is no edit.
    if (field->text() == text(index.data(Qt::EditRole)))
        return;
    model->setData(index, m_textColumns.contains(index.column()) ? textValue(field->text()) : value(field->text()),
                   Qt::EditRole);
}

bool NumberDelegate::eventFilter(QObject *, QEvent *)
{
    return false;
}
