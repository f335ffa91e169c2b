/*
 * Copies archive entries into the wall model by id and recomputes what depends on them: side wall
 * sizes, masonry strengths and the element above the top panel. The link functions return copies,
 * so a changed masonry reaches a panel only when RefreshPanelMasonry runs again.
 * RefreshTopSentinel ends with that refresh when RoofKind is 2.
 */
#include "model/project/ProjectLinks.h"

#include <cmath>

namespace model
{

namespace
{

template <class R>
const R &FindById(const std::vector<R> &list, std::int16_t count, std::int16_t id)
{
    // A negative count searches nothing and one beyond the list is cut to its size. The first of
    // duplicate ids wins; an unknown id yields element 0.
    const std::size_t n = std::min(list.size(), static_cast<std::size_t>(std::max<int>(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (list[i].Id == id)
            return list[i];
    return list.front(); // the lists always hold their spare element
}

// Design strengths of a panel's masonry [kN/m²]: the strength in use over
// gammaM x FC, times the correction coefficient (NTC 2018 §C8.7.1).
void DesignStrengths(StoreyPanel &p)
{
    const MasonryMaterial &m = p.Masonry;
    const float divisor = m.GammaM * m.ConfidenceFactor;
    p.Fcd = divisor != 0.0f ? m.FmUsed / divisor * m.CorrectionFactor : 0.0f;
    p.Fvd = divisor != 0.0f ? m.Tau0Used / divisor * m.CorrectionFactor : 0.0f;
}

} // namespace

SlabType LinkSlab(const ArchiveSet &a, std::int16_t id)
{
    return FindById(a.SlabArchive, a.SlabArchiveCount, id);
}

MasonryMaterial LinkMasonry(const ArchiveSet &a, std::int16_t id)
{
    return FindById(a.MasonryArchive, a.MasonryArchiveCount, id);
}

OpeningType LinkOpening(const ArchiveSet &a, std::int16_t id)
{
    return FindById(a.OpeningArchive, a.OpeningArchiveCount, id);
}

TieType LinkTie(const ArchiveSet &a, std::int16_t id)
{
    return FindById(a.TieArchive, a.TieArchiveCount, id);
}

void UpdateSideWallHeight(SideWallRecord &s, const StoreyPanel &panel)
{
    s.Height = panel.Height;
    // Angle is in degrees: height 3, lower base 1 and 45 degrees give an upper base of 4.
    const float radians = s.Angle * 3.1415927f / 180.0f;
    const float tangent = static_cast<float>(std::tan(static_cast<double>(radians)));
    s.UpperBase = tangent * s.Height + s.LowerBase;
}

void BuildSideWallList(StoreyPanel &p)
{
    // SideWallCount enters as a code and leaves as the number of walls, so this runs once per
    // panel: code 2 (start wall only) leaves 1, which a second call would read as the end wall.
    const std::int16_t code = p.SideWallCount;
    p.SideWalls.clear();
    auto wall = [&](float x, float lowerBase, float angle) {
        SideWallRecord s;
        s.HalfFloorLength = p.LegacySideHalfFloorLength;
        s.LoadArm = p.LegacySideLoadArm;
        s.Thickness = p.LegacySideThickness;
        s.Slab = p.LegacySideSlab;
        s.X = x;
        s.LowerBase = lowerBase;
        s.Angle = angle;
        UpdateSideWallHeight(s, p);
        p.SideWalls.push_back(s);
    };
    if (code == 2 || code == 3)
        wall(0.0f, p.LegacyStartBase, p.LegacyStartAngle);
    if (code == 1 || code == 3)
        wall(p.Width, p.LegacyEndBase, p.LegacyEndAngle);
    p.SideWallCount = static_cast<std::int16_t>(p.SideWalls.size());
}

void RefreshPanelMasonry(WallModel &w, ArchiveSet &a)
{
    for (std::int16_t k = 0; k < a.MasonryArchiveCount && k < (int)a.MasonryArchive.size(); ++k) {
        MasonryMaterial &m = a.MasonryArchive[k];
        // Set before the panels are linked below, since they receive copies of this value.
        m.FmUsed = m.KnowledgeLevel != 0 ? (m.FMin + m.FMax) / 2.0f : m.FMin;
    }
    const int count = a.MasonryArchiveCount;
    for (std::int16_t i = 0; i < w.PanelCount; ++i) {
        StoreyPanel &p = w.StoreyPanels[i];
        // With 5 materials, an id of 5 or more becomes the id of the entry at index 4.
        if (count > 0 && p.MasonryId >= count)
            p.MasonryId = a.MasonryArchive[count - 1].Id;
        p.Masonry = LinkMasonry(a, p.MasonryId);
        DesignStrengths(p);
    }
    // The gable takes the top panel's id for any RoofKind, but its material and strengths only for
    // 2.
    if (w.PanelCount > 0)
        w.GablePanel.MasonryId = w.StoreyPanels[w.PanelCount - 1].MasonryId;
    if (w.RoofKind == 2) {
        w.GablePanel.Masonry = LinkMasonry(a, w.GablePanel.MasonryId);
        DesignStrengths(w.GablePanel);
    }
}

void RefreshTopSentinel(WallModel &w, ArchiveSet &a)
{
    if (w.PanelCount > 0) {
        const StoreyPanel &top = w.StoreyPanels[w.PanelCount - 1];
        // The sentinel sits at index PanelCount, so StoreyPanels must hold one element more than
        // the count.
        StoreyPanel &s = w.StoreyPanels[w.PanelCount];
        s.BaseZ = top.BaseZ + top.Height;
        s.Height = 0.0f;
        s.Thickness = top.Thickness;
        s.OrthogonalOffset = top.OrthogonalOffset;
        if (w.RoofKind == 2)
            RefreshPanelMasonry(w, a);
    }
}

} // namespace model
