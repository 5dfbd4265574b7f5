#pragma once

#include <QString>

// The log of a random run: its seed, its number format and its last
// actions, told when the run fails so that it can be replayed with
// ARCOVAN_SEED (and ARCOVAN_LOCALE). While a run is going on, a crash, an
// exception nobody catches and a fatal or critical message of Qt tell the
// same before the process ends or the run fails.
class RunLog
{
public:
    RunLog(unsigned seed, const QString &locale);
    ~RunLog();
    RunLog(const RunLog &) = delete;
    RunLog &operator=(const RunLog &) = delete;

    // Action number index begins; describe() tells what it does, before
    // it does it and again when it is done.
    void begin(int index);
    void describe(const QString &action);
    // The critical messages Qt gave since the last call.
    QString takeCriticalMessage();

    // Prints the seed, the action index and the last actions with qInfo.
    void report(const QString &problem) const;
};
