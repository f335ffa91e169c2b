// The older report as one document: the order of its chapters, its tab
// stops and normative paragraph, the picture markers and the saved file.

#include "legacy_report/LegacyReport.h"
#include "model/TextCodec.h"
#include "report/FrontChapters.h"
#include "report/RtfRuns.h"

#include "report/ReportTestSupport.h"
#include "support/TextPieces.h"

#include <gtest/gtest.h>

namespace
{

using namespace legacy_report;
using report_test::ContextOf;
using testsupport::CountOf;
using testsupport::InOrder;

// Turns the UTF-8 literals of these tests into the Windows-1252 bytes that the composed report
// holds. Accented letters and the two marker signs take two bytes in UTF-8 and one in the report,
// so searching the body for an unconverted literal would miss them. Each expected piece with such
// a letter goes through here, while the RTF header and page setup are compared as they are.
std::string Cp(const std::string &utf8)
{
    return model::Utf8ToCp1252(utf8);
}

TEST(LegacyReport, OpeningByEditionAndLanguage)
{
    // Right-aligned tab stops in twips, 1440 to the inch, so 1417 is 2.5 cm. The 2008 edition has
    // its own last three stops; the other editions share the set below.
    const std::string setA08 = "\\tqr\\tx1417\\tqr\\tx2835\\tqr\\tx4536\\tqr\\tx5953\\tqr\\tx7654"
                               "\\tqr\\tx8788";
    const std::string setA = "\\tqr\\tx1417\\tqr\\tx2835\\tqr\\tx4536\\tqr\\tx6520\\tqr\\tx8221"
                             "\\tqr\\tx9639";
    const std::string titleIta =
        "\\plain\\f0\\fs22\\cf0\\b\\ul Normativa di Riferimento\\par \\par ";
    const std::string titleEng = "\\plain\\f0\\fs22\\cf0\\b\\ul Normative reference\\par ";
    // The wording is taken from NormativeText itself, so the cases check which paragraph is chosen
    // and where it stands, not its text.
    const auto paragraph = [](const char *edition, bool ita) {
        return "\\plain\\f0\\fs20\\cf0\\b0 " + std::string(report::NormativeText(edition, ita)) +
               "\\par \\par ";
    };
    struct Case {
        const char *Edition, *Language;
        std::string Want;
    };
    // The Italian title is followed by a blank paragraph and the English one is not. An edition
    // without a normative paragraph, here "EC9", keeps the title and goes straight on to the next
    // chapter.
    const Case cases[] = {
        {"NTC08", "ITA", setA08 + titleIta + paragraph("NTC08", true)},
        {"NTC18", "ENG", setA + titleEng + paragraph("NTC18", false)},
        {"EC8", "ITA", setA + titleIta + paragraph("EC8", true)},
        {"EC9", "ENG", setA + titleEng},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        p.Session.CodeEdition = c.Edition;
        const std::string body = ComposeLegacyReport(ContextOf(p));
        // The expected start ends with the opening of the next chapter's title. This shows that
        // nothing stands between the normative paragraph and that title.
        const std::string want = report::RtfHeader() + report::RtfPageSetup() + Cp(c.Want) +
                                 "\\plain\\f0\\fs22\\cf0\\b\\ul ";
        EXPECT_EQ(body.substr(0, want.size()), want) << c.Edition << c.Language;
        EXPECT_EQ(body.substr(body.size() - report::RtfFooter().size()), report::RtfFooter());
    }
    // The English 2018 paragraph cites the 2018 code's own circular.
    EXPECT_NE(std::string(report::NormativeText("NTC18", false)).find("21 Gennaio 2019, n. 7"),
              std::string::npos);
}

TEST(LegacyReport, ChaptersInTheirFixedOrder)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    analysis_test::AddTie(p.Wall.StoreyPanels[0], analysis_test::ExistingTie(2.5f, 2.7f));
    // Three records but a count of two: the report must write mechanisms 1 and 2 and leave the
    // third out.
    p.State.MechResults = {analysis::MechResult{}, analysis::MechResult{}, analysis::MechResult{}};
    p.State.MechCount = 2;
    const std::string body = ComposeLegacyReport(ContextOf(p));
    const std::string order[] = {
        "Parametri sismici",
        "\\plain\\f0\\fs22\\cf0\\b\\ul \\par ",
        "Proprietà meccaniche caratteristiche",
        "Geometria delle pareti:",
        std::string(21, ' ') + "ç\\par ",
        "Carichi sulle pareti:",
        "\\pard \\par \\tqr\\tx1701\\tqr\\tx3118\\tqr\\tx4252\\plain\\f0\\fs22\\cf0\\b\\ul Carichi "
        "sulle pareti ortogonali:",
        "\\pard \\par "
        "\\tqr\\tx1820\\tqr\\tx2722\\tqr\\tx3402\\tqr\\tx4252\\tqr\\tx5103\\tqr\\tx5953"
        "\\tqr\\tx6804\\tqr\\tx7654\\tqr\\tx8392\\tqr\\tx9072\\tqr\\tx9922",
        "Descrizione Tiranti:",
        "\\plain\\f0\\fs22\\cf0\\b\\ul  \\par \\plain\\f0\\fs20\\cf0\\b0 \\par \\pard \\par "
        "\\tqr\\tx2155\\tqr\\tx3402\\tqr\\tx4366\\tqr\\tx5670\\tqr\\tx6634\\tqr\\tx7598\\tqr\\tx856"
        "2",
        "Verifiche sui tiranti",
        "\\par\\plain\\f0\\fs22\\cf0\\b\\ul Cinematismi: ",
        "Cinematismo n°: 1",
        "Cinematismo n°: 2",
        "         §\\par \\plain\\f0\\fs22\\cf0\\b\\ul \\par \\par }",
    };
    std::vector<std::string> pieces;
    for (const std::string &piece : order)
        pieces.push_back(Cp(piece));
    EXPECT_TRUE(InOrder(body, pieces));
    // The section sign marks the spectra and the closing PGA diagram, hence two. The cedilla marks
    // the wall model after the geometry and one picture for each mechanism, hence 1 + 2 = 3.
    EXPECT_EQ(CountOf(body, Cp("§")), 2u);
    EXPECT_EQ(CountOf(body, Cp("ç")), 3u);
}

