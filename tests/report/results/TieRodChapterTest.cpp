// The tie-rod chapter: the check block of a tie-rod to verify and the
// design block of a tie-rod to design worked by hand, the block layouts of
// both languages, the numbering of tie-rods across the tie-rod and
// anchor-plate chapters, and what a tie the report cannot divide by does.

#include "report/results/TieRodChapter.h"

#include "analysis/TieCapacity.h"
#include "analysis/TieRun.h"
#include "report/ReportComposer.h"
#include "report/RtfRuns.h"
#include "report/results/AnchorPlateChecks.h"

#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace
{

using namespace report;
using analysis_test::Project;

// An open value line as the chapter writes it: the label run, then tab,
// value and the line's end outside the run.
std::string Line(const std::string &label, const std::string &value, const char *end = "\\par")
{
    return RtfRun(label, 20, 0, 0) + " \\tab " + value + end;
}

std::string N(const char *subscript)
{
    return "N" + RtfSubscript(subscript);
}

std::string Ratio(const char *subscript)
{
    return N("Ed") + "/" + N(subscript) + ":";
}

std::string Title(const char *title)
{
    return RtfRun(std::string(title) + "\\par ", 22, 1, 1) + RtfRun("\\par ", 20, 0, 0);
}

// The wall of the tie design test: 0.5 m thick, fcd 800 and fvd 50 kN/m²,
// its head to be held by 30 kN.
model::StoreyPanel &HandWorkedPanel(Project &p, const char *language, char separator)
{
    analysis_test::BasicProject(p);
    p.Session.UiLanguage = language;
    p.Session.DecimalSeparator = separator;
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    s.Thickness = 0.5f;
    s.Fcd = 800.0f;
    s.Fvd = 50.0f;
    s.RequiredTieForce = 30.0f;
    return s;
}

// Tie-rod "Catena" with 10 kN pretension, steel 235/1.05 N/mm², a square
// plate 20 mm thick of plate steel 235 N/mm².
model::TieRecord Catena(std::int16_t kind)
{
    model::TieRecord t = analysis_test::ExistingTie(2.0f, 2.7f, kind);
    t.Name = "Catena";
    t.Pretension = 10.0f;
    return t;
}

// A 16 mm tie-rod to verify with a 224 mm plate, taking 30 kN:
//   N_Ed = 10 + 30 = 40 kN
//   yielding   π·(16/2000)²·223809.5 = 45.00 kN        40/45.00  = 0.89
//   punching   4·50·0.5·(0.5 + 0.224) = 72.40 kN       40/72.40  = 0.55
//   crushing   800·0.224² = 40.14 kN                   40/40.14  = 0.996 → 1.00
//   plate      8·(235000·0.02²·0.224/4)/0.224 = 188 kN 40/188    = 0.21
TEST(TieRodChapter, CheckBlockOfTheHandWorkedTieInItalian)
{
    Project p;
    model::StoreyPanel &s = HandWorkedPanel(p, "ITA", ',');
    model::TieRecord tie = Catena(1);
    tie.Diameter = 16.0f;
    tie.PlateBase = 224.0f;
    analysis::CalcTieCapacity(tie, s.Thickness, s.Fcd, s.Fvd, p.Options);
    tie.AssignedForce = 30.0f;
    analysis_test::AddTie(s, tie);

    const std::string want =
        Title("Verifiche sui tiranti") + "\\keepn Tirante Par.1 Tir.1:  Catena\\par" +
        Line("Sforzo normale di progetto " + N("Ed") + ":", "40,00 [kN]") +
        Line("Sforzo normale resistente a snervamento del cavo " + N("r,snerv") + ":",
             "45,00 [kN]") +
        Line("Sforzo normale resistente a punzonamento " + N("r,punz") + ":", "72,40 [kN]") +
        Line("Sforzo normale resistente a schiacciamento " + N("r,sch") + ":", "40,14 [kN]") +
        Line("Sforzo normale resistente a snervamento capochiave " + N("r,cap") + ":",
             "188,00 [kN]") +
        Line("Verifica Tirante a snervamento del cavo " + Ratio("r,snerv"), "0,89 [-]") +
        Line("Verifica Tirante a punzonamento " + Ratio("r,punz"), "0,55 [-]") +
        Line("Verifica Tirante a schiacciamento " + Ratio("r,sch"), "1,00 [-]", "\\par ") +
        Line("Verifica Tirante a snervamento capochiave " + Ratio("r,cap"), "0,21 [-]", "\\par ") +
        "\\par ";
    EXPECT_EQ(WriteTieRodChapter(report_test::ContextOf(p)), want);
}

// The same tie-rod to design, sized by the tie run (16 mm and 224 mm, see
// TieRunTest), in the English storey block: no plate-yielding lines, the
// sizes chosen, the block closed by an empty paragraph.
TEST(TieRodChapter, DesignBlockOfTheHandWorkedTieInEnglish)
{
    Project p;
    model::StoreyPanel &s = HandWorkedPanel(p, "ENG", '.');
    model::TieRecord tie = Catena(2);
    tie.Diameter = 0.0f;
    tie.PlateBase = 0.0f;
    analysis_test::AddTie(s, tie);
    ASSERT_TRUE(analysis::DistributeTieForces(s, p.Options));
    ASSERT_EQ(s.Ties[0].Diameter, 16.0f);
    ASSERT_EQ(s.Ties[0].PlateBase, 224.0f);

    const std::string want =
        Title("Project of the Ties ") + "\\keepn Tie rods Par.1 Tir.1:  Catena\\par" +
        Line("Design axial force " + N("Ed") + ":", "40.00 [kN]") +
        Line("Resistant axial force at yielding of the cable " + N("r,snerv") + ":", "45.00 [kN]") +
        Line("Resistant axial force a punching " + N("r,punz") + ":", "72.40 [kN]") +
        Line("Resistant axial force a crush " + N("r,sch") + ":", "40.14 [kN]") +
        Line("Minimum base of the capo-chiave B" + RtfSubscript("min") + ":", "224.00 [mm]") +
        Line("Minimum diameter of tie rodsd" + RtfSubscript("min") + ":", "16.00 [mm]") +
        Line("Verification of the tie rods at yielding of the cable " + Ratio("r,snerv"),
             "0.89 [-]") +
        Line("Verification of the tie rods a punching " + Ratio("r,punz"), "0.55 [-]") +
        Line("Verification of the tie rods a crush " + Ratio("r,sch"), "1.00 [-]", "\\par \\par ");
    EXPECT_EQ(WriteTieRodChapter(report_test::ContextOf(p)), want);
}

// A tie-rod with its capacities filled in, so that every ratio divides.
model::TieRecord Checked(std::int16_t kind, const char *name, bool rigid = false)
{
    model::TieRecord t = Catena(kind);
    t.Name = name;
    t.RigidPlate = rigid ? -1 : 0;
    t.YieldForce = 50.0f;
    t.PunchingCapacity = 80.0f;
    t.BearingCapacity = 60.0f;
    t.PlateBendingLimit = 100.0f;
    t.AssignedForce = 20.0f;
    t.PlateBase = 200.0f;
    t.Diameter = 18.0f;
    return t;
}

void AddGable(Project &p, std::initializer_list<model::TieRecord> ties, std::int16_t roofKind)
{
    p.Wall.RoofKind = roofKind;
    for (const model::TieRecord &t : ties)
        analysis_test::AddTie(p.Wall.GablePanel, t);
}

// Each layout of both languages: how many lines a block has, where its
// heading names the panel (a heading that keeps with the block's first
// line), and how the block closes.
TEST(TieRodChapter, BlockLayoutsOfBothLanguages)
{
    struct Case {
        const char *Language;
        std::int16_t Kind;
        bool Gable, Rigid;
        const char *Heading;
        int Lines;
        const char *Close; // after the last " [-]"
    };
    const Case cases[] = {
        {"ITA", 1, false, false, "Tirante Par.1 Tir.1:  T\\par", 9, "\\par \\par "},
        {"ITA", 0, false, true, "Tirante Par.1 Tir.1:  T\\par", 7, "\\par \\par "},
        {"ENG", 1, false, false, "Tie rods Wall1 Tir.1:  T\\par", 7, "\\par \\par "},
        {"ITA", 1, true, false, "Tirante Timpano Tir.1:  T\\par", 9, "\\par \\par "},
        {"ENG", 0, true, true, "Tie rods Gable Tir.1:  T\\par", 7, "\\par \\par "},
        {"ITA", 2, false, false, "Tirante Par.1 Tir.1:  T\\par", 11, "\\par \\par "},
        {"ITA", 2, false, true, "Tirante Par.1 Tir.1:  T\\par", 9, "\\par\\par "},
        {"ITA", 2, true, false, "Tirante Par.2 Tir.1:  T\\par", 11, "\\par "},
        {"ITA", 2, true, true, "Tirante Par.2 Tir.1:  T\\par", 9, "\\par "},
        {"ENG", 2, false, false, "Tie rods Par.1 Tir.1:  T\\par", 9, "\\par \\par "},
        {"ENG", 2, true, true, "Tie rods Glabe  Tir.1:  T\\par", 9, "\\par \\par "},
    };
    for (const Case &c : cases) {
        Project p;
        report_test::OneStorey(p, c.Language);
        if (c.Gable)
            AddGable(p, {Checked(c.Kind, "T", c.Rigid)}, 2);
        else
            analysis_test::AddTie(p.Wall.StoreyPanels[0], Checked(c.Kind, "T", c.Rigid));
        const std::string s = WriteTieRodChapter(report_test::ContextOf(p));
        const std::string what = std::string(c.Language) + " kind " + std::to_string(c.Kind) +
                                 (c.Gable ? " gable" : " storey") + (c.Rigid ? " rigid" : "");
        const std::size_t heading = s.find(c.Heading);
        ASSERT_NE(heading, std::string::npos) << what << "\n" << s;
        EXPECT_EQ(s.substr(heading - 7, 7), "\\keepn ") << what;
        const std::string block = s.substr(heading);
        int lines = 0;
        for (std::size_t at = block.find(" \\tab "); at != std::string::npos;
             at = block.find(" \\tab ", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.Lines) << what;
        EXPECT_EQ(block.substr(block.rfind(" [-]") + 4), c.Close) << what;
    }
}

std::vector<std::string> Headings(const std::string &text)
{
    static const std::regex heading("(Tirante |Tie rods )(Par\\.|Wall|Timpano|Gable|Glabe )[^:]*:");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), heading), end; it != end; ++it)
        found.push_back(it->str());
    return found;
}

