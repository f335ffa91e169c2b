// The mechanism results chapter: every line of one mechanism in both
// languages, the blocks each option writes, the verdicts of the analysed
// one-storey wall under each code, the trap and the no-mechanism note.

#include "report/results/MechanismResults.h"

#include "analysis/AnalysisRun.h"
#include "report/ReportPictures.h"
#include "report/ReportTestSupport.h"
#include "report/RtfRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using namespace report;
using report_test::ContextOf;
// Compares the mechanism results chapter with expected RTF, first as whole strings in both
// languages, then through two extractors: Blocks lists which parts a chapter holds and Values
// reads its value column. The small helpers spell out the control words by hand, so the comparison
// does not lean on the writer's own text runs. Most tests use one invented mechanism whose ratios
// sit on the limits; the last one runs the real analysis and compares the printed numbers with a
// hand calculation. Each chapter is written from a context made on the test's project.
std::string Plain(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0 " + text;
}
// A value line: label, tab, value.
std::string Line(const std::string &label, const std::string &value,
                 const std::string &end = "\\par ")
{
    return Plain(label + " \\tab " + value) + end;
}
// The closing nosupersub ends the lowered text without touching font, size or colour, so the rest
// of the label goes on in the same run.
std::string Sub(const std::string &text)
{
    return "\\sub " + text + "\\nosupersub ";
}
std::string Title(const std::string &text)
{
    return "\\plain\\f0\\fs20\\cf0\\b0\\ul " + text + "\\par ";
}
// Colour 1 with a fresh plain run behind the word: the text after a red verdict is black again at
// once.
std::string Red(const std::string &word)
{
    return "\\plain\\f0\\fs20\\cf1\\b0 " + word + Plain("");
}
// Unlike the red word, nothing resets the colour here. The expected text goes on with a paragraph
// end and the next line's own plain run.
std::string Blue(const std::string &word)
{
    return "\\plain\\f0\\fs20\\cf2\\b0 " + word;
}
// Every line of a block but its last asks to keep with the next one, so
// that a page break never parts a verdict from its ratios.
const std::string Kept = "\\keepn ";

// A mechanism above ground level with every kind of value: a ratio of
// exactly 1 (satisfied) and one just above it (not satisfied), ratios at
// height of 0 and below with alpha0 positive (not required), a negative
// displacement demand at height (shown), an SLC check left at 0 as under
// the 2008 code (not computable at ground).
analysis::MechResult HandMechanism()
{
    // Fields that are not set below keep the record's initial values. The tests count on the SLV
    // acceleration demand at height and the SLC demands and ratios being 0.
    analysis::MechResult m;
    m.Name = "Ribaltamento Singola Parete  a quota sopra elevata";
    m.ActivationLevel = 3.0f;
    m.PsiZ = 0.5f;
    m.OverturningMoment = 202.5f;
    m.StabilisingMoment = 33.75f;
    m.Alpha0 = 0.1666667f;
    m.A0Star = 1.2106173f; // 0.12346 g
    m.MStar = 13.767f;
    m.EStar = 1.0f;
    m.AccDemandSldGround = 1.2237888f; // 0.1248 g
    m.AccDemandSldHeight = 1.96f;      // 0.19988 g
    // The ratios are stored values, not worked out by the chapter: the demand over a0* would give
    // 1.2237888 / 1.2106173 = 1.011, yet 1.000 must be printed.
    m.AccRatioSldGround = 1.0f;
    m.AccRatioSldHeight = 1.62f;
    m.AccDemandSlvGround = 1.4588f; // 0.14877 g
    // The next float above 1 still prints as 1.000, so the chapter shows the same number as for
    // SLD but the opposite verdict. The verdict must therefore come from the stored value, not
    // from the rounded text.
    m.AccRatioSlvGround = std::nextafter(1.0f, 2.0f);
    m.Ts = 0.5f;
    m.DuStar = 0.1f;
    m.DispDemandSlvGround = 0.03f;
    // A negative demand is printed as -0.010 [m], while a demand of exactly 0 at height reads as
    // not required. The SLC block below covers the second case.
    m.DispDemandSlvHeight = -0.01f;
    m.DispRatioSlvGround = 0.3f;
    m.DispRatioSlvHeight = -0.1f;
    // TsSlc and DuSlc return references into the record, so the SLC period and displacement are
    // set through them.
    m.TsSlc() = 0.6f;
    m.DuSlc() = 0.15f;
    return m;
}

// Replaces whatever results the project has with the one invented mechanism. With both options at
// 0 the chapter writes its full set of blocks, linear and non-linear, as the first two tests
// expect.
void OneMechanism(analysis_test::Project &p, const char *language)
{
    report_test::OneStorey(p, language);
    // Clearing first makes the appended record number 0, which is the index in the placeholders
    // the tests look for.
    p.State.ClearMechResults();
    p.State.AppendMechResult() = HandMechanism();
    p.Options.AnalysisKind = 0;
    p.Options.NonLinearStates = 0;
}

