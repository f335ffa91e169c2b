/*
 * Checks the seismic hazard library against its own tables, hand-worked factors and results
 * reached by a second route. Most tests choose a site by municipality or by grid node, write it
 * with VN and CU into a record, and then call Update, which fills the rows of four limit states in
 * place. The site has to be in the record first, because Update otherwise returns NoSite and
 * changes nothing. Scaled actions need PercentMode and ActionPercent set before the call. Tests
 * that load other folders or depend on what a library has kept use libraries of their own, apart
 * from the shared RealLibrary.
 */
#include "hazard/HazardLibrary.h"

#include "HazardTestSupport.h"
#include "hazard/SiteFields.h"
#include "hazard/SiteSelection.h"
#include "model/Format.h"
#include "support/CaseNames.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace hazard
{
namespace
{

using hazard::SiteHazardRecord;
using test::RealLibrary;

// Gives a record with site, VN and CU but not yet updated, so each test calls Update with its own
// soil and topography. The check is an EXPECT because an ASSERT can only be used in a function
// returning void.
hazard::SiteHazardRecord MunicipalityRecord(const char *name, const char *province,
                                            double vn = 50.0, double cu = 1.0)
{
    SiteChoice choice;
    EXPECT_EQ(FindMunicipalitySite(RealLibrary(), name, province, choice), HazardStatus::Ok)
        << name;
    hazard::SiteHazardRecord r;
    FillSiteRecord(RealLibrary(), choice, vn, cu, r);
    return r;
}

// Searches by the node's own coordinates, so the site falls on the node and its table values come
// back without interpolation. The id must be one of the grid's.
hazard::SiteHazardRecord NodeRecord(std::int32_t id, double vn = 50.0, double cu = 1.0)
{
    const GridNode *node = RealLibrary().Data().NodeById(id);
    EXPECT_NE(node, nullptr);
    SiteChoice choice;
    EXPECT_EQ(FindCoordinateSite(RealLibrary(), node->Lat, node->Lon, choice), HazardStatus::Ok);
    hazard::SiteHazardRecord r;
    FillSiteRecord(RealLibrary(), choice, vn, cu, r);
    return r;
}

// VN 50, CU 1: VR 50 years, TR = -50 / ln(1 - PVR) = 30, 50, 475, 975 years
// (rounded), the tabulated periods of indices 0, 1, 6 and 7, so a site on a
// node gets the node's table values.
TEST(HazardUpdate, FourLimitStatesOnANodeForVn50Cu1)
{
    hazard::SiteHazardRecord r = NodeRecord(10304);
    ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
    const GridNode *node = RealLibrary().Data().NodeById(10304);
    const int index[4] = {0, 1, 6, 7};
    const double tr[4] = {30, 50, 475, 975};
    // Probabilities are kept in percent. For 10 the formula gives -50 / ln(0.9) = 474.56, and the
    // record holds the rounded 475, which is why exact comparison works below.
    const double pvr[4] = {81, 63, 10, 5};
    EXPECT_EQ(r.VR(), 50.0);
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_EQ(r.PVR(ls), pvr[ls]);
        EXPECT_EQ(r.TR(ls), tr[ls]);
        EXPECT_EQ(r.Ag(ls), node->Values.Ag[index[ls]]);
        EXPECT_EQ(r.F0(ls), node->Values.F0[index[ls]]);
        EXPECT_EQ(r.TcStar(ls), node->Values.TcStar[index[ls]]);
    }
}

// CU 1.5 gives VR 75 and TR 45, 75, 712, 1462; CU 0.7 gives VR 35 and TR 21,
// 35, 332, 682 (SLO below 30 years takes the values of 30 years).
TEST(HazardUpdate, ReturnPeriodsFollowTheReferencePeriod)
{
    struct Case {
        double cu, vr;
        double tr[4];
    };
    // Rounding comes after the reference period is applied: for CU 2 the second limit state has
    // -100 / ln(0.37) = 100.58, so 101 and not twice the 50 of CU 1.
    const Case cases[] = {{1.5, 75.0, {45, 75, 712, 1462}},
                          {0.7, 35.0, {21, 35, 332, 682}},
                          {2.0, 100.0, {60, 101, 949, 1950}}};
    for (const auto &c : cases) {
        hazard::SiteHazardRecord r = NodeRecord(10304, 50.0, c.cu);
        ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
        // VR is a product such as 50 * 0.7, which need not be exact in binary, whereas the return
        // periods are whole years and can be compared exactly.
        EXPECT_NEAR(r.VR(), c.vr, 1e-12);
        for (int ls = 0; ls < 4; ++ls)
            EXPECT_EQ(r.TR(ls), c.tr[ls]) << c.cu << " " << ls;
    }
    hazard::SiteHazardRecord r = NodeRecord(10304, 50.0, 0.7);
    ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
    // The record still reports TR 21 for this row, while its ag is that of the first tabulated
    // period, 30 years.
    EXPECT_EQ(r.Ag(0), RealLibrary().Data().NodeById(10304)->Values.Ag[0]);
}

// Figures of the data's notes: site values at TR 475 (SLV with VN 50, CU 1).
TEST(HazardUpdate, MunicipalitiesAtTr475)
{
    struct Case {
        const char *name, *province;
        double ag, f0, tc;
    };
    const Case cases[] = {
        {"L'Aquila", "AQ", 0.261, 2.360, 0.350},
        {"Roma", "RM", 0.121, 2.626, 0.295},
        {"Napoli", "NA", 0.168, 2.370, 0.337},
    };
    for (const auto &c : cases) {
        hazard::SiteHazardRecord r = MunicipalityRecord(c.name, c.province);
        ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
        EXPECT_EQ(r.TR(2), 475.0);
        // The expected figures have three decimals, so the tolerance is half a unit of the last
        // one.
        EXPECT_NEAR(r.Ag(2), c.ag, 0.0005) << c.name;
        EXPECT_NEAR(r.F0(2), c.f0, 0.0005) << c.name;
        EXPECT_NEAR(r.TcStar(2), c.tc, 0.0005) << c.name;
    }
}

// S, CC, TB, TC, TD worked out by hand from NTC 2008 Tab. 3.2.V-VI at node
// 10304, SLV: ag 0.2489 g, F0 2.41, Tc* 0.32 s, so F0 ag = 0.599849.
TEST(HazardUpdate, SoilAndTopographyFactors)
{
    struct Case {
        int soil, topo;
        double s, cc, tb, tc;
    };
    // Row B, T2 traced: SS = 1.40 - 0.40 * 0.599849 = 1.16006 and S = 1.2 * SS = 1.39207. CC = 1.1
    // * 0.32^-0.2 = 1.38154, TC = CC * 0.32 = 0.44209 and TB = TC / 3 = 0.14736.
    const Case cases[] = {
        {0, 0, 1.0, 1.0, 0.106666666667, 0.32}, // A, T1
        {1, 1, 1.39207248, 1.38153753733, 0.147364003982,
         0.442092011946}, // B, T2: 1.2 (1.40 - 0.40 x)
        {2, 2, 1.60810872, 1.52928985045, 0.163124250715,
         0.489372752144}, // C, T3: 1.2 (1.70 - 0.60 x)
        {3, 3, 2.1003171, 2.20970869121, 0.235702260396,
         0.707106781187}, // D, T4: 1.4 (2.40 - 1.50 x)
        {4, 0, 1.3401661, 1.81400236538, 0.193493585641, 0.580480756922}, // E, T1: 2.00 - 1.10 x
    };
    for (const auto &c : cases) {
        hazard::SiteHazardRecord r = NodeRecord(10304);
        ASSERT_EQ(RealLibrary().Update(r, c.soil, c.topo), HazardStatus::Ok);
        EXPECT_NEAR(r.S(2), c.s, 1e-9) << c.soil;
        // A row is four adjacent doubles, one for each limit state, so index 2 lies 16 bytes after
        // the start.
        EXPECT_NEAR(r.GetDouble(fields::RowCC + 16), c.cc, 1e-9) << c.soil;
        EXPECT_NEAR(r.TB(2), c.tb, 1e-9) << c.soil;
        EXPECT_NEAR(r.TC(2), c.tc, 1e-9) << c.soil;
        // TD depends on ag alone, 4 * 0.2489 + 1.6 = 2.5956 s, and is the same for each soil.
        EXPECT_NEAR(r.TD(2), 4.0 * 0.2489 + 1.6, 1e-12);
    }
    // Upper bounds of SS at SLO (F0 ag small): B 1.2, C 1.5, D 1.8, E 1.6.
    const double upper[] = {1.0, 1.2, 1.5, 1.8, 1.6};
    for (int soil = 0; soil < 5; ++soil) {
        hazard::SiteHazardRecord r = MunicipalityRecord("Milano", "MI");
        ASSERT_EQ(RealLibrary().Update(r, soil, 0), HazardStatus::Ok);
        // Topography T1 has factor 1, so S is SS itself. With a small F0 ag the formula exceeds
        // its bound, for D 2.40 - 1.50 x is above 1.8 while x is below 0.4, and the bound is what
        // remains.
        EXPECT_NEAR(r.S(0), upper[soil], 1e-12);
    }
}

TEST(HazardUpdate, IslandSiteTakesItsGroupValues)
{
    hazard::SiteHazardRecord r = MunicipalityRecord("Cagliari", "CA");
    ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
    EXPECT_EQ(r.TR(2), 475.0);
    // Exact comparison is possible because the values are those of the island group at a tabulated
    // period, with no interpolation between nodes.
    EXPECT_EQ(r.Ag(2), 0.05);
    EXPECT_EQ(r.F0(2), 2.88);
    EXPECT_EQ(r.TcStar(2), 0.34);
    EXPECT_EQ(r.Ag(0), 0.0186); // TR 30
    EXPECT_EQ(r.GetInt32(fields::SiteKind), fields::KindIsland);
    EXPECT_EQ(r.GetInt32(fields::IslandGroup), 1);
}

TEST(HazardUpdate, RefusesBadCategoriesAndRecordsWithoutASite)
{
    hazard::SiteHazardRecord r = MunicipalityRecord("Roma", "RM");
    const hazard::SiteHazardRecord before = r;
    // Valid soils are 0 to 4 and topographies 0 to 3; the calls try one past each upper end and
    // one below zero. The copy taken before shows that a refused call leaves the record as it was.
    EXPECT_EQ(RealLibrary().Update(r, 5, 0), HazardStatus::BadCategory);
    EXPECT_EQ(RealLibrary().Update(r, -1, 0), HazardStatus::BadCategory);
    EXPECT_EQ(RealLibrary().Update(r, 0, 4), HazardStatus::BadCategory);
    EXPECT_TRUE(r == before);

    // VN and CU are set so that the site is the one thing the record lacks, and NoSite cannot come
    // from another gap.
    hazard::SiteHazardRecord empty;
    empty.SetVN(50.0);
    empty.SetCU(1.0);
    const hazard::SiteHazardRecord emptyBefore = empty;
    EXPECT_EQ(RealLibrary().Update(empty, 0, 0), HazardStatus::NoSite);
    EXPECT_TRUE(empty == emptyBefore);
    EXPECT_FALSE(StatusMessage(HazardStatus::NoSite).empty());
}

TEST(HazardUpdate, InvalidProbabilitiesTakeTheStandardOnes)
{
    hazard::SiteHazardRecord r = MunicipalityRecord("Roma", "RM");
    // Neither 0 nor 100 gives a return period: ln(1 - PVR) is zero for the first and infinite for
    // the second. Both ends are tried, 100 on one limit state and 0 on the other three.
    for (int ls = 0; ls < 4; ++ls)
        r.SetPVR(ls, ls == 1 ? 100.0 : 0.0);
    r.SetVN(0.0); // VR below 35 years is taken as 35
    ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
    EXPECT_EQ(r.VR(), 35.0);
    for (int ls = 0; ls < 4; ++ls)
        EXPECT_EQ(r.PVR(ls), StandardPVR[ls]);
    // -35 / ln(0.9) = 332.2, so this row shows that both replacements, VR 35 and PVR 10, went into
    // the calculation and not just into the record.
    EXPECT_EQ(r.TR(2), 332.0);
}

// The PGA searches step ActionPercent 1, 2, 3 ... and stop on S ag and TR.
struct ScalingCase {
    const char *name, *province;
    // Soils 0 to 4 stand for A to E, topographies 0 to 3 for T1 to T4.
    int soil, topo;
    double cu;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScalingCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ScalingCase &c, std::ostream *os)
{
    *os << c.name << " soil " << c.soil << " topo " << c.topo << " CU " << c.cu;
}

class HazardScaling : public ::testing::TestWithParam<ScalingCase>
{
};

TEST_P(HazardScaling, SAgAndTrNeverDecreaseAndHundredIsStandard)
{
    const ScalingCase &c = GetParam();
    hazard::SiteHazardRecord standard = MunicipalityRecord(c.name, c.province, 50.0, c.cu);
    ASSERT_EQ(RealLibrary().Update(standard, c.soil, c.topo), HazardStatus::Ok);

    // The same record goes through all the steps, so each Update starts from rows the previous
    // step has overwritten. The result must depend on the site and the percentage, not on those
    // leftovers.
    hazard::SiteHazardRecord r = standard;
    r.SetPercentMode(1);
    // Starting bounds that the first step can meet: S ag and TR rise from 0, PVR falls from 100.
    double prevSag[4] = {0, 0, 0, 0}, prevTr[4] = {0, 0, 0, 0}, prevPvr[4] = {100, 100, 100, 100};
    for (int p = 1; p <= 1000; ++p) {
        r.SetActionPercent(p);
        ASSERT_EQ(RealLibrary().Update(r, c.soil, c.topo), HazardStatus::Ok);
        for (int ls = 0; ls < 4; ++ls) {
            double sag = r.S(ls) * r.Ag(ls);
            // S falls as ag grows, so the plain product could dip. On subsoil D with F0 held
            // fixed, x (2.40 - 1.50 x) is 0.96 at x = 0.8 but 0.945 at x = 0.9. A search that
            // steps upwards would then stop at the wrong step. Equal values are allowed, and the
            // small factor absorbs rounding.
            EXPECT_GE(sag, prevSag[ls] * (1.0 - 1e-13))
                << c.name << " soil " << c.soil << " ls " << ls << " p " << p;
            // Unlike S ag, TR has to grow strictly at each step, even where S ag stands still.
            EXPECT_GT(r.TR(ls), prevTr[ls])
                << c.name << " soil " << c.soil << " ls " << ls << " p " << p;
            EXPECT_NEAR(r.Ag(ls), standard.Ag(ls) * p / 100.0, 1e-15);
            // A rarer action has a smaller probability in the same reference period.
            EXPECT_LE(r.PVR(ls), prevPvr[ls]);
            EXPECT_GT(r.PVR(ls), 0.0);
            prevPvr[ls] = r.PVR(ls);
            prevSag[ls] = sag;
            prevTr[ls] = r.TR(ls);
        }
        // At 100 % the scaled route must return the standard values exactly, not merely close
        // ones.
        if (p == 100) {
            for (int ls = 0; ls < 4; ++ls) {
                EXPECT_EQ(r.TR(ls), standard.TR(ls));
                EXPECT_EQ(r.Ag(ls), standard.Ag(ls));
                EXPECT_EQ(r.F0(ls), standard.F0(ls));
                EXPECT_EQ(r.S(ls), standard.S(ls));
                EXPECT_EQ(r.TC(ls), standard.TC(ls));
                EXPECT_EQ(r.PVR(ls), standard.PVR(ls));
            }
        }
    }
    // Restoring call of the searches: PercentMode 0 with the standard PVR.
    r.SetPercentMode(0);
    r.SetActionPercent(100);
    // The scaled steps wrote their own probabilities into the record, and with PercentMode 0
    // Update reads PVR as input. Without this reset the return periods would follow the 1000 %
    // step instead of the standard ones.
    for (int ls = 0; ls < 4; ++ls)
        r.SetPVR(ls, StandardPVR[ls]);
    ASSERT_EQ(RealLibrary().Update(r, c.soil, c.topo), HazardStatus::Ok);
    EXPECT_TRUE(r == standard);
}

// Between them the cases use each of the five soils and four topographies, an island site and
// reference periods from 35 to 100 years.
INSTANTIATE_TEST_SUITE_P(Sites, HazardScaling,
                         ::testing::Values(ScalingCase{"L'Aquila", "AQ", 3, 3,
                                                       2.0}, // subsoil D past its dip
                                           ScalingCase{"L'Aquila", "AQ", 1, 0, 1.0},
                                           ScalingCase{"Messina", "ME", 3, 0, 1.5},
                                           ScalingCase{"Milano", "MI", 4, 1, 0.7},
                                           ScalingCase{"Cagliari", "CA", 2, 2, 1.0},
                                           ScalingCase{"Roma", "RM", 0, 0, 1.0}),
                         testsupport::PrintedName());

// The library keeps each site's standard action for the scaled ones: asked
// in turn for more sites than it keeps and for two reference periods, every
// scaled record is the one a library that never saw another site gives.
TEST(HazardUpdate, ScaledActionsOfManySitesAndPeriodsMatchAFreshLibrary)
{
    const std::vector<GridNode> &nodes = RealLibrary().Data().Nodes;
    std::vector<hazard::SiteHazardRecord> sites;
    // The stride spreads the sites over the grid. With 10751 nodes the largest index is 19 * 523 =
    // 9937, so it never wraps and the twenty nodes are distinct. VN and CU vary with k to mix the
    // reference periods.
    for (std::size_t k = 0; k < 20; ++k)
        sites.push_back(NodeRecord(nodes[(k * 523) % nodes.size()].Id, k % 2 == 0 ? 50.0 : 100.0,
                                   k % 3 == 0 ? 1.5 : 1.0));
    HazardLibrary shared;
    ASSERT_EQ(shared.Load(VELTORA_HAZARD_SOURCE_DIR), HazardStatus::Ok);
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < sites.size(); ++k) {
            // A new library for each site and round has kept nothing of the others. The three
            // percentages share it, so they also use what it keeps of this one site.
            HazardLibrary fresh;
            ASSERT_EQ(fresh.Load(VELTORA_HAZARD_SOURCE_DIR), HazardStatus::Ok);
            for (int percent : {37, 100, 180}) {
                SCOPED_TRACE("site " + std::to_string(k) + " round " + std::to_string(round) +
                             " at " + std::to_string(percent) + " %");
                hazard::SiteHazardRecord a = sites[k];
                // The second round asks for the same sites with the other VN. An action kept by
                // site alone, without its reference period, would give wrong rows here.
                if (round == 1)
                    a.SetVN(a.VN() == 50.0 ? 100.0 : 50.0);
                a.SetPercentMode(1);
                a.SetActionPercent(percent);
                // Copied before the calls, because Update writes its results into the record it is
                // given.
                hazard::SiteHazardRecord b = a;
                ASSERT_EQ(shared.Update(a, 2, 0), HazardStatus::Ok);
                ASSERT_EQ(fresh.Update(b, 2, 0), HazardStatus::Ok);
                EXPECT_TRUE(a == b);
            }
        }
}

