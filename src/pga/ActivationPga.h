#pragma once
// Activation PGA and return period of a mechanism: the peak ground
// acceleration of the site, and the return period of that action, at which
// the linear and the non-linear check of a mechanism reach its capacity, per
// limit state. The Italian-code searches scale the site's action through the
// hazard library in steps of 1 % (up to 1000 %, or up to a return period of
// 2475 years, or the site's own when that lies beyond) until the demand
// reaches the capacity; the Eurocode 8 branch inverts the spectrum directly
// (linear) or steps ag by 0.0005 g. A search that comes to its end first
// gives its last step as a lower bound (PgaOutcome::BeyondEnd).
//
// Each search of a limit state that has a check answers that check's
// inequality under every code edition and either input: the same demand
// (seismic::LinearCheckTerms and seismic::NonLinearCheckTerms, which
// analysis::LinearDemands and analysis::NonLinearDemands form theirs with)
// against the same capacity, so that at the site's own action (100 %) a
// search has stopped exactly when the check fails: a mechanism passes its
// check when its PGA ratio is at least 1, within one step. Above ground the
// linear check needs both the ground and the height inequality (the smaller
// PGA is kept); the non-linear one, where it reports a verdict at height
// (PgaMechanism's flags), is met by either (the smaller of the two
// displacement demands is compared).
//
// Reuse: every search of an analysis starts from the same confirmed site
// record, soil and topography, so the library's rows at p % are the same for
// every mechanism and limit state. PgaSteps keeps them, evaluating the library
// once per percentage (and, for a percentage a search stops at, twice more:
// the step's record again and the restoring call), while each search still
// walks 1, 2, 3 ... % and stops at the step plain stepping stops at.
//
// Units: PGA in g, return periods in years, a0* in m/s², du* in m; g = 9.806.

