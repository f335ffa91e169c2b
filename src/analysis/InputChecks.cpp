/*
 * Holds the numbers of a wall panel and of the seismic input against a table of ranges and returns
 * the first one that falls outside, or nothing. A RangeWalk passes through the helpers in a fixed
 * order, carrying the fault found so far together with the kind and subject to stamp on the next
 * one. Because the first fault wins, the order of the calls decides which message the user sees.
 * Two faults concern no single value, overlapping openings and a building lower than its wall;
 * they carry a ready text and a null range. InputFaultLine turns either sort into the line to
 * show.
 */
#include "analysis/InputChecks.h"

#include "model/AnalysisOptions.h"
#include "model/Format.h"
#include "model/ModelState.h"
#include "model/Records.h"
#include "model/WorkingCopy.h"
#include "seismic/NtcInput.h"
#include "seismic/SeismicRecords.h"

#include <algorithm>
#include <utility>

namespace analysis
{

namespace
{

using model::ValueField;

// Holds values against their rows and keeps the first one outside.
class RangeWalk
{
  public:
    // Once set, this turns the later calls of the walk into no-ops, so the helpers can run on
    // without testing it after each value.
    std::optional<InputFault> Fault;
    // Kind and Subject are copied into the fault at the moment a value fails, so a helper must set
    // them before its checks and put them back afterwards.
    InputFaultKind Kind = InputFaultKind::Geometry;
    std::string Subject;

    void operator()(ValueField field, float value)
    {
        const model::ValueRange &range = model::RangeOf(field);
        // The fault keeps a pointer to the row, not a copy, and InputFaultLine reads through it
        // later, so the row must outlive the fault.
        if (!Fault && !range.Contains(value))
            Fault = InputFault{Kind, &range, value, Subject};
    }
};

std::size_t ItemCount(std::int16_t count, std::size_t size)
{
    // The negative count is raised to 0 before the cast; cast first, -1 would become a huge number
    // and the minimum would return the whole size. For a list of 4, a count of -1 gives 0 and a
    // count of 6 gives 4, so the loops never index past the list.
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), size);
}

// Index 1 gives "Apertura 2", as the user counts from one. A language other than "ENG" gets the
// Italian word.
std::string Numbered(const char *italian, const char *english, std::size_t index,
                     const std::string &language)
{
    return (language == "ENG" ? english : italian) + std::string(" ") + std::to_string(index + 1);
}

// Shared by a panel's own floor and by the floor on each side wall; the subject set by the caller
// is what tells the two apart in the message.
void Slab(RangeWalk &check, const model::SlabType &s)
{
    check(ValueField::SlabG1k, s.G1k);
    check(ValueField::SlabG2k, s.G2k);
    check(ValueField::SlabQk, s.Qk);
    check(ValueField::SlabPsi2, s.Psi2);
    check(ValueField::SlabQuasiPermanentLoad, s.QuasiPermanentLoad);
}

void Floor(RangeWalk &check, const model::StoreyPanel &p)
{
    check(ValueField::PanelHalfFloorLength, p.HalfFloorLength);
    check(ValueField::PanelSlabEccentricity, p.SlabEccentricity);
    Slab(check, p.Slab);
}

// Masonry and the design strengths derived from it: a tiny partial or
// confidence factor passes its own row yet may blow Fcd up, so the
// strengths themselves are held against the strength row too.
void Masonry(RangeWalk &check, const model::StoreyPanel &p)
{
    const model::MasonryMaterial &m = p.Masonry;
    // From here to the reset below, a failing value is reported as a material fault instead of a
    // geometry one.
    check.Kind = InputFaultKind::Material;
    check(ValueField::MasonryFMin, m.FMin);
    check(ValueField::MasonryFMax, m.FMax);
    check(ValueField::MasonryFmUsed, m.FmUsed);
    check(ValueField::MasonryTau0Min, m.Tau0Min);
    check(ValueField::MasonryTau0Max, m.Tau0Max);
    check(ValueField::MasonryTau0Used, m.Tau0Used);
    check(ValueField::MasonryUnitWeight, m.UnitWeight);
    check(ValueField::MasonryGammaM, m.GammaM);
    check(ValueField::MasonryConfidenceFactor, m.ConfidenceFactor);
    check(ValueField::MasonryCorrectionFactor, m.CorrectionFactor);
    check(ValueField::PanelFcd, p.Fcd);
    check(ValueField::PanelFvd, p.Fvd);
    // Without this reset, a bad opening, tie-rod or side wall checked later in the same walk would
    // be reported as a material fault.
    check.Kind = InputFaultKind::Geometry;
}

