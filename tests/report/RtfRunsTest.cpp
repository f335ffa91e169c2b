// The RTF runs byte for byte, and the escaping of user texts.

#include "report/RtfRuns.h"
#include "report/RtfTokens.h"

#include <gtest/gtest.h>

namespace
{

using namespace report;

// Got is computed while the table is being built, so the loop only compares. What names the row in
// a failure message.
struct RunCase {
    const char *What;
    std::string Got;
    const char *Want;
};

TEST(RtfRuns, EveryBuilderWritesItsExactBytes)
{
    // The arguments after the text are the size in half-points, then underline, then bold: 20
    // gives \fs20, a 10 point font. A symbol builder ends with an empty run at its second size, so
    // the text that follows carries on at that size.
    const RunCase cases[] = {
        {"empty plain run", RtfRun("", 20, 0, 0), "\\plain\\f0\\fs20\\cf0\\b0 "},
        {"bold underlined title", RtfRun("Titolo\\par ", 22, 1, 1),
         "\\plain\\f0\\fs22\\cf0\\b\\ul Titolo\\par "},
        // Bold without underline: "\b" then the single space of the mark.
        {"red bold closes itself", RtfRunRed("NON VERIFICATO", 20, 0, 1),
         "\\plain\\f0\\fs20\\cf1\\b NON VERIFICATO\\plain\\f0\\fs20\\cf0\\b0 "},
        {"blue leaves its colour on", RtfRunBlue("x", 18, 1, 0),
         "\\plain\\f0\\fs18\\cf2\\b0\\ul x"},
        {"any non-zero flag counts", RtfRun("a", 14, -1, 7), "\\plain\\f0\\fs14\\cf0\\b\\ul a"},
        // Greek letters: Unicode characters of the body font at the first
        // size, "?" the fallback; both phi forms are U+03C6.
        {"alpha 28 to 20", RtfSymbol28To20("a"),
         "\\plain\\f0\\fs28\\cf0\\b0 \\u945?\\plain\\f0\\fs20\\cf0\\b0 \\f0"},
        {"gamma 22 to 19", RtfSymbol22To19("g"),
         "\\plain\\f0\\fs22\\cf0\\b0 \\u947?\\plain\\f0\\fs19\\cf0\\b0 \\f0"},
        {"phi 18 to 16", RtfSymbol18To16("f"),
         "\\plain\\f0\\fs18\\cf0\\b0 \\u966?\\plain\\f0\\fs16\\cf0\\b0 \\f0"},
        {"open phi, psi, Delta and a digit", RtfSymbol22To20("jyD2"),
         "\\plain\\f0\\fs22\\cf0\\b0 \\u966?\\u968?\\u916?2\\plain\\f0\\fs20\\cf0\\b0 \\f0"},
        {"A4 page", RtfPageSetup(),
         "\\paperw11906\\paperh16838\\margl1077\\margr1077\\margt1134\\margb1134 "},
        {"superscript trims, no space after", RtfSuperscript(" 2 "), "\\super 2\\nosupersub"},
        {"subscript trims, space after", RtfSubscript("  yd "), "\\sub yd\\nosupersub "},
        {"footer", RtfFooter(), "\\par }"},
    };
    // EXPECT rather than ASSERT, so one wrong builder doesn't hide the rows after it.
    for (const RunCase &c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.What;
}

TEST(RtfRuns, HeaderAndFooterMakeAWellFormedEmptyDocument)
{
    // The order of the colour table matters: black, red and blue are entries 0, 1 and 2, the
    // numbers the plain, red and blue runs select with \cf. The outer group is left open for
    // RtfFooter to close.
    EXPECT_EQ(RtfHeader(), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss"
                           "\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}{\\colortbl\\red0"
                           "\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}");
    // The outer group closes with the last byte and never before.
    const auto tokens = TokenizeRtf(RtfHeader() + RtfFooter());
    // Running count of open groups. It must stay above zero after each token except the last, and
    // only the footer's brace may bring it to zero.
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        depth += tokens[i].Type == RtfToken::Kind::GroupOpen ? 1 : 0;
        depth -= tokens[i].Type == RtfToken::Kind::GroupClose ? 1 : 0;
        if (i + 1 < tokens.size()) {
            EXPECT_GT(depth, 0) << i;
        }
    }
    EXPECT_EQ(depth, 0);
}

// 567 twips a centimetre in float arithmetic; an exact half goes down.
TEST(RtfRuns, TabStopsRoundHalfTwipsDown)
{
    // The factors here are exact in binary, so the halves are real ties: 2.5 x 567 = 1417.5 gives
    // 1417 and 10.5 x 567 = 5953.5 gives 5953. Rounding ties to even would give 1418 and 5954.
    const std::pair<float, const char *> cases[] = {
        {2.5f, "\\tqr\\tx1417"},  {5.0f, "\\tqr\\tx2835"},  {8.0f, "\\tqr\\tx4536"},
        {10.5f, "\\tqr\\tx5953"}, {11.5f, "\\tqr\\tx6520"}, {12.0f, "\\tqr\\tx6804"},
        {15.5f, "\\tqr\\tx8788"}, {17.0f, "\\tqr\\tx9639"},
    };
    for (const auto &[cm, want] : cases)
        EXPECT_EQ(RtfTabStop(cm), want) << cm;
}

TEST(RtfEscape, UserTextsCannotInjectControlWordsOrPlaceholders)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Muratura A", "Muratura A"},
        {"a\\par b", "a\\\\par b"},
        {"{\\b x}", "\\{\\\\b x\\}"},
        {"$imm01$", "\\'24imm01\\'24"},
        {"Località", "Localit\\'e0"},                // Windows-1252 à
        {"€ 5", "\\'80 5"},                          // the euro sign is byte 0x80
        {"Ω", "\\u937?"},                            // outside Windows-1252
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"}, // U+1F600 as a surrogate pair
        {"a\tb\nc", "a b c"},
    };
    for (const auto &[in, want] : cases)
        EXPECT_EQ(RtfEscape(in), want) << in;
}

TEST(RtfTokens, ReadsWordsSymbolsHexAndText)
{
    // The seven tokens are the opening brace, \fs-20, the text ab, \'e0, the escaped backslash,
    // \par and the closing brace.
    const auto t = TokenizeRtf("{\\fs-20 ab\\'e0\\\\\\par}");
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[1].Name, "fs");
    EXPECT_TRUE(t[1].HasParam);
    EXPECT_EQ(t[1].Param, -20);
    // Text tokens keep their characters in Name too. The space that ends \fs-20 belongs to the
    // control word, so it isn't part of the text.
    EXPECT_EQ(t[2].Name, "ab");
    EXPECT_EQ(t[3].Type, RtfToken::Kind::HexByte);
    // Param also carries the byte of a hex token and the character code of a symbol.
    EXPECT_EQ(t[3].Param, 0xE0);
    EXPECT_EQ(t[4].Type, RtfToken::Kind::Symbol);
    EXPECT_EQ(t[4].Param, '\\');
    EXPECT_EQ(t[5].Name, "par");
    // HasParam tells a bare \par from a control word written with a number.
    EXPECT_FALSE(t[5].HasParam);
}

} // namespace
