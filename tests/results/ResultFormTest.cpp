#include "results/ResultForm.h"

#include <gtest/gtest.h>

namespace
{

// The design size (17640 x 10830 twips) under a 26-pixel toolbar, a wide
// window and one too small for its frames: the arrangement holds in each.
TEST(ResultForm, GridsAndPictureAlongTheTopChartUnderTheGrids)
{
    const double sizes[][2] = {{17640, 10830}, {28800, 15600}, {3000, 2000}};
    for (const auto &size : sizes) {
        const double top = 390, right = size[0], bottom = size[1];
        const results::ResultFormLayout f = results::LayOutResultForm(0, top, right, bottom);
        SCOPED_TRACE(right);
        EXPECT_EQ(f.Frame1.Top, top + 120);
        EXPECT_EQ(f.Frame5.Top, f.Frame1.Top);
        EXPECT_EQ(f.Frame6.Top, f.Frame1.Top);
        EXPECT_EQ(f.Frame5.Left, f.Frame1.Right() + 120);
        EXPECT_EQ(f.Frame6.Left, f.Frame5.Right() + 120);
        EXPECT_EQ(f.Frame4.Top, f.Frame1.Bottom() + 60);
        if (f.Frame6.Height > f.Frame1.Height + 60) { // room for the chart frame
            EXPECT_EQ(f.Frame6.Bottom(), bottom - 200);
            EXPECT_EQ(f.Frame4.Bottom(), f.Frame6.Bottom());
            EXPECT_EQ(f.Frame4.Right(), f.Frame5.Right());
            EXPECT_EQ(f.Frame6.Right(), right - 120);
        }
        for (const results::TwipsRect *r :
             {&f.Frame1, &f.Frame4, &f.Frame6, &f.Picture1, &f.Picture2, &f.Grid1, &f.CmdSlv}) {
            EXPECT_GE(r->Width, 0);
            EXPECT_GE(r->Height, 0);
        }
        // The two grids sit 250 twips in from their frames' sizes, two
        // columns of width / 2.05 each.
        EXPECT_EQ(f.Grid1.Width, f.Frame1.Width > 250 ? f.Frame1.Width - 250 : 0);
        EXPECT_NEAR(f.Grid1Column, f.Grid1.Width / 2.05, 0.5);
        EXPECT_EQ(f.CmdSlc.Top, f.CmdSlv.Top);
        EXPECT_EQ(f.CmdSlv.Top, f.Picture2.Bottom() + 80);
        if (f.Frame4.Height > 720) { // the buttons inside their frame
            EXPECT_LE(f.CmdSlv.Bottom(), f.Frame4.Height);
        }
    }
}

TEST(ResultForm, SteppingStaysWithinTheMechanisms)
{
    // From the first to the last of four and back; previous and next are
    // disabled at either end.
    std::int16_t k = 0;
    const int visited[] = {1, 2, 3, 3};
    for (int expected : visited) {
        k = results::StepMechanism(k, 1, 4);
        EXPECT_EQ(k, expected);
    }
    EXPECT_FALSE(results::StepsEnabled(3, 4).Next);
    EXPECT_TRUE(results::StepsEnabled(3, 4).Previous);
    EXPECT_EQ(results::StepMechanism(0, -1, 4), 0);
    EXPECT_FALSE(results::StepsEnabled(0, 4).Previous);
    EXPECT_TRUE(results::StepsEnabled(1, 4).Previous);
    // One mechanism: both disabled; none: nothing to step to.
    EXPECT_FALSE(results::StepsEnabled(0, 1).Previous);
    EXPECT_FALSE(results::StepsEnabled(0, 1).Next);
    EXPECT_EQ(results::StepMechanism(-1, 1, 0), -1);
    EXPECT_FALSE(results::StepsEnabled(-1, 0).Next);
}

TEST(ResultForm, CaptionNamesTheMechanismAndItsLevel)
{
    texts::UiTexts ita, eng;
    texts::LoadUiTexts(ita, "ITA", "NTC18");
    texts::LoadUiTexts(eng, "ENG", "NTC18");
    EXPECT_EQ(results::MechanismCaption(ita, 2, 0.4f),
              "Cinematismo n° 3: Cinematismo a quota sopraelevata");
    EXPECT_EQ(results::MechanismCaption(ita, 0, 0.0f),
              "Cinematismo n° 1: Cinematismo a quota zero");
    EXPECT_EQ(results::MechanismCaption(eng, 0, 0.0f),
              "Verification parameters1: Kinematism at zero quote");
    EXPECT_EQ(results::MechanismCaption(ita, -1, 0.0f), "Cinematismo n° ");
}

} // namespace
