// The File and analysis commands of the main window on real project files:
// New, Save As, Open, the analysis with its progress window, Save of an
// analysed project and its re-analysis when reopened, the exit question.

#include "ui/gui/MainForm.h"

#include "analysis/gui/DialogProcess.h"
#include "hazard/HazardLibrary.h"
#include "hazard/SiteFields.h"
#include "model/RecentFiles.h"
#include "pga/HazardCurve.h"
#include "seismic/SeismicSync.h"
#include "seismic/gui/NtcInputWindow.h"
#include "support/MainFormPicture.h"
#include "support/ModalWindows.h"
#include "support/SeismicInput.h"
#include "support/TestPictures.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/GridDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

std::string FileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ProjectWorkflow : ::testing::Test {
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;

    ui::MainFormOptions Options(const QString &language = QStringLiteral("ITA"))
    {
        ui::MainFormOptions o;
        o.ShowSplash = false;
        o.ShowProgress = true;
        o.SettingsFile = dir.filePath("settings.ini");
        o.ConfigFolder = dir.filePath("config");
        o.ProgramFolder = QStringLiteral(VELTORA_BIN_DIR);
        o.Dialogs = &dialogs;
        o.OpenUrl = [](const QUrl &) { return true; };
        QSettings ini(o.SettingsFile, QSettings::IniFormat);
        ini.setValue("LANG_USING/Message", language);
        return o;
    }

    std::string Path(const char *name) const { return dir.filePath(name).toStdString(); }

    std::vector<std::string> RecentList() const
    {
        std::vector<std::string> recent;
        model::ReadRecentFiles(model::RecentListPath(dir.filePath("config").toStdString()), recent);
        return recent;
    }

    static void ConfirmSeismicInput(ui::AppState &s) { testsupport::ConfirmSeismicInput(s); }

    // Runs an Open or recent-file command on a window whose wall is not to
    // be saved: No to the question that comes before the read. The messages
    // shown after the question are left in dialogs.Messages.
    void OpenWithoutSaving(ui::MainForm &form, int command = ui::CmdOpen)
    {
        dialogs.Messages.clear();
        dialogs.Answers = {model::MsgAnswer::No};
        form.ExecuteCommand(command);
        ASSERT_FALSE(dialogs.Messages.empty());
        EXPECT_EQ(dialogs.Messages[0].Buttons, model::MsgButtons::YesNoCancel);
        dialogs.Messages.erase(dialogs.Messages.begin());
    }

    static analysis::DialogProcess *VisibleProgress()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<analysis::DialogProcess *>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
    static void CloseProgress()
    {
        if (analysis::DialogProcess *p = VisibleProgress())
            p->close();
        QApplication::processEvents();
    }
};

