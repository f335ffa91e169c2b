#pragma once
// Runs a piece of a test in a child process of its own, for two things a
// test cannot do in its own process:
// - try a step that may wait for ever when the program is wrong (opening a
//   named pipe): the child is killed after the time given, and the test
//   fails instead of holding the run;
// - run a check as a normal user. The tests run as root in CI and in
//   containers, and root reads and writes every file whatever its mode, so
//   a read-only file or folder shows nothing there. As root the child first
//   becomes the unprivileged user 65534 ("nobody"); as a normal user it
//   stays who it is.
// The child hands back the text its piece returns; it never returns into
// the test framework.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport
{

enum class ChildUser { AsIs, Unprivileged };

struct ChildOutcome {
    bool Finished = false; // the piece returned within the time given
    std::string Output;    // what it returned
};

// The user id an unprivileged child runs as when the tests run as root.
inline constexpr uid_t UnprivilegedId = 65534;

inline ChildOutcome RunInChild(const std::function<std::string()> &piece,
                               std::chrono::milliseconds timeout, ChildUser user = ChildUser::AsIs)
{
    ChildOutcome outcome;
    int fds[2];
    if (::pipe(fds) != 0)
        return outcome;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return outcome;
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string text;
        bool ready = true;
        if (user == ChildUser::Unprivileged && ::geteuid() == 0) {
            ready = ::setgroups(0, nullptr) == 0 &&
                    ::setresgid(UnprivilegedId, UnprivilegedId, UnprivilegedId) == 0 &&
                    ::setresuid(UnprivilegedId, UnprivilegedId, UnprivilegedId) == 0;
            if (!ready)
                text = "the child could not become an unprivileged user";
        }
        if (ready) {
            try {
                text = piece();
            } catch (...) {
                text = "the piece threw an exception";
            }
        }
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char chunk[4096];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ended = true; // the child closed its end: it has returned
        else
            outcome.Output.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.Finished = ended && WIFEXITED(status);
    return outcome;
}

} // namespace testsupport
