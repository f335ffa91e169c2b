// The line forms of the results chapters byte for byte, the two verdict
// rules at their edges and the number texts, with the non-finite values
// that a failed search leaves.

#include "report/results/ResultLines.h"

#include "report/ReportTestSupport.h"
#include "report/RtfRuns.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using namespace report;

// NaN compares false with everything, so a plain "ratio > 1" or "ratio <= 0" test lets it through;
// the tables below use it to show that it is caught explicitly.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of the byte table. Got is already the finished line, built while the table is
// initialised, and EXPECT_EQ compares it with Want by content because one side is a std::string.
struct LineCase {
    const char *What;
    std::string Got;
    const char *Want;
};

TEST(ResultLines, EveryLineFormWritesItsExactBytes)
{
    // A label made of three runs: the symbol at \fs28, a return to \fs20, then the subscript. Its
    // own ": " is kept and the value line adds another space before the tab, which is why two
    // spaces precede \tab in the expected text.
    const std::string alpha0 = RtfSymbol28To20("a") + RtfSubscript("0") + ": ";
    // The expected bytes are written out in full rather than built with the run helpers, so a
    // change in a helper shows up here. The space after a control word belongs to it as a
    // delimiter, so dropping one alters the RTF. Headings number mechanisms from 1 (index 11 gives
    // 12), while placeholders keep the zero-based index (index 4 gives $immADRSV4$).
    const LineCase cases[] = {
        {"title ending in a paragraph", ChapterTitleLine("Risultati: ", TitleEnd::Paragraph),
         "\\plain\\f0\\fs22\\cf0\\b\\ul Risultati: \\par \\par "},
        {"title ending in a plain run",
         ChapterTitleLine("Verifiche sui tiranti", TitleEnd::PlainRun),
         "\\plain\\f0\\fs22\\cf0\\b\\ul Verifiche sui tiranti\\par "
         "\\plain\\f0\\fs20\\cf0\\b0 \\par "},
        {"block title: underlined, not bold", BlockTitle("Risultati SLD"),
         "\\plain\\f0\\fs20\\cf0\\b0\\ul Risultati SLD\\par "},
        {"mechanism heading shows k + 1", MechanismHeading("Cinematismo n° ", 0, "Ribaltamento"),
         "\\plain\\f0\\fs20\\cf0\\b Cinematismo n° 1: Ribaltamento\\par \\par "
         "\\plain\\f0\\fs20\\cf0\\b0 "},
        // A name is a user text: it can neither open a group nor become a
        // picture placeholder.
        {"mechanism name escaped", MechanismHeading("Kinematic n° ", 11, "A{b}\\c $immCin0$"),
         "\\plain\\f0\\fs20\\cf0\\b Kinematic n° 12: A\\{b\\}\\\\c \\'24immCin0\\'24\\par \\par "
         "\\plain\\f0\\fs20\\cf0\\b0 "},
        {"value line with a symbol label", ValueLine("Moltiplicatore " + alpha0, "1,250 [-]"),
         "\\plain\\f0\\fs20\\cf0\\b0 Moltiplicatore \\plain\\f0\\fs28\\cf0\\b0 \\u945?"
         "\\plain\\f0\\fs20\\cf0\\b0 \\f0\\sub 0\\nosupersub :  \\tab 1,250 [-]\\par "},
        {"value line with its own end", ValueLine("x: ", "0 [g]", "\\par \\par "),
         "\\plain\\f0\\fs20\\cf0\\b0 x:  \\tab 0 [g]\\par \\par "},
        {"open value line: tab outside the run", OpenValueLine("N:", "3.00 [kN]", "\\par"),
         "\\plain\\f0\\fs20\\cf0\\b0 N: \\tab 3.00 [kN]\\par"},
        {"verdict line", VerdictLine("Esito: ", "<v>", "\\par \\par "),
         "\\plain\\f0\\fs20\\cf0\\b0 Esito:  \\tab <v>\\par \\par "},
        {"blank run", BlankRun(22, 1, 1), "\\plain\\f0\\fs22\\cf0\\b\\ul "},
        {"placeholder of the first mechanism", MechanismPlaceholder("Cin", 0), "$immCin0$"},
        {"placeholder line", FigurePlaceholder(13, MechanismPlaceholder("ADRSV", 4), "\\par \\par"),
         "             $immADRSV4$\\par \\par"},
        {"caption", FigureCaption("Figura: 7"), "\\plain\\f0\\fs14\\cf0\\b0 Figura: 7\\par "},
    };
    for (const LineCase &c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.What;
}

// The ground rule looks at the ratio alone: finite and above 0 is needed for a verdict, and up to
// 1 inclusive satisfies. The height rule agrees with it for positive ratios; at zero or below,
// alpha0 decides, and a positive alpha0 gives NotRequired instead of NotComputable.
TEST(ResultLines, VerdictRulesAtTheirEdges)
{
    using V = Verdict;
    using L = HeightLimit;
    // Each row feeds three calls: the ground verdict, then the height verdict under either limit.
    // The last two columns differ only where alpha0 is exactly 0 and the ratio is not positive.
    struct Case {
        float Ratio, Alpha0;
        V Ground, HeightNegative, HeightNotPositive;
    };
    // The nearest float above 1, about 1.00000012. With 1.0f satisfied and this value not, the
    // limit is pinned to exactly 1 and a tolerance in the comparison would fail the test.
    const float justAbove1 = std::nextafter(1.0f, 2.0f);
    const Case cases[] = {
        {1.0f, 0.2f, V::Satisfied, V::Satisfied, V::Satisfied},
        {justAbove1, 0.2f, V::NotSatisfied, V::NotSatisfied, V::NotSatisfied},
        {0.5f, -0.1f, V::Satisfied, V::Satisfied, V::Satisfied},
        {0.0f, 0.2f, V::NotComputable, V::NotRequired, V::NotRequired},
        {-0.3f, 0.2f, V::NotComputable, V::NotRequired, V::NotRequired},
        {0.0f, -0.1f, V::NotComputable, V::NotComputable, V::NotComputable},
        // alpha0 exactly 0: only the "not positive" limit counts it as failed.
        {0.0f, 0.0f, V::NotComputable, V::Satisfied, V::NotComputable},
        {1e-7f, 0.0f, V::Satisfied, V::Satisfied, V::Satisfied},
        // What a failed search or a mechanism without capacity leaves.
        {kNaN, 0.2f, V::NotComputable, V::NotComputable, V::NotComputable},
        {kInf, 0.2f, V::NotComputable, V::NotComputable, V::NotComputable},
        {-kInf, 0.2f, V::NotComputable, V::NotComputable, V::NotComputable},
        {0.0f, kNaN, V::NotComputable, V::NotComputable, V::NotComputable},
    };
    for (const Case &c : cases) {
        // Names the inputs in a failure of any of the three expectations below; the trace ends
        // with the iteration, so it never labels another row.
        SCOPED_TRACE(::testing::Message() << "r " << c.Ratio << " alpha0 " << c.Alpha0);
        EXPECT_EQ(GroundVerdict(c.Ratio), c.Ground);
        EXPECT_EQ(HeightVerdict(c.Ratio, c.Alpha0, L::Alpha0Negative), c.HeightNegative);
        EXPECT_EQ(HeightVerdict(c.Ratio, c.Alpha0, L::Alpha0NotPositive), c.HeightNotPositive);
    }
}

TEST(ResultLines, VerdictRunsInEachLanguage)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    struct Case {
        const char *Language;
        Verdict What;
        const char *Want;
    };
    // The two \cf1 verdicts close with a return to \cf0, but the satisfied one ends while \cf2 is
    // still active, so text placed after it needs a run of its own to get back to \cf0.
    const Case cases[] = {
        {"ITA", Verdict::NotSatisfied,
         "\\plain\\f0\\fs20\\cf1\\b0 NON VERIFICATO\\plain\\f0\\fs20\\cf0\\b0 "},
        {"ITA", Verdict::NotComputable,
         "\\plain\\f0\\fs20\\cf1\\b0 NON CALCOLABILE\\plain\\f0\\fs20\\cf0\\b0 "},
        {"ITA", Verdict::NotRequired, "\\plain\\f0\\fs20\\cf0\\b0 NON RICHIESTO"},
        {"ITA", Verdict::Satisfied, "\\plain\\f0\\fs20\\cf2\\b0 VERIFICATO"},
        {"ENG", Verdict::NotSatisfied,
         "\\plain\\f0\\fs20\\cf1\\b0 NOT VERIFIED\\plain\\f0\\fs20\\cf0\\b0 "},
        {"ENG", Verdict::NotComputable,
         "\\plain\\f0\\fs20\\cf1\\b0 NOT CALCULABLE\\plain\\f0\\fs20\\cf0\\b0 "},
        {"ENG", Verdict::NotRequired, "\\plain\\f0\\fs20\\cf0\\b0 Not required"},
        {"ENG", Verdict::Satisfied, "\\plain\\f0\\fs20\\cf2\\b0 VERIFIED"},
        // The language test is exact and case-sensitive.
        {"ita", Verdict::Satisfied, "\\plain\\f0\\fs20\\cf2\\b0 VERIFIED"},
    };
    for (const Case &c : cases) {
        p.Session.UiLanguage = c.Language;
        // Built anew for each row, after the language is set, so the row's language is in place
        // however the context reads the session.
        const ReportContext ctx = report_test::ContextOf(p);
        EXPECT_EQ(VerdictRun(ctx, c.What), c.Want) << c.Language;
    }
}

