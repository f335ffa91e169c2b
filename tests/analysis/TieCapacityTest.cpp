/*
 * Checks the strength and stiffness of wall ties with end plates against hand-calculated values.
 * The capacity tests build a tie record, let CalcTieCapacity write its results into that record
 * and compare them with the expected numbers. The outline tests confirm area, centroid and inertia
 * of a T section, which the ribbed-plate test then relies on for its own expected values. The
 * plate tests pass a vector of ties to AnchorPlateGeometry and read section data, stresses and
 * ratios back from the same elements.
 */
#include "analysis/TieCapacity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// A 20 mm bar (fyd 391 MPa, E 210 GPa, 5 m) with a 200 mm plate of S235.
model::TieRecord MakeTie(float plateHeight, float plateThickness)
{
    // Units are mixed: diameter and plate sizes in mm, length in cm, strengths and modulus in
    // kN/m². With a height of zero or below, PlateBase serves as the diameter of a circular plate.
    model::TieRecord tie;
    tie.TieKind = 0;
    tie.Diameter = 20.0f;
    tie.Length = 500.0f;
    tie.PlateHeight = plateHeight;
    tie.PlateBase = 200.0f;
    tie.PlateThickness = plateThickness;
    tie.SteelStrength = 391000.0f;
    tie.SteelModulus = 2.1e8f;
    tie.PlateStrength = 235000.0f;
    return tie;
}

// The tolerance scales with the expected value, 1.6e-4 for 80; the added 1e-9 keeps it above zero
// when zero is expected.
void ExpectRel(float actual, double expected, double rel = 2e-6)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-9) << "expected " << expected;
}

// Flags use -1 for on and 0 for off. DesignLimit is the smallest of punching, bearing, bar yield
// and plate limit; Rigid drops the plate limit from that minimum, though PlateLimit is still
// computed, and Advanced 0 leaves just the bar.
struct CapacityCase {
    const char *Name;
    float PlateHeight, PlateThickness;
    std::int16_t Rigid, Advanced;
    double Punching, Bearing, PlateLimit, DesignLimit;
};

// Wall 0.5 m, fvd 100 kN/m², fcd 2000 kN/m²; bar area π·0.01² m², yield
// 3.1415927e-4 · 391000 = 122.836 kN.
const CapacityCase kCapacityCases[] = {
    // Square: punching 4·100·0.5·0.7 = 140, bearing 2000·0.04 = 80;
    // Mpl = 235000·0.02²·0.2/4 = 4.7, plate limit 8·4.7/0.2 = 188.
    {"SquareMasonryGoverns", 200.0f, 20.0f, 0, -1, 140.0, 80.0, 188.0, 80.0},
    // 5 mm plate: Mpl = 0.29375, limit 11.75 governs unless rigid.
    {"SquareThinPlate", 200.0f, 5.0f, 0, -1, 140.0, 80.0, 11.75, 11.75},
    {"SquareThinRigidPlate", 200.0f, 5.0f, -1, -1, 140.0, 80.0, 11.75, 80.0},
    // Circular (archive stores -1): punching π·100·0.5·0.7 = 109.956,
    // bearing 2000·π·0.2²/4 = 62.832; Mpl = 1.175, limit
    // 2·1.175 / (2·0.2/9.424778) = 55.3706.
    {"CircularPlateGoverns", -1.0f, 10.0f, 0, -1, 109.95574, 62.831853, 55.370583, 55.370583},
    // A plate height of exactly 0 is circular for the capacities.
    {"ZeroHeightIsCircular", 0.0f, 10.0f, 0, -1, 109.95574, 62.831853, 55.370583, 55.370583},
    // Without the advanced model only the bar counts.
    {"OnlyBarWithoutAdvanced", 200.0f, 5.0f, 0, 0, 140.0, 80.0, 11.75, 122.83628},
};

class TieCapacityCases : public ::testing::TestWithParam<CapacityCase>
{
};

TEST_P(TieCapacityCases, LimitsFromMasonryBarAndPlate)
{
    const CapacityCase &c = GetParam();
    model::TieRecord tie = MakeTie(c.PlateHeight, c.PlateThickness);
    tie.RigidPlate = c.Rigid;
    model::AnalysisOptions options;
    options.AdvancedNonLinearOnly = c.Advanced;
    // Compressive strength comes before shear strength; both are floats, so swapping them would
    // still compile.
    analysis::CalcTieCapacity(tie, 0.5f, 2000.0f, 100.0f, options);
    ExpectRel(tie.PunchingCapacity, c.Punching);
    ExpectRel(tie.BearingCapacity, c.Bearing);
    ExpectRel(tie.YieldForce, 122.83628);
    ExpectRel(tie.PlateBendingLimit, c.PlateLimit);
    ExpectRel(tie.DesignForceLimit, c.DesignLimit);
    // E·A/L in kN per cm: 2.1e8 · 3.1415927e-4 / 500.
    ExpectRel(tie.Stiffness, 131.94689);
}

// Names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Plates, TieCapacityCases, ::testing::ValuesIn(kCapacityCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(TieCapacity, TieToDesignHasNoStiffnessButAllLimits)
{
    model::TieRecord tie = MakeTie(200.0f, 20.0f);
    tie.TieKind = 2;
    analysis::CalcTieCapacity(tie, 0.5f, 2000.0f, 100.0f, model::AnalysisOptions{});
    EXPECT_EQ(tie.Stiffness, 0.0f);
    // Bearing governs at 80 kN, below the bar's 122.836, so this also relies on the default
    // options having the advanced model on.
    ExpectRel(tie.DesignForceLimit, 80.0);
}

