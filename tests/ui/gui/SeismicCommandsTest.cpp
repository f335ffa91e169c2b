// The seismic input commands of the main window, driven as a user would:
// the Italian-code window with the real site dialog, the Eurocode 8 window,
// and the NTC 2008 window that an old-format project opens.

#include "ui/gui/MainForm.h"

#include "analysis/AnalysisTestModel.h"
#include "hazard/gui/SiteDialog.h"
#include "model/ModelTotals.h"
#include "project/ProjectWriter.h"
#include "seismic/Ec8Input.h"
#include "seismic/gui/Ec8InputWindow.h"
#include "seismic/gui/NtcInputWindow.h"
#include "support/AnalysisOutputs.h"
#include "support/Keys.h"
#include "support/ModalWindows.h"
#include "ui/gui/CommandBar.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>

namespace
{

using seismic::Ec8InputWindow;
using seismic::NtcInputWindow;
using testsupport::WhenModal;

struct SeismicCommands : ::testing::Test {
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
        QSettings ini(o.SettingsFile, QSettings::IniFormat);
        ini.setValue("LANG_USING/Message", "ITA");
        return o;
    }
    std::string Path(const char *name) const { return dir.filePath(name).toStdString(); }

    // A project of a wall of two storeys, 5.90 m high, without seismic input.
    std::string TwoStoreyProject()
    {
        const std::string two = Path("two-storeys.qvx");
        analysis_test::Project p;
        analysis_test::BasicProject(p, 2.9f);
        analysis_test::AddStorey(p, 3.0f, 5.0f, 0.5f);
        p.Seismic.NtcActive = 0;
        analysis_test::LinkArchives(p);
        const project::SaveResult saved = project::WriteProjectFile(
            {p.Wall, p.Archives, p.Session.CodeEdition, p.Options, p.Seismic, p.State.AnalysisDone},
            two, "ITA");
        EXPECT_TRUE(saved.Ok) << saved.Message;
        return two;
    }

    static bool Ticked(ui::MainForm &form, int id)
    {
        return form.commandBar()->FindControl(id)->isChecked();
    }

    // The site dialog as the user fills it: L'Aquila from the list.
    static void ChooseLAquila(hazard::SiteDialog &d)
    {
        d.NameEdit()->setText("l'aquil");
        d.ProvinceEdit()->setText("aq");
        ASSERT_GE(d.Matches()->count(), 1);
        d.Matches()->setCurrentRow(0);
        d.accept();
    }
};

