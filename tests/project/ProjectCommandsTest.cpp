// New, Open, Save and Save As around the project file, with scripted dialogs.

#include "ProjectTestSupport.h"

#include "pga/SiteHazardFile.h"
#include "project/ProjectCommands.h"
#include "project/ProjectReader.h"

#include <gtest/gtest.h>

using namespace model;
using namespace project;
using projecttest::TestProject;
namespace fs = std::filesystem;

namespace
{

struct Workspace {
    fs::path Dir;
    TestProject P;
    explicit Workspace(const std::string &name) : Dir(projecttest::TempFolder(name))
    {
        projecttest::BuildSample(P);
        P.Session.UserProfileFolder = Dir.string();
        P.Session.RecentFiles.assign(11, "");
    }
    std::string Path(const std::string &file) const { return (Dir / file).string(); }
};

} // namespace

TEST(ProjectCommands, SaveWithoutAPathAsksAndCancelWritesNothing)
{
    Workspace ws("save-cancel");
    const CommandResult r = SaveProject(ws.P.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Cancelled);
    EXPECT_EQ(r.Title, "Veltora ");
    EXPECT_EQ(ws.P.Dialogs.FileTitles.size(), 1u);
    EXPECT_TRUE(fs::is_empty(ws.Dir));
    EXPECT_EQ(ws.P.Session.RecentFiles[0], "");
}

TEST(ProjectCommands, SaveAsWritesProjectAndSiteFileButNotTheRecentList)
{
    Workspace ws("save-as");
    ws.P.Dialogs.FileAnswers.push_back(ws.Path("wall")); // typed without extension
    const CommandResult r = SaveProjectAs(ws.P.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Done);
    EXPECT_EQ(r.Title, "Veltora wall.qvx");
    EXPECT_EQ(ws.P.Session.CurrentProjectPath, ws.Path("wall.qvx"));
    EXPECT_EQ(projecttest::ReadBytes(ws.Path("wall.qvx")), ws.P.Bytes());
    EXPECT_EQ(fs::file_size(ws.Path("wall.dxa")), pga::SiteHazardFileSize);
    EXPECT_EQ(ws.P.Session.RecentFiles[0], "");
    // Nothing else is left in the folder (no temporary file).
    EXPECT_EQ(std::distance(fs::directory_iterator(ws.Dir), fs::directory_iterator{}), 2);
}

TEST(ProjectCommands, SaveReplacesTheFileAndPutsItAtTheTopOfTheRecentList)
{
    Workspace ws("save");
    const std::string path = ws.Path("wall.qvx");
    projecttest::WriteBytes(path, std::string(100000, 'x')); // an older, longer file
    ws.P.Session.CurrentProjectPath = path;
    const CommandResult r = SaveProject(ws.P.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Done);
    EXPECT_EQ(projecttest::ReadBytes(path), ws.P.Bytes());
    EXPECT_EQ(ws.P.Session.RecentFiles[0], path);
    EXPECT_TRUE(fs::exists(ws.Dir / "qvx.late"));
}

TEST(ProjectCommands, AFailedSaveSaysSoKeepsWhatWasThereAndIsNotRecent)
{
    Workspace ws("save-fails");
    // The chosen name is a folder holding a file: the new project cannot
    // replace it.
    const fs::path target = ws.Dir / "wall.qvx";
    fs::create_directories(target);
    projecttest::WriteBytes(target / "keep.txt", "keep");
    ws.P.Session.CurrentProjectPath = target.string();
    const CommandResult r = SaveProject(ws.P.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Failed);
    ASSERT_EQ(ws.P.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(ws.P.Dialogs.Messages[0].Icon, MsgIcon::Critical);
    EXPECT_NE(ws.P.Dialogs.Messages[0].Text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(projecttest::ReadBytes(target / "keep.txt"), "keep");
    EXPECT_EQ(ws.P.Session.RecentFiles[0], "");
    EXPECT_EQ(std::distance(fs::directory_iterator(ws.Dir), fs::directory_iterator{}), 1);

    // Save As into a folder that does not exist takes the chosen name, so
    // the next Save tries it again instead of overwriting the old file.
    projecttest::WriteBytes(ws.Path("old.qvx"), "the original");
    ws.P.Session.CurrentProjectPath = ws.Path("old.qvx");
    ws.P.Dialogs.FileAnswers.push_back(ws.Path("missing/wall.qvx"));
    EXPECT_EQ(SaveProjectAs(ws.P.State).Outcome, CommandOutcome::Failed);
    EXPECT_EQ(ws.P.Session.CurrentProjectPath, ws.Path("missing/wall.qvx"));
    EXPECT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Failed);
    EXPECT_EQ(projecttest::ReadBytes(ws.Path("old.qvx")), "the original");
}

TEST(ProjectCommands, AFailedSaveLeavesThePreviousFileIntact)
{
    Workspace ws("save-keeps-old");
    // A name of 250 bytes exists, but no temporary file can be made beside
    // it (its name would pass the file system's 255-byte limit), so the
    // save fails before anything touches the old file.
    const std::string path = ws.Path(std::string(246, 'w') + ".qvx");
    projecttest::WriteBytes(path, "the previous project");
    ws.P.Session.CurrentProjectPath = path;
    EXPECT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Failed);
    EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
    EXPECT_EQ(ws.P.Session.RecentFiles[0], "");
    EXPECT_EQ(std::distance(fs::directory_iterator(ws.Dir), fs::directory_iterator{}), 1);
}

