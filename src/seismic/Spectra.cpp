/*
 * Evaluates the seismic response spectra: accelerations as fractions of g, displacements, and the
 * demands on elements mounted on a floor of the building. Callers pass a SpectrumContext, which
 * selects the code edition and points to the working set; T1, TE, TF and Gamma are read from that
 * set whenever a routine needs them and does not receive them as arguments. The floor displacement
 * demand runs in two stages: FloorDispTermsOf prepares what depends on periods, damping and state,
 * then FloorDispDemand combines it with the ground parameters through SpectrumAt. A formula
 * without a value yields NaN, which passes through the arithmetic until Checked raises the
 * caller's fault flag.
 */
#include "seismic/Spectra.h"

#include <cmath>
#include <limits>

namespace seismic
{

namespace
{

constexpr float Undefined = std::numeric_limits<float>::quiet_NaN();

// Every routine funnels its result through here: a value that is not finite
// marks a formula without value (a division by zero or the root of a
// negative number) and is reported as a fault.
float Checked(float value, bool *fault)
{
    if (std::isfinite(value))
        return value;
    // The flag is only raised, never cleared, so one flag can collect faults over several calls;
    // the caller must start it at false. A null pointer skips the report.
    if (fault)
        *fault = true;
    return Undefined;
}

// Damping correction factor eta = sqrt(10 / (5 + xi)), NTC 2018 eq. 3.2.6;
// NaN for xi <= -5.
float Eta(float xi)
{
    const float den = 5.0f + xi;
    // Written as a negated comparison so that a NaN damping is rejected too.
    if (!(den > 0.0f))
        return Undefined;
    // The 5 % reference damping gives sqrt(10 / 10) = 1, which leaves the spectrum unchanged.
    return std::sqrt(10.0f / den);
}

// Italian-code Se(T) for T != 0 (NTC 2018 eq. 3.2.2); the ranges TD..TE,
// TE..TF and beyond TF all take the TD branch.
float NtcSe(float ag, float F0, float S, float TB, float TC, float TD, float T)
{
    const float A = ag * S * F0;
    if (T < 0.0f)
        return 0.0f;
    // Here 0 <= T < TB, so TB is positive. With ag 0.2, S 1.2 and F0 2.5, A is 0.6 and the branch
    // climbs from ag * S = 0.24 at T = 0 through 0.42 at TB / 2 to 0.6 at TB.
    if (T < TB) {
        if (F0 == 0.0f)
            return Undefined;
        return A * (T / TB + (1.0f - T / TB) / F0);
    }
    if (T < TC)
        return A;
    // A zero period gets this far only when neither TB nor TC is positive; both branches below
    // would divide by it.
    if (T == 0.0f)
        return Undefined;
    if (T < TD)
        return A * TC / T;
    return A * TC * TD / (T * T);
}

// Displacement-spectrum constant beyond TE of EN 1998-1 Annex A:
// 0.025 g ag S TC TD, times the interpolation F0 -> 1 between TE and TF.
float Ec8LongPeriodSDe(float ag, float F0, float S, float TC, float TD, float TE, float TF, float T)
{
    const float base = 0.025f * GravityAcc * ag * S * TC * TD;
    // The range test implies TF > TE, so the divisor is positive. With F0 2.5, TE 6 and TF 10, a
    // period of 8 gives the factor 2.5 + 0.5 * (1 - 2.5) = 1.75.
    if (T > TE && T <= TF)
        return base * (F0 + (T - TE) / (TF - TE) * (1.0f - F0));
    return base;
}

// Se of one set at T1 turned into a displacement, with the TE..TF branches
// of both editions (used by the floor spectrum of the SLV set).
float SDeAtT1(bool ntc, float ag, float F0, float S, float TB, float TC, float TD, float TE,
              float TF, float T1)
{
    if (ntc && T1 <= 0.0f)
        return 0.0f;
    float Se;
    if (T1 >= 0.0f && T1 < TB) {
        if (ntc) {
            // Only the Italian form divides by F0; the Eurocode form below multiplies by F0 - 1
            // and accepts zero.
            if (F0 == 0.0f)
                return Undefined;
            Se = ag * S * F0 * (T1 / TB + (1.0f - T1 / TB) / F0);
        } else {
            Se = ag * S * (1.0f + (T1 / TB) * (F0 - 1.0f));
        }
    } else if (T1 >= TB && T1 < TC) {
        Se = ag * S * F0;
    } else if (T1 >= TC && T1 < TD) {
        if (T1 == 0.0f)
            return Undefined;
        Se = ag * S * F0 * TC / T1;
    } else if (T1 >= TD && T1 <= TE) {
        if (T1 == 0.0f)
            return Undefined;
        Se = ag * S * F0 * TC * TD / (T1 * T1);
    } else if (T1 > TE) {
        // This value is already a displacement, so it returns before the conversion from
        // acceleration at the end.
        return Ec8LongPeriodSDe(ag, F0, S, TC, TD, TE, TF, T1);
    } else {
        return 0.0f; // a negative T1 under Eurocode 8 fits no branch
    }
    const float w = T1 / TwoPi;
    return Se * (w * w) * GravityAcc;
}

} // namespace

float SpectrumSe(const SpectrumContext &ctx, float ag, float F0, float S, float TB, float TC,
                 float TD, float TE, float TF, float T, bool *fault)
{
    const SeismicDesignSet &d = *ctx.Design;
    // A zero period stands for the building's own period, so the value at T = 0 is obtained only
    // when T1 is zero as well.
    if (T == 0.0f)
        T = d.T1;
    if (ctx.IsNtc()) {
        if (T == 0.0f)
            return Checked(ag * S, fault);
        return Checked(NtcSe(ag, F0, S, TB, TC, TD, T), fault);
    }
    // EN 1998-1 §3.2.2.2: the amplification is the working SLV set's.
    const float F = d.Slv.F0;
    const float A = ag * S * F;
    float Se;
    if (T >= 0.0f && T < TB)
        Se = ag * S * (1.0f + (T / TB) * (F - 1.0f));
    else if (T >= TB && T < TC)
        Se = A;
    else if (T >= TC && T < TD)
        Se = (T == 0.0f) ? Undefined : A * TC / T;
    else
        Se = (T == 0.0f) ? Undefined : A * TC * TD / (T * T);
    return Checked(Se, fault);
}

float SpectrumSDe(const SpectrumContext &ctx, float F0, float T, float S, float TB, float TC,
                  float TD, float TE, float TF, float ag, float xi, bool *fault)
{
    const float eta = Eta(xi);
    // The damping is checked for every edition, so xi <= -5 is a fault even where eta does not
    // enter the result.
    if (!std::isfinite(eta))
        return Checked(Undefined, fault);
    // NTC 2018 applies eta to the displacement spectrum; NTC 2008 and EC8
    // use the 5 % spectrum here.
    const float divisor = ctx.IsNtc18() ? 1.0f / eta : 1.0f;
    float SDe;
    const float w = T / TwoPi;
    if (ctx.IsNtc()) {
        if (T <= 0.0f)
            SDe = 0.0f;
        else
            SDe = NtcSe(ag, F0, S, TB, TC, TD, T) * (w * w) * GravityAcc;
    } else {
        float Se = Undefined;
        // Tells whether Se holds an acceleration still to be converted. When false, Se stays NaN
        // and unused, because the long-period formula gives the displacement directly.
        bool spectral = true;
        if (T >= 0.0f && T < TB)
            Se = ag * S * (1.0f + (T / TB) * (F0 - 1.0f));
        else if (T >= TB && T < TC)
            Se = ag * S * F0;
        else if (T >= TC && T < TD)
            Se = (T == 0.0f) ? Undefined : ag * S * F0 * TC / T;
        else if (T >= TD && T <= TE)
            Se = (T == 0.0f) ? Undefined : ag * S * F0 * TC * TD / (T * T);
        else
            spectral = false;
        SDe = spectral ? Se * (w * w) * GravityAcc : Ec8LongPeriodSDe(ag, F0, S, TC, TD, TE, TF, T);
    }
    // Dividing by 1 / eta scales by eta: under NTC 2018, xi = 15 gives eta = sqrt(10 / 20), about
    // 0.71 of the 5 % displacement.
    return Checked(SDe / divisor, fault);
}

float FloorSpectrumSD(const SpectrumContext &ctx, float Ts, float psi, bool *fault)
{
    return FloorSpectrumSD(ctx, ctx.Design->Slv, Ts, psi, fault);
}

// Only the spectral values come from v. T1, TE, TF and Gamma stay those of the working set and the
// damping stays DampingSlv, whichever limit state v describes.
float FloorSpectrumSD(const SpectrumContext &ctx, const LimitStateParams &v, float Ts, float psi,
                      bool *fault)
{
    const SeismicDesignSet &d = *ctx.Design;
    const float eta = Eta(ctx.DampingSlv);
    if (!std::isfinite(eta) || d.T1 == 0.0f)
        return Checked(Undefined, fault);
    const float divisor = ctx.IsNtc18() ? 1.0f / eta : 1.0f;
    const float SDe1 = SDeAtT1(ctx.IsNtc(), v.Ag, v.F0, v.S, v.TB, v.TC, v.TD, d.TE, d.TF, d.T1);
    const float r = Ts / d.T1;
    // 0.02 Ts / T1 is formed left to right, as the resonance term is written.
    const float den2 = (1.0f - r) * (1.0f - r) + 0.02f * Ts / d.T1;
    if (!(den2 > 0.0f))
        return Checked(Undefined, fault);
    // At resonance, Ts = T1, r is 1 and den2 is 0.02, so SDe1 * psi * Gamma is amplified by 1 /
    // sqrt(0.02), about 7.1.
    const float D = SDe1 * (r * r) * psi * d.Gamma / std::sqrt(den2);
    return Checked(D / divisor, fault);
}

// Spectrum of the working SLV set divided by ag; the caller multiplies by the acceleration it
// needs.
float SpectrumShape(const SpectrumContext &ctx, float T, std::int16_t flag, bool *fault)
{
    const SeismicDesignSet &d = *ctx.Design;
    const float F0 = d.Slv.F0, S = d.Slv.S, TB = d.Slv.TB, TC = d.Slv.TC, TD = d.Slv.TD;
    const float TE = d.TE;
    const bool ntc = ctx.IsNtc();
    float value;
    bool constant = false;
    if (ntc && T < 0.0f) {
        value = 0.0f;
    } else if (T >= 0.0f && T < TB) {
        if (ntc)
            value = (F0 == 0.0f) ? Undefined : F0 * S * (T / TB + (1.0f - T / TB) / F0);
        else
            value = S * (1.0f + (T / TB) * (F0 - 1.0f));
    } else if (T >= TB && T < TC) {
        value = F0 * S;
    } else if (T >= TC && T < TD) {
        value = (T == 0.0f) ? Undefined : F0 * S * TC / T;
    } else if (T >= TD && T <= TE) {
        value = (T == 0.0f) ? Undefined : F0 * S * TC * TD / (T * T);
    } else {
        constant = true;
        value = 0.0f;
    }
    if (constant) {
        value = 0.025f * S * TC * TD;
        // Flag 1 divides the displacement constant by (T / 2 pi)^2, the inverse of the conversion
        // in SpectrumSDe, to bring it back to acceleration form.
        if (flag == 1) {
            const float w = T / TwoPi;
            value = (w == 0.0f) ? Undefined : value / (w * w);
        }
    }
    return Checked(value, fault);
}

namespace
{

// Gathers the factors that do not depend on the ground parameters. The outcome has three cases,
// which FloorSDeDampedWith tells apart: InState unset gives zero demand, InState without Defined
// gives a fault, both set give a value. Early returns leave later fields at their defaults.
FloorDampedTerms FloorDampedTermsOf(const SpectrumContext &ctx, float T, float xi,
                                    std::int16_t state)
{
    FloorDampedTerms f;
    f.T = T;
    if (state != 1 && state != 2)
        return f;
    f.InState = true;
    const SeismicDesignSet &d = *ctx.Design;
    f.Eta = Eta(xi);
    // Eta alone accepts damping down to just above -5, but the power -0.5 below needs a positive
    // xi.
    if (!std::isfinite(f.Eta) || !(xi > 0.0f))
        return f;
    f.Spread = std::sqrt(1.0f + 0.0004f * (xi * xi));
    // Amplification of the floor spectrum, Circolare 2019 §C7.2.3.
    f.A = std::pow(xi / 100.0f, -0.5f) * 1.1f * f.Eta;
    // Between 0.8 T1 and 1.1 T1 the divisor t stays 1 and the full A applies. For xi = 5, A is
    // about 4.92; at T = 0.4 T1, t is about 2.29 and A / t about 2.15, and at T = 0 or T = 2.2 T1,
    // t equals A and the ratio falls to 1.
    float t = 1.0f;
    const float lower = 0.8f * d.T1;
    const float upper = 1.1f * d.T1;
    if (lower > T)
        t = (f.A - 1.0f) * std::pow(1.0f - T / lower, 1.6f) + 1.0f;
    if (upper < T) {
        if (upper == 0.0f)
            return f;
        t = (f.A - 1.0f) * std::pow(T / upper - 1.0f, 1.2f) + 1.0f;
    }
    // FloorSDeDampedWith divides A by this value.
    if (t == 0.0f)
        return f;
    f.Amplification = t;
    f.Defined = true;
    return f;
}

float FloorSDeDampedWith(const SpectrumContext &ctx, const FloorDampedTerms &f, float psiZ,
                         float ag, float F0, float S, float TB, float TC, float TD, bool *fault)
{
    if (!f.InState)
        return 0.0f;
    if (!f.Defined)
        return Checked(Undefined, fault);
    const SeismicDesignSet &d = *ctx.Design;
    const float T = f.T;
    const float shape = SpectrumAt(S, F0, TB, TC, TD, d.TE, d.TF, T);
    const float Sa = shape * ag * psiZ * d.Gamma * f.Eta * f.Spread;
    constexpr double Pi = 3.1415927410125732; // the 32-bit value of pi
    // The factor T^2 / (4 pi^2) turns the acceleration into a displacement; the division runs in
    // 64 bits because Pi is a double, and the result is then rounded to 32.
    const float result =
        static_cast<float>(T * T * GravityAcc * Sa * (f.A / f.Amplification) / (4.0 * Pi * Pi));
    return Checked(result, fault);
}

} // namespace

float FloorSDeDamped(const SpectrumContext &ctx, float psiZ, float ag, float T, float xi,
                     std::int16_t state, float F0, float S, float TB, float TC, float TD,
                     bool *fault)
{
    return FloorSDeDampedWith(ctx, FloorDampedTermsOf(ctx, T, xi, state), psiZ, ag, F0, S, TB, TC,
                              TD, fault);
}

// The terms hold for the T1 and damping values of ctx at this moment and must be rebuilt when
// those change; ag, F0, S and the corner periods may vary between uses.
FloorDispTerms FloorDispTermsOf(const SpectrumContext &ctx, float ts, float tsSlc,
                                std::int16_t state)
{
    const SeismicDesignSet &d = *ctx.Design;
    const float xi = (state == 1) ? ctx.DampingSlv : ctx.DampingSlc;
    const float T = (state == 1) ? ts : tsSlc;
    FloorDispTerms terms;
    terms.AtPeriod = FloorDampedTermsOf(ctx, T, xi, state);
    // The period 1.09 T1 lies inside the 0.8 to 1.1 T1 band, so this term carries the full
    // amplification at 5 % damping.
    terms.AtBuilding = FloorDampedTermsOf(ctx, 1.09f * d.T1, 5.0f, state);
    // Both states compare with the SLV period.
    const float upper = 1.1f * d.T1;
    // With T1 = 0.5 the limit is 0.55, so ts = 0.6 selects the larger demand and ts = 0.5 does
    // not.
    terms.TakeLarger = upper < ts;
    return terms;
}

float FloorDispDemand(const SpectrumContext &ctx, const FloorDispTerms &terms, float psiZ, float ag,
                      float F0, float S, float TB, float TC, float TD, bool *fault)
{
    const float d1 = FloorSDeDampedWith(ctx, terms.AtPeriod, psiZ, ag, F0, S, TB, TC, TD, fault);
    // Evaluated even when TakeLarger is false, so a fault at the building period is reported
    // although d1 alone is returned.
    const float d2 = FloorSDeDampedWith(ctx, terms.AtBuilding, psiZ, ag, F0, S, TB, TC, TD, fault);
    // A NaN on either side makes the comparison false and d1 is returned; the fault is already
    // raised by then.
    if (terms.TakeLarger)
        return Checked(d2 > d1 ? d2 : d1, fault);
    return Checked(d1, fault);
}

float FloorDispDemand(const SpectrumContext &ctx, float ts, float tsSlc, float psiZ, float ag,
                      std::int16_t state, float F0, float S, float TB, float TC, float TD,
                      bool *fault)
{
    return FloorDispDemand(ctx, FloorDispTermsOf(ctx, ts, tsSlc, state), psiZ, ag, F0, S, TB, TC,
                           TD, fault);
}

// Shape without ag, built from the arguments alone. It has no fault flag, so the caller must test
// the result for NaN.
float SpectrumAt(float S, float F0, float TB, float TC, float TD, float TE, float TF, float T)
{
    constexpr float Undefined = std::numeric_limits<float>::quiet_NaN();
    if (T < 0.0f)
        return 0.0f;
    if (T < TB) {
        if (F0 == 0.0f)
            return Undefined;
        // TB > T >= 0 here, so TB is not zero.
        return S * F0 * (T / TB + (1.0f - T / TB) / F0);
    }
    if (T < TC)
        return S * F0;
    if (T < TD) {
        if (T == 0.0f)
            return Undefined;
        return S * F0 * TC / T;
    }
    if (T <= TE) {
        if (T == 0.0f)
            return Undefined;
        return S * F0 * TC * TD / (T * T);
    }
    // The explicit test keeps a NaN period from receiving the finite constant.
    if (T > TE)
        return 0.025f * S * TC * TD;
    return Undefined; // T is NaN
}

} // namespace seismic
