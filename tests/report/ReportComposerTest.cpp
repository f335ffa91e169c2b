// The composer's fixed order of chapters, its error texts and the figure
// numbering of each composition.

#include "report/ReportComposer.h"
#include "report/RtfRuns.h"

#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;
using report_test::ContextOf;

// Hooks that write their own name, so the order of the chapters shows.
ResultChapters Markers()
{
    ResultChapters c;
    const auto marker = [](const char *name) {
        return [name](ReportContext &) { return std::string("<") + name + ">"; };
    };
    c.RingBeamReactions = marker("ring");
    c.TieRodChapter = marker("ties");
    c.AnchorPlateChecks = marker("plates");
    c.MechanismResults = marker("mechs");
    c.PgaComparisonEc8 = marker("pgaEc8");
    c.PgaComparison = marker("pga");
    c.NoMechanismNote = marker("none");
    return c;
}

std::string ResultsPart(const std::string &body)
{
    const std::size_t first = body.find('<');
    return first == std::string::npos ? std::string() : body.substr(first);
}

TEST(ReportComposer, ChaptersFollowTheStateOfModelAndAnalysis)
{
    struct Case {
        const char *What;
        std::int16_t MechCount, NoMechanism, CheckPlates, Ec8;
        bool Ties, RingBeam;
        std::string Want;
    };
    const std::string footer = RtfFooter();
    const Case cases[] = {
        {"no mechanism: note, no tie chapter even with ties", 0, -1, -1, 0, true, true,
         "<ring><none>" + footer},
        {"mechanisms, no ties", 2, 0, -1, 0, false, false, "<mechs><pga>" + footer},
        {"ties without plate checks", 1, 0, 0, 0, true, false, "<ties>\\par<mechs><pga>" + footer},
        {"ties with plate checks, Eurocode 8", 1, 0, -1, -1, true, true,
         "<ring><ties>\\par<plates>\\par<mechs><pgaEc8>" + footer},
        {"no mechanism and no note flag", 0, 0, -1, 0, false, false, ""},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, "ITA");
        model::StoreyPanel &s = p.Wall.StoreyPanels[0];
        if (c.Ties)
            analysis_test::AddTie(s, analysis_test::ExistingTie(2.5f, 2.7f));
        s.RingBeam = c.RingBeam ? -1 : 0;
        p.State.MechCount = c.MechCount;
        p.State.NoMechanismFound = c.NoMechanism;
        p.Options.CheckAnchorPlates = c.CheckPlates;
        p.Seismic.Ec8Active = c.Ec8;
        ReportContext ctx = ContextOf(p);
        const std::string body = ComposeReportRtf(ctx, Markers());
        EXPECT_EQ(body.substr(0, RtfHeader().size()), RtfHeader()) << c.What;
        if (c.Want.empty())
            EXPECT_EQ(body.substr(body.size() - footer.size()), footer) << c.What;
        EXPECT_EQ(ResultsPart(body), c.Want) << c.What;
        EXPECT_TRUE(p.Dialogs.Messages.empty()) << c.What;
    }
}

TEST(ReportComposer, BodyIsWindows1252AndFiguresRestartAtOneOnEveryComposition)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    ReportContext ctx = ContextOf(p);
    const std::string first = ComposeReportRtf(ctx);
    const std::int16_t after = ctx.FigureCounter;
    const std::string second = ComposeReportRtf(ctx);
    EXPECT_EQ(first, second);
    EXPECT_EQ(ctx.FigureCounter, after);
    EXPECT_EQ(after, 6); // spectrum, three wall pictures, one panel
    EXPECT_NE(first.find("Figura: 1 - Spettro di Risposta di Progetto"), std::string::npos);
    EXPECT_NE(first.find("Figura: 5 - Prospetto della parete n\xB0 1"), std::string::npos);
    EXPECT_NE(first.find("Localit\xE0: Foligno"), std::string::npos);
    // Chapters in order: normative reference, seismic action, design
    // criteria, wall geometry.
    const std::size_t norm = first.find("Normativa di Riferimento");
    const std::size_t seis = first.find("Parametri sismici di Progetto");
    const std::size_t crit = first.find("Nel calcolo dei cinematismi");
    const std::size_t geom = first.find("Geometria delle pareti:");
    EXPECT_LT(norm, seis);
    EXPECT_LT(seis, crit);
    EXPECT_LT(crit, geom);
    EXPECT_NE(geom, std::string::npos);
}

TEST(ReportComposer, AFailingChapterStopsTheBodyWithItsErrorText)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    p.State.MechCount = 1;
    ResultChapters c = Markers();
    c.PgaComparison = [](ReportContext &) -> std::string { throw std::runtime_error("x"); };
    ReportContext ctx = ContextOf(p);
    const std::string body = ComposeReportRtf(ctx, c);
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Error PGA Relazione");
    EXPECT_EQ(ResultsPart(body), "<mechs>"); // no closing
}

} // namespace
