#include "analysis/FiniteResults.h"

#include "analysis/AnalysisRun.h"
#include "analysis/CapacityCurve.h"

#include "AnalysisTestModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using analysis::MechResult;
using analysis_test::Project;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

MechResult ComputedRecord()
{
    MechResult m;
    m.FirstPanel = 1;
    m.LastPanel = 2;
    m.Kind = analysis::MechOverturningMultiple;
    m.Name = "Ribaltamento Parete Multipla";
    m.ActivationLevel = 3;
    m.Alpha0 = 0.15f;
    m.MStar = 20;
    m.EStar = 0.9f;
    m.A0Star = 1.2f;
    m.DuStar = 0.1f;
    m.ACurve = {0, 0.1f, 0};
    m.DCurve = {0, 0.01f, 0.25f};
    m.AgCapacityLinear = 0.2f;
    m.PgaCapacity(analysis::LsSlv) = 0.23f;
    return m;
}

// A value that is not finite anywhere in the record, its curves and curve
// storage included, makes it a record that could not be computed.
TEST(FiniteResults, ANonFiniteNumberAnywhereIsFound)
{
    EXPECT_TRUE(analysis::IsFiniteRecord(ComputedRecord()));
    const auto spoil = [](void (*change)(MechResult &)) {
        MechResult m = ComputedRecord();
        change(m);
        return analysis::IsFiniteRecord(m);
    };
    EXPECT_FALSE(spoil([](MechResult &m) { m.MStar = NaN; }));
    EXPECT_FALSE(spoil([](MechResult &m) { m.A0Star = -Inf; }));
    EXPECT_FALSE(spoil([](MechResult &m) { m.DCurve[2] = Inf; }));
    EXPECT_FALSE(spoil([](MechResult &m) { m.SeSlc(499) = NaN; }));
    EXPECT_FALSE(spoil([](MechResult &m) { m.StabilisingMoment = Inf; }));
}

TEST(FiniteResults, NoMechanismKeepsWhereItIsAndDropsEveryResult)
{
    MechResult m = ComputedRecord();
    m.EStar = NaN;
    analysis::MakeNoMechanism(m);
    EXPECT_EQ(m.FirstPanel, 1);
    EXPECT_EQ(m.LastPanel, 2);
    EXPECT_EQ(m.Kind, analysis::MechOverturningMultiple);
    EXPECT_EQ(m.Name, "Ribaltamento Parete Multipla");
    EXPECT_EQ(m.ActivationLevel, 3);
    EXPECT_EQ(m.Alpha0, 0);
    EXPECT_EQ(m.MStar, 0);
    EXPECT_EQ(m.EStar, 0);
    EXPECT_EQ(m.A0Star, 0);
    EXPECT_EQ(m.AgCapacityLinear, 0);
    EXPECT_EQ(m.PgaCapacity(analysis::LsSlv), 0);
    // Its zeros are no activation PGA of 0 g: every search has no value.
    for (pga::PgaOutcome o : m.PgaOutcomes)
        EXPECT_EQ(o, pga::PgaOutcome::NoValue);
    EXPECT_EQ(m.CurvePointCount(), 0);
    EXPECT_TRUE(analysis::IsFiniteRecord(m));
}

TEST(FiniteResults, SetMechResultGivesNoMechanismForAnInfiniteInput)
{
    MechResult m;
    analysis::SetMechResult(m, 0, 0, 0.2f, Inf, 1, 1.5f, 0, {0, 0.1f, 0}, {0, 0.01f, 0.02f}, 0.02f,
                            1.5f, "NTC18");
    EXPECT_EQ(m.Alpha0, 0);
    EXPECT_EQ(m.MStar, 0);
    EXPECT_EQ(m.DuStar, 0);
    EXPECT_TRUE(m.ACurve.empty());
}

// A curve whose multiplier vanishes at a negative displacement (the control
// point moving inwards) gives no displacement capacity: no mechanism rather
// than a negative du*.
TEST(FiniteResults, SetMechResultGivesNoMechanismForANegativeDisplacementCapacity)
{
    MechResult m;
    analysis::SetMechResult(m, 0, 0, 0.4f, 4.4f, 1, 6.7f, 1.5f, {0, 0.3f, 0}, {0, -0.001f, -0.005f},
                            -0.005f, 0.35f, "NTC08");
    EXPECT_EQ(m.Alpha0, 0);
    EXPECT_EQ(m.DuStar, 0);
    EXPECT_EQ(m.D0Star, 0);
    EXPECT_TRUE(m.ACurve.empty());
}

// The driver's last step: a family that left a number that is not finite in
// its record leaves a record without mechanism, and the records around it
// as they were.
TEST(FiniteResults, TheRunLeavesNoNonFiniteRecord)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis::AnalysisFamilies families;
    families.Overturning = [](analysis::AnalysisContext &ctx) {
        ctx.State.AppendMechResult() = ComputedRecord();
        MechResult &bad = ctx.State.AppendMechResult() = ComputedRecord();
        bad.AccRatioSlvHeight = Inf;
    };
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx, families), analysis::AnalysisOutcome::Ran);
    ASSERT_EQ(p.State.MechCount, 2);
    EXPECT_FLOAT_EQ(p.State.MechResults[0].Alpha0, 0.15f);
    EXPECT_EQ(p.State.MechResults[1].Alpha0, 0);
    EXPECT_EQ(p.State.MechResults[1].Name, "Ribaltamento Parete Multipla");
    EXPECT_TRUE(analysis::IsFiniteRecord(p.State.MechResults[1]));
}

// The largest values the range table lets through give finite results: the
// bounds keep every 32-bit sum and product of the analysis inside the float
// range.
TEST(FiniteResults, LargestAllowedWallGivesFiniteResults)
{
    Project p;
    analysis_test::BasicProject(p, 1000, 1000, 1000);
    model::MasonryMaterial m = analysis_test::BrickMasonry();
    m.UnitWeight = 1000;
    analysis_test::SetMasonryArchive(p, m);
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    analysis_test::SetFloor(s, 3000, 1000);
    s.DistributedLoad = 1e6f;
    s.SlabEccentricity = 1000;
    analysis_test::SetBuildingFromWall(p);
    // With the masonry's finite strength the hinge of such a block would
    // lie beyond the wall (no mechanism); the rigid block is the harder case.
    p.Options.FiniteStrengthOverturning = 0;
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran)
        << p.Dialogs.Messages.front().Text;
    ASSERT_GT(p.State.MechCount, 0);
    for (int i = 0; i < p.State.MechCount; ++i) {
        const MechResult &r = p.State.MechResults[static_cast<std::size_t>(i)];
        EXPECT_TRUE(analysis::IsFiniteRecord(r)) << i;
        EXPECT_GT(r.Alpha0, 0) << i;
    }
}

} // namespace
