// The activation-PGA stage of an analysis against the checks it belongs to:
// a mechanism passes the check of a limit state exactly when its PGA ratio
// of that limit state is at least 1 (within one step of the search), over the
// fixture walls and random walls under each code edition with either input
// (the Italian site or Eurocode 8).
//
// The verdicts are read as the report words them, and the results window's
// grids must word the same: at ground a ratio above 1 fails and one not
// above 0 cannot be computed; at height a ratio not above 0 means that the
// check there is not required.
// The linear check needs both verdicts, the non-linear check either (the
// smaller of its ground and height demands governs). A check that cannot be
// computed has no PGA either; a passing one may have a PGA that is only a
// lower bound (its search ended first), never one below the site's.

#include "analysis/AnalysisRun.h"
#include "e2e/FixtureProjects.h"
#include "model/ArchiveFiles.h"
#include "project/ProjectReader.h"
#include "results/CheckGrids.h"
#include "seismic/Ec8Input.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicSync.h"

#include "support/RandomModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

using analysis::MechResult;
using analysis_test::Project;

enum class Verdict { Pass, Fail, NotComputable };

// Ground verdict and height verdict (ratio not above 0: not required).
Verdict LinearVerdict(float ground, float height)
{
    if (!(ground > 0.0f))
        return Verdict::NotComputable;
    return ground > 1.0f || height > 1.0f ? Verdict::Fail : Verdict::Pass;
}

Verdict NonLinearVerdict(float ground, float height)
{
    if (!(ground > 0.0f))
        return Verdict::NotComputable;
    const bool heightPasses = height > 0.0f && height <= 1.0f;
    return ground <= 1.0f || heightPasses ? Verdict::Pass : Verdict::Fail;
}

// What the agreement test compared, per check: passes and failures.
struct Counts {
    int Pass = 0, Fail = 0, NotComputable = 0;
};
using Seen = std::map<std::string, Counts>;

struct CheckOf {
    const char *Name;
    Verdict Outcome;
    float Alpha; // PGA ratio of the search
    float Step;  // one step of the search, as a PGA ratio
    pga::PgaOutcome Search;
    const results::GridCell &State; // the check's state in the results window
};

// The verdict a state cell of the results window words.
Verdict GridVerdict(const results::GridCell &state, const texts::UiTexts &t)
{
    if (state.Text == t.MechanismTexts[0])
        return Verdict::Pass;
    return state.Text == t.MechanismTexts[1] ? Verdict::Fail : Verdict::NotComputable;
}

const char *OutcomeName(pga::PgaOutcome o)
{
    switch (o) {
    case pga::PgaOutcome::Reached:
        return "reached";
    case pga::PgaOutcome::BeyondEnd:
        return "beyond its end";
    case pga::PgaOutcome::NoValue:
        break;
    }
    return "no value";
}

