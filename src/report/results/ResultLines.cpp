/*
 * Builds the RTF strings of the results chapters and settles their wording for numbers and
 * verdicts. The line builders put text into runs or leave it raw beside them, and callers join the
 * returned strings in order. Values pass from Number through Quantity to PgaQuantity or
 * ConditionalQuantity, so one finiteness test decides whether digits or a word appear. A ratio is
 * first turned into a Verdict, then into a word and a coloured run. No state is kept between
 * calls.
 */
#include "report/results/ResultLines.h"

#include "report/RtfRuns.h"
#include "seismic/Spectra.h"

#include <algorithm>
#include <cmath>

namespace report
{

std::string ChapterTitleLine(std::string_view title, TitleEnd end)
{
    std::string s = RtfRun(std::string(title) + "\\par ", 22, 1, 1);
    s += end == TitleEnd::Paragraph ? "\\par " : RtfRun("\\par ", 20, 0, 0);
    return s;
}

std::string BlockTitle(std::string_view title)
{
    return RtfRun(title, 20, 1, 0) + "\\par ";
}

std::string MechanismHeading(std::string_view head, int k, std::string_view name)
{
    // Only the name is escaped, and before joining: head and the closing \par must reach the run
    // as RTF, and escaping the whole text would print the control word.
    const std::string text =
        std::string(head) + std::to_string(k + 1) + ": " + RtfEscape(name) + "\\par ";
    return RtfRun(text, 20, 0, 1) + "\\par " + BlankRun(20);
}

std::string ValueLine(std::string_view label, std::string_view quantity, std::string_view end)
{
    return RtfRun(std::string(label) + " \\tab " + std::string(quantity), 20, 0, 0) +
           std::string(end);
}

std::string OpenValueLine(std::string_view label, std::string_view quantity, std::string_view end)
{
    // Unlike ValueLine, the run closes after the label, so the tab and quantity are raw text in
    // whatever format is then in force.
    return RtfRun(label, 20, 0, 0) + " \\tab " + std::string(quantity) + std::string(end);
}

std::string VerdictLine(std::string_view label, std::string_view verdictRun, std::string_view end)
{
    return RtfRun(std::string(label) + " \\tab ", 20, 0, 0) + std::string(verdictRun) +
           std::string(end);
}

std::string KeptTogether(const std::vector<std::string> &lines)
{
    std::string s;
    // k + 1 < size() avoids size() - 1, which would wrap round on an empty list. Three lines give
    // \keepn before the first two; the last stays free, so a page break may follow the block.
    for (std::size_t k = 0; k < lines.size(); ++k)
        s += (k + 1 < lines.size() ? "\\keepn " : "") + lines[k];
    return s;
}

std::string BlankRun(std::int16_t size, std::int16_t underline, std::int16_t bold)
{
    return RtfRun("", size, underline, bold);
}

std::string MechanismPlaceholder(std::string_view key, int k)
{
    return "$imm" + std::string(key) + std::to_string(k) + "$";
}

std::string FigurePlaceholder(int blanks, std::string_view placeholder, std::string_view end)
{
    // A negative count is clamped to 0 first, because cast to size_t it would ask for an enormous
    // string.
    return std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') +
           std::string(placeholder) + std::string(end);
}

std::string FigureCaption(std::string_view caption)
{
    return RtfRun(caption, 14, 0, 0) + "\\par ";
}

float InG(float metresPerSecond2)
{
    return metresPerSecond2 / seismic::GravityAcc;
}

std::string Number(const ReportContext &ctx, float value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return VerdictWord(ctx.Italian(), Verdict::NotComputable);
    return ReportNumber(value, pattern, ctx.Separator());
}

std::string Quantity(const ReportContext &ctx, float value, std::string_view pattern,
                     std::string_view unit)
{
    std::string s = Number(ctx, value, pattern);
    // Number does not tell whether it returned digits or the word, so the value is tested again;
    // otherwise the word would be followed by a unit.
    if (std::isfinite(value))
        s += unit;
    return s;
}

std::string PgaQuantity(const ReportContext &ctx, float value, pga::PgaOutcome outcome,
                        std::string_view pattern, std::string_view unit)
{
    // The outcome is tested before the value: a search without a result gives the word even if
    // value holds a finite number.
    if (outcome == pga::PgaOutcome::NoValue)
        return VerdictWord(ctx.Italian(), Verdict::NotComputable);
    const std::string quantity = Quantity(ctx, value, pattern, unit);
    // The finiteness test keeps "> " off the not-computable word. With BeyondEnd, 0.35, "0.00" and
    // " [g]" give "> 0.35 [g]" where the separator is a point.
    return outcome == pga::PgaOutcome::BeyondEnd && std::isfinite(value) ? "> " + quantity
                                                                         : quantity;
}

std::string ConditionalQuantity(const ReportContext &ctx, bool shown, float value,
                                std::string_view pattern, std::string_view unit,
                                std::string_view word)
{
    return shown ? Quantity(ctx, value, pattern, unit) : std::string(word);
}

Verdict GroundVerdict(float ratio)
{
    // A ratio that is not a number compares false everywhere and would read
    // as satisfied; an infinite one has no capacity to compare with.
    if (!std::isfinite(ratio))
        return Verdict::NotComputable;
    if (ratio > 1)
        return Verdict::NotSatisfied;
    if (ratio <= 0)
        return Verdict::NotComputable;
    return Verdict::Satisfied;
}

Verdict HeightVerdict(float ratio, float alpha0, HeightLimit limit)
{
    if (!std::isfinite(ratio))
        return Verdict::NotComputable;
    if (ratio > 1)
        return Verdict::NotSatisfied;
    if (ratio <= 0) {
        // alpha0 matters only once the ratio is 0 or less. A NaN alpha0 would fail both
        // comparisons below and end as satisfied, hence this test first.
        if (!std::isfinite(alpha0))
            return Verdict::NotComputable;
        // With ratio 0 and alpha0 0, Alpha0NotPositive gives not computable, while Alpha0Negative
        // passes both tests and falls through to satisfied.
        const bool below = limit == HeightLimit::Alpha0Negative ? alpha0 < 0 : alpha0 <= 0;
        if (below)
            return Verdict::NotComputable;
        if (alpha0 > 0)
            return Verdict::NotRequired;
    }
    return Verdict::Satisfied;
}

const char *VerdictWord(bool italian, Verdict verdict)
{
    switch (verdict) {
    case Verdict::NotSatisfied:
        return italian ? "NON VERIFICATO" : "NOT VERIFIED";
    case Verdict::NotComputable:
        return italian ? "NON CALCOLABILE" : "NOT CALCULABLE";
    case Verdict::NotRequired:
        return italian ? "NON RICHIESTO" : "Not required";
    // Satisfied leaves the switch for the final return, so the function returns a word on every
    // path.
    case Verdict::Satisfied:
        break;
    }
    return italian ? "VERIFICATO" : "VERIFIED";
}

std::string VerdictRun(const ReportContext &ctx, Verdict verdict)
{
    const char *word = VerdictWord(ctx.Italian(), verdict);
    switch (verdict) {
    case Verdict::NotSatisfied:
    case Verdict::NotComputable:
        return RtfRunRed(word, 20, 0, 0);
    case Verdict::NotRequired:
        return RtfRun(word, 20, 0, 0);
    case Verdict::Satisfied:
        break;
    }
    return RtfRunBlue(word, 20, 0, 0);
}

bool SlcSpectrumExists(const seismic::SeismicState &seismic)
{
    return (seismic.Ec8Active != 0 && seismic.Ec8Input.LimitStateSpectra == 1) ||
           seismic.NtcActive != 0;
}

const analysis::MechResult &MechAt(const ReportContext &ctx, int k)
{
    const analysis::AnalysisState &a = ctx.Analysis;
    // The sign is tested before the cast, since a negative k would become a huge index. Both
    // limits are needed because MechCount and the record list are separate values.
    if (k < 0 || k >= a.MechCount || static_cast<std::size_t>(k) >= a.MechResults.size())
        throw ReportError("mechanism index out of range");
    // The reference points into the record list itself, so it lasts only as long as that list is
    // not resized.
    return a.MechResults[static_cast<std::size_t>(k)];
}

} // namespace report
