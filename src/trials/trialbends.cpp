#include "trialbends.h"

#include "fieldtext.h"
#include "frmversuche.h"
#include "jobsheet.h"
#include "step.h"

#include <QSet>

#include <algorithm>
#include <cmath>

TrialBends::TrialBends(JobSheet &sheet, std::function<QString()> orderNumber, QString file, QObject *parent)
    : QObject(parent), m_sheet(sheet), m_orderNumber(std::move(orderNumber)), m_file(std::move(file))
{
}

TrialBends::~TrialBends() = default;

TrialLog &TrialBends::log()
{
    // The log lives where the tables do; it follows them when they move.
    const TableLocation tables = TableLocation::current();
    const std::optional<TableLocation> server = tables.isServer() ? std::optional(tables) : std::nullopt;
    if (!m_log || server != m_server) {
        // A piece's record in the log it leaves is no record in the next:
        // what waits goes to the next log as new pieces.
        if (m_log) {
            m_piece.reset();
            for (TrialRecord &trial : m_waiting)
                trial.id = 0;
        }
        m_advice.reset(); // read from the log where the trials are now
        m_server = server;
        m_log = server ? std::make_unique<TrialLog>(*server) : std::make_unique<TrialLog>(m_file);
    }
    return *m_log;
}

double TrialBends::sheetValue(const char *field) const
{
    const auto value = parseDouble(m_sheet.text(QString::fromLatin1(field)), m_sheet.numberFormat());
    return value ? *value : TrialRecord::None;
}

Springback::Combination TrialBends::currentCombination() const
{
    Springback::Combination combination;
    step([&] { combination.material = sheetValue("txtmat"); });
    step([&] { combination.shaftDistance = sheetValue("txtmas"); });
    step([&] { combination.rolls = sheetValue("txtrolle"); });
    step([&] { combination.materialName = m_sheet.text(QStringLiteral("txtwerkstoff")).trimmed(); });
    return combination;
}

QList<TrialBends::MaterialKind> TrialBends::knownMaterials()
{
    QList<MaterialKind> kinds;
    QSet<QString> known; // the names as the comparison of names folds them, with the size
    const auto add = [&](const QString &name, double size) {
        const QString key = name.toCaseFolded() + u'\n' + (std::isnan(size) ? QString() : QString::number(size, 'g', 17));
        if (!name.isEmpty() && !known.contains(key)) {
            known.insert(key);
            kinds.append({name, size});
        }
    };
    for (auto trial = m_waiting.crbegin(); trial != m_waiting.crend(); ++trial)
        add(trial->materialName.trimmed(), trial->material);
    // The log's kinds by one grouped query, not by reading its records.
    for (const TrialLog::Kind &kind : log().materialKinds())
        add(kind.name, kind.size);
    return kinds;
}

void TrialBends::nameMaterial(const QString &name, std::optional<double> size)
{
    const QString trimmed = name.trimmed();
    step([&] { m_sheet.setText(QStringLiteral("txtwerkstoff"), trimmed); });
    step([&] { m_sheet.setShown(QStringLiteral("lbwerkstoff"), !trimmed.isEmpty()); });
    if (!size || !std::isfinite(*size))
        return;
    // A kind chosen from earlier trials brings its material size along.
    step([&] { m_sheet.setText(QStringLiteral("txtmat"), writeDouble(*size, m_sheet.numberFormat())); });
    step([&] { m_sheet.setShown(QStringLiteral("lbmat"), true); });
}

QString TrialBends::currentDelivery() const
{
    QString delivery;
    step([&] { delivery = m_sheet.text(QStringLiteral("txtcharge")).trimmed(); });
    return delivery;
}

QStringList TrialBends::knownDeliveries()
{
    const Springback::Combination group = currentCombination();
    QStringList deliveries;
    QSet<QString> known; // as deliveries compare: case and outer blanks aside
    const auto add = [&](const QString &name) {
        const QString key = DeliveryFit::keyOf(name);
        if (!key.isEmpty() && !known.contains(key)) {
            known.insert(key);
            deliveries.append(name.trimmed());
        }
    };
    if (!group.isComplete())
        return deliveries;
    for (auto trial = m_waiting.crbegin(); trial != m_waiting.crend(); ++trial) {
        if (group.matches(*trial))
            add(trial->delivery);
    }
    for (const TrialLog::Delivery &delivery : log().deliveriesOf(group))
        add(delivery.name);
    return deliveries;
}

void TrialBends::nameDelivery(const QString &name)
{
    const QString trimmed = name.trimmed();
    step([&] { m_sheet.setText(QStringLiteral("txtcharge"), trimmed); });
    step([&] { m_sheet.setShown(QStringLiteral("lbcharge"), !trimmed.isEmpty()); });
}

