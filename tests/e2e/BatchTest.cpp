// End-to-end runs of the headless driver on small projects written with the
// project file writer: read, pre-process, analyse, export, save.

#include "analysis/AnalysisRun.h"
#include "model/TextCodec.h"
#include "project/ProjectWriter.h"
#include "results/MechanismsCsv.h"
#include "seismic/SeismicSync.h"
#include "texts/FileTexts.h"

#include "analysis/AnalysisTestModel.h"
#include "e2e/FixtureProjects.h"
#include "support/RunProgram.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/resource.h>

namespace
{

namespace fs = std::filesystem;
using analysis_test::Project;

fs::path ToolPath()
{
    return fs::path(VELTORA_BIN_DIR) / "veltora-batch";
}

std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> CsvLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The file keeps the working seismic set to five decimals, so a value may
// move by one unit of its third decimal; everything else is identical.
void ExpectSameResults(const std::vector<std::string> &got, const std::vector<std::string> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::size_t a = got[i].find(';'), b = want[i].find(';');
        if (a == std::string::npos || a != b) {
            EXPECT_EQ(got[i], want[i]) << "line " << i;
            continue;
        }
        const std::size_t a2 = got[i].find(';', a + 1), b2 = want[i].find(';', b + 1);
        EXPECT_EQ(got[i].substr(0, a), want[i].substr(0, b)) << "line " << i;
        EXPECT_NEAR(std::stod(got[i].substr(a + 1, a2 - a - 1)),
                    std::stod(want[i].substr(b + 1, b2 - b - 1)), 0.0011)
            << "line " << i;
        EXPECT_EQ(got[i].substr(a2), want[i].substr(b2)) << "line " << i;
    }
}

class Batch : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!fs::exists(ToolPath()))
            GTEST_SKIP() << "veltora-batch is not built";
        m_dir = testsupport::FreshTestFolder("veltora_e2e_");
    }
    void TearDown() override
    {
        if (!m_dir.empty())
            fs::remove_all(m_dir);
    }

    fs::path Save(Project &p, const std::string &name)
    {
        const fs::path path = m_dir / name;
        analysis_test::LinkArchives(p);
        // Confirming the input in its window brings the working set up to
        // date; the file keeps the period there.
        if (p.Seismic.NtcActive == -1)
            seismic::CopyNtcParams(p.Seismic);
        project::ProjectFileContent content{p.Wall,    p.Archives, p.Session.CodeEdition,
                                            p.Options, p.Seismic,  p.State.AnalysisDone};
        const project::SaveResult r = project::WriteProjectFile(content, path.string(), "ITA");
        EXPECT_TRUE(r.Ok) << r.Message;
        return path;
    }

    // Runs the tool; returns its exit status, with its standard error in `err`.
    int Run(const fs::path &project, const fs::path &out,
            const std::vector<std::string> &options = {})
    {
        const fs::path errPath = m_dir / "stderr.txt";
        std::vector<std::string> args = {ToolPath().string(), project.string(), out.string()};
        args.insert(args.end(), options.begin(), options.end());
        const int status = testsupport::RunProgram(args, {}, errPath.string());
        m_err = ReadAll(errPath);
        return status;
    }

    fs::path m_dir;
    std::string m_err;
};

using e2e_test::OneStoreyExample;

TEST_F(Batch, OneStoreyOverturningByHand)
{
    Project p;
    OneStoreyExample(p);
    const fs::path out = m_dir / "out";
    ASSERT_EQ(Run(Save(p, "one.qvx"), out), 0) << m_err;
    const auto lines = CsvLines(ReadAll(out / "mechanisms.csv"));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Ribaltamento Singola Parete  a quota zero");
    EXPECT_EQ(lines[3].substr(0, 20), "alfao;        0.167;");
    EXPECT_EQ(lines[4].substr(0, 21), "M*;           15.297;");
    EXPECT_EQ(lines[5].substr(0, 20), "e*;           1.000;");
    EXPECT_EQ(lines[6].substr(0, 20), "Psiz;         0.000;");
    EXPECT_EQ(lines[7].substr(0, 20), "ao*;          0.123;");
    EXPECT_EQ(lines[20].substr(0, 34), "Quota CP [m]:;              1.500;");
    EXPECT_EQ(lines[22].substr(0, 20), "du*;          0.099;");
    EXPECT_TRUE(m_err.empty()) << m_err;
    ASSERT_TRUE(fs::exists(out / "project.qvx"));
}