TEST(MechanismResults, ItalianChapterOfOneMechanismLineByLine)
{
    analysis_test::Project p;
    OneMechanism(p, "ITA");
    // Only the decimal sign changes with this setting: the expected numbers below have commas, and
    // the English test, which leaves it alone, has points.
    p.Session.DecimalSeparator = ',';
    ReportContext ctx = ContextOf(p);
    const std::string psi = RtfSymbol28To20("y");
    const std::string alpha = RtfSymbol28To20("a");
    // Builds the linear block of one limit state. The numbers and verdicts come in as text, so
    // that each call shows what the record's values must turn into. The second ratio ends with an
    // empty paragraph before the verdicts, and the last verdict is the one line without the
    // keep-with-next mark.
    const auto accBlock = [&](const std::string &title, const std::string &st,
                              const std::string &ag, const std::string &ground,
                              const std::string &height, const std::string &ratioGround,
                              const std::string &ratioHeight, const std::string &verdictGround,
                              const std::string &verdictHeight) {
        return Title(title) + Kept +
               Line("Accelerazione orizzontale massima in sito allo " + st + " a" + Sub("g," + st) +
                        ": ",
                    ag) +
               Kept +
               Line("Accelerazione di riferimento al suolo allo " + st + " (a" + Sub("g," + st) +
                        " S)/q" + Sub("," + st) + ": ",
                    ground) +
               Kept +
               Line("Accelerazione di riferimento in elevazione allo " + st + ": a" + Sub("z") +
                        "(z)" + Sub("," + st) + ": ",
                    height) +
               Kept + Line("Fattore di verifica a quota zero allo " + st + ": ", ratioGround) +
               Kept +
               Line("Fattore di verifica in elevazione allo " + st + ": ", ratioHeight,
                    "\\par \\par ") +
               Kept + Plain("Esito verifica meccanismo a quota zero allo " + st + ":  \\tab ") +
               verdictGround + "\\par " +
               Plain("Esito verifica meccanismo in elevazione allo " + st + ":  \\tab ") +
               verdictHeight + "\\par \\par ";
    };
    // The demands are divided by g: 1.2237888 gives 0.1248, printed as 0,125, and 1.96 gives
    // 0.19988, printed as 0,200. The ground ratio of exactly 1 is verified and the 1.62 at height
    // is not.
    const std::string sld =
        accBlock("Risultati della verifica con analisi cinematica lineare allo SLD", "SLD",
                 "0,104 [g]", "0,125 [g]", "0,200 [g]", "1,000 [-]", "1,620 [-]",
                 Blue("VERIFICATO"), Red("NON VERIFICATO"));
    // The ground ratio prints as 1,000 but is a hair above 1, hence the red verdict. At height
    // both demand and ratio are 0, so the words replace the numbers and the verdict stays in plain
    // black.
    const std::string slv =
        accBlock("Risultati della verifica con analisi cinematica lineare allo SLV", "SLV",
                 "0,261 [g]", "0,149 [g]", "Non Richiesto", "1,000 [-]", "Non Richiesto",
                 Red("NON VERIFICATO"), Plain("NON RICHIESTO"));
    // The non-linear SLD block has the same values as the linear one; its title alone differs,
    // with a capital N that the search in Blocks relies on.
    const std::string nlSld =
        accBlock("Risultati della verifica con analisi cinematica Non lineare allo SLD", "SLD",
                 "0,104 [g]", "0,125 [g]", "0,200 [g]", "1,000 [-]", "1,620 [-]",
                 Blue("VERIFICATO"), Red("NON VERIFICATO"));
    // Builds the displacement block of one limit state. It closes with the chart's placeholder
    // after 13 blanks, and the final paragraph mark has no blank behind it, since a control word
    // follows directly.
    const auto dispBlock = [&](const std::string &st, const std::string &ts, const std::string &du,
                               const std::string &ground, const std::string &height,
                               const std::string &ratioGround, const std::string &ratioHeight,
                               const std::string &verdictGround, const std::string &verdictHeight,
                               const std::string &key) {
        return Title("Risultati della verifica con analisi cinematica non lineare allo " + st) +
               Kept + Line("Periodo secante T" + Sub("s") + ": ", ts) + Kept +
               Line("Spostamento spettrale d" + Sub("u") + "*: ", du) + Kept +
               Line("Domanda di spostamento a quota zero del cinematismo d" + Sub(st + ",z") + ": ",
                    ground) +
               Kept +
               Line("Domanda di spostamento in elevazione del cinematismo d" + Sub(st + ",e") +
                        ": ",
                    height) +
               Kept +
               Line("Fattore di verifica non lineare allo " + st + " a quota zero: ", ratioGround) +
               Kept +
               Line("Fattore di verifica non lineare allo " + st + " in elevazione: ", ratioHeight,
                    "\\par \\par ") +
               Kept + Plain("Esito verifica meccanismo a quota zero allo " + st + ":  \\tab ") +
               verdictGround + "\\par " +
               Plain("Esito verifica meccanismo in elevazione allo " + st + ":  \\tab ") +
               verdictHeight + "\\par \\par " + std::string(13, ' ') + key + "\\par \\par";
    };
    // The full chapter in order: heading, mechanism title, placeholder of the 3-D view, the eight
    // quantities, then linear SLD and SLV, non-linear SLD, SLV and SLC. The e* value carries a
    // paragraph end of its own, which leaves an empty line before the first block.
    const std::string want =
        "\\plain\\f0\\fs22\\cf0\\b\\ul Risultati Meccanismi Locali tramite Analisi Cinematica "
        "Lineare e/o Analisi Cinematica Non Lineare: \\par \\par "
        "\\plain\\f0\\fs20\\cf0\\b Cinematismo n° 1: Ribaltamento Singola Parete  a quota sopra "
        "elevata\\par \\par " +
        Plain("") + std::string(21, ' ') + "$immCin0$\\par " + Plain("") + "\\par " +
        Line("Quota di attivazione del cinematismo: ", "3,00 [m]") +
        Line("Primo modo di vibrare normalizzato ad 1 in sommità dell'edificio " + psi +
                 Sub("(z):"),
             "0,500 [-]") +
        Line("Momento Ribaltante M" + Sub("rib") + ": ", "202,500 [kN*m]") +
        Line("Momento Stabilizzante M" + Sub("st") + ": ", "33,750 [kN*m]") +
        Line("Moltiplicatore di collasso dei carichi orizzontali " + alpha + Sub("0") + ": ",
             "0,167 [-]") +
        Line("accelerazione spettrale di attivazione del cinematismo a" + Sub("0") + "*: ",
             "0,123 [g]") +
        Line("Massa partecipante al cinematismo M*: ", "13,767 [kN/g]") +
        Line("Frazione di massa partecipante della struttura e*: ", "1,000 [-] \\par ") + sld +
        slv + nlSld +
        dispBlock("SLV", "0,500 [sec]", "0,100 [m]", "0,030 [m]", "-0,010 [m]", "0,300 [-]",
                  "Non Richiesta", Blue("VERIFICATO"), Plain("NON RICHIESTO"), "$immADRSV0$") +
        dispBlock("SLC", "0,600 [sec]", "0,150 [m]", "0,000 [m]", "Non Richiesta", "0,000 [-]",
                  "Non Richiesta", Red("NON CALCOLABILE"), Plain("NON RICHIESTO"), "$immADRSC0$") +
        Plain("");
    // An exact comparison: a changed blank or control word anywhere in the chapter fails here.
    EXPECT_EQ(WriteMechanismResults(ctx), want);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
}

