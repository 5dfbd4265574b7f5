#include "trialbookproxy.h"

#include "jobsheet.h"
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

void TrialBookProxy::startNextPiece()
{
    if (m_object && m_book)
        m_book->startNextPiece();
}

int TrialBookProxy::storeBeforeClosing()
{
    return m_object && m_book ? m_book->storeBeforeClosing() : 0;
}

void TrialBookProxy::corrected(const CorrectionFigures &figures)
{
    if (TrialBook *trials = book())
        trials->corrected(figures);
}

// Advice rests on a log of trials, on the material of a material kind
// named on the sheet (an estimate from the materials table), or on the
// workshop's log on the server. Without any of them there is nothing to
// advise, and nothing to load for it.
bool TrialBookProxy::mayAdvise() const
{
    return m_object || QFileInfo::exists(TrialBook::standardFile())
           || !m_sheet.text(QStringLiteral("txtwerkstoff")).trimmed().isEmpty() || WindowModuleLoader::tablesOnServer();
}

void TrialBookProxy::beginAdvice()
{
    if (!mayAdvise())
        return;
    if (TrialBook *trials = book())
        trials->beginAdvice();
}

RadiusAdvice TrialBookProxy::adviceFor(const QString &radius)
{
    if (!mayAdvise())
        return {};
    TrialBook *trials = book();
    return trials ? trials->adviceFor(radius) : RadiusAdvice{};
}
