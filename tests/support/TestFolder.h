#pragma once
// A folder of its own for the running test: the same test may run at once
// from another checkout on this machine, so the name carries the test's name
// and a random number, and a test never takes a folder that is already there
// (it would be another run's, which that run is still using).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testsupport
{

// Creates and returns an empty folder under the system's temporary folder,
// named `prefix`, the running test's name and a random number.
inline std::filesystem::path FreshTestFolder(const std::string &prefix)
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test is named "Test/case": its folder would be made
    // inside one named after the test, which nobody removes.
    std::string name = prefix + (info ? info->name() : "test");
    std::replace(name.begin(), name.end(), '/', '_');
    std::random_device random;
    for (;;) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / (name + "_" + std::to_string(random()));
        if (std::filesystem::create_directory(dir))
            return dir;
    }
}

// A fresh folder (FreshTestFolder) removed with all it holds when the owner
// goes, so also when an ASSERT ends the test early.
class TestFolder
{
  public:
    explicit TestFolder(const std::string &prefix) : m_path(FreshTestFolder(prefix)) {}
    ~TestFolder()
    {
        // A test may leave a folder it made read-only (to see a save fail);
        // as a normal user nothing in it could be removed. Each folder is
        // opened to its owner before the iteration goes into it.
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        std::error_code walk;
        for (fs::recursive_directory_iterator it(m_path, walk), end; !walk && it != end;
             it.increment(walk)) {
            if (it->symlink_status(ignored).type() == fs::file_type::directory)
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(m_path, ignored);
    }
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    const std::filesystem::path &Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path &name) const
    {
        return m_path / name;
    }

  private:
    std::filesystem::path m_path;
};

} // namespace testsupport
