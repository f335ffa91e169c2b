/*
 * Runs the kinematic analysis on small model walls and checks what it leaves behind. A test fills
 * a Project, changes what its case is about, takes a context from it and runs; the results are
 * then read back from the project's State, Dialogs and Progress. The first tests pass in families
 * that only record their calls, so they see the driver's order, flags and outcomes without real
 * mechanics. The later ones use the default families and check actual mechanisms. The last group
 * needs no project and tests how tie multipliers become a block of storeys.
 */
#include "analysis/AnalysisRun.h"
#include "analysis/FamilyHooks.h"

#include "AnalysisTestModel.h"
#include "hazard/HazardLibrary.h"
#include "hazard/SiteFields.h"
#include "pga/ActivationPga.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>

namespace
{

using analysis_test::Project;

// Families that only note their turn and append `records` records each.
analysis::AnalysisFamilies Recording(std::vector<std::string> &calls, int records)
{
    // Both lambdas hold the caller's `calls` by reference, so that vector must outlive the
    // returned families. `name` is kept as a bare pointer, which is enough for the string literals
    // passed below.
    auto family = [&calls, records](const char *name) {
        return [&calls, records, name](analysis::AnalysisContext &ctx) {
            calls.push_back(name);
            // With `records` 0 the family still notes its turn but leaves no mechanism, which is
            // how a test gets an empty run.
            for (int i = 0; i < records; ++i)
                ctx.State.AppendMechResult().Name = name;
        };
    };
    analysis::AnalysisFamilies f;
    f.TieChecks = [&calls](analysis::AnalysisContext &) { calls.push_back("ties"); };
    f.Overturning = family("overturning");
    f.VerticalBending = family("vertical");
    f.HorizontalBending = family("horizontal");
    return f;
}

struct RestraintCase {
    // Also the suffix of the generated test name, so it is limited to letters, digits and
    // underscores.
    const char *Name;
    void (*Setup)(Project &);
    // Whether "ties" is expected ahead of the three families.
    bool TieRun;
};

class DriverOrder : public ::testing::TestWithParam<RestraintCase>
{
};

TEST_P(DriverOrder, TieRunOnlyWithRestraintsThenTheFamiliesInOrder)
{
    Project p;
    analysis_test::BasicProject(p);
    // The case changes the wall before the run, since the driver decides on the tie run from the
    // restraints it finds there.
    GetParam().Setup(p);
    std::vector<std::string> calls;
    auto ctx = p.Context();
    analysis::RunAnalysis(ctx, Recording(calls, 1));
    std::vector<std::string> expected{"overturning", "vertical", "horizontal"};
    if (GetParam().TieRun)
        expected.insert(expected.begin(), "ties");
    EXPECT_EQ(calls, expected);
    // The model's flags use -1 for set and 0 for clear.
    EXPECT_EQ(p.State.AnalysisDone, -1);
    // Three families with one record each. The tie run appends none, so the count is the same with
    // and without it.
    EXPECT_EQ(p.State.MechCount, 3);
    EXPECT_EQ(p.State.MechResults.size(), 4u); // the spare after the records
    EXPECT_EQ(p.State.NoMechanismFound, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverOrder,
    ::testing::Values(
        RestraintCase{"nothing", [](Project &) {}, false},
        RestraintCase{"tie_to_verify",
                      [](Project &p) {
                          // The two tie cases differ only in the last argument, 1 here and 2 in
                          // the next case; either kind is enough to start the tie run.
                          analysis_test::AddTie(p.Wall.StoreyPanels[0],
                                                analysis_test::ExistingTie(2, 2.7f, 1));
                      },
                      true},
        RestraintCase{"tie_to_design",
                      [](Project &p) {
                          analysis_test::AddTie(p.Wall.StoreyPanels[0],
                                                analysis_test::ExistingTie(2, 2.7f, 2));
                      },
                      true},
        RestraintCase{"ring_beam", [](Project &p) { p.Wall.StoreyPanels[0].RingBeam = -1; }, true},
        RestraintCase{"gable_ring_beam",
                      [](Project &p) {
                          // SetGable makes the gable part of the wall, so a ring beam on its panel
                          // counts even though no storey has a restraint.
                          analysis_test::SetGable(p, 1.5f);
                          p.Wall.GablePanel.RingBeam = -1;
                      },
                      true},
        // Without a gable, the roof panel's ring beam and ties do not count.
        RestraintCase{"pitched_roof_ring_beam",
                      [](Project &p) {
                          p.Wall.RoofKind = 1;
                          p.Wall.GablePanel.RingBeam = -1;
                      },
                      false}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(Driver, EmptyRunSetsNoMechanismFoundWhichALaterRunKeeps)
{
    Project p;
    analysis_test::BasicProject(p);
    std::vector<std::string> calls;
    auto ctx = p.Context();
    // A run without mechanisms is still Ran, not Refused: the analysis went through and found
    // nothing. Only the flag and the closing progress line tell the two kinds of completed run
    // apart.
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx, Recording(calls, 0)),
              analysis::AnalysisOutcome::Ran);
    EXPECT_EQ(p.State.MechCount, 0);
    EXPECT_EQ(p.State.NoMechanismFound, -1);
    EXPECT_EQ(p.State.AnalysisDone, -1);
    EXPECT_EQ(p.Progress.Lines.back(), "EndAnalisiFail");

    // Both logs are emptied so that the checks below see the second run alone; the State is left
    // as the first run made it, which is what the flag check depends on.
    calls.clear();
    p.Progress.Lines.clear();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx, Recording(calls, 2)),
              analysis::AnalysisOutcome::Ran);
    // Three families with two records each.
    EXPECT_EQ(p.State.MechCount, 6);
    // The flag is still set although this run found six mechanisms, so it cannot be read as the
    // result of the latest run; MechCount can.
    EXPECT_EQ(p.State.NoMechanismFound, -1);
    EXPECT_EQ(p.Progress.Lines, (std::vector<std::string>{"Show", "Preproc", "EndAnalisi"}));
}