// Three storeys, ties on the first (kinds 2, 0, 1) and the third (kind 0),
// two on the gable (kinds 1, 2): a tie keeps its place in its panel's list
// whatever is listed before it; the gable's ties are in the tie-rod chapter
// only on a gable, in the anchor-plate section always.
TEST(TieRodChapter, TieNumbersAcrossTheTieRodAndAnchorPlateChapters)
{
    struct Case {
        std::int16_t RoofKind;
        std::vector<std::string> TieChapter, Plates;
    };
    const std::vector<std::string> plates = {
        "Tirante Par.1 Tir.1:", "Tirante Par.1 Tir.2:", "Tirante Par.1 Tir.3:",
        "Tirante Par.3 Tir.1:", "Tirante Par.4 Tir.1:", "Tirante Par.4 Tir.2:"};
    const Case cases[] = {
        {2,
         {"Tirante Par.1 Tir.2:", "Tirante Par.1 Tir.3:", "Tirante Par.3 Tir.1:",
          "Tirante Timpano Tir.1:", "Tirante Par.1 Tir.1:", "Tirante Par.4 Tir.2:"},
         plates},
        {1,
         {"Tirante Par.1 Tir.2:", "Tirante Par.1 Tir.3:", "Tirante Par.3 Tir.1:",
          "Tirante Par.1 Tir.1:"},
         plates},
    };
    for (const Case &c : cases) {
        Project p;
        analysis_test::BasicProject(p);
        analysis_test::AddStorey(p, 3, 5, 0.5f);
        analysis_test::AddStorey(p, 3, 5, 0.5f);
        ASSERT_EQ(p.Wall.PanelCount, 3);
        model::StoreyPanel &first = p.Wall.StoreyPanels[0];
        for (std::int16_t kind : {2, 0, 1})
            analysis_test::AddTie(first, Checked(kind, "x"));
        analysis_test::AddTie(p.Wall.StoreyPanels[2], Checked(0, "x"));
        AddGable(p, {Checked(1, "x"), Checked(2, "x")}, c.RoofKind);
        const ReportContext ctx = report_test::ContextOf(p);
        const std::string ties = WriteTieRodChapter(ctx);
        EXPECT_EQ(Headings(ties), c.TieChapter) << "roof kind " << c.RoofKind;
        EXPECT_LT(ties.find("Verifiche sui tiranti"), ties.find("Progetto dei Tiranti"));
        EXPECT_EQ(Headings(WriteAnchorPlateChecks(ctx)), c.Plates) << "roof kind " << c.RoofKind;
    }
}

