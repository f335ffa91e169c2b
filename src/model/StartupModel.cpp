/*
 * Sets up a ready-made one-storey wall with its gable, and divides a panel into masonry
 * rectangles. NewModel fills a local panel, splits it and resets its side walls, and only then
 * stores it in the model, because the roof defaults read the stored panel. RefreshMasonry comes
 * last, when wall and gable both have their masonry. Archive records are picked through RecordOr,
 * which gives a default where the archive is too short.
 */
#include "model/StartupModel.h"

#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/Utilities.h"

#include <algorithm>

namespace model
{
namespace
{

// The record at `index` when the archive holds it; else the first record
// when `index` is 0 and there is one; else `fallback`.
template <typename Record>
Record RecordOr(const std::vector<Record> &list, std::int16_t count, std::int16_t index,
                const Record &fallback)
{
    // Both the count and the list must cover the index: index 5 with 10 counted but 4 records held
    // gives the fallback.
    if (index >= 0 && index < count && static_cast<std::size_t>(index) < list.size())
        return list[static_cast<std::size_t>(index)];
    return fallback;
}

// Only the OpeningType part is copied from the archive; apart from X, the record's own fields keep
// their initial values.
OpeningRecord Placed(const OpeningType &type, float x)
{
    OpeningRecord o;
    static_cast<OpeningType &>(o) = type;
    o.X = x;
    return o;
}

} // namespace

void NewModel(WallModel &model, ArchiveSet &archives, const Session &session, UserDialogs &dialogs)
{
    model.PanelCount = 1;
    // One panel is counted but two records are kept: the second marks the level above, with height
    // 0.
    model.StoreyPanels.assign(2, StoreyPanel{});

    StoreyPanel p;
    p.BaseZ = 0;
    p.Height = 2.9f;
    p.Width = 6.0f;
    p.Thickness = 0.4f;
    // Indices start at 0, so 5 is the sixth record. An archive of 2 to 5 records does not fall
    // back to its first one: index 5 lies outside it and DefaultMasonry is used.
    const std::int16_t masonryIndex = archives.MasonryArchiveCount > 1 ? 5 : 0;
    p.Masonry = RecordOr(archives.MasonryArchive, archives.MasonryArchiveCount, masonryIndex,
                         DefaultMasonry());
    p.MasonryId = p.Masonry.Id;
    const std::int16_t slabIndex = archives.SlabArchiveCount > 1 ? 6 : 0;
    p.Slab = RecordOr(archives.SlabArchive, archives.SlabArchiveCount, slabIndex, DefaultSlab());
    p.SlabDepth = 0.3f;
    p.HalfFloorLength = 2.5f;
    p.SlabEccentricity = 0.05f;
    p.SlabDirection = 0;
    p.RingBeam = True;
    p.TieCount = 0;

    const std::int16_t openingIndex = archives.OpeningArchiveCount > 1 ? 2 : 0;
    const OpeningType first = RecordOr(archives.OpeningArchive, archives.OpeningArchiveCount,
                                       openingIndex, DefaultOpeningType());
    const OpeningType second = RecordOr(archives.OpeningArchive, archives.OpeningArchiveCount,
                                        std::int16_t{0}, DefaultOpeningType());
    p.OpeningCount = 2;
    p.Openings = {Placed(first, 0.5f), Placed(second, 3.5f)};

    // The split reads base, height, width, thickness, slab and openings, so all of them must be
    // set before this call.
    SplitPanelByOpenings(p);
    ResetPanelSideWalls(p);
    // This is a copy: a later change to p would not reach the model.
    model.StoreyPanels[0] = p;

    StoreyPanel &top = model.StoreyPanels[1];
    top.BaseZ = p.BaseZ + p.Height;
    top.Height = 0;
    top.OrthogonalOffset = p.OrthogonalOffset;

    // Needs panel 0 in place: here the ridge comes to 6.0 / 2 = 3.0 and the gable's base to 0 +
    // 2.9 = 2.9.
    InitRoofDefaults(model, archives);
    RefreshMasonry(model, archives, session, dialogs);
}

void InitRoofDefaults(WallModel &model, const ArchiveSet &archives)
{
    model.RoofKind = 0;
    StoreyPanel &g = model.GablePanel;
    g.RoofAngle = 30.0f;
    g.Height = 1.0f;
    const bool hasPanel = model.PanelCount > 0 &&
                          static_cast<std::size_t>(model.PanelCount) <= model.StoreyPanels.size();
    if (hasPanel) {
        // Taken by PanelCount, not as the last record, which after NewModel is the zero-height
        // level above the wall.
        const StoreyPanel &top = model.StoreyPanels[static_cast<std::size_t>(model.PanelCount - 1)];
        g.RidgePosition = model.StoreyPanels[0].Width / 2.0f;
        g.BaseZ = top.BaseZ + top.Height;
    } else {
        g.RidgePosition = 1.0f;
        g.BaseZ = 1.0f;
    }
    const std::int16_t masonryIndex = archives.MasonryArchiveCount > 1 ? 1 : 0;
    g.Masonry = RecordOr(archives.MasonryArchive, archives.MasonryArchiveCount, masonryIndex,
                         DefaultMasonry());
    g.MasonryId = g.Masonry.Id;
    g.Slab =
        RecordOr(archives.SlabArchive, archives.SlabArchiveCount, std::int16_t{0}, DefaultSlab());
    g.SlabDirection = 0;
    g.HalfFloorLength = 2.5f;
    g.SlabDepth = 0.3f;
    g.SlabEccentricity = 0.05f;
    g.RingBeam = False;
    const float width =
        hasPanel ? model.StoreyPanels[static_cast<std::size_t>(model.PanelCount - 1)].Width
                 : g.Width;
    // Called once the gable's fields above are filled, since the whole gable is passed in.
    g.RoofThrust = CalcRoofThrust(g, width);
}

void ResetPanelSideWalls(StoreyPanel &panel)
{
    panel.SideWallCount = 0;
    panel.SideWalls.clear();
    panel.Confined = True;
    panel.ComputeThrust = 0;
    // Follows the height at the time of the call, so Height must be set first: 2.9 gives 1.45.
    panel.WedgeHeight = panel.Height / 2.0f;
}

// The panel is cut into vertical strips at every opening edge, and each strip is filled from base
// to top around its openings. With width 6.0 and openings at 0.5 to 1.5 and 3.5 to 4.5, the strips
// are 0–0.5, 0.5–1.5, 1.5–3.5, 3.5–4.5 and 4.5–6.0; the first, third and fifth become one
// rectangle each.
void SplitPanelByOpenings(StoreyPanel &panel)
{
    panel.SegmentCount = 0;
    panel.Segments.clear();
    const float zTop = panel.BaseZ + panel.Height - panel.Slab.JoistHeight;
    const auto openingCount = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(panel.OpeningCount, 0)),
        panel.Openings.size());

    auto add = [&panel](float x0, float z0, float x1, float z1) {
        panel.Segments.push_back({x0, z0, x1, z1, panel.Thickness});
    };

    if (openingCount == 0) {
        add(0.0f, panel.BaseZ, panel.Width, zTop);
    } else {
        // Cut positions with a spare element at the end, as SortUnique takes them.
        std::vector<float> cuts{0.0f};
        for (std::size_t k = 0; k < openingCount; ++k) {
            const OpeningRecord &o = panel.Openings[k];
            cuts.push_back(o.X);
            cuts.push_back(o.X + o.Width);
        }
        cuts.push_back(panel.Width);
        cuts.push_back(0.0f);
        SortUnique(cuts);
        const std::size_t n = cuts.size() - 1; // without the spare
        for (std::size_t c = 0; c + 1 < n; ++c) {
            const float a = cuts[c];
            const float b = cuts[c + 1];
            // Pointers into Openings stay valid, since the loop adds to Segments only.
            std::vector<const OpeningRecord *> spanning;
            for (std::size_t k = 0; k < openingCount; ++k) {
                const OpeningRecord &o = panel.Openings[k];
                const float right = o.X + o.Width;
                // Opening edges are themselves cuts, so no strip lies partly inside an opening.
                // The right edge is the same sum that was put into the cuts, which lets the
                // comparison do without a tolerance.
                if (o.X <= a && right >= b)
                    spanning.push_back(&o);
            }
            if (spanning.empty()) {
                add(a, panel.BaseZ, b, zTop);
                continue;
            }
            // Lowest sill first; equal sills keep their order.
            std::stable_sort(spanning.begin(), spanning.end(),
                             [](const OpeningRecord *l, const OpeningRecord *r) {
                                 return l->SillHeight < r->SillHeight;
                             });
            // One step more than there are openings: the first rectangle lies under the lowest
            // sill, the last above the last opening. With base 0, top 2.7, sill 0.9 and opening
            // height 1.4 the strip gives 0–0.9 and 2.3–2.7.
            for (std::size_t m = 0; m <= spanning.size(); ++m) {
                const float lower =
                    m == 0 ? panel.BaseZ
                           : panel.BaseZ + spanning[m - 1]->SillHeight + spanning[m - 1]->Height;
                const float upper =
                    m < spanning.size() ? panel.BaseZ + spanning[m]->SillHeight : zTop;
                // Overlapping openings, or a door reaching above the slab.
                if (lower > upper)
                    continue;
                // Equal limits get here too, so a sill at height 0 leaves a rectangle of zero
                // height.
                add(a, lower, b, upper);
            }
        }
    }
    // The cap keeps the 16-bit count from wrapping to a negative number.
    panel.SegmentCount =
        static_cast<std::int16_t>(std::min<std::size_t>(panel.Segments.size(), 32767));
}

} // namespace model
