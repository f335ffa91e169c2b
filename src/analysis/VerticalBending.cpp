#include "analysis/VerticalBending.h"

#include "analysis/CapacityCurve.h"
#include "analysis/MechanismName.h"
#include "analysis/PanelCuts.h"
#include "analysis/PgaStage.h"
#include "analysis/TrialThreads.h"
#include "model/AnalysisOptions.h"
#include "model/Format.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <algorithm>
#include <cmath>
#include <memory>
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
};

// Everything one trial (and the retained one) needs.
struct Trial {
    float N = 0, H2 = 0, Rho = 0, Mh = 0;
    float Alpha = 0, MStar = 0, EStar = 0, A0Star = 0, Hc = 0, DeltaK = 0;
    float Sigma1 = 0, Sigma2 = 0, Ls = 0, Lo = 0;
    PolarPoint B;
    bool ControlLower = true;
    float SearchThickness = 0, SearchOffset = 0;
    std::vector<Point> Points;
};

struct Displacement {
    float X = 0, Z = 0;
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

// Displacements at rotation θ of the lower block (the upper one turns by ρθ);
// `hinge` is TurnOf(t, θ).
Displacement Move(const Point &p, const Trial &t, float theta, const HingeTurn &hinge)
{
    const double a = p.Polar.Phi + static_cast<double>(theta);
    if (!p.Upper)
        return {static_cast<float>(p.Polar.R * std::sin(a)),
                static_cast<float>(p.Polar.R * std::cos(a))};
    const double u = p.Polar.Phi + static_cast<double>(t.Rho * theta);
    return {static_cast<float>(t.B.R * hinge.Sin - t.Rho * p.Polar.R * std::sin(u)),
            static_cast<float>(t.B.R * hinge.Cos + t.Rho * p.Polar.R * std::cos(u))};
}

} // namespace

// What the hinge search of one span found: the retained trial, and what the
// search leaves in the mechanism record and the messages.
struct VerticalSearch {
    bool Searched = false;      // the search ran to its end or to its failure
    bool AnyCut = false;        // a trial cut was evaluated (first and last storey set)
    bool NoConvergence = false; // a search panel without any valid hinge height
    bool Found = false;
    Trial Best;
};

namespace
{

// CalcVerticalBending, or only its hinge search into `searchOnly` (nothing
// else written: no record, no message), or with the search taken from
// `searched`.
void VerticalBendingSpan(AnalysisContext &ctx, std::int16_t i, std::int16_t j, MechResult &mech,
                         std::int16_t q, const MechanismPgaStage &pga, VerticalSearch *searchOnly,
                         const VerticalSearch *searched)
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
    // Storeys whose floor and line loads count (no tie below their top).
    const auto inSum = [&](int p) { return NoTieBelowTop(P(p)); };