#include "hazard/HazardLibrary.h"
#include "hazard/SiteRecords.h"
#include "model/UserDialogs.h"
#include "pga/HazardCurve.h"
#include "pga/PgaOutcome.h"
#include "seismic/SeismicRecords.h"
#include "seismic/Spectra.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace pga
{

// Message of a search that cannot be completed (error icon).
inline constexpr std::string_view PgaFailureText = "Impossibile Calcolare PGA";
// Message of a return period that cannot be interpolated (error icon).
inline constexpr std::string_view ReturnPeriodFailureText = "Error Sismic Tr";

inline constexpr int MaxActionPercent = 1000;
inline constexpr float ReturnPeriodCap = 2475.0f;

// The return period [years] at which a search of row `row` (0 SLO .. 3 SLC)
// of `site` ends: ReturnPeriodCap, the last of the hazard grid, or the
// site's own return period of that row when it lies beyond (VR·PVR past the
// grid: at SLC from VR of about 127 years, VN 100 in use class III or IV).
// The library carries the site's action past 2475 years by the same rule
// it scales every step with, so the search steps on at least to the site's
// own action, and a mechanism that passes its check there never gets a PGA
// ratio below 1. A row without a finite return period gives the cap.
float SearchReturnPeriodCap(const hazard::SiteHazardRecord &site, int row);

// One limit state's row of the site record at one percentage of the action.
struct StepRow {
    float S = 0, F0 = 0, TB = 0, TC = 0, TD = 0, TR = 0, Ag = 0;
};

// The library's rows at 1, 2, 3 ... % of the site action for one confirmed
// input (site record, soil and topography). Built for one analysis; a search
// with another input starts it afresh. With reuse off every step calls the
// library, as plain stepping does.
class PgaSteps
{
  public:
    // Every step through `update` (a whole record per step, all four rows).
    explicit PgaSteps(HazardUpdate update, bool reuse = true);
    // The steps from a library itself (`library` gives it when first needed,
    // hazard::ProgramLibrary for the program's), one row at a time and only
    // for the rows the searches ask for (with reuse on): the values its
    // Update gives, without a record per step. The restoring calls and the
    // hazard curve still go through its Update.
    using LibraryAccess = const hazard::HazardLibrary &(*)();
    explicit PgaSteps(LibraryAccess library, bool reuse = true);
    PgaSteps(const PgaSteps &) = delete;
    PgaSteps &operator=(const PgaSteps &) = delete;

    // Called by each search before its first step: the steps kept so far
    // serve only the same input (site record, soil and topography), and
    // comparing the whole site record once per search, not at every step,
    // keeps the stepping cheap.
    void Begin(const seismic::NtcSeismicBlock &input);
    // Row `row` (0 SLO .. 3 SLC) of step `percent` (1..MaxActionPercent,
    // walked upwards from 1 by every search) of the block's site record with
    // PercentMode 1; `input` is the one given to Begin. Null when the library
    // fails at that step; valid until the next call.
    const StepRow *RowAt(const seismic::NtcSeismicBlock &input, int percent, int row);
    // The demands a linear search met at steps 1, 2, 3 ... for one row, one
    // period, the spectrum's TE and TF and one way of forming the spectral
    // acceleration (`form`, a LinearForm), step p at p - 1: they depend on
    // nothing else, so every mechanism's search at that row and period walks
    // the same ones and takes them from here after the first. Only finite
    // demands are kept.
    struct DemandSeries {
        std::vector<float> Demands;
        std::vector<float> Reach; // the largest demand up to each step
        void Keep(float demand);
        // Index of the first kept step whose demand is at least `target`
        // (Demands.size() when none is; none for a NaN target).
        std::size_t FirstReaching(float target) const;
    };
    // Null with reuse off (every step is then evaluated, as plain stepping
    // does). Valid until the next call of Begin.
    DemandSeries *LinearDemands(int row, float period, float te, float tf, int form);
    // Index of the first of the first `within` kept steps of row `row` whose
    // return period is at least `cap` (`within` when none is).
    std::size_t FirstReturnPeriodReaching(int row, float cap, std::size_t within) const;
    // Row `row` of step p evaluated already for the input of Begin (every
    // step a series of LinearDemands holds is among them).
    const StepRow &KeptRow(int percent, int row) const
    {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(percent) - 1];
    }
    // The site record after the restoring call of a search that stopped at
    // `percent`: ActionPercent and PercentMode as the input has them, PVR
    // 81, 63, 10, 5 first when its ActionPercent is 100. False when the
    // library fails.
    bool Restored(const seismic::NtcSeismicBlock &input, int percent,
                  hazard::SiteHazardRecord &record);
    // The site hazard curve of the input (HazardCurve), built once.
    const HazardCurveState &Curve(const seismic::NtcSeismicBlock &input);

    // Calls of the library so far: whole records, and single rows (a quarter
    // of a record's work each).
    long Evaluations() const { return evaluations_; }
    long RowEvaluations() const { return rowEvaluations_; }

  private:
    void Key(const seismic::NtcSeismicBlock &input);
    hazard::HazardStatus Call(hazard::SiteHazardRecord &record,
                              const seismic::NtcSeismicBlock &input);
    // The input's site record at `percent` % of its action (PercentMode 1),
    // as the library gives it. False when the library fails.
    bool StepRecord(const seismic::NtcSeismicBlock &input, int percent,
                    hazard::SiteHazardRecord &record);

    HazardUpdate update_;
    LibraryAccess library_ = nullptr; // rows one at a time
    bool reuse_;
    long evaluations_ = 0, rowEvaluations_ = 0;
    bool keyed_ = false;
    hazard::SiteHazardRecord keyRecord_;
    std::int16_t keySoil_ = 0, keyTopo_ = 0;
    // Rows of the steps evaluated so far, per row (step p at index p - 1),
    // and the largest return period up to each step.
    std::array<std::vector<StepRow>, 4> rows_;
    std::array<std::vector<float>, 4> trReach_;
    void KeepRow(int row, const StepRow &r);
    // The input's action prepared for rows one at a time (library_ only).
    hazard::HazardLibrary::ScaledSteps scaled_;
    bool scaledPrepared_ = false;
    int failedAt_ = 0; // step at which the library failed (0: none yet)
    std::map<int, hazard::SiteHazardRecord> restored_;
    bool curveBuilt_ = false;
    HazardCurveState curve_;
    hazard::SiteHazardRecord scratch_;
    StepRow scratchRow_;
    struct LinearSeries {
        int Row = 0, Form = 0;
        std::uint32_t Period = 0, TE = 0, TF = 0; // the floats' bits
        DemandSeries Series;
    };
    std::vector<LinearSeries> linear_;
};

