#pragma once
// The program's one writer of BMP pictures: uncompressed 24-bit Windows
// bitmaps with the 14-byte file header and the 40-byte information header,
// every number little-endian. With w and h the size in pixels and the row
// size s = 3·w rounded up to a multiple of 4:
//   offset size field
//   0      2    "BM"
//   2      4    file size, 54 + s·h
//   6      2+2  reserved, 0
//   10     4    offset of the pixel rows, 54
//   14     4    size of the information header, 40
//   18     4    width w
//   22     4    height h, positive: the bottom row of the picture comes first
//   26     2    planes, 1
//   28     2    bits per pixel, 24
//   30     4    compression, 0
//   34     4    size of the pixel rows, s·h
//   38..53      horizontal and vertical resolution, colours used, important
//               colours: 0
//   54     s·h  h rows, bottom row first, each w pixels blue, green, red, then
//               zero bytes up to s.
// Qt's own writer fills other header fields (resolution, a larger header),
// so every picture the program saves goes through this one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace model
{

// Row size s in bytes for a width in pixels: 3·w rounded up to a multiple
// of 4 (304 for 101 pixels, 12 for 4). 0 for a width of 0 or less.
std::size_t BmpRowSize(int width);

// Order of the rows handed to the writer: a painted picture comes top row
// first, pixels read back from OpenGL bottom row first.
enum class RowOrder { TopDown, BottomUp };

// The whole file for a w × h picture whose pixels are `rgb`: h rows of 3·w
// bytes each (red, green, blue; no padding), in `order`. Empty when w or h is
// not positive or `rgb` holds fewer than 3·w·h bytes.
std::string BmpFileBytes(int width, int height, std::span<const std::uint8_t> rgb,
                         RowOrder order = RowOrder::TopDown);

// Writes the picture to `path`, replacing an existing file only once the new
// one is complete (a temporary file in the same folder, then renamed), so a
// failed write leaves no half-written picture. False with `error` set (in
// `language`, "ITA" or "ENG", for the message box) when the picture is
// empty or the file cannot be created or written.
bool WriteBmpFile(const std::string &path, int width, int height, std::span<const std::uint8_t> rgb,
                  RowOrder order, const std::string &language, std::string &error);

} // namespace model
