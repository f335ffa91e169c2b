/*
 * Builds a complete 24-bit BMP in memory and saves it in one go. WriteBmpFile takes the bytes from
 * BmpFileBytes and passes them to ReplaceFileAtomically, so an unusable picture is refused before
 * the target is touched. Headers are appended in file order, then pixels are written by offset.
 */
#include "model/BmpFile.h"

#include "model/FileReplace.h"

namespace model
{

namespace
{

// Shifting fixes the low byte first whatever the machine's own byte order.
void PutU16(std::string &out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void PutU32(std::string &out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

} // namespace

std::size_t BmpRowSize(int width)
{
    if (width <= 0)
        return 0;
    const std::size_t bytes = 3 * static_cast<std::size_t>(width);
    // Integer division drops the remainder: 5 pixels take 15 bytes, and 18 / 4 × 4 gives 16.
    return (bytes + 3) / 4 * 4;
}

std::string BmpFileBytes(int width, int height, std::span<const std::uint8_t> rgb, RowOrder order)
{
    const std::size_t s = BmpRowSize(width);
    if (s == 0 || height <= 0)
        return {};
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);
    // Dividing avoids the overflow that 3·w·h could meet; w is not 0 here because s is not.
    if (rgb.size() / (3 * w) < h)
        return {};
    const std::size_t pixelBytes = s * h;
    std::string out;
    out.reserve(54 + pixelBytes);
    out += "BM";
    PutU32(out, static_cast<std::uint32_t>(54 + pixelBytes));
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(pixelBytes));
    for (int i = 0; i < 4; ++i)
        PutU32(out, 0);
    // Filling with zeros here also sets the padding, which the pixel loop never writes.
    out.resize(54 + pixelBytes, '\0');
    for (std::size_t fileRow = 0; fileRow < h; ++fileRow) {
        // The file holds the bottom row first.
        const std::size_t sourceRow = order == RowOrder::BottomUp ? fileRow : h - 1 - fileRow;
        // With h = 3 and TopDown, file row 0 takes source row 2.
        const std::uint8_t *src = rgb.data() + sourceRow * 3 * w;
        char *dst = out.data() + 54 + fileRow * s;
        for (std::size_t x = 0; x < w; ++x) {
            // Red and blue change places: the source is RGB, the file BGR.
            dst[3 * x] = static_cast<char>(src[3 * x + 2]);
            dst[3 * x + 1] = static_cast<char>(src[3 * x + 1]);
            dst[3 * x + 2] = static_cast<char>(src[3 * x]);
        }
    }
    return out;
}

bool WriteBmpFile(const std::string &path, int width, int height, std::span<const std::uint8_t> rgb,
                  RowOrder order, const std::string &language, std::string &error)
{
    const std::string bytes = BmpFileBytes(width, height, rgb, order);
    // An empty string is how BmpFileBytes reports failure; a real file has at least its 54 header
    // bytes.
    if (bytes.empty()) {
        error = language == "ENG" ? "the picture is empty" : "l'immagine è vuota";
        return false;
    }
    return ReplaceFileAtomically(path, bytes, language, error);
}

} // namespace model
