#pragma once

#include "job.h"

#include <QString>

#include <optional>

// Job files on disk. Saving writes a new file beside the old one and puts
// it in its place only when it is whole, so that a crash or a full disk
// leaves the earlier file as it was; a named pipe, a device, a folder or a
// socket in the way is refused before writing, a symbolic link is written
// through. Opening refuses a file larger than any job, and a named pipe, a
// device or a folder, before reading it.
namespace JobFile {

// A job file is a few kilobytes; one with every text at its longest stays
// below this.
inline constexpr qint64 MaxSize = 4 * 1024 * 1024;

struct Opening
{
    std::optional<Job> job;
    QString fault; // why there is no job, for the operator
};
Opening open(const QString &path);

// Why the job could not be saved, or an empty text.
QString save(const Job &job, const QString &path);

} // namespace JobFile
