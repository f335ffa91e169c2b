// The acceleration checks of a mechanism: the linear checks at SLD and SLV
// (the spectral activation acceleration a0* against the demand at ground
// level and at the height of the mechanism) and the non-linear SLD check,
// which repeats the linear one.

#include "report/results/MechanismResults.h"

#include "report/RtfRuns.h"
#include "report/results/ResultLines.h"

#include <array>
#include <vector>

namespace report
{

namespace
{

// Labels of one block in one language, in the order of its lines: site ag,
// demand at ground, demand at height, ratio at ground, ratio at height,
// verdict at ground, verdict at height.
struct AccelerationTexts {
    // The heading is the one text in which the linear and the non-linear SLD blocks differ.
    const char *Title;
    std::array<const char *, 7> Labels;
};

// The returned reference points to a function static, which lives until the program ends, so the
// caller can hold it without a copy.
const AccelerationTexts &TextsOf(AccelerationCheck check, bool italian)
{
    static const AccelerationTexts sldIta{
        "Risultati della verifica con analisi cinematica lineare allo SLD",
        {"Accelerazione orizzontale massima in sito allo SLD a",
         "Accelerazione di riferimento al suolo allo SLD ",
         "Accelerazione di riferimento in elevazione allo SLD: ",
         "Fattore di verifica a quota zero allo SLD: ",
         "Fattore di verifica in elevazione allo SLD: ",
         "Esito verifica meccanismo a quota zero allo SLD: ",
         "Esito verifica meccanismo in elevazione allo SLD: "}};
    static const AccelerationTexts sldEng{
        "Verification results with linear kinematic analysis SLD",
        {"Maximum horizontal acceleration on site SLD a", "Ground reference acceleration SLD ",
         "Reference acceleration in elevation SLD: ", "Verification factor at zero level SLD: ",
         "Verification factor in elevation SLD: ",
         "Result verification mechanism at quota zero SLD: ",
         "Result verification mechanism in elevation at SLD: "}};
    static const AccelerationTexts slvIta{
        "Risultati della verifica con analisi cinematica lineare allo SLV",
        {"Accelerazione orizzontale massima in sito allo SLV a",
         "Accelerazione di riferimento al suolo allo SLV ",
         "Accelerazione di riferimento in elevazione allo SLV: ",
         "Fattore di verifica a quota zero allo SLV: ",
         "Fattore di verifica in elevazione allo SLV: ",
         "Esito verifica meccanismo a quota zero allo SLV: ",
         "Esito verifica meccanismo in elevazione allo SLV: "}};
    static const AccelerationTexts slvEng{
        "Verification results with linear kinematic analysis at the SLV",
        {"Maximum horizontal acceleration on site SLV a", "Ground reference acceleration SLV ",
         "Reference acceleration in elevation  SLV: ", "Verification factor at zero quota SLV: ",
         "Verification factor in elevation SLV: ",
         "Result verification mechanism at quota zero SLV: ",
         "Result verification mechanism in elevation SLV: "}};
    // Takes its labels from sldIta, which therefore has to be defined above it. A change to a
    // linear SLD label shows in the non-linear block too.
    static const AccelerationTexts nlSldIta{
        "Risultati della verifica con analisi cinematica Non lineare allo SLD", sldIta.Labels};
    static const AccelerationTexts nlSldEng{
        "Verification results with  Non linear kinematic analysis SLD", sldEng.Labels};
    switch (check) {
    case AccelerationCheck::LinearSlv:
        return italian ? slvIta : slvEng;
    case AccelerationCheck::NonLinearSld:
        return italian ? nlSldIta : nlSldEng;
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case AccelerationCheck::LinearSld:
        break;
    }
    return italian ? sldIta : sldEng;
}

} // namespace

// Builds the block of one check: a title, then the site acceleration, the demands and ratios at
// ground and at height, and the two verdicts. The non-linear SLD check reads the same fields as
// the linear one, so their numbers agree.
std::string AccelerationCheckBlock(const ReportContext &ctx, const analysis::MechResult &m,
                                   AccelerationCheck check)
{
    const bool ita = ctx.Italian();
    // Only LinearSlv selects the SLV values; both other checks fall to SLD. Every choice below
    // hangs on this flag, so label, demand, ratio and limit stay with one limit state.
    const bool slv = check == AccelerationCheck::LinearSlv;
    const AccelerationTexts &t = TextsOf(check, ita);
    const char *state = slv ? "SLV" : "SLD";
    const seismic::LimitStateParams &site = slv ? ctx.Seismic.Design.Slv : ctx.Seismic.Design.Sld;
    const float demandGround = slv ? m.AccDemandSlvGround : m.AccDemandSldGround;
    const float demandHeight = slv ? m.AccDemandSlvHeight : m.AccDemandSldHeight;
    const float ratioGround = slv ? m.AccRatioSlvGround : m.AccRatioSldGround;
    const float ratioHeight = slv ? m.AccRatioSlvHeight : m.AccRatioSldHeight;
    // The linear SLV check cannot be computed at height for alpha0 = 0
    // either; the SLD checks count only a negative alpha0.
    const HeightLimit limit = slv ? HeightLimit::Alpha0NotPositive : HeightLimit::Alpha0Negative;
    const char *notRequired = ita ? "Non Richiesto" : "Not required";
    // Reads "g,SLD" or "g,SLV" and serves both lines that name the site acceleration; the first
    // label ends in the "a" it belongs to.
    const std::string agSub = RtfSubscript(std::string("g,") + state);

    std::string s = BlockTitle(t.Title);
    std::vector<std::string> lines;
    lines.push_back(ValueLine(t.Labels[0] + agSub + ": ", Quantity(ctx, site.Ag, "0.000", " [g]")));
    // The label is made a std::string first, because two C strings cannot be joined with +. The
    // demand passes through InG before it is marked [g], while the site value above is written as
    // it stands.
    lines.push_back(ValueLine(std::string(t.Labels[1]) + "(a" + agSub + " S)/q" +
                                  RtfSubscript(std::string(",") + state) + ": ",
                              Quantity(ctx, InG(demandGround), "0.000", " [g]")));
    // The comparison is false for a demand of zero or less, and for NaN as well. Only the two
    // values at height have this condition; those at ground are written whatever their sign.
    lines.push_back(ValueLine(std::string(t.Labels[2]) + "a" + RtfSubscript("z") + "(z)" +
                                  RtfSubscript(std::string(",") + state) + ": ",
                              ConditionalQuantity(ctx, demandHeight > 0, InG(demandHeight), "0.000",
                                                  " [g]", notRequired)));
    lines.push_back(ValueLine(t.Labels[3], Quantity(ctx, ratioGround, "0.000", " [-]")));
    // Tests the ratio itself and not the demand, so the two lines at height are decided
    // separately. The second \par leaves an empty paragraph between the numbers and the verdicts.
    lines.push_back(ValueLine(
        t.Labels[4],
        ConditionalQuantity(ctx, ratioHeight > 0, ratioHeight, "0.000", " [-]", notRequired),
        "\\par \\par "));
    // The verdict at ground rests on the ratio alone; the one at height also takes Alpha0 and the
    // limit chosen above.
    lines.push_back(VerdictLine(t.Labels[5], VerdictRun(ctx, GroundVerdict(ratioGround))));
    lines.push_back(VerdictLine(
        t.Labels[6], VerdictRun(ctx, HeightVerdict(ratioHeight, m.Alpha0, limit)), "\\par \\par "));
    // The lines were gathered in a vector so that KeptTogether receives them as one set; the title
    // goes in front of it.
    return s + KeptTogether(lines);
}

// SLD comes before SLV in the text. The non-linear SLD block is not part of this result and needs
// its own call to AccelerationCheckBlock.
std::string WriteLinearChecks(const ReportContext &ctx, const analysis::MechResult &m)
{
    return AccelerationCheckBlock(ctx, m, AccelerationCheck::LinearSld) +
           AccelerationCheckBlock(ctx, m, AccelerationCheck::LinearSlv);
}

} // namespace report
