#pragma once
// The series of the capacity-demand chart of a mechanism (acceleration-
// displacement form: x spectral displacement [m], y spectral acceleration
// [g]) and the demand curves its export writes, prepared by the chart steps
// of the non-linear check for one limit state (1 SLV, 2 SLC).
//
// The table holds 1, 3 or 5 series, in this order:
//   0 the capacity curve       "Cur. Capacità"  colour 12, marker "du*"
//   1 the ground demand        "Cur. Dom. SDe"  colour 9,  marker "SDe"
//   2 the demand at height     "Cur. Dom. SDez" colour 10, marker "SDe,z"
//     (NTC 2018, mechanism above ground), then its secant line
//   . the secant line(s) of the period through the origin, "Inters. Ts",
//     colour 13, no marker: the one at height first, then the one at ground.
// Under NTC 2018 the chart's demand values are scaled by the damping factor
// η = √(10 / (5 + ξ)) (ξ the damping of the limit state's check; NTC 2018
// §3.2.3.2.1 eq. 3.2.4); the exported curves never are.

#include "analysis/MechResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model
{
class UserDialogs;
}
namespace seismic
{
struct SpectrumContext;
}

namespace analysis
{

struct ChartPoint {
    float X = 0; // m
    float Y = 0; // g
};

struct ChartSeries {
    std::int16_t LastIndex = 0;     // points 0..LastIndex
    std::vector<ChartPoint> Points; // LastIndex + 1 points
    std::int16_t Colour = 0;        // index of the charts' 16-colour palette
    std::string Legend;
    float MarkerX = -1, MarkerY = -1; // a negative coordinate: no marker
    std::string MarkerLabel;          // written under the x axis below the marker
};

inline constexpr int CapacityChartCapacity = 11;

struct CapacityChart {
    std::array<ChartSeries, CapacityChartCapacity> Series;
    std::int16_t Count = 0; // series in use
    // The demand curve of the limit state charted, as the export writes it:
    // the ground demand, or the demand at height when that was charted, or
    // zeros when the mechanism has no demand point.
    std::array<float, DemandCurvePoints> WorkSe{};  // g
    std::array<float, DemandCurvePoints> WorkSde{}; // m
};

// The demand curve at the height of the mechanism: T_i = i·max(3T, TF)/499,
// se[i] = SpectrumSe at T_i of the limit state's set (T_0 = 0 meaning T1),
// sde[i] the damped floor-spectrum displacement at T_i when PsiZ > 0,
// else se[i]·g·(T_i/2π)². limitState 1 SLV (DampingSlv), else SLC.
void NonLinearDemandsState(const seismic::SpectrumContext &ctx, float T, float *seOut,
                           float *sdeOut, const MechResult &mech, std::int16_t limitState);

// The non-linear check of `mech` for the chart of limitState (1 SLV, 2 SLC):
// runs CheckNonLinear with the record's curve and DsStar (a* and Ts go to
// temporaries, so the record keeps its analysis values of Ts and AsStar),
// then fills `chart`. False when the check stopped on seismic data without
// a value (it has then shown "Error Sismic Data"); the chart is then empty.
bool PrepareCapacityChart(const seismic::SpectrumContext &ctx, MechResult &mech,
                          std::int16_t limitState, CapacityChart &chart,
                          model::UserDialogs &dialogs);

} // namespace analysis
