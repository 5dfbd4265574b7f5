#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Google Benchmark's console report, keeping the median of each benchmark
// over its repetitions for the table of targets.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    // Coloured on a terminal only.
    MedianReporter();

    void ReportRuns(const std::vector<Run> &runs) override;

    // The median real time of one iteration, in seconds; NaN when the
    // benchmark did not run or failed.
    double seconds(const std::string &benchmark) const;
    // The same for the CPU time of the benchmark's thread.
    double cpuSeconds(const std::string &benchmark) const;
    // The median of a user counter; NaN as above.
    double counter(const std::string &benchmark, const std::string &name) const;

private:
    std::map<std::string, Run> m_medians;
};
