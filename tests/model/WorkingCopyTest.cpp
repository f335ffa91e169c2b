/*
 * Exercises the editing of one wall panel and the checks around it. SelectPanel or ShowPanel fills
 * the model's PanelWorkingCopy, and the add and delete calls then change that copy, so a selection
 * has to come first. CheckPanelOpenings and CheckThicknessStep answer yes or no on geometry.
 * ConfirmTiesOrRestraint changes the panel it is given and asks through scripted dialogs, whose
 * answers must be set before the call.
 */
#include "model/WorkingCopy.h"

#include "model/ModelFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

// Mode 2 only reports SideWallGrid. The zoom and title start from unusual values so that a reset
// would show.
TEST(SelectPanel, SideWallModeTouchesNothing)
{
    auto m = modeltest::Wall({3.0f, 3.0f});
    m.EditedPanelIndex = 1;
    model::PanelView view{2.5, "old"};
    EXPECT_EQ(model::SelectPanel(m, 2, "ITA", view), model::PanelRefresh::SideWallGrid);
    EXPECT_TRUE(m.PanelWorkingCopy.empty());
    EXPECT_EQ(view.View2DZoom, 2.5);
    EXPECT_EQ(view.ViewTitle, "old");
}

TEST(SelectPanel, CopiesThePanelOrTheGableFromItsOwnBase)
{
    auto m = modeltest::Wall({3.0f, 3.0f});
    m.StoreyPanels[1].Width = 7.0f;
    m.EditedPanelIndex = 1;
    model::PanelView view{2.5, ""};
    EXPECT_EQ(model::SelectPanel(m, 0, "ITA", view), model::PanelRefresh::EditGridAndView);
    ASSERT_EQ(m.PanelWorkingCopy.size(), 1u);
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].Width, 7.0f);
    // The copy is rebased to 0 while the model's panel keeps its 3.0, so heights in the copy count
    // from the panel's own foot.
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].BaseZ, 0.0f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].BaseZ, 3.0f);
    EXPECT_EQ(view.View2DZoom, 1.0);
    EXPECT_EQ(view.ViewTitle, "Parete Muraria n° 2");

    // Mode -1 keeps a copy in use; modes 0 and 1 take it again from the model.
    m.PanelWorkingCopy[0].Width = 9.0f;
    model::SelectPanel(m, -1, "ITA", view);
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].Width, 9.0f);
    model::SelectPanel(m, 1, "ITA", view);
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].Width, 7.0f);

    // An index equal to PanelCount, one past the last storey, selects GablePanel. With two storeys
    // it is 2, and the title counts from 1, hence n° 3.
    m.EditedPanelIndex = m.PanelCount;
    m.GablePanel.Height = 1.5f;
    m.GablePanel.BaseZ = 6.0f;
    model::SelectPanel(m, 1, "ENG", view);
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].Height, 1.5f);
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].BaseZ, 0.0f);
    EXPECT_EQ(view.ViewTitle, "Wall n° 3");
}

TEST(ShowPanel, TakesAnIdleCopyOnly)
{
    auto m = modeltest::Wall({3.0f});
    model::PanelView view;
    model::ShowPanel(m, 1, "ITA", view);
    EXPECT_EQ(view.ViewTitle, "Copertura Falda o Timpano");
    ASSERT_EQ(m.PanelWorkingCopy.size(), 1u);
    // This edit marks the copy: the next call names another panel but must leave the existing copy
    // alone, so 42.0 survives.
    m.PanelWorkingCopy[0].Width = 42.0f;
    model::ShowPanel(m, 0, "ITA", view);
    EXPECT_FLOAT_EQ(m.PanelWorkingCopy[0].Width, 42.0f);
}

