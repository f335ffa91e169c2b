/*
 * Turns a municipality name, a pair of coordinates or an island group picked by number into a
 * SiteChoice, and writes a choice into a hazard record. Each of the three finders first requires
 * an installed library, decides between an island group and the grid, and stores the position as
 * whole microdegrees. Island membership comes from a name table for municipalities and from
 * circles and a box for coordinates. A coordinate search that misses the grid may suggest a nearby
 * group, which ChooseIslandGroup can then confirm. FillSiteRecord comes last and does not check
 * the choice again.
 */
#include "hazard/SiteSelection.h"

#include "hazard/SiteFields.h"
#include "model/Format.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hazard
{

namespace
{

// Both strings are compared for plain equality, so a new entry needs its name as FoldSearchText
// returns it and its province in capitals without spaces. No entry has group 4, which is therefore
// reached only through coordinates or ChooseIslandGroup.
struct IslandMunicipality {
    const char *Name; // folded search key
    const char *Province;
    int Group;
};

// Municipalities lying wholly on Tabella 2 islands (Sardinia goes by province).
constexpr IslandMunicipality kIslandMunicipalities[] = {
    {"campo nell'elba", "LI", 1},
    {"capoliveri", "LI", 1},
    {"capraia isola", "LI", 1},
    {"marciana", "LI", 1},
    {"marciana marina", "LI", 1},
    {"porto azzurro", "LI", 1},
    {"portoferraio", "LI", 1},
    {"rio", "LI", 1},
    {"rio marina", "LI", 1},
    {"rio nell'elba", "LI", 1},
    {"isola del giglio", "GR", 1},
    {"favignana", "TP", 1},
    {"pantelleria", "TP", 1},
    {"lampedusa e linosa", "AG", 1},
    {"ponza", "LT", 1},
    {"ventotene", "LT", 2},
    {"ustica", "PA", 3},
    {"isole tremiti", "FG", 3},
    {"lipari", "ME", 5},
    {"leni", "ME", 5},
    {"malfa", "ME", 5},
    {"santa marina salina", "ME", 5},
};

// Sardinian provinces, present and former (Carbonia-Iglesias, Medio
// Campidano, Ogliastra, Olbia-Tempio).
constexpr const char *kSardinia[] = {"CA", "SS", "NU", "OR", "SU", "CI", "VS", "OG", "OT"};

// Island areas: a circle around each island (centre in degrees, radius in
// km) covering its coast, and a box for Sardinia with its small islands.
struct IslandArea {
    double Lat, Lon, RadiusKm;
    int Group;
};
// Order within the table does not matter, because the smallest distance over a group's circles is
// used. Sardinia belongs to group 1 too, but is handled as a box in DistanceToGroupArea.
constexpr IslandArea kIslandAreas[] = {
    // Group 1: Arcipelago Toscano, Egadi, Pantelleria, Lampedusa, Linosa, Ponza, Palmarola,
    // Zannone.
    {42.78, 10.25, 16.0, 1},  // Elba
    {43.04, 9.83, 5.0, 1},    // Capraia
    {43.43, 9.91, 3.0, 1},    // Gorgona
    {42.585, 10.09, 4.0, 1},  // Pianosa
    {42.335, 10.31, 3.5, 1},  // Montecristo
    {42.36, 10.905, 6.0, 1},  // Giglio
    {42.255, 11.10, 3.0, 1},  // Giannutri
    {37.93, 12.32, 6.0, 1},   // Favignana
    {38.01, 12.34, 3.5, 1},   // Levanzo
    {37.97, 12.06, 5.0, 1},   // Marettimo
    {36.79, 11.99, 10.0, 1},  // Pantelleria
    {35.51, 12.58, 7.0, 1},   // Lampedusa
    {35.55, 12.32, 2.0, 1},   // Lampione
    {35.865, 12.86, 3.5, 1},  // Linosa
    {40.90, 12.96, 6.0, 1},   // Ponza
    {40.935, 12.855, 3.0, 1}, // Palmarola
    {40.97, 13.06, 2.5, 1},   // Zannone
    // Group 2: Ventotene, Santo Stefano.
    {40.797, 13.425, 3.0, 2},
    {40.785, 13.457, 1.5, 2},
    // Group 3: Ustica, Tremiti.
    {38.71, 13.18, 5.0, 3},
    {42.12, 15.50, 5.0, 3},
    {42.22, 15.74, 2.0, 3}, // Pianosa of the Tremiti
    // Group 4: Alicudi, Filicudi.
    {38.545, 14.35, 4.0, 4},
    {38.57, 14.56, 5.0, 4},
    // Group 5: Panarea, Stromboli, Lipari, Vulcano, Salina.
    {38.635, 15.07, 4.0, 5},
    {38.79, 15.21, 4.5, 5},
    {38.48, 14.94, 7.0, 5},
    {38.39, 14.96, 5.0, 5},
    {38.56, 14.84, 6.0, 5},
};
// Sardinia with La Maddalena, Asinara, San Pietro, Sant'Antioco and Tavolara;
// its northern edge stays south of Corsica.
constexpr double kSardiniaLatMin = 38.80, kSardiniaLatMax = 41.32;
constexpr double kSardiniaLonMin = 8.05, kSardiniaLonMax = 9.90;

bool IsSardinianProvince(const std::string &province)
{
    for (const char *p : kSardinia)
        if (province == p)
            return true;
    return false;
}

// Only ASCII letters change case, and spaces are dropped, so " ca" becomes "CA". A blank province
// ends up empty, which SearchMunicipalities takes as no filter.
std::string UpperProvince(const std::string &province)
{
    std::string out;
    for (char c : province) {
        if (c == ' ')
            continue;
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

// Distance [m] from the point to the area of an island group, 0 inside it.
double DistanceToGroupArea(double lat, double lon, int group)
{
    // Stays infinite for a group without any area, so such a group fails every distance limit.
    double best = std::numeric_limits<double>::infinity();
    if (group == 1) {
        // Clamping gives the closest point of the box in degrees: 42.0, 9.0 moves to 41.32, 9.0,
        // roughly 76 km away. A point that clamping leaves unchanged is inside.
        const double clat = std::clamp(lat, kSardiniaLatMin, kSardiniaLatMax);
        const double clon = std::clamp(lon, kSardiniaLonMin, kSardiniaLonMax);
        best = (clat == lat && clon == lon) ? 0.0 : GreatCircleDistance(lat, lon, clat, clon);
    }
    for (const auto &a : kIslandAreas) {
        if (a.Group != group)
            continue;
        // Negative inside the circle, hence the floor at 0 below: with a 5 km radius, a point 7 km
        // from the centre gives 2000 m and one 3 km away gives 0.
        const double d = GreatCircleDistance(lat, lon, a.Lat, a.Lon) - a.RadiusKm * 1000.0;
        best = std::min(best, std::max(0.0, d));
    }
    return best;
}

bool InIslandGroupArea(double lat, double lon, int group)
{
    // Exact comparison works here because points inside get a literal 0.0, not a rounded result.
    return DistanceToGroupArea(lat, lon, group) == 0.0;
}

// The island group nearest to a point outside the grid, when its area is
// within kOffshoreMarginKm: coordinates read off a map may fall a little
// outside the areas above. 0 when none is that near.
constexpr double kOffshoreMarginKm = 15.0;

int NearbyIslandGroup(double lat, double lon)
{
    int group = 0;
    // Starting from the margin instead of infinity rules out farther groups without a separate
    // test.
    double best = kOffshoreMarginKm * 1000.0;
    for (int g = 1; g <= 5; ++g) {
        const double d = DistanceToGroupArea(lat, lon, g);
        // A group exactly at the margin still counts, and on a tie the higher group number wins.
        if (d <= best) {
            best = d;
            group = g;
        }
    }
    return group;
}

std::int32_t Micro(double degrees)
{
    // Rounds to nearest, since truncation could lose a unit when the product falls just below a
    // whole number. Even 180 degrees gives 180,000,000, well within 32 bits.
    return static_cast<std::int32_t>(std::lround(degrees * 1e6));
}

std::string CoordinateText(double lat, double lon)
{
    return "Lat " + model::FormatDot(lat, "0.00000") + " Lon " + model::FormatDot(lon, "0.00000");
}

} // namespace

int MunicipalityIslandGroup(const std::string &nameUtf8, const std::string &province)
{
    const std::string prov = UpperProvince(province);
    // The province alone settles Sardinia, so its municipalities need no entries in the table.
    if (IsSardinianProvince(prov))
        return 1;
    const std::string key = FoldSearchText(nameUtf8);
    for (const auto &m : kIslandMunicipalities)
        if (key == m.Name && prov == m.Province)
            return m.Group;
    return 0;
}

int IslandGroupAt(double lat, double lon)
{
    // Groups are tried in ascending order, so the lowest number would win if areas overlapped.
    for (int g = 1; g <= 5; ++g)
        if (InIslandGroupArea(lat, lon, g))
            return g;
    return 0;
}

// Returns indices into data.Municipalities, not copies, so they hold only while that list stays
// unchanged.
std::vector<int> SearchMunicipalities(const HazardData &data, const std::string &prefix,
                                      const std::string &province, std::size_t limit)
{
    const std::string key = FoldSearchText(prefix);
    const std::string prov = UpperProvince(province);
    std::vector<int> found;
    for (std::size_t i = 0; i < data.Municipalities.size(); ++i) {
        const auto &m = data.Municipalities[i];
        if (!prov.empty() && m.Province != prov)
            continue;
        // An empty prefix matches every entry, and a key shorter than the prefix never matches.
        if (m.SearchKey.compare(0, key.size(), key) != 0)
            continue;
        found.push_back(static_cast<int>(i));
    }
    // Sorting comes before the cut to `limit`, so the entries kept are the first in order and not
    // the first found. Equal names are ordered by province.
    std::sort(found.begin(), found.end(), [&](int a, int b) {
        const auto &ma = data.Municipalities[static_cast<std::size_t>(a)];
        const auto &mb = data.Municipalities[static_cast<std::size_t>(b)];
        if (ma.SearchKey != mb.SearchKey)
            return ma.SearchKey < mb.SearchKey;
        return ma.Province < mb.Province;
    });
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

HazardStatus FindMunicipalitySite(const HazardLibrary &library, const std::string &name,
                                  const std::string &province, SiteChoice &choice)
{
    const HazardData &data = library.Data();
    if (!library.Installed())
        return HazardStatus::GridNotInstalled;
    if (!data.MunicipalitiesLoaded)
        return HazardStatus::NoMunicipalityList;
    const std::string key = FoldSearchText(name);
    const std::string prov = UpperProvince(province);
    for (const auto &m : data.Municipalities) {
        // Needs the whole folded name and the province, unlike the prefix search, where the
        // province may be left out.
        if (m.SearchKey != key || m.Province != prov)
            continue;
        SiteChoice c;
        c.Name = m.Name;
        c.Province = m.Province;
        // The name table decides, not the municipality's coordinates, so a reference point outside
        // the island circles does no harm.
        if (int group = MunicipalityIslandGroup(m.Name, m.Province); group > 0) {
            c.Location.Kind = fields::KindIsland;
            c.Location.IslandGroup = group;
        } else {
            c.Location.Kind = fields::KindGrid;
        }
        c.Location.LatMicro = Micro(m.Lat);
        c.Location.LonMicro = Micro(m.Lon);
        // The curve itself is discarded; computing it proves that the location can be evaluated.
        // `choice` is written only after that, so a failure leaves the caller's value untouched.
        SiteCurve curve;
        if (HazardStatus st = library.Curve(c.Location, curve); st != HazardStatus::Ok)
            return st;
        choice = c;
        return HazardStatus::Ok;
    }
    return HazardStatus::UnknownMunicipality;
}

HazardStatus FindCoordinateSite(const HazardLibrary &library, double lat, double lon,
                                SiteChoice &choice)
{
    if (!library.Installed())
        return HazardStatus::GridNotInstalled;
    // From here on the caller's old choice is gone, even when the coordinates are rejected.
    choice = SiteChoice{};
    // Must precede Micro, whose conversion to a 32-bit integer needs finite, bounded input.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90.0 ||
        std::fabs(lon) > 180.0)
        return HazardStatus::OutsideGrid;
    SiteChoice c;
    c.Name = CoordinateText(lat, lon);
    c.Location.LatMicro = Micro(lat);
    c.Location.LonMicro = Micro(lon);
    // Islands are tested before the grid, so a point in an island area takes the group's constant
    // values even if a grid cell also covers it.
    if (int group = IslandGroupAt(lat, lon); group > 0) {
        c.Location.Kind = fields::KindIsland;
        c.Location.IslandGroup = group;
        choice = c;
        return HazardStatus::Ok;
    }
    c.Location.Kind = fields::KindGrid;
    SiteCurve curve;
    HazardStatus st = library.Curve(c.Location, curve);
    // The kind stays KindGrid, so the group is only a suggestion here, 0 when none is near. The
    // choice is handed back along with the failing status, and callers have to check the status
    // before using it.
    if (st == HazardStatus::OutsideGrid)
        c.Location.IslandGroup = NearbyIslandGroup(lat, lon);
    choice = c;
    return st;
}

HazardStatus ChooseIslandGroup(const HazardLibrary &library, double lat, double lon, int group,
                               SiteChoice &choice)
{
    if (!library.Installed())
        return HazardStatus::GridNotInstalled;
    if (group < 1 || group > 5)
        return HazardStatus::BadIslandGroup;
    // Uses the same inclusive margin as NearbyIslandGroup, so a group suggested for these
    // coordinates is accepted here.
    if (!std::isfinite(lat) || !std::isfinite(lon) ||
        DistanceToGroupArea(lat, lon, group) > kOffshoreMarginKm * 1000.0)
        return HazardStatus::OutsideGrid;
    SiteChoice c;
    c.Name = CoordinateText(lat, lon);
    c.Location.Kind = fields::KindIsland;
    c.Location.IslandGroup = group;
    c.Location.LatMicro = Micro(lat);
    c.Location.LonMicro = Micro(lon);
    choice = c;
    return HazardStatus::Ok;
}

void FillSiteRecord(const HazardLibrary &library, const SiteChoice &choice, double vn, double cu,
                    hazard::SiteHazardRecord &record)
{
    std::string name = choice.Name;
    // A municipality reads like "Lipari (ME)"; a choice made from coordinates has no province and
    // keeps its bare text.
    if (!choice.Province.empty())
        name += " (" + choice.Province + ")";
    record.SetSiteName(model::Utf8ToCp1252(name));
    WriteSiteLocation(record, choice.Location);
    record.SetVN(vn);
    record.SetCU(cu);
    // For example, a nominal life of 50 years and a use coefficient of 1.5 give 75 years.
    record.SetVR(vn * cu);
    for (int ls = 0; ls < 4; ++ls)
        record.SetPVR(ls, StandardPVR[static_cast<std::size_t>(ls)]);
    // The percentage applies only in mode 1, so a newly filled record starts with the unscaled
    // action.
    record.SetPercentMode(0);
    record.SetActionPercent(100);

    // The coordinates are rebuilt from the stored integers, so the description shows the position
    // that identifies the site.
    std::string text =
        name + " - " +
        CoordinateText(choice.Location.LatMicro * 1e-6, choice.Location.LonMicro * 1e-6);
    if (choice.Location.Kind == fields::KindIsland) {
        const auto &groups = library.Data().IslandGroups;
        text += " - NTC 2008 Allegato B Tabella 2";
        // Group numbers start at 1 and the list at 0; a number outside the list leaves just the
        // table reference.
        if (choice.Location.IslandGroup >= 1 &&
            choice.Location.IslandGroup <= static_cast<int>(groups.size())) {
            text += ":";
            for (const auto &island :
                 groups[static_cast<std::size_t>(choice.Location.IslandGroup - 1)].Islands)
                text += " " + island;
        }
    } else {
        // Computed again because a SiteChoice does not carry the node numbers. If it fails, the
        // text ends after the coordinates.
        SiteCurve curve;
        if (library.Curve(choice.Location, curve) == HazardStatus::Ok) {
            text += " - NTC 2008 Allegato B Tabella 1, nodi";
            for (std::int32_t id : curve.NodeIds)
                text += " " + std::to_string(id);
        }
    }
    // Converted first, so the field's width limit counts Windows-1252 bytes and cannot split a
    // UTF-8 sequence.
    record.SetLibraryText(model::Utf8ToCp1252(text));
}

} // namespace hazard
