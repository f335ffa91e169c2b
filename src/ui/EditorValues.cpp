/*
 * Takes the text entered in a grid row, checks it and writes it to the model, or leaves the model
 * as it was and shows a warning. The public functions pick the record to change from the editor
 * state: the working copy, the gable, a storey panel or the panel whose side walls are edited. The
 * row identifier then selects the field, and for repeated rows also the element. Numbers pass
 * through Check, which holds them to the field's physical range and to the editor's own limits.
 * Changes that can break the fit of openings and ties are made first, tested on the whole panel
 * and undone on failure. Values that depend on a changed field are updated after it is stored.
 */
#include "ui/EditorValues.h"

#include "model/ArchiveLinks.h"
#include "model/Format.h"
#include "model/PanelList.h"
#include "model/SideWalls.h"
#include "model/UserDialogs.h"
#include "model/ValueRanges.h"
#include "model/WorkingCopy.h"
#include "ui/AppState.h"
#include "ui/EditorGrids.h"

#include <cmath>
#include <limits>

namespace ui
{
namespace
{

// The values are indexes into InputWarningTexts, so their order must match that of the texts.
enum Warning { NotNumber = 0, NoWall = 1, BadPosition = 2 };

constexpr float Huge = 1e10f; // the upper limit of the rows that have none
constexpr float Pi = 3.1415927f;

// The smallest value above a limit, for the rows whose limit is excluded.
float Above(float limit)
{
    // Lets the inclusive test in InRange express an excluded limit: Above(0.0f) is the smallest
    // positive float, so a typed 0 is refused and any larger float can pass.
    return std::nextafter(limit, std::numeric_limits<float>::infinity());
}
// The counterpart for upper limits: with Below(90.0f) a typed 90 is refused and 89.99 passes.
float Below(float limit)
{
    return std::nextafter(limit, -std::numeric_limits<float>::infinity());
}

// The checks build on each other: Store calls InRange, which calls Number and then Physical before
// testing its own limits. Each stage returns at the first failure, so a bad entry brings up one
// message, not several. The object holds references and is made anew in each handler call, so it
// must not outlive the state and the dialogs.
class Check
{
  public:
    Check(const AppState &s, model::UserDialogs &dialogs) : m_s(s), m_dialogs(dialogs) {}

    void Warn(Warning entry) const
    {
        m_dialogs.Message("Veltora", m_s.Texts.InputWarningTexts[static_cast<std::size_t>(entry)],
                          model::MsgIcon::Warning, model::MsgButtons::Ok);
    }

    // The typed number, or the warning "not a number".
    bool Number(const std::string &text, float &value) const
    {
        double typed = 0;
        // The text is parsed as a double, but the model stores floats. Testing the narrowed value
        // also refuses a number that parses well yet is not finite as a float.
        if (!model::ParseTypedNumber(text, m_s.Session.DecimalSeparator, typed) ||
            !std::isfinite(model::NarrowToFloat(typed))) {
            Warn(NotNumber);
            return false;
        }
        value = model::NarrowToFloat(typed);
        return true;
    }

    // A number already typed within the physical range of its field (the
    // range the analysis holds the model to), or the warning that names the
    // field, the value and that range: the editor never takes what the
    // analysis would refuse.
    bool Physical(model::ValueField field, float value) const
    {
        // Takes a finished number rather than text, so rows with a rule of their own, such as a
        // tie's Y, can put that rule between parsing and this test.
        const model::ValueRange &range = model::RangeOf(field);
        if (range.Contains(value))
            return true;
        m_dialogs.Message("Veltora",
                          model::RangeFaultText(range, value, "", m_s.Session.UiLanguage,
                                                m_s.Session.DecimalSeparator),
                          model::MsgIcon::Warning, model::MsgButtons::Ok);
        return false;
    }

