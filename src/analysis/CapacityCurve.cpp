/*
 * Builds the capacity curve of a mechanism by turning it in steps of 0.001 rad until its load
 * multiplier is no longer positive, then stores the curve and the displacement capacities derived
 * from it in a result record. The caller supplies the moments and the control-point displacement
 * of each step; ToPolar and TieForceAtDisp provide geometry and tie forces for such steps.
 * RunCapacityCurve reports a status that should be read before its curve is used, and
 * SetMechResult discards a record that cannot stand as a mechanism.
 */
#include "analysis/CapacityCurve.h"

#include <cmath>

#include "analysis/Demands.h"
#include "analysis/FiniteResults.h"
#include "model/ModelState.h"
#include "model/Records.h"

namespace analysis
{

namespace
{

constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr double PiD = 3.1415927410125732; // the single-precision π, widened

} // namespace

PolarPoint ToPolar(float x, float z)
{
    PolarPoint p;
    p.R = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(z) * z));
    // x = 0 is handled apart to avoid the division, and a negative x needs π added because atan
    // alone covers only the right half-plane: x −1, z 1 gives −π/4 + π = 3π/4.
    if (x > 0.0f)
        p.Phi = static_cast<float>(std::atan(static_cast<double>(z / x)));
    else if (x == 0.0f)
        p.Phi = HalfPi;
    else
        p.Phi = static_cast<float>(std::atan(static_cast<double>(z / x)) + static_cast<double>(Pi));
    return p;
}

float TieForceAtDisp(const model::WallModel &model, std::int16_t panel, std::int16_t tie,
                     float elongation, std::int16_t source)
{
    const bool strips = source == 3;
    const std::int16_t count = strips ? model.StripCount : model.PanelCount;
    const std::vector<model::StoreyPanel> &list = strips ? model.BendingStrips : model.StoreyPanels;
    if (panel < 0 || panel > count || tie < 0)
        return 0.0f;
    const model::StoreyPanel *holder = nullptr;
    // The index just past the last panel or strip means the gable: with PanelCount 3, panels 0 to
    // 2 are storeys and 3 is the gable. For strips this test comes first, so the spare record at
    // StripCount is not read.
    if (panel == count)
        holder = &model.GablePanel;
    else if (static_cast<std::size_t>(panel) < list.size())
        holder = &list[static_cast<std::size_t>(panel)];
    if (holder == nullptr || static_cast<std::size_t>(tie) >= holder->Ties.size())
        return 0.0f;
    const model::TieRecord &t = holder->Ties[static_cast<std::size_t>(tie)];
    if (t.Length <= 0.0f || t.SteelModulus <= 0.0f)
        return 0.0f;

    // Elastic below the yield strain, constant at YieldForce from there, zero from the ultimate
    // strain on. An elongation of 0.002 m on a 4 m tie is a strain of 0.0005; with strength over
    // modulus at 0.0011 the bar is still elastic.
    const float strain = elongation / model::TieLengthMetres(t);
    float force;
    if (strain < t.SteelStrength / t.SteelModulus) {
        // The bar diameter in m is a 32-bit value; only the area is formed
        // in 64 bits.
        const double diameter = static_cast<double>(t.Diameter / 1000.0f);
        const double area = PiD * (diameter * diameter) / 4.0; // m²
        force = static_cast<float>(static_cast<double>(t.SteelModulus * strain) * area);
    } else if (strain >= t.UltimateStrain) {
        force = 0.0f; // the bar has broken
    } else {
        force = t.YieldForce;
    }
    if (t.OnlyChainRupture != 0)
        return force;
    // A tie that reaches its design limit drops out instead of being held at it: with a limit of
    // 50, a force of 49 is kept and 50 becomes 0.
    return force < t.DesignForceLimit ? force : 0.0f;
}

// Linear interpolation for a1 ≥ 0 and a2 ≤ 0: from (0.10, 0.03) to (0.12, −0.01) it gives 0.10 +
// 0.02 · 0.03 / 0.04 = 0.115. When both are zero it returns d2, avoiding 0 / 0.
float ZeroCrossing(float d1, float a1, float d2, float a2)
{
    const float sum = std::fabs(a1) + std::fabs(a2);
    if (sum == 0.0f)
        return d2;
    return d1 + (d2 - d1) * a1 / sum;
}