TEST(Driver, RefusedPreprocessingRunsNothing)
{
    Project p;
    analysis_test::BasicProject(p);
    // Switching off the seismic input makes the run refuse before the progress window is shown,
    // hence no families called and no progress lines.
    p.Seismic.NtcActive = 0;
    std::vector<std::string> calls;
    auto ctx = p.Context();
    EXPECT_EQ(analysis::RunKinematicAnalysis(ctx, Recording(calls, 1)),
              analysis::AnalysisOutcome::Refused);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(p.State.AnalysisDone, 0);
    EXPECT_TRUE(p.Progress.Lines.empty());
}

// The outcome says where a refusal stopped the run, so that a caller knows
// whether the results it held are still there without watching the progress
// window: a refusal of the seismic input leaves them, a refused panel has
// erased them.
struct OutcomeCase {
    const char *Name;
    // Applied to a valid basic project, so what it changes is the only reason for the outcome.
    void (*Spoil)(Project &);
    analysis::AnalysisOutcome Outcome;
    int MechCount;                     // the one earlier record, or the run's
    std::vector<std::string> Progress; // the progress window's lines
};

const OutcomeCase OutcomeCases[] = {
    {"no seismic input",
     [](Project &p) { p.Seismic.NtcActive = 0; },
     analysis::AnalysisOutcome::Refused,
     1,
     {}},
    {"a period of 0",
     [](Project &p) { p.Seismic.NtcInput.T1 = 0; },
     analysis::AnalysisOutcome::Refused,
     1,
     {}},
    {"a building lower than its wall",
     [](Project &p) { p.Seismic.NtcInput.BuildingHeight = 2.5f; },
     analysis::AnalysisOutcome::Refused,
     1,
     {}},
    {"an inconsistent storey",
     [](Project &p) {
         // The opening starts at the corner and is 5 wide and 3 high, the same figures as the
         // storey it is put in.
         model::StoreyPanel &second = analysis_test::AddStorey(p, 3, 5, 0.5f);
         analysis_test::AddOpening(second, analysis_test::Opening(0, 0, 5, 3));
         // Brings the building into line with the taller wall, so that the case is not refused
         // earlier for its height, as the one above is.
         analysis_test::SetBuildingFromWall(p);
     },
     analysis::AnalysisOutcome::Stopped,
     0,
     {"Show", "Preproc"}},
    {"a wall that stands",
     [](Project &) {},
     analysis::AnalysisOutcome::Ran,
     3,
     {"Show", "Preproc", "EndAnalisi"}},
};

