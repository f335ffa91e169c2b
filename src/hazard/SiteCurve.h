#pragma once
// The hazard of one site: ag, F0 and Tc* at the nine tabulated return
// periods, found once per site, and the code's interpolation in return period.
//
// Site values (NTC 2008 Allegato A):
//  - on the grid: the four nodes of the grid cell holding the site, weighted
//    by the inverse of their great-circle distance to the site,
//    p = sum(p_i / d_i) / sum(1 / d_i) (Allegato A, eq. 2); a site on a node
//    takes that node's values exactly;
//  - on an island of Allegato B Tabella 2: the group's constant values.
// Between tabulated return periods, log(p) is linear in log(TR) (Allegato A,
// eq. 3). Outside the tabulated range 30..2475 years nothing is extrapolated:
// the values of the nearest end of the range are used.

#include "hazard/HazardData.h"

#include <array>
#include <cstdint>

namespace hazard
{

struct SiteCurve {
    HazardValues Values; // the site's values at the tabulated return periods
    // Natural logarithms of the above and of the return periods, for the
    // log-log interpolation without recomputing them on every call.
    std::array<double, ReturnPeriodCount> LnTR{}, LnAg{}, LnF0{}, LnTc{};
    std::array<std::int32_t, 4> NodeIds{}; // the cell's corners, 0 for an island
};

// Fills the logarithms from `values`.
void PrepareCurve(const HazardValues &values, SiteCurve &curve);

struct CurvePoint {
    double Ag = 0.0, F0 = 0.0, TcStar = 0.0;
};

// ag, F0, Tc* at return period `tr` [years] (clamped to 30..2475).
CurvePoint CurveAt(const SiteCurve &curve, double tr);

// Return period [years] at which the site's ag equals `ag` [g]: the inverse of
// the log-log curve, continued past both ends of the table along the log-log
// line of the end segment. Used only to give a scaled action its return
// period; 0 for ag <= 0.
double ReturnPeriodOfAg(const SiteCurve &curve, double ag);

// Great-circle distance [m] between two points given in decimal degrees.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2);

// Finds the grid cell holding (lat, lon) and fills `curve` by inverse-distance
// weighting of its four nodes. Returns false when the point lies in no cell
// whose four nodes exist (outside the grid).
bool GridCurve(const HazardData &data, double lat, double lon, SiteCurve &curve);

} // namespace hazard
