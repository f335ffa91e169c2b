/*
 * Fills a mechanism's record with seismic demands and, in the opposite direction, finds the ground
 * acceleration that uses up a given capacity. The two demand routines read values the record must
 * already hold: PsiZ for both, Ts and the displacement capacities for the non-linear one. Each
 * routine carries a single ok flag that the local helpers only ever clear, so one value that
 * cannot be formed becomes 0 while the rest are still computed, and the caller learns of it from
 * the return value. CapacityAg uses the same flag but shows the error message itself.
 */
#include "analysis/Demands.h"

#include "analysis/MechResult.h"
#include "analysis/MechanismName.h"
#include "model/UserDialogs.h"
#include "seismic/CheckDemands.h"
#include "texts/UiTexts.h"

#include <cmath>
#include <string>

namespace analysis
{

void ReportSeismicDataError(model::UserDialogs &dialogs)
{
    dialogs.Message("Veltora", std::string(SeismicDataErrorText), model::MsgIcon::Critical,
                    model::MsgButtons::Ok);
}

using namespace seismic;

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
    // Two finite numbers can still overflow in 32 bits, as 1e30 / 1e-30 does, and a NaN in b is
    // noticed only here.
    if (!std::isfinite(r)) {
        ok = false;
        return 0.0f;
    }
    return r;
}

// A spectrum value, or 0 with ok cleared when it has no value.
float Value(float v, bool &ok)
{
    if (std::isfinite(v))
        return v;
    ok = false;
    return 0.0f;
}

} // namespace

// ctx.Design must be set, since it is dereferenced at once. The ground demands are formed whatever
// z is, so a mechanism at height ends up with both pairs.
bool LinearDemands(const SpectrumContext &ctx, const texts::UiTexts &texts, float z,
                   analysis::MechResult &mech)
{
    const SeismicDesignSet &d = *ctx.Design;
    bool ok = true;
    analysis::AppendToMechanismName(
        mech, z == 0.0f ? analysis::NameAtGround : analysis::NameAtHeight, texts);

    const LinearCheckTerms sld = LinearCheckTermsOf(ctx, StateSld);
    const LinearCheckTerms slv = LinearCheckTermsOf(ctx, StateSlv);
    mech.AccDemandSldGround = LinearGroundDemand(sld, d.Sld.Ag, d.Sld.S, ok);
    mech.AccDemandSlvGround = LinearGroundDemand(slv, d.Slv.Ag, d.Slv.S, ok);
    if (z == 0.0f) {
        // 0 here means that no floor check applies, not that a value failed; the return value then
        // speaks for the ground pair alone.
        mech.AccDemandSldHeight = 0.0f;
        mech.AccDemandSlvHeight = 0.0f;
        return ok;
    }
    // Floor spectrum at T1 (T = 0 selects the working set's T1).
    const LimitStateParams &D = d.Sld;
    const LimitStateParams &V = d.Slv;
    const float seSld =
        Value(SpectrumSe(ctx, D.Ag, D.F0, D.S, D.TB, D.TC, D.TD, d.TE, d.TF, 0.0f), ok);
    const float seSlv =
        Value(SpectrumSe(ctx, V.Ag, V.F0, V.S, V.TB, V.TC, V.TD, d.TE, d.TF, 0.0f), ok);
    mech.AccDemandSldHeight = LinearHeightDemand(sld, seSld, mech.PsiZ, d.Gamma, ok);
    mech.AccDemandSlvHeight = LinearHeightDemand(slv, seSlv, mech.PsiZ, d.Gamma, ok);
    return ok;
}