// What a search reads and writes besides its arguments.
struct PgaContext {
    seismic::SpectrumContext Spectra; // edition, working set, dampings
    seismic::SeismicState &Seismic;   // NtcInput, Ec8Input read; NtcInputWork written
    model::UserDialogs &Dialogs;      // the failure messages
    PgaSteps &Steps;                  // the library's rows
};

// The mechanism quantities the searches read.
struct PgaMechanism {
    float A0Star = 0; // m/s²
    float DuStar = 0; // m, SLV displacement capacity
    float Ts = 0;     // s, SLV secant period
    float TsSlc = 0;  // s, SLC secant period
    float PsiZ = 0;   // 0 at ground level
    float DuSlc = 0;  // m, SLC displacement capacity (0.6·d0* under NTC 2018)
    // The non-linear SLV and SLC checks that report a verdict at the height
    // of the mechanism (their ratio at height is above 0; a bending strip of
    // the ground storey is checked at ground whatever its PsiZ). A search
    // whose check has none reads the ground inequality alone. The linear
    // checks report one wherever PsiZ is not 0.
    bool NlSlvAtHeight = false, NlSlcAtHeight = false;
};

// The PGA block of a mechanism record; ls 0 SLO, 1 SLD, 2 SLV, 3 SLC; nl 0
// SLV, 1 SLC.
struct PgaResults {
    std::array<float, 4> PgaDemand{}, TrDemand{}, PgaCapacity{}, TrCapacity{}, PgaRatio{},
        TrRatio{};
    std::array<float, 2> NlPgaCapacity{}, NlTrCapacity{}, NlPgaRatio{}, NlTrRatio{};
    // What the capacity, its return period and the two ratios of each search
    // say; NoValue for a search that failed or did not run (under Eurocode 8
    // every one but the SLV searches).
    std::array<PgaOutcome, 4> Outcome{PgaOutcome::NoValue, PgaOutcome::NoValue, PgaOutcome::NoValue,
                                      PgaOutcome::NoValue};
    std::array<PgaOutcome, 2> NlOutcome{PgaOutcome::NoValue, PgaOutcome::NoValue};
};

// Fills `out` for one mechanism (every limit state, whatever the options).
// Behaviour factors, Γ, T1, ξSLD, TE and TF are the working set's, as the
// checks read them.
// Eurocode 8 input confirmed: the SLV capacity ag of the linear check
// (seismic::LinearGroundTarget/S; above ground the smaller of that and
// seismic::LinearHeightTarget/(Se(T1)/ag), the edition's terms: under
// NTC 2018 times qSLD/√(1 + 0.0004·5²)), the SLV ag of the non-linear check
// (Ec8NonLinearAg), its return period when the Italian-code site is
// confirmed as well, and its ratio to the SLV ag. The SLD and SLC checks of
// that input have no search. Otherwise the site PGA and return period of
// each limit state and:
//  - SLD and SLV, linear: the PGA at which the linear check's demand reaches
//    a0* (seismic::LinearCheckTerms): at ground ag·S ≥ a0 (SLD) or
//    ag·S ≥ qSLV·a0 (SLV), a0 = a0*/g; above ground also Se(T1) at the
//    height target; the smaller of the ground and height PGA;
//  - SLO and SLC, linear (no check of their own): ground target a0, above
//    ground (PsiZ not 0) also a0/(ψ·γ) with γ and T1 of NtcInput, divided by
//    √(1 + 0.0004·ξSLD²) under NTC 2018, on the 5 % shape; the smaller PGA;
//  - SLV and SLC, non-linear: PgaNonLinear.
// Each search writes its outcome beside its values (Outcome, NlOutcome); of
// a ground and a height search the kept one's. A failed search shows
// PgaFailureText and leaves its fields as they were, its outcome NoValue; a
// ratio over a zero site value or a failed Eurocode 8 step shows it and ends
// the stage, the fields written so far kept.
void MechanismPga(PgaContext &ctx, const PgaMechanism &mech, PgaResults &out);

