/*
 * Brings the storey count, height and automatic values of the seismic input into line with the
 * wall. FollowWall updates one Italian-code block and leaves its automatic gamma and T1 to the
 * caller. FollowWallToAnalysis serves each active confirmed block through one template, which also
 * refreshes those values and reports whether N or H moved.
 */
#include "seismic/WallBuilding.h"

#include "model/ModelState.h"
#include "seismic/Ec8Input.h"
#include "seismic/NtcInput.h"

#include <cmath>

namespace seismic
{

namespace
{

// The float noise of a sum of storey heights given to the millimetre.
constexpr float SameHeight = 1.0e-4f;

// N, H and what follows them, for either block.
template <class Block> bool FollowInAnalysis(Block &block, const model::WallModel &wall, float c1)
{
    bool changed = false;
    const auto storeys = static_cast<float>(wall.PanelCount);
    if (block.StoreyCount != storeys) {
        block.StoreyCount = storeys;
        // A typed gamma stays; an automatic one moves with N, for example from 6/5 = 1.2 at two
        // storeys to 9/7 = 1.286 at three.
        if (block.GammaAuto == 1)
            block.Gamma = AutoGamma(storeys);
        changed = true;
    }
    const float top = WallTopHeight(wall);
    // The negated <= also holds for a NaN height, which is thereby replaced.
    if (!block.HeightByUser && !(std::fabs(block.BuildingHeight - top) <= SameHeight)) {
        block.BuildingHeight = top;
        FollowHeight(block, c1);
        changed = true;
    }
    return changed;
}

} // namespace

void FollowWall(NtcSeismicBlock &block, const model::WallModel &wall)
{
    block.StoreyCount = static_cast<float>(wall.PanelCount);
    if (!block.HeightByUser)
        block.BuildingHeight = WallTopHeight(wall);
}

bool FollowWallToAnalysis(SeismicState &state, const model::WallModel &wall)
{
    if (wall.PanelCount < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(wall.PanelCount))
        return false;
    bool changed = false;
    // The call stands left of || because short-circuiting would otherwise skip it once changed is
    // true.
    if (state.NtcActive != 0)
        changed = FollowInAnalysis(state.NtcInput, wall, state.PeriodCoefficient) || changed;
    if (state.Ec8Active != 0)
        changed = FollowInAnalysis(state.Ec8Input, wall, state.PeriodCoefficient) || changed;
    return changed;
}

} // namespace seismic