// Compares every check of every mechanism with a PGA stage; `step` is one
// step of the Italian-code searches as a PGA ratio (0: the site is the
// search's own step at 100 %, so the agreement is exact).
void ExpectAgreement(Project &p, const std::string &label, float step, Seen &seen)
{
    const bool ec8 = p.Seismic.Ec8Active != 0;
    const bool ntc18 = p.Session.CodeEdition == "NTC18";
    const seismic::SeismicDesignSet &set = p.Seismic.Design;
    for (int m = 0; m < p.State.MechCount; ++m) {
        const MechResult &r = p.State.MechResults[static_cast<std::size_t>(m)];
        if (!(r.A0Star > 0.0f))
            continue;
        std::vector<CheckOf> checks;
        // The results window's grids of both analyses.
        const results::CheckGridInputs grid{r,   p.Texts, p.Session.CodeEdition,
                                            '.', 0,       results::SlcCheckApplies(p.Seismic)};
        const results::CheckGrid linear = results::LinearCheckGrid(grid);
        const results::CheckGrid nonLinear = results::NonLinearCheckGrid(grid);
        const Verdict slv = LinearVerdict(r.AccRatioSlvGround, r.AccRatioSlvHeight);
        const Verdict nlSlv = NonLinearVerdict(r.DispRatioSlvGround, r.DispRatioSlvHeight);
        using analysis::LsSld, analysis::LsSlv, analysis::LsSlvNonLinear, analysis::LsSlcNonLinear;
        if (ec8) {
            // One step of 0.0005 g of the non-linear search; the linear
            // capacity is a quotient.
            checks.push_back({"linear SLV", slv, r.PgaCapacity(2) / set.Slv.Ag, 0.0f,
                              r.Outcome(LsSlv), linear.Cells[3]});
            checks.push_back({"non-linear SLV", nlSlv, r.NlPgaRatio(0), 0.0005f / set.Slv.Ag,
                              r.Outcome(LsSlvNonLinear), nonLinear.Cells[3]});
        } else {
            checks.push_back({"linear SLD", LinearVerdict(r.AccRatioSldGround, r.AccRatioSldHeight),
                              r.PgaRatio(1), step, r.Outcome(LsSld), linear.Cells[0]});
            checks.push_back(
                {"linear SLV", slv, r.PgaRatio(2), step, r.Outcome(LsSlv), linear.Cells[3]});
            checks.push_back({"non-linear SLV", nlSlv, r.NlPgaRatio(0), step,
                              r.Outcome(LsSlvNonLinear), nonLinear.Cells[3]});
            if (ntc18)
                checks.push_back(
                    {"non-linear SLC", NonLinearVerdict(r.DispRatioSlcGround, r.DispRatioSlcHeight),
                     r.NlPgaRatio(1), step, r.Outcome(LsSlcNonLinear), nonLinear.Cells[6]});
        }
        for (const CheckOf &c : checks) {
            const auto where = [&] {
                return testing::Message()
                       << label << ", mechanism " << m + 1 << " " << r.Name << ": " << c.Name
                       << ", search " << OutcomeName(c.Search) << ", ";
            };
            // The results window words the same verdict.
            EXPECT_EQ(GridVerdict(c.State, p.Texts), c.Outcome)
                << where() << "its state in the results window reads \"" << c.State.Text << "\"";
            // Float rounding of the check's and the search's demand apart.
            const float slack = c.Step + 2e-6f;
            if (c.Outcome == Verdict::Pass) {
                // Reached or beyond the search's end, never below the site.
                EXPECT_NE(c.Search, pga::PgaOutcome::NoValue) << where() << "passes its check";
                EXPECT_GE(c.Alpha, 1.0f - slack) << where() << "passes its check";
                ++seen[c.Name].Pass;
            } else if (c.Outcome == Verdict::Fail) {
                EXPECT_EQ(c.Search, pga::PgaOutcome::Reached) << where() << "fails its check";
                EXPECT_LE(c.Alpha, 1.0f + slack) << where() << "fails its check";
                ++seen[c.Name].Fail;
            } else {
                EXPECT_EQ(c.Search, pga::PgaOutcome::NoValue)
                    << where() << "cannot be computed, PGA ratio " << c.Alpha;
                ++seen[c.Name].NotComputable;
            }
        }
    }
}

bool Analyse(Project &p)
{
    auto ctx = p.Context();
    return analysis::RunKinematicAnalysis(ctx) == analysis::AnalysisOutcome::Ran;
}

// A project file of tests/project/data, read as the program reads it.
void ReadDataProject(Project &p, const std::string &name)
{
    p.Session.ProgramFolder = VELTORA_BIN_DIR;
    model::LoadArchives(p.Archives, p.Session, p.Dialogs);
    project::ProjectState state{p.Wall,  p.Archives, p.Session, p.Options, p.Seismic,
                                p.State, p.Texts,    p.Dialogs, {},        {}};
    const project::ReadResult r = project::ReadProjectFile(
        state, std::string(VELTORA_TEST_DIR) + "/project/data/" + name + ".qvx");
    ASSERT_EQ(r.Outcome, project::ReadOutcome::Opened) << name << ": " << r.Message;
    texts::LoadUiTexts(p.Texts, "ITA", p.Session.CodeEdition);
}

