/*
 * Builds the rows of the wall editor's property grids from the current AppState and rewrites typed
 * numbers into their display form. Small row makers fill in kind, identifier and text; the grid
 * builders pick a panel record and push its rows in display order. The builders take the state as
 * const, so a changed model shows up only when its grid is built again. FollowTopPanel is the step
 * that writes to the model: it copies the top storey's sizes into the gable, so it has to run
 * before rows that show the gable are built. Repeated rows get a base plus the element's index as
 * identifier, which the value-change code takes apart again.
 */
#include "ui/EditorGrids.h"

#include "model/Format.h"
#include "ui/AppState.h"

#include <algorithm>

namespace ui
{
namespace
{

// Strips spaces only; tabs and other white space stay. For "  ab " the first kept position is 2
// and the last is 3, so 3 - 2 + 1 = 2 characters are copied.
std::string Trim(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    // A text that is empty or all spaces has no first position, and substr would throw if it were
    // given npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Number(float value, char separator)
{
    return model::FormatFixed2(value, separator);
}

std::string Code(int code)
{
    return std::to_string(code);
}

GridRow Category(const std::string &caption, int id = 0)
{
    GridRow r;
    r.Kind = RowKind::Category;
    r.Caption = caption;
    r.Id = id;
    return r;
}

GridRow NumberRow(int id, const std::string &caption, const std::string &description, float value,
                  char separator, bool readOnly)
{
    GridRow r;
    r.Kind = RowKind::Text;
    r.Id = id;
    r.Caption = caption;
    r.Description = description;
    r.Value = Number(value, separator);
    r.ReadOnly = readOnly;
    return r;
}

// The value is the code written as decimal text, not the position in the choice list. A code that
// none of the choices carries is passed on as it is.
GridRow ListRow(int id, const std::string &caption, const std::string &description, int code,
                std::vector<GridChoice> choices, bool readOnly)
{
    GridRow r;
    r.Kind = RowKind::List;
    r.Id = id;
    r.Caption = caption;
    r.Description = description;
    r.Value = Code(code);
    r.Choices = std::move(choices);
    r.ReadOnly = readOnly;
    return r;
}

GridRow CheckRow(int id, const std::string &caption, const std::string &description, bool on)
{
    GridRow r;
    r.Kind = RowKind::CheckBox;
    r.Id = id;
    r.Caption = caption;
    r.Description = description;
    // These are the two texts a check box row carries; FlagOf in EditorValues.cpp reads them back
    // through their number.
    r.Value = on ? "1" : "0";
    return r;
}

// "1 - name", "2 - name", ... with the record's Id as code.
template <typename Record>
std::vector<GridChoice> Numbered(const std::vector<Record> &records, std::size_t count)
{
    std::vector<GridChoice> choices;
    // The caller may ask for more records than the archive holds, as the opening grid does with
    // its count plus one, so the count is cut to the real size before indexing.
    count = std::min(count, records.size());
    for (std::size_t i = 0; i < count; ++i)
        choices.push_back({std::to_string(i + 1) + " - " + Trim(records[i].Name), records[i].Id});
    return choices;
}

// A negative archive count is raised to 0 before the cast; as an unsigned size it would become
// huge and offer the whole archive, spare record included.
std::vector<GridChoice> SlabChoices(const AppState &s)
{
    // The spare default record after the archive's records is never offered.
    return Numbered(s.Archives.SlabArchive,
                    static_cast<std::size_t>(std::max<int>(s.Archives.SlabArchiveCount, 0)));
}

std::vector<GridChoice> SpanChoices(const AppState &s)
{
    const auto &t = s.Texts.PanelGridTexts;
    return {{t[46], 0}, {t[47], 1}};
}

// Captions and descriptions alternate, two per load in the order G1k, G2k, Qk, ψ2. The pair for
// G2k sits at 44 and 45, away from the others, so the list is spelled out.
std::vector<std::string> SlabLoadCaptions(const AppState &s)
{
    const auto &t = s.Texts.PanelGridTexts;
    return {t[11], t[12], t[44], t[45], t[13], t[14], t[15], t[16]};
}

// G1k, G2k, Qk and ψ2 of a slab: read-only rows, with or without identifiers.
void AddSlabLoads(GridRows &rows, const AppState &s, const model::SlabType &slab, bool withIds)
{
    // Row i takes caption 2i and description 2i + 1. For i = 2 these are c[4] and c[5], shown with
    // Qk and, when identifiers are wanted, SlabQk. The values, identifiers and captions must
    // therefore keep the same order.
    const std::vector<std::string> c = SlabLoadCaptions(s);
    const char sep = s.Session.DecimalSeparator;
    const float values[] = {slab.G1k, slab.G2k, slab.Qk, slab.Psi2};
    const int ids[] = {PanelRow::SlabLoads, PanelRow::SlabLoads, PanelRow::SlabQk,
                       PanelRow::SlabPsi2};
    for (std::size_t i = 0; i < 4; ++i)
        rows.push_back(
            NumberRow(withIds ? ids[i] : 0, c[2 * i], c[2 * i + 1], values[i], sep, true));
}

} // namespace

// The gable comes right after the last storey. With PanelCount 3 the storeys are entries 2 to 4
// and the gable is entry 5, but only while RoofKind is 2.
bool IsGableEntry(const model::WallModel &wall, int entry)
{
    return wall.RoofKind == 2 && entry == wall.PanelCount + 2;
}

const model::StoreyPanel *PanelOfEntry(const model::WallModel &wall, int entry)
{
    // The gable has to be tested first: its entry gives k equal to PanelCount, which the range
    // test below would turn into nullptr.
    if (IsGableEntry(wall, entry))
        return &wall.GablePanel;
    // Entry 1 gives k = -1 and so no panel. The index is held against both PanelCount and the real
    // list size, because the two are kept separately and the list can be shorter or longer than
    // the count.
    const int k = entry - 2;
    if (k < 0 || k >= wall.PanelCount || static_cast<std::size_t>(k) >= wall.StoreyPanels.size())
        return nullptr;
    return &wall.StoreyPanels[static_cast<std::size_t>(k)];
}

// Reuses the const lookup so that both versions follow one rule. The wall passed in is not const,
// which is what makes it valid to take the const off the result.
model::StoreyPanel *PanelOfEntry(model::WallModel &wall, int entry)
{
    return const_cast<model::StoreyPanel *>(
        PanelOfEntry(static_cast<const model::WallModel &>(wall), entry));
}

void FollowTopPanel(model::WallModel &wall)
{
    // Besides the roof kind, this makes sure that index PanelCount - 1 exists before the top panel
    // is read.
    if ((wall.RoofKind != 1 && wall.RoofKind != 2) || wall.PanelCount < 1 ||
        static_cast<std::size_t>(wall.PanelCount) > wall.StoreyPanels.size())
        return;
    const model::StoreyPanel &top =
        wall.StoreyPanels[static_cast<std::size_t>(wall.PanelCount - 1)];
    model::StoreyPanel &gable = wall.GablePanel;
    gable.Thickness = top.Thickness;
    gable.OrthogonalOffset = top.OrthogonalOffset;
    gable.Width = top.Width;
    // A top panel with base 3.00 and height 2.80 puts the gable's base at 5.80.
    gable.BaseZ = top.BaseZ + top.Height;
    // Must come after the width is copied, since it compares with the new width. With a width of
    // 4.00 a ridge at 5.00 moves to 2.00, while a ridge exactly at 4.00 stays.
    if (gable.RidgePosition > gable.Width)
        gable.RidgePosition = gable.Width / 2.0f;
}

GridRows PanelGridRows(const AppState &s, int entry)
{
    const auto &t = s.Texts.PanelGridTexts;
    const model::WallModel &wall = s.Wall;
    const char sep = s.Session.DecimalSeparator;
    const bool gable = IsGableEntry(wall, entry);
    const model::StoreyPanel *shown = PanelOfEntry(wall, entry);
    // A default record stands in when the entry shows no panel, so the same rows can be built
    // without null tests on each line. It is a named local because p may refer to it until the
    // function returns.
    const model::StoreyPanel none;
    const model::StoreyPanel &p = shown != nullptr ? *shown : none;
    // These two flags decide which rows can be edited. With PanelCount 3, storey holds for entries
    // 2 to 4 and upperStorey for 3 and 4 only, so the lowest panel's orthogonal offset is
    // read-only.
    const bool storey = entry >= 2 && entry <= wall.PanelCount + 1;
    const bool upperStorey = entry >= 3 && entry <= wall.PanelCount + 1;

    GridRows rows;
    // The gable also has a non-null record, so it is tested before the storey caption. Storeys are
    // numbered from 1: entry 2 gets the number 1.
    if (gable)
        rows.push_back(Category("Timpano", PanelCategoryId));
    else if (shown != nullptr)
        rows.push_back(Category(t[0] + std::to_string(entry - 1), PanelCategoryId));
    else
        rows.push_back(Category(t[36], PanelCategoryId));

    // Height is locked for the gable as well as for the no-wall entry; the gable's own height is
    // edited in the roof grid as the ridge height.
    rows.push_back(NumberRow(PanelRow::Height, t[2], t[3], p.Height, sep, !storey));
    // The gable's width always follows the top storey panel: an edit there
    // would be undone by the next fill, so it is shown read-only.
    rows.push_back(NumberRow(PanelRow::Width, t[4], t[5], p.Width, sep, gable));
    rows.push_back(NumberRow(PanelRow::CoplanarOffset, t[58], t[58], p.CoplanarOffset, sep, false));
    rows.push_back(NumberRow(PanelRow::Thickness, t[6], t[7], p.Thickness, sep, !storey));
    rows.push_back(
        NumberRow(PanelRow::OrthogonalOffset, t[37], t[38], p.OrthogonalOffset, sep, !upperStorey));
    // Without a panel the list carries code 1 instead of the default record's Id. The masonry list
    // below does the same.
    rows.push_back(ListRow(PanelRow::SlabType, t[10], "", shown != nullptr ? p.Slab.Id : 1,
                           SlabChoices(s), false));
    // The loads are read-only because they belong to the chosen slab record; choosing another slab
    // type replaces them all.
    AddSlabLoads(rows, s, p.Slab, true);
    rows.push_back(
        NumberRow(PanelRow::HalfFloorLength, t[17], t[18], p.HalfFloorLength, sep, gable));
    rows.push_back(
        NumberRow(PanelRow::SlabEccentricity, t[19], t[20], p.SlabEccentricity, sep, gable));
    rows.push_back(
        NumberRow(PanelRow::Bidirectionality, t[56], t[57], p.Bidirectionality, sep, false));
    rows.push_back(
        ListRow(PanelRow::SlabDirection, t[8], t[9], p.SlabDirection, SpanChoices(s), gable));
    // The gable's masonry is the top storey panel's, like its width.
    rows.push_back(ListRow(
        PanelRow::Masonry, t[21], "", shown != nullptr ? p.Masonry.Id : 1,
        Numbered(s.Archives.MasonryArchive,
                 static_cast<std::size_t>(std::max<int>(s.Archives.MasonryArchiveCount, 0))),
        gable));
    rows.push_back(
        NumberRow(PanelRow::MasonryUnitWeight, t[22], t[23], p.Masonry.UnitWeight, sep, true));
    rows.push_back(NumberRow(PanelRow::Fcd, t[24], t[25], p.Fcd, sep, true));
    rows.push_back(NumberRow(PanelRow::Fvd, t[26], t[27], p.Fvd, sep, true));
    rows.push_back(CheckRow(PanelRow::RingBeam, t[28], "", p.RingBeam != 0));
    // The heading has a caption only. Its identifier stays 0 and it carries no value.
    GridRow heading;
    heading.Kind = RowKind::Heading;
    heading.Caption = t[39];
    rows.push_back(heading);
    rows.push_back(NumberRow(PanelRow::DistributedLoad, t[40], "", p.DistributedLoad, sep, gable));
    rows.push_back(
        NumberRow(PanelRow::LoadEccentricity, t[41], "", p.LoadEccentricity, sep, gable));
    // Stays editable for the gable, unlike the two load rows above it; GableValueChanged has a
    // case for this row.
    rows.push_back(ListRow(PanelRow::LoadContribution, t[48], "", p.LoadContribution,
                           {{t[49], 0}, {t[50], 1}}, false));
    return rows;
}

GridRows RoofGridRows(const AppState &s)
{
    const auto &r = s.Texts.RoofGridTexts;
    const auto &t = s.Texts.PanelGridTexts;
    const model::WallModel &wall = s.Wall;
    const model::StoreyPanel &g = wall.GablePanel;
    const char sep = s.Session.DecimalSeparator;

    GridRows rows;
    rows.push_back(Category(r[0], RoofCategoryId));
    rows.push_back(ListRow(RoofRow::Kind, r[1], "", wall.RoofKind,
                           {{Trim(r[2]), 0}, {Trim(r[3]), 1}, {Trim(r[4]), 2}}, false));
    // The kind row is already in place, so a wall without a roof still offers the choice of one.
    // The condition leaves out the rest in the same cases where FollowTopPanel leaves the gable
    // alone for lack of a roof or a storey.
    if ((wall.RoofKind != 1 && wall.RoofKind != 2) || wall.PanelCount < 1)
        return rows;
    // Read-only because FollowTopPanel takes both values from the top storey panel; the place to
    // change them is that panel's own rows.
    rows.push_back(NumberRow(RoofRow::Thickness, t[6], t[7], g.Thickness, sep, true));
    rows.push_back(
        NumberRow(RoofRow::OrthogonalOffset, t[37], t[38], g.OrthogonalOffset, sep, true));
    rows.push_back(ListRow(RoofRow::SlabType, t[10], "", g.Slab.Id, SlabChoices(s), false));
    AddSlabLoads(rows, s, g.Slab, false);
    rows.push_back(
        NumberRow(RoofRow::HalfFloorLength, t[17], t[18], g.HalfFloorLength, sep, false));
    rows.push_back(
        NumberRow(RoofRow::SlabEccentricity, t[19], t[20], g.SlabEccentricity, sep, false));
    rows.push_back(
        ListRow(RoofRow::SlabDirection, t[8], t[9], g.SlabDirection, SpanChoices(s), false));
    // Kind 1 is described by an angle and a thrust, kind 2 by the position and height of its
    // ridge. The early return above lets no other kind get here.
    if (wall.RoofKind == 1) {
        rows.push_back(NumberRow(RoofRow::Angle, r[5], r[5], g.RoofAngle, sep, false));
        rows.push_back(NumberRow(RoofRow::Thrust, r[6], r[6], g.RoofThrust, sep, false));
    } else {
        rows.push_back(NumberRow(RoofRow::RidgePosition, r[7], r[7], g.RidgePosition, sep, false));
        // The ridge height is the gable panel's Height field, the same one the panel grid shows
        // read-only.
        rows.push_back(NumberRow(RoofRow::RidgeHeight, r[8], r[8], g.Height, sep, false));
        rows.push_back(CheckRow(RoofRow::RingBeam, t[28], "", g.RingBeam != 0));
    }
    return rows;
}

GridRows EditGridRows(const AppState &s, int mode)
{
    GridRows rows;
    if (s.Wall.PanelWorkingCopy.empty())
        return rows;
    const auto &t = s.Texts.EditGridTexts;
    const model::StoreyPanel &p = s.Wall.PanelWorkingCopy.front();
    const char sep = s.Session.DecimalSeparator;
    if (mode == 0) {
        const auto &archive = s.Archives.OpeningArchive;
        const int count = std::max<int>(s.Archives.OpeningArchiveCount, 0);
        // The spare record after the archive's records is the free opening,
        // the only type whose sizes are typed.
        const std::vector<GridChoice> types =
            Numbered(archive, static_cast<std::size_t>(count) + 1);
        // The stored count may differ from the length of the list, so the smaller of the two
        // bounds the loop.
        const int n = std::min<int>(p.OpeningCount, static_cast<int>(p.Openings.size()));
        for (int i = 0; i < n; ++i) {
            const model::OpeningRecord &o = p.Openings[static_cast<std::size_t>(i)];
            // The free opening's Id is one past the archive count: with 5 archive types it is 6.
            // Any other Id locks the end, sill and upper rows, while the start stays editable
            // because an archive opening can still be moved.
            const bool fixed = o.Id != count + 1;
            rows.push_back(Category(t[1] + std::to_string(i + 1)));
            rows.push_back(ListRow(OpeningTypeBase + i, t[2], t[2], o.Id, types, false));
            rows.push_back(NumberRow(OpeningStartBase + i, t[3], "", o.X, sep, false));
            // The end is not stored but worked out: a start of 1.20 and a width of 0.90 show 2.10.
            // OpeningValueChanged turns a typed end back into a width.
            rows.push_back(NumberRow(OpeningEndBase + i, t[8], "", o.X + o.Width, sep, fixed));
            rows.push_back(NumberRow(OpeningSillBase + i, t[9], "", o.SillHeight, sep, fixed));
            // Shows the masonry left above the opening. In a panel 3.00 high, a sill at 0.90 and
            // an opening height of 1.40 leave 0.70.
            rows.push_back(NumberRow(OpeningUpperBase + i, t[10], "",
                                     p.Height - o.SillHeight - o.Height, sep, fixed));
        }
    } else if (mode == 1) {
        // Ties have no free type, so just the archive's own records are offered, without the extra
        // one the openings get.
        const std::vector<GridChoice> types =
            Numbered(s.Archives.TieArchive,
                     static_cast<std::size_t>(std::max<int>(s.Archives.TieArchiveCount, 0)));
        const int n = std::min<int>(p.TieCount, static_cast<int>(p.Ties.size()));
        for (int i = 0; i < n; ++i) {
            const model::TieRecord &tie = p.Ties[static_cast<std::size_t>(i)];
            rows.push_back(Category(t[4] + std::to_string(i + 1)));
            rows.push_back(ListRow(TieTypeBase + i, t[5], t[5], tie.Id, types, false));
            rows.push_back(NumberRow(TieXBase + i, t[6], "", tie.X, sep, false));
            rows.push_back(NumberRow(TieYBase + i, t[7], "", tie.Y, sep, false));
        }
    }
    return rows;
}

std::vector<std::string> EditListEntries(const AppState &s, int mode)
{
    std::vector<std::string> entries;
    if (s.Wall.PanelWorkingCopy.empty() || (mode != 0 && mode != 1))
        return entries;
    const model::StoreyPanel &p = s.Wall.PanelWorkingCopy.front();
    // Uses the same limits as EditGridRows, so list entry i and the grid's category i stand for
    // the same element.
    const int n = mode == 0 ? std::min<int>(p.OpeningCount, static_cast<int>(p.Openings.size()))
                            : std::min<int>(p.TieCount, static_cast<int>(p.Ties.size()));
    for (int i = 0; i < n; ++i)
        entries.push_back((mode == 0 ? "Apertura n° " : "Tirante n° ") + std::to_string(i + 1));
    return entries;
}

GridRows SideWallGridRows(const AppState &s, int k)
{
    GridRows rows;
    if (k < 0 || k >= s.Wall.PanelCount ||
        static_cast<std::size_t>(k) >= s.Wall.StoreyPanels.size())
        return rows;
    const auto &w = s.Texts.SideWallTexts;
    const model::StoreyPanel &p = s.Wall.StoreyPanels[static_cast<std::size_t>(k)];
    const char sep = s.Session.DecimalSeparator;
    const bool confined = p.Confined != 0;
    // A side wall's thrust can be typed only when the panel is not confined and the thrust is not
    // computed. ComputeThrust is a float used as a switch, with 0 meaning off.
    const bool thrustRows = !confined && p.ComputeThrust == 0.0f;

    rows.push_back(Category(s.Texts.PanelGridTexts[29] + " n° " + std::to_string(k + 1)));
    rows.push_back(NumberRow(SideWallRow::WedgeHeight, w[3], w[4], p.WedgeHeight, sep, false));
    const std::string &confinedCaption = s.Texts.RoofGridTexts[11];
    rows.push_back(CheckRow(SideWallRow::Confined, confinedCaption, confinedCaption, confined));
    // A confined panel loses this check box along with the thrust rows, so the number of rows
    // changes with the Confined flag and the grid has to be built again after it is switched.
    if (!confined)
        rows.push_back(CheckRow(SideWallRow::ComputeThrust, w[6], "", p.ComputeThrust != 0.0f));
    const int n = std::min<int>(p.SideWallCount, static_cast<int>(p.SideWalls.size()));
    for (int i = 0; i < n; ++i) {
        const model::SideWallRecord &sw = p.SideWalls[static_cast<std::size_t>(i)];
        rows.push_back(Category(w[17] + std::to_string(i + 1)));
        rows.push_back(NumberRow(SideWallXBase + i, w[7], w[8], sw.X, sep, false));
        rows.push_back(NumberRow(SideWallLowerBase + i, w[9], w[10], sw.LowerBase, sep, false));
        // Read-only: SideWallGridValueChanged stores nothing for this row.
        rows.push_back(NumberRow(SideWallUpperBase + i, w[11], w[12], sw.UpperBase, sep, true));
        rows.push_back(NumberRow(SideWallAngleBase + i, w[13], w[14], sw.Angle, sep, false));
        rows.push_back(
            NumberRow(SideWallThicknessBase + i, w[15], w[16], sw.Thickness, sep, false));
        if (thrustRows)
            rows.push_back(NumberRow(SideWallThrustBase + i, w[5], "", sw.Thrust, sep, false));
    }
    return rows;
}

// Decides by grid and identifier whether the row holds a number. Both ends of each range count,
// and the ranges have to follow the identifiers in EditorGrids.h: a number row left out of them
// keeps its text as typed.
std::string FormatTypedValue(GridName grid, int id, const std::string &typed, char separator)
{
    auto in = [id](int low, int high) { return id >= low && id <= high; };
    bool number = false;
    switch (grid) {
    case GridName::Panel:
        // The opening and tie rows are covered here too: 2300 to 2599 are the opening starts and
        // the tie X and Y rows, 3000 to 3299 the opening ends, sills and upper parts. The type
        // rows from 2100 to 2299 are left out because they hold codes, and "3" must not become
        // "3.00".
        number = in(1041, 1044) || in(1049, 1050) || in(1106, 1107) || in(2300, 2599) ||
                 in(3000, 3299) || in(3341, 3343) || in(2600, 2611);
        break;
    case GridName::Roof:
        number = in(2605, 2610) || in(2614, 2619) || id == 2625;
        break;
    case GridName::SideWall:
        // 2619 is the wedge height, 4000 to 8999 span the five side-wall bases of 1000 rows each,
        // and the thrust rows from 12000 lie in the last range.
        number = id == 2619 || in(4000, 8999) || in(10000, 12999);
        break;
    }
    if (!number)
        return typed;
    const std::string formatted =
        model::FormatFixed2(model::LocaleDecimal(std::string_view(typed), separator), separator);
    // An empty result stands for a text that could not be read as a number. Handing back the typed
    // text keeps it for the value check, which can then warn about it.
    return formatted.empty() ? typed : formatted;
}

} // namespace ui
