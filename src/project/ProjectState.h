#pragma once
// What the project file operations read and write, grouped by owner and passed
// by reference, so the program runs them on its live instances and the tests,
// the fuzzer and the batch driver on their own.

#include "analysis/MechResult.h"
#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "pga/HazardCurve.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <functional>
#include <string>

namespace project
{

// The values one project file carries, by value: a read fills a new one and
// the live state takes it over only when the whole file has been read.
struct ProjectData {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    std::string CodeEdition = "NTC18";
    model::AnalysisOptions Options;
    seismic::SeismicState Seismic;
    model::Flag AnalysisDone = model::False; // "Check Analisi"
};

// Steps of other subsystems that the file operations start. Each may be left
// empty: it is then skipped (tests, the fuzzer).
struct ProjectHooks {
    // After a project whose file records a completed analysis has been read:
    // run the pre-processing and, when it passes, the whole analysis.
    std::function<void()> RerunAnalysis;
    // After a file of the old format (versions 1 to 45) has been read: the
    // NTC 2008 seismic input window, where the user completes the input.
    std::function<void()> ShowNtc2008Window;
};

struct ProjectState {
    model::WallModel &Wall;
    model::ArchiveSet &Archives;
    model::Session &Session;
    model::AnalysisOptions &Options;
    seismic::SeismicState &Seismic;
    analysis::AnalysisState &Analysis;
    const texts::UiTexts &Texts; // messages in the language in force
    model::UserDialogs &Dialogs;
    ProjectHooks Hooks{};
    // The per-user setting "NORM_USING" that old-format files consult for
    // their code edition; empty when it is absent (nothing writes it).
    std::string NormUsingSetting{};
    // The site hazard curve of the confirmed NTC input, rebuilt after a read;
    // none in tests that do not need it.
    pga::HazardCurveState *HazardCurve = nullptr;
};

} // namespace project
