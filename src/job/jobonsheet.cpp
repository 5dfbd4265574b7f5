#include "jobonsheet.h"

#include "jobsheet.h"
#include "look.h"
#include "step.h"

namespace {

const QString Correction = QStringLiteral("txtzuko");

// The colour of a correction that asks for nothing, as the correction
// command writes it.
const QColor NormalText = Qt::black;

} // namespace

namespace JobOnSheet {

Job take(const JobSheet &sheet)
{
    const NumberFormat format = sheet.numberFormat();
    Job job;
    for (const QString &field : Job::fields()) {
        step([&] {
            const QString text = sheet.text(field);
            job.texts.insert(field, Job::names().contains(field) ? JobValue{false, text}
                                                                  : JobValue::fromFieldText(text, format));
        });
    }
    for (const QString &element : Job::elements())
        step([&] { job.shown.insert(element, sheet.isShown(element)); });
    step([&] { job.correctionRed = sheet.textColor(Correction) == Look::red; });
    return job;
}

void put(const Job &job, JobSheet &sheet)
{
    const NumberFormat format = sheet.numberFormat();
    for (const QString &field : Job::fields()) {
        step([&] {
            const JobValue value = job.texts.value(field);
            sheet.setText(field, Job::names().contains(field) ? value.text : value.fieldText(format));
        });
    }
    for (const QString &element : Job::elements())
        step([&] { sheet.setShown(element, job.shown.value(element)); });
    step([&] { sheet.setTextColor(Correction, job.correctionRed ? Look::red : NormalText); });
}

} // namespace JobOnSheet
