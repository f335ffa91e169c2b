#pragma once
// Choosing a site: the core behind the site dialog. A site is found from a
// municipality (name and province) or from coordinates, then written into a
// site record together with the nominal life and the use coefficient.
//
// Islands (NTC 2008 Allegato B, Tabella 2) take their group's constant values
// and are never interpolated on the grid:
//  - a municipality on one of the islands (every Sardinian province, the
//    municipalities of Elba, Capraia, Giglio, the Egadi, Pantelleria,
//    Lampedusa e Linosa, Ponza, Ventotene, Ustica, the Tremiti and the
//    Aeolian islands) takes its group;
//  - coordinates within an island's area take its group, wherever the grid
//    lies; coordinates in a complete grid cell are a grid site; any other
//    point is refused (OutsideGrid), never extrapolated.
// For coordinates outside the grid the dialog offers the island groups,
// proposing the one found here.

#include "hazard/HazardLibrary.h"
#include "hazard/SiteRecords.h"

#include <string>
#include <vector>

namespace hazard
{

struct SiteChoice {
    SiteLocation Location;
    std::string Name;     // UTF-8: municipality or a coordinate text
    std::string Province; // two letters for a municipality, else ""
};

// Island group 1..5 of the municipality, 0 when it is not on a Tabella 2 island.
int MunicipalityIslandGroup(const std::string &nameUtf8, const std::string &province);
// Island group 1..5 whose area holds the point, 0 when none.
int IslandGroupAt(double lat, double lon);

// Municipalities whose name starts with `prefix` (case and accents ignored)
// and, when `province` is not empty, in that province; sorted by name then
// province, at most `limit` of them. Indices into data.Municipalities.
std::vector<int> SearchMunicipalities(const HazardData &data, const std::string &prefix,
                                      const std::string &province, std::size_t limit = 200);

// The site of a municipality, matched by whole name and province (case and
// accents ignored).
HazardStatus FindMunicipalitySite(const HazardLibrary &library, const std::string &name,
                                  const std::string &province, SiteChoice &choice);

// The site at (lat, lon) in decimal degrees (see the header comment).
// A point in no grid cell and no island area gives OutsideGrid, with
// choice.Location.IslandGroup set to the group to propose: the nearest one
// whose area lies within 15 km (coordinates read off a map may fall just
// outside the areas), 0 when none does and the site is to be refused.
HazardStatus FindCoordinateSite(const HazardLibrary &library, double lat, double lon,
                                SiteChoice &choice);

// An island group chosen in the dialog for coordinates outside the grid.
// Refused (OutsideGrid) unless the group's area lies within 15 km.
HazardStatus ChooseIslandGroup(const HazardLibrary &library, double lat, double lon, int group,
                               SiteChoice &choice);

// Writes the chosen site into `record`: site name (Windows-1252), the site
// words, VN, CU, VR = VN * CU, the standard PVR, PercentMode 0 and
// ActionPercent 100, and a description in LibraryText. The rows are left for
// the next _HazardSite_Update.
void FillSiteRecord(const HazardLibrary &library, const SiteChoice &choice, double vn, double cu,
                    hazard::SiteHazardRecord &record);

} // namespace hazard