TEST(Driver, OutcomeSaysWhereARefusalStoppedTheRun)
{
    for (const OutcomeCase &c : OutcomeCases) {
        SCOPED_TRACE(c.Name);
        Project p;
        analysis_test::BasicProject(p);
        c.Spoil(p);
        // Stands for the results of a previous run. A refusal leaves this one record, a stop
        // erases it and gives 0, and a full run gives 3 rather than 4, because it is erased before
        // the families append theirs.
        p.State.AppendMechResult().Name = "earlier";
        std::vector<std::string> calls;
        auto ctx = p.Context();
        EXPECT_EQ(analysis::RunKinematicAnalysis(ctx, Recording(calls, 1)), c.Outcome);
        EXPECT_EQ(p.State.MechCount, c.MechCount);
        EXPECT_EQ(p.Progress.Lines, c.Progress);
    }
}

TEST(Driver, GableAndThreeStoreysGiveGableThenStoreyBlocksFromTheTop)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::SetGable(p, 1.5f);
    analysis_test::SetBuildingFromWall(p);
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    // One "VerRibTimp" for the gable, then one "VerRib" for each of the three storey blocks.
    EXPECT_EQ(p.Progress.Lines, (std::vector<std::string>{"Show", "Preproc", "VerRibTimp", "VerRib",
                                                          "VerRib", "VerRib", "EndAnalisi"}));
    ASSERT_EQ(p.State.MechCount, 4);
    // The storeys are panels 0 to 2 and the gable is 3. After the gable alone, each block still
    // ends at the top storey and starts one lower: 2 to 2, 1 to 2, 0 to 2.
    const int first[] = {3, 2, 1, 0};
    const int last[] = {3, 2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.State.MechResults[i].FirstPanel, first[i]) << i;
        EXPECT_EQ(p.State.MechResults[i].LastPanel, last[i]) << i;
        EXPECT_GT(p.State.MechResults[i].Alpha0, 0) << i;
    }
    EXPECT_EQ(p.State.MechResults[0].Name, "Ribaltamento Timpano");
    EXPECT_EQ(p.State.MechResults[3].Name, "Ribaltamento Pareti Multipla  a quota zero");
}

// Two storeys under a ring beam on the top one cannot overturn; they bend
// vertically as one span from the ground to the ring beam, with the PGA
// searches.
TEST(Driver, RingBeamOnTheTopStoreyGivesVerticalBendingInsteadOfOverturning)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis_test::AddStorey(p, 3, 5, 0.5f).RingBeam = -1;
    analysis_test::SetBuildingFromWall(p);
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    // Turns each message into a failure carrying its own text, so a broken run shows what the
    // program reported and not just a count.
    for (const auto &m : p.Dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    EXPECT_EQ(p.Progress.Lines,
              (std::vector<std::string>{"Show", "Preproc", "VerTruss", "VerEsp1", "EndAnalisi"}));
    ASSERT_EQ(p.State.MechCount, 1);
    const analysis::MechResult &m = p.State.MechResults[0];
    EXPECT_EQ(m.Kind, analysis::MechVerticalBendingMultiple);
    EXPECT_EQ(m.FirstPanel, 0);
    EXPECT_EQ(m.LastPanel, 1);
    EXPECT_GT(m.Alpha0, 0.0f);
    EXPECT_GT(m.DuStar, 0.0f);
    // The two tables number the limit states differently: SLV is entry 2 of the linear capacities
    // but entry 0 of the non-linear ones.
    EXPECT_GT(m.PgaCapacity(2), 0.0f);   // SLV
    EXPECT_GT(m.NlPgaCapacity(0), 0.0f); // SLV
    EXPECT_GT(m.AgCapacityLinear, 0.0f);
    EXPECT_EQ(p.State.NoMechanismFound, 0);
}

