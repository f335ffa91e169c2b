// The analysis runs on the project as its file holds it: a project analysed
// before it is saved gives, byte for byte, the results, tables, report and
// drawings of the same project reopened; a model the file cannot hold is not
// analysed.

#include "ProjectTestSupport.h"

#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisTestModel.h"
#include "model/ArchiveLinks.h"
#include "model/Format.h"
#include "model/PanelList.h"
#include "project/AnalyseAsStored.h"
#include "project/ProjectReader.h"
#include "seismic/Ec8Input.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicSync.h"
#include "support/AnalysisOutputs.h"
#include "support/CaseNames.h"
#include "support/RandomModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <set>

using namespace model;
using namespace project;
using projecttest::TestProject;

namespace
{

using testsupport::AnalysisOutputs;
using testsupport::ExpectSameOutputs;

// Everything an analysis gives the user: its outputs and the messages it
// showed (a refusal names the value it refuses).
struct Analysed {
    AnalysisOutputs Outputs;
    std::string Messages;
};

Analysed OutcomeOf(TestProject &p)
{
    Analysed a{testsupport::OutputsOf(p.Wall, p.Session, p.Options, p.Seismic, p.Analysis, p.Texts,
                                      p.Dialogs),
               {}};
    for (const auto &m : p.Dialogs.Messages)
        a.Messages += m.Title + ": " + m.Text + "\n";
    p.Dialogs.Messages.clear();
    return a;
}

// As the program analyses: the analysis commands and the batch driver.
Analysed AnalyseAsTheProgram(TestProject &p)
{
    analysis::NullProgress progress;
    (void)project::AnalyseAsStored(p.State, progress);
    return OutcomeOf(p);
}

// Straight on the values in memory, as no command does.
Analysed AnalyseAsItStands(TestProject &p)
{
    analysis::NullProgress progress;
    analysis::AnalysisContext ctx{p.Wall,  p.Archives, p.Session, p.Seismic, p.Options,
                                  p.Texts, p.Analysis, progress,  p.Dialogs};
    (void)analysis::RunKinematicAnalysis(ctx);
    return OutcomeOf(p);
}

// The results differ in what the analysis computes (the drawings of a wall
// with extra digits differ anyway).
bool ResultsDiffer(const Analysed &a, const Analysed &b)
{
    return a.Outputs.Mechanisms != b.Outputs.Mechanisms || a.Outputs.Curves != b.Outputs.Curves ||
           a.Outputs.Pga != b.Outputs.Pga || a.Outputs.Report != b.Outputs.Report;
}

void ExpectSame(const Analysed &before, const Analysed &after)
{
    ExpectSameOutputs(before.Outputs, after.Outputs);
    EXPECT_EQ(testsupport::FirstDifferentLine(before.Messages, after.Messages), "") << "messages";
}

// The bytes of a project file with every decimal number given the same few
// digits more than the file keeps ("3.200" becomes "3.200471"): read, they
// set every real the file stores to a value with digits beyond its pattern,
// as the site library, a drawing or a computation gives them, while values
// that were equal stay equal and their order stays (a side wall at the end
// of its panel stays there). The lines in `kept` stay as they are (a value at
// the top of its range would leave it), and so do the site record's raw text
// lines (256 and 2048 bytes).
std::string WithExtraDigits(const std::string &bytes, unsigned seed, const std::set<int> &kept)
{
    static const std::regex number(R"((^|[ ,])(-?\d+\.\d+)(?=$|[ ,\r]))");
    std::mt19937 rng(seed);
    const std::string extra = std::to_string(std::uniform_int_distribution<int>(101, 999)(rng));
    std::string out;
    std::size_t start = 0;
    int siteHeader = -1; // the line of "PARAMETRI SISMICI SISM08"
    for (int line = 1; start < bytes.size(); ++line) {
        std::size_t end = bytes.find("\r\n", start);
        end = end == std::string::npos ? bytes.size() : end + 2;
        const std::string text = bytes.substr(start, end - start);
        start = end;
        if (text.rfind("PARAMETRI SISMICI SISM08\r\n", 0) == 0)
            siteHeader = line;
        const bool raw = siteHeader > 0 && (line == siteHeader + 3 || line == siteHeader + 32);
        if (raw || kept.count(line) > 0) {
            out += text;
            continue;
        }
        auto from = text.cbegin();
        for (std::sregex_iterator m(text.begin(), text.end(), number), none; m != none; ++m) {
            out.append(from, (*m)[0].second);
            out += extra;
            from = (*m)[0].second;
        }
        out.append(from, text.cend());
    }
    return out;
}

// Reads the file bytes with extra digits into `p`; a line whose values the
// extra digits would carry out of their range is read as it stands.
void ReadWithExtraDigits(TestProject &p, const std::string &bytes, unsigned seed)
{
    std::set<int> kept;
    for (int attempt = 0; attempt < 20; ++attempt) {
        TestProject scratch;
        const ReadResult read = ReadProjectBytes(scratch.State, WithExtraDigits(bytes, seed, kept));
        if (read.Outcome == ReadOutcome::Opened)
            break;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(read.Message, m, std::regex(R"(Line (\d+):)")))
            << read.Message;
        const int line = std::stoi(m[1].str());
        ASSERT_EQ(kept.count(line), 0u) << read.Message;
        kept.insert(line);
    }
    ASSERT_EQ(ReadProjectBytes(p.State, WithExtraDigits(bytes, seed, kept)).Outcome,
              ReadOutcome::Opened);
}

