#pragma once
// Non-linear (capacity-spectrum) check of a mechanism, Circolare 2019
// §C8.7.1 / Circolare 2009 §C8A.4.2: from the capacity curve of the
// equivalent single-degree-of-freedom system the secant periods of the SLV
// and SLC checks, and the elastic demand spectra sampled around them (500
// points each) stored in the mechanism record.
//
// Spectral accelerations in g, displacements in m, periods in s;
// g = 9.806 and 2π = 6.2831855 as 32-bit values.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/MechResult.h"
#include "seismic/SeismicRecords.h"

namespace model
{
class UserDialogs;
}

namespace analysis
{

// y of the curve (x, y) at x = p, by linear interpolation after sorting the
// points by x; x and y are indexed from 1 (element 0 takes no part). p at or
// below the first x, or beyond the last, gives 0; where intervals overlap the
// last one that holds p wins.
float InterpCurve(const std::vector<float> &x, const std::vector<float> &y, float p);

// Secant period [s] of the capacity curve at displacement d [m]:
// 2π·√(d / (a·g)) with a = a*(d) (under "NTC18" 0.84 times that); 0 when
// a*(d) is not positive. aOut receives a*(d). A negative d/(a·g) has no
// period: *fault is set and the result is NaN.
float SecantPeriod(const std::vector<float> &dCurve, const std::vector<float> &aCurve, float d,
                   float &aOut, const std::string &codeEdition, bool *fault = nullptr);

// Ground demand spectrum of limit state 1 (SLV) or any other (SLC) of the
// working set around the period T: entry i belongs to the period
// i·max(3T, TF)/500, seOut[i] the elastic acceleration [g] and sdeOut[i] the
// displacement [m], 5 % damping. Under a code edition other than "NTC08" or
// "NTC18" nothing is written. Returns false at the first value that has no
// finite result (the entries before it keep their new values).
bool NonLinearCheckState(float T, float *seOut, float *sdeOut, std::int16_t limitState,
                         const seismic::SeismicDesignSet &set, const std::string &codeEdition);

// The non-linear stage of a mechanism. limitState (1 SLV, 2 SLC) selects the
// chart; the stored values of both limit states are computed in every call.
// mode 0 computes only; modes 1 and 2 (chart, export) compute the same. ds is
// the displacement of the SLV secant period (the record's DsStar); as and ts
// receive a*(ds) and the SLV secant period. Writes the period copies, TsSlc,
// AuSlc and, when a*(ds) > 0 under the Italian code, the demand blocks.
// A period or spectrum value without finite result stops the check with the
// message "Error Sismic Data" and returns false; what was written before
// keeps its new value.
bool CheckNonLinear(std::int16_t limitState, std::int16_t mode, MechResult &mech,
                    const std::vector<float> &aCurve, const std::vector<float> &dCurve, float ds,
                    float &as, float &ts, const seismic::SeismicDesignSet &set,
                    const std::string &codeEdition, model::UserDialogs &dialogs);

} // namespace analysis
