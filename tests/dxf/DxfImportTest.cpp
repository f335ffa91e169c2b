// The wall model built from the polylines of a facade drawing: the
// hand-worked facade read from each DXF version, and the placing rules of
// openings on small drawings.

#include "dxf/DxfImport.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfUnits.h"
#include "model/ArchiveFiles.h"
#include "model/Format.h"
#include "model/UserDialogs.h"
#include "project/ClearModel.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using dxf::DxfPolyline;
using model::StoreyPanel;

model::Session ShippedSession()
{
    model::Session s;
    s.ProgramFolder = VELTORA_BIN_DIR;
    return s;
}

DxfPolyline Rect(float x0, float y0, float x1, float y1)
{
    DxfPolyline p;
    p.Vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    p.VertexCount = 4;
    return p;
}

struct DxfImport : ::testing::Test {
    model::Session session = ShippedSession();
    model::ScriptedDialogs dialogs;
    model::WallModel wall;
    model::ArchiveSet archives;
    seismic::SeismicState seismic;

    void SetUp() override { model::LoadArchives(archives, session, dialogs); }

    bool Import(std::vector<DxfPolyline> walls, std::vector<DxfPolyline> openings)
    {
        dxf::DxfSelection s{std::move(walls), std::move(openings), {}};
        dxf::CalcPolylineExtents(s.Walls);
        dxf::CalcPolylineExtents(s.Openings);
        project::ClearPanels(wall, seismic);
        return dxf::BuildDxfModel(wall, archives, session, dialogs, s);
    }
};

// The facade of tests/dxf/data/make_drawings.py, worked by hand:
//   storeys (lowest corner x 0.5, y 10.0):
//                             base 0.0 h 3.2 w 8.0 at x 0.5 - 0.5 = 0.0
//                             base 3.2 h 3.0 w 8.0 at x 0.0
//                             base 6.2 h 2.8 w 7.0 at x 1.0 - 0.5 = 0.5
//   openings, bottom-up:      n° 1 door   x 1.5 - 0.5 = 1.0, 1.2 x 2.2, sill 0.0, storey 1
//                             n° 2 window x 5.0 - 0.5 = 4.5, 1.2 x 1.5, sill 11.0 - 10.0 = 1.0
//                             n° 3 window x 2.0 - 0.5 = 1.5, 1.0 x 1.4, sill 14.0 - 13.2 = 0.8
//                             n° 4 window x 4.0 - 1.0 = 3.0, 1.0 x 1.2, sill 17.0 - 16.2 = 0.8
class FacadeImport : public DxfImport, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FacadeImport, BuildsTheHandWorkedFacade)
{
    const dxf::DxfReadResult r =
        dxf::ReadDxfFile(std::string(VELTORA_TEST_DIR) + "/dxf/data/" + GetParam());
    ASSERT_TRUE(r.Ok);
    std::vector<dxf::DxfLayerMark> marks(r.Drawing.LayerNames.size(), dxf::LayerNotImported);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (r.Drawing.LayerNames[i] == "MURI")
            marks[i] = dxf::LayerWalls;
        if (r.Drawing.LayerNames[i] == "APERTURE")
            marks[i] = dxf::LayerOpenings;
    }
    const std::int16_t openingTypes = archives.OpeningArchiveCount;
    const std::int16_t lastId = archives.OpeningArchive[openingTypes - 1].Id;
    project::ClearPanels(wall, seismic);
    ASSERT_TRUE(dxf::BuildDxfModel(wall, archives, session, dialogs,
                                   dxf::SelectLayerPolylines(r.Drawing, marks)));

    const struct {
        float Base, Height, Width, Offset;
    } panels[] = {{0.0f, 3.2f, 8.0f, 0.0f}, {3.2f, 3.0f, 8.0f, 0.0f}, {6.2f, 2.8f, 7.0f, 0.5f}};
    ASSERT_EQ(wall.PanelCount, 3);
    for (int i = 0; i < 3; ++i) {
        const StoreyPanel &p = wall.StoreyPanels[i];
        EXPECT_NEAR(p.BaseZ, panels[i].Base, 1e-5) << i;
        EXPECT_NEAR(p.Height, panels[i].Height, 1e-5) << i;
        EXPECT_NEAR(p.Width, panels[i].Width, 1e-5) << i;
        EXPECT_NEAR(p.CoplanarOffset, panels[i].Offset, 1e-6) << i;
        EXPECT_FLOAT_EQ(p.Thickness, 0.4f);
        EXPECT_EQ(p.Masonry.Name, archives.MasonryArchive[0].Name);
        EXPECT_EQ(p.Slab.Id, archives.SlabArchive[1].Id);
    }
    EXPECT_NEAR(wall.StoreyPanels[3].BaseZ, 9.0f, 1e-5);

    const struct {
        int Panel;
        float X, Width, Height, Sill;
        const char *Name;
    } openings[] = {{0, 1.0f, 1.2f, 2.2f, 0.0f, "Apertura n° 1"},
                    {0, 4.5f, 1.2f, 1.5f, 1.0f, "Apertura n° 2"},
                    {1, 1.5f, 1.0f, 1.4f, 0.8f, "Apertura n° 3"},
                    {2, 3.0f, 1.0f, 1.2f, 0.8f, "Apertura n° 4"}};
    EXPECT_EQ(wall.StoreyPanels[0].OpeningCount, 2);
    EXPECT_EQ(wall.StoreyPanels[1].OpeningCount, 1);
    EXPECT_EQ(wall.StoreyPanels[2].OpeningCount, 1);
    int seen[3] = {0, 0, 0};
    for (const auto &o : openings) {
        const model::OpeningRecord &got = wall.StoreyPanels[o.Panel].Openings[seen[o.Panel]++];
        EXPECT_EQ(got.Name, o.Name);
        EXPECT_NEAR(got.X, o.X, 1e-5) << o.Name;
        EXPECT_NEAR(got.Width, o.Width, 1e-5) << o.Name;
        EXPECT_NEAR(got.Height, o.Height, 1e-5) << o.Name;
        EXPECT_NEAR(got.SillHeight, o.Sill, 1e-5) << o.Name;
        EXPECT_EQ(got.Kind, 0) << o.Name;
    }
    // One opening type each, numbered on from the archive's last record.
    ASSERT_EQ(archives.OpeningArchiveCount, openingTypes + 4);
    EXPECT_EQ(archives.OpeningArchive[openingTypes].Id, lastId + 1);
    EXPECT_EQ(archives.OpeningArchive[openingTypes + 3].Id, lastId + 4);
    EXPECT_EQ(wall.StoreyPanels[2].Openings[0].Id, lastId + 4);
    EXPECT_EQ(archives.OpeningArchive.size(), static_cast<std::size_t>(openingTypes + 5));
    // The masonry between the openings is cut around them.
    EXPECT_GT(wall.StoreyPanels[0].SegmentCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Versions, FacadeImport,
                         ::testing::Values("facade_R12.dxf", "facade_R2000.dxf", "facade_R2010.dxf",
                                           "facade_R2018.dxf"),
                         testsupport::FileStemName());

