/*
 * Builds the pieces of RTF text that a report is put together from: header, page set-up, footer,
 * formatted runs, Greek letters, raised and lowered text, and tab stops. The run functions share
 * ColouredRun and copy their text unescaped, so it may carry control words; plain text that may
 * hold braces, backslashes or non-ASCII characters goes through RtfEscape first. RtfHeader opens
 * the document's group and RtfFooter closes it. Colour and font numbers in the runs refer to the
 * tables in RtfHeader.
 */
#include "report/RtfRuns.h"

#include "model/Format.h"
#include "model/TextCodec.h"

namespace report
{

namespace
{

// The space at the end closes the last control word, so the run's text is not read as part of it.
// Underline needs no "off" word because \plain has already cleared it.
std::string Marks(std::int16_t underline, std::int16_t bold)
{
    std::string s = bold != 0 ? "\\b" : "\\b0";
    s += underline != 0 ? "\\ul " : " ";
    return s;
}

// Starts with \plain, so nothing carries over from the run before. Size is in half-points:
// RtfRun("Muro", 20, 0, 1) gives "\plain\f0\fs20\cf0\b Muro", bold at 10 points.
std::string ColouredRun(std::string_view text, std::int16_t size, const char *colour,
                        std::int16_t underline, std::int16_t bold)
{
    std::string s = "\\plain\\f0\\fs";
    s += std::to_string(size);
    s += colour;
    s += Marks(underline, bold);
    s += text;
    return s;
}

// Strips spaces only, not tabs; text made of nothing but spaces becomes empty.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Length of the UTF-8 sequence a lead byte opens; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    // ASCII and the continuation bytes 0x80 to 0xBF, which cannot open a sequence, end up here.
    return 1;
}

// Joins the payload bits of each byte. The bytes E2 89 A4 give 0x2000 + 0x240 + 0x24 = 0x2264.
char32_t DecodeSequence(std::string_view seq)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(seq[i]); };
    switch (seq.size()) {
    case 2:
        return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    case 3:
        return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    case 4:
        return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) |
               (b(3) & 0x3Fu);
    default:
        return b(0);
    }
}

void AppendHexByte(std::string &out, unsigned char byte)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\'";
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

void AppendUnicodeUnit(std::string &out, unsigned unit)
{
    // RTF writes \u with a signed 16-bit number; "?" is the fallback a
    // reader without Unicode shows.
    out += "\\u";
    out += std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit)));
    out += '?';
}

std::string SymbolRun(std::string_view text, std::int16_t symbolSize, std::int16_t afterSize)
{
    // The letters go in as Unicode characters of the body font: a reader
    // whose "Symbol" font lacks the Greek code points (Linux readers resolve
    // it to a font without them) would show nothing. The closing "\f0" keeps
    // the delimiting rule of the text that follows.
    std::string s = RtfRun("", symbolSize, 0, 0);
    // Characters that are not Latin letters, such as digits and spaces, pass through as they are.
    for (const char c : text) {
        const char32_t greek = SymbolLetter(c);
        if (greek != 0)
            AppendUnicodeUnit(s, static_cast<unsigned>(greek));
        else
            s += c;
    }
    // Ends in "\f0" without a space, so the text that follows has to open with a space or a
    // control word.
    return s + RtfRun("\\f0", afterSize, 0, 0);
}

} // namespace

// Indexed by distance from "a" or "A", in the Symbol font's order and not that of the Greek
// alphabet: "c" is index 2 and gives U+03C7. A result of 0 means no letter, and SymbolRun then
// keeps the character.
char32_t SymbolLetter(char latin)
{
    // The Symbol font's Latin letters a..z and A..Z. Both phi forms ("f" and
    // "j") give U+03C6: the body fonts (Arial, Liberation Sans) carry that
    // one and not the open form U+03D5, and the letter is the same.
    static const char16_t lower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                       0x03B7, 0x03B9, 0x03C6, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                       0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                       0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
    static const char16_t upper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                       0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                       0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                       0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
    if (latin >= 'a' && latin <= 'z')
        return lower[latin - 'a'];
    if (latin >= 'A' && latin <= 'Z')
        return upper[latin - 'A'];
    return 0;
}

// JoinFrontPage depends on this text: it looks for the place where the two tables meet, counts on
// two fonts and three colours, and expects the last character to close the colour table. A change
// here has to be carried over there. Colours 0, 1 and 2 are black, red and blue.
std::string RtfHeader()
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fcharset0 "
           "Arial;}{\\f1\\froman\\fcharset2 Symbol;}}{\\colortbl\\red0\\green0\\blue0;\\red255"
           "\\green0\\blue0;\\red0\\green0\\blue255;}";
}

