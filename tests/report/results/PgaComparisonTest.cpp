// The PGA comparison chapters: the per-limit-state form with its chart
// placeholders, captions and figure numbers (a wall with three mechanisms
// worked by hand), the Eurocode 8 form, and how the composer runs both.

#include "report/results/PgaComparison.h"
#include "report/results/PgaComparisonEc8.h"

#include "model/TextCodec.h"
#include "report/ReportComposer.h"
#include "report/RtfRuns.h"

#include "analysis/AnalysisRun.h"
#include "analysis/PgaStage.h"
#include "hazard/HazardLibrary.h"
#include "model/Format.h"
#include "pga/ActivationPga.h"
#include "report/ReportTestSupport.h"
#include "results/MechanismReport.h"
#include "results/MechanismsCsv.h"
#include "results/PgaTables.h"
#include "seismic/SeismicSync.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using namespace report;
using analysis_test::Project;

const char *const Title = "Confronto PGA in sito e PGA meccanismi di collasso locali";

std::string TitleLine()
{
    return RtfRun(std::string(Title) + "\\par ", 22, 1, 1) + RtfRun("\\par ", 20, 0, 0);
}

// A value line in run form.
std::string Line(const std::string &label, const std::string &value, const char *end = "\\par ")
{
    return RtfRun(label + " \\tab " + value, 20, 0, 0) + end;
}

// A value line that keeps with the next: every line of a mechanism's block
// but its last, so that the block goes to the next page whole.
std::string Kept(const std::string &label, const std::string &value)
{
    return "\\keepn " + Line(label, value);
}

std::string Heading(const char *head, int number, const char *name)
{
    return RtfRun(std::string(head) + std::to_string(number) + ": " + name + "\\par ", 20, 0, 1) +
           "\\par " + RtfRun("", 20, 0, 0);
}

std::string Sub(const char *text)
{
    return RtfSubscript(text);
}

// The two charts of a limit state on one line, each centred on a quarter of
// the 9752-twip text width, and their captions under them on the same
// centres; the line of pictures keeps with its captions, and the format is
// reset after them.
const std::string PairOpen = "\\pard\\keepn\\tqc\\tx2438\\tqc\\tx7314 \\tab ";

std::string Pair(const std::string &state, const std::string &pga, const std::string &tr)
{
    return PairOpen + "$immPGA" + state + "$\\tab $immTR" + state +
           "$\\par \\pard\\tqc\\tx2438\\tqc\\tx7314 " +
           RtfRun("\\tab " + pga + "\\tab " + tr + "\\par ", 14, 0, 0) + "\\par \\pard ";
}

// The site of every mechanism: PGA [g] and return period [years] of SLO,
// SLD, SLV, SLC.
void SetSite(analysis::MechResult &m)
{
    const float pga[4] = {0.0812f, 0.1043f, 0.2609f, 0.3341f};
    const float tr[4] = {30, 50, 475, 975};
    for (int k = 0; k < 4; ++k) {
        m.PgaDemand(k) = pga[k];
        m.TrDemand(k) = tr[k];
    }
}

// Three mechanisms: the first activates below the SLD demand, the second
// just above it, the third has no capacity (its PGA fields left at 0).
void ThreeMechanisms(Project &p, const char *language)
{
    report_test::OneStorey(p, language);
    p.Session.DecimalSeparator = language == std::string("ITA") ? ',' : '.';
    const char *names[3] = {"Ribaltamento Singola Parete  a quota zero",
                            "Ribaltamento Composto  a quota zero", "Flessione Verticale"};
    for (const char *name : names) {
        analysis::MechResult &m = p.State.AppendMechResult();
        m.Name = name;
        SetSite(m);
    }
    analysis::MechResult &a = p.State.MechResults[0];
    a.PgaCapacity(1) = 0.0712f;
    a.TrCapacity(1) = 31.6f;
    a.PgaRatio(1) = 0.68265f;
    a.TrRatio(1) = 0.632f;
    a.NlPgaCapacity(0) = 0.3f;
    a.NlTrCapacity(0) = 612.4f;
    a.NlPgaRatio(0) = 1.14987f;
    a.NlTrRatio(0) = 1.28926f;
    analysis::MechResult &b = p.State.MechResults[1];
    b.PgaCapacity(1) = 0.1043f;
    b.TrCapacity(1) = 50.4f;
    b.PgaRatio(1) = 1.0f;
    b.TrRatio(1) = 1.008f;
}

std::string Between(const std::string &s, const std::string &from, const std::string &to)
{
    const std::size_t a = s.find(from);
    const std::size_t b = to.empty() ? std::string::npos : s.find(to, a);
    return a == std::string::npos ? std::string() : s.substr(a, b == std::string::npos ? b : b - a);
}