// The small facade of make_drawings.py (its lowest corner at 0, 0) drawn at
// the origin, in national-grid coordinates (X 2,400,000, Y 4,600,000 m) and
// at the same place in millimetres: each gives the sizes of the drawing to
// its three decimals, the same 32-bit values wherever it stands. Read as
// 32-bit floats, the grid's Y kept half a metre at best. So does the facade
// drawn at the origin in metres or millimetres under a header that names
// its unit, another unit or none, taken in the unit the layer window
// proposes: in millimetres a facade drawn in metres would be 3 mm high.
//   storeys:  base 0.0  h 3.2  w 8.0 at x 0.0
//             base 3.2  h 3.05 w 8.0 at x 0.0
//             base 6.25 h 2.8  w 7.0 at x 0.5
//   openings: n° 1 x 1.0, 1.2 x 2.2,  sill 0.0, storey 1
//             n° 2 x 4.5, 1.2 x 1.45, sill 4.1 - 3.2 = 0.9, storey 2
class PlacedFacade : public DxfImport, public ::testing::WithParamInterface<const char *>
{
  public:
    // The model of one placed drawing, walls on MURATURA, openings on APERTURE.
    model::WallModel ImportPlaced(const char *name)
    {
        const dxf::DxfReadResult r =
            dxf::ReadDxfFile(std::string(VELTORA_TEST_DIR) + "/dxf/data/" + name);
        EXPECT_TRUE(r.Ok) << dxf::DxfReadMessage(r, "ENG");
        std::vector<dxf::DxfLayerMark> marks;
        for (const std::string &layer : r.Drawing.LayerNames)
            marks.push_back(layer == "MURATURA"   ? dxf::LayerWalls
                            : layer == "APERTURE" ? dxf::LayerOpenings
                                                  : dxf::LayerNotImported);
        const dxf::DxfReadResult metres =
            dxf::DrawingInMetres(r, dxf::ProposeDxfUnit(r.Drawing, marks).Unit);
        EXPECT_TRUE(metres.Ok) << dxf::DxfReadMessage(metres, "ENG");
        project::ClearPanels(wall, seismic);
        EXPECT_TRUE(dxf::BuildDxfModel(wall, archives, session, dialogs,
                                       dxf::SelectLayerPolylines(metres.Drawing, marks)));
        return wall;
    }
};

