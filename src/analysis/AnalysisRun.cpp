#include "analysis/AnalysisRun.h"

#include "analysis/BendingStrips.h"
#include "analysis/Demands.h"
#include "analysis/FamilyHooks.h"
#include "analysis/FiniteResults.h"
#include "analysis/HorizontalBending.h"
#include "analysis/InputChecks.h"
#include "analysis/Overturning.h"
#include "analysis/PanelProperties.h"
#include "analysis/PgaStage.h"
#include "analysis/TieRun.h"
#include "analysis/VerticalBending.h"
#include "hazard/HazardLibrary.h"
#include "model/AnalysisOptions.h"
#include "model/ArchiveLinks.h"
#include "model/ModelState.h"
#include "model/ModelTotals.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "pga/ActivationPga.h"
#include "seismic/SeismicRecords.h"
#include "seismic/SeismicSync.h"

#include <string>

namespace analysis
{

namespace
{

constexpr const char *WarningTitle = "Attenzione!";

// `detail`, when given, is a second line naming what is inconsistent.
void ReportInconsistentPanel(AnalysisContext &ctx, int panelNumber, const std::string &detail = {})
{
    std::string text =
        "Dati Geometrici della Parete " + std::to_string(panelNumber) + " inconsistenti";
    if (!detail.empty())
        text += "\n" + detail;
    ctx.Dialogs.Message(AppTitle, text, model::MsgIcon::None, model::MsgButtons::Ok);
}

// Refuses a panel (storey number panelNumber, or the roof panel as the number
// above the top storey) holding a value outside its range, with the message
// the pre-processing gives for what is wrong; false when it refused.
bool PanelValuesInRange(AnalysisContext &ctx, const model::StoreyPanel &panel, int panelNumber)
{
    const std::string &language = ctx.Session.UiLanguage;
    const std::optional<InputFault> fault = CheckPanelValues(panel, language);
    if (!fault)
        return true;
    const std::string line = InputFaultLine(*fault, language, ctx.Session.DecimalSeparator);
    if (fault->Kind == InputFaultKind::Material) {
        ctx.Dialogs.Message(AppTitle, "Incongruenza Materiale! Controllare resistenza\n" + line,
                            model::MsgIcon::None, model::MsgButtons::Ok);
        ReportInconsistentPanel(ctx, panelNumber);
    } else {
        ReportInconsistentPanel(ctx, panelNumber, line);
    }
    return false;
}

// The pre-processing, saying where a refusal stopped it.
AnalysisOutcome Preprocess(AnalysisContext &ctx)
{
    AnalysisState &state = ctx.State;
    seismic::SeismicState &seismic = ctx.Seismic;
    model::WallModel &wall = ctx.Model;
    state.PreprocessOk = 0;

    if (seismic.NtcActive == 0 && seismic.Ec8Active == 0) {
        ctx.Dialogs.Message(WarningTitle, "Parametri Sismici Assenti. Definire prima Zona Sismica",
                            model::MsgIcon::Warning, model::MsgButtons::Ok);
        return AnalysisOutcome::Refused;
    }
    seismic::CopyConfirmedInput(seismic);
    if (seismic.Design.T1 == 0.0f) {
        ctx.Dialogs.Message(WarningTitle,
                            "Periodo proprio della struttura inserito nullo, settare il calcolo "
                            "automatico o attribuire il valore nella finestra dei parametri "
                            "sismici.",
                            model::MsgIcon::Warning, model::MsgButtons::Ok);
        return AnalysisOutcome::Refused;
    }
    // An impossible seismic value, or a building lower than its wall, is
    // refused before anything is changed.
    const std::string &language = ctx.Session.UiLanguage;
    const char separator = ctx.Session.DecimalSeparator;
    std::optional<InputFault> fault = CheckSeismicValues(seismic, ctx.Options);
    if (!fault)
        fault = CheckBuildingHeight(seismic, wall, language, separator);
    if (fault) {
        ctx.Dialogs.Message(AppTitle,
                            std::string(SeismicDataErrorText) + "\n" +
                                InputFaultLine(*fault, language, separator),
                            model::MsgIcon::Critical, model::MsgButtons::Ok);
        return AnalysisOutcome::Refused;
    }

    state.ClearMechResults();
    ctx.Progress.Show();
    ctx.Progress.Preproc();

    // Every mechanism driver indexes the top storey and the sentinel above it.
    if (wall.PanelCount < 1 || static_cast<int>(wall.StoreyPanels.size()) < wall.PanelCount + 1) {
        ReportInconsistentPanel(ctx, 1);
        return AnalysisOutcome::Stopped;
    }
    const int top = wall.PanelCount - 1;
    // The roof stands on the top of the wall, as the roof editor places it:
    // a file holding another roof base would put the gable block below its
    // own hinge, or floating above the wall.
    const model::StoreyPanel &topPanel = wall.StoreyPanels[top];
    wall.StoreyPanels[wall.PanelCount].BaseZ = topPanel.BaseZ + topPanel.Height;
    if (wall.RoofKind > 0)
        wall.GablePanel.BaseZ = topPanel.BaseZ + topPanel.Height;
    if (wall.RoofKind == 2) {
        wall.GablePanel.MasonryId = wall.StoreyPanels[top].MasonryId;
        wall.StoreyPanels[wall.PanelCount].Height = wall.GablePanel.Height;
    }
    // The design strengths follow the archive as it stands now, with or
    // without a gable, so a strength edited since the last refresh counts.
    model::RefreshMasonry(wall, ctx.Archives, ctx.Session, ctx.Dialogs);

    for (int i = 0; i < wall.PanelCount; ++i) {
        model::StoreyPanel &panel = wall.StoreyPanels[i];
        if (!PanelValuesInRange(ctx, panel, i + 1))
            return AnalysisOutcome::Stopped;
        if (!CalcPanelProperties(panel, wall, ctx.Options, ctx.Dialogs)) {
            ReportInconsistentPanel(ctx, i + 1);
            return AnalysisOutcome::Stopped;
        }
        // Only the top storey carries the roof's thrust.
        if (i < top)
            panel.RoofThrust = 0.0f;
    }
    if (wall.RoofKind > 0) {
        // The roof panel is the shape its roof kind names (a gable is a
        // triangle, a pitched roof has no wall weight); a panel read from an
        // old project or left from an earlier roof may still carry another.
        wall.GablePanel.ShapeKind = wall.RoofKind;
        if (!PanelValuesInRange(ctx, wall.GablePanel, wall.PanelCount + 1))
            return AnalysisOutcome::Stopped;
        // Shares the top storey's masonry, which has just passed: its result
        // has nothing left to report.
        CalcPanelProperties(wall.GablePanel, wall, ctx.Options, ctx.Dialogs);
    }

    state.PreprocessOk = -1;
    if (seismic.Design.QSld == 0.0f)
        seismic.Design.QSld = 1.0f;
    BuildBendingStripList(wall);
    ctx.Options.PgaStateFlags[0] = 0; // SLO
    ctx.Options.PgaStateFlags[3] = 0; // SLC
    return AnalysisOutcome::Ran;
}

} // namespace

bool PreprocessModel(AnalysisContext &ctx)
{
    return Preprocess(ctx) == AnalysisOutcome::Ran;
}

AnalysisFamilies DefaultAnalysisFamilies()
{
    return DefaultAnalysisFamilies(std::make_shared<pga::PgaSteps>(hazard::ProgramLibrary));
}

AnalysisFamilies DefaultAnalysisFamilies(std::shared_ptr<pga::PgaSteps> steps)
{
    AnalysisFamilies f;
    f.TieChecks = RunTieChecks;
    f.Overturning = [steps](AnalysisContext &ctx) {
        RunOverturningChecks(ctx, PgaStageOf(ctx, *steps));
    };
    f.VerticalBending = [steps](AnalysisContext &ctx) {
        RunVerticalBendingChecks(ctx, PgaStageOf(ctx, *steps));
    };
    f.HorizontalBending = [steps](AnalysisContext &ctx) {
        RunHorizontalBendingChecks(ctx, PgaStageOf(ctx, *steps));
    };
    return f;
}

void RunAnalysis(AnalysisContext &ctx, const AnalysisFamilies &families)
{
    model::WallModel &wall = ctx.Model;
    if (wall.PanelCount >= 1 && static_cast<int>(wall.StoreyPanels.size()) >= wall.PanelCount + 1) {
        const int restraints = model::CountTies(wall, 1, ctx.Dialogs) +
                               model::CountTies(wall, 0, ctx.Dialogs) +
                               model::CountTies(wall, 2, ctx.Dialogs);
        if (restraints > 0 && families.TieChecks)
            families.TieChecks(ctx);
        if (families.Overturning)
            families.Overturning(ctx);
        if (families.VerticalBending)
            families.VerticalBending(ctx);
        if (families.HorizontalBending)
            families.HorizontalBending(ctx);
    }
    // Whatever a family wrote, no number that is not finite is left for the
    // windows, the report and the exports to show as a result.
    ClearNonFiniteRecords(ctx.State);
    ctx.State.AnalysisDone = -1;
    if (ctx.State.MechCount == 0)
        ctx.State.NoMechanismFound = -1;
}

void RunAnalysis(AnalysisContext &ctx)
{
    RunAnalysis(ctx, DefaultAnalysisFamilies());
}

AnalysisOutcome RunKinematicAnalysis(AnalysisContext &ctx, const AnalysisFamilies &families)
{
    const AnalysisOutcome preprocessed = Preprocess(ctx);
    if (preprocessed != AnalysisOutcome::Ran)
        return preprocessed;
    RunAnalysis(ctx, families);
    if (ctx.State.MechCount > 0)
        ctx.Progress.EndAnalisi();
    else
        ctx.Progress.EndAnalisiFail();
    return AnalysisOutcome::Ran;
}

AnalysisOutcome RunKinematicAnalysis(AnalysisContext &ctx)
{
    return RunKinematicAnalysis(ctx, DefaultAnalysisFamilies());
}

} // namespace analysis
