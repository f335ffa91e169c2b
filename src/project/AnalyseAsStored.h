#pragma once
// The analysis run on the project as its file holds it.
//
// The file keeps every real to a fixed number of decimals (three for most
// lengths, loads and strengths, five for the site hazard values, whole
// numbers for storey counts), while the program holds what the site library,
// a drawing or a computation gave at full precision. An analysis run on the
// full values and the same project reopened would give two sets of results
// (an SLD ratio of 0.517 before saving, 0.518 after).
//
// So every analysis the user starts (the analysis command, the optimised
// run, the run after reading a project whose file records one, the batch
// driver) runs here: the project is written as Save writes it, the bytes are
// read back as Open reads them into a project of their own
// (project/StoredProject.h), the analysis runs on that project, and the live
// project then takes it whole, inputs and results. Nothing is copied field by field: whatever the
// file holds, the analysis sees as a reopened project would, and a field the file gains later needs
// nothing here.
//
// What the file does not hold stays as the live project has it:
//  - the panel being edited (the working copy and its index);
//  - the names of archive records as typed (a name the file cannot hold is
//    the user's to accept when he saves); the copies in the wall take the
//    name of their record, as a read links them;
//  - the γM reduction of a masonry record (it comes from the archive file);
//  - the wedge height, confinement and thrust mode of a panel without side
//    walls (the file writes them on the side-wall lines only);
//  - an S, TB or TC fitted from a local seismic response into the confirmed
//    SLV and SLD sets, which the analysis uses with the digits the file
//    keeps of the fit (a reopened project has the site's value there), the
//    local-response points read but not confirmed and the points of the
//    spectrum file read last;
//  - whether the building height of either input is the user's or follows
//    the wall;
//  - the results of the last analysis until this one erases them;
//  - what is not part of the project: the session (language, edit mode,
//    version shown), the site hazard curve, the selection and the view.
// Before the analysis, the storey count and a building height that follows
// the wall take the wall as read back (seismic/WallBuilding.h); when that
// changes them, the project goes through the file once more, so that they
// and the automatic gamma and period that follow them have the file's
// digits. A refusal of the pre-processing before it erases the results (no
// seismic input, a period of 0, a seismic value out of range, a building
// lower than its wall) leaves the live project as it was.

#include "analysis/AnalysisRun.h"
#include "project/ProjectState.h"

namespace project
{

// Runs the analysis as above, its progress on `progress`, and says how it
// ended: Ran when the analysis ran; Stopped when the pre-processing refused
// a panel after erasing the results (the live project then takes the one
// read back, its results erased); Refused when nothing changed.
//
// A model the file cannot hold as it stands (a value that is not finite, a
// count beyond what the reader accepts or that disagrees with its list, a
// file that Open would refuse) is not analysed: a message through
// state.Dialogs, in the language in force, says why; nothing changes and
// the outcome is Refused.
analysis::AnalysisOutcome AnalyseAsStored(ProjectState &state, analysis::ProgressSink &progress);

} // namespace project
