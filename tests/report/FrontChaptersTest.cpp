// The normative reference, design criteria and seismic action chapters of the
// one-storey wall, checked against hand-written text in both languages.

#include "report/FrontChapters.h"
#include "report/RtfRuns.h"

#include "report/ReportTestSupport.h"
#include "seismic/NtcInput.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;
using report_test::ContextOf;

// The run prefix of normal text: \fs counts half points, so 20 is 10 pt, and the space at the end
// closes \b0 without being printed. Some lines carry their \par inside the run and others after
// it, so where the tests put it matters.
std::string Body(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0 " + text;
}

// The title, 11 pt bold and underlined, is written whatever the edition; an edition that is not
// recognised, such as "" or "NTC2018", adds nothing to it. The Italian title is followed by two
// \par and the English one by a single \par. The Eurocode line is the same text in both languages.
TEST(NormativeReference, TitleAndCodeByEditionAndLanguage)
{
    struct Case {
        const char *Edition, *Language;
        std::string Want;
    };
    const std::string ec8 = "UNI EN 1998-1:2004 e Circolare 617 del 2009";
    const Case cases[] = {
        {"EC8", "ITA",
         "\\plain\\f0\\fs22\\cf0\\b\\ul Normativa di Riferimento\\par \\par " +
             Body(ec8 + "\\par ") + "\\par "},
        {"EC8", "ENG",
         "\\plain\\f0\\fs22\\cf0\\b\\ul Normative reference\\par " + Body(ec8 + "\\par ") +
             "\\par "},
        {"", "ITA", "\\plain\\f0\\fs22\\cf0\\b\\ul Normativa di Riferimento\\par \\par "},
        {"NTC2018", "ENG", "\\plain\\f0\\fs22\\cf0\\b\\ul Normative reference\\par "},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        // Edition and language are set before the context is made from the project.
        p.Session.CodeEdition = c.Edition;
        p.Session.UiLanguage = c.Language;
        EXPECT_EQ(WriteNormativeReference(ContextOf(p)), c.Want) << c.Edition << c.Language;
    }
}

TEST(NormativeReference, ItalianCodeTextsKeepTheirOwnQuotesAndSpacing)
{
    // The search text has to match to the character: double spaces, straight quotes around the
    // first title, curly ones around the second. Accented letters are still plain UTF-8 in what
    // the chapter returns, not RTF escapes.
    analysis_test::Project p;
    p.Session.CodeEdition = "NTC18";
    p.Session.UiLanguage = "ITA";
    const std::string ita = WriteNormativeReference(ContextOf(p));
    EXPECT_NE(ita.find(Body("L'analisi cinematica è stata condotta secondo la normativa vigente  "
                            "costituita dalle \" Norme Tecniche per le Costruzioni  17/01/2018 \" "
                            "nonché la Circolare del Ministero Infrastrutture e Trasporti del 21 "
                            "Gennaio 2019, n. 7 “ Istruzioni per l’applicazione delle nuove norme "
                            "tecniche per le costruzioni ”. \\par ") +
                       "\\par "),
              std::string::npos);
    // The same project is used again with the other edition and language, and a new context is
    // made for it. The titles of the Italian documents stay in Italian; only the words joining
    // them are translated, and the text looked for starts across that joint.
    p.Session.CodeEdition = "NTC08";
    p.Session.UiLanguage = "ENG";
    const std::string eng = WriteNormativeReference(ContextOf(p));
    EXPECT_NE(eng.find("Costruzioni  14/01/2008 \"as well as the Circolare del Ministero "
                       "Infrastrutture e Trasporti del 2 Febbraio 2009, n. 617 “ Istruzioni per "
                       "l’applicazione delle nuove norme tecniche per le costruzioni ”. \\par "),
              std::string::npos);
}

