/*
 * Compares, mechanism by mechanism, the site PGA at SLV with the PGA at which each requested check
 * reaches capacity. Labels and number patterns depend on the language alone and are prepared once
 * before the loop. Inside it, the design SLV set supplies S and the site ag, and the mechanism
 * record supplies the capacity accelerations with the outcomes of their searches. Each outcome
 * travels with its own values to PgaQuantity, so linear and non-linear must not be crossed.
 */
#include "report/results/PgaComparisonEc8.h"

#include "analysis/MechanismName.h"
#include "report/RtfRuns.h"
#include "report/results/ResultLines.h"

#include <vector>

namespace report
{

std::string WritePgaComparisonEc8(const ReportContext &ctx)
{
    std::string s = ChapterTitleLine("Confronto PGA in sito e PGA meccanismi di collasso locali",
                                     TitleEnd::PlainRun);
    s += FigurePlaceholder(9, "§", "\\par ") + BlankRun(22, 1, 1) + "\\par ";
    const bool it = ctx.Italian();
    const char *head = it ? "Cinematismo n° " : "Kinematic n° ";
    // Italian uses four decimals throughout; English uses two for accelerations and three for
    // ratios.
    const char *accPattern = it ? "0.0000" : "0.00";
    const char *ratioPattern = it ? "0.0000" : "0.000";
    const std::string maxAcc =
        it ? "Massima accelerazione del suolo " : "Maximum ground acceleration ";
    const std::string inCase = it ? "nel caso di analisi cinematica " : "in the case of ";
    const std::string linear = inCase + (it ? "lineare " : "linear kinematic analysis ");
    const std::string nonLinear = inCase + (it ? "non lineare " : "non-linear kinematic analysis ");
    const std::string ratio = it ? "Rapporto PGA " : "PGA ratio ";
    // Builds the formula part of a ratio label, with the capacity subscript as its only variable,
    // so the linear and non-linear labels cannot drift apart.
    const auto ratioSymbol = [](const char *capacity) {
        return RtfSymbol28To20("a") + RtfSubscript("PGA") + " = PGA" + RtfSubscript(capacity) +
               "/PGA" + RtfSubscript("D") + ": ";
    };
    const seismic::LimitStateParams &slv = ctx.Seismic.Design.Slv;
    const int count = ctx.Analysis.MechCount;
    for (int i = 0; i < count; ++i) {
        const analysis::MechResult &m = MechAt(ctx, i);
        s += MechanismHeading(head, i, analysis::MechanismName(m, ctx.Texts));
        // Each value in float just before it is written; the ratios from
        // the stored ground accelerations, not from the rounded PGAs. A
        // ratio over an ag of 0 is not finite and shows as not computable.
        const bool lin = ctx.Options.AnalysisKind == 0 || ctx.Options.AnalysisKind == 1;
        // For a kind other than 0, 1 or 2 both flags are false and the section is reduced to its
        // heading and the site PGA.
        const bool nl = ctx.Options.AnalysisKind == 0 || ctx.Options.AnalysisKind == 2;
        // The two SLV searches' outcomes: a bound or no value.
        const pga::PgaOutcome linOutcome = m.Outcome(analysis::LsSlv);
        const pga::PgaOutcome nlOutcome = m.Outcome(analysis::LsSlvNonLinear);
        // The section's lines kept together, as those of the per-state form.
        std::vector<std::string> lines;
        // S multiplies demand and capacity alike, so it cancels in the ratios below. With S 1.2,
        // ag 0.25 and a capacity ag of 0.30, the PGAs are 0.30 and 0.36 and the ratio is 0.30 /
        // 0.25 = 1.2.
        lines.push_back(ValueLine(maxAcc + "PGA" + RtfSubscript("D") + ": ",
                                  Quantity(ctx, slv.S * slv.Ag, accPattern, " [g]")));
        if (lin)
            lines.push_back(ValueLine(
                maxAcc + linear + "PGA" + RtfSubscript("C,Lin") + ": ",
                PgaQuantity(ctx, slv.S * m.AgCapacityLinear, linOutcome, accPattern, " [g]")));
        if (nl)
            lines.push_back(ValueLine(
                maxAcc + nonLinear + "PGA" + RtfSubscript("C,NLin") + ": ",
                PgaQuantity(ctx, slv.S * m.AgCapacityNonLinear, nlOutcome, accPattern, " [g]")));
        // The flags are tested a second time because both PGAs come before both ratios.
        if (lin)
            lines.push_back(ValueLine(
                ratio + linear + ratioSymbol("C,Lin"),
                PgaQuantity(ctx, m.AgCapacityLinear / slv.Ag, linOutcome, ratioPattern, " [-]")));
        if (nl)
            lines.push_back(ValueLine(
                ratio + nonLinear + ratioSymbol("C,NLin"),
                PgaQuantity(ctx, m.AgCapacityNonLinear / slv.Ag, nlOutcome, ratioPattern, " [-]"),
                "\\par \\par "));
        s += KeptTogether(lines);
    }
    return s;
}

} // namespace report
