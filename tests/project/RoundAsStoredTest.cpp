// The analysis runs on the inputs as the project file holds them: a project
// analysed before it is saved gives, byte for byte, the results, tables and
// report of the same project reopened.

#include "ProjectTestSupport.h"

#include "analysis/AnalysisRun.h"
#include "project/ProjectReader.h"
#include "project/RoundAsStored.h"
#include "support/AnalysisOutputs.h"

#include <gtest/gtest.h>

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

AnalysisOutputs Analyse(TestProject &p)
{
    analysis::NullProgress progress;
    analysis::AnalysisContext ctx{p.Wall,  p.Archives, p.Session, p.Seismic, p.Options,
                                  p.Texts, p.Analysis, progress,  p.Dialogs};
    EXPECT_TRUE(analysis::RunKinematicAnalysis(ctx));
    for (const auto &m : p.Dialogs.Messages)
        ADD_FAILURE() << m.Text;
    return testsupport::OutputsOf(p.Wall, p.Session, p.Options, p.Seismic, p.Analysis, p.Texts,
                                  p.Dialogs);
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

struct Fixture {
    const char *Name;
};

void PrintTo(const Fixture &f, std::ostream *os)
{
    *os << f.Name;
}

class RoundAsStoredOfFixture : public ::testing::TestWithParam<Fixture>
{
};

} // namespace

// Every fixture project, its every stored real given digits beyond what the
// file keeps: analysed as the program analyses it (the inputs rounded as
// stored first), then saved, reopened and analysed again, it gives the same
// mechanism table, curves, PGA table and report, byte for byte.
TEST_P(RoundAsStoredOfFixture, SavedAndReopenedTheProjectGivesTheSameOutputs)
{
    const std::string bytes = projecttest::ReadBytes(
        std::string(VELTORA_TEST_DIR) + "/golden/projects/" + GetParam().Name + ".qvx");
    ASSERT_FALSE(bytes.empty());
    bool digitsMatter = false;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestProject live, unrounded;
        ReadWithExtraDigits(live, bytes, seed);
        ReadWithExtraDigits(unrounded, bytes, seed);

        ASSERT_TRUE(RoundAsStored(live.State));
        const AnalysisOutputs before = Analyse(live);
        ASSERT_GT(live.Analysis.MechCount, 0);

        // Saved (the bytes Save writes), reopened and analysed as the
        // program analyses it, and as the batch driver does, straight on
        // what was read.
        const std::string saved = live.Bytes();
        TestProject reopened;
        ASSERT_EQ(ReadProjectBytes(reopened.State, saved).Outcome, ReadOutcome::Opened);
        TestProject reopenedAsRead;
        ASSERT_EQ(ReadProjectBytes(reopenedAsRead.State, saved).Outcome, ReadOutcome::Opened);
        // A project read from its file is already as the file holds it.
        const std::string asRead = reopened.Bytes();
        ASSERT_TRUE(RoundAsStored(reopened.State));
        EXPECT_EQ(testsupport::FirstDifferentLine(reopened.Bytes(), asRead), "");
        ExpectSameOutputs(before, Analyse(reopened));
        ExpectSameOutputs(before, Analyse(reopenedAsRead));

        digitsMatter = digitsMatter || !(Analyse(unrounded) == before);
    }
    // Without the rounding the extra digits reach the outputs: the case
    // would otherwise prove nothing.
    EXPECT_TRUE(digitsMatter);
}