// The SLD table of the three mechanisms, written out by hand, with the
// figure numbers 5 and 6 (as after five front pictures); the SLV
// non-linear case then takes 7 and 8 and the counter ends at 9.
TEST(PgaComparison, ItalianTableOfAWallWithThreeMechanisms)
{
    Project p;
    ThreeMechanisms(p, "ITA");
    p.Options.AnalysisKind = 0;
    p.Options.PgaStateFlags = {0, 1, 0, 0, 1, 0};
    ReportContext ctx = report_test::ContextOf(p);
    ctx.FigureCounter = 5;
    const std::string s = WritePgaComparison(ctx);
    EXPECT_EQ(ctx.FigureCounter, 9);
    ASSERT_EQ(s.substr(0, TitleLine().size()), TitleLine());

    const std::string at = " allo SLD: ";
    const std::string pgaRatio = "Rapporto PGA nel caso di analisi cinematica lineare " +
                                 RtfSymbol28To20("a") + Sub("PGA") + " = PGA" + Sub("C,Lin") +
                                 "/PGA" + Sub("D") + ": ";
    const std::string trRatio = "Rapporto TR nel caso di analisi cinematica lineare I" + Sub("S") +
                                " = TR" + Sub("C,Lin") + "/TR" + Sub("D") + ": ";
    const auto section = [&](int number, const char *name, const char *pga, const char *tr,
                             const char *ratio, const char *trRatioValue) {
        return Heading("Cinematismo n° ", number, name) +
               Kept("Accelerazione del suolo PGA" + Sub("D") + at, "0,1043 [g]") +
               Kept("Tempo di Ritorno TR" + Sub("D") + at, "50 [anni]") +
               Kept("Accelerazione del suolo nel caso di analisi cinematica lineare PGA" +
                        Sub("C,Lin") + at,
                    std::string(pga) + " [g]") +
               Kept("Tempo di Ritorno nel caso di analisi cinematica lineare TR" + Sub("C,Lin") +
                        at,
                    std::string(tr) + " [anni]") +
               Kept(pgaRatio, std::string(ratio) + " [-]") +
               Line(trRatio, std::string(trRatioValue) + " [-]", "\\par \\par ");
    };
    const std::string sld =
        Pair("SLD", "Figura: 5 - Confronto PGA SLD", "Figura: 6 - Confronto TR SLD") +
        RtfRun("", 22, 1, 1) + "\\par " +
        section(1, "Ribaltamento Singola Parete  a quota zero", "0,0712", "32", "0,6827",
                "0,6320") +
        section(2, "Ribaltamento Composto  a quota zero", "0,1043", "50", "1,0000", "1,0080") +
        section(3, "Flessione Verticale", "0,0000", "0", "0,0000", "0,0000");
    EXPECT_EQ(Between(s, PairOpen + "$immPGASLD$", PairOpen + "$immPGASLVNL$"), sld);

    // The non-linear SLV case: its own caption words and the SLV demand.
    const std::string nl = Between(s, PairOpen + "$immPGASLVNL$", "");
    EXPECT_EQ(nl.rfind(Pair("SLVNL", "Figura: 7 - Confronto PGA SLV(NL)",
                            "Figura: 8 - Confronto TR SLV (NL)"),
                       0),
              0u);
    EXPECT_NE(
        nl.find(Kept("Accelerazione del suolo PGA" + Sub("D") + " allo SLV: ", "0,2609 [g]") +
                Kept("Tempo di Ritorno TR" + Sub("D") + " allo SLV: ", "475 [anni]") +
                Kept("Accelerazione del suolo nel caso di analisi cinematica non lineare PGA" +
                         Sub("C,NLin") + " allo SLV: ",
                     "0,3000 [g]") +
                Kept("Tempo di Ritorno nel caso di analisi cinematica non lineare TR" +
                         Sub("C,NLin") + " allo SLV: ",
                     "612 [anni]")),
        std::string::npos);
    EXPECT_NE(nl.find(" \\tab 1,1499 [-]"), std::string::npos);
    EXPECT_NE(nl.find(" \\tab 1,2893 [-]"), std::string::npos);
}

