/*
 * Turns a mechanism's capacity curve into secant periods and samples the demand spectra that go
 * with them. CheckNonLinear drives the work: SecantPeriod reads the curve through InterpCurve,
 * once at the SLV displacement and once at the record's DuSlc, and NonLinearCheckState then fills
 * the two demand blocks from the resulting periods. Results go straight into the record, so a
 * failure part-way leaves the earlier ones in place.
 */
#include "analysis/NonLinearCheck.h"

#include <algorithm>
#include <cmath>

#include "analysis/AnalysisContext.h"
#include "model/UserDialogs.h"

namespace analysis
{

namespace
{

constexpr float G = 9.806f;
constexpr float TwoPi = 6.2831855f;
// 0.84 × the single-precision 2π (Circolare 2019 §C8.7.1).
constexpr double SecantFactor18 = 5.2778758049011225;

bool IsSortedByX(const std::vector<float> &x, std::size_t last)
{
    for (std::size_t i = 2; i <= last; ++i)
        if (x[i] < x[i - 1])
            return false;
    return true;
}

} // namespace

float InterpCurve(const std::vector<float> &x, const std::vector<float> &y, float p)
{
    const std::size_t last = std::min(x.size(), y.size());
    if (last < 3) // fewer than two points from index 1
        return 0.0f;
    const std::size_t end = last - 1;
    // Sorting works on copies, so the caller's curve keeps its order.
    std::vector<float> xs(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(last));
    std::vector<float> ys(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(last));
    if (!IsSortedByX(xs, end)) {
        // Selection sort, each y moving with its x; a sorted curve (the usual
        // case) is left as it is, which the sort would do too.
        for (std::size_t i = 1; i < end; ++i) {
            std::size_t m = i;
            for (std::size_t j = i + 1; j <= end; ++j)
                if (xs[j] < xs[m])
                    m = j;
            std::swap(xs[i], xs[m]);
            std::swap(ys[i], ys[m]);
        }
    }
    float result = 0.0f;
    for (std::size_t i = 2; i <= end; ++i) {
        // Strict bounds keep both weights finite. Each end weighs by the inverse of its distance:
        // between (1, 4) and (5, 8), p = 2 gives weights 1 and 1/3, hence 5.
        if (xs[i - 1] < p && p < xs[i]) {
            const float w0 = 1.0f / (p - xs[i - 1]);
            const float w1 = 1.0f / (xs[i] - p);
            result = (ys[i] * w1 + ys[i - 1] * w0) / (w1 + w0);
        } else if (p == xs[i]) {
            result = ys[i];
        }
    }
    return result;
}

float SecantPeriod(const std::vector<float> &dCurve, const std::vector<float> &aCurve, float d,
                   float &aOut, const std::string &codeEdition, bool *fault)
{
    const float a = InterpCurve(dCurve, aCurve, d);
    aOut = a;
    // Written as a negation so that a NaN also ends here with period 0.
    if (!(a > 0.0f))
        return 0.0f;
    // For example d = 0.1 m and a = 0.1 g give a ratio of 0.102 and a period of 2.01 s, or 1.69 s
    // under "NTC18".
    const float ratio = d / (a * G);
    if (!(ratio >= 0.0f) || !std::isfinite(ratio)) {
        if (fault)
            *fault = true;
        return std::nanf("");
    }
    const double root = std::sqrt(static_cast<double>(ratio));
    const double factor = codeEdition == "NTC18" ? SecantFactor18 : static_cast<double>(TwoPi);
    return static_cast<float>(factor * root);
}

bool NonLinearCheckState(float T, float *seOut, float *sdeOut, std::int16_t limitState,
                         const seismic::SeismicDesignSet &set, const std::string &codeEdition)
{
    const seismic::LimitStateParams &p = limitState == 1 ? set.Slv : set.Slc;
    // With T = 1 s and TF = 4 s the step is 0.008 s; the last sample, i = 499, falls one step
    // short of 4 s.
    const float step = std::max(3.0f * T, set.TF) / 500.0f;
    if (codeEdition != "NTC18" && codeEdition != "NTC08")
        return true;
    float t = 0.0f;
    for (int i = 0; i < DemandCurvePoints; ++i) {
        if (i > 0)
            t = t + step;
        // NTC 2018 §3.2.3.2.1, eq. 3.2.2, η = 1.
        float se;
        const float plateau = p.Ag * p.S * p.F0;
        // At t = 0 this gives Ag·S, and it rises to the plateau at TB. With TB = 0 the branch is
        // never entered, so nothing is divided by it.
        if (t >= 0.0f && t < p.TB)
            se = plateau * (t / p.TB + (1.0f - t / p.TB) / p.F0);
        else if (t >= p.TB && t < p.TC)
            se = plateau;
        else if (t >= p.TC && t < p.TD)
            se = plateau * p.TC / t;
        else
            se = plateau * p.TC * p.TD / (t * t);
        const float period = t / TwoPi;
        const float sde = se * G * (period * period);
        if (!std::isfinite(se) || !std::isfinite(sde))
            return false;
        seOut[i] = se;
        sdeOut[i] = sde;
    }
    return true;
}

bool CheckNonLinear(std::int16_t limitState, std::int16_t mode, MechResult &mech,
                    const std::vector<float> &aCurve, const std::vector<float> &dCurve, float ds,
                    float &as, float &ts, const seismic::SeismicDesignSet &set,
                    const std::string &codeEdition, model::UserDialogs &dialogs)
{
    auto fail = [&dialogs]() {
        dialogs.Message(AppTitle, "Error Sismic Data", model::MsgIcon::Critical,
                        model::MsgButtons::Ok);
        return false;
    };
    // Shared by both period calls; SecantPeriod only ever sets it, so it has to start false.
    bool fault = false;
    const float period = SecantPeriod(dCurve, aCurve, ds, as, codeEdition, &fault);
    if (fault)
        return fail();
    ts = period;
    mech.SlvPeriodCopy() = period;

    float auSlc = 0.0f;
    // DuSlc is read from the record, so the caller must have stored it before this check.
    const float periodSlc = SecantPeriod(dCurve, aCurve, mech.DuSlc(), auSlc, codeEdition, &fault);
    mech.AuSlc() = auSlc;
    if (fault)
        return fail();
    // The SLC secant period follows from the SLV one through the ratio of
    // the displacement capacities (Circolare 2019 §C8.7.1).
    const float c = codeEdition == "NTC18" ? 1.56f : 2.0f;
    // A period of 1.68 s at DuSlc becomes 1.56 s under "NTC18" and 2 s under any other edition.
    const float tsSlc = periodSlc * c / 1.68f;
    mech.TsSlc() = tsSlc;
    mech.SlcPeriodCopy() = tsSlc;

    // Without a positive a* at ds neither demand block is written, the SLC one included; this
    // counts as success, not as a fault.
    if (!(as > 0.0f))
        return true;
    // The address of entry 0 stands for the whole block: the 500 values fill consecutive slots of
    // the curve storage.
    if (!NonLinearCheckState(period, &mech.SeSlv(0), &mech.SdeSlv(0), 1, set, codeEdition))
        return fail();
    if (!NonLinearCheckState(tsSlc, &mech.SeSlc(0), &mech.SdeSlc(0), 2, set, codeEdition))
        return fail();
    (void)limitState;
    (void)mode;
    return true;
}

} // namespace analysis
