// Project files of older format versions, written by hand from their
// layouts, and what each must read as.

#include "ProjectTestSupport.h"

#include "project/ProjectReader.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace model;
using namespace project;
using projecttest::TestProject;

namespace
{

std::string Fixture(const char *name)
{
    return std::string(VELTORA_TEST_DIR) + "/project/data/" + name;
}

ReadResult Open(TestProject &p, const char *name)
{
    const ReadResult r = ReadProjectFile(p.State, Fixture(name));
    EXPECT_EQ(r.Outcome, ReadOutcome::Opened) << name << ": " << r.Message;
    return r;
}

// The fixture of version 45 with item `item` (from 1) of line `line` (from
// 1) replaced; the items of these files stand apart by ", ".
std::string Old45With(int line, int item, const std::string &text)
{
    std::string bytes = projecttest::ReadBytes(Fixture("old45.qvx"));
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = bytes.find("\r\n", start) + 2;
    for (int i = 1; i < item; ++i)
        start = bytes.find(", ", start) + 2;
    const std::size_t end = bytes.find_first_of(",\r", start);
    return bytes.replace(start, end - start, text);
}

float UpperBase(float lower, float height, float angle)
{
    return lower +
           height * static_cast<float>(std::tan(static_cast<double>(angle * 3.1415927f / 180.0f)));
}

} // namespace

