#pragma once
// The ready-made wall shown at start-up, the roof defaults, and the split
// of a storey panel into the masonry rectangles around its openings.

#include "model/ModelState.h"
#include "model/Session.h"

namespace model
{

class UserDialogs;

// One storey panel 6.0 m wide, 2.9 m high, 0.4 m thick, with a ring beam,
// masonry record 6, slab record 7 and two openings (opening record 3 at
// x 0.5 m, record 1 at x 3.5 m), no roof. A record that the archive does not
// hold is replaced by the archive's default record, never read past the end.
void NewModel(WallModel &model, ArchiveSet &archives, const Session &session, UserDialogs &dialogs);

// RoofKind 0 and the gable set up on top of the wall: pitch 30°, height
// 1.0 m, ridge at half the bottom panel's width, masonry record 2, slab
// record 1, roof thrust for the top panel's width (the gable's own width
// without storey panels).
void InitRoofDefaults(WallModel &model, const ArchiveSet &archives);

// No side walls, confined, thrust as entered, wedge height half the panel's.
void ResetPanelSideWalls(StoreyPanel &panel);

// Rebuilds Segments: the masonry rectangles between and around the
// openings, from the panel's base up to the underside of its slab
// (BaseZ + Height - Slab.JoistHeight). x from the panel's left edge, z
// absolute.
void SplitPanelByOpenings(StoreyPanel &panel);

} // namespace model
