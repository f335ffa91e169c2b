/*
 * Refreshes a panel's derived fields in place from its geometry, masonry and loads.
 * CalcPanelProperties first runs the calculation for the panel's shape, then sets the tie heights
 * and capacities, and checks the strength last. The rectangle branch also passes through
 * CheckSideWalls, which gives the side walls the part of the floor load that the facade does not
 * take. The cuts and hinge offsets in PanelCuts read these results, so this must run before them
 * and again after an edit.
 */
#include "analysis/PanelProperties.h"

#include "analysis/AnalysisContext.h"
#include "analysis/TieCapacity.h"
#include "model/UserDialogs.h"

#include <algorithm>
#include <cmath>

namespace analysis
{

namespace
{

int TieCountOf(const model::StoreyPanel &p)
{
    // The stored count may disagree with the vector, so the smaller one bounds the loops, and a
    // negative count becomes 0.
    return std::max(0, std::min<int>(p.TieCount, static_cast<int>(p.Ties.size())));
}

// Share of the floor load carried by the facade panel itself: the floor
// spans onto the facade (direction 0) with b % going the other way, or
// parallel to it (direction 1) with b % coming onto it.
float SlabShareOnPanel(const model::StoreyPanel &p, float total)
{
    // For a total of 100 and b = 30 the facade takes 30 in direction 1 and 70 otherwise.
    const float b = p.Bidirectionality;
    if (p.SlabDirection == 1)
        return total * b / 100.0f;
    return total * (1.0f - b / 100.0f);
}

bool RectangleProperties(model::StoreyPanel &p, model::UserDialogs &dialogs)
{
    float area = p.Height * p.Width;
    float mz = area * p.Height / 2.0f; // first moment about the base
    float mx = area * p.Width / 2.0f;  // first moment about the left edge
    const int nOpen = std::min<int>(p.OpeningCount, static_cast<int>(p.Openings.size()));
    for (int i = 0; i < nOpen; ++i) {
        const model::OpeningRecord &o = p.Openings[i];
        const float w = o.Width, h = o.Height, s = o.SillHeight, x = o.X;
        // Openings are subtracted from the gross area and moments. A panel 4 wide and 3 high with
        // a door 1 by 2 at the left edge has area 12 - 2 = 10 and mz 18 - 2 = 16, so CentroidZ is
        // 1.6.
        area = area - w * h;
        mz = mz - (h / 2.0f + s) * w * h;
        mx = mx - (w / 2.0f + x) * w * h;
    }
    if (!(area > 0.0f))
        return false;
    p.CentroidX = mx / area;
    p.CentroidZ = mz / area;
    p.SelfWeight = area * p.Masonry.UnitWeight * p.Thickness;

    p.DistributedLoadTotal = p.DistributedLoad * p.Width;
    // With LoadContribution 1 the line load stays in the total but adds no vertical force, so
    // HingeOffset does not count it.
    p.DistributedLoadVertical = p.LoadContribution == 1 ? 0.0f : p.DistributedLoadTotal;

    p.SlabLoadTotal = p.HalfFloorLength * p.Slab.QuasiPermanentLoad * p.Width;
    p.SlabLoadOnPanel = SlabShareOnPanel(p, p.SlabLoadTotal);

    if (!CheckSideWalls(p)) {
        dialogs.Message(AppTitle, "Incongruenza pareti ortogonali", model::MsgIcon::None,
                        model::MsgButtons::Ok);
        return false;
    }
    return true;
}

// Sets floor loads only; weight and centroid keep their stored values, and Bidirectionality plays
// no part.
void PitchedRoofProperties(model::StoreyPanel &p)
{
    p.SlabLoadTotal = p.HalfFloorLength * p.Slab.QuasiPermanentLoad * p.Width;
    p.SlabLoadOnPanel = p.SlabDirection == 1 ? 0.0f : p.SlabLoadTotal;
}

void GableProperties(model::StoreyPanel &p, const model::WallModel &model)
{
    // The masonry must be copied before SelfWeight uses its unit weight. Without a usable top
    // storey the gable keeps its own record.
    if (model.PanelCount > 0 && static_cast<int>(model.StoreyPanels.size()) >= model.PanelCount)
        p.Masonry = model.StoreyPanels[model.PanelCount - 1].Masonry;
    // Two right triangles either side of the ridge, summed in single precision.
    const float area =
        (p.Width - p.RidgePosition) * p.Height / 2.0f + p.RidgePosition * p.Height / 2.0f;
    p.SelfWeight = area * p.Masonry.UnitWeight * p.Thickness;
    const float l1 = std::sqrt(p.RidgePosition * p.RidgePosition + p.Height * p.Height);
    const float l2 =
        std::sqrt(p.Height * p.Height + (p.Width - p.RidgePosition) * (p.Width - p.RidgePosition));
    // The load is taken along the two slopes, not the width: Width 8, ridge at 4 and Height 3 give
    // 5 + 5 = 10 m.
    p.SlabLoadTotal = p.HalfFloorLength * p.Slab.QuasiPermanentLoad * (l1 + l2);
    p.SlabLoadOnPanel = p.SlabDirection == 1 ? 0.0f : p.SlabLoadTotal;
    // The mean of the corner positions 0, RidgePosition and Width.
    p.CentroidX = (p.RidgePosition + p.Width) / 3.0f;
    p.CentroidZ = p.Height / 3.0f;
    p.RoofThrust = 0.0f;
}

} // namespace

float TieMean(const std::vector<model::TieRecord> &ties, int count)
{
    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
        sum += ties[i].Y;
    return static_cast<float>(static_cast<double>(sum) / count);
}

float TieMin(const std::vector<model::TieRecord> &ties, int count)
{
    float lowest = ties[0].Y;
    for (int i = 1; i < count; ++i)
        if (ties[i].Y < lowest)
            lowest = ties[i].Y;
    return lowest;
}

// Works in two passes, so no floor load is written unless every wedge is valid.
bool CheckSideWalls(model::StoreyPanel &p)
{
    const int n = std::min<int>(p.SideWallCount, static_cast<int>(p.SideWalls.size()));
    const float unitWeight = p.Masonry.UnitWeight; // the facade's masonry
    for (int i = 0; i < n; ++i) {
        model::SideWallRecord &s = p.SideWalls[i];
        if (s.X < 0.0f || s.X > p.Width)
            return false;
        const float u = s.UpperBase, l = s.LowerBase;
        const float area = (u + l) * s.Height / 2.0f;
        // A positive area also keeps u + l away from 0 below.
        if (!(area > 0.0f))
            return false;
        s.WedgeWeight = area * unitWeight * s.Thickness;
        // Centroid of a trapezoid with one vertical side, measured from that side and from the
        // lower base. Bases of 2 above and 1 below with Height 3 give 0.78 and 1.67.
        s.CentroidX = (u * u + l * l + u * l) / (3.0f * (u + l));
        s.CentroidZ = (2.0f * u + l) * s.Height / (3.0f * (l + u));
        // The complement, in percent, of the share SlabShareOnPanel leaves on the facade.
        s.SlabShare = p.SlabDirection == 0 ? p.Bidirectionality : 100.0f - p.Bidirectionality;
    }
    if (n == 0)
        return true;

    // Tributary lengths along the facade: ends of the panel and the gaps
    // between consecutive side walls.
    std::vector<float> span(static_cast<std::size_t>(n) + 1);
    // A single side wall takes the full width wherever it stands.
    if (n == 1) {
        span[0] = 0.0f;
        span[1] = p.Width;
    } else {
        span[0] = p.SideWalls[0].X;
        for (int i = 1; i < n; ++i)
            span[i] = p.SideWalls[i].X - p.SideWalls[i - 1].X;
        span[n] = p.Width - p.SideWalls[n - 1].X;
    }
    // Each wall takes half of the gap on either side, and the end walls also take the whole
    // stretch to the panel edge. For Width 10 and walls at 0, 4 and 10 the lengths are 2, 5 and 3,
    // which add up to the width. Walls out of X order would give negative gaps.
    for (int i = 0; i < n; ++i) {
        model::SideWallRecord &s = p.SideWalls[i];
        const float o = s.HalfFloorLength * s.Slab.QuasiPermanentLoad * s.SlabShare / 100.0f;
        float load;
        if (n == 1)
            load = (span[0] + span[1]) * o;
        else if (i == 0)
            load = o * (span[1] / 2.0f + span[0]);
        else if (i < n - 1)
            load = o * (span[i + 1] + span[i]) / 2.0f;
        else
            load = o * (span[i] / 2.0f + span[i + 1]);
        s.SlabLoad = load;
        s.SlabLoadCopy = load;
    }
    return true;
}

bool CalcPanelProperties(model::StoreyPanel &panel, const model::WallModel &model,
                         const model::AnalysisOptions &options, model::UserDialogs &dialogs)
{
    switch (panel.ShapeKind) {
    case 1:
        PitchedRoofProperties(panel);
        break;
    case 2:
        GableProperties(panel, model);
        break;
    default:
        if (!RectangleProperties(panel, dialogs))
            return false;
        break;
    }

    const int nTies = TieCountOf(panel);
    if (nTies > 0) {
        panel.MeanTieHeight = TieMean(panel.Ties, nTies);
        panel.LowestTieHeight = TieMin(panel.Ties, nTies);
    } else {
        panel.MeanTieHeight = panel.Height;
        panel.LowestTieHeight = panel.Height;
    }
    // Cleared on each run, so a value set earlier does not survive a recalculation.
    panel.TiesRestrain = model::False;
    for (int i = 0; i < nTies; ++i)
        CalcTieCapacity(panel.Ties[i], panel.Thickness, panel.Fcd, panel.Fvd, options);

    // Tested last, so a panel refused for zero strength still has fresh loads and tie data.
    // HingeOffset divides by Fcd.
    if (panel.Fcd != 0.0f || panel.ShapeKind == 1)
        return true;
    dialogs.Message(AppTitle, "Incongruenza Materiale! Controllare resistenza",
                    model::MsgIcon::None, model::MsgButtons::Ok);
    return false;
}

} // namespace analysis
