#include "medianreporter.h"

#include <cmath>

#include <unistd.h>

MedianReporter::MedianReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OutputOptions(OO_Tabular | OO_Color) : OO_Tabular)
{
}

void MedianReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
            m_medians.insert_or_assign(run.run_name.function_name, run);
    }
}

double MedianReporter::seconds(const std::string &benchmark) const
{
    const auto it = m_medians.find(benchmark);
    if (it == m_medians.end())
        return std::nan("");
    return it->second.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(it->second.time_unit);
}

double MedianReporter::cpuSeconds(const std::string &benchmark) const
{
    const auto it = m_medians.find(benchmark);
    if (it == m_medians.end())
        return std::nan("");
    return it->second.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(it->second.time_unit);
}

double MedianReporter::counter(const std::string &benchmark, const std::string &name) const
{
    const auto it = m_medians.find(benchmark);
    if (it == m_medians.end())
        return std::nan("");
    const auto counter = it->second.counters.find(name);
    return counter == it->second.counters.end() ? std::nan("") : counter->second.value;
}