TEST_P(PlacedFacade, ImportsTheSizesOfTheDrawingWhereverItStands)
{
    const model::WallModel placed = ImportPlaced(GetParam());
    ASSERT_EQ(placed.PanelCount, 3);
    const struct {
        const char *Base, *Height, *Width, *Offset;
    } panels[] = {{"0.000", "3.200", "8.000", "0.000"},
                  {"3.200", "3.050", "8.000", "0.000"},
                  {"6.250", "2.800", "7.000", "0.500"}};
    for (int i = 0; i < 3; ++i) {
        const StoreyPanel &p = placed.StoreyPanels[i];
        EXPECT_EQ(model::FormatDot3(p.BaseZ), panels[i].Base) << i;
        EXPECT_EQ(model::FormatDot3(p.Height), panels[i].Height) << i;
        EXPECT_EQ(model::FormatDot3(p.Width), panels[i].Width) << i;
        EXPECT_EQ(model::FormatDot3(p.CoplanarOffset), panels[i].Offset) << i;
    }
    EXPECT_EQ(model::FormatDot3(placed.StoreyPanels[3].BaseZ), "9.050");
    const struct {
        int Panel;
        const char *X, *Width, *Height, *Sill;
    } openings[] = {{0, "1.000", "1.200", "2.200", "0.000"},
                    {1, "4.500", "1.200", "1.450", "0.900"}};
    for (const auto &o : openings) {
        ASSERT_EQ(placed.StoreyPanels[o.Panel].OpeningCount, 1) << o.Panel;
        const model::OpeningRecord &got = placed.StoreyPanels[o.Panel].Openings[0];
        EXPECT_EQ(model::FormatDot3(got.X), o.X) << o.Panel;
        EXPECT_EQ(model::FormatDot3(got.Width), o.Width) << o.Panel;
        EXPECT_EQ(model::FormatDot3(got.Height), o.Height) << o.Panel;
        EXPECT_EQ(model::FormatDot3(got.SillHeight), o.Sill) << o.Panel;
    }

    // Bit for bit the values of the drawing at the origin.
    const model::WallModel origin = ImportPlaced("placed_origin.dxf");
    for (int i = 0; i <= 3; ++i) {
        const StoreyPanel &p = placed.StoreyPanels[i], &q = origin.StoreyPanels[i];
        EXPECT_EQ(p.BaseZ, q.BaseZ) << i;
        EXPECT_EQ(p.Height, q.Height) << i;
        EXPECT_EQ(p.Width, q.Width) << i;
        EXPECT_EQ(p.CoplanarOffset, q.CoplanarOffset) << i;
    }
    for (int i = 0; i < 2; ++i) {
        const model::OpeningRecord &p = placed.StoreyPanels[i].Openings[0],
                                   &q = origin.StoreyPanels[i].Openings[0];
        EXPECT_EQ(p.X, q.X) << i;
        EXPECT_EQ(p.Height, q.Height) << i;
        EXPECT_EQ(p.SillHeight, q.SillHeight) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, PlacedFacade,
                         ::testing::Values("placed_origin.dxf", "placed_grid_m.dxf",
                                           "placed_grid_mm.dxf", "units_m_0.dxf", "units_m_4.dxf",
                                           "units_m_5.dxf", "units_m_6.dxf", "units_mm_4.dxf",
                                           "units_mm_0.dxf"),
                         testsupport::FileStemName());

TEST_F(DxfImport, OpeningsGoToThePanelThatHoldsThemWhole)
{
    // Two storeys, Y 10-13 and 13-16 from x 0.5; openings x 1 to 2.2 at
    // Y 11-12.5 (inside the lower one), Y 12-14.5 (across the floor) and
    // Y 14-16 (top on the upper storey's top: outside it).
    ASSERT_TRUE(
        Import({Rect(0.5f, 13, 8.5f, 16), Rect(0.5f, 10, 8.5f, 13)},
               {Rect(1, 11, 2.2f, 12.5f), Rect(1, 12, 2.2f, 14.5f), Rect(1, 14, 2.2f, 16)}));
    ASSERT_EQ(wall.PanelCount, 2);
    EXPECT_FLOAT_EQ(wall.StoreyPanels[0].BaseZ, 0.0f);
    EXPECT_FLOAT_EQ(wall.StoreyPanels[1].BaseZ, 3.0f);
    ASSERT_EQ(wall.StoreyPanels[0].OpeningCount, 1);
    EXPECT_EQ(wall.StoreyPanels[1].OpeningCount, 0);
    const model::OpeningRecord &o = wall.StoreyPanels[0].Openings[0];
    EXPECT_NEAR(o.Width, 1.2f, 1e-6);
    EXPECT_NEAR(o.Height, 1.5f, 1e-6);
    EXPECT_NEAR(o.SillHeight, 1.0f, 1e-6);
    EXPECT_NEAR(o.X, 0.5f, 1e-6);
}

TEST_F(DxfImport, OpeningNamesCountEveryOpeningPolyline)
{
    // The second opening, bottom-up, ends on the storey's top: placed nowhere.
    ASSERT_TRUE(Import({Rect(0, 0, 5, 3)},
                       {Rect(1, 0.5f, 2, 1.5f), Rect(3, 1.5f, 4, 3), Rect(1, 2, 2, 2.5f)}));
    ASSERT_EQ(wall.StoreyPanels[0].OpeningCount, 2);
    EXPECT_EQ(wall.StoreyPanels[0].Openings[0].Name, "Apertura n° 1");
    EXPECT_EQ(wall.StoreyPanels[0].Openings[1].Name, "Apertura n° 3");
}

// An opening drawn over one already placed in the same panel is left out,
// with its archive type, and the user is told which two they are; one that
// only touches another along an edge is placed.
TEST_F(DxfImport, AnOpeningOverAnotherIsLeftOutAndNamed)
{
    const std::int16_t before = archives.OpeningArchiveCount;
    ASSERT_TRUE(Import({Rect(0, 0, 5, 3), Rect(0, 3, 5, 6)},
                       {Rect(1, 0.5f, 2, 1.5f), Rect(2, 0.5f, 3, 1.5f), Rect(1.5f, 1, 2.5f, 2),
                        Rect(1, 3.5f, 2, 4.5f), Rect(1.8f, 4, 2.8f, 5)}));
    ASSERT_EQ(wall.StoreyPanels[0].OpeningCount, 2);
    EXPECT_EQ(wall.StoreyPanels[0].Openings[1].Name, "Apertura n° 2"); // touches n° 1
    ASSERT_EQ(wall.StoreyPanels[1].OpeningCount, 1);
    EXPECT_EQ(archives.OpeningArchiveCount, before + 3);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "Aperture sovrapposte:\n"
              "Apertura n° 3 si sovrappone a Apertura n° 1 nella parete 1: non importata\n"
              "Apertura n° 5 si sovrappone a Apertura n° 4 nella parete 2: non importata");
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
}

