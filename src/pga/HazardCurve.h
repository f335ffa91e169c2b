#pragma once
// The site hazard curve (return period against ag) and the normalised
// elastic spectrum SpectrumAt used by the PGA searches and the floor spectrum.

#include "hazard/HazardLibrary.h"
#include "seismic/SeismicRecords.h"

#include <cstdint>
#include <functional>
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

// A recomputation of a site record: the program's library, or a stand-in.
using HazardUpdate = std::function<hazard::HazardStatus(
    hazard::SiteHazardRecord &record, std::int32_t soilIndex, std::int32_t topoIndex)>;

// HazardCurve with the recomputation given.
hazard::HazardStatus HazardCurve(seismic::NtcSeismicBlock &work, HazardCurveState &curve,
                                 const HazardUpdate &update);

} // namespace pga
