/*
 * Asks the operator which decimal mark a file uses by showing one example value read both ways,
 * each written in the operator's own format. ask() fills in the texts and, the first time,
 * preselects a button; later clicks are told through changed(), and chosen() gives the current
 * answer.
 */
#include "decimalmarkchoice.h"

#include "decimalmark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

DecimalMarkChoice::DecimalMarkChoice(NumberFormat operatorFormat, QWidget *parent)
    : QWidget(parent),
      m_operator(operatorFormat),
      m_question(new QLabel(this)),
      m_point(new QRadioButton(this)),
      m_comma(new QRadioButton(this))
{
    setObjectName(QStringLiteral("decimalMark"));
    m_point->setObjectName(QStringLiteral("decimalPoint"));
    m_comma->setObjectName(QStringLiteral("decimalComma"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_question);
    layout->addWidget(m_point);
    layout->addWidget(m_comma);
    layout->addStretch(1);
    // A switch toggles both buttons, one off and one on; only the one turned on emits, so
    // changed() comes once.
    const auto tell = [this](bool on) {
        if (on)
            emit changed(chosen());
    };
    connect(m_point, &QRadioButton::toggled, this, tell);
    connect(m_comma, &QRadioButton::toggled, this, tell);
}

void DecimalMarkChoice::ask(const QString &example)
{
    m_question->setText(tr("The file does not show its decimal mark. %1 is:").arg(example));
    m_point->setText(tr("%1 (decimal point)").arg(DecimalMarkEvidence::reading(example, u'.', m_operator)));
    m_comma->setText(tr("%1 (decimal comma)").arg(DecimalMarkEvidence::reading(example, u',', m_operator)));
    // A later example renews the texts but keeps the operator's choice.
    if (m_asked)
        return;
    m_asked = true;
    QRadioButton *own = m_operator.decimalPoint == u',' ? m_comma : m_point;
    // The preselection emits no changed(), so the caller has to read chosen() after the first
    // ask().
    const QSignalBlocker blockPoint(m_point);
    const QSignalBlocker blockComma(m_comma);
    own->setChecked(true);
}

NumberFormat DecimalMarkChoice::chosen() const
{
    return DecimalMarkEvidence::chosen(m_comma->isChecked() ? u',' : u'.');
}
