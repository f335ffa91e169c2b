#pragma once
// Geometry and statics of a bending strip that depend on its openings and
// side walls, for the horizontal bending mechanism: how much of an opening
// lies inside one of the mechanism's two triangular blocks, and the arch
// thrust that the side walls, or the band of a confined strip, can take.
//
// Strip coordinates: x along the strip from its left end, y above its base;
// H its height, L its length, hw its wedge height. The crack of the block of
// length xk runs from the top of its side wall (y = H) down to the foot of
// the hinge line (y = H − hw). Lengths m, areas m², forces kN.

#include "model/ModelState.h"

#include <cstdint>

namespace analysis
{

// The part of `opening` inside block `block` (1: left of the hinge, xk = x1;
// 2: right of it, xk = x2) for an opening wholly on that side of the hinge
// line: its area and the x of its centroid from the strip's left end
// (0 and 0 when nothing of it lies above the crack).
void InclinedCutArea(float hw, float xk, float H, float L, const model::OpeningRecord &opening,
                     float &area, float &centroid, std::int16_t block);

// The same for an opening across the hinge line (X < x1 < X + W): only its
// part on the block's side of the hinge line. Where the crack enters the
// opening through its sill from above hw, the exact area above the crack is
// taken.
void InclinedCutArea2(float hw, float xk, float H, float L, const model::OpeningRecord &opening,
                      float &area, float &centroid, std::int16_t block);

// Stabilising moment [kN·m] of a side wall's wedge (trapezoid (bs + bi)·h/2
// of thickness ts and unit weight γ, lever ts/2) and of its floor load (lever
// ts + es) about the wall's edge.
float CalcMomentTerm(const model::SideWallRecord &sideWall, float unitWeight);

// Arch thrust N [kN] from the strip's side walls: the smallest of their
// thrusts, each computed as CalcMomentTerm / (H − hw/3) and written into the
// side wall when the strip's ComputeThrust is not 0, else as entered. -1
// without side walls; 0 for a side wall whose divisor is 0.
float StripWedges(model::StoreyPanel &strip);

// Arch thrust N [kN] of a confined strip: fcd·2·0.25·t·hs, hs the masonry
// above the highest opening (1 m without openings), at most 1 m.
float StripSpandrel(const model::StoreyPanel &strip);

} // namespace analysis