TEST_F(ProjectWorkflow, NewSaveAsOpenAnalyseSaveAndReopen)
{
    const std::string path = Path("casa rossa.qvx");
    ui::MainForm form(Options());
    form.show();
    ui::AppState &s = form.state();

    // New on the start-up wall, without saving it: an empty model.
    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdNew);
    ASSERT_EQ(s.Wall.PanelCount, 0);
    EXPECT_EQ(form.windowTitle(), "Veltora ");
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(s.Wall.PanelCount, 1);
    s.Wall.StoreyPanels[0].Height = 3.4f; // m, an edit that must survive the file

    // Save As into the temporary folder; the recent list is not touched.
    dialogs.Messages.clear();
    dialogs.FileAnswers = {path};
    form.ExecuteCommand(ui::CmdSaveAsTool);
    EXPECT_TRUE(dialogs.Messages.empty());
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(form.windowTitle(), "Veltora casa rossa.qvx");
    EXPECT_EQ(s.Session.CurrentProjectPath, path);
    EXPECT_TRUE(RecentList().empty() || RecentList()[0].empty());

    // Empty the model again, then open the file: the wall comes back, the
    // selector lists it and stands on "Nessuna Parete".
    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdNewTool);
    ASSERT_EQ(s.Wall.PanelCount, 0);
    dialogs.FileAnswers = {path};
    form.ExecuteCommand(ui::CmdOpenTool);
    ASSERT_EQ(s.Wall.PanelCount, 1);
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[0].Height, 3.4f);
    EXPECT_EQ(form.windowTitle(), "Veltora casa rossa.qvx");
    EXPECT_EQ(s.Session.CurrentProjectPath, path);
    QComboBox *selector = form.commandBar()->PanelSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->count(), 2);
    EXPECT_EQ(selector->currentIndex(), 0);
    EXPECT_EQ(form.LevelEntry(), 1);
    // Every read leaves the selector on "Nessuna Parete", whatever was
    // selected before.
    form.SetLevelEntry(2);
    dialogs.FileAnswers = {path};
    OpenWithoutSaving(form);
    EXPECT_EQ(form.LevelEntry(), 1);
    EXPECT_EQ(selector->currentIndex(), 0);

    // No confirmed seismic input: the pre-processing refuses, says why and
    // runs nothing.
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text.rfind("Parametri Sismici Assenti", 0), 0u)
        << dialogs.Messages[0].Text;
    EXPECT_EQ(s.Analysis.PreprocessOk, 0);
    EXPECT_EQ(s.Analysis.AnalysisDone, 0);
    EXPECT_EQ(s.Analysis.MechCount, 0);
    EXPECT_EQ(VisibleProgress(), nullptr);

    // With the seismic input confirmed the analysis runs to its mechanisms
    // and the progress window ends with its completion line.
    ConfirmSeismicInput(s);
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    EXPECT_EQ(s.Analysis.PreprocessOk, -1);
    EXPECT_EQ(s.Analysis.AnalysisDone, -1);
    ASSERT_GT(s.Analysis.MechCount, 0);
    analysis::DialogProcess *progress = VisibleProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->LastLine().toStdString(), s.Texts.ProgressTexts.at(3));
    EXPECT_TRUE(form.commandBar()->FindControl(ui::CmdRunOptimised)->isEnabled());
    const int mechanisms = s.Analysis.MechCount;
    const float firstAlpha = s.Analysis.MechResults[0].Alpha0;
    const std::vector<float> curveTr = s.HazardCurve.HazardCurveTr;
    ASSERT_GT(s.HazardCurve.HazardCurveCount, 0);
    CloseProgress();

    // Save writes the analysed project to its file, with the site companion
    // file beside it, and heads the recent list.
    form.ExecuteCommand(ui::CmdSave);
    EXPECT_NE(FileText(path).find("Check Analisi\r\n1\r\n"), std::string::npos);
    EXPECT_EQ(FileText(Path("casa rossa.dxa")).size(), 3796u);
    ASSERT_FALSE(RecentList().empty());
    EXPECT_EQ(RecentList()[0], path);

    // Reopened in a new session, the project is analysed again on reading
    // and its site hazard curve is rebuilt from the confirmed site.
    ui::MainForm second(Options());
    second.show();
    ui::AppState &t = second.state();
    ASSERT_EQ(t.HazardCurve.HazardCurveCount, -1);
    OpenWithoutSaving(second, ui::CmdRecentFirst);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    EXPECT_EQ(second.windowTitle(), "Veltora casa rossa.qvx");
    EXPECT_EQ(t.Seismic.NtcActive, -1);
    EXPECT_EQ(t.Analysis.AnalysisDone, -1);
    ASSERT_EQ(t.Analysis.MechCount, mechanisms);
    EXPECT_EQ(t.Analysis.MechResults[0].Alpha0, firstAlpha);
    EXPECT_EQ(t.HazardCurve.HazardCurveTr, curveTr);
    EXPECT_NE(VisibleProgress(), nullptr);
    EXPECT_EQ(second.LevelEntry(), 1);
    EXPECT_TRUE(second.commandBar()->FindControl(ui::CmdSeismicNtc)->isChecked());
    CloseProgress();
}

