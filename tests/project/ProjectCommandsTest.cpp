// New, Open, Save and Save As around the project file, with scripted dialogs.

#include "ProjectTestSupport.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"
#include "support/WriteFault.h"

#include "model/FileReplace.h"
#include "pga/SiteHazardFile.h"
#include "project/ProjectCommands.h"
#include "project/ProjectReader.h"
#include "texts/FileTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <thread>

using namespace model;
using namespace project;
using projecttest::TestProject;
namespace fs = std::filesystem;

namespace
{

struct Workspace {
    testsupport::TestFolder Folder;
    fs::path Dir;
    TestProject P;
    explicit Workspace(const std::string &name)
        : Folder("veltora-project-" + name + "-"), Dir(Folder.Path())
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
    ws.P.Dialogs.Answers.push_back(MsgAnswer::No); // not saved first
    const CommandResult r = OpenProject(ws.P.State);
    EXPECT_EQ(r.Outcome, CommandOutcome::Failed);
    // The current path stays, so a later Save cannot write over the file
    // that failed to open.
    EXPECT_EQ(ws.P.Session.CurrentProjectPath, ws.Path("current.qvx"));
    EXPECT_EQ(r.Title, "Veltora current.qvx");
    EXPECT_EQ(ws.P.Bytes(), before);
}

// Open replaces the model only after the question New asks, once a file is
// chosen: Yes saves first, No goes on, Cancel (or a save that did not happen)
// reads nothing and keeps the model, its path and its file as they were. A
// model without storey panels, or an Open cancelled in its dialog, asks
// nothing.
TEST(ProjectCommands, OpenAsksFirstAndNeverDropsAnUnsavedModel)
{
    using A = MsgAnswer;
    using O = CommandOutcome;
    const struct {
        const char *Name;
        bool Panels;        // the model in memory has storey panels
        bool Saved;         // it belongs to a file ("wall.qvx")
        bool Chosen;        // a file is chosen in the Open dialog
        A Answer;           // to the question, when it is asked
        const char *SaveAs; // the name given to Save As, "" to cancel it
        O Outcome;
        bool Asked, WallWritten, OtherRead;
    } cases[] = {
        {"cancel", true, true, true, A::Cancel, "", O::Cancelled, true, false, false},
        {"no", true, true, true, A::No, "", O::Done, true, false, true},
        {"yes", true, true, true, A::Yes, "", O::Done, true, true, true},
        {"yes, unsaved, Save As cancelled", true, false, true, A::Yes, "", O::Cancelled, true,
         false, false},
        {"yes, unsaved, saved as", true, false, true, A::Yes, "wall.qvx", O::Done, true, true,
         true},
        {"no storey panels", false, true, true, A::Cancel, "", O::Done, false, false, true},
        {"dialog cancelled", true, true, false, A::Cancel, "", O::Cancelled, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Workspace ws("open-asks");
        TestProject other;
        other.Wall.PanelCount = 1;
        other.Wall.StoreyPanels.assign(2, StoreyPanel{});
        other.Wall.StoreyPanels[0].Height = 7.25f;
        other.Wall.StoreyPanels[0].Width = 4.0f;
        other.Wall.StoreyPanels[0].Thickness = 0.5f;
        const std::string otherPath = ws.Path("other.qvx");
        projecttest::WriteBytes(otherPath, other.Bytes());
        const std::string wallPath = ws.Path("wall.qvx");
        if (!c.Panels) {
            ws.P.Wall.PanelCount = 0;
            ws.P.Wall.StoreyPanels.assign(1, StoreyPanel{});
        }
        if (c.Saved) {
            projecttest::WriteBytes(wallPath, "the previous project");
            ws.P.Session.CurrentProjectPath = wallPath;
            ws.P.Session.CurrentProjectStamp = StampOfFile(wallPath);
        }
        const std::string model = ws.P.Bytes();
        if (c.Chosen)
            ws.P.Dialogs.FileAnswers.push_back(otherPath);
        if (*c.SaveAs != '\0')
            ws.P.Dialogs.FileAnswers.push_back(ws.Path(c.SaveAs));
        ws.P.Dialogs.Answers = {c.Answer};

        const CommandResult r = OpenProject(ws.P.State);
        EXPECT_EQ(r.Outcome, c.Outcome);
        const bool asked = !ws.P.Dialogs.Messages.empty() &&
                           ws.P.Dialogs.Messages[0].Buttons == MsgButtons::YesNoCancel;
        EXPECT_EQ(asked, c.Asked);
        // Open's own question: the user is not leaving the program.
        if (asked) {
            EXPECT_EQ(ws.P.Dialogs.Messages[0].Title, "Open project");
            EXPECT_EQ(ws.P.Dialogs.Messages[0].Text,
                      "Do you want to save the project before opening another one?");
        }
        if (c.WallWritten)
            EXPECT_TRUE(projecttest::ReadBytes(wallPath) == model);
        else if (c.Saved)
            EXPECT_EQ(projecttest::ReadBytes(wallPath), "the previous project");
        else
            EXPECT_FALSE(fs::exists(wallPath));
        if (c.OtherRead) {
            EXPECT_EQ(ws.P.Wall.PanelCount, 1);
            EXPECT_EQ(ws.P.Wall.StoreyPanels[0].Height, 7.25f);
            EXPECT_EQ(ws.P.Session.CurrentProjectPath, otherPath);
            EXPECT_EQ(r.Title, "Veltora other.qvx");
        } else {
            EXPECT_TRUE(ws.P.Bytes() == model);
            EXPECT_EQ(ws.P.Session.CurrentProjectPath, c.Saved ? wallPath : "");
        }
    }
}

// A recent file is read in place of the model after the same question, in
// the user's language; New keeps the exit question's words.
TEST(ProjectCommands, ARecentFileAsksFirstToo)
{
    Workspace ws("recent-asks");
    const std::string path = ws.Path("other.qvx");
    TestProject other;
    projecttest::WriteBytes(path, other.Bytes());
    const std::string model = ws.P.Bytes();
    ws.P.Session.UiLanguage = "ITA";
    texts::LoadUiTexts(ws.P.Texts, "ITA", "NTC18");
    ws.P.Dialogs.Answers = {MsgAnswer::Cancel};
    EXPECT_EQ(OpenProjectReplacing(ws.P.State, path).Outcome, CommandOutcome::Cancelled);
    ASSERT_EQ(ws.P.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(ws.P.Dialogs.Messages[0].Buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ws.P.Dialogs.Messages[0].Title, "Apri progetto");
    EXPECT_EQ(ws.P.Dialogs.Messages[0].Text, "Vuoi salvare il progetto prima di aprirne un altro?");
    ws.P.Dialogs.Answers = {MsgAnswer::Cancel};
    EXPECT_EQ(NewProject(ws.P.State).Outcome, CommandOutcome::Cancelled);
    ASSERT_EQ(ws.P.Dialogs.Messages.size(), 2u);
    EXPECT_EQ(ws.P.Dialogs.Messages[1].Title, "Uscita da Veltora");
    EXPECT_EQ(ws.P.Dialogs.Messages[1].Text, "Vuoi salvare prima di uscire?");
    EXPECT_TRUE(ws.P.Bytes() == model);
    ws.P.Dialogs.Answers = {MsgAnswer::No};
    EXPECT_EQ(OpenProjectReplacing(ws.P.State, path).Outcome, CommandOutcome::Done);
    EXPECT_EQ(ws.P.Wall.PanelCount, 0);
    EXPECT_EQ(ws.P.Session.CurrentProjectPath, path);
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

// A save replaces the file but keeps what the user had: a project readable
// by its owner only stays so, and one reached through a symbolic link stays
// a link whose target takes the new project.
TEST(ProjectCommands, ASaveKeepsTheFilesModeAndItsLink)
{
    const struct {
        const char *Name;
        fs::perms Mode;
        int Links; // 0 the file itself, 1 a link to it, 2 a link to that link
    } cases[] = {
        {"owner only", fs::perms(0600), 0},
        {"group reads", fs::perms(0640), 0},
        {"through a link", fs::perms(0600), 1},
        {"through two links", fs::perms(0644), 2},
    };
    for (const auto &c : cases) {
        Workspace ws(std::string("keep-mode-") + std::to_string(c.Links));
        fs::create_directories(ws.Dir / "projects");
        const fs::path real = ws.Dir / "projects" / "wall.qvx";
        projecttest::WriteBytes(real.string(), "the previous project");
        fs::permissions(real, c.Mode, fs::perm_options::replace);
        fs::path opened = real;
        for (int k = 0; k < c.Links; ++k) {
            const fs::path link = ws.Dir / ("link" + std::to_string(k) + ".qvx");
            // Relative links, as "ln -s" makes them.
            fs::create_symlink(fs::relative(opened, ws.Dir), link);
            opened = link;
        }
        ws.P.Session.CurrentProjectPath = opened.string();
        ws.P.Session.CurrentProjectStamp = StampOfFile(opened.string());
        ASSERT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Done) << c.Name;
        EXPECT_TRUE(ws.P.Dialogs.Messages.empty()) << c.Name;
        EXPECT_EQ(projecttest::ReadBytes(real.string()), ws.P.Bytes()) << c.Name;
        EXPECT_EQ(fs::status(real).permissions(), c.Mode) << c.Name;
        EXPECT_EQ(fs::is_symlink(opened), c.Links > 0) << c.Name;
        // No temporary file is left beside the project; the site file goes
        // beside the name the project was opened by.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(ws.Dir / "projects"), fs::directory_iterator{}),
            c.Links == 0 ? 2 : 1)
            << c.Name;
    }
}

// A new file gets the usual mode (the user's mask applies), not the
// owner-only mode the temporary file is made with.
TEST(ProjectCommands, ANewProjectFileGetsTheUsualMode)
{
    Workspace ws("new-file-mode");
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ws.P.Dialogs.FileAnswers.push_back(ws.Path("wall.qvx"));
    ASSERT_EQ(SaveProjectAs(ws.P.State).Outcome, CommandOutcome::Done);
    EXPECT_EQ(fs::status(ws.Path("wall.qvx")).permissions(), fs::perms(0666 & ~mask));
}

// Another program wrote the project after it was opened: Save asks before
// writing over that work, and No leaves it as it is, even when the edit kept
// the size and set the modification time back, or when the file was
// replaced by another one. A file nobody touched since the program's own
// save, which gave it a new identity, is saved without a question.
TEST(ProjectCommands, AProjectChangedOnDiskIsNotOverwrittenWithoutAsking)
{
    enum class Time { Later, SetBack };
    const struct {
        const char *Name;
        bool SameSize;
        Time Modified;
        bool Replaced; // written to another file renamed over the project
    } cases[] = {
        {"longer", false, Time::Later, false},
        {"same size, later", true, Time::Later, false},
        {"same size, time set back", true, Time::SetBack, false},
        {"replaced, same size, time set back", true, Time::SetBack, true},
    };
    for (const auto &c : cases) {
        Workspace ws("changed-on-disk");
        const std::string path = ws.Path("wall.qvx");
        projecttest::WriteBytes(path, ws.P.Bytes());
        TestProject p;
        p.Session.UserProfileFolder = ws.Dir.string();
        p.Session.RecentFiles.assign(11, "");
        ASSERT_EQ(OpenProjectPath(p.State, path).Outcome, CommandOutcome::Done);
        ASSERT_EQ(SaveProject(p.State).Outcome, CommandOutcome::Done);
        ASSERT_EQ(SaveProject(p.State).Outcome, CommandOutcome::Done);
        EXPECT_TRUE(p.Dialogs.Messages.empty()) << c.Name;

        std::string theirs = projecttest::ReadBytes(path);
        theirs[0] = 'v';
        if (!c.SameSize)
            theirs += "their own notes\r\n";
        const auto before = fs::last_write_time(path);
        // The system's file times follow a clock of a few milliseconds: the
        // edit comes after it has moved on from the save, as any edit does.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const fs::path written = c.Replaced ? ws.Dir / "wall.qvx.new" : fs::path(path);
        projecttest::WriteBytes(written.string(), theirs);
        fs::last_write_time(written,
                            c.Modified == Time::Later ? before + std::chrono::seconds(2) : before);
        if (c.Replaced)
            fs::rename(written, path);
        ASSERT_EQ(fs::last_write_time(path) == before, c.Modified == Time::SetBack) << c.Name;

        p.Dialogs.Answers.push_back(MsgAnswer::No);
        EXPECT_EQ(SaveProject(p.State).Outcome, CommandOutcome::Cancelled) << c.Name;
        ASSERT_EQ(p.Dialogs.Messages.size(), 1u) << c.Name;
        EXPECT_EQ(p.Dialogs.Messages[0].Buttons, MsgButtons::YesNo);
        EXPECT_NE(p.Dialogs.Messages[0].Text.find(path), std::string::npos);
        EXPECT_NE(p.Dialogs.Messages[0].Text.find("changed by another program"), std::string::npos);
        EXPECT_EQ(projecttest::ReadBytes(path), theirs) << c.Name;

        // Yes writes the model; the next Save, of a file as it was saved,
        // asks nothing.
        p.Dialogs.Answers.push_back(MsgAnswer::Yes);
        EXPECT_EQ(SaveProject(p.State).Outcome, CommandOutcome::Done) << c.Name;
        EXPECT_EQ(projecttest::ReadBytes(path), p.Bytes()) << c.Name;
        p.Dialogs.Messages.clear();
        EXPECT_EQ(SaveProject(p.State).Outcome, CommandOutcome::Done) << c.Name;
        EXPECT_TRUE(p.Dialogs.Messages.empty()) << c.Name;
    }
}

// The file is Windows-1252: a name typed with other characters is saved with
// "?" in their place only after the user has been told which names and said
// Yes; No writes nothing, with Save as with Save As.
TEST(ProjectCommands, NamesTheFileCannotHoldAreSavedOnlyWithTheUsersWord)
{
    Workspace ws("unstorable-names");
    const std::string path = ws.Path("wall.qvx");
    projecttest::WriteBytes(path, "the previous project");
    ws.P.Session.CurrentProjectPath = path;
    ws.P.Session.CurrentProjectStamp = StampOfFile(path);
    ws.P.Archives.OpeningArchive[1].Name = "Finestra Ω";
    ws.P.Archives.MasonryArchive[0].Name = "墙 🧱 墙";

    ws.P.Dialogs.Answers = {MsgAnswer::No};
    EXPECT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Cancelled);
    ASSERT_EQ(ws.P.Dialogs.Messages.size(), 1u);
    const ScriptedDialogs::Shown &asked = ws.P.Dialogs.Messages[0];
    EXPECT_EQ(asked.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.Icon, MsgIcon::Warning);
    EXPECT_EQ(asked.Text, "These names hold characters that the project file cannot store: they "
                          "will be saved as \"?\".\n\n"
                          "Windows and doors: \"Finestra Ω\" (Ω)\n"
                          "Materials: masonry: \"墙 🧱 墙\" (墙🧱)\n\n"
                          "Save anyway?");
    EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
    EXPECT_EQ(ws.P.Session.RecentFiles[0], "");

    // Save As asks before its file dialog.
    ws.P.Dialogs.Answers = {MsgAnswer::No};
    EXPECT_EQ(SaveProjectAs(ws.P.State).Outcome, CommandOutcome::Cancelled);
    EXPECT_TRUE(ws.P.Dialogs.FileTitles.empty());
    EXPECT_EQ(ws.P.Session.CurrentProjectPath, path);
    EXPECT_EQ(std::distance(fs::directory_iterator(ws.Dir), fs::directory_iterator{}), 1);

    ws.P.Dialogs.Answers = {MsgAnswer::Yes};
    EXPECT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Done);
    TestProject back;
    ASSERT_EQ(ReadProjectFile(back.State, path).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(back.Archives.OpeningArchive[1].Name, "Finestra ?");
    EXPECT_EQ(back.Archives.MasonryArchive[0].Name, "? ? ?");
}

TEST(ProjectCommands, NamesOfWindows1252CharactersAskNothing)
{
    Workspace ws("storable-names");
    ws.P.Archives.OpeningArchive[1].Name = "Portafinestra è € °";
    ws.P.Archives.SlabArchive[0].Name = "Solaio “storico” – 2° piano";
    ws.P.Dialogs.FileAnswers.push_back(ws.Path("wall.qvx"));
    EXPECT_EQ(SaveProjectAs(ws.P.State).Outcome, CommandOutcome::Done);
    EXPECT_TRUE(ws.P.Dialogs.Messages.empty());
    TestProject back;
    ASSERT_EQ(ReadProjectFile(back.State, ws.Path("wall.qvx")).Outcome, ReadOutcome::Opened);
    EXPECT_EQ(back.Archives.OpeningArchive[1].Name, "Portafinestra è € °");
    EXPECT_EQ(back.Archives.SlabArchive[0].Name, "Solaio “storico” – 2° piano");
}

// A project the user made read-only, in a folder he may write, is never
// replaced: Save and Save As say that the file is read-only and unchanged,
// and leave it, its mode and the folder as they were. Save asks nothing
// first, although making the file read-only changed its stamp: there is
// nothing to overwrite.
TEST(ProjectCommands, AReadOnlyProjectIsNeverReplaced)
{
    Workspace ws("read-only-project");
    const std::string path = ws.Path("wall.qvx");
    projecttest::WriteBytes(path, "the previous project");
    ws.P.Session.CurrentProjectPath = path;
    ws.P.Session.CurrentProjectStamp = StampOfFile(path);
    fs::permissions(path, fs::perms(0444), fs::perm_options::replace);

    const auto expectRefused = [&](const CommandResult &r, const char *command) {
        SCOPED_TRACE(command);
        EXPECT_EQ(r.Outcome, CommandOutcome::Failed);
        ASSERT_EQ(ws.P.Dialogs.Messages.size(), 1u);
        const ScriptedDialogs::Shown &told = ws.P.Dialogs.Messages[0];
        EXPECT_EQ(told.Icon, MsgIcon::Critical);
        EXPECT_NE(told.Text.find("(the file is read-only)"), std::string::npos) << told.Text;
        EXPECT_NE(told.Text.find("The file that was there is unchanged."), std::string::npos)
            << told.Text;
        EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
        // Neither a temporary file nor the site file of a project not saved.
        EXPECT_EQ(std::distance(fs::directory_iterator(ws.Dir), fs::directory_iterator{}), 1);
        EXPECT_EQ(ws.P.Session.RecentFiles[0], "");
        ws.P.Dialogs.Messages.clear();
    };
    expectRefused(SaveProject(ws.P.State), "Save");
    // Save As onto it: the dialog asked before an existing file is replaced,
    // but the file is still not the user's to write.
    ws.P.Dialogs.FileAnswers.push_back(path);
    expectRefused(SaveProjectAs(ws.P.State), "Save As");
}

// An Italian save that fails on a full disk says why in Italian, from the
// save's own words to the system's reason: no English word of the file layer
// or of the system is left in the message. The disk is made full by failing
// the save's writes as a full disk fails them.
TEST(ProjectCommands, AnItalianSaveOnAFullDiskSaysWhyInItalian)
{
    Workspace ws("full-disk-italian");
    ws.P.Session.UiLanguage = "ITA";
    const std::string path = ws.Path("wall.qvx");
    projecttest::WriteBytes(path, "the previous project");
    ws.P.Session.CurrentProjectPath = path;
    ws.P.Session.CurrentProjectStamp = StampOfFile(path);
    {
        const testsupport::WriteFault full(ENOSPC);
        EXPECT_EQ(SaveProject(ws.P.State).Outcome, CommandOutcome::Failed);
    }
    ASSERT_EQ(ws.P.Dialogs.Messages.size(), 1u);
    const std::string &told = ws.P.Dialogs.Messages[0].Text;
    EXPECT_EQ(told.rfind("Impossibile salvare il progetto in\n", 0), 0u) << told;
    EXPECT_NE(told.find("\n(impossibile scrivere il file: spazio esaurito sul disco).\n"),
              std::string::npos)
        << told;
    for (const std::string &english :
         {std::string(std::strerror(ENOSPC)), texts::SystemErrorText(ENOSPC, "ENG"),
          texts::FileStepText(texts::FileStep::Write, "ENG"), std::string("cannot"),
          std::string(" the ")})
        EXPECT_EQ(told.find(english), std::string::npos) << english << " in " << told;
    EXPECT_EQ(projecttest::ReadBytes(path), "the previous project");
    EXPECT_EQ(std::distance(fs::directory_iterator(ws.Dir), fs::directory_iterator{}), 1);
}

// A save that fails says what became of the file: unchanged when one was
// there, and that no file was written when there was none. The saves run as
// a normal user in a folder he may not write (root would write into it).
TEST(ProjectCommands, AFailedSaveAsSaysWhetherAFileWasThere)
{
    Workspace ws("read-only-folder");
    const fs::path folder = ws.Dir / "locked";
    fs::create_directories(folder);
    projecttest::WriteBytes((folder / "old.qvx").string(), "the previous project");
    fs::permissions(folder, fs::perms(0555), fs::perm_options::replace);
    const struct {
        const char *Name;
        const char *Ending;
    } cases[] = {
        {"new.qvx", "No file was written."},
        {"old.qvx", "The file that was there is unchanged."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const testsupport::ChildOutcome child = testsupport::RunInChild(
            [&] {
                ws.P.Dialogs.FileAnswers.push_back((folder / c.Name).string());
                const CommandResult r = SaveProjectAs(ws.P.State);
                const std::string told =
                    ws.P.Dialogs.Messages.empty() ? "" : ws.P.Dialogs.Messages.back().Text;
                return std::string(r.Outcome == CommandOutcome::Failed ? "failed" : "saved") + "|" +
                       told;
            },
            std::chrono::seconds(60), testsupport::ChildUser::Unprivileged);
        ASSERT_TRUE(child.Finished);
        EXPECT_EQ(child.Output.substr(0, 7), "failed|") << child.Output;
        EXPECT_NE(child.Output.find("could not be saved"), std::string::npos) << child.Output;
        const std::size_t ending = child.Output.rfind('\n');
        ASSERT_NE(ending, std::string::npos) << child.Output;
        EXPECT_EQ(child.Output.substr(ending + 1), c.Ending);
    }
    fs::permissions(folder, fs::perms(0755), fs::perm_options::replace);
    EXPECT_EQ(projecttest::ReadBytes((folder / "old.qvx").string()), "the previous project");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

// Open reads only a regular file: a folder is named as a folder (not as a
// file larger than a project can be), and a named pipe is never opened,
// where it would keep the window waiting for a writer for ever. The open
// runs in a child that is killed if it waits.
TEST(ProjectCommands, OpenRefusesAFolderOrANamedPipeSayingWhatItIs)
{
    Workspace ws("open-not-a-file");
    fs::create_directories(ws.Dir / "folder.qvx");
    ASSERT_EQ(::mkfifo(ws.Path("pipe.qvx").c_str(), 0644), 0);
    ws.P.Session.CurrentProjectPath = ws.Path("current.qvx");
    const struct {
        const char *Name;
        const char *Said;
    } cases[] = {
        {"folder.qvx", " is a folder, not a file."},
        {"pipe.qvx", " is a named pipe (FIFO), not a file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const testsupport::ChildOutcome child = testsupport::RunInChild(
            [&] {
                ws.P.Dialogs.FileAnswers.push_back(ws.Path(c.Name));
                const CommandResult r = OpenProject(ws.P.State);
                const std::string told =
                    ws.P.Dialogs.Messages.empty() ? "" : ws.P.Dialogs.Messages.back().Text;
                const bool samePath = ws.P.Session.CurrentProjectPath == ws.Path("current.qvx");
                return std::string(r.Outcome == CommandOutcome::Failed ? "failed" : "opened") +
                       "|" + std::to_string(ws.P.Wall.PanelCount) + " panels|" +
                       (samePath ? "same path" : "other path") + "|" + told;
            },
            std::chrono::seconds(30));
        ASSERT_TRUE(child.Finished) << "Open waited for ever";
        const std::string lead = "failed|2 panels|same path|Error file\n";
        EXPECT_EQ(child.Output.substr(0, lead.size()), lead) << child.Output;
        const std::string said = c.Said;
        ASSERT_GE(child.Output.size(), said.size());
        EXPECT_EQ(child.Output.substr(child.Output.size() - said.size()), said) << child.Output;
    }
}
