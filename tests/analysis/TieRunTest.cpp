#include "analysis/TieRun.h"
#include "analysis/AnalysisRun.h"
#include "analysis/Overturning.h"

#include "AnalysisTestModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using analysis_test::Project;

// A 0.5 m wall with fcd 800 and fvd 50 kN/m² holding one tie-rod to design:
// pretension 10 kN, steel 235/1.05 N/mm², square 20 mm plate.
model::StoreyPanel PanelWithTieToDesign(float required)
{
    model::StoreyPanel panel;
    panel.Thickness = 0.5f;
    panel.Fcd = 800.0f;
    panel.Fvd = 50.0f;
    panel.RequiredTieForce = required;
    model::TieRecord tie = analysis_test::ExistingTie(2.0f, 2.7f, 2);
    tie.Pretension = 10.0f;
    tie.Diameter = 0.0f;
    tie.PlateBase = 0.0f;
    panel.Ties = {tie};
    panel.TieCount = 1;
    return panel;
}

TEST(TieRun, DesignsTheDiameterAndPlateOfATieToDesign)
{
    model::AnalysisOptions options;
    model::StoreyPanel panel = PanelWithTieToDesign(30.0f);
    ASSERT_TRUE(analysis::DistributeTieForces(panel, options));
    const model::TieRecord &tie = panel.Ties[0];
    EXPECT_FLOAT_EQ(tie.AssignedForce, 30.0f); // the only tie-rod takes it all
    // N = 10 + 30 = 40 kN against π·(d/2000)²·223809.5: 12 mm 25.3 kN, 14 mm
    // 34.5 kN, 16 mm 45.0 kN.
    EXPECT_EQ(tie.Diameter, 16.0f);
    // Bearing 800·b² ≥ 40 kN from b = 223.6 mm (punching 4·50·0.5·(b + 0.5)
    // is larger): 224 mm.
    EXPECT_EQ(tie.PlateBase, 224.0f);
    EXPECT_NEAR(tie.YieldForce, 45.0, 0.05);
    // Reserve 40.14 − 10 > 30: the tie-rod holds the panel.
    EXPECT_EQ(panel.TiesRestrain, -1);
}

TEST(TieRun, RequiredForceZeroGivesTheSmallestSizes)
{
    model::AnalysisOptions options;
    model::StoreyPanel panel = PanelWithTieToDesign(0.0f);
    ASSERT_TRUE(analysis::DistributeTieForces(panel, options));
    EXPECT_EQ(panel.Ties[0].Diameter, options.TieDiameterMin);
    EXPECT_EQ(panel.Ties[0].PlateBase, options.PlateBaseMin);
    EXPECT_EQ(panel.Ties[0].AssignedForce, 0.0f);
}

// The plate is capped at 210 mm, where bearing takes only 800·0.21² =
// 35.28 kN: the tie-rod's limit. Its reserve is 35.28 − 10 = 25.28 kN, short
// of the 30 kN asked; adding the designed force's margin 35.28 − 30 a second
// time would wrongly make it 30.56 and call the panel held.
TEST(TieRun, DesignedTieReserveIsCountedOnce)
{
    model::AnalysisOptions options;
    options.PlateBaseMax = 210.0f;
    model::StoreyPanel panel = PanelWithTieToDesign(30.0f);
    analysis::DistributeTieForces(panel, options);
    EXPECT_EQ(panel.Ties[0].PlateBase, 210.0f);
    EXPECT_NEAR(panel.Ties[0].DesignForceLimit, 35.28, 0.01);
    EXPECT_EQ(panel.TiesRestrain, 0);
}

TEST(TieRun, TwoTiesToDesignShareOneDiameter)
{
    model::AnalysisOptions options;
    model::StoreyPanel panel = PanelWithTieToDesign(60.0f);
    model::TieRecord second = panel.Ties[0];
    second.Pretension = 0.0f;
    panel.Ties.push_back(second);
    panel.TieCount = 2;
    ASSERT_TRUE(analysis::DistributeTieForces(panel, options));
    // Equal stiffness, 30 kN each; the first needs 16 mm, so both get it.
    EXPECT_FLOAT_EQ(panel.Ties[0].AssignedForce, 30.0f);
    EXPECT_EQ(panel.Ties[0].Diameter, 16.0f);
    EXPECT_EQ(panel.Ties[1].Diameter, 16.0f);
}

TEST(TieRun, SteelWithoutStrengthEndsTheDiameterSearch)
{
    model::AnalysisOptions options;
    model::StoreyPanel panel = PanelWithTieToDesign(10.0f);
    panel.Ties[0].SteelStrength = 0.0f;
    EXPECT_FALSE(analysis::DistributeTieForces(panel, options));
    EXPECT_EQ(panel.TiesRestrain, 0);
}

// Two storeys, each with one existing tie-rod 0.3 m under its top: the top
// one a sound 20 mm bar, the lower one with a 20 mm plate that the masonry
// crushes under 0.36 kN.
void TwoStoreysWithTies(Project &p)
{
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.4f);
    model::StoreyPanel &top = analysis_test::AddStorey(p, 3.0f, 5.0f, 0.4f);
    analysis_test::AddTie(top, analysis_test::ExistingTie(2.5f, 2.7f));
    model::TieRecord weak = analysis_test::ExistingTie(2.5f, 2.7f);
    weak.PlateBase = 20.0f;
    analysis_test::AddTie(p.Wall.StoreyPanels[0], weak);
    analysis_test::SetBuildingFromWall(p);
    p.Options.FiniteStrengthOverturning = 0;
}

TEST(TieRun, TiesHoldSomePanelsAndNotOthers)
{
    Project p;
    TwoStoreysWithTies(p);
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::RunTieChecks(ctx);
    const model::StoreyPanel &bottom = p.Wall.StoreyPanels[0];
    const model::StoreyPanel &top = p.Wall.StoreyPanels[1];
    EXPECT_GT(top.RequiredTieForce, 0.0f);
    EXPECT_GT(bottom.RequiredTieForce, 0.0f);
    EXPECT_EQ(top.TiesRestrain, -1);
    EXPECT_EQ(bottom.TiesRestrain, 0);
    EXPECT_FLOAT_EQ(top.Ties[0].AssignedForce, top.RequiredTieForce);
    EXPECT_EQ(p.Progress.Lines.back(), "VerTruss");

    // The lower block's moment shortfall, less the top restraint's force at
    // its lever arm above the base (3 + 2.7 m), over the lower tie's 2.7 m.
    analysis::MechResult scratch;
    float m = 0.0f;
    ASSERT_TRUE(
        analysis::CalcOverturning(ctx, 0, 1, scratch, 0, analysis::OverturningTieDesign, m));
    EXPECT_NEAR(bottom.RequiredTieForce, (m - 5.7f * top.RequiredTieForce) / 2.7f,
                1e-4f * std::fabs(m));
}

TEST(TieRun, NegativeFactorAsksNothingOfTheStoreys)
{
    Project p;
    TwoStoreysWithTies(p);
    p.Options.TieForceFactor = -1.0f;
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::RunTieChecks(ctx);
    EXPECT_EQ(p.Wall.StoreyPanels[0].RequiredTieForce, 0.0f);
    EXPECT_EQ(p.Wall.StoreyPanels[1].RequiredTieForce, 0.0f);
}

} // namespace