// A site the hazard library cannot place (no location): every PGA search of
// the mechanism fails with its own message, and the run still ends with the
// mechanism and its linear and non-linear results.
TEST(Driver, SiteWithoutLocationFailsEachPgaSearchOnceAndTheRunEnds)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis_test::AddStorey(p, 3, 5, 0.5f).RingBeam = -1;
    analysis_test::SetBuildingFromWall(p);
    // The location is overwritten after the project is complete, so the wall is the same as in the
    // previous test and gives the same single mechanism.
    hazard::SiteLocation nowhere;
    nowhere.Kind = hazard::fields::KindNone;
    hazard::WriteSiteLocation(p.Seismic.NtcInput.Hazard, nowhere);
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    // A mechanism at ground level: four linear searches and two non-linear.
    ASSERT_EQ(p.Dialogs.Messages.size(), 6u);
    for (const auto &m : p.Dialogs.Messages) {
        EXPECT_EQ(m.Text, "Impossibile Calcolare PGA");
        EXPECT_EQ(m.Icon, model::MsgIcon::Critical);
    }
    EXPECT_EQ(p.Progress.Lines.back(), "EndAnalisi");
    ASSERT_EQ(p.State.MechCount, 1);
    EXPECT_GT(p.State.MechResults[0].Alpha0, 0.0f);
    EXPECT_GT(p.State.MechResults[0].DuStar, 0.0f);
    // Stays 0 because no linear search succeeded, while Alpha0 and DuStar above do not need the
    // site.
    EXPECT_EQ(p.State.MechResults[0].AgCapacityLinear, 0.0f);
}

// The program steps the site's action one limit state at a time; stepping
// whole records through the library's Update, as before, gives every
// mechanism the same numbers, bit for bit, and leaves the same working site
// record, on several subsoil and topographic categories.
TEST(Driver, RowStepsGiveTheResultsOfWholeRecordSteps)
{
    struct Categories {
        std::int16_t Soil, Topo;
    };
    for (const Categories c : {Categories{1, 1}, Categories{3, 2}, Categories{4, 4}}) {
        SCOPED_TRACE(testing::Message() << "soil " << c.Soil << " topography " << c.Topo);
        Project rows, records;
        // Two separate projects with identical input, so neither run can see the other's state.
        for (Project *p : {&rows, &records}) {
            analysis_test::FiveStoreyProject(*p);
            p->Seismic.NtcInput.SoilCategory = c.Soil;
            p->Seismic.NtcInput.TopoCategory = c.Topo;
        }
        auto rowCtx = rows.Context();
        auto recordCtx = records.Context();
        // The test keeps its own handle on the steps, because it reads their counter after the
        // families have used them.
        auto rowSteps = std::make_shared<pga::PgaSteps>(hazard::ProgramLibrary);
        auto recordSteps = std::make_shared<pga::PgaSteps>(hazard::_HazardSite_Update);
        ASSERT_EQ(
            analysis::RunKinematicAnalysis(rowCtx, analysis::DefaultAnalysisFamilies(rowSteps)),
            analysis::AnalysisOutcome::Ran);
        ASSERT_EQ(analysis::RunKinematicAnalysis(recordCtx,
                                                 analysis::DefaultAnalysisFamilies(recordSteps)),
                  analysis::AnalysisOutcome::Ran);
        // Proves that the two runs really took different paths; if both stepped the same way, the
        // comparison below would pass without showing anything.
        EXPECT_GT(rowSteps->RowEvaluations(), 0);
        EXPECT_EQ(recordSteps->RowEvaluations(), 0);
        EXPECT_TRUE(rows.Dialogs.Messages.empty());
        ASSERT_EQ(rows.State.MechCount, records.State.MechCount);
        // Guards against a comparison over few or no mechanisms.
        ASSERT_GE(rows.State.MechCount, 6);
        for (int m = 0; m < rows.State.MechCount; ++m) {
            const analysis::MechResult &a = rows.State.MechResults[static_cast<std::size_t>(m)];
            const analysis::MechResult &b = records.State.MechResults[static_cast<std::size_t>(m)];
            // Compares bytes because float equality would let 0 and -0 pass as the same and would
            // reject two identical NaNs. The bit casts below do this for single values.
            EXPECT_EQ(std::memcmp(a.CurveStorage.data(), b.CurveStorage.data(),
                                  sizeof(float) * a.CurveStorage.size()),
                      0)
                << "mechanism " << m;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.AgCapacityLinear),
                      std::bit_cast<std::uint32_t>(b.AgCapacityLinear));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.AgCapacityNonLinear),
                      std::bit_cast<std::uint32_t>(b.AgCapacityNonLinear));
            // Two failed searches would agree as well, so a real value is required.
            EXPECT_GT(a.PgaCapacity(2), 0.0f);
        }
        EXPECT_TRUE(rows.Seismic.NtcInputWork.Hazard == records.Seismic.NtcInputWork.Hazard);
    }
}

