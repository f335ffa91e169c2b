#pragma once
// The line forms every results chapter of the report is written with
// (mechanisms, tie-rods, anchor plates, ring-beam reactions, PGA comparison),
// the verdict rules of the linear and non-linear checks and the number texts.
//
//   chapter title   run(title "\par ", 22, ul, b) then "\par " or run("\par ", 20)
//   block title     run(title, 20, ul) "\par "
//   mechanism head  run(head (k+1) ": " name "\par ", 20, b) "\par " run("", 20)
//   value line      run(label " \tab " quantity, 20) end                (end "\par ")
//   open value line run(label, 20) " \tab " quantity end
//   verdict line    run(label " \tab ", 20) verdict-run end              (end "\par ")
//   placeholder     blanks "$imm" key k "$" end, raw text outside any run
//   caption         run(caption, 14) "\par "
//
// A block of lines (a mechanism's PGA lines, one check with its verdicts) is
// written with KeptTogether, so that a page break falls before or after it,
// never inside it: the report never ends on, and a page never starts with,
// the last lines of a block cut from the rest. Its title or heading already
// keeps with its first line.
//
// A label carries its own symbol pieces (RtfSymbol28To20, RtfSubscript) and
// its colon. No dots are typed: the composer gives every line with a tab the
// right tab stop with a dot leader that the reader fills (ParagraphLayout.h). A
// quantity is a formatted number and its unit literal (with its leading
// blank, " [g]"), or a word that stands in place of both.
//
// Numbers are written with a fixed pattern ("0", "0.00", "0.000", "0.0000")
// and the user's decimal separator. A value that is not finite (a failed
// search, a mechanism without capacity) is never written as a number: the
// not-computable word stands in place of the value and its unit, and a
// verdict on such a ratio is not computable either.

#include "pga/PgaOutcome.h"
#include "report/ReportContext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace report
{

// How a chapter title line ends: "\par " (mechanism chapter, no-mechanism
// note) or a plain run of "\par " at size 20 (tie-rod, ring-beam,
// anchor-plate and PGA chapters).
enum class TitleEnd { Paragraph, PlainRun };

std::string ChapterTitleLine(std::string_view title, TitleEnd end);
std::string BlockTitle(std::string_view title);
// k is the 0-based position of the mechanism; the heading shows k + 1. The
// name is a user text and is escaped here.
std::string MechanismHeading(std::string_view head, int k, std::string_view name);
std::string ValueLine(std::string_view label, std::string_view quantity,
                      std::string_view end = "\\par ");
std::string OpenValueLine(std::string_view label, std::string_view quantity, std::string_view end);
std::string VerdictLine(std::string_view label, std::string_view verdictRun,
                        std::string_view end = "\\par ");
// The lines (value or verdict lines, each with its own end) joined, each but
// the last asking to keep with the next ("\keepn " before it). An empty
// list gives nothing; one line is written as it is.
std::string KeptTogether(const std::vector<std::string> &lines);
// An empty run: sets the format of the raw text that follows it.
std::string BlankRun(std::int16_t size, std::int16_t underline = 0, std::int16_t bold = 0);
// "$imm" + key + k + "$", k a plain decimal integer ("$immCin0$").
std::string MechanismPlaceholder(std::string_view key, int k);
std::string FigurePlaceholder(int blanks, std::string_view placeholder, std::string_view end);
std::string FigureCaption(std::string_view caption);

// An acceleration kept in m/s² shown in g (divided by 9.806 in float).
float InG(float metresPerSecond2);

// value with the pattern and the user's separator; the not-computable word
// when the value is not finite.
std::string Number(const ReportContext &ctx, float value, std::string_view pattern);
// Number and unit, or the not-computable word alone.
std::string Quantity(const ReportContext &ctx, float value, std::string_view pattern,
                     std::string_view unit);
// A value of a PGA search (capacity, return period, ratio) as its outcome
// says: Quantity of a value; "> " and Quantity of a lower bound (the
// capacity lies beyond the search's end); the not-computable word alone
// where the search has no value.
std::string PgaQuantity(const ReportContext &ctx, float value, pga::PgaOutcome outcome,
                        std::string_view pattern, std::string_view unit);
// Quantity when `shown`, else `word` alone ("Non Richiesto", "Not required").
std::string ConditionalQuantity(const ReportContext &ctx, bool shown, float value,
                                std::string_view pattern, std::string_view unit,
                                std::string_view word);

enum class Verdict { NotSatisfied, NotComputable, NotRequired, Satisfied };

// Below which alpha0 a ratio at height that is 0 or less cannot be computed:
// alpha0 < 0 as a rule, alpha0 <= 0 in the linear SLV block.
enum class HeightLimit { Alpha0Negative, Alpha0NotPositive };

// r = demand / capacity: r > 1 not satisfied; r <= 0 not computable;
// otherwise satisfied (r exactly 1 is satisfied).
Verdict GroundVerdict(float ratio);
// r > 1 not satisfied; r <= 0 with alpha0 below the limit not computable;
// r <= 0 with alpha0 > 0 not required; otherwise satisfied (so r <= 0 with
// alpha0 exactly 0 and the limit alpha0 < 0 is satisfied).
Verdict HeightVerdict(float ratio, float alpha0, HeightLimit limit);

// "NON VERIFICATO" / "NOT VERIFIED", "NON CALCOLABILE" / "NOT CALCULABLE",
// "NON RICHIESTO" / "Not required", "VERIFICATO" / "VERIFIED".
const char *VerdictWord(bool italian, Verdict verdict);
// The verdict word at size 20: red (then an empty black run) when not
// satisfied or not computable, black when not required, blue when satisfied.
std::string VerdictRun(const ReportContext &ctx, Verdict verdict);

// Whether the report has an SLC spectrum: the Italian-code input confirmed,
// or the Eurocode 8 input with its per-limit-state table saved.
bool SlcSpectrumExists(const seismic::SeismicState &seismic);

// record k of the last analysis; a ReportError when k is past MechCount or
// past the records kept.
const analysis::MechResult &MechAt(const ReportContext &ctx, int k);

} // namespace report
