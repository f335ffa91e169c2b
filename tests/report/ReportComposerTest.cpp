// The composer's fixed order of chapters, its error texts and the figure
// numbering of each composition.

#include "report/ReportComposer.h"
#include "analysis/AnalysisRun.h"
#include "model/TextCodec.h"
#include "report/RtfRuns.h"
#include "report/RtfTokens.h"

#include "e2e/FixtureProjects.h"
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
        if (c.Want.empty()) {
            EXPECT_EQ(body.substr(body.size() - footer.size()), footer) << c.What;
        }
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

// The mechanisms of a wall analysed in one language, named in the report of
// the other: every name reads as an analysis in the report's language names
// it, no name text of the analysis language is left, and the whole report
// is the one of an analysis in its own language. The five-storey
// wall gives the gable, single and multiple overturning, a side wall and
// vertical bending; the wall between two side walls horizontal bending.
TEST(ReportComposer, MechanismNamesInTheReportsLanguageWhateverTheAnalysisRanIn)
{
    using Fixture = void (*)(analysis_test::Project &);
    const Fixture walls[] = {analysis_test::FiveStoreyProject, e2e_test::BetweenSideWalls};
    for (const Fixture wall : walls) {
        for (const auto &[analysis, report] : {std::pair{"ENG", "ITA"}, std::pair{"ITA", "ENG"}}) {
            SCOPED_TRACE(std::string(analysis) + " analysis, " + report + " report");
            analysis_test::Project p = report_test::AnalysedIn(wall, analysis);
            analysis_test::Project native = report_test::AnalysedIn(wall, report);
            ASSERT_EQ(p.State.MechCount, native.State.MechCount);
            ASSERT_GT(p.State.MechCount, 0);
            const std::vector<std::string> analysisTexts = p.Texts.MechanismTexts;
            p.Session.UiLanguage = report;
            texts::LoadUiTexts(p.Texts, report, p.Session.CodeEdition);
            ReportContext ctx = ContextOf(p);
            const std::string body = ComposeReportRtf(ctx);
            const std::string head =
                std::string(report) == "ITA" ? "Cinematismo n\xB0 " : "Kinematic n\xB0 ";
            for (int k = 0; k < p.State.MechCount; ++k) {
                const std::string name = native.State.MechResults[static_cast<std::size_t>(k)].Name;
                EXPECT_NE(body.find(head + std::to_string(k + 1) + ": " +
                                    model::Utf8ToCp1252(RtfEscape(name)) + "\\par "),
                          std::string::npos)
                    << name;
            }
            for (std::size_t entry = 3; entry <= 12; ++entry) {
                const std::string text = analysisTexts[entry];
                if (text != p.Texts.MechanismTexts[entry]) {
                    EXPECT_EQ(body.find(model::Utf8ToCp1252(RtfEscape(text))), std::string::npos)
                        << text;
                }
            }
            ReportContext nativeCtx = ContextOf(native);
            EXPECT_TRUE(body == ComposeReportRtf(nativeCtx));
        }
    }
}

// A backslash before anything but a letter is a control symbol: a reader
// takes the character after it for markup and drops it (LibreOffice and
// AbiWord lost the closing quote of the normative paragraph so). The body
// holds only the symbols it means: the non-breaking blank and the three
// characters of RTF's own syntax a user's name may hold. Every chapter of the
// five-storey wall, with its tie-rods, anchor plates and mechanisms, in both
// languages and under every code edition.
TEST(ReportComposer, EveryControlSymbolIsOneTheReportMeans)
{
    for (const char *language : {"ITA", "ENG"}) {
        analysis_test::Project p =
            report_test::AnalysedIn(analysis_test::FiveStoreyProject, language);
        ASSERT_GT(p.State.MechCount, 0);
        p.Options.CheckAnchorPlates = -1;
        for (const char *edition : {"NTC08", "NTC18", "EC8"}) {
            SCOPED_TRACE(std::string(language) + " " + edition);
            p.Session.CodeEdition = edition;
            texts::LoadUiTexts(p.Texts, language, edition);
            ReportContext ctx = ContextOf(p);
            const std::string body = ComposeReportRtf(ctx);
            if (std::string_view(edition) != "EC8") {
                EXPECT_NE(body.find("\x93 Istruzioni per l\x92"
                                    "applicazione delle nuove norme tecniche per le costruzioni "
                                    "\x94. "),
                          std::string::npos);
            }
            for (const RtfToken &t : TokenizeRtf(body)) {
                if (t.Type == RtfToken::Kind::Symbol) {
                    EXPECT_NE(std::string_view("~\\{}").find(static_cast<char>(t.Param)),
                              std::string_view::npos)
                        << "\\" << static_cast<char>(t.Param) << " (byte " << t.Param << ") in "
                        << body.substr(t.Begin < 60 ? 0 : t.Begin - 60, 80);
                }
            }
        }
    }
}

} // namespace
