#include "ui/AnalysisInputs.h"

#include "project/StoredProject.h"
#include "ui/AppState.h"

#include <utility>

namespace ui
{

namespace
{

project::StoredProject Written(const AppState &s)
{
    return project::WriteAsSaved(
        {s.Wall, s.Archives, s.Session.CodeEdition, s.Options, s.Seismic, model::False}, s.Session);
}

// Read back as Open reads it and written again: a value that the file keeps
// to fewer digits than the window computed it (a site's ag, an automatic γ)
// is then the value the analysis reads, and a window confirmed as it stood
// changes nothing.
std::string InputsOf(project::StoredProject &stored, const texts::UiTexts &texts)
{
    if (!project::ReadBackAsOpened(stored, texts))
        return stored.Bytes;
    return project::WriteAsSaved({stored.Wall, stored.Archives, stored.Session.CodeEdition,
                                  stored.Options, stored.Seismic, model::False},
                                 stored.Session)
        .Bytes;
}

} // namespace

void NoteAnalysisInputs(AppState &s)
{
    project::StoredProject stored = Written(s);
    s.AnalysisInputsWritten = stored.Bytes;
    s.AnalysisInputsSeen = InputsOf(stored, s.Texts);
}

bool EndAnalysisIfInputsChanged(AppState &s)
{
    project::StoredProject stored = Written(s);
    // The same bytes read back the same: nothing the analysis reads changed.
    if (stored.Bytes == s.AnalysisInputsWritten)
        return false;
    s.AnalysisInputsWritten = stored.Bytes;
    std::string now = InputsOf(stored, s.Texts);
    if (now == s.AnalysisInputsSeen)
        return false;
    s.Analysis.AnalysisDone = 0;
    s.AnalysisInputsSeen = std::move(now);
    return true;
}

} // namespace ui
