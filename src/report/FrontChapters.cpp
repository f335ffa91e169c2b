/*
 * Builds the opening chapters of the report as RTF strings. Each Write function starts an empty or
 * title-only string, appends finished runs and paragraph marks to it and returns it, taking the
 * language, separator and input from the ReportContext. The design-criteria chapter depends on
 * option flags, while the seismic chapter joins one site block with three spectrum blocks, a
 * picture mark and a caption. Control words such as "\par" are written straight into the texts
 * handed to RtfRun, so literals and labels here are RTF source, not plain text. WriteSeismicAction
 * alone needs a non-const context, because it moves the figure number on.
 */
#include "report/FrontChapters.h"

#include "hazard/SiteRecordText.h"
#include "report/RtfRuns.h"

#include <array>

namespace report
{

namespace
{

// These paragraphs reach RtfRun without passing through RtfEscape, so a backslash or brace put
// into the wording would act as RTF.
constexpr const char *NormativeNtc08Ita =
    "L'analisi cinematica è stata condotta secondo la normativa vigente  costituita dalle \" "
    "Norme Tecniche per le Costruzioni  14/01/2008 \" nonché la Circolare del Ministero "
    "Infrastrutture e Trasporti del 2 Febbraio 2009, n. 617 “ Istruzioni per l’applicazione "
    "delle nuove norme tecniche per le costruzioni ”. ";
constexpr const char *NormativeNtc08Eng =
    "The kinematic analysis was carried out according to the current legislation established "
    "by the \" Norme Tecniche per le Costruzioni  14/01/2008 \"as well as the Circolare del "
    "Ministero Infrastrutture e Trasporti del 2 Febbraio 2009, n. 617 “ Istruzioni per "
    "l’applicazione delle nuove norme tecniche per le costruzioni ”. ";
constexpr const char *NormativeNtc18Ita =
    "L'analisi cinematica è stata condotta secondo la normativa vigente  costituita dalle \" "
    "Norme Tecniche per le Costruzioni  17/01/2018 \" nonché la Circolare del Ministero "
    "Infrastrutture e Trasporti del 21 Gennaio 2019, n. 7 “ Istruzioni per l’applicazione "
    "delle nuove norme tecniche per le costruzioni ”. ";
constexpr const char *NormativeNtc18Eng =
    "The kinematic analysis was carried out according to the current legislation established "
    "by the \" Norme Tecniche per le Costruzioni  17/01/2018 \"as well as the Circolare del "
    "Ministero Infrastrutture e Trasporti del 21 Gennaio 2019, n. 7 “ Istruzioni per "
    "l’applicazione delle nuove norme tecniche per le costruzioni ”. ";
// One text serves both languages; NormativeText returns it whatever the language flag says.
constexpr const char *NormativeEc8 = "UNI EN 1998-1:2004 e Circolare 617 del 2009";

// Sets one body paragraph with its mark inside the run; a caller wanting an empty paragraph after
// it adds another "\par" itself, as WriteNormativeReference does.
std::string BodyLine(const std::string &text)
{
    return RtfRun(text + "\\par ", 20, 0, 0);
}

// One spectrum value line of the seismic chapter: label, tab, value, unit in
// one body run, then the paragraph mark.
struct ValueLine {
    // The callers fill this struct by position, so the order of the fields must stay. The label
    // may hold RTF of its own, as the one with RtfSymbol28To20 does.
    std::string Label;
    std::string Value;
    // Brings its own leading blank, as in " [m]". Use "" for a value without a unit, not null,
    // since it is appended to a std::string.
    const char *Unit;
    // Adds a second paragraph mark, which shows as an empty paragraph and closes a block of lines.
    bool BlankAfter;
};

std::string Line(const ValueLine &l)
{
    // Label "T1: ", value "0.350" and unit " [sec]" give "T1:  \tab 0.350 [sec]". The blank after
    // "\tab" only ends the control word and is not shown.
    std::string text = l.Label + " \\tab " + l.Value + l.Unit;
    if (l.BlankAfter)
        text += "\\par ";
    return RtfRun(text, 20, 0, 0) + "\\par ";
}

// For lines whose label and value are already joined: no tab is set, so the value follows the
// label directly instead of standing in the value column. The paragraph marks work as in Line.
std::string PlainLine(const std::string &text, bool blankAfter)
{
    return RtfRun(blankAfter ? text + "\\par " : text, 20, 0, 0) + "\\par ";
}

// The site input under the Italian code. Only the last line asks for an empty paragraph, which
// parts the block from the first spectrum title, so a line added at the end has to take that flag
// over.
std::string NtcSiteBlock(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    const seismic::NtcSeismicBlock &n = ctx.Seismic.NtcInput;
    std::string s;
    // The place name is data rather than wording of this program, hence RtfEscape here and on no
    // other value of the block.
    s += PlainLine(std::string(ita ? "Località: " : "Location: ") +
                       RtfEscape(hazard::AnsiBufferText(n.Hazard, true)),
                   false);
    s += Line({ita ? "Altezza totale dell'edificio: " : "Total height of the building: ",
               ReportNumber(n.BuildingHeight, "0.00", sep), " [m]", false});
    s += Line({ita ? "Vita nominale dell'edificio: " : "Nominal life of the building: ",
               ReportNumber(n.Hazard.VN(), "0", sep), ita ? " [anni]" : " [year]", false});
    s += Line({ita ? "Coefficiente di struttura: " : "Coefficient of structure: ",
               ReportNumber(n.QSlv, "0.00", sep), " [-]", false});
    s += Line({ita ? "Periodo del modo principale di vibrare (T1): "
                   : "Period of the main vibrating mode (T1): ",
               ReportNumber(n.T1, "0.000", sep), " [sec]", false});
    s += Line({std::string(ita ? "Coefficiente di partecipazione modale "
                               : "Modal participation coefficient ") +
                   RtfSymbol28To20("g") + ": ",
               ReportNumber(n.Gamma, "0.00", sep), " [-]", false});
    // A category outside 1 to 5 gives an empty value, so the label is still printed with nothing
    // after its tab.
    s += Line({ita ? "Categoria di sottosuolo: " : "Subsoil category: ",
               SoilCategoryText(n.SoilCategory, ita), "", true});
    return s;
}

// The site input under Eurocode 8, written with PlainLine and therefore without tabs.
std::string Ec8SiteBlock(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    const seismic::Ec8SeismicBlock &e = ctx.Seismic.Ec8Input;
    std::string s = PlainLine(
        std::string(ita ? "Altezza totale dell'edificio: " : "Total height of the building:") +
            ReportNumber(e.BuildingHeight, "0.00", sep) + " m ",
        false);
    // From zone 4 up the height is the whole block. The closing empty paragraph belongs to the
    // last line in here, so it too appears only below zone 4.
    if (e.Zone < 4) {
        // Any type other than 1 is printed as "2".
        s += PlainLine(std::string(ita ? "Tipo di spettro: " : "Spectrum type: ") +
                           (e.SpectrumType == 1 ? "1" : "2"),
                       false);
        s += PlainLine(std::string(ita ? "Fattore d'importanza: " : "Factor of importance: ") +
                           ReportNumber(e.ImportanceFactor, "0.00", sep),
                       false);
        s += PlainLine(std::string(ita ? "Fattore v: " : "Factor v: ") +
                           ReportNumber(e.FactorV, "0.00", sep),
                       true);
    }
    return s;
}

struct SpectrumLabels {
    const char *Title;
    // Label i names values[i] in SpectrumBlock; the two lists must be reordered or extended
    // together.
    std::array<const char *, 9> Labels;
};

// Rows: TR, PVR, Tc*, ag, F0, TB, TC, TD, S; the labels are the program's
// own, spacing included.
const SpectrumLabels ItaLabels[3] = {
    {"Spettro di Risposta allo SLC ",
     {"Periodo di ritorno per lo SLC  (Tr): ", "Probabilità di superamento per lo SLC (Pver): ",
      "Periodo di inizio del tratto a velocità costante per lo SLC (Tc*): ",
      "Accelerazione orizzontale massima al sito per lo SLC (ag): ",
      "Fattore di amplificazione dello spettro in accelerazione orizzontale per lo SLC (Fo): ",
      "Periodo dello spettro Tb: ", "Periodo dello spettro Tc: ", "Periodo dello spettro Td: ",
      "Coefficiente di sottosuolo S: "}},
    {"Spettro di Risposta allo SLV",
     {"Periodo di ritorno per lo SLV (Tr): ", "Probabilità di superamento per lo SLV (Pver): ",
      "Periodo di inizio del tratto a velocità costante per lo SLV (Tc*): ",
      "Accelerazione orizzontale massima al sito per lo SLV (ag): ",
      "Fattore di amplificazione dello spettro in accelerazione orizzontale per lo SLV (Fo): ",
      "Periodo dello spettro Tb: ", "Periodo dello spettro Tc: ", "Periodo dello spettro Td: ",
      "Coefficiente di sottosuolo S: "}},
    {"Spettro di Risposta allo SLD",
     {"Periodo di ritorno per lo SLD (Tr): ", "Probabilità di superamento per lo SLD (Pver): ",
      "Periodo di inizio del tratto a velocità costante per lo SLD (Tc*): ",
      "Accelerazione orizzontale massima al sito per lo SLD (ag): ",
      "Fattore di amplificazione dello spettro in accelerazione orizzontale per lo SLD (Fo): ",
      "Periodo dello spettro Tb: ", "Periodo dello spettro Tc: ", "Periodo dello spettro Td: ",
      "Coefficiente di sottosuolo S: "}},
};

// Same block order as the Italian table: 0 for SLC, 1 for SLV, 2 for SLD. WriteSeismicAction
// passes these numbers.
const SpectrumLabels EngLabels[3] = {
    {"SLC Response Spectrum",
     {"Return period for the SLC (Tr): ", "Probability of exceedance for the SLC (Pver): ",
      "Period of start of the section at a constant speed for the SLC (Tc*): ",
      "Maximum horizontal acceleration of the site for SLC(ag): ",
      "Amplification factor of horizontal acceleration for SLC (F0): ", "Spectral period Tb: ",
      "Spectral period Tc: ", "Spectral period Td: ", "Sub-Soil coefficient S: "}},
    {"SLV Response Spectrum",
     {"Return period for the SLV (Tr): ", "Probability of exceedance for the SLV (Pver): ",
      "Period of start of the section at a constant speed for the SLV (Tc*): ",
      "Maximum horizontal acceleration of the site for SLV(ag): ",
      "Amplification factor of horizontal acceleration for SLV (F0): ", "Spectral period Tb: ",
      "Spectral period Tc: ", "Spectral period Td: ", "Sub-Soil coefficient S: "}},
    {"SLD Response Spectrum",
     {"Return period for the SLD (Tr): ", "Probability of exceedance for the SLD (Pver): ",
      "Period of start of the section at a constant speed for the SLD (Tc*): ",
      "Maximum horizontal acceleration of the site for SLD (ag): ",
      "Amplification factor of horizontal acceleration for SLD (F0): ", "Spectral period Tb: ",
      "Spectral period Tc: ", "Spectral period Td: ", "Soil coefficiento S: "}},
};

// Prints the title and the parameter lines of one limit state. The block number indexes the label
// tables unchecked, so it must be 0, 1 or 2, and p must belong to the same limit state.
std::string SpectrumBlock(const ReportContext &ctx, int block, const seismic::LimitStateParams &p,
                          bool withF0)
{
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    const SpectrumLabels &l = ita ? ItaLabels[block] : EngLabels[block];
    struct Value {
        float V;
        const char *Pattern, *Unit;
    };
    const Value values[9] = {
        {p.TR, "0", " [anni]"},   {p.PVR, "0", " [%]"},     {p.TcStar, "0.000", " [sec]"},
        {p.Ag, "0.000", " [g]"},  {p.F0, "0.00", " [-]"},   {p.TB, "0.00", " [sec]"},
        {p.TC, "0.00", " [sec]"}, {p.TD, "0.00", " [sec]"}, {p.S, "0.00", " [-]"}};
    std::string s = RtfRun(l.Title, 20, 1, 0) + "\\par ";
    for (int i = 0; i < 9; ++i) {
        // Row 4 is F0; without it the block has eight lines instead of nine.
        if (i == 4 && !withF0)
            continue;
        const Value &v = values[i];
        // Row 8, the coefficient S, is last and is not skipped, so the block ends with its empty
        // paragraph with or without F0.
        s += Line({l.Labels[i], ReportNumber(v.V, v.Pattern, sep), v.Unit, i == 8});
    }
    return s;
}

} // namespace

std::string SoilCategoryText(std::int16_t category, bool italian)
{
    // Keeps the letter sum below within 'A' to 'E'; 0 and 6 both give an empty string.
    if (category < 1 || category > 5)
        return {};
    // Category 3 gives 'A' + 3 - 1, which is 'C', hence "Type C". The sum is an int and needs the
    // cast to be appended as a character.
    return std::string(italian ? "Tipo " : "Type ") + static_cast<char>('A' + category - 1);
}

// The edition is compared exactly, case included, so "ntc18" gives null. The pointers returned are
// string literals: they stay valid and must not be freed.
const char *NormativeText(const std::string &edition, bool italian)
{
    if (edition == "NTC08")
        return italian ? NormativeNtc08Ita : NormativeNtc08Eng;
    if (edition == "NTC18")
        return italian ? NormativeNtc18Ita : NormativeNtc18Eng;
    if (edition == "EC8")
        return NormativeEc8;
    return nullptr;
}

std::string WriteNormativeReference(const ReportContext &ctx)
{
    const std::string &edition = ctx.Session.CodeEdition;
    const bool ita = ctx.Italian();
    // The Italian title has a "\par" inside its run besides the one added below, so an empty
    // paragraph follows it; the English title has only the one below.
    std::string s =
        RtfRun(ita ? "Normativa di Riferimento\\par " : "Normative reference", 22, 1, 1);
    s += "\\par ";
    const char *text = NormativeText(edition, ita);
    // BodyLine takes a std::string, which must not be built from a null pointer, so this test has
    // to come first.
    if (text == nullptr)
        return s;
    return s + BodyLine(text) + "\\par ";
}

std::string WriteDesignCriteria(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const model::AnalysisOptions &o = ctx.Options;
    // Only -1 switches a family on; a flag of 1 counts as off here.
    const bool overturning = o.FiniteStrengthOverturning == -1;
    const bool vertical = o.FiniteStrengthVerticalBending == -1;
    const bool horizontal = o.FiniteStrengthHorizontalBending == -1;
    std::string s;
    if (!ita)
        s += BodyLine("In verifications it is considered a safety factor on the mechanical "
                      "properties equal to: 2");
    // The sentence ends in a colon and introduces the list, so it needs at least one family. With
    // vertical bending alone, an Italian report gets this sentence and one list line.
    if (overturning || vertical || horizontal)
        s += BodyLine(ita ? "Nel calcolo dei cinematismi viene considerato l'arretramento del "
                            "punto di contatto tra i blocchi nei seguenti casi:"
                          : "In the calculation of the kinematism it is considered the retraction "
                            "of the contact point between the blocks in the following cases:");
    if (overturning)
        s += BodyLine(ita ? "- Cinematismi di ribaltamento fuori piano"
                          : "- Out-of-plane overturning");
    if (vertical)
        s += BodyLine(ita ? "- Cinematismi di flessione verticale" : "- Vertical flexion");
    if (horizontal)
        s += BodyLine(ita ? "- Cinematismi di flessione orizzontale" : "- horizontal flexion");
    return s;
}

std::string WriteSeismicAction(ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const seismic::SeismicState &seis = ctx.Seismic;
    // Built before the try block, so the title is returned even when everything after it fails.
    std::string s =
        RtfRun(std::string(ita ? "Parametri sismici di Progetto" : "Design's seismic parameters") +
                   "\\par ",
               22, 1, 1) +
        "\\par ";
    // Each block is complete before it is appended, so a failure leaves no half-written block: if
    // the SLV block throws, the title, the site input and the SLC block remain. Exceptions not
    // derived from std::exception pass through to the caller.
    try {
        // With both codes active the Italian one wins; with neither, the site input is left out
        // and the spectra are still printed.
        if (seis.NtcActive == -1)
            s += NtcSiteBlock(ctx);
        else if (seis.Ec8Active == -1)
            s += Ec8SiteBlock(ctx);
        // Decides the F0 line of the SLD block only; SLC and SLV print theirs under either code.
        const bool ntc = seis.NtcActive == -1;
        s += SpectrumBlock(ctx, 0, seis.Design.Slc, true);
        s += SpectrumBlock(ctx, 1, seis.Design.Slv, true);
        s += SpectrumBlock(ctx, 2, seis.Design.Sld, ntc);
        // KeepHeadingsWithNext looks for "$imm" to recognise a picture paragraph and keep it with
        // the next one, here the caption, so the two must stay adjacent.
        s += std::string(21, ' ') + "$imm01$ \\par ";
        s += RtfRun(std::string(61, ' ') + "Figura: " + FigureText(ctx) +
                        " - Spettro di Risposta di Progetto \\par ",
                    14, 0, 0) +
             "\\par ";
        // Comes after the caption has used the current number; a failure further up leaves the
        // number free for the next figure.
        AdvanceFigure(ctx);
    } catch (const std::exception &) {
        ctx.Dialogs.Message(ReportTitle, "Impossibile Generare Sismica", model::MsgIcon::None,
                            model::MsgButtons::Ok);
    }
    return s;
}

} // namespace report
