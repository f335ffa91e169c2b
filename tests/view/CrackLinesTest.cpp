#include "view/CrackLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// A strip 6 m long and 3 m high standing at elevation 10, hinge 2 m from its
// left end, wedge 2 m deep: the left crack line stands 3 - x above the base
// (slope 1), the right one 3 - 0.5 (6 - x) (slope 0.5). The rectangles below
// are chosen so that the line stands A = 2.5 at their outer end and B = 1.5
// at their end towards the hinge on both blocks: left block x 0.5..1.5,
// right block x 3..5.
constexpr float Base = 10;

struct Piece {
    float X[4], Z[4];
    bool Moving;
};

struct ClipCase {
    const char *Name;
    float X0, X1, Z0, Z1; // Z above the base
    std::vector<Piece> Pieces;
};

const ClipCase Cases[] = {
    {"left 1 below", 0.5f, 1.5f, 0.0f, 1.0f, {{{0.5f, 1.5f, 1.5f, 0.5f}, {10, 10, 11, 11}, false}}},
    {"left 2 above",
     0.5f,
     1.5f,
     2.6f,
     2.9f,
     {{{0.5f, 1.5f, 1.5f, 0.5f}, {12.6f, 12.6f, 12.9f, 12.9f}, true}}},
    {"left 3 top edge and low end",
     0.5f,
     1.5f,
     1.0f,
     2.0f,
     {{{0.5f, 1.0f, 1.0f, 0.5f}, {11, 11, 12, 12}, false},
      {{1.0f, 1.5f, 1.5f, 1.0f}, {11, 11, 11.5f, 12}, false},
      {{1.5f, 1.5f, 1.5f, 1.0f}, {11.5f, 11.5f, 12, 12}, true}}},
    {"left 4 both ends",
     0.5f,
     1.5f,
     0.0f,
     2.8f,
     {{{0.5f, 1.5f, 1.5f, 0.5f}, {10, 10, 11.5f, 12.5f}, false},
      {{0.5f, 1.5f, 1.5f, 0.5f}, {12.5f, 11.5f, 12.8f, 12.8f}, true}}},
    {"left 5 high end and bottom",
     0.5f,
     1.5f,
     2.0f,
     2.8f,
     {{{0.5f, 1.0f, 0.5f, 0.5f}, {12, 12, 12.5f, 12.5f}, false},
      {{0.5f, 1.0f, 1.0f, 0.5f}, {12.5f, 12, 12.8f, 12.8f}, true},
      {{1.0f, 1.5f, 1.5f, 1.0f}, {12, 12, 12.8f, 12.8f}, true}}},
    {"left 6 bottom and top edge",
     0.5f,
     1.5f,
     1.6f,
     2.4f,
     {{{0.5f, 1.4f, 0.6f, 0.5f}, {11.6f, 11.6f, 12.4f, 12.4f}, false},
      {{1.4f, 1.5f, 1.5f, 0.6f}, {11.6f, 11.6f, 12.4f, 12.4f}, true}}},
    {"right 1 below", 3, 5, 0.0f, 1.0f, {{{3, 5, 5, 3}, {10, 10, 11, 11}, false}}},
    {"right 2 above", 3, 5, 2.6f, 2.9f, {{{3, 5, 5, 3}, {12.6f, 12.6f, 12.9f, 12.9f}, true}}},
    {"right 3 top edge and low end",
     3,
     5,
     1.0f,
     2.0f,
     {{{4, 5, 5, 4}, {11, 11, 12, 12}, false},
      {{3, 4, 4, 3}, {11, 11, 12, 11.5f}, false},
      {{3, 4, 3, 3}, {11.5f, 12, 12, 12}, true}}},
    {"right 4 both ends",
     3,
     5,
     0.0f,
     2.8f,
     {{{3, 5, 5, 3}, {10, 10, 12.5f, 11.5f}, false},
      {{3, 5, 5, 3}, {11.5f, 12.5f, 12.8f, 12.8f}, true}}},
    // The bottom crossing measured from the high end.
    {"right 5 high end and bottom",
     3,
     5,
     2.0f,
     2.8f,
     {{{4, 5, 5, 5}, {12, 12, 12.5f, 12.5f}, false},
      {{4, 5, 5, 4}, {12, 12.5f, 12.8f, 12.8f}, true},
      {{3, 4, 4, 3}, {12, 12, 12.8f, 12.8f}, true}}},
    {"right 6 bottom and top edge",
     3,
     5,
     1.6f,
     2.4f,
     {{{3, 3.2f, 4.8f, 3}, {11.6f, 11.6f, 12.4f, 12.4f}, true},
      {{3.2f, 5, 5, 4.8f}, {11.6f, 11.6f, 12.4f, 12.4f}, false}}},
    // Top corner at the high end on the line (z1 = A), bottom corner at the
    // low end on it too: the line is the diagonal, cut once as in case 6.
    {"boundary top corner on the line",
     0.5f,
     1.5f,
     1.5f,
     2.5f,
     {{{0.5f, 1.5f, 0.5f, 0.5f}, {11.5f, 11.5f, 12.5f, 12.5f}, false},
      {{1.5f, 1.5f, 1.5f, 0.5f}, {11.5f, 11.5f, 12.5f, 12.5f}, true}}},
    {"boundary top corner on the line, bottom above",
     0.5f,
     1.5f,
     2.0f,
     2.5f,
     {{{0.5f, 1.0f, 0.5f, 0.5f}, {12, 12, 12.5f, 12.5f}, false},
      {{1.0f, 1.5f, 1.5f, 0.5f}, {12, 12, 12.5f, 12.5f}, true}}},
    // Bottom corner at the low end on the line (z0 = B), top above the high
    // end: cut once, as in case 4.
    {"boundary bottom corner on the line",
     0.5f,
     1.5f,
     1.5f,
     2.8f,
     {{{0.5f, 1.5f, 1.5f, 0.5f}, {11.5f, 11.5f, 11.5f, 12.5f}, false},
      {{0.5f, 1.5f, 1.5f, 0.5f}, {12.5f, 11.5f, 12.8f, 12.8f}, true}}},
    // A rectangle across the hinge yields nothing.
    {"across the hinge", 1.5f, 2.5f, 0.0f, 1.0f, {}},
};

