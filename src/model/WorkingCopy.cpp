/*
 * Edits one wall panel through a scratch copy held in the model and checks panel geometry.
 * PanelWorkingCopy is a list used as an optional: empty means no panel is in work, otherwise its
 * front is the one being edited. SelectPanel and ShowPanel fill it, and the add and delete
 * functions change only that copy, never StoreyPanels. A list and its count may differ, so checks
 * and deletions use the smaller of the two. The check functions modify nothing, while
 * ConfirmTiesOrRestraint edits the panel it receives, asking the user where ties and restraint
 * conflict.
 */
#include "model/WorkingCopy.h"

#include "model/ArchiveRecords.h"
#include "model/UserDialogs.h"

#include <algorithm>

namespace model
{
namespace
{

bool English(const std::string &language)
{
    return language == "ENG";
}

// Null means no panel is in work, and the add and delete functions then do nothing.
StoreyPanel *Copy(WallModel &model)
{
    return model.PanelWorkingCopy.empty() ? nullptr : &model.PanelWorkingCopy.front();
}

// Returns a copy, so later edits leave the stored panel untouched. An index equal to PanelCount
// means the gable: with 3 storeys, 0 to 2 are storeys and 3 is the gable. An index that fits
// neither case yields a default panel.
StoreyPanel PanelAt(const WallModel &model, std::int16_t index)
{
    if (index == model.PanelCount)
        return model.GablePanel;
    if (index >= 0 && index < model.PanelCount &&
        static_cast<std::size_t>(index) < model.StoreyPanels.size())
        return model.StoreyPanels[static_cast<std::size_t>(index)];
    return StoreyPanel{};
}

// Drops items beyond the count, removes one, and leaves list and count equal. The selection is
// clamped, not refused: with 4 items, -1 removes the first and 9 the last.
template <typename Item>
void DeleteItem(std::vector<Item> &items, std::int16_t &count, std::int16_t selected)
{
    const std::size_t n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), items.size());
    items.resize(n);
    if (n == 0) {
        count = 0;
        return;
    }
    const std::size_t k =
        selected < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(selected), n - 1);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
    count = static_cast<std::int16_t>(items.size());
}

} // namespace

std::string PanelTitle(std::int16_t index, const std::string &language)
{
    return std::string(English(language) ? "Wall " : "Parete Muraria ") + "n° " +
           std::to_string(index + 1);
}

PanelRefresh SelectPanel(WallModel &model, std::int16_t mode, const std::string &language,
                         PanelView &view)
{
    // Mode 2 leaves the view and the working copy as they are.
    if (mode == 2)
        return PanelRefresh::SideWallGrid;
    view.View2DZoom = 1.0;
    view.ViewTitle = PanelTitle(model.EditedPanelIndex, language);
    // A negative mode keeps edits in progress if a copy exists; zero or more discards them and
    // copies the stored panel again.
    if (model.PanelWorkingCopy.empty() || mode >= 0) {
        StoreyPanel copy = PanelAt(model, model.EditedPanelIndex);
        // The copy is edited with its base at 0, so it no longer holds the panel's own elevation;
        // the stored panel still does.
        copy.BaseZ = 0.0f;
        model.PanelWorkingCopy.assign(1, std::move(copy));
    }
    return PanelRefresh::EditGridAndView;
}

void ShowPanel(WallModel &model, std::int16_t index, const std::string &language, PanelView &view)
{
    view.View2DZoom = 1.0;
    // A copy already in work blocks the switch: only the zoom is reset, and title and panel stay.
    if (!model.PanelWorkingCopy.empty())
        return;
    if (index == model.PanelCount) {
        view.ViewTitle = English(language) ? "Flap or Timpano cover" : "Copertura Falda o Timpano";
    } else if (index >= 0 && index < model.PanelCount) {
        view.ViewTitle = PanelTitle(index, language);
    } else {
        return;
    }
    StoreyPanel copy = PanelAt(model, index);
    copy.BaseZ = 0.0f;
    model.PanelWorkingCopy.assign(1, std::move(copy));
}

void AddOpening(WallModel &model, const ArchiveSet &archives)
{
    StoreyPanel *p = Copy(model);
    // The count is a 16-bit integer and 32767 is its largest value, so one more opening would
    // overflow it.
    if (p == nullptr || p->OpeningCount >= 32767)
        return;
    OpeningRecord o;
    o.Id = static_cast<std::int16_t>(archives.OpeningArchiveCount + 1);
    o.Kind = 0;
    o.Width = 0.1f;
    o.Height = 0.1f;
    o.SillHeight = 0.5f;
    o.Name = "apertura nuova";
    o.X = 0.5f;
    // Cuts or pads the list to the count, so the new opening lands right after the counted ones.
    p->Openings.resize(static_cast<std::size_t>(std::max<std::int16_t>(p->OpeningCount, 0)));
    p->Openings.push_back(std::move(o));
    p->OpeningCount = static_cast<std::int16_t>(p->Openings.size());
}