// Which limit states are written, in which order, and the figure numbers
// they take: the analysis kind decides which are eligible, a switch must
// hold exactly 1.
TEST(PgaComparison, LimitStatesFollowTheAnalysisKindAndTheSwitches)
{
    struct Case {
        std::int16_t Kind;
        std::array<std::int16_t, 6> Flags;
        std::vector<std::string> States;
    };
    const Case cases[] = {
        {0, {0, 1, 1, 0, 1, 1}, {"SLD", "SLV", "SLVNL", "SLCNL"}},
        {1, {1, 1, 1, 1, 1, 1}, {"SLO", "SLD", "SLV", "SLC"}},
        {2, {1, 1, 1, 1, 1, 1}, {"SLVNL", "SLCNL"}},
        {3, {1, 1, 1, 1, 1, 1}, {}},
        {0, {-1, 1, 0, 2, 1, 0}, {"SLD", "SLVNL"}},
        {0, {0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case &c : cases) {
        Project p;
        ThreeMechanisms(p, "ITA");
        p.Options.AnalysisKind = c.Kind;
        p.Options.PgaStateFlags = c.Flags;
        ReportContext ctx = report_test::ContextOf(p);
        ctx.FigureCounter = 3;
        const std::string s = WritePgaComparison(ctx);
        std::vector<std::string> states;
        const std::string head = PairOpen + "$immPGA";
        for (std::size_t at = s.find(head); at != std::string::npos; at = s.find(head, at + 1)) {
            const std::size_t from = at + head.size();
            const std::size_t end = s.find('$', from);
            const std::string state = s.substr(from, end - from);
            states.push_back(state);
            const std::string tail = "$\\tab $immTR" + state + "$\\par ";
            EXPECT_EQ(s.substr(end, tail.size()), tail);
        }
        EXPECT_EQ(states, c.States) << "kind " << c.Kind;
        EXPECT_EQ(ctx.FigureCounter, 3 + 2 * static_cast<int>(c.States.size()));
        // Without a limit state to compare not even the title is written: it
        // would stand alone at the end of the report.
        if (c.States.empty()) {
            EXPECT_EQ(s, "") << "kind " << c.Kind;
        }
    }
}

// English: the Italian title, "Figure: " only at the head of the SLO
// caption, the lower-case heading from SLV on, return periods of the site
// with four decimals, capacity lines running on after their subscript.
TEST(PgaComparison, EnglishTextsKeepTheirOwnSpellings)
{
    Project p;
    ThreeMechanisms(p, "ENG");
    p.Options.AnalysisKind = 1;
    p.Options.PgaStateFlags = {1, 1, 1, 0, 0, 0};
    ReportContext ctx = report_test::ContextOf(p);
    ctx.FigureCounter = 1;
    const std::string s = WritePgaComparison(ctx);
    EXPECT_EQ(s.substr(0, TitleLine().size()), TitleLine());
    for (const std::string &caption :
         {Pair("SLO", "Figure: 1 - PGA comparison to SLO", "Figura: 2 - TR comparison to SLO"),
          Pair("SLD", "Figura: 3 - PGA comparison to SLD", "Figura: 4 - TR comparison to SLD"),
          Pair("SLV", "Figura: 5 - PGA comparison to SLV", "Figura: 6 - TR comparison to SLV")})
        EXPECT_NE(s.find(caption), std::string::npos) << caption;
    const std::string sld = Between(s, "$immPGASLD$", "$immPGASLV$");
    EXPECT_NE(sld.find(Heading("Kinematic n° ", 2, "Ribaltamento Composto  a quota zero")),
              std::string::npos);
    EXPECT_NE(sld.find(Kept("Return period TR" + Sub("D") + " at SLD: ", "50.0000 [years]")),
              std::string::npos);
    EXPECT_NE(sld.find(Kept("Peak Gound Acceleration in the case of linear kinematic analysis PGA" +
                                Sub("C,Lin") + "at SLD: ",
                            "0.1043 [g]") +
                       Kept("Return period in the case of linear kinematic analysis TR" +
                                Sub("C,Lin") + "at SLD: ",
                            "50 [years]")),
              std::string::npos);
    const std::string slv = Between(s, "$immPGASLV$", "");
    EXPECT_NE(slv.find(Heading("kinematic n° ", 1, "Ribaltamento Singola Parete  a quota zero")),
              std::string::npos);
    EXPECT_EQ(slv.find("Kinematic n° "), std::string::npos);
}

// A failed search leaves a value that is not finite: the not-computable
// word in its place, never "NaN" or "Inf". A mechanism name is escaped, so
// it cannot take the place of a chart.
TEST(PgaComparison, ValuesThatAreNotFiniteAndNamesThatLookLikePlaceholders)
{
    Project p;
    ThreeMechanisms(p, "ITA");
    p.Options.PgaStateFlags = {0, 1, 0, 0, 0, 0};
    p.State.MechResults[0].PgaCapacity(1) = std::numeric_limits<float>::quiet_NaN();
    p.State.MechResults[0].TrRatio(1) = std::numeric_limits<float>::infinity();
    p.State.MechResults[1].Name = "M {$immPGASLD$}";
    ReportContext ctx = report_test::ContextOf(p);
    const std::string s = WritePgaComparison(ctx);
    EXPECT_NE(s.find(" \\tab NON CALCOLABILE"), std::string::npos);
    EXPECT_NE(s.find(" \\tab NON CALCOLABILE"), std::string::npos);
    EXPECT_EQ(s.find("NaN"), std::string::npos);
    EXPECT_EQ(s.find("Inf"), std::string::npos);
    EXPECT_EQ(s.find("$immPGASLD$"), s.rfind("$immPGASLD$"));
    EXPECT_NE(s.find("Cinematismo n° 2: M \\{\\'24immPGASLD\\'24\\}\\par "), std::string::npos);
}

TEST(PgaComparison, FigureCounterPast32767IsAReportError)
{
    Project p;
    ThreeMechanisms(p, "ITA");
    ReportContext ctx = report_test::ContextOf(p);
    ctx.FigureCounter = 32766;
    EXPECT_THROW(WritePgaComparison(ctx), ReportError);
}

// The example of a Eurocode 8 section in English, linear analysis only:
// S 1.2, ag 0.25 g, a linear capacity ag of 0.2 g.
TEST(PgaComparisonEc8, EnglishLinearSectionAsWorkedByHand)
{
    Project p;
    report_test::OneStorey(p, "ENG");
    p.Seismic.Design.Slv.S = 1.2f;
    p.Seismic.Design.Slv.Ag = 0.25f;
    p.Options.AnalysisKind = 1;
    analysis::MechResult &m = p.State.AppendMechResult();
    m.Name = "M1";
    m.AgCapacityLinear = 0.2f;
    m.AgCapacityNonLinear = 0.3f;
    ReportContext ctx = report_test::ContextOf(p);
    ctx.FigureCounter = 4;
    const std::string want =
        TitleLine() + "         §\\par " + RtfRun("", 22, 1, 1) + "\\par " +
        Heading("Kinematic n° ", 1, "M1") +
        Kept("Maximum ground acceleration PGA" + Sub("D") + ": ", "0.30 [g]") +
        Kept("Maximum ground acceleration in the case of linear kinematic analysis PGA" +
                 Sub("C,Lin") + ": ",
             "0.24 [g]") +
        Line("PGA ratio in the case of linear kinematic analysis " + RtfSymbol28To20("a") +
                 Sub("PGA") + " = PGA" + Sub("C,Lin") + "/PGA" + Sub("D") + ": ",
             "0.800 [-]");
    EXPECT_EQ(WritePgaComparisonEc8(ctx), want);
    EXPECT_EQ(ctx.FigureCounter, 4);
}

// The one-storey wall (3 m, 0.5 m thick, 135 kN at 1.5 m, hinge on the outer
// face, FC 1.35) under Eurocode 8 on ground type C (S 1.15, q 2): its ground
// overturning has α0 = 33.75 / 202.5 = 1/6, e* = 1, a0* = 9.806 / (6 × 1.35)
// = 1.21062 m/s², 0.123457 g, and its linear capacity is the ground
// acceleration ag = q·a0*/S = 2 × 0.123457 / 1.15 = 0.214708 g (the check
// a0* ≥ ag·S/q), not that divided by S once more (0.186703 g). Every output
// carries that one capacity: the mechanisms CSV and the PGA table as ag;
// the report's chapter, the Eurocode 8 PGA window and the single-mechanism
// table as the site PGA S·ag = 0.246914 g (the table as the window shows it,
// the input in force being Eurocode 8), the chapter beside the site's own
// S·ag, with the ratio of the two.
TEST(PgaComparisonEc8, OneStoreyWallCapacityIsTheSameInEveryOutput)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    p.Options.FiniteStrengthOverturning = 0;
    analysis_test::SetEc8Site(p);
    seismic::Ec8SeismicBlock &e = p.Seismic.Ec8Input;
    e.S = 1.15f;
    for (float &s : e.StateS)
        s = 1.15f;
    p.Session.CodeEdition = "EC8";
    texts::LoadUiTexts(p.Texts, "ITA", "EC8");
    seismic::CopyEc8Params(p.Seismic);
    ASSERT_FLOAT_EQ(p.Seismic.Design.Slv.S, 1.15f);
    ASSERT_FLOAT_EQ(p.Seismic.Design.QSlv, 2.0f);
    auto run = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(run), analysis::AnalysisOutcome::Ran);
    ASSERT_GT(p.State.MechCount, 0);
    const analysis::MechResult &m = p.State.MechResults[0];
    ASSERT_EQ(m.Kind, analysis::MechOverturningSingle);
    ASSERT_EQ(m.PsiZ, 0.0f);
    EXPECT_NEAR(m.A0Star / 9.806, 0.123457, 1e-5);

    EXPECT_NEAR(m.AgCapacityLinear, 0.214708, 2e-5);
    EXPECT_EQ(m.AgCapacityLinear, m.PgaCapacity(analysis::LsSlv));
    EXPECT_EQ(m.AgCapacityNonLinear, m.NlPgaCapacity(0));
    EXPECT_GT(m.AgCapacityNonLinear, 0.0f);

    // Mechanisms CSV, line 14 of the linear block.
    const results::MechanismsCsvInput csv{p.State, p.Seismic.Design, p.Options.AnalysisKind,
                                          p.Session.CodeEdition, p.Texts};
    const std::string text = results::MechanismsCsvText(csv, 0, 0);
    EXPECT_NE(text.find("PGA [g];      0.215;"), std::string::npos) << text;
    // The single-mechanism table.
    const results::MechanismReportInputs table{
        m, p.Seismic.Design, p.Texts, p.Session.CodeEdition, '.', 0, false, true};
    bool found = false;
    for (const results::MechanismReportRow &row : results::LinearReportRows(table))
        if (row.Label == "PGA (SLV):") {
            found = true;
            EXPECT_EQ(row.Value, "0.247");
        }
    EXPECT_TRUE(found);
    // The PGA table of SLV.
    const auto rows = results::PgaTableRows(p.State, analysis::LsSlv, '.');
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(std::stod(rows[0][1]), 0.214708, 1e-3) << rows[0][1];
    // The report: S·ag of the capacity next to S·ag of the site, and their
    // ratio ag / ag SLV.
    const std::string chapter = WritePgaComparisonEc8(report_test::ContextOf(p));
    EXPECT_NE(chapter.find("0.2469 [g]"), std::string::npos) << chapter;
    const float ratio = m.AgCapacityLinear / p.Seismic.Design.Slv.Ag;
    EXPECT_NE(chapter.find(model::FormatDot(ratio, "0.0000") + " [-]"), std::string::npos)
        << chapter;
}

