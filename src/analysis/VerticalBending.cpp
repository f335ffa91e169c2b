#include "analysis/VerticalBending.h"

#include "analysis/CapacityCurve.h"
#include "analysis/MechanismName.h"
#include "analysis/PanelCuts.h"
#include "analysis/PgaStage.h"
#include "model/AnalysisOptions.h"
#include "model/Format.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace analysis
{

namespace
{

constexpr float G = 9.806f;

float R5(float value)
{
    return model::RoundAsShown(value, "0.00000", 5);
}

std::size_t CountOf(std::int16_t count, std::size_t size)
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(count, 0)), size);
}

bool NoTieBelowTop(const model::StoreyPanel &p)
{
    return p.LowestTieHeight == p.Height;
}

struct Displacement {
    float X = 0, Z = 0;
};

// A load point of one block: its polar position from the block's hinge, the
// weights it carries in the works and in the oscillator.
struct Point {
    PolarPoint Polar;
    bool Upper = false;
    float Stabilising = 0; // weight in Ls (through δz)
    float Overturning = 0; // weight in Lo and Σ1 (through δx)
    float Mass = 0;        // weight in M* and Σ2 (through δx)
    bool InCurve = true;   // floor and line loads only without any tie-rod
    float Sigma1 = 0;      // weight in Σ1 (through δx): no roof load
    // A point of the lower block at a storey's top has the same position
    // from A at every cut of the span: its displacement for a unit rotation
    // is worked out once.
    bool AtRestKnown = false;
    Displacement AtRest;
};

Point LoadPoint(const PolarPoint &polar, bool upper, float stabilising, float overturning,
                float mass, bool inCurve, float sigma1)
{
    Point p;
    p.Polar = polar;
    p.Upper = upper;
    p.Stabilising = stabilising;
    p.Overturning = overturning;
    p.Mass = mass;
    p.InCurve = inCurve;
    p.Sigma1 = sigma1;
    return p;
}

// Everything one trial (and the retained one) needs.
struct Trial {
    float N = 0, H2 = 0, Rho = 0, Mh = 0;
    float Alpha = 0, MStar = 0, EStar = 0, A0Star = 0, Hc = 0, DeltaK = 0;
    float Sigma1 = 0, Sigma2 = 0, Ls = 0, Lo = 0;
    PolarPoint B;
    bool ControlLower = true;
    std::vector<Point> Points;
};

// The sine and cosine of the upper block's hinge B at rotation θ of the
// lower block: the same for every point of that rotation, so taken once.
struct HingeTurn {
    double Sin = 0, Cos = 0;
};

HingeTurn TurnOf(const Trial &t, float theta)
{
    const double b = t.B.Phi + static_cast<double>(theta);
    return {std::sin(b), std::cos(b)};
}

// Displacements of a point of the lower block at its rotation θ about A.
Displacement TurnAboutA(const PolarPoint &p, float theta)
{
    const double a = p.Phi + static_cast<double>(theta);
    return {static_cast<float>(p.R * std::sin(a)), static_cast<float>(p.R * std::cos(a))};
}

// Displacements at rotation θ of the lower block (the upper one turns by ρθ);
// `hinge` is TurnOf(t, θ).
Displacement Move(const Point &p, const Trial &t, float theta, const HingeTurn &hinge)
{
    if (!p.Upper)
        return TurnAboutA(p.Polar, theta);
    const double u = p.Polar.Phi + static_cast<double>(t.Rho * theta);
    return {static_cast<float>(t.B.R * hinge.Sin - t.Rho * p.Polar.R * std::sin(u)),
            static_cast<float>(t.B.R * hinge.Cos + t.Rho * p.Polar.R * std::cos(u))};
}

// A tie-rod of a storey of the span: its height above the storey's base,
// its force and, for when it lies in the lower block, its displacement.
struct SpanTie {
    float Y = 0, Force = 0;
    float LowerX = 0;
};