TEST(LegacyReport, TieChaptersFollowTheTiesToVerifyOrDesign)
{
    struct Case {
        const char *What;
        bool PanelTie, GableTie;
        std::int16_t RoofKind;
        bool Chapters;
        std::size_t Rows;
    };
    // A gable's tie counts with roof kind 2 and is ignored with kind 1. When it is the only tie,
    // it brings in the chapters, but their tables list panel ties and so stay without rows.
    const Case cases[] = {
        {"no ties", false, false, 0, false, 0},
        {"a tie in the panel", true, false, 0, true, 1},
        {"the gable's tie counts only on a gable", false, true, 1, false, 0},
        {"gable ties alone: the chapters without rows", false, true, 2, true, 0},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        report_test::OneStorey(p, "ENG");
        if (c.PanelTie)
            analysis_test::AddTie(p.Wall.StoreyPanels[0], analysis_test::ExistingTie(2.5f, 2.7f));
        if (c.GableTie) {
            analysis_test::SetGable(p, 2);
            // Set after SetGable so that the gable panel exists with its tie while the roof may be
            // of another kind. In the reverse order the case's value could be lost.
            p.Wall.RoofKind = c.RoofKind;
            analysis_test::AddTie(p.Wall.GablePanel, analysis_test::ExistingTie(2.5f, 1.0f));
        }
        const std::string body = ComposeLegacyReport(ContextOf(p));
        EXPECT_EQ(body.find("Existing braces:") != std::string::npos, c.Chapters) << c.What;
        EXPECT_EQ(body.find("Verifications of braces") != std::string::npos, c.Chapters) << c.What;
        // Description row plus check row for each tie of the panel.
        EXPECT_EQ(CountOf(body, "Par.1 Tir.1"), 2 * c.Rows) << c.What;
        // The stops of the checks are written in every case.
        EXPECT_NE(body.find("\\pard \\par \\tqr\\tx2155"), std::string::npos) << c.What;
        EXPECT_TRUE(p.Dialogs.Messages.empty()) << c.What;
    }
}

