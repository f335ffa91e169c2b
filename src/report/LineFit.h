#pragma once
// Value and verdict lines that fit their line of the A4 text width, and
// headings and pictures that keep with what follows them.
//
// A value line is "label ..... \tab value" and a verdict line "label .....
// \tab verdict": a fixed count of full stops carries the value to a right
// tab stop of the body. In the body font (Arial; Liberation Sans, which has
// its widths, on Linux readers) a long label with its full count of dots can
// reach past the stop, and the value or verdict then lands after the last
// stop and wraps onto a line of its own; a short one can stop before an
// early stop, where its value does not fit either. FitDotLeaders measures
// each line with the font's widths; a line whose value fits before the stop
// its dots reach stays as it is, any other gets as many dots as carry its
// value to the 15.5 cm stop the body's values line up on (the 17 cm stop
// when label and value together are wider than 15.5 cm). The body's stops
// carry a dot leader, so the small room left before the value is dotted
// too in a word processor. Words are never changed.

#include <string>
#include <string_view>

namespace report
{

// Where the values of the body end: the 15.5 cm and 17 cm right tab stops
// (RtfTabStop rounding: 8788 and 9639 twips from the left margin).
inline constexpr int ValueStopTwips = 8788;
inline constexpr int LastStopTwips = 9639;

// The width in twips of the text the RTF source shows (Windows-1252 bytes,
// "\'hh", "\uN?" Greek letters), at its sizes ("\fs", "\plain" back to 12 pt),
// bold, and raised or lowered text at two thirds of its size. Groups that
// show no text (tables, pictures, "{\*...}") count nothing.
int RtfTextWidthTwips(std::string_view rtf);

// The body with the dots of every value or verdict line that does not fit
// cut or made up to fit; every other byte stays as it is.
std::string FitDotLeaders(std::string_view body);

// The body with every heading (a paragraph of bold or underlined text: the
// chapter and block titles, the mechanism headings; or an indented line of
// body text without a tab: the wall chapter's sub-headings) and every picture
// placeholder kept on the page of the paragraph after it ("\pard\keepn" and
// the body's tab stops before it, "\pard" and the tab stops back before
// the first paragraph of text after it), so that no title stands alone at
// the foot of a page and no picture parts from its caption. Empty
// paragraphs after a kept one keep too; a paragraph that sets its own
// format ("\pard") is left as it is.
std::string KeepHeadingsWithNext(std::string_view body, std::string_view tabStops);

} // namespace report
