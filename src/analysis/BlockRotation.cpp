/*
 * Finds how far two hinged blocks can turn before their chain no longer closes, once for a
 * vertical section and once for a strip in plan. Each search advances block 1, derives the turn of
 * block 2 that follows the shared hinge, and stops at the first step whose closing measure is
 * negative. Lengths are in metres and angles in radians until Degrees converts the result.
 */
#include "analysis/BlockRotation.h"

#include "model/Format.h"

#include <cmath>

namespace analysis
{

namespace
{

constexpr float Pi = 3.1415927f;
// Neither loop has a natural end other than the chain no longer fitting; half
// a turn of block 1 is far past any drawing and ends a geometry that never
// stops fitting.
constexpr float MaxRotation = Pi;

float Degrees(float radians)
{
    return model::RoundAsShown(radians * 180.0f / Pi, "0.00");
}

// Direction of an arm from the positive x axis; one leaning back is measured past the vertical, so
// dx −1 and dy 1 give π − π/4 = 3π/4.
float Angle(float dx, float dy)
{
    if (dx > 0.0f)
        return std::atan(dy / dx);
    if (dx == 0.0f)
        return Pi / 2.0f;
    return Pi - std::atan(dy / std::fabs(dx));
}

} // namespace

bool ArcSin(float v, float &radians)
{
    // Negated so that a NaN, which fails every ordered comparison, is refused too; at |v| = 1 the
    // root below would be zero.
    if (!(std::fabs(v) < 1.0f))
        return false;
    radians = std::atan(v / std::sqrt(1.0f - v * v));
    return true;
}

bool ArcCos(float v, float &radians)
{
    if (!(std::fabs(v) < 1.0f))
        return false;
    radians = std::atan(-v / std::sqrt(1.0f - v * v)) + 2.0f * std::atan(1.0f);
    return true;
}

bool TwoBlockRotation(float xA, float yA, float xC, float yC, float xB, float yB, float &rotation1,
                      float &rotation2)
{
    const float dxA = xB - xA, dyA = yB - yA;
    const float dxC = xB - xC, dyC = yB - yC;
    const float r1 = std::sqrt(dxA * dxA + dyA * dyA);
    const float r2 = std::sqrt(dxC * dxC + dyC * dyC);
    const float epsilon = Angle(dxA, dyA);
    constexpr float Step = 0.0002f;
    float theta1 = 0.0f, theta2 = 0.0f, h = 0.0f;
    while (h >= 0.0f) {
        theta1 += Step;
        if (theta1 > MaxRotation)
            return false;
        const float rise = model::RoundAsShown(r1 * std::sin(epsilon + theta1) - dyA, "0.00000");
        const float shift = model::RoundAsShown(r1 * std::cos(epsilon + theta1) - dxA, "0.00000");
        if (!ArcSin(shift / r2, theta2))
            return false;
        h = rise - r2 * (1.0f - std::cos(theta2));
        // A NaN makes h >= 0 false and would otherwise pass for the closing step.
        if (std::isnan(h))
            return false;
    }
    rotation1 = Degrees(theta1);
    rotation2 = Degrees(theta2);
    return true;
}

bool BlockRotation(float t, const MechResult &record, float x2, float &rotation1, float &rotation2)
{
    const float x1 = record.HingePosition;
    const float r1 = std::sqrt(x1 * x1 + t * t);
    const float r2 = std::sqrt(t * t + x2 * x2);
    const float phi1 = std::atan(x1 / t);
    const float phi2 = std::atan(x2 / t);
    constexpr float Step = 0.0005f;
    float theta1 = 0.0f, theta2 = 0.0f, d = 0.0f;
    // The shared hinge must lie at the same depth c for both blocks, which fixes theta2. With t
    // 0.3 and both lengths 1, phi is 73.3° and d turns negative just past 180° − 2 · 73.3° =
    // 33.4°.
    while (d >= 0.0f) {
        theta1 += Step;
        if (theta1 > MaxRotation)
            return false;
        const float a1 = model::RoundAsShown(r1 * std::sin(phi1 + theta1) - x1, "0.00000");
        const float c = model::RoundAsShown(r1 * std::cos(phi1 + theta1), "0.00000");
        float turned = 0.0f;
        if (!ArcCos(c / r2, turned))
            return false;
        theta2 = turned - phi2;
        const float a2 = model::RoundAsShown(r2 * std::sin(phi2 + theta2) - x2, "0.00000");
        d = a1 + a2;
        if (std::isnan(d))
            return false;
    }
    rotation1 = Degrees(theta1);
    rotation2 = Degrees(theta2);
    return true;
}

} // namespace analysis