// The Eurocode 8 section of a mechanism whose non-linear search ended at its
// last step (5.0007 g) short of the capacity: its PGA S·ag and its ratio are
// bounds; a linear capacity without value is not computable.
TEST(PgaComparisonEc8, BoundsAndMissingValues)
{
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        Project p;
        report_test::OneStorey(p, language);
        p.Session.DecimalSeparator = ',';
        p.Seismic.Design.Slv.S = 1.2f;
        p.Seismic.Design.Slv.Ag = 0.25f;
        p.Options.AnalysisKind = 0;
        analysis::MechResult &m = p.State.AppendMechResult();
        m.Name = "M1";
        m.AgCapacityLinear = 0.2f;
        m.AgCapacityNonLinear = 5.0007f;
        m.PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::NoValue;
        m.PgaOutcomes[analysis::LsSlvNonLinear] = pga::PgaOutcome::BeyondEnd;
        const std::string s = WritePgaComparisonEc8(report_test::ContextOf(p));
        const bool it = language == std::string("ITA");
        std::vector<std::string> values;
        for (std::size_t at = s.find(" \\tab "); at != std::string::npos;
             at = s.find(" \\tab ", at + 1))
            values.push_back(s.substr(at + 6, s.find("\\par", at) - at - 6));
        const char *none = it ? "NON CALCOLABILE" : "NOT CALCULABLE";
        // Site S·ag 0.30 g; S·5.0007 = 6.0008 g; 5.0007 / 0.25 = 20.0028.
        const std::vector<std::string> want = {it ? "0,3000 [g]" : "0,30 [g]", none,
                                               it ? "> 6,0008 [g]" : "> 6,00 [g]", none,
                                               it ? "> 20,0028 [-]" : "> 20,003 [-]"};
        EXPECT_EQ(values, want);
    }
}

