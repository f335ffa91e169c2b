#pragma once
// The site hazard curve (return period against ag) and the normalised
// elastic spectrum SpectrumAt used by the PGA searches and the floor spectrum.

#include "hazard/HazardLibrary.h"
#include "seismic/SeismicRecords.h"

#include <cstdint>
#include <vector>

namespace pga
{

// The site hazard curve: return periods [years] ascending, with the ag [g,
// on rock, without S] of each; points 0..HazardCurveCount (-1: no curve).
struct HazardCurveState {
    std::vector<float> HazardCurveTr;
    std::vector<float> HazardCurveAg;
    std::int16_t HazardCurveCount = -1;
};

// True when x equals one of the elements of values exactly, the last element
// (the spare slot of the curve being built) excluded.
bool ContainsValue(const std::vector<float> &values, float x);

// Rebuilds the curve from the site record of `work` (NtcInputWork, made equal
// to NtcInput by the caller): for CU 0.7, 1.0, 1.5, 2.0 and VN 50 then 100
// years, the library recomputes the record for the block's soil and
// topography and the TR and ag of SLO, SLD, SLV and SLC are collected, a
// return period already present being skipped; then sorted by TR. The record
// is left as the last call set it (CU 2.0, VN 100).
// A failing library call ends the build: the curve is then left empty
// (HazardCurveCount -1) and the library's status is returned.
hazard::HazardStatus HazardCurve(seismic::NtcSeismicBlock &work, HazardCurveState &curve);

// S, F0: soil factor and amplification; TB, TC, TD, TE, TF: corner periods
// [s]; T: period [s]. Returns Se(T)/ag:
//   T < 0           0
//   0 <= T < TB     S F0 (T/TB + (1 - T/TB)/F0)   (S at T = 0)
//   TB <= T < TC    S F0
//   TC <= T < TD    S F0 TC / T
//   TD <= T <= TE   S F0 TC TD / T^2
//   T > TE          0.025 S TC TD  (a displacement-branch constant, not
//                   converted to an acceleration)
// A zero denominator (F0 = 0 below TB, T = 0 on the TC or TD branch) has no
// defined value: the result is then a quiet NaN, which callers test with
// std::isfinite.
float SpectrumAt(float S, float F0, float TB, float TC, float TD, float TE, float TF, float T);

} // namespace pga