TEST_F(SeismicCommands, ItalianCodeWindowFromItsCommand)
{
    ui::MainForm form(Options());
    ui::AppState &s = form.state();
    ASSERT_EQ(s.Seismic.NtcActive, 0);

    // Open, change, cancel: nothing is committed.
    WhenModal<NtcInputWindow>([](NtcInputWindow &w) {
        w.Box(5)->setText("3");
        w.ValidateBox(5);
        w.SoilOption(2)->click();
        w.CancelButton()->click();
    });
    form.ExecuteCommand(ui::CmdSeismicNtc);
    EXPECT_EQ(s.Seismic.NtcActive, 0);
    EXPECT_EQ(s.HazardCurve.HazardCurveCount, -1);

    // Open, choose the site in the site dialog, change, confirm.
    WhenModal<NtcInputWindow>([](NtcInputWindow &w) {
        WhenModal<hazard::SiteDialog>(ChooseLAquila);
        w.SiteButton()->click();
        w.SoilOption(1)->click();
        w.Box(5)->setText("2,5");
        w.ValidateBox(5);
        w.SaveButton()->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    form.ExecuteCommand(ui::CmdSeismicNtc);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    EXPECT_EQ(s.Seismic.NtcActive, -1);
    EXPECT_EQ(s.Seismic.NtcInput.SoilCategory, 2);
    EXPECT_FLOAT_EQ(s.Seismic.NtcInput.QSlv, 2.5f);
    EXPECT_GT(s.Seismic.Design.Slv.Ag, 0.2f); // L'Aquila
    EXPECT_GT(s.HazardCurve.HazardCurveCount, 0);
    EXPECT_TRUE(Ticked(form, ui::CmdSeismicNtc));
    EXPECT_FALSE(Ticked(form, ui::CmdSeismicEc8));

    // The confirmed records come back from the project file.
    const seismic::NtcSeismicBlock confirmed = s.Seismic.NtcInput;
    const seismic::SeismicDesignSet design = s.Seismic.Design;
    dialogs.FileAnswers = {Path("sito.qvx")};
    form.ExecuteCommand(ui::CmdSaveAs);
    ASSERT_TRUE(std::filesystem::exists(Path("sito.qvx")));
    ui::MainForm reopened(Options());
    dialogs.FileAnswers = {Path("sito.qvx")};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    reopened.ExecuteCommand(ui::CmdOpen);
    const seismic::SeismicState &r = reopened.state().Seismic;
    EXPECT_EQ(r.NtcActive, -1);
    // The file keeps five decimals of the site values.
    EXPECT_EQ(r.NtcInput.Hazard.SiteName(), confirmed.Hazard.SiteName());
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_NEAR(r.NtcInput.Hazard.Ag(ls), confirmed.Hazard.Ag(ls), 1e-5);
        EXPECT_NEAR(r.NtcInput.Hazard.TR(ls), confirmed.Hazard.TR(ls), 1e-5);
        EXPECT_NEAR(r.NtcInput.Hazard.S(ls), confirmed.Hazard.S(ls), 1e-5);
    }
    EXPECT_EQ(r.NtcInput.SoilCategory, confirmed.SoilCategory);
    EXPECT_EQ(r.NtcInput.TopoCategory, confirmed.TopoCategory);
    EXPECT_EQ(r.NtcInput.UseClass, confirmed.UseClass);
    EXPECT_FLOAT_EQ(r.NtcInput.T1, confirmed.T1);
    EXPECT_FLOAT_EQ(r.NtcInput.QSlv, confirmed.QSlv);
    EXPECT_FLOAT_EQ(r.NtcInput.QSld, confirmed.QSld);
    EXPECT_FLOAT_EQ(r.NtcInput.BuildingHeight, confirmed.BuildingHeight);
    EXPECT_NEAR(r.Design.Slv.Ag, design.Slv.Ag, 1e-5f);
    EXPECT_NEAR(r.Design.Slv.S, design.Slv.S, 1e-5f);
    EXPECT_NEAR(r.Design.Sld.TC, design.Sld.TC, 1e-5f);
    EXPECT_FLOAT_EQ(r.Design.TE, design.TE);
    EXPECT_FLOAT_EQ(r.Design.QSlv, design.QSlv);
    EXPECT_GT(reopened.state().HazardCurve.HazardCurveCount, 0);
}

testsupport::AnalysisOutputs OutputsOf(ui::AppState &s, model::UserDialogs &dialogs)
{
    return testsupport::OutputsOf(s.Wall, s.Session, s.Options, s.Seismic, s.Analysis, s.Texts,
                                  dialogs);
}

// A site chosen through the Italian-code window comes from the site library
// with more digits than the project file keeps. Analysed, saved, reopened
// (the read analyses it again) and analysed once more, the wall with ties
// gives the same mechanism table, curves, PGA table and report, byte for
// byte.
TEST_F(SeismicCommands, AChosenSiteAnalysesAlikeBeforeSavingAndAfterReopening)
{
    ui::MainForm form(Options());
    ui::AppState &s = form.state();
    analysis_test::Project wall;
    analysis_test::FiveStoreyProject(wall);
    analysis_test::LinkArchives(wall);
    s.Wall = wall.Wall;
    s.Archives = wall.Archives;
    WhenModal<NtcInputWindow>([](NtcInputWindow &w) {
        WhenModal<hazard::SiteDialog>(ChooseLAquila);
        w.SiteButton()->click();
        w.SoilOption(2)->click();
        w.Box(5)->setText("2,5");
        w.ValidateBox(5);
        w.SaveButton()->click();
    });
    form.ExecuteCommand(ui::CmdSeismicNtc);
    ASSERT_EQ(s.Seismic.NtcActive, -1);
    form.ExecuteCommand(ui::CmdRunAnalysis);
    ASSERT_EQ(s.Analysis.AnalysisDone, -1);
    ASSERT_GT(s.Analysis.MechCount, 0);
    ASSERT_GT(model::CountTies(s.Wall, 0, dialogs) + model::CountTies(s.Wall, 1, dialogs), 0);
    const testsupport::AnalysisOutputs before = OutputsOf(s, dialogs);

    dialogs.FileAnswers = {Path("sito.qvx")};
    form.ExecuteCommand(ui::CmdSaveAs);
    ui::MainForm reopened(Options());
    ui::AppState &r = reopened.state();
    dialogs.FileAnswers = {Path("sito.qvx")};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    reopened.ExecuteCommand(ui::CmdOpen);
    ASSERT_EQ(r.Analysis.AnalysisDone, -1);
    testsupport::ExpectSameOutputs(before, OutputsOf(r, dialogs));
    reopened.ExecuteCommand(ui::CmdRunAnalysis);
    testsupport::ExpectSameOutputs(before, OutputsOf(r, dialogs));
    // The first analysis, run again, gives what it gave.
    form.ExecuteCommand(ui::CmdRunAnalysis);
    testsupport::ExpectSameOutputs(before, OutputsOf(s, dialogs));
}

TEST_F(SeismicCommands, EurocodeWindowFromItsCommand)
{
    ui::MainForm form(Options());
    ui::AppState &s = form.state();

    WhenModal<Ec8InputWindow>([](Ec8InputWindow &w) {
        w.ZoneButton(0)->click();
        w.close(); // the title bar: nothing confirmed
    });
    form.ExecuteCommand(ui::CmdSeismicEc8);
    EXPECT_EQ(s.Seismic.Ec8Active, 0);
    EXPECT_FALSE(Ticked(form, ui::CmdSeismicEc8));

    WhenModal<Ec8InputWindow>([](Ec8InputWindow &w) {
        w.ZoneButton(2)->click();
        w.ClassButton(2)->click();
        w.Box(8)->setText("0,5");
        w.EnterBox(8);
        w.SaveButton()->click();
    });
    form.ExecuteCommand(ui::CmdSeismicEc8);
    EXPECT_EQ(s.Seismic.Ec8Active, -1);
    EXPECT_EQ(s.Seismic.NtcActive, 0);
    EXPECT_FLOAT_EQ(s.Seismic.Ec8Input.Ag, 0.18f);
    EXPECT_FLOAT_EQ(s.Seismic.Design.Sld.Ag, 0.09f);
    EXPECT_TRUE(Ticked(form, ui::CmdSeismicEc8));
    EXPECT_FALSE(Ticked(form, ui::CmdSeismicNtc));
}

// The Eurocode 8 window takes its building from the wall open now: a two-
// storey wall of 5.90 m opened from a file without seismic input, the window
// confirmed untouched, analyses with H 5.90 m, N 2 and gamma 1.2, whether the
// wall before was the start-up one (2.90 m, one storey) or one whose H the
// user had typed. The building follows the wall as it grows after that
// analysis; a H the user typed stays with the wall's own file.
TEST_F(SeismicCommands, EurocodeWindowTakesTheBuildingOfTheWallOpenNow)
{
    const std::string two = TwoStoreyProject();
    const auto confirmUntouched = [](ui::MainForm &form) {
        WhenModal<Ec8InputWindow>([](Ec8InputWindow &w) { w.SaveButton()->click(); });
        form.ExecuteCommand(ui::CmdSeismicEc8);
    };
    for (const bool typedBefore : {false, true}) {
        SCOPED_TRACE(typedBefore ? "after a typed H" : "after the start-up wall");
        ui::MainForm form(Options());
        ui::AppState &s = form.state();
        if (typedBefore) {
            WhenModal<Ec8InputWindow>([](Ec8InputWindow &w) {
                w.Box(2)->setText("4");
                w.EnterBox(2);
                w.SaveButton()->click();
            });
            form.ExecuteCommand(ui::CmdSeismicEc8);
            ASSERT_FLOAT_EQ(s.Seismic.Ec8Input.BuildingHeight, 4.0f);
        }
        dialogs.FileAnswers = {two};
        dialogs.Answers = {model::MsgAnswer::No}; // the wall before is not saved
        form.ExecuteCommand(ui::CmdOpen);
        ASSERT_EQ(s.Wall.PanelCount, 2);
        confirmUntouched(form);
        const seismic::SeismicState &seis = s.Seismic;
        EXPECT_FLOAT_EQ(seis.Ec8Input.BuildingHeight, 5.9f);
        EXPECT_EQ(seis.Ec8Input.StoreyCount, 2.0f);
        EXPECT_FLOAT_EQ(seis.Design.Gamma, 1.2f);
        EXPECT_FLOAT_EQ(seis.Design.T1, seismic::Ec8AutoPeriod(0.05f, 5.9f));
        dialogs.Messages.clear();
        form.ExecuteCommand(ui::CmdRunAnalysis);
        for (const auto &m : dialogs.Messages)
            ADD_FAILURE() << m.Title << ": " << m.Text;
        EXPECT_EQ(s.Analysis.AnalysisDone, -1);
        EXPECT_GT(s.Analysis.MechCount, 0);
        EXPECT_FLOAT_EQ(seis.Ec8Input.BuildingHeight, 5.9f);
        if (!typedBefore)
            continue;

        // A third storey, a copy of the second: 8.90 m.
        form.ExecuteCommand(ui::CmdAddWall);
        ASSERT_EQ(s.Wall.PanelCount, 3);
        confirmUntouched(form);
        EXPECT_FLOAT_EQ(seis.Ec8Input.BuildingHeight, 8.9f);
        EXPECT_EQ(seis.Ec8Input.StoreyCount, 3.0f);
        EXPECT_FLOAT_EQ(seis.Design.Gamma, 9.0f / 7.0f);

        // A H typed for this wall is saved with it and comes back with it.
        WhenModal<Ec8InputWindow>([](Ec8InputWindow &w) {
            w.Box(2)->setText("10,5");
            w.EnterBox(2);
            w.SaveButton()->click();
        });
        form.ExecuteCommand(ui::CmdSeismicEc8);
        dialogs.FileAnswers = {Path("three-storeys.qvx")};
        form.ExecuteCommand(ui::CmdSaveAs);
        ui::MainForm reopened(Options());
        dialogs.FileAnswers = {Path("three-storeys.qvx")};
        dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
        reopened.ExecuteCommand(ui::CmdOpen);
        confirmUntouched(reopened);
        EXPECT_FLOAT_EQ(reopened.state().Seismic.Ec8Input.BuildingHeight, 10.5f);
    }
}

// The Eurocode 8 window opened by its command on the wall of 5.90 m, H typed
// and "Salva" clicked straight after, without Enter: the H typed is the one
// the analysis takes. Below the top of the wall the analysis refuses to run
// and says why; above it, it runs.
TEST_F(SeismicCommands, HeightTypedAndSavedWithoutEnterReachesTheAnalysis)
{
    const std::string two = TwoStoreyProject();
    struct Case {
        const char *Name;
        const char *Typed;
        float Height;
        bool Runs;
    };
    const Case cases[] = {{"below the top", "2,5", 2.5f, false}, {"above it", "8", 8.0f, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ui::MainForm form(Options());
        ui::AppState &s = form.state();
        dialogs.FileAnswers = {two};
        dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
        form.ExecuteCommand(ui::CmdOpen);
        ASSERT_EQ(s.Wall.PanelCount, 2);
        WhenModal<Ec8InputWindow>([&c, &s](Ec8InputWindow &w) {
            EXPECT_FLOAT_EQ(s.Seismic.Ec8InputWork.BuildingHeight, 5.9f); // the wall's top
            testsupport::TypeOver(w.Box(2), QString::fromLatin1(c.Typed));
            testsupport::Click(w.SaveButton());
            if (w.isVisible()) {
                ADD_FAILURE() << "Salva left the window open";
                w.close();
            }
        });
        form.ExecuteCommand(ui::CmdSeismicEc8);
        EXPECT_EQ(s.Seismic.Ec8Active, -1);
        EXPECT_FLOAT_EQ(s.Seismic.Ec8Input.BuildingHeight, c.Height);
        dialogs.Messages.clear();
        form.ExecuteCommand(ui::CmdRunAnalysis);
        if (c.Runs) {
            for (const auto &m : dialogs.Messages)
                ADD_FAILURE() << m.Title << ": " << m.Text;
            EXPECT_EQ(s.Analysis.AnalysisDone, -1);
            continue;
        }
        EXPECT_NE(s.Analysis.AnalysisDone, -1);
        ASSERT_FALSE(dialogs.Messages.empty());
        EXPECT_NE(dialogs.Messages.back().Text.find("inferiore alla sommità dei piani"),
                  std::string::npos)
            << dialogs.Messages.back().Text;
    }
}

// A building whose H follows the wall follows it to the analysis, not only
// while an input window is open: the start-up wall grown to two storeys
// (2.90 + 2.90 m), its input window confirmed untouched and analysed, then
// its upper storey removed: the next analysis, without the window opened
// again, runs on H 2.90 m and N 1, their automatic gamma and T1, under
// either input.
TEST_F(SeismicCommands, ABuildingThatFollowsTheWallFollowsItToTheAnalysis)
{
    for (const int command : {ui::CmdSeismicNtc, ui::CmdSeismicEc8}) {
        const bool ntc = command == ui::CmdSeismicNtc;
        SCOPED_TRACE(ntc ? "NTC" : "EC8");
        ui::MainForm form(Options());
        ui::AppState &s = form.state();
        form.ExecuteCommand(ui::CmdAddWall);
        ASSERT_EQ(s.Wall.PanelCount, 2);
        if (ntc) {
            WhenModal<NtcInputWindow>([](NtcInputWindow &w) {
                WhenModal<hazard::SiteDialog>(ChooseLAquila);
                w.SiteButton()->click();
                w.SaveButton()->click();
            });
        } else {
            WhenModal<Ec8InputWindow>([](Ec8InputWindow &w) { w.SaveButton()->click(); });
        }
        form.ExecuteCommand(command);
        dialogs.Messages.clear();
        form.ExecuteCommand(ui::CmdRunAnalysis);
        ASSERT_EQ(s.Analysis.AnalysisDone, -1);
        const auto building = [&s, ntc] {
            const seismic::SeismicState &q = s.Seismic;
            return ntc ? std::pair{q.NtcInput.BuildingHeight, q.NtcInput.StoreyCount}
                       : std::pair{q.Ec8Input.BuildingHeight, q.Ec8Input.StoreyCount};
        };
        EXPECT_FLOAT_EQ(building().first, 5.8f);
        EXPECT_EQ(building().second, 2.0f);

        while (form.LevelEntry() != 3)
            form.ExecuteCommand(ui::CmdUpperWall);
        form.ExecuteCommand(ui::CmdDeleteWall);
        ASSERT_EQ(s.Wall.PanelCount, 1);
        form.ExecuteCommand(ui::CmdRunAnalysis);
        for (const auto &m : dialogs.Messages)
            ADD_FAILURE() << m.Title << ": " << m.Text;
        EXPECT_EQ(s.Analysis.AnalysisDone, -1);
        EXPECT_FLOAT_EQ(building().first, 2.9f);
        EXPECT_EQ(building().second, 1.0f);
        EXPECT_FLOAT_EQ(s.Seismic.Design.Gamma, 1.0f); // 3N / (2N + 1)
        EXPECT_NEAR(s.Seismic.Design.T1, 0.05f * std::pow(2.9f, 0.75f), 5e-4f);
    }
}

// While T1 Auto is ticked, a new H gives its own T1, in the Italian-code and
// the Eurocode 8 windows: the confirmed period is the one the saved project
// brings back and its window shows again, so one file gives one analysis.
TEST_F(SeismicCommands, AutomaticPeriodOfANewHeightComesBackFromTheFile)
{
    for (const int command : {ui::CmdSeismicNtc, ui::CmdSeismicEc8}) {
        const bool ntc = command == ui::CmdSeismicNtc;
        SCOPED_TRACE(ntc ? "NTC" : "EC8");
        QString shown, shownAgain;
        float workAgain = 0;
        ui::MainForm form(Options());
        ui::AppState &s = form.state();
        // H 7.00 then 9.50; the period shown is read before the save.
        if (ntc) {
            WhenModal<NtcInputWindow>([&shown](NtcInputWindow &w) {
                ASSERT_TRUE(w.PeriodAuto()->isChecked());
                for (const char *h : {"7", "9.5"}) {
                    w.Box(1)->setText(QString::fromLatin1(h));
                    w.ValidateBox(1);
                }
                shown = w.Box(4)->text();
                WhenModal<hazard::SiteDialog>(ChooseLAquila);
                w.SiteButton()->click();
                w.SaveButton()->click();
            });
        } else {
            WhenModal<Ec8InputWindow>([&shown](Ec8InputWindow &w) {
                ASSERT_TRUE(w.PeriodAuto()->isChecked());
                for (const char *h : {"7", "9.5"}) {
                    w.Box(2)->setText(QString::fromLatin1(h));
                    w.EnterBox(2);
                }
                shown = w.Box(4)->text();
                w.SaveButton()->click();
            });
        }
        form.ExecuteCommand(command);
        const float t1 = s.Seismic.Design.T1;
        EXPECT_NEAR(t1, 0.2706f, 5e-4f); // 0.05 x 9.5^0.75
        EXPECT_EQ(shown.toStdString(), std::string("0") + s.Session.DecimalSeparator + "271");
        dialogs.FileAnswers = {Path(ntc ? "ntc-t1.qvx" : "ec8-t1.qvx")};
        form.ExecuteCommand(ui::CmdSaveAs);

        ui::MainForm reopened(Options());
        dialogs.FileAnswers = {Path(ntc ? "ntc-t1.qvx" : "ec8-t1.qvx")};
        dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
        reopened.ExecuteCommand(ui::CmdOpen);
        const seismic::SeismicState &r = reopened.state().Seismic;
        // The file keeps five decimals of the period.
        EXPECT_NEAR(r.Design.T1, t1, 1e-5f);
        EXPECT_NEAR(ntc ? r.NtcInput.T1 : r.Ec8Input.T1, t1, 1e-5f); // the report's period
        if (ntc) {
            WhenModal<NtcInputWindow>([&](NtcInputWindow &w) {
                shownAgain = w.Box(4)->text();
                workAgain = r.NtcInputWork.T1;
                w.CancelButton()->click();
            });
        } else {
            WhenModal<Ec8InputWindow>([&](Ec8InputWindow &w) {
                shownAgain = w.Box(4)->text();
                workAgain = r.Ec8InputWork.T1;
                w.close();
            });
        }
        reopened.ExecuteCommand(command);
        EXPECT_EQ(shownAgain.toStdString(), shown.toStdString());
        EXPECT_FLOAT_EQ(workAgain, t1);
    }
}

// An old-format project opens the NTC 2008 window at the end of its read;
// the old file's site is not on the current grid: once the user chooses it,
// OK confirms the input as it stands. It builds no hazard curve, and the
// working site record keeps the use class and nominal life the window shows.
TEST_F(SeismicCommands, OldProjectOpensTheNtc2008Window)
{
    const std::string path = Path("old45.qvx");
    std::filesystem::copy_file(std::string(VELTORA_TEST_DIR) + "/project/data/old45.qvx", path);
    ui::MainForm form(Options());
    ui::AppState &s = form.state();
    bool shown = false;
    double cuShown = 0, vnShown = 0;
    WhenModal<NtcInputWindow>([&](NtcInputWindow &w) {
        shown = true;
        EXPECT_EQ(w.Kind(), seismic::NtcWindowKind::Ntc2008);
        EXPECT_EQ(w.SaveButton()->text(), "OK");
        WhenModal<hazard::SiteDialog>(ChooseLAquila);
        w.SiteButton()->click();
        cuShown = s.Seismic.NtcInputWork.Hazard.CU();
        vnShown = s.Seismic.NtcInputWork.Hazard.VN();
        w.SaveButton()->click();
    });
    dialogs.FileAnswers = {path};
    dialogs.Answers = {model::MsgAnswer::No}; // the start-up wall is not saved
    form.ExecuteCommand(ui::CmdOpen);
    EXPECT_TRUE(shown);
    EXPECT_EQ(s.Seismic.NtcActive, -1);
    EXPECT_GT(s.Seismic.Design.Slv.Ag, 0.2f); // the chosen site's, not the old file's
    EXPECT_EQ(s.HazardCurve.HazardCurveCount, -1);
    ASSERT_GT(cuShown, 0.0);
    EXPECT_FALSE(cuShown == 2.0 && vnShown == 100.0); // the case would prove nothing
    EXPECT_EQ(s.Seismic.NtcInputWork.Hazard.CU(), cuShown);
    EXPECT_EQ(s.Seismic.NtcInputWork.Hazard.VN(), vnShown);
    EXPECT_TRUE(Ticked(form, ui::CmdSeismicNtc));
}

} // namespace
