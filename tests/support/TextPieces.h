#pragma once
// Pieces of a written text as tests look for them: how often one stands in
// it, whether several stand in it one after the other, and a whole file's
// bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport
{

inline std::size_t CountOf(const std::string &text, const std::string &piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// Success when every piece is found after the end of the one before; the
// failure names the first piece that is not.
inline ::testing::AssertionResult InOrder(const std::string &text,
                                          const std::vector<std::string> &pieces)
{
    std::size_t from = 0;
    for (const std::string &piece : pieces) {
        const std::size_t at = text.find(piece, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "not found in its place: " << piece;
        from = at + piece.size();
    }
    return ::testing::AssertionSuccess();
}

inline std::string ReadFileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace testsupport
