#pragma once
// Whether the mechanisms of the last analysis still stand for the model.
//
// An analysis holds for the inputs it read: the wall with its storey panels,
// openings, tie-rods, ring beams, side walls and roof, the element archives
// its records are linked to, the code edition, the design criteria and the
// seismic input. The analysis runs on these inputs as the project file holds
// them (project/AnalyseAsStored.h): the project written, read back and written
// again says exactly what it reads, so two equal texts mean one analysis. A
// value that the file keeps to fewer digits than a window computes it counts
// only where the file's digits change.
//
// Once an action has changed any of them (a grid value, an opening or tie
// written back, a side wall, the roof, an archive record, the seismic input
// or the criteria confirmed with other values, a panel added or removed, a
// drawing imported) no analysis stands for the model: AnalysisDone goes to
// 0, so the commands that show an analysis wait for the next run exactly as
// before the first, and a save writes "Check Analisi" 0. The mechanisms stay
// in memory, out of reach, until the next run empties them. A change of
// view, selection, edit mode, zoom or language, a window that only shows the
// results, or a value refused by its check touches no input and keeps the
// analysis.
//
// No edit has to say so itself: the main window compares the inputs after
// every command and every change of its editor with those it saw after the
// previous one (EndAnalysisIfInputsChanged), and a run that completes notes
// the inputs it leaves (NoteAnalysisInputs), among them what the run itself
// brought up to date (the values as stored, the design spectra).

namespace ui
{

struct AppState;

// Notes the inputs as they stand, at start-up and when a run completes: as
// one text, the project as Save would write it once read back as Open reads
// it (project/StoredProject.h), with the seismic design set brought up to
// date from the confirmed input as the pre-processing brings it and the run
// flag left out; and the file as written on the way. No message is shown.
void NoteAnalysisInputs(AppState &s);

// After an action: when the project writes the bytes noted, nothing changed
// and nothing is read; otherwise, when the inputs differ from those noted,
// the analysis no longer stands (AnalysisDone 0). The inputs are noted
// again. Returns whether they had changed.
bool EndAnalysisIfInputsChanged(AppState &s);

} // namespace ui
