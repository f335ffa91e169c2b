// The hazard tables are read with a parser of their own for speed; every
// number must come out bit for bit as std::from_chars reads its text, and
// every text std::from_chars refuses must still refuse the file.

#include "hazard/HazardData.h"
#include "HazardTestSupport.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Binary mode keeps the carriage returns, which the tests strip themselves. A file that cannot be
// opened gives an empty text, and the count checks at the end of each table then fail.
std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Empty parts are kept: "a,,b" gives three parts, an empty text gives one empty part, and a file
// that ends in a newline gives an empty last line. The callers have to skip that one.
std::vector<std::string> Split(const std::string &text, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(sep, start);
        // Without a further separator end is npos, so the count is huge and substr cuts it to the
        // rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The reference reading of one field: blanks around it, then the whole
// rest as std::from_chars takes it.
bool Reference(std::string text, double &value)
{
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty())
        return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer check refuses texts that only begin as a number: "6.5x" reads 6.5 without an
    // error but stops at the x, and "0x1p3" stops after the 0.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Comparing representations is stricter than == on doubles: 0.0 and -0.0 differ here. It also lets
// a NaN match an identical NaN, which == would never do.
std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// Every number of the real tables, read again line by line with
// std::from_chars, equals the loaded one.
TEST(HazardData, RealTablesReadAsTheStandardParserReadsThem)
{
    const hazard::HazardData &data = hazard::test::RealLibrary().Data();
    ASSERT_TRUE(data.GridLoaded);
    const fs::path folder(VELTORA_HAZARD_SOURCE_DIR);

    std::vector<std::string> lines = Split(ReadAll(folder / "ntc08_grid.csv"), '\n');
    std::size_t node = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].back() == '\r')
            lines[i].pop_back();
        // A blank line takes no node, so node advances only with lines that hold data.
        if (lines[i].empty())
            continue;
        const std::vector<std::string> f = Split(lines[i], ',');
        // Id, longitude and latitude, then nine triples of ag, F0 and Tc*: 3 + 9 * 3 = 30. The
        // assertion also keeps f[k] below within its range.
        ASSERT_EQ(f.size(), 30u) << "line " << i + 1;
        ASSERT_LT(node, data.Nodes.size());
        // Nodes are matched by position, so the loader has to keep the order of the file.
        const hazard::GridNode &n = data.Nodes[node++];
        double v[30];
        for (std::size_t k = 0; k < 30; ++k)
            ASSERT_TRUE(Reference(f[k], v[k])) << "line " << i + 1 << " field " << k;
        ASSERT_EQ(n.Id, static_cast<std::int32_t>(v[0])) << "line " << i + 1;
        ASSERT_EQ(Bits(n.Lon), Bits(v[1])) << "line " << i + 1;
        ASSERT_EQ(Bits(n.Lat), Bits(v[2])) << "line " << i + 1;
        // The triple of period k starts at column 3 + 3k: for k = 6, ag is in column 21, F0 in 22
        // and Tc* in 23.
        for (int k = 0; k < hazard::ReturnPeriodCount; ++k) {
            ASSERT_EQ(Bits(n.Values.Ag[k]), Bits(v[3 + 3 * k])) << "line " << i + 1;
            ASSERT_EQ(Bits(n.Values.F0[k]), Bits(v[4 + 3 * k])) << "line " << i + 1;
            ASSERT_EQ(Bits(n.Values.TcStar[k]), Bits(v[5 + 3 * k])) << "line " << i + 1;
        }
    }
    // The loop catches a node too few; this catches nodes loaded beyond the lines of the file.
    EXPECT_EQ(node, data.Nodes.size());
    EXPECT_EQ(data.Nodes.size(), 10751u);

    lines = Split(ReadAll(folder / "comuni.csv"), '\n');
    std::size_t town = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].back() == '\r')
            lines[i].pop_back();
        const std::vector<std::string> f = Split(lines[i], ',');
        double lat = 0, lon = 0;
        // Rows without four fields, a name and two readable coordinates are passed over, not
        // failed, and this covers the empty last line too. The loader must pass over the same
        // rows, or the two lists shift against each other and the names stop matching.
        if (f.size() != 4 || f[0].empty() || !Reference(f[2], lat) || !Reference(f[3], lon))
            continue;
        ASSERT_LT(town, data.Municipalities.size());
        const hazard::Municipality &m = data.Municipalities[town++];
        ASSERT_EQ(m.Name, f[0]);
        ASSERT_EQ(Bits(m.Lat), Bits(lat)) << m.Name;
        ASSERT_EQ(Bits(m.Lon), Bits(lon)) << m.Name;
    }
    EXPECT_EQ(town, data.Municipalities.size());
}

