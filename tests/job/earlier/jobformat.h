#pragma once

#include "job.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The job file: a JSON object that a person can read, documented in
// docs/job-file-format.md.
//
//   {
//     "format": "arcovan-job", "version": 1,
//     "texts": {"txtmat": {"number": "30"}, "txtabzug": {"text": ""}, ...},
//     "shown": {"lbmat": true, "txtar": false, ...},
//     "correctionColour": "red" | "normal",
//     "measuredIsSegmentHeight": false,
//     "order": "K-4711",
//     "spiral": null | {"R": {"number": "1000"}, ...}
//   }
//
// Reading checks every value before it hands out a job, so that a file that
// is no job, or no job this program can read, changes nothing.
namespace JobFormat {

inline constexpr int Version = 1;

QByteArray write(const Job &job);

struct Reading
{
    std::optional<Job> job;
    QString fault; // why the bytes are no job, for the operator; empty with a job
};
Reading read(const QByteArray &bytes);

} // namespace JobFormat
