#pragma once
// A confirmed NTC seismic input for the tests that run the analysis from
// the main window.

#include "hazard/HazardLibrary.h"
#include "hazard/SiteFields.h"
#include "pga/HazardCurve.h"
#include "seismic/SeismicSync.h"
#include "ui/AppState.h"

#include <gtest/gtest.h>

namespace testsupport
{

// What the NTC seismic window does when the user confirms a site (L'Aquila,
// on the grid), use class II, subsoil B, topography T1, q 2 (SLV) and 1
// (SLD) and a typed period of 0.2 s: the library recomputes the working
// block, the block becomes the confirmed input and the site hazard curve
// is rebuilt.
inline void ConfirmSeismicInput(ui::AppState &s)
{
    seismic::NtcSeismicBlock &work = s.Seismic.NtcInputWork;
    const model::WallModel &wall = s.Wall;
    ASSERT_GT(wall.PanelCount, 0);
    const model::StoreyPanel &top = wall.StoreyPanels[wall.PanelCount - 1];
    work.StoreyCount = wall.PanelCount;
    work.BuildingHeight = top.BaseZ + top.Height; // m
    work.GammaAuto = 1;
    work.Gamma = 3.0f * work.StoreyCount / (2.0f * work.StoreyCount + 1.0f);
    work.UseClass = 2;
    work.SoilCategory = 2;
    work.TopoCategory = 1;
    work.VN = 50.0f;
    work.QSlv = 2.0f;
    work.QSld = 1.0f;
    work.XiSld = 5.0f;
    work.T1Auto = 0;
    work.TE = 5.0f;  // s, subsoil B
    work.TF = 10.0f; // s
    hazard::SiteLocation site;
    site.Kind = hazard::fields::KindGrid;
    site.LatMicro = 42350000;
    site.LonMicro = 13400000;
    hazard::WriteSiteLocation(work.Hazard, site);
    work.Hazard.SetVN(50.0);
    work.Hazard.SetCU(1.0);
    for (int ls = 0; ls < 4; ++ls)
        work.Hazard.SetPVR(ls, hazard::StandardPVR[static_cast<std::size_t>(ls)]);
    ASSERT_EQ(hazard::_HazardSite_Update(work.Hazard, work.SoilCategory - 1, work.TopoCategory - 1),
              hazard::HazardStatus::Ok);
    seismic::CopyHazardParams(s.Seismic); // the window's SLV and SLD rows
    work.T1 = 0.2f;                       // s
    s.Seismic.NtcInput = work;
    s.Seismic.NtcActive = -1;
    ASSERT_EQ(pga::HazardCurve(s.Seismic.NtcInputWork, s.HazardCurve), hazard::HazardStatus::Ok);
}

} // namespace testsupport
