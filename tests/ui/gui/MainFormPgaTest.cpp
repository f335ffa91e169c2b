#include "ui/gui/MainForm.h"

#include "results/gui/PgaWindows.h"
#include "ui/AnalysisInputs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

struct MainFormPga : ::testing::Test {
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    ui::MainFormOptions Options()
    {
        ui::MainFormOptions o;
        o.ShowSplash = false;
        o.ShowProgress = false;
        o.SettingsFile = dir.filePath("settings.ini");
        o.ConfigFolder = dir.filePath("config");
        o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
        o.Dialogs = &dialogs;
        o.OpenUrl = [](const QUrl &) { return true; };
        return o;
    }

    // Two mechanisms, as a run on the model as it stands leaves them.
    static void TwoMechanisms(ui::AppState &s)
    {
        s.Analysis.ClearMechResults();
        for (int k = 0; k < 2; ++k) {
            analysis::MechResult &m = s.Analysis.AppendMechResult();
            m.AgCapacityLinear = 0.2f;
            for (int ls = 0; ls < 4; ++ls) {
                m.PgaCapacity(ls) = 0.3f + 0.1f * k;
                m.PgaDemand(ls) = 0.25f;
                m.PgaRatio(ls) = m.PgaCapacity(ls) / m.PgaDemand(ls);
            }
            m.NlPgaRatio(0) = 2.0f;
        }
        s.Analysis.AnalysisDone = -1;
        ui::NoteAnalysisInputs(s);
    }

    // Runs a command and reports the class of the modal window it opened
    // ("" for none), closing that window at once.
    static std::string ModalOpenedBy(ui::MainForm &form, int id)
    {
        std::string opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                opened = w->metaObject()->className();
                w->close();
            }
        });
        form.ExecuteCommand(id);
        QApplication::processEvents();
        return opened;
    }
};

} // namespace

TEST_F(MainFormPga, HistogramCommandOpensTheWindowOfTheCodeInForce)
{
    ui::MainForm form(Options());
    EXPECT_EQ(ModalOpenedBy(form, ui::CmdPgaHistograms), ""); // no mechanism, no window

    form.state().Seismic.NtcActive = -1;
    TwoMechanisms(form.state());
    EXPECT_EQ(ModalOpenedBy(form, ui::CmdPgaHistograms), "results::PgaHistogramWindow");
    form.state().Seismic.NtcActive = 0;
    form.state().Seismic.Ec8Active = -1;
    TwoMechanisms(form.state());
    EXPECT_EQ(ModalOpenedBy(form, ui::CmdPgaHistograms), "results::PgaWindow");
    // A project file may flag both inputs: the analysis then runs the
    // Eurocode 8 searches, which fill no site PGA for the histograms.
    form.state().Seismic.NtcActive = -1;
    TwoMechanisms(form.state());
    EXPECT_EQ(ModalOpenedBy(form, ui::CmdPgaHistograms), "results::PgaWindow");
}

TEST_F(MainFormPga, OptimisedAnalysisNotNeededLeavesTheResults)
{
    ui::MainForm form(Options());
    form.state().Seismic.NtcActive = -1;
    TwoMechanisms(form.state());
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunOptimised);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Ottimizzazione Sismica non necessaria");
    EXPECT_EQ(form.state().Analysis.MechCount, 2); // the analysis did not run again
}