namespace {

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The machine set the same way for the same job, the same order: readings
// taken at it are readings of one piece.
bool sameSetting(const TrialRecord &a, const TrialRecord &b)
{
    return same(a.material, b.material) && same(a.shaftDistance, b.shaftDistance) && same(a.rolls, b.rolls)
           && same(a.bridgeLength, b.bridgeLength) && same(a.deduction, b.deduction)
           && same(a.radiusAsked, b.radiusAsked) && same(a.directAdjustment, b.directAdjustment)
           && a.materialName == b.materialName && a.order == b.order && a.delivery == b.delivery;
}

bool sameReading(const TrialRecord &a, const TrialRecord &b)
{
    return same(a.reading, b.reading) && same(a.radiusAchieved, b.radiusAchieved) && same(a.correction, b.correction);
}

} // namespace

TrialRecord TrialBends::trialOf(const CorrectionFigures &figures) const
{
    TrialRecord trial;
    trial.taken = QDateTime::currentDateTime();
    step([&] { trial.order = m_orderNumber ? m_orderNumber().trimmed() : QString(); });
    trial.station = TrialLog::thisStation();
    step([&] { trial.materialName = m_sheet.text(QStringLiteral("txtwerkstoff")).trimmed(); });
    trial.delivery = currentDelivery();
    trial.material = figures.material;
    trial.shaftDistance = figures.shaftDistance;
    trial.rolls = figures.rolls;
    trial.bridgeLength = figures.bridgeLength;
    trial.deduction = figures.deduction;
    // The bend radius wanted, as the job sheet shows it.
    step([&] { trial.radiusAsked = sheetValue("txtradius"); });
    trial.directAdjustment = figures.directAdjustment;
    trial.radiusSet = figures.radiusSet;
    trial.reading = figures.reading;
    trial.radiusAchieved = figures.radiusAchieved;
    trial.correction = figures.correction.value_or(TrialRecord::None);
    return trial;
}

void TrialBends::corrected(const CorrectionFigures &figures)
{
    // A second press on the segment height the last one wrote, or a press
    // on the value to measure the program wrote, measured no piece.
    if (figures.repeated || figures.onValueToMeasure)
        return;
    if (!take(trialOf(figures)))
        return;
    const bool toldBefore = m_waitingTold;
    const bool stored = storeWaiting();
    tellOperator(stored, toldBefore);
    if (m_window)
        m_window->refresh();
}

bool TrialBends::take(const TrialRecord &trial)
{
    const bool newPiece = m_nextPiece || !m_piece || !sameSetting(trial, *m_piece);
    // Nor did the same reading typed in again.
    if (!newPiece && sameReading(trial, *m_piece))
        return false;
    m_nextPiece = false;
    m_advice.reset(); // the advice learns from the new reading
    TrialRecord reading = trial;
    // A new reading of the same piece takes the place of the last: in its
    // record, or in what waits of it. It stays the piece of the station
    // that took it, whatever the station's name was set to since.
    if (!newPiece) {
        reading.id = m_piece->id;
        reading.station = m_piece->station;
    }
    if (!newPiece && pieceWaits())
        m_waiting.last() = reading;
    else
        m_waiting.append(reading);
    m_piece = reading;
    return true;
}

bool TrialBends::pieceWaits() const
{
    return m_piece && !m_waiting.isEmpty() && m_waiting.constLast().id == m_piece->id
           && m_waiting.constLast().taken == m_piece->taken;
}

bool TrialBends::store(TrialRecord &trial)
{
    if (trial.id > 0) {
        const TrialLog::Update outcome = log().update(trial);
        if (outcome != TrialLog::Update::Missing)
            return outcome == TrialLog::Update::Done;
        trial.id = 0; // its record gone from the log meanwhile: the piece is recorded anew
    }
    return log().append(trial);
}

bool TrialBends::storeWaiting()
{
    if (m_waiting.isEmpty())
        return true;
    log().retry(); // each trial tries a log that could not be used again
    while (!m_waiting.isEmpty()) {
        // The piece being read takes its record's id only once no trial
        // waits before it: the id of the last stored, its own.
        const bool piece = m_waiting.size() == 1 && pieceWaits();
        TrialRecord &first = m_waiting.first();
        const bool stored = store(first);
        if (piece && m_piece)
            m_piece->id = first.id;
        if (!stored) {
            m_storeProblem = log().problem();
            return false;
        }
        m_waiting.removeFirst();
    }
    m_storeProblem.clear();
    return true;
}

QString TrialBends::problem()
{
    const QString now = log().problem();
    return now.isEmpty() && !m_waiting.isEmpty() ? m_storeProblem : now;
}