// Lines by analysis kind, in Italian with four decimals throughout: both
// capacities before both ratios, a section that ends on the non-linear
// ratio leaves an empty line, any other kind keeps the site line alone; each
// line but the section's last keeps with the next.
TEST(PgaComparisonEc8, LinesFollowTheAnalysisKind)
{
    struct Case {
        std::int16_t Kind;
        std::vector<std::string> Values;
        const char *End;
    };
    const Case cases[] = {
        {0, {"0,2975", "0,2280", "0,3420", "0,7663", "1,1494"}, "\\par \\par "},
        {1, {"0,2975", "0,2280", "0,7663"}, "\\par "},
        {2, {"0,2975", "0,3420", "1,1494"}, "\\par \\par "},
        {3, {"0,2975"}, "\\par "},
    };
    for (const Case &c : cases) {
        Project p;
        report_test::OneStorey(p, "ITA");
        p.Session.DecimalSeparator = ',';
        p.Seismic.Design.Slv.S = 1.14f;
        p.Seismic.Design.Slv.Ag = 0.261f;
        p.Options.AnalysisKind = c.Kind;
        for (const char *name : {"A", "B"}) {
            analysis::MechResult &m = p.State.AppendMechResult();
            m.Name = name;
            m.AgCapacityLinear = 0.2f;
            m.AgCapacityNonLinear = 0.3f;
        }
        const std::string s = WritePgaComparisonEc8(report_test::ContextOf(p));
        const std::string first = Between(s, "Cinematismo n° 1: A", "Cinematismo n° 2: B");
        std::vector<std::string> values;
        for (std::size_t at = first.find(" \\tab "); at != std::string::npos;
             at = first.find(" \\tab ", at + 1))
            values.push_back(first.substr(at + 6, 6));
        EXPECT_EQ(values, c.Values) << "kind " << c.Kind;
        // The section's lines keep together: each but the last keeps with
        // the next, whichever line ends the section.
        std::size_t kept = 0;
        for (std::size_t at = first.find("\\keepn "); at != std::string::npos;
             at = first.find("\\keepn ", at + 1))
            ++kept;
        EXPECT_EQ(kept, c.Values.size() - 1) << "kind " << c.Kind;
        const std::string last = first.substr(first.rfind("\\par ", first.rfind(" \\tab ")));
        EXPECT_EQ(last.find("\\keepn"), std::string::npos) << "kind " << c.Kind;
        const std::string lastRun = first.substr(first.rfind("[") + 3);
        EXPECT_EQ(lastRun.substr(0, lastRun.find("\\plain")), c.End) << "kind " << c.Kind;
    }
}

