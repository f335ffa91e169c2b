#pragma once
// The entry of the kinematic analysis: the pre-processing that checks and
// prepares the model, the driver that runs the mechanism families in their
// fixed order, and the sequence that the analysis commands and the project
// reader perform.

#include "analysis/AnalysisContext.h"

#include <functional>
#include <memory>

namespace pga
{
class PgaSteps;
}

namespace analysis
{

// Pre-processing, in this order; sets State.PreprocessOk to the result:
// 1. no confirmed seismic input: warning "Parametri Sismici Assenti. Definire
//    prima Zona Sismica" ("Attenzione!"), false, nothing changed;
// 2. the working set is refreshed from the confirmed input; a T1 of 0:
//    warning "Periodo proprio della struttura inserito nullo, ..."
//    ("Attenzione!"), false, the results and panels untouched;
//    a seismic value outside its range (model/ValueRanges.h), or a building
//    height below the top of the wall's storeys (CheckBuildingHeight):
//    "Error Sismic Data" and a line naming the value, false, nothing else
//    changed;
// 3. the results are erased, the progress window shown with its first line;
// 4. the top sentinel and the roof panel are placed on the top of the wall;
//    the gable takes the top storey's masonry, the top sentinel the gable's
//    height, and the masonry copies and design strengths are refreshed;
// 5. every storey panel bottom-up is held against the range table, then gets
//    its properties; the first inconsistent one ends the run with "Dati
//    Geometrici della Parete N inconsistenti" (N from 1), false; a value out
//    of range adds a line naming it, a masonry value is first reported as
//    "Incongruenza Materiale! Controllare resistenza" with that line; passed
//    panels below the top lose their roof thrust; then the roof panel: a
//    value out of range refuses it as panel PanelCount + 1, otherwise its
//    properties, whose result does not stop the run;
// 6. QSld 0 becomes 1, the bending strips are rebuilt, the SLO and SLC PGA
//    flags are cleared; true.
// A model without storey panels cannot be analysed: it is refused at step 5
// as panel 1.
bool PreprocessModel(AnalysisContext &ctx);

// The mechanism families of one run, in the order RunAnalysis calls them.
// The program uses the defaults; tests may put their own in.
struct AnalysisFamilies {
    std::function<void(AnalysisContext &)> TieChecks;
    std::function<void(AnalysisContext &)> Overturning;
    std::function<void(AnalysisContext &)> VerticalBending;
    std::function<void(AnalysisContext &)> HorizontalBending;
};

// Tie-rod run, overturning (gable first, then from the top storey
// down), vertical bending (spans bottom-up), horizontal bending; every
// mechanism with its activation PGA. The PGA searches of one run share `steps` (by
// default the program's hazard library, fresh for each run).
AnalysisFamilies DefaultAnalysisFamilies();
AnalysisFamilies DefaultAnalysisFamilies(std::shared_ptr<pga::PgaSteps> steps);

// Runs the tie-rod run when the model has tie-rods to design or verify or a
// panel held at the top by a ring beam, then overturning, vertical bending
// and horizontal bending, each appending its records; then sets
// AnalysisDone, and NoMechanismFound when no record was appended (it never
// clears NoMechanismFound). Does nothing but set AnalysisDone when the model
// has no storey panel.
void RunAnalysis(AnalysisContext &ctx, const AnalysisFamilies &families);
void RunAnalysis(AnalysisContext &ctx);

// How the analysis sequence ended, so that its caller knows what it may keep
// without watching the progress window.
enum class AnalysisOutcome {
    // The pre-processing refused at step 1 or 2: the model and the results
    // are as they were (only the working set was refreshed from the confirmed
    // input), and the progress window was not opened.
    Refused,
    // The pre-processing refused at step 5, after it had erased the results
    // and opened the progress window: no results, and the panels before the
    // refused one carry new derived values.
    Stopped,
    // The pre-processing passed and the analysis ran.
    Ran,
};

// The analysis sequence of the analysis commands and of the project reader:
// PreprocessModel; when it passes, RunAnalysis and the closing progress line
// (EndAnalisi with records, EndAnalisiFail without). Ran exactly when
// PreprocessOk is left true.
AnalysisOutcome RunKinematicAnalysis(AnalysisContext &ctx, const AnalysisFamilies &families);
AnalysisOutcome RunKinematicAnalysis(AnalysisContext &ctx);

} // namespace analysis