// Every marker gets its own placeholder, in text order; a user's name
// holding the marker letters adds none.
TEST(LegacyReport, EachMarkerBecomesItsOwnPicturePlaceholder)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    // The names hold the very letters used as picture markers. They must reach the body as RTF
    // escapes, \'e7 and \'a7, which leaves the bare bytes to the real markers.
    p.Seismic.NtcInput.Hazard.SetSiteName(Cp("Façade §3")); // the record keeps ANSI bytes
    p.Wall.StoreyPanels[0].Masonry.Name = "Pietra ç§";
    analysis::MechResult r;
    r.Name = "Ribaltamento ç";
    p.State.MechResults = {r, r, analysis::MechResult{}};
    p.State.MechCount = 2;
    std::string body = ComposeLegacyReport(ContextOf(p));
    // The call changes the body as well as returning the slots: each marker is replaced by its
    // placeholder. The checks below therefore read the body after this line.
    const std::vector<report::PictureSlot> slots = LegacyPictureSlots(body);
    using K = report::PictureKind;
    struct Want {
        const char *Placeholder;
        K Kind;
        int Index, Width, Height;
    };
    // The slots list the two diagrams first and then the three-dimensional views, although the PGA
    // diagram comes last in the text. The mechanism's index starts at 0, so "Cinematismo n°: 1"
    // has $legCin0$.
    const Want want[] = {{"$legSpettri$", K::Spectrum, 0, 6735, 4215},
                         {"$legPGA$", K::PgaDiagramEc8, 0, 6735, 4215},
                         {"$legModello$", K::WallModel3D, 0, 6700, 8650},
                         {"$legCin0$", K::Mechanism3D, 0, 6700, 8650},
                         {"$legCin1$", K::Mechanism3D, 1, 6700, 8650}};
    // Stops the test on a different number of slots, since the loop uses the same index for both
    // lists and would read past the end of the shorter one.
    ASSERT_EQ(slots.size(), std::size(want));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].Placeholder, want[i].Placeholder);
        EXPECT_EQ(slots[i].Kind, want[i].Kind) << i;
        EXPECT_EQ(slots[i].Index, want[i].Index) << i;
        EXPECT_EQ(slots[i].WidthTwips, want[i].Width) << i;
        EXPECT_EQ(slots[i].HeightTwips, want[i].Height) << i;
        EXPECT_EQ(CountOf(body, slots[i].Placeholder), 1u) << i;
    }
    const auto at = [&](const char *placeholder) { return body.find(placeholder); };
    EXPECT_LT(at("$legSpettri$"), at("$legModello$"));
    EXPECT_LT(at("$legModello$"), at("$legCin0$"));
    EXPECT_LT(at("$legCin0$"), at("$legCin1$"));
    EXPECT_LT(at("$legCin1$"), at("$legPGA$"));
    EXPECT_EQ(body.find(Cp("§")), std::string::npos);
    EXPECT_EQ(body.find(Cp("ç")), std::string::npos);
    EXPECT_NE(body.find("Fa\\'e7ade \\'a73"), std::string::npos);
    EXPECT_NE(body.find("Ribaltamento \\'e7"), std::string::npos);
}

TEST(LegacyReport, SavedFileFollowsTheTwoBoxes)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    const std::string body = ComposeLegacyReport(ContextOf(p));
    // Both small documents number their fonts from 0 and their colours from 1, as the body does.
    // Joined unchanged, their text would pick up the body's fonts and colours.
    const std::string front = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}{\\f1 Courier;}}"
                              "{\\colortbl;\\red9\\green9\\blue9;}\\f1\\cf1 PREFAZIONE\\par }";
    const std::string validation =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}"
        "{\\colortbl;\\red7\\green7\\blue7;}\\f0\\cf1 VALIDAZIONE\\par }";
    struct Case {
        const char *What;
        bool Front, Validation;
        std::string FrontText;
        std::vector<std::string> InOrder;
    };
    // Numbers are shifted past what is already in the tables. The body has two fonts, so the front
    // page's f1 becomes f3 and the validation's f0 becomes f4, or f2 when it stands alone. Colours
    // move by three after the body, cf1 to cf4, and by two more after the front page, to cf6,
    // because each added table brings its empty first entry along.
    const Case cases[] = {
        {"both cleared: the preview alone", false, false, front, {}},
        {"front page, body, validation",
         true,
         true,
         front,
         {"{\\f2 Times;}{\\f3 Courier;}{\\f4 Verdana;}",
          ";\\red9\\green9\\blue9;;\\red7\\green7\\blue7;", "\\f3 \\cf4 PREFAZIONE",
          "\\par  \\par ", "Normativa di Riferimento", "\\par  \\par ", "\\f4 \\cf6 VALIDAZIONE"}},
        {"validation alone",
         false,
         true,
         front,
         {"{\\f2 Verdana;}}", "Normativa di Riferimento", "\\f2 \\cf4 VALIDAZIONE"}},
        {"no front page read: nothing before the body", true, false, "", {}},
    };
    for (const Case &c : cases) {
        const std::string file =
            LegacyReportFile(c.FrontText, body, validation, c.Front, c.Validation);
        // An empty list of pieces means that nothing is added, and the file must then equal the
        // body byte for byte.
        if (c.InOrder.empty()) {
            EXPECT_EQ(file, body) << c.What;
            continue;
        }
        EXPECT_TRUE(InOrder(file, c.InOrder)) << c.What;
        EXPECT_EQ(file.substr(file.size() - 2), "}}") << c.What;
        // Every group opened while joining the documents must be closed again. The count takes in
        // escaped braces too, so it relies on those coming in pairs.
        int depth = 0;
        for (char ch : file)
            depth += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        EXPECT_EQ(depth, 0) << c.What;
    }
}

} // namespace
