#pragma once
// Copies that keep the working set SeismicDesignSet (SeismicState::Design)
// in step with the confirmed seismic input. The site library's 64-bit values
// become 32-bit floats by ordinary rounding. Row k of a site record is
// element k of each per-limit-state row (1 SLD, 2 SLV, 3 SLC).

#include "seismic/SeismicRecords.h"

namespace seismic
{

// PVR, TR, Tc*, ag, F0 and TD of row ls of a site record of either layout
// (SiteHazardRecord or LegacySiteRecord) into p; TB, TC and S stay.
template <class SiteRecord> void CopySiteRow(const SiteRecord &h, int ls, LimitStateParams &p)
{
    p.PVR = static_cast<float>(h.PVR(ls));
    p.TR = static_cast<float>(h.TR(ls));
    p.TcStar = static_cast<float>(h.TcStar(ls));
    p.Ag = static_cast<float>(h.Ag(ls));
    p.F0 = static_cast<float>(h.F0(ls));
    p.TD = static_cast<float>(h.TD(ls));
}

// SlvSet and SldSet of NtcInputWork take PVR, TR, Tc*, ag, F0, TB, TC, TD
// and S of rows 2 and 1 of its Hazard record.
void CopyHazardParams(SeismicState &state);

// CopyHazardParams, then CopyNtcParams when NtcActive is -1, CopyEc8Params
// when it is 0 (even while Ec8Active is 0).
void SyncSeismicParams(SeismicState &state);

// The confirmed Italian-code input into the working set: the site values of
// SLV, SLD and SLC from the Hazard record of NtcInput, S of SLV and SLD from
// its SlvSet / SldSet (so an S fitted from a local seismic response reaches
// the checks) and S of SLC from the record's own SLC row; TE, TF, T1, the
// behaviour factors, the damping values and Gamma from the block. A Gamma of
// 0 is first set to 1 in NtcInput itself.
void CopyNtcParams(SeismicState &state);

// The confirmed Eurocode 8 input into the working set (per-state values of
// Ec8Input; SLC ag only when its LimitStateSpectra is 1). PVR, TR, Tc*, QSld
// and the damping values keep what an earlier copy left there.
void CopyEc8Params(SeismicState &state);

// The copy into the working set that every analysis run makes first:
// CopyNtcParams while NtcActive is set, then CopyEc8Params while Ec8Active
// is set.
void CopyConfirmedInput(SeismicState &state);

// After a project with NTC input was read: SlvSet and SldSet of NtcInput
// take rows 2 and 1 of its Hazard record (S included), XiSld and XiSlv those
// of the working set, VN the record's VN.
void RefreshNtcInputSets(SeismicState &state);

} // namespace seismic