// Ratios are demand over capacity: 0.03 m against du* = 0.06 m is stored as 0.5, and a ratio above
// 1 means that the demand exceeds the capacity.
bool NonLinearDemands(const SpectrumContext &ctx, float z, analysis::MechResult &mech)
{
    const SeismicDesignSet &d = *ctx.Design;
    bool ok = true;

    const NonLinearCheckTerms slv = NonLinearCheckTermsOf(ctx, 1, mech.Ts, mech.TsSlc(), mech.PsiZ);
    mech.DispDemandSlvGround = Value(NonLinearGroundDemand(ctx, slv, d.Slv), ok);
    if (z == 0.0f) {
        mech.DispDemandSlvHeight = 0.0f;
        mech.DispRatioSlvHeight = 0.0f;
    } else {
        mech.DispDemandSlvHeight = Value(NonLinearHeightDemand(ctx, slv, d.Slv), ok);
        mech.DispRatioSlvHeight = Ratio(mech.DispDemandSlvHeight, mech.DuStar, ok);
    }
    mech.DispRatioSlvGround = Ratio(mech.DispDemandSlvGround, mech.DuStar, ok);

    // Outside NTC18 the SLC fields are not reset; they keep what the record held before.
    if (!ctx.IsNtc18())
        return ok;
    const NonLinearCheckTerms slc = NonLinearCheckTermsOf(ctx, 2, mech.Ts, mech.TsSlc(), mech.PsiZ);
    const float duSlc = mech.DuSlc();
    mech.DispDemandSlcGround = Value(NonLinearGroundDemand(ctx, slc, d.Slc), ok);
    mech.DispRatioSlcGround = Ratio(mech.DispDemandSlcGround, duSlc, ok);
    if (z == 0.0f) {
        mech.DispDemandSlcHeight = 0.0f;
        mech.DispRatioSlcHeight = 0.0f;
    } else {
        mech.DispDemandSlcHeight = Value(NonLinearHeightDemand(ctx, slc, d.Slc), ok);
        mech.DispRatioSlcHeight = Ratio(mech.DispDemandSlcHeight, duSlc, ok);
    }
    return ok;
}

// A result of 0 has two meanings. With the message it is a fault; without it, Ts was not positive,
// or mode and psi matched no branch (a negative psi, or a mode other than 1 and 2).
float CapacityAg(const SpectrumContext &ctx, model::UserDialogs &dialogs, std::int16_t mode,
                 float a0, float psi, float q, float Gamma, float T1, float Ts, float du)
{
    const SeismicDesignSet &d = *ctx.Design;
    const float F0 = d.Slv.F0, S = d.Slv.S, TE = d.TE, TF = d.TF;
    constexpr double TwoPiD = 6.283185308;
    const float b = a0 / GravityAcc;
    const float dd = du / GravityAcc;
    bool ok = true;
    auto shape = [&](float T, std::int16_t flag) { return Value(SpectrumShape(ctx, T, flag), ok); };
    // Quotient in 64-bit, rounded to 32-bit; a zero or non-finite
    // denominator has no value.
    auto quotient = [&](double num, double den) -> float {
        if (den == 0.0 || !std::isfinite(den) || !std::isfinite(num)) {
            ok = false;
            return 0.0f;
        }
        // A quotient that is finite in 64 bits can still overflow when narrowed, hence the second
        // test.
        const float r = static_cast<float>(num / den);
        if (!std::isfinite(r))
            ok = false;
        return std::isfinite(r) ? r : 0.0f;
    };
    // EN 1998-1 Annex A: interpolation of the displacement spectrum between
    // TE and TF, in 32-bit like every value of the routine; only the 2 pi of
    // the squared period ratios is a 64-bit constant.
    auto tailFactor = [&](float T) -> float { return F0 + (T - TE) / (TF - TE) * (1.0f - F0); };

    float result = 0.0f;
    // The shapes at Ts and T1 are evaluated first: a fault there is reported
    // even when the branch taken would not use them.
    shape(Ts, 0);
    shape(T1, 0);
    if (ok) {
        if (Ts <= 0.0f) {
            result = 0.0f;
        } else if (mode == 1 && psi == 0.0f) {
            result = quotient(q * b, S);
        } else if (mode == 1 && psi > 0.0f) {
            // The lower of the two accelerations is reached first and so governs. With q·b = 0.2,
            // S = 1.25 and a height denominator of 1.5, ground gives 0.16 g and height 0.133 g, so
            // 0.133 is returned.
            const float ground = quotient(q * b, S);
            const float height = quotient(q * b, shape(T1, 0) * psi * Gamma);
            result = height < ground ? height : ground;
        } else if (mode == 2 && psi == 0.0f) {
            if (Ts > TE && Ts <= TF) {
                const double w = Ts / TwoPiD;
                result = quotient(dd, w * w * tailFactor(Ts) * shape(Ts, 1));
            } else {
                const float w = Ts / TwoPi;
                result = quotient(dd, w * w * shape(Ts, 1));
            }
        } else if (mode == 2 && psi > 0.0f) {
            // The period ratio below divides by T1; clearing ok sends this case to the message at
            // the end.
            if (T1 == 0.0f) {
                ok = false;
            } else {
                // R is the inverse of the floor amplification, so it multiplies the capacity. At r
                // = 1.5 it is sqrt(0.25 + 0.03) = 0.53; at resonance, r = 1, the 0.02 term keeps
                // it at 0.14 instead of 0, which would leave no capacity.
                const float r = Ts / T1;
                // 0.02 Ts / T1 formed left to right, as in the floor spectrum.
                const float R = std::sqrt((1.0f - r) * (1.0f - r) + 0.02f * Ts / T1);
                const double w1 = T1 / TwoPiD;
                // Algebraically this is (Ts / 2π)², because T1 cancels out.
                const double periods = static_cast<double>(r * r) * (w1 * w1);
                const float dR = dd * R;
                float w, e;
                if (Ts > TE && Ts <= TF) {
                    const double ws = Ts / TwoPiD;
                    w = quotient(dd, ws * ws * tailFactor(Ts) * shape(Ts, 1));
                    e = quotient(dR, periods * tailFactor(T1) * shape(T1, 1) * psi * Gamma);
                } else {
                    const float ws = Ts / TwoPi;
                    w = quotient(dd, ws * ws * shape(Ts, 0));
                    e = quotient(dR, periods * shape(T1, 0) * psi * Gamma);
                }
                result = (w >= e) ? e : w;
            }
        }
    }
    // A failed quotient has put 0 into the comparison above, so the result is discarded here
    // rather than returned as a real minimum.
    if (!ok) {
        ReportSeismicDataError(dialogs);
        return 0.0f;
    }
    return result;
}

