#include "report/results/PgaComparison.h"

#include "analysis/MechanismName.h"
#include "report/ReportPictures.h"
#include "report/RtfRuns.h"
#include "report/results/ResultLines.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace report
{

namespace
{

constexpr const char *Title = "Confronto PGA in sito e PGA meccanismi di collasso locali";

// One limit state of the comparison: 0..3 SLO, SLD, SLV, SLC of the linear
// check, 4 and 5 SLV and SLC of the non-linear check.
struct PgaCase {
    int State;
    int Demand;       // limit-state index of the site values, 0..3
    int NonLinear;    // -1 for the linear states, else 0 (SLV) or 1 (SLC)
    const char *Code; // "SLO" .. "SLC"
};

constexpr PgaCase Cases[6] = {{0, 0, -1, "SLO"}, {1, 1, -1, "SLD"}, {2, 2, -1, "SLV"},
                              {3, 3, -1, "SLC"}, {4, 2, 0, "SLV"},  {5, 3, 1, "SLC"}};

// The two charts of a limit state side by side, each centred on a quarter
// of the text width, and their captions under them on the same centres:
// "Figura: N - Confronto PGA SLD" under the PGA chart, "Figura: N+1 -
// Confronto TR SLD" under the return-period chart. The picture line keeps
// with its captions; the format is reset after them.
std::string PairFormat(bool keep)
{
    const int quarter = PageTextWidthTwips / 4;
    return std::string("\\pard") + (keep ? "\\keepn" : "") + "\\tqc\\tx" + std::to_string(quarter) +
           "\\tqc\\tx" + std::to_string(3 * quarter) + " ";
}

std::string Pictures(const PgaCase &c)
{
    const std::string state = PgaStateName(c.State);
    return PairFormat(true) + "\\tab " + "$immPGA" + state + "$\\tab $immTR" + state + "$\\par ";
}

std::string Caption(const ReportContext &ctx, const PgaCase &c, const std::string &pgaFigure,
                    const std::string &trFigure)
{
    const bool nl = c.NonLinear >= 0;
    const std::string code = c.Code;
    std::string pga, tr;
    if (ctx.Italian()) {
        pga = "Figura: " + pgaFigure + " - Confronto PGA " + code + (nl ? "(NL)" : "");
        tr = "Figura: " + trFigure + " - Confronto TR " + code + (nl ? " (NL)" : "");
    } else {
        pga = (c.State == 0 ? "Figure: " : "Figura: ") + pgaFigure + " - PGA comparison to " +
              code + (nl ? " (NL)" : "");
        tr = "Figura: " + trFigure + " - TR comparison to " + code + (nl ? " (NL)" : "");
    }
    return PairFormat(false) + FigureCaption("\\tab " + pga + "\\tab " + tr + "\\par ") + "\\pard ";
}

std::string Sub(const char *text)
{
    return RtfSubscript(text);
}

// The six lines of one mechanism for one limit state, kept together (and
// with their heading): the chapter ends the report, and its last block
// would otherwise leave one or two lines alone on the last page.
std::string MechanismLines(const ReportContext &ctx, const PgaCase &c,
                           const analysis::MechResult &m)
{
    const bool it = ctx.Italian();
    const bool nl = c.NonLinear >= 0;
    const int k = c.Demand;
    const std::string code = c.Code;
    // The limit state closes lines 1 to 4; the English capacity lines run
    // on after their subscript without a blank.
    const std::string at = it ? " allo " + code + ": " : " at " + code + ": ";
    const std::string atCapacity = it ? at : "at " + code + ": ";
    const char *capacity = nl ? "C,NLin" : "C,Lin";
    const char *analysisWords =
        it ? (nl ? "non lineare " : "lineare ")
           : (nl ? "nonlinear kinematic analysis " : "linear kinematic analysis ");
    const std::string inCase = it ? std::string("nel caso di analisi cinematica ") + analysisWords
                                  : std::string("in the case of ") + analysisWords;
    const char *years = it ? " [anni]" : " [years]";
    const float pga = nl ? m.NlPgaCapacity(c.NonLinear) : m.PgaCapacity(k);
    const float tr = nl ? m.NlTrCapacity(c.NonLinear) : m.TrCapacity(k);
    const float pgaRatio = nl ? m.NlPgaRatio(c.NonLinear) : m.PgaRatio(k);
    const float trRatio = nl ? m.NlTrRatio(c.NonLinear) : m.TrRatio(k);
    // The capacity, its return period and both ratios come from one search.
    const pga::PgaOutcome outcome = m.Outcome(c.State);

    std::vector<std::string> lines;
    lines.push_back(ValueLine((it ? "Accelerazione del suolo PGA" : "Peak Gound Acceleration PGA") +
                                  Sub("D") + at,
                              Quantity(ctx, m.PgaDemand(k), "0.0000", " [g]")));
    lines.push_back(ValueLine((it ? "Tempo di Ritorno TR" : "Return period TR") + Sub("D") + at,
                              Quantity(ctx, m.TrDemand(k), it ? "0" : "0.0000", years)));
    lines.push_back(ValueLine((it ? "Accelerazione del suolo " : "Peak Gound Acceleration ") +
                                  inCase + "PGA" + Sub(capacity) + atCapacity,
                              PgaQuantity(ctx, pga, outcome, "0.0000", " [g]")));
    lines.push_back(ValueLine((it ? "Tempo di Ritorno " : "Return period ") + inCase + "TR" +
                                  Sub(capacity) + atCapacity,
                              PgaQuantity(ctx, tr, outcome, "0", years)));
    lines.push_back(ValueLine((it ? "Rapporto PGA " : "PGA ratio ") + inCase +
                                  RtfSymbol28To20("a") + Sub("PGA") + " = PGA" + Sub(capacity) +
                                  "/PGA" + Sub("D") + ": ",
                              PgaQuantity(ctx, pgaRatio, outcome, "0.0000", " [-]")));
    lines.push_back(ValueLine((it ? "Rapporto TR " : "TR ratio ") + inCase + "I" + Sub("S") +
                                  " = TR" + Sub(capacity) + "/TR" + Sub("D") + ": ",
                              PgaQuantity(ctx, trRatio, outcome, "0.0000", " [-]"),
                              "\\par \\par "));
    return KeptTogether(lines);
}

bool Written(const ReportContext &ctx, const PgaCase &c)
{
    const std::int16_t kind = ctx.Options.AnalysisKind;
    const bool eligible = c.NonLinear < 0 ? kind == 0 || kind == 1 : kind == 0 || kind == 2;
    return eligible && ctx.Options.PgaStateFlags[static_cast<std::size_t>(c.State)] == 1;
}

} // namespace

std::string WritePgaComparison(ReportContext &ctx)
{
    // A chapter that compares no limit state would be its title alone, left
    // standing at the very end of the report.
    if (std::none_of(std::begin(Cases), std::end(Cases),
                     [&ctx](const PgaCase &c) { return Written(ctx, c); }))
        return {};
    std::string s = ChapterTitleLine(Title, TitleEnd::PlainRun);
    const bool it = ctx.Italian();
    for (const PgaCase &c : Cases) {
        if (!Written(ctx, c))
            continue;
        s += Pictures(c);
        const std::string pgaFigure = FigureText(ctx);
        AdvanceFigure(ctx);
        const std::string trFigure = FigureText(ctx);
        AdvanceFigure(ctx);
        s += Caption(ctx, c, pgaFigure, trFigure);
        s += BlankRun(22, 1, 1) + "\\par ";
        const char *head = it             ? "Cinematismo n° "
                           : c.State <= 1 ? "Kinematic n° "
                                          : "kinematic n° ";
        const int count = ctx.Analysis.MechCount;
        for (int i = 0; i < count; ++i) {
            const analysis::MechResult &m = MechAt(ctx, i);
            s += MechanismHeading(head, i, analysis::MechanismName(m, ctx.Texts)) +
                 MechanismLines(ctx, c, m);
        }
    }
    return s;
}

} // namespace report