// The Eurocode 8 form runs on every project, an Italian-code one or one
// without an SLV ag too: it writes its text, ratios over an ag of 0 as not
// computable, and changes nothing.
TEST(PgaComparisonEc8, WithoutAnSlvAgTheRatiosAreNotComputable)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    p.Seismic.Design.Slv.Ag = 0.0f;
    analysis::MechResult &m = p.State.AppendMechResult();
    m.Name = "A";
    m.AgCapacityLinear = 0.2f;
    ReportContext ctx = report_test::ContextOf(p);
    const std::string s = WritePgaComparisonEc8(ctx);
    EXPECT_NE(s.find(" \\tab NON CALCOLABILE\\par "), std::string::npos);
    EXPECT_NE(s.find(" \\tab NON CALCOLABILE\\par \\par "), std::string::npos);
    EXPECT_NE(s.find(" \\tab 0.0000 [g]"), std::string::npos);
    EXPECT_EQ(ctx.FigureCounter, 1);
}

TEST(PgaComparisonEc8, WithoutMechanismsTheOpeningAlone)
{
    Project p;
    report_test::OneStorey(p, "ENG");
    EXPECT_EQ(WritePgaComparisonEc8(report_test::ContextOf(p)),
              TitleLine() + "         §\\par " + RtfRun("", 22, 1, 1) + "\\par ");
}

ResultChapters PgaChapters()
{
    ResultChapters c;
    c.PgaComparisonEc8 = [](ReportContext &ctx) { return WritePgaComparisonEc8(ctx); };
    c.PgaComparison = [](ReportContext &ctx) { return WritePgaComparison(ctx); };
    return c;
}

// Both forms run whatever the input: with the Eurocode 8 input the
// per-limit-state text is dropped but its figure numbers are still taken;
// with the Italian-code input and no SLV ag the Eurocode 8 form does not
// stop the report.
TEST(PgaComparison, ComposerRunsBothFormsAndKeepsTheOneOfTheInputInForce)
{
    Project p;
    ThreeMechanisms(p, "ITA");
    ReportContext ctx = report_test::ContextOf(p);
    p.Seismic.NtcActive = 0;
    p.Seismic.Ec8Active = -1;
    ComposeReportRtf(ctx, ResultChapters{});
    const std::int16_t front = ctx.FigureCounter;
    const std::string ec8 = ComposeReportRtf(ctx, PgaChapters());
    EXPECT_NE(ec8.find("         \xA7\\par "), std::string::npos);
    EXPECT_EQ(ec8.find("$immPGA"), std::string::npos);
    EXPECT_EQ(ctx.FigureCounter, front + 8); // SLD, SLV, SLV (NL), SLC (NL)

    p.Seismic.NtcActive = -1;
    p.Seismic.Ec8Active = 0;
    p.Seismic.Design.Slv.Ag = 0.0f;
    const std::string ntc = ComposeReportRtf(ctx, PgaChapters());
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    EXPECT_NE(ntc.find("$immPGASLD$\\tab $immTRSLD$"), std::string::npos);
    EXPECT_EQ(ntc.find("         \xA7\\par "), std::string::npos);
    EXPECT_EQ(ntc.substr(ntc.size() - RtfFooter().size()), RtfFooter());
}

