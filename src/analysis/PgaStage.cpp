#include "analysis/PgaStage.h"

#include "analysis/Demands.h"
#include "analysis/NonLinearCheck.h"
#include "model/AnalysisOptions.h"
#include "model/Session.h"
#include "pga/ActivationPga.h"
#include "seismic/SeismicRecords.h"

#include <cmath>
#include <utility>

namespace analysis
{

namespace
{

// Whether a check has no verdict: its ratio at ground is not above 0, or not
// finite, which the results and the report word as "not computable".
bool NoVerdict(float groundRatio)
{
    return !(groundRatio > 0.0f) || !std::isfinite(groundRatio);
}

// The outcome of every search as the record keeps it: the search's own, but
// none where the check it answers has no verdict, since a capacity found for
// a check that cannot be computed (a secant period of 0, a capacity of 0)
// would read as an activation PGA. SLO and SLC of the linear analysis have
// no check of their own; the non-linear SLC search answers the SLC check
// under NTC 2018 and the SLV check under the other editions.
void KeepOutcomes(const pga::PgaResults &out, bool ntc18, MechResult &mech)
{
    for (int ls = LsSlo; ls <= LsSlc; ++ls)
        mech.PgaOutcomes[static_cast<std::size_t>(ls)] = out.Outcome[static_cast<std::size_t>(ls)];
    mech.PgaOutcomes[LsSlvNonLinear] = out.NlOutcome[0];
    mech.PgaOutcomes[LsSlcNonLinear] = out.NlOutcome[1];
    const std::pair<int, float> checks[] = {
        {LsSld, mech.AccRatioSldGround},
        {LsSlv, mech.AccRatioSlvGround},
        {LsSlvNonLinear, mech.DispRatioSlvGround},
        {LsSlcNonLinear, ntc18 ? mech.DispRatioSlcGround : mech.DispRatioSlvGround},
    };
    for (const auto &[state, ratio] : checks)
        if (NoVerdict(ratio))
            mech.PgaOutcomes[static_cast<std::size_t>(state)] = pga::PgaOutcome::NoValue;
}

} // namespace

void RunMechanismPga(AnalysisContext &ctx, pga::PgaSteps &steps, MechResult &mech)
{
    pga::PgaContext pctx{seismic::MakeSpectrumContext(ctx.Session, ctx.Seismic, ctx.Options),
                         ctx.Seismic, ctx.Dialogs, steps};
    pga::PgaMechanism in{mech.A0Star, mech.DuStar, mech.Ts, mech.TsSlc(), mech.PsiZ};
    in.DuSlc = mech.DuSlc();
    // A non-linear check has a verdict at height where its ratio there is
    // above 0 (the results and the report say "not required" otherwise):
    // only then does the search read the height demand.
    in.NlSlvAtHeight = mech.DispRatioSlvHeight > 0.0f;
    in.NlSlcAtHeight = mech.DispRatioSlcHeight > 0.0f;
    pga::PgaResults out;
    for (int ls = 0; ls < 4; ++ls) {
        const auto i = static_cast<std::size_t>(ls);
        out.PgaDemand[i] = mech.PgaDemand(ls);
        out.TrDemand[i] = mech.TrDemand(ls);
        out.PgaCapacity[i] = mech.PgaCapacity(ls);
        out.TrCapacity[i] = mech.TrCapacity(ls);
        out.PgaRatio[i] = mech.PgaRatio(ls);
        out.TrRatio[i] = mech.TrRatio(ls);
    }
    for (int nl = 0; nl < 2; ++nl) {
        const auto i = static_cast<std::size_t>(nl);
        out.NlPgaCapacity[i] = mech.NlPgaCapacity(nl);
        out.NlTrCapacity[i] = mech.NlTrCapacity(nl);
        out.NlPgaRatio[i] = mech.NlPgaRatio(nl);
        out.NlTrRatio[i] = mech.NlTrRatio(nl);
    }
    pga::MechanismPga(pctx, in, out);
    for (int ls = 0; ls < 4; ++ls) {
        const auto i = static_cast<std::size_t>(ls);
        mech.PgaDemand(ls) = out.PgaDemand[i];
        mech.TrDemand(ls) = out.TrDemand[i];
        mech.PgaCapacity(ls) = out.PgaCapacity[i];
        mech.TrCapacity(ls) = out.TrCapacity[i];
        mech.PgaRatio(ls) = out.PgaRatio[i];
        mech.TrRatio(ls) = out.TrRatio[i];
    }
    for (int nl = 0; nl < 2; ++nl) {
        const auto i = static_cast<std::size_t>(nl);
        mech.NlPgaCapacity(nl) = out.NlPgaCapacity[i];
        mech.NlTrCapacity(nl) = out.NlTrCapacity[i];
        mech.NlPgaRatio(nl) = out.NlPgaRatio[i];
        mech.NlTrRatio(nl) = out.NlTrRatio[i];
    }
    KeepOutcomes(out, pctx.Spectra.IsNtc18(), mech);
}

MechanismPgaStage PgaStageOf(AnalysisContext &ctx, pga::PgaSteps &steps)
{
    return [&ctx, &steps](MechResult &mech) { RunMechanismPga(ctx, steps, mech); };
}

void CapacityGroundAccelerations(AnalysisContext &ctx, const MechanismPgaStage &pga,
                                 MechResult &mech)
{
    if (!(mech.A0Star > 0.0f)) {
        mech.AgCapacityLinear = 0.0f;
        mech.AgCapacityNonLinear = 0.0f;
        return;
    }
    const seismic::SeismicDesignSet &set = ctx.Seismic.Design;
    if (pga) {
        pga(mech);
        if (ctx.Seismic.Ec8Active != 0) {
            // The Eurocode 8 searches give the capacity as a ground
            // acceleration ag already: dividing by S again would make it S
            // times too small.
            mech.AgCapacityLinear = mech.PgaCapacity(LsSlv);
            mech.AgCapacityNonLinear = mech.NlPgaCapacity(0);
            return;
        }
        // The Italian-code searches give site PGAs S·ag.
        const float soil = set.Slv.S;
        mech.AgCapacityLinear = soil != 0.0f ? mech.PgaCapacity(LsSlv) / soil : 0.0f;
        mech.AgCapacityNonLinear = soil != 0.0f ? mech.NlPgaCapacity(0) / soil : 0.0f;
        return;
    }
    const seismic::SpectrumContext spectra =
        seismic::MakeSpectrumContext(ctx.Session, ctx.Seismic, ctx.Options);
    mech.AgCapacityLinear = CapacityAg(spectra, ctx.Dialogs, 1, mech.A0Star, mech.PsiZ, set.QSlv,
                                       set.Gamma, set.T1, mech.Ts, mech.DuStar);
    mech.AgCapacityNonLinear = CapacityAg(spectra, ctx.Dialogs, 2, mech.A0Star, mech.PsiZ, set.QSlv,
                                          set.Gamma, set.T1, mech.Ts, mech.DuStar);
}

void FinishBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga, float linearZ,
                         float nonLinearZ, MechResult &mech)
{
    if (mech.Alpha0 > 0.0f)
        CheckNonLinear(1, 0, mech, mech.ACurve, mech.DCurve, mech.DsStar, mech.AsStar, mech.Ts,
                       ctx.Seismic.Design, ctx.Session.CodeEdition, ctx.Dialogs);
    const seismic::SpectrumContext spectra =
        seismic::MakeSpectrumContext(ctx.Session, ctx.Seismic, ctx.Options);
    if (!LinearDemands(spectra, ctx.Texts, linearZ, mech))
        ReportSeismicDataError(ctx.Dialogs);
    if (!NonLinearDemands(spectra, nonLinearZ, mech))
        ReportSeismicDataError(ctx.Dialogs);
    if (mech.A0Star != 0.0f) {
        mech.AccRatioSldGround = mech.AccDemandSldGround / mech.A0Star;
        mech.AccRatioSlvGround = mech.AccDemandSlvGround / mech.A0Star;
        mech.AccRatioSldHeight = mech.AccDemandSldHeight / mech.A0Star;
        mech.AccRatioSlvHeight = mech.AccDemandSlvHeight / mech.A0Star;
    }
    CapacityGroundAccelerations(ctx, pga, mech);
}

} // namespace analysis