void AddTie(WallModel &model, const ArchiveSet &archives)
{
    StoreyPanel *p = Copy(model);
    if (p == nullptr || p->TieCount >= 32767)
        return;
    p->Ties.resize(static_cast<std::size_t>(std::max<std::int16_t>(p->TieCount, 0)));
    TieRecord t;
    // The first tie sits 0.1 above mid-height, at 1.6 for a height of 3, because
    // CheckPanelOpenings refuses ties below half the height when ShapeKind is 0. Later ties repeat
    // the type and height of the last one, 0.5 further along X.
    if (p->Ties.empty()) {
        static_cast<TieType &>(t) =
            archives.TieArchive.empty() ? DefaultTieType() : archives.TieArchive.front();
        t.X = 0.1f;
        t.Y = p->Height / 2.0f + 0.1f;
    } else {
        // This reference points into the list, so it must be read before push_back, which may move
        // the elements.
        const TieRecord &last = p->Ties.back();
        static_cast<TieType &>(t) = static_cast<const TieType &>(last);
        t.X = last.X + 0.5f;
        t.Y = last.Y;
    }
    p->Ties.push_back(std::move(t));
    p->TieCount = static_cast<std::int16_t>(p->Ties.size());
}

void DeleteOpening(WallModel &model, std::int16_t selected)
{
    if (StoreyPanel *p = Copy(model))
        DeleteItem(p->Openings, p->OpeningCount, selected);
}

void DeleteTie(WallModel &model, std::int16_t selected)
{
    if (StoreyPanel *p = Copy(model))
        DeleteItem(p->Ties, p->TieCount, selected);
}

bool CheckPanelOpenings(const StoreyPanel &panel, std::int16_t mode)
{
    if (mode != 1)
        return true;
    bool ok = true;
    const std::size_t openings = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(panel.OpeningCount, 0)),
        panel.Openings.size());
    const std::size_t ties = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(panel.TieCount, 0)), panel.Ties.size());
    for (std::size_t k = 0; k < openings; ++k) {
        const OpeningRecord &o = panel.Openings[k];
        // The factor 1.001 leaves room for rounding: in a panel 4 wide an opening may end at
        // 4.004. Ties get no such margin below.
        if (o.X < 0.0f || o.X + o.Width > 1.001f * panel.Width ||
            o.SillHeight + o.Height > 1.001f * panel.Height)
            ok = false;
    }
    for (std::size_t k = 0; k < ties; ++k) {
        const TieRecord &t = panel.Ties[k];
        if (t.X < 0.0f || t.X > panel.Width)
            ok = false;
        if (panel.ShapeKind == 0) {
            if (t.Y < panel.Height / 2.0f || t.Y > panel.Height)
                ok = false;
        } else if (panel.ShapeKind == 2) {
            if (t.Y < 0.0f)
                ok = false;
            // Under the roof line; a slope with no run (ridge over an end of
            // the gable) is a vertical edge, under which only the gable's
            // height limits the tie.
            if (t.X <= panel.RidgePosition) {
                // Rising side of the roof: with height 2 and the ridge at 3, a tie at X = 1.5 may
                // reach 2 / 3 * 1.5 = 1.
                const float limit = panel.RidgePosition > 0.0f
                                        ? panel.Height / panel.RidgePosition * t.X
                                        : panel.Height;
                if (t.Y > limit)
                    ok = false;
            } else {
                const float run = panel.Width - panel.RidgePosition;
                // Falling side: with width 5, height 2 and the ridge at 3, X = 4 gives 2 / 2 * 1 =
                // 1. A run of zero or less occurs here only for an X beyond the width, already
                // refused above.
                const float limit = run > 0.0f ? panel.Height / run * (panel.Width - t.X) : 0.0f;
                if (t.Y > limit)
                    ok = false;
            }
        }
        for (std::size_t j = 0; j < openings; ++j) {
            const OpeningRecord &o = panel.Openings[j];
            // The comparisons are strict, so a tie exactly on the edge of an opening passes.
            if (o.X < t.X && t.X < o.X + o.Width && o.SillHeight < t.Y &&
                t.Y < o.SillHeight + o.Height)
                ok = false;
        }
    }
    return ok;
}

bool OpeningsOverlap(const OpeningRecord &a, const OpeningRecord &b)
{
    // The length two spans from p by lp and from q by lq have in common; a
    // span typed backwards (a negative length) counts from its other end.
    const auto common = [](float p, float lp, float q, float lq) {
        // From 1 by 2 and from 4 by -2 cover 1 to 3 and 2 to 4, so the result is 1. Spans with a
        // gap between them give a negative number.
        return std::min(std::max(p, p + lp), std::max(q, q + lq)) -
               std::max(std::min(p, p + lp), std::min(q, q + lq));
    };
    return common(a.X, a.Width, b.X, b.Width) > OpeningOverlapTolerance &&
           common(a.SillHeight, a.Height, b.SillHeight, b.Height) > OpeningOverlapTolerance;
}