TEST(ProjectFixtures, Version56)
{
    TestProject p;
    int reruns = 0;
    p.State.Hooks.RerunAnalysis = [&] { ++reruns; };
    const ReadResult r = Open(p, "v56.qvx");
    EXPECT_EQ(reruns, 1); // "Check Analisi" 1
    EXPECT_EQ(p.Session.CodeEdition, "NTC18");
    EXPECT_EQ(p.Session.ModelVersionText, "Versione Modello v.56");

    const ArchiveSet &a = p.Archives;
    ASSERT_EQ(a.OpeningArchiveCount, 2);
    EXPECT_EQ(a.OpeningArchive[1].Name, "Porta, ingresso"); // the comma is kept
    EXPECT_EQ(a.OpeningArchive[2].Id, 3);                   // the generic opening behind
    ASSERT_EQ(a.SlabArchiveCount, 1);
    EXPECT_FLOAT_EQ(a.SlabArchive[0].QuasiPermanentLoad, 4.6f);
    // 2.5 kN/m² typed against a joist geometry that weighs 3.44: typed by hand.
    EXPECT_EQ(a.SlabArchive[0].SlabKind, 0);
    ASSERT_EQ(a.TieArchiveCount, 1);
    EXPECT_FLOAT_EQ(a.TieArchive[0].SteelModulus, 2.1e8f);
    EXPECT_EQ(a.TieArchive[0].RigidPlate, True);
    const MasonryMaterial &m = a.MasonryArchive[0];
    EXPECT_EQ(m.KnowledgeLevel, 1);
    EXPECT_FLOAT_EQ(m.ConfidenceFactor, 1.2f);
    EXPECT_FLOAT_EQ(m.FmUsed, 3200.0f);
    EXPECT_FLOAT_EQ(m.Tau0Used, 76.0f);

    const WallModel &w = p.Wall;
    ASSERT_EQ(w.PanelCount, 2);
    const StoreyPanel &p0 = w.StoreyPanels[0];
    const StoreyPanel &p1 = w.StoreyPanels[1];
    EXPECT_FLOAT_EQ(p1.BaseZ, 3.2f); // raised onto the panel below
    EXPECT_FLOAT_EQ(p1.CoplanarOffset, 0.1f);
    EXPECT_FLOAT_EQ(p0.Bidirectionality, 30.0f);
    EXPECT_EQ(p0.RingBeam, True);
    EXPECT_EQ(p0.Slab.Name, "Solaio in laterocemento");
    EXPECT_FLOAT_EQ(p0.Fcd, 3200.0f / (2.0f * 1.2f) * 1.5f);
    ASSERT_EQ(p0.SideWallCount, 2);
    EXPECT_NEAR(p0.SideWalls[0].UpperBase, UpperBase(0.5f, 3.2f, 30.0f), 1e-5);
    EXPECT_FLOAT_EQ(p0.SideWalls[0].Thrust, 12.5f);
    EXPECT_FLOAT_EQ(p0.SideWalls[1].Thrust, 8.0f);
    // The last side-wall line of a panel decides its shared fields.
    EXPECT_EQ(p0.ComputeThrust, 1.0f);
    EXPECT_FLOAT_EQ(p0.WedgeHeight, 2.5f);
    EXPECT_EQ(p0.Confined, False);
    EXPECT_EQ(p1.SideWallCount, 0);
    ASSERT_EQ(p0.OpeningCount, 1);
    EXPECT_EQ(p0.Openings[0].Name, "Porta, ingresso");
    EXPECT_FLOAT_EQ(p0.Openings[0].X, 3.5f);
    ASSERT_EQ(p0.TieCount, 1);
    EXPECT_FLOAT_EQ(p0.Ties[0].Y, 2.9f);
    EXPECT_EQ(p1.TieCount, 0);
    EXPECT_EQ(w.RoofKind, 2);
    ASSERT_EQ(w.GablePanel.TieCount, 1);
    EXPECT_FLOAT_EQ(w.GablePanel.Ties[0].Y, 0.5f);
    EXPECT_FLOAT_EQ(w.GablePanel.Width, 6.0f);
    EXPECT_FLOAT_EQ(w.GablePanel.RoofAngle, 25.0f);
    EXPECT_FLOAT_EQ(w.StoreyPanels[2].BaseZ, 6.0f);

    const model::AnalysisOptions &o = p.Options;
    EXPECT_EQ(o.FiniteStrengthVerticalBending, False);
    EXPECT_EQ(o.CheckAnchorPlates, False);
    EXPECT_FLOAT_EQ(o.PlateBaseMin, 250.0f);
    EXPECT_FLOAT_EQ(o.PlateHeightMax, 560.0f);
    EXPECT_FLOAT_EQ(o.TieDiameterMin, 14.0f);
    EXPECT_FLOAT_EQ(o.DampingSlc, 9.0f);
    EXPECT_EQ(o.AnalysisKind, 1);
    EXPECT_EQ(o.NonLinearStates, 2);
    EXPECT_EQ(o.PgaStateFlags, (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(o.AdvancedNonLinearOnly, False);

    const seismic::SeismicState &s = p.Seismic;
    EXPECT_EQ(s.Ec8Active, False);
    EXPECT_EQ(s.Ec8Input.LimitStateSpectra, 1);
    EXPECT_FLOAT_EQ(s.Ec8Input.StateAg[3], 0.4f);
    EXPECT_FLOAT_EQ(s.Ec8Input.S, 1.44f);
    EXPECT_EQ(s.NtcActive, True);
    EXPECT_FLOAT_EQ(s.NtcInput.BuildingHeight, 6.0f); // the second of the two
    EXPECT_EQ(s.NtcInput.Hazard.GetText(8, 256), "Roma (RM)");
    EXPECT_EQ(s.NtcInput.Hazard.GetText(908, 2048), "griglia 2008");
    EXPECT_DOUBLE_EQ(s.NtcInput.Hazard.GetDouble(3680), 0.5);
    EXPECT_DOUBLE_EQ(s.NtcInput.Hazard.GetDouble(hazard::SiteHazardRecord::OffAg + 16), 0.15123);
    EXPECT_EQ(s.NtcInput.Hazard.GetInt32(2964), 100);
    EXPECT_FLOAT_EQ(s.Design.Slv.TR, 475.0f);
    EXPECT_FLOAT_EQ(s.Design.Sld.TcStar, 0.27f);
    EXPECT_FLOAT_EQ(s.Design.QSld, 1.5f);
    EXPECT_FLOAT_EQ(s.Design.XiSlv, 35.0f);
    EXPECT_FLOAT_EQ(s.NtcInput.T1, 0.2379f);
    EXPECT_EQ(s.NtcInput.RslActive, 1);
    ASSERT_EQ(s.RslSlvPeriods.size(), 3u);
    EXPECT_FLOAT_EQ(s.RslLastValues[1], 0.75f);
    EXPECT_EQ(s.RslSldPeriods.size(), 1u);
    EXPECT_TRUE(r.AnalysisFlag);
}

TEST(ProjectFixtures, Version55ReadsAsVersion50WithTheNewSiteBlock)
{
    TestProject p;
    p.Options.PgaStateFlags = {0, 0, 0, 0, 0, 0};
    Open(p, "v55.qvx");
    EXPECT_EQ(p.Session.ModelVersionText, "Versione Modello v.50");
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[1].BaseZ, 3.1f); // no raising before 52
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[0].Bidirectionality, 30.0f);
    EXPECT_DOUBLE_EQ(p.Seismic.NtcInput.Hazard.GetDouble(3680), 0.5);
    // Settings of 15 items: the PGA flags 0 to 4 stay, the rest defaults.
    EXPECT_EQ(p.Options.PgaStateFlags, (std::array<std::int16_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(p.Options.DampingSlc, 10.0f);
    EXPECT_EQ(p.Options.AdvancedNonLinearOnly, True);
    EXPECT_EQ(p.Options.AnalysisKind, 1);
    EXPECT_EQ(p.Seismic.Ec8Input.LimitStateSpectra, 0); // no per-state table
}

TEST(ProjectFixtures, Version48)
{
    TestProject p;
    Open(p, "v48.qvx");
    EXPECT_EQ(p.Session.CodeEdition, "NTC08");
    const TieType &t = p.Archives.TieArchive[0];
    // Plate 20 x 30 cm becomes the square of the same area.
    EXPECT_NEAR(t.PlateBase, std::sqrt(60000.0f), 1e-3);
    EXPECT_FLOAT_EQ(t.PlateHeight, 1.0f);
    EXPECT_FLOAT_EQ(t.PlateThickness, 15.0f);
    EXPECT_FLOAT_EQ(t.RibHeight, 50.0f);
    EXPECT_FLOAT_EQ(t.RibThickness, 10.0f);
    EXPECT_FLOAT_EQ(t.PlateStrength, t.SteelStrength);
    // Legacy side-wall code 3: the start wall, then the end wall.
    const StoreyPanel &p0 = p.Wall.StoreyPanels[0];
    ASSERT_EQ(p0.SideWallCount, 2);
    EXPECT_FLOAT_EQ(p0.SideWalls[0].X, 0.0f);
    EXPECT_NEAR(p0.SideWalls[0].UpperBase, UpperBase(0.3f, 3.2f, 45.0f), 1e-5);
    EXPECT_FLOAT_EQ(p0.SideWalls[1].X, 6.0f);
    EXPECT_NEAR(p0.SideWalls[1].UpperBase, UpperBase(0.5f, 3.2f, 30.0f), 1e-5);
    EXPECT_EQ(p.Wall.StoreyPanels[1].SideWallCount, 0);
    EXPECT_EQ(p0.CoplanarOffset, 0.0f);
    // Settings of 13 items, limits in cm.
    EXPECT_FLOAT_EQ(p.Options.PlateBaseMin, 250.0f);
    EXPECT_EQ(p.Options.CheckAnchorPlates, True);
    EXPECT_EQ(p.Options.AnalysisKind, 0);
    EXPECT_FLOAT_EQ(p.Options.TieForceFactor, 1.5f);
    // The older site record, converted by the hazard library.
    EXPECT_EQ(p.Seismic.NtcInput.Legacy.GetText(4, 256), "Firenze");
    EXPECT_DOUBLE_EQ(p.Seismic.NtcInput.Legacy.GetDouble(hazard::LegacySiteRecord::OffCU), 1.5);
    EXPECT_EQ(p.Seismic.NtcInput.Hazard.GetText(8, 256), "Firenze");
    EXPECT_FLOAT_EQ(p.Seismic.Design.QSld, 1.5f);
}

TEST(ProjectFixtures, Version48SideWallCountBelowThePanelsDropsTheTopPanel)
{
    std::string bytes = projecttest::ReadBytes(Fixture("v48.qvx"));
    const std::string header = "CARATTERISTICHE GEOMETRICHE AMMORSAMENTI\r\n 2 \r\n";
    const std::size_t at = bytes.find(header);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at + header.size() - 5, 3, " 1 ");
    // The line of the second panel is then read as the start of section 10:
    // drop it too, as a file written that way would not have it.
    const std::size_t line = bytes.find("\r\n", at + header.size()) + 2;
    bytes.erase(line, bytes.find("\r\n", line) + 2 - line);
    TestProject p;
    ASSERT_EQ(ReadProjectBytes(p.State, bytes).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(p.Wall.PanelCount, 1);
    EXPECT_EQ(p.Wall.StoreyPanels.size(), 2u);
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[1].BaseZ, 3.2f); // the sentinel on the remaining panel
}

TEST(ProjectFixtures, Version46)
{
    TestProject p;
    p.Seismic.RslSldPeriods = {0.0f, 0.3f};
    p.Seismic.RslSldValues = {0.2f, 0.5f};
    p.Seismic.RslSldReady = 1;
    p.Seismic.NtcInput.QSld = 1.7f;
    Open(p, "v46.qvx");
    EXPECT_EQ(p.Session.CodeEdition, "NTC08"); // no code-edition section
    // No slab build-up: the joist fields come from the reloaded archive.
    EXPECT_FLOAT_EQ(p.Archives.SlabArchive[0].JoistHeight, 0.25f);
    // Limits taken as read, without the factor 10 of later versions.
    EXPECT_FLOAT_EQ(p.Options.PlateBaseMin, 250.0f);
    EXPECT_FLOAT_EQ(p.Options.TieDiameterMax, 30.0f);
    // SLD of 6 items: q of SLD is 1 in the working set only.
    EXPECT_FLOAT_EQ(p.Seismic.Design.QSld, 1.0f);
    EXPECT_FLOAT_EQ(p.Seismic.NtcInput.QSld, 1.7f);
    // No local-response spectra in the file: those in memory stay.
    EXPECT_EQ(p.Seismic.RslSldReady, 1);
    EXPECT_EQ(p.Seismic.RslSldPeriods.size(), 2u);
}

// The older site record carries ag, F0 and Tc* but no S, TB or TC: the
// reader derives them for the block's subsoil and topography, so the linear
// demands (ag S) of these files are not 0.
class ProjectFixturesLegacySite : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ProjectFixturesLegacySite, SpectralRowsAreDerived)
{
    TestProject p;
    Open(p, GetParam());
    const seismic::NtcSeismicBlock &n = p.Seismic.NtcInput;
    const hazard::SiteHazardRecord &h = n.Hazard;
    for (int ls = 0; ls < 4; ++ls) {
        if (h.Ag(ls) == 0.0)
            continue;
        EXPECT_GE(h.S(ls), 1.0) << ls;
        EXPECT_GT(h.TC(ls), 0.0) << ls;
        EXPECT_NEAR(h.TB(ls), h.TC(ls) / 3.0, 1e-12) << ls;
        EXPECT_GT(h.TD(ls), 1.6) << ls;
    }
    EXPECT_GT(h.Ag(seismic::StateSlv), 0.0);
    EXPECT_GE(n.SlvSet.S, 1.0f);
    EXPECT_GE(n.SldSet.S, 1.0f);
    EXPECT_GE(p.Seismic.NtcInputWork.SlvSet.S, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Versions, ProjectFixturesLegacySite,
                         ::testing::Values("v48.qvx", "v46.qvx"), testsupport::FileStemName());

TEST(ProjectFixtures, OldFormatVersion45)
{
    TestProject p;
    int windows = 0;
    p.State.Hooks.ShowNtc2008Window = [&] { ++windows; };
    const std::int16_t openingTypes = p.Archives.OpeningArchiveCount;
    const ReadResult r = Open(p, "old45.qvx");
    EXPECT_TRUE(r.OldFormat);
    EXPECT_EQ(windows, 1);
    ASSERT_GE(p.Dialogs.Messages.size(), 2u);
    EXPECT_EQ(
        p.Dialogs.Messages[0].Text,
        "File made with an earlier version of the program! We recommend checking the input data");
    EXPECT_EQ(p.Dialogs.Messages.back().Text.substr(0, 40),
              "Versione del modello obsoleta. Le parete");

    const WallModel &w = p.Wall;
    ASSERT_EQ(w.PanelCount, 2);
    const StoreyPanel &p0 = w.StoreyPanels[0];
    const StoreyPanel &p1 = w.StoreyPanels[1];
    EXPECT_FLOAT_EQ(p0.SlabEccentricity, 0.3f - 0.45f / 2.0f);
    EXPECT_FLOAT_EQ(p1.BaseZ, 3.2f);
    // Openings by sill elevation: two in the ground floor, one above.
    ASSERT_EQ(p0.OpeningCount, 2);
    ASSERT_EQ(p1.OpeningCount, 1);
    EXPECT_EQ(p1.Openings[0].Name, "Apertura n\xC2\xB0 3");
    EXPECT_NEAR(p1.Openings[0].SillHeight, 0.9f, 1e-5);
    EXPECT_EQ(p.Archives.OpeningArchiveCount, openingTypes + 3);
    // Slabs appended in block order.
    EXPECT_EQ(p0.Slab.Name, "Solaio Livello n\xC2\xB0"
                            "1");
    EXPECT_FLOAT_EQ(p0.SlabDepth, 0.25f);
    EXPECT_EQ(w.RoofKind, 2);
    EXPECT_EQ(w.GablePanel.ShapeKind, 2); // the gable's shape is the roof kind
    EXPECT_EQ(w.GablePanel.Slab.Name, "Solaio Copertura");
    EXPECT_FLOAT_EQ(w.GablePanel.Thickness, 0.4f);
    EXPECT_FLOAT_EQ(w.GablePanel.SlabEccentricity, 0.3f - 0.2f);
    EXPECT_EQ(p0.LegacySideSlab.Name, "Solaio Ammorsamento Livello n\xC2\xB0"
                                      "1");
    EXPECT_EQ(p0.SideWallCount, 0); // side walls are not converted
    // Masonry: a copy of the archive record with the type's identifier;
    // type 11 takes the file's values (N/mm² to kN/m²).
    const MasonryMaterial &m1 = p1.Masonry;
    EXPECT_FLOAT_EQ(m1.FMin, 2000.0f);
    EXPECT_FLOAT_EQ(m1.EMax, 1200000.0f);
    EXPECT_FLOAT_EQ(m1.GammaM, 2.5f);
    EXPECT_FLOAT_EQ(m1.ConfidenceFactor, 1.2f); // knowledge level 1 of block 3
    EXPECT_NE(m1.Name.find(": Muratura rilevata"), std::string::npos);
    EXPECT_EQ(m1.Improvements[0], 1);
    EXPECT_FLOAT_EQ(p0.Masonry.ConfidenceFactor, 1.2f); // block 2
    EXPECT_FLOAT_EQ(p0.Masonry.GammaM, 2.2f);
    // The tie: units converted, named by its place.
    ASSERT_EQ(p0.TieCount, 1);
    const TieRecord &t = p0.Ties[0];
    EXPECT_EQ(t.Name, "Tirante 0 del livello 0");
    EXPECT_FLOAT_EQ(t.SteelStrength, 235000.0f);
    EXPECT_FLOAT_EQ(t.Length, 600.0f);
    EXPECT_EQ(t.TieKind, 0);
    EXPECT_FLOAT_EQ(t.Y, 3.0f);
    EXPECT_FLOAT_EQ(p.Options.PlateBaseMin, 250.0f); // block 20
    // Panel flags of block 23.
    EXPECT_EQ(p0.SlabDirection, 1);
    EXPECT_EQ(p0.RingBeam, True);
    EXPECT_EQ(p1.Confined, True);
    EXPECT_EQ(w.GablePanel.SlabDirection, 1);
    EXPECT_EQ(w.GablePanel.RingBeam, False);
    // Seismic input.
    const seismic::SeismicState &s = p.Seismic;
    EXPECT_EQ(s.NtcActive, True);
    EXPECT_EQ(p.Session.CodeEdition, "NTC08");
    EXPECT_EQ(s.NtcInput.UseClass, 2); // CU 1.0
    EXPECT_EQ(s.NtcInput.SoilCategory, 3);
    EXPECT_EQ(s.NtcInput.TopoCategory, 2);
    EXPECT_FLOAT_EQ(s.NtcInput.BuildingHeight, 6.0f);
    EXPECT_FLOAT_EQ(s.NtcInput.VN, 50.0f);
    EXPECT_EQ(s.NtcInput.Zone, 2); // the EC8 zone of block 7
    EXPECT_EQ(s.NtcInput.T1Auto, 1);
    EXPECT_EQ(s.NtcInput.GammaAuto, 0);
    EXPECT_FLOAT_EQ(s.Design.Slv.TR, 475.0f);
    EXPECT_FLOAT_EQ(s.Design.Sld.PVR, 63.0f);
    EXPECT_FLOAT_EQ(s.Design.T1, 0.23f);
    EXPECT_FLOAT_EQ(s.Ec8Input.AgR, 0.25f);
    EXPECT_EQ(s.Ec8Input.SoilCategory, 3);
    EXPECT_EQ(s.NtcInput.Legacy.GetText(4, 256), "L'Aquila");
    EXPECT_EQ(p.Options.FiniteStrengthVerticalBending, False);
}

// Every value an old file brings into the model is held to what the current
// reader accepts for it, so no old file can be opened, saved over itself and
// then refused. A value outside is refused at once, naming its line and
// field, and the project in memory stays as it was.
TEST(ProjectFixtures, OldFormatValuesOutsideTheirRangesAreRefused)
{
    const struct {
        int Line, Item;
        const char *Text;
        const char *Detail;
    } cases[] = {
        {6, 1, "3", "knowledge level 3 outside 0..2"},
        {8, 1, "5", "EC8 automatic T1 5 outside -1..1"},
        {10, 1, "5", "EC8 automatic participation factor 5 outside -1..1"},
        {10, 1, "-2", "EC8 automatic participation factor -2 outside -1..1"},
        // Zone and ground type are stored 0-based in these files.
        {14, 2, "4", "EC8 zone 4 outside -1..3"},
        {14, 3, "5", "EC8 ground type 5 outside -1..4"},
        {14, 4, "3", "EC8 spectrum type 3 outside 0..2"},
        {14, 5, "-1.2", "EC8 importance factor -1.2 outside 0..100"},
        {14, 6, "50", "EC8 reference ag 50 outside 0..10"},
        {14, 7, "1.5", "EC8 factor nu 1.5 outside 0..1"},
        {15, 1, "-2.5", "EC8 F0 -2.5 outside 0..100"},
        // The top panel's base and height make the building height.
        {30, 6, "40000",
         "building height (base + height of the top storey panel) 40002.8 outside 0..1000"},
        {30, 6, "-10",
         "building height (base + height of the top storey panel) -7.2 outside 0..1000"},
        // Values in N/mm² and m become kN/m² and cm: they must stay numbers.
        {49, 3, "1e38", "masonry f beyond the range of a real number"},
        {64, 10, "3e37", "tie length beyond the range of a real number"},
        {64, 13, "4", "tie kind 4 outside 1..3"},
        {74, 9, "1000", "behaviour factor q SLV 1000 outside 0..100"},
        {74, 9, "-2", "behaviour factor q SLV -2 outside 0..100"},
        {75, 1, "4", "topographic category 4 outside -1..3"},
        {75, 2, "5", "subsoil category 5 outside -1..4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Detail);
        TestProject p;
        projecttest::BuildSample(p);
        const std::string before = p.Bytes();
        const ReadResult r = ReadProjectBytes(p.State, Old45With(c.Line, c.Item, c.Text));
        EXPECT_EQ(r.Outcome, ReadOutcome::Failed);
        EXPECT_EQ(r.Message, "Error file\nLine " + std::to_string(c.Line) +
                                 ": a value does not fit its field (" + c.Detail + ").");
        EXPECT_TRUE(p.Bytes() == before);
    }
}

// What the old program wrote at the ends of those ranges still opens, and
// the project saved from it opens again.
TEST(ProjectFixtures, OldFormatValuesAtTheEndsOfTheirRangesOpenAndSurviveASave)
{
    const struct {
        int Line, Item;
        const char *Text;
    } cases[] = {
        {8, 1, "-1"},     // automatic T1 as the old program's true
        {10, 1, "-1"},    // automatic participation factor
        {14, 2, "3"},     // the last EC8 zone
        {14, 4, "2"},     // spectrum type 2
        {14, 4, "0"},     // no spectrum type chosen
        {74, 9, "0"},     // no behaviour factor yet
        {30, 6, "997.2"}, // a building 1000 m high
        {75, 2, "4"},     // the last subsoil category
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Line) + ": " + c.Text);
        TestProject old;
        const ReadResult r = ReadProjectBytes(old.State, Old45With(c.Line, c.Item, c.Text));
        ASSERT_EQ(r.Outcome, ReadOutcome::Opened) << r.Message;
        TestProject saved;
        const ReadResult again = ReadProjectBytes(saved.State, old.Bytes());
        EXPECT_EQ(again.Outcome, ReadOutcome::Opened) << again.Message;
    }
}

