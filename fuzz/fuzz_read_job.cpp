// Reading a job file: any bytes either give a job or are refused with a
// reason, never both, never neither. A refused file hands out nothing, so
// it changes nothing; a job read is written again and reads back as the
// same job, and writing that again gives the same bytes.
// Input: the file's bytes.

#include "fuzzcheck.h"
#include "jobformat.h"

#include <QByteArray>

namespace {

std::string shown(const QByteArray &bytes)
{
    return describe(QString::fromUtf8(bytes.left(400)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JobFormat::Reading reading = JobFormat::read(bytes);
    if (reading.job.has_value() == !reading.fault.isEmpty())
        fail("JobFormat::read(" + shown(bytes) + "): job " + (reading.job ? "and" : "without") + " fault \""
             + reading.fault.toStdString() + "\"");
    if (!reading.job)
        return 0;
    const QByteArray written = JobFormat::write(*reading.job);
    const JobFormat::Reading again = JobFormat::read(written);
    if (!again.job || !(*again.job == *reading.job))
        fail("a job read from " + shown(bytes) + " does not read back from its own file " + shown(written)
             + ": " + again.fault.toStdString());
    if (JobFormat::write(*again.job) != written)
        fail("a job written twice gives other bytes: " + shown(written));
    return 0;
}
