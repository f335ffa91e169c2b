#pragma once
// A whole analysis state built in code for the analysis tests, the end-to-end
// tests and the benchmark: storeys, roof, masonry archive, seismic input.

#include "analysis/AnalysisContext.h"
#include "hazard/HazardLibrary.h"
#include "hazard/SiteFields.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <cmath>
#include <string>
#include <vector>

namespace analysis_test
{

// Records every progress line, in order, by the name of its entry.
class ProgressLog : public analysis::ProgressSink
{
  public:
    std::vector<std::string> Lines;
    void Show() override { Lines.push_back("Show"); }
    void Preproc() override { Lines.push_back("Preproc"); }
    void VerRib() override { Lines.push_back("VerRib"); }
    void VerRibTimp() override { Lines.push_back("VerRibTimp"); }
    void VerTruss() override { Lines.push_back("VerTruss"); }
    void VerEsp1() override { Lines.push_back("VerEsp1"); }
    void VerEsp2() override { Lines.push_back("VerEsp2"); }
    void EndAnalisi() override { Lines.push_back("EndAnalisi"); }
    void EndAnalisiFail() override { Lines.push_back("EndAnalisiFail"); }
};

struct Project {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    seismic::SeismicState Seismic;
    model::AnalysisOptions Options;
    texts::UiTexts Texts;
    analysis::AnalysisState State;
    model::ScriptedDialogs Dialogs;
    ProgressLog Progress;

