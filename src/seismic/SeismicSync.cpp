#include "seismic/SeismicSync.h"

#include "seismic/SeismicDefaults.h"

namespace seismic
{

namespace
{

// The nine values of one row of the site record.
LimitStateParams RowOf(const hazard::SiteHazardRecord &h, int ls)
{
    LimitStateParams p;
    CopySiteRow(h, ls, p);
    p.TB = static_cast<float>(h.TB(ls));
    p.TC = static_cast<float>(h.TC(ls));
    p.S = static_cast<float>(h.S(ls));
    return p;
}

// The row without its S, which the caller supplies.
LimitStateParams RowWithS(const hazard::SiteHazardRecord &h, int ls, float S)
{
    LimitStateParams p = RowOf(h, ls);
    p.S = S;
    return p;
}

// The spectral values of one EC8 state; PVR, TR and Tc* keep `previous`.
LimitStateParams Ec8State(const Ec8SeismicBlock &b, int ls, const LimitStateParams &previous)
{
    LimitStateParams p = previous;
    p.Ag = b.StateAg[ls];
    p.F0 = b.StateF0[ls];
    p.TB = b.StateTB[ls];
    p.TC = b.StateTC[ls];
    p.TD = b.StateTD[ls];
    p.S = b.StateS[ls];
    return p;
}

} // namespace

void CopyHazardParams(SeismicState &state)
{
    NtcSeismicBlock &w = state.NtcInputWork;
    w.SlvSet = RowOf(w.Hazard, StateSlv);
    w.SldSet = RowOf(w.Hazard, StateSld);
}

void SyncSeismicParams(SeismicState &state)
{
    CopyHazardParams(state);
    if (state.NtcActive == -1)
        CopyNtcParams(state);
    if (state.NtcActive == 0)
        CopyEc8Params(state);
}

void CopyNtcParams(SeismicState &state)
{
    NtcSeismicBlock &n = state.NtcInput;
    SeismicDesignSet &d = state.Design;
    d.Slv = RowWithS(n.Hazard, StateSlv, n.SlvSet.S);
    d.Sld = RowWithS(n.Hazard, StateSld, n.SldSet.S);
    // SLC's spectrum has its own soil factor (NTC 2018 §3.2.3.2.1, Tab.
    // 3.2.IV: SS follows the state's own F0·ag), the one its PGA search and
    // the PGA table step with; a local response is fitted for SLV and SLD
    // only, so the record's row is the SLC value in every case.
    d.Slc = RowOf(n.Hazard, StateSlc);
    d.TE = n.TE;
    d.TF = n.TF;
    d.T1 = n.T1;
    d.QSlv = n.QSlv;
    if (n.Gamma == 0.0f)
        n.Gamma = 1.0f;
    d.Gamma = n.Gamma;
    d.QSld = n.QSld;
    d.XiSld = n.XiSld;
    d.XiSlv = n.XiSlv;
}

void CopyEc8Params(SeismicState &state)
{
    if (state.Ec8InputWork.LimitStateSpectra == 0)
        Ec8StateAccelerations(state.Ec8InputWork);
    const Ec8SeismicBlock &e = state.Ec8Input;
    SeismicDesignSet &d = state.Design;
    d.Slv = Ec8State(e, StateSlv, d.Slv);
    d.Sld = Ec8State(e, StateSld, d.Sld);
    d.Slc = Ec8State(e, StateSlc, d.Slc);
    // The near-collapse state has an ag only when the per-state table was
    // entered by hand.
    d.Slc.Ag = (e.LimitStateSpectra == 1) ? e.StateAg[StateSlc] : 0.0f;
    d.TE = e.TE;
    d.TF = e.TF;
    d.T1 = e.T1;
    d.QSlv = e.QSlv;
    d.Gamma = e.Gamma;
}

void CopyConfirmedInput(SeismicState &state)
{
    if (state.NtcActive != 0)
        CopyNtcParams(state);
    if (state.Ec8Active != 0)
        CopyEc8Params(state);
}

void RefreshNtcInputSets(SeismicState &state)
{
    NtcSeismicBlock &n = state.NtcInput;
    n.SlvSet = RowOf(n.Hazard, StateSlv);
    n.SldSet = RowOf(n.Hazard, StateSld);
    n.XiSld = state.Design.XiSld;
    n.XiSlv = state.Design.XiSlv;
    n.VN = static_cast<float>(n.Hazard.VN());
}

} // namespace seismic