TEST_F(Batch, OneStoreyCurvesAndPgaTables)
{
    Project p;
    OneStoreyExample(p);
    const fs::path out = m_dir / "out";
    ASSERT_EQ(Run(Save(p, "one.qvx"), out), 0) << m_err;
    const auto results = CsvLines(ReadAll(out / "mechanisms.csv"));
    const auto curves = CsvLines(ReadAll(out / "curves.csv"));
    ASSERT_GT(curves.size(), 507u);
    EXPECT_EQ(curves[0], "Curva di Domanda Cinematismo n\xB0"
                         "1"); // Windows-1252 degree sign
    EXPECT_EQ(curves[1], "Sde;          Se");
    // The SLV demand at period 0 is ag·S of SLV (NTC 2008 §3.2.3.2.1), with
    // no displacement.
    const float ag = std::stof(results[12].substr(14, 6));
    const float s = std::stof(results[13].substr(14, 6));
    EXPECT_EQ(curves[2].substr(0, 14), "0.000;        ");
    EXPECT_NEAR(std::stof(curves[2].substr(14)), ag * s, 0.0015f);
    EXPECT_EQ(curves[502], "Curva di Capacit\xE0 Cinematismo n\xB0"
                           "1");
    EXPECT_EQ(curves[503], "d*;           a*");
    // A rigid block 3 m high and 0.5 m thick turning about its outer edge,
    // control point at mid-height (zc = 1.5 m), d* = zc·sin θ: the first
    // step θ = 0.001 gives d* = 0.0015 and a* just below a0* = 0.123 g; a*
    // reaches 0 when the centroid stands above the hinge, tan θ = 0.25 / 1.5,
    // so d* = 1.5 / √37 = 0.2466 m.
    EXPECT_EQ(curves[504].substr(0, 14), "0.002;        ");
    EXPECT_NEAR(std::stof(curves[504].substr(14)), 0.123f, 0.002f);
    EXPECT_EQ(curves[curves.size() - 2].substr(0, 20), "0.247;        0.000");
    EXPECT_EQ(curves.back(), " ;             ");

    const auto pga = CsvLines(ReadAll(out / "pga.csv"));
    ASSERT_EQ(pga.size(), 2u + 4u * 4u + 3u + 1u);
    EXPECT_EQ(pga[0], "Risultati Analisi Cinematica Lineare");
    EXPECT_EQ(pga[2], "Report Analisi PGA e Tr SLO");
    EXPECT_EQ(pga[4].substr(0, 2), "1;");
    EXPECT_EQ(pga[18], "Report Analisi PGA e Tr SLV(NL)");
    EXPECT_EQ(pga[20].substr(0, 2), "1;");
    EXPECT_TRUE(m_err.empty()) << m_err;
}

TEST_F(Batch, FiveStoreyWallRoundTripsThroughTheSavedProject)
{
    Project p;
    analysis_test::FiveStoreyProject(p);
    const fs::path first = m_dir / "first";
    ASSERT_EQ(Run(Save(p, "five.qvx"), first), 0) << m_err;
    const std::string csv = ReadAll(first / "mechanisms.csv");
    const auto lines = CsvLines(csv);
    // Gable, then the blocks from storeys 4, 3, ... 0 up to the top, then
    // the vertical bending of the spans between the tied floors, 28 lines
    // each.
    ASSERT_EQ(lines.size(), 8u * 28u);
    EXPECT_EQ(lines[0], "Ribaltamento Timpano");
    EXPECT_EQ(lines[28], "Ribaltamento Singola Parete  a quota sopra elevata");
    EXPECT_EQ(lines[5 * 28], "Ribaltamento Singola Parete  con coinvolgimento una delle pareti "
                             "ortogonali a quota zero");
    // Storeys 3 and 4, each held at its top by its tie-rods.
    for (std::size_t r : {6u, 7u}) {
        EXPECT_EQ(lines[r * 28], " Espulsione Flessionale Verticale Singola a quota sopra elevata");
        EXPECT_GT(std::stof(lines[r * 28 + 3].substr(14, 6)), 0.0f) << lines[r * 28 + 3];
    }

    // The saved project records the analysis and gives the same results again.
    const fs::path second = m_dir / "second";
    ASSERT_EQ(Run(first / "project.qvx", second), 0) << m_err;
    EXPECT_EQ(ReadAll(second / "mechanisms.csv"), csv);
    EXPECT_EQ(ReadAll(second / "project.qvx"), ReadAll(first / "project.qvx"));
}