    analysis::AnalysisContext Context()
    {
        return {Wall, Archives, Session, Seismic, Options, Texts, State, Progress, Dialogs};
    }
};

// Masonry record Id 1 (solid brick, lime mortar): fm 2400 kN/m², τ0 60 kN/m²,
// 18 kN/m³, γM 2, FC 1.35 → Fcd 888.9, Fvd 22.22 kN/m².
inline model::MasonryMaterial BrickMasonry()
{
    model::MasonryMaterial m;
    m.Id = 1;
    m.Name = "Muratura in mattoni pieni e malta di calce";
    m.FMin = 2400;
    m.FMax = 4000;
    m.Tau0Min = 60;
    m.Tau0Max = 92;
    m.Tau0Mean = 76;
    m.Tau0Used = 60;
    m.UnitWeight = 18;
    m.GammaM = 2;
    m.ConfidenceFactor = 1.35f;
    m.CorrectionFactor = 1;
    m.KnowledgeLevel = 0;
    return m;
}

inline void SetMasonryArchive(Project &p, const model::MasonryMaterial &m)
{
    p.Archives.MasonryArchive = {m, model::MasonryMaterial{}};
    p.Archives.MasonryArchiveCount = 1;
}

// An NTC 2018 site on soil B, topography T1, VN 50 years, class II, at a
// point of the hazard grid (L'Aquila), so that the PGA searches can scale its
// action; its rows are rounded values of that site.
inline void SetNtcSite(Project &p)
{
    seismic::NtcSeismicBlock &n = p.Seismic.NtcInput;
    hazard::SiteLocation site;
    site.Kind = hazard::fields::KindGrid;
    site.LatMicro = 42350000;
    site.LonMicro = 13400000;
    hazard::WriteSiteLocation(n.Hazard, site);
    struct Row {
        double Pvr, Tr, Ag, F0, TcStar, S, Cc;
    };
    const Row rows[4] = {{81, 30, 0.079, 2.42, 0.27, 1.2, 1.44},
                         {63, 50, 0.104, 2.33, 0.28, 1.2, 1.43},
                         {10, 475, 0.261, 2.36, 0.35, 1.14, 1.36},
                         {5, 975, 0.334, 2.41, 0.37, 1.08, 1.34}};
    for (int ls = 0; ls < 4; ++ls) {
        const Row &r = rows[ls];
        const double tc = r.Cc * r.TcStar;
        n.Hazard.SetPVR(ls, r.Pvr);
        n.Hazard.SetTR(ls, r.Tr);
        n.Hazard.SetAg(ls, r.Ag);
        n.Hazard.SetF0(ls, r.F0);
        n.Hazard.SetTcStar(ls, r.TcStar);
        n.Hazard.SetTB(ls, tc / 3);
        n.Hazard.SetTC(ls, tc);
        n.Hazard.SetTD(ls, 4 * r.Ag + 1.6);
        n.Hazard.SetS(ls, r.S);
    }
    n.Hazard.SetVN(50);
    n.Hazard.SetCU(1);
    n.Hazard.SetVR(50);
    n.SlvSet.S = 1.14f;
    n.SldSet.S = 1.2f;
    n.VN = 50;
    n.UseClass = 2;
    n.SoilCategory = 2;
    n.TopoCategory = 1;
    n.QSlv = 2;
    n.QSld = 1.5f;
    n.XiSld = 10 * 1.5f * 1.5f - 5;
    n.XiSlv = 10 * 2 * 2 - 5;
    n.TE = 5;
    n.TF = 10;
    p.Seismic.NtcActive = -1;
}

// The site of the Italian input recomputed by the program's hazard library
// for its subsoil and topographic categories (VN 50, class II, the standard
// probabilities), as the NTC 2018 window confirms it: the rows are then
// those of the PGA searches' step at 100 %. TE follows the subsoil. False
// when the library cannot place the site.
inline bool RecomputeNtcSite(Project &p)
{
    seismic::NtcSeismicBlock &n = p.Seismic.NtcInput;
    for (int ls = 0; ls < 4; ++ls)
        n.Hazard.SetPVR(ls, hazard::StandardPVR[static_cast<std::size_t>(ls)]);
    n.Hazard.SetPercentMode(0);
    n.Hazard.SetActionPercent(100);
    if (hazard::ProgramLibrary().Update(n.Hazard, n.SoilCategory - 1, n.TopoCategory - 1) !=
        hazard::HazardStatus::Ok)
        return false;
    n.SlvSet.S = static_cast<float>(n.Hazard.S(seismic::StateSlv));
    n.SldSet.S = static_cast<float>(n.Hazard.S(seismic::StateSld));
    n.TE = seismic::NtcSoilTE(n.SoilCategory - 1);
    return true;
}

// A Eurocode 8 input (ground type B, importance class II, agR 0.25 g) whose
// per-state spectra are entered by hand, confirmed in place of the Italian
// one; the building data are those of the Italian input.
inline void SetEc8Site(Project &p)
{
    seismic::Ec8SeismicBlock &e = p.Seismic.Ec8Input;
    e.Zone = 2;
    e.SoilCategory = 2;
    e.ImportanceClass = 2;
    e.SpectrumType = 1;
    e.ImportanceFactor = 1;
    e.AgR = 0.25f;
    e.FactorV = 0.4f;
    e.F0 = 2.5f;
    e.BuildingHeight = p.Seismic.NtcInput.BuildingHeight;
    e.HeightByUser = p.Seismic.NtcInput.HeightByUser;
    e.StoreyCount = p.Seismic.NtcInput.StoreyCount;
    e.Gamma = p.Seismic.NtcInput.Gamma;
    e.T1 = p.Seismic.NtcInput.T1;
    e.QSlv = 2;
    e.TE = 4.5f;
    e.TF = 10;
    e.LimitStateSpectra = 1;
    e.StateOverride = 1;
    const float ag[4] = {0.06f, 0.1f, 0.25f, 0.32f};
    for (int ls = 0; ls < 4; ++ls) {
        e.StateAg[ls] = ag[ls];
        e.StateS[ls] = 1.2f;
        e.StateF0[ls] = 2.5f;
        e.StateTB[ls] = 0.15f;
        e.StateTC[ls] = 0.5f;
        e.StateTD[ls] = 2;
    }
    e.S = 1.2f;
    e.TB = 0.15f;
    e.TC = 0.5f;
    e.TD = 2;
    p.Seismic.NtcActive = 0;
    p.Seismic.Ec8Active = -1;
}

// Sets the building height, period and participation factor from the storeys.
inline void SetBuildingFromWall(Project &p)
{
    seismic::NtcSeismicBlock &n = p.Seismic.NtcInput;
    const model::WallModel &w = p.Wall;
    float h = w.StoreyPanels[w.PanelCount].BaseZ;
    if (w.RoofKind == 2)
        h += w.GablePanel.Height;
    n.BuildingHeight = h;
    // Up to a gable's ridge, as "Calcola H" answered Yes measures it: the
    // user's height, which the analysis keeps.
    n.HeightByUser = w.RoofKind == 2;
    n.StoreyCount = w.PanelCount;
    n.T1 = 0.05f * std::pow(h, 0.75f);
    n.Gamma = 3.0f * w.PanelCount / (2.0f * w.PanelCount + 1.0f);
}

// A storey panel on top of the others (bottom-up), masonry record 1; the top
// sentinel follows it.
inline model::StoreyPanel &AddStorey(Project &p, float height, float width, float thickness)
{
    model::WallModel &w = p.Wall;
    const float base = w.PanelCount > 0 ? w.StoreyPanels[w.PanelCount - 1].BaseZ +
                                              w.StoreyPanels[w.PanelCount - 1].Height
                                        : 0.0f;
    model::StoreyPanel s;
    s.Height = height;
    s.Width = width;
    s.Thickness = thickness;
    s.BaseZ = base;
    s.MasonryId = 1;
    w.StoreyPanels.resize(static_cast<std::size_t>(w.PanelCount) + 1);
    w.StoreyPanels[w.PanelCount] = s;
    ++w.PanelCount;
    model::StoreyPanel top;
    top.BaseZ = base + height;
    top.Thickness = thickness;
    w.StoreyPanels.push_back(top);
    return w.StoreyPanels[w.PanelCount - 1];
}

inline model::OpeningRecord Opening(float x, float sill, float width, float height)
{
    model::OpeningRecord o;
    o.X = x;
    o.SillHeight = sill;
    o.Width = width;
    o.Height = height;
    return o;
}

inline void AddOpening(model::StoreyPanel &s, const model::OpeningRecord &o)
{
    s.Openings.push_back(o);
    s.OpeningCount = static_cast<std::int16_t>(s.Openings.size());
}

// An existing tie-rod, 20 mm bar, 200 mm square plate, steel S235.
inline model::TieRecord ExistingTie(float x, float y, std::int16_t kind = 0)
{
    model::TieRecord t;
    t.Id = 1;
    t.TieKind = kind;
    t.Pretension = 5;
    t.Diameter = 20;
    t.Length = 800;
    t.PlateHeight = 200;
    t.PlateBase = 200;
    t.PlateThickness = 20;
    t.SteelStrength = 235000.0f / 1.05f;
    t.SteelModulus = 2.1e8f;
    t.UltimateStrain = 0.05f;
    t.PlateStrength = 235000;
    t.X = x;
    t.Y = y;
    return t;
}

inline void AddTie(model::StoreyPanel &s, const model::TieRecord &t)
{
    s.Ties.push_back(t);
    s.TieCount = static_cast<std::int16_t>(s.Ties.size());
}

// A side-wall wedge at x along the facade, 45° from a 1 m lower base.
inline model::SideWallRecord SideWall(float x, float height, float thickness)
{
    model::SideWallRecord w;
    w.X = x;
    w.Height = height;
    w.LowerBase = 1.0f;
    w.Angle = 45;
    w.UpperBase = 1.0f + height;
    w.Thickness = thickness;
    w.HalfFloorLength = 2.0f;
    w.Slab.QuasiPermanentLoad = 4.5f;
    return w;
}

inline void AddSideWall(model::StoreyPanel &s, const model::SideWallRecord &w)
{
    s.SideWalls.push_back(w);
    s.SideWallCount = static_cast<std::int16_t>(s.SideWalls.size());
}

// A floor at the top of the storey: 4.5 kN/m² quasi-permanent, 2.5 m half span.
inline void SetFloor(model::StoreyPanel &s, float q = 4.5f, float halfSpan = 2.5f)
{
    s.Slab.Id = 1;
    s.Slab.QuasiPermanentLoad = q;
    s.HalfFloorLength = halfSpan;
    s.SlabEccentricity = 0.1f;
}

// Gable on the top storey: ridge at mid-width, timber roof 2 kN/m².
inline void SetGable(Project &p, float height)
{
    model::WallModel &w = p.Wall;
    const model::StoreyPanel &top = w.StoreyPanels[w.PanelCount - 1];
    w.RoofKind = 2;
    model::StoreyPanel &g = w.GablePanel;
    g = model::StoreyPanel{};
    g.ShapeKind = 2;
    g.Height = height;
    g.Width = top.Width;
    g.Thickness = top.Thickness;
    g.BaseZ = top.BaseZ + top.Height;
    g.RidgePosition = top.Width / 2;
    g.OrthogonalOffset = top.OrthogonalOffset;
    g.Slab.QuasiPermanentLoad = 2.0f;
    g.HalfFloorLength = 2.0f;
    g.MasonryId = top.MasonryId;
}

// A one-storey wall on the NTC 2018 site, in Italian.
inline void BasicProject(Project &p, float height = 3, float width = 5, float thickness = 0.5f)
{
    SetMasonryArchive(p, BrickMasonry());
    p.Session.CodeEdition = "NTC18";
    p.Session.UiLanguage = "ITA";
    texts::LoadUiTexts(p.Texts, "ITA", "NTC18");
    AddStorey(p, height, width, thickness);
    SetNtcSite(p);
    SetBuildingFromWall(p);
}

// Five storeys with windows and doors, floors, two side walls on the lower
// three storeys, ties under the upper floors and a gable: the realistic wall
// of the end-to-end tests and of the benchmark.
inline void FiveStoreyProject(Project &p)
{
    SetMasonryArchive(p, BrickMasonry());
    p.Session.CodeEdition = "NTC18";
    p.Session.UiLanguage = "ITA";
    texts::LoadUiTexts(p.Texts, "ITA", "NTC18");
    const float heights[5] = {3.6f, 3.3f, 3.2f, 3.1f, 3.0f};
    const float thick[5] = {0.6f, 0.55f, 0.5f, 0.45f, 0.4f};
    for (int i = 0; i < 5; ++i) {
        model::StoreyPanel &s = AddStorey(p, heights[i], 9.0f, thick[i]);
        if (i == 0) {
            AddOpening(s, Opening(1.0f, 0.0f, 1.2f, 2.4f)); // door
            AddOpening(s, Opening(4.0f, 0.9f, 1.2f, 1.6f));
        } else {
            AddOpening(s, Opening(1.2f, 0.9f, 1.1f, 1.5f));
            AddOpening(s, Opening(4.0f, 0.9f, 1.1f, 1.5f));
        }
        AddOpening(s, Opening(6.8f, 0.9f, 1.1f, 1.5f));
        SetFloor(s);
        s.DistributedLoad = i == 4 ? 0.0f : 1.0f;
        s.LoadEccentricity = 0.05f;
        s.Bidirectionality = 20;
        if (i < 3) {
            AddSideWall(s, SideWall(0.0f, heights[i], 0.45f));
            AddSideWall(s, SideWall(9.0f, heights[i], 0.45f));
        }
        if (i >= 2) {
            AddTie(s, ExistingTie(2.5f, heights[i] - 0.3f));
            AddTie(s, ExistingTie(6.5f, heights[i] - 0.3f));
        }
    }
    SetGable(p, 2.0f);
    SetNtcSite(p);
    SetBuildingFromWall(p);
}

// Puts every opening, tie-rod and floor type the model uses into the
// archives, with identifiers from 1, and links the model to them, as a
// project built in the program always is; side walls take their panel's
// floor, as the project file keeps them. Call before saving a project.
inline void LinkArchives(Project &p)
{
    model::ArchiveSet &a = p.Archives;
    std::vector<model::OpeningType> openings;
    std::vector<model::TieType> ties;
    std::vector<model::SlabType> slabs;
    auto slabId = [&](model::SlabType &s) {
        s.G1k = s.QuasiPermanentLoad;
        s.G2k = s.Qk = s.Psi2 = 0;
        for (const auto &k : slabs)
            if (k.QuasiPermanentLoad == s.QuasiPermanentLoad)
                return s.Id = k.Id;
        s.Id = static_cast<std::int16_t>(slabs.size() + 1);
        s.Name = "Solaio " + std::to_string(s.Id);
        slabs.push_back(s);
        return s.Id;
    };
    auto openingId = [&](model::OpeningRecord &o) {
        for (const auto &k : openings)
            if (k.Width == o.Width && k.Height == o.Height && k.SillHeight == o.SillHeight &&
                k.Kind == o.Kind)
                return o.Id = k.Id;
        o.Id = static_cast<std::int16_t>(openings.size() + 1);
        o.Name = "Apertura " + std::to_string(o.Id);
        openings.push_back(static_cast<const model::OpeningType &>(o));
        return o.Id;
    };
    auto tieId = [&](model::TieRecord &t) {
        for (const auto &k : ties)
            if (k.TieKind == t.TieKind && k.Diameter == t.Diameter && k.PlateBase == t.PlateBase &&
                k.Pretension == t.Pretension && k.Length == t.Length)
                return t.Id = k.Id;
        t.Id = static_cast<std::int16_t>(ties.size() + 1);
        t.Name = "Tirante " + std::to_string(t.Id);
        ties.push_back(static_cast<const model::TieType &>(t));
        return t.Id;
    };
    auto panel = [&](model::StoreyPanel &s) {
        slabId(s.Slab);
        for (auto &o : s.Openings)
            openingId(o);
        for (auto &t : s.Ties)
            tieId(t);
        for (auto &w : s.SideWalls) {
            w.Slab = s.Slab;
            w.HalfFloorLength = s.HalfFloorLength;
            w.Height = s.Height;
        }
    };
    for (int i = 0; i < p.Wall.PanelCount; ++i)
        panel(p.Wall.StoreyPanels[i]);
    panel(p.Wall.GablePanel);
    a.OpeningArchive = openings;
    a.OpeningArchive.push_back(model::OpeningType{});
    a.OpeningArchiveCount = static_cast<std::int16_t>(openings.size());
    a.TieArchive = ties;
    a.TieArchive.push_back(model::TieType{});
    a.TieArchiveCount = static_cast<std::int16_t>(ties.size());
    a.SlabArchive = slabs;
    a.SlabArchive.push_back(model::SlabType{});
    a.SlabArchiveCount = static_cast<std::int16_t>(slabs.size());
}

} // namespace analysis_test
