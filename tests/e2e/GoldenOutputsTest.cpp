// The outputs of the headless drivers for every fixture project, compared
// with the files kept under tests/golden/: the project files the writer makes
// of the test models, the CSV tables and the saved project of veltora-batch,
// and the calculation report of veltora-report. Everything must match byte
// for byte, except the report's pictures, which must show the same pixels
// (their PNG compression may change). The golden report keeps each picture
// as one line naming its size and the hash of its pixels.
//
// When an output changes on purpose, make the files again with
//     scripts/update-golden
// (it runs this test with VELTORA_UPDATE_GOLDEN=1, which writes into
// tests/golden/ instead of comparing) and review the difference in git.

#include "analysis/AnalysisTestModel.h"
#include "e2e/FixtureProjects.h"
#include "project/ProjectWriter.h"
#include "seismic/SeismicSync.h"

#include "support/PngPixels.h"
#include "support/RunProgram.h"
#include "support/TestFolder.h"
#include "support/TestPictures.h"
#include "support/TextPieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using analysis_test::Project;

void WriteAll(const fs::path &path, const std::string &bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// --- The fixture projects, as the end-to-end tests build them ---

void Basic(Project &p)
{
    analysis_test::BasicProject(p);
}

void FiveStorey(Project &p)
{
    analysis_test::FiveStoreyProject(p);
}

void FiveStoreyRingBeam(Project &p)
{
    analysis_test::FiveStoreyProject(p);
    p.Wall.StoreyPanels[1].RingBeam = -1;
}

void Eurocode8(Project &p)
{
    analysis_test::FiveStoreyProject(p);
    analysis_test::SetEc8Site(p);
    p.Session.CodeEdition = "EC8";
    texts::LoadUiTexts(p.Texts, "ITA", "EC8");
    seismic::CopyEc8Params(p.Seismic);
}

struct Model {
    const char *Name;
    void (*Build)(Project &);
};

const Model Models[] = {
    {"one-storey", e2e_test::OneStoreyExample},
    {"basic", Basic},
    {"five-storey", FiveStorey},
    {"five-storey-ring-beam", FiveStoreyRingBeam},
    {"between-side-walls", e2e_test::BetweenSideWalls},
    {"eurocode8", Eurocode8},
    {"two-storey-soil-c", e2e_test::TwoStoreySoilC},
};

// A project: "name" is a model above (projects/name.qvx), "data/name" a file
// of tests/project/data.
struct BatchRun {
    const char *Project;
    const char *Language;
    bool Again; // also runs on the project the first run saved
};

const BatchRun BatchRuns[] = {
    {"one-storey", "ITA", false},
    {"one-storey", "ENG", false},
    {"basic", "ITA", false},
    {"five-storey", "ITA", true},
    {"five-storey", "ENG", false},
    {"five-storey-ring-beam", "ITA", false},
    {"between-side-walls", "ITA", false},
    {"eurocode8", "ITA", true},
    {"two-storey-soil-c", "ITA", false},
    {"data/v56", "ITA", true},
    {"data/v55", "ITA", true},
    {"data/v48", "ITA", true},
    {"data/v46", "ITA", true},
};

struct ReportRun {
    const char *Project;
    const char *Language;
    const char *Options;
};

const ReportRun ReportRuns[] = {
    {"basic", "ITA", "--validation"},
    {"five-storey", "ENG", ""},
    {"five-storey-ring-beam", "ITA", "--no-front"},
    {"five-storey-ring-beam", "ENG", "--no-front"},
    {"eurocode8", "ITA", "--no-front"},
    {"two-storey-soil-c", "ITA", "--no-front"},
};

std::string Slug(const std::string &project)
{
    std::string s = project;
    std::replace(s.begin(), s.end(), '/', '-');
    return s;
}

// The report with the hex data of every picture replaced by one line: its
// size and the hash of its pixels. `pictures` receives the decoded PNG bytes.
std::string NormalisedReport(const std::string &rtf, std::vector<std::string> &pictures,
                             std::string &error)
{
    std::string out;
    std::size_t at = 0;
    int number = 0;
    for (;;) {
        const std::size_t tag = rtf.find("{\\pict\\pngblip", at);
        if (tag == std::string::npos)
            break;
        const std::size_t dataStart = rtf.find('\n', tag);
        const std::size_t end = rtf.find('}', tag);
        if (dataStart == std::string::npos || end == std::string::npos || end < dataStart) {
            error = "a picture group without its data";
            return {};
        }
        std::string png;
        png.reserve((end - dataStart) / 2);
        int high = -1;
        for (std::size_t i = dataStart + 1; i < end; ++i) {
            const char c = rtf[i];
            int v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            else
                continue;
            if (high < 0) {
                high = v;
            } else {
                png.push_back(static_cast<char>(high * 16 + v));
                high = -1;
            }
        }
        const testsupport::PngPixels pixels = testsupport::DecodePng(png);
        if (!pixels.Ok()) {
            error = "picture " + std::to_string(number + 1) + ": " + pixels.Error;
            return {};
        }
        char line[96];
        std::snprintf(line, sizeof line, "picture %d: %d x %d pixels %016llx", ++number,
                      pixels.Width, pixels.Height,
                      static_cast<unsigned long long>(testsupport::PixelHash(pixels)));
        out.append(rtf, at, dataStart + 1 - at);
        out += line;
        pictures.push_back(std::move(png));
        at = end;
    }
    out.append(rtf, at, std::string::npos);
    return out;
}

class GoldenOutputs : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_update = std::getenv("VELTORA_UPDATE_GOLDEN") != nullptr;
        m_golden = fs::path(VELTORA_TEST_DIR) / "golden";
        m_dir = testsupport::FreshTestFolder("veltora_golden_");
        m_out = m_update ? m_golden : m_dir / "out";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path ProjectPath(const std::string &project) const
    {
        if (project.rfind("data/", 0) == 0)
            return fs::path(VELTORA_TEST_DIR) / "project" / (project + ".qvx");
        return m_out / "projects" / (project + ".qvx");
    }

    // Compares a file written under m_out with its golden copy (nothing to
    // do when the run writes the golden files themselves).
    void Compare(const fs::path &relative)
    {
        if (m_update)
            return;
        const fs::path want = m_golden / relative;
        ASSERT_TRUE(fs::exists(want)) << want << " is missing: run scripts/update-golden";
        const std::string got = testsupport::ReadFileBytes(m_out / relative),
                          expected = testsupport::ReadFileBytes(want);
        if (got == expected)
            return;
        std::size_t at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at])
            ++at;
        const std::size_t from = at < 80 ? 0 : at - 80;
        ADD_FAILURE() << relative << " differs at byte " << at << "\n  expected: ..."
                      << expected.substr(from, 160) << "\n  got:      ..." << got.substr(from, 160);
    }

    // The files of one folder of outputs, compared one by one; the golden
    // folder must hold the same names.
    void CompareFolder(const fs::path &relative)
    {
        if (m_update)
            return;
        std::vector<std::string> got, want;
        for (const auto &e : fs::directory_iterator(m_out / relative))
            got.push_back(e.path().filename().string());
        if (fs::is_directory(m_golden / relative))
            for (const auto &e : fs::directory_iterator(m_golden / relative))
                want.push_back(e.path().filename().string());
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << relative;
        for (const std::string &name : got)
            Compare(relative / name);
    }

    int Tool(const char *tool, const std::vector<std::string> &args)
    {
        std::vector<std::string> command = {(fs::path(VELTORA_BIN_DIR) / tool).string()};
        command.insert(command.end(), args.begin(), args.end());
        return testsupport::RunProgram(command, {}, (m_dir / "stderr.txt").string());
    }

    bool m_update = false;
    fs::path m_golden, m_dir, m_out;
};