// A report whose analysis options compare no limit state (every switch off,
// or only those of the analysis the options leave out) ends on the last
// mechanism's checks, without the title of a comparison that has nothing
// under it. The Eurocode 8 form compares SLV whatever the switches.
TEST(PgaComparison, ReportWithoutALimitStateToCompareHasNoComparisonChapter)
{
    struct Case {
        const char *Name;
        std::int16_t Kind;
        std::array<std::int16_t, 6> Flags;
        bool Ec8;
        bool Chapter;
    };
    const Case cases[] = {
        {"every switch off", 0, {0, 0, 0, 0, 0, 0}, false, false},
        {"linear analysis, non-linear states only", 1, {0, 0, 0, 0, 1, 1}, false, false},
        {"non-linear analysis, linear states only", 2, {1, 1, 1, 1, 0, 0}, false, false},
        {"one state", 2, {0, 0, 0, 0, 0, 1}, false, true},
        {"Eurocode 8 input", 0, {0, 0, 0, 0, 0, 0}, true, true},
    };
    const std::string title = RtfRun(std::string(Title) + "\\par ", 22, 1, 1);
    for (const Case &c : cases) {
        Project p;
        ThreeMechanisms(p, "ITA");
        p.Options.AnalysisKind = c.Kind;
        p.Options.PgaStateFlags = c.Flags;
        p.Seismic.NtcActive = c.Ec8 ? 0 : -1;
        p.Seismic.Ec8Active = c.Ec8 ? -1 : 0;
        ReportContext ctx = report_test::ContextOf(p);
        const std::string report = ComposeReportRtf(ctx);
        EXPECT_TRUE(p.Dialogs.Messages.empty()) << c.Name;
        EXPECT_EQ(report.find(title) != std::string::npos, c.Chapter) << c.Name;
    }
}

} // namespace

namespace
{

// The PGA stage of the program (the hazard library's own steps) on one
// mechanism of `p`, after the copy of the confirmed input every analysis
// makes first; the capacity ground accelerations follow, as at the end of
// every mechanism routine.
void RunPgaStage(Project &p, analysis::MechResult &m)
{
    seismic::CopyConfirmedInput(p.Seismic);
    analysis::AnalysisContext ctx = p.Context();
    pga::PgaSteps steps(hazard::ProgramLibrary);
    analysis::CapacityGroundAccelerations(ctx, analysis::PgaStageOf(ctx, steps), m);
}

// The lines of the limit-state section `state` ("SLVNL", "SLCNL") of
// mechanism 1.
std::string SectionOf(const std::string &chapter, const std::string &state)
{
    const std::string from = PairOpen + "$immPGA" + state + "$";
    const std::size_t a = chapter.find(from);
    if (a == std::string::npos)
        return {};
    const std::size_t b = chapter.find(PairOpen, a + from.size());
    const std::string section =
        chapter.substr(a, b == std::string::npos ? std::string::npos : b - a);
    return Between(section, "Cinematismo n° 1", "");
}

} // namespace

// VN 100 in use class IV (VR 200 years): the site's own SLC action lies at
// 3899 years, beyond the hazard grid. A mechanism at ground level whose
// non-linear SLC capacity (10 m) no action reaches passes its check; its
// search steps on to the site's action, where it ends without reaching the
// capacity: the report gives the bound "> ..." of its last step, a PGA ratio
// of at least 1 (the search used to stop at 2475 years and write a ratio
// near 0.9 as the activation PGA of a mechanism that passes).
TEST(PgaComparison, SearchThatEndsBelowTheCapacityIsWrittenAsABound)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    p.Session.DecimalSeparator = ',';
    seismic::NtcSeismicBlock &n = p.Seismic.NtcInput;
    n.Hazard.SetVN(100);
    n.Hazard.SetCU(2.0);
    n.VN = 100;
    n.UseClass = 4;
    ASSERT_TRUE(analysis_test::RecomputeNtcSite(p));
    ASSERT_EQ(n.Hazard.TR(3), 3899.0);
    analysis::MechResult &m = p.State.AppendMechResult();
    m.Name = "M";
    m.Alpha0 = 0.2f;
    m.A0Star = 2.0f;
    m.DuStar = 0.08f;
    m.Ts = 0.9f;
    m.TsSlc() = 1.0f;
    m.DuSlc() = 10.0f;
    m.AccRatioSldGround = m.AccRatioSlvGround = 0.5f;
    m.DispRatioSlvGround = 0.5f;
    m.DispRatioSlcGround = 0.1f;
    RunPgaStage(p, m);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    EXPECT_GE(m.NlPgaRatio(1), 1.0f);
    EXPECT_FLOAT_EQ(m.NlTrCapacity(1), 3899.0f);

    p.Options.AnalysisKind = 0;
    p.Options.PgaStateFlags = {0, 0, 0, 0, 0, 1};
    ReportContext ctx = report_test::ContextOf(p);
    const std::string slc = SectionOf(WritePgaComparison(ctx), "SLCNL");
    const auto bound = [](float v, const char *pattern, const char *unit) {
        return " \\tab > " + model::LocaleDecimal(model::FormatDot(v, pattern), ',') + unit;
    };
    EXPECT_NE(slc.find(bound(m.NlPgaCapacity(1), "0.0000", " [g]")), std::string::npos) << slc;
    EXPECT_NE(slc.find(" \\tab > 3899 [anni]"), std::string::npos) << slc;
    EXPECT_NE(slc.find(bound(m.NlPgaRatio(1), "0.0000", " [-]")), std::string::npos) << slc;
    // The site's own values stay equalities.
    EXPECT_NE(slc.find(" \\tab 3899 [anni]"), std::string::npos) << slc;
    // The PGA table of the window likewise; the CSV keeps the number alone.
    const auto rows = results::PgaTableRows(p.State, analysis::LsSlcNonLinear, ',');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][2], "> 3899,000");
    EXPECT_EQ(rows[0][4], "3899,000");
    const std::string csv = results::PgaCsvText(p.State, 0, 0, 0);
    EXPECT_EQ(csv.find('>'), std::string::npos) << csv;
}