// One number text of every form in the longitude of a one-node grid: loaded
// as std::from_chars reads it, or the grid refused when it refuses it.
TEST(HazardData, NumberTextsOfEveryForm)
{
    const testsupport::TestFolder folder("veltora_hazard_numbers_");
    const fs::path &dir = folder.Path();
    // The municipality list is not copied: the load is expected to succeed with the grid and the
    // islands alone.
    fs::copy_file(fs::path(VELTORA_HAZARD_SOURCE_DIR) / "ntc08_islands.csv",
                  dir / "ntc08_islands.csv");
    // The nine triples that follow the latitude, hence the leading comma. They stay fixed, so the
    // longitude alone decides whether the line is accepted.
    const std::string values = ",0.0263,2.50,0.18,0.0340,2.51,0.21,0.0394,2.55,0.22,0.0469,2.49,"
                               "0.24,0.0545,2.50,0.24,0.0640,2.49,0.25,0.0943,2.44,0.27,0.1267,"
                               "2.42,0.27,0.1767,2.43,0.29";
    // Besides plain forms, the list holds numbers with no exact binary value (0.1), more digits
    // than a double can hold (12345678901234567890), exponents, signs, and texts that are no
    // number at all.
    const char *const texts[] = {"6.5448",
                                 " 6.5448",
                                 "6.5448  ",
                                 "-6.5448",
                                 "0",
                                 "-0",
                                 "-0.0",
                                 "6.",
                                 ".5",
                                 "-.5",
                                 "007.25",
                                 "0.1",
                                 "0.3",
                                 "123456789012345",
                                 "1234567890123456",
                                 "12345678901234567890",
                                 "0.000000000000001",
                                 "0.0000000000000001",
                                 "9.999999999999999",
                                 "6.54480000000000000000001",
                                 "1e3",
                                 "1E-3",
                                 "2.5e+1",
                                 "inf",
                                 "nan",
                                 "+6.5",
                                 "6.5x",
                                 "6..5",
                                 "6.5.",
                                 "",
                                 " ",
                                 "-",
                                 ".",
                                 "-.",
                                 "0x1p3",
                                 "6 5"};
    for (const char *text : texts) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        // The temporary stream truncates the file of the previous text and is closed at the end of
        // this statement, so the whole line is on disk before the loader opens it.
        std::ofstream(dir / "ntc08_grid.csv", std::ios::binary)
            << "ID,LON,LAT\n13111," << text << ",45.134" << values << "\r\n";
        hazard::HazardData data;
        std::string error;
        const bool loaded = hazard::LoadHazardData(dir.string(), data, error);
        double want = 0;
        if (!Reference(text, want)) {
            EXPECT_FALSE(loaded);
            EXPECT_NE(error.find("ntc08_grid.csv (2)"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(loaded) << error;
        ASSERT_EQ(data.Nodes.size(), 1u);
        EXPECT_EQ(Bits(data.Nodes[0].Lon), Bits(want));
        // The first value after the coordinates shows that an odd longitude text did not shift the
        // columns behind it.
        EXPECT_EQ(Bits(data.Nodes[0].Values.Ag[0]), Bits(0.0263));
    }
}

} // namespace