// A storey between two side walls with a band under its floor and no ring
// beam bends horizontally too: the batch writes that family as well.
TEST_F(Batch, StoreyBetweenSideWallsWritesItsHorizontalBending)
{
    Project p;
    e2e_test::BetweenSideWalls(p);
    ASSERT_EQ(Run(Save(p, "strip.qvx"), m_dir / "out"), 0) << m_err;
    const auto lines = CsvLines(ReadAll(m_dir / "out" / "mechanisms.csv"));
    bool found = false;
    for (std::size_t r = 0; r < lines.size(); r += 28)
        if (lines[r].find("Espulsione Flessionale Orizzontale") != std::string::npos) {
            found = true;
            EXPECT_GT(std::stof(lines[r + 3].substr(14, 6)), 0.0f) << lines[r + 3];
        }
    EXPECT_TRUE(found) << ReadAll(m_dir / "out" / "mechanisms.csv");
}

TEST_F(Batch, ReadProjectGivesTheResultsOfTheModelInMemory)
{
    Project p;
    analysis_test::FiveStoreyProject(p);
    const fs::path saved = Save(p, "five.qvx");
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    const results::MechanismsCsvInput csv{p.State, p.Seismic.Design, p.Options.AnalysisKind,
                                          p.Session.CodeEdition, p.Texts};
    const std::string expected =
        model::Utf8ToCp1252(results::MechanismsCsvText(csv, 0, p.State.MechCount - 1));
    ASSERT_EQ(Run(saved, m_dir / "out"), 0) << m_err;
    ExpectSameResults(CsvLines(ReadAll(m_dir / "out" / "mechanisms.csv")), CsvLines(expected));
}

// A wall under Eurocode 8, its per-state spectra entered by hand: the results
// of the saved and reopened project are those of the model in memory.
TEST_F(Batch, Eurocode8ProjectGivesTheResultsOfTheModelInMemory)
{
    Project p;
    analysis_test::FiveStoreyProject(p);
    analysis_test::SetEc8Site(p);
    p.Session.CodeEdition = "EC8";
    texts::LoadUiTexts(p.Texts, "ITA", "EC8");
    // Confirming the input brings the working set up to date; the file keeps
    // the period and the slab values there.
    seismic::CopyEc8Params(p.Seismic);
    const fs::path saved = Save(p, "ec8.qvx");
    auto ctx = p.Context();
    ASSERT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    ASSERT_GT(p.State.MechCount, 0);
    const results::MechanismsCsvInput csv{p.State, p.Seismic.Design, p.Options.AnalysisKind,
                                          p.Session.CodeEdition, p.Texts};
    const std::string expected =
        model::Utf8ToCp1252(results::MechanismsCsvText(csv, 0, p.State.MechCount - 1));
    ASSERT_EQ(Run(saved, m_dir / "out"), 0) << m_err;
    EXPECT_TRUE(m_err.empty()) << m_err;
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    ExpectSameResults(CsvLines(ReadAll(m_dir / "out" / "mechanisms.csv")), CsvLines(expected));
}

TEST_F(Batch, EnglishDescriptions)
{
    Project p;
    OneStoreyExample(p);
    const fs::path out = m_dir / "out";
    ASSERT_EQ(Run(Save(p, "one.qvx"), out, {"--lang", "ENG"}), 0) << m_err;
    const auto lines = CsvLines(ReadAll(out / "mechanisms.csv"));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Overturning Single Wall  at zero");
    EXPECT_EQ(lines[3].substr(28), "Collapse multiplier of horizontal loads");
}

