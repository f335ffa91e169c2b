/*
 * Fills a Session's folder fields from the environment and the running executable's path, and
 * separately reads the decimal separator through a temporary locale.
 */
#include "model/Folders.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>

namespace model
{

namespace
{

std::string Env(const char *name)
{
    const char *v = std::getenv(name);
    // An unset variable and an empty one both come out empty, so callers need only one test.
    return v != nullptr ? std::string(v) : std::string();
}

} // namespace

std::string FindProgramFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path())
        return exe.parent_path().string();
    // Success here clears ec, so a failed link lookup does not spoil the test below.
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

void FindFolders(Session &session)
{
    const std::string tmp = Env("TMPDIR");
    session.TempFolder = tmp.empty() ? std::string("/tmp") : tmp;
    session.UserProfileFolder = Env("HOME");
    session.ProgramFolder = FindProgramFolder();
}

char ReadLocaleSeparators()
{
    // A locale object of its own, so the process-wide C locale (which the
    // file formats rely on) stays as it is.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return '.';
    char separator = '.';
    // Switches the calling thread only, which localeconv then follows.
    locale_t previous = uselocale(loc);
    const lconv *conv = localeconv();
    if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0' &&
        conv->decimal_point[1] == '\0')
        separator = conv->decimal_point[0];
    // The thread must leave loc before it is freed; the separator is already copied out of conv.
    uselocale(previous);
    freelocale(loc);
    return separator;
}

} // namespace model
