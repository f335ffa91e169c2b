#include "model/FileReplace.h"

#include "support/ChildProcess.h"
#include "support/RunProgram.h"
#include "support/TestFolder.h"
#include "support/WriteFault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t EntriesIn(const fs::path &dir)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator{}));
}

class FileReplace : public ::testing::Test
{
  protected:
    void SetUp() override { Dir = testsupport::FreshTestFolder("veltora_replace_"); }
    void TearDown() override
    {
        fs::permissions(Dir, fs::perms::all);
        fs::remove_all(Dir);
    }

    fs::path Existing(const std::string &name, fs::perms mode)
    {
        const fs::path path = Dir / name;
        std::ofstream(path, std::ios::binary) << "the user's file";
        fs::permissions(path, mode, fs::perm_options::replace);
        return path;
    }

    fs::path Dir;
};

// A file the user made read-only, in a folder he may write, keeps its bytes
// and its mode: the rename the save ends with would replace it without a
// word. The test runs as whoever runs it: as root (CI), a file that nobody
// may write is refused all the same.
TEST_F(FileReplace, AReadOnlyFileIsNeverReplaced)
{
    const struct {
        const char *Name;
        fs::perms Mode;
        bool ThroughLink;
    } cases[] = {
        {"read-only for all", fs::perms(0444), false},
        {"read by its owner only", fs::perms(0400), false},
        {"read-only, through a link", fs::perms(0444), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        fs::path path = Existing("wall.qvx", c.Mode);
        if (c.ThroughLink) {
            fs::create_symlink("wall.qvx", Dir / "link.qvx");
            path = Dir / "link.qvx";
        }
        std::string error;
        EXPECT_FALSE(model::MayReplaceFile(path.string(), "ENG", error));
        EXPECT_EQ(error, "the file is read-only");
        error.clear();
        EXPECT_FALSE(
            model::ReplaceFileAtomically(path.string(), "the program's bytes", "ENG", error));
        EXPECT_EQ(error, "the file is read-only");
        EXPECT_EQ(ReadAll(Dir / "wall.qvx"), "the user's file");
        EXPECT_EQ(fs::status(Dir / "wall.qvx").permissions(), c.Mode);
        EXPECT_EQ(EntriesIn(Dir), c.ThroughLink ? 2u : 1u); // no temporary file
        fs::remove(Dir / "link.qvx");
        fs::remove(Dir / "wall.qvx");
    }

    // A file its owner may write, and a file not there yet, are written.
    const fs::path writable = Existing("open.qvx", fs::perms(0644));
    std::string error;
    EXPECT_TRUE(model::MayReplaceFile(writable.string(), "ENG", error)) << error;
    EXPECT_TRUE(model::MayReplaceFile((Dir / "new.qvx").string(), "ENG", error)) << error;
    EXPECT_TRUE(model::ReplaceFileAtomically(writable.string(), "new bytes", "ENG", error))
        << error;
    EXPECT_EQ(ReadAll(writable), "new bytes");
}

// The check follows the user the program runs for, not its folder: a file
// that only its owner (root here) may write, in a folder everyone may write,
// is refused to another user, and a file everyone may write is his to
// replace. Run as a normal user, the cases above already show this.
TEST_F(FileReplace, AFileOfAnotherUserIsReplacedOnlyWhereHeMayWriteIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make files owned by another user";
    fs::permissions(Dir, fs::perms(0777), fs::perm_options::replace);
    const fs::path ownerOnly = Existing("owner-only.qvx", fs::perms(0644));
    const fs::path shared = Existing("shared.qvx", fs::perms(0666));
    const testsupport::ChildOutcome child = testsupport::RunInChild(
        [&] {
            std::string first, second;
            const bool refused = !model::ReplaceFileAtomically(
                ownerOnly.string(), "another user's bytes", "ENG", first);
            const bool written = model::ReplaceFileAtomically(
                shared.string(), "another user's bytes", "ENG", second);
            return std::string(refused ? "refused" : "replaced") + "|" + first + "|" +
                   (written ? "written" : "not written: " + second);
        },
        std::chrono::seconds(30), testsupport::ChildUser::Unprivileged);
    ASSERT_TRUE(child.Finished);
    EXPECT_EQ(child.Output, "refused|the file is read-only|written");
    EXPECT_EQ(ReadAll(ownerOnly), "the user's file");
    EXPECT_EQ(fs::status(ownerOnly).permissions(), fs::perms(0644));
    EXPECT_EQ(ReadAll(shared), "another user's bytes");
}

// A file replaced by root (a program started with sudo) stays its owner's,
// with its group and mode, so he can still write his own project.
TEST_F(FileReplace, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const fs::path path = Existing("wall.qvx", fs::perms(0640));
    ASSERT_EQ(::chown(path.c_str(), testsupport::UnprivilegedId, testsupport::UnprivilegedId), 0);
    std::string error;
    ASSERT_TRUE(model::ReplaceFileAtomically(path.string(), "root's bytes", "ENG", error)) << error;
    struct stat st {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, testsupport::UnprivilegedId);
    EXPECT_EQ(st.st_gid, static_cast<gid_t>(testsupport::UnprivilegedId));
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(path), "root's bytes");
}

