#include "analysis/FiniteResults.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace analysis
{

namespace
{

// A float is not finite when its exponent bits are all ones; adding one
// unit of exponent to those bits then carries into the sign bit. The block is
// ORed eight values at a time without stopping early, so the compiler puts
// the eight on vector lanes: a mechanism's record holds some five thousand
// reals and is checked twice per analysis.
bool AllFinite(const float *first, std::size_t count)
{
    constexpr std::uint32_t Exponent = 0x7F800000u, OneUnit = 0x00800000u;
    constexpr std::size_t Lanes = 8;
    std::uint32_t lanes[Lanes] = {};
    std::size_t i = 0;
    for (; i + Lanes <= count; i += Lanes)
        for (std::size_t l = 0; l < Lanes; ++l)
            lanes[l] |= (std::bit_cast<std::uint32_t>(first[i + l]) & Exponent) + OneUnit;
    std::uint32_t any = 0;
    for (; i < count; ++i)
        any |= (std::bit_cast<std::uint32_t>(first[i]) & Exponent) + OneUnit;
    for (std::uint32_t l : lanes)
        any |= l;
    return (any & 0x80000000u) == 0;
}

float FiniteOrZero(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

bool IsFiniteRecord(const MechResult &m)
{
    const float reals[] = {m.HingePosition,
                           m.SecondBlockSize,
                           m.Alpha0,
                           m.MStar,
                           m.EStar,
                           m.A0Star,
                           m.DuStar,
                           m.AccDemandSldGround,
                           m.AccDemandSlvGround,
                           m.AccDemandSldHeight,
                           m.AccDemandSlvHeight,
                           m.ActivationLevel,
                           m.DispDemandSlvHeight,
                           m.DispDemandSlvGround,
                           m.D0Star,
                           m.Ts,
                           m.ControlPointHeight,
                           m.PsiZ,
                           m.AsStar,
                           m.DsStar,
                           m.AgCapacityLinear,
                           m.AgCapacityNonLinear,
                           m.AccRatioSldGround,
                           m.AccRatioSlvGround,
                           m.AccRatioSldHeight,
                           m.AccRatioSlvHeight,
                           m.DispDemandSlcHeight,
                           m.DispDemandSlcGround,
                           m.DispRatioSlvGround,
                           m.DispRatioSlvHeight,
                           m.DispRatioSlcGround,
                           m.DispRatioSlcHeight,
                           m.OverturningMoment,
                           m.StabilisingMoment};
    return AllFinite(reals, std::size(reals)) && AllFinite(m.ACurve.data(), m.ACurve.size()) &&
           AllFinite(m.DCurve.data(), m.DCurve.size()) &&
           AllFinite(m.CurveStorage.data(), m.CurveStorage.size());
}

void MakeNoMechanism(MechResult &mech)
{
    MechResult none;
    none.FirstPanel = mech.FirstPanel;
    none.LastPanel = mech.LastPanel;
    none.Kind = mech.Kind;
    none.Name = std::move(mech.Name);
    none.NameTexts = std::move(mech.NameTexts);
    none.ActivationLevel = FiniteOrZero(mech.ActivationLevel);
    none.HingePosition = FiniteOrZero(mech.HingePosition);
    none.SecondBlockSize = FiniteOrZero(mech.SecondBlockSize);
    // Its PGA fields are zeros, not an activation PGA of 0 g.
    none.PgaOutcomes.fill(pga::PgaOutcome::NoValue);
    mech = std::move(none);
}

int ClearNonFiniteRecords(AnalysisState &state)
{
    int changed = 0;
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(state.MechCount, 0)),
                              state.MechResults.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsFiniteRecord(state.MechResults[i])) {
            MakeNoMechanism(state.MechResults[i]);
            ++changed;
        }
    }
    return changed;
}

} // namespace analysis