TEST_F(DxfImport, KeepingTheArchivesAppendsAfterAnEarlierImport)
{
    ASSERT_TRUE(Import({Rect(0, 0, 5, 3)}, {Rect(1, 1, 2, 2)}));
    const std::int16_t after = archives.OpeningArchiveCount;
    ASSERT_TRUE(Import({Rect(100, 0, 105, 3)}, {Rect(101, 1, 102, 2)}));
    EXPECT_EQ(archives.OpeningArchiveCount, after + 1);
    EXPECT_EQ(archives.OpeningArchive[after - 1].Name, "Apertura n° 1");
    EXPECT_EQ(archives.OpeningArchive[after].Name, "Apertura n° 1");
    EXPECT_NE(archives.OpeningArchive[after].Id, archives.OpeningArchive[after - 1].Id);
    EXPECT_FLOAT_EQ(wall.StoreyPanels[0].CoplanarOffset, 100.0f);
    EXPECT_NEAR(wall.StoreyPanels[0].Openings[0].X, 1.0f, 1e-5);
}

TEST_F(DxfImport, ANewOpeningTypeNeverTakesAnIdentifierInUse)
{
    // An archive renumbered by hand: the last record's identifier + 1 is
    // taken by the first record, which the opening would be relinked to.
    archives.OpeningArchive[0].Id =
        archives.OpeningArchive[archives.OpeningArchiveCount - 1].Id + 1;
    ASSERT_TRUE(Import({Rect(0, 0, 5, 3)}, {Rect(1, 1, 2, 2)}));
    const std::int16_t id = wall.StoreyPanels[0].Openings[0].Id;
    int holders = 0;
    for (std::int16_t i = 0; i < archives.OpeningArchiveCount; ++i)
        holders += archives.OpeningArchive[i].Id == id ? 1 : 0;
    EXPECT_EQ(holders, 1);
}

