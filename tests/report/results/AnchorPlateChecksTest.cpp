// The anchor-plate section: the four plate values of every tie-rod as the
// tie run left them, in both languages, with the gable numbered as the
// storey above the top panel.

#include "report/results/AnchorPlateChecks.h"

#include "report/RtfRuns.h"

#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using namespace report;
using analysis_test::Project;

std::string Line(const std::string &label, const std::string &value, const char *end)
{
    return RtfRun(label, 20, 0, 0) + " \\tab " + value + end;
}

std::string Title(const char *title)
{
    return RtfRun(std::string(title) + "\\par ", 22, 1, 1) + RtfRun("\\par ", 20, 0, 0);
}

model::TieRecord Plate(const char *name, float moment, float shear, float bending, float shearRatio)
{
    model::TieRecord t = analysis_test::ExistingTie(2.0f, 2.7f, 2);
    t.Name = name;
    t.PlateDesignMoment = moment;
    t.PlateDesignShear = shear;
    t.PlateBendingRatio = bending;
    t.PlateShearRatio = shearRatio;
    return t;
}

const std::string Sid = "S" + RtfSubscript("id") + "/f" + RtfSubscript("yd") + ":";

// One storey tie-rod and one on the panel of a roof that is not a gable:
// both listed, the gable's as panel 2, its block closed by a paragraph that
// holds one blank. Values as stored, four decimals for the ratios, no
// thousands separator, the user's decimal comma.
TEST(AnchorPlateChecks, ItalianStoreyAndGableBlocks)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    p.Session.DecimalSeparator = ',';
    analysis_test::AddTie(p.Wall.StoreyPanels[0],
                          Plate("Capo A", 1234.567f, 20.0f, 1.23456f, 0.5f));
    p.Wall.RoofKind = 1;
    analysis_test::AddTie(p.Wall.GablePanel, Plate("", -3.5f, 0.0f, 0.0f, 2.0f));
    const std::string m = "M" + RtfSubscript("Ed") + ":";
    const std::string v = "V" + RtfSubscript("Ed") + ":";
    const std::string want =
        Title("Verifiche sui Capochiave") + "\\keepn Tirante Par.1 Tir.1:  Capo A\\par" +
        Line("Momento flettente di calcolo " + m, "1234,57 [kN mm]", "\\par") +
        Line("Sforzo Tagliante di calcolo " + v, "20,00 [kN]", "\\par") +
        Line("Verifica di Von Mises (M) " + Sid, "1,2346 [-]", "\\par") +
        Line("Verifica di Von Mises (V) " + Sid, "0,5000 [-]", "\\par \\par ") +
        "\\keepn Tirante Par.2 Tir.1:  \\par" +
        Line("Momento flettente di calcolo " + m, "-3,50 [kN mm]", "\\par") +
        Line("Sforzo Tagliante di calcolo " + v, "0,00 [kN]", "\\par") +
        Line("Verifica di Von Mises (M) " + Sid, "0,0000 [-]", "\\par") +
        Line("Verifica di Von Mises (V) " + Sid, "2,0000 [-]", "\\par  \\par ");
    EXPECT_EQ(WriteAnchorPlateChecks(report_test::ContextOf(p)), want);
}

// English: its title keeps "Capochiave", its labels are English, the
// headings and everything else as in Italian.
TEST(AnchorPlateChecks, EnglishLabelsWithTheItalianHeadings)
{
    Project p;
    report_test::OneStorey(p, "ENG");
    analysis_test::AddTie(p.Wall.StoreyPanels[0], Plate("B", 10.0f, 2.0f, 0.25f, 0.125f));
    const std::string want =
        Title("Checks Capochiave") + "\\keepn Tirante Par.1 Tir.1:  B\\par" +
        Line("Bending moment of calculation M" + RtfSubscript("Ed") + ":", "10.00 [kN mm]",
             "\\par") +
        Line("Stress Shear of calculation V" + RtfSubscript("Ed") + ":", "2.00 [kN]", "\\par") +
        Line("Verification of Von Mises (M) " + Sid, "0.2500 [-]", "\\par") +
        Line("Verification of Von Mises (V) " + Sid, "0.1250 [-]", "\\par \\par ");
    EXPECT_EQ(WriteAnchorPlateChecks(report_test::ContextOf(p)), want);
}

TEST(AnchorPlateChecks, WallWithoutTiesWritesTheTitleAlone)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    EXPECT_EQ(WriteAnchorPlateChecks(report_test::ContextOf(p)), Title("Verifiche sui Capochiave"));
}

TEST(AnchorPlateChecks, PlateValueThatIsNotFiniteShowsAsNotComputable)
{
    Project p;
    report_test::OneStorey(p, "ENG");
    analysis_test::AddTie(p.Wall.StoreyPanels[0],
                          Plate("B", std::numeric_limits<float>::infinity(), 2.0f,
                                std::numeric_limits<float>::quiet_NaN(), 0.1f));
    const std::string s = WriteAnchorPlateChecks(report_test::ContextOf(p));
    EXPECT_NE(s.find(" \\tab NOT CALCULABLE\\par"), std::string::npos);
    EXPECT_NE(s.find(" \\tab NOT CALCULABLE\\par"), std::string::npos);
    EXPECT_EQ(s.find("Inf"), std::string::npos);
    EXPECT_EQ(s.find("NaN"), std::string::npos);
}

// A tie count beyond the records the panel holds is a model fault: a
// ReportError, which the composer reports for the tie-rod step.
TEST(AnchorPlateChecks, TieCountBeyondTheRecordsIsAReportError)
{
    Project p;
    report_test::OneStorey(p, "ITA");
    analysis_test::AddTie(p.Wall.StoreyPanels[0], Plate("B", 1, 1, 1, 1));
    p.Wall.StoreyPanels[0].TieCount = 2;
    EXPECT_THROW(WriteAnchorPlateChecks(report_test::ContextOf(p)), ReportError);
}

} // namespace
