/*
 * Writes the anchor-plate section as one RTF string: the chapter title, then a heading and a fixed
 * set of value lines for each tie-rod that ReportTies lists. A table drives the lines: a row names
 * the labels, the symbol, the TieRecord field to read and the number format, so the loop treats
 * the rows alike.
 */
#include "report/results/AnchorPlateChecks.h"

#include "report/RtfRuns.h"
#include "report/results/ReportTies.h"
#include "report/results/ResultLines.h"

namespace report
{

namespace
{

struct PlateLine {
    const char *Italian;
    const char *English;
    const char *Letter;
    const char *Subscript;
    bool OverStrength; // the symbol reads S_id/f_yd
    float model::TieRecord::*Field;
    const char *Pattern;
    const char *Unit;
};

// The row order is the print order. Field is a pointer to member, applied to the tie at hand in
// the loop.
const PlateLine PlateLines[] = {
    {"Momento flettente di calcolo ", "Bending moment of calculation ", "M", "Ed", false,
     &model::TieRecord::PlateDesignMoment, "0.00", " [kN mm]"},
    {"Sforzo Tagliante di calcolo ", "Stress Shear of calculation ", "V", "Ed", false,
     &model::TieRecord::PlateDesignShear, "0.00", " [kN]"},
    {"Verifica di Von Mises (M) ", "Verification of Von Mises (M) ", "S", "id", true,
     &model::TieRecord::PlateBendingRatio, "0.0000", " [-]"},
    {"Verifica di Von Mises (V) ", "Verification of Von Mises (V) ", "S", "id", true,
     &model::TieRecord::PlateShearRatio, "0.0000", " [-]"},
};

} // namespace

std::string WriteAnchorPlateChecks(const ReportContext &ctx)
{
    const bool it = ctx.Italian();
    std::string s =
        ChapterTitleLine(it ? "Verifiche sui Capochiave" : "Checks Capochiave", TitleEnd::PlainRun);
    for (const ListedTie &t : ReportTies(ctx, true)) {
        // Panel counts from zero, so panel 0 is headed "Par.1".
        s += TieHeading("Tirante ", "Par." + std::to_string(t.Panel + 1), t.Index, t.Tie->Name);
        for (std::size_t k = 0; k < std::size(PlateLines); ++k) {
            const PlateLine &l = PlateLines[k];
            std::string symbol = l.Letter + RtfSubscript(l.Subscript);
            if (l.OverStrength)
                symbol += "/f" + RtfSubscript("yd");
            // A gable block's closing empty paragraph holds one blank.
            const char *end = k + 1 < std::size(PlateLines) ? "\\par"
                              : t.Gable                     ? "\\par  \\par "
                                                            : "\\par \\par ";
            s += OpenValueLine((it ? l.Italian : l.English) + symbol + ":",
                               Quantity(ctx, t.Tie->*l.Field, l.Pattern, l.Unit), end);
        }
    }
    return s;
}

} // namespace report
