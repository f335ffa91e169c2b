// The main window's PGA commands: the optimised analysis (3342) and the PGA
// histograms (1038).

#include "ui/gui/MainForm.h"

#include "analysis/SeismicOptimisation.h"
#include "hazard/HazardLibrary.h"
#include "results/gui/PgaWindows.h"

namespace ui
{

void MainForm::RunOptimisedAnalysis()
{
    AppState &s = *m_state;
    if (s.Analysis.AnalysisDone != -1)
        return;
    if (analysis::OptimiseSeismic(s.Analysis, s.Options.PgaStateFlags, s.Seismic,
                                  hazard::ProgramLibrary(), s.Texts, *m_dialogs))
        RunAnalysisCommand();
}

void MainForm::ShowPgaWindows()
{
    AppState &s = *m_state;
    if (s.Analysis.MechCount <= 0)
        return;
    const results::PgaWindowInputs in{
        s.Analysis, s.Options, s.Seismic.Design, s.Texts, s.Session.DecimalSeparator, *m_dialogs};
    // The window of the searches that ran: the Eurocode 8 ones wherever that
    // input is confirmed, also beside a confirmed Italian-code input (a
    // project file may flag both), as the analysis and the report take it.
    if (s.Seismic.Ec8Active == 0) {
        results::PgaHistogramWindow window(in, this);
        window.exec();
    } else {
        results::PgaWindow window(in, this);
        window.exec();
    }
}

} // namespace ui
