#include "jobfile.h"

#include "jobformat.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

} // namespace

namespace JobFile {

Opening open(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {std::nullopt, QCoreApplication::translate("JobFile", "it is a folder.")};
    if (info.exists() && info.size() > MaxSize)
        return {std::nullopt, QCoreApplication::translate("JobFile", "it is too large for a job (%1 MB).")
                                  .arg(info.size() / (1024 * 1024))};
    QFile file(path);
    QString refusal;
    if (!RegularFile::open(file, &refusal) && !refusal.isEmpty())
        return {std::nullopt, refusal + u'.'};
    if (!file.isOpen())
        return {std::nullopt,
                QCoreApplication::translate("JobFile", "it cannot be read (%1).").arg(file.errorString())};
    // A file that grows while it is read stops here too.
    const QByteArray bytes = file.read(MaxSize + 1);
    if (bytes.size() > MaxSize)
        return {std::nullopt, QCoreApplication::translate("JobFile", "it is too large for a job.")};
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt,
                QCoreApplication::translate("JobFile", "it cannot be read (%1).").arg(file.errorString())};
    JobFormat::Reading reading = JobFormat::read(bytes);
    return {std::move(reading.job), reading.fault};
}

QString save(const Job &job, const QString &path)
{
    QString refusal;
    QString why;
    if (RegularFile::write(path, JobFormat::write(job), &refusal, &why))
        return QString();
    if (!refusal.isEmpty())
        return refusal + u'.';
    return QCoreApplication::translate("JobFile", "it cannot be written (%1).").arg(why);
}

} // namespace JobFile
