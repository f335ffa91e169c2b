#pragma once
// Runs an outside program from a test (the DOCX writer, LibreOffice) with an
// argument list, never through a shell string.

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport
{

// Runs args[0] with its arguments and waits for it; its exit code, 127 when
// it cannot be started, -1 when it did not exit normally.
inline int RunProgram(const std::vector<std::string> &args)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testsupport
