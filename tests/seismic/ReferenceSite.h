#pragma once
// The reference site of the spectrum and demand tests: ag 0.2 g, S 1.2,
// F0 2.5, TB 0.15, TC 0.45, TD 2.4 s at SLV; TE 5, TF 10 s; T1 0.3 s,
// Gamma 1.2. Every expected value of those tests is worked out on it.

#include "seismic/SeismicRecords.h"

namespace seismictest
{

inline seismic::SeismicDesignSet ReferenceSet()
{
    seismic::SeismicDesignSet d;
    d.Slv = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.45f, 2.4f, 1.2f};
    d.Sld = {63, 50, 0.25f, 0.08f, 2.4f, 0.12f, 0.36f, 1.92f, 1.5f};
    d.Slc = {5, 975, 0.32f, 0.25f, 2.45f, 0.16f, 0.48f, 2.6f, 1.15f};
    d.TE = 5.0f;
    d.TF = 10.0f;
    d.T1 = 0.3f;
    d.Gamma = 1.2f;
    return d;
}

} // namespace seismictest
