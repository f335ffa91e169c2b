/*
 * Builds the wall model from the rectangles of a drawing's chosen polylines: each wall becomes a
 * storey panel, and each opening is placed in the panels whose height range holds it and added to
 * the opening archive. BuildDxfModel first checks ranges and counts, through DxfWallsProblem and
 * OpeningsProblem, and changes the model and the archives only after both pass, so a refusal
 * leaves them as they were. Placing the openings comes next, then cutting the masonry around them
 * and refreshing what depends on the panels. Heights are measured throughout from the bottom of
 * the first wall in the selection, so all steps must use that same zero.
 */
#include "dxf/DxfImport.h"

#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/ModelLimits.h"
#include "model/PanelList.h"
#include "model/StartupModel.h"
#include "model/UserDialogs.h"
#include "model/ValueRanges.h"
#include "model/WorkingCopy.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace dxf
{

namespace
{

using model::OpeningType;
using model::StoreyPanel;

// Place and size come from the polyline: with lowestY 10 and MinY 13.2 the base is at 3.2. The
// rectangle says nothing of thickness, floors or materials, so these start from fixed values and
// archive records. The horizontal place is taken as it stands, without a shift.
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
    // The second slab record is preferred when there is one, unlike the masonry, which takes the
    // first; a single record is used as it is.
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
    // Only the counted records are looked at; the spare after them does not raise the highest
    // identifier.
    std::int16_t highest = 0;
    for (std::int16_t i = 0; i < count; ++i)
        highest = std::max(highest, archives.OpeningArchive[static_cast<std::size_t>(i)].Id);
    // Identifiers 1, 2, 3 give 4. With 1, 3, 2 the one after the last is 3, already taken, so the
    // result is 4, one above the highest.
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
    // Leaves exactly the counted records and one spare: anything further is cut off, and a missing
    // spare is created with default values.
    list.resize(static_cast<std::size_t>(archives.OpeningArchiveCount) + 1);
    // A copy and not a reference, since the entry is overwritten and the list may move in memory
    // before the spare is needed again.
    const OpeningType spare = list.back();
    // Starting from the spare gives the members not set below the spare's values.
    OpeningType type = spare;
    type.Id = NextOpeningId(archives);
    type.Width = p.SizeX;
    type.Height = p.SizeY;
    type.SillHeight = sill;
    type.Name = "Apertura n° " + std::to_string(number);
    list.back() = type;
    OpeningType nextSpare = spare;
    // With records 1 and 2 and a spare 3, the new type takes 3 and the next spare 4. The maximum
    // keeps the spare above the new type even when that one received a higher identifier than the
    // old spare.
    nextSpare.Id = static_cast<std::int16_t>(std::max(spare.Id, type.Id) + 1);
    list.push_back(nextSpare);
    // Raised last, because the resize and NextOpeningId above work from the old count.
    ++archives.OpeningArchiveCount;
    return type;
}

// Compares heights only. The bottom may lie on the panel's base, but the top must stay below the
// panel's top: in a panel from 0 to 3, an opening from 0 to 2.1 fits and one from 0 to 3 does not.
// An opening that crosses from one storey into the next fits neither and is passed over.
bool Fits(const DxfPolyline &o, float lowestY, const StoreyPanel &panel)
{
    const float bottom = o.MinY - lowestY;
    const float top = bottom + o.SizeY;
    return bottom >= panel.BaseZ && panel.BaseZ + panel.Height > top;
}

// What the openings would bring past a project's counts, checked before
// anything changes; empty when they fit.
std::string OpeningsProblem(const DxfSelection &selection, const std::vector<StoreyPanel> &panels,
                            float lowestY, const model::ArchiveSet &archives, bool english)
{
    // A negative count is taken as zero before the cast, which would otherwise make it enormous.
    std::size_t types =
        static_cast<std::size_t>(std::max<std::int16_t>(archives.OpeningArchiveCount, 0));
    // An opening counts once for each panel it fits, because placing it adds a record to the
    // archive each time. Openings later left out for overlapping are counted too, so the totals
    // are upper bounds.
    std::vector<std::size_t> perPanel(panels.size(), 0);
    for (const DxfPolyline &o : selection.Openings)
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (Fits(o, lowestY, panels[i])) {
                ++types;
                ++perPanel[i];
            }
    if (types > static_cast<std::size_t>(model::MaxArchiveCount))
        return english ? "The openings of the drawing would bring the opening archive to " +
                             std::to_string(types) + " records; a project holds at most " +
                             std::to_string(model::MaxArchiveCount) + ". Nothing was imported."
                       : "Le aperture del disegno porterebbero l'archivio delle aperture a " +
                             std::to_string(types) + " record; un progetto ne contiene al più " +
                             std::to_string(model::MaxArchiveCount) + ". Nulla è stato importato.";
    for (std::size_t i = 0; i < perPanel.size(); ++i)
        if (perPanel[i] > static_cast<std::size_t>(model::MaxItemsPerPanel))
            return english
                       ? "Wall " + std::to_string(i + 1) + " of the drawing would hold " +
                             std::to_string(perPanel[i]) + " openings; a wall holds at most " +
                             std::to_string(model::MaxItemsPerPanel) + ". Nothing was imported."
                       : "La parete " + std::to_string(i + 1) + " del disegno avrebbe " +
                             std::to_string(perPanel[i]) +
                             " aperture; una parete ne contiene al più " +
                             std::to_string(model::MaxItemsPerPanel) + ". Nulla è stato importato.";
    return {};
}

} // namespace