TEST(AddTie, FirstThenBesideThePrevious)
{
    auto m = modeltest::Wall({3.2f});
    model::ArchiveSet a;
    a.TieArchive[0].Name = "T1";
    a.TieArchive[0].Diameter = 20.0f;
    a.TieArchiveCount = 1;
    model::AddTie(m, a); // idle: nothing
    EXPECT_EQ(m.StoreyPanels[0].TieCount, 0);
    m.EditedPanelIndex = 0;
    model::PanelView view;
    model::SelectPanel(m, 1, "ITA", view);
    model::AddTie(m, a);
    model::AddTie(m, a);
    const auto &p = m.PanelWorkingCopy[0];
    ASSERT_EQ(p.TieCount, 2);
    // In a panel 3.2 high the first tie lands at 1.7, above the half height of 1.6 that
    // CheckPanelOpenings demands of a storey. The next keeps that Y and stands 0.5 further right.
    EXPECT_FLOAT_EQ(p.Ties[0].X, 0.1f);
    EXPECT_FLOAT_EQ(p.Ties[0].Y, 1.7f);
    EXPECT_FLOAT_EQ(p.Ties[1].X, 0.6f);
    EXPECT_FLOAT_EQ(p.Ties[1].Y, 1.7f);
    EXPECT_EQ(p.Ties[1].Name, "T1");
    EXPECT_FLOAT_EQ(p.Ties[1].Diameter, 20.0f);
}

TEST(DeleteOpening, RemovesTheSelectedOne)
{
    auto m = modeltest::Wall({3.0f});
    m.EditedPanelIndex = 0;
    model::PanelView view;
    model::SelectPanel(m, 0, "ITA", view);
    model::ArchiveSet a;
    for (int k = 0; k < 5; ++k)
        model::AddOpening(m, a);
    // This reference points into the working copy, so it must be taken after SelectPanel and not
    // be used once that vector is refilled.
    auto &p = m.PanelWorkingCopy[0];
    for (int k = 0; k < 5; ++k)
        p.Openings[static_cast<std::size_t>(k)].X = static_cast<float>(k);
    EXPECT_EQ(p.Openings[0].Name, "apertura nuova");
    EXPECT_EQ(p.Openings[0].Id, 1);
    model::DeleteOpening(m, 2);
    ASSERT_EQ(p.OpeningCount, 4);
    EXPECT_FLOAT_EQ(p.Openings[2].X, 3.0f);
    model::DeleteOpening(m, -1); // nothing selected: the first
    EXPECT_FLOAT_EQ(p.Openings[0].X, 1.0f);
    // Three openings remain here, so the last two calls meet an empty list and must leave the
    // count at 0.
    for (int k = 0; k < 5; ++k)
        model::DeleteOpening(m, 0);
    EXPECT_EQ(p.OpeningCount, 0);
    model::DeleteTie(m, 0);
    EXPECT_EQ(p.TieCount, 0);
}

struct FitCase {
    const char *Name;
    std::int16_t Shape; // 0 storey, 2 gable
    // OpeningTop is measured from the panel's base; with the sill fixed at 0.5, a top of 2.0 means
    // a height of 1.5.
    float OpeningX, OpeningWidth, OpeningTop;
    float TieX, TieY;
    bool Expected;
};

// GoogleTest finds this through the namespace of FitCase and prints the case name instead of raw
// bytes.
void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CheckPanelOpeningsCases : public ::testing::TestWithParam<FitCase>
{
};