TEST(TieCapacity, DegeneratePlateAndBarGiveFiniteZeroes)
{
    model::TieRecord tie = MakeTie(200.0f, 20.0f);
    // A zero base takes the plate's plastic moment and its width to zero together, and a zero
    // length would divide E·A/L by zero; the results must still be finite.
    tie.PlateBase = 0.0f;
    tie.Length = 0.0f;
    analysis::CalcTieCapacity(tie, 0.5f, 2000.0f, 100.0f, model::AnalysisOptions{});
    EXPECT_EQ(tie.PlateBendingLimit, 0.0f);
    EXPECT_EQ(tie.DesignForceLimit, 0.0f);
    EXPECT_EQ(tie.Stiffness, 0.0f);
    EXPECT_TRUE(std::isfinite(tie.PunchingCapacity));
}

TEST(PolygonProperties, ClockwiseGivesSameAreaAndInertia)
{
    analysis::SectionPolygon ccw;
    analysis::BuildTeeOutline(ccw.Points, 200.0f, 10.0f, 50.0f, 10.0f);
    // Copied before any properties are computed, so both directions are worked out from the points
    // alone.
    analysis::SectionPolygon cw = ccw;
    std::reverse(cw.Points.begin(), cw.Points.end());
    ASSERT_TRUE(analysis::PolygonProperties(ccw));
    ASSERT_TRUE(analysis::PolygonProperties(cw));
    EXPECT_EQ(ccw.Orientation, 1);
    EXPECT_EQ(cw.Orientation, -1);
    // Rib 10 × 50 at y 25, plate 200 × 10 at y 55: centroid 49, Ix 480833.3.
    ExpectRel(ccw.Area, 2500.0);
    ExpectRel(ccw.CentroidY, 49.0);
    ExpectRel(ccw.Ix, 480833.33);
    ExpectRel(cw.Area, ccw.Area, 1e-7);
    ExpectRel(cw.Ix, ccw.Ix, 1e-7);
    ExpectRel(cw.Iy, ccw.Iy, 1e-7);

    // An outline without area has no centroid to divide out, so the call reports failure.
    analysis::SectionPolygon flat;
    analysis::BuildTeeOutline(flat.Points, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(analysis::PolygonProperties(flat));
}

TEST(AnchorPlateGeometry, SquarePlateWithoutRib)
{
    std::vector<model::TieRecord> ties{MakeTie(200.0f, 10.0f)};
    ties[0].Pretension = 10.0f;
    ties[0].AssignedForce = 30.0f;
    ASSERT_TRUE(analysis::AnchorPlateGeometry(ties, 1));
    const model::TieRecord &t = ties[0];
    // Diagonal section 282.84 × 10 mm: c = 5, S = b·yc²/2.
    ASSERT_EQ(t.PlatePolygon.size(), 9u);
    ExpectRel(t.PlateSectionData[analysis::PlateSectionCentroidY], 5.0);
    ExpectRel(t.PlateSectionData[analysis::PlateSectionFibreDistance], 5.0);
    ExpectRel(t.PlateSectionData[analysis::PlateSectionStaticMoment], 282.84271 * 25.0 / 2.0);
    // Half of 10 + 30 kN. The lever arm w/6 is the centroid distance of the triangle cut off by
    // the diagonal.
    ExpectRel(t.PlateDesignShear, 20.0);
    ExpectRel(t.PlateDesignMoment, 20.0 * 282.84271 / 6.0);
    // M = V·w/6 on a w × tp rectangle: σ = V/tp² = 0.2 kN/mm²; τ = 1.5·V/(w·tp).
    ExpectRel(t.PlateBendingStress, 200000.0, 1e-5);
    ExpectRel(t.PlateShearStress, 1.5 * 20.0 / 2828.4271 * 1e6, 1e-5);
    ExpectRel(t.PlateBendingRatio, 200000.0 / 235000.0, 1e-5);
    ExpectRel(t.PlateShearRatio, std::sqrt(3.0) * 10606.602 / 235000.0, 1e-5);
}

TEST(AnchorPlateGeometry, CircularPlateWithRibCentroidInRib)
{
    std::vector<model::TieRecord> ties{MakeTie(-1.0f, 10.0f), MakeTie(200.0f, 0.0f)};
    ties[0].RibHeight = 50.0f;
    ties[0].RibThickness = 10.0f;
    ties[0].Pretension = 40.0f;
    // The second plate has no thickness: it cannot be checked.
    EXPECT_FALSE(analysis::AnchorPlateGeometry(ties, 2));
    // The first tie is still fully evaluated although the second makes the call return false.
    const model::TieRecord &t = ties[0];
    ExpectRel(t.PlateSectionData[analysis::PlateSectionFibreDistance], 49.0);
    ExpectRel(t.PlateSectionData[analysis::PlateSectionStaticMoment], 10.0 * 49.0 * 49.0 / 2.0);
    // A half disc has its centroid 2·D/(3π) from the diameter, here 42.44 mm, giving about 848.8
    // kN·mm.
    const double m = 20.0 * 2.0 * 200.0 / 9.424778;
    ExpectRel(t.PlateDesignMoment, m);
    ExpectRel(t.PlateBendingStress, m * 49.0 / 480833.33 * 1e6, 1e-5);
    // V·S/(I·b) with S = 12005 and b the 10 mm rib, because the centroid at 49 lies within the
    // rib's 50 mm.
    ExpectRel(t.PlateShearStress, 20.0 * 12005.0 / (480833.33 * 10.0) * 1e6, 1e-5);
    EXPECT_EQ(ties[1].PlateBendingRatio, 0.0f);
}

} // namespace