// The pattern is always written with a point and its zeros fix the decimals; the session's
// separator replaces the point only in the output. A non-finite value turns the whole text, unit
// included, into the not-computable word of the language.
TEST(ResultLines, NumbersTakeTheUserSeparatorAndNeverShowInfOrNaN)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    struct Case {
        const char *Language;
        char Separator;
        float Value;
        const char *Pattern;
        const char *Want;
    };
    // The values are chosen to show rounding, not truncation: 7.6 with "0" gives 8, and 0.123456
    // with four decimals gives 0,1235.
    const Case cases[] = {
        {"ITA", ',', 12.344f, "0.00", "12,34 [kN]"},
        {"ENG", '.', 12.344f, "0.00", "12.34 [kN]"},
        {"ITA", ',', -0.5f, "0.000", "-0,500 [kN]"},
        {"ITA", ',', 7.6f, "0", "8 [kN]"},
        {"ITA", ',', 0.123456f, "0.0000", "0,1235 [kN]"},
        {"ITA", ',', kNaN, "0.00", "NON CALCOLABILE"},
        {"ENG", '.', kInf, "0.000", "NOT CALCULABLE"},
        {"ENG", '.', -kInf, "0.000", "NOT CALCULABLE"},
    };
    for (const Case &c : cases) {
        p.Session.UiLanguage = c.Language;
        p.Session.DecimalSeparator = c.Separator;
        const ReportContext ctx = report_test::ContextOf(p);
        EXPECT_EQ(Quantity(ctx, c.Value, c.Pattern, " [kN]"), c.Want) << c.Value;
    }
    // The last row of the loop left the point as separator, and the texts below expect a comma.
    // The language stays "ENG", which does not matter here because the word for a failed condition
    // is passed in by the caller.
    p.Session.DecimalSeparator = ',';
    const ReportContext ctx = report_test::ContextOf(p);
    // A conditional value that fails its test shows the word and no unit.
    EXPECT_EQ(ConditionalQuantity(ctx, false, 0.0f, "0.000", " [g]", "Non Richiesto"),
              "Non Richiesto");
    EXPECT_EQ(ConditionalQuantity(ctx, true, 0.25f, "0.000", " [g]", "Non Richiesto"), "0,250 [g]");
    // A stored demand of 9.806 m/s² is 1 g.
    EXPECT_EQ(Number(ctx, InG(9.806f), "0.000"), "1,000");
}