// Returns the reason the walls cannot be imported, or an empty text. A selection without walls is
// no problem here; BuildDxfModel turns it away by itself.
std::string DxfWallsProblem(const DxfSelection &selection, const std::string &language)
{
    const bool english = language == "ENG";
    const std::size_t count = selection.Walls.size();
    if (count > static_cast<std::size_t>(model::MaxPanelCount))
        return english
                   ? "The layers marked as walls hold " + std::to_string(count) +
                         " polylines; a project holds at most " +
                         std::to_string(model::MaxPanelCount) + " walls. Nothing was imported."
                   : "I layer scelti come pareti contengono " + std::to_string(count) +
                         " polilinee; un progetto contiene al più " +
                         std::to_string(model::MaxPanelCount) + " pareti. Nulla è stato importato.";
    if (count == 0)
        return {};
    // Taken in double: two walls drawn far apart give a value far out of
    // range, never an infinite one.
    const model::ValueRange &base = model::RangeOf(model::ValueField::PanelBaseZ);
    const model::ValueRange &offset = model::RangeOf(model::ValueField::PanelCoplanarOffset);
    const double lowestY = selection.Walls.front().MinY;
    for (const DxfPolyline &p : selection.Walls) {
        const double z = static_cast<double>(p.MinY) - lowestY;
        // The elevation is judged first: a wall out of range both ways is reported for its height,
        // and the message takes its value, wording and limit from this one flag.
        const bool high = !base.Contains(z);
        if (!high && offset.Contains(p.MinX))
            continue;
        char value[32];
        std::snprintf(value, sizeof value, "%g", high ? z : static_cast<double>(p.MinX));
        const std::string layer = QuotedDrawingText(p.Layer);
        const std::string most = std::to_string(static_cast<int>((high ? base : offset).Maximum));
        if (english)
            return "Line " + std::to_string(p.Line) + ": the wall on layer \"" + layer + "\" " +
                   (high ? "stands " + std::string(value) +
                               " m above the lowest wall, more than a base elevation may"
                         : "starts " + std::string(value) +
                               " m along the wall from the leftmost wall, more than a coplanar "
                               "offset may") +
                   " (at most " + most + " m). Nothing was imported.";
        return "Riga " + std::to_string(p.Line) + ": la parete sul layer \"" + layer + "\" " +
               (high ? "si trova " + std::string(value) +
                           " m sopra la parete più bassa, oltre la quota di base ammessa"
                     : "inizia " + std::string(value) +
                           " m lungo la parete dalla parete più a sinistra, oltre il "
                           "disassamento complanare ammesso") +
               " (al più " + most + " m). Nulla è stato importato.";
    }
    return {};
}