TEST(MechanismResults, EnglishChapterOfOneMechanismLineByLine)
{
    analysis_test::Project p;
    OneMechanism(p, "ENG");
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteMechanismResults(ctx);
    // The mechanism's name stays Italian in the English report because it is stored text, not a
    // label of the chapter.
    const std::string head =
        "\\plain\\f0\\fs22\\cf0\\b\\ul Results of Local Mechanisms through Linear Kinematic "
        "Analysis and / or Nonlinear Kinematic Analysis: \\par \\par "
        "\\plain\\f0\\fs20\\cf0\\b Kinematic n° 1: Ribaltamento Singola Parete  a quota sopra "
        "elevata\\par \\par " +
        Plain("") + std::string(21, ' ') + "$immCin0$\\par " + Plain("") + "\\par " +
        Line("Activation fee of the kinematic mechanism: ", "3.00 [m]") +
        Line("First mode of vibration normalized to 1 at the top of the building " +
                 RtfSymbol28To20("y") + Sub("(z):"),
             "0.500 [-]") +
        Line("Tipping Moment M" + Sub("rib") + ": ", "202.500 [kN*m]") +
        Line("Stabilizing moment M" + Sub("st") + ": ", "33.750 [kN*m]") +
        Line("Horizontal load collapse multiplier " + RtfSymbol28To20("a") + Sub("0") + ": ",
             "0.167 [-]") +
        Line("Spectral acceleration of kinematic activation a" + Sub("0") + "*: ", "0.123 [g]") +
        Line("Mass participating in the kinematic M*: ", "13.767 [kN/g]") +
        Line("Participating mass fraction of the structure e*: ", "1.000 [-] \\par ");
    // The English labels are not the same from state to state: SLV has "zero quota" and two blanks
    // before its name where SLD has "zero level". That is why the linear blocks are spelled out
    // here and not built by one function as in Italian.
    const std::string slv =
        Title("Verification results with linear kinematic analysis at the SLV") + Kept +
        Line("Maximum horizontal acceleration on site SLV a" + Sub("g,SLV") + ": ", "0.261 [g]") +
        Kept +
        Line("Ground reference acceleration SLV (a" + Sub("g,SLV") + " S)/q" + Sub(",SLV") + ": ",
             "0.149 [g]") +
        Kept +
        Line("Reference acceleration in elevation  SLV: a" + Sub("z") + "(z)" + Sub(",SLV") + ": ",
             "Not required") +
        Kept + Line("Verification factor at zero quota SLV: ", "1.000 [-]") + Kept +
        Line("Verification factor in elevation SLV: ", "Not required", "\\par \\par ") + Kept +
        Plain("Result verification mechanism at quota zero SLV:  \\tab ") + Red("NOT VERIFIED") +
        "\\par " + Plain("Result verification mechanism in elevation SLV:  \\tab ") +
        Plain("Not required") + "\\par \\par ";
    // The SLD lines without their title, as the linear and the non-linear block share them word
    // for word.
    const std::string sldLines =
        Kept +
        Line("Maximum horizontal acceleration on site SLD a" + Sub("g,SLD") + ": ", "0.104 [g]") +
        Kept +
        Line("Ground reference acceleration SLD (a" + Sub("g,SLD") + " S)/q" + Sub(",SLD") + ": ",
             "0.125 [g]") +
        Kept +
        Line("Reference acceleration in elevation SLD: a" + Sub("z") + "(z)" + Sub(",SLD") + ": ",
             "0.200 [g]") +
        Kept + Line("Verification factor at zero level SLD: ", "1.000 [-]") + Kept +
        Line("Verification factor in elevation SLD: ", "1.620 [-]", "\\par \\par ") + Kept +
        Plain("Result verification mechanism at quota zero SLD:  \\tab ") + Blue("VERIFIED") +
        "\\par " + Plain("Result verification mechanism in elevation at SLD:  \\tab ") +
        Red("NOT VERIFIED") + "\\par \\par ";
    // The ratio and the verdict at height are fixed as not required, which holds for both states:
    // the invented mechanism has -0.1 there for SLV and 0 for SLC.
    const auto dispBlock = [&](const std::string &st, const std::string &ts, const std::string &du,
                               const std::string &ground, const std::string &height,
                               const std::string &ratioGround, const std::string &verdictGround,
                               const std::string &key) {
        return Title("Verification results with non-linear kinematic analysis at the " + st) +
               Kept + Line("Secant period T" + Sub("s") + ": ", ts) + Kept +
               Line("Spectral shift d" + Sub("u") + "*: ", du) + Kept +
               Line("Request for movement of the kinematic mechanism to zero altitude d" +
                        Sub(st + ",z") + ": ",
                    ground) +
               Kept +
               Line("Application for movement in elevation of the kinematic mechanism d" +
                        Sub(st + ",e") + ": ",
                    height) +
               Kept +
               Line("Non-linear verification factor at the zero altitude " + st + ": ",
                    ratioGround) +
               Kept +
               Line("Non-linear verification factor at the " + st + " in elevation: ",
                    "Not required", "\\par \\par ") +
               Kept + Plain("Result verification mechanism at zero level " + st + ":  \\tab ") +
               verdictGround + "\\par " +
               Plain("Result verification mechanism in elevation to the " + st + ":  \\tab ") +
               Plain("Not required") + "\\par \\par " + std::string(13, ' ') + key + "\\par \\par";
    };
    const std::string nlSlv = dispBlock("SLV", "0.500 [sec]", "0.100 [m]", "0.030 [m]",
                                        "-0.010 [m]", "0.300 [-]", Blue("VERIFIED"), "$immADRSV0$");
    // With demand and ratio at 0 the ground check reads as not calculable, although the period and
    // the displacement capacity above it are printed as usual.
    const std::string nlSlc =
        dispBlock("SLC", "0.600 [sec]", "0.150 [m]", "0.000 [m]", "Not required", "0.000 [-]",
                  Red("NOT CALCULABLE"), "$immADRSC0$");
    const std::string want =
        head + Title("Verification results with linear kinematic analysis SLD") + sldLines + slv +
        Title("Verification results with  Non linear kinematic analysis SLD") + sldLines + nlSlv +
        nlSlc + Plain("");
    EXPECT_EQ(s, want);
}

