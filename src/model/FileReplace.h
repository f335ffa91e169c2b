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
// - a file the user may not write (MayReplaceFile) is refused: a rename
//   needs only the folder's permission, and would replace a file the user
//   made read-only without a word;
// - a path that is a symbolic link is written through: the file the link
//   leads to is replaced, the link stays a link;
// - the new file gets the permission bits of the file it replaces (a file
//   readable by its owner only stays so) and, as far as the system lets
//   the saver give them, its owner and group; a new file gets the usual
//   mode and the saver's ownership;
// - the temporary file is created exclusively (a file that happens to bear
//   its name is never truncated) and is flushed to the disk before the
//   rename, so a power cut leaves the old file or the new one, never an
//   empty one.
// `check`, when given, reads the new file at the temporary path it is handed,
// once every byte is written and before it replaces the old one:
// false from it (with `error` saying why) keeps the old file and removes the
// new one.
// `error` is in `language` ("ITA" or "ENG", texts/FileTexts.h): the step
// that failed and the system's reason ("impossibile scrivere il file:
// spazio esaurito sul disco").
using WrittenFileCheck = std::function<bool(const std::string &writtenPath, std::string &error)>;
bool ReplaceFileAtomically(const std::string &path, const std::string &bytes,
                           const std::string &language, std::string &error,
                           const WrittenFileCheck &check = {});

// Whether the user running the program may write the file at `path` (its
// links followed) as the system would let him write into it; true when no
// file is there. False, with `error` saying why in `language`, for a file
// without write permission for him ("the file is read-only"), and for
// anything there that is not a file. Root may write any file, but a file
// that nobody may write (no write bit at all, mode 444) was made read-only
// on purpose: it is refused to root too.
bool MayReplaceFile(const std::string &path, const std::string &language, std::string &error);

// What the program last saw of a file, to tell whether another program has
// touched it since. The modification time alone can be set back (a copy
// that keeps times, an editor, `touch -d`), so the change time, which the
// system sets at every change, and the file's identity, which differs when
// the file was replaced by another one, are compared too. Times are
// nanoseconds since the epoch.
struct FileStamp {
    bool Exists = false;
    std::int64_t Modified = 0;
    std::int64_t Changed = 0;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uintmax_t Size = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at `path` now (through a symbolic link); Exists is
// false when there is no such file or it is no regular file. A file this
// program replaces gets a new identity: take its stamp again after a save.
FileStamp StampOfFile(const std::string &path);

} // namespace model