// The project files the writer makes of the test models.
void WriteModels(const fs::path &folder)
{
    for (const Model &m : Models) {
        Project p;
        m.Build(p);
        analysis_test::LinkArchives(p);
        if (p.Seismic.NtcActive == -1)
            seismic::CopyNtcParams(p.Seismic);
        project::ProjectFileContent content{p.Wall,    p.Archives, p.Session.CodeEdition,
                                            p.Options, p.Seismic,  p.State.AnalysisDone};
        fs::create_directories(folder);
        const project::SaveResult r = project::WriteProjectFile(
            content, (folder / (std::string(m.Name) + ".qvx")).string(), "ITA");
        ASSERT_TRUE(r.Ok) << m.Name << ": " << r.Message;
    }
}

TEST_F(GoldenOutputs, ProjectsAndBatchTables)
{
    if (!fs::exists(fs::path(VELTORA_BIN_DIR) / "veltora-batch"))
        GTEST_SKIP() << "veltora-batch is not built";
    if (m_update) {
        fs::remove_all(m_golden / "projects");
        fs::remove_all(m_golden / "batch");
    }
    WriteModels(m_out / "projects");
    for (const Model &m : Models)
        Compare(fs::path("projects") / (std::string(m.Name) + ".qvx"));
    for (const BatchRun &run : BatchRuns) {
        SCOPED_TRACE(std::string(run.Project) + " " + run.Language);
        const fs::path first = fs::path("batch") / (Slug(run.Project) + "-" + run.Language);
        ASSERT_EQ(Tool("veltora-batch", {ProjectPath(run.Project).string(),
                                         (m_out / first).string(), "--lang", run.Language}),
                  0)
            << testsupport::ReadFileBytes(m_dir / "stderr.txt");
        CompareFolder(first);
        if (!run.Again)
            continue;
        const fs::path again = first.string() + "-again";
        ASSERT_EQ(Tool("veltora-batch", {(m_out / first / "project.qvx").string(),
                                         (m_out / again).string(), "--lang", run.Language}),
                  0)
            << testsupport::ReadFileBytes(m_dir / "stderr.txt");
        CompareFolder(again);
    }
}