// The block titles and chart placeholders of a chapter, in their order.
std::vector<std::string> Blocks(const std::string &s)
{
    // The search minds upper and lower case: "Non lineare" finds the SLD block, "non lineare" the
    // other two. The plain "cinematica lineare" cannot match inside a non-linear title, because
    // the extra word stands between its parts.
    const std::pair<const char *, const char *> names[] = {
        {"cinematica lineare allo SLD", "SLD"},
        {"cinematica lineare allo SLV", "SLV"},
        {"cinematica Non lineare allo SLD", "NL SLD"},
        {"cinematica non lineare allo SLV", "NL SLV"},
        {"cinematica non lineare allo SLC", "NL SLC"},
        {"$immADRSV0$", "chart SLV"},
        {"$immADRSC0$", "chart SLC"},
    };
    std::vector<std::pair<std::size_t, std::string>> found;
    // Takes the first match of each text, which is enough for a chapter with one mechanism; the
    // chart keys carry index 0 in any case.
    for (const auto &[text, name] : names)
        if (const std::size_t at = s.find(text); at != std::string::npos)
            found.emplace_back(at, name);
    // Pairs sort by position first, so the names come out in the order of the chapter, whatever
    // the order of the table.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto &f : found)
        out.push_back(f.second);
    return out;
}

