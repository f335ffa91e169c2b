/*
 * Covers the stored list of recently used projects: its path, its byte format, and how additions
 * and removals change it. The fixture gives a test its own folder and the path of a list file that
 * does not exist yet. Tests drive the list through the model functions, then compare either the
 * raw bytes or a second read with the list in memory. The newest project is at index 0, and a list
 * that has been read has 11 entries, with empty strings for unused places.
 */
#include "model/RecentFiles.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

class RecentFilesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Dir = testsupport::FreshTestFolder("veltora-recent-");
        List = model::RecentListPath(Dir.string());
    }
    void TearDown() override { fs::remove_all(Dir); }

    // Binary mode keeps CR LF as it is on disk, so the expected strings can be compared byte for
    // byte.
    std::string FileBytes() const
    {
        std::ifstream in(List, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file, for contents that the add and remove functions would not write
    // themselves.
    void WriteFile(const std::string &bytes) const
    {
        std::ofstream out(List, std::ios::binary);
        out << bytes;
    }

    fs::path Dir;
    std::string List;
};

TEST_F(RecentFilesTest, ListFileLivesInTheGivenFolder)
{
    EXPECT_EQ(model::RecentListPath("/home/u/.config/VELTORA"), "/home/u/.config/VELTORA/qvx.late");
    EXPECT_EQ(model::RecentListPath("/tmp/"), "/tmp/qvx.late");
}

TEST_F(RecentFilesTest, MissingFileLeavesTheListEmpty)
{
    std::vector<std::string> recent;
    model::ReadRecentFiles(List, recent);
    ASSERT_EQ(recent.size(), 11u);
    for (const auto &e : recent)
        EXPECT_TRUE(e.empty());
}

TEST_F(RecentFilesTest, AdditionWritesCountAndAllElevenEntries)
{
    std::vector<std::string> recent;
    ASSERT_TRUE(model::AddRecentFile(List, "/p/a.qvx", recent));
    ASSERT_TRUE(model::AddRecentFile(List, "/p/b.qvx", recent));
    // The first line is the number of used entries between two spaces. Two paths and nine blank
    // lines then make up the eleven entries.
    std::string expected = " 2 \r\n/p/b.qvx\r\n/p/a.qvx\r\n";
    for (int i = 0; i < 9; ++i)
        expected += "\r\n";
    EXPECT_EQ(FileBytes(), expected);
}

TEST_F(RecentFilesTest, SavingAPathAlreadyListedKeepsTheOrderAndTheFile)
{
    std::vector<std::string> recent;
    model::AddRecentFile(List, "/p/a.qvx", recent);
    model::AddRecentFile(List, "/p/b.qvx", recent);
    const std::string before = FileBytes();
    // The result is false because nothing was added: a path already listed is not moved to the
    // front.
    EXPECT_FALSE(model::AddRecentFile(List, "/p/a.qvx", recent));
    EXPECT_EQ(recent[0], "/p/b.qvx");
    EXPECT_EQ(recent[1], "/p/a.qvx");
    EXPECT_EQ(FileBytes(), before);
    // Case matters: another path.
    EXPECT_TRUE(model::AddRecentFile(List, "/p/A.qvx", recent));
}

TEST_F(RecentFilesTest, TwelfthProjectDropsTheOldest)
{
    std::vector<std::string> recent;
    // Paths 0 to 11 are added with the newest first, so 0 falls off the end and 1 is left at index
    // 10.
    for (int i = 0; i < 12; ++i)
        model::AddRecentFile(List, "/p/" + std::to_string(i) + ".qvx", recent);
    ASSERT_EQ(recent.size(), 11u);
    EXPECT_EQ(recent[0], "/p/11.qvx");
    EXPECT_EQ(recent[10], "/p/1.qvx");
    std::vector<std::string> read;
    model::ReadRecentFiles(List, read);
    EXPECT_EQ(read, recent);
}

TEST_F(RecentFilesTest, RemovalWritesOnlyTheUsedEntriesAndReadsBackInOrder)
{
    std::vector<std::string> recent;
    for (const char *p : {"/p/a.qvx", "/p/b.qvx", "/p/c.qvx"})
        model::AddRecentFile(List, p, recent);
    // The list is c, b, a at this point, so index 1 is b. Unlike an addition, a removal writes no
    // blank lines for the unused places.
    ASSERT_TRUE(model::RemoveRecentFile(List, 1, recent));
    EXPECT_EQ(FileBytes(), " 2 \r\n/p/c.qvx\r\n/p/a.qvx\r\n");
    std::vector<std::string> read;
    model::ReadRecentFiles(List, read);
    EXPECT_EQ(read[0], "/p/c.qvx");
    EXPECT_EQ(read[1], "/p/a.qvx");
    EXPECT_TRUE(read[2].empty());
    // Valid indices run from 0 to 10; one outside that range returns false.
    EXPECT_FALSE(model::RemoveRecentFile(List, 11, recent));
    EXPECT_FALSE(model::RemoveRecentFile(List, -1, recent));
}

TEST_F(RecentFilesTest, EmptyLinesUseUpTheirIndexAndExtraLinesAreIgnored)
{
    // The stated count of 3 does not limit the read, as /d is the fourth line and is still taken.
    // Four lines and seven blanks fill the eleven places, so the next line falls outside.
    std::string bytes = " 3 \r\n/a\r\n\r\n/c\n/d\r\n";
    for (int i = 0; i < 7; ++i)
        bytes += "\r\n";
    bytes += "/beyond-the-eleventh\r\n";
    WriteFile(bytes);
    std::vector<std::string> recent;
    model::ReadRecentFiles(List, recent);
    ASSERT_EQ(recent.size(), 11u);
    EXPECT_EQ(recent[0], "/a");
    EXPECT_TRUE(recent[1].empty());
    EXPECT_EQ(recent[2], "/c"); // LF alone is a line end too
    EXPECT_EQ(recent[3], "/d");
    for (int i = 4; i < 11; ++i)
        EXPECT_TRUE(recent[static_cast<std::size_t>(i)].empty()) << i;
}

TEST_F(RecentFilesTest, CaptionIsTheFileName)
{
    // Both separators are recognised whatever the platform, so a Windows path also yields its file
    // name.
    EXPECT_EQ(model::RecentFileCaption("C:\\Progetti\\casa.qvx"), "casa.qvx");
    EXPECT_EQ(model::RecentFileCaption("/home/u/casa rossa.qvx"), "casa rossa.qvx");
    EXPECT_EQ(model::RecentFileCaption("casa.qvx"), "casa.qvx");
}

} // namespace