void Openings(RangeWalk &check, const model::StoreyPanel &p, const std::string &language)
{
    for (std::size_t i = 0; i < ItemCount(p.OpeningCount, p.Openings.size()); ++i) {
        const model::OpeningRecord &o = p.Openings[i];
        check.Subject = Numbered("Apertura", "Opening", i, language);
        check(ValueField::OpeningWidth, o.Width);
        check(ValueField::OpeningHeight, o.Height);
        check(ValueField::OpeningSillHeight, o.SillHeight);
        check(ValueField::OpeningX, o.X);
    }
    // A fault already found holds its own copy of the subject, so clearing it here only keeps
    // later values from being attributed to the last opening.
    check.Subject.clear();
    // The overlap below is assigned straight to Fault, past the first-one-wins test of the walk,
    // so it would overwrite an earlier fault, even one from the geometry or the masonry. Leaving
    // here also means the overlap search runs on openings whose values passed their ranges.
    if (check.Fault)
        return;
    // The null range marks a fault described by its text alone. Once it is set, the tie-rod and
    // side wall checks that follow in the walk change nothing.
    if (const auto overlap = model::FindOpeningOverlap(p))
        check.Fault = InputFault{InputFaultKind::Geometry,
                                 nullptr,
                                 0.0f,
                                 {},
                                 model::OpeningOverlapText(*overlap, language)};
}

void Ties(RangeWalk &check, const model::StoreyPanel &p, const std::string &language)
{
    for (std::size_t i = 0; i < ItemCount(p.TieCount, p.Ties.size()); ++i) {
        const model::TieRecord &t = p.Ties[i];
        check.Subject = Numbered("Tirante", "Tie-rod", i, language);
        check(ValueField::TiePretension, t.Pretension);
        check(ValueField::TieDiameter, t.Diameter);
        check(ValueField::TieLength, t.Length);
        check(ValueField::TiePlateHeight, t.PlateHeight);
        check(ValueField::TiePlateBase, t.PlateBase);
        check(ValueField::TiePlateThickness, t.PlateThickness);
        check(ValueField::TieSteelStrength, t.SteelStrength);
        check(ValueField::TieSteelModulus, t.SteelModulus);
        check(ValueField::TieUltimateStrain, t.UltimateStrain);
        check(ValueField::TieRibHeight, t.RibHeight);
        check(ValueField::TieRibThickness, t.RibThickness);
        check(ValueField::TiePlateStrength, t.PlateStrength);
        check(ValueField::TieX, t.X);
        check(ValueField::TieY, t.Y);
    }
    check.Subject.clear();
}

void SideWalls(RangeWalk &check, const model::StoreyPanel &p, const std::string &language)
{
    for (std::size_t i = 0; i < ItemCount(p.SideWallCount, p.SideWalls.size()); ++i) {
        const model::SideWallRecord &s = p.SideWalls[i];
        check.Subject = Numbered("Parete ortogonale", "Side wall", i, language);
        check(ValueField::SideWallHeight, s.Height);
        check(ValueField::SideWallX, s.X);
        check(ValueField::SideWallLowerBase, s.LowerBase);
        check(ValueField::SideWallUpperBase, s.UpperBase);
        check(ValueField::SideWallAngle, s.Angle);
        check(ValueField::SideWallThickness, s.Thickness);
        check(ValueField::SideWallHalfFloorLength, s.HalfFloorLength);
        check(ValueField::SideWallLoadArm, s.LoadArm);
        check(ValueField::SideWallThrust, s.Thrust);
        Slab(check, s.Slab);
    }
    check.Subject.clear();
}

