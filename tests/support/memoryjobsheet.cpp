#include "memoryjobsheet.h"

#include "step.h"

namespace {

const char *const Fields[] = {"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug", "txtradius", "txtdz", "txtrset", "txtwerkstoff",
                              "txts", "txtar", "txtmw", "txtzuko", "KWG", "kwl", "rl", "txtcharge"};
const char *const Labels[] = {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug", "lbradius", "lbdz",
                              "lbs", "LBAR", "LBMW", "lbzuko", "lbkwg", "lbkwl", "lbrl", "lbrset", "lbwerkstoff",
                              "lbcharge"};
// Boxes that start hidden; every other box starts visible, every label hidden.
const char *const HiddenBoxes[] = {"txtar", "txtmw", "KWG", "kwl", "rl", "txtrset"};

} // namespace

MemoryJobSheet::MemoryJobSheet(NumberFormat format) : m_format(format)
{
    for (const char *name : Fields) {
        m_texts.insert(QString::fromLatin1(name), QString());
        m_shown.insert(QString::fromLatin1(name), true);
        m_colors.insert(QString::fromLatin1(name), Qt::black);
    }
    for (const char *name : HiddenBoxes)
        m_shown.insert(QString::fromLatin1(name), false);
    for (const char *name : Labels)
        m_shown.insert(QString::fromLatin1(name), false);
}

QString MemoryJobSheet::text(const QString &field) const
{
    const auto it = m_texts.constFind(field);
    if (it == m_texts.cend())
        failStep(StepFault::Missing);
    return *it;
}

void MemoryJobSheet::setText(const QString &field, const QString &text)
{
    const auto it = m_texts.find(field);
    if (it == m_texts.end())
        failStep(StepFault::Missing);
    *it = text;
    if (field == QLatin1String("txtdz") && onDirectAdjustmentWritten)
        onDirectAdjustmentWritten();
}

bool MemoryJobSheet::isShown(const QString &element) const
{
    const auto it = m_shown.constFind(element);
    if (it == m_shown.cend())
        failStep(StepFault::Missing);
    return *it;
}

void MemoryJobSheet::setShown(const QString &element, bool shown)
{
    const auto it = m_shown.find(element);
    if (it == m_shown.end())
        failStep(StepFault::Missing);
    *it = shown;
}

QColor MemoryJobSheet::textColor(const QString &field) const
{
    const auto it = m_colors.constFind(field);
    if (it == m_colors.cend())
        failStep(StepFault::Missing);
    return *it;
}

void MemoryJobSheet::setTextColor(const QString &field, const QColor &color)
{
    const auto it = m_colors.find(field);
    if (it == m_colors.end())
        failStep(StepFault::Missing);
    *it = color;
}