// What the trials need of one storey of the span, worked out once: the
// points at its top as they are when the top lies in the lower block (in
// the upper block they are seen from B, which moves with the cut).
struct SpanStorey {
    const model::StoreyPanel *Panel = nullptr;
    float Z = 0, Mid = 0; // base above the span's base, mid-line
    bool InSum = false;   // floor and line loads count: no tie below the top
    Point FloorLower, LineLower;
    // The storey's loads in the numerator of hc, and the roof's when it
    // rests on this storey (RoofInHc).
    float HcTerm = 0, HcRoofTerm = 0;
    bool RoofInHc = false;
    std::vector<SpanTie> Ties;
};

} // namespace

void CalcVerticalBending(AnalysisContext &ctx, std::int16_t i, std::int16_t j, MechResult &mech,
                         std::int16_t q, const MechanismPgaStage &pga)
{
    mech.Alpha0 = 0.0f;
    model::WallModel &wall = ctx.Model;
    const std::int16_t pc = wall.PanelCount;
    if (pc < 1 || i < 0 || i > j || j >= pc ||
        wall.StoreyPanels.size() < static_cast<std::size_t>(pc) + 1)
        return;
    const auto P = [&wall](int k) -> const model::StoreyPanel & {
        return wall.StoreyPanels[static_cast<std::size_t>(k)];
    };
    const model::StoreyPanel &g = wall.GablePanel;
    const model::StoreyPanel &pi = P(i), &pj = P(j);
    const bool topStorey = pc == j + 1;
    const bool gableTop = q == 1;
    const std::int16_t roof = wall.RoofKind;
    const bool finite = ctx.Options.FiniteStrengthVerticalBending != 0;
    const seismic::SeismicState &seismic = ctx.Seismic;
    // The confirmed input's building height, as the other families read it.
    const float hb =
        seismic.NtcActive != 0 ? seismic.NtcInput.BuildingHeight : seismic.Ec8Input.BuildingHeight;
    const float fc = pi.Masonry.ConfidenceFactor;
    const auto mid = [](const model::StoreyPanel &p) {
        return p.OrthogonalOffset + p.Thickness / 2.0f;
    };
    const auto z = [&pi](const model::StoreyPanel &p) { return p.BaseZ - pi.BaseZ; };

    // Step 1, the span.
    float wspan = 0.0f, vspan = 0.0f;
    for (int k = i; k <= j; ++k) {
        wspan += P(k).SelfWeight;
        vspan += P(k).SlabLoadOnPanel + P(k).DistributedLoadVertical;
    }
    if (topStorey && roof > 0) {
        wspan += g.SelfWeight;
        vspan += g.SlabLoadOnPanel;
    }
    if (hb == 0.0f || fc == 0.0f || (finite && pi.Fcd * pi.Width == 0.0f))
        return; // no mechanism on such data rather than an infinite one
    const float lb = finite ? 2.0f * (wspan + vspan) / (3.0f * pi.Fcd * pi.Width) : 0.0f;
    const float hs = gableTop ? g.BaseZ + g.LowestTieHeight - pi.BaseZ
                              : pj.BaseZ + pj.LowestTieHeight - pi.BaseZ;
    // The masonry of storey j above its lowest tie-rod rides on the span.
    const float aboveTie =
        (pj.Height - pj.LowestTieHeight) * pj.Thickness * pj.Width * pj.Masonry.UnitWeight;
    float nt = 0.0f;
    for (int k = j + 1; k < pc; ++k)
        nt += P(k).SelfWeight + P(k).SlabLoadOnPanel + P(k).DistributedLoadVertical;
    if (roof == 1 && !(topStorey && NoTieBelowTop(pj)))
        nt += g.SlabLoadOnPanel;
    if (roof == 2) {
        if (topStorey)
            nt += g.SlabLoadOnPanel;
        nt += g.SelfWeight;
    }
    if (gableTop && roof == 2) {
        CutWeights whole;
        if (TrapezoidCutWeights(g.LowestTieHeight, g, 1, whole))
            nt = whole.Above + g.SlabLoadOnPanel;
    }
    if (pj.LowestTieHeight < pj.Height)
        nt += pj.SlabLoadOnPanel;
    nt += aboveTie;
    const float topMid = gableTop ? mid(g) : mid(P(j + 1));
    const float psi = pi.BaseZ / hb;

    const float xA = pi.OrthogonalOffset + lb;
    std::vector<SpanStorey> storeys;
    for (int p = i; p <= j; ++p) {
        const model::StoreyPanel &pp = P(p);
        SpanStorey &st = storeys.emplace_back();
        st.Panel = &pp;
        st.Z = z(pp);
        st.Mid = mid(pp);
        st.InSum = NoTieBelowTop(pp);
        const bool inCurve = pp.TieCount == 0;
        float roofS = 0.0f, roofSbar = 0.0f;
        if (roof == 1 && p == pc - 1) {
            roofS = g.SlabLoadOnPanel;
            roofSbar = g.SlabLoadTotal;
        }
        const float height = st.Z + pp.Height;
        st.FloorLower = LoadPoint(ToPolar(st.Mid + pp.SlabEccentricity - xA, height), false,
                                  pp.SlabLoadOnPanel + roofS, pp.SlabLoadTotal + roofSbar,
                                  pp.SlabLoadOnPanel, inCurve, pp.SlabLoadTotal);
        st.LineLower = LoadPoint(ToPolar(st.Mid - pp.LoadEccentricity - xA, height), false,
                                 pp.DistributedLoadVertical, pp.DistributedLoadTotal,
                                 pp.DistributedLoadVertical, inCurve, pp.DistributedLoadTotal);
        for (Point *lower : {&st.FloorLower, &st.LineLower}) {
            lower->AtRest = TurnAboutA(lower->Polar, 0.0f);
            lower->AtRestKnown = true;
        }
        const float level = pp.LowestTieHeight + st.Z;
        st.HcTerm = level * (pp.SlabLoadOnPanel + pp.DistributedLoadVertical);
        st.RoofInHc = roof == 1 && p == pc - 1;
        st.HcRoofTerm = level * g.SlabLoadOnPanel;
        for (std::size_t ti = 0; ti < CountOf(pp.TieCount, pp.Ties.size()); ++ti) {
            const model::TieRecord &tie = pp.Ties[ti];
            st.Ties.push_back({tie.Y, tie.DesignForceLimit,
                               TurnAboutA(ToPolar(st.Mid - xA, st.Z + tie.Y), 0.0f).X});
        }
    }

    // One trial: the cut c in search panel k.
    const auto evaluate = [&](int k, float c, float n, float h2, Trial &t) -> bool {
        const bool inGable = k == pc;
        float w1 = 0, w2 = 0, mz1 = 0, mz2 = 0, mx1 = 0, mx2 = 0;
        for (int p = i; p <= j; ++p) {
            const SpanStorey &st = storeys[static_cast<std::size_t>(p - i)];
            const model::StoreyPanel &pp = *st.Panel;
            const float zp = st.Z, mp = st.Mid;
            if (p < k) {
                w1 += pp.SelfWeight;
                mz1 += (pp.CentroidZ + zp) * pp.SelfWeight;
                mx1 += mp * pp.SelfWeight;
            } else if (p > k) {
                w2 += pp.SelfWeight;
                mz2 += (pp.CentroidZ + zp) * pp.SelfWeight;
                mx2 += mp * pp.SelfWeight;
            } else {
                CutWeights cut;
                if (!PanelCutWeights(c, pp, cut))
                    return false;
                w1 += cut.Below;
                w2 += cut.Above;
                mz1 += (cut.CentroidBelow + zp) * cut.Below;
                mz2 += (cut.CentroidAbove + zp) * cut.Above;
                mx1 += mp * cut.Below;
                mx2 += mp * cut.Above;
            }
        }
        if (gableTop) {
            CutWeights cut;
            if (!TrapezoidCutWeights(inGable ? c : 0.0f, g, 0, cut))
                return false;
            const float zg = z(g), mg = mid(g);
            w1 += cut.Below;
            w2 += cut.Above;
            mz1 += (zg + cut.CentroidBelow) * cut.Below;
            mz2 += (zg + cut.CentroidAbove) * cut.Above;
            mx1 += mg * cut.Below;
            mx2 += mg * cut.Above;
        }
        if (!(w1 > 0.0f) || !(w2 > 0.0f) || h2 == 0.0f)
            return false;
        const float z1 = mz1 / w1, z2 = mz2 / w2, x1 = mx1 / w1, x2 = mx2 / w2;
        t.Mh = 0.0f;
        if (finite && !HingeOffset(w2 + aboveTie, static_cast<std::int16_t>(k), j, wall, t.Mh))
            return false;
        const model::StoreyPanel &pq = inGable ? g : P(k);
        const float ok = pq.OrthogonalOffset, tk = pq.Thickness;
        const float xB = ok + tk - t.Mh;
        t.N = n;
        t.H2 = h2;
        t.Rho = n / h2;
        t.B = ToPolar(xB - xA, n);
        t.Points.clear();
        // Lower-block points from A; upper-block points from B, arms the
        // other way.
        t.Points.push_back(LoadPoint(ToPolar(x1 - xA, z1), false, w1, w1, w1, true, w1));
        t.Points.push_back(LoadPoint(ToPolar(xB - x2, z2 - n), true, w2, w2, w2, true, w2));
        // The top point, where Nt acts, only rises: no weight across the wall.
        t.Points.push_back(LoadPoint(ToPolar(xB - topMid, h2), true, nt, 0.0f, 0.0f, true, 0.0f));
        const float baseN = n + pi.BaseZ;
        for (const SpanStorey &st : storeys) {
            if (!st.InSum)
                continue;
            const model::StoreyPanel &pp = *st.Panel;
            if (!(pp.BaseZ + pp.Height > baseN)) {
                t.Points.push_back(st.FloorLower);
                t.Points.push_back(st.LineLower);
                continue;
            }
            const float height = st.Z + pp.Height - n;
            Point floor = st.FloorLower, line = st.LineLower;
            floor.Polar = ToPolar(st.Mid - pp.SlabEccentricity - ok - t.Mh, height);
            line.Polar = ToPolar(st.Mid + pp.LoadEccentricity - ok - t.Mh, height);
            floor.Upper = line.Upper = true;
            floor.AtRestKnown = line.AtRestKnown = false;
            t.Points.push_back(floor);
            t.Points.push_back(line);
        }
        // Works and oscillator for a unit rotation of the lower block.
        float ls = 0, lo = 0, s2 = 0, s1 = 0, massSum = 0;
        const HingeTurn atRest = TurnOf(t, 0.0f);
        for (const Point &pt : t.Points) {
            const Displacement d = pt.AtRestKnown ? pt.AtRest : Move(pt, t, 0.0f, atRest);
            ls += pt.Stabilising * d.Z;
            lo += pt.Overturning * d.X;
            s1 += pt.Sigma1 * d.X;
            s2 += pt.Mass * d.X * d.X;
            massSum += pt.Mass * d.X;
        }
        // Tie-rods of the span: their force at their displacement. Tie-rods
        // of a storey often share their height, and so their displacement.
        for (const SpanStorey &st : storeys) {
            const model::StoreyPanel &pp = *st.Panel;
            bool upperKnown = false;
            float upperY = 0, upperX = 0;
            for (const SpanTie &tie : st.Ties) {
                if (!(pp.BaseZ + tie.Y > baseN)) {
                    ls += tie.Force * tie.LowerX;
                    continue;
                }
                if (!upperKnown || tie.Y != upperY) {
                    Point pt;
                    pt.Upper = true;
                    pt.Polar = ToPolar(pp.OrthogonalOffset + pp.Thickness - t.Mh - ok - tk / 2.0f,
                                       st.Z + tie.Y - n);
                    upperX = Move(pt, t, 0.0f, atRest).X;
                    upperY = tie.Y;
                    upperKnown = true;
                }
                ls += tie.Force * upperX;
            }
        }
        if (lo == 0.0f || s2 == 0.0f)
            return false;
        t.Ls = ls;
        t.Lo = lo;
        t.Alpha = ls / lo;
        t.MStar = massSum * massSum / (G * s2);
        const float eDen = wspan + vspan - pj.SlabLoadOnPanel;
        if (eDen == 0.0f)
            return false;
        // The participating weight leaves storey j's floor out, though under
        // a tied gable that floor moves with the upper block and counts in
        // M*: the fraction could pass 1. No more than the whole moving mass
        // takes part; capped at 1, a0* stays below the value the whole
        // weight of the span would give.
        t.EStar = std::min(G * t.MStar / eDen, 1.0f);
        if (t.EStar == 0.0f)
            return false;
        t.A0Star = t.Alpha * G / (t.EStar * fc);
        float hcNum = w1 * z1 + w2 * z2;
        for (const SpanStorey &st : storeys) {
            hcNum += st.HcTerm;
            if (st.RoofInHc)
                hcNum += st.HcRoofTerm;
        }
        t.Hc = hcNum / (w1 + w2 + vspan);
        t.ControlLower = n >= t.Hc;
        t.DeltaK = t.ControlLower ? t.Hc : n - t.Rho * (t.Hc - n);
        t.Sigma1 = s1;
        t.Sigma2 = s2;
        return std::isfinite(t.Alpha) && std::isfinite(t.A0Star);
    };

    // Step 2, the search: the cuts of each search panel from the bottom up,
    // the first of equal lowest multipliers retained.
    Trial best, trial;
    bool found = false;
    std::vector<int> panels;
    for (int k = i; k <= j; ++k)
        panels.push_back(k);
    if (gableTop)
        panels.push_back(pc);
    for (int k : panels) {
        const model::StoreyPanel &pq = k == pc ? g : P(k);
        float upper = pq.LowestTieHeight;
        const float step = upper / 1000.0f;
        if (pq.Height != 0.0f && std::fabs(upper - pq.Height) / pq.Height < 0.01f)
            upper -= 0.2f;
        const float zq = z(pq);
        float c = 0.0f;
        for (int cut = 0;; ++cut) {
            // A step too small to move the rounded cut would never end.
            if (c + 2.0f * step >= upper || cut >= MaxVerticalCuts + 1) {
                if (found)
                    break;
                ctx.Dialogs.Message(AppTitle, VerticalNoConvergenceText, model::MsgIcon::Warning,
                                    model::MsgButtons::Ok);
                return;
            }
            c = R5(c + step);
            // Rounding gives back a value it gave: in the span's first
            // storey the hinge height is the cut itself.
            const float n = zq == 0.0f ? c : R5(zq + c);
            const float h2 = R5(hs - n);
            mech.FirstPanel = i;
            mech.LastPanel = j;
            if (evaluate(k, c, n, h2, trial) && trial.Alpha > 0.0f && trial.MStar > 0.0f &&
                (!found || trial.Alpha < best.Alpha)) {
                // The retained trial's points stay; the old ones are reused.
                std::swap(best, trial);
                found = true;
                mech.StabilisingMoment = best.Ls;
                mech.OverturningMoment = best.Lo;
            }
        }
    }

    // Step 4, the capacity curve from rotation 0.
    const Trial &r = best;
    PolarPoint control;
    if (r.ControlLower)
        control = ToPolar(pi.Thickness / 2.0f - lb, r.Hc);
    else
        control = ToPolar(pi.Thickness / 2.0f - r.Mh, r.Hc - r.N);
    CurveConstants constants;
    constants.EStar = r.EStar;
    constants.Fc = fc;
    constants.SumPDelta = r.Sigma1;
    constants.SumPDelta2 = r.Sigma2;
    constants.DeltaK = r.DeltaK;
    constants.FirstStepNegativeGoesOn = false;
    const auto step = [&](float theta) {
        const float th = theta - 0.001f;
        CurveStep s;
        if (r.ControlLower) {
            s.Dk = static_cast<float>(control.R *
                                      (std::cos(control.Phi) - std::cos(control.Phi + th)));
        } else {
            const float rt = r.Rho * th;
            s.Dk = static_cast<float>(r.B.R * std::sin(r.B.Phi + th) * std::sin(th) -
                                      control.R * std::sin(control.Phi + rt) * std::sin(rt));
        }
        float ls = 0, lo = 0;
        const HingeTurn hinge = TurnOf(r, th);
        for (const Point &pt : r.Points) {
            if (!pt.InCurve)
                continue;
            const Displacement d = Move(pt, r, th, hinge);
            ls += pt.Stabilising * d.Z;
            lo += pt.Overturning * d.X;
        }
        s.Ms = ls;
        s.Mo = lo;
        return s;
    };
    CapacityCurve curve;
    if (RunCapacityCurve(step, constants, curve) != CurveStatus::Complete)
        return;
    if (curve.Steps() == 1 && curve.A[1] < 0.0f) {
        curve.A[1] = 0.0f;
        curve.D[1] = 0.0f;
        curve.D0 = 0.0f;
    }

    // Step 5, results. This family takes d0* where its curve ends, at the
    // last point once it has been moved onto a* = 0, not at the step before
    // that move.
    const float d0Star = curve.D.back();
    mech.D0Star = d0Star;
    SetMechResult(mech, r.N, r.H2, r.Alpha, r.MStar, r.EStar, pi.BaseZ + r.Hc, psi, curve.A,
                  curve.D, d0Star, r.A0Star, ctx.Session.CodeEdition);
    const texts::UiTexts &texts = ctx.Texts;
    SetMechanismName(mech, {i == j ? NameVerticalSingle : NameVerticalMultiple}, texts);
    mech.Kind = gableTop ? MechVerticalBendingUnderGable
                         : (i == j ? MechVerticalBendingSingle : MechVerticalBendingMultiple);
    FinishBendingChecks(ctx, pga, pi.BaseZ, pi.BaseZ, mech);
}