// The activation-PGA searches take a scaled action one limit state at a
// time: for random sites (grid nodes, points between them, an island), soils,
// topographies, reference periods and percentages, each row is bit for bit
// what Update writes into the record.
TEST(HazardScaledSteps, EveryRowIsTheOneUpdateWrites)
{
    const std::vector<GridNode> &nodes = RealLibrary().Data().Nodes;
    // A fixed seed repeats the same sites and percentages on each run with the same standard
    // library, so a failure can be reproduced.
    std::srand(29);
    const auto random = [](int n) { return std::rand() % n; };
    // The named sites add an island, a long reference period (75 * 1.5 = 112.5 years) and one of
    // 10 * 0.7 = 7 years, which is raised to the minimum of 35.
    std::vector<hazard::SiteHazardRecord> sites = {MunicipalityRecord("Cagliari", "CA"),
                                                   MunicipalityRecord("L'Aquila", "AQ", 75.0, 1.5),
                                                   MunicipalityRecord("Milano", "MI", 10.0, 0.7)};
    for (int k = 0; k < 12; ++k)
        sites.push_back(
            NodeRecord(nodes[static_cast<std::size_t>(random(static_cast<int>(nodes.size())))].Id,
                       k % 2 == 0 ? 50.0 : 100.0, k % 3 == 0 ? 2.0 : 1.0));
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    int compared = 0;
    for (const hazard::SiteHazardRecord &site : sites) {
        const int soil = random(5), topo = random(4);
        HazardLibrary::ScaledSteps steps;
        // Prepare is called once for a site, soil and topography; At then gives one limit state
        // for one percentage, while Update computes the four rows anew for each percentage.
        ASSERT_EQ(steps.Prepare(RealLibrary(), site, soil, topo), HazardStatus::Ok);
        // The fixed percentages are the ends of the searched range and the steps around 100, where
        // scaled and standard action meet; the random ones lie between 1 and 1000.
        std::vector<int> percents = {1, 2, 99, 100, 101, 1000};
        for (int n = 0; n < 30; ++n)
            percents.push_back(1 + random(1000));
        for (int percent : percents) {
            hazard::SiteHazardRecord record = site;
            record.SetPercentMode(1);
            record.SetActionPercent(percent);
            ASSERT_EQ(RealLibrary().Update(record, soil, topo), HazardStatus::Ok);
            for (int ls = 0; ls < 4; ++ls) {
                SCOPED_TRACE(testing::Message() << "soil " << soil << " topo " << topo << " at "
                                                << percent << " %, limit state " << ls);
                const HazardLibrary::StepState row = steps.At(percent, ls);
                EXPECT_EQ(bits(row.TR), bits(record.TR(ls)));
                EXPECT_EQ(bits(row.Ag), bits(record.Ag(ls)));
                EXPECT_EQ(bits(row.F0), bits(record.F0(ls)));
                EXPECT_EQ(bits(row.S), bits(record.S(ls)));
                EXPECT_EQ(bits(row.TB), bits(record.TB(ls)));
                EXPECT_EQ(bits(row.TC), bits(record.TC(ls)));
                EXPECT_EQ(bits(row.TD), bits(record.TD(ls)));
                ++compared;
            }
        }
    }
    // 3 named and 12 random sites, 6 fixed and 30 random percentages, 4 limit states: 2160 rows.
    // The count fails if a loop runs short and leaves rows uncompared.
    EXPECT_EQ(compared, 15 * 36 * 4);
}

