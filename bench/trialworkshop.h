#pragma once

#include "memoryjobsheet.h"
#include "tablelocation.h"
#include "trialbends.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <tuple>

// A workshop's years of trials for the benchmarks of the advice and of the
// trial bends window: a working folder with the materials table and a log
// of so many trials in so many groups, the job's group (S235 tube 40 x 3 on
// 500 and 60) among them, in the file or on the server of scripts/pgtest.sh;
// a job sheet of the job's group and the program's trial bends over it.
// Filled once a run and kept (the benchmarks' repetitions take turns).
// With the curve Rounded the job's material is looked up with a rounded
// stress-strain curve (Rm twice its yield strength, n 7), as a stainless
// grade of the table has it.
class TrialWorkshop
{
public:
    enum class Place { File, Server };
    enum class Curve { Table, Rounded };
    static inline const QString JobMaterial = QStringLiteral("S235 tube 40 \u00d7 3");

    // groups 1: every trial is the job's.
    static TrialWorkshop &of(Place place, int trials, int groups, Curve curve = Curve::Table);
    ~TrialWorkshop();
    TrialWorkshop(const TrialWorkshop &) = delete;
    TrialWorkshop &operator=(const TrialWorkshop &) = delete;

    bool ready() const { return m_ready; }
    MemoryJobSheet &sheet() { return m_sheet; }
    TrialBends &trials() { return *m_trials; }
    // One trial more of the job's group, as a correction stores it.
    bool addTrial();

private:
    using Key = std::tuple<Place, int, int, Curve>;
    static std::map<Key, std::unique_ptr<TrialWorkshop>> &all();
    TrialWorkshop(Place place, int trials, int groups, Curve curve);
    void enter();

    QTemporaryDir m_dir;
    TableLocation m_location;
    bool m_ready = false;
    MemoryJobSheet m_sheet;
    std::unique_ptr<TrialBends> m_trials;
    int m_added = 0;
};