// A secant period of 0 (a capacity curve that gives none) leaves the
// non-linear check "NON CALCOLABILE": its displacement demand is 0 at every
// action. Its search then reaches nothing either, and what it ends at (5.0007
// g under Eurocode 8, the 2475-year step under the Italian code) is no
// activation PGA: every output says that there is none.
TEST(PgaComparison, CheckThatCannotBeComputedHasNoActivationPga)
{
    struct Case {
        const char *Name;
        bool Ec8;
        const char *Edition;
    };
    for (const Case &c : {Case{"Eurocode 8", true, "EC8"}, Case{"NTC 2008", false, "NTC08"}}) {
        SCOPED_TRACE(c.Name);
        Project p;
        report_test::OneStorey(p, "ITA");
        p.Session.CodeEdition = c.Edition;
        texts::LoadUiTexts(p.Texts, "ITA", c.Edition);
        if (c.Ec8)
            analysis_test::SetEc8Site(p);
        analysis::MechResult &m = p.State.AppendMechResult();
        m.Name = "M";
        m.Alpha0 = 0.1f;
        m.A0Star = 0.403f;
        m.DuStar = 0.0174f;
        m.AccRatioSldGround = m.AccRatioSlvGround = 0.5f;
        // Ts 0: no displacement demand, a ratio of 0.
        m.DispRatioSlvGround = 0.0f;
        RunPgaStage(p, m);
        EXPECT_TRUE(p.Dialogs.Messages.empty());
        p.Options.AnalysisKind = 0;
        p.Options.PgaStateFlags = {0, 0, 1, 0, 1, 0};
        ReportContext ctx = report_test::ContextOf(p);
        if (c.Ec8) {
            const std::string chapter = WritePgaComparisonEc8(ctx);
            const std::string nl =
                Between(chapter, "analisi cinematica non lineare PGA", "Rapporto PGA");
            EXPECT_NE(nl.find(" \\tab NON CALCOLABILE"), std::string::npos) << nl;
            EXPECT_EQ(nl.find("[g]"), std::string::npos) << nl;
            const std::string ratio = Between(chapter,
                                              "Rapporto PGA nel caso di analisi "
                                              "cinematica non lineare",
                                              "");
            EXPECT_NE(ratio.find(" \\tab NON CALCOLABILE"), std::string::npos) << ratio;
            // The linear check has its verdict, and its capacity stands.
            EXPECT_NE(Between(chapter, "analisi cinematica lineare PGA", "\\par ").find(" [g]"),
                      std::string::npos)
                << chapter;
        } else {
            const std::string nl = SectionOf(WritePgaComparison(ctx), "SLVNL");
            std::size_t words = 0;
            for (std::size_t at = nl.find(" \\tab NON CALCOLABILE"); at != std::string::npos;
                 at = nl.find(" \\tab NON CALCOLABILE", at + 1))
                ++words;
            EXPECT_EQ(words, 4u) << nl; // PGA, return period and both ratios
            EXPECT_EQ(results::PgaTableRows(p.State, analysis::LsSlvNonLinear, ',')[0][1], "N.D.");
        }
        const results::MechanismReportInputs table{
            m, p.Seismic.Design, p.Texts, p.Session.CodeEdition, ',', 0};
        bool found = false;
        for (const results::MechanismReportRow &row : results::NonLinearReportRows(table))
            if (row.Label == "PGA NL (SLV):") {
                found = true;
                EXPECT_EQ(row.Value, "N.D.");
            }
        EXPECT_TRUE(found);
    }
}
