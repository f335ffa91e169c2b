/*
 * Works out how much force a tie-rod and its anchor plate can bear, and how hard the tie force
 * works the plate's section. CalcTieCapacity narrows the limits of masonry, bar and plate to one
 * governing force in the tie record. AnchorPlateGeometry reads the force assigned to each tie, so
 * it has to run after the sharing: it draws the section with BuildTeeOutline, integrates it with
 * PolygonProperties, then derives stresses and ratios. PlateSection rebuilds that section from the
 * stored numbers without integrating again.
 */
#include "analysis/TieCapacity.h"

#include <algorithm>
#include <cmath>

namespace analysis
{

namespace
{

constexpr float Pi = 3.1415927f;
constexpr float ThreePi = 9.424778f;

// PlateBaseFor in TieRun.cpp applies the same test when it sizes a plate; the two must agree, or a
// base chosen for one shape would be rated as the other.
bool IsCircularForCapacity(const model::TieType &tie)
{
    return tie.PlateHeight <= 0.0f;
}

} // namespace

void CalcTieCapacity(model::TieRecord &tie, float t, float fcd, float fvd,
                     const model::AnalysisOptions &options)
{
    const float b = tie.PlateBase / 1000.0f; // plate side or diameter, m
    const float d = tie.Diameter;            // bar diameter, mm
    const bool circular = IsCircularForCapacity(tie);

    const float plateArea = circular ? Pi * b * b / 4.0f : b * b;
    // Punching: the plate's outline enlarged by the wall thickness, times
    // the thickness, times the design shear strength.
    tie.PunchingCapacity = circular ? Pi * fvd * t * (t + b) : 4.0f * fvd * t * (t + b);
    tie.BearingCapacity = fcd * plateArea;
    // The limit is narrowed in steps: masonry here, then the bar, then plate bending. The last
    // step of the function may replace this running minimum with the yield force, so it has to
    // stay last.
    tie.DesignForceLimit = std::min(tie.PunchingCapacity, tie.BearingCapacity);

    const float barRadius = d / 2000.0f; // m
    const float barArea = Pi * barRadius * barRadius;
    // A 24 mm bar has an area of about 4.52e-4 m²; at 235000 kN/m² it yields at about 106 kN.
    tie.YieldForce = barArea * tie.SteelStrength;
    tie.DesignForceLimit = std::min(tie.DesignForceLimit, tie.YieldForce);

    // kN per cm of elongation; a tie to design has no bar yet.
    if (tie.TieKind == 2 || tie.Length == 0.0f)
        tie.Stiffness = 0.0f;
    else
        tie.Stiffness = tie.SteelModulus * Pi * barRadius * barRadius / tie.Length;

    // Plastic moment of a plate strip of width B and thickness tp.
    const float tp = tie.PlateThickness / 1000.0f;
    // B·tp²/4 is the plastic modulus of a rectangle: 235000 kN/m², 20 mm and a 300 mm side give
    // 7.05 kN·m.
    tie.PlatePlasticMoment = tie.PlateStrength * tp * tp * b / 4.0f;

    if (b <= 0.0f) {
        tie.PlateBendingLimit = 0.0f; // no plate, nothing to bend
    } else if (circular) {
        // Each half disc carries half the force at its centroid, 2B/(3π)
        // from the diameter line.
        tie.PlateBendingLimit = 2.0f * tie.PlatePlasticMoment / (2.0f * b / ThreePi);
    } else {
        // Each half of the square carries half the force at b/4 from the middle line, so M =
        // N·b/8; 7.05 kN·m on a 0.3 m side allows 188 kN.
        tie.PlateBendingLimit = 8.0f * tie.PlatePlasticMoment / b;
    }

    // A rigid plate still gets its bending limit stored, but the limit does not lower the design
    // force.
    if (tie.RigidPlate == 0)
        tie.DesignForceLimit = std::min(tie.DesignForceLimit, tie.PlateBendingLimit);

    // Without the advanced non-linear model only the bar limits the tie.
    if (options.AdvancedNonLinearOnly == 0)
        tie.DesignForceLimit = tie.YieldForce;
}

void BuildTeeOutline(std::vector<model::PlatePoint> &points, float w, float tp, float hr, float tr)
{
    const float hw = w / 2.0f;
    const float ht = tr / 2.0f;
    const float top = hr + tp;
    // With hr = 0 some points coincide; an edge of zero length adds nothing to the sums in
    // PolygonProperties, so the outline needs no special case.
    points = {{0.0f, 0.0f}, {ht, 0.0f}, {ht, hr},  {hw, hr},   {hw, top},
              {-hw, top},   {-hw, hr},  {-ht, hr}, {-ht, 0.0f}};
}

bool PolygonProperties(SectionPolygon &polygon)
{
    const auto &p = polygon.Points;
    if (p.size() < 3)
        return false;
    double a = 0, sx = 0, sy = 0, ix = 0, iy = 0, ixy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto &prev = p[i == 0 ? p.size() - 1 : i - 1];
        const double xp = prev.X, yp = prev.Y;
        const double x = p[i].X, y = p[i].Y;
        // Twice the signed area of the triangle between the origin and this edge. It weights every
        // other sum, so all of them change sign together with the winding.
        const double v = xp * y - yp * x;
        a += v;
        sx += v * (y + yp);
        sy += v * (xp + x);
        ix += v * (y * y + y * yp + yp * yp);
        iy += v * (xp * xp + xp * x + x * x);
        ixy += v * (2 * xp * yp + 2 * x * y + xp * y + x * yp);
    }
    a /= 2;
    // Tested before the divisions by the area below, and before any property is written.
    if (a == 0.0)
        return false;
    sx /= 6;
    sy /= 6;
    ix /= 12;
    iy /= 12;
    ixy /= 24;
    const double s = std::fabs(a) / a;
    // The sign of the winding cancels in the centroid, so only the area and second moments are
    // multiplied by s.
    const double yc = sx / a;
    const double xc = sy / a;
    polygon.Orientation = static_cast<std::int16_t>(s);
    polygon.Area = static_cast<float>(s * a);
    // Moves the moment from the axis y = 0 to the centroid. A 200 × 20 rectangle has 533333 mm⁴
    // about its base, less 4000·10², which leaves 133333 mm⁴.
    polygon.Ix = static_cast<float>(s * (ix - a * yc * yc));
    polygon.Iy = static_cast<float>(s * (iy - a * xc * xc));
    polygon.Ixy = static_cast<float>(s * (ixy - a * xc * yc));
    polygon.CentroidX = static_cast<float>(xc);
    polygon.CentroidY = static_cast<float>(yc);
    return true;
}

