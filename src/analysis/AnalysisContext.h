#pragma once
// The state one analysis run reads and writes, grouped by owner and passed by
// reference, so that the program runs it on its live instances and the tests
// and the batch driver on their own.

#include "analysis/MechResult.h"

namespace texts
{
struct UiTexts;
}

namespace model
{
struct WallModel;
struct ArchiveSet;
struct Session;
class UserDialogs;
struct AnalysisOptions;
} // namespace model
namespace seismic
{
struct SeismicState;
}

namespace analysis
{

// Caption of the analysis messages that carry the application's title.
inline constexpr const char *AppTitle = "Veltora";

struct AnalysisContext {
    model::WallModel &Model;         // panels, gable, bending strips
    model::ArchiveSet &Archives;     // masonry archive for RefreshMasonry
    model::Session &Session;         // CodeEdition, UiLanguage
    seismic::SeismicState &Seismic;  // NtcInput/Ec8Input, SeismicDesignSet
    model::AnalysisOptions &Options; // design criteria
    const texts::UiTexts &Texts;     // mechanism names, in the language in force
    AnalysisState &State;            // mechanism results and run flags
    ProgressSink &Progress;          // the progress window, or nothing
    model::UserDialogs &Dialogs;     // message boxes
};

} // namespace analysis
