#pragma once
// Activation PGA and return period of a mechanism: the peak ground
// acceleration of the site, and the return period of that action, at which
// the linear and the non-linear check of a mechanism reach its capacity, per
// limit state. The Italian-code searches scale the site's action through the
// hazard library in steps of 1 % (up to 1000 %, or up to a return period of
// 2475 years) until the demand reaches the capacity; the Eurocode 8 branch
// inverts the spectrum directly.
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
    // period and the spectrum's TE and TF, step p at p - 1: they depend on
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
    DemandSeries *LinearDemands(int row, float period, float te, float tf);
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
        int Row = 0;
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
    float DampingSlv = 8.0f;          // % of the SLV non-linear check (analysis options)
};

// The mechanism quantities the searches read.
struct PgaMechanism {
    float A0Star = 0; // m/s²
    float DuStar = 0; // m
    float Ts = 0;     // s, SLV secant period
    float TsSlc = 0;  // s, SLC secant period
    float PsiZ = 0;   // 0 at ground level
};

// The PGA block of a mechanism record; ls 0 SLO, 1 SLD, 2 SLV, 3 SLC; nl 0
// SLV, 1 SLC.
struct PgaResults {
    std::array<float, 4> PgaDemand{}, TrDemand{}, PgaCapacity{}, TrCapacity{}, PgaRatio{},
        TrRatio{};
    std::array<float, 2> NlPgaCapacity{}, NlTrCapacity{}, NlPgaRatio{}, NlTrRatio{};
};

// Fills `out` for one mechanism (every limit state, whatever the options).
// Eurocode 8 input confirmed: the SLV capacity ag of the linear check (a0*·q/S,
// at height the smaller of that and a0*·q/(shape(T1)·ψ·γ)), the SLV ag of the
// non-linear check, its return period when the Italian-code site is confirmed
// as well, and its ratio to the SLV ag. Otherwise the site PGA and return
// period of each limit state, the linear capacities (ground target q·a0, at
// height also q·a0/(ψ·γ), divided by √(1 + 0.0004·ξ²) under NTC 2018, the
// smaller PGA kept) and the non-linear SLV and SLC capacities, with their
// ratios. A failed search shows PgaFailureText and leaves its fields as they
// were; a ratio over a zero site value or a failed Eurocode 8 step shows it
// and ends the stage, the fields written so far kept.
void MechanismPga(PgaContext &ctx, const PgaMechanism &mech, PgaResults &out);

// First step p = 1, 2, ... whose spectral acceleration of limit state
// limitState (1 SLO .. 4 SLC) at `period` (0: the PGA) reaches target [g], or
// the step at 1000 % or at a return period of 2475 years: its site PGA S·ag
// and return period. NtcInputWork ends as NtcInput with the restored site
// record. False (outputs untouched, message shown, NtcInputWork left with
// the failing step's percentage) when the library or the spectrum fails.
bool PgaLinear(PgaContext &ctx, float target, float period, int limitState, float &pga,
               float &returnPeriod);

// As PgaLinear, with the displacement demand (T/2π)²·Se·g at T = Ts (limit
// state 1, SLV row) or TsSlc (2, SLC row) against du* [m]; above ground
// under NTC 2018 the smaller of that and the floor displacement demand.
bool PgaNonLinear(PgaContext &ctx, const PgaMechanism &mech, float target, int limitState,
                  float &pga, float &returnPeriod);

// Ground ag [g] at which the elastic displacement demand at Ts (limit state
// 1, SLV set) or TsSlc (2, SLC set) with damping [%] comes within 0.5 % of
// du*: steps of 0.0005 g, at most 10001. False when du* is 0 or the spectrum
// has no value.
bool Ec8NonLinearAg(PgaContext &ctx, const PgaMechanism &mech, float target, float damping,
                    int limitState, float &ag);

// Return period [years] of a ground acceleration [g] on the site hazard curve:
// proportional below the first and above the last point, log-log
// interpolation between (the later interval when two hold x). Without a curve,
// or where a logarithm or division cannot be taken, shows
// ReturnPeriodFailureText and returns 1.
float ReturnPeriodOfPga(const HazardCurveState &curve, float ag, model::UserDialogs &dialogs);

} // namespace pga
