// The activation-PGA stage of an analysis against the checks it belongs to:
// a mechanism passes the check of a limit state exactly when its PGA ratio
// of that limit state is at least 1 (within one step of the search), over the
// fixture walls and random walls under each code edition.
//
// The verdicts are read as the results grids and the report word them: at
// ground a ratio above 1 fails and one not above 0 cannot be computed; at
// height a ratio not above 0 means that the check there is not required.
// The linear check needs both verdicts, the non-linear check either (the
// smaller of its ground and height demands governs).

#include "analysis/AnalysisRun.h"
#include "e2e/FixtureProjects.h"
#include "model/ArchiveFiles.h"
#include "project/ProjectReader.h"
#include "seismic/NtcInput.h"

#include "support/RandomModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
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
    int Pass = 0, Fail = 0;
};
using Seen = std::map<std::string, Counts>;

struct CheckOf {
    const char *Name;
    Verdict Outcome;
    float Alpha; // PGA ratio of the search
    float Step;  // one step of the search, as a PGA ratio
};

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
        const Verdict slv = LinearVerdict(r.AccRatioSlvGround, r.AccRatioSlvHeight);
        const Verdict nlSlv = NonLinearVerdict(r.DispRatioSlvGround, r.DispRatioSlvHeight);
        if (ec8) {
            // One step of 0.0005 g of the non-linear search; the linear
            // capacity is a quotient.
            checks.push_back({"linear SLV", slv, r.PgaCapacity(2) / set.Slv.Ag, 0.0f});
            checks.push_back({"non-linear SLV", nlSlv, r.NlPgaRatio(0), 0.0005f / set.Slv.Ag});
        } else {
            checks.push_back({"linear SLD", LinearVerdict(r.AccRatioSldGround, r.AccRatioSldHeight),
                              r.PgaRatio(1), step});
            checks.push_back({"linear SLV", slv, r.PgaRatio(2), step});
            checks.push_back({"non-linear SLV", nlSlv, r.NlPgaRatio(0), step});
            if (ntc18)
                checks.push_back({"non-linear SLC",
                                  NonLinearVerdict(r.DispRatioSlcGround, r.DispRatioSlcHeight),
                                  r.NlPgaRatio(1), step});
        }
        for (const CheckOf &c : checks) {
            // Float rounding of the check's and the search's demand apart.
            const float slack = c.Step + 2e-6f;
            if (c.Outcome == Verdict::Pass) {
                EXPECT_GE(c.Alpha, 1.0f - slack) << label << ", mechanism " << m + 1 << " "
                                                 << r.Name << ": " << c.Name << " passes its check";
                ++seen[c.Name].Pass;
            } else if (c.Outcome == Verdict::Fail) {
                EXPECT_LE(c.Alpha, 1.0f + slack) << label << ", mechanism " << m + 1 << " "
                                                 << r.Name << ": " << c.Name << " fails its check";
                ++seen[c.Name].Fail;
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
// library computes, so that the site is the searches' own step at 100 %, or
// on a Eurocode 8 input; false when the model cannot be analysed.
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
    // VR up to 100 years: the site's SLC return period stays below the
    // searches' cap of 2475 years.
    n.Hazard.SetVN(integer(0, 1) == 0 ? 50 : 100);
    n.SoilCategory = static_cast<std::int16_t>(integer(1, 5));
    n.TopoCategory = static_cast<std::int16_t>(integer(1, 4));
    if (!analysis_test::RecomputeNtcSite(p))
        return false;
    n.QSlv = between(1.5f, 3.0f);
    n.QSld = between(1.0f, 1.5f);
    n.XiSld = seismic::DampingOfQ(n.QSld);
    n.XiSlv = seismic::DampingOfQ(n.QSlv);
    analysis_test::SetBuildingFromWall(p);
    if (edition == "EC8") {
        analysis_test::SetEc8Site(p);
        seismic::Ec8SeismicBlock &e = p.Seismic.Ec8Input;
        e.QSlv = n.QSlv;
        for (int ls = 0; ls < 4; ++ls)
            e.StateAg[ls] *= between(0.3f, 2.0f);
    }
    return true;
}

// A few hundred random walls under each edition: every check with a verdict
// and a search agrees with it exactly (the site is the search's step at
// 100 %, and the Eurocode 8 search steps 0.0005 g).
TEST(PgaStage, RandomWallsPassTheirChecksExactlyWhenTheirPgaRatioIsAtLeastOne)
{
    struct Edition {
        const char *Name;
        std::vector<std::string> Checks; // those with a verdict and a search
    };
    const Edition editions[] = {
        {"NTC08", {"linear SLD", "linear SLV", "non-linear SLV"}},
        {"NTC18", {"linear SLD", "linear SLV", "non-linear SLC", "non-linear SLV"}},
        {"EC8", {"linear SLV", "non-linear SLV"}},
    };
    for (const Edition &edition : editions) {
        SCOPED_TRACE(edition.Name);
        Seen seen;
        int analysed = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            Project p;
            if (!RandomProject(p, seed, edition.Name) || !Analyse(p))
                continue;
            ++analysed;
            ExpectAgreement(p, std::string(edition.Name) + " seed " + std::to_string(seed), 0.0f,
                            seen);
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
        EXPECT_EQ(compared, edition.Checks);
    }
}

} // namespace
