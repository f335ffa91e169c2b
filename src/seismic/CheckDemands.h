#pragma once
// The demands of the linear and the non-linear check of a local mechanism,
// formed once for the checks themselves (analysis::LinearDemands,
// analysis::NonLinearDemands, at the action of the working set) and for the
// activation-PGA searches that answer them (pga::MechanismPga, at a scaled
// action): the code edition in force decides the formulas, whichever input
// (Italian site or Eurocode 8) filled the working set, so a search cannot
// ask another inequality than its check.
//
// Linear check of SLD and SLV against a0* (Circolare 2009 §C8A.4.2.2; the
// NTC 2018 terms after Circolare 2019 §C8.7.1):
//   at ground  ag·g·S / qG                  qG = 1 (SLD), qSLV (SLV)
//   at height  Se(T1)·g·ψ·Γ / q / q2 · c    q = qSLD (SLD), qSLV (SLV);
//              under NTC 2018 q2 = 1, c = √(1 + 0.0004·ξSLD²) for SLD and
//              q2 = qSLD, c = √(1 + 0.0004·5²) for SLV; otherwise q2 = c = 1.
// Both are linear in the spectral value they start from (the site PGA S·ag,
// Se(T1)), so a search compares that value with a target: the value at which
// the demand equals a0*.
//
// Non-linear check against du* (SLV) or du,SLC (SLC, NTC 2018 only):
//   at ground  SpectrumSDe at Ts with DampingSlv (SLV), at TsSlc with
//              DampingSlc (SLC)
//   at height  FloorDispDemand of the state under NTC 2018, otherwise the
//              floor spectrum FloorSpectrumSD at Ts (SLV).
//
// Units: accelerations in m/s², spectral values and a0 in g, displacements
// in m, periods in s, damping in %. Behaviour factors, Γ, ξSLD, T1, TE and
// TF are the working set's, as the checks read them.

#include "seismic/SeismicRecords.h"
#include "seismic/Spectra.h"

namespace seismic
{

// The behaviour factors and damping term of the linear check of one state.
struct LinearCheckTerms {
    float GroundQ = 1.0f;  // qG
    float HeightQ = 1.0f;  // q
    float HeightQ2 = 1.0f; // q2
    float Damping = 1.0f;  // c
};

// state: StateSld or StateSlv (any other is taken as SLV).
LinearCheckTerms LinearCheckTermsOf(const SpectrumContext &ctx, int state);

// Demand at ground [m/s²] from ag [g] and S; at height from Se(T1) [g], ψ and
// Γ. A zero behaviour factor or a value that is not finite gives 0 and
// clears `ok` (never sets it).
float LinearGroundDemand(const LinearCheckTerms &terms, float ag, float S, bool &ok);
float LinearHeightDemand(const LinearCheckTerms &terms, float se, float psi, float gamma, bool &ok);

// The site PGA S·ag [g] at which the ground demand equals a0* (a0 = a0*/g),
// and the Se(T1) [g] at which the height demand does.
float LinearGroundTarget(const LinearCheckTerms &terms, float a0);
float LinearHeightTarget(const LinearCheckTerms &terms, float a0, float psi, float gamma);

// The period, damping and floor-spectrum terms of the non-linear check of
// one state for one mechanism; its demands at one action (a row of
// spectral parameters) follow from them.
struct NonLinearCheckTerms {
    bool Ntc18 = false;   // the NTC 2018 floor displacement demand at height
    float Period = 0.0f;  // s: Ts (SLV), TsSlc (SLC)
    float Damping = 0.0f; // %: DampingSlv (SLV), DampingSlc (SLC)
    float Ts = 0.0f;      // s, the SLV period of the floor spectrum
    float PsiZ = 0.0f;
    FloorDispTerms Floor; // NTC 2018 only
};

// state: 1 SLV, 2 SLC (the SLC check exists under NTC 2018 only; a caller
// that has none asks for the SLV one).
NonLinearCheckTerms NonLinearCheckTermsOf(const SpectrumContext &ctx, int state, float ts,
                                          float tsSlc, float psiZ);

// Displacement demand [m] at ground and at the height of the mechanism, at
// the action of `row` (its ag, F0, S, TB, TC, TD; TE, TF, T1 and Γ the
// working set's). Faults as the spectrum routines give them.
float NonLinearGroundDemand(const SpectrumContext &ctx, const NonLinearCheckTerms &terms,
                            const LimitStateParams &row, bool *fault = nullptr);
float NonLinearHeightDemand(const SpectrumContext &ctx, const NonLinearCheckTerms &terms,
                            const LimitStateParams &row, bool *fault = nullptr);

} // namespace seismic