model::StoreyPanel Strip(float x0, float x1, float z0, float z1)
{
    model::StoreyPanel s;
    s.BaseZ = Base;
    s.Height = 3;
    s.Width = 6;
    s.WedgeHeight = 2;
    s.Segments = {{x0, Base + z0, x1, Base + z1, 0.45f}};
    s.SegmentCount = 1;
    return s;
}

// Twice the signed area of a four-corner piece (shoelace).
float Area(const model::ClippedOpening &p)
{
    float a = 0;
    for (int k = 0; k < 4; ++k)
        a += p.X[k] * p.Z[(k + 1) % 4] - p.X[(k + 1) % 4] * p.Z[k];
    return std::fabs(a) / 2;
}

class ClipStripTest : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(ClipStripTest, PiecesCornersAndMovingFlags)
{
    const ClipCase &c = GetParam();
    model::StoreyPanel s = Strip(c.X0, c.X1, c.Z0, c.Z1);
    ASSERT_TRUE(view::ClipStripByCrackLines(s, 2, 4, s.WedgeHeight));
    ASSERT_EQ(s.ClippedOpeningCount, static_cast<std::int16_t>(c.Pieces.size()));
    ASSERT_EQ(s.ClippedOpenings.size(), c.Pieces.size());
    float area = 0;
    for (std::size_t i = 0; i < c.Pieces.size(); ++i) {
        const model::ClippedOpening &got = s.ClippedOpenings[i];
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(got.X[k], c.Pieces[i].X[k], 1e-4f) << "piece " << i << " corner " << k;
            EXPECT_NEAR(got.Z[k], c.Pieces[i].Z[k], 1e-4f) << "piece " << i << " corner " << k;
        }
        EXPECT_EQ(got.Used, c.Pieces[i].Moving ? model::True : model::False) << "piece " << i;
        EXPECT_FLOAT_EQ(got.Thickness, 0.45f);
        area += Area(got);
    }
    // The pieces cover the rectangle once.
    if (!c.Pieces.empty()) {
        EXPECT_NEAR(area, (c.X1 - c.X0) * (c.Z1 - c.Z0), 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipStripTest, ::testing::ValuesIn(Cases), [](const auto &info) {
    std::string n = info.param.Name;
    for (char &ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST(ClipStrip, ZeroBlockKeepsThePiecesOfTheLastClipping)
{
    model::StoreyPanel s = Strip(0.5f, 1.5f, 0, 1);
    ASSERT_TRUE(view::ClipStripByCrackLines(s, 2, 4, 2));
    ASSERT_EQ(s.ClippedOpeningCount, 1);
    s.Segments.push_back({3, 10, 5, 11, 0.45f});
    s.SegmentCount = 2;
    EXPECT_FALSE(view::ClipStripByCrackLines(s, 0, 6, 2));
    EXPECT_FALSE(view::ClipStripByCrackLines(s, 6, 0, 2));
    EXPECT_EQ(s.ClippedOpeningCount, 1);
    EXPECT_EQ(s.ClippedOpenings.size(), 1u);
}

TEST(ClipStrip, NoRectanglesNoPieces)
{
    model::StoreyPanel s = Strip(0, 1, 0, 1);
    s.Segments.clear();
    s.SegmentCount = 0;
    s.ClippedOpenings.resize(3);
    s.ClippedOpeningCount = 3;
    ASSERT_TRUE(view::ClipStripByCrackLines(s, 2, 4, 2));
    EXPECT_EQ(s.ClippedOpeningCount, 0);
    EXPECT_TRUE(s.ClippedOpenings.empty());
}

} // namespace
