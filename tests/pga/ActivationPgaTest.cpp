#include "pga/ActivationPga.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <ostream>
#include <string>

namespace
{

using pga::MechanismPga;
using pga::PgaContext;
using pga::PgaMechanism;
using pga::PgaResults;
using pga::PgaSteps;

// A stand-in of the hazard library with round numbers: at p % of the action
// ag = p/100 · ag_std and TR = (p/100)² · TR_std of each limit state; S 1.2,
// F0 2.5, TB 0.15 s, TC 0.5 s, TD 2 s at every step. PercentMode 0 gives the
// standard rows. It counts its calls and can be told to fail.
struct FakeLibrary {
    static constexpr double AgStd[4] = {0.05, 0.06, 0.15, 0.20};
    static constexpr double TrStd[4] = {30, 50, 475, 975};
    int Calls = 0;
    bool Fail = false;
    // Optional plateau end and return period (every limit state) as
    // functions of the percentage.
    double (*TcOf)(int percent) = nullptr;
    double (*TrOf)(int percent) = nullptr;

    hazard::HazardStatus operator()(hazard::SiteHazardRecord &r, std::int32_t soil,
                                    std::int32_t topo)
    {
        ++Calls;
        if (Fail)
            return hazard::HazardStatus::GridNotInstalled;
        EXPECT_EQ(soil, 1);
        EXPECT_EQ(topo, 0);
        const int p = r.PercentMode() == 1 ? r.ActionPercent() : 100;
        const double f = p / 100.0;
        for (int ls = 0; ls < 4; ++ls) {
            r.SetAg(ls, AgStd[ls] * f);
            r.SetTR(ls, TrOf ? TrOf(p) : TrStd[ls] * f * f);
            r.SetS(ls, 1.2);
            r.SetF0(ls, 2.5);
            r.SetTB(ls, 0.15);
            r.SetTC(ls, TcOf ? TcOf(p) : 0.5);
            r.SetTD(ls, 2.0);
        }
        return hazard::HazardStatus::Ok;
    }
};

struct Fixture {
    FakeLibrary Library;
    seismic::SeismicState Seismic;
    model::ScriptedDialogs Dialogs;
    PgaSteps Steps;
    std::string Edition = "NTC18";

    explicit Fixture(bool reuse = true)
        : Steps([this](hazard::SiteHazardRecord &r, std::int32_t s,
                       std::int32_t t) { return Library(r, s, t); },
                reuse)
    {
        Seismic.NtcActive = -1;
        seismic::NtcSeismicBlock &in = Seismic.NtcInput;
        in.SoilCategory = 2;
        in.TopoCategory = 1;
        in.QSlv = 2.0f;
        in.QSld = 1.5f;
        in.Gamma = 1.25f;
        in.T1 = 0.3f;
        in.Hazard.SetActionPercent(100);
        Library(in.Hazard, 1, 0);
        Library.Calls = 0;
        seismic::SeismicDesignSet &d = Seismic.Design;
        d.TE = 4.5f;
        d.TF = 10.0f;
        d.XiSld = 50.0f; // √(1 + 0.0004·50²) = √2
        d.QSlv = 2.0f;
        d.QSld = 1.5f;
        d.Gamma = 1.25f;
        d.T1 = 0.3f;
        d.Slv = {10, 475, 0.3f, 0.15f, 2.5f, 0.15f, 0.5f, 2.0f, 1.2f};
        d.Slc = {5, 975, 0.3f, 0.20f, 2.5f, 0.15f, 0.5f, 2.0f, 1.2f};
    }

    PgaContext Context()
    {
        seismic::SpectrumContext spectra;
        spectra.CodeEdition = Edition;
        spectra.Design = &Seismic.Design;
        return {spectra, Seismic, Dialogs, Steps};
    }
};

// a0 = 0.1 g; du* 0.03 m at Ts = 0.2π s, so (Ts/2π)² = 0.01 and, on the
// TC..TD branch, Se = 1.2·2.5·0.5/0.6283185·ag = 2.387324·ag; DuSlc 0.045 m
// at TsSlc = 0.25π s, (TsSlc/2π)² = 0.015625 and Se = 1.909859·ag. Above
// ground the non-linear checks report a verdict at height.
PgaMechanism Mechanism(float psiZ)
{
    PgaMechanism m{0.9806f, 0.03f, 0.62831853f, 0.78539816f, psiZ};
    m.DuSlc = 0.045f;
    m.NlSlvAtHeight = m.NlSlcAtHeight = psiZ != 0.0f;
    return m;
}

void ExpectClose(float actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6 + 1e-7) << "expected " << expected;
}

