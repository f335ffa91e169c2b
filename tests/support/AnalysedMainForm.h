#pragma once
// A headless main window holding an analysed wall, for the tests that open
// every window of the program: the five-storey wall of the tie-rod tests
// with ties on the upper storeys (one to design), a gable with its ring
// beam and side walls below, a confirmed NTC seismic input and the
// analysis run.

#include "analysis/AnalysisTestModel.h"
#include "model/UserDialogs.h"
#include "support/HeadlessMainForm.h"
#include "support/SeismicInput.h"
#include "ui/Commands.h"
#include "ui/gui/MainForm.h"

#include <QTemporaryDir>

#include <memory>

namespace testsupport
{

struct AnalysedMainForm {
    QTemporaryDir Dir;
    model::ScriptedDialogs Dialogs;
    std::unique_ptr<ui::MainForm> Form;

    AnalysedMainForm()
    {
        Form = std::make_unique<ui::MainForm>(HeadlessOptions(Dir, Dialogs));
        analysis_test::Project p;
        analysis_test::FiveStoreyProject(p);
        p.Wall.StoreyPanels[2].Ties[1].TieKind = 2;
        p.Wall.GablePanel.RingBeam = -1;
        analysis_test::LinkArchives(p);
        ui::AppState &s = Form->state();
        s.Wall = p.Wall;
        s.Archives = p.Archives;
        ConfirmSeismicInput(s);
        Form->ExecuteCommand(ui::CmdRunAnalysis);
    }
};

} // namespace testsupport