// The fixture walls of the end-to-end tests and the older project files of
// the golden outputs. Their sites hold rows rounded to three decimals, or a
// legacy record, a little off the search's step at 100 %: the agreement
// holds within one step (1 % of the action).
TEST(PgaStage, FixtureWallsPassTheirChecksWhenTheirPgaRatioIsAtLeastOne)
{
    struct Fixture {
        const char *Name;
        void (*Build)(Project &);
    };
    const Fixture fixtures[] = {
        {"one-storey", e2e_test::OneStoreyExample},
        {"basic", [](Project &p) { analysis_test::BasicProject(p); }},
        {"five-storey", analysis_test::FiveStoreyProject},
        {"five-storey-ring-beam",
         [](Project &p) {
             analysis_test::FiveStoreyProject(p);
             p.Wall.StoreyPanels[1].RingBeam = -1;
         }},
        {"between-side-walls", e2e_test::BetweenSideWalls},
        {"two-storey-soil-C", e2e_test::TwoStoreySoilC},
        {"eurocode8",
         [](Project &p) {
             analysis_test::FiveStoreyProject(p);
             analysis_test::SetEc8Site(p);
             p.Session.CodeEdition = "EC8";
             texts::LoadUiTexts(p.Texts, "ITA", "EC8");
         }},
    };
    Seen seen;
    for (const Fixture &f : fixtures) {
        Project p;
        f.Build(p);
        ASSERT_TRUE(Analyse(p)) << f.Name;
        EXPECT_TRUE(p.Dialogs.Messages.empty()) << f.Name;
        ExpectAgreement(p, f.Name, 0.011f, seen);
    }
    for (const char *name : {"v46", "v48", "v55", "v56"}) {
        Project p;
        ReadDataProject(p, name);
        ASSERT_TRUE(Analyse(p)) << name;
        ExpectAgreement(p, name, 0.011f, seen);
    }
}

// A grid point of the hazard data in each of a few regions.
struct GridPoint {
    std::int32_t Lat, Lon; // 1e-6 degree
};
constexpr GridPoint Sites[] = {{42350000, 13400000}, {45460000, 9190000},  {40850000, 14270000},
                               {37500000, 15090000}, {43770000, 11250000}, {38110000, 15650000}};