// Names the project file cannot hold are asked about in a real message box
// that keeps its text on a 1024 x 768 screen, in both languages; No writes
// nothing.
TEST_F(ProjectWorkflow, SaveAsksBeforeNamesLoseTheirCharacters)
{
    const std::string path = Path("nomi.qvx");
    std::ofstream(path, std::ios::binary) << "the previous project";
    for (const char *language : {"ITA", "ENG"}) {
        SCOPED_TRACE(language);
        ui::MainFormOptions o = Options(QString::fromLatin1(language));
        o.Dialogs = nullptr; // the program's own Qt message boxes
        ui::MainForm form(o);
        form.show();
        ui::AppState &s = form.state();
        s.Archives.OpeningArchive[0].Name = "Finestra Ω";
        s.Archives.SlabArchive[0].Name = "Solaio 中文 🧱";
        s.Session.CurrentProjectPath = path;
        s.Session.CurrentProjectStamp = model::StampOfFile(path);
        bool asked = false;
        testsupport::WhenModal<QMessageBox>([&](QMessageBox &box) {
            asked = true;
            EXPECT_NE(box.text().indexOf(QStringLiteral("\"Finestra Ω\" (Ω)")), -1);
            EXPECT_LE(box.width(), 1024);
            EXPECT_LE(box.height(), 768);
            box.grab().save(
                QString::fromStdString(testsupport::PicturePath("veltora-unstorable-names-%1.png"))
                    .arg(QString::fromLatin1(language)));
            box.button(QMessageBox::No)->click();
        });
        form.ExecuteCommand(ui::CmdSave);
        EXPECT_TRUE(asked);
        EXPECT_EQ(FileText(path), "the previous project");
    }
}

TEST_F(ProjectWorkflow, StartupWallIsAnalysedOnceTheSeismicInputIsConfirmed)
{
    ui::MainForm form(Options("ENG"));
    ui::AppState &s = form.state();
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Parametri Sismici Assenti. Definire prima Zona Sismica");
    EXPECT_EQ(VisibleProgress(), nullptr);

    ConfirmSeismicInput(s);
    // The start-up storey is held at its top by a ring beam: it cannot
    // overturn, it bends vertically between its base and the ring beam.
    ASSERT_NE(s.Wall.StoreyPanels[0].RingBeam, 0);
    form.ExecuteCommand(ui::CmdRunAnalysis);
    EXPECT_EQ(s.Analysis.AnalysisDone, -1);
    ASSERT_EQ(s.Analysis.MechCount, 1);
    EXPECT_EQ(s.Analysis.MechResults[0].Kind, analysis::MechVerticalBendingSingle);
    EXPECT_GT(s.Analysis.MechResults[0].Alpha0, 0.0f);
    EXPECT_GT(s.Analysis.MechResults[0].AgCapacityLinear, 0.0f);
    ASSERT_NE(VisibleProgress(), nullptr);
    EXPECT_EQ(VisibleProgress()->LastLine().toStdString(), s.Texts.ProgressTexts.at(3));
    EXPECT_EQ(VisibleProgress()->windowTitle().toStdString(), s.Texts.ProgressTexts.at(0));

    // Without it the storey overturns: one mechanism, in English.
    s.Wall.StoreyPanels[0].RingBeam = 0;
    form.ExecuteCommand(ui::CmdRunAnalysis);
    for (const auto &m : dialogs.Messages)
        if (&m != &dialogs.Messages[0])
            ADD_FAILURE() << m.Title << ": " << m.Text;
    ASSERT_EQ(s.Analysis.MechCount, 1);
    EXPECT_EQ(s.Analysis.MechResults[0].Kind, analysis::MechOverturningSingle);
    EXPECT_GT(s.Analysis.MechResults[0].Alpha0, 0.0f);
    ASSERT_NE(VisibleProgress(), nullptr);
    EXPECT_EQ(VisibleProgress()->LastLine().toStdString(), s.Texts.ProgressTexts.at(3));
    CloseProgress();
}

