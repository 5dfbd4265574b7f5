/*
 * Builds a fixed-size window with one read-only text and an OK button that closes it. The text
 * widget is the one store of the notice, so setNotice() replaces the whole text and notice() reads
 * it back.
 */
#include "hinweis.h"

#include "commandbutton.h"
#include "look.h"

#include <QPlainTextEdit>

Hinweis::Hinweis(QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("hinweis"), tr("ATTENTION"), mainWindow),
      m_layout(this),
      m_text(new QPlainTextEdit(this)),
      m_ok(new CommandButton(QStringLiteral("Command1"), tr("OK"), this))
{
    Look::setBackground(this, Look::lightRed);
    m_text->setObjectName(QStringLiteral("hinweis"));
    m_text->setReadOnly(true);
    m_text->setAccessibleName(tr("notice"));
    QFont font = m_text->font();
    font.setPointSizeF(12);
    font.setBold(true);
    m_text->setFont(font);
    Look::setButtonColor(m_ok, Look::green);

    // Text and button share a right edge: 120 + 4512 and 3312 + 1320 both give 4632, which leaves
    // 120 of the 4752 width as margin.
    m_layout.place(m_text, 120, 120, 4512, 1140);
    m_layout.place(m_ok, 3312, 1380, 1320, 420);
    setFixedSize(m_layout.size(4752, 1932));
    setFixedPlace(m_layout.point(7068, 840));
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    m_ok->setFocus();
}

QString Hinweis::notice() const
{
    return m_text->toPlainText();
}

void Hinweis::setNotice(const QString &text)
{
    m_text->setPlainText(text);
}