TEST(MechanismResults, OptionsAndSeismicInputChooseTheBlocks)
{
    struct Case {
        std::int16_t Kind, States, Ntc, Ec8, Ec8StateSpectra;
        std::vector<std::string> Want;
    };
    // Reading the rows: kind 1 leaves the linear blocks, 2 the non-linear ones, 0 both. States 1
    // drops non-linear SLC, 2 drops non-linear SLV, 0 keeps both. SLC also needs NTC active, or
    // EC8 active together with its limit state spectra: row 4 asks for SLC without those spectra
    // and gets none, and row 7 has the spectra set but neither code active.
    const Case cases[] = {
        {1, 0, -1, 0, 0, {"SLD", "SLV"}},
        {2, 0, -1, 0, 0, {"NL SLD", "NL SLV", "chart SLV", "NL SLC", "chart SLC"}},
        {0, 1, -1, 0, 0, {"SLD", "SLV", "NL SLD", "NL SLV", "chart SLV"}},
        {0, 2, 0, -1, 0, {"SLD", "SLV", "NL SLD"}},
        {2, 2, 0, -1, 1, {"NL SLD", "NL SLC", "chart SLC"}},
        {0, 0, 0, -1, 1, {"SLD", "SLV", "NL SLD", "NL SLV", "chart SLV", "NL SLC", "chart SLC"}},
        {2, 0, 0, 0, 1, {"NL SLD", "NL SLV", "chart SLV"}},
    };
    for (const Case &c : cases) {
        analysis_test::Project p;
        // Sets both options to 0, so the row's own values have to be written after this call.
        OneMechanism(p, "ITA");
        p.Options.AnalysisKind = c.Kind;
        p.Options.NonLinearStates = c.States;
        p.Seismic.NtcActive = c.Ntc;
        p.Seismic.Ec8Active = c.Ec8;
        p.Seismic.Ec8Input.LimitStateSpectra = c.Ec8StateSpectra;
        ReportContext ctx = ContextOf(p);
        const std::string s = WriteMechanismResults(ctx);
        SCOPED_TRACE(::testing::Message() << "kind " << c.Kind << " states " << c.States << " NTC "
                                          << c.Ntc << " EC8 " << c.Ec8 << "/" << c.Ec8StateSpectra);
        EXPECT_EQ(Blocks(s), c.Want);
        // Heading, 3-D view and the eight quantities whatever the options.
        EXPECT_NE(s.find("$immCin0$"), std::string::npos);
        // The tail of the last of the eight quantities; finding it shows that their list is
        // written to its end.
        EXPECT_NE(s.find("e*:  \\tab 1.000 [-] \\par \\par "), std::string::npos);
        // The picture pass looks for the same chart placeholders.
        for (const PictureSlot &slot : ReportPictureSlots(ctx))
            if (slot.Kind == PictureKind::CapacitySlv || slot.Kind == PictureKind::CapacitySlc) {
                EXPECT_NE(s.find(slot.Placeholder), std::string::npos) << slot.Placeholder;
            }
        std::size_t charts = 0;
        // rfind with position 0 tests whether the name starts with "chart"; the result adds 0 or
        // 1.
        for (const std::string &b : c.Want)
            charts += b.rfind("chart", 0) == 0;
        std::size_t slots = 0;
        for (const PictureSlot &slot : ReportPictureSlots(ctx))
            slots += slot.Kind == PictureKind::CapacitySlv || slot.Kind == PictureKind::CapacitySlc;
        // The loop above shows that each chart slot has its placeholder in the text. Equal counts
        // add the other direction: no chart is written that the picture pass would leave unfilled.
        EXPECT_EQ(slots, charts);
    }
}

