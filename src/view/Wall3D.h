#pragma once
// The wall as the user edits it, in 3-D: storey panels with their masonry
// around the openings, floor slabs, tie-rods with their anchor plates, the
// band at their top and their side walls; the gable or the pitched roof;
// the footing. Openings are the gaps between the masonry pieces.
//
// Nothing here writes the model: each panel's masonry pieces are rebuilt on
// a copy for drawing.

#include "model/ModelState.h"
#include "view/DrawFrame.h"
#include "view/SceneSink.h"

namespace view
{

// Depth of the band in front of a floor slab, measured from the outer
// face: twice the slab eccentricity, or minDepth when that is below 0.01 m
// (0.01 m for storey panels, 0.1 m for side walls and the roof).
float FrontDepth(float slabEccentricity, float minDepth);

// One storey panel; selected draws its masonry "ROSSO". showSlabs: the
// floor slab at its top.
void DrawPanel3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel,
                 bool selected, bool showSlabs);
// One side wall: faces x1 and x2 along the facade, its wedge from the line y
// between the base z1 and the top z2, widening at the wedge angle [deg]
// upwards, and its solid part back long towards the facade.
void DrawSideWall3D(SceneSink &sink, float x1, float x2, float y, float z1, float z2, float angle,
                    float back);
// The gable (RoofKind 2, placed at the top storey's x offset) with its
// slab, band and tie-rods, or the sloping roof slab (RoofKind 1, only with
// the slabs shown). selected draws the gable "ROSSO".
void DrawRoofTop3D(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall, bool selected,
                   bool showSlabs);
// The footing under the lowest panel, 0.7 m deep and 0.1 m wider than the
// wall on each face, under the lowest panel at its x offset.
void DrawFooting3D(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall);
// The tie-rods of a panel whose left end is at x0, outer face at y0 and
// base at z0 (m): anchor plates on the outer face and the bars.
void DrawTies3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel, float x0,
                float y0, float z0);

} // namespace view
