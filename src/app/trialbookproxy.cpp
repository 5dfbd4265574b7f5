#include "trialbookproxy.h"

#include "windowmodule.h"
#include "windowmoduleloader.h"

#include <QFileInfo>
#include <QObject>

TrialBookProxy::TrialBookProxy(JobSheet &sheet, std::function<QString()> orderNumber, QObject *owner)
    : m_sheet(sheet), m_orderNumber(std::move(orderNumber)), m_owner(owner)
{
}

TrialBook *TrialBookProxy::book()
{
    if (m_object)
        return m_book;
    WindowModule *module = WindowModuleLoader::module();
    if (!module)
        return nullptr;
    m_object = module->trialBook(m_sheet, m_orderNumber, m_owner);
    m_book = qobject_cast<TrialBook *>(m_object);
    return m_book;
}

void TrialBookProxy::corrected(const CorrectionFigures &figures)
{
    if (TrialBook *trials = book())
        trials->corrected(figures);
}

RadiusAdvice TrialBookProxy::adviceFor(const QString &radius)
{
    // Without a log there is nothing to advise, and nothing to load for it.
    if (!m_object && !QFileInfo::exists(TrialBook::standardFile()))
        return {};
    TrialBook *trials = book();
    return trials ? trials->adviceFor(radius) : RadiusAdvice{};
}