// A record the library cannot step is refused with Update's own status.
TEST(HazardScaledSteps, RefusesWhatUpdateRefuses)
{
    hazard::SiteHazardRecord roma = MunicipalityRecord("Roma", "RM");
    hazard::SiteHazardRecord empty;
    empty.SetVN(50.0);
    empty.SetCU(1.0);
    HazardLibrary notLoaded;
    struct Case {
        // The cases hold references, so the libraries and records have to outlive the loop; they
        // are locals of the test or the shared library.
        const HazardLibrary &Library;
        const hazard::SiteHazardRecord &Record;
        int Soil, Topo;
        HazardStatus Status;
    };
    for (const Case &c : {Case{RealLibrary(), roma, 5, 0, HazardStatus::BadCategory},
                          Case{RealLibrary(), roma, 0, 4, HazardStatus::BadCategory},
                          Case{RealLibrary(), empty, 0, 0, HazardStatus::NoSite},
                          Case{notLoaded, roma, 0, 0, HazardStatus::GridNotInstalled}}) {
        HazardLibrary::ScaledSteps steps;
        EXPECT_EQ(steps.Prepare(c.Library, c.Record, c.Soil, c.Topo), c.Status);
        // The case's record is const, so Update gets a copy, set to a scaled action to make the
        // same request as the steps.
        hazard::SiteHazardRecord record = c.Record;
        record.SetPercentMode(1);
        record.SetActionPercent(50);
        EXPECT_EQ(c.Library.Update(record, c.Soil, c.Topo), c.Status);
        // Nothing prepared: no values.
        EXPECT_EQ(steps.At(50, 2).Ag, 0.0);
    }
}

