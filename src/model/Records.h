#pragma once
// The records of the wall model and of the four element archives.
//
// Reals are 32-bit floats and integers 16-bit, as the project file stores
// them; flags are 16-bit, -1 true and 0 false. Lengths in m unless a field
// says otherwise, loads in kN, kN/m or kN/m², strengths in kN/m², angles in
// degrees. Texts are UTF-8 in memory; the file codecs convert to and from
// Windows-1252.
//
// Lists are std::vector with a count field beside them, as the file layout
// has. Nested lists of a panel (openings, ties, side walls, segments, clipped
// outlines) hold exactly `count` elements. Readers go by the count.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

using Flag = std::int16_t; // -1 true, 0 false
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

// One masonry material (strengths and moduli in kN/m², unit weight in kN/m³).
struct MasonryMaterial {
    std::int16_t Id = 0;
    std::int16_t MasonryType = 0; // 1-based typology of the code edition in force
    std::string Name;
    float Tau0Min = 0, Tau0Max = 0, Tau0Mean = 0;
    float FMin = 0, FMean = 0, FMax = 0;
    float GMin = 0, GMax = 0;
    float EMin = 0, EMax = 0;
    float UnitWeight = 0;
    std::array<std::int16_t, 7> Improvements{}; // 0 or 1, rows of the edition's coefficient table
    float CorrectionFactor = 0;
    float ConfidenceFactor = 0;
    float GammaM = 0;
    std::int16_t KnowledgeLevel = 0; // 0 LC1, 1 LC2, 2 LC3
    float GammaMReduction = 0;       // percent, from the archive file only
    std::int16_t MaterialCategory = 0;
    std::int16_t ExecutionClass = 0;
    float FmUsed = 0;
    float Tau0Used = 0;
};

struct PlatePoint {
    float X = 0, Y = 0; // mm
};

// One tie-rod type with its anchor plate (diameters and plate sizes in mm,
// length in cm, steel stresses in kN/m²).
struct TieType {
    std::int16_t Id = 0;
    std::int16_t TieKind = 0; // 0 existing, 1 new to verify, 2 new to design
    float Pretension = 0;     // kN
    float Diameter = 0;
    float Length = 0;
    float PlateHeight = 0; // > 0 rectangular plate, <= 0 circular
    float PlateBase = 0;   // base, or diameter when circular
    float PlateThickness = 0;
    float SteelStrength = 0;
    float SteelModulus = 0;
    float UltimateStrain = 0;
    Flag OnlyChainRupture = False;
    Flag RigidPlate = False;
    std::string Name;
    float RibHeight = 0;
    float RibThickness = 0;
    float PlateStrength = 0;
    // Derived by the tie checks of the analysis.
    float PlatePlasticMoment = 0;
    std::vector<PlatePoint> PlatePolygon;
    std::vector<float> PlateSectionData;
};

// The bar length in m, as the report and the exports print it: the archive
// editor, the archive files and the project file hold it in cm.
inline float TieLengthMetres(const TieType &tie)
{
    return tie.Length / 100.0f;
}

// One floor or roof slab type (loads in kN/m², lengths in m).
struct SlabType {
    std::int16_t Id = 0;
    float G1k = 0;
    float G2k = 0;
    float Qk = 0;
    float QuasiPermanentLoad = 0; // G1k + G2k + Psi2 * Qk
    float Psi2 = 0;
    std::string Name;
    std::int16_t UseCategory = 0; // row 0..12 of the variable-load categories
    std::int16_t SlabKind = 0;    // 0 generic, 1 joist and block, 2 timber
    float JoistHeight = 0;
    float ToppingThickness = 0;
    float JoistSpacing = 0;
    float JoistWidth = 0;
};

// One window or door type (m).
struct OpeningType {
    std::int16_t Id = 0;
    std::int16_t Kind = 0; // 0 window, anything else door
    float Width = 0;
    float Height = 0;
    float SillHeight = 0;
    std::string Name;
};

// An opening placed in a panel: x from X to X + Width, heights from
// SillHeight to SillHeight + Height above the panel's base.
struct OpeningRecord : OpeningType {
    float X = 0;
};

