/*
 * Turns the bytes of a PNG into RGBA pixels and condenses a picture into one number for
 * comparison. DecodePng walks the chunks to collect the header, the palette and the joined image
 * data, inflates that data in one go, then undoes the row filters and widens each pixel to four
 * bytes. A failure sets Error and returns at once, so the size and pixels may then be partly
 * filled and count only when Ok() holds.
 */
#include "support/PngPixels.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace testsupport
{

namespace
{

// Each byte is widened before its shift, since a byte of 0x80 or more moved up by 24 does not fit
// a signed int. The caller makes sure that four bytes are there.
std::uint32_t BigEndian32(const unsigned char *p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Takes the neighbour (a left, b above, c above left) nearest to a + b - c; ties go to a, then b,
// as the encoder settled them. With 10, 20 and 12 the target is 18, so b wins.
int PaethPredictor(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

} // namespace

PngPixels DecodePng(std::string_view bytes)
{
    PngPixels out;
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    if (bytes.size() < 8 || std::memcmp(data, Signature, 8) != 0) {
        out.Error = "not a PNG file";
        return out;
    }
    int depth = 0, colour = -1, interlace = 0;
    std::string idat;
    std::vector<std::uint8_t> palette;
    std::size_t at = 8;
    // Twelve bytes are the length, type and CRC of an empty chunk; a shorter rest is ignored.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = BigEndian32(data + at);
        const std::string_view type(bytes.data() + at + 4, 4);
        // Has to come before the CRC check, which reads the whole body and the four bytes behind
        // it.
        if (at + 12 + length > bytes.size()) {
            out.Error = "chunk past the end of the file";
            return out;
        }
        const unsigned char *body = data + at + 8;
        // The CRC covers the type and the body but not the length field.
        if (crc32(crc32(0, data + at + 4, 4), body, length) != BigEndian32(body + length)) {
            out.Error = "bad CRC in chunk " + std::string(type);
            return out;
        }
        if (type == "IHDR" && length >= 13) {
            out.Width = static_cast<int>(BigEndian32(body));
            out.Height = static_cast<int>(BigEndian32(body + 4));
            depth = body[8];
            colour = body[9];
            interlace = body[12];
        } else if (type == "PLTE") {
            palette.assign(body, body + length);
        } else if (type == "IDAT") {
            // The chunks are slices of one zlib stream, cut anywhere, so they are joined before
            // inflating.
            idat.append(reinterpret_cast<const char *>(body), length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    int channels = 0;
    switch (colour) {
    case 0:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 3:
        channels = 1;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        break;
    }
    // Also catches a missing or short header, which leaves depth at 0 and colour at -1.
    if (depth != 8 || channels == 0 || interlace != 0 || out.Width <= 0 || out.Height <= 0) {
        out.Error = "unsupported PNG layout";
        return out;
    }
    const std::size_t stride = static_cast<std::size_t>(out.Width) * channels;
    // A filter byte leads each row: ten RGB pixels take 31 bytes.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(out.Height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef *>(idat.data()),
                   static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != raw.size()) {
        out.Error = "bad image data";
        return out;
    }
    // The row above the first counts as zeros.
    std::vector<std::uint8_t> prior(stride, 0), row(stride);
    out.Rgba.resize(static_cast<std::size_t>(out.Width) * out.Height * 4);
    for (int y = 0; y < out.Height; ++y) {
        const std::uint8_t *line = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
        const int filter = line[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
            const int b = prior[i];
            const int c = i >= static_cast<std::size_t>(channels) ? prior[i - channels] : 0;
            int predicted = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predicted = a;
                break;
            case 2:
                predicted = b;
                break;
            case 3:
                predicted = (a + b) / 2;
                break;
            case 4:
                predicted = PaethPredictor(a, b, c);
                break;
            default:
                out.Error = "bad row filter";
                return out;
            }
            // The sum wraps at 256, as the filters are defined: 250 plus 10 gives 4.
            row[i] = static_cast<std::uint8_t>(line[1 + i] + predicted);
        }
        for (int x = 0; x < out.Width; ++x) {
            std::uint8_t *px = out.Rgba.data() + (static_cast<std::size_t>(y) * out.Width + x) * 4;
            const std::uint8_t *s = row.data() + static_cast<std::size_t>(x) * channels;
            switch (colour) {
            case 0:
                px[0] = px[1] = px[2] = s[0];
                px[3] = 255;
                break;
            case 4:
                px[0] = px[1] = px[2] = s[0];
                px[3] = s[1];
                break;
            case 2:
                px[0] = s[0];
                px[1] = s[1];
                px[2] = s[2];
                px[3] = 255;
                break;
            case 6:
                std::memcpy(px, s, 4);
                break;
            case 3: {
                // Three bytes an entry: index 5 needs a palette of at least 18 bytes.
                const std::size_t k = static_cast<std::size_t>(s[0]) * 3;
                if (k + 3 > palette.size()) {
                    out.Error = "palette index out of range";
                    return out;
                }
                px[0] = palette[k];
                px[1] = palette[k + 1];
                px[2] = palette[k + 2];
                px[3] = 255;
                break;
            }
            default:
                break;
            }
        }
        // The old prior row can be reused unread, because the loop writes row[i - channels] before
        // it looks at it.
        prior.swap(row);
    }
    return out;
}

std::uint64_t PixelHash(const PngPixels &pixels)
{
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](std::uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    // The size goes in first, so a 2 x 3 and a 3 x 2 picture with equal bytes differ.
    for (int v : {pixels.Width, pixels.Height})
        for (int shift = 0; shift < 32; shift += 8)
            mix(static_cast<std::uint8_t>(static_cast<unsigned>(v) >> shift));
    for (std::uint8_t byte : pixels.Rgba)
        mix(byte);
    return h;
}

} // namespace testsupport
