#pragma once
// Side walls bonded into a storey panel, seen as the wedge the panel drags
// along when it overturns: a trapezoid of height Height, lower base
// LowerBase at the panel's base and upper base
// UpperBase = LowerBase + Height × tan(Angle).

#include "model/ModelState.h"

namespace model
{

// Appends a side wall with the defaults of InitSideWall.
void AddSideWall(StoreyPanel &panel);

// Removes the side wall at index; nothing for an index outside the list.
void DeleteSideWall(StoreyPanel &panel, std::int16_t index);

// Defaults of the side wall at index (already counted): X 0 for the only
// one, else the previous one's X + 0.5 m; lower base 0, angle 30°, the
// panel's height, thickness, half floor length, slab and bidirectionality.
void InitSideWall(StoreyPanel &panel, std::int16_t index);

// The wedge rule: tan taken in 64-bit of the 32-bit angle in radians.
float WedgeUpperBase(float lowerBase, float angleDegrees, float height);

// Mode 0: the wall takes the panel's height and its upper base follows.
// Mode 1: its wedge continues the one below: LowerBase becomes the UpperBase
// of the (last) side wall of `below` at exactly the same X, then the upper
// base follows with the panel's height. Other modes: nothing.
void UpdateSideWall(SideWallRecord &sideWall, std::int16_t mode, const StoreyPanel &panel,
                    const StoreyPanel &below);

// Mode 0 on every side wall of the panel (after its height changed).
void UpdateSideWalls(StoreyPanel &panel);

// Mode 1 on every side wall of the top panel against the panel below it,
// after a panel was added on top as a copy of the former top panel.
void StackTopSideWalls(WallModel &model);

} // namespace model
