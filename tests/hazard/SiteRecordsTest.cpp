/*
 * Pins the byte layout of the two fixed-size site records. Values go in through the named setters
 * and are read back as raw bytes at literal offsets, so a setter and getter that agree with each
 * other but use the wrong place still fail. The last test lays the named offset constants end to
 * end over each record. The tests on SiteHazardRecord also fix what happens at the edges: an index
 * out of range, an access past the end, and text longer than its field.
 */
#include "hazard/SiteRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

using hazard::LegacySiteRecord;
using hazard::SiteHazardRecord;

// Copies the bytes instead of casting the pointer, because offsets such as 588 are not multiples
// of 8 and reading a misaligned double through a cast is undefined.
double DoubleAt(const std::uint8_t *bytes, std::size_t offset)
{
    double v;
    std::memcpy(&v, bytes + offset, 8);
    return v;
}

// 1244 is not a multiple of 8, so where double is aligned to 8 bytes a plain double member in
// LegacySiteRecord would pad it to 1248 and fail here.
TEST(SiteRecords, SizesMatchTheLibraryLayouts)
{
    EXPECT_EQ(sizeof(hazard::SiteHazardRecord), 3776u);
    EXPECT_EQ(sizeof(hazard::LegacySiteRecord), 1244u);
}

// Each named per-limit-state row must land at its documented offset, element
// ls at offset + 8 ls, including the rows whose offsets are not multiples of 8.
struct RowCase {
    const char *name;
    std::size_t offset;
    // Pointers to the accessors let one loop apply the same checks to every row in the table.
    void (hazard::SiteHazardRecord::*set)(int, double);
    double (hazard::SiteHazardRecord::*get)(int) const;
};

TEST(SiteRecords, HazardRowsSitAtTheirOffsets)
{
    const RowCase cases[] = {
        {"PVR", 588, &hazard::SiteHazardRecord::SetPVR, &hazard::SiteHazardRecord::PVR},
        {"TR", 620, &hazard::SiteHazardRecord::SetTR, &hazard::SiteHazardRecord::TR},
        {"Ag", 652, &hazard::SiteHazardRecord::SetAg, &hazard::SiteHazardRecord::Ag},
        {"F0", 684, &hazard::SiteHazardRecord::SetF0, &hazard::SiteHazardRecord::F0},
        {"TcStar", 716, &hazard::SiteHazardRecord::SetTcStar, &hazard::SiteHazardRecord::TcStar},
        {"TB", 748, &hazard::SiteHazardRecord::SetTB, &hazard::SiteHazardRecord::TB},
        {"TC", 780, &hazard::SiteHazardRecord::SetTC, &hazard::SiteHazardRecord::TC},
        {"TD", 812, &hazard::SiteHazardRecord::SetTD, &hazard::SiteHazardRecord::TD},
        {"S", 844, &hazard::SiteHazardRecord::SetS, &hazard::SiteHazardRecord::S},
    };
    for (const auto &c : cases) {
        hazard::SiteHazardRecord r;
        // Each row and element gets its own value, for example TR element 2 gets 1.25 + 2 + 620 =
        // 623.25. A write into the wrong row or slot therefore shows, and these sums are exact in
        // binary, so equality is fair.
        for (int ls = 0; ls < 4; ++ls)
            (r.*c.set)(ls, 1.25 + ls + c.offset);
        for (int ls = 0; ls < 4; ++ls) {
            EXPECT_EQ(DoubleAt(r.Bytes.data(), c.offset + 8 * ls), 1.25 + ls + c.offset) << c.name;
            EXPECT_EQ((r.*c.get)(ls), 1.25 + ls + c.offset) << c.name;
        }
        // Nothing outside the row is touched.
        int touched = 0;
        // Counting nonzero bytes works because a new record starts out all zero.
        for (std::size_t i = 0; i < r.Bytes.size(); ++i)
            if (r.Bytes[i] != 0 && (i < c.offset || i >= c.offset + 32))
                ++touched;
        EXPECT_EQ(touched, 0) << c.name;
        // An index outside 0..3 is ignored.
        hazard::SiteHazardRecord before = r;
        (r.*c.set)(4, 9.0);
        (r.*c.set)(-1, 9.0);
        // The rows lie back to back, so an unchecked index would hit a neighbour: PVR element 4
        // would be at 588 + 32 = 620, which is TR element 0.
        EXPECT_TRUE(r == before) << c.name;
    }
}

