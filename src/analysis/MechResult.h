#pragma once
// The record of one collapse mechanism tried by an analysis run, the
// container of the records of the last run and the run-state flags, and the
// small interface through which the run reports its progress.
//
// Reals are 32-bit, integers and flags 16-bit (-1 true, 0 false), as the
// rest of the program keeps them; g = 9.806 m/s².

#include "pga/PgaOutcome.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace analysis
{

using Flag = std::int16_t; // -1 true, 0 false

// Codes of MechResult::Kind. Code 4 is never used. The gable's overturning
// takes a code 0 to 3 like a storey block and is told apart by its name and
// by FirstPanel == PanelCount.
enum MechKind : std::int16_t {
    MechOverturningSingle = 0,         // one storey
    MechOverturningMultiple = 1,       // several storeys
    MechOverturningOneSideWall = 2,    // a storey of the block has one or two side walls
    MechOverturningBothSideWalls = 3,  // a storey of the block has exactly three side walls
    MechVerticalBendingSingle = 5,     // one storey
    MechVerticalBendingMultiple = 6,   // several storeys
    MechVerticalBendingUnderGable = 7, // span ending under a gable held by its tie-rods
    MechHorizontalBending = 8,         // strip between two side walls
};

// Entries of the mechanism texts (texts::UiTexts::MechanismTexts) that a
// mechanism's name is joined from.
enum MechNameText : std::int16_t {
    NameSingleWall = 3,
    NameMultipleWalls = 4,
    NameAtGround = 5, // level suffix, mechanism at ground level
    NameAtHeight = 6, // level suffix, mechanism above it
    NameGable = 7,
    NameBothSideWalls = 8,
    NameOneSideWall = 9,
    NameVerticalSingle = 10,
    NameVerticalMultiple = 11,
    NameHorizontal = 12,
};

// Limit-state index of the PGA comparison.
enum LimitStateIndex : std::int16_t {
    LsSlo = 0,
    LsSld = 1,
    LsSlv = 2,
    LsSlc = 3,
    LsSlvNonLinear = 4,
    LsSlcNonLinear = 5,
};

// Size of the curve storage block and its fixed slot numbers; every reader
// (results windows, report, PGA tables) addresses the block by these.
inline constexpr int CurveStorageSize = 5045;
inline constexpr int SlotPgaDemand = 0;        // 0-3, g, SLO SLD SLV SLC (Italian code only)
inline constexpr int SlotPgaCapacity = 4;      // 4-7, g, linear check (EC8: slot 6 only)
inline constexpr int SlotTrDemand = 8;         // 8-11, years
inline constexpr int SlotTrCapacity = 12;      // 12-15, years, linear check
inline constexpr int SlotPgaRatio = 16;        // 16-19
inline constexpr int SlotTrRatio = 20;         // 20-23
inline constexpr int SlotNlPgaCapacity = 24;   // 24-25, g, SLV SLC non-linear check
inline constexpr int SlotNlTrCapacity = 28;    // 28-29, years
inline constexpr int SlotNlPgaRatio = 32;      // 32-33
inline constexpr int SlotNlTrRatio = 36;       // 36-37
inline constexpr int SlotSlvPeriodCopy = 40;   // s, copy of Ts heading the SLV demand block
inline constexpr int SlotSeSlv = 41;           // 41-540, g, SLV demand accelerations
inline constexpr int SlotSdeSlv = 541;         // 541-1040, m, SLV demand displacements
inline constexpr int SlotSlcPeriodCopy = 2541; // s, copy of TsSlc heading the SLC block
inline constexpr int SlotSeSlc = 2542;         // 2542-3041, g
inline constexpr int SlotSdeSlc = 3042;        // 3042-3541, m
inline constexpr int SlotTsSlc = 5042;         // s, SLC secant period
inline constexpr int SlotAuSlc = 5043;         // g, a* at DuSlc
inline constexpr int SlotDuSlc = 5044;         // m, SLC displacement capacity
inline constexpr int DemandCurvePoints = 500;

// One mechanism tried by an analysis run. Alpha0 == 0 marks a record for
// which no valid mechanism was found; such a record still counts.
// Fields are in the order every reader of the record expects.
struct MechResult {
    float HingePosition = 0;     // m, first block of a two-block mechanism; 0 for overturning
    float SecondBlockSize = 0;   // m; 0 for overturning
    std::int16_t FirstPanel = 0; // storey index (PanelCount = gable) or bending-strip index
    std::int16_t LastPanel = 0;
    float Alpha0 = 0;              // activation multiplier
    float MStar = 0;               // kN/g, participating mass
    float EStar = 0;               // participating mass fraction
    float A0Star = 0;              // m/s², spectral activation acceleration
    float DuStar = 0;              // m, SLV displacement capacity
    float AccDemandSldGround = 0;  // m/s²
    float AccDemandSlvGround = 0;  // m/s²
    float AccDemandSldHeight = 0;  // m/s², 0 at ground level
    float AccDemandSlvHeight = 0;  // m/s², 0 at ground level
    float ActivationLevel = 0;     // m, overturning: base of the first storey
    float DispDemandSlvHeight = 0; // m
    float DispDemandSlvGround = 0; // m
    float D0Star = 0;              // m, where the capacity curve reaches a* = 0
    float Ts = 0;                  // s, SLV secant period
    float ControlPointHeight = 0;  // m
    float PsiZ = 0;                // relative elevation, 0 at ground level
    float AsStar = 0;              // g, a* at DsStar
    float DsStar = 0;              // m
    // Capacity curve, a* in g and d* in m, one value per rotation step.
    // Indexed from 1 like the steps: element 0 is unused (kept 0), so a curve
    // of n steps has n + 1 elements; an empty vector is a record without curve.
    std::vector<float> ACurve;
    std::vector<float> DCurve;
    float AgCapacityLinear = 0;          // g
    float AgCapacityNonLinear = 0;       // g
    std::string Name;                    // in the language in force when computed
    std::vector<std::int16_t> NameTexts; // MechNameText entries Name is joined from, in order
    std::int16_t Kind = 0;               // MechKind
    float AccRatioSldGround = 0;
    float AccRatioSlvGround = 0;
    float AccRatioSldHeight = 0;
    float AccRatioSlvHeight = 0;
    float DispDemandSlcHeight = 0; // m, NTC 2018 only
    float DispDemandSlcGround = 0; // m, NTC 2018 only
    float DispRatioSlvGround = 0;
    float DispRatioSlvHeight = 0;
    float DispRatioSlcGround = 0;
    float DispRatioSlcHeight = 0;
    float OverturningMoment = 0; // kN·m, virtual work of the horizontal forces (M_rib)
    float StabilisingMoment = 0; // kN·m, virtual work of the stabilising forces (M_st)
    std::array<float, CurveStorageSize> CurveStorage{};
    // What the PGA values of each search say, by LimitStateIndex (0..3 the
    // linear searches, 4 and 5 the non-linear ones): the capacity, its
    // return period and both ratios of that state are values, lower bounds
    // or none. Written by the PGA stage (analysis::RunMechanismPga), the one
    // place that weighs each search against its check; a record that never
    // ran it holds plain values. Under Eurocode 8, AgCapacityLinear and
    // AgCapacityNonLinear follow the SLV entries (LsSlv, LsSlvNonLinear).
    std::array<pga::PgaOutcome, 6> PgaOutcomes{};

    // Number of capacity-curve steps n (ACurve(1..n)).
    int CurvePointCount() const { return ACurve.empty() ? 0 : static_cast<int>(ACurve.size()) - 1; }

    // Named views into the curve storage. ls: 0 SLO, 1 SLD, 2 SLV, 3 SLC;
    // nl: 0 SLV, 1 SLC; i: 0..499.
    float &PgaDemand(int ls) { return CurveStorage[SlotPgaDemand + ls]; }
    float &PgaCapacity(int ls) { return CurveStorage[SlotPgaCapacity + ls]; }
    float &TrDemand(int ls) { return CurveStorage[SlotTrDemand + ls]; }
    float &TrCapacity(int ls) { return CurveStorage[SlotTrCapacity + ls]; }
    float &PgaRatio(int ls) { return CurveStorage[SlotPgaRatio + ls]; }
    float &TrRatio(int ls) { return CurveStorage[SlotTrRatio + ls]; }
    float &NlPgaCapacity(int nl) { return CurveStorage[SlotNlPgaCapacity + nl]; }
    float &NlTrCapacity(int nl) { return CurveStorage[SlotNlTrCapacity + nl]; }
    float &NlPgaRatio(int nl) { return CurveStorage[SlotNlPgaRatio + nl]; }
    float &NlTrRatio(int nl) { return CurveStorage[SlotNlTrRatio + nl]; }
    float &SlvPeriodCopy() { return CurveStorage[SlotSlvPeriodCopy]; }
    float &SeSlv(int i) { return CurveStorage[SlotSeSlv + i]; }
    float &SdeSlv(int i) { return CurveStorage[SlotSdeSlv + i]; }
    float &SlcPeriodCopy() { return CurveStorage[SlotSlcPeriodCopy]; }
    float &SeSlc(int i) { return CurveStorage[SlotSeSlc + i]; }
    float &SdeSlc(int i) { return CurveStorage[SlotSdeSlc + i]; }
    float &TsSlc() { return CurveStorage[SlotTsSlc]; }
    float &AuSlc() { return CurveStorage[SlotAuSlc]; }
    float &DuSlc() { return CurveStorage[SlotDuSlc]; }

    float PgaDemand(int ls) const { return CurveStorage[SlotPgaDemand + ls]; }
    float PgaCapacity(int ls) const { return CurveStorage[SlotPgaCapacity + ls]; }
    float TrDemand(int ls) const { return CurveStorage[SlotTrDemand + ls]; }
    float TrCapacity(int ls) const { return CurveStorage[SlotTrCapacity + ls]; }
    float PgaRatio(int ls) const { return CurveStorage[SlotPgaRatio + ls]; }
    float TrRatio(int ls) const { return CurveStorage[SlotTrRatio + ls]; }
    float NlPgaCapacity(int nl) const { return CurveStorage[SlotNlPgaCapacity + nl]; }
    float NlTrCapacity(int nl) const { return CurveStorage[SlotNlTrCapacity + nl]; }
    float NlPgaRatio(int nl) const { return CurveStorage[SlotNlPgaRatio + nl]; }
    float NlTrRatio(int nl) const { return CurveStorage[SlotNlTrRatio + nl]; }
    // state: a LimitStateIndex 0..5.
    pga::PgaOutcome Outcome(int state) const
    {
        return PgaOutcomes[static_cast<std::size_t>(state)];
    }
    float SlvPeriodCopy() const { return CurveStorage[SlotSlvPeriodCopy]; }
    float SeSlv(int i) const { return CurveStorage[SlotSeSlv + i]; }
    float SdeSlv(int i) const { return CurveStorage[SlotSdeSlv + i]; }
    float SlcPeriodCopy() const { return CurveStorage[SlotSlcPeriodCopy]; }
    float SeSlc(int i) const { return CurveStorage[SlotSeSlc + i]; }
    float SdeSlc(int i) const { return CurveStorage[SlotSdeSlc + i]; }
    float TsSlc() const { return CurveStorage[SlotTsSlc]; }
    float AuSlc() const { return CurveStorage[SlotAuSlc]; }
    float DuSlc() const { return CurveStorage[SlotDuSlc]; }
};

// Run state of the kinematic analysis; the program holds one instance.
struct AnalysisState {
    // Records 0..MechCount-1 in the order the driver tried them, then one
    // spare (zeroed) element: the vector holds MechCount + 1 records.
    std::vector<MechResult> MechResults{MechResult{}};
    std::int16_t MechCount = 0;
    Flag NoMechanismFound = 0;    // the last run ended with MechCount 0
    Flag PreprocessOk = 0;        // the last pre-processing succeeded
    Flag AnalysisDone = 0;        // an analysis run has completed
    std::int16_t CurrentMech = 0; // record shown by the results window
    // Collapse multiplier the tie-rod design asks of every mechanism; 0 lets
    // each mechanism ask for its own. Kept until the next run.
    float TieForceMultiplier = 0;

    // Appends a zeroed record (keeping the spare after it) and returns it.
    MechResult &AppendMechResult()
    {
        ++MechCount;
        MechResults.resize(static_cast<std::size_t>(MechCount) + 1);
        return MechResults[static_cast<std::size_t>(MechCount) - 1];
    }
    // Empties the container: MechCount 0, only the spare left.
    void ClearMechResults()
    {
        MechCount = 0;
        MechResults.assign(1, MechResult{});
    }
};

// Where an analysis run reports its progress: the progress window in the
// program, nothing (or a log) in tests and in the batch driver. Every entry
// writes one line of the progress texts, read when the line is written.
class ProgressSink
{
  public:
    virtual ~ProgressSink() = default;
    // Shows the window (modeless) before the first line of a run.
    virtual void Show() {}
    virtual void Preproc() = 0;        // replaces the log with the preprocessing line
    virtual void VerRib() = 0;         // after each storey-block overturning record
    virtual void VerRibTimp() = 0;     // after the gable's overturning record
    virtual void VerTruss() = 0;       // once, when the tie-rod run starts
    virtual void VerEsp1() = 0;        // after each vertical-bending record
    virtual void VerEsp2() = 0;        // after each horizontal-bending record
    virtual void EndAnalisi() = 0;     // closing line when MechCount > 0
    virtual void EndAnalisiFail() = 0; // closing line when MechCount == 0
};

class NullProgress : public ProgressSink
{
  public:
    void Preproc() override {}
    void VerRib() override {}
    void VerRibTimp() override {}
    void VerTruss() override {}
    void VerEsp1() override {}
    void VerEsp2() override {}
    void EndAnalisi() override {}
    void EndAnalisiFail() override {}
};

} // namespace analysis
