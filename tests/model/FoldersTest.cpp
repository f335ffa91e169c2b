/*
 * Checks how the session's folders and the decimal separator are taken from the environment, and
 * that the test process keeps its settings apart from the user's. The tests change process-wide
 * variables through EnvGuard, call the model while the guard lives, and get the old environment
 * back when its scope ends.
 */
#include "model/Folders.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>

namespace
{

// Sets an environment variable for one test and restores it afterwards.
class EnvGuard
{
  public:
    EnvGuard(const char *name, const char *value) : Name(name)
    {
        // The old value is copied at once, because the pointer from getenv may become invalid when
        // setenv changes the variable.
        if (const char *old = std::getenv(name)) {
            Had = true;
            Old = old;
        }
        // A null value removes the variable, which differs from setting it to an empty string.
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard()
    {
        if (Had)
            setenv(Name.c_str(), Old.c_str(), 1);
        else
            unsetenv(Name.c_str());
    }

  private:
    std::string Name, Old;
    // Tells a variable that was unset from one that was empty, so the destructor can restore
    // either state exactly.
    bool Had = false;
};

TEST(FindFolders, TempFromTmpdirElseTmp)
{
    model::Session s;
    {
        EnvGuard tmp("TMPDIR", "/var/tmp/veltora");
        EnvGuard home("HOME", "/home/ing");
        model::FindFolders(s);
        EXPECT_EQ(s.TempFolder, "/var/tmp/veltora");
        EXPECT_EQ(s.UserProfileFolder, "/home/ing");
    }
    {
        // An empty TMPDIR counts as unset, so the folder found before is replaced by /tmp.
        EnvGuard tmp("TMPDIR", "");
        model::FindFolders(s);
        EXPECT_EQ(s.TempFolder, "/tmp");
    }
    EXPECT_FALSE(s.ProgramFolder.empty());
    EXPECT_NE(s.ProgramFolder.back(), '/');
}

// The test programs run with a configuration folder of their own
// (support/SettingsFolder.h): what a test, or a program it starts, keeps as
// settings lands there, never in the user's ~/.config.
TEST(TestRun, ConfigurationFolderIsTheProcessesOwn)
{
    namespace fs = std::filesystem;
    const char *config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    const fs::path folder(config);
    ASSERT_TRUE(fs::is_directory(folder));
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so a link or a trailing slash makes no
    // difference.
    EXPECT_TRUE(fs::equivalent(folder.parent_path(), fs::temp_directory_path(), ec)) << config;
    if (const char *home = std::getenv("HOME")) {
        // If ~/.config does not exist, the call reports through ec and returns false, so the check
        // passes.
        EXPECT_FALSE(fs::equivalent(folder, fs::path(home) / ".config", ec)) << config;
    }
}

bool HasLocale(const char *name)
{
    // Tries to load the locale without installing it, so the process locale stays as it was.
    locale_t l = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr))
        return false;
    freelocale(l);
    return true;
}

TEST(ReadLocaleSeparators, FollowsTheUsersLocaleAndLeavesTheProcessLocale)
{
    {
        EnvGuard all("LC_ALL", "C");
        EXPECT_EQ(model::ReadLocaleSeparators(), '.');
    }
    for (const char *italian : {"it_IT.UTF-8", "it_IT.utf8", "it_IT"}) {
        if (!HasLocale(italian))
            continue;
        // LC_ALL takes precedence over LC_NUMERIC and LANG, so the user's own settings cannot
        // alter the result.
        EnvGuard all("LC_ALL", italian);
        EXPECT_EQ(model::ReadLocaleSeparators(), ',');
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
        // One installed spelling of the locale is enough; the skip below is reached when none is
        // found.
        return;
    }
    GTEST_SKIP() << "no Italian locale installed";
}

} // namespace