TEST(SiteRecords, HazardScalarsAndIntegers)
{
    hazard::SiteHazardRecord r;
    r.SetVN(50.0);
    r.SetCU(0.7);
    r.SetVR(35.0);
    r.SetActionPercent(37);
    r.SetPercentMode(1);
    EXPECT_EQ(DoubleAt(r.Bytes.data(), 280), 50.0);
    EXPECT_EQ(DoubleAt(r.Bytes.data(), 288), 0.7);
    EXPECT_EQ(DoubleAt(r.Bytes.data(), 296), 35.0);
    // Little-endian 32-bit integers.
    EXPECT_EQ(r.Bytes[2964], 37);
    EXPECT_EQ(r.Bytes[2965], 0);
    EXPECT_EQ(r.Bytes[2968], 1);
    r.SetInt32(2972, -2);
    // -2 is 0xFFFFFFFE in two's complement; with the low byte first it is stored as FE FF FF FF.
    EXPECT_EQ(r.Bytes[2972], 0xFE);
    EXPECT_EQ(r.Bytes[2975], 0xFF);
    EXPECT_EQ(r.GetInt32(2972), -2);
    // Unaligned double at the end of the record and an access past it.
    r.SetDouble(3768, -3.5);
    EXPECT_EQ(r.GetDouble(3768), -3.5);
    // 3768 + 8 is exactly the record size, 3776, while 3770 + 8 runs two bytes past it. Reading at
    // that offset has to give 0.0, not a value pieced together from the last bytes.
    r.SetDouble(3770, 1.0);
    EXPECT_EQ(r.GetDouble(3770), 0.0);
}

TEST(SiteRecords, TextsArePaddedAndNeverHoldLineBreaks)
{
    hazard::SiteHazardRecord r;
    // A nonzero fill tells padding written by the setter from bytes it never touched; on a zeroed
    // record both the padding check and the guard bytes around each field would prove nothing.
    r.Bytes.fill(0xAA);
    r.SetSiteName("L'Aquila\r\n(AQ)");
    // CR and LF each become one space, so the length stays 8 + 2 + 4 = 14 and the padding starts
    // at byte 8 + 14 = 22.
    EXPECT_EQ(r.SiteName(), "L'Aquila  (AQ)");
    for (std::size_t i = 8 + 14; i < 8 + 256; ++i)
        ASSERT_EQ(r.Bytes[i], 0) << i;
    // The name field covers bytes 8 to 263; the byte on either side must keep its fill.
    EXPECT_EQ(r.Bytes[7], 0xAA);
    EXPECT_EQ(r.Bytes[264], 0xAA);

    std::string longText(3000, 'x');
    longText[100] = '\n';
    r.SetLibraryText(longText);
    // 3000 characters are cut to the field's 2048, which leaves no room for a closing NUL, so the
    // getter has to stop at the field width.
    EXPECT_EQ(r.LibraryText().size(), 2048u);
    EXPECT_EQ(r.Bytes[908 + 100], ' ');
    EXPECT_EQ(r.Bytes[907], 0xAA);
    EXPECT_EQ(r.Bytes[2956], 0xAA);

    // A raw line read back from the project file keeps its NUL bytes and what follows them.
    std::string raw("ab\0cd", 5);
    // The explicit length 5 keeps the embedded NUL in raw. The setter stores all five bytes,
    // SiteName stops at the NUL, and GetRawText returns the full width including what follows it.
    r.SetSiteName(raw);
    EXPECT_EQ(r.SiteName(), "ab");
    EXPECT_EQ(r.GetRawText(8, 256).substr(0, 5), raw);
    EXPECT_EQ(r.GetRawText(8, 256).size(), 256u);
}

TEST(SiteRecords, LegacyFieldsSitAtTheirOffsets)
{
    hazard::LegacySiteRecord r;
    r.SetSiteName("Roma");
    r.SetVN(50.0);
    r.SetCU(1.5);
    r.SetVR(75.0);
    // For a given ls the six rows hold six different values, so two rows exchanged by mistake are
    // caught.
    for (int ls = 0; ls < 4; ++ls) {
        r.SetPVR(ls, 1.0 + ls);
        r.SetTR(ls, 2.0 + ls);
        r.SetF0(ls, 3.0 + ls);
        r.SetTcStar(ls, 4.0 + ls);
        r.SetAg(ls, 5.0 + ls);
        r.SetTD(ls, 6.0 + ls);
    }
    // Five bytes are compared so that the NUL after the name is checked too.
    EXPECT_EQ(std::memcmp(r.Bytes.data() + 4, "Roma\0", 5), 0);
    EXPECT_EQ(DoubleAt(r.Bytes.data(), 276), 50.0);
    EXPECT_EQ(DoubleAt(r.Bytes.data(), 284), 1.5);
    EXPECT_EQ(DoubleAt(r.Bytes.data(), 292), 75.0);
    // The row order is not that of SiteHazardRecord: Ag comes after TcStar here, and the 32 bytes
    // from 836, between TR and F0, belong to none of the rows set above.
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_EQ(DoubleAt(r.Bytes.data(), 772 + 8 * ls), 1.0 + ls);
        EXPECT_EQ(DoubleAt(r.Bytes.data(), 804 + 8 * ls), 2.0 + ls);
        EXPECT_EQ(DoubleAt(r.Bytes.data(), 868 + 8 * ls), 3.0 + ls);
        EXPECT_EQ(DoubleAt(r.Bytes.data(), 900 + 8 * ls), 4.0 + ls);
        EXPECT_EQ(DoubleAt(r.Bytes.data(), 932 + 8 * ls), 5.0 + ls);
        EXPECT_EQ(DoubleAt(r.Bytes.data(), 1028 + 8 * ls), 6.0 + ls);
    }
}

