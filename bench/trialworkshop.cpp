#include "trialworkshop.h"

#include "benchserver.h"
#include "materialtable.h"
#include "referencetable.h"
#include "tabledefinitions.h"
#include "trialbook.h"
#include "triallog.h"
#include "trialschema.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using Place = TrialWorkshop::Place;
using BenchServer::loopback;

bool run(Place place, const QString &database, const QStringList &statements)
{
    return place == Place::Server ? BenchServer::run(loopback(database), statements)
                                  : BenchServer::runInFile(database, statements);
}

// The group of trial i: the job's (S235 tube 40 x 3 on 500 and 60) for
// every groups-th, other material kinds and sizes for the rest; each of the
// three stations takes every third, and every 200 trials come from a
// delivery of their own (500 deliveries in all). Each piece bent at 800 to 1400 mm lost
// about 9e-5 of its centre line's curvature.
QString rowsOf(const QString &table, const QString &numbers, int groups)
{
    return QStringLiteral(
               "INSERT INTO %1 (taken, order_number, material, shaft_distance, roll_radius, bridge_length, deduction, "
               "radius_asked, direct_adjustment, radius_set, reading, radius_achieved, correction, material_name, station, delivery) "
               "SELECT '2026-01-01T08:00:00.000', 'K-' || i, CASE WHEN i % %2 = 0 THEN 40 ELSE 20 + (i % %2) * 0.1 END, "
               "500, 60, 500, 10, 800 + (i % 7) * 100, 30, 800 + (i % 7) * 100, 17.5, "
               "1.0 / (1.0 / (780 + (i % 7) * 100) - 0.00009 - (i % 5) * 0.000001) + 20, -3.1, "
               "CASE WHEN i % %2 = 0 THEN '%3' ELSE 'grade ' || (i % %2) END, 'station ' || (i % 3), "
               "'H-' || (i / 200) FROM %4")
        .arg(table)
        .arg(groups)
        .arg(TrialWorkshop::JobMaterial, numbers);
}

// The log where the tables live, made by the program (one trial), then
// filled with the rest in one statement; the materials table with its
// common grades beside it.
bool fillLog(Place place, const QString &where, int trials, int groups)
{
    if (place == Place::Server
        && !run(Place::Server, QStringLiteral("postgres"),
                {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(where),
                 QStringLiteral("CREATE DATABASE %1").arg(where)}))
        return false;
    TableLocation::setForThisRun(place == Place::Server ? loopback(where) : TableLocation());
    { const ReferenceTable materials(TableDefinitions::materials()); }
    if (trials == 0)
        return true;
    {
        TrialLog log = place == Place::Server ? TrialLog(loopback(where)) : TrialLog(TrialBook::standardFile());
        TrialRecord first;
        first.material = 40;
        if (!log.append(first))
            return false;
    }
    if (place == Place::Server)
        return run(place, where,
                   {rowsOf(TrialSchema::ServerTable, QStringLiteral("generate_series(1, %1) AS i").arg(trials - 1), groups),
                    QStringLiteral("VACUUM ANALYZE %1").arg(TrialSchema::ServerTable)});
    return run(place, TrialBook::standardFile(),
               {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                        .arg(trials - 1)
                    + rowsOf(TrialSchema::FileTable, QStringLiteral("n"), groups)});
}

} // namespace

std::map<TrialWorkshop::Key, std::unique_ptr<TrialWorkshop>> &TrialWorkshop::all()
{
    static std::map<Key, std::unique_ptr<TrialWorkshop>> workshops;
    return workshops;
}

TrialWorkshop &TrialWorkshop::of(Place place, int trials, int groups, Curve curve)
{
    if (all().empty()) // closed with their connections before the application ends
        qAddPostRoutine([] { all().clear(); });
    std::unique_ptr<TrialWorkshop> &workshop = all()[{place, trials, groups, curve}];
    if (!workshop)
        workshop.reset(new TrialWorkshop(place, trials, groups, curve));
    workshop->enter();
    return *workshop;
}

TrialWorkshop::TrialWorkshop(Place place, int trials, int groups, Curve curve)
    : m_location(place == Place::Server ? loopback(QStringLiteral("arcovan_bench_trials_%1_%2%3")
                                                       .arg(trials)
                                                       .arg(groups)
                                                       .arg(curve == Curve::Rounded ? "_rounded" : ""))
                                        : TableLocation())
{
    m_ready = QDir::setCurrent(m_dir.path()) && (place == Place::File || BenchServer::available())
              && fillLog(place, m_location.database, trials, groups);
    m_sheet.setText(QStringLiteral("txtmat"), QStringLiteral("40"));
    m_sheet.setText(QStringLiteral("txtmas"), QStringLiteral("500"));
    m_sheet.setText(QStringLiteral("txtrolle"), QStringLiteral("60"));
    m_sheet.setText(QStringLiteral("txtwerkstoff"), JobMaterial);
    m_trials = std::make_unique<TrialBends>(m_sheet, [] { return QString(); });
    m_trials->setMaterialLookup([curve](const QString &name, double size) {
        std::optional<Material> material = MaterialTable().find(name, size);
        if (material && curve == Curve::Rounded) {
            material->tensile = 2 * material->yield;
            material->exponent = 7;
            material->curve = Material::Curve::Rounded;
        }
        return material;
    });
}

TrialWorkshop::~TrialWorkshop()
{
    m_trials.reset();
    TableLocation::setForThisRun(TableLocation());
}

// Its folder and its place of the tables, for the benchmark about to run.
void TrialWorkshop::enter()
{
    QDir::setCurrent(m_dir.path());
    TableLocation::setForThisRun(m_location);
}

bool TrialWorkshop::addTrial()
{
    TrialRecord trial;
    trial.taken = QDateTime::currentDateTime();
    trial.materialName = JobMaterial;
    trial.material = 40;
    trial.shaftDistance = 500;
    trial.rolls = 60;
    trial.radiusAsked = 1000;
    trial.radiusSet = 1000;
    trial.radiusAchieved = 1000 + (++m_added % 10);
    return m_trials->log().append(trial);
}