// Project files of every format generation open through the File menu: the
// caption names the file, the selector lists the storeys (and the gable) and
// stands on its first entry, the ticks follow the file's code edition.
TEST_F(ProjectWorkflow, StoredProjectsOpenFromTheFileMenu)
{
    for (const char *name : {"old45.qvx", "v46.qvx", "v48.qvx", "v55.qvx", "v56.qvx"}) {
        SCOPED_TRACE(name);
        const std::string source = std::string(VELTORA_TEST_DIR) + "/project/data/" + name;
        const std::string path = Path(name);
        std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
        ui::MainForm form(Options());
        ui::AppState &s = form.state();
        form.SetLevelEntry(2);
        dialogs.FileAnswers = {path};
        // An old-format file ends its read in the NTC 2008 input window.
        const bool old = std::string(name) == "old45.qvx";
        if (old)
            testsupport::WhenModal<seismic::NtcInputWindow>(
                [](seismic::NtcInputWindow &w) { w.SaveButton()->click(); });
        OpenWithoutSaving(form);
        for (const auto &m : dialogs.Messages)
            EXPECT_NE(m.Icon, model::MsgIcon::Critical) << m.Text;
        EXPECT_EQ(form.windowTitle().toStdString(), std::string("Veltora ") + name);
        EXPECT_EQ(s.Session.CurrentProjectPath, path);
        ASSERT_GT(s.Wall.PanelCount, 0);
        const int levels = s.Wall.PanelCount + (s.Wall.RoofKind == 2 ? 1 : 0);
        EXPECT_EQ(form.commandBar()->PanelSelector()->count(), levels + 1);
        EXPECT_EQ(form.LevelEntry(), 1);
        const QAction *ntc08 = form.commandBar()->FindControl(ui::CmdNtc2008);
        const QAction *ntc18 = form.commandBar()->FindControl(ui::CmdNtc2018);
        EXPECT_EQ(ntc08->isChecked(), s.Session.CodeEdition == "NTC08");
        EXPECT_EQ(ntc18->isChecked(), s.Session.CodeEdition == "NTC18");
        EXPECT_EQ(form.commandBar()->FindControl(ui::CmdSeismicNtc)->isChecked(),
                  s.Seismic.NtcActive == -1);
        // A file that records a completed analysis was analysed again.
        if (FileText(path).find("Check Analisi\r\n1\r\n") != std::string::npos) {
            EXPECT_EQ(s.Analysis.AnalysisDone, -1);
        }
        // The site hazard curve of a confirmed input is rebuilt on reading;
        // the old-format file's site is not on the grid: it gets its curve
        // once a site is chosen in its NTC 2008 window (SeismicCommandsTest).
        if (s.Seismic.NtcActive == -1 && !old) {
            EXPECT_GT(s.HazardCurve.HazardCurveCount, 0);
        }
        CloseProgress();
    }
}

TEST_F(ProjectWorkflow, FailedOpenChangesNothing)
{
    const std::string bad = Path("rotto.qvx");
    std::ofstream(bad, std::ios::binary) << "non e' un progetto\r\n";
    ui::MainForm form(Options());
    ui::AppState &s = form.state();
    s.Session.CurrentProjectPath = Path("casa.qvx");
    form.setWindowTitle("Veltora casa.qvx");
    form.SetLevelEntry(2);
    dialogs.FileAnswers = {bad};
    OpenWithoutSaving(form);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_EQ(form.windowTitle(), "Veltora casa.qvx");
    EXPECT_EQ(s.Session.CurrentProjectPath, Path("casa.qvx"));
    EXPECT_EQ(s.Wall.PanelCount, 1);
    EXPECT_EQ(form.LevelEntry(), 2);
}