// Below 100 % a scaled action stays below the standard one and above it it
// goes beyond, including past the 2475-year end of the table.
TEST(HazardUpdate, ScaledActionBracketsTheStandardOne)
{
    hazard::SiteHazardRecord standard = MunicipalityRecord("Napoli", "NA");
    ASSERT_EQ(RealLibrary().Update(standard, 1, 0), HazardStatus::Ok);
    hazard::SiteHazardRecord r = standard;
    r.SetPercentMode(1);
    r.SetActionPercent(50);
    ASSERT_EQ(RealLibrary().Update(r, 1, 0), HazardStatus::Ok);
    EXPECT_LT(r.TR(2), standard.TR(2));
    EXPECT_GT(r.PVR(2), standard.PVR(2));
    // A tolerance of zero asks for exactly 0.5, which is 50 / 100.
    EXPECT_NEAR(r.GetDouble(fields::ActionFactor), 0.5, 0.0);
    r.SetActionPercent(400);
    ASSERT_EQ(RealLibrary().Update(r, 1, 0), HazardStatus::Ok);
    // Four times the standard ag of Napoli lies beyond the last tabulated period, and TR must go
    // on growing there instead of stopping at 2475.
    EXPECT_GT(r.TR(2), 2475.0);
    EXPECT_LT(r.PVR(2), standard.PVR(2));
    // Zero percent is accepted and means no action: ag and TR both become 0, not the values of the
    // shortest tabulated period.
    r.SetActionPercent(0);
    ASSERT_EQ(RealLibrary().Update(r, 1, 0), HazardStatus::Ok);
    EXPECT_EQ(r.Ag(2), 0.0);
    EXPECT_EQ(r.TR(2), 0.0);
}

