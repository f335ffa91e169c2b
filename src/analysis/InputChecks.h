#pragma once
// The range checks of the pre-processing: every value of the model and of
// the seismic input that the analysis reads is held against its row of the
// range table (model/ValueRanges.h) before any mechanism is computed, so an
// impossible value is refused with a message instead of reaching a result.
//
// Each check walks the fields in a fixed order and stops at the first value
// outside its range; it changes nothing.

#include "model/ValueRanges.h"

#include <optional>
#include <string>

namespace model
{
struct StoreyPanel;
struct AnalysisOptions;
struct WallModel;
} // namespace model
namespace seismic
{
struct SeismicState;
}

namespace analysis
{

// Which of the pre-processing's messages reports the fault.
enum class InputFaultKind {
    Geometry, // "Dati Geometrici della Parete N inconsistenti"
    Material, // "Incongruenza Materiale! Controllare resistenza", then the panel's message
    Seismic,  // "Error Sismic Data"
};

struct InputFault {
    InputFaultKind Kind = InputFaultKind::Geometry;
    const model::ValueRange *Range = nullptr;
    float Value = 0;
    std::string Subject{}; // the item holding the value ("Apertura 2", "SLV"), may be empty
    std::string Text{};    // a fault of no single value (Range null): what is wrong
};

// The fields of one panel the analysis reads, by its ShapeKind: a storey
// (0) its geometry, loads, floor, masonry with its design strengths Fcd and
// Fvd, openings, tie-rods and side walls; a gable (2) its geometry, floor
// and tie-rods (its masonry is the top storey's); a pitched roof (1) its
// position, floor, thrust, weight and the height of its centroid. Two
// openings of a storey that overlap are a geometry fault too, named by both.
// language: "ENG" or Italian, for the subject.
std::optional<InputFault> CheckPanelValues(const model::StoreyPanel &panel,
                                           const std::string &language);

// The seismic values the checks read: the confirmed input's building height
// (Italian code when its input is confirmed, else Eurocode 8), the SLV, SLD
// and SLC rows and the other values of the working set, and the damping of
// the non-linear checks.
std::optional<InputFault> CheckSeismicValues(const seismic::SeismicState &seismic,
                                             const model::AnalysisOptions &options);

// The confirmed input's building height H (as CheckSeismicValues takes it)
// against the top of the wall's storeys, the wall as the analysis takes it
// (its storeys resting on each other as a read of the project puts them): a
// building lower than its wall would put the upper mechanisms above the
// building, psi(Z) = Z / H above 1. H is refused only when it lies more than
// half a centimetre below the top, so a H typed as the top with the two
// decimals the input windows show passes whatever the last bit of the
// storeys' float sum. Nothing is checked without a storey panel, or when
// the top storey's height or base lies outside its range (the geometry
// checks refuse that wall, naming the value). The fault's Text names both heights in
// the language ("ENG" or Italian), with the user's decimal separator, with
// two decimals or, where two would show one number, three.
std::optional<InputFault> CheckBuildingHeight(const seismic::SeismicState &seismic,
                                              const model::WallModel &wall,
                                              const std::string &language, char separator);

// The fault's second line: the item, the field, its value and its range.
std::string InputFaultLine(const InputFault &fault, const std::string &language, char separator);

} // namespace analysis
