#pragma once
// Capacity curve of a collapse mechanism by finite rotations (non-linear
// kinematic analysis, Circolare 2009 §C8A.4.2, Circolare 2019 §C8.7.1): the
// block is turned in steps of 0.001 rad; at each step the multiplier α that
// keeps the displaced configuration in equilibrium gives the spectral
// acceleration a* = α / (FC·e*) [g], the control-point displacement the
// spectral displacement d* [m]. The curve ends at the first step where α is
// no longer positive, its last point moved onto a* = 0.
//
// Also: the force of a tie-rod at a given elongation, the zero crossing of the
// last segment, and SetMechResult, which stores a mechanism's linear and
// curve results in its record and derives du*, ds* and the SLC capacity.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/MechResult.h"

namespace model
{
struct WallModel;
}

namespace analysis
{

// A load point of a rigid block held by its distance r [m] and angle φ [rad]
// from the hinge; φ is measured from the horizontal towards the inside of the
// wall, and a rotation θ of the block turns it to φ + θ.
struct PolarPoint {
    float R = 0;
    float Phi = 0;
};

// Polar position of the point (x, z) [m] seen from the hinge: φ = atan(z/x)
// for x > 0, π/2 for x = 0, atan(z/x) + π for x < 0.
PolarPoint ToPolar(float x, float z);

// Force [kN] of tie `tie` of panel `panel` at an elongation [m]. source 3
// reads the bending strips (StripCount designates the gable), any other
// value the storey panels (PanelCount designates the gable). Elastic up to
// fy/E, the yield force up to the ultimate strain, 0 beyond; unless only the
// bar's rupture counts, a force that reaches DesignForceLimit drops to 0 (the
// anchorage or the bar has failed). A panel or tie index outside the lists,
// or a bar without length or modulus, gives 0.
float TieForceAtDisp(const model::WallModel &model, std::int16_t panel, std::int16_t tie,
                     float elongation, std::int16_t source);

// Abscissa where the segment (d1, a1)-(d2, a2), whose ordinate changes sign,
// reaches a = 0: d1 + (d2 - d1)·a1 / (|a1| + |a2|).
float ZeroCrossing(float d1, float a1, float d2, float a2);

// Moments of one rotation step, for a unit multiplier.
struct CurveStep {
    float Ms = 0; // stabilising moment [kN·m]
    float Mo = 0; // overturning moment [kN·m]
    float Dk = 0; // displacement of the control point [m]
};

// What the mechanism's linear analysis hands to the stepping loop.
struct CurveConstants {
    float EStar = 0;      // participating mass fraction e*
    float Fc = 0;         // confidence factor
    float SumPDelta = 0;  // Σ P·δ [kN]
    float SumPDelta2 = 0; // Σ P·δ² [kN]
    float DeltaK = 0;     // virtual displacement of the control point
    bool FirstStepNegativeGoesOn =
        true; // overturning: a negative α at step 1 does not end the curve
};

// The capacity curve: A and D indexed from 1 (element 0 unused, kept 0).
struct CapacityCurve {
    std::vector<float> A{0.0f}; // a* [g]
    std::vector<float> D{0.0f}; // d* [m]
    float D0 = 0;               // d* of the last step before its zero crossing
    int Steps() const { return static_cast<int>(A.size()) - 1; }
};

// A quarter turn in steps of 0.001 rad: a block still standing after it is
// lying on its face, so its input is not physical.
inline constexpr int MaxCurveSteps = 1571;

enum class CurveStatus {
    Complete,  // α fell to zero or below
    NotEnding, // α still positive after MaxCurveSteps steps
    Undefined, // a denominator vanished (no overturning moment at a step, FC·e* or δk·ΣPδ zero)
};

// Runs the stepping loop. `step` gives the moments at the rotation θ [rad]
// (a 32-bit value, growing by 0.001 from 0.001). On a status other than
// Complete the curve holds the steps computed so far.
CurveStatus RunCapacityCurve(const std::function<CurveStep(float theta)> &step,
                             const CurveConstants &constants, CapacityCurve &curve);

// Stores the linear and curve results of a mechanism in its record and
// derives DuStar = 0.4·d0* (under "NTC18" capped by d* at the last big step
// of the a* curve beyond index 2), DsStar = DuStar ("NTC18") or 0.4·DuStar,
// and DuSlc = 0.6·d0* ("NTC18") or d0*. The curves are indexed from 1.
// A record left with a number that is not finite, or with d0* < 0, becomes
// the record of a mechanism that could not be computed (MakeNoMechanism,
// Alpha0 0).
void SetMechResult(MechResult &mech, float hingePosition, float secondBlockSize, float alpha0,
                   float mStar, float eStar, float controlPoint, float psiZ,
                   const std::vector<float> &aCurve, const std::vector<float> &dCurve, float d0Star,
                   float a0Star, const std::string &codeEdition);

} // namespace analysis
