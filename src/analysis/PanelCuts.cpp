/*
 * Splits a panel at a horizontal cut into two weights with their centroid heights, using net areas
 * and first moments about the panel base. The storey and gable functions fill the same CutWeights,
 * the gable one through TrapezoidCentroid, while HingeOffset works apart from them on summed
 * vertical loads. SelfWeight, CentroidZ, LowestTieHeight and the slab loads are read, not
 * recomputed, so they must be current.
 */
#include "analysis/PanelCuts.h"

#include <algorithm>

namespace analysis
{

bool PanelCutWeights(float c, const model::StoreyPanel &p, CutWeights &out)
{
    const float width = p.Width, t = p.Thickness, gamma = p.Masonry.UnitWeight;
    const float tie = p.LowestTieHeight;
    const std::size_t count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<int>(p.OpeningCount, 0)), p.Openings.size());
    float area = c * width;
    float moment = area * c / 2.0f;
    for (std::size_t k = 0; k < count; ++k) {
        const model::OpeningRecord &o = p.Openings[k];
        const float s = o.SillHeight, h = o.Height, w = o.Width, top = s + h;
        if (top <= c) {
            area -= w * h;
            moment -= (s + h / 2.0f) * w * h;
        } else if (s < c && c < top) {
            // Only the strip from sill to cut is removed. With width 4, c 1.5 and an opening 1
            // wide from 1 to 2.2, area is 6 - 0.5 = 5.5 and moment 4.5 - 0.625 = 3.875, a centroid
            // at about 0.70.
            area -= (c - s) * w;
            moment -= (s + (c - s) / 2.0f) * (c - s) * w;
        }
    }
    if (!(area > 0.0f))
        return false;
    out.CentroidBelow = moment / area;
    out.Below = area * t * gamma;

    // Exact equality works because CalcPanelProperties copies Height into LowestTieHeight when
    // there are no ties. The upper part is then the whole panel less the lower one.
    if (tie == p.Height) {
        out.Above = p.SelfWeight - out.Below;
        if (!(out.Above > 0.0f))
            return false;
        out.CentroidAbove =
            (p.CentroidZ * p.SelfWeight - out.Below * out.CentroidBelow) / out.Above;
        return true;
    }
    area = (tie - c) * width;
    moment = (c + (tie - c) / 2.0f) * area;
    for (std::size_t k = 0; k < count; ++k) {
        const model::OpeningRecord &o = p.Openings[k];
        const float s = o.SillHeight, h = o.Height, w = o.Width, top = s + h;
        // The cases are openings crossing the cut, crossing the tie height, inside the band, and
        // spanning it; one wholly below or above the band matches none.
        if (s < c && c < top && top <= tie) {
            area -= (top - c) * w;
            moment -= (c + (top - c) / 2.0f) * (top - c) * w;
        } else if (c <= s && s < tie && tie < top) {
            area -= (tie - s) * w;
            moment -= (s + (tie - s) / 2.0f) * (tie - s) * w;
        } else if (c <= s && top <= tie && s < tie) {
            area -= w * h;
            moment -= (s + h / 2.0f) * w * h;
        } else if (s < c && top > tie) {
            area -= (tie - c) * w;
            moment -= (c + (tie - c) / 2.0f) * (tie - c) * w;
        }
    }
    if (!(area > 0.0f))
        return false;
    out.CentroidAbove = moment / area;
    out.Above = area * t * gamma;
    return true;
}

float TrapezoidCentroid(float a, float b, float h)
{
    return a + b != 0.0f ? (2.0f * b + a) / (b + a) * h / 3.0f : 0.0f;
}

bool TrapezoidCutWeights(float c, const model::StoreyPanel &g, std::int16_t wholeTop,
                         CutWeights &out)
{
    const float width = g.Width, height = g.Height, ridge = g.RidgePosition;
    const float t = g.Thickness, gamma = g.Masonry.UnitWeight, tie = g.LowestTieHeight;
    if (height == 0.0f)
        return false;
    const auto breadth = [&](float y) {
        // The ridge cancels out, leaving width · (1 - y / height): 6 wide and 3 high gives 4 at y
        // = 1.
        return width - y * ridge / height - y * (width - ridge) / height;
    };
    const float bc = breadth(c);
    out.Below = (bc + width) * c / 2.0f * t * gamma;
    out.CentroidBelow = TrapezoidCentroid(width, bc, c);
    if (wholeTop == 1) {
        out.Above = g.SelfWeight - out.Below;
        out.CentroidAbove = c + TrapezoidCentroid(bc, 0.0f, height - c);
    } else {
        const float bt = breadth(tie);
        out.Above = (tie - c) * (bc + bt) / 2.0f * t * gamma;
        out.CentroidAbove = c + TrapezoidCentroid(bc, bt, tie - c);
    }
    return true;
}

bool HingeOffset(float n0, std::int16_t k, std::int16_t j, const model::WallModel &wall,
                 float &offset)
{
    float n = 0.0f;
    // Storey self-weights are not summed here; they count only if n0 includes them.
    for (int m = k; m <= j; ++m) {
        const model::StoreyPanel &p = wall.StoreyPanels[static_cast<std::size_t>(m)];
        n += p.DistributedLoadVertical + p.SlabLoadOnPanel;
    }
    const model::StoreyPanel &g = wall.GablePanel;
    if (wall.PanelCount == j + 1) {
        if (wall.RoofKind == 2)
            n += g.SlabLoadOnPanel + g.SelfWeight;
        else if (wall.RoofKind == 1)
            n += g.SlabLoadOnPanel;
    }
    const model::StoreyPanel &p =
        k == wall.PanelCount ? g : wall.StoreyPanels[static_cast<std::size_t>(k)];
    const float denominator = 3.0f * p.Fcd * p.Width;
    if (denominator == 0.0f)
        return false;
    // A triangular block balancing N is 2N / (Fcd · Width) deep; the offset is a third of that,
    // where its resultant acts. N = 90, Fcd = 1500 and Width = 4 give 0.01 m.
    offset = 2.0f * (n + n0) / denominator;
    return true;
}

} // namespace analysis
