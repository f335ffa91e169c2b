#include "seismic/DesignSpectrum.h"

namespace seismic
{

namespace
{

using Curve = std::array<float, DesignCurvePoints>;

struct StateCurve {
    const LimitStateParams *X;
    float Q;
    Curve *Periods;
    Curve *Values;
    float P = 0; // design plateau F0 S ag / q [g]
};

// Points 0..2: ground value S ag, then the plateau from TB to TC.
void Head(StateCurve &c)
{
    const LimitStateParams &x = *c.X;
    const float a = x.S * x.Ag;
    c.P = x.F0 * a / c.Q;
    (*c.Periods)[0] = 0.0f;
    (*c.Values)[0] = a;
    (*c.Periods)[1] = x.TB;
    (*c.Values)[1] = c.P;
    (*c.Periods)[2] = x.TC;
    (*c.Values)[2] = c.P;
}

// Points 3..12 on P TC / T, 13..22 on P TC TD / T^2. A period of 0 on these
// branches (TC and TD both 0) takes the plateau value, their limit at TC.
void Branches(StateCurve &c, float TF)
{
    const LimitStateParams &x = *c.X;
    const float stepC = (x.TD - x.TC) / 10.0f;
    for (int k = 1; k <= 10; ++k) {
        const float T = x.TC + k * stepC;
        (*c.Periods)[2 + k] = T;
        (*c.Values)[2 + k] = (T == 0.0f) ? c.P : c.P * x.TC / T;
    }
    const float stepD = (TF - x.TD) / 10.0f;
    for (int k = 1; k <= 10; ++k) {
        const float T = x.TD + k * stepD;
        (*c.Periods)[12 + k] = T;
        (*c.Values)[12 + k] = (T == 0.0f) ? c.P : c.P * x.TC * x.TD / (T * T);
    }
}

void ClearCurves(SeismicState &s)
{
    s.DesignCurveSlvPeriods.fill(0.0f);
    s.DesignCurveSlvValues.fill(0.0f);
    s.DesignCurveSldPeriods.fill(0.0f);
    s.DesignCurveSldValues.fill(0.0f);
}

} // namespace

bool BuildSpectrumPoints(SeismicState &state)
{
    NtcSeismicBlock &n = state.NtcInputWork;
    if (n.QSld == 0.0f)
        n.QSld = 1.0f;
    if (n.QSlv == 0.0f)
        n.QSlv = 2.0f;
    ClearCurves(state);
    StateCurve slv{&n.SlvSet, n.QSlv, &state.DesignCurveSlvPeriods, &state.DesignCurveSlvValues};
    StateCurve sld{&n.SldSet, n.QSld, &state.DesignCurveSldPeriods, &state.DesignCurveSldValues};
    Head(slv);
    Head(sld);
    if (n.SlvSet.TD - n.SlvSet.TC == 0.0f || n.SldSet.TD - n.SldSet.TC == 0.0f)
        return false;
    if (n.TF == 0.0f)
        n.TF = 10.0f;
    Branches(slv, n.TF);
    Branches(sld, n.TF);
    state.RslMode = 5;
    return true;
}

void BuildSpectrumPoints2(SeismicState &state)
{
    SeismicDesignSet &d = state.Design;
    if (d.QSld == 0.0f)
        d.QSld = 1.0f;
    if (d.QSlv == 0.0f)
        d.QSlv = 2.0f;
    ClearCurves(state);
    StateCurve slv{&d.Slv, d.QSlv, &state.DesignCurveSlvPeriods, &state.DesignCurveSlvValues};
    StateCurve sld{&d.Sld, d.QSld, &state.DesignCurveSldPeriods, &state.DesignCurveSldValues};
    Head(slv);
    Head(sld);
    if (d.TF == 0.0f)
        d.TF = 10.0f;
    Branches(slv, d.TF);
    Branches(sld, d.TF);
    state.RslMode = 5;
}

} // namespace seismic
