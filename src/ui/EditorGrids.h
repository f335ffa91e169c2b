#pragma once
// The rows of the wall editor's property grids, described as data: the panel
// grid of the level chosen in the panel selector, the roof grid, the opening
// and tie grids of the working copy and the side-wall grid of the panel being
// edited. The window turns each row into a grid row; the value-change
// handlers (EditorValues.h) recover the element of a repeated row as
// identifier − base.
//
// Numbers are shown as text with two decimals and the user's decimal
// separator; a list row holds the code of its choice, a check box "1" or "0".

#include <cstdint>
#include <string>
#include <vector>

namespace model
{
struct WallModel;
struct StoreyPanel;
} // namespace model

namespace ui
{

struct AppState;

enum class RowKind { Category, Text, CheckBox, List, Heading };

struct GridChoice {
    std::string Text;
    int Code = 0;
};

// One grid row. A Category row starts a category; the rows after it, up to
// the next category, are its rows.
struct GridRow {
    RowKind Kind = RowKind::Text;
    int Id = 0; // 0: no identifier
    std::string Caption;
    std::string Description;
    std::string Value;
    bool ReadOnly = false;
    std::vector<GridChoice> Choices;
};
using GridRows = std::vector<GridRow>;

// Identifiers of the two categories that the selection handlers deselect.
inline constexpr int PanelCategoryId = 75;
inline constexpr int RoofCategoryId = 80;

// Row identifiers of the panel grid. G1k and G2k of the slab share one
// identifier; both rows are read-only.
namespace PanelRow
{
enum : int {
    RingBeam = 999,
    Height = 1041,
    Width = 1042,
    Thickness = 1043,
    OrthogonalOffset = 1044,
    SlabDirection = 1045,
    SlabLoads = 1046, // G1k and G2k
    SlabQk = 1047,
    SlabPsi2 = 1048,
    HalfFloorLength = 1049,
    SlabEccentricity = 1050,
    Masonry = 1051,
    MasonryUnitWeight = 1052,
    Fcd = 1053,
    Fvd = 1054,
    SlabType = 1098,
    DistributedLoad = 1106,
    LoadEccentricity = 1107,
    LoadContribution = 1108,
    Bidirectionality = 3341,
    CoplanarOffset = 3343,
};
} // namespace PanelRow

// Row identifiers of the roof grid (the slab's loads have none).
namespace RoofRow
{
enum : int {
    Kind = 2600,
    Thickness = 2601,
    OrthogonalOffset = 2602,
    SlabDirection = 2603,
    SlabType = 2604,
    HalfFloorLength = 2605,
    SlabEccentricity = 2606,
    Angle = 2607,
    Thrust = 2608,
    RidgePosition = 2609,
    RidgeHeight = 2610,
    RingBeam = 2611,
};
} // namespace RoofRow

// Row identifiers of the side-wall grid's panel rows; the rows of each side
// wall are the bases below.
namespace SideWallRow
{
enum : int {
    ComputeThrust = 2618,
    WedgeHeight = 2619,
    Confined = 2620,
};
} // namespace SideWallRow

// Bases of the repeated rows; an element's row is base + its 0-based index.
inline constexpr int OpeningTypeBase = 2100;
inline constexpr int TieTypeBase = 2200;
inline constexpr int OpeningStartBase = 2300;
inline constexpr int TieXBase = 2400;
inline constexpr int TieYBase = 2500;
inline constexpr int OpeningEndBase = 3000;
inline constexpr int OpeningSillBase = 3100;
inline constexpr int OpeningUpperBase = 3200;
inline constexpr int SideWallXBase = 4000;
inline constexpr int SideWallLowerBase = 5000;
inline constexpr int SideWallUpperBase = 6000;
inline constexpr int SideWallAngleBase = 7000;
inline constexpr int SideWallThicknessBase = 8000;
inline constexpr int SideWallThrustBase = 12000;
// Room of each base: openings and ties up to 100 per panel, side walls up to
// 1000, so that no two rows of a grid ever share an identifier.
inline constexpr int MaxEditItems = 100;
inline constexpr int MaxSideWalls = 1000;

// The level a selector entry shows: 1 none, k + 2 storey panel k, and with a
// gable (RoofKind 2) PanelCount + 2 the gable panel itself.
bool IsGableEntry(const model::WallModel &wall, int entry);
// The record a selector entry shows and edits; nullptr for the no-wall
// entry and for entries past the last level.
const model::StoreyPanel *PanelOfEntry(const model::WallModel &wall, int entry);
model::StoreyPanel *PanelOfEntry(model::WallModel &wall, int entry);

// While the roof is pitched or a gable (RoofKind 1 or 2) and a storey panel
// exists, the gable takes the top storey panel's thickness, orthogonal offset
// and width, stands on its top, and a ridge position beyond the width becomes
// half the width. Run before every fill of the roof grid.
void FollowTopPanel(model::WallModel &wall);

// The panel category and its 23 rows for a selector entry.
GridRows PanelGridRows(const AppState &s, int entry);
// The roof category: the roof kind, then, with a roof and at least one
// storey panel, the gable's rows of that kind.
GridRows RoofGridRows(const AppState &s);
// Mode 0: a category and five rows per opening of the working copy; mode 1:
// a category and three rows per tie. Empty without a working copy.
GridRows EditGridRows(const AppState &s, int mode);
// The entries of the edit pane's element list: "Apertura n° 1", ... or
// "Tirante n° 1", ...
std::vector<std::string> EditListEntries(const AppState &s, int mode);
// The wedge rows of storey panel k, then a category per side wall.
GridRows SideWallGridRows(const AppState &s, int k);

// Which grid a typed text was entered in.
enum class GridName { Panel, Roof, SideWall };

// A number typed into a number row becomes the number with the user's
// separator and two decimals before it is committed ("3.456" -> "3,46" with
// a comma separator); other rows, and texts that are not numbers, stay as
// typed.
std::string FormatTypedValue(GridName grid, int id, const std::string &typed, char separator);

} // namespace ui
