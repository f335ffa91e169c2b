/*
 * Checks the elastic spectrum shape, the search for a value in a curve and the building of the
 * hazard curve. The first two run on literal numbers. The curve tests share hazard data installed
 * once for their suite, and each works on its own site record because building a curve changes the
 * record it is given. One point is then checked against a direct site call.
 */
#include "pga/HazardCurve.h"
#include "seismic/Spectra.h"

#include "hazard/HazardTestSupport.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

struct ShapeCase {
    float T;
    double Expected;
};

class SpectrumAtTest : public ::testing::TestWithParam<ShapeCase>
{
};

// S 1.2, F0 2.5, TB 0.15, TC 0.45, TD 2.4, TE 5, TF 10.
TEST_P(SpectrumAtTest, FollowsTheElasticShape)
{
    const ShapeCase &c = GetParam();
    // The tolerance is absolute near zero and relative for larger values: 2e-6 where 0 is
    // expected, 8e-6 on the plateau of 3.0.
    EXPECT_NEAR(seismic::SpectrumAt(1.2f, 2.5f, 0.15f, 0.45f, 2.4f, 5.0f, 10.0f, c.T), c.Expected,
                2e-6 * (1 + c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SpectrumAtTest,
    ::testing::Values(ShapeCase{-0.1f, 0.0}, ShapeCase{0.0f, 1.2},   // S at T = 0
                      ShapeCase{0.075f, 2.1}, ShapeCase{0.15f, 3.0}, // plateau from TB
                      ShapeCase{0.9f, 1.5}, ShapeCase{2.4f, 3.0 * 0.45 / 2.4},
                      ShapeCase{5.0f, 3.0 * 0.45 * 2.4 / 25.0},              // TE still 1/T^2
                      ShapeCase{5.0001f, 0.0324}, ShapeCase{20.0f, 0.0324}), // 0.025 S TC TD
    [](const auto &info) { return "T" + testsupport::Spelled(info.param.T); });

TEST(SpectrumAt, ZeroDenominatorHasNoValue)
{
    // T 0.1 lies below TB 0.15, on the rising branch, which runs from S to S F0: at T 0.075 it
    // gives 3.0 x (0.5 + 0.5 / 2.5) = 2.1. With F0 at 0 the result must be NaN.
    EXPECT_TRUE(std::isnan(seismic::SpectrumAt(1.2f, 0.0f, 0.15f, 0.45f, 2.4f, 5, 10, 0.1f)));
    EXPECT_TRUE(std::isnan(seismic::SpectrumAt(1.2f, 2.5f, 0.0f, 0.0f, 0.0f, 5, 10, 0.0f)));
}

} // namespace

namespace
{

TEST(ContainsValue, IgnoresTheSpareSlot)
{
    // The last element is the spare slot and is not searched, so a list of one value holds
    // nothing.
    EXPECT_FALSE(pga::ContainsValue({475.0f}, 475.0f));
    EXPECT_FALSE(pga::ContainsValue({}, 0.0f));
    EXPECT_TRUE(pga::ContainsValue({30.0f, 475.0f, 0.0f}, 475.0f));
    // Floats near 475 lie about 0.00003 apart, so this is the next float up: the match is exact,
    // with no tolerance.
    EXPECT_FALSE(pga::ContainsValue({30.0f, 475.0f, 0.0f}, 475.00003f));
}

class HazardCurveTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { hazard::InstallHazardData(VELTORA_HAZARD_SOURCE_DIR); }

    // A site inside the grid (L'Aquila), soil B, topography T1.
    static seismic::NtcSeismicBlock Block() { return hazard::test::GridSiteBlock(); }
};

TEST_F(HazardCurveTest, SortedCurveOfDistinctReturnPeriods)
{
    ASSERT_TRUE(hazard::InstalledLibrary().Installed());
    seismic::NtcSeismicBlock work = Block();
    pga::HazardCurveState curve;
    ASSERT_EQ(pga::HazardCurve(work, curve), hazard::HazardStatus::Ok);
    // HazardCurveCount is the index of the last point, so -1 stands for an empty curve.
    const int n = curve.HazardCurveCount + 1;
    ASSERT_GT(n, 8);
    ASSERT_LE(n, 32);
    ASSERT_EQ(curve.HazardCurveTr.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(curve.HazardCurveAg.size(), static_cast<std::size_t>(n));
    for (int k = 1; k < n; ++k) {
        EXPECT_LT(curve.HazardCurveTr[k - 1], curve.HazardCurveTr[k]) << k;
        EXPECT_LE(curve.HazardCurveAg[k - 1], curve.HazardCurveAg[k]) << k; // hazard grows with TR
    }
    // The record is left at the last call: CU 2.0, VN 100.
    EXPECT_EQ(work.Hazard.CU(), 2.0);
    EXPECT_EQ(work.Hazard.VN(), 100.0);

    // Every point is the TR and ag of one of the eight site calls: the SLV
    // point of VN 50, CU 1.0 among them.
    seismic::NtcSeismicBlock direct = Block();
    direct.Hazard.SetCU(1.0);
    direct.Hazard.SetVN(50.0);
    ASSERT_EQ(hazard::_HazardSite_Update(direct.Hazard, 1, 0), hazard::HazardStatus::Ok);
    // The record gives doubles and the curve holds floats: narrowed the same way, the two can be
    // compared exactly.
    const float tr = static_cast<float>(direct.Hazard.TR(2));
    bool found = false;
    for (int k = 0; k < n; ++k) {
        if (curve.HazardCurveTr[k] == tr) {
            found = true;
            EXPECT_EQ(curve.HazardCurveAg[k], static_cast<float>(direct.Hazard.Ag(2)));
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(HazardCurveTest, FailingLibraryCallLeavesNoCurve)
{
    seismic::NtcSeismicBlock work; // no site chosen
    work.SoilCategory = 1;
    work.TopoCategory = 1;
    pga::HazardCurveState curve;
    // Start from a filled curve of two points, so that the checks below show the failed call
    // clearing it.
    curve.HazardCurveTr = {30.0f, 475.0f};
    curve.HazardCurveAg = {0.05f, 0.2f};
    curve.HazardCurveCount = 1;
    EXPECT_NE(pga::HazardCurve(work, curve), hazard::HazardStatus::Ok);
    EXPECT_EQ(curve.HazardCurveCount, -1);
    EXPECT_TRUE(curve.HazardCurveTr.empty());
}

} // namespace
