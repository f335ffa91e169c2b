#pragma once
// What the Italian-code seismic input windows (NTC 2018, and the NTC 2008
// window of old projects) compute and commit; the windows only read their
// boxes, call these and show the result.

#include "seismic/SeismicRecords.h"

#include <cstdint>
#include <string>

namespace model
{
struct WallModel;
}

namespace seismic
{

// Use coefficient CU of use class option 0..3 (I..IV): 0.7, 1.0, 1.5, 2.0
// (NTC 2018 Tab. 2.4.II); 1.0 for any other option.
double UseCoefficientOf(int option);

// TE of the displacement spectrum for subsoil option 0..4 (A..E): 4.5, 5.0,
// then 6.0 s (EN 1998-1 Annex A, Table A.1, as the Italian windows use it);
// TF is always NtcTF.
float NtcSoilTE(int soilOption);
inline constexpr float NtcTF = 10.0f; // s

// T1 = C1 H^0.75 (NTC 2018 §7.3.3.2, eq. 7.3.6), H [m], T1 [s].
float AutoPeriod(float coefficient, float height);
// T1 of the automatic period as the Italian-code windows show and keep it:
// AutoPeriod rounded to the period box's three decimals, at least 0.001 s.
float ShownAutoPeriod(float coefficient, float height);
// While the period is automatic (T1Auto 1), T1 follows the building height:
// T1 <- ShownAutoPeriod of the block's H. The windows run it after every
// change of H (typed or by "Calcola H") and when the period is made
// automatic, so that the confirmed T1, the report and the same project
// reopened agree. False, and nothing changed, with a typed period.
bool FollowHeight(NtcSeismicBlock &block, float coefficient);

// Modal participation factor of N storeys, 3|N| / (2|N| + 1)
// (Circolare 2019 §C8.7.1.2).
float AutoGamma(float storeys);
// Equivalent damping [%] of a behaviour factor: 10 q^2 - 5.
float DampingOfQ(float q);

// The top of the wall (base of the top storey panel plus its height) [m];
// 1.0 m with no storey panel.
float WallTopHeight(const model::WallModel &wall);

// Why a confirmation is refused.
enum class NtcRefusal { None, PeriodZero, NoZone };

// The two checks of the save button, in this order: T1 of 0 without the
// automatic period; then a zone id below 0 (no site chosen).
NtcRefusal CheckNtcConfirm(const NtcSeismicBlock &work, std::int32_t zoneId);
// The message of a refusal (Italian in both languages) and its title.
std::string NtcRefusalMessage(NtcRefusal refusal);
inline constexpr const char *NtcRefusalTitle = "Attenzione!";

// Save of the NTC 2018 window: NtcInputWork becomes NtcInput, the Italian
// code the active input, and the design set is refreshed (SyncSeismicParams).
// The caller rebuilds the site hazard curve.
void ConfirmNtcInput(SeismicState &state);

// OK of the NTC 2008 window: NtcInputWork becomes NtcInput and the SLV and
// SLD sets of the design set take PVR, TR, Tc*, ag, F0 and TD of the block's
// legacy site record (rows 2 and 1), or of its current site record when
// siteChosen (a site picked in this visit, which the legacy record of the
// old file does not hold); TB, TC and S of the block's SLV and SLD sets; TE,
// TF, T1, the behaviour factors, Gamma and XiSld of the block. A Gamma of 0
// takes gammaShown (the γ box, rounded to two decimals by the caller). The
// SLC set and XiSlv are left as they were.
void ConfirmNtc2008Input(SeismicState &state, float gammaShown, bool siteChosen);

} // namespace seismic