std::string FixtureBytes(const std::string &name)
{
    return projecttest::ReadBytes(std::string(VELTORA_TEST_DIR) + "/golden/projects/" + name +
                                  ".qvx");
}

struct Fixture {
    const char *Name;
};

void PrintTo(const Fixture &f, std::ostream *os)
{
    *os << f.Name;
}

class AnalyseAsStoredOfFixture : public ::testing::TestWithParam<Fixture>
{
};

} // namespace

// Every fixture project, its every stored real given digits beyond what the
// file keeps: analysed as the program analyses it, then saved, reopened and
// analysed again, it gives the same mechanism table, curves, PGA table,
// report and drawings, byte for byte; and so does the project reopened and
// analysed straight on what was read.
TEST_P(AnalyseAsStoredOfFixture, SavedAndReopenedTheProjectGivesTheSameOutputs)
{
    const std::string bytes = FixtureBytes(GetParam().Name);
    ASSERT_FALSE(bytes.empty());
    bool digitsMatter = false;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestProject live, unrounded;
        ReadWithExtraDigits(live, bytes, seed);
        ReadWithExtraDigits(unrounded, bytes, seed);

        const Analysed before = AnalyseAsTheProgram(live);
        ASSERT_GT(live.Analysis.MechCount, 0) << before.Messages;
        EXPECT_EQ(before.Messages, "");

        const std::string saved = live.Bytes();
        TestProject reopened;
        ASSERT_EQ(ReadProjectBytes(reopened.State, saved).Outcome, ReadOutcome::Opened);
        TestProject reopenedAsRead;
        ASSERT_EQ(ReadProjectBytes(reopenedAsRead.State, saved).Outcome, ReadOutcome::Opened);
        ExpectSame(before, AnalyseAsTheProgram(reopened));
        ExpectSame(before, AnalyseAsItStands(reopenedAsRead));
        // A project read from its file is already as the file holds it: the
        // analysis leaves it as the analysis straight on it does.
        EXPECT_EQ(testsupport::FirstDifferentLine(reopened.Bytes(), reopenedAsRead.Bytes()), "");

        digitsMatter = digitsMatter || ResultsDiffer(AnalyseAsItStands(unrounded), before);
    }
    // Without the rounding the extra digits reach the outputs: the case
    // would otherwise prove nothing.
    EXPECT_TRUE(digitsMatter);
}

INSTANTIATE_TEST_SUITE_P(GoldenProjects, AnalyseAsStoredOfFixture,
                         ::testing::Values(Fixture{"basic"}, Fixture{"between-side-walls"},
                                           Fixture{"eurocode8"}, Fixture{"five-storey"},
                                           Fixture{"five-storey-ring-beam"}, Fixture{"one-storey"}),
                         [](const ::testing::TestParamInfo<Fixture> &info) {
                             return testsupport::Identifier(info.param.Name);
                         });

namespace
{

// A code edition with the seismic input of its fixture project.
struct Edition {
    const char *Name;
    const char *Fixture;
};

void PrintTo(const Edition &e, std::ostream *os)
{
    *os << e.Name;
}

class RandomWalls : public ::testing::TestWithParam<Edition>
{
};

} // namespace

