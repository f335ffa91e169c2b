#pragma once
// Writing a whole file so that a failure never leaves it half-written, and
// telling whether a file changed since the program last read or wrote it.

#include <cstdint>
#include <functional>
#include <string>

namespace model
{

// Writes `bytes` to `path` through a temporary file in the same folder and a
// rename; false (and the old file kept, `error` saying why) when any step
// fails. What the user had is kept as well as the bytes are replaced:
// - a path that is a symbolic link is written through: the file the link
//   leads to is replaced, the link stays a link;
// - the new file gets the permission bits of the file it replaces (a file
//   readable by its owner only stays so); a new file gets the usual ones;
// - the temporary file is created exclusively (a file that happens to bear
//   its name is never truncated) and is flushed to the disk before the
//   rename, so a power cut leaves the old file or the new one, never an
//   empty one.
// `check`, when given, reads the new file at the temporary path it is handed,
// once every byte is written and before it replaces the old one:
// false from it (with `error` saying why) keeps the old file and removes the
// new one.
using WrittenFileCheck = std::function<bool(const std::string &writtenPath, std::string &error)>;
bool ReplaceFileAtomically(const std::string &path, const std::string &bytes, std::string &error,
                           const WrittenFileCheck &check = {});

// The modification time and size of a file, as the program last saw it.
struct FileStamp {
    bool Exists = false;
    std::int64_t Modified = 0; // file clock ticks
    std::uintmax_t Size = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at `path` now (through a symbolic link); Exists is
// false when there is no such file.
FileStamp StampOfFile(const std::string &path);

} // namespace model
