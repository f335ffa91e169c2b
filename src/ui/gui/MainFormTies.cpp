// The main window's tie-rod results command (2631).

#include "ui/gui/MainForm.h"

#include "model/ModelTotals.h"
#include "results/gui/TieResultsWindow.h"
#include "ui/ViewInputs.h"

namespace ui
{

// Opens the tie-rod results once the analysis has run on a wall with
// tie-rods or ring beams; otherwise there is nothing to show and nothing
// happens.
void MainForm::ShowTieResults()
{
    AppState &s = *m_state;
    if (s.Analysis.AnalysisDone != -1)
        return;
    const int restraints = model::CountTies(s.Wall, 1, *m_dialogs) +
                           model::CountTies(s.Wall, 0, *m_dialogs) +
                           model::CountTies(s.Wall, 2, *m_dialogs);
    if (restraints <= 0)
        return;
    results::TieResultsWindow window({s.Wall, s.Options, s.Texts, s.Session.DecimalSeparator,
                                      *m_dialogs, s.Editor.View.View2DZoom,
                                      WithoutMnemonic(s.Texts.FrontViewCaption)},
                                     this);
    window.exec();
}

} // namespace ui