std::optional<OpeningOverlap> FindOpeningOverlap(const StoreyPanel &panel)
{
    const std::size_t n = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(panel.OpeningCount, 0)),
        panel.Openings.size());
    // Starting j after i compares each pair once and never an opening with itself; the first pair
    // found is returned.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (OpeningsOverlap(panel.Openings[i], panel.Openings[j]))
                return OpeningOverlap{i, j};
    return std::nullopt;
}

std::string OpeningOverlapText(const OpeningOverlap &overlap, const std::string &language)
{
    const std::string first = std::to_string(overlap.First + 1);
    const std::string second = std::to_string(overlap.Second + 1);
    if (language == "ENG")
        return "Openings " + first + " and " + second + " overlap";
    return "Le aperture " + first + " e " + second + " si sovrappongono";
}

// Tries a new thickness (mode 0) or orthogonal offset (mode 1) for one storey against its
// neighbours, without storing it. An unknown mode or index counts as a refusal.
bool CheckThicknessStep(const WallModel &model, std::int16_t index, float value, std::int16_t mode)
{
    if (mode != 0 && mode != 1)
        return false;
    if (index < 0 || index >= model.PanelCount ||
        static_cast<std::size_t>(index) >= model.StoreyPanels.size())
        return false;
    const auto at = [&model](std::int16_t i) -> const StoreyPanel & {
        return model.StoreyPanels[static_cast<std::size_t>(i)];
    };
    float t = at(index).Thickness;
    float o = at(index).OrthogonalOffset;
    if (mode == 0)
        t = value;
    else
        o = value;
    float tb = 0, ob = 0, ta = 0, oa = 0;
    // Index 0 has no previous storey, so it gets an imagined one ten times as thick at the same
    // offset, which cannot fail a positive thickness. The last storey is treated likewise, with a
    // next one a tenth as thick.
    if (index == 0) {
        tb = 10.0f * t;
        ob = o;
    } else {
        tb = at(static_cast<std::int16_t>(index - 1)).Thickness;
        ob = at(static_cast<std::int16_t>(index - 1)).OrthogonalOffset;
    }
    if (index == model.PanelCount - 1) {
        ta = t / 10.0f;
        oa = o;
    } else {
        ta = at(static_cast<std::int16_t>(index + 1)).Thickness;
        oa = at(static_cast<std::int16_t>(index + 1)).OrthogonalOffset;
    }
    if (o < ob || o > oa)
        return false;
    if (t > tb || t < ta)
        return false;
    // Thickness plus offset is the far face, which may not move outwards as the index rises. After
    // a storey 0.5 thick at offset 0, one 0.25 thick passes at offset 0.25 (0.5) and fails at
    // 0.375 (0.625).
    if (t + o > tb + ob || t + o < ta + oa)
        return false;
    return true;
}

bool ConfirmTiesOrRestraint(StoreyPanel &panel, std::int16_t value, std::int16_t mode,
                            const std::string &language, UserDialogs &dialogs)
{
    const bool english = English(language);
    if (mode == 0) {
        // Restraint and ties exclude each other here, so switching the restraint on needs consent
        // to remove the ties. The result is true after either answer; the outcome shows in the
        // panel, not in the return value.
        if (value == -1 && panel.TieCount > 0) {
            const MsgAnswer a =
                dialogs.Message("Veltora",
                                english ? "Presents of tie rods. Proceed by removing the tie rods?"
                                        : "Presenza di Tiranti. Procedere rimuovendo i Tiranti?",
                                MsgIcon::None, MsgButtons::YesNo);
            if (a == MsgAnswer::Yes) {
                panel.TieCount = 0;
                panel.Ties.clear();
                panel.RingBeam = True;
            }
            return true;
        }
        if (value != 0 && value != -1)
            return false;
        panel.RingBeam = value;
        return true;
    }
    if (mode == 1) {
        // Mode 1 asks whether ties may be inserted and adds none itself. Without a restraint it
        // agrees silently; otherwise only a Yes clears RingBeam and returns true.
        if (panel.RingBeam != -1)
            return true;
        const MsgAnswer a = dialogs.Message(
            "Veltora",
            english ? "Wall already held, remove the option to insert rods. Proceed by inserting "
                      "the tie rods?"
                    : "Parete già Trattenuta, rimuovere l'opzione per inserire tiranti. Procedere "
                      "inserendo i Tiranti?",
            MsgIcon::None, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes)
            return false;
        panel.RingBeam = False;
        return true;
    }
    return false;
}

} // namespace model
