// The guard of RunLibreOffice: under CTest a test that does not hold the
// LibreOffice lock is refused before anything starts, and one that holds it
// starts the program. A script stands in for soffice (found first on the
// PATH LibreOffice is given) and leaves a mark when it runs.

#include "support/LibreOffice.h"
#include "support/TestFolder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Sets VELTORA_LIBREOFFICE_LOCK for the life of the object, then puts back
// what the test was given.
class LockSetting
{
  public:
    explicit LockSetting(const char *value)
    {
        if (const char *given = std::getenv(kName))
            m_given = given;
        ::setenv(kName, value, 1);
    }
    ~LockSetting()
    {
        if (m_given)
            ::setenv(kName, m_given->c_str(), 1);
        else
            ::unsetenv(kName);
    }
    LockSetting(const LockSetting &) = delete;
    LockSetting &operator=(const LockSetting &) = delete;

  private:
    static constexpr const char *kName = "VELTORA_LIBREOFFICE_LOCK";
    std::optional<std::string> m_given;
};

TEST(LibreOfficeLock, ARunWithoutTheLockIsRefusedAndOneWithItStarts)
{
    const testsupport::TestFolder dir("veltora_lock_");
    const fs::path bin = dir / "bin";
    const fs::path mark = dir / "started";
    fs::create_directory(bin);
    std::ofstream(bin / "soffice") << "#!/bin/sh\ntouch \"$VELTORA_TEST_MARK\"\n";
    fs::permissions(bin / "soffice", fs::perms::owner_all);
    const char *path = std::getenv("PATH");
    const std::vector<std::string> environment = {"PATH=" + bin.string() + ":" +
                                                      (path != nullptr ? path : "/usr/bin:/bin"),
                                                  "VELTORA_TEST_MARK=" + mark.string()};
    const std::string profile = (dir / "profile").string();

    {
        // What CTest gives every test that is not on the LibreOffice list.
        const LockSetting none("none");
        int code = 0;
        EXPECT_NONFATAL_FAILURE(
            code = testsupport::RunLibreOffice(profile, {"--version"}, environment),
            "without holding the CTest lock");
        EXPECT_EQ(code, -1);
        EXPECT_FALSE(fs::exists(mark));
    }
    {
        const LockSetting held("held");
        EXPECT_EQ(testsupport::RunLibreOffice(profile, {"--version"}, environment), 0);
        EXPECT_TRUE(fs::exists(mark));
    }
}

} // namespace
