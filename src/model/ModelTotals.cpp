/*
 * Derives totals from a wall model without changing it: the functions loop over the storey panels
 * that Panels admits and read the gable separately where their rule asks for it. The counts that
 * take a UserDialogs add up in a long and hand the sum to Checked, which turns an out-of-range
 * total into a message and 0. CountPanelItems clamps its sum instead and shows nothing.
 * ModelExtents uses the same bounded loops to gather sizes rather than counts.
 */
#include "model/ModelTotals.h"

#include "model/Records.h"
#include "model/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model
{
namespace
{

// A negative PanelCount becomes 0 before the cast, which would otherwise wrap it to a huge index,
// and the vector's size caps the rest. With PanelCount 3 and 4 elements the result is 3, which
// leaves the top sentinel out.
std::size_t Panels(const WallModel &model)
{
    return std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(model.PanelCount, 0)),
        model.StoreyPanels.size());
}

// Applies the same bound to a nested list: a count of 5 beside 3 elements gives 3, a count of -1
// gives 0.
template <typename List> std::size_t Used(std::int16_t count, const List &list)
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)),
                                 list.size());
}

// A total that does not fit the 16-bit counts of the project file.
std::int16_t Checked(long total, const char *message, UserDialogs &dialogs)
{
    // 32767 still passes and 32768 does not. A negative sum is possible because the stored counts
    // are signed.
    if (total > std::numeric_limits<std::int16_t>::max() || total < 0) {
        dialogs.Message("Veltora", message, MsgIcon::None, MsgButtons::Ok);
        return 0;
    }
    return static_cast<std::int16_t>(total);
}

} // namespace

std::int16_t CountSideWalls(const WallModel &model, UserDialogs &dialogs)
{
    // Adds the count fields as stored, without comparing them with the lists. The sum is a long so
    // that it can pass 32767 and still be recognised by Checked.
    long total = 0;
    for (std::size_t i = 0; i < Panels(model); ++i)
        total += model.StoreyPanels[i].SideWallCount;
    return Checked(total, "Impossibile individuare Num Amm", dialogs);
}

std::int16_t CountOpenings(const WallModel &model, UserDialogs &dialogs)
{
    long total = 0;
    for (std::size_t i = 0; i < Panels(model); ++i)
        total += model.StoreyPanels[i].OpeningCount;
    return Checked(total, "Impossibile individuare Num Aper", dialogs);
}

std::int16_t CountFloorSlabs(const WallModel &model, UserDialogs &dialogs)
{
    long total = 0;
    for (std::size_t i = 0; i < Panels(model); ++i)
        if (model.StoreyPanels[i].HalfFloorLength > 0.0f)
            ++total;
    return Checked(total, "Impossibile individuare Num Aper", dialogs);
}

std::int16_t CountTies(const WallModel &model, std::int16_t mode, UserDialogs &dialogs)
{
    if (mode < 0 || mode > 2)
        return 0;
    long total = 0;
    // Serves modes 0 and 1 only; mode 2 looks at panels, not ties. A TieKind outside 0 to 2 is
    // counted in neither mode.
    const auto countTies = [mode, &total](const StoreyPanel &p) {
        for (std::size_t k = 0; k < Used(p.TieCount, p.Ties); ++k) {
            const std::int16_t kind = p.Ties[k].TieKind;
            if ((mode == 0 && (kind == 0 || kind == 1)) || (mode == 1 && kind == 2))
                ++total;
        }
    };
    for (std::size_t i = 0; i < Panels(model); ++i) {
        const StoreyPanel &p = model.StoreyPanels[i];
        if (mode == 2) {
            // Flags hold -1 for true, so a ring beam stored as 1 would not count.
            if (p.RingBeam == -1)
                ++total;
        } else {
            countTies(p);
        }
    }
    if (model.RoofKind == 2) {
        if (mode == 2) {
            if (model.GablePanel.RingBeam == -1)
                ++total;
        } else {
            countTies(model.GablePanel);
        }
    }
    return Checked(total, "Impossibile individuare Num Tir", dialogs);
}

std::int16_t CountPanelItems(const WallModel &model, std::int16_t mode)
{
    long total = 0;
    if (mode == 0) {
        for (std::size_t i = 0; i < Panels(model); ++i)
            total += model.StoreyPanels[i].OpeningCount;
    } else if (mode == 1) {
        for (std::size_t i = 0; i < Panels(model); ++i)
            total += model.StoreyPanels[i].TieCount;
        total += model.GablePanel.TieCount;
    } else {
        return 0;
    }
    // A sum of 40000 becomes 32767 and a negative one 0, so the narrowing cast cannot change the
    // value.
    return static_cast<std::int16_t>(
        std::clamp<long>(total, 0, std::numeric_limits<std::int16_t>::max()));
}

Extents ModelExtents(const WallModel &model)
{
    Extents e;
    // Tests the vector, not PanelCount: with no panels, element 0 may be the sentinel and its
    // width is used.
    const float bottomWidth = model.StoreyPanels.empty() ? 0.0f : model.StoreyPanels[0].Width;
    e.Width = std::max(4.0f, bottomWidth);
    e.Depth = 0.0f;
    e.Height = 0.0f;
    for (std::size_t i = 0; i < Panels(model); ++i) {
        const StoreyPanel &p = model.StoreyPanels[i];
        e.Depth = std::max(e.Depth, p.HalfFloorLength);
        for (std::size_t k = 0; k < Used(p.TieCount, p.Ties); ++k)
            e.Depth = std::max(e.Depth, TieLengthMetres(p.Ties[k]));
        e.Height += p.Height;
    }
    const StoreyPanel &g = model.GablePanel;
    e.Depth = std::max(e.Depth, g.HalfFloorLength);
    if (model.RoofKind == 2) {
        e.Height += g.Height;
    } else if (model.RoofKind == 1) {
        // The half floor length is taken along the slope: 5 m at 30 degrees raises the height by 5
        // * sin 30° = 2.5 m. Other roof kinds add nothing.
        const float radians = g.RoofAngle * 3.1415927f / 180.0f;
        e.Height = static_cast<float>(static_cast<double>(e.Height) +
                                      std::fabs(static_cast<double>(g.HalfFloorLength)) *
                                          std::sin(static_cast<double>(radians)));
    }
    // Width takes no part: depth 3 and height 4 give 5.
    e.Diagonal = std::sqrt(e.Depth * e.Depth + e.Height * e.Height);
    return e;
}

} // namespace model