std::vector<VerticalSpan> VerticalBendingSpans(const model::WallModel &wall)
{
    std::vector<VerticalSpan> spans;
    const std::int16_t pc = wall.PanelCount;
    if (pc < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(pc) + 1)
        return spans;
    // A ring beam on the gable holds the top storey for this family.
    const bool gableHoldsTop = wall.RoofKind == 2 && wall.GablePanel.RingBeam != 0;
    const auto sideWallsIn = [&wall](int from, int to) {
        for (int k = from; k <= to; ++k)
            if (wall.StoreyPanels[static_cast<std::size_t>(k)].SideWallCount > 0)
                return true;
        return false;
    };
    const auto span = [&spans](int from, int to, std::int16_t top) {
        spans.push_back({static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), top});
    };
    int first = 0;
    for (int j = 0; j < pc; ++j) {
        const model::StoreyPanel &pj = wall.StoreyPanels[static_cast<std::size_t>(j)];
        const bool ringBeam = pj.RingBeam != 0 || (j == pc - 1 && gableHoldsTop);
        if (ringBeam || pj.TiesRestrain != 0) {
            if (!sideWallsIn(first, j))
                span(first, j, 0);
            first = j + 1;
        } else if (pj.TieCount > 0 && !sideWallsIn(first, j)) {
            span(first, j, 0);
            first = j + 1;
        }
    }
    // A gable held by its tie-rods closes the last span (a flag left from a
    // model that had a gable does not).
    if (wall.RoofKind == 2 && wall.GablePanel.TiesRestrain != 0 && first <= pc - 1)
        span(first, pc - 1, 1);
    return spans;
}

void RunVerticalBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga)
{
    model::WallModel &wall = ctx.Model;
    const std::int16_t pc = wall.PanelCount;
    if (pc < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(pc) + 1)
        return;
    for (const VerticalSpan &span : VerticalBendingSpans(wall)) {
        MechResult &mech = ctx.State.AppendMechResult();
        CalcVerticalBending(ctx, span.First, span.Last, mech, span.Top, pga);
        ctx.Progress.VerEsp1();
    }
}

} // namespace analysis
