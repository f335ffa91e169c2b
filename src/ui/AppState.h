#pragma once
// The one live instance of every state group of the program, held by the
// main window and handed by reference to the routines that read or write it.
// Tests build their own.

#include "analysis/MechResult.h"
#include "archives/ArchiveEditor.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/ModelTotals.h"
#include "model/Session.h"
#include "pga/HazardCurve.h"
#include "report/DocxExport.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"
#include "ui/Commands.h"
#include "ui/EditorState.h"
#include "view/ViewCamera.h"

#include <cstdint>
#include <string>

namespace ui
{

// State of the shell itself: display toggles, the panel selector's entry,
// the report just saved, the texts of the splash and about boxes.
struct ShellState {
    std::int16_t ShowSlabs = -1;    // -1 slabs shown, 0 hidden
    std::int16_t ShowAxes = 0;      // 1 on, 0 off
    std::int16_t ShowZeroFloor = 1; // 1 on, 0 off
    std::int16_t EditItemKind = 0;  // 0 none, 1 openings, 2 ties
    int LevelEntry = 1;             // panel selector entry: 1 none, k + 2 storey k
    std::string ReportFilePath;     // set when the report window saved a report
    std::string BuildText, VersionText;
    int InfoTimerMs = 10000;    // closing delay of the splash and about boxes
    std::string RecentListPath; // the "qvx.late" list file
    std::string NewsAddress;    // the news page, an http or https address
};

struct AppState {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    model::AnalysisOptions Options;
    seismic::SeismicState Seismic;
    pga::HazardCurveState HazardCurve;
    analysis::AnalysisState Analysis;
    // The analysis inputs as the last action left them, and the project file
    // as written then (AnalysisInputs.h).
    std::string AnalysisInputsSeen;
    std::string AnalysisInputsWritten;
    texts::UiTexts Texts;
    ShellState Shell;
    view::ViewState View; // camera of the main window's 3-D view
    archives::ArchiveEditorState ArchiveEditor;
    EditorState Editor;
    report::DocxExportState Docx; // options and table headings of the DOCX export
};

// The inputs of the ticks and enabled states, read from the live state.
inline CommandStateInputs StateInputsOf(const AppState &s)
{
    CommandStateInputs in;
    in.UiLanguage = s.Session.UiLanguage;
    in.CodeEdition = s.Session.CodeEdition;
    in.ShowAxes = s.Shell.ShowAxes;
    in.ShowZeroFloor = s.Shell.ShowZeroFloor;
    in.ShowSlabs = s.Shell.ShowSlabs;
    in.Ec8Active = s.Seismic.Ec8Active;
    in.NtcActive = s.Seismic.NtcActive;
    in.ViewMode = s.Session.ViewMode;
    in.EditMode = s.Session.EditMode;
    in.AnalysisDone = s.Analysis.AnalysisDone;
    // Mechanisms of an analysis that no longer stands for the model stay in
    // memory, but nothing shows them.
    const bool stands = s.Analysis.AnalysisDone != 0;
    in.ResultsToShow = stands && (s.Analysis.MechCount >= 1 || s.Analysis.NoMechanismFound != 0);
    in.MechanismsFound = stands && s.Analysis.MechCount > 0;
    // Counted quietly: the command's own run tells of a count that overflows.
    model::ScriptedDialogs quiet;
    in.TiesToReport = model::CountTies(s.Wall, 1, quiet) + model::CountTies(s.Wall, 0, quiet) +
                          model::CountTies(s.Wall, 2, quiet) >
                      0;
    return in;
}

} // namespace ui
