#pragma once
// The physical range of every model and seismic input value the analysis
// reads: one row per field with its lower bound (open or closed), its upper
// bound (closed) and its name in both languages.
//
// The bounds are physical, not those of good practice: a value outside them
// cannot belong to a real wall. The upper bounds lie far beyond any real
// building (1,000 m for lengths, 100 for factors and coefficients, ...) and
// keep every product the analysis forms well inside the 32-bit float range,
// so no result can overflow. Zero is refused only where it leaves a result
// without meaning (a storey without height, width or thickness, masonry
// without weight, a partial factor of 0, a period of 0).
//
// Who uses it: the pre-processing of the analysis refuses a model that holds
// a value outside its row; the windows that edit these values refuse a typed
// value outside its row, so a user cannot type what the analysis refuses.
// An editor may be stricter than the row (an eccentricity below half the
// thickness, a share up to 50 %), never looser.
//
// Units are those of the records (Records.h, SeismicRecords.h): lengths of
// walls in m, tie-rod and plate sizes in mm, tie lengths in cm, floor loads in
// kN/m², line loads in kN/m, forces in kN, strengths and moduli in kN/m²,
// unit weights in kN/m³, angles in degrees, accelerations in g, periods in s,
// damping and shares in %.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace model
{

// The fields of the table. The comment gives the range.
enum class ValueField : std::int16_t {
    // Storey panel and roof panel (StoreyPanel).
    PanelHeight,           // (0, 1000]
    PanelWidth,            // (0, 1000]
    PanelThickness,        // (0, 1000]
    PanelBaseZ,            // [-1000, 1000]
    PanelCoplanarOffset,   // [-1000, 1000]
    PanelOrthogonalOffset, // [-1000, 1000]
    PanelHalfFloorLength,  // [0, 1000]
    PanelSlabEccentricity, // [0, 1000], towards the inside of the wall
    PanelBidirectionality, // [0, 100] %
    PanelDistributedLoad,  // [0, 1e6] kN/m
    PanelLoadEccentricity, // [0, 1000], towards the outside of the wall
    PanelRoofAngle,        // [0, 90]°
    PanelRoofThrust,       // [0, 1e7] kN
    PanelRidgePosition,    // [0, 1000]
    PanelRoofWeight,       // [0, 1e7] kN, weight of a pitched roof
    PanelRoofCentroidZ,    // [-1000, 1000]
    PanelWedgeHeight,      // [0, 1000]
    PanelFcd,              // [0, 1e7] kN/m², design strengths derived from the masonry
    PanelFvd,              // [0, 1e7] kN/m²
    // Floor and roof slab types (SlabType), kN/m².
    SlabG1k,                // [0, 1000]
    SlabG2k,                // [0, 1000]
    SlabQk,                 // [0, 1000]
    SlabPsi2,               // [0, 1]
    SlabQuasiPermanentLoad, // [0, 3000]
    // Masonry (MasonryMaterial), kN/m² and kN/m³.
    MasonryFMin,             // [0, 1e7]
    MasonryFMax,             // [0, 1e7]
    MasonryFmUsed,           // [0, 1e7]
    MasonryTau0Min,          // [0, 1e7]
    MasonryTau0Max,          // [0, 1e7]
    MasonryTau0Used,         // [0, 1e7]
    MasonryEMin,             // [0, 1e9]
    MasonryEMax,             // [0, 1e9]
    MasonryGMin,             // [0, 1e9]
    MasonryGMax,             // [0, 1e9]
    MasonryUnitWeight,       // (0, 1000]
    MasonryGammaM,           // (0, 100]
    MasonryConfidenceFactor, // (0, 100]
    MasonryCorrectionFactor, // (0, 100]
    // Openings (OpeningRecord), m.
    OpeningWidth,      // [0, 1000]
    OpeningHeight,     // [0, 1000]
    OpeningSillHeight, // [0, 1000]
    OpeningX,          // [0, 1000]
    // Tie-rods and anchor plates (TieRecord).
    TiePretension,     // [0, 1e6] kN
    TieDiameter,       // [0, 10000] mm (0 for a tie-rod still to be designed)
    TieLength,         // [0, 100000] cm
    TiePlateHeight,    // [-10000, 10000] mm; <= 0 marks a circular plate
    TiePlateBase,      // [0, 10000] mm
    TiePlateThickness, // [0, 10000] mm
    TieSteelStrength,  // [0, 1e7]
    TieSteelModulus,   // [0, 1e9]
    TieUltimateStrain, // [0, 1]
    TieRibHeight,      // [0, 10000] mm
    TieRibThickness,   // [0, 10000] mm
    TiePlateStrength,  // [0, 1e7]
    TieX,              // [0, 1000] m
    TieY,              // [0, 1000] m
    // Side walls (SideWallRecord).
    SideWallHeight,          // [0, 1000]
    SideWallX,               // [0, 1000]
    SideWallLowerBase,       // [0, 1000]
    SideWallUpperBase,       // [0, 1000]
    SideWallAngle,           // [-90, 90]°
    SideWallThickness,       // [0, 1000]
    SideWallHalfFloorLength, // [0, 1000]
    SideWallLoadArm,         // [-1000, 1000]
    SideWallThrust,          // [0, 1e7] kN
    // Seismic input: the confirmed building data and the working set.
    SeismicBuildingHeight, // (0, 1000] m
    SeismicAg,             // [0, 10] g, any limit state
    SeismicF0,             // (0, 100]
    SeismicS,              // (0, 100]
    SeismicTB,             // (0, 100] s
    SeismicTC,             // (0, 100] s
    SeismicTD,             // (0, 100] s
    SeismicTE,             // [0, 100] s
    SeismicTF,             // [0, 100] s
    SeismicT1,             // (0, 100] s
    SeismicQSlv,           // (0, 100]
    SeismicQSld,           // [0, 100]; 0 stands for 1
    SeismicXiSld,          // [-100, 100] %, from the SLD behaviour factor
    SeismicXiSlv,          // [-100, 100] %, from the SLV behaviour factor
    SeismicGamma,          // (0, 100]
    // The Eurocode 8 input's own values (Ec8SeismicBlock).
    Ec8ImportanceFactor, // (0, 100]
    Ec8StoreyCount,      // [0, 1000]
    Ec8FactorV,          // [0, 1], the damage-limitation reduction factor nu
    // Damping of the non-linear checks (analysis options).
    OptionDampingSlv, // (0, 100] %
    OptionDampingSlc, // (0, 100] %
};

struct ValueRange {
    ValueField Field;
    std::string_view Name;    // "StoreyPanel.Height": record and field
    std::string_view Italian; // the field as the Italian windows name it
    std::string_view English;
    double Minimum;
    bool MinimumIncluded; // false: the value must lie strictly above Minimum
    double Maximum;       // always included

    // False for NaN, for infinities and for anything outside the bounds.
    bool Contains(double value) const;
};

// Every row, in the order of ValueField.
std::span<const ValueRange> ValueRanges();

// The row of a field.
const ValueRange &RangeOf(ValueField field);

// The row named "Record.Field" (ValueRange::Name); nullptr for an unknown name.
const ValueRange *FindValueRange(std::string_view name);

// The line that tells the user what is wrong with a value, in the language
// given ("ENG" English, anything else Italian), with the decimal separator
// given: the subject (may be empty), the field's name, the value (as the
// 32-bit record holds it, seven significant digits) and the
// range, e.g. "Spessore [m] = -0,5 (ammesso da 0 escluso a 1000)" or
// "Opening 2: Width [m] = 1E+30 (allowed from 0 to 1000)".
std::string RangeFaultText(const ValueRange &range, float value, std::string_view subject,
                           const std::string &language, char separator);

} // namespace model