// The project file writes the record's 64-bit floats with five decimals (one
// Tc* with six) and its integers and texts exactly; a record reopened that way
// must give exactly the same recomputation.
hazard::SiteHazardRecord SaveAndReopen(const hazard::SiteHazardRecord &in)
{
    hazard::SiteHazardRecord out = in;
    // Prints the value and reads it back, so 0.2489123 with five decimals returns as 0.24891. It
    // reads from the original record and not from the copy, so a second call on an offset replaces
    // the first.
    auto rewrite = [&](std::size_t offset, const char *pattern) {
        std::string text = model::FormatDot(in.GetDouble(offset), pattern);
        out.SetDouble(offset, std::strtod(text.c_str(), nullptr));
    };
    for (std::size_t off : {264, 272, 280, 296})
        rewrite(off, "0.00000");
    // The one double here written with four decimals; its neighbours have five.
    rewrite(288, "0.0000");
    for (std::size_t off = 344; off <= 552; off += 8)
        rewrite(off, "0.00000");
    for (std::size_t off = 588; off < 908; off += 8)
        rewrite(off, "0.00000");
    // This offset lies in the range just rewritten (588 + 17 * 8 = 724). The call has to come
    // after that loop, which would otherwise cut the value back to five decimals.
    rewrite(724, "0.000000");
    for (std::size_t off = 3000; off < 3776; off += 8)
        rewrite(off, "0.00000");
    rewrite(2992, "0.00000");
    rewrite(2956, "0.00000");
    return out;
}