// Nothing is cut to fit: a drawing that would take the model past what a
// project holds, or put a wall's base out of range, is refused whole with a
// message, and the model and the archives stay as they were.
TEST_F(DxfImport, ADrawingBeyondWhatAProjectHoldsIsRefusedWhole)
{
    session.UiLanguage = "ENG";
    auto walls = [](int n) {
        std::vector<DxfPolyline> list;
        for (int k = 0; k < n; ++k)
            list.push_back(Rect(0, 2.0f * k, 5, 2.0f * k + 2)); // 500 reach 1,000 m
        return list;
    };
    // n openings spread over the first `over` walls, one per wall in turn.
    auto openings = [](int n, int over) {
        std::vector<DxfPolyline> list;
        for (int k = 0; k < n; ++k)
            list.push_back(Rect(1, 2.0f * (k % over) + 0.5f, 2, 2.0f * (k % over) + 1.5f));
        return list;
    };
    const std::int16_t types = archives.OpeningArchiveCount;
    const struct {
        const char *Name;
        std::vector<DxfPolyline> Walls, Openings;
        const char *MessagePart; // empty: imported
    } cases[] = {
        {"500 walls", walls(500), {}, ""},
        {"501 walls", walls(501), {}, "hold 501 polylines; a project holds at most 500 walls"},
        {"a wall 1,500 m up", {Rect(0, 0, 5, 3), Rect(0, 1500, 5, 1503)}, {}, "stands 1500 m"},
        {"a wall 3e38 up", {Rect(0, -3e38f, 5, -3e38f), Rect(0, 3e38f, 5, 3e38f)}, {}, "6e+38 m"},
        {"a wall 1,500 m along",
         {Rect(0, 0, 5, 3), Rect(1500, 3, 1505, 6)},
         {},
         "starts 1500 m along the wall from the leftmost wall, more than a coplanar offset may "
         "(at most 1000 m)"},
        {"a wall 1,000 m along", {Rect(0, 0, 5, 3), Rect(1000, 3, 1005, 6)}, {}, ""},
        {"archive filled", walls(6), openings(5000 - types, 6), ""},
        {"archive overfilled", walls(6), openings(5001 - types, 6),
         "bring the opening archive to 5001 records; a project holds at most 5000"},
        {"1,000 openings in a wall", walls(2), openings(1000, 1), ""},
        {"1,001 openings in a wall", walls(2), openings(1001, 1),
         "Wall 1 of the drawing would hold 1001 openings; a wall holds at most 1000"},
    };
    for (const auto &c : cases) {
        model::ArchiveSet keptArchives = archives;
        wall = model::WallModel{};
        wall.PanelCount = 0;
        dxf::DxfSelection s{c.Walls, c.Openings, {}};
        dxf::CalcPolylineExtents(s.Walls);
        dxf::CalcPolylineExtents(s.Openings);
        std::string refusal;
        const bool built = dxf::BuildDxfModel(wall, keptArchives, session, dialogs, s, &refusal);
        if (std::string(c.MessagePart).empty()) {
            EXPECT_TRUE(built) << c.Name << ": " << refusal;
            EXPECT_EQ(wall.PanelCount, static_cast<std::int16_t>(c.Walls.size())) << c.Name;
            continue;
        }
        EXPECT_FALSE(built) << c.Name;
        EXPECT_NE(refusal.find(c.MessagePart), std::string::npos) << c.Name << ": " << refusal;
        EXPECT_EQ(wall.PanelCount, 0) << c.Name;
        EXPECT_EQ(keptArchives.OpeningArchiveCount, types) << c.Name;
    }
}

TEST_F(DxfImport, WithoutWallPolylinesNothingChanges)
{
    wall.PanelCount = 0;
    dxf::DxfSelection s;
    s.Openings = {Rect(1, 1, 2, 2)};
    const std::int16_t openings = archives.OpeningArchiveCount;
    EXPECT_FALSE(dxf::BuildDxfModel(wall, archives, session, dialogs, s));
    EXPECT_EQ(archives.OpeningArchiveCount, openings);
}

} // namespace