TEST(TieRodChapter, OnlyTheSectionsThatHaveTiesAreWritten)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    EXPECT_EQ(WriteTieRodChapter(report_test::ContextOf(p)), "");
    // Ties to design only in the gable of a pitched roof are not counted.
    AddGable(p, {Checked(2, "x")}, 1);
    EXPECT_EQ(WriteTieRodChapter(report_test::ContextOf(p)), "");
    analysis_test::AddTie(p.Wall.StoreyPanels[0], Checked(2, "x"));
    const std::string s = WriteTieRodChapter(report_test::ContextOf(p));
    EXPECT_EQ(s.substr(0, Title("Progetto dei Tiranti").size()), Title("Progetto dei Tiranti"));
    EXPECT_EQ(s.find("Verifiche sui tiranti"), std::string::npos);
}

// The name is the user's: escaped, so it can neither open a group nor
// pass for a picture placeholder.
TEST(TieRodChapter, TieNameIsEscaped)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    analysis_test::AddTie(p.Wall.StoreyPanels[0], Checked(0, "Cat{\\b}$imm01$"));
    const ReportContext ctx = report_test::ContextOf(p);
    const std::string heading = "Tirante Par.1 Tir.1:  Cat\\{\\\\b\\}\\'24imm01\\'24\\par";
    EXPECT_NE(WriteTieRodChapter(ctx).find(heading), std::string::npos);
    EXPECT_NE(WriteAnchorPlateChecks(ctx).find(heading), std::string::npos);
}