void LimitState(RangeWalk &check, const seismic::LimitStateParams &p, const char *name)
{
    // Names the limit state in the message, since the three sets share the same rows and a bad Ag
    // would otherwise not say which set it came from.
    check.Subject = name;
    check(ValueField::SeismicAg, p.Ag);
    check(ValueField::SeismicF0, p.F0);
    check(ValueField::SeismicS, p.S);
    check(ValueField::SeismicTB, p.TB);
    check(ValueField::SeismicTC, p.TC);
    check(ValueField::SeismicTD, p.TD);
    check.Subject.clear();
}

// The building height the mechanism families read: the Italian code's
// while its input is confirmed, else the Eurocode 8 one.
float ConfirmedBuildingHeight(const seismic::SeismicState &seismic)
{
    return seismic.NtcActive != 0 ? seismic.NtcInput.BuildingHeight
                                  : seismic.Ec8Input.BuildingHeight;
}

// Half a centimetre: H is typed with two decimals, and the top of the wall
// is a float sum of storey heights that may lie a last bit above the same
// decimal number.
constexpr float HeightTolerance = 0.005f;

// The two heights of a refusal as the user reads them: with the two
// decimals H is typed with, or three where two would show the same number
// (the heights differ by more than half a centimetre, so three always tell
// them apart).
std::pair<std::string, std::string> HeightTexts(float height, float top, char separator)
{
    std::string h = model::FormatFixed2(height, separator);
    std::string t = model::FormatFixed2(top, separator);
    // If both heights round to 10.00, as 9.996 and 10.002 do, the message would call a number
    // lower than itself; three decimals show 9.996 and 10.002.
    if (h == t) {
        h = model::LocaleDecimal(model::FormatDot(height, "0.000"), separator);
        t = model::LocaleDecimal(model::FormatDot(top, "0.000"), separator);
    }
    return {h, t};
}

} // namespace

// Runs one walk over the panel, branching on ShapeKind: 1 and 2 return early with their shorter
// lists, and any other value is checked in full as a storey.
std::optional<InputFault> CheckPanelValues(const model::StoreyPanel &panel,
                                           const std::string &language)
{
    RangeWalk check;
    const model::StoreyPanel &p = panel;
    if (p.ShapeKind == 1) {
        // A pitched roof: only its loads, where they bear and its thrust.
        check(ValueField::PanelWidth, p.Width);
        check(ValueField::PanelThickness, p.Thickness);
        check(ValueField::PanelBaseZ, p.BaseZ);
        check(ValueField::PanelOrthogonalOffset, p.OrthogonalOffset);
        Floor(check, p);
        check(ValueField::PanelRoofAngle, p.RoofAngle);
        check(ValueField::PanelRoofThrust, p.RoofThrust);
        check(ValueField::PanelRoofWeight, p.SelfWeight);
        check(ValueField::PanelRoofCentroidZ, p.CentroidZ);
        return check.Fault;
    }
    check(ValueField::PanelHeight, p.Height);
    check(ValueField::PanelWidth, p.Width);
    check(ValueField::PanelThickness, p.Thickness);
    check(ValueField::PanelBaseZ, p.BaseZ);
    check(ValueField::PanelCoplanarOffset, p.CoplanarOffset);
    check(ValueField::PanelOrthogonalOffset, p.OrthogonalOffset);
    Floor(check, p);
    // The gable leaves before the masonry checks, so the strengths stored in its own record cannot
    // cause a refusal.
    if (p.ShapeKind == 2) {
        check(ValueField::PanelRidgePosition, p.RidgePosition);
        Ties(check, p, language);
        return check.Fault;
    }
    check(ValueField::PanelBidirectionality, p.Bidirectionality);
    check(ValueField::PanelDistributedLoad, p.DistributedLoad);
    check(ValueField::PanelLoadEccentricity, p.LoadEccentricity);
    check(ValueField::PanelRoofThrust, p.RoofThrust);
    check(ValueField::PanelWedgeHeight, p.WedgeHeight);
    // Masonry comes after the panel's own dimensions and loads: a storey with both a bad wedge
    // height and a bad FMin is reported as a geometry fault, and the material one appears only
    // once the first is corrected.
    Masonry(check, p);
    Openings(check, p, language);
    Ties(check, p, language);
    SideWalls(check, p, language);
    return check.Fault;
}