// The fields of each layout cover every byte exactly once.
struct Field {
    std::size_t offset, width;
};

// Sorts its own copy of the fields, then walks them with next as the end of the previous one: {0,
// 4} and {4, 4} bring it to 8, where the next field must begin. A larger offset is a gap, a
// smaller one an overlap. After a mismatch the walk goes on from that field's own end, so one
// wrong offset does not make all later ones fail. The last comparison catches a missing tail.
template <std::size_t N> void ExpectTiling(std::vector<Field> fields)
{
    std::sort(fields.begin(), fields.end(), [](Field a, Field b) { return a.offset < b.offset; });
    std::size_t next = 0;
    for (const Field &f : fields) {
        EXPECT_EQ(f.offset, next) << "gap or overlap at " << next;
        next = f.offset + f.width;
    }
    EXPECT_EQ(next, N);
}

TEST(SiteRecords, NamedOffsetsTileBothLayouts)
{
    using H = hazard::SiteHazardRecord;
    // A field added, moved or resized needs its entry changed here as well. Widths are in bytes: a
    // per-limit-state row is 4 doubles, 32 bytes, and the text field runs from 908 to 908 + 2048 =
    // 2956, where the next entry starts.
    ExpectTiling<3776>({{H::OffLibraryInt0, 4},
                        {H::OffLibraryInt4, 4},
                        {H::OffSiteName, H::SiteNameWidth},
                        {H::OffLibraryReal264, 8},
                        {H::OffLibraryReal272, 8},
                        {H::OffVN, 8},
                        {H::OffCU, 8},
                        {H::OffVR, 8},
                        {H::OffLibraryInt304, 4},
                        {H::OffLibraryInts308, 36},
                        {H::OffLibraryReals344, 216},
                        {H::OffLibraryInts560, 28},
                        {H::OffPVR, 32},
                        {H::OffTR, 32},
                        {H::OffAg, 32},
                        {H::OffF0, 32},
                        {H::OffTcStar, 32},
                        {H::OffTB, 32},
                        {H::OffTC, 32},
                        {H::OffTD, 32},
                        {H::OffS, 32},
                        {H::OffLibraryRow, 32},
                        {H::OffLibraryText, H::LibraryTextWidth},
                        {H::OffLibraryReal2956, 8},
                        {H::OffActionPercent, 4},
                        {H::OffPercentMode, 4},
                        {H::OffLibraryInt2972, 4},
                        {H::OffLibraryInts2976, 16},
                        {H::OffCompanionReal, 8},
                        {H::OffLibraryArrays3000, 648},
                        {H::OffLibraryReals3648, 128}});
    using L = hazard::LegacySiteRecord;
    ExpectTiling<1244>({{L::OffLibraryInt0, 4},
                        {L::OffSiteName, L::SiteNameWidth},
                        {L::OffLibraryReal260, 8},
                        {L::OffLibraryReal268, 8},
                        {L::OffVN, 8},
                        {L::OffCU, 8},
                        {L::OffVR, 8},
                        {L::OffLibraryInt300, 4},
                        {L::OffLibraryInts304, 36},
                        {L::OffLibraryReals340, 216},
                        {L::OffLibraryArrays556, 216},
                        {L::OffPVR, 32},
                        {L::OffTR, 32},
                        {L::OffLibraryRow836, 32},
                        {L::OffF0, 32},
                        {L::OffTcStar, 32},
                        {L::OffAg, 32},
                        {L::OffLibraryRow964, 32},
                        {L::OffLibraryRow996, 32},
                        {L::OffTD, 32},
                        {L::OffLibraryRow1060, 32},
                        {L::OffLibraryRow1092, 32},
                        {L::OffLibraryInts1124, 40},
                        {L::OffLibraryReals1164, 80}});
}

} // namespace
