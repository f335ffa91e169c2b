// The records' own helpers, as the rest of the program relies on them.

#include "model/Records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace
{

namespace fs = std::filesystem;

// A tie's bar length is kept in cm (archives, project file, archive editor)
// and used in m: TieLengthMetres is the one place that turns the one into
// the other, so that the drawings, the extents of the wall, the capacity
// curve and the tables can never disagree on it. A division by hand
// anywhere else keeps its own idea of the unit without a word.
TEST(Records, TieLengthsBecomeMetresOnlyThroughTieLengthMetres)
{
    const std::regex byHand(R"(\bLength\s*\)?\s*(/\s*100\b|\*\s*0?\.01\b))");
    const fs::path src = fs::path(VELTORA_TEST_DIR).parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::string found;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(src)) {
        const fs::path &path = entry.path();
        const fs::path relative = path.lexically_relative(src);
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h") ||
            relative == fs::path("model/Records.h"))
            continue;
        std::ifstream in(path);
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (std::regex_search(line, byHand))
                found += relative.string() + ":" + std::to_string(lineNo) + ": " + line + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << "a tie length turned into metres by hand:\n" << found;
}

} // namespace