// A panel 5.0 m wide and 3.0 m high (gable: ridge at 2.0 m).
TEST_P(CheckPanelOpeningsCases, OpeningsAndTiesInsideThePanel)
{
    const FitCase &c = GetParam();
    auto p = modeltest::Panel(0.0f, 3.0f, 5.0f);
    p.ShapeKind = c.Shape;
    p.RidgePosition = 2.0f;
    model::OpeningRecord o;
    o.X = c.OpeningX;
    o.Width = c.OpeningWidth;
    o.SillHeight = 0.5f;
    o.Height = c.OpeningTop - 0.5f;
    p.Openings = {o};
    p.OpeningCount = 1;
    model::TieRecord t;
    t.X = c.TieX;
    t.Y = c.TieY;
    p.Ties = {t};
    p.TieCount = 1;
    EXPECT_EQ(model::CheckPanelOpenings(p, 1), c.Expected);
    // With 0 as second argument every case passes, including those refused with 1.
    EXPECT_TRUE(model::CheckPanelOpenings(p, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, CheckPanelOpeningsCases,
    ::testing::Values(FitCase{"Inside", 0, 1.0f, 1.0f, 2.0f, 3.0f, 2.5f, true},
                      FitCase{"OpeningAtTolerance", 0, 4.0f, 1.004f, 2.0f, 3.0f, 2.5f, true},
                      FitCase{"OpeningBeyondTolerance", 0, 4.0f, 1.006f, 2.0f, 3.0f, 2.5f, false},
                      FitCase{"OpeningTooHigh", 0, 1.0f, 1.0f, 3.01f, 3.0f, 2.5f, false},
                      FitCase{"OpeningNegativeX", 0, -0.1f, 1.0f, 2.0f, 3.0f, 2.5f, false},
                      FitCase{"TieAtWidth", 0, 1.0f, 1.0f, 2.0f, 5.0f, 2.5f, true},
                      FitCase{"TieBeyondWidth", 0, 1.0f, 1.0f, 2.0f, 5.001f, 2.5f, false},
                      FitCase{"TieAtHalfHeight", 0, 1.0f, 1.0f, 2.0f, 3.0f, 1.5f, true},
                      FitCase{"TieLowerHalf", 0, 1.0f, 1.0f, 2.0f, 3.0f, 1.49f, false},
                      FitCase{"TieInsideOpening", 0, 1.0f, 1.0f, 2.0f, 1.5f, 1.6f, false},
                      FitCase{"TieOnOpeningEdge", 0, 1.0f, 1.0f, 2.0f, 2.0f, 1.6f, true},
                      FitCase{"GableRightSlopeOnLine", 2, 0.0f, 0.5f, 0.6f, 3.5f, 1.5f, true},
                      FitCase{"GableRightSlopeAbove", 2, 0.0f, 0.5f, 0.6f, 3.5f, 1.51f, false},
                      FitCase{"GableLeftSlope", 2, 0.0f, 0.5f, 0.6f, 1.0f, 1.4f, true},
                      FitCase{"GableLeftSlopeAbove", 2, 0.0f, 0.5f, 0.6f, 1.0f, 1.6f, false},
                      FitCase{"GableNegativeY", 2, 0.0f, 0.5f, 0.6f, 1.0f, -0.1f, false}),
    testsupport::CaseName());

TEST(CheckPanelOpenings, GableWithRidgeOverAnEndHasNoDivisionByZero)
{
    auto p = modeltest::Panel(0.0f, 2.0f, 5.0f);
    p.ShapeKind = 2;
    // The left slope has no width here, so dividing by RidgePosition would give 0 / 0 for the tie
    // at x = 0.
    p.RidgePosition = 0.0f;
    model::TieRecord t;
    t.X = 0.0f;
    t.Y = 1.0f;
    p.Ties = {t};
    p.TieCount = 1;
    EXPECT_TRUE(model::CheckPanelOpenings(p, 1));
    p.Ties[0].X = 2.5f;
    EXPECT_TRUE(model::CheckPanelOpenings(p, 1)); // 2.0 / 5.0 × 2.5 = 1.0
    // Now the right slope has no width: width minus ridge is 0, and the tie stands exactly there.
    p.RidgePosition = 5.0f;
    p.Ties[0].X = 5.0f;
    EXPECT_TRUE(model::CheckPanelOpenings(p, 1)); // ridge over the right end: up to the height
    p.Ties[0].Y = 2.5f;
    EXPECT_FALSE(model::CheckPanelOpenings(p, 1));
}

TEST(CheckThicknessStep, SectionsNest)
{
    auto single = modeltest::Wall({3.0f});
    EXPECT_TRUE(model::CheckThicknessStep(single, 0, 0.0f, 0));
    EXPECT_TRUE(model::CheckThicknessStep(single, 0, 2.0f, 0));
    EXPECT_FALSE(model::CheckThicknessStep(single, 1, 0.3f, 0));

    // From the bottom the sections span 0..0.6, 0..0.45 and 0.1..0.4. Each must lie within the one
    // below and hold the one above, so a middle thickness of 0.5 fits.
    auto m = modeltest::Wall({3.0f, 3.0f, 3.0f});
    m.StoreyPanels[0].Thickness = 0.6f;
    m.StoreyPanels[1].Thickness = 0.45f;
    m.StoreyPanels[2].Thickness = 0.3f;
    m.StoreyPanels[2].OrthogonalOffset = 0.1f;
    EXPECT_TRUE(model::CheckThicknessStep(m, 1, 0.5f, 0));
    EXPECT_FALSE(model::CheckThicknessStep(m, 1, 0.65f, 0)); // thicker than below
    EXPECT_FALSE(model::CheckThicknessStep(m, 1, 0.25f, 0)); // thinner than above
    EXPECT_TRUE(
        model::CheckThicknessStep(m, 1, 0.1f, 1)); // 0.1..0.55: within 0..0.6, holds 0.1..0.4
    EXPECT_FALSE(model::CheckThicknessStep(m, 1, 0.2f, 1)); // no longer holds the panel above
    // The offset 0.1 just passed with a last argument of 1; the selector 2 is refused whatever the
    // value.
    EXPECT_FALSE(model::CheckThicknessStep(m, 1, 0.1f, 2));
}

// The last number picks the direction: 0 sets the ring beam, where -1 means present and may cost
// the ties; 1 makes way for ties and may cost the beam. A question is asked only when something
// would be removed.
TEST(ConfirmTiesOrRestraint, KeepsTiesAndRingBeamExclusive)
{
    model::ScriptedDialogs d;
    model::StoreyPanel p;
    EXPECT_TRUE(model::ConfirmTiesOrRestraint(p, -1, 0, "ITA", d));
    EXPECT_EQ(p.RingBeam, -1);
    EXPECT_TRUE(model::ConfirmTiesOrRestraint(p, 0, 0, "ITA", d));
    EXPECT_EQ(p.RingBeam, 0);
    EXPECT_FALSE(model::ConfirmTiesOrRestraint(p, 1, 0, "ITA", d));
    EXPECT_TRUE(d.Messages.empty());

    p.Ties.resize(2);
    p.TieCount = 2;
    d.Answers = {model::MsgAnswer::No};
    // Declining still returns true: the ties stay and RingBeam is set to 0.
    EXPECT_TRUE(model::ConfirmTiesOrRestraint(p, -1, 0, "ITA", d));
    EXPECT_EQ(p.TieCount, 2);
    EXPECT_EQ(p.RingBeam, 0);
    d.Answers = {model::MsgAnswer::Yes};
    EXPECT_TRUE(model::ConfirmTiesOrRestraint(p, -1, 0, "ENG", d));
    EXPECT_EQ(p.TieCount, 0);
    EXPECT_TRUE(p.Ties.empty());
    EXPECT_EQ(p.RingBeam, -1);
    ASSERT_EQ(d.Messages.size(), 2u);
    EXPECT_EQ(d.Messages[0].Text, "Presenza di Tiranti. Procedere rimuovendo i Tiranti?");
    EXPECT_EQ(d.Messages[1].Text, "Presents of tie rods. Proceed by removing the tie rods?");
    EXPECT_EQ(d.Messages[1].Buttons, model::MsgButtons::YesNo);

    d.Answers = {model::MsgAnswer::No};
    // In this direction a No returns false and the beam stays, unlike the No above.
    EXPECT_FALSE(model::ConfirmTiesOrRestraint(p, 0, 1, "ITA", d));
    EXPECT_EQ(p.RingBeam, -1);
    d.Answers = {model::MsgAnswer::Yes};
    EXPECT_TRUE(model::ConfirmTiesOrRestraint(p, 0, 1, "ITA", d));
    EXPECT_EQ(p.RingBeam, 0);
    EXPECT_TRUE(model::ConfirmTiesOrRestraint(p, 0, 1, "ITA", d)); // no beam: no question
    EXPECT_EQ(d.Messages.size(), 4u);
    EXPECT_FALSE(model::ConfirmTiesOrRestraint(p, 0, 3, "ITA", d));
}

} // namespace
