#pragma once

#include "job.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The job file: a JSON object that a person can read, documented in
// docs/job-file-format.md.
//
//   {
//     "format": "arcovan-job", "version": 1 | 2,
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

// The newest version this program reads. A job holding the radius to set
// (txtrset) is written as version 2: there txtdz is the descent for the
// radius to set, not for the radius wanted, and a program that knows no
// radius to set, which reads version 1 only, refuses the file instead of
// correcting that descent as one for the radius wanted. Any other job is
// written as version 1, which such a program still opens.
inline constexpr int Version = 2;

// The version a job is written as.
int versionOf(const Job &job);

QByteArray write(const Job &job);

struct Reading
{
    std::optional<Job> job;
    QString fault; // why the bytes are no job, for the operator; empty with a job
};
Reading read(const QByteArray &bytes);

} // namespace JobFormat
