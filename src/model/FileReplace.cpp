#include "model/FileReplace.h"

#include "model/FileWrite.h"
#include "model/RegularFile.h"
#include "texts/FileTexts.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

// The few steps the standard library cannot take (an exclusive create with a
// given mode, flushing a file to the disk, a file's change time, identity
// and owner, what the user may write) are POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace model
{

namespace
{

namespace fs = std::filesystem;
using texts::FileStep;

// The step that failed and the reason the system gave for it (errno).
std::string Failure(FileStep step, const std::string &language)
{
    return texts::FileFailureText(step, errno, language);
}

// The file a path names once its symbolic links are followed; the path
// itself when it is no link. A link to a file not yet there names that file.
bool FollowLinks(fs::path &path, const std::string &language, std::string &error)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return true;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            error = texts::FileFailureText(FileStep::FollowLink, ec.value(), language);
            return false;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    error = texts::FileFailureText(FileStep::FollowLink, ELOOP, language);
    return false;
}

bool WriteAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteToFile(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // Nothing written and no error: the device takes no more.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be flushed (some
// file systems refuse) does not make the save fail.
void FlushFolder(const fs::path &folder)
{
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool HasNoWriteBit(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The new file belongs to whom the old one belonged: a project of another
// user saved by root (sudo) stays his to write. A saver who is not root
// cannot give a file away; he keeps at least the group when he is in it.
void KeepOwner(int fd, const struct stat &old)
{
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid())
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither can be kept: the file is the saver's, as any file he makes.
    }
}

} // namespace

bool MayReplaceFile(const std::string &path, const std::string &language, std::string &error)
{
    struct stat st {
    };
    // Nothing that can be looked at: nothing is replaced, and the write
    // itself says what stands in its way.
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return true;
    if (!S_ISREG(st.st_mode)) {
        error = NotAFileText(language == "ENG" ? "the path" : "il percorso", KindOfPath(path),
                             language);
        return false;
    }
    // The system's own answer for this user, access control lists and
    // read-only mounts included.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        error = errno == EACCES || errno == EPERM
                    ? texts::FileStepText(FileStep::ReadOnly, language)
                    : Failure(FileStep::Check, language);
        return false;
    }
    // Root passes every permission check, so the mode alone says what the
    // owner meant.
    if (::geteuid() == 0 && HasNoWriteBit(st.st_mode)) {
        error = texts::FileStepText(FileStep::ReadOnly, language);
        return false;
    }
    return true;
}

bool ReplaceFileAtomically(const std::string &path, const std::string &bytes,
                           const std::string &language, std::string &error,
                           const WrittenFileCheck &check)
{
    fs::path target(path);
    if (target.filename().empty()) {
        error = texts::FileStepText(FileStep::NoFileName, language);
        return false;
    }
    if (!FollowLinks(target, language, error))
        return false;

    struct stat old {
    };
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !MayReplaceFile(target.string(), language, error))
        return false;
    // A new file gets the usual mode less the user's mask; one replacing a
    // file is made readable by its owner only until it takes the old mode,
    // so its contents are never more open than the old file's were.
    const mode_t createMode = replacing ? S_IRUSR | S_IWUSR : 0666;

    std::random_device rd;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target.parent_path() /
               (target.filename().string() + ".tmp" + std::to_string(rd() % 1000000u));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST) {
            error = Failure(FileStep::Create, language);
            return false;
        }
    }
    if (fd < 0) {
        error = texts::FileStepText(FileStep::NoTemporaryName, language);
        return false;
    }

    bool ok = WriteAll(fd, bytes);
    if (!ok)
        error = Failure(FileStep::Write, language);
    // Read back while the file still has the mode it was created with, which
    // lets its owner read it whatever the old file's mode.
    if (ok && check && !check(temp.string(), error))
        ok = false;
    // The owner first: a change of owner may clear mode bits.
    if (ok && replacing)
        KeepOwner(fd, old);
    if (ok && replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        ok = false;
        error = Failure(FileStep::Permissions, language);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Failure(FileStep::Flush, language);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Failure(FileStep::Write, language);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = Failure(FileStep::Replace, language);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    FlushFolder(target.parent_path());
    return true;
}

FileStamp StampOfFile(const std::string &path)
{
    FileStamp stamp;
    struct stat st {
    };
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    const auto nanoseconds = [](const timespec &t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    stamp.Exists = true;
    stamp.Modified = nanoseconds(st.st_mtim);
    stamp.Changed = nanoseconds(st.st_ctim);
    stamp.Device = static_cast<std::uint64_t>(st.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.Size = static_cast<std::uintmax_t>(st.st_size);
    return stamp;
}

} // namespace model
