// RoundAsShown works on the digits directly; it must give, bit for bit, the
// float that the text FormatDot writes reads back as, which is how it was
// first defined and is kept here as the reference.

#include "model/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{

float ThroughText(float value, std::string_view pattern)
{
    return model::ParseDot(model::FormatDot(value, pattern));
}

// Every pattern the analysis and the seismic input round with, and the
// neighbours of the range.
const char *const Patterns[] = {"0",      "0.0",     "0.00",          "0.000",
                                "0.0000", "0.00000", "0.000000",      "0.0000000",
                                "00.00",  "0.##",    "0.000000000000"};

struct Mismatch {
    float Value;
    const char *Pattern;
};

// Runs every value through both routines with every pattern; returns the
// first few that differ in any bit (the sign of a zero included).
std::vector<Mismatch> Compare(const std::vector<float> &values)
{
    std::vector<Mismatch> found;
    for (float v : values)
        for (const char *pattern : Patterns) {
            const float want = ThroughText(v, pattern);
            const float got = model::RoundAsShown(v, pattern);
            if (std::bit_cast<std::uint32_t>(want) != std::bit_cast<std::uint32_t>(got) &&
                found.size() < 10)
                found.push_back({v, pattern});
        }
    return found;
}

std::string Describe(const std::vector<Mismatch> &found)
{
    std::string text;
    for (const Mismatch &m : found) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%.9g (bits %08x) with \"%s\": text gives %.9g, got %.9g\n", m.Value,
                      std::bit_cast<std::uint32_t>(m.Value), m.Pattern,
                      ThroughText(m.Value, m.Pattern), model::RoundAsShown(m.Value, m.Pattern));
        text += line;
    }
    return text;
}

void WithNegatives(std::vector<float> &values)
{
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i)
        values.push_back(-values[i]);
}

TEST(RoundAsShown, SpecialValues)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    std::vector<float> values = {0.0f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 inf,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::epsilon(),
                                 1e-30f,
                                 1e-7f,
                                 5e-7f,
                                 4.9999997e-7f,
                                 0.5f,
                                 0.05f,
                                 0.005f,
                                 0.0005f,
                                 0.00005f,
                                 0.000005f,
                                 0.0000005f,
                                 0.95f,
                                 9.9999995f,
                                 9999999.0f,
                                 99999.995f,
                                 1e15f,
                                 1e22f,
                                 1e23f,
                                 1e29f,
                                 3e30f,
                                 16777215.0f,
                                 16777216.0f,
                                 2.675f,
                                 0.125f,
                                 1.0f / 3.0f};
    WithNegatives(values);
    const auto found = Compare(values);
    EXPECT_TRUE(found.empty()) << Describe(found);
    // A value shown as zero reads back without its sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(model::RoundAsShown(-0.0001f, "0.00")), 0u);
    EXPECT_EQ(model::RoundAsShown(-0.125f, "0.00"), -0.13f);
}

// Exact halves at the pattern's last decimal (rounded away from zero) and
// at the seventh significant digit (where the digits are taken with ties to
// even), with their neighbouring floats.
TEST(RoundAsShown, HalvesAndTies)
{
    std::vector<float> values;
    for (int decimals = 0; decimals <= 6; ++decimals)
        for (int n = 0; n < 2000; n += 7) {
            const float half = static_cast<float>((n + 0.5) / std::pow(10.0, decimals));
            values.push_back(half);
            values.push_back(std::nextafter(half, 0.0f));
            values.push_back(std::nextafter(half, 1e30f));
        }
    // Floats whose exact value has eight significant digits ending in 5.
    for (double base : {1e6, 1e5, 1e4, 1e3})
        for (int n = 0; n < 3000; n += 13) {
            const double step = base >= 1e6   ? 0.5
                                : base >= 1e5 ? 0.25
                                : base >= 1e4 ? 0.125
                                              : 0.0625;
            values.push_back(static_cast<float>(base + n + step));
            values.push_back(static_cast<float>(base * 3 + n + step));
            values.push_back(static_cast<float>(base * 9 + n + 3 * step));
        }
    WithNegatives(values);
    const auto found = Compare(values);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// Random floats of every magnitude (random bit patterns) and of the sizes
// the analysis meets (lengths, angles, small offsets).
TEST(RoundAsShown, RandomValues)
{
    std::mt19937 random(20261217);
    std::vector<float> values;
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const float v = std::bit_cast<float>(bits(random));
        if (std::isfinite(v))
            values.push_back(v);
    }
    std::uniform_real_distribution<float> length(-50.0f, 50.0f), angle(-7.0f, 7.0f),
        offset(-0.01f, 0.01f);
    for (int i = 0; i < 8000; ++i) {
        values.push_back(length(random));
        values.push_back(angle(random));
        values.push_back(offset(random));
    }
    // Values already rounded to a few decimals, as repeated rounding meets them.
    std::uniform_int_distribution<int> whole(-999999, 999999), places(0, 6);
    for (int i = 0; i < 8000; ++i)
        values.push_back(static_cast<float>(whole(random) / std::pow(10.0, places(random))));
    const auto found = Compare(values);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// A value rounded as shown is shown as itself: rounding it again gives it
// back, bit for bit (the vertical-bending search takes a cut rounded once as
// its own hinge height). Random bit patterns, lengths up to the tallest
// storey, and values just below a power of two, where a float keeps the
// fewest digits of a decimal.
TEST(RoundAsShown, RoundingAgainGivesTheSameValue)
{
    std::mt19937 random(20261218);
    std::vector<float> values;
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> length(0.0f, 1000.0f);
    for (int i = 0; i < 20000; ++i) {
        const float v = std::bit_cast<float>(bits(random));
        if (std::isfinite(v))
            values.push_back(v);
        values.push_back(length(random));
    }
    for (int e = -4; e <= 10; ++e)
        for (int k = 1; k <= 50; ++k)
            values.push_back(std::nextafter(std::ldexp(1.0f, e), 0.0f) -
                             static_cast<float>(k) * 1e-5f);
    for (const char *pattern : Patterns)
        for (float v : values) {
            const float once = model::RoundAsShown(v, pattern);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(model::RoundAsShown(once, pattern)),
                      std::bit_cast<std::uint32_t>(once))
                << v << " with \"" << pattern << "\"";
        }
}

} // namespace
