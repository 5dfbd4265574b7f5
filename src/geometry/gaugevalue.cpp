#include "gaugevalue.h"

#include "fieldtext.h"
#include "jobsheet.h"
#include "rounding.h"
#include "step.h"

#include <QCoreApplication>

#include <optional>

// Written in German from the start; the German translation keeps it.
QString chooseTool()
{
    return QCoreApplication::translate("GaugeValue", "Bitte wählen Sie zunächst ein Messwerkzeug!");
}

namespace {

QString noticeFor(GaugeValueFault fault)
{
    switch (fault) {
    case GaugeValueFault::Radius:
        return QCoreApplication::translate("GaugeValue", "please enter the desired radius!");
    case GaugeValueFault::Material:
        return QCoreApplication::translate("GaugeValue", "please enter first the material data!");
    case GaugeValueFault::Gauge:
        return chooseTool();
    case GaugeValueFault::RadiusTooSmall:
        return QCoreApplication::translate("GaugeValue", "the radius must be larger than the material size!");
    case GaugeValueFault::BridgeTooLong:
        return QCoreApplication::translate("GaugeValue", "the bridge is too long for this radius!");
    case GaugeValueFault::None:
    case GaugeValueFault::OutOfRange:
        break;
    }
    return QString();
}

// The text txtmw shows: the value, or nothing when there is none.
QString valueText(const GaugeValue &value, const NumberFormat &format)
{
    return value.fault == GaugeValueFault::None ? writeDouble(value.value, format) : QString();
}

GaugeValue segmentValue(Real R, Real T, Real B, Real E)
{
    GaugeValue result{GaugeValueFault::OutOfRange, Real()};
    step([&] {
        const Real r = R - T;
        const Real radicand = 4 * (r * r) - B * B;
        if (radicand < 0) {
            result.fault = GaugeValueFault::BridgeTooLong;
            return;
        }
        const Real c = sqrt(radicand) / 2;
        result.value = roundHalfEven((r - c) + E, 2);
        result.fault = GaugeValueFault::None;
    });
    return result;
}

} // namespace

GaugeValue valueToMeasure(const QString &radius, const JobSheet &sheet)
{
    const NumberFormat format = sheet.numberFormat();
    const auto read = [&](const char *field) { return parseDouble(sheet.text(QString::fromLatin1(field)), format); };
    const std::optional<double> R = parseDouble(radius, format);
    if (!R)
        return {GaugeValueFault::Radius, Real()};
    const std::optional<double> T = read("txtmat");
    if (!T)
        return {GaugeValueFault::Material, Real()};
    const std::optional<double> B = read("txtbruecke");
    const std::optional<double> E = read("txtabzug");
    if (!B || !E)
        return {GaugeValueFault::Gauge, Real()};
    if (!(*R > *T))
        return {GaugeValueFault::RadiusTooSmall, Real()};
    return segmentValue(*R, *T, *B, *E);
}

void followDirectAdjustment(JobSheet &sheet)
{
    const NumberFormat format = sheet.numberFormat();
    const auto txtmw = QStringLiteral("txtmw");
    step([&] { sheet.setText(txtmw, valueText(valueToMeasure(sheet.text(QStringLiteral("txtradius")), sheet), format)); });
    step([&] { sheet.setText(QStringLiteral("txtar"), sheet.text(QStringLiteral("txtradius"))); });
    for (const char *element : {"LBMW", "txtmw", "LBAR", "txtar"})
        step([&] { sheet.setShown(QString::fromLatin1(element), true); });
}

bool outputValueMeasurement(JobSheet &sheet)
{
    if (test([&] { return !sheet.isShown(QStringLiteral("lbbruecke")); })) {
        step([&] { sheet.showNotice(chooseTool()); });
        return false;
    }
    const NumberFormat format = sheet.numberFormat();
    const auto txtmw = QStringLiteral("txtmw");
    GaugeValue value{GaugeValueFault::Radius, Real()};
    step([&] { value = valueToMeasure(sheet.text(QStringLiteral("txtar")), sheet); });
    // Whatever stops the value, txtmw no longer shows one for another radius.
    step([&] { sheet.setText(txtmw, valueText(value, format)); });
    if (const QString notice = noticeFor(value.fault); !notice.isEmpty()) {
        step([&] { sheet.showNotice(notice); });
        return false;
    }
    step([&] { sheet.setShown(QStringLiteral("LBMW"), true); });
    step([&] { sheet.setShown(txtmw, true); });
    return value.fault == GaugeValueFault::None;
}