// Multipliers count storeys from 1 and panels from 0: Lower gives First and Upper gives Last, so 3
// and 1 over three panels make the block 0 to 2. First and Last are not checked where Ok is false.
struct BlockCase {
    float Upper, Lower;
    std::int16_t Panels;
    bool Ok;
    std::int16_t First, Last;
};

class TieBlock : public ::testing::TestWithParam<BlockCase>
{
};

TEST_P(TieBlock, NeverReachesPastTheStoreys)
{
    const BlockCase &c = GetParam();
    // No row expects -7, so an accepted block that left its outputs unwritten would fail.
    std::int16_t first = -7, last = -7;
    EXPECT_EQ(analysis::TieMultiplierBlock(c.Upper, c.Lower, c.Panels, first, last), c.Ok);
    if (c.Ok) {
        EXPECT_EQ(first, c.First);
        EXPECT_EQ(last, c.Last);
        EXPECT_LT(last, c.Panels);
    }
}

// 2.4 and 1.6 both come to storey 2, panel 1. An upper multiplier above the top is cut to the last
// panel, even 1e9, which no 16-bit index could hold. A lower one above the top, a zero multiplier
// or a wall without panels gives no block.
INSTANTIATE_TEST_SUITE_P(Cases, TieBlock,
                         ::testing::Values(BlockCase{3, 1, 3, true, 0, 2},
                                           BlockCase{2.4f, 1.6f, 3, true, 1, 1},
                                           BlockCase{7, 2, 3, true, 1, 2}, // upper above the top
                                           BlockCase{1e9f, 1, 5, true, 0, 4},
                                           BlockCase{7, 5, 3, false, 0, 0}, // lower above the top
                                           BlockCase{0, 1, 3, false, 0, 0},
                                           BlockCase{2, 0, 3, false, 0, 0},
                                           BlockCase{2, 1, 0, false, 0, 0}),
                         [](const auto &info) {
                             // Test names must be unique and may not hold a decimal point, so the
                             // numbers are spelled out and all three inputs are used.
                             return "upper" + testsupport::Spelled(info.param.Upper) + "_lower" +
                                    testsupport::Spelled(info.param.Lower) + "_panels" +
                                    testsupport::Spelled(info.param.Panels);
                         });

} // namespace
