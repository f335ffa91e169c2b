#pragma once
// A folder of its own for the running test: the same test may run at once
// from another checkout on this machine, so the name carries the test's name
// and a random number.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace testsupport
{

// Creates and returns an empty folder under the system's temporary folder,
// named `prefix`, the running test's name and a random number.
inline std::filesystem::path FreshTestFolder(const std::string &prefix)
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + (info ? info->name() : "test") + "_" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace testsupport
