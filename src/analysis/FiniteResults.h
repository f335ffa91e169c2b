#pragma once
// The guarantee that no impossible number reaches a result: a mechanism
// record holding a number that is not finite (a division by a vanishing
// moment, mass or factor somewhere in its routine) is turned into the record
// of a mechanism that could not be computed, Alpha0 = 0, which every reader
// already knows: no non-linear check, no PGA, no capacity.

#include "analysis/MechResult.h"

namespace analysis
{

// True when every real of the record is finite, its capacity curve and its
// curve storage included.
bool IsFiniteRecord(const MechResult &mech);

// Keeps which part of the wall the record is (FirstPanel, LastPanel, Kind,
// Name and, when finite, ActivationLevel, HingePosition, SecondBlockSize)
// and zeroes every result: Alpha0 0, no curve, no demand, no PGA (every
// search's outcome NoValue).
void MakeNoMechanism(MechResult &mech);

// MakeNoMechanism on every record 0..MechCount-1 that is not finite;
// returns how many were changed.
int ClearNonFiniteRecords(AnalysisState &state);

} // namespace analysis