// One impossible value at a time in the one-storey example: each is refused
// by the pre-processing with its own message and a line naming the field and
// its value, and no output is written. (A negative confidence factor cannot
// come from a project file, which derives it from the knowledge level; the
// pre-processing tests refuse it in memory.)
struct ImpossibleValue {
    const char *Name;
    void (*Change)(Project &);
    const char *Message; // the whole message as standard error shows it
};

model::StoreyPanel &Storey(Project &p)
{
    return p.Wall.StoreyPanels[0];
}
model::MasonryMaterial &Masonry(Project &p)
{
    return p.Archives.MasonryArchive[0];
}

#define GEOMETRY "Veltora: Dati Geometrici della Parete 1 inconsistenti\n"
#define MATERIAL "Veltora: Incongruenza Materiale! Controllare resistenza\n"

const ImpossibleValue ImpossibleValues[] = {
    {"height 1e30", [](Project &p) { Storey(p).Height = 1e30f; },
     GEOMETRY "Altezza [m] = 1E+30 (ammesso da 0 escluso a 1000)\n"},
    {"width 1e30", [](Project &p) { Storey(p).Width = 1e30f; },
     GEOMETRY "Larghezza [m] = 1E+30 (ammesso da 0 escluso a 1000)\n"},
    {"thickness 1e30", [](Project &p) { Storey(p).Thickness = 1e30f; },
     GEOMETRY "Spessore [m] = 1E+30 (ammesso da 0 escluso a 1000)\n"},
    {"thickness 0", [](Project &p) { Storey(p).Thickness = 0; },
     GEOMETRY "Spessore [m] = 0 (ammesso da 0 escluso a 1000)\n"},
    {"negative thickness", [](Project &p) { Storey(p).Thickness = -0.5f; },
     GEOMETRY "Spessore [m] = -0.5 (ammesso da 0 escluso a 1000)\n"},
    {"negative half floor length", [](Project &p) { Storey(p).HalfFloorLength = -10; },
     GEOMETRY "Semi lunghezza del solaio [m] = -10 (ammesso da 0 a 1000)\n"},
    {"negative distributed load", [](Project &p) { Storey(p).DistributedLoad = -5; },
     GEOMETRY "Carico Distribuito [kN/m] = -5 (ammesso da 0 a 1000000)\n"},
    {"unit weight 1e30", [](Project &p) { Masonry(p).UnitWeight = 1e30f; },
     MATERIAL "Peso specifico [kN/mc] = 1E+30 (ammesso da 0 escluso a 1000)\n" GEOMETRY},
    {"unit weight 0", [](Project &p) { Masonry(p).UnitWeight = 0; },
     MATERIAL "Peso specifico [kN/mc] = 0 (ammesso da 0 escluso a 1000)\n" GEOMETRY},
    {"negative unit weight", [](Project &p) { Masonry(p).UnitWeight = -20; },
     MATERIAL "Peso specifico [kN/mc] = -20 (ammesso da 0 escluso a 1000)\n" GEOMETRY},
    {"negative gamma M", [](Project &p) { Masonry(p).GammaM = -2; },
     MATERIAL "Gamma M [-] = -2 (ammesso da 0 escluso a 100)\n" GEOMETRY},
    {"negative compressive strength", [](Project &p) { Masonry(p).FMin = -2400; },
     MATERIAL "fm min [kN/mq] = -2400 (ammesso da 0 a 10000000)\n" GEOMETRY},
    {"negative ag", [](Project &p) { p.Seismic.NtcInput.Hazard.SetAg(2, -0.261); },
     "Veltora: Error Sismic Data\nSLV: ag [g] = -0.261 (ammesso da 0 a 10)\n"},
    // A second storey on the 3 m wall, the Eurocode 8 input holding the
    // height of the one-storey wall it was confirmed on.
    {"EC8 building below its wall",
     [](Project &p) {
         analysis_test::AddStorey(p, 2.9f, 5, 0.5f);
         analysis_test::SetEc8Site(p);
         p.Seismic.Ec8Input.BuildingHeight = 2.9f;
         seismic::CopyEc8Params(p.Seismic); // the file keeps the period there
     },
     "Veltora: Error Sismic Data\nAltezza dell'edificio H = 2.90 m inferiore alla sommità dei "
     "piani della parete, 5.90 m"},
    {"NTC building below its wall", [](Project &p) { p.Seismic.NtcInput.BuildingHeight = 2.5f; },
     "Veltora: Error Sismic Data\nAltezza dell'edificio H = 2.50 m inferiore alla sommità dei "
     "piani della parete, 3.00 m"},
};