// A family is on when its flag is -1; 0 and 1 both leave it out. The families come in a fixed
// order, overturning, vertical, horizontal, and the introduction is written only if at least one
// is on. The safety factor line belongs to the English text and is there even with every flag
// clear, whereas Italian then gives an empty chapter.
TEST(DesignCriteria, ListsTheFamiliesWithTheContactPointSetBack)
{
    const std::string intro =
        Body("Nel calcolo dei cinematismi viene considerato l'arretramento del punto di contatto "
             "tra i blocchi nei seguenti casi:\\par ");
    const std::string safety = Body("In verifications it is considered a safety factor on the "
                                    "mechanical properties equal to: 2\\par ");
    struct Case {
        std::int16_t Over, Vert, Hor;
        const char *Language;
        std::string Want;
    };
    const Case cases[] = {
        {-1, -1, -1, "ITA",
         intro + Body("- Cinematismi di ribaltamento fuori piano\\par ") +
             Body("- Cinematismi di flessione verticale\\par ") +
             Body("- Cinematismi di flessione orizzontale\\par ")},
        {0, 0, 0, "ITA", ""},
        {0, 0, 0, "ENG", safety},
        {0, -1, 0, "ITA", intro + Body("- Cinematismi di flessione verticale\\par ")},
        {1, 1, 1, "ITA", ""}, // a flag holding 1 is off
        {-1, 0, -1, "ENG",
         safety +
             Body("In the calculation of the kinematism it is considered the retraction of the "
                  "contact point between the blocks in the following cases:\\par ") +
             Body("- Out-of-plane overturning\\par ") + Body("- horizontal flexion\\par ")},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        p.Session.UiLanguage = c.Language;
        p.Options.FiniteStrengthOverturning = c.Over;
        p.Options.FiniteStrengthVerticalBending = c.Vert;
        p.Options.FiniteStrengthHorizontalBending = c.Hor;
        // The three flags are printed one after the other, so a failing row reads for example
        // -10-1.
        EXPECT_EQ(WriteDesignCriteria(ContextOf(p)), c.Want) << c.Over << c.Vert << c.Hor;
    }
}

// Hand-worked: H 3.00 m, VN 50, q 2.00, T1 = 0.05 x 3^0.75 = 0.114 s,
// gamma = 3 x 1 / (2 + 1) = 1.00, soil B.
TEST(SeismicAction, ItalianChapterOfTheOneStoreyWall)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    ReportContext ctx = ContextOf(p);
    // A start other than 1 shows that the caption takes its number from the counter, 7, and that
    // the counter moves on to 8 only after use.
    ctx.FigureCounter = 7;
    const std::string s = WriteSeismicAction(ctx);
    const std::string tab = " \\tab ";
    // The opening of the chapter, compared as one piece so that the order of the lines is checked
    // too. Values follow a \tab and end with their unit in brackets. The subsoil line is the
    // exception: it has no unit and carries its \par inside the run.
    const std::string want =
        "\\plain\\f0\\fs22\\cf0\\b\\ul Parametri sismici di Progetto\\par \\par " +
        Body("Località: Foligno") + "\\par " +
        Body("Altezza totale dell'edificio: " + tab + "3.00 [m]") + "\\par " +
        Body("Vita nominale dell'edificio: " + tab + "50 [anni]") + "\\par " +
        Body("Coefficiente di struttura: " + tab + "2.00 [-]") + "\\par " +
        Body("Periodo del modo principale di vibrare (T1): " + tab + "0.114 [sec]") + "\\par " +
        Body("Coefficiente di partecipazione modale " + RtfSymbol28To20("g") + ": " + tab +
             "1.00 [-]") +
        "\\par " + Body("Categoria di sottosuolo: " + tab + "Tipo B\\par ") +
        "\\par \\plain\\f0\\fs20\\cf0\\b0\\ul Spettro di Risposta allo SLC \\par " +
        Body("Periodo di ritorno per lo SLC  (Tr): " + tab + "975 [anni]") + "\\par ";
    // Only as many characters as the expected opening are compared; the blocks after it are
    // checked by separate searches.
    EXPECT_EQ(s.substr(0, want.size()), want);
    // The SLD block keeps its F0 line under the Italian code; every block
    // ends with S and an empty paragraph.
    EXPECT_NE(s.find(Body("Fattore di amplificazione dello spettro in accelerazione orizzontale "
                          "per lo SLD (Fo): " +
                          tab + "2.33 [-]")),
              std::string::npos);
    // After the S line and an empty paragraph comes $imm01$, the placeholder for the spectrum
    // picture, set in by 21 spaces.
    EXPECT_NE(s.find(Body("Coefficiente di sottosuolo S: " + tab + "1.20 [-]\\par ") + "\\par " +
                     std::string(21, ' ') + "$imm01$ \\par "),
              std::string::npos);
    const std::string caption = "\\plain\\f0\\fs14\\cf0\\b0 " + std::string(61, ' ') +
                                "Figura: 7 - Spettro di Risposta di Progetto \\par \\par ";
    // Compares the end of the chapter, so nothing may follow the caption and its empty paragraph.
    EXPECT_EQ(s.substr(s.size() - caption.size()), caption);
    EXPECT_EQ(ctx.FigureCounter, 8);
}

