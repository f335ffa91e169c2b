#pragma once
// The pixels of a PNG file, decoded with zlib alone (no Qt), so that the
// core tests can compare pictures by what they show rather than by how
// they were compressed. Reads 8-bit greyscale, grey-alpha, RGB, RGBA and
// palette images without interlacing: what the program writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport
{

struct PngPixels {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba; // Width * Height * 4 bytes, rows top down
    std::string Error;              // empty when the file was decoded
    bool Ok() const { return Error.empty(); }
};

PngPixels DecodePng(std::string_view bytes);

// 64-bit FNV-1a of the size and the RGBA bytes: the same for two pictures
// exactly when they show the same pixels (barring a collision).
std::uint64_t PixelHash(const PngPixels &pixels);

} // namespace testsupport
