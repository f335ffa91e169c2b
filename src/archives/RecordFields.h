#pragma once
// The editable values of the four kinds of archive record: which rows a
// grid shows, by their fixed ids, and what a value typed or chosen in a row
// does to the record. A typed number is accepted only when the text is a
// number (either decimal separator) within the row's limits; an accepted
// value is stored rounded to the row's pattern (opening sizes as typed); a
// rejected one leaves the record as it was and the row shows the stored
// value again, with the message "Valore non Valido" / "Value not valid".
//
// Every typed number is also held against the physical range of its field
// (model/ValueRanges.h), the range the analysis checks the model against,
// so the editor never stores what the analysis would refuse: a row may be
// stricter than the range (γM from 2), never looser. Where a value feeds a
// derived one the analysis checks (the design strengths of the masonry, the
// G1k computed from a slab build-up), the derived value is held against its
// range as well.

#include "model/Records.h"
#include "model/ValueRanges.h"

#include <array>
#include <cstdint>
#include <string>

namespace archives
{

// Row ids of the archive editor grids.
enum RecordRow : int {
    // masonry
    RowFMin = 1077,
    RowFMax = 1078,
    RowTau0Min = 1079,
    RowTau0Max = 1080,
    RowEMin = 1081,
    RowEMax = 1082,
    RowGMin = 1083,
    RowGMax = 1084,
    RowUnitWeight = 1085,
    RowGammaM = 1086,
    RowMasonryType = 1087,
    RowFirstImprovement = 1088,
    RowLastImprovement = 1094,
    RowCorrectionFactor = 2622,
    RowMaterialCategory = 2623,
    RowExecutionClass = 2624,
    RowKnowledgeLevel = 3327,
    // tie-rod types
    RowTieKind = 1066,
    RowPretension = 1067,
    RowDiameter = 1068,
    RowLength = 1069,
    RowPlateHeight = 1070,
    RowPlateBase = 1071,
    RowPlateThickness = 1072,
    RowSteelStrength = 1073,
    RowUltimateStrain = 1074,
    RowSteelModulus = 1075,
    RowOnlyChainRupture = 2621,
    RowRigidPlate = 3331,
    RowPlateShape = 3321,
    RowRibThickness = 3332,
    RowRibHeight = 3333,
    RowPlateStrength = 3334,
    RowTieName = 3335,
    // slab and roof types
    RowName = 1056,
    RowG1k = 1057,
    RowQk = 1058,
    RowPsi2 = 1059,
    RowG2k = 1109,
    RowUseCategory = 1099,
    RowSlabKind = 3322,
    RowJoistHeight = 3323,
    RowToppingThickness = 3324,
    RowJoistSpacing = 3325,
    RowJoistWidth = 3326,
    // opening types
    RowWidth = 1062,
    RowHeight = 1063,
    RowSillHeight = 1064,
};

enum class FieldChange {
    Ignored,  // not a row of the kind, or a row that writes nothing
    Accepted, // the record holds the new value
    Rejected, // the record is unchanged; show the warning
};

struct FieldResult {
    FieldChange Change = FieldChange::Ignored;
    bool Rebuild = false; // the grid is built again from the record
    std::string Shown;    // the text the row shows now (numbers)
    // A value the row's own rule allows but that lies outside the physical
    // range: the range broken and the value held against it (the derived
    // value when that one broke its range). nullptr otherwise.
    const model::ValueRange *Range = nullptr;
    float RangeValue = 0;
};

// The warning of a rejected value: "Valore non Valido" / "Value not valid"
// (InputWarningTexts[0]) in a box titled "Veltora".
inline constexpr const char *WarningTitle = "Veltora";

// The text of the warning of a rejected value: `warning` ("Valore non
// Valido" / "Value not valid"), and when the physical range refused it a
// second line naming the field, the value and the range allowed, in the
// language given ("ENG" or Italian) with the decimal separator given.
std::string RejectionText(const FieldResult &result, const std::string &warning,
                          const std::string &language, char separator);

// The largest γM the archive editor's row accepts (from 2 up to it).
inline constexpr float ArchiveGammaMMaximum = 9.0f;

// A number typed into a row of the kind's grid. separator: the user's
// decimal separator, for the text shown.
// gammaMMaximum: the largest γM the row accepts.
FieldResult TypeMasonryNumber(model::MasonryMaterial &m, int row, const std::string &typed,
                              char separator, float gammaMMaximum = ArchiveGammaMMaximum);
FieldResult TypeTieNumber(model::TieType &t, int row, const std::string &typed, char separator);
FieldResult TypeSlabNumber(model::SlabType &s, int row, const std::string &typed, char separator);
FieldResult TypeOpeningNumber(model::OpeningType &o, int row, const std::string &typed,
                              char separator);

// Masonry choices. Category and class: both as the grid shows them; γM
// follows from the table of the code (2.0 .. 3.0).
void ChooseMasonryCategory(model::MasonryMaterial &m, std::int16_t category,
                           std::int16_t executionClass);
// Knowledge level 0..2 with its confidence factor 1.35, 1.20, 1.00.
void ChooseKnowledgeLevel(model::MasonryMaterial &m, std::int16_t level);

// The improvement options as the seven check boxes show them: the flags
// are stored, the option that rules out two others (row 4: poor or wide
// core in 2008, reinforced plaster in 2018) clears and locks them, and the
// correction coefficient is computed by the edition's rule. Returns which
// options are locked.
std::array<bool, 7> TickImprovements(model::MasonryMaterial &m, std::array<bool, 7> ticked,
                                     const std::string &codeEdition);

// Whether the options of a masonry type are locked: types without a
// column in the edition's coefficient table ("Nessuno" included). Under an
// edition other than "NTC08" and "NTC18" no option row is shown.
bool ImprovementsLocked(const model::MasonryMaterial &m, const std::string &codeEdition);
// Number of masonry types listed by the edition (0 for another edition).
int MasonryTypeChoices(const std::string &codeEdition);

// Tie-rod shape: 1 circular (plate height -1), 0 rectangular (plate height
// = plate base).
void ChoosePlateShape(model::TieType &t, int choice);

// Slab use category 0..12: ψ2 and Qk from the use-category table.
void ChooseUseCategory(model::SlabType &s, std::int16_t category);

// What building the slab grid does to the record: default joist geometry
// for every kind, and for joist-and-block (1) and timber (2) slabs G1k
// computed from it.
void CompleteSlabForGrid(model::SlabType &s);

} // namespace archives