int TrialBends::storeBeforeClosing()
{
    if (!m_waiting.isEmpty() && storeWaiting() && m_window)
        m_window->refresh();
    return waiting();
}

// Said each time a trial could not be stored yet, and once more when what
// waited is stored at last.
void TrialBends::tellOperator(bool stored, bool toldBefore)
{
    if (!stored) {
        m_waitingTold = true;
        m_sheet.showNotice(tr("The trial bend could not be recorded yet; it is kept and recorded as soon as the log "
                              "takes it. See \"trial bends\"."));
        return;
    }
    if (toldBefore) {
        m_waitingTold = false;
        m_sheet.showNotice(tr("The trial bends that were kept are now recorded."));
    }
}

QList<TrialRecord> TrialBends::records()
{
    return withWaiting(log().records(), nullptr);
}

QList<TrialRecord> TrialBends::recordsOf(const Springback::Combination &group)
{
    return withWaiting(log().recordsOf(group), &group);
}

QList<TrialRecord> TrialBends::withWaiting(QList<TrialRecord> logged, const Springback::Combination *group) const
{
    QList<TrialRecord> all;
    QSet<qint64> readAgain; // stored pieces whose new reading waits
    for (auto trial = m_waiting.crbegin(); trial != m_waiting.crend(); ++trial) {
        if (trial->id > 0)
            readAgain.insert(trial->id);
        if (!group || group->matches(*trial))
            all.append(*trial);
    }
    logged.removeIf([&](const TrialRecord &trial) { return readAgain.contains(trial.id); });
    return all + logged;
}

bool TrialBends::remove(const TrialRecord &trial)
{
    bool removed = false;
    if (trial.id == 0) {
        for (qsizetype i = 0; i < m_waiting.size() && !removed; ++i) {
            if (m_waiting[i].id == 0 && m_waiting[i].taken == trial.taken && sameReading(m_waiting[i], trial)) {
                m_waiting.removeAt(i);
                removed = true;
            }
        }
    } else {
        removed = log().remove(trial.id);
        // Nor is a new reading of it written back later.
        if (removed)
            m_waiting.removeIf([&](const TrialRecord &waiting) { return waiting.id == trial.id; });
    }
    if (removed)
        m_advice.reset();
    // With its record gone, the next reading is of a new piece.
    if (removed && m_piece && m_piece->id == trial.id && (trial.id != 0 || m_piece->taken == trial.taken))
        m_piece.reset();
    // What was said to wait is no longer there to be recorded.
    if (m_waiting.isEmpty())
        m_waitingTold = false;
    return removed;
}

std::optional<Material> TrialBends::materialOf(const Springback::Combination &group) const
{
    if (!m_materials || group.materialName.isEmpty() || !group.isComplete())
        return std::nullopt;
    return m_materials(group.materialName, group.material);
}

QList<TrialRecord> TrialBends::newestOf(const Springback::Combination &group, int count)
{
    QList<TrialRecord> trials;
    QSet<qint64> readAgain; // stored pieces whose new reading waits: it stands for their record
    for (auto trial = m_waiting.crbegin(); trial != m_waiting.crend(); ++trial) {
        if (trial->id > 0)
            readAgain.insert(trial->id);
        if (group.matches(*trial) && trials.size() < count)
            trials.append(*trial);
    }
    if (trials.size() < count && group.isComplete()) {
        QList<TrialRecord> logged = log().newestOf(group, count - int(trials.size()) + int(readAgain.size()));
        logged.removeIf([&](const TrialRecord &trial) { return readAgain.contains(trial.id); });
        trials += logged.mid(0, count - trials.size());
    }
    return trials;
}

SecondaryWindow *TrialBends::makeWindow(QWidget *mainWindow)
{
    auto *window = new FrmVersuche(*this, mainWindow);
    m_window = window;
    return window;
}

void TrialBends::beginAdvice()
{
    m_advice.reset();
}

// The group's trials and its material are read once per opening of the
// bend radius dialog (beginAdvice), and again when a trial is taken or
// deleted or the job sheet names another group meanwhile.
RadiusAdvice TrialBends::adviceFor(const QString &radius)
{
    const Springback::Combination group = currentCombination();
    if (!group.isComplete())
        return {};
    const QString delivery = currentDelivery();
    if (!m_advice || !m_advice->group().sameGroup(group) || !DeliveryFit::sameDelivery(m_advice->delivery(), delivery)) {
        std::optional<Material> material;
        if (m_materials && !group.materialName.isEmpty())
            material = m_materials(group.materialName, group.material);
        QList<TrialRecord> trials = GroupAdvice::trialsOf(log(), m_waiting, group, delivery);
        m_advice.emplace(group, std::move(trials), std::move(material), delivery);
    }
    return m_advice->adviceFor(radius, m_sheet.numberFormat());
}
