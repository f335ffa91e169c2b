/*
 * Turns one mechanism's non-linear check into the series of a capacity-demand chart. The check
 * comes first, because its a* and period decide whether a demand point exists and where it lies;
 * the capacity curve, the ground demand, the demand at height and the secant lines are then added
 * in that order. WorkSe and WorkSde serve both as scratch space for the demand series and as the
 * curves left for export, so the order in which they are filled matters.
 */
#include "analysis/CapacityChart.h"

#include "analysis/Demands.h"
#include "analysis/NonLinearCheck.h"
#include "seismic/Spectra.h"

#include <algorithm>
#include <cmath>

namespace analysis
{

namespace
{

using seismic::GravityAcc;
using seismic::TwoPi;

// Every point starts at the origin, and SecantLine and a capacity curve without points rely on
// that.
ChartSeries MakeSeries(const char *legend, std::int16_t colour, std::int16_t lastIndex,
                       float markerX, float markerY, const char *label)
{
    ChartSeries s;
    s.Legend = legend;
    s.Colour = colour;
    s.LastIndex = lastIndex;
    s.Points.assign(static_cast<std::size_t>(lastIndex) + 1, ChartPoint{});
    s.MarkerX = markerX;
    s.MarkerY = markerY;
    s.MarkerLabel = label;
    return s;
}

// The straight line of the secant period from a demand point to the origin.
ChartSeries SecantLine(float x, float y)
{
    // Only point 0 is set; the other two stay at the origin, and the marker coordinates of −1
    // suppress the marker.
    ChartSeries s = MakeSeries("Inters. Ts", 13, 2, -1.0f, -1.0f, " ");
    s.Points[0] = {x, y};
    return s;
}

} // namespace

void NonLinearDemandsState(const seismic::SpectrumContext &ctx, float T, float *seOut,
                           float *sdeOut, const MechResult &mech, std::int16_t limitState)
{
    const seismic::SeismicDesignSet &set = *ctx.Design;
    const seismic::LimitStateParams &p = limitState == 1 ? set.Slv : set.Slc;
    const float xi = limitState == 1 ? ctx.DampingSlv : ctx.DampingSlc;
    // 499 steps, so that the last period is max(3T, TF) itself.
    const float step = std::max(3.0f * T, set.TF) / 499.0f;
    float t = 0.0f;
    for (int i = 0; i < DemandCurvePoints; ++i) {
        if (i > 0)
            t = t + step;
        seOut[i] = seismic::SpectrumSe(ctx, p.Ag, p.F0, p.S, p.TB, p.TC, p.TD, set.TE, set.TF, t);
        // Only the displacement changes with height here; seOut holds the ground spectrum in both
        // branches.
        if (mech.PsiZ > 0.0f) {
            sdeOut[i] =
                FloorSDeDamped(ctx, mech, p.Ag, t, xi, limitState, p.F0, p.S, p.TB, p.TC, p.TD);
        } else {
            const float period = t / TwoPi;
            // Se is in g, so GravityAcc turns it into m/s² before the pseudo-displacement is
            // formed: 0.5 g at 1 s gives 0.5 · 9.81 · 0.0253 = 0.124 m.
            sdeOut[i] = seOut[i] * GravityAcc * (period * period);
        }
    }
}

bool PrepareCapacityChart(const seismic::SpectrumContext &ctx, MechResult &mech,
                          std::int16_t limitState, CapacityChart &chart,
                          model::UserDialogs &dialogs)
{
    chart = CapacityChart{};
    const seismic::SeismicDesignSet &set = *ctx.Design;
    const std::string edition(ctx.CodeEdition);
    float as = 0.0f, ts = 0.0f;
    if (!CheckNonLinear(limitState, 1, mech, mech.ACurve, mech.DCurve, mech.DsStar, as, ts, set,
                        edition, dialogs))
        return false;

    // 1. Damping factor of the chart (NTC 2018 only), applied as a division
    //    by its single-precision inverse.
    const float xi = limitState == 1 ? ctx.DampingSlv : ctx.DampingSlc;
    // Damping of 5 gives 1, so nothing changes; damping of 10 gives 1.225, and dividing by it
    // scales the demand by 0.816.
    const float inverseEta =
        ctx.IsNtc18() ? static_cast<float>(1.0 / std::sqrt(10.0 / (5.0 + xi))) : 1.0f;

    // 2. The capacity curve; points the curve lacks stay at the origin.
    const std::int16_t last =
        static_cast<std::int16_t>(std::max<std::size_t>(mech.DCurve.size(), 1) - 1);
    // The marker shows the capacity point of the limit state charted: the record's SLC pair for 2,
    // otherwise ds* with the a* just computed.
    ChartSeries capacity =
        limitState == 2 ? MakeSeries("Cur. Capacità", 12, last, mech.DuSlc(), mech.AuSlc(), "du*")
                        : MakeSeries("Cur. Capacità", 12, last, mech.DsStar, as, "du*");
    for (std::size_t i = 0; i < mech.DCurve.size(); ++i)
        capacity.Points[i] = {mech.DCurve[i], i < mech.ACurve.size() ? mech.ACurve[i] : 0.0f};
    chart.Series[0] = std::move(capacity);
    // Count is raised once a series is stored, so the early return below leaves a valid chart of
    // one series and zeroed export curves.
    chart.Count = 1;

    // 3. No demand point without a positive a* at ds.
    if (!(as > 0.0f))
        return true;

    // 4-6. The ground demand of this check.
    const float tc = limitState == 1 ? ts : mech.TsSlc();
    // The buffers receive the unscaled ground curves and stay unscaled; the division by inverseEta
    // is applied only to the copies placed in the series.
    NonLinearCheckState(tc, chart.WorkSe.data(), chart.WorkSde.data(), limitState, set, edition);
    const seismic::LimitStateParams &p = limitState == 1 ? set.Slv : set.Slc;
    float sa = 0.0f;
    if (limitState == 1 || limitState == 2)
        sa = seismic::SpectrumSe(ctx, p.Ag, p.F0, p.S, p.TB, p.TC, p.TD, set.TE, set.TF, tc) /
             inverseEta;
    // Deriving sd from sa through the same period puts the demand point on the secant line of tc.
    const float period = tc / TwoPi;
    const float sd = period * period * GravityAcc * sa;
    ChartSeries ground = MakeSeries("Cur. Dom. SDe", 9, DemandCurvePoints - 1, sd, sa, "SDe");
    for (int i = 0; i < DemandCurvePoints; ++i)
        ground.Points[static_cast<std::size_t>(i)] = {
            chart.WorkSde[static_cast<std::size_t>(i)] / inverseEta,
            chart.WorkSe[static_cast<std::size_t>(i)] / inverseEta};
    chart.Series[1] = std::move(ground);
    chart.Count = 2;

    // 7. The demand at the height of the mechanism (NTC 2018 only).
    if (ctx.IsNtc18() && mech.PsiZ > 0.0f) {
        // This overwrites the ground curves in the buffers, so the ground series must already have
        // been copied. The export then gets the demand at height.
        NonLinearDemandsState(ctx, tc, chart.WorkSe.data(), chart.WorkSde.data(), mech, limitState);
        const float sdz =
            FloorSDeDamped(ctx, mech, p.Ag, tc, xi, limitState, p.F0, p.S, p.TB, p.TC, p.TD);
        ChartSeries height =
            MakeSeries("Cur. Dom. SDez", 10, DemandCurvePoints - 1, sdz, sa, "SDe,z");
        // The displacements already had xi passed to their calculation and are drawn as they come;
        // only the accelerations are divided by inverseEta.
        for (int i = 0; i < DemandCurvePoints; ++i)
            height.Points[static_cast<std::size_t>(i)] = {
                chart.WorkSde[static_cast<std::size_t>(i)],
                chart.WorkSe[static_cast<std::size_t>(i)] / inverseEta};
        chart.Series[2] = std::move(height);
        chart.Series[3] = SecantLine(sdz, sa);
        chart.Series[4] = SecantLine(sd, sa);
        chart.Count = 5;
    } else {
        // With no demand at height the single secant line takes index 2, which keeps the series in
        // use contiguous.
        chart.Series[2] = SecantLine(sd, sa);
        chart.Count = 3;
    }
    return true;
}

} // namespace analysis