SectionPolygon PlateSection(const model::TieType &tie)
{
    SectionPolygon section;
    section.Points = tie.PlatePolygon;
    const auto &data = tie.PlateSectionData;
    // Without a full set of slots the properties stay 0 and only the points are filled in.
    if (data.size() >= PlateSectionSlotCount) {
        section.Area = data[PlateSectionArea];
        section.CentroidX = data[PlateSectionCentroidX];
        section.CentroidY = data[PlateSectionCentroidY];
        section.Ix = data[PlateSectionIx];
        section.Iy = data[PlateSectionIy];
        section.Ixy = data[PlateSectionIxy];
        section.Orientation = static_cast<std::int16_t>(data[PlateSectionOrientation]);
    }
    return section;
}

bool AnchorPlateGeometry(std::vector<model::TieRecord> &ties, std::int16_t tieCount)
{
    bool allChecked = true;
    // A negative count becomes 0 before the conversion to an unsigned type, which would otherwise
    // turn it into a huge number.
    const std::size_t n = std::min<std::size_t>(tieCount < 0 ? 0 : tieCount, ties.size());
    for (std::size_t i = 0; i < n; ++i) {
        model::TieRecord &tie = ties[i];
        const float b = tie.PlateBase;
        const float tp = tie.PlateThickness;
        const float hr = tie.RibHeight;
        const float tr = tie.RibThickness;
        // The plate bends about its diagonal (square) or a diameter (circle);
        // a PlateHeight of exactly 0 counts as square here.
        const bool circular = tie.PlateHeight < 0.0f;
        const float diagonal = static_cast<float>(b * std::sqrt(2.0));
        const float w = circular ? b : diagonal;

        SectionPolygon section;
        BuildTeeOutline(section.Points, w, tp, hr, tr);
        tie.PlatePolygon = section.Points;
        if (!PolygonProperties(section)) {
            // Zeros replace the results of an earlier run, so PlateSection cannot return old
            // properties with the new outline.
            tie.PlateSectionData.assign(PlateSectionSlotCount, 0.0f);
            allChecked = false;
            continue;
        }
        const float yc = section.CentroidY;
        const float inertia = section.Ix;
        const float axisWidth = circular ? b : diagonal;

        float fibre, staticMoment, width;
        if (hr > 0.0f && tr > 0.0f) {
            fibre = std::max(hr + tp - yc, yc);
            // The static moment is taken on the side of the centroid that is a single rectangle.
            // For w = 300, tp = 20, hr = 100, tr = 10 the centroid is at 101.43 mm, in the plate,
            // so the 18.57 mm above it give about 51700 mm³.
            if (yc < hr) { // centroid in the rib
                staticMoment = tr * yc * yc / 2.0f;
                width = tr;
            } else {
                const float above = hr + tp - yc;
                staticMoment = axisWidth * above * above / 2.0f;
                width = axisWidth;
            }
        } else {
            fibre = std::max(tp - yc, yc);
            staticMoment = axisWidth * yc * yc / 2.0f;
            width = axisWidth;
        }
        tie.PlateSectionData = {section.Area,
                                section.CentroidX,
                                section.CentroidY,
                                section.Ix,
                                section.Iy,
                                section.Ixy,
                                static_cast<float>(section.Orientation),
                                staticMoment,
                                fibre};

        // Half the tie force acts on each side of the bending line. A total of 60 kN on a 300 mm
        // square gives 30 kN, an arm of 70.7 mm and a moment of about 2121 kN·mm.
        tie.PlateDesignShear = (tie.Pretension + tie.AssignedForce) / 2.0f;
        // Lever arm: centroid of the half square cut along its diagonal, or
        // of the half disc.
        const float arm = circular ? 2.0f * b / ThreePi : diagonal / 6.0f;
        tie.PlateDesignMoment = tie.PlateDesignShear * arm;

        // These three values are divisors below. The section data, design shear and design moment
        // are already stored at this point.
        if (inertia == 0.0f || width == 0.0f || tie.PlateStrength == 0.0f) {
            allChecked = false;
            continue;
        }
        // kN/mm² to kN/m².
        tie.PlateBendingStress = tie.PlateDesignMoment * fibre / inertia * 1000.0f * 1000.0f;
        tie.PlateShearStress =
            tie.PlateDesignShear * staticMoment / (inertia * width) * 1000.0f * 1000.0f;
        tie.PlateBendingRatio = tie.PlateBendingStress / tie.PlateStrength;
        // Under the von Mises criterion steel yields in pure shear at its strength over √3, hence
        // the factor.
        tie.PlateShearRatio =
            static_cast<float>(std::sqrt(3.0)) * tie.PlateShearStress / tie.PlateStrength;
    }
    return allChecked;
}

} // namespace analysis
