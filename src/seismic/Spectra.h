#pragma once
// Elastic acceleration spectrum, elastic displacement spectrum, floor
// spectra and the spectral shape used to invert a capacity into a ground
// acceleration, for the Italian code (NTC 2008 / 2018) and Eurocode 8.
//
// Units: ag in g, periods in s, displacements in m, damping in %.
// g = 9.806 m/s^2 and 2 pi = 6.2831855 as 32-bit values.
//
// Faults: a formula that would divide by zero or take the root of a negative
// number (a zero TB, TC, T or T1 where the formula divides by it, a damping
// of -5 % or less) has no value. Every routine then returns a quiet NaN and,
// when `fault` is given, sets *fault to true; it never sets it to false.
// Callers that must report such a fault test the flag or std::isfinite.

#include "model/AnalysisOptions.h"
#include "model/Session.h"
#include "seismic/SeismicRecords.h"

#include <cstdint>
#include <string_view>

namespace seismic
{

inline constexpr float GravityAcc = 9.806f; // m/s^2
inline constexpr float TwoPi = 6.2831855f;

// What the spectrum routines read besides their arguments: the code edition
// in force ("NTC08", "NTC18"; any other text is Eurocode 8), the working set
// and the damping of the non-linear checks. The edition text and the set
// must outlive the context.
struct SpectrumContext {
    std::string_view CodeEdition = "NTC18";
    const SeismicDesignSet *Design = nullptr; // never null when a routine runs
    float DampingSlv = 8.0f;                  // % (analysis options)
    float DampingSlc = 10.0f;                 // %
    std::string_view UiLanguage = "ITA";      // "ITA" or "ENG"

    bool IsNtc() const { return CodeEdition == "NTC08" || CodeEdition == "NTC18"; }
    bool IsNtc18() const { return CodeEdition == "NTC18"; }
};

// The context of the program's live state.
inline SpectrumContext MakeSpectrumContext(const model::Session &session,
                                           const SeismicState &seismic,
                                           const model::AnalysisOptions &options)
{
    return {session.CodeEdition, &seismic.Design, options.DampingSlv, options.DampingSlc,
            session.UiLanguage};
}

// Elastic acceleration spectrum Se(T) [g], 5 % damping. T = 0 selects the
// working set's T1. NTC 2018 §3.2.3.2.1 eq. 3.2.2 (same in NTC 2008); under
// Eurocode 8 (EN 1998-1 §3.2.2.2, eq. 3.2-3.5 with eta = 1) the F0 argument
// is ignored and the working set's Slv.F0 is used for every limit state.
float SpectrumSe(const SpectrumContext &ctx, float ag, float F0, float S, float TB, float TC,
                 float TD, float TE, float TF, float T, bool *fault = nullptr);

// Elastic displacement spectrum SDe(T) [m] with damping xi [%]:
// Se (T / 2 pi)^2 g (NTC 2018 §3.2.3.2.3; EN 1998-1 §3.2.2.4); the Eurocode 8
// branch follows EN 1998-1 Annex A between TE and TF. Under NTC 2018 the result is
// multiplied by eta = sqrt(10 / (5 + xi)); under NTC 2008 and EC8 it is not.
float SpectrumSDe(const SpectrumContext &ctx, float F0, float T, float S, float TB, float TC,
                  float TD, float TE, float TF, float ag, float xi, bool *fault = nullptr);

// SLV displacement demand [m] of a mechanism of period Ts whose base lies at
// psi = Z/H of the building, from the displacement spectrum of the working
// SLV set at T1 (Circolare 2009 §C8A.4.2.3).
float FloorSpectrumSD(const SpectrumContext &ctx, float Ts, float psi, bool *fault = nullptr);
// The same with the ag, F0, S, TB, TC and TD of `params` in place of the
// working SLV set's (TE, TF, T1 and Gamma still the working set's): the
// demand a PGA search forms at each scaled action.
float FloorSpectrumSD(const SpectrumContext &ctx, const LimitStateParams &params, float Ts,
                      float psi, bool *fault = nullptr);

// Se(T)/ag of the working SLV set, S included. Beyond TE the shape is the
// constant K = 0.025 S TC TD, divided by (T / 2 pi)^2 when flag is 1.
float SpectrumShape(const SpectrumContext &ctx, float T, std::int16_t flag, bool *fault = nullptr);

// Displacement [m] at period T by the damped floor spectrum of the
// Circolare 2019 (§C8.7.1 with the floor spectrum of §C7.2.3), for a mechanism whose base is at
// psiZ = Z/H. state: 1 SLV, 2 SLC; any other state gives 0. xi: damping [%], > 0.
float FloorSDeDamped(const SpectrumContext &ctx, float psiZ, float ag, float T, float xi,
                     std::int16_t state, float F0, float S, float TB, float TC, float TD,
                     bool *fault = nullptr);

// Displacement demand [m] at height under NTC 2018: the damped floor
// spectrum at the mechanism period (ts with DampingSlv for state 1, tsSlc
// with DampingSlc for state 2) and, when 1.1 T1 < ts, the larger of that and
// the value at 1.09 T1 with 5 % damping.
float FloorDispDemand(const SpectrumContext &ctx, float ts, float tsSlc, float psiZ, float ag,
                      std::int16_t state, float F0, float S, float TB, float TC, float TD,
                      bool *fault = nullptr);

// FloorDispDemand in two parts: the terms that depend on the periods, the
// dampings and T1 only, taken once for a search that scales the site action,
// and the demand at one action from them (the same value, bit for bit).
struct FloorDampedTerms {
    bool InState = false; // state 1 or 2 (another gives 0)
    bool Defined = false; // false: the damped spectrum has no value
    float T = 0, Eta = 0, Spread = 0, A = 0, Amplification = 0;
};
struct FloorDispTerms {
    FloorDampedTerms AtPeriod, AtBuilding;
    bool TakeLarger = false; // 1.1 T1 < ts
};
FloorDispTerms FloorDispTermsOf(const SpectrumContext &ctx, float ts, float tsSlc,
                                std::int16_t state);
float FloorDispDemand(const SpectrumContext &ctx, const FloorDispTerms &terms, float psiZ, float ag,
                      float F0, float S, float TB, float TC, float TD, bool *fault = nullptr);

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

} // namespace seismic