TEST(MechanismResults, MechanismsAreNumberedFromOneWithTheirPlaceholders)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    p.State.ClearMechResults();
    // Five equal records, so that number 5 in the heading goes with index 4 in the placeholders.
    for (int k = 0; k < 5; ++k)
        p.State.AppendMechResult() = HandMechanism();
    // A name that holds RTF braces and the text of another mechanism's placeholder, to show that
    // names are escaped before they go into the chapter.
    p.State.MechResults[4].Name = "Flessione {orizzontale} $immCin0$";
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteMechanismResults(ctx);
    // The dollar sign is written as its hex escape 24. A reader still shows the name as typed, but
    // the raw text no longer matches a placeholder, so no picture can land in the title.
    EXPECT_NE(s.find("Cinematismo n° 5: Flessione \\{orizzontale\\} \\'24immCin0\\'24\\par "),
              std::string::npos);
    // The escaped name leaves the placeholder of mechanism 0 written once.
    EXPECT_EQ(s.find("$immCin0$"), s.rfind("$immCin0$"));
    // Headings count from 1 and placeholders from 0: mechanism 5 owns the keys with a 4.
    for (const char *key : {"$immCin4$", "$immADRSV4$", "$immADRSC4$"})
        EXPECT_NE(s.find(key), std::string::npos) << key;
    // Behind the last chart comes the closing plain run at once, with no blank after the paragraph
    // mark.
    EXPECT_NE(s.find(std::string(13, ' ') + "$immADRSC4$\\par \\par" + Plain("")),
              std::string::npos);
    // The chapter ends in a reset run, so that what is written after it does not take over bold,
    // underline or colour.
    EXPECT_EQ(s.substr(s.size() - Plain("").size()), Plain(""));
}

TEST(MechanismResults, ValuesThatAreNotFiniteAreNotComputable)
{
    analysis_test::Project p;
    OneMechanism(p, "ENG");
    // A reference into the project's results: the changes below reach the chapter because they are
    // made before it is written.
    analysis::MechResult &m = p.State.MechResults[0];
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    m.A0Star = 0; // a mechanism without capacity: its ratios are infinite
    m.AccRatioSldGround = inf;
    m.AccRatioSlvGround = inf;
    // A value at height that is not a number, beside the infinite ground ratio, puts both kinds
    // into one block.
    m.AccRatioSldHeight = nan;
    m.Alpha0 = nan;
    m.DuStar = nan;
    m.DispRatioSlvGround = nan;
    ReportContext ctx = ContextOf(p);
    const std::string s = WriteMechanismResults(ctx);
    // Searches the whole chapter, labels included, which works because the English wording has
    // none of these letter groups.
    for (const char *bad : {"inf", "Inf", "nan", "NaN"})
        EXPECT_EQ(s.find(bad), std::string::npos) << bad;
    // Matches the line of alpha0 alone: the a0* label has a star between its subscript and the
    // colon. The two blanks before the tab are the label's own and the one that Line adds.
    EXPECT_NE(s.find(Sub("0") + ":  \\tab NOT CALCULABLE\\par "), std::string::npos);
    EXPECT_NE(s.find("Verification factor at zero level SLD:  \\tab NOT CALCULABLE\\par "),
              std::string::npos);
    // An infinite ratio is above 1, yet the verdict must say that it cannot be calculated and not
    // that the check failed.
    EXPECT_NE(
        s.find("Result verification mechanism at quota zero SLD:  \\tab " + Red("NOT CALCULABLE")),
        std::string::npos);
    // The same for a ratio that is not a number, in the non-linear SLV block, whose label says
    // "zero level".
    EXPECT_NE(
        s.find("Result verification mechanism at zero level SLV:  \\tab " + Red("NOT CALCULABLE")),
        std::string::npos);
    // Such values are an ordinary result of the chapter: no message is shown for them, unlike the
    // failure in the next test.
    EXPECT_TRUE(p.Dialogs.Messages.empty());
}

TEST(MechanismResults, AFailureShowsItsMessageAndLeavesTheChapterEmpty)
{
    analysis_test::Project p;
    OneMechanism(p, "ENG");
    // The count now promises more mechanisms than there are records, so writing runs into one that
    // does not exist.
    p.State.MechCount = 3; // one record and the spare kept for three mechanisms
    ReportContext ctx = ContextOf(p);
    // Nothing of the first mechanism is kept, although its record is good: the chapter comes out
    // whole or empty.
    EXPECT_EQ(WriteMechanismResults(ctx), "");
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    // The message is in Italian although the report's language is English.
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Impossibile Generare Cinematismi");
    EXPECT_EQ(p.Dialogs.Messages[0].Title, ReportTitle);
}

TEST(MechanismResults, NoMechanismNoteIsItalianInBothLanguages)
{
    const std::string want =
        "\\plain\\f0\\fs22\\cf0\\b\\ul Risultati Meccanismi Locali tramite Analisi Cinematica "
        "Lineare e/o Analisi Cinematica Non Lineare: \\par \\par " +
        Plain("La modellazione della parete muraria presenta l'eccedenza di vincoli laterali e di "
              "vincoli in testa alla parete che comportano che non ci sia l'attivazione di nessun "
              "meccanismo locale di collasso.") +
        "\\par ";
    // The same expected text serves both rounds, so neither the heading nor the note may follow
    // the language setting.
    for (const char *language : {"ITA", "ENG"}) {
        analysis_test::Project p;
        report_test::OneStorey(p, language);
        ReportContext ctx = ContextOf(p);
        EXPECT_EQ(WriteNoMechanismNote(ctx), want) << language;
    }
}

