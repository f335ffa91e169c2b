/*
 * Computes the horizontal bending of a wall strip whose top splits at a hinge line into two
 * wedge-shaped blocks, held by an arch thrust and by ties. The runner picks the eligible strips
 * and appends a record for each; the calculation then tries hinge positions along the strip and
 * keeps the one with the lowest positive multiplier. For that position alone it traces the
 * capacity curve, stores the results and hands the record to the closing checks. Alpha0 is zeroed
 * first, so a calculation that stops early leaves a record that reads as not computed.
 */
#include "analysis/HorizontalBending.h"

#include "analysis/CapacityCurve.h"
#include "analysis/HorizontalBendingGeometry.h"
#include "analysis/MechanismName.h"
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

// G cancels out of e*, so it scales only M* and a0*.
constexpr float G = 9.806f;
constexpr float Pi = 3.1415927f;

// Angle of a point at distance v along the wall from its block's axis and at
// depth d from it (the polar convention of the blocks).
float AngleOf(float v, float d)
{
    // The three cases join smoothly through d = 0 without dividing by zero. Negative depths do
    // occur: the crushed depth u can exceed half the thickness.
    if (d > 0.0f)
        return std::atan(v / d);
    if (d == 0.0f)
        return Pi / 2.0f;
    return Pi - std::atan(v / std::fabs(d));
}

// Lever arm at rotation ϑ of an out-of-plane force at distance v, depth d.
float OutOfPlaneLever(float v, float d, float rotation)
{
    // This equals v·cos ϑ + d·sin ϑ, so at rotation 0 the arm is v itself. For v = 2, d = 0.2 it
    // is 2.00 at rest and 2.01 at 0.1 rad.
    return std::sqrt(v * v + d * d) * std::sin(AngleOf(v, d) + rotation);
}

// Lever arm at rotation ϑ of the arch thrust at distance v, depth d2.
float ThrustLever(float v, float d2, float rotation)
{
    // This equals d2·cos ϑ - v·sin ϑ: the full depth d2 at rest, shrinking as the block turns. For
    // v = 2, d2 = 0.3 it vanishes near 0.149 rad and is negative beyond, which is how the arch
    // loses its hold along the curve.
    return std::sqrt(v * v + d2 * d2) * std::cos(AngleOf(v, d2) + rotation);
}

// X is measured from the left end of the strip, also for a tie on block 2, so arms there use L -
// X.
struct TieOnBlock {
    std::int16_t Index = 0;
    float X = 0;
    int Block = 0; // 0: below its block's crack, ignored
};

// The quantities of one hinge position.
struct Position {
    // C1 and Xc are distances from the left end, C2 from the right end. The moments and
    // displacements refer to a unit rotation of block 1.
    float X1 = 0, X2 = 0;
    float W1 = 0, W2 = 0, C1 = 0, C2 = 0;
    float A = 0, A2 = 0; // depths of the loads and of the thrust
    float Alpha = 0, MStar = 0, EStar = 0, A0Star = 0, Xc = 0, PsiZ = 0;
    float DeltaC = 0, SumPDelta = 0, SumPDelta2 = 0;
    float Mst = 0, Mov = 0;
    bool ControlInBlock1 = true;
    std::vector<TieOnBlock> Ties;
};

// A negative count becomes 0 and a count above the stored entries is cut to them, so loops up to
// the result stay inside the list.
std::size_t CountOf(std::int16_t count, std::size_t size)
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(count, 0)), size);
}

} // namespace