// File > Open and a recent file ask, as New does, before the file read
// replaces a wall with storey panels: Cancel keeps everything, Yes saves
// first (here under a new name, which the title keeps when the file chosen
// then cannot be read), No reads without saving.
TEST_F(ProjectWorkflow, OpenAsksBeforeItReplacesTheWall)
{
    const std::string other = Path("altra.qvx");
    {
        ui::MainForm form(Options());
        dialogs.FileAnswers = {other};
        form.ExecuteCommand(ui::CmdSaveAs);
        ASSERT_TRUE(std::filesystem::exists(other));
    }
    const std::string bad = Path("rotto.qvx");
    std::ofstream(bad, std::ios::binary) << "non e' un progetto\r\n";
    ui::MainForm form(Options());
    ui::AppState &s = form.state();
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(s.Wall.PanelCount, 2);

    // Cancel: nothing is read or written.
    dialogs.Messages.clear();
    dialogs.FileAnswers = {other};
    dialogs.Answers = {model::MsgAnswer::Cancel};
    form.ExecuteCommand(ui::CmdOpen);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Vuoi salvare il progetto prima di aprirne un altro?");
    EXPECT_EQ(dialogs.Messages[0].Title, "Apri progetto");
    EXPECT_EQ(dialogs.Messages[0].Buttons, model::MsgButtons::YesNoCancel);
    EXPECT_EQ(s.Wall.PanelCount, 2);
    EXPECT_EQ(s.Session.CurrentProjectPath, "");
    EXPECT_EQ(form.windowTitle(), "Veltora ");

    // Yes: the wall is saved as "casa.qvx"; the file chosen cannot be read,
    // so the saved wall stays, under its new name.
    const std::string saved = Path("casa.qvx");
    dialogs.Messages.clear();
    dialogs.FileAnswers = {bad, saved};
    dialogs.Answers = {model::MsgAnswer::Yes};
    form.ExecuteCommand(ui::CmdOpen);
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(s.Wall.PanelCount, 2);
    EXPECT_EQ(s.Session.CurrentProjectPath, saved);
    EXPECT_EQ(form.windowTitle(), "Veltora casa.qvx");
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[1].Icon, model::MsgIcon::Critical);

    // The saved wall heads the recent list: a recent file asks too.
    s.Wall.StoreyPanels[0].Height = 4.5f;
    dialogs.Messages.clear();
    dialogs.Answers = {model::MsgAnswer::Cancel};
    form.ExecuteCommand(ui::CmdRecentFirst);
    EXPECT_EQ(s.Wall.StoreyPanels[0].Height, 4.5f);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Apri progetto");
    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdRecentFirst);
    EXPECT_NE(s.Wall.StoreyPanels[0].Height, 4.5f);
    EXPECT_EQ(s.Wall.PanelCount, 2);

    // No: the other project is read and nothing is written.
    const auto written = std::filesystem::last_write_time(saved);
    dialogs.FileAnswers = {other};
    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdOpenTool);
    EXPECT_EQ(s.Wall.PanelCount, 1);
    EXPECT_EQ(form.windowTitle(), "Veltora altra.qvx");
    EXPECT_EQ(std::filesystem::last_write_time(saved), written);
}

