#pragma once
// The 23-point design-spectrum curves of SLV and SLD that the seismic
// windows and the report draw: Se(T) / q through the plateau, the 1/T branch
// and the 1/T^2 branch (NTC 2018 §3.2.3.5, the elastic spectrum with
// eta = 1/q). Periods in s, values in g.

#include "seismic/SeismicRecords.h"

namespace seismic
{

// From SlvSet, SldSet, QSlv, QSld and TF of NtcInputWork into the four
// DesignCurve* arrays. A q of 0 becomes 2 (SLV) or 1 (SLD) and a TF of 0
// becomes 10 s, written back into NtcInputWork. When TD equals TC for
// either state the build stops after point 2 (points 3..22 stay 0) and
// returns false: nothing is to be drawn and RslMode keeps its value.
// Otherwise sets RslMode to 5 and returns true: the caller draws the curves.
bool BuildSpectrumPoints(SeismicState &state);

// The same from the working set (Design.Slv, Design.Sld, QSlv, QSld, TF),
// zero values replaced in the working set; no early stop. Sets RslMode 5.
void BuildSpectrumPoints2(SeismicState &state);

} // namespace seismic
