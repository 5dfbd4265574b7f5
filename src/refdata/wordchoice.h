#pragma once

#include <QComboBox>

// A choice among the words a table keeps for a field (a section's kind, a
// curve's kind), each shown in the operator's language and stored as the
// table's word, whatever the language. A word the program does not know
// (another program's, an import's) shows as it is, as an entry of its own,
// and is kept until another is chosen; a record without one shows none.
class WordChoice : public QComboBox
{
    Q_OBJECT

public:
    explicit WordChoice(const QString &name, QWidget *parent);

    // The stored word to show: a known word (in any case, with outer
    // blanks), another word, or nothing.
    void showWord(const QString &word);
    // The word to store: the known one chosen, the unknown word as it came,
    // or nothing.
    QString word() const;
    // The known word chosen, or -1.
    int known() const;

protected:
    // The known words, each with the text the operator reads; called by
    // the constructor of the derived choice.
    void addWords(const QList<std::pair<QString, QString>> &words);
    // The wheel changes the choice only where the operator works in it:
    // scrolling over the dialog changes no record.
    void wheelEvent(QWheelEvent *event) override;

private:
    void dropUnknown();

    QStringList m_words;
};
