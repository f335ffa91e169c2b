/*
 * Tests how a site is chosen and then written to a record. FindMunicipalitySite works from name
 * and province, FindCoordinateSite from a position; both fill a SiteChoice whose Location is
 * either on the grid or in one of five island groups. When a position is in neither, the choice
 * may still propose a group, which ChooseIslandGroup accepts only near those islands.
 * FillSiteRecord turns the finished choice into the record's inputs.
 */
#include "hazard/SiteSelection.h"

#include "HazardTestSupport.h"
#include "hazard/SiteFields.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hazard
{
namespace
{

using test::RealLibrary;

// The search returns indices into Municipalities; as "Name Province" texts they make failures
// readable and keep the order of the results under test.
std::vector<std::string> Names(const std::vector<int> &found)
{
    std::vector<std::string> out;
    for (int i : found) {
        const auto &m = RealLibrary().Data().Municipalities[static_cast<std::size_t>(i)];
        out.push_back(m.Name + " " + m.Province);
    }
    return out;
}

TEST(SiteSelection, SearchByNamePrefixIgnoresCaseAndAccents)
{
    const HazardData &data = RealLibrary().Data();
    // The typed text has no accent, yet it is a prefix of both names once case and accents are set
    // aside, so both are expected, in this order.
    EXPECT_EQ(Names(SearchMunicipalities(data, "AGLIE", "")),
              (std::vector<std::string>{"Agliè TO", "Aglientu SS"}));
    EXPECT_EQ(Names(SearchMunicipalities(data, "l'aqu", "")),
              (std::vector<std::string>{"L'Aquila AQ"}));
    // U+2019 is the typographic apostrophe, which has to match the plain one in the stored name.
    EXPECT_EQ(Names(SearchMunicipalities(data, "L\u2019AQUILA", "")),
              (std::vector<std::string>{"L'Aquila AQ"}));
    // Five names occur in two provinces: the province tells them apart.
    EXPECT_EQ(Names(SearchMunicipalities(data, "castro", "")).size() >= 2, true);
    auto castro = Names(SearchMunicipalities(data, "Castro", "le"));
    ASSERT_FALSE(castro.empty());
    EXPECT_EQ(castro.front(), "Castro LE");
    EXPECT_TRUE(SearchMunicipalities(data, "zzzz", "").empty());
    // An empty name matches without restriction, and the fourth argument caps the result at 10.
    EXPECT_EQ(SearchMunicipalities(data, "", "", 10).size(), 10u);
}

TEST(SiteSelection, MunicipalityIsMatchedByNameAndProvince)
{
    SiteChoice a, b;
    ASSERT_EQ(FindMunicipalitySite(RealLibrary(), "Castro", "LE", a), HazardStatus::Ok);
    ASSERT_EQ(FindMunicipalitySite(RealLibrary(), "castro", "bg", b), HazardStatus::Ok);
    EXPECT_NE(a.Location.LatMicro, b.Location.LatMicro);
    EXPECT_EQ(a.Province, "LE");
    SiteChoice none;
    // The name exists, but not in this province: the lookup must fail and not fall back to a
    // Castro elsewhere.
    EXPECT_EQ(FindMunicipalitySite(RealLibrary(), "Castro", "RM", none),
              HazardStatus::UnknownMunicipality);
}

TEST(SiteSelection, IslandMunicipalitiesTakeTheirGroup)
{
    struct Case {
        const char *name, *province;
        int group;
    };
    // Group 0 stands for a site on the grid. The province does not decide the outcome: Ponza and
    // Ventotene share LT but have groups 1 and 2, and in LI Portoferraio is an island site while
    // Piombino is on the grid.
    const Case cases[] = {
        {"Cagliari", "CA", 1},
        {"Sassari", "SS", 1},
        {"Nuoro", "NU", 1},
        {"Oristano", "OR", 1},
        {"Carbonia", "SU", 1},
        {"Portoferraio", "LI", 1},
        {"Isola del Giglio", "GR", 1},
        {"Favignana", "TP", 1},
        {"Pantelleria", "TP", 1},
        {"Lampedusa e Linosa", "AG", 1},
        {"Ponza", "LT", 1},
        {"Ventotene", "LT", 2},
        {"Ustica", "PA", 3},
        {"Isole Tremiti", "FG", 3},
        {"Lipari", "ME", 5},
        {"Santa Marina Salina", "ME", 5},
        {"Ischia", "NA", 0},
        {"Capri", "NA", 0},
        {"Procida", "NA", 0},
        {"Palermo", "PA", 0},
        {"Piombino", "LI", 0},
    };
    for (const auto &c : cases) {
        SiteChoice choice;
        ASSERT_EQ(FindMunicipalitySite(RealLibrary(), c.name, c.province, choice), HazardStatus::Ok)
            << c.name;
        if (c.group > 0) {
            EXPECT_EQ(choice.Location.Kind, fields::KindIsland) << c.name;
            EXPECT_EQ(choice.Location.IslandGroup, c.group) << c.name;
        } else {
            EXPECT_EQ(choice.Location.Kind, fields::KindGrid) << c.name;
        }
    }
}

TEST(SiteSelection, CoordinatesOnIslandsOnTheGridOrRefused)
{
    struct Case {
        double lat, lon;
        HazardStatus status;
        int kind, group;
    };
    const Case cases[] = {
        {41.8927, 12.4837, HazardStatus::Ok, fields::KindGrid, 0},         // Rome
        {40.7414, 13.9413, HazardStatus::Ok, fields::KindGrid, 0},         // Ischia is on the grid
        {38.545, 14.350, HazardStatus::Ok, fields::KindIsland, 4},         // Alicudi
        {38.790, 15.210, HazardStatus::Ok, fields::KindIsland, 5},         // Stromboli
        {42.780, 10.250, HazardStatus::Ok, fields::KindIsland, 1},         // Elba
        {40.000, 9.000, HazardStatus::Ok, fields::KindIsland, 1},          // Sardinia
        {40.797, 13.425, HazardStatus::Ok, fields::KindIsland, 2},         // Ventotene
        {48.8566, 2.3522, HazardStatus::OutsideGrid, fields::KindGrid, 0}, // Paris
        {38.000, 17.800, HazardStatus::OutsideGrid, fields::KindGrid, 0},  // open sea
        {42.150, 9.100, HazardStatus::OutsideGrid, fields::KindGrid, 0},   // Corsica
    };
    for (const auto &c : cases) {
        SiteChoice choice;
        EXPECT_EQ(FindCoordinateSite(RealLibrary(), c.lat, c.lon, choice), c.status)
            << c.lat << " " << c.lon;
        // For a refused position the kind and group in the table are only fillers and are not
        // compared.
        if (c.status != HazardStatus::Ok)
            continue;
        EXPECT_EQ(choice.Location.Kind, c.kind) << c.lat << " " << c.lon;
        EXPECT_EQ(choice.Location.IslandGroup, c.group) << c.lat << " " << c.lon;
    }
    SiteChoice bad;
    // Comparisons with NaN are false, so a range check that only looks for values too small or too
    // large would let it through; it must be refused like a point off the grid.
    EXPECT_EQ(FindCoordinateSite(RealLibrary(), std::nan(""), 12.0, bad),
              HazardStatus::OutsideGrid);
}

TEST(SiteSelection, IslandGroupIsProposedNearTheIslandsAndRefusedFarFromThem)
{
    // West of Alicudi, just beyond its area and far from the grid.
    SiteChoice choice;
    EXPECT_EQ(FindCoordinateSite(RealLibrary(), 38.545, 14.29, choice), HazardStatus::OutsideGrid);
    // The status is a refusal, yet the choice carries the group to propose. The point is 0.06
    // degrees west of the Alicudi position accepted in the test above, roughly 5 km.
    EXPECT_EQ(choice.Location.IslandGroup, 4);
    EXPECT_EQ(ChooseIslandGroup(RealLibrary(), 38.545, 14.29, 4, choice), HazardStatus::Ok);
    EXPECT_EQ(choice.Location.Kind, fields::KindIsland);
    EXPECT_EQ(choice.Location.IslandGroup, 4);
    // Group 5 is a valid number but its islands are too far from this point, so a group chosen by
    // hand is still tested against the position.
    EXPECT_EQ(ChooseIslandGroup(RealLibrary(), 38.545, 14.29, 5, choice),
              HazardStatus::OutsideGrid);
    EXPECT_EQ(ChooseIslandGroup(RealLibrary(), 38.545, 14.29, 1, choice),
              HazardStatus::OutsideGrid);

    // Abroad and in the open sea nothing is proposed or accepted.
    EXPECT_EQ(FindCoordinateSite(RealLibrary(), 48.8566, 2.3522, choice),
              HazardStatus::OutsideGrid);
    // The same choice object serves all these calls, so a group left over from an earlier one
    // would show here; 0 means that nothing is proposed.
    EXPECT_EQ(choice.Location.IslandGroup, 0);
    EXPECT_EQ(FindCoordinateSite(RealLibrary(), 38.0, 17.8, choice), HazardStatus::OutsideGrid);
    EXPECT_EQ(choice.Location.IslandGroup, 0);
    for (int group = 1; group <= 5; ++group)
        EXPECT_EQ(ChooseIslandGroup(RealLibrary(), 48.8566, 2.3522, group, choice),
                  HazardStatus::OutsideGrid);
    // This point lies in Sardinia, where group 1 applies, so the refusal is due to the number 6
    // alone and has its own status.
    EXPECT_EQ(ChooseIslandGroup(RealLibrary(), 40.0, 9.0, 6, choice), HazardStatus::BadIslandGroup);
}

TEST(SiteSelection, FillRecordWritesSiteLifeAndStandardProbabilities)
{
    SiteChoice choice;
    ASSERT_EQ(FindMunicipalitySite(RealLibrary(), "aglie", "to", choice), HazardStatus::Ok);
    hazard::SiteHazardRecord r;
    // Set to other values first, so that the 0 and 100 expected below can only come from
    // FillSiteRecord resetting them.
    r.SetPercentMode(1);
    r.SetActionPercent(40);
    FillSiteRecord(RealLibrary(), choice, 100.0, 1.5, r);
    EXPECT_EQ(r.SiteName(), "Agli\xE8 (TO)"); // Windows-1252
    EXPECT_EQ(r.VN(), 100.0);
    EXPECT_EQ(r.CU(), 1.5);
    // VR is the product of the two inputs: 100 * 1.5 = 150.
    EXPECT_EQ(r.VR(), 150.0);
    EXPECT_EQ(r.PercentMode(), 0);
    EXPECT_EQ(r.ActionPercent(), 100);
    for (int ls = 0; ls < 4; ++ls)
        EXPECT_EQ(r.PVR(ls), StandardPVR[ls]);
    EXPECT_EQ(r.GetInt32(fields::Tag), fields::RecordTag);
    // Coordinates are stored as whole millionths of a degree, 42.0306 being 42030600, so they can
    // be compared exactly.
    EXPECT_EQ(r.GetInt32(fields::LatMicro), choice.Location.LatMicro);
    const std::string text = r.LibraryText();
    EXPECT_FALSE(text.empty());
    // The library text has to stay on one line, so neither half of a line ending may occur in it.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("Tabella 1"), std::string::npos);
}

} // namespace
} // namespace hazard