    // The typed number within the physical range of its field and within
    // [minimum, maximum] (limits included), the editor's own and sometimes
    // stricter limits, or the matching warning.
    bool InRange(const std::string &text, model::ValueField field, float minimum, float maximum,
                 float &value) const
    {
        float typed = 0;
        if (!Number(text, typed))
            return false;
        if (!Physical(field, typed))
            return false;
        // Written as a negated "inside" test, so a limit that is not a number refuses the value;
        // two "outside" comparisons would let it through.
        if (!(typed >= minimum && typed <= maximum)) {
            Warn(BadPosition);
            return false;
        }
        // The output is written last. ChangeSize passes a live model field here and relies on it
        // being untouched after a refusal.
        value = typed;
        return true;
    }

    // Writes the typed number into the field when it lies in both ranges.
    bool Store(const std::string &text, model::ValueField row, float minimum, float maximum,
               float &field) const
    {
        // The result tells the caller whether the field was written, which the roof rows use to
        // decide if the thrust needs a new calculation.
        float typed = 0;
        if (!InRange(text, row, minimum, maximum, typed))
            return false;
        field = typed;
        return true;
    }

  private:
    const AppState &m_s;
    model::UserDialogs &m_dialogs;
};

int CodeOf(const std::string &value)
{
    // std::stoi throws on text without a leading number and on values too large for an int; both
    // become 0. Trailing text is ignored, so "12 x" gives 12.
    try {
        return std::stoi(value);
    } catch (...) {
        return 0;
    }
}

model::Flag FlagOf(const std::string &value)
{
    // Any code other than 0 counts as set; unreadable text becomes 0 and so counts as not set.
    return CodeOf(value) != 0 ? model::True : model::False;
}

// Base elevations from panel 0 upward; the top sentinel follows.
void RestackBases(model::WallModel &wall)
{
    // Works upward because each base needs the finished base of the panel beneath. Panel 0 keeps
    // its own base: at 0.00, with heights 3.00 and 2.80, the next bases are 3.00 and 5.80.
    for (int i = 1; i < wall.PanelCount; ++i)
        wall.StoreyPanels[static_cast<std::size_t>(i)].BaseZ =
            wall.StoreyPanels[static_cast<std::size_t>(i - 1)].BaseZ +
            wall.StoreyPanels[static_cast<std::size_t>(i - 1)].Height;
    model::UpdateTopSentinel(wall);
}

// Stops at the first panel that fails; a wall without panels passes.
bool EveryPanelFits(const model::WallModel &wall)
{
    for (int j = 0; j < wall.PanelCount; ++j)
        if (!model::CheckPanelOpenings(wall.StoreyPanels[static_cast<std::size_t>(j)], 1))
            return false;
    return true;
}

// A size of storey panel p that its openings and ties must still fit: the
// new value stays only when every panel passes the check.
void ChangeSize(AppState &s, const Check &check, const std::string &value, model::ValueField row,
                float &field)
{
    // The field must be a member of a panel in s.Wall: the steps below see the new size only
    // through the wall. The old value is saved first because InRange writes straight into the
    // field.
    const float old = field;
    if (!check.InRange(value, row, Above(0.0f), Huge, field))
        return;
    RestackBases(s.Wall);
    if (!EveryPanelFits(s.Wall)) {
        // The bases were already worked out from the refused size, so restoring the field alone is
        // not enough; they are stacked again from the old one.
        field = old;
        RestackBases(s.Wall);
        check.Warn(BadPosition);
    }
}

void RecomputeRoofThrust(model::WallModel &wall)
{
    // Without a storey panel there is no top panel to take the width from, and the index below
    // would be -1.
    if (wall.PanelCount < 1)
        return;
    wall.GablePanel.RoofThrust = model::CalcRoofThrust(
        wall.GablePanel, wall.StoreyPanels[static_cast<std::size_t>(wall.PanelCount - 1)].Width);
}

void ChooseSlab(const AppState &s, model::StoreyPanel &panel, int code)
{
    // The code is narrowed to 16 bits for the lookup, which returns a position in the archive
    // rather than an Id.
    const std::int16_t index =
        model::IndexOfArchiveId(s.Archives, model::ArchiveSlabs, static_cast<std::int16_t>(code));
    // The cast turns a negative index into a very large number, so this one test covers both ends
    // of the list. If it fails, the panel keeps its slab. Otherwise the whole record is assigned,
    // loads included.
    if (static_cast<std::size_t>(index) < s.Archives.SlabArchive.size())
        panel.Slab = s.Archives.SlabArchive[static_cast<std::size_t>(index)];
}

// The rows the gable entry edits: those that belong to the gable alone.
void GableValueChanged(AppState &s, model::UserDialogs &dialogs, const Check &check, int id,
                       const std::string &value)
{
    // Has no cases for the rows that PanelGridRows shows read-only for the gable, so their
    // identifiers end in the default branch and change nothing.
    model::StoreyPanel &g = s.Wall.GablePanel;
    switch (id) {
    case PanelRow::RingBeam:
        model::ConfirmTiesOrRestraint(g, FlagOf(value), 0, s.Session.UiLanguage, dialogs);
        break;
    case PanelRow::SlabType:
        // The slab has to be assigned before the thrust is worked out, because the calculation is
        // given the whole gable panel.
        ChooseSlab(s, g, CodeOf(value));
        RecomputeRoofThrust(s.Wall);
        break;
    case PanelRow::LoadContribution:
        g.LoadContribution = static_cast<std::int16_t>(CodeOf(value));
        break;
    case PanelRow::Bidirectionality:
        check.Store(value, model::ValueField::PanelBidirectionality, 0.0f, 50.0f,
                    g.Bidirectionality);
        break;
    case PanelRow::CoplanarOffset:
        check.Store(value, model::ValueField::PanelCoplanarOffset, 0.0f, Huge, g.CoplanarOffset);
        break;
    default:
        break;
    }
}

void StoreyValueChanged(AppState &s, model::UserDialogs &dialogs, const Check &check, int k, int id,
                        const std::string &value)
{
    model::WallModel &wall = s.Wall;
    // Relies on the caller having checked that k lies between 0 and PanelCount - 1.
    model::StoreyPanel &p = wall.StoreyPanels[static_cast<std::size_t>(k)];
    float v = 0;
    switch (id) {
    case PanelRow::RingBeam:
        model::ConfirmTiesOrRestraint(p, FlagOf(value), 0, s.Session.UiLanguage, dialogs);
        break;
    case PanelRow::Height:
        // The side walls are updated after the height is settled. If the new height was refused,
        // the old one is back in place by then and the update works with that.
        ChangeSize(s, check, value, model::ValueField::PanelHeight, p.Height);
        model::UpdateSideWalls(p);
        break;
    case PanelRow::Width:
        ChangeSize(s, check, value, model::ValueField::PanelWidth, p.Width);
        break;
    // Both rows share one path but differ in the lower limit: a thickness must be above 0, while
    // an offset of 0 is accepted.
    case PanelRow::Thickness:
    case PanelRow::OrthogonalOffset:
        // The sections of superposed panels must nest.
        if (check.InRange(value,
                          id == PanelRow::Thickness ? model::ValueField::PanelThickness
                                                    : model::ValueField::PanelOrthogonalOffset,
                          id == PanelRow::Thickness ? Above(0.0f) : 0.0f, Huge, v)) {
            // The candidate value is passed to the step check without being stored, so a refusal
            // needs no undo. Mode 0 tests it as a thickness, mode 1 as an offset.
            const std::int16_t mode = id == PanelRow::Thickness ? 0 : 1;
            if (model::CheckThicknessStep(wall, static_cast<std::int16_t>(k), v, mode))
                (id == PanelRow::Thickness ? p.Thickness : p.OrthogonalOffset) = v;
            else
                check.Warn(BadPosition);
        }
        break;
    case PanelRow::SlabDirection:
        p.SlabDirection = static_cast<std::int16_t>(CodeOf(value));
        break;
    case PanelRow::HalfFloorLength:
        check.Store(value, model::ValueField::PanelHalfFloorLength, 0.0f, Huge, p.HalfFloorLength);
        break;
    // The eccentricity must stay strictly below half the thickness. In a panel 0.30 thick, 0.14
    // passes and 0.15 is refused. A later change of the thickness does not test it again here.
    case PanelRow::SlabEccentricity:
        check.Store(value, model::ValueField::PanelSlabEccentricity, 0.0f,
                    Below(p.Thickness / 2.0f), p.SlabEccentricity);
        break;
    case PanelRow::Masonry:
        // Only the Id is written here. RefreshMasonry gets the wall and the archives afterwards,
        // so the new Id has to be in place before the call.
        p.MasonryId = static_cast<std::int16_t>(CodeOf(value));
        model::RefreshMasonry(wall, s.Archives, s.Session, dialogs);
        break;
    case PanelRow::SlabType:
        ChooseSlab(s, p, CodeOf(value));
        break;
    case PanelRow::DistributedLoad:
        check.Store(value, model::ValueField::PanelDistributedLoad, 0.0f, Huge, p.DistributedLoad);
        break;
    case PanelRow::LoadEccentricity:
        check.Store(value, model::ValueField::PanelLoadEccentricity, 0.0f, Huge,
                    p.LoadEccentricity);
        break;
    case PanelRow::LoadContribution:
        p.LoadContribution = static_cast<std::int16_t>(CodeOf(value));
        break;
    case PanelRow::Bidirectionality:
        check.Store(value, model::ValueField::PanelBidirectionality, 0.0f, 50.0f,
                    p.Bidirectionality);
        break;
    case PanelRow::CoplanarOffset:
        check.Store(value, model::ValueField::PanelCoplanarOffset, 0.0f, Huge, p.CoplanarOffset);
        break;
    default:
        break;
    }
    // Reached from every case, refused values included, since no branch of the switch returns
    // early.
    model::UpdateTopSentinel(wall);
}

// Runs a change of the working copy and puts it back when the copy no longer
// passes the panel check.
template <typename Change>
void CheckedChange(const Check &check, model::StoreyPanel &copy, Change change)
{
    // Keeps a full copy of the panel, as a change may touch several fields. Putting it back also
    // reassigns the opening and tie lists, so callers do not use their element references after
    // this call.
    const model::StoreyPanel before = copy;
    // A change that returns false is taken to have altered nothing, so the check is skipped.
    if (!change())
        return;
    if (!model::CheckPanelOpenings(copy, 1)) {
        copy = before;
        check.Warn(BadPosition);
    }
}

void TieValueChanged(AppState &s, const Check &check, model::StoreyPanel &copy, int id,
                     const std::string &value)
{
    const int n = std::min<int>(copy.TieCount, static_cast<int>(copy.Ties.size()));
    // Picks the highest base not above the identifier: 2403 gives TieXBase and i = 3. An
    // identifier from the openings' start rows, such as 2305, falls to TieTypeBase with i = 105,
    // which the i >= n test refuses as long as a panel stays within MaxEditItems ties.
    const int base = id >= TieYBase ? TieYBase : id >= TieXBase ? TieXBase : TieTypeBase;
    const int i = id - base;
    if (id < TieTypeBase || id >= TieYBase + MaxEditItems || i >= n)
        return;
    model::TieRecord &tie = copy.Ties[static_cast<std::size_t>(i)];
    if (base == TieTypeBase) {
        // Assigns just the TieType part of the record, so members that TieRecord adds to it keep
        // their values. This path returns without running the panel check.
        static_cast<model::TieType &>(tie) =
            model::FindTieTypeById(s.Archives, static_cast<std::int16_t>(CodeOf(value)));
        return;
    }
    float v = 0;
    if (!check.Number(value, v))
        return;
    // Tested before the physical range so that a negative Y gets this warning instead of the range
    // message. A negative X skips this rule and is judged by its range alone.
    if (base == TieYBase && v < 0.0f) {
        // A tie below the panel's base is not a value the row takes.
        check.Warn(NotNumber);
        return;
    }
    if (!check.Physical(base == TieXBase ? model::ValueField::TieX : model::ValueField::TieY, v))
        return;
    CheckedChange(check, copy, [&]() {
        (base == TieXBase ? tie.X : tie.Y) = v;
        return true;
    });
}

void OpeningValueChanged(AppState &s, const Check &check, model::StoreyPanel &copy, int id,
                         const std::string &value)
{
    const int n = std::min<int>(copy.OpeningCount, static_cast<int>(copy.Openings.size()));
    // The row ranges do not overlap, so at most one base matches: 3101 gives base 3100 and i = 1.
    // A base of 0 means that the identifier belongs to no opening row.
    int base = 0;
    for (int b :
         {OpeningTypeBase, OpeningStartBase, OpeningEndBase, OpeningSillBase, OpeningUpperBase})
        if (id >= b && id < b + MaxEditItems)
            base = b;
    const int i = id - base;
    if (base == 0 || i >= n)
        return;
    model::OpeningRecord &o = copy.Openings[static_cast<std::size_t>(i)];
    // The same rule as in EditGridRows: an Id one past the archive count marks the free opening,
    // whose sizes may be typed.
    const bool userType = o.Id == s.Archives.OpeningArchiveCount + 1;
    // Both edges are saved before any change, because the steps below overwrite the start or the
    // sill and then need the old edge to find the new size.
    const float oldEnd = o.X + o.Width;
    const float oldTop = o.SillHeight + o.Height;
    float v = 0;
    switch (base) {
    case OpeningTypeBase:
        // Replaces only the OpeningType part. If the new type does not fit the panel at this
        // place, CheckedChange brings back the earlier type.
        CheckedChange(check, copy, [&]() {
            static_cast<model::OpeningType &>(o) =
                model::FindOpeningTypeById(s.Archives, static_cast<std::int16_t>(CodeOf(value)));
            return true;
        });
        break;
    case OpeningStartBase:
        if (!check.InRange(value, model::ValueField::OpeningX, 0.0f, Huge, v))
            break;
        // A typed opening keeps its right edge; an archive type moves whole.
        CheckedChange(check, copy, [&]() {
            // For an opening from 1.00 to 1.90, typing 1.20 gives a free opening a width of 0.70
            // and leaves its end at 1.90. An archive opening keeps its width of 0.90 and now ends
            // at 2.10.
            o.X = v;
            if (userType)
                o.Width = oldEnd - v;
            return true;
        });
        break;
    case OpeningEndBase:
        // For an archive type the entry is dropped without a warning, since the test on userType
        // comes first and the text is not even parsed.
        if (!userType || !check.Number(value, v))
            break;
        if (v < 0.0f) {
            check.Warn(NotNumber);
            break;
        }
        // The end is a position along the panel, so it is held to the range for X and not to one
        // for widths.
        if (!check.Physical(model::ValueField::OpeningX, v))
            break;
        CheckedChange(check, copy, [&]() {
            // With a start at 1.20, a typed end of 2.10 is stored as a width of 0.90.
            o.Width = v - o.X;
            return true;
        });
        break;
    case OpeningSillBase:
        // The sill moves, the top edge stays.
        if (!userType || !check.InRange(value, model::ValueField::OpeningSillHeight, 0.0f, Huge, v))
            break;
        CheckedChange(check, copy, [&]() {
            // With a sill at 0.90 and a height of 1.20 the top is at 2.10; moving the sill to 1.00
            // leaves a height of 1.10.
            o.SillHeight = v;
            o.Height = oldTop - v;
            return true;
        });
        break;
    case OpeningUpperBase:
        // The masonry above the opening is typed; the sill stays.
        if (!userType || !check.InRange(value, model::ValueField::OpeningHeight, 0.0f, Huge, v))
            break;
        CheckedChange(check, copy, [&]() {
            // Reverses the sum in EditGridRows: in a panel 3.00 high with a sill at 0.90, a typed
            // 0.70 gives an opening height of 1.40.
            o.Height = copy.Height - o.SillHeight - v;
            return true;
        });
        break;
    default:
        break;
    }
}

} // namespace

void PanelGridValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                           const std::string &value)
{
    // While an opening or tie edit is open, entries go to the working copy and not to the wall, so
    // this test has to come before the level is looked at.
    if (s.Shell.EditItemKind != 0) {
        EditItemValueChanged(s, dialogs, id, value);
        return;
    }
    const Check check(s, dialogs);
    const int entry = s.Shell.LevelEntry;
    // Must precede the index test below, where the gable's entry would count as past the last
    // storey.
    if (IsGableEntry(s.Wall, entry)) {
        GableValueChanged(s, dialogs, check, id, value);
        return;
    }
    // Entry 2 is storey panel 0, as in PanelOfEntry, and entry 1 gives -1, the case with no wall
    // chosen.
    const int k = entry - 2;
    if (k < 0 || k >= s.Wall.PanelCount) {
        // Rows numbered below the roof grid's are told that no wall is chosen.
        if (id < RoofRow::Kind)
            check.Warn(NoWall);
        return;
    }
    StoreyValueChanged(s, dialogs, check, k, id, value);
}

void EditItemValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                          const std::string &value)
{
    if (s.Wall.PanelWorkingCopy.empty())
        return;
    const Check check(s, dialogs);
    model::StoreyPanel &copy = s.Wall.PanelWorkingCopy.front();
    // These kinds are one higher than the modes of EditGridRows: ties are 2 here and 1 there,
    // openings 1 here and 0 there. 0 means that no element is being edited.
    if (s.Shell.EditItemKind == 2)
        TieValueChanged(s, check, copy, id, value);
    else if (s.Shell.EditItemKind == 1)
        OpeningValueChanged(s, check, copy, id, value);
}

void RoofGridValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                          const std::string &value)
{
    const Check check(s, dialogs);
    model::WallModel &wall = s.Wall;
    model::StoreyPanel &g = wall.GablePanel;
    switch (id) {
    case RoofRow::Kind: {
        // A wall without storey panels cannot carry a roof, so the kind is forced to 0 whatever
        // was chosen.
        const auto kind = static_cast<std::int16_t>(wall.PanelCount > 0 ? CodeOf(value) : 0);
        wall.RoofKind = kind;
        // The wall and the gable panel each hold the kind. Both are set before the level list is
        // refreshed, which works from the wall.
        g.ShapeKind = kind;
        const model::LevelSelector selector =
            model::EditStoreyPanels(wall, s.Archives, s.Session, model::PanelEdit::Refresh,
                                    static_cast<std::int16_t>(s.Shell.LevelEntry), dialogs);
        // Changing the kind adds or removes the gable's entry, so the selected level may no longer
        // exist: with two storeys, entry 4 is the gable only while the kind is 2. The entry that
        // the refresh returns replaces the old one.
        s.Shell.LevelEntry = selector.Current;
        break;
    }
    case RoofRow::SlabDirection:
        g.SlabDirection = static_cast<std::int16_t>(CodeOf(value));
        break;
    case RoofRow::SlabType:
        ChooseSlab(s, g, CodeOf(value));
        RecomputeRoofThrust(wall);
        break;
    // Stricter than the storey row, which takes 0: here the length must be above 0. The thrust is
    // worked out again only when the value was stored.
    case RoofRow::HalfFloorLength:
        if (check.Store(value, model::ValueField::PanelHalfFloorLength, Above(0.0f), Huge,
                        g.HalfFloorLength))
            RecomputeRoofThrust(wall);
        break;
    // The limit is included here: with a thickness of 0.30 the roof takes 0.15, which the storey
    // row refuses.
    case RoofRow::SlabEccentricity:
        check.Store(value, model::ValueField::PanelSlabEccentricity, 0.0f, g.Thickness / 2.0f,
                    g.SlabEccentricity);
        break;
    // Both ends are excluded, so neither a flat nor a vertical roof can be entered.
    case RoofRow::Angle:
        if (check.Store(value, model::ValueField::PanelRoofAngle, Above(0.0f), Below(90.0f),
                        g.RoofAngle))
            RecomputeRoofThrust(wall);
        break;
    // A typed thrust lasts until the slab, the half floor length or the angle changes, because
    // each of these works it out again and overwrites it.
    case RoofRow::Thrust:
        check.Store(value, model::ValueField::PanelRoofThrust, 0.0f, Huge, g.RoofThrust);
        break;
    // The panel's width is not tested here; FollowTopPanel moves a ridge beyond it to the middle
    // when it next runs.
    case RoofRow::RidgePosition:
        check.Store(value, model::ValueField::PanelRidgePosition, 0.0f, Huge, g.RidgePosition);
        break;
    case RoofRow::RidgeHeight:
        check.Store(value, model::ValueField::PanelHeight, Above(0.0f), Huge, g.Height);
        break;
    case RoofRow::RingBeam:
        model::ConfirmTiesOrRestraint(g, FlagOf(value), 0, s.Session.UiLanguage, dialogs);
        break;
    default:
        break;
    }
}

