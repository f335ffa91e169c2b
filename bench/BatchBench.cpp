// A whole headless run as a process: veltora-batch opens the one-storey
// fixture project, loads the hazard tables, analyses the wall and writes its
// tables and the saved project into a fresh folder; the time is the wall
// clock from start to exit.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace
{

namespace fs = std::filesystem;

// Starts the program with its arguments (no shell) and waits for it; its
// exit status, -1 when it could not run.
int RunProgram(const std::string &program, std::vector<std::string> args)
{
    args.insert(args.begin(), program);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_HeadlessBatchRun(benchmark::State &state)
{
    const std::string tool = VELTORA_BIN_DIR "/veltora-batch";
    const std::string project = VELTORA_TEST_DIR "/golden/projects/one-storey.qvx";
    const fs::path dir = fs::temp_directory_path() /
                         ("veltora_bench_batch_" + std::to_string(std::random_device{}()));
    int status = 0;
    int run = 0;
    for (auto _ : state) {
        const fs::path out = dir / std::to_string(run++);
        status = RunProgram(tool, {project, out.string()});
        if (status != 0)
            break;
    }
    fs::remove_all(dir);
    if (status != 0)
        state.SkipWithError("veltora-batch failed");
}
BENCHMARK(BM_HeadlessBatchRun)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
