#include "pga/ActivationPga.h"

#include "seismic/CheckDemands.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

namespace pga
{

namespace
{

constexpr const char *MessageTitle = "Veltora";
constexpr float G = seismic::GravityAcc;

void ReportFailure(model::UserDialogs &dialogs, std::string_view text)
{
    dialogs.Message(MessageTitle, std::string(text), model::MsgIcon::Critical,
                    model::MsgButtons::Ok);
}

// One row of the library's values, each double rounded to the float the
// searches read.
StepRow RowOf(const hazard::HazardLibrary::StepState &v)
{
    StepRow r;
    r.S = static_cast<float>(v.S);
    r.F0 = static_cast<float>(v.F0);
    r.TB = static_cast<float>(v.TB);
    r.TC = static_cast<float>(v.TC);
    r.TD = static_cast<float>(v.TD);
    r.TR = static_cast<float>(v.TR);
    r.Ag = static_cast<float>(v.Ag);
    return r;
}

// The same row read from a record the library has updated.
StepRow RowOf(const hazard::SiteHazardRecord &record, int ls)
{
    return RowOf(hazard::HazardLibrary::StepState{record.TR(ls), record.Ag(ls), record.F0(ls),
                                                  record.S(ls), record.TB(ls), record.TC(ls),
                                                  record.TD(ls)});
}

hazard::SiteHazardRecord AtPercent(const hazard::SiteHazardRecord &site, int percent)
{
    hazard::SiteHazardRecord record = site;
    record.SetPercentMode(1);
    record.SetActionPercent(percent);
    return record;
}

// The stepping shared by the linear and the non-linear search: row 0..3,
// target in the demand's unit. demandOf(row, demand) gives the demand of one
// step against the target, false when it has none (a template, so that the
// thousands of steps of an analysis call it directly).
// The period and form of a linear search, whose demands PgaSteps keeps.
struct LinearKey {
    float Period = 0;
    LinearForm Form = LinearForm::Shape;
};

template <class StepDemand>
bool Search(PgaContext &ctx, int row, float target, const StepDemand &demandOf,
            const LinearKey *linear, float &pga, float &returnPeriod, PgaOutcome &outcome)
{
    const seismic::NtcSeismicBlock &input = ctx.Seismic.NtcInput;
    seismic::NtcSeismicBlock &work = ctx.Seismic.NtcInputWork;
    const StepRow *r = nullptr;
    int p = 1;
    const float cap = SearchReturnPeriodCap(input.Hazard, row);
    bool reached = false;
    const auto fail = [&] {
        // The working copy is left at the failing step, not restored.
        work = input;
        work.Hazard.SetPercentMode(1);
        work.Hazard.SetActionPercent(p);
        outcome = PgaOutcome::NoValue;
        ReportFailure(ctx.Dialogs, PgaFailureText);
        return false;
    };
    ctx.Steps.Begin(input);
    PgaSteps::DemandSeries *kept = nullptr;
    if (linear != nullptr) {
        const seismic::SeismicDesignSet &set = *ctx.Spectra.Design;
        kept = ctx.Steps.LinearDemands(row, linear->Period, set.TE, set.TF,
                                       static_cast<int>(linear->Form));
    }
    bool stopped = false;
    if (kept != nullptr && !kept->Demands.empty()) {
        // Among the kept steps, the walk stops at the first whose demand
        // reaches the target or whose return period reaches the cap, or at
        // the last percentage: a running maximum first reaches a bound at
        // that very step, so both are found by bisection.
        const std::size_t known = kept->Demands.size();
        const std::size_t stop = std::min({kept->FirstReaching(target),
                                           ctx.Steps.FirstReturnPeriodReaching(row, cap, known),
                                           static_cast<std::size_t>(MaxActionPercent) - 1});
        if (stop < known) {
            p = static_cast<int>(stop) + 1;
            r = &ctx.Steps.KeptRow(p, row);
            reached = kept->Demands[stop] >= target;
            stopped = true;
        } else {
            p = static_cast<int>(known) + 1;
        }
    }
    for (; !stopped; ++p) {
        float demand = 0.0f;
        const std::size_t known = kept != nullptr ? kept->Demands.size() : 0;
        if (static_cast<std::size_t>(p) <= known) {
            // A step with a kept demand was evaluated for this input already.
            r = &ctx.Steps.KeptRow(p, row);
            demand = kept->Demands[static_cast<std::size_t>(p) - 1];
        } else {
            r = ctx.Steps.RowAt(input, p, row);
            if (r == nullptr)
                return fail();
            if (!demandOf(*r, demand) || !std::isfinite(demand))
                return fail();
            // Every search walks up from 1 %, so step p follows the p - 1 kept.
            if (kept != nullptr && static_cast<std::size_t>(p) == known + 1)
                kept->Keep(demand);
        }
        reached = demand >= target;
        if (reached || p >= MaxActionPercent || r->TR >= cap)
            break;
    }
    // The working copy takes the restored record in place (on a failure
    // fail() sets it afresh).
    const StepRow last = *r;
    work = input;
    if (!ctx.Steps.Restored(input, p, work.Hazard))
        return fail();
    pga = last.S * last.Ag;
    returnPeriod = last.TR;
    outcome = reached ? PgaOutcome::Reached : PgaOutcome::BeyondEnd;
    return true;
}

} // namespace

float SearchReturnPeriodCap(const hazard::SiteHazardRecord &site, int row)
{
    const float own = static_cast<float>(site.TR(row));
    return own > ReturnPeriodCap && std::isfinite(own) ? own : ReturnPeriodCap;
}

PgaSteps::PgaSteps(HazardUpdate update, bool reuse) : update_(std::move(update)), reuse_(reuse) {}

PgaSteps::PgaSteps(LibraryAccess library, bool reuse)
    : update_([library](hazard::SiteHazardRecord &record, std::int32_t soil, std::int32_t topo) {
          return library().Update(record, soil, topo);
      }),
      library_(library), reuse_(reuse)
{
}

void PgaSteps::Begin(const seismic::NtcSeismicBlock &input)
{
    Key(input);
}

void PgaSteps::Key(const seismic::NtcSeismicBlock &input)
{
    if (keyed_ && input.SoilCategory == keySoil_ && input.TopoCategory == keyTopo_ &&
        input.Hazard == keyRecord_)
        return;
    keyed_ = true;
    keyRecord_ = input.Hazard;
    keySoil_ = input.SoilCategory;
    keyTopo_ = input.TopoCategory;
    for (std::vector<StepRow> &rows : rows_)
        rows.clear();
    for (std::vector<float> &reach : trReach_)
        reach.clear();
    scaledPrepared_ = false;
    failedAt_ = 0;
    restored_.clear();
    curveBuilt_ = false;
    curve_ = HazardCurveState{};
    linear_.clear();
}

hazard::HazardStatus PgaSteps::Call(hazard::SiteHazardRecord &record,
                                    const seismic::NtcSeismicBlock &input)
{
    ++evaluations_;
    if (!update_)
        return hazard::HazardStatus::GridNotInstalled;
    return update_(record, input.SoilCategory - 1, input.TopoCategory - 1);
}

const StepRow *PgaSteps::RowAt(const seismic::NtcSeismicBlock &input, int percent, int row)
{
    if (!keyed_)
        Key(input);
    if (row < 0 || row > 3)
        return nullptr;
    if (!reuse_) {
        scratch_ = AtPercent(input.Hazard, percent);
        if (Call(scratch_, input) != hazard::HazardStatus::Ok)
            return nullptr;
        scratchRow_ = RowOf(scratch_, row);
        return &scratchRow_;
    }
    // Every search walks up from 1 %, so the steps kept are always 1..n and
    // a failing step is met before any step above it is asked for.
    if (percent < 1 || percent > MaxActionPercent)
        return nullptr;
    std::vector<StepRow> &kept = rows_[static_cast<std::size_t>(row)];
    if (kept.capacity() == 0)
        // The searches hold a row while they read it: no reallocation under them.
        for (std::size_t ls = 0; ls < rows_.size(); ++ls) {
            rows_[ls].reserve(MaxActionPercent);
            trReach_[ls].reserve(MaxActionPercent);
        }
    while (static_cast<int>(kept.size()) < percent) {
        const int next = static_cast<int>(kept.size()) + 1;
        if (failedAt_ != 0 && next >= failedAt_)
            return nullptr;
        if (library_ != nullptr) {
            // The library's values for this one row: the Update of a whole
            // record at every step would work out all four rows, and most
            // searches read one of them, far fewer steps up for SLV and SLC.
            if (!scaledPrepared_) {
                ++evaluations_;
                if (scaled_.Prepare(library_(), input.Hazard, input.SoilCategory - 1,
                                    input.TopoCategory - 1) != hazard::HazardStatus::Ok) {
                    failedAt_ = 1;
                    return nullptr;
                }
                scaledPrepared_ = true;
            }
            ++rowEvaluations_;
            KeepRow(row, RowOf(scaled_.At(next, row)));
            continue;
        }
        // Only the rows are kept: every step is worked out in the one scratch
        // record, which stays in the cache, where a record kept per step
        // would stream megabytes through memory at every analysis.
        if (!StepRecord(input, next, scratch_)) {
            failedAt_ = next;
            return nullptr;
        }
        for (int ls = 0; ls < 4; ++ls) {
            std::vector<StepRow> &rows = rows_[static_cast<std::size_t>(ls)];
            if (static_cast<int>(rows.size()) == next - 1)
                KeepRow(ls, RowOf(scratch_, ls));
        }
    }
    return &kept[static_cast<std::size_t>(percent) - 1];
}

bool PgaSteps::StepRecord(const seismic::NtcSeismicBlock &input, int percent,
                          hazard::SiteHazardRecord &record)
{
    record = input.Hazard;
    record.SetPercentMode(1);
    record.SetActionPercent(percent);
    return Call(record, input) == hazard::HazardStatus::Ok;
}

PgaSteps::DemandSeries *PgaSteps::LinearDemands(int row, float period, float te, float tf, int form)
{
    if (!reuse_)
        return nullptr;
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (LinearSeries &series : linear_)
        if (series.Row == row && series.Form == form && series.Period == bits(period) &&
            series.TE == bits(te) && series.TF == bits(tf))
            return &series.Series;
    LinearSeries &added = linear_.emplace_back();
    added.Row = row;
    added.Form = form;
    added.Period = bits(period);
    added.TE = bits(te);
    added.TF = bits(tf);
    return &added.Series;
}

namespace
{

// The running maximum of a series, a NaN taken as no value: it never reaches
// a bound, and the maximum stays what it was.
float RunningMax(const std::vector<float> &reach, float value)
{
    const float before = reach.empty() ? -std::numeric_limits<float>::infinity() : reach.back();
    return before < value ? value : before;
}

// Index of the first running maximum that is at least `bound`.
std::size_t FirstAtLeast(const std::vector<float> &reach, std::size_t within, float bound)
{
    const auto end = reach.begin() + static_cast<std::ptrdiff_t>(within);
    return static_cast<std::size_t>(
        std::partition_point(reach.begin(), end, [bound](float v) { return !(v >= bound); }) -
        reach.begin());
}

} // namespace

void PgaSteps::DemandSeries::Keep(float demand)
{
    Reach.push_back(RunningMax(Reach, demand));
    Demands.push_back(demand);
}

std::size_t PgaSteps::DemandSeries::FirstReaching(float target) const
{
    return FirstAtLeast(Reach, Reach.size(), target);
}

std::size_t PgaSteps::FirstReturnPeriodReaching(int row, float cap, std::size_t within) const
{
    const std::vector<float> &reach = trReach_[static_cast<std::size_t>(row)];
    return FirstAtLeast(reach, std::min(within, reach.size()), cap);
}

void PgaSteps::KeepRow(int row, const StepRow &r)
{
    std::vector<float> &reach = trReach_[static_cast<std::size_t>(row)];
    reach.push_back(RunningMax(reach, r.TR));
    rows_[static_cast<std::size_t>(row)].push_back(r);
}

bool PgaSteps::Restored(const seismic::NtcSeismicBlock &input, int percent,
                        hazard::SiteHazardRecord &record)
{
    Key(input);
    if (reuse_) {
        const auto found = restored_.find(percent);
        if (found != restored_.end()) {
            record = found->second;
            return true;
        }
    }
    // The restoring call starts from the record of the last step: with
    // reuse on, that step is worked out again (the library gives the same
    // record for the same input), once per percentage thanks to restored_.
    if (reuse_) {
        if (!StepRecord(input, percent, record))
            return false;
    } else {
        record = scratch_;
    }
    record.SetPercentMode(input.Hazard.PercentMode());
    record.SetActionPercent(input.Hazard.ActionPercent());
    if (input.Hazard.ActionPercent() == 100)
        for (int ls = 0; ls < 4; ++ls)
            record.SetPVR(ls, hazard::StandardPVR[static_cast<std::size_t>(ls)]);
    if (Call(record, input) != hazard::HazardStatus::Ok)
        return false;
    if (reuse_)
        restored_.emplace(percent, record);
    return true;
}

const HazardCurveState &PgaSteps::Curve(const seismic::NtcSeismicBlock &input)
{
    Key(input);
    if (!curveBuilt_ || !reuse_) {
        seismic::NtcSeismicBlock work = input;
        (void)HazardCurve(work, curve_,
                          [this, &input](hazard::SiteHazardRecord &record, std::int32_t,
                                         std::int32_t) { return Call(record, input); });
        curveBuilt_ = true;
    }
    return curve_;
}

bool PgaLinear(PgaContext &ctx, float target, float period, int limitState, float &pga,
               float &returnPeriod, LinearForm form, PgaOutcome *outcome)
{
    PgaOutcome ended = PgaOutcome::NoValue;
    PgaOutcome &end = outcome != nullptr ? *outcome : ended;
    const seismic::SpectrumContext &spectra = ctx.Spectra;
    const seismic::SeismicDesignSet &set = *spectra.Design;
    const auto shape = [&set, period](const StepRow &r, float &demand) {
        demand = seismic::SpectrumAt(r.S, r.F0, r.TB, r.TC, r.TD, set.TE, set.TF, period) * r.Ag;
        return true;
    };
    // The linear checks' spectrum: SpectrumSe takes a period of 0 for T1, so
    // the PGA is formed here, as the ground demand ag·S is.
    const auto check = [&spectra, &set, period](const StepRow &r, float &demand) {
        bool fault = false;
        demand = period == 0.0f ? r.S * r.Ag
                                : seismic::SpectrumSe(spectra, r.Ag, r.F0, r.S, r.TB, r.TC, r.TD,
                                                      set.TE, set.TF, period, &fault);
        return !fault;
    };
    const LinearKey key{period, form};
    // SpectrumSe under Eurocode 8 reads the working set's F0 as well, which
    // the kept demands are not keyed by.
    const LinearKey *kept = form == LinearForm::Check && !spectra.IsNtc() ? nullptr : &key;
    if (form == LinearForm::Check)
        return Search(ctx, limitState - 1, target, check, kept, pga, returnPeriod, end);
    return Search(ctx, limitState - 1, target, shape, kept, pga, returnPeriod, end);
}

namespace
{

// The spectral parameters of one step as the demand routines take them.
seismic::LimitStateParams ParamsOf(const StepRow &r)
{
    seismic::LimitStateParams p;
    p.Ag = r.Ag;
    p.F0 = r.F0;
    p.S = r.S;
    p.TB = r.TB;
    p.TC = r.TC;
    p.TD = r.TD;
    return p;
}

// The non-linear check a search of limit state 1 (SLV) or 2 (SLC) answers:
// only NTC 2018 checks SLC (capacity 0.6·d0*, Circolare 2019 §C8.7.1); the
// other editions' one ultimate check is the SLV one.
bool ChecksSlc(const seismic::SpectrumContext &spectra, int limitState)
{
    return limitState == 2 && spectra.IsNtc18();
}

} // namespace

bool PgaNonLinear(PgaContext &ctx, const PgaMechanism &mech, int limitState, float &pga,
                  float &returnPeriod, PgaOutcome *outcome)
{
    PgaOutcome ended = PgaOutcome::NoValue;
    PgaOutcome &end = outcome != nullptr ? *outcome : ended;
    const seismic::SpectrumContext &spectra = ctx.Spectra;
    const bool slc = ChecksSlc(spectra, limitState);
    const float target = slc ? mech.DuSlc : mech.DuStar;
    const bool atHeight = (slc ? mech.NlSlcAtHeight : mech.NlSlvAtHeight) && mech.PsiZ != 0.0f;
    // Every step of the search has the same periods and dampings.
    const seismic::NonLinearCheckTerms terms =
        seismic::NonLinearCheckTermsOf(spectra, slc ? 2 : 1, mech.Ts, mech.TsSlc, mech.PsiZ);
    const auto displacement = [&](const StepRow &r, float &demand) {
        bool fault = false;
        const seismic::LimitStateParams step = ParamsOf(r);
        demand = seismic::NonLinearGroundDemand(spectra, terms, step, &fault);
        if (atHeight)
            demand = std::min(demand, seismic::NonLinearHeightDemand(spectra, terms, step, &fault));
        return !fault;
    };
    const int row = limitState == 1 ? 2 : 3;
    return Search(ctx, row, target, displacement, nullptr, pga, returnPeriod, end);
}

bool Ec8NonLinearAg(PgaContext &ctx, const PgaMechanism &mech, float target, int limitState,
                    float &ag, PgaOutcome *outcome)
{
    if (outcome != nullptr)
        *outcome = PgaOutcome::NoValue;
    if (target == 0.0f)
        return false;
    const seismic::SeismicDesignSet &set = *ctx.Spectra.Design;
    const bool slc = ChecksSlc(ctx.Spectra, limitState);
    seismic::LimitStateParams state = limitState == 1 ? set.Slv : set.Slc;
    const bool atHeight = (slc ? mech.NlSlcAtHeight : mech.NlSlvAtHeight) && mech.PsiZ != 0.0f;
    const seismic::NonLinearCheckTerms terms =
        seismic::NonLinearCheckTermsOf(ctx.Spectra, slc ? 2 : 1, mech.Ts, mech.TsSlc, mech.PsiZ);
    constexpr int MaxSteps = 10001;
    float a = 0.0f;
    bool reached = false;
    for (int count = 1;; ++count) {
        a += 0.0005f;
        state.Ag = a;
        bool fault = false;
        float demand = seismic::NonLinearGroundDemand(ctx.Spectra, terms, state, &fault);
        if (atHeight)
            demand =
                std::min(demand, seismic::NonLinearHeightDemand(ctx.Spectra, terms, state, &fault));
        if (fault || !std::isfinite(demand))
            return false;
        // The first step whose demand reaches the capacity, where the check
        // starts to fail. (A stop within 0.5 % of the capacity would step
        // over that window below 0.05 g, where 0.0005 g is more than 1 %.)
        reached = demand >= target;
        if (reached || count >= MaxSteps)
            break;
    }
    ag = a;
    // The last step still short of the capacity: the capacity lies beyond
    // the search, and 5.0007 g is only a bound below it.
    if (outcome != nullptr)
        *outcome = reached ? PgaOutcome::Reached : PgaOutcome::BeyondEnd;
    return true;
}

float ReturnPeriodOfPga(const HazardCurveState &curve, float ag, model::UserDialogs &dialogs)
{
    const auto fail = [&dialogs] {
        ReportFailure(dialogs, ReturnPeriodFailureText);
        return 1.0f;
    };
    const int n = curve.HazardCurveCount;
    if (n < 0 || curve.HazardCurveAg.size() < static_cast<std::size_t>(n) + 1 ||
        curve.HazardCurveTr.size() < static_cast<std::size_t>(n) + 1)
        return fail();
    const std::vector<float> &a = curve.HazardCurveAg;
    const std::vector<float> &t = curve.HazardCurveTr;
    const auto proportional = [&](int k) {
        const float ak = a[static_cast<std::size_t>(k)];
        if (ak == 0.0f)
            return fail();
        return t[static_cast<std::size_t>(k)] * ag / ak;
    };
    if (ag < a[0] || n == 0)
        return proportional(0);
    if (ag > a[static_cast<std::size_t>(n)])
        return proportional(n);
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (a[static_cast<std::size_t>(k)] <= ag && ag <= a[static_cast<std::size_t>(k) + 1])
            i = k;
    if (i < 0)
        return fail();
    const double a0 = a[static_cast<std::size_t>(i)], a1 = a[static_cast<std::size_t>(i) + 1];
    const double t0 = t[static_cast<std::size_t>(i)], t1 = t[static_cast<std::size_t>(i) + 1];
    if (!(ag > 0.0f) || !(a0 > 0.0) || !(t0 > 0.0) || !(t1 > 0.0) || a1 == a0)
        return fail();
    const double tr =
        std::exp(std::log(t0) + std::log(ag / a0) * std::log(t1 / t0) / std::log(a1 / a0));
    if (!std::isfinite(tr))
        return fail();
    return static_cast<float>(tr);
}

namespace
{

// The PGA, return period and outcome of one search.
struct SearchValue {
    float Pga = 0, Tr = 0;
    PgaOutcome Outcome = PgaOutcome::NoValue;
};

// Of a ground and a height search of limit state ls, the one the mechanism
// activates at: both inequalities must hold, so the smaller PGA (the ground
// pair when they are equal). Both searches walk the same steps to the same
// end, so one that reached its capacity never lies above one that did not;
// at a tie on the last step the one that reached it says what that PGA is.
// Without the values of both there is none.
void KeepSmaller(const SearchValue &ground, const SearchValue &height, std::size_t ls,
                 PgaResults &out)
{
    const SearchValue &kept = ground.Pga <= height.Pga ? ground : height;
    out.PgaCapacity[ls] = kept.Pga;
    out.TrCapacity[ls] = kept.Tr;
    out.Outcome[ls] = kept.Outcome;
    if (ground.Pga == height.Pga &&
        (ground.Outcome == PgaOutcome::Reached || height.Outcome == PgaOutcome::Reached))
        out.Outcome[ls] = PgaOutcome::Reached;
    if (ground.Outcome == PgaOutcome::NoValue || height.Outcome == PgaOutcome::NoValue)
        out.Outcome[ls] = PgaOutcome::NoValue;
}

// PgaCapacity and TrCapacity of the linear check of SLD (ls 1) or SLV (2):
// its ground and height demands (seismic::LinearCheckTerms) against a0*.
void LinearCheckPga(PgaContext &ctx, const PgaMechanism &mech, std::size_t ls, PgaResults &out)
{
    const seismic::SeismicDesignSet &set = *ctx.Spectra.Design;
    const float a0 = mech.A0Star / G;
    const int state = static_cast<int>(ls) + 1;
    const seismic::LinearCheckTerms terms =
        seismic::LinearCheckTermsOf(ctx.Spectra, static_cast<int>(ls));
    const float groundTarget = seismic::LinearGroundTarget(terms, a0);
    if (mech.PsiZ == 0.0f) {
        PgaLinear(ctx, groundTarget, 0.0f, state, out.PgaCapacity[ls], out.TrCapacity[ls],
                  LinearForm::Check, &out.Outcome[ls]);
        return;
    }
    const float heightTarget = seismic::LinearHeightTarget(terms, a0, mech.PsiZ, set.Gamma);
    SearchValue ground, height;
    PgaLinear(ctx, groundTarget, 0.0f, state, ground.Pga, ground.Tr, LinearForm::Check,
              &ground.Outcome);
    PgaLinear(ctx, heightTarget, set.T1, state, height.Pga, height.Tr, LinearForm::Check,
              &height.Outcome);
    // Both inequalities must hold: the mechanism activates at the smaller PGA.
    KeepSmaller(ground, height, ls, out);
}

} // namespace

void MechanismPga(PgaContext &ctx, const PgaMechanism &mech, PgaResults &out)
{
    const seismic::SeismicState &s = ctx.Seismic;
    const seismic::SeismicDesignSet &set = *ctx.Spectra.Design;
    const float a0 = mech.A0Star / G;
    const float f18 = std::sqrt(1.0f + 0.0004f * set.XiSld * set.XiSld);
    const bool ntc = s.NtcActive != 0;
    const float gamma = ntc ? s.NtcInput.Gamma : s.Ec8Input.Gamma;
    const float t1 = ntc ? s.NtcInput.T1 : s.Ec8Input.T1;
    const bool ground = mech.PsiZ == 0.0f;
    const auto fail = [&ctx] { ReportFailure(ctx.Dialogs, PgaFailureText); };

    if (s.Ec8Active != 0) {
        // Eurocode 8 input: capacity ground accelerations ag, without S, of
        // the checks the edition in force makes with it. The linear demands
        // are linear in ag, at ground through S, at height through Se(T1).
        const seismic::LinearCheckTerms terms =
            seismic::LinearCheckTermsOf(ctx.Spectra, seismic::StateSlv);
        const float soil = set.Slv.S;
        if (soil == 0.0f)
            return fail();
        float linear = seismic::LinearGroundTarget(terms, a0) / soil;
        if (!ground) {
            bool fault = false;
            // Se(T1) per g of ag (T = 0 selects T1).
            const float shape =
                seismic::SpectrumSe(ctx.Spectra, 1.0f, set.Slv.F0, set.Slv.S, set.Slv.TB,
                                    set.Slv.TC, set.Slv.TD, set.TE, set.TF, 0.0f, &fault);
            const float height =
                seismic::LinearHeightTarget(terms, a0, mech.PsiZ, set.Gamma) / shape;
            if (fault || !std::isfinite(height))
                return fail();
            linear = std::min(linear, height);
        }
        if (!std::isfinite(linear))
            return fail();
        out.PgaCapacity[2] = linear;
        out.Outcome[2] = PgaOutcome::Reached; // a quotient, not a search with an end
        float ag = 0.0f;
        if (!Ec8NonLinearAg(ctx, mech, mech.DuStar, 1, ag, &out.NlOutcome[0]))
            return fail();
        out.NlPgaCapacity[0] = ag;
        // The site curve pairs return periods with ag on rock, and the
        // capacity ag already excludes the soil factor: dividing it by S once
        // more would give the return period of a smaller action.
        if (ntc)
            out.NlTrCapacity[0] = ReturnPeriodOfPga(ctx.Steps.Curve(s.NtcInput), ag, ctx.Dialogs);
        if (set.Slv.Ag == 0.0f)
            return fail();
        out.NlPgaRatio[0] = ag / set.Slv.Ag;
        return;
    }

    // Italian code: site PGAs S·ag and return periods.
    const hazard::SiteHazardRecord &site = s.NtcInput.Hazard;
    for (int ls = 0; ls < 4; ++ls) {
        out.PgaDemand[static_cast<std::size_t>(ls)] = static_cast<float>(site.Ag(ls) * site.S(ls));
        out.TrDemand[static_cast<std::size_t>(ls)] = static_cast<float>(site.TR(ls));
    }
    for (std::size_t ls = 0; ls < 4; ++ls) {
        const int state = static_cast<int>(ls) + 1;
        if (ls == 1 || ls == 2) {
            LinearCheckPga(ctx, mech, ls, out);
        } else if (ground) {
            // SLO and SLC have no linear check: the behaviour factor 1.
            PgaLinear(ctx, a0, 0.0f, state, out.PgaCapacity[ls], out.TrCapacity[ls],
                      LinearForm::Shape, &out.Outcome[ls]);
        } else {
            float heightTarget = a0 / (mech.PsiZ * gamma);
            if (ctx.Spectra.IsNtc18())
                heightTarget /= f18;
            SearchValue groundSearch, heightSearch;
            PgaLinear(ctx, a0, 0.0f, state, groundSearch.Pga, groundSearch.Tr, LinearForm::Shape,
                      &groundSearch.Outcome);
            PgaLinear(ctx, heightTarget, t1, state, heightSearch.Pga, heightSearch.Tr,
                      LinearForm::Shape, &heightSearch.Outcome);
            KeepSmaller(groundSearch, heightSearch, ls, out);
        }
        if (out.PgaDemand[ls] == 0.0f || out.TrDemand[ls] == 0.0f)
            return fail();
        out.PgaRatio[ls] = out.PgaCapacity[ls] / out.PgaDemand[ls];
        out.TrRatio[ls] = out.TrCapacity[ls] / out.TrDemand[ls];
    }
    for (std::size_t nl = 0; nl < 2; ++nl) {
        const std::size_t ls = nl == 0 ? 2 : 3;
        PgaNonLinear(ctx, mech, static_cast<int>(nl) + 1, out.NlPgaCapacity[nl],
                     out.NlTrCapacity[nl], &out.NlOutcome[nl]);
        out.NlPgaRatio[nl] = out.NlPgaCapacity[nl] / out.PgaDemand[ls];
        out.NlTrRatio[nl] = out.NlTrCapacity[nl] / out.TrDemand[ls];
    }
}

} // namespace pga
