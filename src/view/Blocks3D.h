#pragma once
// Boxes and eight-corner blocks of the 3-D view, upright or turned about a
// hinge axis, in drawing units.
//
// Corner order of a block built from x1, x2, y1, y2, z1, z2 (every caller
// keeps it, also for trapezoids and for triangles with two equal corners):
//   0 (x1,y1,z1)  1 (x2,y1,z1)  2 (x2,y1,z2)  3 (x1,y1,z2)
//   4 (x1,y2,z1)  5 (x2,y2,z1)  6 (x2,y2,z2)  7 (x1,y2,z2)
// Corners 1 and 2 are the right-hand edge, 0 and 3 the left-hand edge.
// Angles are degrees, turned into radians with the 32-bit π 3.1415927.
//
// A turned block is lit by the normals of the upright one: the lighting
// shows the faces as if the block stood.

#include "view/SceneSink.h"

#include <array>

namespace view
{

struct Block {
    std::array<float, 8> X{}, Y{}, Z{};
};

Block BoxBlock(float x1, float x2, float y1, float y2, float z1, float z2);

// Turns (x, y) about (cx, cy): x' = cx + dx cos t + dy sin t,
// y' = cy + dy cos t - dx sin t; a positive angle turns clockwise in a plane
// drawn with x to the right and y up. The outputs may alias the inputs.
void RotatePoint(float x, float &xOut, float y, float &yOut, float angle, float cx, float cy);

// The corners turned about the axis parallel to x through (yc, zc): a
// positive angle turns +y towards +z, so a wall standing on a hinge at its
// outer face (the smaller y) leans outwards.
Block TurnAboutX(const Block &block, float angle, float yc, float zc);
// The corners turned about the axis parallel to z through (xc, yc): a
// positive angle turns +x towards -y, clockwise seen from above.
Block TurnAboutZ(const Block &block, float angle, float yc, float xc);

// The axis-aligned box spanned by the bounds, given in any order, each face
// with its outward normal.
void DrawBox3D(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2);

// The six faces of a block turned about an axis parallel to x through
// (yc, zc), or (Faces2) parallel to z through (xc, yc).
void DrawBlockFaces(SceneSink &sink, const Block &block, float angle, float yc, float zc);
void DrawBlockFaces2(SceneSink &sink, const Block &block, float angle, float yc, float xc);
// The twelve edges of the block turned as in DrawBlockFaces, in dark grey.
void DrawBlockEdges(SceneSink &sink, const Block &block, float angle, float yc, float zc);
// The edges of the upright box: the outline of a part at rest.
void DrawBoxEdges(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2);
// The faces of the box turned as in DrawBlockFaces.
void DrawBlockFaces3(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2,
                     float angle, float yc, float zc);
// A box whose (y, z) section is turned about the origin by the angle, then
// shifted by dy and by -dz: the element of a sloping slab.
void DrawSlopedStrip3D(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2,
                       float angle, float dy, float dz);
// A gable triangle (left end x0, outer face y0, base z0, width w, height h,
// ridge xr from x0) of thickness t cut at the height hs above its base: the
// lower part turned by the angle about (yc, zc), the part above lowered by
// the angle in radians times t. A height of 0 draws nothing.
void DrawBlockPair3D(SceneSink &sink, float x0, float y0, float z0, float w, float h, float xr,
                     float hs, float t, float angle, float yc, float zc);

} // namespace view
