#pragma once
// The working copy of the panel whose openings or tie-rods are being
// edited, and the consistency rules the wall editor applies to a panel.
// The working copy is WallModel::PanelWorkingCopy: empty while idle, one
// panel (with BaseZ 0, so the edit view draws it from its own base) in use.

#include "model/ModelState.h"

#include <cstddef>
#include <optional>
#include <string>

namespace model
{

class UserDialogs;

// Zoom and title of the 2-D drawing of a panel, read by the drawings.
struct PanelView {
    double View2DZoom = 1.0;
    std::string ViewTitle;
};

// What the window must refresh after SelectPanel.
enum class PanelRefresh {
    SideWallGrid,   // mode 2: the side-wall grid of the edited storey panel
    EditGridAndView // the edit grid for the mode and the edit view (2-D view 2)
};

// "Parete Muraria n° 3" / "Wall n° 3" for the 0-based index 2.
std::string PanelTitle(std::int16_t index, const std::string &language);

// Makes model.EditedPanelIndex the panel being edited. Mode 2 (side walls)
// touches nothing. Otherwise the zoom becomes 1, the title the panel's, and
// when the working copy is idle or mode >= 0 it is filled again from the
// model (the gable when the index equals PanelCount, a blank panel for an
// index outside the list), with BaseZ 0.
PanelRefresh SelectPanel(WallModel &model, std::int16_t mode, const std::string &language,
                         PanelView &view);

// Fills an idle working copy with the panel to draw for the report (the
// gable, titled "Copertura Falda o Timpano" / "Flap or Timpano cover", when
// index equals PanelCount); a copy in use is left as it is. The caller then
// draws 2-D view 2.
void ShowPanel(WallModel &model, std::int16_t index, const std::string &language, PanelView &view);

// A new window 0.1 × 0.1 m, sill 0.5 m, at x 0.5 m, named "apertura nuova",
// with the Id of the generic opening after the archive's records. Nothing
// while the working copy is idle.
void AddOpening(WallModel &model, const ArchiveSet &archives);

// A new tie: the first gets the first tie type at x 0.1 m and half the
// height + 0.1 m; each further one the previous one's type, 0.5 m to its
// right at the same height. Nothing while the working copy is idle.
void AddTie(WallModel &model, const ArchiveSet &archives);

// Remove the selected item (0-based; -1 when nothing is selected removes the
// first one) of the working copy; nothing on an empty list.
void DeleteOpening(WallModel &model, std::int16_t selected);
void DeleteTie(WallModel &model, std::int16_t selected);

// Mode 1: openings within the panel (0.1 % tolerance), ties within its
// width and in the upper half of a storey panel or under a gable's roof
// line, no tie strictly inside an opening. Any other mode: true.
bool CheckPanelOpenings(const StoreyPanel &panel, std::int16_t mode);

// Two openings of one panel that share an area: their indices (0-based,
// First < Second). Openings that only touch along an edge, or overlap by a
// strip of at most OpeningOverlapTolerance (a drawing rounded to the
// millimetre), do not count. The analysis would count the shared area twice.
struct OpeningOverlap {
    std::size_t First = 0;
    std::size_t Second = 0;
};
inline constexpr float OpeningOverlapTolerance = 0.001f; // m
bool OpeningsOverlap(const OpeningRecord &a, const OpeningRecord &b);
// The first overlapping pair of the panel's openings, in the order of the
// list; none when no two overlap.
std::optional<OpeningOverlap> FindOpeningOverlap(const StoreyPanel &panel);
// "Le aperture 1 e 3 si sovrappongono" / "Openings 1 and 3 overlap",
// numbered from 1 as the opening grid shows them; language "ENG" or Italian.
std::string OpeningOverlapText(const OpeningOverlap &overlap, const std::string &language);

// Whether the section of storey panel `index` with its thickness (mode 0) or
// orthogonal offset (mode 1) replaced by value lies within the section of
// the panel below and contains the one above. False for an index outside
// the list or another mode.
bool CheckThicknessStep(const WallModel &model, std::int16_t index, float value, std::int16_t mode);

// Keeps tie-rods and a ring beam exclusive. Mode 0 (ring-beam flag set to
// value): -1 on a panel with ties asks whether to remove them; 0 or -1
// otherwise sets the flag; any other value is refused. Mode 1 (ties about to
// be edited): a ring beam asks whether to remove it. Any other mode: false.
bool ConfirmTiesOrRestraint(StoreyPanel &panel, std::int16_t value, std::int16_t mode,
                            const std::string &language, UserDialogs &dialogs);

} // namespace model
