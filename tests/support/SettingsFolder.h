#pragma once
// The settings folder of a test process. Qt's file dialog keeps its history
// in QtProject.conf, the program its settings and its list of recent
// projects, all in the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config): a test run would leave there folders it has since deleted,
// and read what the user's own work put there. Each test program, under
// CTest or run by hand, starts by pointing XDG_CONFIG_HOME at an empty
// folder of its own under the system's temporary folder and removes it when
// it ends; the programs a test starts inherit it. The folder is the
// process's own, so the tests CTest runs side by side never share one.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport
{

class ProcessSettingsFolder
{
  public:
    ProcessSettingsFolder()
    {
        std::string name =
            (std::filesystem::temp_directory_path() / "veltora-test-settings-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            std::abort(); // a run that would write the user's settings does not start
        m_path = name;
        ::setenv("XDG_CONFIG_HOME", name.c_str(), 1);
    }
    ~ProcessSettingsFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ProcessSettingsFolder(const ProcessSettingsFolder &) = delete;
    ProcessSettingsFolder &operator=(const ProcessSettingsFolder &) = delete;

  private:
    std::filesystem::path m_path;
};

} // namespace testsupport
