#pragma once
// The building of the seismic input and the wall it stands for.
//
// The building height H enters psi(Z) = Z / H of every demand at height and
// the automatic period T1 = C1 H^0.75 (NTC 2018 §7.3.3.2, EN 1998-1
// §4.3.3.2.2); the storey count N the automatic participation factor
// gamma = 3N / (2N + 1) (Circolare 2019 §C8.7.1.2).
//
// N is always the wall's: both input windows take it from the wall and lock
// its box. H is the top of the wall's storeys unless the user gave it for
// this wall (HeightByUser of the block: typed, measured with "Calcola H",
// which may add a gable's ridge, or read with a confirmed input from the
// project file), and a user's H is never changed here. The windows take N
// and such an H from the wall when they open; the analysis takes them from
// the wall as it stands when it runs, so that a storey removed or added
// after the input was confirmed reaches the demands, not only the window: a
// building taken higher than its wall would make psi(Z) too small, an
// unconservative demand at height.

#include "seismic/SeismicRecords.h"

namespace model
{
struct WallModel;
}

namespace seismic
{

// The Italian-code windows take the wall as it is when they open, as the
// EC8 window does (FollowWall of Ec8Input.h): N <- the wall's storey count,
// and, unless HeightByUser, H <- the top of its storeys (1.0 m with no
// storey). The window then shows an automatic gamma and T1 from them.
void FollowWall(NtcSeismicBlock &block, const model::WallModel &wall);

// The confirmed inputs (NtcInput while NtcActive is set, Ec8Input while
// Ec8Active is set) follow the wall before an analysis: N <- its storey
// count, H <- the top of its storeys unless HeightByUser; an automatic gamma
// (GammaAuto 1) then follows a changed N and an automatic period (T1Auto 1)
// a changed H, as each window computes them (the Italian code's T1 with the
// three decimals its window keeps). An H within a tenth of a millimetre of
// the top is the top already: that is the noise of the storeys' float sum,
// far below the millimetre a height is given to. A wall without a storey
// panel changes nothing (the analysis refuses it). True when N or H changed.
bool FollowWallToAnalysis(SeismicState &state, const model::WallModel &wall);

} // namespace seismic