TEST(ProjectFixtures, OldFormatCodeEditionFromTheUserSetting)
{
    TestProject p;
    p.State.NormUsingSetting = "NTC18";
    Open(p, "old45.qvx");
    EXPECT_EQ(p.Session.CodeEdition, "NTC18");
}

// The gable of the project open before is not carried into an old file's
// model: its ties, loads and offsets would belong to another building.
TEST(ProjectFixtures, OldFormatForgetsThePreviousGable)
{
    TestProject p;
    p.Wall.GablePanel.TieCount = 1;
    p.Wall.GablePanel.Ties.resize(2);
    p.Wall.GablePanel.DistributedLoad = 9.0f;
    p.Wall.GablePanel.CoplanarOffset = 0.7f;
    Open(p, "old45.qvx");
    EXPECT_EQ(p.Wall.GablePanel.TieCount, 0);
    EXPECT_TRUE(p.Wall.GablePanel.Ties.empty());
    EXPECT_EQ(p.Wall.GablePanel.DistributedLoad, 0.0f);
    EXPECT_EQ(p.Wall.GablePanel.CoplanarOffset, 0.0f);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.Width, p.Wall.StoreyPanels[0].Width); // set on the wall
}

// A saved fixture opens and saves again to the same bytes. Files older than
// version 52 may hold overlapping panels, which the first reopening of the
// saved file rests on each other; from then on the bytes stay.
TEST(ProjectFixtures, EveryFixtureSavesStably)
{
    struct Case {
        const char *name;
        bool stableAtOnce;
    } cases[] = {{"v56.qvx", true},
                 {"v55.qvx", false},
                 {"v48.qvx", false},
                 {"v46.qvx", false},
                 {"old45.qvx", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestProject first;
        Open(first, c.name);
        std::string saved = first.Bytes();
        if (!c.stableAtOnce) {
            TestProject normalised;
            ASSERT_EQ(ReadProjectBytes(normalised.State, saved).Outcome, ReadOutcome::Opened);
            saved = normalised.Bytes();
        }
        TestProject second;
        ASSERT_EQ(ReadProjectBytes(second.State, saved).Outcome, ReadOutcome::Opened);
        EXPECT_TRUE(second.Bytes() == saved);
    }
}

TEST(ProjectFixtures, EveryCutOfAFixtureIsRefused)
{
    for (const char *name : {"v56.qvx", "v48.qvx", "v46.qvx", "old45.qvx"}) {
        const std::string bytes = projecttest::ReadBytes(Fixture(name));
        for (std::size_t cut = 0; cut + 8 < bytes.size(); cut += 97) {
            TestProject p;
            const std::string before = p.Bytes();
            const ReadResult r = ReadProjectBytes(p.State, bytes.substr(0, cut));
            EXPECT_EQ(r.Outcome, ReadOutcome::Failed) << name << " cut at " << cut;
            EXPECT_TRUE(p.Bytes() == before) << name << " cut at " << cut;
        }
    }
}