CurveStatus RunCapacityCurve(const std::function<CurveStep(float theta)> &step,
                             const CurveConstants &constants, CapacityCurve &curve)
{
    curve = CapacityCurve{};
    const float aScale = constants.Fc * constants.EStar;
    const float dScale = constants.DeltaK * constants.SumPDelta;
    // Both products are divisors in every step, so a zero is refused before the loop.
    if (aScale == 0.0f || dScale == 0.0f)
        return CurveStatus::Undefined;

    float theta = 0.0f;
    float alphaLoop = 1000.0f;
    int n = 0;
    while (alphaLoop > 0.0f) {
        if (n >= MaxCurveSteps)
            return CurveStatus::NotEnding;
        theta = theta + 0.001f;
        ++n;
        const CurveStep s = step(theta);
        if (s.Mo == 0.0f)
            return CurveStatus::Undefined;
        const float alpha = s.Ms / s.Mo;
        alphaLoop = alpha;
        // Lets the loop continue past a negative first multiplier; the negative acceleration
        // itself is still stored.
        if (n == 1 && alpha < 0.0f && constants.FirstStepNegativeGoesOn)
            alphaLoop = 1.0f;
        float a = alpha / aScale;
        float d = s.Dk * constants.SumPDelta2 / dScale;
        // D0 keeps the displacement of the latest step before the interpolation below, so it can
        // exceed the last value in D.
        curve.D0 = d;
        if (a < 0.0f && n >= 2) {
            // Moves the last point back to where the curve meets zero. Index n − 1 is the previous
            // point provided a fresh curve starts with one entry ahead of step 1.
            d = ZeroCrossing(curve.D[static_cast<std::size_t>(n - 1)],
                             curve.A[static_cast<std::size_t>(n - 1)], d, a);
            a = 0.0f;
        }
        curve.A.push_back(a);
        curve.D.push_back(d);
    }
    return CurveStatus::Complete;
}

void SetMechResult(MechResult &mech, float hingePosition, float secondBlockSize, float alpha0,
                   float mStar, float eStar, float controlPoint, float psiZ,
                   const std::vector<float> &aCurve, const std::vector<float> &dCurve, float d0Star,
                   float a0Star, const std::string &codeEdition)
{
    mech.HingePosition = hingePosition;
    mech.SecondBlockSize = secondBlockSize;
    mech.Alpha0 = alpha0;
    mech.MStar = mStar;
    mech.EStar = eStar;
    mech.ControlPointHeight = controlPoint;
    mech.PsiZ = psiZ;
    mech.ACurve = aCurve;
    mech.DCurve = dCurve;
    mech.A0Star = a0Star;
    mech.D0Star = d0Star;

    const bool ntc18 = codeEdition == "NTC18";
    // Circolare 2019 §C8.7.1: du* = 0.4·d0*, but not beyond a sudden rise of
    // the curve (a tie or a restraint taking hold).
    mech.DuStar = 0.4f * d0Star;
    const std::int16_t k = analysis::IndexOfBigStep(aCurve);
    // A cap of 0 means no limit: the rise must come after index 2 and have a matching
    // displacement.
    const float cap = (k > 2 && static_cast<std::size_t>(k) < dCurve.size())
                          ? dCurve[static_cast<std::size_t>(k)]
                          : 0.0f;
    if (ntc18 && cap > 0.0f)
        mech.DuStar = mech.DuStar < cap ? mech.DuStar : cap;
    // For d0* 0.20 and no cap, NTC18 gives du* 0.08, ds* 0.08 and an SLC value of 0.12; other
    // editions give 0.08, 0.032 and 0.20. A cap of 0.05 under NTC18 lowers du* and ds* but not the
    // SLC value, which comes straight from d0*.
    mech.DsStar = mech.DuStar * (ntc18 ? 1.0f : 0.4f);
    mech.DuSlc() = d0Star * (ntc18 ? 0.6f : 1.0f);
    // A mechanism whose numbers are not all finite could not be computed; a
    // negative displacement capacity (the control point moving against the
    // mechanism) is no capacity either.
    if (!IsFiniteRecord(mech) || d0Star < 0.0f)
        MakeNoMechanism(mech);
}

} // namespace analysis
