/*
 * Checks the path from a site's coordinates to its hazard values: GridCurve finds the cell around
 * a point and fills a SiteCurve, CurveAt reads Ag, F0 and TcStar from it at a return period, and
 * ReturnPeriodOfAg goes back from Ag to the period. Two tests skip the search in space and build
 * the curve from one node's values with PrepareCurve, so interpolation in return period is checked
 * apart from interpolation in position. Expected values come mostly from the loaded nodes
 * themselves, so the real data files must be present.
 */
#include "hazard/SiteCurve.h"

#include "HazardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hazard
{
namespace
{

using test::RealLibrary;

// Equality is exact here: on a node the other corners must add nothing, and CurveAt at a tabulated
// period must give the table value with no rounding left over from logarithms.
TEST(SiteCurve, SiteOnANodeTakesTheNodeValuesExactly)
{
    const HazardData &data = RealLibrary().Data();
    ASSERT_TRUE(data.GridLoaded);
    // The first node, one in the middle and the last of the file.
    for (std::size_t i : {std::size_t{0}, data.Nodes.size() / 2, data.Nodes.size() - 1}) {
        const GridNode &node = data.Nodes[i];
        SiteCurve curve;
        if (!GridCurve(data, node.Lat, node.Lon, curve))
            continue; // a node on the grid's outer edge
        for (int k = 0; k < ReturnPeriodCount; ++k) {
            EXPECT_EQ(curve.Values.Ag[k], node.Values.Ag[k]) << node.Id;
            EXPECT_EQ(curve.Values.F0[k], node.Values.F0[k]) << node.Id;
            EXPECT_EQ(curve.Values.TcStar[k], node.Values.TcStar[k]) << node.Id;
            CurvePoint p = CurveAt(curve, TabulatedReturnPeriods[k]);
            EXPECT_EQ(p.Ag, node.Values.Ag[k]);
            EXPECT_EQ(p.F0, node.Values.F0[k]);
            EXPECT_EQ(p.TcStar, node.Values.TcStar[k]);
        }
    }
}

TEST(SiteCurve, SiteInsideACellLiesBetweenItsNodes)
{
    const HazardData &data = RealLibrary().Data();
    // Cell with corner 26305 (near L'Aquila); points at several positions inside it.
    const GridNode *nw = data.NodeById(26305);
    const GridNode *ne = data.NodeById(26306);
    // Ids run along a row, so id + 1 is the neighbour to the east and id + GridColumns the node
    // one row south. The ids expected below (26305 and 26527) correspond to 222 columns.
    const GridNode *sw = data.NodeById(26305 + GridColumns);
    const GridNode *se = data.NodeById(26306 + GridColumns);
    ASSERT_TRUE(nw && ne && sw && se);
    const GridNode *corners[] = {nw, ne, sw, se};
    const double fractions[][2] = {{0.5, 0.5}, {0.1, 0.8}, {0.9, 0.2}, {0.3, 0.05}};
    for (const auto &f : fractions) {
        // f[0] runs from west to east and f[1] from north to south. The point is a blend of all
        // four corners with weights that sum to one, so it stays inside the cell even where its
        // sides are not exactly parallel to the axes; {0.1, 0.8} is a tenth of the way east and
        // four fifths of the way south.
        double lat = (1 - f[1]) * ((1 - f[0]) * nw->Lat + f[0] * ne->Lat) +
                     f[1] * ((1 - f[0]) * sw->Lat + f[0] * se->Lat);
        double lon = (1 - f[1]) * ((1 - f[0]) * nw->Lon + f[0] * ne->Lon) +
                     f[1] * ((1 - f[0]) * sw->Lon + f[0] * se->Lon);
        SiteCurve curve;
        ASSERT_TRUE(GridCurve(data, lat, lon, curve));
        std::array<std::int32_t, 4> ids = curve.NodeIds;
        // Sorted in a copy because the order of NodeIds is not part of what is checked.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::array<std::int32_t, 4>{26305, 26306, 26527, 26528}));
        for (int k = 0; k < ReturnPeriodCount; ++k) {
            double lo = 1e9, hi = -1e9;
            for (auto *n : corners) {
                lo = std::min(lo, n->Values.Ag[k]);
                hi = std::max(hi, n->Values.Ag[k]);
            }
            EXPECT_GE(curve.Values.Ag[k], lo);
            EXPECT_LE(curve.Values.Ag[k], hi);
        }
    }
}

// Allegato A: log(p) linear in log(TR) between tabulated periods; the
// nearest end of the range outside 30..2475 years.
TEST(SiteCurve, InterpolatesLogLogInReturnPeriodAndClampsOutsideTheRange)
{
    const GridNode &node = RealLibrary().Data().Nodes[0];
    SiteCurve curve;
    PrepareCurve(node.Values, curve);
    const auto &v = node.Values;
    // TR 300 between 201 (index 5) and 475 (index 6).
    double t = std::log(300.0 / 201.0) / std::log(475.0 / 201.0);
    CurvePoint p = CurveAt(curve, 300.0);
    // The log-log line written without logarithms: for 300 years t is about 0.400 / 0.860 = 0.466,
    // so the result is entry 5 times the ratio of entries 6 and 5 raised to 0.466.
    EXPECT_NEAR(p.Ag, v.Ag[5] * std::pow(v.Ag[6] / v.Ag[5], t), 1e-12);
    EXPECT_NEAR(p.F0, v.F0[5] * std::pow(v.F0[6] / v.F0[5], t), 1e-12);
    EXPECT_NEAR(p.TcStar, v.TcStar[5] * std::pow(v.TcStar[6] / v.TcStar[5], t), 1e-12);

    CurvePoint low = CurveAt(curve, 10.0), high = CurveAt(curve, 5000.0);
    EXPECT_EQ(low.Ag, v.Ag[0]);
    EXPECT_EQ(low.TcStar, v.TcStar[0]);
    EXPECT_EQ(high.Ag, v.Ag[8]);
    EXPECT_EQ(high.F0, v.F0[8]);
}

TEST(SiteCurve, ReturnPeriodOfAgInvertsTheCurve)
{
    SiteCurve curve;
    PrepareCurve(RealLibrary().Data().Nodes[100].Values, curve);
    for (double tr : {30.0, 45.0, 100.0, 475.0, 712.0, 2475.0}) {
        double ag = CurveAt(curve, tr).Ag;
        // The tolerance is relative, about 2.5e-6 years at 2475. The round trip has a single
        // answer only where Ag rises strictly with the return period.
        EXPECT_NEAR(ReturnPeriodOfAg(curve, ag), tr, tr * 1e-9);
    }
    // Continued past the ends, still increasing.
    EXPECT_LT(ReturnPeriodOfAg(curve, curve.Values.Ag[0] * 0.5), 30.0);
    EXPECT_GT(ReturnPeriodOfAg(curve, curve.Values.Ag[8] * 1.5), 2475.0);
    // Zero has no logarithm, so it cannot come from extending the log-log line and has its own
    // result.
    EXPECT_EQ(ReturnPeriodOfAg(curve, 0.0), 0.0);
}

TEST(SiteCurve, PointsOffTheGridAreNotInterpolated)
{
    const HazardData &data = RealLibrary().Data();
    SiteCurve curve;
    const double points[][2] = {
        {48.8566, 2.3522}, // Paris
        {47.3769, 8.5417}, // Zurich
        {39.20, 9.11},     // Cagliari: Sardinia is not on the grid
        {38.00, 17.80},    // Ionian Sea, far off the coast
        {36.80, 10.18},    // Tunis
    };
    for (const auto &p : points)
        EXPECT_FALSE(GridCurve(data, p[0], p[1], curve)) << p[0] << " " << p[1];
}

TEST(SiteCurve, GreatCircleDistance)
{
    // One degree of latitude is about 111.2 km; Rome to Milan about 477 km.
    EXPECT_NEAR(GreatCircleDistance(42.0, 12.0, 43.0, 12.0), 111195.0, 10.0);
    // Both distances fit a sphere of radius 6371 km: one degree is 6371000 * pi / 180 = 111194.9
    // m.
    EXPECT_NEAR(GreatCircleDistance(41.8927, 12.4837, 45.4668, 9.1904), 477000.0, 2000.0);
    EXPECT_EQ(GreatCircleDistance(41.0, 12.0, 41.0, 12.0), 0.0);
}

} // namespace
} // namespace hazard