// A recent file asks Open's own question in the program's message box, in
// both languages: the box keeps its text on a 1024 x 768 screen, and Cancel
// reads nothing.
TEST_F(ProjectWorkflow, OpenAsksItsOwnQuestionInBothLanguages)
{
    const std::string other = Path("altra.qvx");
    {
        ui::MainForm form(Options());
        dialogs.FileAnswers = {other};
        form.ExecuteCommand(ui::CmdSaveAs);
        ASSERT_TRUE(std::filesystem::exists(other));
    }
    std::vector<std::string> recent;
    model::AddRecentFile(model::RecentListPath(dir.filePath("config").toStdString()), other,
                         recent);
    const struct {
        const char *Language, *Title, *Text;
    } cases[] = {
        {"ITA", "Apri progetto", "Vuoi salvare il progetto prima di aprirne un altro?"},
        {"ENG", "Open project", "Do you want to save the project before opening another one?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Language);
        ui::MainFormOptions o = Options(QString::fromLatin1(c.Language));
        o.Dialogs = nullptr; // the program's own Qt message boxes
        ui::MainForm form(o);
        form.show();
        ui::AppState &s = form.state();
        s.Wall.StoreyPanels[0].Height = 4.5f;
        bool asked = false;
        testsupport::WhenModal<QMessageBox>([&](QMessageBox &box) {
            asked = true;
            EXPECT_EQ(box.windowTitle().toStdString(), c.Title);
            EXPECT_EQ(box.text().toStdString(), c.Text);
            EXPECT_LE(box.width(), 1024);
            EXPECT_LE(box.height(), 768);
            box.grab().save(QString::fromStdString(testsupport::PicturePath(
                std::string("veltora-open-question-") + c.Language + ".png")));
            box.button(QMessageBox::Cancel)->click();
        });
        form.ExecuteCommand(ui::CmdRecentFirst);
        EXPECT_TRUE(asked);
        EXPECT_EQ(s.Wall.StoreyPanels[0].Height, 4.5f);
        EXPECT_EQ(s.Session.CurrentProjectPath, "");
    }
}

TEST_F(ProjectWorkflow, NewForgetsTheSiteHazardCurve)
{
    ui::MainForm form(Options());
    ConfirmSeismicInput(form.state());
    ASSERT_GT(form.state().HazardCurve.HazardCurveCount, 0);
    dialogs.Answers = {model::MsgAnswer::No};
    form.ExecuteCommand(ui::CmdNew);
    EXPECT_EQ(form.state().Seismic.NtcActive, 0);
    EXPECT_EQ(form.state().HazardCurve.HazardCurveCount, -1);
    EXPECT_TRUE(form.state().HazardCurve.HazardCurveTr.empty());
}

TEST_F(ProjectWorkflow, ExitQuestionOnAModifiedProject)
{
    const std::string path = Path("torre.qvx");
    ui::MainForm form(Options("ENG"));
    form.show();
    dialogs.FileAnswers = {path};
    form.ExecuteCommand(ui::CmdSaveAs);
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string saved = FileText(path);
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(form.state().Wall.PanelCount, 2);

    // Cancel: the window and the modified model stay.
    dialogs.Messages.clear();
    dialogs.Answers = {model::MsgAnswer::Cancel};
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Exit from Veltora");
    EXPECT_EQ(dialogs.Messages[0].Text, "Do you want to save before exiting?");
    EXPECT_EQ(FileText(path), saved);

    // Yes: the modified model goes to its file, without a dialog, and the
    // window closes.
    dialogs.Answers = {model::MsgAnswer::Yes};
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(dialogs.FileTitles.size() == 1u); // only the Save As above
    EXPECT_NE(FileText(path), saved);
    ui::MainFormOptions o = Options("ENG");
    o.CommandLine = QString::fromStdString(path);
    ui::MainForm reopened(o);
    EXPECT_EQ(reopened.state().Wall.PanelCount, 2);
    EXPECT_EQ(reopened.commandBar()->PanelSelector()->count(), 3);
}

TEST_F(ProjectWorkflow, YesToTheExitQuestionWithAFailedSaveKeepsTheProgramOpen)
{
    ui::MainForm form(Options());
    form.show();
    form.state().Session.CurrentProjectPath = Path("manca/casa.qvx"); // folder gone
    form.setWindowTitle("Veltora casa.qvx");
    dialogs.Messages.clear();
    dialogs.Answers = {model::MsgAnswer::Yes};
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[1].Icon, model::MsgIcon::Critical);
    EXPECT_EQ(form.windowTitle(), "Veltora casa.qvx");
    EXPECT_TRUE(dialogs.FileTitles.empty());
    // No: the program closes without writing.
    dialogs.Answers = {model::MsgAnswer::No};
    EXPECT_TRUE(form.close());
}

TEST_F(ProjectWorkflow, MissingHazardDataIsToldOnceAndTheProgramStarts)
{
    QTemporaryDir program;
    std::filesystem::create_directories(program.filePath("Data").toStdString());
    std::filesystem::copy(VELTORA_BIN_DIR "/Data/recordQVX",
                          program.filePath("Data/recordQVX").toStdString(),
                          std::filesystem::copy_options::recursive);
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainFormOptions o = Options(QString::fromLatin1(language));
        o.ProgramFolder = program.path();
        dialogs.Messages.clear();
        ui::MainForm form(o);
        ASSERT_EQ(dialogs.Messages.size(), 1u) << language;
        EXPECT_EQ(dialogs.Messages[0].Text,
                  hazard::StatusMessage(hazard::HazardStatus::GridNotInstalled,
                                        std::string(language) == "ENG"));
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
        EXPECT_EQ(form.state().Wall.PanelCount, 1);
        EXPECT_FALSE(hazard::InstalledLibrary().Installed());
    }
    // With the data beside the program nothing is said and the grid is in.
    dialogs.Messages.clear();
    ui::MainForm form(Options());
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(hazard::InstalledLibrary().Installed());
}

