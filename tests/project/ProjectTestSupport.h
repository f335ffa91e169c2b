/*
 * Builds projects in memory that tests can alter, serialise and compare byte for byte.
 * Constructing a TestProject loads the texts and archives; BuildSample then copies archive records
 * into the wall and fills the options and seismic inputs, so it relies on those archives being
 * loaded. Tests edit the members directly, and Bytes() sees the edits because State works on the
 * same objects. ReadBytes and WriteBytes carry whole files from and to disk without line-end
 * translation.
 */
#pragma once
// A whole project state owned by the test, with scripted dialogs, English
// texts and the archives of the program's data folder.

#include "model/ArchiveFiles.h"
#include "project/ProjectState.h"
#include "project/ProjectWriter.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace projecttest
{

struct TestProject {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    model::AnalysisOptions Options;
    seismic::SeismicState Seismic;
    analysis::AnalysisState Analysis;
    texts::UiTexts Texts;
    model::ScriptedDialogs Dialogs;
    // Bound to the members above: reading a project through State fills Wall, Archives and the
    // rest. It stays declared after them because members are initialised in declaration order.
    project::ProjectState State{Wall,     Archives, Session, Options, Seismic,
                                Analysis, Texts,    Dialogs, {},      {}};

    TestProject()
    {
        // Set before LoadArchives, which receives the session.
        Session.UiLanguage = "ENG";
        Session.ProgramFolder = VELTORA_BIN_DIR;
        texts::LoadUiTexts(Texts, "ENG", "NTC18");
        model::LoadArchives(Archives, Session, Dialogs);
    }
    std::string Bytes() const { return project::ProjectFileBytes(project::ContentOf(State)); }
};

// A model with every section filled: two storey panels with openings, ties
// and side walls, a gable with two ties, confirmed NTC input with a site
// record, local-response spectra and non-default options.
inline void BuildSample(TestProject &p)
{
    using namespace model;
    WallModel &w = p.Wall;
    w.PanelCount = 2;
    // One entry more than PanelCount: the last is a sentinel that carries only the top level of
    // the wall.
    w.StoreyPanels.assign(3, StoreyPanel{});
    for (int i = 0; i < 2; ++i) {
        StoreyPanel &s = w.StoreyPanels[i];
        s.Height = 3.2f - 0.4f * i;
        s.Width = 6.0f;
        s.Thickness = 0.45f - 0.05f * i;
        s.BaseZ = i == 0 ? 0.0f : 3.2f;
        s.CoplanarOffset = 0.1f * i;
        s.OrthogonalOffset = 0.05f * i;
        s.Slab = p.Archives.SlabArchive[1];
        s.MasonryId = p.Archives.MasonryArchive[2].Id;
        s.Masonry = p.Archives.MasonryArchive[2];
        s.HalfFloorLength = 2.5f;
        s.SlabDepth = 0.3f;
        s.SlabEccentricity = 0.12f;
        s.SlabDirection = static_cast<std::int16_t>(i);
        s.RingBeam = i == 0 ? True : False;
        s.DistributedLoad = 4.5f;
        s.LoadEccentricity = -0.05f;
        s.LoadContribution = 1;
        s.Bidirectionality = 30.0f;
        // Each count must equal the length of its list, or the save is refused.
        s.OpeningCount = 2;
        for (int k = 0; k < 2; ++k) {
            OpeningRecord o;
            // The cast assigns only the archive part of the record; the position is set
            // separately, at 1.0 and 3.5.
            static_cast<OpeningType &>(o) = p.Archives.OpeningArchive[k + 1];
            o.X = 1.0f + 2.5f * k;
            s.Openings.push_back(o);
        }
        s.TieCount = 1;
        TieRecord t;
        static_cast<TieType &>(t) = p.Archives.TieArchive[0];
        t.X = 3.0f;
        t.Y = 2.9f;
        s.Ties.push_back(t);
        // 0 marks the side-wall thrust as given, so the lower panel's 12.5 is written as -12.500;
        // 1 marks it as computed.
        s.ComputeThrust = i == 0 ? 0.0f : 1.0f;
        s.WedgeHeight = 2.0f;
        s.Confined = True;
        s.SideWallCount = 2;
        for (int k = 0; k < 2; ++k) {
            SideWallRecord sw;
            sw.X = 6.0f * k;
            sw.LowerBase = 0.5f;
            sw.Angle = 30.0f;
            sw.Height = s.Height;
            // Same relation the reader uses to rebuild the upper base, so it survives a round
            // trip: 0.5 + 3.2 * tan(30°) = 2.348 for the lower panel.
            sw.UpperBase = 0.5f + s.Height * static_cast<float>(std::tan(
                                                 static_cast<double>(30.0f * 3.1415927f / 180.0f)));
            sw.Thickness = 0.3f;
            sw.Thrust = 12.5f;
            s.SideWalls.push_back(sw);
        }
    }
    // Top of the second panel, 3.2 + 2.8, and also the base of the gable.
    w.StoreyPanels[2].BaseZ = 6.0f;
    w.RoofKind = 2;
    StoreyPanel &g = w.GablePanel;
    g.Height = 2.0f;
    g.RidgePosition = 3.0f;
    g.Thickness = 0.4f;
    g.BaseZ = 6.0f;
    g.Width = 6.0f;
    g.Slab = p.Archives.SlabArchive[0];
    g.MasonryId = p.Archives.MasonryArchive[2].Id;
    g.RoofAngle = 25.0f;
    g.RoofThrust = 1.5f;
    g.TieCount = 2;
    for (int k = 0; k < 2; ++k) {
        TieRecord t;
        static_cast<TieType &>(t) = p.Archives.TieArchive[1];
        t.X = 1.0f + 4.0f * k;
        t.Y = 0.5f;
        g.Ties.push_back(t);
    }

    p.Options.DampingSlv = 7.5f;
    p.Options.PgaStateFlags = {1, 1, 1, 1, 0, 1};
    p.Options.TieUpperWall = 2;

    seismic::SeismicState &s = p.Seismic;
    s.NtcActive = True;
    seismic::NtcSeismicBlock &n = s.NtcInput;
    n.Zone = 2;
    n.SoilCategory = 3;
    n.TopoCategory = 2;
    n.UseClass = 2;
    n.BuildingHeight = 8.0f;
    n.StoreyCount = 2;
    n.Gamma = 1.2f;
    n.QSlv = 2.0f;
    n.T1Auto = 1;
    n.GammaAuto = 1;
    n.RslActive = 0;
    hazard::SiteHazardRecord &r = n.Hazard;
    r.SetText(r.OffSiteName, r.SiteNameWidth, "L'Aquila (AQ)");
    r.SetText(r.OffLibraryText, r.LibraryTextWidth, "grid 2008, 4 nodes");
    r.SetInt32(0, 7);
    r.SetInt32(2964, 100);
    r.SetDouble(r.OffVN, 50.0);
    r.SetDouble(r.OffCU, 1.0);
    r.SetDouble(r.OffVR, 50.0);
    // Index 1 matches the Sld set below and index 2 the Slv set: 475, 0.26123 and 0.35 recur
    // there.
    const double pvr[4] = {81, 63, 10, 5}, tr[4] = {30, 50, 475, 975},
                 ag[4] = {0.0789, 0.10401, 0.26123, 0.33}, tc[4] = {0.28, 0.291234, 0.35, 0.36};
    for (int i = 0; i < 4; ++i) {
        // Offsets are in bytes, so consecutive doubles lie 8 apart.
        r.SetDouble(r.OffPVR + 8 * i, pvr[i]);
        r.SetDouble(r.OffTR + 8 * i, tr[i]);
        r.SetDouble(r.OffAg + 8 * i, ag[i]);
        r.SetDouble(r.OffTcStar + 8 * i, tc[i]);
        r.SetDouble(r.OffF0 + 8 * i, 2.4 + 0.05 * i);
        r.SetDouble(r.OffS + 8 * i, 1.2);
    }
    r.SetDouble(3000, 1.5);
    r.SetDouble(3656, -2.25);
    r.SetDouble(2992, 0.125);
    seismic::SeismicDesignSet &d = s.Design;
    d.Slv = {10, 475, 0.35f, 0.26123f, 2.5f, 0.15f, 0.45f, 2.6f, 1.2f};
    d.Sld = {63, 50, 0.29f, 0.10401f, 2.45f, 0.14f, 0.42f, 2.0f, 1.2f};
    // With QSld these give XiSld on reading: 10 * 1.5 * 1.5 - 5 = 17.5.
    d.TE = 5.0f;
    d.TF = 10.0f;
    d.T1 = 0.2379f;
    d.QSlv = 2.0f;
    d.QSld = 1.5f;
    d.Gamma = 1.2f;
    s.Ec8Input.Zone = 1;
    s.Ec8Input.F0 = 2.5f;
    s.RslSlvReady = 1;
    s.RslSlvPeriods = {0.0f, 0.5f, 1.0f};
    s.RslSlvValues = {0.3f, 0.75f, 0.4f};
    // Not ready, yet one point is kept, which the file shows as flag 0 and count 1.
    s.RslSldReady = 0;
    s.RslSldPeriods = {0.0f};
    s.RslSldValues = {0.0f};
    s.RslSlvFitS = 1.1f;
    p.Session.CodeEdition = "NTC18";
}

inline std::string ReadBytes(const std::filesystem::path &path)
{
    // Binary mode keeps each "\r\n" as stored; a file that can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path &path, const std::string &bytes)
{
    // Replaces any earlier content; the stream closes on return, so the bytes can be read back at
    // once.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace projecttest