INSTANTIATE_TEST_SUITE_P(GoldenProjects, RoundAsStoredOfFixture,
                         ::testing::Values(Fixture{"basic"}, Fixture{"between-side-walls"},
                                           Fixture{"eurocode8"}, Fixture{"five-storey"},
                                           Fixture{"five-storey-ring-beam"}, Fixture{"one-storey"}),
                         [](const ::testing::TestParamInfo<Fixture> &info) {
                             std::string name = info.param.Name;
                             for (char &c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

// What the file does not hold, or holds otherwise, stays as the program has
// it: names as typed (a copy in the wall takes its record's, as a read links
// it), the fields of a panel without side walls, the γM
// reduction of a masonry record, an S fitted from a local response, the
// response points read but not confirmed, whether the EC8 height is the
// user's, the working copy and the results of the last analysis. What it
// holds takes the file's digits.
TEST(RoundAsStored, KeepsWhatTheFileDoesNotHold)
{
    TestProject p;
    projecttest::BuildSample(p);
    StoreyPanel &bottom = p.Wall.StoreyPanels[0];
    StoreyPanel &upper = p.Wall.StoreyPanels[1];
    ASSERT_GT(bottom.SideWallCount, 0);
    upper.SideWalls.clear();
    upper.SideWallCount = 0;
    upper.WedgeHeight = 1.2345678f;
    upper.Confined = True;
    upper.ComputeThrust = 0.0f;
    upper.SelfWeight = 123.456789f; // derived by the last analysis
    bottom.Height = 3.2004567f;
    bottom.Openings[0].X = 1.0123456f;
    bottom.Ties[0].Y = 2.9003456f;
    bottom.Ties[0].PunchingCapacity = 17.5f; // derived by the last analysis
    p.Archives.OpeningArchive[1].Name = "Finestra Ω";
    bottom.Openings[0].Name = "the name before the record was renamed";
    p.Archives.MasonryArchive[2].GammaMReduction = 10.0f;
    p.Archives.MasonryArchive[2].FMin = 2400.1234f;
    p.Wall.PanelWorkingCopy.assign(1, bottom);
    p.Wall.PanelWorkingCopy[0].Height = 9.87654f;
    seismic::SeismicState &s = p.Seismic;
    ASSERT_EQ(s.NtcActive, True);
    s.NtcInput.Hazard.SetAg(seismic::StateSlv, 0.2614567891);
    s.NtcInput.SlvSet.S = 1.4321f; // a local-response fit
    s.RslSlvFitS = 1.4321f;
    s.RslSldReady = 0;
    s.RslSldPeriods.assign(40, 0.123456f);
    s.RslSldValues.assign(40, 0.654321f);
    // EC8 heights the user set (a read would take the unconfirmed input's as
    // following the wall).
    s.Ec8Input.HeightByUser = true;
    s.Ec8InputWork.HeightByUser = true;
    p.Analysis.AppendMechResult();
    p.Analysis.AnalysisDone = True;
    const std::string name = p.Archives.OpeningArchive[1].Name;

    ASSERT_TRUE(RoundAsStored(p.State));

    EXPECT_FLOAT_EQ(bottom.Height, 3.2f);
    EXPECT_FLOAT_EQ(bottom.Openings[0].X, 1.012f);
    EXPECT_FLOAT_EQ(bottom.Ties[0].Y, 2.9f);
    EXPECT_EQ(p.Archives.MasonryArchive[2].FMin, 2400.123f);
    EXPECT_EQ(s.NtcInput.Hazard.Ag(seismic::StateSlv), 0.26146);
    EXPECT_EQ(s.NtcInput.SldSet.Ag, static_cast<float>(s.NtcInput.Hazard.Ag(seismic::StateSld)));

    EXPECT_EQ(p.Archives.OpeningArchive[1].Name, name);
    EXPECT_EQ(bottom.Openings[0].Name, name);
    EXPECT_EQ(upper.WedgeHeight, 1.2345678f);
    EXPECT_EQ(upper.Confined, True);
    EXPECT_EQ(upper.ComputeThrust, 0.0f);
    EXPECT_EQ(upper.SelfWeight, 123.456789f);
    EXPECT_EQ(bottom.Ties[0].PunchingCapacity, 17.5f);
    EXPECT_EQ(p.Archives.MasonryArchive[2].GammaMReduction, 10.0f);
    EXPECT_EQ(s.NtcInput.SlvSet.S, 1.432f); // as the file keeps the fit
    EXPECT_EQ(s.RslSlvFitS, 1.432f);
    EXPECT_EQ(s.RslSldPeriods.size(), 40u);
    EXPECT_TRUE(s.Ec8Input.HeightByUser);
    EXPECT_TRUE(s.Ec8InputWork.HeightByUser);
    EXPECT_EQ(p.Wall.PanelWorkingCopy[0].Height, 9.87654f);
    EXPECT_EQ(p.Analysis.MechCount, 1);
    EXPECT_EQ(p.Analysis.AnalysisDone, True);
}

// A model the file cannot hold is left as it is: the save refuses it and
// the pre-processing says what is wrong.
TEST(RoundAsStored, AModelThatCannotBeSavedIsLeftAsItIs)
{
    TestProject p;
    projecttest::BuildSample(p);
    p.Wall.StoreyPanels[0].Height = std::numeric_limits<float>::infinity();
    p.Wall.StoreyPanels[1].Width = 6.0004567f;
    EXPECT_FALSE(RoundAsStored(p.State));
    EXPECT_EQ(p.Wall.StoreyPanels[1].Width, 6.0004567f);
}
