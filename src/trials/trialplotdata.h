#pragma once

#include "section.h"
#include "springback.h"
#include "trialrecord.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

// What the trial bends window's plot shows of a group of trials (one
// material kind, machine and roll set), worked out apart from the plot
// itself: each trial's springback over the radius the machine was set to,
// and the curve the physics of bending gives for the group's material of
// the materials table, with the table's values and fitted to the trials.
//
// Radii are those of the job sheet (the outside of the bend), in mm; the
// springback is the curvature the centre line loses, in 1/m, as the list's
// springback column shows it.
class TrialPlotData
{
    Q_DECLARE_TR_FUNCTIONS(TrialPlotData)

public:
    // The group's newest trials the plot shows at most: a workshop's
    // weeks of one kind, few enough to read again at every refresh of the
    // window (the list's first page: read once for both).
    static constexpr int TrialsShown = 64;
    // The curves' points, evenly spread over the logarithm of the radius.
    static constexpr int CurvePoints = 32;

    // The factor on the table's strength that the fitted curve is drawn
    // with, and the band's: NaN where there is no band.
    struct Fit
    {
        double factor = 1;
        double low = TrialRecord::None;
        double high = TrialRecord::None;
        int trials = 0; // trials that told the factor
    };
    // The fit of the group's trials (newest first) for the job's delivery.
    static Fit fitOf(const Material &material, const QList<TrialRecord> &trials,
                     const Springback::Combination &group, const QString &delivery);

    // The springback in 1/m the model gives at a sheet's radius for the
    // material with its strength times factor; NaN where it gives none.
    static double modelSpringback(const Material &material, double factor, double radius);

    // Two deliveries are one: the same text but for case and outer blanks.
    static bool sameDelivery(const QString &a, const QString &b);

    // trials: the group's, newest first; material: the group's material of
    // the table, or nothing; delivery: the job's, or empty; learnedFrom:
    // the trials the bend radius dialog's advice learns from
    // (GroupAdvice::trialsOf), which the fitted curve is drawn from as well;
    // without them, the fit is of the trials plotted.
    TrialPlotData(const Springback::Combination &group, const QList<TrialRecord> &trials,
                  const std::optional<Material> &material, const QString &delivery,
                  const std::optional<QList<TrialRecord>> &learnedFrom = std::nullopt);

    // Trials of the job's delivery (every trial while the job names none),
    // and those of the others, as (radius set, springback).
    const QList<QPointF> &current() const { return m_current; }
    const QList<QPointF> &others() const { return m_others; }
    // Trials that give no springback (a radius missing, zero or negative).
    int leftOut() const { return m_leftOut; }
    // The model's curves; empty without a usable material.
    const QList<QPointF> &nominal() const { return m_nominal; }
    const QList<QPointF> &fitted() const { return m_fitted; }
    const QList<QPointF> &bandLow() const { return m_bandLow; }
    const QList<QPointF> &bandHigh() const { return m_bandHigh; }
    const Fit &fit() const { return m_fit; }
    bool hasModel() const { return !m_nominal.isEmpty(); }
    bool hasTrials() const { return !m_current.isEmpty() || !m_others.isEmpty(); }

    const QString &delivery() const { return m_delivery; }
    // The group as the plot's title names it.
    QString title() const;
    // What the plot lacks and why; empty when it shows trials and curves.
    const QString &note() const { return m_note; }

private:
    void placeTrials(const QList<TrialRecord> &trials);
    void drawModel(const Material &material, const QList<TrialRecord> &trials);
    // The radii the curves span: those of the trials and a little more, or
    // without trials a span a ring roller bends this size to.
    std::pair<double, double> radiusSpan(double material) const;

    Springback::Combination m_group;
    QString m_delivery;
    QList<QPointF> m_current;
    QList<QPointF> m_others;
    int m_leftOut = 0;
    QList<QPointF> m_nominal;
    QList<QPointF> m_fitted;
    QList<QPointF> m_bandLow;
    QList<QPointF> m_bandHigh;
    Fit m_fit;
    QString m_note;
};
