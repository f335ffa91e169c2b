/*
 * Compares the hinge with three corner coordinates of the segment; equality passes, NaN fails.
 */
#include "analysis/MechGeometry.h"

namespace analysis
{

bool InRange(const model::ClippedOpening &segment, const MechResult &mechanism)
{
    const float hinge = mechanism.HingePosition;
    return hinge >= segment.X[1] && hinge >= segment.X[2] && hinge >= segment.X[3];
}

} // namespace analysis