TEST(HazardUpdate, RecomputationSurvivesSaveAndReopen)
{
    struct Case {
        const char *name, *province;
        int soil, topo, percentMode, percent;
    };
    // The Roma case is scaled, so its TR and PVR are not the standard figures when they are
    // rounded and read back. CU 0.7 also puts the first limit state of the unscaled cases at 21
    // years, below the table.
    const Case cases[] = {{"L'Aquila", "AQ", 2, 1, 0, 100},
                          {"Cagliari", "CA", 3, 0, 0, 100},
                          {"Roma", "RM", 1, 2, 1, 85}};
    for (const auto &c : cases) {
        hazard::SiteHazardRecord r = MunicipalityRecord(c.name, c.province, 50.0, 0.7);
        r.SetPercentMode(c.percentMode);
        r.SetActionPercent(c.percent);
        ASSERT_EQ(RealLibrary().Update(r, c.soil, c.topo), HazardStatus::Ok);
        hazard::SiteHazardRecord reopened = SaveAndReopen(r);
        ASSERT_EQ(RealLibrary().Update(reopened, c.soil, c.topo), HazardStatus::Ok);
        for (int ls = 0; ls < 4; ++ls) {
            // Exact comparison is deliberate: what Update reads from the record must not lose
            // anything that matters when it is rounded to the written decimals.
            EXPECT_EQ(reopened.TR(ls), r.TR(ls)) << c.name;
            EXPECT_EQ(reopened.Ag(ls), r.Ag(ls)) << c.name;
            EXPECT_EQ(reopened.F0(ls), r.F0(ls)) << c.name;
            EXPECT_EQ(reopened.TcStar(ls), r.TcStar(ls)) << c.name;
            EXPECT_EQ(reopened.S(ls), r.S(ls)) << c.name;
            EXPECT_EQ(reopened.TC(ls), r.TC(ls)) << c.name;
        }
        EXPECT_EQ(reopened.SiteName(), r.SiteName());
    }
}

TEST(HazardConvertOld, CopiesTheNamedFieldsAndLocatesTheSite)
{
    hazard::LegacySiteRecord legacy;
    legacy.SetSiteName("Roma");
    legacy.SetDouble(260, 12.4837); // longitude and latitude of an older library
    legacy.SetDouble(268, 41.8927);
    legacy.SetVN(50.0);
    legacy.SetCU(1.5);
    legacy.SetVR(75.0);
    const double tr[4] = {45, 75, 712, 1462};
    for (int ls = 0; ls < 4; ++ls) {
        legacy.SetPVR(ls, StandardPVR[ls]);
        legacy.SetTR(ls, tr[ls]);
        // These placeholder accelerations tell copied rows from recomputed ones: they must appear
        // after the conversion and give way to the site's values after Update.
        legacy.SetAg(ls, 0.01 * (ls + 1));
        legacy.SetF0(ls, 2.5);
        legacy.SetTcStar(ls, 0.3);
        legacy.SetTD(ls, 1.7);
    }
    // The new record holds this value four bytes further on, at 344, where it is checked below.
    legacy.SetDouble(340, 0.123);
    hazard::SiteHazardRecord r;
    // Filling the record with a pattern shows whether the conversion sets it whole. S, PercentMode
    // and byte 3775 have no source value here and must read zero, not leftovers of 0x55.
    r.Bytes.fill(0x55);
    _HazardSite_ConvertOld(r, legacy);
    EXPECT_EQ(r.SiteName(), "Roma");
    EXPECT_EQ(r.VN(), 50.0);
    EXPECT_EQ(r.CU(), 1.5);
    EXPECT_EQ(r.VR(), 75.0);
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_EQ(r.PVR(ls), StandardPVR[ls]);
        EXPECT_EQ(r.TR(ls), tr[ls]);
        EXPECT_EQ(r.Ag(ls), 0.01 * (ls + 1));
        EXPECT_EQ(r.TD(ls), 1.7);
        EXPECT_EQ(r.S(ls), 0.0);
    }
    EXPECT_EQ(r.GetDouble(344), 0.123);
    EXPECT_EQ(r.PercentMode(), 0);
    EXPECT_EQ(r.Bytes[3775], 0);
    // The converted record must be ready for Update as it is, with its site located from the old
    // coordinates.
    ASSERT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::Ok);
    // The same as a site chosen now at those coordinates.
    SiteChoice choice;
    ASSERT_EQ(FindCoordinateSite(RealLibrary(), 41.8927, 12.4837, choice), HazardStatus::Ok);
    hazard::SiteHazardRecord fresh;
    FillSiteRecord(RealLibrary(), choice, 50.0, 1.5, fresh);
    ASSERT_EQ(RealLibrary().Update(fresh, 0, 0), HazardStatus::Ok);
    for (int ls = 0; ls < 4; ++ls) {
        // VN 50 and CU 1.5 lead to the same return periods the old record held, so the
        // recomputation confirms them while ag and TC come from the grid.
        EXPECT_EQ(r.TR(ls), tr[ls]);
        EXPECT_EQ(r.Ag(ls), fresh.Ag(ls));
        EXPECT_EQ(r.TC(ls), fresh.TC(ls));
    }
}

