// The calculation commands from field texts to field texts, on a job sheet
// without windows: what the operator's click costs apart from drawing.
#include "descentcorrection.h"
#include "field.h"
#include "frmradius.h"
#include "gaugevalue.h"
#include "memoryjobsheet.h"
#include "spiralresult.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// A job sheet as the entry dialogs leave it: material 40, machine 500, rolls
// 60, bridge 200, deduction 10. Like the main window, it runs the change
// reaction of txtdz on every write of it, and tells the correction of every
// write of txtmw.
class WorkshopSheet : public MemoryJobSheet
{
public:
    WorkshopSheet() : correction(*this)
    {
        onDirectAdjustmentWritten = [this] { followDirectAdjustment(*this); };
        for (const auto &[field, text] : {std::pair{"txtmat", "40"}, {"txtmas", "500"}, {"txtrolle", "60"},
                                          {"txtbruecke", "200"}, {"txtabzug", "10"}})
            setText(s(field), s(text));
        setShown(s("lbbruecke"), true);
    }

    void setText(const QString &field, const QString &text) override
    {
        MemoryJobSheet::setText(field, text);
        if (field == QLatin1String("txtmw"))
            correction.readingChanged();
    }

    // The command wrote this field and showed no notice.
    bool wrote(const char *field) const { return !text(s(field)).isEmpty() && notices.isEmpty(); }

    DescentCorrection correction;
};

// OK in the bend radius dialog: the descent for 800 mm into txts and txtdz,
// and through the change reaction of txtdz the value to measure into txtmw.
// The dialog is never shown; closing it at the end of OK only hides it.
void descent(benchmark::State &state)
{
    WorkshopSheet sheet;
    FrmRadius dialog(sheet, nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.radius()->setText(s("800"));
    for (auto _ : state)
        dialog.confirm();
    if (!sheet.wrote("txtdz") || !sheet.wrote("txtmw"))
        state.SkipWithError("the descent wrote no result");
}
BENCHMARK(descent)->Repetitions(5)->DisplayAggregatesOnly(true);

// "output value meas." for the radius 800 typed into txtar.
void valueToMeasure(benchmark::State &state)
{
    WorkshopSheet sheet;
    sheet.setText(s("txtar"), s("800"));
    for (auto _ : state)
        outputValueMeasurement(sheet);
    if (!sheet.wrote("txtmw"))
        state.SkipWithError("no value to measure");
}
BENCHMARK(valueToMeasure)->Repetitions(5)->DisplayAggregatesOnly(true);

// The gauge reading 16.9 typed into txtmw after a trial bend at the descent
// 29.9 for 800 mm, then "centre roll     descent correction". Each press
// writes the segment height into txtmw, so the reading is typed again each
// time, as the operator would.
void correction(benchmark::State &state)
{
    WorkshopSheet sheet;
    sheet.setText(s("txtradius"), s("800"));
    sheet.setText(s("txtdz"), s("29.9"));
    for (auto _ : state) {
        sheet.setText(s("txtmw"), s("16.9"));
        sheet.correction.press();
    }
    if (!sheet.wrote("txtzuko") || !sheet.wrote("txtar"))
        state.SkipWithError("no correction");
}
BENCHMARK(correction)->Repetitions(5)->DisplayAggregatesOnly(true);

// OK in the spiral window: a staircase of radius 1000, one full turn, 3000
// high with 16 steps of 390.18 mm, to the handrail's bend radius, tube
// length and rotation, handed over to the job sheet.
void spiralResult(benchmark::State &state)
{
    SpiralFields staircase;
    staircase.R = s("1000");
    staircase.uw = s("360");
    staircase.gh = s("3000");
    staircase.abr = s("390.18");
    staircase.sh = s("176.47");
    staircase.ast = s("16");
    staircase.stw = s("22.5");
    WorkshopSheet sheet;
    for (auto _ : state) {
        SpiralFields fields = staircase;
        SpiralResult result(fields, sheet.numberFormat());
        result.calculate();
        result.handOver(sheet);
    }
    if (!sheet.wrote("txtradius") || !sheet.wrote("rl") || !sheet.wrote("kwl"))
        state.SkipWithError("no handrail figures");
}
BENCHMARK(spiralResult)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