// The value column of a chapter, line by line: what follows the tab of each
// line that has one (numbers with their units, words, verdicts).
std::vector<std::string> Values(const std::string &rtf)
{
    // A small RTF scanner. Plain characters are collected while a tab is open, control words are
    // skipped, and the word par closes the line. Lines without a tab, such as titles and empty
    // paragraphs, add nothing, so the result can be addressed by index.
    std::vector<std::string> values;
    std::string line;
    bool tab = false;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] != '\\') {
            if (tab)
                line += rtf[i];
            continue;
        }
        // A control word is a run of letters, then an optional number, then at most one blank that
        // belongs to the word.
        std::size_t end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
            ++end;
        const std::string word = rtf.substr(i + 1, end - i - 1);
        while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end])))
            ++end;
        // Swallowing that blank keeps it out of the value: after a tab the text starts with the
        // first digit, not with a space.
        if (end < rtf.size() && rtf[end] == ' ')
            ++end;
        // The loop's own increment then lands on the first character after the control word.
        i = end - 1;
        if (word == "tab") {
            tab = true;
            // Starts the value afresh, so the result holds what follows the last tab of a line.
            line.clear();
        } else if (word == "par" && tab) {
            // Cuts trailing blanks, as in the e* value, which has one before its paragraph end.
            // For a value of blanks alone the search gives npos, and npos + 1 wraps to 0, which
            // leaves an empty string.
            values.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            tab = false;
        }
    }
    return values;
}

