#pragma once
// Capacity of a tie-rod and of its anchor plate: the yield force of the bar,
// the punching and bearing resistance of the masonry under the plate, the
// bending limit of the plate, the governing force limit and the axial
// stiffness; and the check of the anchor plate's section (plate with an
// optional stiffening rib) in bending and shear under the tie force.
//
// Units: forces kN, strengths kN/m², wall thickness m, bar and plate sizes
// mm, bar length cm (as the tie archive stores it).

#include <cstdint>
#include <vector>

#include "model/AnalysisOptions.h"
#include "model/Records.h"

namespace analysis
{

// Force limits and stiffness of one tie-rod, written into `tie`:
// PunchingCapacity, BearingCapacity, YieldForce, DesignForceLimit,
// PlateBendingLimit, Stiffness, PlatePlasticMoment. t, fcd and fvd are the
// thickness [m] and design strengths [kN/m²] of the panel holding the tie.
// A PlateHeight > 0 is a square plate of side PlateBase, otherwise a circular
// plate of diameter PlateBase. A plate base of 0 carries nothing (plate
// bending limit 0); a bar length of 0 has no defined stiffness (0).
void CalcTieCapacity(model::TieRecord &tie, float t, float fcd, float fvd,
                     const model::AnalysisOptions &options);

// A closed polygon (mm) with its section properties about its centroid.
struct SectionPolygon {
    std::vector<model::PlatePoint> Points; // the last point joins the first
    float Area = 0;                        // mm², positive
    float CentroidX = 0, CentroidY = 0;    // mm
    float Ix = 0, Iy = 0, Ixy = 0;         // mm⁴, centroidal
    std::int16_t Orientation = 0;          // +1 counter-clockwise, -1 clockwise
};

// Outline of a T section: the rib (web) of height hr and thickness tr stands
// on y = 0 and the plate (flange) of width w and thickness tp lies on it;
// nine points, counter-clockwise. hr = 0 gives the w × tp rectangle.
void BuildTeeOutline(std::vector<model::PlatePoint> &points, float w, float tp, float hr, float tr);

// Area, centroid and second moments of the polygon from its points (sums in
// double precision). Returns false, leaving the properties untouched, when
// the polygon encloses no area.
bool PolygonProperties(SectionPolygon &polygon);

// Slots of TieType::PlateSectionData written by AnchorPlateGeometry.
enum PlateSectionSlot : int {
    PlateSectionArea = 0,          // mm²
    PlateSectionCentroidX = 1,     // mm
    PlateSectionCentroidY = 2,     // mm
    PlateSectionIx = 3,            // mm⁴
    PlateSectionIy = 4,            // mm⁴
    PlateSectionIxy = 5,           // mm⁴
    PlateSectionOrientation = 6,   // +1 / -1
    PlateSectionStaticMoment = 7,  // mm³, part beyond the centroidal axis
    PlateSectionFibreDistance = 8, // mm, centroidal axis to the farther fibre
    PlateSectionSlotCount = 9,
};

// The section of one anchor plate as AnchorPlateGeometry builds it.
SectionPolygon PlateSection(const model::TieType &tie);

// Bending and shear check of the anchor plate of every tie 0 .. tieCount - 1
// under (Pretension + AssignedForce) / 2: writes PlatePolygon,
// PlateSectionData, PlateDesignMoment [kN·mm], PlateDesignShear [kN], the
// stresses [kN/m²] and the ratios to PlateStrength (passing below 1).
// A plate whose section has no area or no second moment, or whose
// PlateStrength is 0, cannot be checked: its stresses and ratios are left as
// they were and the function returns false (the other ties are still done).
bool AnchorPlateGeometry(std::vector<model::TieRecord> &ties, std::int16_t tieCount);

} // namespace analysis
