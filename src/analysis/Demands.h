#pragma once
// Seismic demands of a mechanism for the linear and the non-linear check,
// and the ground acceleration at which a mechanism reaches its capacity.
//
// Demands: accelerations in m/s^2, displacements in m; the capacity ground
// acceleration in g. Parameters come from the working set of the context.

#include "analysis/MechResult.h"
#include "seismic/Spectra.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace texts
{
struct UiTexts;
}

namespace model
{
class UserDialogs;
}

namespace analysis
{

// The message of a seismic value without meaning (a zero behaviour factor,
// displacement capacity or period where a formula divides by it).
inline constexpr std::string_view SeismicDataErrorText = "Error Sismic Data";

// Shows SeismicDataErrorText (critical icon, the application's title).
void ReportSeismicDataError(model::UserDialogs &dialogs);

// Linear-check demands (Circolare 2009 §C8A.4.2.2; the damping terms of
// NTC 2018 follow Circolare 2019 §C8.7.1). z is only tested against 0: 0 means
// the mechanism acts at ground level. Appends the level suffix of
// texts.MechanismTexts (entry 5 at ground, 6 above it) to mech.Name and
// writes AccDemandSldGround, AccDemandSlvGround, AccDemandSldHeight and
// AccDemandSlvHeight.
// Returns false when a demand has no value (QSlv or QSld is 0, or a
// spectrum fault): that demand is then stored as 0 and the caller reports
// SeismicDataErrorText; the other demands are still written.
bool LinearDemands(const seismic::SpectrumContext &ctx, const texts::UiTexts &texts, float z,
                   MechResult &mech);

// Non-linear-check displacement demands and their ratios to DuStar (SLV)
// and DuSlc (SLC). Writes the SLV fields always, the SLC fields only under
// NTC 2018. Returns false when a value has no meaning (DuStar or DuSlc is 0,
// or a spectrum fault): that value is stored as 0, the others are written.
bool NonLinearDemands(const seismic::SpectrumContext &ctx, float z, MechResult &mech);

// Capacity ground acceleration [g]. mode: 1 linear, 2 non-linear; a0: a0*
// [m/s^2]; psi = Z/H (0 at ground level); q: behaviour factor; Gamma: modal
// participation factor; T1, Ts: periods [s]; du: du* [m]. Ts <= 0 gives 0.
// A value without meaning (S = 0, a zero spectral shape, T1 = 0 at height,
// ...) shows "Error Sismic Data" (critical icon) and gives 0.
// It inverts the 2008 demands (at height q·a0 / (Se(T1)·psi·Gamma) and the
// 2008 floor spectrum), not the NTC 2018 terms the checks take: it serves
// only a mechanism routine run without a PGA stage (see PgaStage.h), which
// the analysis never is, so no capacity a user reads comes from it.
float CapacityAg(const seismic::SpectrumContext &ctx, model::UserDialogs &dialogs,
                 std::int16_t mode, float a0, float psi, float q, float Gamma, float T1, float Ts,
                 float du);

// seismic::FloorSDeDamped and seismic::FloorDispDemand for a mechanism record:
// its PsiZ, and its Ts and TsSlc as the periods of the SLV and SLC states.
float FloorSDeDamped(const seismic::SpectrumContext &ctx, const MechResult &mech, float ag, float T,
                     float xi, std::int16_t state, float F0, float S, float TB, float TC, float TD,
                     bool *fault = nullptr);
float FloorDispDemand(const seismic::SpectrumContext &ctx, const MechResult &mech, float ag,
                      std::int16_t state, float F0, float S, float TB, float TC, float TD,
                      bool *fault = nullptr);

// The last index i >= 2 at which curve[i] - curve[i-1] exceeds half the
// largest value of curve[1..]; -1 when there is none (element 0 takes no
// part: capacity curves are indexed from 1).
std::int16_t IndexOfBigStep(const std::vector<float> &curve);

} // namespace analysis