TEST(ActivationPga, GroundMechanismStopsAtTheFirstPercentThatReachesEachTarget)
{
    Fixture f;
    PgaContext ctx = f.Context();
    PgaResults out;
    MechanismPga(ctx, Mechanism(0.0f), out);

    // Site PGA S·ag and return period of each limit state.
    const double demand[4] = {0.06, 0.072, 0.18, 0.24};
    const double trDemand[4] = {30, 50, 475, 975};
    // Linear targets against S·ag = 1.2·ag_std·p/100: a0 = 0.1 g (the SLD
    // check's ag·S·g ≤ a0* has no behaviour factor; SLO and SLC have none),
    // qSLV·a0 = 0.2 g for SLV:
    //   SLO 0.0006 p >= 0.1  -> p 167: 0.1002 g, 30·1.67² = 83.667 years
    //   SLD 0.00072 p >= 0.1 -> p 139: 0.10008 g, 50·1.39² = 96.605
    //   SLV 0.0018 p >= 0.2  -> p 112: 0.2016 g, 475·1.12² = 595.84
    //   SLC 0.0024 p >= 0.1  -> p 42: 0.1008 g, 975·0.42² = 171.99
    const double pga[4] = {0.1002, 0.10008, 0.2016, 0.1008};
    const double tr[4] = {83.667, 96.605, 595.84, 171.99};
    for (int ls = 0; ls < 4; ++ls) {
        SCOPED_TRACE(ls);
        ExpectClose(out.PgaDemand[ls], demand[ls]);
        ExpectClose(out.TrDemand[ls], trDemand[ls]);
        ExpectClose(out.PgaCapacity[ls], pga[ls]);
        ExpectClose(out.TrCapacity[ls], tr[ls]);
        ExpectClose(out.PgaRatio[ls], pga[ls] / demand[ls]);
        ExpectClose(out.TrRatio[ls], tr[ls] / trDemand[ls]);
    }
    // Non-linear, NTC 2018 (η = √(10/(5 + ξ))):
    //   SLV 0.01·2.387324·0.0015 p·9.806·√(10/13) = 3.079802e-4 p >= du* 0.03
    //       -> p 98: 0.1764 g, 475·0.98² = 456.19 years
    //   SLC 0.015625·1.909859·0.002 p·9.806·√(10/15) = 4.778570e-4 p >= DuSlc
    //       0.045 -> p 95: 0.228 g, 975·0.95² = 879.9375
    ExpectClose(out.NlPgaCapacity[0], 0.1764);
    ExpectClose(out.NlTrCapacity[0], 456.19);
    ExpectClose(out.NlPgaCapacity[1], 0.228);
    ExpectClose(out.NlTrCapacity[1], 879.9375);
    ExpectClose(out.NlPgaRatio[0], 0.1764 / 0.18);
    ExpectClose(out.NlTrRatio[1], 879.9375 / 975);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    // The working copy ends as the input, recomputed at 100 % with the
    // standard probabilities.
    const hazard::SiteHazardRecord &work = f.Seismic.NtcInputWork.Hazard;
    EXPECT_EQ(work.ActionPercent(), 100);
    EXPECT_EQ(work.PercentMode(), 0);
    EXPECT_EQ(work.PVR(2), 10.0);
    EXPECT_EQ(work.Ag(2), 0.15);
}

