#pragma once
// How far the 3-D view turns the two blocks of a two-block mechanism to draw
// it displaced: a vertical-bending chain in the wall's section, or the two
// blocks of a horizontal-bending strip in plan. Block 1 is turned in fixed
// small steps; block 2 follows so that the shared hinge stays together; the
// first step at which the chain no longer fits gives both angles, in degrees
// rounded to two decimals. Nothing of the analysis uses these.

#include "analysis/MechResult.h"

namespace analysis
{

// atan(v / √(1 − v²)) and atan(−v / √(1 − v²)) + π/2, in single precision;
// false (value untouched) when |v| ≥ 1 or v is not a number.
bool ArcSin(float v, float &radians);
bool ArcCos(float v, float &radians);

// Vertical section (x across the wall, y up, m): block 1 turns about its hinge
// A, block 2 about its hinge C, and they share the hinge B. Block 1 steps by
// 0.0002 rad. rotation2 is negative when block 2 turns the other way. False,
// with neither angle written, when block 2 cannot follow (the shift of B
// reaches block 2's arm) or the chain still fits after half a turn.
bool TwoBlockRotation(float xA, float yA, float xC, float yC, float xB, float yB, float &rotation1,
                      float &rotation2);

// Horizontal-bending strip in plan, wall thickness t [m]: block 1 of length
// record.HingePosition and block 2 of length x2 (the record's
// SecondBlockSize) turn about vertical axes at their side walls. Block 1 steps
// by 0.0005 rad. The view turns block 1 by rotation1 and block 2 by
// −rotation2. False, with neither angle written, when block 2 cannot follow or
// the chain still fits after half a turn.
bool BlockRotation(float t, const MechResult &record, float x2, float &rotation1, float &rotation2);

} // namespace analysis