std::optional<InputFault> CheckSeismicValues(const seismic::SeismicState &seismic,
                                             const model::AnalysisOptions &options)
{
    RangeWalk check;
    check.Kind = InputFaultKind::Seismic;
    // Checked before the limit states, with an empty subject, so a bad height is reported ahead of
    // a bad spectrum value.
    check(ValueField::SeismicBuildingHeight, ConfirmedBuildingHeight(seismic));
    const seismic::SeismicDesignSet &d = seismic.Design;
    LimitState(check, d.Slv, "SLV");
    LimitState(check, d.Sld, "SLD");
    LimitState(check, d.Slc, "SLC");
    check(ValueField::SeismicTE, d.TE);
    check(ValueField::SeismicTF, d.TF);
    check(ValueField::SeismicT1, d.T1);
    check(ValueField::SeismicQSlv, d.QSlv);
    check(ValueField::SeismicQSld, d.QSld);
    check(ValueField::SeismicXiSld, d.XiSld);
    check(ValueField::SeismicXiSlv, d.XiSlv);
    check(ValueField::SeismicGamma, d.Gamma);
    // The damping values come from the analysis options, yet a bad one is reported as a seismic
    // fault, because the kind set at the start holds for the whole walk.
    check(ValueField::OptionDampingSlv, options.DampingSlv);
    check(ValueField::OptionDampingSlc, options.DampingSlc);
    return check.Fault;
}

std::optional<InputFault> CheckBuildingHeight(const seismic::SeismicState &seismic,
                                              const model::WallModel &wall,
                                              const std::string &language, char separator)
{
    // The test for less than 1 comes first so that a negative count is never cast to an unsigned
    // size; the second test makes the index of the top storey valid.
    if (wall.PanelCount < 1 || wall.StoreyPanels.size() < static_cast<std::size_t>(wall.PanelCount))
        return std::nullopt;
    // A top storey outside its own ranges is refused by the panel checks,
    // which name its value: there is no top to hold H against.
    const model::StoreyPanel &last =
        wall.StoreyPanels[static_cast<std::size_t>(wall.PanelCount) - 1];
    if (!model::RangeOf(ValueField::PanelHeight).Contains(last.Height) ||
        !model::RangeOf(ValueField::PanelBaseZ).Contains(last.BaseZ))
        return std::nullopt;
    const float height = ConfirmedBuildingHeight(seismic);
    const float top = seismic::WallTopHeight(wall);
    // With a top of 9.30 m the limit is 9.295 m: H = 9.30 passes even if the summed top is a last
    // bit higher, while H = 9.29 is refused.
    if (height >= top - HeightTolerance)
        return std::nullopt;
    const auto [h, t] = HeightTexts(height, top, separator);
    // Range stays null, so InputFaultLine returns the text built here as it stands.
    InputFault fault;
    fault.Kind = InputFaultKind::Seismic;
    fault.Text = language == "ENG"
                     ? "Building height H = " + h + " m is below the top of the wall's storeys, " +
                           t + " m: set H in the seismic input window."
                     : "Altezza dell'edificio H = " + h +
                           " m inferiore alla sommità dei piani della parete, " + t +
                           " m: correggere H nella finestra dei parametri sismici.";
    return fault;
}

std::string InputFaultLine(const InputFault &fault, const std::string &language, char separator)
{
    // Such a text was already written in its language and with its separator when the fault was
    // made, so neither argument affects it here.
    if (!fault.Range)
        return fault.Text;
    // The subject was worded during the check, while the rest of the line is worded now, so the
    // caller should pass the same language to both or the line may mix the two.
    return model::RangeFaultText(*fault.Range, fault.Value, fault.Subject, language, separator);
}

} // namespace analysis