// The random wall of `seed` (RandomModel) on an Italian-code site that the
// library computes, so that the site is the searches' own step at 100 %;
// false when the model cannot be analysed.
bool RandomProject(Project &p, unsigned seed, const std::string &edition)
{
    testsupport::RandomModel(seed, testsupport::RandomModel::Digits::AsStored,
                             testsupport::RandomModel::Walls::Buildable)
        .Fill(p);
    if (p.Wall.PanelCount < 1)
        return false;
    std::mt19937 rng(seed);
    const auto between = [&rng](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    const auto integer = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    p.Seismic = seismic::SeismicState{};
    p.Session.CodeEdition = edition;
    texts::LoadUiTexts(p.Texts, "ITA", edition);
    analysis_test::SetNtcSite(p);
    seismic::NtcSeismicBlock &n = p.Seismic.NtcInput;
    const GridPoint &g = Sites[integer(0, static_cast<int>(std::size(Sites)) - 1)];
    hazard::SiteLocation site;
    site.Kind = hazard::fields::KindGrid;
    site.LatMicro = g.Lat;
    site.LonMicro = g.Lon;
    hazard::WriteSiteLocation(n.Hazard, site);
    // VN 50 or 100 years in use class II, and VN 100 in classes III and IV:
    // VR 150 and 200 years put the site's own SLC action (2924 and 3899
    // years) beyond the hazard grid's 2475.
    {
        struct Use {
            std::int16_t VN, Class;
            double CU;
        };
        constexpr Use uses[] = {{50, 2, 1.0}, {100, 2, 1.0}, {100, 3, 1.5}, {100, 4, 2.0}};
        const Use &use = uses[integer(0, static_cast<int>(std::size(uses)) - 1)];
        n.Hazard.SetVN(use.VN);
        n.Hazard.SetCU(use.CU);
        n.VN = use.VN;
        n.UseClass = use.Class;
    }
    n.SoilCategory = static_cast<std::int16_t>(integer(1, 5));
    n.TopoCategory = static_cast<std::int16_t>(integer(1, 4));
    if (!analysis_test::RecomputeNtcSite(p))
        return false;
    n.QSlv = between(1.5f, 3.0f);
    n.QSld = between(1.0f, 1.5f);
    n.XiSld = seismic::DampingOfQ(n.QSld);
    n.XiSlv = seismic::DampingOfQ(n.QSlv);
    analysis_test::SetBuildingFromWall(p);
    return true;
}

// How the Eurocode 8 input of a random wall came to be confirmed: the EC8
// window alone (the working set holds no Italian-code SLD values, the
// analysis takes qSLD 1), the EC8 window after the Italian input had been
// confirmed (its qSLD and ξSLD stay in the working set, which the checks at
// height read under NTC 2018), or a project file with both inputs flagged.
enum class Ec8History { WindowAlone, WindowAfterItalian, FileWithBoth };

// The Eurocode 8 input of `seed` confirmed as the EC8 window confirms it
// ("Salva"): agR, importance class, ground type, spectrum type and q drawn,
// the building of the Italian input, the per-state spectra from them.
// False when the window would refuse it.
bool ConfirmRandomEc8Input(Project &p, unsigned seed)
{
    std::mt19937 rng(seed * 7919u + 8u);
    const auto between = [&rng](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    const auto integer = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    seismic::SeismicState &s = p.Seismic;
    const auto history = static_cast<Ec8History>(seed % 3);
    if (history != Ec8History::WindowAlone)
        seismic::CopyNtcParams(s);
    const seismic::NtcSeismicBlock &n = s.NtcInput;
    seismic::Ec8SeismicBlock &w = s.Ec8InputWork;
    w = seismic::Ec8SeismicBlock{};
    seismic::SetZonSis(w, integer(0, 3));
    w.AgR = between(0.05f, 0.5f);
    seismic::SetClas(w, integer(0, 3));
    w.SoilCategory = static_cast<std::int16_t>(integer(1, 5));
    w.SpectrumType = static_cast<std::int16_t>(integer(1, 2));
    seismic::CalcParEC(w);
    w.F0 = 2.5f;
    w.FactorV = 0.4f;
    w.BuildingHeight = n.BuildingHeight;
    w.StoreyCount = n.StoreyCount;
    w.T1 = n.T1;
    w.Gamma = n.Gamma;
    w.QSlv = between(1.5f, 3.0f);
    if (!seismic::ConfirmEc8Input(s))
        return false;
    if (history == Ec8History::FileWithBoth)
        s.NtcActive = -1;
    return true;
}

// The code edition of the session and the input confirmed: the windows
// confirm the Eurocode 8 input under the edition in force (NTC 2018 or
// 2008), an older project brings the edition "EC8" with either input.
struct Combination {
    const char *Name;
    const char *Edition;
    bool Ec8Input;
    std::vector<std::string> Checks; // those with a verdict and a search
};

void PrintTo(const Combination &c, std::ostream *os)
{
    *os << c.Name;
}

class PgaStageRandomWalls : public ::testing::TestWithParam<Combination>
{
};

// A few hundred random walls under each edition and input: every check with
// a verdict and a search agrees with it exactly (the site is the search's
// step at 100 %, and the Eurocode 8 search steps 0.0005 g).
TEST_P(PgaStageRandomWalls, PassTheirChecksExactlyWhenTheirPgaRatioIsAtLeastOne)
{
    const Combination &c = GetParam();
    Seen seen;
    int analysed = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Project p;
        if (!RandomProject(p, seed, c.Edition))
            continue;
        if (c.Ec8Input && !ConfirmRandomEc8Input(p, seed))
            continue;
        if (!Analyse(p))
            continue;
        ++analysed;
        ExpectAgreement(p, std::string(c.Name) + " seed " + std::to_string(seed), 0.0f, seen);
        if (HasFailure())
            return;
    }
    // Most walls are analysed, and they reach both sides of every check.
    EXPECT_GT(analysed, 150);
    std::vector<std::string> compared;
    for (const auto &[check, counts] : seen) {
        compared.push_back(check);
        EXPECT_GT(counts.Pass, 20) << check;
        EXPECT_GT(counts.Fail, 20) << check;
    }
    EXPECT_EQ(compared, c.Checks);
}

INSTANTIATE_TEST_SUITE_P(
    EditionAndInput, PgaStageRandomWalls,
    ::testing::Values(
        Combination{
            "ntc08_italian_input", "NTC08", false, {"linear SLD", "linear SLV", "non-linear SLV"}},
        Combination{"ntc18_italian_input",
                    "NTC18",
                    false,
                    {"linear SLD", "linear SLV", "non-linear SLC", "non-linear SLV"}},
        Combination{
            "ec8_italian_input", "EC8", false, {"linear SLD", "linear SLV", "non-linear SLV"}},
        Combination{"ntc08_eurocode8_input", "NTC08", true, {"linear SLV", "non-linear SLV"}},
        Combination{"ntc18_eurocode8_input", "NTC18", true, {"linear SLV", "non-linear SLV"}},
        Combination{"ec8_eurocode8_input", "EC8", true, {"linear SLV", "non-linear SLV"}}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