// One search of MechanismPga against the check it belongs to, worked by hand
// on the fixture's library (S 1.2, F0 2.5, TB 0.15, TC 0.5, TD 2, T1 0.3,
// Γ 1.25, qSLV 2, qSLD 1.5, ξSLD 50 %).
struct CheckCase {
    const char *Name;
    const char *Edition;
    float PsiZ;
    bool AtHeight;  // the non-linear checks report a verdict at height
    bool NonLinear; // NlPgaCapacity[Index], else PgaCapacity[Index]
    int Index;      // ls 0..3 or nl 0..1
    double Pga, Tr; // g, years
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ActivationPgaCheck : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(ActivationPgaCheck, AnswersTheInequalityOfItsCheck)
{
    const CheckCase &c = GetParam();
    Fixture f;
    f.Edition = c.Edition;
    PgaContext ctx = f.Context();
    PgaMechanism mech = Mechanism(c.PsiZ);
    mech.NlSlvAtHeight = mech.NlSlcAtHeight = c.AtHeight;
    PgaResults out;
    MechanismPga(ctx, mech, out);
    const auto i = static_cast<std::size_t>(c.Index);
    ExpectClose(c.NonLinear ? out.NlPgaCapacity[i] : out.PgaCapacity[i], c.Pga);
    ExpectClose(c.NonLinear ? out.NlTrCapacity[i] : out.TrCapacity[i], c.Tr);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
}

// Above ground, linear (a0 = 0.1 g, Se(T1) on the plateau 3·ag):
//   SLD: Se ≥ qSLD·a0/(ψ·Γ)/√(1 + 0.0004·ξSLD²) = 0.15/0.625/√2 = 0.169706
//        against 3·0.0006 p -> p 95: S·ag 0.0684 g, 50·0.95² = 45.125 years,
//        below the ground search's 0.10008 g;
//   SLV: Se ≥ qSLV·a0/(ψ·Γ)·qSLD/√(1 + 0.0004·5²) = 0.32·1.5/1.0049876 =
//        0.477618 against 0.0045 p -> p 107: 0.1926 g, 475·1.07² = 543.8275,
//        below the ground's 0.2016 g; under NTC 2008 Se ≥ 0.32 -> p 72:
//        0.1296 g, 475·0.72² = 246.24.
// Non-linear at height under NTC 2008 (Circolare 2009 floor spectrum, no
// damping factor): SDe(T1) = 3·ag·(0.3/2π)²·9.806 = 0.06706518·ag, times
// (Ts/T1)²·ψ·Γ/√((1 - Ts/T1)² + 0.02·Ts/T1) = 4.386491·0.625/1.113368:
// 0.1651411·ag, below the ground demand 0.234101·ag:
//   SLV ag 0.0015 p: 2.477116e-4 p >= 0.03 -> p 122: 0.2196 g, 475·1.22²
//   SLC (no SLC check under NTC 2008: the SLV inequality, du* at Ts, on the
//   SLC row) ag 0.002 p: ground 4.682034e-4 p >= 0.03 -> p 65: 0.156 g,
//   975·0.65²; at height 3.302821e-4 p -> p 91: 0.2184 g, 975·0.91².
// Without a verdict at height a non-linear search reads the ground alone.
INSTANTIATE_TEST_SUITE_P(
    Targets, ActivationPgaCheck,
    ::testing::Values(
        CheckCase{"ntc18_sld_height_damping_term", "NTC18", 0.5f, true, false, 1, 0.0684, 45.125},
        CheckCase{"ntc18_slv_height_over_qsld_at_5_percent", "NTC18", 0.5f, true, false, 2, 0.1926,
                  543.8275},
        CheckCase{"ntc08_slv_height", "NTC08", 0.5f, true, false, 2, 0.1296, 246.24},
        CheckCase{"ntc08_nonlinear_slv_undamped", "NTC08", 0.0f, false, true, 0, 0.1548, 351.31},
        CheckCase{"ntc08_nonlinear_slc_reads_the_slv_check", "NTC08", 0.0f, false, true, 1, 0.156,
                  411.9375},
        CheckCase{"ntc08_nonlinear_slv_height_floor_spectrum", "NTC08", 0.5f, true, true, 0, 0.2196,
                  475 * 1.22 * 1.22},
        CheckCase{"ntc08_nonlinear_slc_height_floor_spectrum", "NTC08", 0.5f, true, true, 1, 0.2184,
                  975 * 0.91 * 0.91},
        CheckCase{"ntc08_nonlinear_height_not_required_reads_ground", "NTC08", 0.5f, false, true, 0,
                  0.1548, 351.31}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ActivationPga, AboveGroundKeepsTheSmallerOfGroundAndHeightSearch)
{
    Fixture f;
    PgaContext ctx = f.Context();
    PgaResults out;
    MechanismPga(ctx, Mechanism(0.5f), out);
    // SLV: the height search's 0.1926 g (p 107) below the ground's 0.2016 g.
    ExpectClose(out.PgaCapacity[2], 0.1926);
    ExpectClose(out.TrCapacity[2], 543.8275);
    // SLO keeps its rule: height a0/(ψ·γ)/√2 = 0.1/0.625/√2 = 0.113137
    // against 0.0015 p: p 76, 0.0456 g.
    ExpectClose(out.PgaCapacity[0], 0.0456);
    ExpectClose(out.TrCapacity[0], 30 * 0.76 * 0.76);
}

TEST(ActivationPga, CapacityBeyondTheSiteStopsAtTheReturnPeriodCap)
{
    Fixture f;
    PgaContext ctx = f.Context();
    float pga = -1, tr = -1;
    // 475·(p/100)² >= 2475 first at p 229: 2490.95 years, S·ag 0.4122 g.
    ASSERT_TRUE(pga::PgaLinear(ctx, 5.0f, 0.0f, 3, pga, tr));
    ExpectClose(pga, 0.4122);
    ExpectClose(tr, 2490.9475);
    // SLO never reaches 2475 years below 1000 % (30·100 = 3000 at 1000 %,
    // first above 2475 at p 909): the cap of the return period still ends it.
    ASSERT_TRUE(pga::PgaLinear(ctx, 50.0f, 0.0f, 1, pga, tr));
    ExpectClose(tr, 30 * 9.09 * 9.09);
}

// Return periods of a site whose reference period puts its action beyond
// the hazard grid: 3899 years at 100 % (VR 200, PVR 5 %), growing with the
// square of the percentage as the fixture's do.
double BeyondTheGrid(int p)
{
    return 3899.0 * (p / 100.0) * (p / 100.0);
}

// The site's own TR of 30 years at every step: no step reaches the cap.
double NeverReachingTheCap(int)
{
    return 30.0;
}

// Where a linear search of the SLC row (S·ag = 0.0024 p) ends, and what its
// last step says.
struct EndCase {
    const char *Name;
    double (*TrOf)(int); // the library's return periods (null: 975·(p/100)²)
    float Target;        // g
    double Pga, Tr;      // of the last step
    pga::PgaOutcome Outcome;
};

void PrintTo(const EndCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ActivationPgaEnd : public ::testing::TestWithParam<EndCase>
{
};

// The same end whether the search walks the steps or the demands an earlier
// search kept.
TEST_P(ActivationPgaEnd, StopsAtItsEndAndSaysWhetherItReachedTheCapacity)
{
    const EndCase &c = GetParam();
    for (bool reuse : {false, true}) {
        SCOPED_TRACE(reuse ? "kept steps" : "plain stepping");
        Fixture f(reuse);
        f.Library.TrOf = c.TrOf;
        f.Library(f.Seismic.NtcInput.Hazard, 1, 0); // the site at 100 %, as the library gives it
        PgaContext ctx = f.Context();
        for (int pass = 0; pass < 2; ++pass) {
            float pga = -1, tr = -1;
            pga::PgaOutcome outcome = pga::PgaOutcome::NoValue;
            ASSERT_TRUE(
                pga::PgaLinear(ctx, c.Target, 0.0f, 4, pga, tr, pga::LinearForm::Shape, &outcome));
            ExpectClose(pga, c.Pga);
            ExpectClose(tr, c.Tr);
            EXPECT_EQ(outcome, c.Outcome);
        }
    }
}

// A site within the grid (SLC at 975 years) ends at the first step at or
// beyond 2475 years: 975·1.6² = 2496 at 160 % (159 %: 2464.8), S·ag 0.384 g.
// A site whose own SLC action lies beyond (3899 years) steps on to it: 100 %,
// S·ag 0.24 g, where the search used to stop at 80 % (2495.4 years, 0.192 g)
// and give a passing mechanism a PGA ratio of 0.8. A capacity met at the
// very last step is reached; a search whose return periods never reach the
// cap ends at 1000 % (2.4 g).
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationPgaEnd,
    ::testing::Values(EndCase{"grid_site_beyond_the_cap", nullptr, 5.0f, 0.384, 2496.0,
                              pga::PgaOutcome::BeyondEnd},
                      EndCase{"reached_at_the_cap_step", nullptr, 0.3839f, 0.384, 2496.0,
                              pga::PgaOutcome::Reached},
                      EndCase{"site_beyond_the_grid_passes_at_its_own_action", BeyondTheGrid, 5.0f,
                              0.24, 3899.0, pga::PgaOutcome::BeyondEnd},
                      EndCase{"site_beyond_the_grid_reached_above_2475_years", BeyondTheGrid,
                              0.2159f, 0.216, 3899.0 * 0.81, pga::PgaOutcome::Reached},
                      EndCase{"no_cap_reached_ends_at_1000_percent", NeverReachingTheCap, 5.0f, 2.4,
                              30.0, pga::PgaOutcome::BeyondEnd}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ActivationPga, SearchReturnPeriodCapIsTheGridsOrTheSitesOwnBeyondIt)
{
    hazard::SiteHazardRecord site;
    const double own[4] = {30, 2475, 2924, std::numeric_limits<double>::quiet_NaN()};
    for (int ls = 0; ls < 4; ++ls)
        site.SetTR(ls, own[ls]);
    EXPECT_EQ(pga::SearchReturnPeriodCap(site, 0), 2475.0f);
    EXPECT_EQ(pga::SearchReturnPeriodCap(site, 1), 2475.0f);
    EXPECT_EQ(pga::SearchReturnPeriodCap(site, 2), 2924.0f);
    EXPECT_EQ(pga::SearchReturnPeriodCap(site, 3), 2475.0f);
}

// What each search of a mechanism says: every one reaches its capacity on
// the fixture (the first test's derivations); with a0* of 10 g and du* of
// 100 m none does before its end; above ground (ψ 2, a0 0.5 g) the SLV
// ground search (qSLV·a0 = 1 g) ends at the cap while the height search
// reaches Se(T1) = 3·ag ≥ qSLV·a0/(ψ·Γ)·qSLD/√1.01 = 0.597015 g at 133 %
// (0.0045 p): the smaller PGA, 0.2394 g, is reached.
TEST(ActivationPga, EachSearchSaysWhetherItReachedItsCapacity)
{
    using pga::PgaOutcome;
    {
        Fixture f;
        PgaContext ctx = f.Context();
        PgaResults out;
        MechanismPga(ctx, Mechanism(0.0f), out);
        for (PgaOutcome o : out.Outcome)
            EXPECT_EQ(o, PgaOutcome::Reached);
        for (PgaOutcome o : out.NlOutcome)
            EXPECT_EQ(o, PgaOutcome::Reached);
    }
    {
        Fixture f;
        PgaContext ctx = f.Context();
        PgaMechanism strong = Mechanism(0.0f);
        strong.A0Star = 98.06f;
        strong.DuStar = strong.DuSlc = 100.0f;
        PgaResults out;
        MechanismPga(ctx, strong, out);
        for (PgaOutcome o : out.Outcome)
            EXPECT_EQ(o, PgaOutcome::BeyondEnd);
        for (PgaOutcome o : out.NlOutcome)
            EXPECT_EQ(o, PgaOutcome::BeyondEnd);
    }
    {
        Fixture f;
        PgaContext ctx = f.Context();
        PgaMechanism high = Mechanism(2.0f);
        high.A0Star = 4.903f;
        PgaResults out;
        MechanismPga(ctx, high, out);
        ExpectClose(out.PgaCapacity[2], 1.2 * 0.15 * 1.33);
        ExpectClose(out.TrCapacity[2], 475 * 1.33 * 1.33);
        EXPECT_EQ(out.Outcome[2], PgaOutcome::Reached);
        float pga = 0, tr = 0;
        PgaOutcome ground = PgaOutcome::NoValue;
        ASSERT_TRUE(pga::PgaLinear(ctx, 1.0f, 0.0f, 3, pga, tr, pga::LinearForm::Check, &ground));
        EXPECT_EQ(ground, PgaOutcome::BeyondEnd);
    }
}

// The plateau of the spectrum shrinks between 40 % and 60 %, so Se(T = 0.4)
// rises, falls and rises again as p grows: a target met at 35 % is missed
// again at 40 % and met again only at 75 %. Stepping must take 35 %, with or
// without the rows kept from earlier searches.
double ShrinkingPlateau(int p)
{
    return (p >= 40 && p < 60) ? 0.2 : 0.5;
}

// A search over kept demands stops where walking them one by one would:
// at the first demand that reaches the target, however the demands rise and
// fall, never for a NaN target.
TEST(ActivationPga, KeptDemandsFindTheFirstStepThatReachesTheTarget)
{
    PgaSteps::DemandSeries series;
    for (float d : {0.10f, 0.50f, 0.30f, 0.70f, 0.70f})
        series.Keep(d);
    struct Case {
        float Target;
        std::size_t First;
    };
    for (const Case c :
         {Case{0.05f, 0}, Case{0.10f, 0}, Case{0.40f, 1}, Case{0.50f, 1}, Case{0.60f, 3},
          Case{0.70f, 3}, Case{0.80f, 5}, Case{std::numeric_limits<float>::quiet_NaN(), 5},
          Case{-std::numeric_limits<float>::infinity(), 0}}) {
        SCOPED_TRACE(c.Target);
        std::size_t walked = 0;
        while (walked < series.Demands.size() && !(series.Demands[walked] >= c.Target))
            ++walked;
        EXPECT_EQ(walked, c.First);
        EXPECT_EQ(series.FirstReaching(c.Target), c.First);
    }
}

// Return periods that rise, fall back, repeat a value and miss one (NaN)
// over the first nine percentages, and far above any cap after them.
double UnevenReturnPeriod(int p)
{
    constexpr double tr[9] = {10, std::numeric_limits<double>::quiet_NaN(), 30, 20, 30, 50, 40, 50,
                              60};
    return p >= 1 && p <= 9 ? tr[p - 1] : 1e6;
}

// The cap of a search that walks over kept rows: the first of the first
// `within` steps whose return period is at least the cap, as a walk one by
// one meets it, however the return periods rise and fall; a missing value
// never reaches it; `within` when none of them does.
TEST(ActivationPga, FirstReturnPeriodReachingTheCap)
{
    Fixture f;
    f.Library.TrOf = UnevenReturnPeriod;
    f.Steps.Begin(f.Seismic.NtcInput);
    for (int p = 1; p <= 9; ++p)
        ASSERT_NE(f.Steps.RowAt(f.Seismic.NtcInput, p, 3), nullptr);
    struct Case {
        float Cap;
        std::size_t Within, First;
    };
    for (const Case c : {Case{5, 9, 0}, Case{10, 9, 0}, Case{25, 9, 2}, Case{30, 9, 2},
                         Case{35, 9, 5}, Case{50, 9, 5}, Case{55, 9, 8}, Case{61, 9, 9},
                         Case{25, 1, 1}, Case{25, 3, 2}, Case{50, 3, 3}, Case{50, 6, 5}}) {
        SCOPED_TRACE(testing::Message() << "cap " << c.Cap << " within " << c.Within);
        EXPECT_EQ(f.Steps.FirstReturnPeriodReaching(3, c.Cap, c.Within), c.First);
    }
}

TEST(ActivationPga, ReusedRowsGiveTheFirstPercentOfPlainStepping)
{
    for (bool reuse : {false, true}) {
        SCOPED_TRACE(reuse);
        Fixture f(reuse);
        f.Library.TcOf = ShrinkingPlateau;
        PgaContext ctx = f.Context();
        float pga = 0, tr = 0;
        // A search up to the cap first, so the reused rows cover 1..229 %.
        ASSERT_TRUE(pga::PgaLinear(ctx, 5.0f, 0.0f, 3, pga, tr));
        // Se(0.4) on the plateau 1.2·2.5·0.0015 p = 0.0045 p; with TC 0.2,
        // 0.0045 p·0.2/0.4 = 0.00225 p. Target 0.156: 35 % (0.1575), where
        // a bisection over 1..1000 % lands in the shrunk stretch and ends at
        // 60 %.
        ASSERT_TRUE(pga::PgaLinear(ctx, 0.156f, 0.4f, 3, pga, tr));
        ExpectClose(pga, 1.2 * 0.15 * 0.35);
    }
}

TEST(ActivationPga, LibraryIsCalledOncePerPercentAndPerRestore)
{
    Fixture plain(false), reused(true);
    PgaContext plainCtx = plain.Context(), reusedCtx = reused.Context();
    PgaResults a, b;
    for (float psi : {0.0f, 0.5f}) {
        MechanismPga(plainCtx, Mechanism(psi), a);
        MechanismPga(reusedCtx, Mechanism(psi), b);
    }
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_EQ(a.PgaCapacity[ls], b.PgaCapacity[ls]);
        EXPECT_EQ(a.TrCapacity[ls], b.TrCapacity[ls]);
    }
    for (int nl = 0; nl < 2; ++nl) {
        EXPECT_EQ(a.NlPgaCapacity[nl], b.NlPgaCapacity[nl]);
        EXPECT_EQ(a.NlTrCapacity[nl], b.NlTrCapacity[nl]);
    }
    EXPECT_EQ(plain.Seismic.NtcInputWork.Hazard, reused.Seismic.NtcInputWork.Hazard);
    // No search of the two mechanisms goes past SLV's return-period cap at
    // 229 %; each of the 16 searches adds at most one restoring call.
    EXPECT_EQ(reused.Steps.Evaluations(), reused.Library.Calls);
    EXPECT_LE(reused.Library.Calls, 229 + 16);
    EXPECT_GT(plain.Library.Calls, 4 * reused.Library.Calls);
}

TEST(ActivationPga, RestoresAnOptimisedPercentageWithoutResettingProbabilities)
{
    Fixture f;
    f.Seismic.NtcInput.Hazard.SetActionPercent(80);
    f.Seismic.NtcInput.Hazard.SetPVR(2, 33.0);
    PgaContext ctx = f.Context();
    float pga = 0, tr = 0;
    ASSERT_TRUE(pga::PgaLinear(ctx, 0.2f, 0.0f, 3, pga, tr));
    const hazard::SiteHazardRecord &work = f.Seismic.NtcInputWork.Hazard;
    EXPECT_EQ(work.ActionPercent(), 80);
    EXPECT_EQ(work.PercentMode(), 0);
    EXPECT_EQ(work.PVR(2), 33.0);
}

TEST(ActivationPga, MissingLibraryReportsEverySearchOnceAndWritesNoCapacity)
{
    Fixture f;
    f.Library.Fail = true;
    PgaContext ctx = f.Context();
    PgaResults out;
    MechanismPga(ctx, Mechanism(0.0f), out);
    // Four linear and two non-linear searches.
    ASSERT_EQ(f.Dialogs.Messages.size(), 6u);
    for (const auto &m : f.Dialogs.Messages) {
        EXPECT_EQ(m.Text, "Impossibile Calcolare PGA");
        EXPECT_EQ(m.Icon, model::MsgIcon::Critical);
    }
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_EQ(out.PgaCapacity[ls], 0.0f);
        EXPECT_TRUE(std::isfinite(out.PgaRatio[ls]));
        // Nothing was found: the zeros are no activation PGA.
        EXPECT_EQ(out.Outcome[ls], pga::PgaOutcome::NoValue);
    }
    for (int nl = 0; nl < 2; ++nl)
        EXPECT_EQ(out.NlOutcome[nl], pga::PgaOutcome::NoValue);
    // The working copy is left at the failing step.
    EXPECT_EQ(f.Seismic.NtcInputWork.Hazard.PercentMode(), 1);
    EXPECT_EQ(f.Seismic.NtcInputWork.Hazard.ActionPercent(), 1);
}

TEST(ActivationPga, ZeroSiteValueEndsTheStageWithOneMessage)
{
    Fixture f;
    f.Seismic.NtcInput.Hazard.SetAg(0, 0.0);
    PgaContext ctx = f.Context();
    PgaResults out;
    MechanismPga(ctx, Mechanism(0.0f), out);
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(out.PgaRatio[0], 0.0f);
    EXPECT_EQ(out.NlPgaCapacity[0], 0.0f); // the stage ended before the non-linear searches
}

TEST(ActivationPga, Eurocode8NonLinearSearchStopsAtTheFirstStepThatReachesTheCapacity)
{
    Fixture f;
    f.Edition = "EC8";
    PgaContext ctx = f.Context();
    float ag = 0;
    pga::PgaOutcome outcome = pga::PgaOutcome::NoValue;
    // SDe = ag·1.2·2.5·0.5/0.6283185·0.01·9.806 = 0.234101·ag [m] reaches
    // 0.03 m at ag 0.128150: the first step at or above it is 0.1285 g.
    ASSERT_TRUE(pga::Ec8NonLinearAg(ctx, Mechanism(0.0f), 0.03f, 1, ag, &outcome));
    EXPECT_NEAR(ag, 0.1285f, 1e-5);
    EXPECT_EQ(outcome, pga::PgaOutcome::Reached);
    // 0.00474 m at ag 0.020248: the steps 0.0200 and 0.0205 are both more
    // than 0.5 % away from it, yet 0.0205 is where the check starts to fail.
    ASSERT_TRUE(pga::Ec8NonLinearAg(ctx, Mechanism(0.0f), 0.00474f, 1, ag));
    EXPECT_NEAR(ag, 0.0205f, 1e-5);
    // With a verdict at height the smaller demand, the floor spectrum
    // 0.06706518·ag·4.386491·0.625/1.113368 = 0.1651411·ag: 0.03 m at
    // 0.181663, step 0.182 g.
    ASSERT_TRUE(pga::Ec8NonLinearAg(ctx, Mechanism(0.5f), 0.03f, 1, ag));
    EXPECT_NEAR(ag, 0.182f, 1e-5);
    // Never within reach: 10001 single-precision additions of 0.0005, a
    // bound below the capacity, not the capacity.
    ASSERT_TRUE(pga::Ec8NonLinearAg(ctx, Mechanism(0.0f), 100.0f, 1, ag, &outcome));
    EXPECT_NEAR(ag, 5.0007f, 5e-5);
    EXPECT_EQ(outcome, pga::PgaOutcome::BeyondEnd);
    EXPECT_FALSE(pga::Ec8NonLinearAg(ctx, Mechanism(0.0f), 0.0f, 1, ag, &outcome));
    EXPECT_EQ(outcome, pga::PgaOutcome::NoValue);
}

TEST(ActivationPga, Eurocode8BranchWritesOnlyTheSlvCapacities)
{
    Fixture f;
    f.Edition = "EC8";
    f.Seismic.NtcActive = 0;
    f.Seismic.Ec8Active = -1;
    f.Seismic.Ec8Input.QSlv = 2.0f;
    f.Seismic.Ec8Input.Gamma = 1.25f;
    f.Seismic.Ec8Input.T1 = 0.3f;
    PgaContext ctx = f.Context();
    PgaResults out;
    MechanismPga(ctx, Mechanism(0.0f), out);
    ExpectClose(out.PgaCapacity[2], 0.1 * 2 / 1.2); // a0·q/S
    EXPECT_NEAR(out.NlPgaCapacity[0], 0.1285f, 1e-5);
    EXPECT_NEAR(out.NlPgaRatio[0], 0.1285f / 0.15f, 1e-4);
    EXPECT_EQ(out.PgaCapacity[0], 0.0f);
    EXPECT_EQ(out.PgaDemand[2], 0.0f);
    EXPECT_EQ(out.NlTrCapacity[0], 0.0f); // no Italian-code site confirmed
    EXPECT_EQ(f.Library.Calls, 0);

    // At height the linear check's Se(T1)·g·ψ·Γ/q ≤ a0* with Se(0.3) = 3·ag:
    // a0·q/(3·0.5·1.25) = 0.106667 g, below the ground's 0.166667 g. The
    // non-linear one at height meets the floor spectrum's 0.1651411·ag first,
    // at 0.182 g (as the search above); without a verdict there the ground's.
    PgaMechanism high = Mechanism(0.5f);
    MechanismPga(ctx, high, out);
    ExpectClose(out.PgaCapacity[2], 0.2 / 1.875);
    EXPECT_NEAR(out.NlPgaCapacity[0], 0.182f, 1e-5);
    high.NlSlvAtHeight = false;
    MechanismPga(ctx, high, out);
    EXPECT_NEAR(out.NlPgaCapacity[0], 0.1285f, 1e-5);

    // With the Italian-code site confirmed as well, the return period of the
    // capacity ag on the site curve (ag on rock): 0.1285 g lies between
    // (50 years, 0.06 g) and (475 years, 0.15 g), so
    // exp(ln 50 + ln(0.1285/0.06)·ln(475/50)/ln(0.15/0.06)) = 324.80 years,
    // not the 207.5 years of 0.1285/S.
    f.Seismic.NtcActive = -1;
    PgaContext both = f.Context();
    MechanismPga(both, Mechanism(0.0f), out);
    EXPECT_NEAR(out.NlPgaCapacity[0], 0.1285f, 1e-5);
    EXPECT_NEAR(out.NlTrCapacity[0], 324.799, 0.01);
}

// The Eurocode 8 input as the windows confirm it, under the edition in
// force: the searches answer the checks that edition makes with it. Linear
// and non-linear SLV capacity ag of the fixture's mechanism (a0 = 0.1 g,
// du* 0.03 m at Ts = 0.2π s) on its SLV set (S 1.2, F0 2.5, TB 0.15, TC 0.5,
// TD 2, T1 0.3 on the plateau: Se(T1) = 3·ag, Γ 1.25, qSLV 2).
struct Ec8InputCase {
    const char *Name;
    const char *Edition;
    float PsiZ;
    float QSld;     // the working set's, which the NTC 2018 SLV check reads
    bool NonLinear; // NlPgaCapacity[0], else PgaCapacity[2]
    double Ag;      // g
};

void PrintTo(const Ec8InputCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ActivationPgaEc8Input : public ::testing::TestWithParam<Ec8InputCase>
{
};

TEST_P(ActivationPgaEc8Input, AnswersTheCheckOfTheEditionInForce)
{
    const Ec8InputCase &c = GetParam();
    Fixture f;
    f.Edition = c.Edition;
    f.Seismic.NtcActive = 0;
    f.Seismic.Ec8Active = -1;
    f.Seismic.Design.QSld = c.QSld;
    PgaContext ctx = f.Context();
    PgaResults out;
    MechanismPga(ctx, Mechanism(c.PsiZ), out);
    if (c.NonLinear) {
        // Steps of 0.0005 g added in single precision.
        EXPECT_NEAR(out.NlPgaCapacity[0], c.Ag, 1e-5);
        EXPECT_NEAR(out.NlPgaRatio[0], c.Ag / 0.15, 1e-4);
    } else {
        ExpectClose(out.PgaCapacity[2], c.Ag);
    }
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    EXPECT_EQ(f.Library.Calls, 0);
}

// Linear, ψ 0.5: ground a0·qSLV/S = 0.166667 g; at height Se(T1) reaches
//   NTC 2008  qSLV·a0/(ψ·Γ) = 0.2/0.625 = 0.32, ag 0.32/3 = 0.106667;
//   NTC 2018  0.32·qSLD/√(1 + 0.0004·5²): qSLD 1.5: 0.48/1.0049876 =
//             0.477618, ag 0.159206; qSLD 1 (the EC8 window alone, which
//             the analysis takes as 1): 0.318412, ag 0.106137.
// Non-linear at ground, SDe at Ts on the TC..TD branch: 2.387324·ag·0.01·
// 9.806 = 0.234101·ag, times η = √(10/13) = 0.877058 under NTC 2018
// (DampingSlv 8 %): 0.205320·ag, du* at 0.146113 g -> step 0.1465 g.
// Non-linear at height:
//   NTC 2018, FloorDispDemand, the larger of (1.1·T1 = 0.33 s < Ts)
//     at Ts, 8 %: spread √(1 + 0.0004·8²) = 1.012719, A = 0.08^-0.5·1.1·η =
//       3.410955, t = (A − 1)·(Ts/0.33 − 1)^1.2 + 1 = 3.135938:
//       (Ts/2π)²·g·2.387324·ψ·Γ·η·spread·A/t = 0.282709·ψ·ag;
//     at 1.09·T1 = 0.327 s, 5 %: spread √1.01, A = 0.05^-0.5·1.1 = 4.919350,
//       t = 1 (0.24 ≤ 0.327 ≤ 0.33): (0.327/2π)²·g·3·ψ·Γ·1.004988·A =
//       0.492410·ψ·ag;
//     ψ 0.3: 0.147723·ag, below the ground's: du* at 0.203083 g -> 0.2035 g
//     (the floor spectrum of the other editions, times η, would give
//     0.3455 g); ψ 0.5: 0.246205·ag, the ground's governs: 0.1465 g;
//   NTC 2008, FloorSpectrumSD: SDe(T1) = 3·ag·(0.3/2π)²·9.806 =
//     0.06706518·ag times (Ts/T1)²·ψ·Γ/√((1 − Ts/T1)² + 0.02·Ts/T1) =
//     4.386491·ψ·1.25/1.113368: 0.330282·ψ·ag; ψ 0.3: 0.0990845·ag, du* at
//     0.302772 g -> 0.303 g.
INSTANTIATE_TEST_SUITE_P(
    Targets, ActivationPgaEc8Input,
    ::testing::Values(
        Ec8InputCase{"ntc18_linear_height_over_qsld_at_5_percent", "NTC18", 0.5f, 1.5f, false,
                     0.48 / std::sqrt(1.01) / 3},
        Ec8InputCase{"ntc18_linear_height_qsld_1", "NTC18", 0.5f, 1.0f, false,
                     0.32 / std::sqrt(1.01) / 3},
        Ec8InputCase{"ntc08_linear_height", "NTC08", 0.5f, 1.5f, false, 0.32 / 3},
        Ec8InputCase{"ntc18_nonlinear_ground_damped", "NTC18", 0.0f, 1.5f, true, 0.1465},
        Ec8InputCase{"ntc18_nonlinear_height_floor_displacement_demand", "NTC18", 0.3f, 1.5f, true,
                     0.2035},
        Ec8InputCase{"ntc18_nonlinear_ground_below_height", "NTC18", 0.5f, 1.5f, true, 0.1465},
        Ec8InputCase{"ntc08_nonlinear_height_floor_spectrum", "NTC08", 0.3f, 1.5f, true, 0.303}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ActivationPga, ReturnPeriodOfPgaOnTheSiteCurve)
{
    pga::HazardCurveState curve;
    curve.HazardCurveTr = {30, 475, 2475};
    curve.HazardCurveAg = {0.05f, 0.15f, 0.3f};
    curve.HazardCurveCount = 2;
    model::ScriptedDialogs dialogs;
    struct Case {
        float Ag;
        double Tr;
    };
    const Case cases[] = {
        {0.025f, 15.0}, // below: proportional to the first point
        {0.05f, 30.0},  // on a point
        {0.15f, 475.0}, // on an inner point (the later interval)
        {0.6f, 4950.0}, // above: proportional to the last point
        // log-log between (0.05, 30) and (0.15, 475):
        // exp(ln 30 + ln 2 · ln(475/30) / ln 3) = 171.3828
        {0.1f, 171.38276},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(pga::ReturnPeriodOfPga(curve, c.Ag, dialogs), c.Tr, c.Tr * 1e-5) << c.Ag;
    EXPECT_TRUE(dialogs.Messages.empty());

    pga::HazardCurveState none;
    EXPECT_EQ(pga::ReturnPeriodOfPga(none, 0.1f, dialogs), 1.0f);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error Sismic Tr");
}

} // namespace