void CalcHorizontalBending(AnalysisContext &ctx, std::int16_t stripIndex, MechResult &mech,
                           const MechanismPgaStage &pga)
{
    mech.Alpha0 = 0.0f;
    model::WallModel &wall = ctx.Model;
    if (stripIndex < 0 || static_cast<std::size_t>(stripIndex) >= wall.BendingStrips.size())
        return;
    model::StoreyPanel &strip = wall.BendingStrips[static_cast<std::size_t>(stripIndex)];
    const seismic::SeismicState &seismic = ctx.Seismic;
    // The confirmed input's building height, as the other families read it.
    const float hb =
        seismic.NtcActive != 0 ? seismic.NtcInput.BuildingHeight : seismic.Ec8Input.BuildingHeight;
    const float L = strip.Width, H = strip.Height, t = strip.Thickness, zb = strip.BaseZ;
    const float hw = strip.WedgeHeight;
    const float gamma = strip.Masonry.UnitWeight, fc = strip.Masonry.ConfidenceFactor;
    if (!(L > 0.0f))
        return; // no strip to bend
    const float q = (strip.DistributedLoadTotal + strip.SlabLoadTotal) / L;
    const float qr = strip.RoofThrust / L;
    // The rounded step need not divide L exactly: L = 4.13 gives 0.0083, and 500 such steps make
    // 4.15, past the right end.
    const float dL = model::RoundAsShown(L / 500.0f, "0.0000");

    // The thrust depends on how the strip is confined. A Confined value other than 0 and -1 leaves
    // n at 0 and so ends in the error message below.
    float n = 0.0f;
    if (strip.Confined == 0)
        n = StripWedges(strip);
    else if (strip.Confined == -1)
        n = StripSpandrel(strip);
    if (n < 0.00001f) {
        ctx.Dialogs.Message(AppTitle, HorizontalThrustErrorText, model::MsgIcon::Critical,
                            model::MsgButtons::Ok);
        return;
    }
    const bool finiteStrength = ctx.Options.FiniteStrengthHorizontalBending != 0;
    // Degenerate strips have no mechanism rather than an infinite one.
    if (t == 0.0f || gamma == 0.0f || fc == 0.0f || hb == 0.0f ||
        (finiteStrength && strip.Fcd == 0.0f))
        return;
    // With finite strength the hinges move inwards from the faces by u. For n = 60, Fcd = 1000, L
    // = 5 and t = 0.3, u is 0.008, so a = 0.142 and a2 = 0.284; with unlimited strength they are
    // 0.15 and 0.3.
    const float u = finiteStrength ? 2.0f * n / (3.0f * strip.Fcd * L) : 0.0f;
    const float a = t / 2.0f - u, a2 = t - 2.0f * u;

    const std::size_t openings = CountOf(strip.OpeningCount, strip.Openings.size());
    const std::size_t ties = CountOf(strip.TieCount, strip.Ties.size());
    const auto lever = [a](float v) { return OutOfPlaneLever(v, a, 0.0f); };

    Position best;
    bool found = false;
    float x1 = 0.0f;
    for (int b = 1; b <= HorizontalHingeTrials; ++b) {
        // x1 advances before any continue, so a rejected position never stalls the search.
        x1 = model::RoundAsShown(x1 + dL, "0.000000");
        const float x2 = model::RoundAsShown(L - x1, "0.000000");
        // A hinge at or past the right end leaves block 2 without length.
        if (!(x2 > 0.0f))
            continue;
        Position p;
        p.X1 = x1;
        p.X2 = x2;
        // Each wedge is a triangle whose depth grows from 0 at the strip's end to hw at the hinge,
        // so its centroid lies two thirds of the way to the hinge. x1 = 3 and hw = 1 give an area
        // of 1.5 and a first moment of 3.
        float a1 = x1 * hw / 2.0f, a2Area = x2 * hw / 2.0f;
        float s1 = a1 * (2.0f * x1 / 3.0f), s2 = a2Area * (2.0f * x2 / 3.0f);
        for (std::size_t k = 0; k < openings; ++k) {
            const model::OpeningRecord &o = strip.Openings[k];
            const float right = o.X + o.Width;
            float area = 0.0f, xc = 0.0f;
            if (right <= x1 && o.X < x1) {
                InclinedCutArea(hw, x1, H, L, o, area, xc, 1);
                a1 -= area;
                s1 -= area * xc;
            }
            if (right > x1 && o.X >= x1) {
                InclinedCutArea(hw, x2, H, L, o, area, xc, 2);
                a2Area -= area;
                s2 -= area * (L - xc);
            }
            // An opening across the hinge line takes area from both blocks. Block 2 measures its
            // first moment from the right end, hence L - xc.
            if (right > x1 && o.X < x1) {
                InclinedCutArea2(hw, x2, H, L, o, area, xc, 2);
                a2Area -= area;
                s2 -= area * (L - xc);
                InclinedCutArea2(hw, x1, H, L, o, area, xc, 1);
                a1 -= area;
                s1 -= area * xc;
            }
        }
        // Where openings use up the wedge, the plain triangle's centroid avoids a division by
        // zero.
        p.C1 = a1 > 0.0f ? s1 / a1 : 2.0f * x1 / 3.0f;
        p.C2 = a2Area > 0.0f ? s2 / a2Area : 2.0f * x2 / 3.0f;
        p.W1 = a1 * t * gamma;
        p.W2 = a2Area * t * gamma;
        p.A = a;
        p.A2 = a2;
        // Both blocks share the displacement of the hinge line, so block 2 turns by x1/x2 for each
        // unit of block 1. With x1 = 2 and x2 = 3 that is 0.667, the factor on every block 2 term
        // below.
        const float ratio = x1 / x2;

        float tst = 0.0f;
        for (std::size_t k = 0; k < ties; ++k) {
            const model::TieRecord &tie = strip.Ties[k];
            TieOnBlock on{static_cast<std::int16_t>(k), tie.X, 0};
            if (tie.X <= x1) {
                // Only a tie above the crack holds the moving wedge. With H = 3, hw = 1 and x1 = 2
                // the crack at X = 1 lies at 2.5, so a tie at 2.7 counts, while one at 2.4 keeps
                // Block 0.
                if (tie.Y > H - hw * tie.X / x1) {
                    on.Block = 1;
                    tst += tie.DesignForceLimit * lever(tie.X);
                }
            } else if (tie.Y > H - hw * (L - tie.X) / x2) {
                on.Block = 2;
                tst += ratio * tie.DesignForceLimit * lever(L - tie.X);
            }
            p.Ties.push_back(on);
        }

        p.Mov = p.W1 * lever(p.C1) + ratio * p.W2 * lever(p.C2) + q * x1 * lever(x1 / 2.0f) +
                ratio * q * x2 * lever(x2 / 2.0f);
        // The roof thrust is subtracted here instead of being added to Mov because the multiplier
        // does not scale it.
        p.Mst = n * (ThrustLever(x1, a2, 0.0f) + ratio * ThrustLever(x2, a2, 0.0f)) + tst -
                qr * (x1 * lever(x1 / 2.0f) + ratio * x2 * lever(x2 / 2.0f));
        mech.FirstPanel = stripIndex;
        mech.LastPanel = stripIndex;
        const float weight = p.W1 + p.W2;
        if (p.Mov == 0.0f || weight == 0.0f)
            continue;
        p.Alpha = p.Mst / p.Mov;

        // C2 is turned into a distance from the left end before averaging. For L = 5, x1 = 2 and
        // no openings, C1 = 1.333 and C2 = 2 give Xc = 2.333, past the hinge, so the control point
        // belongs to block 2 and its displacement takes the ratio.
        p.Xc = (p.W1 * p.C1 + p.W2 * (L - p.C2)) / weight;
        p.ControlInBlock1 = x1 >= p.Xc;
        const float control = p.ControlInBlock1 ? lever(p.Xc) : ratio * lever(L - p.Xc);
        // Out-of-plane displacement of the hinge line for a unit rotation.
        const float dh = a != 0.0f ? std::sqrt(a * a + x1 * x1) * std::sin(std::atan(x1 / a)) : x1;
        if (dh == 0.0f)
            continue;
        // Dividing by dh scales the displacements so that the hinge line moves by 1.
        const float d1 = lever(p.C1) / dh, d2 = ratio * lever(p.C2) / dh;
        const float dq1 = lever(x1 / 2.0f) / dh, dq2 = ratio * lever(x2 / 2.0f) / dh;
        p.DeltaC = control / dh;
        p.SumPDelta = q * x2 * dq2 + q * x1 * dq1 + p.W1 * d1 + p.W2 * d2;
        p.SumPDelta2 = q * x2 * dq2 * dq2 + q * x1 * dq1 * dq1 + p.W1 * d1 * d1 + p.W2 * d2 * d2;
        if (p.SumPDelta2 == 0.0f)
            continue;
        p.MStar = p.SumPDelta * p.SumPDelta / (p.SumPDelta2 * G);
        p.EStar = G * p.MStar / (weight + strip.SlabLoadTotal);
        if (p.EStar == 0.0f || !std::isfinite(p.EStar))
            continue;
        p.A0Star = p.Alpha * G / (p.EStar * fc);
        // Height of the wedges' lowest point over the building height: H = 3, zb = 6, hw = 1 and
        // hb = 10 give 0.8.
        p.PsiZ = (H + zb - hw) / hb;

        // The strict comparison keeps the leftmost of equal minima. The moments are written to the
        // record only here, so they belong to the chosen position; p must not be read after the
        // move.
        if (p.Alpha > 0.0f && p.MStar > 0.0f && (!found || p.Alpha < best.Alpha)) {
            best = std::move(p);
            found = true;
            mech.StabilisingMoment = best.Mst;
            mech.OverturningMoment = best.Mov;
        }
    }
    if (!found) {
        ctx.Dialogs.Message(AppTitle, HorizontalNoConvergenceText, model::MsgIcon::Warning,
                            model::MsgButtons::Ok);
        return;
    }

    // Capacity curve from rotation 0 (the stepping loop starts at 0.001).
    const Position &r = best;
    const float ratio = r.X1 / r.X2;
    CurveConstants constants;
    constants.EStar = r.EStar;
    constants.Fc = fc;
    constants.SumPDelta = r.SumPDelta;
    constants.SumPDelta2 = r.SumPDelta2;
    constants.DeltaK = r.DeltaC;
    // The curve starts from the undeformed state, so a negative multiplier at the first step ends
    // it at once.
    constants.FirstStepNegativeGoesOn = false;
    const auto step = [&](float theta) {
        const float th = theta - 0.001f;
        const float th2 = th * ratio;
        const auto lev = [&](float v, float rot) { return OutOfPlaneLever(v, r.A, rot); };
        CurveStep s;
        // Block 2 turns by th2, which already contains the ratio, so none is applied to its
        // displacement here.
        s.Dk =
            r.ControlInBlock1 ? lev(r.Xc, th) * std::sin(th) : lev(L - r.Xc, th2) * std::sin(th2);
        s.Mo = r.W1 * lev(r.C1, th) + ratio * r.W2 * lev(r.C2, th2) +
               q * r.X1 * lev(r.X1 / 2.0f, th) + ratio * q * r.X2 * lev(r.X2 / 2.0f, th2);
        float tieWork = 0.0f;
        for (const TieOnBlock &on : r.Ties) {
            if (on.Block == 0)
                continue;
            const bool one = on.Block == 1;
            const float arm = one ? lev(on.X, th) : lev(L - on.X, th2);
            const float elongation = arm * std::sin(one ? th : th2);
            // The force now follows the elongation instead of being the full design limit used in
            // the search. At rotation 0 the ties are unstretched and add nothing, so the curve can
            // start below the multiplier found above.
            const float force = TieForceAtDisp(wall, stripIndex, on.Index, elongation, 3);
            tieWork += force * (one ? arm : ratio * arm);
        }
        s.Ms = n * (ThrustLever(r.X1, r.A2, th) + ratio * ThrustLever(r.X2, r.A2, th2)) + tieWork -
               qr * (r.X1 * lev(r.X1 / 2.0f, th) + ratio * r.X2 * lev(r.X2 / 2.0f, th2));
        return s;
    };
    CapacityCurve curve;
    // Stopping before SetMechResult keeps Alpha0 at 0 although a hinge position was found; the
    // panel indices and the two moments stay in the record.
    if (RunCapacityCurve(step, constants, curve) != CurveStatus::Complete)
        return;
    // A curve already negative at rotation 0 is the single point (0, 0).
    if (curve.Steps() == 1 && curve.A[1] < 0.0f) {
        curve.A[1] = 0.0f;
        curve.D[1] = 0.0f;
        curve.D0 = 0.0f;
    }
    // The results go in before the closing checks, which receive the same record. SetMechResult
    // may itself turn it into one that could not be computed; the name and kind are still set
    // afterwards.
    SetMechResult(mech, r.X1, r.X2, r.Alpha, r.MStar, r.EStar, r.Xc, r.PsiZ, curve.A, curve.D,
                  curve.D0, r.A0Star, ctx.Session.CodeEdition);
    const texts::UiTexts &texts = ctx.Texts;
    SetMechanismName(mech, {NameHorizontal}, texts);
    mech.Kind = MechHorizontalBending;
    FinishBendingChecks(ctx, pga, r.PsiZ, zb, mech);
}

void RunHorizontalBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga)
{
    model::WallModel &wall = ctx.Model;
    const std::size_t count = CountOf(wall.StripCount, wall.BendingStrips.size());
    for (std::size_t k = 0; k < count; ++k) {
        const model::StoreyPanel &strip = wall.BendingStrips[k];
        // Only a strip with a wedge, exactly two side walls and no ring beam can bend this way.
        // The negated comparison also turns away a NaN height.
        if (!(strip.WedgeHeight > 0.0f) || strip.SideWallCount != 2 || strip.RingBeam != 0)
            continue;
        // The record is appended before the calculation, so an eligible strip without a result
        // still has its entry, with Alpha0 at 0.
        MechResult &mech = ctx.State.AppendMechResult();
        CalcHorizontalBending(ctx, static_cast<std::int16_t>(k), mech, pga);
        ctx.Progress.VerEsp2();
    }
}

} // namespace analysis
