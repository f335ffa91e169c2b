#include "view/Roof3D.h"

#include "view/RecordingSink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Drawing units of 1 per metre: the module is 0.5, the narrow strip 0.12
// (A, B) or 0.15 (C, D).

TEST(Roof3D, SlopingSlabModulesOverOnePointOneMetre)
{
    viewtest::RecordingSink a;
    view::DrawJoistSlabA(a, 1, 0, 1.1f, 0, 2, 0, 0.2f, 30);
    // Two whole modules, then a 0.1 m rest in the last material.
    EXPECT_EQ(a.SolidsOf("PIGNATTA"), 2u);
    EXPECT_EQ(a.SolidsOf("GRIGIO"), 3u);
    const view::QuadStrip &rest = a.Strips[a.Strips.size() - 2].Strip;
    EXPECT_NEAR(rest[0].B.X - rest[0].A.X, 0.1f, 1e-5f);

    viewtest::RecordingSink b;
    view::DrawJoistSlabB(b, 1, 0, 2, 0, 1.1f, 0, 0.2f, 30);
    // R = 2.2 lies less than 0.24 above 2: one module of strips.
    EXPECT_EQ(b.SolidsOf("PIGNATTA"), 1u);
    EXPECT_EQ(b.SolidsOf("GRIGIO"), 1u);
}

TEST(Roof3D, GableSlabAcrossTheWallWidensItsLastBand)
{
    struct Case {
        float Depth;
        std::size_t Modules;
        float Rest;
    };
    // 1.1 m: one module and a 0.6 m rest; 1.7 m: three modules and 0.2 m.
    for (const Case c : {Case{1.1f, 1, 0.6f}, Case{1.7f, 3, 0.2f}}) {
        viewtest::RecordingSink sink;
        view::DrawJoistSlabC(sink, 1, 0, 3, 0, c.Depth, 0, 2, 6, 0.2f, 2.0f / 3, 2.0f / 3);
        // Each band is both pitches: two blocks.
        EXPECT_EQ(sink.SolidsOf("PIGNATTA"), 2 * c.Modules) << c.Depth;
        EXPECT_EQ(sink.SolidsOf("GRIGIO"), 2 * (c.Modules + 1)) << c.Depth;
        const view::QuadStrip &last = sink.Strips.back().Strip;
        float y1 = 1e9f, y2 = -1e9f;
        for (const auto &p : last) {
            y1 = std::min({y1, p.A.Y, p.B.Y});
            y2 = std::max({y2, p.A.Y, p.B.Y});
        }
        EXPECT_NEAR(y2 - y1, c.Rest, 1e-5f) << c.Depth;
    }
}

TEST(Roof3D, GableSlabUpThePitchesCountsTheRightPitchGenerously)
{
    // Pitches 2.99 modules long: the right one takes three whole modules,
    // the left one two and a rest of 0.99 module.
    viewtest::RecordingSink right, left;
    view::DrawJoistSlabD(right, 1, 0, 0, 0, 1, 0, 1.495f, 0.2f, -1, 1);
    EXPECT_EQ(right.SolidsOf("PIGNATTA"), 3u);
    EXPECT_EQ(right.SolidsOf("GRIGIO"), 4u);
    view::DrawJoistSlabD(left, 1, 0, 1.495f, 0, 1, 0, 1.495f, 0.2f, 1, -1);
    EXPECT_EQ(left.SolidsOf("PIGNATTA"), 2u);
    EXPECT_EQ(left.SolidsOf("GRIGIO"), 3u);
}

TEST(Roof3D, PitchesAreLeftOutByANegativeSlope)
{
    viewtest::RecordingSink both, one, none;
    view::DrawRoofPitches3D(both, 0, 3, 0, 0.4f, 0, 2, 6, 0, 2.0f / 3, 2.0f / 3);
    view::DrawRoofPitches3D(one, 0, 0, 0, 0.4f, 0, 2, 6, 0, -1, 1.0f / 3);
    view::DrawRoofPitches3D(none, 0, 3, 0, 0.4f, 0, 2, 6, 0.2f, -1, -1);
    EXPECT_EQ(both.Solids(), 2u);
    EXPECT_EQ(one.Solids(), 1u);
    EXPECT_EQ(none.Solids(), 0u);
}

TEST(Roof3D, FloorSlabPieces)
{
    struct Case {
        const char *Name;
        float Width, Spacing;
        int Kind;
        std::size_t Frame, Blocks; // "GRIGIO"/"LEGNO" solids, "PIGNATTA" solids
    };
    const Case cases[] = {
        // 2.0 / 0.5: four modules, no margin: five joists and the topping.
        {"exact modules", 2.0f, 0.5f, 1, 6, 4},
        // 2.2 / 0.5: four modules and 0.1 m margins at each end.
        {"margins", 2.2f, 0.5f, 1, 8, 4},
        {"timber", 2.2f, 0.5f, 2, 8, 0},
        // Narrower than one spacing, or no spacing at all: nothing.
        {"narrower than a module", 0.4f, 0.5f, 1, 0, 0},
        {"no spacing", 2.0f, 0.0f, 1, 0, 0},
    };
    for (const Case &c : cases) {
        viewtest::RecordingSink sink;
        view::DrawSlab3D(sink, 0, 0, 3, 0.24f, 0.04f, 0.1f, c.Spacing, 2.5f, c.Width, 0, c.Kind);
        EXPECT_EQ(sink.SolidsOf(c.Kind > 1 ? "LEGNO" : "GRIGIO"), c.Frame) << c.Name;
        EXPECT_EQ(sink.SolidsOf("PIGNATTA"), c.Blocks) << c.Name;
    }
}

} // namespace
