/*
 * Fills the working block of the Eurocode 8 input from the choices made in its window and, on
 * confirmation, turns it into the active seismic input. The setters and the height and wall
 * followers change only the block they are given; ConfirmEc8Input alone touches the wider state,
 * copying the block once its derived values are up to date.
 */
#include "seismic/Ec8Input.h"

#include "model/Format.h"
#include "model/ModelState.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicDefaults.h"
#include "seismic/SeismicSync.h"

#include <cmath>

namespace seismic
{

namespace
{

struct GroundConstants {
    float S, TB, TC, TD;
};

// EN 1998-1 Table 3.2 (type 1) and Table 3.3 (type 2), ground types A..E.
constexpr GroundConstants kType1[5] = {{1.0f, 0.15f, 0.4f, 2.0f},
                                       {1.2f, 0.15f, 0.5f, 2.0f},
                                       {1.15f, 0.20f, 0.6f, 2.0f},
                                       {1.35f, 0.20f, 0.8f, 2.0f},
                                       {1.4f, 0.15f, 0.5f, 2.0f}};
constexpr GroundConstants kType2[5] = {{1.0f, 0.05f, 0.25f, 1.2f},
                                       {1.35f, 0.05f, 0.25f, 1.2f},
                                       {1.5f, 0.10f, 0.25f, 1.2f},
                                       {1.8f, 0.10f, 0.30f, 1.2f},
                                       {1.6f, 0.05f, 0.25f, 1.2f}};
// EN 1998-1 Annex A, Table A.1.
constexpr float kTE[5] = {4.5f, 5.0f, 6.0f, 6.0f, 6.0f};
constexpr float kTF = 10.0f;

} // namespace

void CalcParEC(Ec8SeismicBlock &block)
{
    // The categories count from 1 and the tables from 0: category 3 reads entry 2, S = 1.15 for
    // type 1.
    const int k = block.SoilCategory - 1;
    if (k < 0 || k > 4)
        return;
    const GroundConstants &c = block.SpectrumType == 1 ? kType1[k] : kType2[k];
    block.S = c.S;
    block.TB = c.TB;
    block.TC = c.TC;
    block.TD = c.TD;
    block.TE = kTE[k];
    block.TF = kTF;
}

void SetZonSis(Ec8SeismicBlock &block, int index)
{
    block.Zone = static_cast<std::int16_t>(index + 1);
    // Passing through the four-decimal text makes the stored float the one its text reads back as,
    // without the residue of 0.35 - 0.30 for index 3.
    block.AgR = model::ParseDot(model::FormatDot(0.35 - 0.10 * index, "0.0000"));
}

void SetClas(Ec8SeismicBlock &block, int index)
{
    block.ImportanceClass = static_cast<std::int16_t>(index + 1);
    block.ImportanceFactor = static_cast<float>(0.8 + 0.2 * index);
}

std::array<float, 4> &Ec8StateColumn(Ec8SeismicBlock &block, int column)
{
    switch (column) {
    case 0:
        return block.StateAg;
    case 1:
        return block.StateF0;
    case 2:
        return block.StateS;
    case 3:
        return block.StateTB;
    case 4:
        return block.StateTC;
    default:
        return block.StateTD;
    }
}

float Ec8AutoPeriod(float coefficient, float height)
{
    // For example H = 16 m gives 16^0.75 = 8, and a coefficient of 0.05 then gives 0.4 s.
    return static_cast<float>(std::pow(static_cast<double>(height), 0.75) * coefficient);
}

bool FollowHeight(Ec8SeismicBlock &block, float coefficient)
{
    if (block.T1Auto != 1)
        return false;
    block.T1 = Ec8AutoPeriod(coefficient, block.BuildingHeight);
    return true;
}

void FollowWall(Ec8SeismicBlock &block, const model::WallModel &wall)
{
    block.StoreyCount = static_cast<float>(wall.PanelCount);
    if (!block.HeightByUser)
        block.BuildingHeight = WallTopHeight(wall);
}

bool ConfirmEc8Input(SeismicState &state)
{
    Ec8SeismicBlock &w = state.Ec8InputWork;
    // A T1 of 0 passes when the period is automatic.
    if (w.T1 == 0.0f && w.T1Auto == 0)
        return false;
    // Done on the working block before it is copied below, so the committed block holds the
    // recomputed values too.
    if (w.LimitStateSpectra == 0)
        Ec8StateAccelerations(w);
    // With a factor of 1.2 and AgR 0.25, Ag is 0.30; a FactorV of 0.5 then gives AgNu 0.15.
    w.Ag = w.ImportanceFactor * w.AgR;
    w.AgCopy = w.Ag;
    w.AgNu = w.FactorV * w.Ag;
    state.Ec8Active = -1;
    state.NtcActive = 0;
    state.Ec8Input = w;
    CopyEc8Params(state);
    return true;
}

} // namespace seismic