// Random walls (storeys, openings, tie-rods, side walls, roof, archives and
// design criteria within their ranges), every stored value with digits
// beyond what the file keeps, on the seismic input of the code edition's
// fixture with extra digits of its own: each analysed as the program
// analyses it, then saved, reopened and analysed again, gives the same
// mechanism table, curves, PGA table, report, drawings and messages, byte
// for byte.
TEST_P(RandomWalls, AnalysedBeforeSavingAndAfterReopeningGiveTheSameOutputs)
{
    constexpr unsigned Walls = 300;
    TestProject site;
    ReadWithExtraDigits(site, FixtureBytes(GetParam().Fixture), 7);
    const std::string edition = site.Session.CodeEdition;
    int analysed = 0, digitsMatter = 0;
    for (unsigned seed = 1; seed <= Walls; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto build = [&](TestProject &p) {
            using testsupport::RandomModel;
            RandomModel(seed, RandomModel::Digits::Extra, RandomModel::Walls::Buildable).Fill(p);
            p.Session.CodeEdition = edition;
            texts::LoadUiTexts(p.Texts, "ENG", edition);
            p.Seismic = site.Seismic;
            // A building as high as the wall at least.
            const WallModel &w = p.Wall;
            const float top = w.StoreyPanels[w.PanelCount].BaseZ +
                              (w.RoofKind == 2 ? w.GablePanel.Height : 0.0f) + 0.5004711f;
            for (float *h :
                 {&p.Seismic.NtcInput.BuildingHeight, &p.Seismic.Ec8Input.BuildingHeight})
                *h = std::max(*h, top);
        };
        TestProject live;
        build(live);
        const Analysed before = AnalyseAsTheProgram(live);
        const bool ran = live.Analysis.PreprocessOk == -1;

        TestProject reopened;
        const ReadResult read = ReadProjectBytes(reopened.State, live.Bytes());
        ASSERT_EQ(read.Outcome, ReadOutcome::Opened) << read.Message;
        texts::LoadUiTexts(reopened.Texts, "ENG", edition);
        const Analysed after = AnalyseAsTheProgram(reopened);
        // A refusal says the same; without an analysis there are no results
        // to show.
        EXPECT_EQ(testsupport::FirstDifferentLine(before.Messages, after.Messages), "");
        ASSERT_EQ(reopened.Analysis.PreprocessOk, live.Analysis.PreprocessOk);
        if (ran)
            ExpectSameOutputs(before.Outputs, after.Outputs);
        if (HasFailure())
            return;

        analysed += ran && live.Analysis.MechCount > 0 ? 1 : 0;
        // Every fourth wall analysed straight on its values with their
        // extra digits, as no command does: the digits reach the outputs.
        if (seed % 4 == 0) {
            TestProject unrounded;
            build(unrounded);
            digitsMatter += ResultsDiffer(AnalyseAsItStands(unrounded), before) ? 1 : 0;
        }
    }
    // Most walls stand and give mechanisms, and the extra digits of most of
    // them reach their results: the comparison above has something to
    // compare.
    EXPECT_GE(analysed, static_cast<int>(2 * Walls / 3));
    EXPECT_GE(digitsMatter, static_cast<int>(Walls / 8));
}

INSTANTIATE_TEST_SUITE_P(AnalyseAsStored, RandomWalls,
                         ::testing::Values(Edition{"NTC 2008", "one-storey"},
                                           Edition{"NTC 2018", "basic"},
                                           Edition{"EC8", "eurocode8"}),
                         [](const ::testing::TestParamInfo<Edition> &info) {
                             return testsupport::Identifier(info.param.Name);
                         });

namespace
{

// The five-storey wall of the end-to-end tests (side walls on the lower
// three storeys, tie-rods on the upper three, a gable) on its NTC 2018 site,
// its records in the archives as a project built in the program has them.
void FiveStorey(TestProject &p)
{
    analysis_test::Project wall;
    analysis_test::FiveStoreyProject(wall);
    analysis_test::LinkArchives(wall);
    p.Wall = wall.Wall;
    p.Archives = wall.Archives;
    p.Seismic = wall.Seismic;
    p.Options = wall.Options;
    p.Session.CodeEdition = wall.Session.CodeEdition;
}

float AsStored(float value, const char *pattern = "0.000")
{
    return RoundAsShown(value, pattern);
}

} // namespace