// Each failure tells the step that failed and the system's reason in the
// language asked for, never the system's own English: a file made
// read-only, a full disk (its writes made to fail as a full disk fails
// them), a folder missing on the way or a file standing in for one, a folder
// or a loop of links where the file should be, a path that names no file.
// What was there stays, and no temporary file is left.
TEST_F(FileReplace, EachFailureSaysWhyInTheUsersLanguage)
{
    const struct {
        const char *Name;
        std::function<fs::path(const fs::path &)> Prepare; // the path to write, in a folder
        int Fault;
        const char *Ita, *Eng;
    } cases[] = {
        {"read-only file",
         [](const fs::path &d) {
             std::ofstream(d / "wall.qvx") << "the user's file";
             fs::permissions(d / "wall.qvx", fs::perms(0444), fs::perm_options::replace);
             return d / "wall.qvx";
         },
         0, "il file è di sola lettura", "the file is read-only"},
        {"full disk",
         [](const fs::path &d) {
             std::ofstream(d / "wall.qvx") << "the user's file";
             return d / "wall.qvx";
         },
         ENOSPC, "impossibile scrivere il file: spazio esaurito sul disco",
         "cannot write the file: no space left on the disk"},
        {"missing folder", [](const fs::path &d) { return d / "missing" / "wall.qvx"; }, 0,
         "impossibile creare il file: il file o la cartella non esiste",
         "cannot create the file: no such file or folder"},
        {"file in place of a folder",
         [](const fs::path &d) {
             std::ofstream(d / "plain") << "a file";
             return d / "plain" / "wall.qvx";
         },
         0, "impossibile creare il file: una parte del percorso non è una cartella",
         "cannot create the file: a part of the path is not a folder"},
        {"folder in place of the file",
         [](const fs::path &d) {
             fs::create_directory(d / "wall.qvx");
             return d / "wall.qvx";
         },
         0, "il percorso è una cartella, non un file", "the path is a folder, not a file"},
        {"loop of links",
         [](const fs::path &d) {
             fs::create_symlink("wall.qvx", d / "wall.qvx");
             return d / "wall.qvx";
         },
         0, "impossibile seguire il collegamento: troppi collegamenti simbolici in sequenza",
         "cannot follow the link: too many levels of symbolic links"},
        {"no file name", [](const fs::path &d) { return fs::path(d.string() + "/"); }, 0,
         "il percorso non indica un file", "the path names no file"},
    };
    for (const auto &c : cases) {
        for (const char *language : {"ITA", "ENG"}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + language);
            const fs::path folder = Dir / (std::string(c.Name) + " " + language);
            fs::create_directory(folder);
            const fs::path path = c.Prepare(folder);
            const std::size_t entries = EntriesIn(folder);
            std::string error;
            {
                std::optional<testsupport::WriteFault> fault;
                if (c.Fault != 0)
                    fault.emplace(c.Fault);
                EXPECT_FALSE(
                    model::ReplaceFileAtomically(path.string(), "new bytes", language, error));
            }
            EXPECT_EQ(error, std::string_view(language) == "ITA" ? c.Ita : c.Eng);
            EXPECT_EQ(EntriesIn(folder), entries);
            std::error_code ec;
            if (fs::is_regular_file(path, ec)) {
                EXPECT_EQ(ReadAll(path), "the user's file");
            }
        }
    }
}

// The full disk above is the tests' own: the programs a user runs write
// through the system's call and carry nothing that a test could switch (no
// hook, no flag their writes look at), as their symbols show.
TEST(FileReplaceSeam, TheProgramsCarryNoSwitchForTests)
{
    const testsupport::TestFolder folder("veltora_symbols_");
    for (const char *program : {"veltora-docx", "veltora"}) {
        const fs::path path = fs::path(VELTORA_BIN_DIR) / program;
        if (std::string_view(program) == "veltora" && !fs::exists(path))
            continue; // a build without the windows
        SCOPED_TRACE(program);
        const fs::path listed = folder / (std::string(program) + ".txt");
        ASSERT_EQ(
            testsupport::RunProgram({"nm", "-C", "--defined-only", path.string()}, listed.string()),
            0);
        const std::string symbols = ReadAll(listed);
        if (symbols.find("model::ReplaceFileAtomically(") == std::string::npos)
            GTEST_SKIP() << program << " carries no symbols to look at";
        EXPECT_NE(symbols.find("model::WriteToFile("), std::string::npos);
        for (const char *forTests : {"ForTests", "WriteFault", "testsupport::"})
            EXPECT_EQ(symbols.find(forTests), std::string::npos) << forTests;
    }
}

} // namespace
