#pragma once
// The rich-text (RTF) runs every report text is joined from.
//
// The report is one RTF string. Every formatted piece comes from these
// builders, which fix font, size (half-points: 20 is the 10 pt body, 22 the
// chapter titles), colour, bold and underline. The text argument of a run is
// RTF source: callers write "\par " and " \tab " into it for the layout, and
// the builders never add a paragraph mark of their own.
//
//   font table   f0 Arial (swiss, charset 0), f1 Symbol (roman, charset 2)
//   colour table cf0 black (explicit 0,0,0), cf1 red, cf2 blue
//   run          "\plain\f0\fs" size "\cf" colour bold-mark underline-mark text
//                bold mark "\b" or "\b0"; underline mark "\ul " or " "
//
// No run switches bold or underline off at its end: the "\plain" of the next
// run resets them. The red run is the only one that closes itself (an empty
// black run of the same size follows it).
//
// Texts that come from the user (site, wall, archive and mechanism names) go
// through RtfEscape before they reach a run, so that a name can never open a
// group or inject a control word. Fixed report texts are written as they
// stand.

#include <cstdint>
#include <string>
#include <string_view>

namespace report
{

std::string RtfHeader();
std::string RtfFooter();

// The page the report is laid out for: A4 portrait (11906 x 16838 twips),
// left and right margins of 1077 twips (1.9 cm) so that the text is 9752
// twips wide and the last tab stop of the body (17 cm, 9639 twips) lies
// inside it, 1134 twips (2 cm) at the top and bottom. Without it a reader
// takes its own default paper (Letter under a US or C locale).
inline constexpr int PageWidthTwips = 11906;
inline constexpr int PageHeightTwips = 16838;
inline constexpr int PageSideMarginTwips = 1077;
inline constexpr int PageTopBottomMarginTwips = 1134;
inline constexpr int PageTextWidthTwips = PageWidthTwips - 2 * PageSideMarginTwips;
// The document's page size and margins, written right after RtfHeader:
// "\paperw11906\paperh16838\margl1077\margr1077\margt1134\margb1134 ".
std::string RtfPageSetup();

std::string RtfRun(std::string_view text, std::int16_t size, std::int16_t underline,
                   std::int16_t bold);
std::string RtfRunRed(std::string_view text, std::int16_t size, std::int16_t underline,
                      std::int16_t bold);
std::string RtfRunBlue(std::string_view text, std::int16_t size, std::int16_t underline,
                       std::int16_t bold);

// A right-aligned tab stop at `cm` centimetres: 567 twips a centimetre in
// float arithmetic, rounded with RoundDigits (a fraction of exactly one half
// goes down: 2.5 cm gives 1417 twips).
std::string RtfTabStop(float cm);

// Greek letters named by the Symbol font's Latin letters ("a" alpha, "g"
// gamma, "f" and "j" phi, "y" psi, "D" Delta), written as Unicode characters
// ("\uN?", "?" the fallback of a reader without Unicode) in the body font:
// an empty run at the first size, the letters, then a run of "\f0" at the
// second size. A character that is not a letter passes unchanged. The
// closing "\f0" has no delimiting space, so what follows must begin with a
// backslash or a letter.
std::string RtfSymbol28To20(std::string_view text);
std::string RtfSymbol22To20(std::string_view text);
std::string RtfSymbol22To19(std::string_view text);
std::string RtfSymbol20To18(std::string_view text);
std::string RtfSymbol18To16(std::string_view text);

// The Greek letter a Symbol-font Latin letter shows; 0 for any other
// character.
char32_t SymbolLetter(char latin);

// Raised and lowered text, stripped of leading and trailing spaces. The
// raised form ends in "\nosupersub" without a space (follow it with a
// bracket); the lowered form ends in "\nosupersub ".
std::string RtfSuperscript(std::string_view text);
std::string RtfSubscript(std::string_view text);

// A user text (UTF-8) made safe for a run: "\", "{" and "}" become control
// symbols; "$" and every Windows-1252 character above 127 become "\'hh", so
// a name can never match a picture placeholder ("$imm01$", "§"); a character
// outside Windows-1252 becomes "\uN?" (N the signed 16-bit UTF-16 unit, a
// pair beyond U+FFFF); a control character becomes a space.
std::string RtfEscape(std::string_view utf8);

} // namespace report