// What the file does not hold stays as the program has it: names as typed
// (a copy in the wall takes its record's, as a read links it), the fields of
// a panel without side walls, the γM reduction of a masonry record, an S
// fitted from a local response, the response points not confirmed, whether
// the EC8 height is the user's, the panel being edited. What the file holds takes the file's
// digits, and the results and what the analysis derives are those of the analysis.
TEST(AnalyseAsStored, KeepsWhatTheFileDoesNotHold)
{
    TestProject p;
    FiveStorey(p);
    const float height = p.Wall.StoreyPanels[0].Height;
    const std::int16_t windowId = p.Wall.StoreyPanels[0].Openings[1].Id;
    const std::size_t window = IndexOfArchiveId(p.Archives, ArchiveOpenings, windowId);
    float tieY = 0;
    {
        StoreyPanel &bottom = p.Wall.StoreyPanels[0];
        StoreyPanel &upper = p.Wall.StoreyPanels[4];
        ASSERT_GT(bottom.SideWallCount, 0);
        ASSERT_EQ(upper.SideWallCount, 0);
        ASSERT_GT(upper.TieCount, 0);
        upper.WedgeHeight = 1.2345678f;
        upper.Confined = True;
        upper.ComputeThrust = 0.0f;
        upper.SelfWeight = 123.456789f; // as an earlier analysis left it
        bottom.Height += 0.0004567f;
        bottom.Openings[0].X = 1.0123456f;
        upper.Ties[0].Y += 0.0003456f;
        tieY = AsStored(upper.Ties[0].Y);
        p.Archives.OpeningArchive[window].Name = "Finestra Ω";
        bottom.Openings[1].Name = "the name before the record was renamed";
        MasonryMaterial &masonry = p.Archives.MasonryArchive[0];
        masonry.GammaMReduction = 10.0f;
        masonry.FMin = 2400.1234f;
        p.Wall.PanelWorkingCopy.assign(1, bottom);
        p.Wall.PanelWorkingCopy[0].Height = 9.87654f;
        p.Wall.EditedPanelIndex = 0;
        seismic::SeismicState &s = p.Seismic;
        ASSERT_EQ(s.NtcActive, True);
        s.NtcInput.Hazard.SetAg(seismic::StateSld, 0.1044567891);
        s.NtcInput.SlvSet.S = 1.1521f; // a local-response fit
        s.RslSlvFitS = 1.1521f;
        s.RslSldReady = 0;
        s.RslSldPeriods.assign(40, 0.123456f);
        s.RslSldValues.assign(40, 0.654321f);
        s.RslLastPeriods.assign(3, 0.5f);
        // EC8 heights the user set (a read would take the unconfirmed
        // input's as following the wall).
        s.Ec8Input.HeightByUser = true;
        s.Ec8InputWork.HeightByUser = true;
    }

    analysis::NullProgress progress;
    ASSERT_EQ(project::AnalyseAsStored(p.State, progress), analysis::AnalysisOutcome::Ran);
    for (const auto &m : p.Dialogs.Messages)
        ADD_FAILURE() << m.Text;
    EXPECT_GT(p.Analysis.MechCount, 0);
    EXPECT_EQ(p.Analysis.AnalysisDone, True);

    const StoreyPanel &bottom = p.Wall.StoreyPanels[0];
    const StoreyPanel &upper = p.Wall.StoreyPanels[4];
    const MasonryMaterial &masonry = p.Archives.MasonryArchive[0];
    const seismic::SeismicState &s = p.Seismic;
    EXPECT_EQ(bottom.Height, height);
    EXPECT_EQ(bottom.Openings[0].X, 1.012f);
    EXPECT_EQ(upper.Ties[0].Y, tieY);
    EXPECT_EQ(masonry.FMin, 2400.123f);
    EXPECT_EQ(s.NtcInput.Hazard.Ag(seismic::StateSld), 0.10446);
    EXPECT_EQ(s.Design.Sld.Ag, 0.10446f);

    EXPECT_EQ(p.Archives.OpeningArchive[window].Name, "Finestra Ω");
    EXPECT_EQ(bottom.Openings[1].Name, "Finestra Ω");
    EXPECT_EQ(upper.WedgeHeight, 1.2345678f);
    EXPECT_EQ(upper.Confined, True);
    EXPECT_EQ(upper.ComputeThrust, 0.0f);
    EXPECT_EQ(masonry.GammaMReduction, 10.0f);
    EXPECT_EQ(s.NtcInput.SlvSet.S, 1.152f); // as the file keeps the fit
    EXPECT_EQ(s.RslSlvFitS, 1.152f);
    EXPECT_EQ(s.Design.Slv.S, 1.152f); // and as the analysis used it
    EXPECT_EQ(s.RslSldPeriods.size(), 40u);
    EXPECT_EQ(s.RslLastPeriods.size(), 3u);
    EXPECT_TRUE(s.Ec8Input.HeightByUser);
    EXPECT_TRUE(s.Ec8InputWork.HeightByUser);
    ASSERT_EQ(p.Wall.PanelWorkingCopy.size(), 1u);
    EXPECT_EQ(p.Wall.PanelWorkingCopy[0].Height, 9.87654f);
    // Derived by this analysis from the values as stored.
    EXPECT_NE(upper.SelfWeight, 123.456789f);
    EXPECT_GT(upper.SelfWeight, 0.0f);
}