    // One trial: the cut c in search panel k.
    const auto evaluate = [&](int k, float c, float n, float h2, Trial &t) -> bool {
        const bool inGable = k == pc;
        float w1 = 0, w2 = 0, mz1 = 0, mz2 = 0, mx1 = 0, mx2 = 0;
        for (int p = i; p <= j; ++p) {
            const model::StoreyPanel &pp = P(p);
            const float zp = z(pp), mp = mid(pp);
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
        t.SearchOffset = ok;
        t.SearchThickness = tk;
        t.Points.clear();
        // Lower-block points from A; upper-block points from B, arms the
        // other way.
        t.Points.push_back({ToPolar(x1 - xA, z1), false, w1, w1, w1, true, w1});
        t.Points.push_back({ToPolar(xB - x2, z2 - n), true, w2, w2, w2, true, w2});
        // The top point, where Nt acts, only rises: no weight across the wall.
        t.Points.push_back({ToPolar(xB - topMid, h2), true, nt, 0.0f, 0.0f, true, 0.0f});
        const float baseN = n + pi.BaseZ;
        for (int p = i; p <= j; ++p) {
            const model::StoreyPanel &pp = P(p);
            const float zp = z(pp), mp = mid(pp);
            const bool upper = pp.BaseZ + pp.Height > baseN;
            if (inSum(p)) {
                const bool inCurve = pp.TieCount == 0;
                float roofS = 0.0f, roofSbar = 0.0f;
                if (roof == 1 && p == pc - 1) {
                    roofS = g.SlabLoadOnPanel;
                    roofSbar = g.SlabLoadTotal;
                }
                const float floorArm =
                    upper ? mp - pp.SlabEccentricity - ok - t.Mh : mp + pp.SlabEccentricity - xA;
                const float lineArm =
                    upper ? mp + pp.LoadEccentricity - ok - t.Mh : mp - pp.LoadEccentricity - xA;
                const float height = upper ? zp + pp.Height - n : zp + pp.Height;
                t.Points.push_back({ToPolar(floorArm, height), upper, pp.SlabLoadOnPanel + roofS,
                                    pp.SlabLoadTotal + roofSbar, pp.SlabLoadOnPanel, inCurve,
                                    pp.SlabLoadTotal});
                t.Points.push_back({ToPolar(lineArm, height), upper, pp.DistributedLoadVertical,
                                    pp.DistributedLoadTotal, pp.DistributedLoadVertical, inCurve,
                                    pp.DistributedLoadTotal});
            }
        }
        // Works and oscillator for a unit rotation of the lower block.
        float ls = 0, lo = 0, s2 = 0, s1 = 0, massSum = 0;
        const HingeTurn atRest = TurnOf(t, 0.0f);
        for (const Point &pt : t.Points) {
            const Displacement d = Move(pt, t, 0.0f, atRest);
            ls += pt.Stabilising * d.Z;
            lo += pt.Overturning * d.X;
            s1 += pt.Sigma1 * d.X;
            s2 += pt.Mass * d.X * d.X;
            massSum += pt.Mass * d.X;
        }
        // Tie-rods of the span: their force at their displacement.
        for (int p = i; p <= j; ++p) {
            const model::StoreyPanel &pp = P(p);
            const float zp = z(pp), mp = mid(pp);
            for (std::size_t ti = 0; ti < CountOf(pp.TieCount, pp.Ties.size()); ++ti) {
                const model::TieRecord &tie = pp.Ties[ti];
                const bool upper = pp.BaseZ + tie.Y > baseN;
                Point pt;
                pt.Upper = upper;
                pt.Polar = upper
                               ? ToPolar(pp.OrthogonalOffset + pp.Thickness - t.Mh - ok - tk / 2.0f,
                                         zp + tie.Y - n)
                               : ToPolar(mp - xA, zp + tie.Y);
                ls += tie.DesignForceLimit * Move(pt, t, 0.0f, atRest).X;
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
        for (int p = i; p <= j; ++p) {
            const model::StoreyPanel &pp = P(p);
            const float level = pp.LowestTieHeight + z(pp);
            hcNum += level * (pp.SlabLoadOnPanel + pp.DistributedLoadVertical);
            if (roof == 1 && p == pc - 1)
                hcNum += level * g.SlabLoadOnPanel;
        }
        t.Hc = hcNum / (w1 + w2 + vspan);
        t.ControlLower = n >= t.Hc;
        t.DeltaK = t.ControlLower ? t.Hc : n - t.Rho * (t.Hc - n);
        t.Sigma1 = s1;
        t.Sigma2 = s2;
        return std::isfinite(t.Alpha) && std::isfinite(t.A0Star);
    };

    // Step 2, the search. The cuts of a panel follow one another (each is
    // the rounded sum of the one before and the step), so they are listed
    // first; the trials themselves are independent and run in parts on the
    // trial threads. Each part keeps its first lowest multiplier, and the
    // parts are taken in order, so the cut retained is the first of equal
    // multipliers, as one cut after another would retain.
    const auto search = [&](VerticalSearch &out) {
        std::vector<int> panels;
        for (int k = i; k <= j; ++k)
            panels.push_back(k);
        if (gableTop)
            panels.push_back(pc);
        // Each part's trials on cache lines of their own.
        struct alignas(64) PartBest {
            Trial Best, Scratch;
            bool Found = false;
        };
        std::vector<PartBest> parts;
        std::vector<float> cuts;
        out.Searched = true;
        for (int k : panels) {
            const model::StoreyPanel &pq = k == pc ? g : P(k);
            float upper = pq.LowestTieHeight;
            const float step = upper / 1000.0f;
            if (pq.Height != 0.0f && std::fabs(upper - pq.Height) / pq.Height < 0.01f)
                upper -= 0.2f;
            const float zq = z(pq);
            cuts.clear();
            // A step too small to move the rounded cut would never end.
            float c = 0.0f;
            for (int cut = 0; c + 2.0f * step < upper && cut < MaxVerticalCuts + 1; ++cut) {
                c = R5(c + step);
                cuts.push_back(c);
            }
            parts.assign(TrialParts(cuts.size()), PartBest{});
            RunTrialParts(cuts.size(), parts.size(),
                          [&](std::size_t part, std::size_t begin, std::size_t end) {
                              PartBest &b = parts[part];
                              for (std::size_t x = begin; x < end; ++x) {
                                  const float n = R5(zq + cuts[x]);
                                  const float h2 = R5(hs - n);
                                  Trial &t = b.Scratch;
                                  if (evaluate(k, cuts[x], n, h2, t) && t.Alpha > 0.0f &&
                                      t.MStar > 0.0f && (!b.Found || t.Alpha < b.Best.Alpha)) {
                                      b.Best = t;
                                      b.Found = true;
                                  }
                              }
                          });
            out.AnyCut = out.AnyCut || !cuts.empty();
            for (const PartBest &b : parts) {
                if (b.Found && (!out.Found || b.Best.Alpha < out.Best.Alpha)) {
                    out.Best = b.Best;
                    out.Found = true;
                }
            }
            if (!out.Found) {
                out.NoConvergence = true;
                return;
            }
        }
    };
    if (searchOnly != nullptr) {
        search(*searchOnly);
        return;
    }
    VerticalSearch own;
    if (searched == nullptr || !searched->Searched) {
        search(own);
        searched = &own;
    }
    if (searched->AnyCut) {
        mech.FirstPanel = i;
        mech.LastPanel = j;
    }
    if (searched->NoConvergence) {
        ctx.Dialogs.Message(AppTitle, VerticalNoConvergenceText, model::MsgIcon::Warning,
                            model::MsgButtons::Ok);
        return;
    }
    const Trial &best = searched->Best;
    mech.StabilisingMoment = best.Ls;
    mech.OverturningMoment = best.Lo;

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

} // namespace

void CalcVerticalBending(AnalysisContext &ctx, std::int16_t i, std::int16_t j, MechResult &mech,
                         std::int16_t q, const MechanismPgaStage &pga)
{
    VerticalBendingSpan(ctx, i, j, mech, q, pga, nullptr, nullptr);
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

struct VerticalBendingSearches::Running {
    std::vector<VerticalSpan> Spans;
    std::vector<VerticalSearch> Found;
    std::unique_ptr<BackgroundJob> Job;
    bool Failed = false;
};

VerticalBendingSearches::VerticalBendingSearches() = default;

VerticalBendingSearches::~VerticalBendingSearches()
{
    Wait();
}

void VerticalBendingSearches::Start(AnalysisContext &ctx)
{
    Wait();
    running_ = std::make_unique<Running>();
    running_->Spans = VerticalBendingSpans(ctx.Model);
    running_->Found.resize(running_->Spans.size());
    Running *r = running_.get();
    r->Job = RunInBackground([r, &ctx] {
        MechResult scratch;
        for (std::size_t s = 0; s < r->Spans.size(); ++s) {
            const VerticalSpan &span = r->Spans[s];
            VerticalBendingSpan(ctx, span.First, span.Last, scratch, span.Top, {}, &r->Found[s],
                                nullptr);
        }
    });
}

void VerticalBendingSearches::Wait()
{
    if (running_ == nullptr || running_->Job == nullptr)
        return;
    try {
        running_->Job->Wait();
    } catch (...) {
        // The family searches again itself, where the failure shows as it
        // would have without the searches run ahead.
        running_->Failed = true;
    }
    running_->Job.reset();
}

const VerticalSearch *VerticalBendingSearches::Find(std::int16_t first, std::int16_t last,
                                                    std::int16_t top)
{
    Wait();
    if (running_ == nullptr || running_->Failed)
        return nullptr;
    for (std::size_t s = 0; s < running_->Spans.size(); ++s) {
        const VerticalSpan &span = running_->Spans[s];
        if (span.First == first && span.Last == last && span.Top == top)
            return &running_->Found[s];
    }
    return nullptr;
}

void RunVerticalBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga,
                              VerticalBendingSearches *searches)
{
    model::WallModel &wall = ctx.Model;
    const std::int16_t pc = wall.PanelCount;
    if (pc < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(pc) + 1)
        return;
    if (searches != nullptr)
        searches->Wait();
    for (const VerticalSpan &span : VerticalBendingSpans(wall)) {
        MechResult &mech = ctx.State.AppendMechResult();
        VerticalBendingSpan(ctx, span.First, span.Last, mech, span.Top, pga, nullptr,
                            searches != nullptr ? searches->Find(span.First, span.Last, span.Top)
                                                : nullptr);
        ctx.Progress.VerEsp1();
    }
}

} // namespace analysis
