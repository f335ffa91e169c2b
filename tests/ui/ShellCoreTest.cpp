/*
 * Checks the helpers behind the main window that work without one: texts, paths, level numbers,
 * the search for the manual, file copying and the test for web addresses. Each test calls the
 * functions directly with fixed values. The two that need files make their own folder, and a
 * scripted dialog object records the warning a user would see.
 */
#include "ui/ShellCore.h"

#include "model/ModelState.h"
#include "model/UserDialogs.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

TEST(ShellCore, VersionTexts)
{
    // The third number, 3, shows only in the version text, while 56 closes both the build and the
    // model text.
    const ui::VersionTexts v = ui::MakeVersionTexts(1, 0, 3, 56);
    EXPECT_EQ(v.BuildText, "Build 201.0.56");
    EXPECT_EQ(v.VersionText, "(versione 1.0.3)");
    EXPECT_EQ(v.ModelVersionText, "Versione Modello v.56");
}

TEST(ShellCore, CommandLinePathLosesItsQuotesAndKeepsItsBlanks)
{
    EXPECT_EQ(ui::StripQuotes("\"/home/u/casa rossa.qvx\""), "/home/u/casa rossa.qvx");
    EXPECT_EQ(ui::StripQuotes("/home/u/a.qvx"), "/home/u/a.qvx");
    // A lone quote counts as quotes to strip and leaves an empty path.
    EXPECT_EQ(ui::StripQuotes("\""), "");
    EXPECT_EQ(ui::MainWindowCaption("/home/u/casa rossa.qvx"), "Veltora casa rossa.qvx");
    EXPECT_EQ(ui::MainWindowCaption(""), "Veltora ");
}

TEST(ShellCore, LevelEntryIsClampedToTheLevels)
{
    struct Case {
        int Entry, Levels, Expected;
    };
    // The range runs from 1 to Levels + 1: with 3 levels, 4 stays and 5 becomes 4. The lower bound
    // wins, so -1 levels still gives 1.
    const Case cases[] = {{1, 0, 1}, {2, 0, 1}, {0, 3, 1},  {-4, 3, 1}, {4, 3, 4},
                          {5, 3, 4}, {3, 3, 3}, {99, 2, 3}, {2, -1, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(ui::ClampLevelEntry(c.Entry, c.Levels), c.Expected) << c.Entry << " " << c.Levels;
}

TEST(ShellCore, GableIsOneMoreLevel)
{
    model::WallModel w;
    w.PanelCount = 3;
    w.RoofKind = 1;
    EXPECT_EQ(ui::LevelCountOf(w), 3);
    w.RoofKind = 2;
    EXPECT_EQ(ui::LevelCountOf(w), 4);
}

TEST(ShellCore, ManualIsLookedForInTheHelpFolder)
{
    namespace fs = std::filesystem;
    const testsupport::TestFolder folder("veltora-manual-");
    const fs::path &dir = folder.Path();
    fs::create_directories(dir / "Help");
    EXPECT_EQ(ui::FindManual(dir.string()), "");
    std::ofstream(dir / "Help" / "Veltora.pdf") << "x";
    EXPECT_EQ(ui::FindManual(dir.string()), (dir / "Help" / "Veltora.pdf").string());
    // With both manuals present, the MANUALE_ name wins.
    std::ofstream(dir / "Help" / "MANUALE_Veltora.pdf") << "x";
    EXPECT_EQ(ui::FindManual(dir.string()), (dir / "Help" / "MANUALE_Veltora.pdf").string());
}

TEST(ShellCore, CopyReplacesTheTargetOrWarns)
{
    namespace fs = std::filesystem;
    const testsupport::TestFolder dir("veltora-copy-");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // copy.
    std::ofstream(dir / "a.rtf") << "new";
    std::ofstream(dir / "b.rtf") << "old";
    model::ScriptedDialogs dialogs;
    EXPECT_TRUE(ui::CopyFileChecked((dir / "a.rtf").string(), (dir / "b.rtf").string(), dialogs));
    std::ifstream in(dir / "b.rtf");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(dialogs.Messages.empty());

    EXPECT_FALSE(
        ui::CopyFileChecked((dir / "missing.rtf").string(), (dir / "b.rtf").string(), dialogs));
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error copying file");
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    EXPECT_TRUE(fs::exists(dir / "b.rtf"));
}

TEST(ShellCore, OnlyWebAddressesGoToTheBrowser)
{
    EXPECT_TRUE(ui::IsWebAddress("https://www.example.org/news"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(ui::IsWebAddress("HTTP://example.org"));
    EXPECT_FALSE(ui::IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(ui::IsWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(ui::IsWebAddress("cmd.exe /c del"));
    // A scheme with nothing after it is refused, and so is an address with a blank.
    EXPECT_FALSE(ui::IsWebAddress("https://"));
    EXPECT_FALSE(ui::IsWebAddress("https://a.org/x y"));
    EXPECT_FALSE(ui::IsWebAddress(""));
}

} // namespace