// A refusal of the pre-processing before it erases the results changes
// nothing: the results of the last analysis stay, and so do the values
// with their digits.
TEST(AnalyseAsStored, ARefusalBeforeTheRunLeavesTheProjectAsItWas)
{
    TestProject p;
    FiveStorey(p);
    analysis::NullProgress progress;
    ASSERT_EQ(project::AnalyseAsStored(p.State, progress), analysis::AnalysisOutcome::Ran);
    const int mechanisms = p.Analysis.MechCount;
    ASSERT_GT(mechanisms, 0);
    p.Wall.StoreyPanels[0].Height = 3.6004567f;
    p.Seismic.NtcActive = False; // no seismic input confirmed
    p.Dialogs.Messages.clear();

    analysis_test::ProgressLog log;
    EXPECT_EQ(project::AnalyseAsStored(p.State, log), analysis::AnalysisOutcome::Refused);
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Parametri Sismici Assenti. Definire prima Zona Sismica");
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(p.Analysis.MechCount, mechanisms);
    EXPECT_EQ(p.Analysis.AnalysisDone, True);
    EXPECT_EQ(p.Wall.StoreyPanels[0].Height, 3.6004567f);
}

namespace
{

// A model its project file cannot hold as it stands, and what the analysis
// then says (in the language given) instead of running.
struct Unstorable {
    const char *Name;
    const char *Language;
    std::function<void(TestProject &)> Spoil;
    const char *Says;
};

void PrintTo(const Unstorable &u, std::ostream *os)
{
    *os << u.Name;
}

const Unstorable UnstorableModels[] = {
    {"opening count above its list", "ENG",
     [](TestProject &p) { ++p.Wall.StoreyPanels[1].OpeningCount; },
     "The analysis was not run: the project file cannot hold the model as it stands\n"
     "(storey panel 2, openings: count 4, list 3)."},
    {"opening count above its list, in Italian", "ITA",
     [](TestProject &p) { ++p.Wall.StoreyPanels[1].OpeningCount; },
     "L'analisi non è stata eseguita: il file di progetto non può contenere il modello così "
     "com'è\n(parete 2, aperture: conteggio 4, elenco 3)."},
    {"tie count below its list", "ENG", [](TestProject &p) { p.Wall.StoreyPanels[3].TieCount = 1; },
     "(storey panel 4, tie-rods: count 1, list 2)."},
    {"side wall count above its list", "ENG",
     [](TestProject &p) { p.Wall.StoreyPanels[0].SideWallCount = 3; },
     "(storey panel 1, side walls: count 3, list 2)."},
    {"roof tie count above its list", "ENG", [](TestProject &p) { p.Wall.GablePanel.TieCount = 1; },
     "(roof panel, tie-rods: count 1, list 0)."},
    {"archive count above its list", "ENG",
     [](TestProject &p) {
         p.Archives.TieArchiveCount = static_cast<std::int16_t>(p.Archives.TieArchive.size() + 1);
     },
     "tie-rod archive, records: count "},
    {"height not a number", "ENG",
     [](TestProject &p) { p.Wall.StoreyPanels[2].Height = std::nanf(""); },
     "section \"CARATTERISTICHE GEOMETRICHE PARETI\", is not a finite number (NaN))."},
    {"more spectrum points than a file holds", "ENG",
     [](TestProject &p) {
         p.Seismic.RslSlvReady = 1;
         p.Seismic.RslSlvPeriods.assign(MaxSpectrumPoints + 1, 0.5f);
         p.Seismic.RslSlvValues.assign(MaxSpectrumPoints + 1, 0.2f);
     },
     "(SLV spectrum points: 20001 > 20000)."},
    {"knowledge level Open refuses", "ENG",
     [](TestProject &p) { p.Archives.MasonryArchive[0].KnowledgeLevel = 3; },
     ": a value does not fit its field (knowledge level 3 outside 0..2))."},
};

class AModelTheFileCannotHold : public ::testing::TestWithParam<Unstorable>
{
};

} // namespace