// A stored value that is not finite shows the not-computable word, and so
// does every ratio formed from it; no "NaN" or "Inf" reaches the report.
TEST(TieRodChapter, ValueThatIsNotFiniteShowsAsNotComputable)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    model::TieRecord t = Checked(1, "x");
    t.BearingCapacity = std::numeric_limits<float>::quiet_NaN();
    t.AssignedForce = std::numeric_limits<float>::infinity();
    analysis_test::AddTie(p.Wall.StoreyPanels[0], t);
    const std::string s = WriteTieRodChapter(report_test::ContextOf(p));
    EXPECT_NE(s.find(N("Ed") + ": \\tab NON CALCOLABILE\\par"), std::string::npos);
    EXPECT_NE(s.find(N("r,sch") + ": \\tab NON CALCOLABILE\\par"), std::string::npos);
    EXPECT_NE(s.find(Ratio("r,sch") + " \\tab NON CALCOLABILE\\par "), std::string::npos);
    EXPECT_EQ(s.find("NaN"), std::string::npos);
    EXPECT_EQ(s.find("Inf"), std::string::npos);
}

// A tie-rod without a bar (diameter 0, so no yield force) cannot be divided
// by: the composer says so for the tie-rod step and keeps only what came
// before the chapter.
TEST(TieRodChapter, ResistingForceOfZeroEndsTheReportAtTheTieRodStep)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    model::TieRecord t = Checked(0, "x");
    t.YieldForce = 0.0f;
    analysis_test::AddTie(p.Wall.StoreyPanels[0], t);
    EXPECT_THROW(WriteTieRodChapter(report_test::ContextOf(p)), ReportError);

    p.State.AppendMechResult().Name = "m";
    ReportContext ctx = report_test::ContextOf(p);
    const std::string body = ComposeReportRtf(ctx, DefaultResultChapters());
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Error Tiranti Relazione");
    EXPECT_EQ(body.find("Verifiche sui tiranti"), std::string::npos);
    EXPECT_NE(body.find("Geometria delle pareti:"), std::string::npos);
    EXPECT_NE(body.substr(body.size() - RtfFooter().size()), RtfFooter());
}

} // namespace
