// The ring-beam section: its lines in both languages, and the reactions of
// a hand-worked two-storey wall through the tie run of the analysis.

#include "report/results/RingBeamReactions.h"

#include "analysis/AnalysisRun.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;
using report_test::ContextOf;

std::string Line(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0 " + text + "\\par ";
}

const std::string Opening =
    "\\plain\\f0\\fs22\\cf0\\b\\ul Sforzo assorbito dai cordoli o vincoli in testa alle "
    "pareti\\par \\plain\\f0\\fs20\\cf0\\b0 \\par \\plain\\f0\\fs22\\cf0\\b\\ul \\par ";

TEST(RingBeamReactions, FlaggedPanelsAndGableInBothLanguages)
{
    struct Case {
        const char *Language;
        char Separator;
        std::string Want;
    };
    const Case cases[] = {
        {"ITA", ',',
         Opening + Line("Reazione cordolo/vincolo della parete n°1:  \\tab 12,34 [kN]") +
             Line("Reazione cordolo/vincolo della parete n°3:  \\tab -0,50 [kN]") +
             Line("Reazione cordolo/vincolo timpano:  \\tab 0,00 [kN]") + " \\par"},
        {"ENG", '.',
         Opening + Line("Constraint reaction of wall n°1:  \\tab 12.34 [kN]") +
             Line("Constraint reaction of wall n°3:  \\tab -0.50 [kN]") +
             Line("Constraint reaction cover wall :  \\tab 0.00 [kN]") + " \\par"},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        analysis_test::AddStorey(p, 3, 5, 0.5f);
        analysis_test::AddStorey(p, 3, 5, 0.5f);
        model::WallModel &w = p.Wall;
        w.StoreyPanels[0].RingBeam = -1;
        w.StoreyPanels[0].RequiredTieForce = 12.344f;
        w.StoreyPanels[1].RequiredTieForce = 99; // no flag, no line
        w.StoreyPanels[2].RingBeam = -1;
        w.StoreyPanels[2].RequiredTieForce = -0.5f; // written as stored
        // The gable's flag writes its line whatever the roof kind.
        w.RoofKind = 1;
        w.GablePanel.RingBeam = -1;
        p.Session.DecimalSeparator = c.Separator;
        ReportContext ctx = ContextOf(p);
        EXPECT_EQ(WriteRingBeamReactions(ctx), c.Want) << c.Language;
    }
}

TEST(RingBeamReactions, ManyPanelsKeepTheirDotCount)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    for (int i = 1; i < 100; ++i)
        analysis_test::AddStorey(p, 3, 5, 0.5f);
    for (int i = 0; i < 100; ++i)
        p.Wall.StoreyPanels[static_cast<std::size_t>(i)].RingBeam = -1;
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteRingBeamReactions(ctx);
    EXPECT_NE(s.find("n°1:  \\tab "), std::string::npos);
    EXPECT_NE(s.find("n°100:  \\tab "), std::string::npos);
    EXPECT_EQ(s.find("n°101"), std::string::npos);
    // A count past the panels kept ends the section; the composer reports
    // it under the tie-rod step.
    p.Wall.PanelCount = 102;
    EXPECT_THROW(WriteRingBeamReactions(ctx), ReportError);
}

// Two storeys 3 x 5 x 0.5 m of brick masonry (135 kN each) on the NTC 2018
// site, the lower one held by a ring beam at its head, the hinge at the
// outer edge (no finite strength). The two-storey block has, for a unit
// multiplier, Mov = 135 (1.5 + 4.5) = 810 kN·m against Mst = 270 x 0.25 =
// 67.5 kN·m, and e* = 810² / (270 x 135 (1.5² + 4.5²)) = 0.8. The SLV demand
// at ground, ag S / q = 0.261 x 1.14 / 2 = 0.148770 g, asks a multiplier
// FC e* a / g = 1.35 x 0.8 x 0.148770 = 0.160672; the ring beam, 3 m above
// the hinge, takes (0.160672 x 810 - 67.5) / 3 = 20.88 kN. The free top
// storey asks nothing of it.
TEST(RingBeamReactions, HandWorkedTwoStoreyWall)
{
    analysis_test::Project p;
    analysis_test::BasicProject(p);
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::SetBuildingFromWall(p);
    p.Wall.StoreyPanels[0].RingBeam = -1;
    p.Options.FiniteStrengthOverturning = 0;
    analysis::AnalysisContext run = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran);
    EXPECT_NEAR(p.Wall.StoreyPanels[0].RequiredTieForce, 20.8813f, 2e-3f);
    p.Session.DecimalSeparator = ',';
    ReportContext ctx = ContextOf(p);
    EXPECT_EQ(WriteRingBeamReactions(ctx),
              Opening + Line("Reazione cordolo/vincolo della parete n°1:  \\tab 20,88 [kN]") +
                  " \\par");
}

} // namespace
