#include "analysis/Overturning.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/CapacityCurve.h"
#include "analysis/Demands.h"
#include "analysis/MechanismName.h"
#include "analysis/NonLinearCheck.h"
#include "analysis/PgaStage.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "texts/UiTexts.h"

namespace analysis
{

namespace
{

constexpr float G = 9.806f;

// A load of the block at (x, z) from the hinge, with its weights in the
// participating mass, in the stabilising and in the overturning moment.
struct CurveLoad {
    PolarPoint Point;
    float Stabilising = 0;
    float Overturning = 0;
};

struct CurveTie {
    PolarPoint Point;
    std::int16_t Panel = 0;
    std::int16_t Index = 0;
};

// The working sums of one call.
struct BlockSums {
    float H = 0;
    float SumPDelta = 0, SumPDelta2 = 0;
    float Mst = 0, Mov = 0, Mz = 0;
    std::vector<CurveLoad> Loads;
    std::vector<CurveTie> Ties;
    int ThrustLoad = -1; // load point where a pitched roof pushes
    float Thrust = 0;

    // One row of the load table: mass weight, stabilising weight (lever x),
    // overturning weight (height z), weight in the moment about the base.
    void Row(float x, float z, float mass, float stab, float over, float mz)
    {
        const float delta = z / H;
        SumPDelta += mass * delta;
        SumPDelta2 += mass * delta * delta;
        Mst += stab * x;
        Mov += over * z;
        Mz += mz * z;
        Loads.push_back({ToPolar(x, z), stab, over});
    }
};

// Adds the vertical loads of one storey to N (loads on the panel) and Nm
// (totals, the seismic weight of NTC 2018), one load at a time.
void AddVerticalLoads(const model::StoreyPanel &p, float &n, float &nm)
{
    n += p.SelfWeight;
    n += p.SlabLoadOnPanel;
    n += p.DistributedLoadVertical;
    nm += p.SelfWeight;
    nm += p.SlabLoadTotal;
    nm += p.DistributedLoadTotal;
    const std::size_t walls =
        std::min<std::size_t>(std::max<int>(p.SideWallCount, 0), p.SideWalls.size());
    for (std::size_t w = 0; w < walls; ++w) {
        n += p.SideWalls[w].WedgeWeight;
        nm += p.SideWalls[w].WedgeWeight;
    }
}

std::size_t TieCount(const model::StoreyPanel &p)
{
    return std::min<std::size_t>(std::max<int>(p.TieCount, 0), p.Ties.size());
}

} // namespace

bool CalcOverturning(AnalysisContext &ctx, std::int16_t first, std::int16_t last, MechResult &mech,
                     std::int16_t gableFlag, std::int16_t mode, float &requiredMoment,
                     const MechanismPgaStage &pga)
{
    model::WallModel &wall = ctx.Model;
    const std::int16_t panelCount = wall.PanelCount;
    const bool ntc18 = ctx.Session.CodeEdition == "NTC18";
    const bool gable = gableFlag == 1 || (first == panelCount && mode != OverturningVerify);
    const bool withTies = mode != OverturningTieDesign;

    // A storey block never reaches above the top storey: an upper storey
    // number beyond the wall (tie criteria) means the top storey.
    std::int16_t i = first, j = last;
    if (gable) {
        i = j = panelCount;
    } else {
        j = std::min<std::int16_t>(j, static_cast<std::int16_t>(panelCount - 1));
        i = std::max<std::int16_t>(i, 0);
    }
    mech.FirstPanel = i;
    mech.LastPanel = j;
    if (panelCount < 1 || i > j ||
        wall.StoreyPanels.size() < static_cast<std::size_t>(panelCount) + 1)
        return false;

    const model::StoreyPanel &pi = wall.StoreyPanels[static_cast<std::size_t>(i)];
    model::StoreyPanel &g = wall.GablePanel;
    const std::int16_t roofKind = wall.RoofKind;

    // Building height of the confirmed seismic input.
    const float hb = ctx.Seismic.NtcActive != 0 ? ctx.Seismic.NtcInput.BuildingHeight
                                                : ctx.Seismic.Ec8Input.BuildingHeight;

    // Vertical load N and, for NTC 2018, the seismic weight Nm.
    float n = 0.0f, nm = 0.0f;
    for (std::int16_t k = i; k <= j; ++k) {
        const model::StoreyPanel &pk = wall.StoreyPanels[static_cast<std::size_t>(k)];
        AddVerticalLoads(pk, n, nm);
    }
    if (roofKind > 0) {
        n += g.SelfWeight;
        n += g.SlabLoadOnPanel;
        nm += g.SelfWeight;
        nm += g.SlabLoadTotal;
    }

    // Hinge inside the wall by the depth of the compressed zone, with a
    // stress block of 3/2·Fcd·u over the length of the wall.
    const model::StoreyPanel &hingePanel = gable ? g : pi;
    float u = 0.0f;
    const bool finiteStrength = ctx.Options.FiniteStrengthOverturning != 0;
    const float hingeDenominator = 3.0f * hingePanel.Fcd * hingePanel.Width;
    if (finiteStrength && hingeDenominator != 0.0f)
        u = 2.0f * n / hingeDenominator;

    // Height of the mechanism.
    BlockSums s;
    for (std::int16_t k = i; k <= j; ++k)
        s.H += wall.StoreyPanels[static_cast<std::size_t>(k)].Height;
    if (roofKind == 2)
        s.H += g.Height;

    // Storey rows; the kind follows the side walls.
    const float baseZ = pi.BaseZ;
    const float baseOffset = pi.OrthogonalOffset;
    std::int16_t kind = mech.Kind;
    const bool degenerate = s.H == 0.0f || !(n > 0.0f) || (ntc18 && nm == 0.0f) ||
                            (finiteStrength && hingeDenominator == 0.0f);
    if (!degenerate) {
        for (std::int16_t k = i; k <= j; ++k) {
            const model::StoreyPanel &pk = wall.StoreyPanels[static_cast<std::size_t>(k)];
            const float zk = pk.BaseZ - baseZ;
            const float ok = pk.OrthogonalOffset - baseOffset - u;
            const float tk = pk.Thickness;
            const float hk = pk.Height;
            const float mid = ok + tk / 2.0f;
            s.Row(mid, zk + pk.CentroidZ, pk.SelfWeight, pk.SelfWeight, pk.SelfWeight,
                  pk.SelfWeight);
            s.Row(mid + pk.SlabEccentricity, zk + hk, ntc18 ? pk.SlabLoadTotal : pk.SlabLoadOnPanel,
                  pk.SlabLoadOnPanel, pk.SlabLoadTotal, pk.SlabLoadOnPanel);
            s.Row(mid - pk.LoadEccentricity, zk + hk,
                  ntc18 ? pk.DistributedLoadTotal : pk.DistributedLoadVertical,
                  pk.DistributedLoadVertical, pk.DistributedLoadTotal, pk.DistributedLoadVertical);
            const std::size_t walls =
                std::min<std::size_t>(std::max<int>(pk.SideWallCount, 0), pk.SideWalls.size());
            for (std::size_t w = 0; w < walls; ++w) {
                const model::SideWallRecord &sw = pk.SideWalls[w];
                s.Row(ok + tk + sw.CentroidX, zk + sw.CentroidZ, sw.WedgeWeight, sw.WedgeWeight,
                      sw.WedgeWeight, sw.WedgeWeight);
                // The side wall's floor pushes nothing outwards: no
                // overturning weight, and it is not in N.
                s.Row(ok + tk + sw.HalfFloorLength / 2.0f, zk + hk, sw.SlabLoad, sw.SlabLoad, 0.0f,
                      sw.SlabLoad);
            }
            if (withTies) {
                for (std::size_t t = 0; t < TieCount(pk); ++t) {
                    const model::TieRecord &tie = pk.Ties[t];
                    s.Mst += (zk + tie.Y) * tie.DesignForceLimit;
                    s.Ties.push_back(
                        {ToPolar(ok + tk, zk + tie.Y), k, static_cast<std::int16_t>(t)});
                }
            }
            if (pk.SideWallCount == 1 || pk.SideWallCount == 2) {
                if (kind != MechOverturningBothSideWalls)
                    kind = MechOverturningOneSideWall;
            } else if (pk.SideWallCount == 3) {
                kind = MechOverturningBothSideWalls;
            }
        }

        // Roof.
        const float zg = g.BaseZ - baseZ;
        const float og = g.OrthogonalOffset - baseOffset - u;
        const float tg = g.Thickness;
        if (roofKind == 2) {
            s.Row(og + tg / 2.0f, zg + g.CentroidZ, g.SelfWeight, g.SelfWeight, g.SelfWeight,
                  g.SelfWeight);
            s.Row(og + tg / 2.0f + g.SlabEccentricity, zg + g.Height / 2.0f, g.SlabLoadOnPanel,
                  g.SlabLoadOnPanel, g.SlabLoadTotal, g.SlabLoadOnPanel);
            s.Mst -= zg * g.RoofThrust;
            if (withTies) {
                for (std::size_t t = 0; t < TieCount(g); ++t) {
                    const model::TieRecord &tie = g.Ties[t];
                    s.Mst += (zg + tie.Y) * tie.DesignForceLimit;
                    s.Ties.push_back(
                        {ToPolar(og + tg, zg + tie.Y), panelCount, static_cast<std::int16_t>(t)});
                }
            }
        } else if (roofKind == 1) {
            // The pitched roof's own weight bears on the wall without a lever.
            s.Mz += g.SelfWeight * (zg + g.CentroidZ);
            s.ThrustLoad = static_cast<int>(s.Loads.size());
            s.Thrust = g.RoofThrust;
            s.Row(og + tg / 2.0f + g.SlabEccentricity, zg, g.SlabLoadOnPanel, g.SlabLoadOnPanel,
                  g.SlabLoadTotal, g.SlabLoadOnPanel);
            s.Mst -= zg * g.RoofThrust;
        }
    }

    // Kind and name.
    const texts::UiTexts &texts = ctx.Texts;
    if (kind == MechOverturningSingle && i == j) {
        SetMechanismName(mech, {NameSingleWall}, texts);
    } else if (kind == MechOverturningSingle) {
        SetMechanismName(mech, {NameMultipleWalls}, texts);
        kind = MechOverturningMultiple;
    } else if (kind == MechOverturningOneSideWall) {
        SetMechanismName(mech, {NameSingleWall, NameOneSideWall}, texts);
    } else if (kind == MechOverturningBothSideWalls) {
        SetMechanismName(mech, {NameSingleWall, NameBothSideWalls}, texts);
    }
    mech.Kind = kind;
    if (gable)
        SetMechanismName(mech, {NameGable}, texts);
    mech.ActivationLevel = baseZ;

    // Linear kinematic analysis (Circolare 2009 §C8A.4.1; Circolare 2019 §C8.7.1).
    const float fc = (gable ? g : pi).Masonry.ConfidenceFactor;
    if (degenerate || s.Mov == 0.0f || s.SumPDelta2 == 0.0f)
        return false;
    const float alpha0 = s.Mst / s.Mov;
    const float mStar = s.SumPDelta * s.SumPDelta / (G * s.SumPDelta2);
    const float eStar = ntc18 ? G * mStar / nm : G * mStar / n;
    if (eStar * fc == 0.0f)
        return false;
    const float a0Star = alpha0 * G / (eStar * fc);
    // A vanishing sum or factor leaves no mechanism, not an infinite one.
    if (!std::isfinite(alpha0) || !std::isfinite(mStar) || !std::isfinite(eStar) ||
        !std::isfinite(a0Star))
        return false;

    // Relative elevation of the block's base over the building height;
    // with a gable the storeys are measured against the height below it.
    float psiDenominator = hb;
    if (!gable && roofKind == 2)
        psiDenominator = hb - g.Height;
    float psiZ = 0.0f;
    if (baseZ != 0.0f) {
        if (psiDenominator == 0.0f)
            return false;
        psiZ = baseZ / psiDenominator;
    }

    mech.Alpha0 = alpha0;
    mech.MStar = mStar;
    mech.EStar = eStar;
    mech.A0Star = a0Star;
    mech.PsiZ = psiZ;
    mech.OverturningMoment = s.Mov;
    mech.StabilisingMoment = s.Mst;

    // Linear demands, with the level suffix of the name.
    seismic::SpectrumContext spectra;
    spectra.CodeEdition = ctx.Session.CodeEdition;
    spectra.Design = &ctx.Seismic.Design;
    spectra.DampingSlv = ctx.Options.DampingSlv;
    spectra.DampingSlc = ctx.Options.DampingSlc;
    spectra.UiLanguage = ctx.Session.UiLanguage;
    float level = baseZ;
    if (!analysis::LinearDemands(spectra, texts, level, mech))
        ReportSeismicDataError(ctx.Dialogs);
    if (gable)
        SetMechanismName(mech, {NameGable}, texts);

    // Check ratios, demand over capacity.
    if (a0Star != 0.0f) {
        mech.AccRatioSldGround = mech.AccDemandSldGround / a0Star;
        mech.AccRatioSlvGround = mech.AccDemandSlvGround / a0Star;
        mech.AccRatioSldHeight = mech.AccDemandSldHeight / a0Star;
        mech.AccRatioSlvHeight = mech.AccDemandSlvHeight / a0Star;
    }

    // Control point: centroid of the vertical loads.
    const float zc = s.Mz / n;
    mech.ControlPointHeight = zc;

    // Tie design.
    if (mode == OverturningTieDesign || mode == OverturningTieFactor) {
        const float fct = pi.Masonry.ConfidenceFactor > 0.0f ? pi.Masonry.ConfidenceFactor
                                                             : g.Masonry.ConfidenceFactor;
        const float demand = std::max(mech.AccDemandSlvGround, mech.AccDemandSlvHeight);
        const float alphaReq = fct * eStar * demand / G;
        float &multiplier = ctx.State.TieForceMultiplier;
        if (mode == OverturningTieFactor) {
            if (multiplier == 0.0f)
                multiplier = alphaReq;
            return true;
        }
        float designAlpha = 0.0f;
        if (multiplier == 0.0f) {
            requiredMoment = alphaReq * s.Mov - s.Mst;
            designAlpha = alphaReq;
        } else if (multiplier > 0.0f) {
            requiredMoment = multiplier * s.Mov - s.Mst;
            designAlpha = multiplier;
        }
        wall.StoreyPanels[static_cast<std::size_t>(i)].DesignAlpha = designAlpha;
        if (i == panelCount)
            g.DesignAlpha = designAlpha;
        return true;
    }

    // Verification: capacity curve by finite rotations.
    CurveConstants constants;
    constants.EStar = eStar;
    constants.Fc = fc;
    constants.SumPDelta = s.SumPDelta;
    constants.SumPDelta2 = s.SumPDelta2;
    constants.DeltaK = zc / s.H;
    constants.FirstStepNegativeGoesOn = true;
    const auto step = [&s, &wall, zc](float theta) {
        CurveStep r;
        const double th = theta;
        r.Dk = static_cast<float>(zc * std::sin(th));
        float ms = 0.0f, mo = 0.0f;
        for (const CurveLoad &load : s.Loads) {
            const double angle = load.Point.Phi + theta;
            ms = static_cast<float>(ms + static_cast<double>(load.Stabilising * load.Point.R) *
                                             std::cos(angle));
            mo = static_cast<float>(mo + static_cast<double>(load.Overturning * load.Point.R) *
                                             std::sin(angle));
        }
        for (const CurveTie &tie : s.Ties) {
            const double angle = tie.Point.Phi + theta;
            const float elongation =
                static_cast<float>(tie.Point.R * std::sin(angle) * std::sin(th));
            const float force = TieForceAtDisp(wall, tie.Panel, tie.Index, elongation, 0);
            ms =
                static_cast<float>(ms + static_cast<double>(force * tie.Point.R) * std::sin(angle));
        }
        // The pitched roof pushes outwards at its load point; its thrust is
        // taken off after the loads and the tie-rods.
        if (s.ThrustLoad >= 0) {
            const CurveLoad &load = s.Loads[static_cast<std::size_t>(s.ThrustLoad)];
            const double angle = load.Point.Phi + theta;
            ms = static_cast<float>(ms -
                                    static_cast<double>(s.Thrust * load.Point.R) * std::sin(angle));
        }
        r.Ms = ms;
        r.Mo = mo;
        return r;
    };
    CapacityCurve curve;
    if (RunCapacityCurve(step, constants, curve) != CurveStatus::Complete) {
        // The block never reaches a* = 0 (or its moments vanish): it has no
        // capacity curve, so no valid mechanism.
        mech.Alpha0 = 0.0f;
        mech.A0Star = 0.0f;
        return false;
    }
    SetMechResult(mech, 0.0f, 0.0f, alpha0, mStar, eStar, zc, psiZ, curve.A, curve.D, curve.D0,
                  a0Star, ctx.Session.CodeEdition);

    if (mech.Alpha0 > 0.0f)
        CheckNonLinear(1, 0, mech, mech.ACurve, mech.DCurve, mech.DsStar, mech.AsStar, mech.Ts,
                       ctx.Seismic.Design, ctx.Session.CodeEdition, ctx.Dialogs);
    if (!analysis::NonLinearDemands(spectra, level, mech))
        ReportSeismicDataError(ctx.Dialogs);

    // Activation PGA and the capacity ground accelerations.
    CapacityGroundAccelerations(ctx, pga, mech);
    return true;
}

void RunOverturningChecks(AnalysisContext &ctx, const MechanismPgaStage &pga)
{
    model::WallModel &wall = ctx.Model;
    const std::int16_t panelCount = wall.PanelCount;
    if (panelCount < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(panelCount) + 1)
        return;
    float unused = 0.0f;
    if (wall.RoofKind == 2) {
        if (wall.GablePanel.RingBeam != 0)
            return; // a gable held at the top holds the wall below it too
        MechResult &mech = ctx.State.AppendMechResult();
        CalcOverturning(ctx, panelCount, panelCount, mech, 1, OverturningVerify, unused, pga);
        ctx.Progress.VerRibTimp();
    }
    for (int s = panelCount - 1; s >= 0; --s) {
        if (wall.StoreyPanels[static_cast<std::size_t>(s)].RingBeam != 0)
            return;
        MechResult &mech = ctx.State.AppendMechResult();
        CalcOverturning(ctx, static_cast<std::int16_t>(s),
                        static_cast<std::int16_t>(panelCount - 1), mech, 0, OverturningVerify,
                        unused, pga);
        ctx.Progress.VerRib();
    }
}

} // namespace analysis