TEST_F(GoldenOutputs, Reports)
{
    if (!fs::exists(fs::path(VELTORA_BIN_DIR) / "veltora-report"))
        GTEST_SKIP() << "veltora-report is not built";
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "the report driver draws its pictures on a display";
    if (m_update)
        fs::remove_all(m_golden / "report");
    // The projects are written afresh here, so that this test needs no other.
    const fs::path projects = m_dir / "projects";
    WriteModels(projects);
    for (const ReportRun &run : ReportRuns) {
        const std::string name = Slug(run.Project) + "-" + run.Language;
        SCOPED_TRACE(name);
        const fs::path rtf = m_dir / "rtf" / (name + ".rtf");
        fs::create_directories(rtf.parent_path());
        std::vector<std::string> args = {(projects / (std::string(run.Project) + ".qvx")).string(),
                                         rtf.string(), "--lang", run.Language};
        if (*run.Options)
            args.push_back(run.Options);
        ASSERT_EQ(Tool("veltora-report", args), 0)
            << testsupport::ReadFileBytes(m_dir / "stderr.txt");
        std::vector<std::string> pictures;
        std::string error;
        const std::string text = NormalisedReport(testsupport::ReadFileBytes(rtf), pictures, error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_FALSE(pictures.empty());
        const fs::path relative = fs::path("report") / (name + ".rtf.txt");
        WriteAll(m_out / relative, text);
        Compare(relative);
        if (HasFailure() && !m_update)
            // The pictures of a report that differs, for a person to compare.
            for (std::size_t i = 0; i < pictures.size(); ++i)
                WriteAll(testsupport::PicturePath("golden-" + name + "-" + std::to_string(i + 1) +
                                                  ".png"),
                         pictures[i]);
    }
}

} // namespace