// False means that nothing was changed. With no walls selected `refusal` is left untouched; in the
// other cases it receives the reason, if the caller passed a place for it. True is returned even
// when some openings were left out for overlapping, which the user learns from a message.
bool BuildDxfModel(model::WallModel &wall, model::ArchiveSet &archives,
                   const model::Session &session, model::UserDialogs &dialogs,
                   const DxfSelection &selection, std::string *refusal)
{
    if (selection.Walls.empty())
        return false;
    // Gives false in every case, so a check can store its reason and leave in one statement.
    auto refuse = [&](std::string why) {
        if (refusal != nullptr)
            *refusal = std::move(why);
        return false;
    };
    if (std::string why = DxfWallsProblem(selection, session.UiLanguage); !why.empty())
        return refuse(std::move(why));

    const std::size_t count = selection.Walls.size();
    const float lowestY = selection.Walls.front().MinY;
    // Built apart from the model, because OpeningsProblem needs the finished panels and may still
    // refuse them.
    std::vector<StoreyPanel> panels;
    for (std::size_t i = 0; i < count; ++i)
        panels.push_back(PanelOf(selection.Walls[i], lowestY, archives));
    if (std::string why =
            OpeningsProblem(selection, panels, lowestY, archives, session.UiLanguage == "ENG");
        !why.empty())
        return refuse(std::move(why));

    wall.PanelCount = static_cast<std::int16_t>(count);
    // The list holds one panel more than PanelCount. The loops below stop at `count` and leave it
    // alone.
    panels.emplace_back();
    wall.StoreyPanels = std::move(panels);

    const bool english = session.UiLanguage == "ENG";
    std::string refused;
    for (std::size_t w = 0; w < selection.Openings.size(); ++w) {
        const DxfPolyline &o = selection.Openings[w];
        for (std::size_t i = 0; i < count; ++i) {
            StoreyPanel &panel = wall.StoreyPanels[i];
            // No break follows a placement: the remaining panels are tried as well, and an opening
            // that fits several is placed in each.
            if (!Fits(o, lowestY, panel))
                continue;
            // An opening drawn over one already placed in this panel would
            // count their shared area twice: it is left out, and said.
            model::OpeningRecord opening;
            opening.Width = o.SizeX;
            opening.Height = o.SizeY;
            // Measured from the panel's own base: MinY 14.1 with lowestY 10 and a base at 3.2
            // gives a sill of 0.9. X is likewise taken from the panel's left edge, so MinX 5 in a
            // panel at offset 3 gives 2.
            opening.SillHeight = o.MinY - panel.BaseZ - lowestY;
            opening.X = o.MinX - panel.CoplanarOffset;
            // Compared before the type is appended, so an opening left out adds no record to the
            // archive. Of two that overlap, the one earlier in the selection stays.
            const auto covered = std::find_if(panel.Openings.begin(), panel.Openings.end(),
                                              [&](const model::OpeningRecord &placed) {
                                                  return model::OpeningsOverlap(placed, opening);
                                              });
            if (covered != panel.Openings.end()) {
                const std::string wallNumber = std::to_string(i + 1);
                // The number is the opening's place in the selection, the same that
                // AppendOpeningType writes in the name. One left out therefore leaves a gap, and
                // the later ones keep their numbers.
                const std::string name = "Apertura n° " + std::to_string(w + 1);
                refused += "\n" + (english ? name + " overlaps " + covered->Name + " in wall " +
                                                 wallNumber + ": not imported"
                                           : name + " si sovrappone a " + covered->Name +
                                                 " nella parete " + wallNumber + ": non importata");
                continue;
            }
            // Assigns only the OpeningType part of the record, which brings the identifier and
            // name of the new archive entry; what OpeningRecord adds to it stays as set above.
            static_cast<OpeningType &>(opening) =
                AppendOpeningType(archives, o, o.MinY - panel.BaseZ - lowestY, w + 1);
            panel.Openings.push_back(opening);
            ++panel.OpeningCount;
        }
    }
    // Shown once, after all openings are tried, with one line for each that was left out.
    if (!refused.empty())
        dialogs.Message("Veltora",
                        (english ? "Overlapping openings:" : "Aperture sovrapposte:") + refused,
                        model::MsgIcon::Warning, model::MsgButtons::Ok);
    // The masonry rectangles are cut around the openings just placed.
    for (std::size_t i = 0; i < count; ++i)
        model::SplitPanelByOpenings(wall.StoreyPanels[i]);

    // These steps read the panels as a whole, so they come after the last opening is placed and
    // the masonry is cut.
    model::UpdateTopSentinel(wall);
    model::InitRoofDefaults(wall, archives);
    model::RefreshMasonry(wall, archives, session, dialogs);
    return true;
}

} // namespace dxf
