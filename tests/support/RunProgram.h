#pragma once
// Runs an outside program from a test (the DOCX writer, LibreOffice) with an
// argument list, never through a shell string.

#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport
{

// Runs args[0] with its arguments and waits for it; its exit code, 127 when
// it cannot be started, -1 when it did not exit normally.
// stdoutPath, when not empty, receives what the program writes on its
// standard output (pdfinfo, for one).
inline int RunProgram(const std::vector<std::string> &args, const std::string &stdoutPath = {})
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!stdoutPath.empty()) {
            const int fd = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                _exit(127);
            dup2(fd, 1);
            close(fd);
        }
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
