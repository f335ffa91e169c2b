/*
 * Builds a site's hazard curve from the grid nodes and reads it in both directions, from return
 * period to ag, F0 and Tc* and from ag back to return period. GridCurve finds the cell around a
 * point, blends its corners and passes the result to PrepareCurve, which stores the values beside
 * their logarithms. CurveAt and ReturnPeriodOfAg rely on those logarithms, so a curve must have
 * gone through PrepareCurve first. Nothing is kept between calls; the caller owns the curve.
 */
#include "hazard/SiteCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hazard
{

namespace
{

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadius = 6371008.8; // mean radius [m]; only ratios of distances matter here

// Log-log interpolation on segment k .. k+1; the caller picks k so that tr lies on it and passes
// lnT = ln(tr). Halfway in ln TR gives the geometric mean: 0.1 and 0.4 yield 0.2.
double Interpolate(const std::array<double, ReturnPeriodCount> &lnP,
                   const std::array<double, ReturnPeriodCount> &p,
                   const std::array<double, ReturnPeriodCount> &lnTR, int k, double lnT, double tr)
{
    // A tabulated period returns the stored value itself, because exp(log(p)) may differ from p in
    // the last digits.
    if (tr == TabulatedReturnPeriods[k])
        return p[k];
    if (tr == TabulatedReturnPeriods[k + 1])
        return p[k + 1];
    double t = (lnT - lnTR[k]) / (lnTR[k + 1] - lnTR[k]);
    return std::exp(lnP[k] + t * (lnP[k + 1] - lnP[k]));
}

// Local plane around (lat0, lon0): x east, y north, both in degrees of latitude.
struct PlanePoint {
    double X, Y;
};

// Longitude differences shrink by the cosine of the latitude, so both axes share one scale.
PlanePoint ToPlane(double lat, double lon, double lat0, double lon0, double cosLat0)
{
    return {(lon - lon0) * cosLat0, lat - lat0};
}

// Twice the signed area of triangle a, b, p: positive when p is left of the direction a to b, zero
// on the line.
double Cross(PlanePoint a, PlanePoint b, PlanePoint p)
{
    return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

// True when p lies inside the convex quadrilateral q (either winding) or on
// its border.
bool InsideQuad(const std::array<PlanePoint, 4> &q, PlanePoint p)
{
    // Cross products this close to zero count for neither side, so rounding cannot push a border
    // point out of both adjoining cells.
    constexpr double eps = 1e-12;
    bool anyPos = false, anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        double c = Cross(q[i], q[(i + 1) % 4], p);
        if (c > eps)
            anyPos = true;
        if (c < -eps)
            anyNeg = true;
    }
    return !(anyPos && anyNeg);
}

} // namespace

// Values must be above zero, since their logarithms feed the interpolation. NodeIds is not touched
// here.
void PrepareCurve(const HazardValues &values, SiteCurve &curve)
{
    curve.Values = values;
    for (int k = 0; k < ReturnPeriodCount; ++k) {
        curve.LnTR[k] = std::log(TabulatedReturnPeriods[k]);
        curve.LnAg[k] = std::log(values.Ag[k]);
        curve.LnF0[k] = std::log(values.F0[k]);
        curve.LnTc[k] = std::log(values.TcStar[k]);
    }
}

// Outside the table the end values are held, unlike in ReturnPeriodOfAg, which extrapolates.
CurvePoint CurveAt(const SiteCurve &curve, double tr)
{
    constexpr int last = ReturnPeriodCount - 1;
    if (!(tr > TabulatedReturnPeriods[0])) // also NaN
        return {curve.Values.Ag[0], curve.Values.F0[0], curve.Values.TcStar[0]};
    if (tr >= TabulatedReturnPeriods[last])
        return {curve.Values.Ag[last], curve.Values.F0[last], curve.Values.TcStar[last]};
    int k = 0;
    // Stopping at last - 1 keeps k + 1 a valid index.
    while (k < last - 1 && tr > TabulatedReturnPeriods[k + 1])
        ++k;
    double lnT = std::log(tr);
    return {Interpolate(curve.LnAg, curve.Values.Ag, curve.LnTR, k, lnT, tr),
            Interpolate(curve.LnF0, curve.Values.F0, curve.LnTR, k, lnT, tr),
            Interpolate(curve.LnTc, curve.Values.TcStar, curve.LnTR, k, lnT, tr)};
}

// Inverse of the ag curve, which is expected to rise with the return period. Zero, negative or NaN
// ag gives 0; an ag below the first value makes t negative and so yields a period shorter than the
// first tabulated one.
double ReturnPeriodOfAg(const SiteCurve &curve, double ag)
{
    constexpr int last = ReturnPeriodCount - 1;
    if (!(ag > 0.0))
        return 0.0;
    const auto &a = curve.Values.Ag;
    int k = 0; // segment k .. k+1, the end segments continued outwards
    if (ag >= a[last])
        k = last - 1;
    else
        while (k < last - 1 && ag > a[k + 1])
            ++k;
    if (ag == a[k])
        return TabulatedReturnPeriods[k];
    if (ag == a[k + 1])
        return TabulatedReturnPeriods[k + 1];
    double t = (std::log(ag) - curve.LnAg[k]) / (curve.LnAg[k + 1] - curve.LnAg[k]);
    return std::exp(curve.LnTR[k] + t * (curve.LnTR[k + 1] - curve.LnTR[k]));
}

// Haversine formula: degrees in, metres out.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2)
{
    const double rad = kPi / 180.0;
    double p1 = lat1 * rad, p2 = lat2 * rad;
    double dp = (lat2 - lat1) * rad, dl = (lon2 - lon1) * rad;
    double h = std::sin(dp / 2) * std::sin(dp / 2) +
               std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    // Rounding can lift the root just above 1, where asin would return NaN.
    return 2.0 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

// Returns false, with curve unchanged, when no complete cell holds the point.
bool GridCurve(const HazardData &data, double lat, double lon, SiteCurve &curve)
{
    if (!data.GridLoaded || data.Nodes.empty() || !std::isfinite(lat) || !std::isfinite(lon))
        return false;
    const double cosLat0 = std::cos(lat * kPi / 180.0);

    // The few nearest nodes: a point inside a cell of this nearly square
    // mesh always has one of the cell's corners among them.
    constexpr int kNearest = 4;
    // Kept sorted by squared distance, so the last entry is the one to beat; index -1 marks slots
    // left empty when there are fewer than four nodes.
    std::array<std::pair<double, std::int32_t>, kNearest> nearest;
    nearest.fill({std::numeric_limits<double>::infinity(), -1});
    for (std::size_t i = 0; i < data.Nodes.size(); ++i) {
        const auto &n = data.Nodes[i];
        double dx = (n.Lon - lon) * cosLat0, dy = n.Lat - lat;
        double d2 = dx * dx + dy * dy;
        if (d2 < nearest[kNearest - 1].first) {
            nearest[kNearest - 1] = {d2, static_cast<std::int32_t>(i)};
            std::sort(nearest.begin(), nearest.end());
        }
    }
    const PlanePoint site{0.0, 0.0};
    for (const auto &[d2, index] : nearest) {
        if (index < 0)
            continue;
        const std::int32_t id = data.Nodes[static_cast<std::size_t>(index)].Id;
        // A node id is row * GridColumns + column. The node can be a corner of four cells, and the
        // offsets -1 and 0 step through their NW corners.
        const std::int32_t row = id / GridColumns, col = id % GridColumns;
        for (int dr = -1; dr <= 0; ++dr) {
            for (int dc = -1; dc <= 0; ++dc) {
                const std::int32_t r = row + dr, c = col + dc;
                // Without the column check, c + 1 would wrap to the first node of the next row.
                if (r < 0 || c < 0 || c + 1 >= GridColumns)
                    continue;
                // Corners in ring order: NW, NE, SE, SW.
                const std::array<std::int32_t, 4> ids = {
                    r * GridColumns + c, r * GridColumns + c + 1, (r + 1) * GridColumns + c + 1,
                    (r + 1) * GridColumns + c};
                std::array<const GridNode *, 4> nodes{};
                bool complete = true;
                for (int j = 0; j < 4; ++j) {
                    nodes[j] = data.NodeById(ids[j]);
                    if (!nodes[j])
                        complete = false;
                }
                if (!complete)
                    continue;
                std::array<PlanePoint, 4> quad;
                for (int j = 0; j < 4; ++j)
                    quad[j] = ToPlane(nodes[j]->Lat, nodes[j]->Lon, lat, lon, cosLat0);
                if (!InsideQuad(quad, site))
                    continue;

                // Inverse-distance weights; a site on a node takes its values.
                HazardValues v;
                curve.NodeIds = ids;
                std::array<double, 4> dist;
                for (int j = 0; j < 4; ++j)
                    dist[j] = GreatCircleDistance(lat, lon, nodes[j]->Lat, nodes[j]->Lon);
                // Must come before the weighting, where a zero distance would give infinity /
                // infinity, hence NaN.
                for (int j = 0; j < 4; ++j) {
                    if (dist[j] < 1e-3) { // within a millimetre
                        PrepareCurve(nodes[j]->Values, curve);
                        return true;
                    }
                }
                // Distances of 1000, 2000, 2000 and 2000 m give weights 0.001 and three times
                // 0.0005, sum 0.0025: the nearest corner counts 40 %, the others 20 % each.
                double sumW = 0.0;
                for (int j = 0; j < 4; ++j)
                    sumW += 1.0 / dist[j];
                for (int k = 0; k < ReturnPeriodCount; ++k) {
                    double ag = 0, f0 = 0, tc = 0;
                    for (int j = 0; j < 4; ++j) {
                        ag += nodes[j]->Values.Ag[k] / dist[j];
                        f0 += nodes[j]->Values.F0[k] / dist[j];
                        tc += nodes[j]->Values.TcStar[k] / dist[j];
                    }
                    v.Ag[k] = ag / sumW;
                    v.F0[k] = f0 / sumW;
                    v.TcStar[k] = tc / sumW;
                }
                PrepareCurve(v, curve);
                return true;
            }
        }
    }
    return false;
}

} // namespace hazard
