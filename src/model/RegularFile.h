#pragma once
// Reading a file the user chose (a project, an archive, a drawing) only when
// it is a regular file, and saying plainly what the path is when it is not.
//
// Opening a named pipe for reading waits until some program writes into it,
// which would freeze the window for ever; a folder or a device is no file
// to read either (a folder "opens" and then reports a size of some
// exabytes). So the path is looked at before it is opened, and the file
// opened is looked at again (without waiting on a pipe), in case another
// program put something else in its place between the two.

#include <cstdint>
#include <limits>
#include <string>

namespace model
{

// What a path names, its symbolic links followed.
enum class PathKind {
    None,      // nothing is there (or the path cannot be looked at)
    File,      // a regular file
    Folder,    // a directory
    NamedPipe, // a FIFO
    Device,    // a character or block device
    Socket,
    Other,
};

PathKind KindOfPath(const std::string &path);

enum class FileReadStatus {
    Read,     // `bytes` holds the whole file
    Missing,  // no file of that name (or a folder on the way is missing)
    NotAFile, // the path names something else: Kind says what
    TooLarge, // the file holds more than the limit given
    Failed,   // it could not be opened or read: Error is the system's errno
};

struct FileRead {
    FileReadStatus Status = FileReadStatus::Failed;
    PathKind Kind = PathKind::None;
    int Error = 0;
};

// Reads the whole regular file at `path` into `bytes` (emptied first), at
// most `maxBytes` of them; never opens a pipe, a device or a socket.
FileRead ReadRegularFile(const std::string &path, std::string &bytes,
                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// "<path> is a folder, not a file" in "ENG", its Italian wording for any
// other language; the same for a named pipe, a device, a socket.
std::string NotAFileText(const std::string &path, PathKind kind, const std::string &language);

// Why a read that did not give the file's bytes failed, in `language`, for a
// message that names the file: "cannot read the file: permission denied",
// "the path is a folder, not a file", "the file is too large".
std::string ReadFailureText(const FileRead &read, const std::string &language);

} // namespace model
