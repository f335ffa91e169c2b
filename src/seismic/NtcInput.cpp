/*
 * Computes the derived values of the Italian-code seismic input (period, participation factor,
 * damping, wall height) and commits the edited block. Edits stay in NtcInputWork until a confirm
 * function copies that block whole over NtcInput, makes the Italian code active instead of
 * Eurocode 8 and updates the design set. Neither confirm function calls CheckNtcConfirm, so a
 * caller that wants its checks runs it first.
 */
#include "seismic/NtcInput.h"

#include "model/Format.h"
#include "model/ModelState.h"
#include "seismic/SeismicSync.h"

#include <cmath>

namespace seismic
{

double UseCoefficientOf(int option)
{
    switch (option) {
    case 0:
        return 0.7;
    case 2:
        return 1.5;
    case 3:
        return 2.0;
    default:
        return 1.0;
    }
}

float NtcSoilTE(int soilOption)
{
    if (soilOption == 0)
        return 4.5f;
    if (soilOption == 1)
        return 5.0f;
    return 6.0f;
}

float AutoPeriod(float coefficient, float height)
{
    return coefficient * std::pow(height, 0.75f);
}

float ShownAutoPeriod(float coefficient, float height)
{
    // Formatting and parsing back keeps the very number displayed: coefficient 0.05 and height 10
    // m give 0.2812, kept as 0.281.
    const float shown = model::ParseDot(
        model::FormatDot(static_cast<double>(AutoPeriod(coefficient, height)), "0.000"));
    return shown < 0.001f ? 0.001f : shown;
}

bool FollowHeight(NtcSeismicBlock &block, float coefficient)
{
    if (block.T1Auto != 1)
        return false;
    block.T1 = ShownAutoPeriod(coefficient, block.BuildingHeight);
    return true;
}

float AutoGamma(float storeys)
{
    const float n = std::fabs(storeys);
    // Three storeys give 9 / 7 = 1.286; the denominator is at least 1, so zero storeys give 0.
    return 3.0f * n / (2.0f * n + 1.0f);
}

float DampingOfQ(float q)
{
    return 10.0f * q * q - 5.0f;
}

float WallTopHeight(const model::WallModel &wall)
{
    const int n = wall.PanelCount;
    // The count is held apart from the vector it indexes, so both are checked before the access.
    if (n <= 0 || static_cast<std::size_t>(n) > wall.StoreyPanels.size())
        return 1.0f;
    const model::StoreyPanel &top = wall.StoreyPanels[static_cast<std::size_t>(n) - 1];
    return top.BaseZ + top.Height;
}

NtcRefusal CheckNtcConfirm(const NtcSeismicBlock &work, std::int32_t zoneId)
{
    if (work.T1 == 0.0f && work.T1Auto == 0)
        return NtcRefusal::PeriodZero;
    if (zoneId < 0)
        return NtcRefusal::NoZone;
    return NtcRefusal::None;
}

std::string NtcRefusalMessage(NtcRefusal refusal)
{
    switch (refusal) {
    case NtcRefusal::PeriodZero:
        return "Periodo proprio della struttura T1=0, settare il calcolo automatico o attribuire "
               "un valore.";
    case NtcRefusal::NoZone:
        return "Zona Sismica non definita correttamente";
    case NtcRefusal::None:
        break;
    }
    return {};
}

void ConfirmNtcInput(SeismicState &state)
{
    state.NtcInput = state.NtcInputWork;
    state.NtcActive = -1;
    state.Ec8Active = 0;
    SyncSeismicParams(state);
}

void ConfirmNtc2008Input(SeismicState &state, float gammaShown, bool siteChosen)
{
    // Copied first, because fill and the lines below read the committed block through n.
    state.NtcInput = state.NtcInputWork;
    NtcSeismicBlock &n = state.NtcInput;
    SeismicDesignSet &d = state.Design;
    auto fill = [&](LimitStateParams &p, int ls, const LimitStateParams &set) {
        if (siteChosen)
            CopySiteRow(n.Hazard, ls, p);
        else
            CopySiteRow(n.Legacy, ls, p);
        p.TB = set.TB;
        p.TC = set.TC;
        p.S = set.S;
    };
    fill(d.Slv, StateSlv, n.SlvSet);
    fill(d.Sld, StateSld, n.SldSet);
    d.TE = n.TE;
    d.TF = n.TF;
    state.NtcActive = -1;
    state.Ec8Active = 0;
    d.T1 = n.T1;
    d.QSlv = n.QSlv;
    // Must precede the copy into d.Gamma; the replacement goes into NtcInput alone, so
    // NtcInputWork keeps its 0.
    if (n.Gamma == 0.0f)
        n.Gamma = gammaShown;
    d.QSld = n.QSld;
    d.Gamma = n.Gamma;
    d.XiSld = n.XiSld;
}

} // namespace seismic
