// Replays files through a fuzz target's entry point, one at a time, as
// libFuzzer replays a corpus, so that the target's invariants hold in every
// build and not only under the fuzzer: the normal build runs it as a test on
// the corpus and on every project file the tests keep.
//
// Usage: <program> <file or folder>...
// A folder stands for every regular file under it, in the order of their
// paths. The entry point aborts on a broken invariant; each file is named
// before it is fed, so the last name printed is the file that broke it.
// Exits 1 when a path does not exist or no file is found at all: a corpus
// that moved must not pass unread.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace
{

namespace fs = std::filesystem;

bool AddFiles(const fs::path &path, std::vector<fs::path> &files)
{
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        files.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "%s: no such file or folder\n", path.string().c_str());
        return false;
    }
    std::vector<fs::path> found;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(path, error))
        if (entry.is_regular_file(error))
            found.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "%s: %s\n", path.string().c_str(), error.message().c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<fs::path> files;
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i)
        ok = AddFiles(argv[i], files) && ok;
    if (!ok || files.empty()) {
        std::fprintf(stderr, "usage: %s <file or folder>... (no file to replay)\n", argv[0]);
        return 1;
    }
    for (const fs::path &file : files) {
        std::printf("%s\n", file.string().c_str());
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "%s: cannot be read\n", file.string().c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu files replayed\n", files.size());
    return 0;
}
