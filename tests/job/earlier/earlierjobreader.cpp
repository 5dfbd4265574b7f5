// The job files as the program of c4f9926 reads and writes them (the files
// beside this one are its own, unchanged).
//
//   earlierjobreader read FILE   prints "opened" and each field as
//                                "name=text", or "refused: REASON" (exit 1)
//   earlierjobreader write FILE  writes a job of its own: txtdz 15.4 for
//                                the bend radius 1000 on the sheet
#include "jobformat.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

int readJob(const QString &path)
{
    QTextStream out(stdout);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "refused: " << file.errorString() << '\n';
        return 1;
    }
    const JobFormat::Reading reading = JobFormat::read(file.readAll());
    if (!reading.job) {
        out << "refused: " << reading.fault << '\n';
        return 1;
    }
    out << "opened\n";
    for (auto it = reading.job->texts.cbegin(); it != reading.job->texts.cend(); ++it)
        out << it.key() << '=' << it.value().text << '\n';
    return 0;
}

int writeJob(const QString &path)
{
    Job job;
    for (const QString &field : Job::fields())
        job.texts.insert(field, JobValue{false, QString()});
    job.texts[QStringLiteral("txtmat")] = JobValue{true, QStringLiteral("40")};
    job.texts[QStringLiteral("txtmas")] = JobValue{true, QStringLiteral("500")};
    job.texts[QStringLiteral("txtrolle")] = JobValue{true, QStringLiteral("60")};
    job.texts[QStringLiteral("txtradius")] = JobValue{true, QStringLiteral("1000")};
    job.texts[QStringLiteral("txtdz")] = JobValue{true, QStringLiteral("15.4")};
    for (const QString &element : Job::elements())
        job.shown.insert(element, !job.texts.value(element).text.isEmpty());
    job.order = QStringLiteral("K-1");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(JobFormat::write(job)) > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    if (arguments[1] == u"read")
        return readJob(arguments[2]);
    if (arguments[1] == u"write")
        return writeJob(arguments[2]);
    return 2;
}
