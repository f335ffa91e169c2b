#pragma once
// The paragraph format of the report body, given once the chapters are
// joined. The chapters write lines; this pass lays them out, paragraph by
// paragraph, so that the report reads the same in any reader and any font:
//
//   value line     "\pard\keep\ri964\tqr\tldot\tx8788"
//       a line with a tab: label, tab, value (a number and its unit, a word,
//       a verdict). The value is right-aligned on the 15.5 cm stop and the
//       reader fills the room before it with dots in its own font; nothing
//       is measured here. The right indent ends the line at that stop, so a
//       label too long for it sends the tab and the value, whole, to the
//       next line with a full leader, and the label wraps only where it is
//       longer than the line itself. The blanks inside the value become
//       non-breaking ("\~"): a number never parts from its unit, nor "NON"
//       from "VERIFICATO". Of the blanks between a label and its tab one
//       stays, where the leader starts; blanks after the value go, or they
//       would push its end short of the stop. The paragraph is kept whole
//       ("\keep"), so a value sent to the next line stays on the page of
//       its label.
//   kept value line "\pard\keep\keepn\ri964\tqr\tldot\tx8788"
//       a value line that asks for "\keepn": every line of a results block
//       but its last (ResultLines.h, KeptTogether), so the block goes to
//       the next page whole rather than leave its last lines there alone.
//       An empty paragraph inside the block (before its verdicts) keeps too.
//   kept paragraph "\pard\keepn"
//       a heading (bold or underlined text; an indented plain line without
//       a tab, the wall chapter's sub-headings; a paragraph that asks for it
//       with "\keepn", the titles of the tie-rod blocks) or a picture
//       placeholder: it stays on the page of the paragraph after it, so no
//       title stands alone at the foot of a page and no picture parts from
//       its caption. Empty paragraphs after it keep too.
//   other text     "\pard"
//
// Empty paragraphs take the format in force; those after the body's last
// text or picture go (their paragraph marks and blanks), so that a last line
// at a page's foot leaves no empty page after it. A paragraph that sets its
// own format ("\pard" in it: the PGA charts side by side) is left as it is.
// A format is written where a paragraph needs another than the one in force,
// and always for the body's first paragraph (a front page joined before the
// body leaves its own).

#include <string>
#include <string_view>

namespace report
{

// The stop every value ends on: 15.5 cm from the left margin (RtfTabStop
// rounding), 964 twips short of the text's right edge.
inline constexpr int ValueStopTwips = 8788;

// The body with every paragraph in its format, the blanks inside its values
// non-breaking and those after them gone, and no empty paragraph after its
// last text; every other byte stays as it is.
std::string LayOutParagraphs(std::string_view body);

} // namespace report
