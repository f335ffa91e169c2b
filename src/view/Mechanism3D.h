#pragma once
// The wall broken into the blocks of a collapse mechanism, turned about the
// mechanism's hinges, for the results window and the report. The angles are
// for showing the mechanism only: overturning is always drawn turned by 20°,
// bending at the rotations of the two-block chain. A turned part shows its
// outline at rest in dark-grey edges. Hinges are model metres (absolute y
// and z); angles degrees.
//
// Nothing here writes the model: each routine splits the masonry pieces of
// a copy of the panel or strip it draws.

#include "analysis/MechResult.h"
#include "model/ModelState.h"
#include "view/DrawFrame.h"
#include "view/SceneSink.h"

namespace view
{

// A panel (or strip) turned about one horizontal hinge, or at rest (angle 0):
// masonry, the band at its top ("GRIGIO" with a ring beam) and side walls.
void DrawMechBlocks3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel,
                      float angle, float hingeY, float hingeZ);

// A panel of a vertical-bending mechanism: pieces below the intermediate
// hinge height zh turn by theta1 about hinge 1, pieces between zh and the
// panel's lowest tie level turn by theta2 about hinge 2, pieces above stay.
void DrawMechBlock3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel,
                     float theta1, float hingeY1, float hingeZ1, float theta2, float hingeY2,
                     float hingeZ2, float zh);

// The strip of a horizontal-bending mechanism: its wedge cut along the crack
// lines, the left block turned by theta1 about the vertical axis at its
// left end, the right block by -theta2 about the axis at its right end (both
// axes through y = 0 of the model), the rest at rest.
void DrawBendingStrip3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &strip,
                        const analysis::MechResult &mechanism, float theta1, float theta2);

// The gable triangle (RoofKind 2 only; placed at the top storey's x offset)
// turned about one hinge.
void DrawMechRoof3D(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall, float angle,
                    float hingeY, float hingeZ);

// A side wall as one trapezoidal prism (its solid part and its wedge),
// turned by theta about (yc, zc); all in drawing units but the angles.
void DrawRotatedSideWall3D(SceneSink &sink, float x1, float x2, float y, float z1, float z2,
                           float wedgeAngle, float back, float theta, float yc, float zc);

// The gable of a vertical bending up to the gable, split at its lowest tie
// height: the lower part turned by angle about (pivotY, pivotZ) [m], the
// upper part lowered. The outline starts at the view centre's x.
void DrawPanelScaled(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &gable,
                     float angle, float pivotY, float pivotZ);

// Splits every piece with Z0 <= z <= Z1 at the absolute height z (SplitA),
// or every piece with X0 <= x <= X1 at x along the panel (SplitB): the piece
// keeps the lower (left) part and a copy with the upper (right) part is
// appended. Pieces appended during the pass are not split again.
void SplitSegmentsA(model::StoreyPanel &panel, float z);
void SplitSegmentsB(model::StoreyPanel &panel, float x);

} // namespace view
