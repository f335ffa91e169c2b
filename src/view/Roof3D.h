#pragma once
// The top of the building in 3-D: the pitched prisms of a gable or a roof
// slab, the joist-and-block slabs on a sloping roof or on the two pitches of
// a gable, and the build-up of a floor slab. Arguments in drawing units,
// angles in degrees, slopes as rise over run. With S the view scale, the
// module of the joist-and-block slabs is 0.5 S, its narrow "PIGNATTA" strip
// 0.12 S (A, B) or 0.15 S (C, D) and the rest of the module "GRIGIO".

#include "view/SceneSink.h"

namespace view
{

// Left pitch from the eave xL to the ridge xR, right pitch from the ridge to
// the eave xE, between the faces y1 and y2; zB the eave level, zT the ridge.
// t = 0 draws the full prisms under the slopes; t > 0 sloping plates of
// vertical thickness t. A pitch with a negative slope is left out; a plate
// on a pitch of slope 0 is drawn as the full prism (no division by 0).
void DrawRoofPitches3D(SceneSink &sink, float xL, float xR, float y1, float y2, float zB, float zT,
                       float xE, float t, float slopeL, float slopeR);

// Slab of thickness z2 - z1 from x1 to x2 and y1 to y2, sloping by the
// angle about the line y = y1 at the level z1: strips side by side along x
// (A) or one after the other along y (B).
void DrawJoistSlabA(SceneSink &sink, float scale, float x1, float x2, float y1, float y2, float z1,
                    float z2, float angle);
void DrawJoistSlabB(SceneSink &sink, float scale, float x1, float x2, float y1, float y2, float z1,
                    float z2, float angle);
// The slab on both pitches of a gable (arguments as DrawRoofPitches3D, t the
// slab thickness): strips one after the other across the wall (C) or up
// each pitch (D).
void DrawJoistSlabC(SceneSink &sink, float scale, float xL, float xR, float y1, float y2, float zB,
                    float zT, float xE, float t, float slopeL, float slopeR);
void DrawJoistSlabD(SceneSink &sink, float scale, float xL, float xR, float y1, float y2, float zB,
                    float xE, float t, float slopeL, float slopeR);

// The floor slab whose top lies at zT: joists of height H (the slab depth)
// and width b0 every i, topping s thick; joists side by side over W, each
// span long. direction 0 lays them side by side along the wall from
// (x0, y0); direction 1 turns the slab a quarter turn about the far end of
// the span. kind 2 (timber) draws "LEGNO" joists and topping and no blocks;
// others "GRIGIO" with "PIGNATTA" blocks. A slab narrower than one spacing
// (or a spacing of 0) draws nothing.
void DrawSlab3D(SceneSink &sink, float x0, float y0, float zT, float H, float s, float b0, float i,
                float span, float W, int direction, int kind);

} // namespace view