// A PGA search's value: a value as Quantity writes it, a bound after "> ",
// no value as the not-computable word, without its unit, in each language.
TEST(ResultLines, PgaQuantitiesSayWhatTheirSearchFound)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    struct Case {
        const char *Language;
        char Separator;
        float Value;
        // The outcome is tested together with the value: NoValue hides even a finite number such
        // as 5.0007, and a NaN marked BeyondEnd gives the word without the "> " prefix.
        pga::PgaOutcome Outcome;
        const char *Want;
    };
    const Case cases[] = {
        {"ITA", ',', 0.42974f, pga::PgaOutcome::Reached, "0,4297 [g]"},
        {"ITA", ',', 0.42974f, pga::PgaOutcome::BeyondEnd, "> 0,4297 [g]"},
        {"ENG", '.', 0.42974f, pga::PgaOutcome::BeyondEnd, "> 0.4297 [g]"},
        {"ITA", ',', 5.0007f, pga::PgaOutcome::NoValue, "NON CALCOLABILE"},
        {"ENG", '.', 5.0007f, pga::PgaOutcome::NoValue, "NOT CALCULABLE"},
        {"ITA", ',', kNaN, pga::PgaOutcome::BeyondEnd, "NON CALCOLABILE"},
    };
    for (const Case &c : cases) {
        p.Session.UiLanguage = c.Language;
        p.Session.DecimalSeparator = c.Separator;
        const ReportContext ctx = report_test::ContextOf(p);
        // The expected text labels a failure because three rows share the value 0.42974 and the
        // value alone would not tell them apart.
        EXPECT_EQ(PgaQuantity(ctx, c.Value, c.Outcome, "0.0000", " [g]"), c.Want) << c.Want;
    }
}

TEST(ResultLines, MechanismIndexPastTheRecordsIsAReportError)
{
    analysis_test::Project p;
    report_test::OneStorey(p, "ITA");
    // The check at index 0 below also shows that this is the first record, so exactly one exists
    // and index 1 is the first one past the end.
    p.State.AppendMechResult().Name = "m";
    const ReportContext ctx = report_test::ContextOf(p);
    EXPECT_EQ(MechAt(ctx, 0).Name, "m");
    EXPECT_THROW(MechAt(ctx, 1), ReportError);
    // A negative index must be refused as well, not just one that is too large.
    EXPECT_THROW(MechAt(ctx, -1), ReportError);
    // Index 2 is below this count but beyond the single record, so a bounds check against the
    // count alone would read outside the records; the error has to come from the number of records
    // held.
    p.State.MechCount = 3; // a count larger than the records kept
    EXPECT_THROW(MechAt(ctx, 2), ReportError);
}

} // namespace
