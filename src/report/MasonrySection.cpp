// The masonry section of the report: the stored properties of a storey
// panel's masonry, its corrective factors and its design strengths. Nothing
// is computed here; every number is a stored value or a code-table entry.

#include "model/CodeTables.h"
#include "model/Format.h"
#include "report/RtfRuns.h"
#include "report/WallChapters.h"

namespace report
{

namespace
{

// The paragraph mark stands after the run, so a caller passes a whole line without one. Lines
// joined from two runs, or closed by marks of their own, call RtfRun directly.
std::string BodyRun(const std::string &text)
{
    return RtfRun(text, 20, 0, 0) + "\\par ";
}

// Each set improvement flag gets a line with its coefficient looked up in the edition's table. The
// total is the stored m.CorrectionFactor; it is not multiplied out from those lines or compared
// with them.
std::string CorrectionBlock(const ReportContext &ctx, const model::MasonryMaterial &m)
{
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    // Exactly "NTC08" selects the 2008 table and texts; any other edition string takes the 2018
    // ones.
    const bool edition2008 = ctx.Session.CodeEdition == "NTC08";
    const std::string reference =
        edition2008 ? " Tab. C8A.2.2 circ. n° 617/2009:" : "Tab. C8A.5.II circ. n° 7/2019:";
    std::string s;
    if (ita) {
        s += RtfRun("Alla muratura della parete vengono applicati i seguenti fattori correttivi "
                    "definiti nella ",
                    20, 0, 0) +
             RtfRun(reference, 20, 0, 0) + "\\par ";
    } else {
        // One blank between "in the" and the reference in both editions.
        s += RtfRun("To the wall of the wall  the following corrective factors defined in the", 20,
                    0, 0) +
             RtfRun(reference.front() == ' ' ? reference : " " + reference, 20, 0, 0) + "\\par ";
    }
    const std::vector<std::string> &names =
        edition2008 ? ctx.Texts.MasonryFieldTexts : ctx.Texts.CorrectionFactorTexts;
    // Flag i takes its text from entry i + 1: flag 0 reads entry 1, flag 6 entry 7. When a set
    // flag reaches past the list, at() throws std::out_of_range.
    for (int i = 0; i < 7; ++i) {
        if (m.Improvements[static_cast<std::size_t>(i)] == 0)
            continue;
        s += BodyRun(
            std::string(ita ? "- Fattore correttivo dovuto a " : "- Corrective factor due to ") +
            names.at(static_cast<std::size_t>(i) + 1) + ": \\tab " +
            ReportNumber(ImprovementCoefficient(edition2008, i, m.MasonryType), "0.00", sep) +
            " [-]");
    }
    // The first mark ends the line and the second leaves an empty paragraph before the design
    // strengths. With a comma separator, 1.5 reads "1,500" in Italian and "1,50" in English.
    s += RtfRun(std::string(ita ? "Fattore correttivo complessivo delle proprietà meccaniche: "
                                : "Total corrective factor of mechanical properties: ") +
                    " \\tab " + ReportNumber(m.CorrectionFactor, ita ? "0.000" : "0.00", sep) +
                    " [-]\\par",
                20, 0, 0) +
         "\\par ";
    return s;
}

} // namespace

// The coefficient of improvement `row` for a 1-based masonry type in the
// edition's table (Circolare 617/2009 table C8A.2.2 or Circolare 7/2019
// table C8.5.II). A type without a column has no improvement coefficients:
// the factor rules give it 1, and so does its line here.
float ImprovementCoefficient(bool edition2008, int row, std::int16_t masonryType)
{
    // Type 1 is column 0; type 0 gives -1 and so 1.0, as does a type past the last column. Only
    // the column is checked, so row must be a row of the table; CorrectionBlock passes 0 to 6.
    const int column = masonryType - 1;
    if (edition2008) {
        const auto &table = model::MasonryCoefficients2008;
        return column >= 0 && column < static_cast<int>(table[0].size()) ? table[row][column]
                                                                         : 1.0f;
    }
    const auto &table = model::MasonryCoefficients2018;
    return column >= 0 && column < static_cast<int>(table[0].size()) ? table[row][column] : 1.0f;
}

std::string WriteWallMasonry(const ReportContext &ctx, std::int16_t index)
{
    // The index counts from 0 and must lie below both PanelCount and the length of the list. The
    // negative test comes first, since the cast to size_t would turn -1 into a huge number.
    if (index < 0 || index >= ctx.Wall.PanelCount ||
        static_cast<std::size_t>(index) >= ctx.Wall.StoreyPanels.size())
        throw ReportError("storey panel index out of range");
    const model::StoreyPanel &panel = ctx.Wall.StoreyPanels[static_cast<std::size_t>(index)];
    const model::MasonryMaterial &m = panel.Masonry;
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    const std::string gamma = RtfSymbol28To20("g");

    std::string s = RtfRun(std::string(ita ? "Proprietà meccaniche e di resistenza della parete"
                                           : "Mechanical and Resistance properties of walls ") +
                               "\\par ",
                           22, ita ? 0 : 1, 1) +
                    "\\par ";
    // The name is stored text, so a brace or backslash in it has to be escaped. The section's own
    // labels are not, because several carry control words such as \tab that must stay RTF.
    s += BodyRun((ita ? "Tipologia muraria: " : "Type of masonry: ") + RtfEscape(m.Name));

    // Ita is a std::string because the unit weight label is joined with gamma at run time. Unit
    // opens with the blank that parts it from the number.
    struct Property {
        std::string Ita;
        const char *Eng;
        float Value;
        const char *Unit;
    };
    const Property properties[] = {
        {"Modulo Elastico minimo: ", "Minimum elastic module: ", m.EMin, " [kN/mq]"},
        {"Modulo Elastico massimo: ", "Maximum elastic module: ", m.EMax, " [kN/mq]"},
        {"Resistenza minima a compressione: ", "Minimum compression resistance: ", m.FMin,
         " [kN/mq]"},
        {"Resistenza massima a compressione: ", "Maximum compression resistance: ", m.FMax,
         " [kN/mq]"},
        {"Resistenza minima a taglio: ", "Minimum shear strength: ", m.Tau0Min, " [kN/mq]"},
        {"Resistenza massima a taglio: ", "Maximum shear strength: ", m.Tau0Max, " [kN/mq]"},
        {"Resistenza media a compressione: ", "Average compressive strength: ", m.FMean,
         " [kN/mq]"},
        {"Resistenza media a taglio: ", "Shear strength: ", m.Tau0Mean, " [kN/mq]"},
        {"Peso specifico " + gamma, "Density: ", m.UnitWeight, " [kN/mc]"},
    };
    // "Density: " followed by " \tab " puts two blanks before the tab; LayOutParagraphs later
    // drops one of them.
    for (const Property &p : properties)
        s += BodyRun((ita ? p.Ita : std::string(p.Eng)) + " \\tab " +
                     model::FormatSci(p.Value, sep) + p.Unit);

    // KnowledgeLevel counts from 0: a stored 0 prints LC1, a stored 2 prints LC3.
    const std::string level = std::to_string(m.KnowledgeLevel + 1);
    if (ita)
        s += BodyRun("Livello di Conoscenza LC" + level +
                     " con un fattore di sicurezza pari a: \\tab " +
                     model::FormatFixed2(m.ConfidenceFactor, sep) + " [-]");
    else
        s += BodyRun("Knowledge level LC" + level + " with a safety factor of: \\tab " +
                     ReportNumber(m.ConfidenceFactor, "0.00", sep) + " [-]");
    if (ita)
        s += RtfRun("Coefficiente di sicurezza sulle proprietà meccaniche " + gamma +
                        RtfSubscript("m2") + ": \\tab " + model::FormatFixed2(m.GammaM, sep) +
                        " [-]",
                    20, 0, 0);
    else
        s += RtfRun("Safety coefficient on mechanical properties " + gamma + "m2: \\tab " +
                        ReportNumber(m.GammaM, "0.00", sep) + " [-]",
                    20, 0, 0);
    // The safety coefficient line was written without a mark, so the first one here ends it and
    // the second leaves an empty paragraph.
    s += "\\par\\par ";

    // A total of exactly 1 writes no block, even when improvement flags are set.
    if (m.CorrectionFactor > 1)
        s += CorrectionBlock(ctx, m);

    // Both strengths come from the panel, not its material, and no factor printed above is applied
    // to them here.
    s += BodyRun(std::string(ita ? "Resistenza di calcolo a compressione: "
                                 : "Design Compression resistance: ") +
                 " \\tab " + model::FormatFixed4(panel.Fcd, sep) + " [kN/mq]");
    s += BodyRun(
        std::string(ita ? "Resistenza di calcolo a taglio: " : "Design Shear resistance: ") +
        " \\tab " + model::FormatFixed4(panel.Fvd, sep) + " [kN/mq]");
    return s;
}

} // namespace report