// A tie-rod placed in a storey panel or in the gable.
struct TieRecord : TieType {
    float X = 0; // along the panel from its left edge
    float Y = 0; // above the panel's base
    // Derived by the tie checks.
    float PunchingCapacity = 0;
    float BearingCapacity = 0;
    float YieldForce = 0;
    float DesignForceLimit = 0;
    float PlateBendingLimit = 0;
    float AssignedForce = 0;
    float Stiffness = 0;
    float PlateDesignMoment = 0; // kN·mm
    float PlateDesignShear = 0;
    float PlateBendingStress = 0;
    float PlateShearStress = 0;
    float PlateBendingRatio = 0;
    float PlateShearRatio = 0;
};

// A side wall bonded into a panel, seen as the wedge it drags along.
struct SideWallRecord {
    float Height = 0;
    float X = 0;
    float LowerBase = 0;
    float UpperBase = 0; // LowerBase + Height * tan(Angle)
    float Angle = 0;
    float Thickness = 0;
    float WedgeWeight = 0;
    float SlabLoad = 0;
    float SlabLoadCopy = 0;
    float CentroidX = 0;
    float CentroidZ = 0;
    SlabType Slab;
    float HalfFloorLength = 0;
    float LoadArm = 0;
    float SlabShare = 0; // percent
    float Thrust = 0;
};

// One masonry rectangle of a panel between and around its openings.
struct PanelSegment {
    float X0 = 0; // from the panel's left edge
    float Z0 = 0; // absolute elevation
    float X1 = 0;
    float Z1 = 0;
    float Thickness = 0;
};

// A masonry segment as cut by the crack line of the mechanism being drawn.
struct ClippedOpening {
    std::array<float, 4> X{};
    std::array<float, 4> Z{};
    float Thickness = 0;
    Flag Used = False;
};

// One storey panel; also the gable panel, a bending strip and the working copy.
struct StoreyPanel {
    float CoplanarOffset = 0;
    float BaseZ = 0;
    float Height = 0;
    float Width = 0;
    float Thickness = 0;
    float OrthogonalOffset = 0;
    std::int16_t MasonryId = 0;
    MasonryMaterial Masonry;
    SlabType Slab; // Slab.Id is the panel's slab identifier
    float SlabDepth = 0;
    float HalfFloorLength = 0;
    float SlabEccentricity = 0;
    std::int16_t SlabDirection = 0; // 0: 0°, mass and vertical load; 1: 90°, mass only
    float Bidirectionality = 0;     // percent
    std::int16_t OpeningCount = 0;
    std::vector<OpeningRecord> Openings;
    std::int16_t SegmentCount = 0;
    std::vector<PanelSegment> Segments;
    std::int16_t ClippedOpeningCount = 0;
    std::vector<ClippedOpening> ClippedOpenings;
    std::int16_t TieCount = 0;
    std::vector<TieRecord> Ties;
    float RequiredTieForce = 0;
    float MeanTieHeight = 0;
    float LowestTieHeight = 0;
    float DesignAlpha = 0;
    float Fcd = 0;
    float Fvd = 0;
    Flag RingBeam = False;
    Flag TiesRestrain = False;
    float DistributedLoad = 0;
    float LoadEccentricity = 0;
    std::int16_t LoadContribution = 0; // 0 horizontal and vertical, 1 horizontal only
    std::int16_t ShapeKind = 0;        // on the gable: RoofKind
    float RoofAngle = 0;
    float RoofThrust = 0;
    float RidgePosition = 0;
    std::int16_t SideWallCount = 0; // files up to version 49: the legacy side-wall code
    float LegacyEndBase = 0;
    float LegacyStartBase = 0;
    float LegacyEndAngle = 0;
    float LegacyStartAngle = 0;
    float LegacySideThickness = 0;
    SlabType LegacySideSlab;
    float LegacySideHalfFloorLength = 0;
    float LegacySideLoadArm = 0;
    float WedgeHeight = 0;
    Flag Confined = False;
    float ComputeThrust = 0; // 1 computed, 0 each side wall's Thrust as entered
    float SelfWeight = 0;
    float SlabLoadOnPanel = 0;
    float SlabLoadTotal = 0;
    float DistributedLoadVertical = 0;
    float DistributedLoadTotal = 0;
    float CentroidX = 0;
    float CentroidZ = 0;
    std::vector<SideWallRecord> SideWalls;
};

} // namespace model