// Has to stand directly after the header, where JoinFrontPage looks for it. The final space ends
// the last control word.
std::string RtfPageSetup()
{
    const auto n = [](int v) { return std::to_string(v); };
    return "\\paperw" + n(PageWidthTwips) + "\\paperh" + n(PageHeightTwips) + "\\margl" +
           n(PageSideMarginTwips) + "\\margr" + n(PageSideMarginTwips) + "\\margt" +
           n(PageTopBottomMarginTwips) + "\\margb" + n(PageTopBottomMarginTwips) + " ";
}

std::string RtfFooter()
{
    return "\\par }";
}

std::string RtfRun(std::string_view text, std::int16_t size, std::int16_t underline,
                   std::int16_t bold)
{
    return ColouredRun(text, size, "\\cf0", underline, bold);
}

// The empty run at the end returns to black at the same size, so text added after it is not red.
std::string RtfRunRed(std::string_view text, std::int16_t size, std::int16_t underline,
                      std::int16_t bold)
{
    return ColouredRun(text, size, "\\cf1", underline, bold) + RtfRun("", size, 0, 0);
}

// Nothing is reset afterwards: text that follows stays blue until another run begins.
std::string RtfRunBlue(std::string_view text, std::int16_t size, std::int16_t underline,
                       std::int16_t bold)
{
    return ColouredRun(text, size, "\\cf2", underline, bold);
}

// A centimetre is about 567 twips, so 3 cm gives "\tqr\tx1701", a right-aligned stop. The sign is
// dropped, so -3 gives the same stop.
std::string RtfTabStop(float cm)
{
    const float twips = cm * 567.0f;
    const long long rounded = static_cast<long long>(model::RoundDigits(twips, 0));
    return "\\tqr\\tx" + std::to_string(rounded < 0 ? -rounded : rounded);
}

// The numbers are half-points: letters at 14 points, then back to 10.
std::string RtfSymbol28To20(std::string_view text)
{
    return SymbolRun(text, 28, 20);
}
std::string RtfSymbol22To20(std::string_view text)
{
    return SymbolRun(text, 22, 20);
}
std::string RtfSymbol22To19(std::string_view text)
{
    return SymbolRun(text, 22, 19);
}
std::string RtfSymbol20To18(std::string_view text)
{
    return SymbolRun(text, 20, 18);
}
std::string RtfSymbol18To16(std::string_view text)
{
    return SymbolRun(text, 18, 16);
}

// Unlike RtfSubscript, this ends without a space, so the next text must begin with a space or a
// control word to keep \nosupersub intact.
std::string RtfSuperscript(std::string_view text)
{
    return "\\super " + std::string(Trimmed(text)) + "\\nosupersub";
}

std::string RtfSubscript(std::string_view text)
{
    return "\\sub " + std::string(Trimmed(text)) + "\\nosupersub ";
}

std::string RtfEscape(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            if (lead == '\\' || lead == '{' || lead == '}') {
                out += '\\';
                out += static_cast<char>(lead);
            } else if (lead == '$') {
                // Written as \'24, so that a "$" in ordinary text can't form a picture
                // placeholder.
                AppendHexByte(out, lead);
            } else if (lead < 0x20 || lead == 0x7F) {
                // Control characters, tabs and line breaks included, become spaces.
                out += ' ';
            } else {
                out += static_cast<char>(lead);
            }
            ++i;
            continue;
        }
        std::size_t len = SequenceLength(lead);
        // A sequence cut off by the end of the text is handled byte by byte instead of reading
        // past it.
        if (i + len > utf8.size())
            len = 1;
        const std::string_view seq = utf8.substr(i, len);
        i += len;
        if (len == 1) {
            // A stray byte is taken as Windows-1252 already, as the file
            // codec does.
            AppendHexByte(out, lead);
            continue;
        }
        const std::string byte = model::Utf8ToCp1252(seq);
        // "?" here means that the code page lacks the character; a real question mark is ASCII and
        // was handled above.
        if (byte != "?") {
            AppendHexByte(out, static_cast<unsigned char>(byte[0]));
            continue;
        }
        const char32_t cp = DecodeSequence(seq);
        // Characters beyond 16 bits become a surrogate pair. U+1F600 leaves 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            AppendUnicodeUnit(out, 0xD800u + static_cast<unsigned>(v >> 10));
            AppendUnicodeUnit(out, 0xDC00u + static_cast<unsigned>(v & 0x3FF));
        } else {
            AppendUnicodeUnit(out, static_cast<unsigned>(cp));
        }
    }
    return out;
}

} // namespace report
