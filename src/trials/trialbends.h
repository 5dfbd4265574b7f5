#pragma once

#include "groupadvice.h"
#include "springback.h"
#include "trialbook.h"
#include "triallog.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class FrmVersuche;
class JobSheet;

// The trial bends of the workshop, as the main window uses them: records
// every trial bend the descent correction computes, and advises the bend
// radius dialog. Costs nothing until first used: the log is opened at the
// first correction, the first advice or the first look at the log.
//
// A trial is one bent piece: the machine set to a direct adjustment, the
// piece bent and read with the gauge. A reading taken again at the same
// setting (the same job sheet values and txtdz) is a reading of the same
// piece and replaces that piece's reading in its record, until the operator
// says the next piece is bent (startNextPiece). A press on a value the
// program wrote itself, or one that only repeats what is there, records
// nothing.
//
// A trial the log cannot take (locked by another program, a folder not
// writable) waits in memory and is stored with the next trial that the log
// takes; the advice and the window count it meanwhile.
class TrialBends : public QObject, public TrialBook
{
    Q_OBJECT
    Q_INTERFACES(TrialBook)

public:
    // orderNumber gives the print window's order number, or an empty text.
    TrialBends(JobSheet &sheet, std::function<QString()> orderNumber, QString file = TrialBook::standardFile(),
               QObject *parent = nullptr);
    ~TrialBends() override;

    TrialLog &log();
    // Every trial, newest first: those waiting for the log, then the log's
    // (a piece whose new reading waits is shown with it, once).
    QList<TrialRecord> records();
    // The trials of one group, newest first: those waiting for the log,
    // then the log's, found through its index.
    QList<TrialRecord> recordsOf(const Springback::Combination &group);
    // The trials waiting for the log, new readings of stored pieces among them.
    int waiting() const { return int(m_waiting.size()); }
    // Those trials, oldest first.
    const QList<TrialRecord> &waitingTrials() const { return m_waiting; }
    // What keeps the log from taking trials: the log's problem, or while
    // trials wait, the one met storing them (a log that others may still
    // read but not write reads well meanwhile).
    QString problem();
    // Stores what waits; false while anything still waits.
    bool storeWaiting();
    // Deletes a trial from the log, or from those waiting (id 0).
    bool remove(const TrialRecord &trial);
    // The next reading is of a new piece, even at the same setting.
    void startNextPiece() override { m_nextPiece = true; }
    int storeBeforeClosing() override;
    // The material kind, material size, shaft distance and roll radius of
    // the job sheet.
    Springback::Combination currentCombination() const;

    // The material kinds named in earlier trials with their material sizes,
    // the most recent first.
    struct MaterialKind
    {
        QString name;
        double size = TrialRecord::None;
    };
    QList<MaterialKind> knownMaterials();
    // Names the job's material kind on the sheet; with a size, one chosen
    // from earlier trials, the material size too.
    void nameMaterial(const QString &name, std::optional<double> size = std::nullopt);

    // The job's delivery on the sheet (txtcharge), trimmed.
    QString currentDelivery() const;
    // The deliveries named in the trials of the group on the sheet, the most
    // recent first, each once whatever its case and outer blanks.
    QStringList knownDeliveries();
    // Writes the job's delivery on the sheet.
    void nameDelivery(const QString &name);

    // Finds the material of a material kind by its name and material size
    // in the materials table; nothing when the table has none.
    using MaterialLookup = std::function<std::optional<Material>(const QString &name, double size)>;
    void setMaterialLookup(MaterialLookup lookup) { m_materials = std::move(lookup); }
    // The group's material in the materials table, or nothing.
    std::optional<Material> materialOf(const Springback::Combination &group) const;
    // The group's newest trials, at most count, newest first: those waiting
    // for the log, then the log's, read through its index.
    QList<TrialRecord> newestOf(const Springback::Combination &group, int count);

    void corrected(const CorrectionFigures &figures) override;
    void beginAdvice() override;
    RadiusAdvice adviceFor(const QString &radius) override;
    // The window follows every record the log takes.
    SecondaryWindow *makeWindow(QWidget *mainWindow) override;

private:
    double sheetValue(const char *field) const;
    TrialRecord trialOf(const CorrectionFigures &figures) const;
    // Puts the trial in as a new piece or as a new reading of the piece.
    bool take(const TrialRecord &trial);
    // The piece being read waits for the log, as the last of those waiting.
    bool pieceWaits() const;
    // Appends a new piece, or writes a new reading over its piece's record.
    bool store(TrialRecord &trial);
    // Leaves out of the log's records those whose new reading waits.
    QList<TrialRecord> withWaiting(QList<TrialRecord> logged, const Springback::Combination *group) const;
    void tellOperator(bool stored, bool toldBefore);

    JobSheet &m_sheet;
    std::function<QString()> m_orderNumber;
    QString m_file;
    std::unique_ptr<TrialLog> m_log;
    std::optional<TableLocation> m_server; // where m_log is, when on a server
    // Not yet in the log, oldest first: new pieces (id 0) and new readings
    // of stored pieces (their record's id), one entry for each piece.
    QList<TrialRecord> m_waiting;
    std::optional<TrialRecord> m_piece; // the piece being read, as last read
    bool m_nextPiece = false;
    QString m_storeProblem; // why the trials that wait were not stored
    bool m_waitingTold = false; // the operator was told that trials wait
    QPointer<FrmVersuche> m_window;
    MaterialLookup m_materials;
    std::optional<GroupAdvice> m_advice; // for the group on the sheet, since the dialog opened
};
