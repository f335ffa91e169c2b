#include "seismic/CheckDemands.h"

#include <cmath>

namespace seismic
{

namespace
{

// a / b, or 0 with ok cleared when the quotient has no value.
float Ratio(float a, float b, bool &ok)
{
    if (b == 0.0f || !std::isfinite(a)) {
        ok = false;
        return 0.0f;
    }
    const float r = a / b;
    if (!std::isfinite(r)) {
        ok = false;
        return 0.0f;
    }
    return r;
}

} // namespace

LinearCheckTerms LinearCheckTermsOf(const SpectrumContext &ctx, int state)
{
    const SeismicDesignSet &d = *ctx.Design;
    const bool sld = state == StateSld;
    LinearCheckTerms t;
    t.GroundQ = sld ? 1.0f : d.QSlv;
    t.HeightQ = sld ? d.QSld : d.QSlv;
    if (ctx.IsNtc18()) {
        // NTC 2018: damping correction of the floor spectrum; the SLV value
        // also takes the SLD behaviour factor with 5 % damping. The damping
        // is squared before it is scaled: 0.0004 (xi^2).
        if (sld) {
            t.Damping = std::sqrt(1.0f + 0.0004f * (d.XiSld * d.XiSld));
        } else {
            t.HeightQ2 = d.QSld;
            t.Damping = std::sqrt(1.0f + 0.0004f * (5.0f * 5.0f));
        }
    }
    return t;
}

float LinearGroundDemand(const LinearCheckTerms &terms, float ag, float S, bool &ok)
{
    return Ratio(ag * GravityAcc * S, terms.GroundQ, ok);
}

float LinearHeightDemand(const LinearCheckTerms &terms, float se, float psi, float gamma, bool &ok)
{
    const float demand = Ratio(se * GravityAcc * psi * gamma, terms.HeightQ, ok);
    return Ratio(demand, terms.HeightQ2, ok) * terms.Damping;
}

float LinearGroundTarget(const LinearCheckTerms &terms, float a0)
{
    return terms.GroundQ * a0;
}

float LinearHeightTarget(const LinearCheckTerms &terms, float a0, float psi, float gamma)
{
    return terms.HeightQ * a0 / (psi * gamma) * terms.HeightQ2 / terms.Damping;
}

NonLinearCheckTerms NonLinearCheckTermsOf(const SpectrumContext &ctx, int state, float ts,
                                          float tsSlc, float psiZ)
{
    const bool slc = state == 2;
    NonLinearCheckTerms t;
    t.Ntc18 = ctx.IsNtc18();
    t.Period = slc ? tsSlc : ts;
    t.Damping = slc ? ctx.DampingSlc : ctx.DampingSlv;
    t.Ts = ts;
    t.PsiZ = psiZ;
    // The terms of the damped floor spectrum depend on the periods, the
    // dampings and T1 only: once per mechanism and state.
    if (t.Ntc18)
        t.Floor = FloorDispTermsOf(ctx, ts, tsSlc, static_cast<std::int16_t>(slc ? 2 : 1));
    return t;
}

float NonLinearGroundDemand(const SpectrumContext &ctx, const NonLinearCheckTerms &terms,
                            const LimitStateParams &row, bool *fault)
{
    const SeismicDesignSet &d = *ctx.Design;
    return SpectrumSDe(ctx, row.F0, terms.Period, row.S, row.TB, row.TC, row.TD, d.TE, d.TF, row.Ag,
                       terms.Damping, fault);
}

float NonLinearHeightDemand(const SpectrumContext &ctx, const NonLinearCheckTerms &terms,
                            const LimitStateParams &row, bool *fault)
{
    if (terms.Ntc18)
        return FloorDispDemand(ctx, terms.Floor, terms.PsiZ, row.Ag, row.F0, row.S, row.TB, row.TC,
                               row.TD, fault);
    return FloorSpectrumSD(ctx, row, terms.Ts, terms.PsiZ, fault);
}

} // namespace seismic