TEST(HazardConvertOld, DefaultsWithoutASiteKeepTheirRows)
{
    // A record of defaults, with periods and probabilities but neither a name nor coordinates.
    // Converting it works; recomputing it is refused and must leave the converted rows untouched.
    hazard::LegacySiteRecord legacy;
    legacy.SetVN(50.0);
    legacy.SetCU(1.5);
    legacy.SetVR(75.0);
    for (int ls = 0; ls < 4; ++ls)
        legacy.SetPVR(ls, StandardPVR[ls]);
    hazard::SiteHazardRecord r;
    _HazardSite_ConvertOld(r, legacy);
    const hazard::SiteHazardRecord converted = r;
    EXPECT_EQ(RealLibrary().Update(r, 0, 0), HazardStatus::NoSite);
    EXPECT_TRUE(r == converted);
    EXPECT_EQ(r.PVR(3), 5.0);
}

// A converted record without S, TB and TC gets those the recomputation would
// give from the same ag, F0 and Tc*, for every subsoil and topography.
class HazardCompleteRows : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(HazardCompleteRows, MatchTheRecomputation)
{
    const auto [soil, topo] = GetParam();
    hazard::SiteHazardRecord full = MunicipalityRecord("L'Aquila", "AQ", 50.0, 1.5);
    ASSERT_EQ(RealLibrary().Update(full, soil, topo), HazardStatus::Ok);
    // Gets ag, F0 and Tc* and nothing else, not even a site, since the completion works from these
    // rows without a library.
    hazard::SiteHazardRecord bare;
    for (int ls = 0; ls < 4; ++ls) {
        bare.SetAg(ls, full.Ag(ls));
        bare.SetF0(ls, full.F0(ls));
        bare.SetTcStar(ls, full.TcStar(ls));
    }
    ASSERT_TRUE(CompleteSpectralRows(bare, soil, topo));
    for (int ls = 0; ls < 4; ++ls) {
        // The comparison allows a few units in the last place, because the two routes may round
        // differently.
        EXPECT_DOUBLE_EQ(bare.S(ls), full.S(ls)) << ls;
        EXPECT_DOUBLE_EQ(bare.TB(ls), full.TB(ls)) << ls;
        EXPECT_DOUBLE_EQ(bare.TC(ls), full.TC(ls)) << ls;
        EXPECT_DOUBLE_EQ(bare.TD(ls), full.TD(ls)) << ls;
        EXPECT_DOUBLE_EQ(bare.GetDouble(fields::RowCC + 8 * ls),
                         full.GetDouble(fields::RowCC + 8 * ls));
    }
}

// Each soil and each topography appears at least once, not every combination of the two.
INSTANTIATE_TEST_SUITE_P(SoilAndTopography, HazardCompleteRows,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2},
                                           std::pair{3, 3}, std::pair{4, 0}),
                         [](const auto &info) {
                             // Test names may hold letters, digits and underscores, so the pair is
                             // spelled out, as in soil1_topography1.
                             return "soil" + std::to_string(info.param.first) + "_topography" +
                                    std::to_string(info.param.second);
                         });