// A model the project file cannot hold as it stands is not analysed: one
// message, in the language in force, says why; the progress window never
// opens and nothing changes, the results of the last analysis included.
TEST_P(AModelTheFileCannotHold, IsNotAnalysedAndTheUserIsToldWhy)
{
    const Unstorable &c = GetParam();
    TestProject p;
    FiveStorey(p);
    p.Session.UiLanguage = c.Language;
    analysis::NullProgress progress;
    ASSERT_EQ(project::AnalyseAsStored(p.State, progress), analysis::AnalysisOutcome::Ran);
    const int mechanisms = p.Analysis.MechCount;
    ASSERT_GT(mechanisms, 0);
    p.Wall.StoreyPanels[0].Height += 0.0004567f;
    c.Spoil(p);
    p.Dialogs.Messages.clear();
    const std::string before = p.Bytes();
    const float height = p.Wall.StoreyPanels[0].Height;

    analysis_test::ProgressLog log;
    EXPECT_EQ(project::AnalyseAsStored(p.State, log), analysis::AnalysisOutcome::Refused);
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    const ScriptedDialogs::Shown &m = p.Dialogs.Messages[0];
    EXPECT_EQ(m.Title, "Veltora");
    EXPECT_EQ(m.Icon, MsgIcon::Warning);
    EXPECT_NE(m.Text.find(c.Says), std::string::npos) << m.Text;
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(p.Analysis.MechCount, mechanisms);
    EXPECT_EQ(p.Wall.StoreyPanels[0].Height, height);
    EXPECT_EQ(p.Bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(AnalyseAsStored, AModelTheFileCannotHold,
                         ::testing::ValuesIn(UnstorableModels), testsupport::CaseName());

// A refusal of the pre-processing after it has erased the results (a storey
// panel it finds inconsistent) leaves the live project as read back and
// analysed so far, its results gone: the outcome says so, whatever the
// progress window was told.
TEST(AnalyseAsStored, ARefusalAfterErasingTheResultsLeavesTheProjectReadBack)
{
    TestProject p;
    FiveStorey(p);
    analysis::NullProgress progress;
    ASSERT_EQ(project::AnalyseAsStored(p.State, progress), analysis::AnalysisOutcome::Ran);
    ASSERT_GT(p.Analysis.MechCount, 0);
    p.Wall.StoreyPanels[0].Height = 3.6004567f;
    p.Wall.StoreyPanels[2].Thickness = 0.0f; // no storey of no thickness stands
    p.Dialogs.Messages.clear();

    EXPECT_EQ(project::AnalyseAsStored(p.State, progress), analysis::AnalysisOutcome::Stopped);
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text.substr(0, 33), "Dati Geometrici della Parete 3 in");
    EXPECT_EQ(p.Analysis.MechCount, 0);
    EXPECT_EQ(p.Analysis.PreprocessOk, 0);
    EXPECT_EQ(p.Wall.StoreyPanels[0].Height, 3.6f); // as the file keeps it
    EXPECT_GT(p.Wall.StoreyPanels[0].SelfWeight, 0.0f);
}

namespace
{

// The three storeys of 3.50, 4.00 and 4.005 m of a project whose file puts
// each upper base 1 mm below the top of the storey under it (3.499 and
// 7.499 m): a read rests each on the one below, which puts the top at
// 11.505 m; the building's H is the 11.504 m of the storeys as the file
// gives them. Under the Italian code or Eurocode 8.
void StoreysOneMillimetreDown(TestProject &p, bool eurocode)
{
    analysis_test::Project wall;
    analysis_test::BasicProject(wall, 3.5f);
    analysis_test::AddStorey(wall, 4.0f, 5, 0.5f).BaseZ = 3.499f;
    analysis_test::AddStorey(wall, 4.005f, 5, 0.5f);
    analysis_test::SetBuildingFromWall(wall);
    if (eurocode)
        analysis_test::SetEc8Site(wall);
    analysis_test::LinkArchives(wall);
    p.Wall = wall.Wall;
    p.Archives = wall.Archives;
    p.Seismic = wall.Seismic;
    p.Options = wall.Options;
    p.Session.CodeEdition = wall.Session.CodeEdition;
}

} // namespace

// Such a project is analysed as the storeys stand once read, and the copy
// the program saves after that analysis is analysed alike: H lies 1 mm
// below the top, which is no building lower than its wall (heights apart by
// rounding each to centimetres would be 11.50 against 11.51 m).
TEST(AnalyseAsStored, StoreysRestingOnEachOtherAnalyseAsTheCopySavedAfterwards)
{
    for (const bool eurocode : {false, true}) {
        SCOPED_TRACE(eurocode ? "Eurocode 8" : "Italian code");
        TestProject built;
        StoreysOneMillimetreDown(built, eurocode);
        seismic::CopyConfirmedInput(built.Seismic); // as a confirmed window leaves it
        const std::string file = built.Bytes();
        ASSERT_NE(file.find("3.499"), std::string::npos);
        TestProject opened;
        ASSERT_EQ(ReadProjectBytes(opened.State, file).Outcome, ReadOutcome::Opened);
        ASSERT_EQ(opened.Wall.StoreyPanels[2].BaseZ, 7.5f);

        const Analysed before = AnalyseAsTheProgram(opened);
        EXPECT_EQ(before.Messages, "");
        EXPECT_EQ(opened.Analysis.PreprocessOk, -1);
        EXPECT_GT(opened.Analysis.MechCount, 0);

        TestProject copy;
        ASSERT_EQ(ReadProjectBytes(copy.State, opened.Bytes()).Outcome, ReadOutcome::Opened);
        ExpectSame(before, AnalyseAsTheProgram(copy));
        EXPECT_EQ(copy.Analysis.PreprocessOk, -1);
    }
}

namespace
{

// Storeys of 3.00 m on the site of the Italian input, or under Eurocode 8,
// the building as an input window confirmed untouched leaves it: H the top
// of the wall (the user's when `heightByUser`), N the storey count,
// automatic gamma and T1.
void StoreysOf3m(TestProject &p, int storeys, bool eurocode, bool heightByUser)
{
    analysis_test::Project wall;
    analysis_test::BasicProject(wall, 3.0f);
    for (int k = 1; k < storeys; ++k)
        analysis_test::AddStorey(wall, 3.0f, 5, 0.5f);
    analysis_test::SetBuildingFromWall(wall);
    const float h = 3.0f * static_cast<float>(storeys);
    seismic::NtcSeismicBlock &n = wall.Seismic.NtcInput;
    n.GammaAuto = n.T1Auto = 1;
    n.Gamma = seismic::AutoGamma(n.StoreyCount);
    n.T1 = seismic::ShownAutoPeriod(wall.Seismic.PeriodCoefficient, h);
    n.HeightByUser = heightByUser;
    if (eurocode) {
        analysis_test::SetEc8Site(wall);
        seismic::Ec8SeismicBlock &e = wall.Seismic.Ec8Input;
        e.GammaAuto = e.T1Auto = 1;
        e.T1 = seismic::Ec8AutoPeriod(wall.Seismic.PeriodCoefficient, h);
    }
    analysis_test::LinkArchives(wall);
    p.Wall = wall.Wall;
    p.Archives = wall.Archives;
    p.Seismic = wall.Seismic;
    p.Options = wall.Options;
    p.Session.CodeEdition = wall.Session.CodeEdition;
}

struct BuildingOf {
    float H, N, Gamma, T1;
};

BuildingOf Building(const seismic::SeismicState &s)
{
    if (s.Ec8Active != 0)
        return {s.Ec8Input.BuildingHeight, s.Ec8Input.StoreyCount, s.Design.Gamma, s.Design.T1};
    return {s.NtcInput.BuildingHeight, s.NtcInput.StoreyCount, s.Design.Gamma, s.Design.T1};
}

void RemoveTopStorey(TestProject &p)
{
    model::EditStoreyPanels(p.Wall, p.Archives, p.Session, model::PanelEdit::RemoveSelected,
                            static_cast<std::int16_t>(p.Wall.PanelCount + 1), p.Dialogs);
}

} // namespace

// A building whose H follows the wall (a window confirmed as it took H from
// the wall) follows it to the analysis: the top storey removed after the
// input was confirmed, the analysis takes H 6.00 m and N 2 with their
// automatic gamma 1.2 and T1 0.05 x 6^0.75 = 0.192 s, exactly as for a wall
// built with two storeys, and the copy saved afterwards analyses alike. A H
// the user gave stays (N, and the gamma of N, follow the wall all the same).
TEST(AnalyseAsStored, ABuildingThatFollowsTheWallFollowsItToTheAnalysis)
{
    for (const bool eurocode : {false, true}) {
        SCOPED_TRACE(eurocode ? "Eurocode 8" : "Italian code");
        TestProject p;
        StoreysOf3m(p, 3, eurocode, false);
        ASSERT_EQ(AnalyseAsTheProgram(p).Messages, "");
        ASSERT_FLOAT_EQ(Building(p.Seismic).H, 9.0f);

        RemoveTopStorey(p);
        ASSERT_EQ(p.Wall.PanelCount, 2);
        const Analysed after = AnalyseAsTheProgram(p);
        EXPECT_EQ(after.Messages, "");
        ASSERT_EQ(p.Analysis.PreprocessOk, -1);
        const BuildingOf b = Building(p.Seismic);
        EXPECT_EQ(b.H, 6.0f);
        EXPECT_EQ(b.N, 2.0f);
        EXPECT_FLOAT_EQ(b.Gamma, 1.2f);
        EXPECT_NEAR(b.T1, 0.05f * std::pow(6.0f, 0.75f), 5e-4f);

        TestProject two;
        StoreysOf3m(two, 2, eurocode, false);
        ExpectSame(after, AnalyseAsTheProgram(two));

        TestProject copy;
        ASSERT_EQ(ReadProjectBytes(copy.State, p.Bytes()).Outcome, ReadOutcome::Opened);
        ExpectSame(after, AnalyseAsTheProgram(copy));

        TestProject typed;
        StoreysOf3m(typed, 3, eurocode, true);
        RemoveTopStorey(typed);
        EXPECT_EQ(AnalyseAsTheProgram(typed).Messages, "");
        const BuildingOf t = Building(typed.Seismic);
        EXPECT_EQ(t.H, 9.0f);
        EXPECT_EQ(t.N, 2.0f);
        EXPECT_FLOAT_EQ(t.Gamma, 1.2f);
        EXPECT_NEAR(t.T1, 0.05f * std::pow(9.0f, 0.75f), 5e-4f);
    }
}

// A H the user gave is never changed to fit the wall: a storey added on top
// of it is refused by the analysis, which names both heights.
TEST(AnalyseAsStored, AStoreyAddedAboveTheUsersHeightIsRefused)
{
    for (const bool eurocode : {false, true}) {
        SCOPED_TRACE(eurocode ? "Eurocode 8" : "Italian code");
        TestProject p;
        StoreysOf3m(p, 3, eurocode, true);
        model::EditStoreyPanels(p.Wall, p.Archives, p.Session, model::PanelEdit::AddOnTop, 1,
                                p.Dialogs);
        ASSERT_EQ(p.Wall.PanelCount, 4);
        analysis::NullProgress progress;
        EXPECT_EQ(project::AnalyseAsStored(p.State, progress), analysis::AnalysisOutcome::Refused);
        ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(p.Dialogs.Messages[0].Text,
                  "Error Sismic Data\nBuilding height H = 9.00 m is below the top of the wall's "
                  "storeys, 12.00 m: set H in the seismic input window.");
        EXPECT_EQ(Building(p.Seismic).H, 9.0f);
    }
}
