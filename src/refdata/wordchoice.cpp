#include "wordchoice.h"

#include <QWheelEvent>

WordChoice::WordChoice(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void WordChoice::addWords(const QList<std::pair<QString, QString>> &words)
{
    for (const auto &[word, shown] : words) {
        m_words << word;
        addItem(shown, word);
    }
    setCurrentIndex(-1);
}

void WordChoice::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void WordChoice::dropUnknown()
{
    while (count() > m_words.size())
        removeItem(count() - 1);
    for (qsizetype i = 0; i < m_words.size(); ++i)
        setItemData(int(i), m_words[i]);
}

void WordChoice::showWord(const QString &word)
{
    dropUnknown();
    if (word.trimmed().isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (m_words[i].compare(word.trimmed(), Qt::CaseInsensitive) == 0) {
            // The stored word as it is, a word in capitals or with blanks
            // too: only a choice changes it.
            setCurrentIndex(int(i));
            setItemData(int(i), word);
            return;
        }
    }
    addItem(word, word);
    setCurrentIndex(int(m_words.size()));
}

QString WordChoice::word() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

int WordChoice::known() const
{
    return currentIndex() >= 0 && currentIndex() < m_words.size() ? currentIndex() : -1;
}
