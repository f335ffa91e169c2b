/*
 * Reads a whole file into memory only if the path leads to a regular file within a size limit, and
 * words the reasons when it does not. ReadRegularFile checks the path, opens it, checks the opened
 * descriptor again and then reads in chunks. Its FileRead result carries a status, the kind of
 * object found and an errno value, which ReadFailureText turns into a message. NotAFileText
 * supplies the wording for folders, pipes, devices and sockets.
 */
#include "model/RegularFile.h"

#include "texts/FileTexts.h"

#include <cerrno>

// The standard library cannot open a file without waiting on a pipe, nor
// look at what it opened: these steps are POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace model
{

namespace
{

PathKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return PathKind::File;
    if (S_ISDIR(mode))
        return PathKind::Folder;
    if (S_ISFIFO(mode))
        return PathKind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return PathKind::Device;
    if (S_ISSOCK(mode))
        return PathKind::Socket;
    return PathKind::Other;
}

// Also builds the successful result in ReadRegularFile, with status Read and no error.
FileRead Failure(FileReadStatus status, PathKind kind = PathKind::None, int error = 0)
{
    return {status, kind, error};
}

} // namespace

PathKind KindOfPath(const std::string &path)
{
    struct stat st {
    };
    // stat follows symbolic links, so a link is reported as the kind of its target. A path that
    // cannot be examined, for whatever reason, gives None just like a missing one.
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return PathKind::None;
    return KindOfMode(st.st_mode);
}

FileRead ReadRegularFile(const std::string &path, std::string &bytes, std::uintmax_t maxBytes)
{
    // Cleared before any check, so an early return never leaves the caller's previous content in
    // place.
    bytes.clear();
    struct stat st {
    };
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        // An empty path is given ENOENT because stat was not called and errno would hold an
        // unrelated value.
        const int error = path.empty() ? ENOENT : errno;
        return Failure(error == ENOENT || error == ENOTDIR ? FileReadStatus::Missing
                                                           : FileReadStatus::Failed,
                       PathKind::None, error);
    }
    // Tested before opening, since opening a device or a pipe can itself have effects.
    if (!S_ISREG(st.st_mode))
        return Failure(FileReadStatus::NotAFile, KindOfMode(st.st_mode));

    // Not waiting on a pipe that took the file's place since; O_NOCTTY, so a
    // terminal put there never becomes the program's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, before another call can overwrite errno.
        const int error = errno;
        return Failure(error == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed,
                       PathKind::None, error);
    }
    FileRead result = Failure(FileReadStatus::Read, PathKind::File);
    // Asks the descriptor, not the path: the object behind the path may have changed since the
    // first check, while the descriptor stays with what was opened.
    if (::fstat(fd, &st) != 0) {
        result = Failure(FileReadStatus::Failed, PathKind::None, errno);
    } else if (!S_ISREG(st.st_mode)) {
        result = Failure(FileReadStatus::NotAFile, KindOfMode(st.st_mode));
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        result = Failure(FileReadStatus::TooLarge, PathKind::File);
    } else {
        // The size reported is only a reservation and an early limit check; the end of the data is
        // decided by read returning 0.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char chunk[65536];
        while (true) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A signal interrupted the call before any data arrived, so the read is repeated.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = Failure(FileReadStatus::Failed, PathKind::File, errno);
                break;
            }
            if (n == 0)
                break;
            // A file that grows while it is read stops at the limit.
            if (static_cast<std::uintmax_t>(n) > maxBytes - bytes.size()) {
                result = Failure(FileReadStatus::TooLarge, PathKind::File);
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // A failure halfway leaves a partial content, which is dropped so that bytes is filled only
    // with status Read.
    if (result.Status != FileReadStatus::Read)
        bytes.clear();
    return result;
}

std::string NotAFileText(const std::string &path, PathKind kind, const std::string &language)
{
    const bool english = language == "ENG";
    const char *what = nullptr;
    switch (kind) {
    case PathKind::Folder:
        what = english ? "a folder" : "una cartella";
        break;
    case PathKind::NamedPipe:
        what = english ? "a named pipe (FIFO)" : "una pipe con nome (FIFO)";
        break;
    case PathKind::Device:
        what = english ? "a device" : "un dispositivo";
        break;
    case PathKind::Socket:
        what = english ? "a socket" : "un socket";
        break;
    case PathKind::None:
    case PathKind::File:
    case PathKind::Other:
        break;
    }
    // None, File and Other have no wording of their own and get the general sentence. A folder in
    // English gives the path followed by " is a folder, not a file".
    if (what == nullptr)
        return path + (english ? " is not a regular file" : " non è un file regolare");
    return path + (english ? " is " : " è ") + what + (english ? ", not a file" : ", non un file");
}

std::string ReadFailureText(const FileRead &read, const std::string &language)
{
    switch (read.Status) {
    case FileReadStatus::NotAFile:
        return NotAFileText(language == "ENG" ? "the path" : "il percorso", read.Kind, language);
    case FileReadStatus::TooLarge:
        // TooLarge comes with error 0, so the system's text for a file that is too large is
        // requested explicitly.
        return texts::SystemErrorText(EFBIG, language);
    case FileReadStatus::Read:
    case FileReadStatus::Missing:
    case FileReadStatus::Failed:
        break;
    }
    // Missing and Failed carry the errno saved at the failing call, which selects the text.
    return texts::FileFailureText(texts::FileStep::Read, read.Error, language);
}

} // namespace model
