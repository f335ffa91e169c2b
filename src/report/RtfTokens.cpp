/*
 * Splits RTF source into a flat list of tokens in one forward pass, without checking that groups
 * balance or that a control word is known. TokenizeRtf chooses the kind from the first byte and,
 * after a backslash, from what follows it. Malformed input raises no error: it becomes a symbol or
 * text, or yields no token.
 */
#include "report/RtfTokens.h"

#include <cctype>

namespace report
{

namespace
{

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    // tolower needs an unsigned char value; a byte above 127 could be negative as a plain char.
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

} // namespace

std::vector<RtfToken> TokenizeRtf(std::string_view rtf)
{
    std::vector<RtfToken> tokens;
    const std::size_t n = rtf.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = rtf[i];
        RtfToken t;
        t.Begin = i;
        if (c == '{' || c == '}') {
            t.Type = c == '{' ? RtfToken::Kind::GroupOpen : RtfToken::Kind::GroupClose;
            ++i;
        } else if (c == '\r' || c == '\n') {
            // A line break ends a text token, and its byte lies in no token's range.
            ++i;
            continue;
        } else if (c == '\\') {
            ++i;
            if (i < n && IsLetter(rtf[i])) {
                t.Type = RtfToken::Kind::Word;
                const std::size_t start = i;
                while (i < n && IsLetter(rtf[i]))
                    ++i;
                t.Name = std::string(rtf.substr(start, i - start));
                bool negative = false;
                // A hyphen counts as a sign only before a digit: "\li-20" gives -20, while
                // "\par-x" gives the word and the text "-x".
                if (i + 1 < n && rtf[i] == '-' && IsDigit(rtf[i + 1])) {
                    negative = true;
                    ++i;
                }
                if (i < n && IsDigit(rtf[i])) {
                    t.HasParam = true;
                    long v = 0;
                    while (i < n && IsDigit(rtf[i])) {
                        // Stops at nine digits so that a 32-bit long cannot overflow: 1234567890
                        // is kept as 123456789, the rest skipped.
                        if (v < 100000000L)
                            v = v * 10 + (rtf[i] - '0');
                        ++i;
                    }
                    t.Param = negative ? -v : v;
                }
                if (i < n && rtf[i] == ' ')
                    ++i;
            } else if (i + 2 < n && rtf[i] == '\'' && HexValue(rtf[i + 1]) >= 0 &&
                       HexValue(rtf[i + 2]) >= 0) {
                t.Type = RtfToken::Kind::HexByte;
                t.Param = HexValue(rtf[i + 1]) * 16 + HexValue(rtf[i + 2]);
                i += 3;
            } else if (i < n) {
                // A "\'" without two hex digits also ends here, as symbol 39.
                t.Type = RtfToken::Kind::Symbol;
                t.Param = static_cast<unsigned char>(rtf[i]);
                ++i;
            } else {
                continue;
            }
        } else {
            t.Type = RtfToken::Kind::Text;
            const std::size_t start = i;
            while (i < n && rtf[i] != '{' && rtf[i] != '}' && rtf[i] != '\\' && rtf[i] != '\r' &&
                   rtf[i] != '\n')
                ++i;
            t.Name = std::string(rtf.substr(start, i - start));
        }
        t.End = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

} // namespace report
