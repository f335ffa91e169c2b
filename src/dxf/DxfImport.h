#pragma once
// The wall model built from the polylines of a facade drawing: one storey
// panel per wall polyline and one opening per opening polyline, from their
// bounding boxes. X runs along the wall and Y upwards, in metres from the
// origin the layer selection took off (DxfLayers.h).

#include "dxf/DxfLayers.h"
#include "model/ModelState.h"
#include "model/Session.h"

#include <string>

namespace model
{
class UserDialogs;
}

namespace dxf
{

// The question asked before the archives are reset (Yes) or kept (No),
// in every language.
inline constexpr const char *ResetArchivesQuestion = "Resettare gli archivi presenti?";
inline constexpr const char *ResetArchivesTitle = "Question";

// Replaces the storey panels of a model the caller has cleared (panels,
// roof and seismic input; the archives reloaded or kept as the user chose);
// needs at least one wall polyline (false, nothing changed, without). The
// roof is set to its defaults and the masonry data refreshed.
//
// Panels, bottom-up by the lowest Y of their polylines: BaseZ = lowest Y
// minus the lowest Y of the first panel, Height = SizeY, Width = SizeX,
// CoplanarOffset = lowest X, thickness 0.4 m, the first masonry
// record, the second slab record (the first when the archive holds one),
// half floor length 2.5 m, slab depth 0.3 m, slab eccentricity 0.05 m.
// Gaps and overlaps between panels are kept as drawn.
//
// Openings: an opening belongs to every panel whose base lies at or below
// its bottom and whose top lies strictly above its top; its horizontal
// position is not tested, and one that crosses a panel's top is placed in
// none. Each placed opening appends a window type named "Apertura n° k"
// (k its 1-based position among the opening polylines) to the opening
// archive, with a new identifier, and the opening at X = its lowest X minus
// the panel's CoplanarOffset, sill at its bottom above the panel's base.
// An opening that overlaps one already placed in the same panel is left out
// of that panel (no archive type either); one warning lists every opening
// left out with the one it overlaps and the wall.
//
// Nothing is cut: a drawing whose walls or openings would take the model
// past the counts a project holds (model/ModelLimits.h), or a wall whose
// base or offset would lie outside the range of a base elevation or a
// coplanar offset (model/ValueRanges.h), is refused whole:
// false, nothing changed, and `refusal` (when given) says why in
// session.UiLanguage.
bool BuildDxfModel(model::WallModel &wall, model::ArchiveSet &archives,
                   const model::Session &session, model::UserDialogs &dialogs,
                   const DxfSelection &selection, std::string *refusal = nullptr);

// What refuses the walls of a selection before the model is touched (more
// walls than a project holds, a base or an offset out of range), in "ENG"
// or Italian; empty when they can be built.
std::string DxfWallsProblem(const DxfSelection &selection, const std::string &language);

} // namespace dxf
