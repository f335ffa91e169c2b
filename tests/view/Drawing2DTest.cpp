#include "view/Drawing2D.h"

#include "model/ModelTotals.h"
#include "view/RecordingCanvas.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace view::colours2d;

TEST(Drawing2D, ExtentsRoundUpToTheNextHalfMetre)
{
    EXPECT_FLOAT_EQ(view::RoundUpToHalfMetre(6.0f), 6.5f);
    EXPECT_FLOAT_EQ(view::RoundUpToHalfMetre(6.3f), 6.5f);
    EXPECT_FLOAT_EQ(view::RoundUpToHalfMetre(6.5f), 7.0f);
    EXPECT_FLOAT_EQ(view::RoundUpToHalfMetre(0.0f), 0.5f);
}

struct RulerCase {
    const char *Name;
    float W, H, Across, Up;
    bool Ok;
    float Dw, Dh, Step;
    int NH, NV;
};

// M = 20 px, Lm = 700 / 15 px. A tall wall fills the height (560 px), a long
// low one the width (800 - 20 - 46.67 px); one division per 0.5 m.
const RulerCase RulerCases[] = {
    {"tall wall", 800, 600, 6.0f, 9.0f, true, 560 * 6.5f / 9.5f, 560, 560 * 6.5f / 9.5f / 13, 13,
     19},
    {"long low wall", 800, 600, 20.0f, 3.0f, true, 800 - 20 - 700.0f / 15,
     (800 - 20 - 700.0f / 15) * 3.5f / 20.5f, (800 - 20 - 700.0f / 15) / 41, 41, 7},
    {"square", 500, 500, 4.0f, 4.2f, true, 500 - 20 - 700.0f / 15, 500 - 20 - 700.0f / 15,
     (500 - 20 - 700.0f / 15) / 9, 9, 9},
    {"no room for the margins", 60, 40, 6.0f, 9.0f, false, 0, 0, 0, 0, 0},
    {"no picture", 0, 0, 6.0f, 9.0f, false, 0, 0, 0, 0, 0},
};

class RulerTest : public ::testing::TestWithParam<RulerCase>
{
};

