/*
 * Checks the reader that loads a whole file into a string and reports how that went. Ordinary
 * files, empty ones included, give Read; a file over the limit gives TooLarge; a path with nothing
 * there gives Missing. Folders, pipes, devices and sockets give NotAFile together with their kind,
 * which NotAFileText turns into a message in English or Italian. The tests create these objects in
 * a fresh folder, and reads that could block run in a child process with a time limit.
 */
#include "model/RegularFile.h"

#include "support/ChildProcess.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace
{

namespace fs = std::filesystem;
using model::FileRead;
using model::FileReadStatus;
using model::PathKind;

class RegularFile : public ::testing::Test
{
  protected:
    void SetUp() override { Dir = testsupport::FreshTestFolder("veltora_regular_"); }
    void TearDown() override { fs::remove_all(Dir); }

    // The temporary stream is closed at the end of its statement, so the bytes are written out
    // before the path is returned.
    fs::path Write(const std::string &name, const std::string &bytes)
    {
        std::ofstream(Dir / name, std::ios::binary) << bytes;
        return Dir / name;
    }

    fs::path Dir;
};

TEST_F(RegularFile, ReadsAWholeFile)
{
    // The length is given because the bytes hold a zero, where a plain literal would be cut off: 8
    // for the first line with CR LF, 1 for the zero, 1 for 0xFF and 7 for the rest make 17.
    const std::string bytes("line 1\r\n\0\xFF line 2", 17);
    // Old contents must be replaced, not appended to. The empty file below checks the same with
    // the 17 bytes still in the string.
    std::string read = "left over";
    const FileRead r = model::ReadRegularFile(Write("a.qvx", bytes).string(), read);
    EXPECT_EQ(r.Status, FileReadStatus::Read);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(model::ReadRegularFile(Write("empty", "").string(), read).Status,
              FileReadStatus::Read);
    EXPECT_EQ(read, "");
}

TEST_F(RegularFile, AFileBeyondTheLimitIsNotRead)
{
    const fs::path path = Write("big", std::string(1001, 'x'));
    std::string read;
    // The limit is inclusive: 1001 bytes fail against 1000 and leave the string empty, but pass
    // against 1001.
    EXPECT_EQ(model::ReadRegularFile(path.string(), read, 1000).Status, FileReadStatus::TooLarge);
    EXPECT_EQ(read, "");
    EXPECT_EQ(model::ReadRegularFile(path.string(), read, 1001).Status, FileReadStatus::Read);
}

TEST_F(RegularFile, AMissingFileIsMissing)
{
    std::string read;
    EXPECT_EQ(model::ReadRegularFile((Dir / "none.qvx").string(), read).Status,
              FileReadStatus::Missing);
    // A missing parent folder and an empty path count as Missing too, not as separate errors.
    EXPECT_EQ(model::ReadRegularFile((Dir / "none" / "a.qvx").string(), read).Status,
              FileReadStatus::Missing);
    EXPECT_EQ(model::ReadRegularFile("", read).Status, FileReadStatus::Missing);
}

// Whatever stands at the path in place of a file is named, never opened: a
// named pipe without a writer would keep the reader waiting for ever, so
// each case runs in a child that is killed after a while.
TEST_F(RegularFile, WhatIsNoFileIsNamedAndNeverOpened)
{
    fs::create_directory(Dir / "folder");
    ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (Dir / "socket").string();
    // sun_path is a fixed array and copy() adds no terminator. The strict comparison leaves at
    // least one byte, already zero from the initialisation, to end the path.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    // The kind reported is that of the link's target, so this path must come out as a named pipe.
    fs::create_symlink(Dir / "pipe", Dir / "link to the pipe");

    const struct {
        const char *Name;
        std::string Path;
        PathKind Kind;
        const char *English, *Italian;
    } cases[] = {
        {"folder", (Dir / "folder").string(), PathKind::Folder, " is a folder, not a file",
         " è una cartella, non un file"},
        {"named pipe", (Dir / "pipe").string(), PathKind::NamedPipe,
         " is a named pipe (FIFO), not a file", " è una pipe con nome (FIFO), non un file"},
        {"link to a named pipe", (Dir / "link to the pipe").string(), PathKind::NamedPipe,
         " is a named pipe (FIFO), not a file", " è una pipe con nome (FIFO), non un file"},
        {"device", "/dev/null", PathKind::Device, " is a device, not a file",
         " è un dispositivo, non un file"},
        {"socket", socketPath, PathKind::Socket, " is a socket, not a file",
         " è un socket, non un file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Status and kind come back as two numbers in text, to be compared with the child's
        // output.
        const testsupport::ChildOutcome child = testsupport::RunInChild(
            [&] {
                std::string bytes;
                const FileRead r = model::ReadRegularFile(c.Path, bytes);
                return std::to_string(static_cast<int>(r.Status)) + " " +
                       std::to_string(static_cast<int>(r.Kind));
            },
            std::chrono::seconds(20));
        // Stopping here on a timeout also keeps the parent from querying a path on which the child
        // hung.
        ASSERT_TRUE(child.Finished) << "the read waited for ever";
        EXPECT_EQ(child.Output, std::to_string(static_cast<int>(FileReadStatus::NotAFile)) + " " +
                                    std::to_string(static_cast<int>(c.Kind)));
        EXPECT_EQ(model::KindOfPath(c.Path), c.Kind);
        // The message is the path followed directly by the text, which is why the expected texts
        // begin with a space.
        EXPECT_EQ(model::NotAFileText(c.Path, c.Kind, "ENG"), c.Path + c.English);
        EXPECT_EQ(model::NotAFileText(c.Path, c.Kind, "ITA"), c.Path + c.Italian);
    }
    ::close(sock);
}

} // namespace
