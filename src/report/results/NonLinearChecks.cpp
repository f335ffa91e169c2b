// The displacement checks of the non-linear kinematic analysis: the
// displacement demand of the equivalent oscillator at its secant period
// against its displacement capacity, at SLV and at SLC, after the SLD
// acceleration check.

#include "report/results/MechanismResults.h"

#include "report/RtfRuns.h"
#include "report/results/ResultLines.h"

#include <vector>

namespace report
{

namespace
{

// The numbers of one limit state in a common shape, so that the block below is laid out once for
// both SLV and SLC. It is filled by position and its six members are all float: changing the order
// here without changing both initialiser lists would swap values, with no compile error.
struct DisplacementValues {
    float Ts, Du, DemandGround, DemandHeight, RatioGround, RatioHeight;
};

// One block at SLV or SLC, then the placeholder of its capacity-demand chart.
std::string DisplacementBlock(const ReportContext &ctx, const analysis::MechResult &m, int k,
                              bool slc)
{
    const bool ita = ctx.Italian();
    // A std::string rather than a literal, so that the labels can be joined with +. It also enters
    // the subscripts, giving "SLV,z" for the ground demand and "SLV,e" for the demand at height.
    const std::string st = slc ? "SLC" : "SLV";
    // SLV is read from stored fields throughout. SLC asks the record's TsSlc() and DuSlc() for
    // period and capacity, and takes its demands and ratios from stored fields of its own.
    const DisplacementValues v = slc ? DisplacementValues{m.TsSlc(),
                                                          m.DuSlc(),
                                                          m.DispDemandSlcGround,
                                                          m.DispDemandSlcHeight,
                                                          m.DispRatioSlcGround,
                                                          m.DispRatioSlcHeight}
                                     : DisplacementValues{m.Ts,
                                                          m.DuStar,
                                                          m.DispDemandSlvGround,
                                                          m.DispDemandSlvHeight,
                                                          m.DispRatioSlvGround,
                                                          m.DispRatioSlvHeight};
    const char *notRequired = ita ? "Non Richiesta" : "Not required";

    std::string s =
        BlockTitle((ita ? "Risultati della verifica con analisi cinematica non lineare allo "
                        : "Verification results with non-linear kinematic analysis at the ") +
                   st);
    // The lines are collected instead of being appended to s, because KeptTogether has to receive
    // the whole group at once. The block title is already in s and stays outside that group.
    std::vector<std::string> lines;
    lines.push_back(ValueLine(std::string(ita ? "Periodo secante T" : "Secant period T") +
                                  RtfSubscript("s") + ": ",
                              Quantity(ctx, v.Ts, "0.000", " [sec]")));
    lines.push_back(ValueLine(std::string(ita ? "Spostamento spettrale d" : "Spectral shift d") +
                                  RtfSubscript("u") + "*: ",
                              Quantity(ctx, v.Du, "0.000", " [m]")));
    lines.push_back(
        ValueLine(std::string(ita ? "Domanda di spostamento a quota zero del cinematismo "
                                  : "Request for movement of the kinematic mechanism to zero "
                                    "altitude ") +
                      "d" + RtfSubscript(st + ",z") + ": ",
                  Quantity(ctx, v.DemandGround, "0.000", " [m]")));
    // A demand at height is shown whatever its sign: only 0 means that the
    // mechanism starts at ground level.
    lines.push_back(
        ValueLine(std::string(ita ? "Domanda di spostamento in elevazione del cinematismo "
                                  : "Application for movement in elevation of the kinematic "
                                    "mechanism ") +
                      "d" + RtfSubscript(st + ",e") + ": ",
                  ConditionalQuantity(ctx, v.DemandHeight != 0, v.DemandHeight, "0.000", " [m]",
                                      notRequired)));
    lines.push_back(
        ValueLine(ita ? "Fattore di verifica non lineare allo " + st + " a quota zero: "
                      : "Non-linear verification factor at the zero altitude " + st + ": ",
                  Quantity(ctx, v.RatioGround, "0.000", " [-]")));
    // The test is on a positive ratio, unlike the demand above, which is tested against 0: a ratio
    // of 0 or below counts as not required. The doubled paragraph end leaves an empty line between
    // the values and the verdicts.
    lines.push_back(ValueLine(
        ita ? "Fattore di verifica non lineare allo " + st + " in elevazione: "
            : "Non-linear verification factor at the " + st + " in elevation: ",
        ConditionalQuantity(ctx, v.RatioHeight > 0, v.RatioHeight, "0.000", " [-]", notRequired),
        "\\par \\par "));
    // The ground verdict rests on the ratio alone, the same unrounded float that is formatted
    // above.
    lines.push_back(VerdictLine(ita ? "Esito verifica meccanismo a quota zero allo " + st + ": "
                                    : "Result verification mechanism at zero level " + st + ": ",
                                VerdictRun(ctx, GroundVerdict(v.RatioGround))));
    // The verdict at height also takes Alpha0, of which the mechanism has a single value: SLV and
    // SLC are judged with the same one, each with its own ratio.
    lines.push_back(VerdictLine(
        ita ? "Esito verifica meccanismo in elevazione allo " + st + ": "
            : "Result verification mechanism in elevation to the " + st + ": ",
        VerdictRun(ctx, HeightVerdict(v.RatioHeight, m.Alpha0, HeightLimit::Alpha0Negative)),
        "\\par \\par "));
    s += KeptTogether(lines);
    // The state picks the chart's prefix and k its number, so k must be the index of the record m;
    // otherwise the block would show another mechanism's chart. It is added after the kept lines
    // and is not one of them.
    s += FigurePlaceholder(13, MechanismPlaceholder(slc ? "ADRSC" : "ADRSV", k), "\\par \\par");
    return s;
}

} // namespace

std::string WriteNonLinearChecks(const ReportContext &ctx, const analysis::MechResult &m, int k)
{
    // Written whatever NonLinearStates holds: that option governs just the two displacement blocks
    // that follow.
    std::string s = AccelerationCheckBlock(ctx, m, AccelerationCheck::NonLinearSld);
    const std::int16_t states = ctx.Options.NonLinearStates;
    if (states == 0 || states == 1)
        s += DisplacementBlock(ctx, m, k, false);
    // With states equal to 2 and no SLC spectrum, both displacement blocks are left out and the
    // SLD block stands alone. With 0, a missing spectrum drops SLC and keeps SLV.
    if ((states == 0 || states == 2) && SlcSpectrumExists(ctx.Seismic))
        s += DisplacementBlock(ctx, m, k, true);
    return s;
}

} // namespace report