void SideWallGridValueChanged(AppState &s, model::UserDialogs &dialogs, int id,
                              const std::string &value)
{
    model::WallModel &wall = s.Wall;
    const int k = wall.EditedPanelIndex;
    // Side walls belong to the panel being edited, found through EditedPanelIndex and not through
    // the selected level. In any other edit mode the entry is ignored.
    if (s.Session.EditMode != 2 || k < 0 || k >= wall.PanelCount)
        return;
    const Check check(s, dialogs);
    model::StoreyPanel &p = wall.StoreyPanels[static_cast<std::size_t>(k)];
    // The lowest panel has nothing below it, so the reference falls back to the panel itself; a
    // reference cannot be empty, and the updates below are passed one in either case.
    const model::StoreyPanel &below =
        k > 0 ? wall.StoreyPanels[static_cast<std::size_t>(k - 1)] : p;
    // Rows that apply to the whole panel are finished here. What remains must be a row of a single
    // side wall, recognised by its base.
    switch (id) {
    case SideWallRow::WedgeHeight:
        check.Store(value, model::ValueField::PanelWedgeHeight, 0.0f, 100.0f, p.WedgeHeight);
        return;
    case SideWallRow::Confined:
        p.Confined = FlagOf(value);
        return;
    case SideWallRow::ComputeThrust:
        // Stored as a float, matching the comparison with 0 in SideWallGridRows.
        p.ComputeThrust = CodeOf(value) != 0 ? 1.0f : 0.0f;
        return;
    default:
        break;
    }
    const int n = std::min<int>(p.SideWallCount, static_cast<int>(p.SideWalls.size()));
    // Each base has room for 1000 side walls, so 7002 is the angle of the third one: base 7000 and
    // j = 2.
    int base = 0;
    for (int b : {SideWallXBase, SideWallLowerBase, SideWallUpperBase, SideWallAngleBase,
                  SideWallThicknessBase, SideWallThrustBase})
        if (id >= b && id < b + MaxSideWalls)
            base = b;
    const int j = id - base;
    if (base == 0 || j >= n)
        return;
    model::SideWallRecord &sw = p.SideWalls[static_cast<std::size_t>(j)];
    switch (base) {
    case SideWallXBase:
        check.Store(value, model::ValueField::SideWallX, 0.0f, p.Width, sw.X);
        // A side wall right above one of the storey below continues its wedge.
        if (k > 0)
            model::UpdateSideWall(sw, 1, p, below);
        break;
    case SideWallLowerBase:
        // The update follows the store because it works on the side wall's current fields; after a
        // refusal it runs on the unchanged ones.
        check.Store(value, model::ValueField::SideWallLowerBase, 0.0f, 100.0f, sw.LowerBase);
        model::UpdateSideWall(sw, 0, p, below);
        break;
    case SideWallAngleBase: {
        // Down to the angle that closes the wedge at the top (upper base 0).
        const float minimum = -std::atan(sw.LowerBase / p.Height) * 180.0f / Pi;
        // With a lower base of 0.50 and a height of 3.00 the lowest angle is about -9.46 degrees.
        // The factor 180 / Pi is needed because std::atan gives radians while the row holds
        // degrees.
        check.Store(value, model::ValueField::SideWallAngle, minimum, 89.0f, sw.Angle);
        model::UpdateSideWall(sw, 0, p, below);
        break;
    }
    case SideWallThicknessBase:
        check.Store(value, model::ValueField::SideWallThickness, 0.0f, p.Width, sw.Thickness);
        break;
    // SideWallGridRows offers this row only while the panel is not confined and the thrust is not
    // computed.
    case SideWallThrustBase:
        check.Store(value, model::ValueField::SideWallThrust, 0.0f, Huge, sw.Thrust);
        break;
    // The upper base also ends here: its identifier is recognised, but its row is read-only and
    // nothing is stored.
    default:
        break;
    }
}

} // namespace ui
