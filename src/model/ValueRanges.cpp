/*
 * Holds one constant table of limits for the input values and answers from it: the row of a field,
 * the row of a name, and whether a number lies inside a row. The table is built at compile time
 * and never changes, so the references, pointers and spans handed out stay valid for the whole
 * run. A compile-time check ties the position of each row to the numeric value of its enum entry,
 * and the direct lookup by field relies on that. A caller can fetch a row, call its Contains and,
 * on a refusal, pass the same row to RangeFaultText for the message.
 */
#include "model/ValueRanges.h"

#include "model/Format.h"

#include <array>
#include <cmath>

namespace model
{

namespace
{

using F = ValueField;

// Serves as both bounds where a value has a direction: offsets and elevations run from -Len to
// Len, sizes from 0 to Len. TieLength is kept in centimetres, so its row uses 100 * Len, which is
// 100000 cm for the same 1000 m.
constexpr double Len = 1000.0;      // m: far beyond any wall, storey or floor span
// Rows with this upper bound exclude 0, apart from SeismicQSld, where 0 is a legal entry.
constexpr double Factor = 100.0;    // partial, confidence and spectral factors
// Bounds the roof thrust, the roof weight and the side wall thrust. The tie pretension has a
// smaller maximum, 1.0e6 kN, written directly in its row, so changing this constant leaves it
// alone.
constexpr double Force = 1.0e7;     // kN
// Shared by masonry and steel stresses, so it has to clear the stronger of the two materials. It
// equals 10,000 MPa; the labels write the same unit as kN/mq.
constexpr double Strength = 1.0e7;  // kN/m²: ten times the strongest steel
// This is 1000 GPa, against roughly 200 GPa for steel.
constexpr double Modulus = 1.0e9;   // kN/m²: five times the modulus of steel
// Negated, it is also the lower bound of TiePlateHeight: a height of zero or less marks a circular
// plate and has to pass the check.
constexpr double PlateMm = 10000.0; // mm: a 10 m plate or bar
// TB, TC, TD and T1 exclude 0 while TE and TF accept it; all six share this upper bound.
constexpr double Period = 100.0;    // s

// These two names fill MinimumIncluded in the rows; the maximum needs no such switch because
// Contains always includes it. The rows marked Open all have a minimum of 0, so there it means
// strictly positive: 0 is refused and 0.001 accepted.
constexpr bool Open = false;  // lower bound excluded
constexpr bool Closed = true; // lower bound included

// One row per ValueField, in its order (checked below).
constexpr std::array Rows{
    ValueRange{F::PanelHeight, "StoreyPanel.Height", "Altezza [m]", "Height [m]", 0, Open, Len},
    ValueRange{F::PanelWidth, "StoreyPanel.Width", "Larghezza [m]", "Width [m]", 0, Open, Len},
    ValueRange{F::PanelThickness, "StoreyPanel.Thickness", "Spessore [m]", "Thickness [m]", 0, Open,
               Len},
    ValueRange{F::PanelBaseZ, "StoreyPanel.BaseZ", "Quota di base [m]", "Base elevation [m]", -Len,
               Closed, Len},
    ValueRange{F::PanelCoplanarOffset, "StoreyPanel.CoplanarOffset", "Disassamento Complanare [m]",
               "Coplanar offset [m]", -Len, Closed, Len},
    ValueRange{F::PanelOrthogonalOffset, "StoreyPanel.OrthogonalOffset",
               "Disassamento ortogonale [m]", "Orthogonal offset [m]", -Len, Closed, Len},
    ValueRange{F::PanelHalfFloorLength, "StoreyPanel.HalfFloorLength",
               "Semi lunghezza del solaio [m]", "Half floor length [m]", 0, Closed, Len},
    ValueRange{F::PanelSlabEccentricity, "StoreyPanel.SlabEccentricity",
               "Eccentricità del solaio [m]", "Floor eccentricity [m]", -Len, Closed, Len},
    ValueRange{F::PanelBidirectionality, "StoreyPanel.Bidirectionality", "% Bidirezionalità",
               "% bidirectionality", 0, Closed, 100},
    ValueRange{F::PanelDistributedLoad, "StoreyPanel.DistributedLoad", "Carico Distribuito [kN/m]",
               "Distributed load [kN/m]", 0, Closed, 1.0e6},
    ValueRange{F::PanelLoadEccentricity, "StoreyPanel.LoadEccentricity", "Ecc. carico distrib. [m]",
               "Distributed load eccentricity [m]", -Len, Closed, Len},
    ValueRange{F::PanelRoofAngle, "StoreyPanel.RoofAngle", "Angolo di inclinazione [°]",
               "Angle of inclination [°]", 0, Closed, 90},
    ValueRange{F::PanelRoofThrust, "StoreyPanel.RoofThrust", "Spinta della Falda [kN]",
               "Roof thrust [kN]", 0, Closed, Force},
    ValueRange{F::PanelRidgePosition, "StoreyPanel.RidgePosition", "Posizione dx del colmo [m]",
               "Ridge position [m]", 0, Closed, Len},
    ValueRange{F::PanelRoofWeight, "StoreyPanel.SelfWeight", "Peso della copertura [kN]",
               "Roof weight [kN]", 0, Closed, Force},
    ValueRange{F::PanelRoofCentroidZ, "StoreyPanel.CentroidZ", "Quota del baricentro [m]",
               "Centroid height [m]", -Len, Closed, Len},
    ValueRange{F::PanelWedgeHeight, "StoreyPanel.WedgeHeight", "Altezza del cuneo [m]",
               "Wedge height [m]", 0, Closed, Len},
    ValueRange{F::PanelFcd, "StoreyPanel.Fcd", "fcd [kN/mq]", "fcd [kN/mq]", 0, Closed, Strength},
    ValueRange{F::PanelFvd, "StoreyPanel.Fvd", "fvd [kN/mq]", "fvd [kN/mq]", 0, Closed, Strength},

    ValueRange{F::SlabG1k, "SlabType.G1k", "G1k [kN/mq]", "G1k [kN/mq]", 0, Closed, 1000},
    ValueRange{F::SlabG2k, "SlabType.G2k", "G2k [kN/mq]", "G2k [kN/mq]", 0, Closed, 1000},
    ValueRange{F::SlabQk, "SlabType.Qk", "Qk [kN/mq]", "Qk [kN/mq]", 0, Closed, 1000},
    ValueRange{F::SlabPsi2, "SlabType.Psi2", "Psi2 [-]", "Psi2 [-]", 0, Closed, 1},
    ValueRange{F::SlabQuasiPermanentLoad, "SlabType.QuasiPermanentLoad",
               "G1k + G2k + Psi2 Qk [kN/mq]", "G1k + G2k + Psi2 Qk [kN/mq]", 0, Closed, 3000},

    ValueRange{F::MasonryFMin, "MasonryMaterial.FMin", "fm min [kN/mq]", "fm min [kN/mq]", 0,
               Closed, Strength},
    ValueRange{F::MasonryFMax, "MasonryMaterial.FMax", "fm max [kN/mq]", "fm max [kN/mq]", 0,
               Closed, Strength},
    ValueRange{F::MasonryFmUsed, "MasonryMaterial.FmUsed", "fm [kN/mq]", "fm [kN/mq]", 0, Closed,
               Strength},
    ValueRange{F::MasonryTau0Min, "MasonryMaterial.Tau0Min", "tau0 min [kN/mq]", "tau0 min [kN/mq]",
               0, Closed, Strength},
    ValueRange{F::MasonryTau0Max, "MasonryMaterial.Tau0Max", "tau0 max [kN/mq]", "tau0 max [kN/mq]",
               0, Closed, Strength},
    ValueRange{F::MasonryTau0Used, "MasonryMaterial.Tau0Used", "tau0 [kN/mq]", "tau0 [kN/mq]", 0,
               Closed, Strength},
    ValueRange{F::MasonryEMin, "MasonryMaterial.EMin", "E min [kN/mq]", "E min [kN/mq]", 0, Closed,
               Modulus},
    ValueRange{F::MasonryEMax, "MasonryMaterial.EMax", "E max [kN/mq]", "E max [kN/mq]", 0, Closed,
               Modulus},
    ValueRange{F::MasonryGMin, "MasonryMaterial.GMin", "G min [kN/mq]", "G min [kN/mq]", 0, Closed,
               Modulus},
    ValueRange{F::MasonryGMax, "MasonryMaterial.GMax", "G max [kN/mq]", "G max [kN/mq]", 0, Closed,
               Modulus},
    ValueRange{F::MasonryUnitWeight, "MasonryMaterial.UnitWeight", "Peso specifico [kN/mc]",
               "Unit weight [kN/mc]", 0, Open, 1000},
    ValueRange{F::MasonryGammaM, "MasonryMaterial.GammaM", "Gamma M [-]", "Gamma M [-]", 0, Open,
               Factor},
    ValueRange{F::MasonryConfidenceFactor, "MasonryMaterial.ConfidenceFactor",
               "Fattore di confidenza FC [-]", "Confidence factor FC [-]", 0, Open, Factor},
    ValueRange{F::MasonryCorrectionFactor, "MasonryMaterial.CorrectionFactor",
               "Coefficiente correttivo [-]", "Correction factor [-]", 0, Open, Factor},

    ValueRange{F::OpeningWidth, "OpeningType.Width", "Larghezza [m]", "Width [m]", 0, Closed, Len},
    ValueRange{F::OpeningHeight, "OpeningType.Height", "Altezza [m]", "Height [m]", 0, Closed, Len},
    ValueRange{F::OpeningSillHeight, "OpeningType.SillHeight", "Altezza davanzale [m]",
               "Sill height [m]", 0, Closed, Len},
    ValueRange{F::OpeningX, "OpeningRecord.X", "Posizione X [m]", "Position X [m]", 0, Closed, Len},

    ValueRange{F::TiePretension, "TieType.Pretension", "Pretensione [kN]", "Pretension [kN]", 0,
               Closed, 1.0e6},
    ValueRange{F::TieDiameter, "TieType.Diameter", "Diametro [mm]", "Diameter [mm]", 0, Closed,
               PlateMm},
    ValueRange{F::TieLength, "TieType.Length", "Lunghezza [cm]", "Length [cm]", 0, Closed,
               100.0 * Len},
    ValueRange{F::TiePlateHeight, "TieType.PlateHeight", "Altezza piastra [mm]",
               "Plate height [mm]", -PlateMm, Closed, PlateMm},
    ValueRange{F::TiePlateBase, "TieType.PlateBase", "Base piastra [mm]", "Plate base [mm]", 0,
               Closed, PlateMm},
    ValueRange{F::TiePlateThickness, "TieType.PlateThickness", "Spessore piastra [mm]",
               "Plate thickness [mm]", 0, Closed, PlateMm},
    ValueRange{F::TieSteelStrength, "TieType.SteelStrength", "Tensione di calcolo acciaio [kN/mq]",
               "Steel design stress [kN/mq]", 0, Closed, Strength},
    ValueRange{F::TieSteelModulus, "TieType.SteelModulus", "Modulo elastico [kN/mq]",
               "Elastic modulus [kN/mq]", 0, Closed, Modulus},
    ValueRange{F::TieUltimateStrain, "TieType.UltimateStrain", "Deformazione ultima [-]",
               "Ultimate strain [-]", 0, Closed, 1},
    ValueRange{F::TieRibHeight, "TieType.RibHeight", "Altezza nervatura [mm]", "Rib height [mm]", 0,
               Closed, PlateMm},
    ValueRange{F::TieRibThickness, "TieType.RibThickness", "Spessore nervatura [mm]",
               "Rib thickness [mm]", 0, Closed, PlateMm},
    ValueRange{F::TiePlateStrength, "TieType.PlateStrength", "Tensione di calcolo piastra [kN/mq]",
               "Plate design stress [kN/mq]", 0, Closed, Strength},
    ValueRange{F::TieX, "TieRecord.X", "Posizione X [m]", "Position X [m]", 0, Closed, Len},
    ValueRange{F::TieY, "TieRecord.Y", "Posizione Y [m]", "Position Y [m]", 0, Closed, Len},

    ValueRange{F::SideWallHeight, "SideWallRecord.Height", "Altezza [m]", "Height [m]", 0, Closed,
               Len},
    ValueRange{F::SideWallX, "SideWallRecord.X", "Posizione x [m]", "Position x [m]", 0, Closed,
               Len},
    ValueRange{F::SideWallLowerBase, "SideWallRecord.LowerBase", "Base inferiore [m]",
               "Lower base [m]", 0, Closed, Len},
    ValueRange{F::SideWallUpperBase, "SideWallRecord.UpperBase", "Base superiore [m]",
               "Upper base [m]", 0, Closed, Len},
    ValueRange{F::SideWallAngle, "SideWallRecord.Angle", "Angolo di inclinazione [°]",
               "Angle of inclination [°]", -90, Closed, 90},
    ValueRange{F::SideWallThickness, "SideWallRecord.Thickness", "Spessore [m]", "Thickness [m]", 0,
               Closed, Len},
    ValueRange{F::SideWallHalfFloorLength, "SideWallRecord.HalfFloorLength",
               "Semi lunghezza del solaio [m]", "Half floor length [m]", 0, Closed, Len},
    ValueRange{F::SideWallLoadArm, "SideWallRecord.LoadArm", "Braccio del carico [m]",
               "Load arm [m]", -Len, Closed, Len},
    ValueRange{F::SideWallThrust, "SideWallRecord.Thrust", "Spinta ortogonale [kN]",
               "Orthogonal thrust [kN]", 0, Closed, Force},

    ValueRange{F::SeismicBuildingHeight, "NtcSeismicBlock.BuildingHeight", "H edificio [m]",
               "Building height [m]", 0, Open, Len},
    ValueRange{F::SeismicAg, "LimitStateParams.Ag", "ag [g]", "ag [g]", 0, Closed, 10},
    ValueRange{F::SeismicF0, "LimitStateParams.F0", "F0 [-]", "F0 [-]", 0, Open, Factor},
    ValueRange{F::SeismicS, "LimitStateParams.S", "S [-]", "S [-]", 0, Open, Factor},
    ValueRange{F::SeismicTB, "LimitStateParams.TB", "TB [s]", "TB [s]", 0, Open, Period},
    ValueRange{F::SeismicTC, "LimitStateParams.TC", "TC [s]", "TC [s]", 0, Open, Period},
    ValueRange{F::SeismicTD, "LimitStateParams.TD", "TD [s]", "TD [s]", 0, Open, Period},
    ValueRange{F::SeismicTE, "SeismicDesignSet.TE", "TE [s]", "TE [s]", 0, Closed, Period},
    ValueRange{F::SeismicTF, "SeismicDesignSet.TF", "TF [s]", "TF [s]", 0, Closed, Period},
    ValueRange{F::SeismicT1, "SeismicDesignSet.T1", "T1 [s]", "T1 [s]", 0, Open, Period},
    ValueRange{F::SeismicQSlv, "SeismicDesignSet.QSlv", "q SLV [-]", "q SLV [-]", 0, Open, Factor},
    ValueRange{F::SeismicQSld, "SeismicDesignSet.QSld", "q SLD [-]", "q SLD [-]", 0, Closed,
               Factor},
    ValueRange{F::SeismicXiSld, "SeismicDesignSet.XiSld", "Smorzamento SLD [%]", "SLD damping [%]",
               -100, Closed, 100},
    ValueRange{F::SeismicXiSlv, "SeismicDesignSet.XiSlv", "Smorzamento SLV [%]", "SLV damping [%]",
               -100, Closed, 100},
    ValueRange{F::SeismicGamma, "SeismicDesignSet.Gamma", "Fattore di partecipazione [-]",
               "Participation factor [-]", 0, Open, Factor},
    ValueRange{F::Ec8ImportanceFactor, "Ec8SeismicBlock.ImportanceFactor",
               "Fattore di importanza [-]", "Importance factor [-]", 0, Open, Factor},
    ValueRange{F::Ec8StoreyCount, "Ec8SeismicBlock.StoreyCount", "Numero di piani [-]",
               "Number of storeys [-]", 0, Closed, 1000},
    ValueRange{F::Ec8FactorV, "Ec8SeismicBlock.FactorV", "Fattore nu [-]", "Factor nu [-]", 0,
               Closed, 1},
    ValueRange{F::OptionDampingSlv, "AnalysisOptions.DampingSlv",
               "Smorzamento SLV analisi non lineare [%]", "Non-linear SLV damping [%]", 0, Open,
               100},
    ValueRange{F::OptionDampingSlc, "AnalysisOptions.DampingSlc",
               "Smorzamento SLC analisi non lineare [%]", "Non-linear SLC damping [%]", 0, Open,
               100},
};

// Runs at compile time over the finished table. A row inserted, removed or moved without the
// matching change in the enum puts some field at the wrong index, and the build stops instead of
// RangeOf returning the limits of another field.
constexpr bool RowsFollowTheEnum()
{
    // The enumerators carry no explicit numbers, so they count up from 0 and the row at index i
    // must hold the field with value i: PanelHeight at 0, PanelWidth at 1.
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (static_cast<std::size_t>(Rows[i].Field) != i)
            return false;
    // The loop alone would accept a table that ends early, because the rows present would still
    // match. Comparing the last row with the last enumerator catches rows missing at the end. A
    // field added after OptionDampingSlc has to be named here too.
    return Rows.back().Field == F::OptionDampingSlc;
}
// The array takes its size from the rows listed, so a forgotten row would compile without
// complaint; this assertion turns it into an error.
static_assert(RowsFollowTheEnum(), "one row per ValueField, in the order of the enum");

} // namespace

// Takes a double, the type of the bounds, so a 32-bit record value widens without loss before it
// is compared.
bool ValueRange::Contains(double value) const
{
    // NaN and both infinities end here, which leaves the comparisons below to ordinary numbers.
    if (!std::isfinite(value))
        return false;
    // For PanelHeight a value of 0 fails the strict test and 1000 passes; for PanelBaseZ, -1000
    // passes because its minimum is included.
    const bool aboveMinimum = MinimumIncluded ? value >= Minimum : value > Minimum;
    return aboveMinimum && value <= Maximum;
}

// The span views the static table without copying it, and the index of an element in it is the
// numeric value of its field.
std::span<const ValueRange> ValueRanges()
{
    return Rows;
}

// Constant-time lookup with the enum value as the index, correct only while the rows follow the
// enum. The argument must be one of the enumerators, because the value indexes the array directly.
const ValueRange &RangeOf(ValueField field)
{
    return Rows[static_cast<std::size_t>(field)];
}

// Linear search for an exact, case-sensitive match on the full name, record prefix included:
// "SlabType.Qk" finds a row, "Qk" does not. The pointer leads into the static table, so the caller
// does not own it and has to test it for null.
const ValueRange *FindValueRange(std::string_view name)
{
    // Name is the key because the labels repeat: "Height [m]" belongs to panels, openings and side
    // walls alike.
    for (const ValueRange &r : Rows)
        if (r.Name == name)
            return &r;
    return nullptr;
}

// Builds the message from left to right: subject, label, value, then the two bounds. It does not
// test the value itself, so call it after Contains has refused one; a legal value would produce
// the same kind of message. The value and both bounds go through NumberText with the same
// separator, so they read alike.
std::string RangeFaultText(const ValueRange &range, float value, std::string_view subject,
                           const std::string &language, char separator)
{
    // The match is exact: "eng" would give the Italian text.
    const bool english = language == "ENG";
    std::string text(subject);
    // Without a subject the line starts at the field label rather than with a stray colon.
    if (!text.empty())
        text += ": ";
    // The label carries the unit, so the numbers after it are printed bare.
    text += english ? range.English : range.Italian;
    text += " = " + NumberText(value, separator);
    text += english ? " (allowed from " : " (ammesso da ";
    text += NumberText(range.Minimum, separator);
    // Only the lower bound can be excluded, so only it gets the extra word. SeismicTB reads
    // "allowed from 0 excluded to 100", while SeismicTE, which accepts 0, reads "allowed from 0 to
    // 100".
    if (!range.MinimumIncluded)
        text += english ? " excluded" : " escluso";
    text += english ? " to " : " a ";
    text += NumberText(range.Maximum, separator) + ")";
    return text;
}

} // namespace model
