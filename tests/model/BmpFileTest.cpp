/*
 * Checks the bytes of 24-bit BMP files and the way they are written to disk. Small helpers read
 * little-endian numbers out of the byte string, and a generated picture carries its own
 * coordinates in its colours, so a misplaced row, pixel or channel shows up as a wrong value.
 * BmpFileBytes is checked first for header, row order, padding and refused input; the write tests
 * then use its output as the expected file content.
 */
#include "model/BmpFile.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace model;

namespace
{

// BMP numbers are little-endian. Each byte goes through unsigned char first, because a plain char
// may be signed: the size 966 is stored as C6 03 00 00, and a sign-extended C6 would spoil the
// upper bytes. The caller must make sure that four bytes exist from the offset on.
std::uint32_t U32(const std::string &b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string &b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}
unsigned Byte(const std::string &b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]);
}

// A picture whose pixel (x, y), y counted from the top, is red x, green y,
// blue 200: every pixel tells where it came from.
std::vector<std::uint8_t> Gradient(int w, int h)
{
    // Three bytes a pixel in red, green, blue order, top row first, without padding. Coordinates
    // are cut to one byte, so they stay distinct only up to 256 pixels each way.
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            rgb.push_back(static_cast<std::uint8_t>(x));
            rgb.push_back(static_cast<std::uint8_t>(y));
            rgb.push_back(200);
        }
    return rgb;
}

std::string ReadAll(const std::filesystem::path &p)
{
    // Binary mode prevents newline translation on Windows, which would alter pixel bytes. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(BmpFile, RowSizeIsThreeBytesAPixelRoundedUpToFour)
{
    // Width 1 needs 3 bytes and gets 4; 101 needs 303 and gets 304; 640 needs 1920, already a
    // multiple of four, and gets no padding. Zero and negative widths must give 0, not a huge
    // unsigned size.
    const struct {
        int Width;
        std::size_t Row;
    } cases[] = {{1, 4},     {2, 8},      {3, 12}, {4, 12}, {5, 16},
                 {101, 304}, {640, 1920}, {0, 0},  {-3, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(BmpRowSize(c.Width), c.Row) << "width " << c.Width;
}

TEST(BmpFile, HeaderOfA101PixelWidePicture)
{
    const int w = 101, h = 3;
    const std::string b = BmpFileBytes(w, h, Gradient(w, h));
    // Stops the test on a wrong size, since the reads below index the string without a bounds
    // check. Here 54 + 304 × 3 = 966.
    ASSERT_EQ(b.size(), 54u + 304u * 3u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), 54u + 304u * 3u); // file size
    EXPECT_EQ(U32(b, 6), 0u);              // both reserved words
    EXPECT_EQ(U32(b, 10), 54u);            // pixel offset
    EXPECT_EQ(U32(b, 14), 40u);            // information header size
    EXPECT_EQ(U32(b, 18), 101u);
    EXPECT_EQ(U32(b, 22), 3u); // positive: bottom-up
    EXPECT_EQ(U16(b, 26), 1u);
    EXPECT_EQ(U16(b, 28), 24u);
    EXPECT_EQ(U32(b, 30), 0u);        // no compression
    EXPECT_EQ(U32(b, 34), 304u * 3u); // pixel bytes
    for (std::size_t at = 38; at < 54; at += 4)
        EXPECT_EQ(U32(b, at), 0u) << "offset " << at; // resolutions and colour counts
}

TEST(BmpFile, RowsBottomUpInBlueGreenRedWithZeroPadding)
{
    const int w = 101, h = 3;
    const std::string b = BmpFileBytes(w, h, Gradient(w, h));
    for (int fileRow = 0; fileRow < h; ++fileRow) {
        const std::size_t row = 54 + static_cast<std::size_t>(fileRow) * 304;
        // File row 0 holds picture row 2, the bottom one, and file row 2 holds picture row 0.
        const unsigned pictureRow = static_cast<unsigned>(h - 1 - fileRow);
        for (unsigned x = 0; x < 101; ++x) {
            // The gradient's constant blue comes first, then green with the row, then red with the
            // column. These are assertions so that a shifted row stops at its first wrong pixel
            // instead of reporting hundreds.
            ASSERT_EQ(Byte(b, row + 3 * x), 200u);
            ASSERT_EQ(Byte(b, row + 3 * x + 1), pictureRow);
            ASSERT_EQ(Byte(b, row + 3 * x + 2), x);
        }
        // The pixels fill bytes 0 to 302 of the row, leaving one padding byte at 303.
        EXPECT_EQ(Byte(b, row + 303), 0u) << "padding of file row " << fileRow;
    }
}

TEST(BmpFile, PixelsReadBottomUpAreStoredAsTheyCome)
{
    // OpenGL hands its rows bottom row first: the file keeps that order.
    const int w = 4, h = 2;
    // Green holds the source row, so the byte after each row's first blue tells which row was
    // stored there. With the default order these two values would be swapped.
    const std::string b = BmpFileBytes(w, h, Gradient(w, h), RowOrder::BottomUp);
    ASSERT_EQ(b.size(), 54u + 12u * 2u);
    EXPECT_EQ(Byte(b, 54 + 1), 0u);      // first file row = first source row
    EXPECT_EQ(Byte(b, 54 + 12 + 1), 1u); // no padding: 3 × 4 is a multiple of 4
}

TEST(BmpFile, EmptyOrShortPictureGivesNoFile)
{
    EXPECT_TRUE(BmpFileBytes(0, 5, {}).empty());
    EXPECT_TRUE(BmpFileBytes(5, 0, Gradient(5, 1)).empty());
    // Two rows hold 5 × 2 × 3 = 30 bytes, but three rows need 45. The short buffer has to be
    // refused, since filling the third row would read past its end.
    const auto shortRows = Gradient(5, 2);
    EXPECT_TRUE(BmpFileBytes(5, 3, shortRows).empty());
}

TEST(BmpFile, WriteReplacesALargerFileWhole)
{
    const testsupport::TestFolder dir("veltora-bmp-");
    const auto path = dir / "chart.bmp";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the write. The new file has only 54 + 16 × 2 = 86 bytes; writing over the old one
    // without replacing it would leave a tail of x.
    std::ofstream(path, std::ios::binary) << std::string(10000, 'x');
    std::string error;
    ASSERT_TRUE(WriteBmpFile(path.string(), 5, 2, Gradient(5, 2), RowOrder::TopDown, "ENG", error));
    EXPECT_EQ(ReadAll(path), BmpFileBytes(5, 2, Gradient(5, 2)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left beside it
}

TEST(BmpFile, FailedWriteTellsWhyAndKeepsTheOldFile)
{
    const testsupport::TestFolder dir("veltora-bmp-");
    std::string error;
    // The parent folder does not exist and is not created for the caller, so the write fails with
    // a message in the requested language.
    EXPECT_FALSE(WriteBmpFile((dir / "missing" / "chart.bmp").string(), 5, 2, Gradient(5, 2),
                              RowOrder::TopDown, "ENG", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;

    const auto path = dir / "old.bmp";
    std::ofstream(path, std::ios::binary) << "old";
    // Emptied so that the message checked below must come from the second failure and not be left
    // over from the first.
    error.clear();
    // A picture without pixels yields no bytes, and the write must give up before it touches the
    // existing file.
    EXPECT_FALSE(WriteBmpFile(path.string(), 0, 0, {}, RowOrder::TopDown, "ENG", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadAll(path), "old");
}