// A wall built from the start-up model with the editor alone (three storeys,
// a typed window, ties, a side wall and a gable), analysed, saved, reopened
// and analysed again on reading with the same results.
TEST_F(ProjectWorkflow, AWallBuiltWithTheEditorAloneIsAnalysedAlikeAfterReopening)
{
    using griddriver::Choose;
    using griddriver::Type;
    const std::string path = Path("editor.qvx");
    ui::MainForm form(Options());
    form.show();
    ui::AppState &s = form.state();
    ASSERT_EQ(s.Wall.PanelCount, 1);
    form.ExecuteCommand(ui::CmdAddWall);
    form.ExecuteCommand(ui::CmdAddWall);
    ASSERT_EQ(s.Wall.PanelCount, 3);
    dialogs.Messages.clear();

    // A 3.5 m ground storey lifts the two above it.
    Choose(form, 2);
    Type(form.panelGrid(), 1041, QStringLiteral("3.5"));
    const float h1 = s.Wall.StoreyPanels[1].Height;
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[1].BaseZ, 3.5f);
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[2].BaseZ, 3.5f + h1);

    // A window typed on the second storey, right of its door (3.5 to 4.7 m).
    Choose(form, 3);
    const int openings = s.Wall.StoreyPanels[1].OpeningCount;
    form.ExecuteCommand(ui::CmdEditOpenings);
    form.ExecuteCommand(ui::CmdAddElement);
    Type(form.panelGrid(), 3000 + openings, QStringLiteral("5.75"));
    Type(form.panelGrid(), 2300 + openings, QStringLiteral("5"));
    Type(form.panelGrid(), 3200 + openings, QStringLiteral("0.6"));
    Type(form.panelGrid(), 3100 + openings, QStringLiteral("1.2"));
    form.closeButton()->click();
    ASSERT_EQ(s.Wall.StoreyPanels[1].OpeningCount, openings + 1);

    // Two ties at the top storey (its ring beam, if any, is given up).
    Choose(form, 4);
    dialogs.Answers = {model::MsgAnswer::Yes};
    form.ExecuteCommand(ui::CmdEditTies);
    form.ExecuteCommand(ui::CmdAddElement);
    form.ExecuteCommand(ui::CmdAddElement);
    // Both beside the openings, the second moved first out of the one it
    // was placed in.
    const int firstNew = s.Wall.PanelWorkingCopy.front().TieCount - 2;
    Type(form.panelGrid(), 2400 + firstNew + 1, QStringLiteral("5.5"));
    Type(form.panelGrid(), 2400 + firstNew, QStringLiteral("5"));
    Type(form.panelGrid(), 2500 + firstNew, QStringLiteral("1.6"));
    Type(form.panelGrid(), 2500 + firstNew + 1, QStringLiteral("1.6"));
    form.ExecuteCommand(ui::CmdEditTies);
    const int ties = s.Wall.StoreyPanels[2].TieCount;
    ASSERT_GE(ties, 2);

    // A side wall bonded into the ground storey at 2 m.
    Choose(form, 2);
    form.ExecuteCommand(ui::CmdEditSideWalls);
    const int sideWalls = s.Wall.StoreyPanels[0].SideWallCount;
    form.ExecuteCommand(ui::CmdAddElement);
    Type(form.sideWallGrid(), 4000 + sideWalls, QStringLiteral("2"));
    form.closeButton()->click();
    ASSERT_EQ(s.Wall.StoreyPanels[0].SideWallCount, sideWalls + 1);

    // A gable 2 m high with its ridge in the middle.
    Type(form.roofGrid(), 2600, QStringLiteral("2"));
    Type(form.roofGrid(), 2610, QStringLiteral("2"));
    Type(form.roofGrid(), 2609, QStringLiteral("2.5"));
    EXPECT_EQ(s.Wall.RoofKind, 2);
    for (const auto &m : dialogs.Messages)
        if (m.Icon == model::MsgIcon::Warning)
            ADD_FAILURE() << m.Text;

    ConfirmSeismicInput(s);
    dialogs.Messages.clear();
    form.ExecuteCommand(ui::CmdRunAnalysis);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    ASSERT_EQ(s.Analysis.AnalysisDone, -1);
    ASSERT_GT(s.Analysis.MechCount, 0);
    const std::vector<analysis::MechResult> results(
        s.Analysis.MechResults.begin(), s.Analysis.MechResults.begin() + s.Analysis.MechCount);
    CloseProgress();
    dialogs.FileAnswers = {path};
    form.ExecuteCommand(ui::CmdSaveAs);
    ASSERT_TRUE(std::filesystem::exists(path));

    ui::MainForm second(Options());
    second.show();
    ui::AppState &t = second.state();
    dialogs.FileAnswers = {path};
    OpenWithoutSaving(second);
    for (const auto &m : dialogs.Messages)
        ADD_FAILURE() << m.Title << ": " << m.Text;
    ASSERT_EQ(t.Wall.PanelCount, 3);
    EXPECT_EQ(t.Wall.RoofKind, 2);
    EXPECT_FLOAT_EQ(t.Wall.GablePanel.Height, 2.0f);
    EXPECT_EQ(t.Wall.StoreyPanels[1].OpeningCount, openings + 1);
    const model::OpeningRecord &window = t.Wall.StoreyPanels[1].Openings[openings];
    EXPECT_FLOAT_EQ(window.X, 5.0f);
    EXPECT_FLOAT_EQ(window.SillHeight, 1.2f);
    EXPECT_EQ(window.Name, "Apertura da Utente ");
    EXPECT_EQ(t.Wall.StoreyPanels[2].TieCount, ties);
    EXPECT_EQ(t.Wall.StoreyPanels[0].SideWallCount, sideWalls + 1);
    ASSERT_EQ(t.Analysis.AnalysisDone, -1);
    ASSERT_EQ(t.Analysis.MechCount, static_cast<int>(results.size()));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(t.Analysis.MechResults[i].Name, results[i].Name) << i;
        EXPECT_EQ(t.Analysis.MechResults[i].Alpha0, results[i].Alpha0) << i;
        // The first analysis ran on the inputs as the file holds them.
        EXPECT_EQ(t.Analysis.MechResults[i].AgCapacityLinear, results[i].AgCapacityLinear) << i;
    }
    CloseProgress();
}

