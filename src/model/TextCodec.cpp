/*
 * Converts text between Windows-1252 and UTF-8, splits it into lines, and reads and writes whole
 * files through memory. DecodeUtf8 is the step shared by the routines that walk UTF-8: they
 * advance by the length it returns, or by one byte when it returns 0, and each decides what a
 * malformed byte becomes. HighTable serves both directions, by index when reading and by search
 * when writing. Files are opened in binary mode, so line ends are changed only by the code here.
 */
#include "model/TextCodec.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace model
{
namespace
{

// Unicode code points of the bytes 0x80..0x9F; the rest of Windows-1252 is
// identical to ISO 8859-1.
constexpr std::array<char32_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the length and the top bits, each further byte six bits: U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A '?' may be a real question mark or a character without a byte; a caller that needs to know
// must compare cp as well.
char ToCp1252(char32_t cp)
{
    // Code points 0x80 to 0x9F must go through the table: U+0081 is found there and keeps its
    // value, while U+0080 is not and gives '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < HighTable.size(); ++i)
        if (HighTable[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t &cp)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // The leading one bits give the length and the mask keeps the rest. A continuation byte in
    // first place matches no pattern and is malformed.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; the check also keeps the loop below
    // inside the text.
    if (i + len > text.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // For C3 A8 this makes 0x03 × 64 + 0x28 = 0xE8, the letter è.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms are not valid UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000))
        return 0;
    // Surrogates and values past U+10FFFF are still accepted here; WellFormedUtf8 sorts them out
    // itself.
    return len;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        // A plain char may be signed, so a byte from 0x80 up could be negative and fail as a table
        // index.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out.push_back(c);
        else if (b < 0xA0)
            AppendUtf8(out, HighTable[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {
            // Just one byte is passed on, so decoding picks up again at the next valid sequence.
            out.push_back(utf8[i]);
            ++i;
        } else {
            out.push_back(ToCp1252(cp));
            i += len;
        }
    }
    return out;
}

std::string CharactersWithoutCp1252Byte(std::string_view utf8)
{
    std::string found;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        if (ToCp1252(cp) == '?' && cp != U'?') {
            const std::string_view character = utf8.substr(i, len);
            // Only whole sequences are in found, so a match is always a whole character and never
            // parts of two neighbours.
            if (found.find(character) == std::string::npos)
                found += character;
        }
        i += len;
    }
    return found;
}

std::string WellFormedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            // Only the first byte is converted; the rest of a rejected sequence comes round again
            // byte by byte. The encoded surrogate ED A0 80 thus becomes í, a no-break space and €.
            out += Cp1252ToUtf8(text.substr(i, 1));
            ++i;
        } else {
            out += text.substr(i, len);
            i += len;
        }
    }
    return out;
}

std::string Utf8OrCp1252ToUtf8(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // Malformed bytes are all 0x80 or above and grow to two or three bytes when converted, so the
    // texts are equal only if nothing was malformed.
    if (WellFormedUtf8(bytes) == bytes)
        return std::string(bytes);
    return Cp1252ToUtf8(bytes);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // The LF of a CR LF pair is skipped so that it does not end a second, empty line; "a",
            // CR LF, LF, "b" gives "a", "" and "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

bool ReadCp1252File(const std::string &path, std::string &utf8Text)
{
    utf8Text.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    utf8Text = Cp1252ToUtf8(bytes);
    return true;
}

bool ReadCp1252Lines(const std::string &path, std::vector<std::string> &lines)
{
    lines.clear();
    std::string text;
    if (!ReadCp1252File(path, text))
        return false;
    lines = SplitLines(text);
    return true;
}

bool WriteCp1252File(const std::string &path, std::string_view utf8Text)
{
    std::string bytes;
    bytes.reserve(utf8Text.size() + utf8Text.size() / 16);
    const std::string converted = Utf8ToCp1252(utf8Text);
    for (std::size_t i = 0; i < converted.size(); ++i) {
        // The check looks at the converted bytes, where CR and LF are still single bytes. A lone
        // CR is written as it stands.
        if (converted[i] == '\n' && (i == 0 || converted[i - 1] != '\r'))
            bytes.push_back('\r');
        bytes.push_back(converted[i]);
    }
    // Opening empties an existing file at once, so its old content is gone even if the write then
    // fails.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, because buffered bytes may reach the disk only then and a full disk
    // would show up late.
    return !out.fail();
}

// Only the line's own end is added: unlike in WriteCp1252File, an LF inside the text stays a bare
// LF.
void Cp1252Writer::Line(std::string_view utf8)
{
    Bytes_ += Utf8ToCp1252(utf8);
    Bytes_ += "\r\n";
}

void Cp1252Writer::Text(std::string_view utf8)
{
    Bytes_ += Utf8ToCp1252(utf8);
}

// The collected bytes are kept, so a second call writes the same content again, with anything
// added since.
bool Cp1252Writer::SaveTo(const std::string &path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(Bytes_.data(), static_cast<std::streamsize>(Bytes_.size()));
    out.close();
    return !out.fail();
}

} // namespace model
