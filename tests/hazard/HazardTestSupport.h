#pragma once
// Shared by the hazard tests: the real data files, loaded once.

#include "hazard/HazardLibrary.h"
#include "hazard/SiteFields.h"
#include "seismic/SeismicRecords.h"

namespace hazard::test
{

inline const HazardLibrary &RealLibrary()
{
    static HazardLibrary *library = [] {
        auto *lib = new HazardLibrary;
        lib->Load(VELTORA_HAZARD_SOURCE_DIR);
        return lib;
    }();
    return *library;
}

// NTC input of a site inside the grid (L'Aquila), soil B, topography T1,
// with the standard probabilities of exceedance; the rows are not computed.
inline seismic::NtcSeismicBlock GridSiteBlock()
{
    seismic::NtcSeismicBlock b;
    b.SoilCategory = 2;
    b.TopoCategory = 1;
    SiteLocation site;
    site.Kind = fields::KindGrid;
    site.LatMicro = 42350000;
    site.LonMicro = 13400000;
    WriteSiteLocation(b.Hazard, site);
    for (int ls = 0; ls < 4; ++ls)
        b.Hazard.SetPVR(ls, StandardPVR[ls]);
    return b;
}

} // namespace hazard::test