// Pictures of the window on an opened, analysed project, in both languages,
// and of the progress window, for a person to look at.
TEST_F(ProjectWorkflow, ScreenshotsOfAnOpenedProject)
{
    const std::string path = Path("palazzo.qvx");
    {
        ui::MainForm form(Options());
        form.ExecuteCommand(ui::CmdAddWall);
        ConfirmSeismicInput(form.state());
        for (model::StoreyPanel &p : form.state().Wall.StoreyPanels)
            p.RingBeam = 0; // free tops: every storey can overturn
        form.ExecuteCommand(ui::CmdRunAnalysis);
        ASSERT_GT(form.state().Analysis.MechCount, 0);
        CloseProgress();
        dialogs.FileAnswers = {path};
        form.ExecuteCommand(ui::CmdSaveAs);
    }
    for (const char *language : {"ITA", "ENG"}) {
        ui::MainForm form(Options(QString::fromLatin1(language)));
        form.show();
        dialogs.FileAnswers = {path};
        OpenWithoutSaving(form);
        ASSERT_EQ(form.state().Analysis.AnalysisDone, -1);
        ASSERT_GT(form.state().Analysis.MechCount, 0);
        form.SetLevelEntry(2);
        QApplication::processEvents();
        const QFontInfo font(form.menuBar()->font());
        EXPECT_FALSE(font.family().isEmpty());
        const QImage shot = testsupport::MainFormPicture(form);
        EXPECT_GT(testsupport::DrawnViewPixels(form, shot), 500);
        shot.save(QString::fromStdString(testsupport::PicturePath("veltora-project-%1.png"))
                      .arg(QString::fromLatin1(language)));
        if (analysis::DialogProcess *p = VisibleProgress()) {
            QApplication::processEvents();
            EXPECT_FALSE(QFontInfo(p->Log()->font()).family().isEmpty());
            p->grab().save(
                QString::fromStdString(testsupport::PicturePath("veltora-progress-%1.png"))
                    .arg(QString::fromLatin1(language)));
        } else {
            ADD_FAILURE() << "no progress window after reopening an analysed project";
        }
        CloseProgress();
    }
}

} // namespace
