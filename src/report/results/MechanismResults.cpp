/*
 * Builds the local-mechanism chapter as one RTF string: a title, then for each mechanism a
 * heading, a view placeholder, the kinematic quantities and the check blocks. Text is appended in
 * reading order, so the order of the calls is the order on the page. The quantities come from a
 * helper here, while the blocks come from WriteLinearChecks and WriteNonLinearChecks, chosen by
 * the analysis kind. Nothing is handed out until the last mechanism is done. The no-mechanism note
 * shares the Italian title but takes nothing from the context.
 */
#include "report/results/MechanismResults.h"

#include "analysis/MechanismName.h"
#include "report/RtfRuns.h"
#include "report/results/ResultLines.h"

namespace report
{

namespace
{

// Used by both functions below, and by the note in either language, so a change of wording here
// also shows in English reports.
const char *const ChapterTitleIta =
    "Risultati Meccanismi Locali tramite Analisi Cinematica Lineare "
    "e/o Analisi Cinematica Non Lineare: ";

// The kinematic quantities of one mechanism, the same for every option.
std::string QuantityLines(const ReportContext &ctx, const analysis::MechResult &m)
{
    const bool ita = ctx.Italian();
    std::string s;
    s += ValueLine(ita ? "Quota di attivazione del cinematismo: "
                       : "Activation fee of the kinematic mechanism: ",
                   Quantity(ctx, m.ActivationLevel, "0.00", " [m]"));
    // The subscript "(z): " loses its blanks, so the tab follows the colon.
    s += ValueLine(std::string(ita ? "Primo modo di vibrare normalizzato ad 1 in sommità "
                                     "dell'edificio "
                                   : "First mode of vibration normalized to 1 at the top of the "
                                     "building ") +
                       RtfSymbol28To20("y") + RtfSubscript("(z): "),
                   Quantity(ctx, m.PsiZ, "0.000", " [-]"));
    // The label becomes a std::string first: adding "M" to the plain character pointer the
    // conditional yields would not compile.
    s += ValueLine(std::string(ita ? "Momento Ribaltante " : "Tipping Moment ") + "M" +
                       RtfSubscript("rib") + ": ",
                   Quantity(ctx, m.OverturningMoment, "0.000", " [kN*m]"));
    s += ValueLine(std::string(ita ? "Momento Stabilizzante " : "Stabilizing moment ") + "M" +
                       RtfSubscript("st") + ": ",
                   Quantity(ctx, m.StabilisingMoment, "0.000", " [kN*m]"));
    s += ValueLine(std::string(ita ? "Moltiplicatore di collasso dei carichi orizzontali "
                                   : "Horizontal load collapse multiplier ") +
                       RtfSymbol28To20("a") + RtfSubscript("0") + ": ",
                   Quantity(ctx, m.Alpha0, "0.000", " [-]"));
    // A0Star is the one value converted here, by InG, to agree with its [g] label; the others are
    // passed on as stored.
    s += ValueLine(std::string(ita ? "accelerazione spettrale di attivazione del cinematismo "
                                   : "Spectral acceleration of kinematic activation ") +
                       "a" + RtfSubscript("0") + "*: ",
                   Quantity(ctx, InG(m.A0Star), "0.000", " [g]"));
    s += ValueLine(ita ? "Massa partecipante al cinematismo M*: "
                       : "Mass participating in the kinematic M*: ",
                   Quantity(ctx, m.MStar, "0.000", " [kN/g]"));
    // The unit of e* carries a paragraph of its own: an empty line follows.
    s += ValueLine(ita ? "Frazione di massa partecipante della struttura e*: "
                       : "Participating mass fraction of the structure e*: ",
                   Quantity(ctx, m.EStar, "0.000", " [-]"), " \\par \\par ");
    return s;
}

} // namespace

std::string WriteMechanismResults(ReportContext &ctx)
{
    // The text lives inside the try, so an exception at the third mechanism also discards the
    // first two: the caller gets the whole chapter or an empty string.
    try {
        const bool ita = ctx.Italian();
        std::string s = ChapterTitleLine(ita ? ChapterTitleIta
                                             : "Results of Local Mechanisms through Linear "
                                               "Kinematic Analysis and / or Nonlinear Kinematic "
                                               "Analysis: ",
                                         TitleEnd::Paragraph);
        const int count = ctx.Analysis.MechCount;
        const std::int16_t kind = ctx.Options.AnalysisKind;
        for (int k = 0; k < count; ++k) {
            const analysis::MechResult &m = MechAt(ctx, k);
            s += MechanismHeading(ita ? "Cinematismo n° " : "Kinematic n° ", k,
                                  analysis::MechanismName(m, ctx.Texts));
            s += FigurePlaceholder(21, MechanismPlaceholder("Cin", k), "\\par ") + BlankRun(20) +
                 "\\par ";
            s += QuantityLines(ctx, m);
            // Kind 0 passes both this test and the next, 1 only this one, 2 only the next. With
            // another value the mechanism keeps its quantities but has no check block.
            if (kind == 0 || kind == 1)
                s += WriteLinearChecks(ctx, m);
            // The index goes along because the non-linear blocks name their charts by mechanism;
            // the linear checks need only the record.
            if (kind == 0 || kind == 2)
                s += WriteNonLinearChecks(ctx, m, k);
            s += BlankRun(20);
        }
        return s;
    } catch (const std::exception &) {
        // Reached for exceptions derived from std::exception; another type would pass through to
        // the caller.
        ctx.Dialogs.Message(ReportTitle, "Impossibile Generare Cinematismi", model::MsgIcon::None,
                            model::MsgButtons::Ok);
        return {};
    }
}

std::string WriteNoMechanismNote(ReportContext &)
{
    return ChapterTitleLine(ChapterTitleIta, TitleEnd::Paragraph) +
           RtfRun("La modellazione della parete muraria presenta l'eccedenza di vincoli laterali e "
                  "di vincoli in testa alla parete che comportano che non ci sia l'attivazione di "
                  "nessun meccanismo locale di collasso.",
                  20, 0, 0) +
           "\\par ";
}

} // namespace report