// Passing PsiZ instead of the record selects the seismic overload, found through the namespace of
// ctx; passing mech on would make this function call itself.
float FloorSDeDamped(const SpectrumContext &ctx, const analysis::MechResult &mech, float ag,
                     float T, float xi, std::int16_t state, float F0, float S, float TB, float TC,
                     float TD, bool *fault)
{
    return FloorSDeDamped(ctx, mech.PsiZ, ag, T, xi, state, F0, S, TB, TC, TD, fault);
}

float FloorDispDemand(const SpectrumContext &ctx, const analysis::MechResult &mech, float ag,
                      std::int16_t state, float F0, float S, float TB, float TC, float TD,
                      bool *fault)
{
    return FloorDispDemand(ctx, mech.Ts, mech.TsSlc(), mech.PsiZ, ag, state, F0, S, TB, TC, TD,
                           fault);
}

std::int16_t IndexOfBigStep(const std::vector<float> &curve)
{
    const std::size_t n = curve.size();
    // Starting from 0 means that a curve with no positive value has a threshold of 0, and then any
    // rise counts as a big step.
    float m = 0.0f;
    for (std::size_t i = 1; i < n; ++i)
        if (curve[i] > m)
            m = curve[i];
    const float half = 0.5f * m;
    std::int16_t result = -1;
    // There is no early exit, because the last big step is wanted. For {0, 0.1, 0.9, 0.8, 1.0}
    // half the maximum is 0.5 and only the rise of 0.8 at index 2 exceeds it, so 2 is returned.
    // Curves with fewer than two points after element 0 give -1.
    for (std::size_t i = 2; i < n; ++i) {
        const float step = curve[i] - curve[i - 1];
        if (step > half)
            result = static_cast<std::int16_t>(i);
    }
    return result;
}

} // namespace analysis