TEST(HazardCompleteRowsOnly, LeavesRowsThatHaveValuesOrLackAg)
{
    // Four equal rows are changed one by one: row 0 stays bare, row 1 has an S, row 2 a TD, and
    // row 3 no acceleration.
    hazard::SiteHazardRecord r;
    for (int ls = 0; ls < 4; ++ls) {
        r.SetAg(ls, 0.1);
        r.SetF0(ls, 2.5);
        r.SetTcStar(ls, 0.3);
    }
    r.SetTD(2, 2.2); // a TD of the file stays
    r.SetS(1, 1.3);  // a row with values stays as it is
    r.SetAg(3, 0.0); // no action, nothing to derive
    const hazard::SiteHazardRecord before = r;
    // The refused calls have to come first, since the successful one fills rows and the comparison
    // with the copy would no longer hold.
    EXPECT_FALSE(CompleteSpectralRows(r, 5, 0));
    EXPECT_FALSE(CompleteSpectralRows(r, 0, -1));
    EXPECT_TRUE(r == before);
    ASSERT_TRUE(CompleteSpectralRows(r, 1, 1)); // B, T2: SS 1.2 (1.4 - 0.4 * 0.25 capped), ST 1.2
    EXPECT_DOUBLE_EQ(r.S(0), 1.2 * 1.2);
    // For soil B, CC = 1.1 * 0.3^-0.2 = 1.3995, so TC = 0.4198 s and TB a third of it, 0.1399 s.
    EXPECT_NEAR(r.TC(0), 1.1 * std::pow(0.3, -0.2) * 0.3, 1e-12);
    EXPECT_NEAR(r.TB(0), r.TC(0) / 3.0, 1e-12);
    EXPECT_NEAR(r.TD(0), 4.0 * 0.1 + 1.6, 1e-12);
    EXPECT_EQ(r.TD(2), 2.2);
    EXPECT_EQ(r.S(1), 1.3);
    // A row that has an S is skipped as a whole and not completed field by field, so its TB stays
    // 0.
    EXPECT_EQ(r.TB(1), 0.0);
    EXPECT_EQ(r.S(3), 0.0);
    EXPECT_EQ(r.TD(3), 0.0);
}

TEST(HazardData, MissingFilesLeaveTheGridNotInstalled)
{
    HazardLibrary library;
    EXPECT_EQ(library.Load("/nonexistent/hazard"), HazardStatus::GridNotInstalled);
    EXPECT_FALSE(library.Installed());
    EXPECT_NE(library.LoadError().find("ntc08_grid.csv"), std::string::npos);
    // The record is made with the installed library and has a valid site, so the refusal below can
    // only come from the library that failed to load.
    hazard::SiteHazardRecord r = MunicipalityRecord("Roma", "RM");
    const hazard::SiteHazardRecord before = r;
    EXPECT_EQ(library.Update(r, 0, 0), HazardStatus::GridNotInstalled);
    EXPECT_TRUE(r == before);
    SiteChoice choice;
    EXPECT_EQ(FindMunicipalitySite(library, "Roma", "RM", choice), HazardStatus::GridNotInstalled);
    EXPECT_EQ(FindCoordinateSite(library, 41.9, 12.5, choice), HazardStatus::GridNotInstalled);
    EXPECT_NE(StatusMessage(HazardStatus::GridNotInstalled).find("non è installata"),
              std::string::npos);
}

TEST(HazardData, GridWithoutMunicipalitiesStillTakesCoordinates)
{
    namespace fs = std::filesystem;
    const testsupport::TestFolder folder("veltora_hazard_nocomuni_");
    const fs::path &dir = folder.Path();
    fs::copy_file(fs::path(VELTORA_HAZARD_SOURCE_DIR) / "ntc08_grid.csv", dir / "ntc08_grid.csv");
    fs::copy_file(fs::path(VELTORA_HAZARD_SOURCE_DIR) / "ntc08_islands.csv",
                  dir / "ntc08_islands.csv");
    HazardLibrary library;
    // Load succeeds without the municipality list. Searching by name then has a status of its own,
    // while coordinates need the grid alone.
    EXPECT_EQ(library.Load(dir.string()), HazardStatus::Ok);
    SiteChoice choice;
    EXPECT_EQ(FindMunicipalitySite(library, "Roma", "RM", choice),
              HazardStatus::NoMunicipalityList);
    EXPECT_EQ(FindCoordinateSite(library, 41.8927, 12.4837, choice), HazardStatus::Ok);

    // A damaged grid line: the grid is refused as a whole.
    {
        // The stream appends to the good grid, and the inner scope closes it, so the added line is
        // written out before the next Load.
        std::ofstream out(dir / "ntc08_grid.csv", std::ios::app);
        // Four fields where a grid line has thirty.
        out << "99999,12.0,42.0,0.1\n";
    }
    // The same library had loaded the good grid before. A failed reload must drop that grid too,
    // so Installed turns false instead of the old data staying in use.
    EXPECT_EQ(library.Load(dir.string()), HazardStatus::GridNotInstalled);
    EXPECT_FALSE(library.Installed());
}

} // namespace
} // namespace hazard

namespace hazard
{
namespace
{

// Without an explicit installation the program's calls load the data from
// "Data/hazard" beside the running program.
TEST(HazardData, DefaultFolderIsBesideTheProgram)
{
    namespace fs = std::filesystem;
    // Both paths are brought to canonical form, so links or dot segments in one of them do not
    // matter; the weak form also accepts a path that does not exist.
    EXPECT_EQ(fs::weakly_canonical(DefaultHazardDataFolder()),
              fs::weakly_canonical(fs::path(VELTORA_BIN_DIR) / "Data" / "hazard"));
    // No Load is called here: the program's library has to find its data by itself, so the data
    // folder must stand beside the test program.
    EXPECT_TRUE(ProgramLibrary().Installed());
}

} // namespace
} // namespace hazard