#undef GEOMETRY
#undef MATERIAL

TEST_F(Batch, ImpossibleValuesAreRefusedNamingTheField)
{
    for (const ImpossibleValue &c : ImpossibleValues) {
        SCOPED_TRACE(c.Name);
        Project p;
        OneStoreyExample(p);
        c.Change(p);
        const fs::path out = m_dir / c.Name;
        EXPECT_EQ(Run(Save(p, "impossible.qvx"), out), 3) << m_err;
        EXPECT_NE(m_err.find(c.Message), std::string::npos) << m_err;
        EXPECT_FALSE(fs::exists(out / "mechanisms.csv"));
    }
}

// A project the reader takes but whose file could not hold it again as it
// stands is not analysed: a side wall at 60° on a storey 3e38 m high has an
// upper base beyond any 32-bit real. The tool says why, as the program
// would, and writes nothing.
TEST_F(Batch, AModelItsFileCannotHoldIsNotAnalysed)
{
    Project p;
    OneStoreyExample(p);
    model::SideWallRecord side = analysis_test::SideWall(0.0f, 3.0f, 0.45f);
    side.Angle = 60;
    analysis_test::AddSideWall(Storey(p), side);
    Storey(p).Height = 3e38f;
    const fs::path out = m_dir / "out";
    EXPECT_EQ(Run(Save(p, "overflow.qvx"), out), 3);
    EXPECT_NE(m_err.find("Veltora: L'analisi non è stata eseguita: il file di progetto non può "
                         "contenere il modello così com'è\n(il valore 3 della riga "),
              std::string::npos)
        << m_err;
    EXPECT_NE(m_err.find("sezione \"CARATTERISTICHE GEOMETRICHE AMMORSAMENTI\", non e' un numero "
                         "finito (+inf)).\n"),
              std::string::npos)
        << m_err;
    EXPECT_FALSE(fs::exists(out / "mechanisms.csv"));
}

// The outputs reach the folder all together or not at all: when the last
// one cannot take its place, the ones already there are taken back and no
// working folder is left behind.
TEST_F(Batch, OutputsAreWrittenAllOrNone)
{
    Project p;
    OneStoreyExample(p);
    const fs::path project = Save(p, "one.qvx");
    const fs::path out = m_dir / "out";
    fs::create_directories(out / "project.qvx" / "in the way");
    EXPECT_EQ(Run(project, out), 4);
    EXPECT_NE(m_err.find("veltora-batch: cannot write"), std::string::npos) << m_err;
    std::vector<std::string> left;
    for (const fs::directory_entry &e : fs::directory_iterator(out))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"project.qvx"});

    {
        std::ofstream notAFolder(m_dir / "file");
    }
    EXPECT_EQ(Run(project, m_dir / "file"), 4);
    EXPECT_EQ(Run(project, m_dir / "file" / "below"), 4);

    fs::remove_all(out);
    ASSERT_EQ(Run(project, out), 0) << m_err;
    EXPECT_TRUE(fs::exists(out / "mechanisms.csv"));
    EXPECT_TRUE(fs::exists(out / "project.qvx"));
}

