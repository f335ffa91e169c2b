#include "dxf/DxfImport.h"

#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/PanelList.h"
#include "model/StartupModel.h"
#include "model/UserDialogs.h"
#include "model/WorkingCopy.h"

#include <algorithm>
#include <limits>
#include <string>

namespace dxf
{

namespace
{

using model::OpeningType;
using model::StoreyPanel;

constexpr std::int16_t kMaxRecords = std::numeric_limits<std::int16_t>::max() - 1;

StoreyPanel PanelOf(const DxfPolyline &p, float lowestY, const model::ArchiveSet &archives)
{
    StoreyPanel panel;
    panel.BaseZ = p.MinY - lowestY;
    panel.Height = p.SizeY;
    panel.Width = p.SizeX;
    panel.CoplanarOffset = p.MinX;
    panel.Thickness = 0.4f;
    panel.Masonry = archives.MasonryArchiveCount > 0 ? archives.MasonryArchive.front()
                                                     : model::DefaultMasonry();
    // The panel is linked to the record it copies, whatever its identifier.
    panel.MasonryId = panel.Masonry.Id;
    if (archives.SlabArchiveCount > 1)
        panel.Slab = archives.SlabArchive[1];
    else if (archives.SlabArchiveCount == 1)
        panel.Slab = archives.SlabArchive[0];
    else
        panel.Slab = model::DefaultSlab();
    panel.HalfFloorLength = 2.5f;
    panel.SlabDepth = 0.3f;
    panel.SlabEccentricity = 0.05f;
    panel.RingBeam = model::False;
    panel.SlabDirection = 0;
    return panel;
}

// The identifier after the last record's; when that one is taken (an
// archive renumbered by hand), one above the highest, so the new opening is
// never relinked to another record.
std::int16_t NextOpeningId(const model::ArchiveSet &archives)
{
    const std::int16_t count = archives.OpeningArchiveCount;
    if (count <= 0)
        return 1;
    std::int16_t highest = 0;
    for (std::int16_t i = 0; i < count; ++i)
        highest = std::max(highest, archives.OpeningArchive[static_cast<std::size_t>(i)].Id);
    const std::int16_t next = static_cast<std::int16_t>(
        archives.OpeningArchive[static_cast<std::size_t>(count - 1)].Id + 1);
    return model::ArchiveHasId(archives, model::ArchiveOpenings, next)
               ? static_cast<std::int16_t>(highest + 1)
               : next;
}

// Appends the opening type of one polyline; the spare after the records
// moves up one place with its identifier raised.
OpeningType AppendOpeningType(model::ArchiveSet &archives, const DxfPolyline &p, float sill,
                              std::size_t number)
{
    std::vector<OpeningType> &list = archives.OpeningArchive;
    list.resize(static_cast<std::size_t>(archives.OpeningArchiveCount) + 1);
    const OpeningType spare = list.back();
    OpeningType type = spare;
    type.Id = NextOpeningId(archives);
    type.Width = p.SizeX;
    type.Height = p.SizeY;
    type.SillHeight = sill;
    type.Name = "Apertura n° " + std::to_string(number);
    list.back() = type;
    OpeningType nextSpare = spare;
    nextSpare.Id = static_cast<std::int16_t>(std::max(spare.Id, type.Id) + 1);
    list.push_back(nextSpare);
    ++archives.OpeningArchiveCount;
    return type;
}

} // namespace

bool BuildDxfModel(model::WallModel &wall, model::ArchiveSet &archives,
                   const model::Session &session, model::UserDialogs &dialogs,
                   const DxfSelection &selection)
{
    if (selection.Walls.empty())
        return false;

    const std::size_t count =
        std::min<std::size_t>(selection.Walls.size(), static_cast<std::size_t>(kMaxRecords));
    const float lowestY = selection.Walls.front().MinY;
    wall.PanelCount = static_cast<std::int16_t>(count);
    wall.StoreyPanels.assign(count + 1, StoreyPanel{});
    for (std::size_t i = 0; i < count; ++i)
        wall.StoreyPanels[i] = PanelOf(selection.Walls[i], lowestY, archives);

    const bool english = session.UiLanguage == "ENG";
    std::string refused;
    for (std::size_t w = 0; w < selection.Openings.size(); ++w) {
        const DxfPolyline &o = selection.Openings[w];
        const float bottom = o.MinY - lowestY;
        const float top = bottom + o.SizeY;
        for (std::size_t i = 0; i < count; ++i) {
            StoreyPanel &panel = wall.StoreyPanels[i];
            if (!(bottom >= panel.BaseZ && panel.BaseZ + panel.Height > top))
                continue;
            if (archives.OpeningArchiveCount >= kMaxRecords || panel.OpeningCount >= kMaxRecords)
                continue;
            // An opening drawn over one already placed in this panel would
            // count their shared area twice: it is left out, and said.
            model::OpeningRecord opening;
            opening.Width = o.SizeX;
            opening.Height = o.SizeY;
            opening.SillHeight = o.MinY - panel.BaseZ - lowestY;
            opening.X = o.MinX - panel.CoplanarOffset;
            const auto covered = std::find_if(panel.Openings.begin(), panel.Openings.end(),
                                              [&](const model::OpeningRecord &placed) {
                                                  return model::OpeningsOverlap(placed, opening);
                                              });
            if (covered != panel.Openings.end()) {
                const std::string wallNumber = std::to_string(i + 1);
                const std::string name = "Apertura n° " + std::to_string(w + 1);
                refused += "\n" + (english ? name + " overlaps " + covered->Name + " in wall " +
                                                 wallNumber + ": not imported"
                                           : name + " si sovrappone a " + covered->Name +
                                                 " nella parete " + wallNumber + ": non importata");
                continue;
            }
            static_cast<OpeningType &>(opening) =
                AppendOpeningType(archives, o, o.MinY - panel.BaseZ - lowestY, w + 1);
            panel.Openings.push_back(opening);
            ++panel.OpeningCount;
        }
    }
    if (!refused.empty())
        dialogs.Message("Veltora",
                        (english ? "Overlapping openings:" : "Aperture sovrapposte:") + refused,
                        model::MsgIcon::Warning, model::MsgButtons::Ok);
    // The masonry rectangles are cut around the openings just placed.
    for (std::size_t i = 0; i < count; ++i)
        model::SplitPanelByOpenings(wall.StoreyPanels[i]);

    model::UpdateTopSentinel(wall);
    model::InitRoofDefaults(wall, archives);
    model::RefreshMasonry(wall, archives, session, dialogs);
    return true;
}

} // namespace dxf
