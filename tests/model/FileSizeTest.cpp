// The size of a file in a message: whole units, rounded up, so a file just
// above a limit never reads as the limit.

#include "model/FileSize.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

TEST(FileSize, WholeUnitsRoundedUp)
{
    constexpr std::uintmax_t kB = 1024, MB = kB * 1024, GB = MB * 1024;
    const struct {
        std::uintmax_t Bytes;
        const char *Text;
    } cases[] = {
        {0, "0 kB"},
        {1, "1 kB"},
        {kB, "1 kB"},
        {MB - 1, "1024 kB"},
        {MB, "1 MB"},
        {256 * MB, "256 MB"},
        {256 * MB + 1, "257 MB"},
        {10 * GB - 1, "10240 MB"},
        {10 * GB, "10 GB"},
        {100 * GB, "100 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::FileSizeText(c.Bytes), c.Text) << c.Bytes;
}

} // namespace