TEST(ProjectCommands, AModelTheReaderWouldRefuseIsNotSaved)
{
    // A local-response spectrum longer than the reader accepts would make a
    // file that saves but never opens again: the save is refused instead and
    // the file already there stays as it was.
    Workspace ws("save-beyond-limits");
    const std::string path = ws.Path("wall.qvx");
    projecttest::WriteBytes(path, "the previous project");
    ws.P.Session.CurrentProjectPath = path;
    seismic::SeismicState &s = ws.P.Seismic;
    s.RslSlvReady = 1;
    s.RslSlvPeriods.assign(MaxSpectrumPoints + 1, 0.1f);
    s.RslSlvValues.assign(MaxSpectrumPoints + 1, 0.2f);
    EXPECT_EQ(CountBeyondReadLimits(ContentOf(ws.P.State)), "SLV spectrum points: 20001 > 20000");
    EXPECT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Failed);
    EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
    EXPECT_EQ(ws.P.Session.RecentFiles[0], "");

    s.RslSlvPeriods.resize(MaxSpectrumPoints);
    s.RslSlvValues.resize(MaxSpectrumPoints);
    EXPECT_EQ(CountBeyondReadLimits(ContentOf(ws.P.State)), "");
    ASSERT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Done);
    TestProject reopened;
    EXPECT_EQ(ReadProjectFile(reopened.State, path).Outcome, ReadOutcome::Opened);
}

TEST(ProjectCommands, OpenReadsTheChosenFile)
{
    Workspace ws("open");
    const std::string path = ws.Path("other.qvx");
    projecttest::WriteBytes(path, ws.P.Bytes());
    TestProject fresh;
    fresh.Dialogs.FileAnswers.push_back(path);
    const CommandResult r = OpenProject(fresh.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Done);
    EXPECT_EQ(r.Title, "Veltora other.qvx");
    EXPECT_EQ(fresh.Session.CurrentProjectPath, path);
    EXPECT_EQ(fresh.Wall.PanelCount, 2);
}

TEST(ProjectCommands, OpenCancelledOrFailedChangesNothing)
{
    Workspace ws("open-fails");
    ws.P.Session.CurrentProjectPath = ws.Path("current.qvx");
    const std::string before = ws.P.Bytes();
    EXPECT_EQ(OpenProject(ws.P.State).Outcome, CommandOutcome::Cancelled);

    const std::string bad = ws.Path("bad.qvx");
    projecttest::WriteBytes(bad, "VERSIONE UTILIZZATA\r\n 56 \r\nNORMA UTILIZZATA\r\nNTC18\r\n");
    ws.P.Dialogs.FileAnswers.push_back(bad);
    const CommandResult r = OpenProject(ws.P.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Failed);
    // The current path stays, so a later Save cannot write over the file
    // that failed to open.
    EXPECT_EQ(ws.P.Session.CurrentProjectPath, ws.Path("current.qvx"));
    EXPECT_EQ(r.Title, "Veltora current.qvx");
    EXPECT_EQ(ws.P.Bytes(), before);
}

TEST(ProjectCommands, NewAsksFirstAndNeverDropsAnUnsavedModel)
{
    {
        Workspace ws("new-cancel");
        ws.P.Dialogs.Answers.push_back(MsgAnswer::Cancel);
        EXPECT_EQ(NewProject(ws.P.State).Outcome, CommandOutcome::Cancelled);
        EXPECT_EQ(ws.P.Wall.PanelCount, 2);
    }
    {
        // Yes, but the Save As dialog is cancelled: the model stays.
        Workspace ws("new-save-cancelled");
        ws.P.Dialogs.Answers.push_back(MsgAnswer::Yes);
        EXPECT_EQ(NewProject(ws.P.State).Outcome, CommandOutcome::Cancelled);
        EXPECT_EQ(ws.P.Wall.PanelCount, 2);
        EXPECT_EQ(ws.P.Dialogs.Messages[0].Text, "Do you want to save before exiting?");
    }
    {
        Workspace ws("new-no");
        ws.P.Session.CurrentProjectPath = ws.Path("wall.qvx");
        ws.P.Analysis.AppendMechResult();
        ws.P.Analysis.AnalysisDone = True;
        ws.P.Dialogs.Answers.push_back(MsgAnswer::No);
        const CommandResult r = NewProject(ws.P.State);
        EXPECT_EQ(r.Outcome, CommandOutcome::Done);
        EXPECT_EQ(r.Title, "Veltora ");
        EXPECT_EQ(ws.P.Wall.PanelCount, 0);
        EXPECT_EQ(ws.P.Wall.RoofKind, 0);
        EXPECT_EQ(ws.P.Seismic.NtcActive, False);
        EXPECT_EQ(ws.P.Session.CurrentProjectPath, "");
        EXPECT_EQ(ws.P.Analysis.MechCount, 0);
        EXPECT_EQ(ws.P.Analysis.AnalysisDone, False);
        EXPECT_FALSE(fs::exists(ws.Path("wall.qvx")));
    }
}
