#pragma once
// The national hazard data of NTC 2008 Allegato B, loaded from the program's
// "Data/hazard/" folder:
//   ntc08_grid.csv     Tabella 1, the 10,751 nodes of the reference grid;
//   ntc08_islands.csv  Tabella 2, the five island groups with constant values;
//   comuni.csv         municipality centroids for the site search.
// All three are UTF-8 CSV with "." decimals. ag is in g (the published table
// is in g/10; the files are already converted), F0 is dimensionless and Tc*
// in seconds, each for the nine return periods below.
//
// Node IDs encode the grid topology: ID = 222 * row + col, rows running
// southward and columns eastward, so the four corners of a grid cell are
// (r, c), (r, c + 1), (r + 1, c) and (r + 1, c + 1).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hazard
{

inline constexpr int ReturnPeriodCount = 9;
// Return periods of the published tables [years].
inline constexpr std::array<double, ReturnPeriodCount> TabulatedReturnPeriods = {
    30.0, 50.0, 72.0, 101.0, 140.0, 201.0, 475.0, 975.0, 2475.0};
inline constexpr int GridColumns = 222;

// ag [g], F0 [-] and Tc* [s] at the nine tabulated return periods.
struct HazardValues {
    std::array<double, ReturnPeriodCount> Ag{};
    std::array<double, ReturnPeriodCount> F0{};
    std::array<double, ReturnPeriodCount> TcStar{};
};

struct GridNode {
    std::int32_t Id = 0;
    double Lon = 0.0, Lat = 0.0; // decimal degrees
    HazardValues Values;
};

struct IslandGroup {
    int Number = 0;                   // 1..5, the row of Tabella 2
    std::vector<std::string> Islands; // UTF-8 names as the table lists them
    HazardValues Values;
};

struct Municipality {
    std::string Name;     // UTF-8, as in comuni.csv
    std::string Province; // two-letter code, upper case
    double Lat = 0.0, Lon = 0.0;
    std::string SearchKey; // Name folded for case- and accent-insensitive search
};

struct HazardData {
    std::vector<GridNode> Nodes;
    std::vector<std::int32_t> NodeIndexById; // -1 where no node has that ID
    std::vector<IslandGroup> IslandGroups;   // index 0 = group 1
    std::vector<Municipality> Municipalities;
    bool GridLoaded = false;           // grid and island table both read
    bool MunicipalitiesLoaded = false; // comuni.csv read

    // The node with that ID, or nullptr.
    const GridNode *NodeById(std::int32_t id) const;
};

// Reads the three files from `folder` (with or without a trailing slash).
// The grid and the island table are required together: without either,
// GridLoaded stays false and `error` names the missing or faulty file. A
// missing comuni.csv only leaves the municipality search empty.
// Returns GridLoaded.
bool LoadHazardData(const std::string &folder, HazardData &data, std::string &error);

// Lower case, Latin-1 accents removed, apostrophes and dashes kept: the key
// used to compare municipality names ("Agliè" and "AGLIE" give "aglie").
std::string FoldSearchText(const std::string &utf8);

} // namespace hazard