// A run that fails while placing its outputs leaves the outputs of the
// earlier run byte for byte: the new files that had already replaced some
// of them are taken back and the earlier ones put back in their place.
TEST_F(Batch, AFailedRunLeavesTheEarlierOutputsAsTheyWere)
{
    Project first;
    OneStoreyExample(first);
    const fs::path out = m_dir / "out";
    ASSERT_EQ(Run(Save(first, "first.qvx"), out), 0) << m_err;
    ASSERT_TRUE(fs::is_regular_file(out / "project.dxa"));
    // The site file cannot take its place this time; the outputs are
    // placed in name order, so the three tables are in before it fails.
    fs::remove(out / "project.dxa");
    fs::create_directories(out / "project.dxa" / "in the way");
    std::map<std::string, std::string> earlier;
    for (const fs::directory_entry &e : fs::directory_iterator(out))
        if (e.is_regular_file())
            earlier[e.path().filename().string()] = ReadAll(e.path());
    ASSERT_EQ(earlier.size(), 4u);

    Project second;
    OneStoreyExample(second);
    second.Wall.StoreyPanels[0].Thickness = 0.7f; // other results
    const fs::path secondPath = Save(second, "second.qvx");
    EXPECT_EQ(Run(secondPath, out), 4);
    EXPECT_NE(m_err.find("project.dxa"), std::string::npos) << m_err;
    std::map<std::string, std::string> after;
    for (const fs::directory_entry &e : fs::directory_iterator(out))
        if (e.is_regular_file())
            after[e.path().filename().string()] = ReadAll(e.path());
    EXPECT_EQ(after, earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator{}), 5);

    // Without the obstacle the same run replaces them: the check above
    // compared outputs that differ.
    fs::remove_all(out / "project.dxa");
    ASSERT_EQ(Run(secondPath, out), 0) << m_err;
    EXPECT_NE(ReadAll(out / "mechanisms.csv"), earlier["mechanisms.csv"]);
}