// How a linear search forms the spectral acceleration [g] of a step at a
// period: Shape, SpectrumAt·ag (0: the PGA S·ag), the 5 % shape the SLO and
// SLC searches read; Check, as the linear checks form it: S·ag at period 0,
// otherwise seismic::SpectrumSe of the step's row (the edition's own
// branches, also beyond TE).
enum class LinearForm { Shape = 0, Check = 1 };

// First step p = 1, 2, ... whose spectral acceleration of limit state
// limitState (1 SLO .. 4 SLC) at `period`, formed as `form` says, reaches
// target [g], or the step at 1000 % or at SearchReturnPeriodCap: its site PGA
// S·ag and return period, and in `outcome` (when given) Reached or, for a
// search that ended below the target, BeyondEnd. NtcInputWork ends as
// NtcInput with the restored site record. False (pga and returnPeriod
// untouched, outcome NoValue, message shown, NtcInputWork left with the
// failing step's percentage) when the library or the spectrum fails.
bool PgaLinear(PgaContext &ctx, float target, float period, int limitState, float &pga,
               float &returnPeriod, LinearForm form = LinearForm::Shape,
               PgaOutcome *outcome = nullptr);

// As PgaLinear, with the displacement demand of the non-linear check of
// limit state 1 (SLV row) or 2 (SLC row) as analysis::NonLinearDemands forms
// it (seismic::NonLinearCheckTerms), against its displacement capacity [m]:
//  - SLV: the ground demand at Ts with DampingSlv against du*; with a
//    verdict at height the smaller of that and the demand at height;
//  - SLC under NTC 2018: the SLC check, at TsSlc with DampingSlc against
//    DuSlc, the same way;
//  - SLC under the other editions, which have no SLC check: the SLV
//    inequality above (du*, Ts, the edition's one ultimate check), stepped
//    on the SLC row, so that its ratio sets that capacity against the SLC
//    action.
bool PgaNonLinear(PgaContext &ctx, const PgaMechanism &mech, int limitState, float &pga,
                  float &returnPeriod, PgaOutcome *outcome = nullptr);

// Ground ag [g] of the Eurocode 8 input's non-linear check of limit state 1
// (SLV set) or 2 (SLC set; the SLV check's inequality where the edition has
// no SLC check, as PgaNonLinear): the first step of 0.0005 g (at most 10001,
// added in single precision) at which the check's demand
// (seismic::NonLinearCheckTerms, with the set's spectral values at that ag)
// reaches target [m]; with a verdict at height (NlSlvAtHeight,
// NlSlcAtHeight) the smaller of the ground and height demands. `outcome`
// (when given) is Reached, or BeyondEnd when the last step (5.0007 g) still
// falls short of the target. False (ag untouched, outcome NoValue) when
// target is 0 or the spectrum has no value.
bool Ec8NonLinearAg(PgaContext &ctx, const PgaMechanism &mech, float target, int limitState,
                    float &ag, PgaOutcome *outcome = nullptr);

// Return period [years] of a ground acceleration [g] on the site hazard curve:
// proportional below the first and above the last point, log-log
// interpolation between (the later interval when two hold x). Without a curve,
// or where a logarithm or division cannot be taken, shows
// ReturnPeriodFailureText and returns 1.
float ReturnPeriodOfPga(const HazardCurveState &curve, float ag, model::UserDialogs &dialogs);

} // namespace pga