TEST(SeismicAction, EnglishChapterWithTheUsersDecimalComma)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ENG");
    // The comma must reach each value with decimals, such as 0,114 and 1,20, while whole numbers
    // like the 50 years stay as they are.
    p.Session.DecimalSeparator = ',';
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteSeismicAction(ctx);
    const std::string tab = " \\tab ";
    for (const std::string &line :
         {Body("Location: Foligno"), Body("Nominal life of the building: " + tab + "50 [year]"),
          Body("Period of the main vibrating mode (T1): " + tab + "0,114 [sec]"),
          Body("Subsoil category: " + tab + "Type B\\par "),
          Body("Maximum horizontal acceleration of the site for SLC(ag): " + tab + "0,334 [g]"),
          Body("Soil coefficiento S: " + tab + "1,20 [-]\\par ")})
        EXPECT_NE(s.find(line), std::string::npos) << line;
    // The counter is not set in this test, so 1 is the number a context from ContextOf starts
    // with.
    EXPECT_NE(s.find("Figura: 1 - Spettro di Risposta di Progetto"), std::string::npos);
}

// The values of the chapter's spectrum blocks, in order: for each block its
// title, then the text between each tab and the unit of a value line.
std::vector<std::vector<std::string>> SpectrumBlockValues(const std::string &chapter)
{
    // Marks the start of a spectrum block. The chapter's own title is also underlined, but it is
    // \fs22 and bold, so it does not match.
    const std::string blockTitle = "\\fs20\\cf0\\b0\\ul ";
    std::vector<std::vector<std::string>> blocks;
    for (std::size_t at = chapter.find(blockTitle); at != std::string::npos;) {
        const std::size_t next = chapter.find(blockTitle, at + 1);
        // For the last block next is npos; substr cuts the oversized length, and the block runs to
        // the end of the chapter.
        const std::string block = chapter.substr(at, next - at);
        // 28 characters is the length of "Spettro di Risposta allo SLC". The English titles are
        // shorter, so the entry then holds some of the text after them, and the caller compares
        // only its beginning.
        std::vector<std::string> values{block.substr(blockTitle.size(), 28)};
        for (std::size_t tab = block.find(" \\tab "); tab != std::string::npos;
             tab = block.find(" \\tab ", tab + 1)) {
            // 6 is the length of " \tab " with both spaces. From " \tab 975 [anni]" the value
            // taken is "975", up to the space before the bracket.
            const std::size_t start = tab + 6;
            values.push_back(block.substr(start, block.find(" [", start) - start));
        }
        blocks.push_back(values);
        at = next;
    }
    return blocks;
}