// A write that fails (a full disk) stops the run with the system's reason,
// as the project and report writers give it, not with the file's name
// alone, and the folder stays as it was. No test can fill a disk: the tool
// runs under a limit on the size of the files it may write, which fails
// its writes as a full disk does ("the file is too large" in place of "no
// space left on the disk").
TEST_F(Batch, AFailedWriteSaysWhy)
{
    Project p;
    analysis_test::FiveStoreyProject(p); // a table of several kilobytes
    const fs::path project = Save(p, "five.qvx");
    const fs::path out = m_dir / "out";
    const fs::path errPath = m_dir / "stderr.txt";
    const int status = testsupport::RunProgram(
        {ToolPath().string(), project.string(), out.string()}, {}, errPath.string(), [] {
            std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the program
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    const std::string err = ReadAll(errPath);
    EXPECT_EQ(status, 4) << err;
    // The output file the user asked for, not the run's own working folder.
    const std::size_t file = err.find((out / "mechanisms.csv").string() + ": ");
    ASSERT_NE(file, std::string::npos) << err;
    EXPECT_EQ(err.find(".veltora-batch-"), std::string::npos) << err;
    EXPECT_NE(err.find(texts::SystemErrorText(EFBIG, "ENG"), file), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(out));
}

// An output the user made read-only is not replaced: the run fails saying
// so, and every output of the earlier run stays as it was.
TEST_F(Batch, AReadOnlyOutputIsNotReplaced)
{
    Project first;
    OneStoreyExample(first);
    const fs::path out = m_dir / "out";
    ASSERT_EQ(Run(Save(first, "first.qvx"), out), 0) << m_err;
    fs::permissions(out / "pga.csv", fs::perms(0444), fs::perm_options::replace);
    std::map<std::string, std::string> earlier;
    for (const fs::directory_entry &e : fs::directory_iterator(out))
        earlier[e.path().filename().string()] = ReadAll(e.path());

    Project second;
    OneStoreyExample(second);
    second.Wall.StoreyPanels[0].Thickness = 0.7f; // other results
    EXPECT_EQ(Run(Save(second, "second.qvx"), out), 4);
    EXPECT_NE(m_err.find("pga.csv: the file is read-only"), std::string::npos) << m_err;
    std::map<std::string, std::string> after;
    for (const fs::directory_entry &e : fs::directory_iterator(out))
        after[e.path().filename().string()] = ReadAll(e.path());
    EXPECT_EQ(after, earlier);
    EXPECT_EQ(fs::status(out / "pga.csv").permissions(), fs::perms(0444));
}

// A file far larger than any project is refused for its size, and the
// message says so.
TEST_F(Batch, AFileTooLargeForAProjectIsRefusedForItsSize)
{
    const fs::path huge = m_dir / "huge.qvx";
    {
        std::ofstream f(huge, std::ios::binary);
        f << "Veltora\r\n56\r\n";
    }
    fs::resize_file(huge, 33u * 1024u * 1024u);
    EXPECT_EQ(Run(huge, m_dir / "out"), 2);
    EXPECT_NE(m_err.find("il file e' piu' grande di quanto possa essere un file di progetto "
                         "(32 MB)"),
              std::string::npos)
        << m_err;
    EXPECT_FALSE(fs::exists(m_dir / "out"));
}

TEST_F(Batch, RefusalsExitNonZeroWithTheMessageOnStandardError)
{
    Project p;
    OneStoreyExample(p);
    p.Seismic.NtcActive = 0;
    EXPECT_EQ(Run(Save(p, "noseismic.qvx"), m_dir / "a"), 3);
    EXPECT_NE(m_err.find("Attenzione!: Parametri Sismici Assenti. Definire prima Zona Sismica"),
              std::string::npos)
        << m_err;
    EXPECT_FALSE(fs::exists(m_dir / "a" / "mechanisms.csv"));

    Project q;
    OneStoreyExample(q);
    analysis_test::AddOpening(q.Wall.StoreyPanels[0], analysis_test::Opening(0, 0, 5, 3));
    EXPECT_EQ(Run(Save(q, "void.qvx"), m_dir / "b"), 3);
    EXPECT_NE(m_err.find("Dati Geometrici della Parete 1 inconsistenti"), std::string::npos)
        << m_err;

    {
        std::ofstream junk(m_dir / "junk.qvx", std::ios::binary);
        junk << "not a project\r\n";
    }
    EXPECT_EQ(Run(m_dir / "junk.qvx", m_dir / "c"), 2);
    EXPECT_NE(m_err.find("Error file"), std::string::npos) << m_err;
    EXPECT_EQ(Run(m_dir / "missing.qvx", m_dir / "d"), 2);
    EXPECT_EQ(Run(m_dir / "missing.qvx", m_dir / "d", {"--lang", "XX"}), 1);
}

// The project fixtures of every format version are analysed, and their
// saved copies open and analyse again. A file of the current version gives
// the same results from its saved copy. The older fixtures (55, 48, 46) have
// the second storey's base 0.1 m below the top of the first: files before
// version 52 keep such an overlap, the current version raises the base to the
// top of the storey below, so the copy's upper storey and gable stand 0.1 m
// higher and their results move (the gable's ψ goes from 5.9 / 6.0 to 1).
// From the first copy on, save and open change nothing. The old-format file
// lacks the period until the NTC 2008 window completes its input, so the
// pre-processing refuses it.
TEST_F(Batch, ProjectFixturesOfEveryVersion)
{
    const fs::path data = fs::path(VELTORA_TEST_DIR) / "project" / "data";
    if (!fs::exists(data / "v56.qvx"))
        GTEST_SKIP() << "no project fixtures";
    for (const char *name : {"v56.qvx", "v55.qvx", "v48.qvx", "v46.qvx"}) {
        SCOPED_TRACE(name);
        const fs::path first = m_dir / (std::string(name) + ".1");
        ASSERT_EQ(Run(data / name, first), 0) << m_err;
        const std::string csv = ReadAll(first / "mechanisms.csv");
        EXPECT_FALSE(csv.empty());
        const fs::path second = m_dir / (std::string(name) + ".2");
        ASSERT_EQ(Run(first / "project.qvx", second), 0) << m_err;
        const fs::path third = m_dir / (std::string(name) + ".3");
        ASSERT_EQ(Run(second / "project.qvx", third), 0) << m_err;
        EXPECT_EQ(ReadAll(third / "mechanisms.csv"), ReadAll(second / "mechanisms.csv"));
        EXPECT_EQ(ReadAll(third / "project.qvx"), ReadAll(second / "project.qvx"));
        EXPECT_EQ(CsvLines(csv).front(), "Ribaltamento Timpano");
        if (std::string(name) == "v56.qvx") {
            EXPECT_EQ(ReadAll(second / "mechanisms.csv"), csv);
        }
    }
    EXPECT_EQ(Run(data / "old45.qvx", m_dir / "old"), 3);
    EXPECT_NE(m_err.find("Periodo proprio della struttura inserito nullo"), std::string::npos)
        << m_err;
}

} // namespace