// The one-storey wall (3 x 5 x 0.5 m brick masonry, 135 kN, hinge at the
// outer edge) analysed under each code: one overturning mechanism at ground
// level. alpha0 = 135 x 0.25 / (135 x 1.5) = 0.1667, e* = 1, a0* = alpha0 /
// (e* FC) = 0.1667 / 1.35 = 0.1235 g.
//   NTC site: SLD ag S = 0.104 x 1.2 = 0.1248 g, ratio 1.011; SLV ag S / q =
//   0.261 x 1.14 / 2 = 0.1488 g, ratio 1.205.
//   EC8 input: SLD 0.1 x 1.2 = 0.12 g, ratio 0.972; SLV 0.25 x 1.2 / 2 =
//   0.15 g, ratio 1.215.
// du* = 0.4 d0*, d0* = 1.5 sin(atan(0.5 / 3)) = 0.2466 m at the centroid:
// 0.099 m. SLV displacement demand at Ts (TC < Ts < TD), SDe = Se g (Ts/2pi)^2:
//   NTC 2008, Ts 1.243 s: Se = 0.261 x 1.14 x 2.36 x 0.476 / 1.243 = 0.2689 g,
//   SDe = 0.103 m; NTC 2018 (Ts 1.956 s, eta(8 %) = 0.877) 0.142 m; EC8 0.160 m.
// SLC under NTC 2018, with SLC's own S 1.08 and TC = 1.34 x 0.37 = 0.496 s
// (TC < Ts 2.731 s < TD, eta(10 %) = 0.816): Se = 0.334 x 1.08 x 2.41 x
// 0.816 x 0.496 / 2.731 = 0.1289 g, SDe = 0.239 m; du*(SLC) = 0.6 d0* =
// 0.149 m, ratio 1.605.
// The 2008 code computes no SLC demand: the SLC check is not computable.
TEST(MechanismResults, OneStoreyWallUnderEachCode)
{
    struct Case {
        const char *Code;
        std::vector<std::string> Want;
    };
    // The eight quantities at the head of a mechanism. They are the same under each code, since
    // they depend on the wall and not on the seismic input.
    const std::vector<std::string> quantities = {"0.00 [m]",      "0.000 [-]", "202.500 [kN*m]",
                                                 "33.750 [kN*m]", "0.167 [-]", "0.123 [g]",
                                                 "13.767 [kN/g]", "1.000 [-]"};
    // Gives 14 values, seven for each limit state: site acceleration, demand at ground and at
    // height, the two ratios, the two verdicts. The ones at height are fixed as not required,
    // because this mechanism starts at level 0.00 m.
    const auto linear = [](const char *agSld, const char *dSld, const char *rSld, const char *vSld,
                           const char *agSlv, const char *dSlv, const char *rSlv,
                           const char *vSlv) {
        return std::vector<std::string>{
            agSld, dSld, "Non Richiesto", rSld, "Non Richiesto", vSld, "NON RICHIESTO",
            agSlv, dSlv, "Non Richiesto", rSlv, "Non Richiesto", vSlv, "NON RICHIESTO"};
    };
    // Gives eight values: period, displacement capacity, demand at ground and at height, the two
    // ratios and the two verdicts.
    const auto nonLinear = [](const char *ts, const char *du, const char *d, const char *r,
                              const char *v) {
        return std::vector<std::string>{
            ts, du, d, "Non Richiesta", r, "Non Richiesta", v, "NON RICHIESTO"};
    };
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto &part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<std::string> ntcLinear =
        linear("0.104 [g]", "0.125 [g]", "1.011 [-]", "NON VERIFICATO", "0.261 [g]", "0.149 [g]",
               "1.205 [-]", "NON VERIFICATO");
    // The first seven linear values are those of SLD, which the non-linear SLD block prints again.
    const std::vector<std::string> ntcSld(ntcLinear.begin(), ntcLinear.begin() + 7);
    const std::vector<std::string> ec8Linear =
        linear("0.100 [g]", "0.120 [g]", "0.972 [-]", "VERIFICATO", "0.250 [g]", "0.150 [g]",
               "1.215 [-]", "NON VERIFICATO");
    const std::vector<std::string> ec8Sld(ec8Linear.begin(), ec8Linear.begin() + 7);
    // Each row adds up to 8 + 14 + 7 + 8 + 8 = 45 values. The two NTC editions share the linear
    // part and differ in the displacement checks alone.
    const Case cases[] = {
        {"NTC08",
         join(
             {quantities, ntcLinear, ntcSld,
              nonLinear("1.243 [sec]", "0.099 [m]", "0.103 [m]", "1.041 [-]", "NON VERIFICATO"),
              nonLinear("0.000 [sec]", "0.248 [m]", "0.000 [m]", "0.000 [-]", "NON CALCOLABILE")})},
        {"NTC18",
         join({quantities, ntcLinear, ntcSld,
               nonLinear("1.956 [sec]", "0.099 [m]", "0.142 [m]", "1.437 [-]", "NON VERIFICATO"),
               nonLinear("2.731 [sec]", "0.149 [m]", "0.239 [m]", "1.605 [-]", "NON VERIFICATO")})},
        {"EC8",
         join({quantities, ec8Linear, ec8Sld,
               nonLinear("1.956 [sec]", "0.099 [m]", "0.160 [m]", "1.612 [-]", "NON VERIFICATO"),
               nonLinear("2.731 [sec]", "0.149 [m]", "0.195 [m]", "1.309 [-]", "NON VERIFICATO")})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Code);
        analysis_test::Project p;
        analysis_test::BasicProject(p);
        p.Options.FiniteStrengthOverturning = 0;
        // NTC18 has no branch here: it runs on what BasicProject sets up.
        if (std::string(c.Code) == "NTC08")
            p.Session.CodeEdition = "NTC08";
        if (std::string(c.Code) == "EC8")
            analysis_test::SetEc8Site(p);
        // Code edition and site are set before this point, so the analysis below works with the
        // values of the row.
        analysis::AnalysisContext run = p.Context();
        ASSERT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran);
        // The indexes further down count from the first value of a single mechanism; a second one
        // would also lengthen the list.
        ASSERT_EQ(p.State.MechCount, 1);
        ReportContext ctx = ContextOf(p);
        EXPECT_EQ(Values(WriteMechanismResults(ctx)), c.Want);

        // A ratio of exactly 1 is verified, the next float above it is not,
        // in the linear and in the non-linear checks.
        analysis::MechResult &m = p.State.MechResults[0];
        const float above1 = std::nextafter(1.0f, 2.0f);
        m.AccRatioSldGround = 1.0f;
        m.AccRatioSlvGround = above1;
        m.DispRatioSlvGround = 1.0f;
        // Under NTC08 this takes the place of a ratio of 0 that read as not computable. The
        // verdict expected below is then not verified, although the demand is still 0: it follows
        // the ratio alone.
        m.DispRatioSlcGround = above1;
        const std::vector<std::string> v = Values(WriteMechanismResults(ctx));
        // Stops the test if the number of values has changed, before the fixed indexes below read
        // past the end or hit another line.
        ASSERT_EQ(v.size(), c.Want.size());
        // The eight quantities come first; within a linear state the ground verdict is at offset
        // 5, which gives index 13.
        EXPECT_EQ(v[8 + 5], "VERIFICATO");      // linear SLD at ground
        // SLV starts seven values after SLD, so its ground verdict is at 7 + 5 = 12 behind the
        // quantities.
        EXPECT_EQ(v[8 + 12], "NON VERIFICATO"); // linear SLV at ground
        EXPECT_EQ(v[8 + 14 + 5], "VERIFICATO"); // non-linear SLD repeats it
        // The displacement blocks start after 14 linear and 7 repeated values; the ground verdict
        // is at offset 6 in them.
        EXPECT_EQ(v[8 + 21 + 6], "VERIFICATO"); // non-linear SLV at ground
        // SLC follows the eight SLV values, 21 + 8 = 29, so this is index 43, the last but one of
        // 45.
        EXPECT_EQ(v[8 + 29 + 6], "NON VERIFICATO");
    }
}

} // namespace