// Each limit state's block shows that state's own spectrum, as the confirmed
// input hands it to the analysis: the site rows of SetNtcSite, whose S, like
// every other value, differs between SLC, SLV and SLD. TB = Cc Tc* / 3, TC =
// Cc Tc*, TD = 4 ag + 1.6.
TEST(SeismicAction, EachSpectrumBlockShowsItsOwnStatesValues)
{
    struct Case {
        const char *Language;
        char Separator;
        const char *Titles[3];
    };
    const Case cases[] = {
        {"ITA",
         '.',
         {"Spettro di Risposta allo SLC", "Spettro di Risposta allo SLV",
          "Spettro di Risposta allo SLD"}},
        {"ENG", ',', {"SLC Response Spectrum", "SLV Response Spectrum", "SLD Response Spectrum"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Language);
        analysis_test::Project p;
        report_test::OneStorey(p, c.Language);
        p.Session.DecimalSeparator = c.Separator;
        // The site goes through the steps of a confirmed input: work record filled first, hazard
        // parameters copied next, confirmation last. The three must be done before the chapter is
        // written, or the blocks would not show the confirmed values.
        p.Seismic.NtcInputWork = p.Seismic.NtcInput;
        seismic::CopyHazardParams(p.Seismic);
        seismic::ConfirmNtcInput(p.Seismic);
        ReportContext ctx = ContextOf(p);
        const auto blocks = SpectrumBlockValues(WriteSeismicAction(ctx));
        // The expected values are written once, with a point, and turned into the user's separator
        // here. The argument is a copy, so the table is not altered; "975" passes through
        // unchanged.
        const auto sep = [&c](std::string v) {
            for (char &ch : v)
                if (ch == '.')
                    ch = c.Separator;
            return v;
        };
        // TR, PVR, Tc*, ag, F0, TB, TC, TD, S.
        const std::vector<std::vector<std::string>> want = {
            {"975", "5", "0.370", "0.334", "2.41", "0.17", "0.50", "2.94", "1.08"},
            {"475", "10", "0.350", "0.261", "2.36", "0.16", "0.48", "2.64", "1.14"},
            {"50", "63", "0.280", "0.104", "2.33", "0.13", "0.40", "2.02", "1.20"}};
        // In the rows above, TR follows from PVR over 50 years as -50 / ln(1 - PVR): 5% gives 975,
        // 10% gives 475, 63% gives 50. TD follows from ag: 4 x 0.334 + 1.6 = 2.94. The count must
        // be three before the loop indexes the blocks.
        ASSERT_EQ(blocks.size(), 3u);
        for (std::size_t b = 0; b < 3; ++b) {
            EXPECT_EQ(blocks[b][0].rfind(c.Titles[b], 0), 0u) << blocks[b][0];
            // Drops the title, leaving the nine values. Comparing whole vectors also catches a
            // line that is missing, added or out of order.
            std::vector<std::string> values(blocks[b].begin() + 1, blocks[b].end());
            std::vector<std::string> expected;
            for (const std::string &v : want[b])
                expected.push_back(sep(v));
            EXPECT_EQ(values, expected) << c.Titles[b];
        }
    }
}

TEST(SeismicAction, Eurocode8InputByZone)
{
    for (std::int16_t zone : {3, 4}) {
        analysis_test::Project p;
        report_test::OneStorey(p, "ENG");
        // Switches the project from the Italian input to the Eurocode one; -1 is the value for on.
        p.Seismic.NtcActive = 0;
        p.Seismic.Ec8Active = -1;
        p.Seismic.Ec8Input.Zone = zone;
        // Not the 3.00 m of the one-storey wall, so the line shows that the height is read from
        // the Eurocode input.
        p.Seismic.Ec8Input.BuildingHeight = 9.5f;
        p.Seismic.Ec8Input.SpectrumType = 1;
        p.Seismic.Ec8Input.ImportanceFactor = 1.2f;
        p.Seismic.Ec8Input.FactorV = 0.5f;
        ReportContext ctx = ContextOf(p);
        const std::string s = WriteSeismicAction(ctx);
        const std::string height = Body("Total height of the building:9.50 m ") + "\\par ";
        const std::string type = Body("Spectrum type: 1") + "\\par ";
        const std::string v = Body("Factor v: 0.50\\par ") + "\\par ";
        // Each search is for one unbroken piece of text. In zone 3 spectrum type, importance
        // factor and v follow the height; in zone 4 the SLC block comes directly after the height,
        // which proves that those three lines are left out.
        if (zone < 4)
            EXPECT_NE(s.find(height + type + Body("Factor of importance: 1.20") + "\\par " + v),
                      std::string::npos);
        else
            EXPECT_NE(s.find(height + "\\plain\\f0\\fs20\\cf0\\b0\\ul SLC Response Spectrum"),
                      std::string::npos);
        // Without the Italian code the SLD block has no F0 line.
        EXPECT_EQ(s.find("horizontal acceleration for SLD (F0)"), std::string::npos);
        // The SLV line with the same wording must be there, so the check for the missing SLD line
        // cannot pass merely because the wording has changed.
        EXPECT_NE(s.find("horizontal acceleration for SLV (F0)"), std::string::npos);
    }
}

TEST(SeismicAction, UserSiteNameIsEscaped)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    // The name holds the characters that mean something in RTF, braces and backslash, and a copy
    // of the picture placeholder.
    p.Seismic.NtcInput.Hazard.SetSiteName("Borgo {\\b1} $imm01$");
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteSeismicAction(ctx);
    // Braces and backslash get a backslash in front; the dollar sign becomes \'24, its hexadecimal
    // code. The reader sees the name as typed, but a search for $imm01$ no longer finds it there.
    EXPECT_NE(s.find(Body("Località: Borgo \\{\\\\b1\\} \\'24imm01\\'24")), std::string::npos);
    // The first and the last match are at the same place, so the placeholder does not occur twice.
    EXPECT_EQ(s.find("$imm01$"), s.rfind("$imm01$")); // the chapter's own placeholder only
}

TEST(SeismicAction, FigureCounterOverflowKeepsTheTextAndSaysSo)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    ReportContext ctx = ContextOf(p);
    // The largest value of a 16-bit signed integer, so there is no next figure number to move on
    // to.
    ctx.FigureCounter = 32767;
    const std::string s = WriteSeismicAction(ctx);
    // Exactly one message, and it must exist before its text is read. The chapter is still
    // returned with its last spectrum block, and the counter keeps its value instead of wrapping
    // to a negative one.
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Impossibile Generare Sismica");
    EXPECT_NE(s.find("Spettro di Risposta allo SLD"), std::string::npos);
    EXPECT_EQ(ctx.FigureCounter, 32767);
}

} // namespace
