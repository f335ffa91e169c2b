#pragma once
// Runs an outside program from a test (the headless drivers, the DOCX writer,
// LibreOffice, the PDF tools) with an argument list, never through a shell
// string: a path may hold any character a folder name can.

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport
{

// Runs args[0] with its arguments and waits for it; its exit code, 127 when
// it cannot be started, -1 when it did not exit normally.
// stdoutPath and stderrPath, when not empty, receive what the program writes
// on its standard output (pdfinfo, for one) and standard error (a driver's
// refusals). `inChild`, when given, runs in the child before the program
// starts (to set a limit the program then runs under).
inline int RunProgram(const std::vector<std::string> &args, const std::string &stdoutPath = {},
                      const std::string &stderrPath = {}, const std::function<void()> &inChild = {})
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const auto redirect = [](const std::string &path, int stream) {
            if (path.empty())
                return;
            const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                _exit(127);
            dup2(fd, stream);
            close(fd);
        };
        redirect(stdoutPath, STDOUT_FILENO);
        redirect(stderrPath, STDERR_FILENO);
        if (inChild)
            inChild();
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
