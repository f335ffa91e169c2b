#pragma once
// Runs LibreOffice from a test, the one way every test does: headless, with
// a profile folder of its own (runs never share, or wait for, one), and
// killed when it runs past LibreOfficeKillSeconds.
//
// The tests that start it hold one CTest resource lock and so run one after
// another beside the rest of the suite; tests/CMakeLists.txt lists them and
// gives them a TIMEOUT that leaves room for the runs of the longest. Under
// CTest a test that is not on that list fails here, before LibreOffice
// starts: side by side, conversions on a busy machine outlast any kill time.

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport
{

// One run converts a few files in seconds on a quiet machine and has taken
// a minute and more on one busy with other builds; a run still going after
// four minutes hangs (a profile it cannot lock, a dialog it waits on) and
// fails its test instead of holding the suite. Three runs, the most one test
// makes, stay inside the TIMEOUT of tests/CMakeLists.txt (900 s).
constexpr int LibreOfficeKillSeconds = 240;

// The option that gives a run its own profile folder. It takes a file URL:
// a blank left as it is makes soffice wait for ever, so every byte but the
// unreserved ones and the slashes is percent-encoded.
inline std::string LibreOfficeProfile(const std::string &folder)
{
    std::string url = "-env:UserInstallation=file://";
    for (const unsigned char c : folder) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           std::string_view("/-_.~").find(c) != std::string_view::npos;
        if (plain) {
            url += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

inline bool LibreOfficeInstalled()
{
    return RunProgram({"sh", "-c", "command -v soffice >/dev/null"}) == 0;
}

// Runs soffice --headless with `args` (its --convert-to options and files)
// and the profile folder `profile`; `environment` holds NAME=value settings
// for LibreOffice alone. Its exit code as RunProgram gives it; -1 when it
// was killed, or when the test may not start it.
inline int RunLibreOffice(const std::string &profile, const std::vector<std::string> &args,
                          const std::vector<std::string> &environment = {},
                          const std::string &stdoutPath = {}, const std::string &stderrPath = {})
{
    // CTest gives every test of the suite this variable: "held" to the
    // tests that hold the LibreOffice lock. Run by hand, a test may start it.
    const char *lock = std::getenv("VELTORA_LIBREOFFICE_LOCK");
    if (lock != nullptr && std::string_view(lock) != "held") {
        ADD_FAILURE() << "this test starts LibreOffice without holding the CTest lock: add it to "
                         "the LibreOffice tests of tests/CMakeLists.txt";
        return -1;
    }
    std::vector<std::string> command;
    if (!environment.empty()) {
        command.push_back("env");
        command.insert(command.end(), environment.begin(), environment.end());
    }
    command.insert(command.end(), {"timeout", "-s", "KILL", std::to_string(LibreOfficeKillSeconds),
                                   "soffice", LibreOfficeProfile(profile), "--headless"});
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, stdoutPath, stderrPath);
}

} // namespace testsupport