TEST_P(RulerTest, AreaStepAndDivisions)
{
    const RulerCase &c = GetParam();
    const view::Frame2D f = view::FrameFor(c.W, c.H, c.Across, c.Up, 1.0);
    ASSERT_EQ(f.Ok, c.Ok);
    if (!c.Ok)
        return;
    EXPECT_NEAR(f.Dw, c.Dw, 1e-2f);
    EXPECT_NEAR(f.Dh, c.Dh, 1e-2f);
    EXPECT_NEAR(f.S, c.Step, 1e-3f);
    EXPECT_EQ(f.NH, c.NH);
    EXPECT_EQ(f.NV, c.NV);
    EXPECT_NEAR(f.Sc, 2 * f.S, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RulerTest, ::testing::ValuesIn(RulerCases),
                         testsupport::CaseName());

model::StoreyPanel Panel(float offset, float base, float width, float height)
{
    model::StoreyPanel p;
    p.CoplanarOffset = offset;
    p.BaseZ = base;
    p.Width = width;
    p.Height = height;
    p.Thickness = 0.4f;
    return p;
}

model::WallModel Wall(std::vector<model::StoreyPanel> panels)
{
    model::WallModel w;
    w.PanelCount = static_cast<std::int16_t>(panels.size());
    w.StoreyPanels = std::move(panels);
    w.StoreyPanels.push_back(model::StoreyPanel{});
    return w;
}

view::Drawing2DInput InputOf(const model::WallModel &w, const char *title = "Prospetto Frontale")
{
    view::Drawing2DInput in{w, std::span<const model::StoreyPanel>(
                                   w.StoreyPanels.data(), static_cast<std::size_t>(w.PanelCount))};
    in.Title = title;
    in.DecimalSeparator = ',';
    return in;
}

TEST(Drawing2D, RulersReadFromTheTopAndFromTheLeft)
{
    const model::WallModel w = Wall({Panel(0, 0, 5, 3)});
    viewtest::RecordingCanvas c(600, 400);
    ASSERT_TRUE(view::DrawView2D(c, 0, InputOf(w)));
    // Width 5 (at least 4) -> 5.5 m, height 3 -> 3.5 m: 8 vertical labels
    // from the top, 12 horizontal from the left, then the title.
    ASSERT_EQ(c.Texts.size(), 8u + 12u + 1u);
    EXPECT_EQ(c.Texts[0].Text, "3,5");
    EXPECT_EQ(c.Texts[1].Text, "3,0");
    EXPECT_EQ(c.Texts[7].Text, "0,0");
    EXPECT_EQ(c.Texts[8].Text, "0,0");
    EXPECT_EQ(c.Texts[9].Text, "0,5");
    EXPECT_EQ(c.Texts[19].Text, "5,5");
    EXPECT_EQ(c.Texts[20].Text, "Prospetto Frontale");
    // The title is centred at the top margin.
    EXPECT_FLOAT_EQ(c.Texts[20].X, 300 - 6.0f * 18 / 2);
    EXPECT_FLOAT_EQ(c.Texts[20].Y, 10);
}

TEST(Drawing2D, DegenerateFrameDrawsOnlyTheTitle)
{
    const model::WallModel empty = Wall({});
    for (const auto &[w, h] : {std::pair{0.0f, 0.0f}, {30.0f, 30.0f}, {2000.0f, 40.0f}}) {
        viewtest::RecordingCanvas c(w, h);
        EXPECT_FALSE(view::DrawView2D(c, 0, InputOf(empty)));
        EXPECT_EQ(c.Lines, 0);
        EXPECT_TRUE(c.Rects.empty());
        ASSERT_EQ(c.Texts.size(), 1u);
    }
    // An empty wall on a real picture: the frame and rulers, nothing else.
    viewtest::RecordingCanvas c(600, 400);
    EXPECT_TRUE(view::DrawView2D(c, 1, InputOf(empty, "Sezione Laterale")));
    EXPECT_TRUE(c.Rects.empty());
    EXPECT_GT(c.Lines, 0);
}

TEST(Drawing2D, FrontElevationPlacesPanelsOpeningsAndSelection)
{
    model::StoreyPanel p0 = Panel(0, 0, 6, 3), p1 = Panel(1.0f, 3, 4, 3);
    model::OpeningRecord o;
    o.X = 1;
    o.Width = 1.2f;
    o.Height = 1.5f;
    o.SillHeight = 0.9f;
    p1.Openings = {o, o};
    p1.Openings[1].X = 2.5f;
    p1.OpeningCount = 2;
    const model::WallModel w = Wall({p0, p1});
    view::Drawing2DInput in = InputOf(w);
    in.SelectedPanel = 1;
    in.SelectedOpening = 1;
    viewtest::RecordingCanvas c(800, 600);
    ASSERT_TRUE(view::DrawView2D(c, 0, in));
    const view::Frame2D f = view::FrameFor(800, 600, 6, 6, 1.0);
    const auto masonry = c.RectsFilled(Masonry), red = c.RectsFilled(Selected);
    ASSERT_EQ(masonry.size(), 1u);
    ASSERT_EQ(red.size(), 2u); // the selected panel and its opening 1
    // The panel with offset 1.0 m starts 1.0 m to the right of panel 0.
    EXPECT_NEAR(std::min(red[0].X1, red[0].X2) - std::min(masonry[0].X1, masonry[0].X2), f.Sc,
                1e-3f);
    EXPECT_NEAR(red[0].Width(), 4 * f.Sc, 1e-3f);
    // Opening 1 lies at x 1.0 + 2.5, sill at 3 + 0.9.
    EXPECT_NEAR(std::min(red[1].X1, red[1].X2), f.Column(3.5f), 1e-3f);
    EXPECT_NEAR(std::max(red[1].Y1, red[1].Y2), f.Row(3.9f), 1e-3f);
    EXPECT_EQ(c.RectsFilled(Opening).size(), 1u);

    // In the single-panel view the same panel keeps the masonry colour and
    // stands at the left edge of the area.
    view::Drawing2DInput single = in;
    single.Panels = std::span<const model::StoreyPanel>(&w.StoreyPanels[1], 1);
    viewtest::RecordingCanvas s(800, 600);
    ASSERT_TRUE(view::DrawView2D(s, 2, single));
    const auto body = s.RectsFilled(Masonry);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NEAR(std::min(body[0].X1, body[0].X2), 700.0f / 15, 1e-3f);
    EXPECT_EQ(s.RectsFilled(Selected).size(), 1u);           // the highlighted opening only
    EXPECT_FLOAT_EQ(w.StoreyPanels[1].CoplanarOffset, 1.0f); // the model is not written
}

TEST(Drawing2D, TiePlatesAndPitchedRoof)
{
    model::StoreyPanel p = Panel(0, 0, 5, 3);
    model::TieRecord square, disc;
    square.X = 1;
    square.Y = 2.7f;
    square.PlateBase = 200;
    square.PlateHeight = 0;
    square.TieKind = 2;
    disc = square;
    disc.X = 4;
    disc.PlateHeight = -1;
    disc.TieKind = 0;
    p.Ties = {square, disc};
    p.TieCount = 2;
    model::WallModel w = Wall({p});
    w.RoofKind = 1;
    w.GablePanel.BaseZ = 3;
    w.GablePanel.Width = 5;
    w.GablePanel.HalfFloorLength = 4;
    w.GablePanel.RoofAngle = 30;
    viewtest::RecordingCanvas c(800, 600);
    ASSERT_TRUE(view::DrawView2D(c, 0, InputOf(w)));
    const model::Extents e = model::ModelExtents(w);
    const view::Frame2D f = view::FrameFor(800, 600, e.Width, e.Height, 1.0);
    const auto plate = c.RectsFilled(TieToDesign);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_NEAR(plate[0].Width(), 0.2f * f.Sc, 1e-3f);
    EXPECT_EQ(plate[0].Pen, 2);
    ASSERT_EQ(c.Circles.size(), 1u);
    EXPECT_EQ(c.Circles[0].Fill, Tie);
    EXPECT_NEAR(c.Circles[0].R, 0.1f * f.Sc, 1e-3f);
    // The roof seen from the front: a band of 4 sin 30° = 2 m.
    const auto roof = c.RectsFilled(DarkGrey);
    ASSERT_EQ(roof.size(), 1u);
    EXPECT_NEAR(roof[0].Height(), 2 * f.Sc, 1e-2f);
}

// Side section of one storey with e = 0: slab from OO + 0.1, ring beam 0.1.
struct FloorCase {
    const char *Name;
    float Hfl, Spacing, Joist;
    std::int16_t Direction, Kind;
    int Blocks;
    float FirstFrom, BlockWidth, LastWidth;
};

const FloorCase FloorCases[] = {
    {"ribs across, whole modules", 4.0f, 0.5f, 0.1f, 1, 1, 8, 0.05f, 0.4f, 0.4f},
    {"ribs across, margin", 4.1f, 0.5f, 0.1f, 1, 1, 8, 0.1f, 0.4f, 0.4f},
    {"along the ribs", 1.1f, 0.5f, 0.1f, 0, 1, 5, 0.0f, 0.25f, 0.1f},
    {"spacing of zero", 4.0f, 0.0f, 0.1f, 1, 1, 0, 0, 0, 0},
};

class FloorTest : public ::testing::TestWithParam<FloorCase>
{
};

TEST_P(FloorTest, HollowBlocksOfTheFloor)
{
    const FloorCase &fc = GetParam();
    model::StoreyPanel p = Panel(0, 0, 5, 3);
    p.HalfFloorLength = fc.Hfl;
    p.SlabDirection = fc.Direction;
    p.Slab.SlabKind = fc.Kind;
    p.Slab.JoistHeight = 0.24f;
    p.Slab.ToppingThickness = 0.04f;
    p.Slab.JoistSpacing = fc.Spacing;
    p.Slab.JoistWidth = fc.Joist;
    model::TieRecord t;
    t.Y = 2.7f;
    t.PlateBase = 200;
    t.PlateThickness = 10;
    t.Diameter = 20;
    t.Length = 300;
    p.Ties = {t};
    p.TieCount = 1;
    const model::WallModel w = Wall({p});
    viewtest::RecordingCanvas c(900, 600);
    ASSERT_TRUE(view::DrawView2D(c, 1, InputOf(w, "Sezione Laterale")));
    const model::Extents e = model::ModelExtents(w);
    const view::Frame2D f = view::FrameFor(900, 600, e.Depth, e.Height, 1.0);
    const auto blocks = c.RectsFilled(Blocks);
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(fc.Blocks));
    if (fc.Blocks > 0) {
        const float xs = 0.1f; // e < 0.01
        EXPECT_NEAR(std::min(blocks[0].X1, blocks[0].X2), f.Column(xs + fc.FirstFrom), 1e-2f);
        EXPECT_NEAR(blocks[0].Width(), fc.BlockWidth * f.Sc, 1e-2f);
        EXPECT_NEAR(blocks.back().Width(), fc.LastWidth * f.Sc, 1e-2f);
        EXPECT_NEAR(blocks[0].Height(), 0.2f * f.Sc, 1e-2f);
    }
    // The tie whatever the floor: a 10 mm plate 200 mm high just outside
    // the face, a bar 60 mm thick from 40 mm outside, 3.0 m long.
    const auto tie = c.RectsFilled(Tie);
    ASSERT_EQ(tie.size(), 2u);
    EXPECT_NEAR(tie[0].Width(), 0.01f * f.Sc, 1e-3f);
    EXPECT_NEAR(tie[0].Height(), 0.2f * f.Sc, 1e-3f);
    EXPECT_EQ(tie[1].Outline, TieBar);
    EXPECT_NEAR(std::min(tie[1].X1, tie[1].X2), f.Column(-0.04f), 1e-3f);
    EXPECT_NEAR(tie[1].Width(), 3.0f * f.Sc, 1e-2f);
    EXPECT_NEAR(tie[1].Height(), 0.06f * f.Sc, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorTest, ::testing::ValuesIn(FloorCases), [](const auto &info) {
    std::string n = info.param.Name;
    for (char &ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

} // namespace

namespace
{

// Whether two texts of the recording canvas (6 px a character, 12 high)
// cover a common pixel.
bool Overlap(const viewtest::RecordingCanvas::TextCall &a,
             const viewtest::RecordingCanvas::TextCall &b)
{
    const float aw = 6.0f * static_cast<float>(a.Text.size()),
                bw = 6.0f * static_cast<float>(b.Text.size());
    return a.X < b.X + bw && b.X < a.X + aw && a.Y < b.Y + 12 && b.Y < a.Y + 12;
}

struct WholeWallCase {
    const char *Name;
    std::vector<model::StoreyPanel> Panels;
    std::int16_t RoofKind;
    int Mode;
    // The horizontal ruler's first label: at this size whole metres, or
    // two, where half metres would run together.
    const char *FirstAcross;
};

model::StoreyPanel Section(float base, float height, float outerFace, float halfFloor)
{
    model::StoreyPanel p = Panel(0, base, 6, height);
    p.OrthogonalOffset = outerFace;
    p.HalfFloorLength = halfFloor;
    p.Slab.JoistHeight = 0.3f;
    return p;
}

const WholeWallCase WholeWallCases[] = {
    // A DXF drawing keeps its coordinates: the wall starts 12 m along, its
    // top storey further right, the gable above it.
    {"imported from DXF",
     {Panel(12.0f, 0, 10, 3), Panel(12.0f, 3, 10, 3), Panel(12.5f, 6, 11, 3)},
     2,
     0,
     "12"},
    // An upper storey overhanging the bottom one on the right.
    {"upper storey beyond the bottom one", {Panel(0, 0, 5, 3), Panel(3, 3, 6, 3)}, 0, 0, "0"},
    // A storey left of the bottom one's origin.
    {"storey left of the origin", {Panel(0, 0, 5, 3), Panel(-1.2f, 3, 5, 3)}, 1, 0, "-1"},
    // A long wall: half-metre labels would run together at this size.
    {"long wall", {Panel(0, 0, 30, 3), Panel(0, 3, 30, 3)}, 0, 0, "0"},
    // The side section of storeys set back across the wall, their floors
    // reaching past the largest half floor length.
    {"section set back", {Section(0, 3, 0, 5.2f), Section(3, 3, 0.8f, 5.2f)}, 0, 1, "0"},
};

class WholeWallTest : public ::testing::TestWithParam<WholeWallCase>
{
};

TEST_P(WholeWallTest, EveryPartInsideTheAreaAndRulerLabelsApart)
{
    const WholeWallCase &wc = GetParam();
    model::WallModel w = Wall(wc.Panels);
    w.RoofKind = wc.RoofKind;
    const model::StoreyPanel &top = wc.Panels.back();
    w.GablePanel = Panel(0, top.BaseZ + top.Height, top.Width, 2.5f);
    w.GablePanel.RidgePosition = top.Width / 2;
    w.GablePanel.HalfFloorLength = 4;
    w.GablePanel.RoofAngle = 20;
    // The report's picture of a drawing: 6700 × 8650 twips at 15 a pixel.
    viewtest::RecordingCanvas c(6700.0f / 15, 8650.0f / 15);
    ASSERT_TRUE(view::DrawView2D(c, wc.Mode, InputOf(w)));
    const float left = 700.0f / 15 - 0.5f, right = c.W - 20 + 0.5f;
    const float topRow = 20 - 0.5f, bottom = c.H - 20 + 0.5f;
    auto inside = [&](float x, float y) {
        return x >= left && x <= right && y >= topRow && y <= bottom;
    };
    ASSERT_FALSE(c.Rects.empty());
    for (const auto &r : c.Rects) {
        // The tie plates of the section stand outside the outer face, in
        // the margin; everything else lies in the drawing area.
        if (r.Fill == Tie || r.Fill == TieToDesign)
            continue;
        EXPECT_TRUE(inside(r.X1, r.Y1) && inside(r.X2, r.Y2))
            << wc.Name << ": " << r.X1 << "," << r.Y1 << " " << r.X2 << "," << r.Y2;
    }
    for (const auto &p : c.Polygons)
        for (const view::Point2 &q : p.Points)
            EXPECT_TRUE(inside(q.X, q.Y)) << wc.Name << ": " << q.X << "," << q.Y;
    // The ruler values keep apart, the title among them.
    for (std::size_t i = 0; i < c.Texts.size(); ++i)
        for (std::size_t j = i + 1; j < c.Texts.size(); ++j)
            EXPECT_FALSE(Overlap(c.Texts[i], c.Texts[j]))
                << wc.Name << ": \"" << c.Texts[i].Text << "\" and \"" << c.Texts[j].Text << "\"";
    // The horizontal ruler begins at the drawing's origin: its label is the
    // leftmost one below the bottom line.
    const viewtest::RecordingCanvas::TextCall *first = nullptr;
    for (const auto &t : c.Texts)
        if (t.Y > c.H - 20 && (first == nullptr || t.X < first->X))
            first = &t;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text, wc.FirstAcross) << wc.Name;
}

INSTANTIATE_TEST_SUITE_P(Walls, WholeWallTest, ::testing::ValuesIn(WholeWallCases),
                         testsupport::CaseName());

} // namespace
