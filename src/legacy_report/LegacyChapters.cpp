/*
 * Writes the chapters of a wall report as RTF text, in Italian or English according to the
 * context. Some chapters append to the caller's string and the others return their text; the
 * model, the seismic data and the analysis results are only read. Small helpers turn texts and
 * numbers into runs, and the tables are tab-separated rows whose cells must keep the order of
 * their heading row. Most values are printed as stored; the few worked out here are the design
 * force of a tie, its ratios to the capacities, and accelerations converted to g.
 */
#include "legacy_report/LegacyChapters.h"

#include "analysis/MechanismName.h"
#include "hazard/SiteRecordText.h"
#include "report/FrontChapters.h"
#include "report/RtfRuns.h"
#include "report/WallChapters.h"

#include <array>
#include <cstddef>

namespace legacy_report
{

using report::ReportContext;
using report::ReportNumber;
using report::RtfRun;
using report::RtfSubscript;
using report::RtfSuperscript;

namespace
{

constexpr float Gravity = 9.806f; // m/s² in one g

// A chapter title: the text and its paragraph mark in one bold underlined
// 11 pt run.
std::string TitleRun(const std::string &text)
{
    // The size is given in half points, so 22 is 11 pt; the two flags after it turn on bold and
    // underline.
    return RtfRun(text + "\\par ", 22, 1, 1);
}

// A body line: one plain 10 pt run, then the paragraph mark.
std::string Line(const std::string &text)
{
    // The text goes in as RTF code and is not escaped here, because labels carry symbol and
    // subscript runs. Names that come from data must pass through RtfEscape before they get here.
    return RtfRun(text, 20, 0, 0) + "\\par ";
}

// The plain 10 pt run that holds only a paragraph mark.
std::string ParRun()
{
    return RtfRun("\\par ", 20, 0, 0);
}

// The decimal separator comes from the context, so numbers written through this helper follow the
// same setting.
std::string Number(const ReportContext &ctx, float value, const char *pattern)
{
    return ReportNumber(value, pattern, ctx.Separator());
}

// The capacity of a PGA search in g with its unit: "> " before a lower
// bound; "N.D." alone where the search has no value (as the results windows
// word it).
std::string PgaQuantity(const ReportContext &ctx, float value, pga::PgaOutcome outcome)
{
    // Tested before the number is formatted, because `value` has no meaning in this case.
    // Otherwise 0.35 reads "0.3500 [g]", or "> 0.3500 [g]" when the search ended without reaching
    // the capacity.
    if (outcome == pga::PgaOutcome::NoValue)
        return "N.D.";
    const std::string quantity = Number(ctx, value, "0.0000") + " [g]";
    return outcome == pga::PgaOutcome::BeyondEnd ? "> " + quantity : quantity;
}

std::string Count(int n)
{
    return std::to_string(n);
}

// The argument is the Latin letter that stands for the Greek one in Symbol text, such as "y" for
// psi or "g" for gamma.
std::string Greek(const char *letter)
{
    return report::RtfSymbol28To20(letter);
}

// The storey panels the chapters list: 0 .. PanelCount - 1, as far as the
// list holds them.
std::size_t StoreyCount(const model::WallModel &w)
{
    // A negative count is turned into 0 before the cast, which would otherwise make it a huge
    // unsigned number. The smaller of count and list size is then used: a count of 3 with two
    // stored panels gives 2.
    const std::size_t count = w.PanelCount > 0 ? static_cast<std::size_t>(w.PanelCount) : 0;
    return std::min(count, w.StoreyPanels.size());
}

// "Par.<panel> Tir.<tie>", both counted from 1.
std::string TieLabel(std::size_t panel, std::size_t tie)
{
    return "Par." + Count(static_cast<int>(panel) + 1) + " Tir." + Count(static_cast<int>(tie) + 1);
}

// N_Ed: the pretension plus the tie's share of its panel's force, in
// single precision.
float DesignForce(const model::TieRecord &t)
{
    return t.Pretension + t.AssignedForce;
}

// ---- seismic action -------------------------------------------------------

void NtcSite(const ReportContext &ctx, std::string &s)
{
    const bool ita = ctx.Italian();
    const seismic::NtcSeismicBlock &n = ctx.Seismic.NtcInput;
    // The site name is data and may hold characters that RTF reads as code, so it is escaped.
    s += Line(std::string(ita ? "Località: " : "Location: ") +
              report::RtfEscape(hazard::AnsiBufferText(n.Hazard, true)));
    s += Line(
        std::string(ita ? "Altezza totale dell'edificio: " : "Total height of the building: ") +
        Number(ctx, n.BuildingHeight, "0.00") + " m ");
    s +=
        Line(std::string(ita ? "Vita nominale dell'edificio: " : "Nominal life of the building: ") +
             ReportNumber(n.Hazard.VN(), "0.00", ctx.Separator()) + " anni");
    s += Line(std::string(ita ? "Coefficiente di struttura: " : "Coefficient of structure: ") +
              Number(ctx, n.QSlv, "0.00"));
    s += Line(std::string(ita ? "Periodo del modo perincipale di vibrare (T1): "
                              : "Period of the main vibrating mode (T1): ") +
              Number(ctx, n.T1, "0.000") + " sec ");
    s += Line(std::string(ita ? "Coefficiente di partecipazione modale: "
                              : "Modal participation coefficient: ") +
              Greek("g") + ": " + Number(ctx, n.Gamma, "0.00"));
    // The mark inside the run and the one added by Line leave an empty line before the limit
    // states.
    s += Line(std::string(ita ? "Categoria di sottosuolo: " : "Subsoil category: ") +
              report::SoilCategoryText(n.SoilCategory, ita) + "\\par ");
}

void Ec8Site(const ReportContext &ctx, std::string &s)
{
    const bool ita = ctx.Italian();
    const seismic::Ec8SeismicBlock &e = ctx.Seismic.Ec8Input;
    s +=
        Line(std::string(ita ? "Altezza totale dell'edificio: " : "Total height of the building:") +
             Number(ctx, e.BuildingHeight, "0.00") + " m ");
    // For zones numbered 4 and above the building height is the only line of this section.
    if (e.Zone >= 4)
        return;
    // Any stored type other than 1 is printed as 2.
    s += Line(std::string(ita ? "Tipo di spettro: " : "Spectrum type: ") +
              (e.SpectrumType == 1 ? "1" : "2"));
    s += Line(std::string(ita ? "Fattore d'importanza: " : "Factor of importance: ") +
              Number(ctx, e.ImportanceFactor, "0.00"));
    s += Line(std::string(ita ? "Fattore v: " : "Factor v: ") + Number(ctx, e.FactorV, "0.00") +
              "\\par ");
}

// The values of one limit state ("SLV" or "SLD"). The English form leaves
// out TR, PVR and Tc*; the SLD F0 line is written under the Italian code
// only.
void LimitStateBlock(const ReportContext &ctx, const std::string &state,
                     const seismic::LimitStateParams &p, std::string &s)
{
    const bool ita = ctx.Italian();
    const bool ntc = ctx.Seismic.NtcActive != 0;
    // Taken from the text itself, so callers must pass exactly "SLV" or "SLD"; another string
    // would be handled as SLD.
    const bool slv = state == "SLV";
    s += RtfRun(state, 20, 1, 0) + "\\par ";
    // Inserted into the Italian labels, giving for instance "Periodo di ritorno per lo SLV (Tr):
    // ".
    const std::string per = " per lo " + state + " ";
    if (ita) {
        // Printed without decimals, so a return period of 475 reads "475 anni". PVR below is not
        // scaled either: a stored 10 reads "10 %".
        s += Line("Periodo di ritorno" + per + "(Tr): " + Number(ctx, p.TR, "0") + " anni ");
        s +=
            Line("Probabilità di superamento" + per + "(Pver): " + Number(ctx, p.PVR, "0") + " % ");
        s += Line("Periodo di inizio del tratto a velocià costante" + per +
                  "(Tc*): " + Number(ctx, p.TcStar, "0.000") + " sec ");
        s += Line("Accelerazione orizzontale massima al sito" + per +
                  "(ag): " + Number(ctx, p.Ag, "0.000") + " g ");
    } else {
        s += Line("Maximum horizontal acceleration of the site for " + state +
                  " (ag): " + Number(ctx, p.Ag, "0.000") + " g ");
    }
    // F0 is written for SLV under either code, and for SLD only when the Italian code is active.
    // That is why the English SLD label below needs no variant for the other code.
    if (slv || ntc) {
        std::string label;
        if (ita)
            label = "Fattore di amplificazione dello spettro in accelerazione orizzontale" + per +
                    (slv ? "(F0): " : "(F0) ");
        else if (!slv)
            label = "Amplification factor of horizontal acceleration for SLD (F0) ";
        else
            label = ntc ? "Amplification factor of horizontal acceleration for SLV(F0): "
                        : "Amplification factor of horizontal acceleration (F0): ";
        s += Line(label + Number(ctx, p.F0, "0.00"));
    }
    s += Line(std::string(ita ? "Periodo dello spettro Tb: " : "Spectral period Tb: ") +
              Number(ctx, p.TB, "0.00") + " sec");
    s += Line(std::string(ita ? "Periodo dello spettro Tc: " : "Spectral period Tc: ") +
              Number(ctx, p.TC, "0.00") + " sec");
    s += Line(std::string(ita ? "Periodo dello spettro Td: " : "Spectral period Td: ") +
              Number(ctx, p.TD, "0.00") + " sec ");
    s += Line(std::string(ita ? "Coefficiente di sottosuolo S: " : "Soil coefficient S: ") +
              Number(ctx, p.S, "0.00") + "\\par ");
}

// ---- materials ------------------------------------------------------------

// The correction block of a masonry improved beyond 1. Each improvement is
// named and valued from its own edition: the 2008 names with Circolare
// 617/2009 table C8A.2.2 under "NTC08", the 2018 names with Circolare
// 7/2019 table C8.5.II otherwise, so the figures match the overall factor
// the masonry was given.
std::string CorrectionBlock(const ReportContext &ctx, const model::MasonryMaterial &m, int n)
{
    const bool ita = ctx.Italian();
    const bool edition2008 = ctx.Session.CodeEdition == "NTC08";
    const char *table = edition2008 ? "Tab. C8A.2.2 della Circolare 617 del 2009:"
                                    : "Tab. C8.5.II della Circolare n. 7 del 2019:";
    std::string s =
        Line(std::string(ita ? "Alla muratura della parete n° " : "To the wall of the wall n° ") +
             Count(n) +
             (ita ? " vengono applicati i seguenti fattori correttivi definiti nella "
                  : " the following corrective factors defined in the ") +
             table);
    // Both lists are read with the same index below, so they must name the improvements in the
    // same order as the Improvements array.
    const std::vector<std::string> &names =
        edition2008 ? ctx.Texts.MasonryFieldTexts : ctx.Texts.CorrectionFactorTexts;
    // Seven improvement flags are read. The name of flag j is entry j + 1 of the list, so flag 0
    // takes names[1] and entry 0 is not used here.
    for (int j = 0; j < 7; ++j) {
        // Zero means the improvement is not applied, and it gets no line.
        if (m.Improvements[static_cast<std::size_t>(j)] == 0)
            continue;
        const std::size_t name = static_cast<std::size_t>(j) + 1;
        // A list too short for the index gives an empty name, and the coefficient is still
        // printed. The coefficient depends on the edition, the improvement and the type of
        // masonry.
        s += Line(
            std::string(ita ? "- Fattore correttivo dovuto a " : "- Corrective factor due to ") +
            (name < names.size() ? names[name] : std::string()) +
            Number(ctx, report::ImprovementCoefficient(edition2008, j, m.MasonryType), "0.00"));
    }
    // The overall factor is the one stored with the masonry; it is not multiplied up from the
    // lines above.
    s += Line(std::string(ita ? "Fattore correttivo complessivo delle proprietà meccaniche: "
                              : "Total corrective factor of mechanical properties: ") +
              Number(ctx, m.CorrectionFactor, "0.00") + "\\par");
    return s;
}

// ---- loads ----------------------------------------------------------------

// Floor loads and derived loads of a panel, each after a tab ("0.00").
std::string LoadCells(const ReportContext &ctx, const model::StoreyPanel &p, bool withCentroid)
{
    // The roof row has no column for the centroid height, so its caller passes false for
    // `withCentroid`. Leaving the cell in would shift the later values one column to the right.
    std::string s = "\\tab " + Number(ctx, p.SelfWeight, "0.00");
    if (withCentroid)
        s += "\\tab " + Number(ctx, p.CentroidZ, "0.00");
    // The order is that of the headings in Carichi: G1k, G2k, Qk, psi2, half length, vertical
    // load, horizontal load. Changing one means changing the other.
    for (float v : {p.Slab.G1k, p.Slab.G2k, p.Slab.Qk, p.Slab.Psi2, p.HalfFloorLength,
                    p.SlabLoadOnPanel, p.SlabLoadTotal})
        s += "\\tab " + Number(ctx, v, "0.00");
    return s;
}

// ---- mechanisms -----------------------------------------------------------

// A value that the Italian form replaces by "N.R" (not relevant) when the
// mechanism stands at ground level.
std::string AtHeight(const ReportContext &ctx, float shown, bool relevant, const char *pattern)
{
    // The caller decides what counts as relevant, because the test differs between quantities. The
    // English form prints the number in either case, so a zero appears there as 0.000.
    return ctx.Italian() && !relevant ? std::string("N.R") : Number(ctx, shown, pattern);
}

// Appends the whole block of one mechanism: its data, the linear checks for SLD and SLV, then the
// non-linear check for SLV. `k` is the number shown to the reader, counted from 1.
void MechanismBlock(const ReportContext &ctx, const analysis::MechResult &r, int k, std::string &s)
{
    const bool ita = ctx.Italian();
    // Converts m/s² to g: 1.4709 / 9.806 gives 0.150. It is applied only to accelerations stored
    // in m/s², not to the PGA capacities, which are printed as they are.
    const auto g = [](float v) { return v / Gravity; };
    const auto heading = [&](const char *text) { s += RtfRun(text, 20, 1, 0) + "\\par "; };
    // Label, value and unit share one plain run. Passing "\\par " inside `after` adds an empty
    // line below.
    const auto line = [&](const std::string &label, const std::string &value, const char *after) {
        s += Line(label + value + after);
    };
    s += RtfRun((ita ? "Cinematismo n°: " : "Kinematism n°: ") + Count(k) + "\\par ", 22, 0, 1) +
         "\\par ";
    // Named from its texts in the report's language, not as the analysis
    // stored it: the language may have changed since the analysis ran.
    line(ita ? "Tipo: " : "Type: ", report::RtfEscape(analysis::MechanismName(r, ctx.Texts)), "  ");
    s += Line("");
    line(ita ? "Quota: " : "Quote: ", Number(ctx, r.ActivationLevel, "0.00"), "[m]");
    line((ita ? "Primo modo di vibrare normalizzato ad 1 in sommità dell'edificio "
              : "First mode of vibration normalized to 1 on the top of structure ") +
             Greek("y") + "(Z): ",
         Number(ctx, r.PsiZ, "0.000"), "");
    // Each capacity goes with the outcome of its own search: the linear one with LsSlv, the next
    // with LsSlvNonLinear. Swapping them would put the lower bound sign or "N.D." on the wrong
    // value.
    line(ita ? "PGA relativa al cinematismo nel caso di analisi cinematica lineare: "
             : "PGA of kinematism for linear kinematic analysis: ",
         PgaQuantity(ctx, r.AgCapacityLinear, r.Outcome(analysis::LsSlv)), "");
    line(ita ? "PGA relativa al cinematismo nel caso di analisi cinematica non lineare: "
             : "PGA of kinematism for non linear kinematic analysis: ",
         PgaQuantity(ctx, r.AgCapacityNonLinear, r.Outcome(analysis::LsSlvNonLinear)), "");
    line(std::string(ita ? "Momento Ribaltante " : "Tipping Moment ") + "M" + RtfSubscript("rib") +
             ": ",
         Number(ctx, r.OverturningMoment, "0.000"), "[kN*m]");
    line(std::string(ita ? "Momento Stabilizzante " : "Stabilizing moment ") + "M" +
             RtfSubscript("st") + ": ",
         Number(ctx, r.StabilisingMoment, "0.000"), "[kN*m]");
    line(std::string(ita ? "Moltiplicatore di collasso dei carichi orizzontali "
                         : "Collaps multiplier of horizontal loads ") +
             Greek("a") + RtfSubscript("0") + ": ",
         Number(ctx, r.Alpha0, "0.000"), "");
    line(std::string(ita ? "accelerazione spettrale di attivazione del cinematismo "
                         : "Spectral acceleration that involve the kinematism ") +
             "a" + RtfSubscript("0") + "*: ",
         Number(ctx, g(r.A0Star), "0.000"), " [g]");
    line(ita ? "Massa partecipante al cinematismo M*: " : "Participating mass of kinematism M*: ",
         Number(ctx, r.MStar, "0"), ita ? " [kN/g]" : " [kN]");
    line(ita ? "Frazione di massa partecipante della struttura e*: "
             : "Partecipant mass fraction e*: ",
         Number(ctx, r.EStar, "0.000"), "\\par ");

    // The linear checks of SLD, then of SLV: demands in g, the Italian form
    // with its check factors and a closing empty paragraph.
    struct Linear {
        // The Italian ground level label is built from State in the loop, so only its English text
        // is stored here. The height label is stored for both languages.
        const char *HeadingIta, *HeadingEng, *HeightIta, *GroundEng, *HeightEng, *State;
        float DemandGround, DemandHeight, RatioGround, RatioHeight;
    };
    // The entries are filled by position, so texts and numbers must follow the order of the fields
    // in Linear. The order of the two entries is the order in the report.
    const Linear linear[2] = {
        {"Risultati della verifica con analisi cinematica lineare allo SLD",
         "Results of linear kinematic analysis relative to SLD",
         "Accelerazione di riferimento allo SLD a quota diversa da zero: ",
         "SLD reference acceleration for kinematism at ground level: ",
         "SLD reference acceleration (quote > 0): ", "SLD", r.AccDemandSldGround,
         r.AccDemandSldHeight, r.AccRatioSldGround, r.AccRatioSldHeight},
        {"Risultati della verifica con analisi cinematica lineare allo SLV",
         "Results for linear kinematic analysis for SLV",
         "Accelerazione di riferimento allo SLV  a quota diversa da zero: ",
         "SLV reference acceleration for kinematism at ground level: ",
         "SLV reference acceleration for kinematism at ground level (quote > 0): ", "SLV",
         r.AccDemandSlvGround, r.AccDemandSlvHeight, r.AccRatioSlvGround, r.AccRatioSlvHeight},
    };
    for (const Linear &l : linear) {
        const std::string state = l.State;
        heading(ita ? l.HeadingIta : l.HeadingEng);
        line(ita ? "Accelerazione di riferimento allo " + state + " a quota zero: "
                 : std::string(l.GroundEng),
             Number(ctx, g(l.DemandGround), "0.000"), " [g]");
        // The relevance is judged on the stored demand and the printed value is the same demand in
        // g. A demand of zero or less reads "N.R [g]" in Italian.
        line(ita ? l.HeightIta : l.HeightEng,
             AtHeight(ctx, g(l.DemandHeight), l.DemandHeight > 0, "0.000"), " [g]");
        // The English form ends here with the two demands; the check factors and the closing empty
        // paragraph belong to the Italian form.
        if (!ita)
            continue;
        line("Fattore di verifica allo " + state + " a quota zero: fs = ",
             Number(ctx, l.RatioGround, "0.000"), " [-]");
        line("Fattore di verifica allo " + state + " a quota diversa da zero: fs = ",
             AtHeight(ctx, l.RatioHeight, l.RatioHeight > 0, "0.000"), " [-]");
        s += "\\par ";
    }

    // From here on the quantities are a period in seconds and displacements in metres, so no
    // conversion to g is made.
    heading(ita ? "Risultati della verifica con analisi cinematica non lineare allo SLV"
                : "Verification results with non-linear kinematic analysis at the SLV");
    line(std::string(ita ? "Periodo secante T" : "Secant period T") + RtfSubscript("s") + ": ",
         Number(ctx, r.Ts, "0.000"), "[sec]");
    line(std::string(ita ? "Spostamento spettrale d" : "Spectral displacement d") +
             RtfSubscript("u") + "*: ",
         Number(ctx, r.DuStar, "0.000"), "[m]");
    line(std::string(ita ? "Domanda di spostamento nel caso di cinematismo a quota zero "
                         : "Displacement request for kinematism at ground level ") +
             Greek("D") + RtfSubscript("d, quota zero") + ": ",
         Number(ctx, r.DispDemandSlvGround, "0.000"), " [m]");
    // Here only a demand of exactly zero is "N.R".
    line(
        std::string(ita ? "Domanda di spostamento nel caso di cinematismo a quota maggiore di zero "
                        : "Displacement request for kinematism at quote > 0 ") +
            Greek("D") + RtfSubscript("d, quota sopraelev") + ": ",
        AtHeight(ctx, r.DispDemandSlvHeight, r.DispDemandSlvHeight != 0, "0.000"), " [m]");
    if (ita) {
        line("Fattore di verifica non lineare allo SLV a quota zero: fs = ",
             Number(ctx, r.DispRatioSlvGround, "0.000"), " [-]");
        // The factor is shown only when it is greater than zero, whereas the demand above is
        // hidden only when it is exactly zero.
        line("Fattore di verifica non lineare allo SLV a quota diversa da zero: fs = ",
             AtHeight(ctx, r.DispRatioSlvHeight, r.DispRatioSlvHeight > 0, "0.000"), " [-]");
        s += "\\par ";
    }
    // One marker is written per mechanism, so the markers stand in the text in the same order as
    // the mechanism blocks.
    s += RtfRun("", 20, 0, 0) + std::string(21, ' ') + ViewMarker + "\\par ";
}

// ---- tie-rod checks -------------------------------------------------------

// N / capacity, or " - " for a capacity never computed (0): a ratio
// without a divisor has no value.
std::string Ratio(const ReportContext &ctx, float force, float capacity)
{
    if (capacity == 0)
        return " - ";
    // A force of 60 against a capacity of 80 gives 0.75; a result above 1 means the force exceeds
    // the capacity.
    const float ratio = force / capacity;
    return Number(ctx, ratio, "0.00");
}

// Seven columns follow the tie label: the design force, the three capacities, then the force over
// each capacity in the same order. The rows written by checkRow in Tiranti_Verifiche must match
// this.
std::string CheckHeader(bool ita)
{
    return std::string(ita ? "Tirante:\\tab N" : "Brace:\\tab N") + RtfSubscript("Ed") +
           "[kN]\\tab N" + RtfSubscript("r,snerv") + "[kN]\\tab N" + RtfSubscript("r,punz") +
           "[kN]\\tab N" + RtfSubscript("r,sch") + "[kN]\\tab N/N" + RtfSubscript("r,snerv") +
           " \\tab N/N" + RtfSubscript("r,punz") + " \\tab N/N" + RtfSubscript("r,sch") + "\\par ";
}

// The rows of the ties whose kind passes `wanted`, panels bottom-up.
template <class Wanted, class Row>
std::string TieRows(const ReportContext &ctx, Wanted wanted, Row row)
{
    // `wanted` selects the ties and `row` writes the cells after the label, so the description,
    // check and design tables share one way of walking the panels.
    std::string s;
    const model::WallModel &w = ctx.Wall;
    for (std::size_t i = 0; i < StoreyCount(w); ++i) {
        const model::StoreyPanel &p = w.StoreyPanels[i];
        // The same guard as in StoreyCount: a negative count gives no rows, and a count beyond the
        // list stops at its end.
        const std::size_t count =
            std::min(p.TieCount > 0 ? static_cast<std::size_t>(p.TieCount) : 0, p.Ties.size());
        // The label uses the tie's position in its panel, not its position in the table. If the
        // first tie of panel 1 is filtered out, the second is still "Par.1 Tir.2", and a tie keeps
        // the same label in each table.
        for (std::size_t j = 0; j < count; ++j)
            if (wanted(p.Ties[j]))
                s += TieLabel(i, j) + row(p.Ties[j]) + "\\par ";
    }
    return s;
}

} // namespace

// Appends the site data, the SLV and SLD values and the marker to `text`. The chapter is built in
// a local string and added in one step at the end.
void Azione_Sismica(const ReportContext &ctx, std::string &text)
{
    const bool ita = ctx.Italian();
    std::string s = TitleRun(ita ? "Parametri sismici" : "Seismic parameters") + "\\par ";
    // When both codes are flagged active, the Italian one wins. With neither, the site section is
    // left out and the limit states follow the title directly.
    if (ctx.Seismic.NtcActive != 0)
        NtcSite(ctx, s);
    else if (ctx.Seismic.Ec8Active != 0)
        Ec8Site(ctx, s);
    LimitStateBlock(ctx, "SLV", ctx.Seismic.Design.Slv, s);
    LimitStateBlock(ctx, "SLD", ctx.Seismic.Design.Sld, s);
    text += s + ChartMarker + "\\par ";
}

void ParametriProgetto(const ReportContext &ctx, std::string &text)
{
    text += report::WriteDesignCriteria(ctx);
}

// Goes through the panels twice: first the characteristic properties of each masonry with its
// correction factors, then one table with the design values.
std::string Materiali(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const model::WallModel &w = ctx.Wall;
    std::string s = TitleRun(ita ? "Proprietà meccaniche caratteristiche delle pareti e "
                                   "coefficienti correttivi"
                                 : "Mechanical properties of walls and correction factors") +
                    "\\par ";
    for (std::size_t i = 0; i < StoreyCount(w); ++i) {
        const int n = static_cast<int>(i) + 1;
        const model::MasonryMaterial &m = w.StoreyPanels[i].Masonry;
        s += RtfRun((ita ? "Parete n°: " : "Wall n°: ") + Count(n), 20, 1, 0) + "\\par ";
        // The masonry name is data and is escaped, unlike the fixed labels around it.
        s += Line((ita ? "Tipologia muraria: " : "Type of masonry: ") + report::RtfEscape(m.Name));
        // One row per printed property, holding both labels, the value and its number pattern. A
        // property added to the table below appears in both languages without a change to the
        // loop.
        struct Property {
            const char *Ita, *Eng;
            float Value;
            const char *Pattern;
        };
        const Property properties[] = {
            {"Modulo Elastico minimo [kN/mq]: ", "Minimum elastic module [kN/mq]: ", m.EMin,
             "0.000"},
            {"Modulo Elastico massimo [kN/mq]: ", "Maximum elastic module [kN/mq]: ", m.EMax,
             "0.000"},
            {"Resistenza minima a compressione [kN/mq]: ",
             "Minimum compression resistance [kN/mq]: ", m.FMin, "0.000"},
            {"Resistenza massima a compressione [kN/mq]: ",
             "Maximum compression resistance [kN/mq]: ", m.FMax, "0.000"},
            {"Resistenza minima a taglio [kN/mq]: ", "Minimum shear strength [kN/mq]: ", m.Tau0Min,
             "0.000"},
            {"Resistenza massima a taglio [kN/mq]: ", "Maximum shear strength [kN/mq]: ", m.Tau0Max,
             "0.000"},
            {"Resistenza media a compressione [kN/mq]: ", "Average compressive strength [kN/mq]: ",
             m.FMean, "0.000"},
            {"Resistenza media a taglio [kN/mq]: ", "Shear strength [kN/mq]: ", m.Tau0Mean,
             "0.000"},
            {"Peso specifico [kN/mc]: ", "Density [kN/mc]: ", m.UnitWeight, "0.00"},
        };
        for (const Property &p : properties)
            s += Line((ita ? p.Ita : p.Eng) + Number(ctx, p.Value, p.Pattern));
        // The level is stored from 0 and shown from 1, so a stored 0 reads LC1 and a stored 2
        // reads LC3.
        s += Line((ita ? "Livello di Conoscenza LC" : "Knowledge level LC") +
                  Count(m.KnowledgeLevel + 1) +
                  (ita ? " con un fattore di sicurezza pari a: " : " with a safety factor of: ") +
                  Number(ctx, m.ConfidenceFactor, "0.00"));
        s += RtfRun(std::string(ita ? "Coefficiente di sicurezza sulle proprietà meccaniche "
                                    : "Safety coefficient on mechanical properties ") +
                        Greek("g") + "m2: " + Number(ctx, m.GammaM, "0.00"),
                    20, 0, 0) +
             "\\par\\par ";
        // A factor of exactly 1 or less means there is nothing to explain, and the block is left
        // out.
        if (m.CorrectionFactor > 1)
            s += CorrectionBlock(ctx, m, n);
    }
    s += RtfRun(ita ? "Proprietà meccaniche delle pareti, valori di progetto:"
                    : "Mechanical properties of walls, design values:",
                22, 1, 1) +
         ParRun();
    // The headings of the table of design values: panel number, unit weight, then the design
    // strengths fcd and fvd. The rows below follow this order.
    s += "n° \\tab" + Greek("g") + " [kN/m" + RtfSuperscript("3") + "]\\tab f" +
         RtfSubscript("cd") + " [kN/mq]\\tab f" + RtfSubscript("vd") + " [kN/mq]\\par ";
    // Fcd and Fvd are taken from the panel as stored; they are not worked out here from the
    // characteristic values and factors listed above.
    for (std::size_t i = 0; i < StoreyCount(w); ++i) {
        const model::StoreyPanel &p = w.StoreyPanels[i];
        s += Count(static_cast<int>(i) + 1) + "\\tab " + Number(ctx, p.Masonry.UnitWeight, "0.00") +
             "\\tab " + Number(ctx, p.Fcd, "0.000") + "\\tab " + Number(ctx, p.Fvd, "0.000") +
             " \\par ";
    }
    return s;
}

// Returns the table of panel sizes, one row per storey panel with the number counted from 1.
std::string Geometria(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const model::WallModel &w = ctx.Wall;
    std::string s =
        RtfRun(ita ? "Geometria delle pareti:" : "Geometry of walls:", 22, 1, 1) + ParRun();
    s += ita ? "n°\\tab Larghezza [m]\\tab Altezza [m]\\tab Spessore [m]\\par "
             : "n°\\tab Width [m]\\tab Height [m]\\tab Thickness [m]\\par ";
    for (std::size_t i = 0; i < StoreyCount(w); ++i) {
        const model::StoreyPanel &p = w.StoreyPanels[i];
        // The height has one decimal, the width and thickness two: a panel 3 m high and 0.5 m
        // thick reads 3.0 and 0.50.
        s += Count(static_cast<int>(i) + 1) + "\\tab " + Number(ctx, p.Width, "0.00") + "\\tab " +
             Number(ctx, p.Height, "0.0") + "\\tab " + Number(ctx, p.Thickness, "0.00") + " \\par ";
    }
    return s;
}

// Writes the legend, a table with one row per storey panel and, for a wall with a roof, one
// further row for the gable panel.
std::string Carichi(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const model::WallModel &w = ctx.Wall;
    const std::string psi =
        report::RtfSymbol22To20("y"); // Symbol "y" is the combination factor psi2 (NTC 2.5.3)
    std::string s = TitleRun(ita ? "Carichi sulle pareti:" : "Loads on the walls:") +
                    RtfRun("\\par ", 19, 0, 0);
    s += RtfRun(ita ? "Legenda:" : "Legend:", 20, 1, 1) + ParRun();
    struct Legend {
        std::string Symbol; // empty: a line of text alone
        // A null Italian text marks an entry that exists only in English, as the last one of the
        // list does.
        const char *Ita, *Eng;
    };
    const Legend legend[] = {
        {"P" + RtfSubscript("p"), ": peso proprio della parete", ": Self weight of wall"},
        {"Y" + RtfSubscript("p"), ": Posizione verticale baricentro parete ",
         ": Vertical wall center of gravity position "},
        {"G" + RtfSubscript("1k"),
         ": carico permanente strutturale gravante sul solaio della parete",
         ": structural permanent load on the slab of the wall"},
        {"G" + RtfSubscript("2k"),
         ": carico permanente non strutturale gravante sul solaio della parete",
         ": non-structural permanent load on the slab of the wall"},
        {"Q" + RtfSubscript("k"), ": carico variabile gravante sul solaio della parete",
         ": variable load on the ceiling of the wall"},
        {psi + RtfSubscript("2"),
         ": coefficiente carico variabile gravante sul solaio della parete",
         ": variable load coefficient weighing on the floor slab"},
        {"", "is: semi-lunghezza del solaio", "is: semi-length of the floor"},
        {"p" + RtfSubscript("vd"), ": carico di calcolo verticale del solaio della parete",
         ": vertical calculation load of the floor slab"},
        {"p" + RtfSubscript("hd"), ": carico di calcolo orizzontal del solaio della parete",
         ": Horizontal calculation load of the floor slab"},
        {"G" + RtfSubscript("1k,cop"),
         ": carico permanente strutturale gravante sul solaio di copertura (timpano o falda)",
         ": structural permanent load on the slab of the wall(timpano o falda)"},
        {"G" + RtfSubscript("2k,cop"),
         ": carico permanente non strutturale gravante sul solaio di copertura (timpano o falda)",
         ": non-structural permanent load on the slab of the wall (timpano o falda)"},
        {"Q" + RtfSubscript("k,cop"),
         ": carico variabile gravante sul solaio di copertura (timpano o falda)",
         ": variable load on the ceiling of the wall (timpano o falda)"},
        {psi + RtfSubscript("2,cop"),
         ": coefficiente carico variabile gravante sul solaio del timpano",
         ": variable load coefficient weighing on the floor slab"},
        {"", "ic: semi-lunghezza del solaio di copertura", "ic: semi-length of the floor"},
        {"", nullptr, "if: pitched floor wheelbase"},
    };
    for (const Legend &l : legend) {
        const char *text = ita ? l.Ita : l.Eng;
        // Must come before the text is used, because a std::string cannot be built from a null
        // pointer.
        if (text == nullptr)
            continue;
        if (l.Symbol.empty())
            s += RtfRun(std::string(text) + "\\par ", 20, 0, 0);
        else
            s += RtfRun(l.Symbol + text, 20, 0, 0) + ParRun();
    }
    // In RTF, \\pard resets the paragraph properties, tab stops included. It therefore has to
    // stand before the stops set below, and the table rows rely on those stops.
    s += "\\pard \\par ";
    for (float cm :
         {1.5f, 3.0f, 4.5f, 5.75f, 6.75f, 8.25f, 9.75f, 11.0f, 12.0f, 13.5f, 15.0f, 16.25f, 17.25f})
        s += report::RtfTabStop(cm);
    const std::string psiSmall = report::RtfSymbol18To16("y");
    // Nine columns follow the panel number, matching the nine cells LoadCells writes when the
    // centroid is included.
    s += RtfRun("n°\\tab P" + RtfSubscript("P") + "\\tab Y" + RtfSubscript("p") + "\\tab G" +
                    RtfSubscript("1k") + "\\tab G" + RtfSubscript("2k") + "\\tab Q" +
                    RtfSubscript("k") + "\\tab " + psiSmall + RtfSubscript("2") + "\\tab is" +
                    "\\tab p" + RtfSubscript("vd") + "\\tab p" + RtfSubscript("hd") + "\\par ",
                20, 0, 0);
    const std::string m2 = "[kN/m" + RtfSuperscript("2") + "]";
    // The units stand below the headings in a smaller size, 8 pt. psi2 has no unit, hence the two
    // tabs in a row that skip its column.
    s += RtfRun(" \\tab [kN]\\tab [m]\\tab " + m2 + "\\tab " + m2 + "\\tab " + m2 +
                    "\\tab\\tab [m] \\tab [kN]\\tab [kN] \\par ",
                16, 0, 0);
    for (std::size_t i = 0; i < StoreyCount(w); ++i)
        s += Count(static_cast<int>(i) + 1) + LoadCells(ctx, w.StoreyPanels[i], true) + "\\par ";
    // A RoofKind of zero means no roof load, and the second table is left out.
    if (w.RoofKind != 0) {
        s += "\\par ";
        // The same columns as above without the centroid height, so this heading belongs to
        // LoadCells called with false.
        s += RtfRun("n°\\tab P" + RtfSubscript("P") + "\\tab G" + RtfSubscript("1k,cop") +
                        "\\tab G" + RtfSubscript("2k,cop") + "\\tab Q" + RtfSubscript("k,cop") +
                        "\\tab " + psiSmall + RtfSubscript("2,cop") + "\\tab ic" + "\\tab p" +
                        RtfSubscript("vd") + "\\tab p" + RtfSubscript("hd") + "\\par ",
                    20, 0, 0);
        s += RtfRun("cop" + LoadCells(ctx, w.GablePanel, false), 16, 0, 0) + "\\par ";
    }
    return s;
}

// Lists the floor loads that reach the wall through its side walls. The table has one row per side
// wall, so a panel without any adds no row.
std::string Carichi_orto(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    const model::WallModel &w = ctx.Wall;
    std::string s =
        TitleRun(ita ? "Carichi sulle pareti ortogonali:" : "Loads on orthogonal walls:") +
        ParRun();
    s += RtfRun(ita ? "Legenda:" : "Legend:", 20, 1, 1) + ParRun();
    s += RtfRun("G" + RtfSubscript("1korto") +
                    (ita ? ": carico permanente strutturale gravante sul solaio delle pareti "
                           "ortogonali"
                         : ": structural permanent load on the floor of orthogonal walls"),
                20, 0, 0) +
         ParRun();
    s += RtfRun("G" + RtfSubscript("2korto") +
                    (ita ? ": carico permanente non strutturale gravante sul solaio delle pareti "
                           "ortogonali"
                         : ": non-structural permanent load on the floor of orthogonal walls"),
                20, 0, 0) +
         ParRun();
    s += RtfRun("Q" + RtfSubscript("korto") +
                    (ita ? ": carico variabile gravante sul solaio delle pareti ortogonali"
                         : ": variable load on the floor of the orthogonal walls"),
                20, 0, 0) +
         ParRun();
    s += RtfRun(report::RtfSymbol22To19("y") + RtfSubscript("2orto") +
                    (ita ? ": coefficiente carico variabile gravante sul solaio delle pareti "
                           "ortogonali"
                         : ": coeff variable load on the floor of the orthogonal walls") +
                    "\\par ",
                20, 0, 0) +
         ParRun();
    // The two tabs before psi leave an empty column after the Qk load. The rows below repeat the
    // same double tab, and both must change together.
    s += "n°:\\tab G" + RtfSubscript("1korto") + "\\tab G" + RtfSubscript("2korto") + "\\tab Qk" +
         RtfSubscript("orto") + "\\tab \\tab " + Greek("y") + RtfSubscript("2orto") + "\\par ";
    const std::string m2 = "[kN/m" + RtfSuperscript("2") + "]";
    s += RtfRun(" \\tab " + m2 + "\\tab " + m2 + "\\tab " + m2 + " \\par ", 16, 0, 0);
    // One row per side wall, panels bottom-up: the floor that bears on it.
    for (std::size_t i = 0; i < StoreyCount(w); ++i) {
        const model::StoreyPanel &p = w.StoreyPanels[i];
        // A negative count is treated as 0, and a count larger than the list is cut to its size.
        const std::size_t count =
            std::min(p.SideWallCount > 0 ? static_cast<std::size_t>(p.SideWallCount) : 0,
                     p.SideWalls.size());
        for (std::size_t j = 0; j < count; ++j) {
            const model::SlabType &slab = p.SideWalls[j].Slab;
            // Both numbers start from 1: the second side wall of the first panel is labelled
            // "Par.1 Amm.2".
            s += "Par." + Count(static_cast<int>(i) + 1) + " Amm." +
                 Count(static_cast<int>(j) + 1) + "\\tab " + Number(ctx, slab.G1k, "0.00") +
                 "\\tab " + Number(ctx, slab.G2k, "0.00") + "\\tab " +
                 Number(ctx, slab.Qk, "0.00") + "\\tab \\tab " + Number(ctx, slab.Psi2, "0.00") +
                 "\\par ";
        }
    }
    return s;
}

// Describes the ties of the wall whatever their kind: the legend first, then one table with
// geometry, steel, length and axial force.
std::string DescTiranti(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    std::string s = TitleRun(ita ? "Descrizione Tiranti:" : "Existing braces:") + ParRun();
    s += RtfRun(ita ? "Legenda:" : "Legend:", 20, 1, 1) + ParRun();
    struct Legend {
        std::string Symbol;
        const char *Ita, *Eng;
    };
    // The same subscript serves the three plate sizes, in the legend and in the headings.
    const std::string pst = RtfSubscript("pst");
    const Legend legend[] = {
        {"", "Tiro: tiro applicato alla catena", "Pull: pull applied to brace"},
        {"", "Quota: Quota di applicazione della catena", "Quote: Quote of application of brace"},
        {"", "dy: distanza della catena dal sistema di riferimento globale",
         "dy: distance of brace from global reference"},
        {"B" + pst, ": dimensione della base del capochiave", ": Base of plaque"},
        {"H" + pst, ": dimensione dell'altezza del capochiave", ": Height of plaque"},
        {"s" + pst, ": spessore della piastra del capochiave", ": thickness of plaque"},
        {"f" + RtfSubscript("yd"), ": tensione di progetto a snervamento della catena",
         ": design strength of brace"},
        {"", "E: Modulo elastico della catena", "E: Elastic Modulus of steel"},
        {Greek("f"), ": diametro della catena", ": diameter of brace"},
        {"", "L: lunghezza della catena", "L: length of brace"},
        {"", "N: azione assiale sulla catena\\par ", "N: axial action on brace\\par "},
        {"", "E.V.: esistente da verificare\\par ", "E.V.: esistente da verificare\\par "},
        {"", "N.V.: nuovo da verificare\\par ", "N.V.: nuovo da verificare\\par "},
        {"", "N.P.: nuovo da progettare\\par ", "N.P.: nuovo da progettare\\par "},
    };
    // The index starts from 0, so entries 11 to 13 are e = 10 to 12. The range is tied to the
    // order of the list: an entry inserted before them shifts it. The last one, e = 13, gets both
    // marks, which leaves an empty line before the table.
    for (std::size_t e = 0; e < std::size(legend); ++e) {
        s += RtfRun(legend[e].Symbol + (ita ? legend[e].Ita : legend[e].Eng), 20, 0, 0);
        // Italian entries 11 to 13 end their paragraph with their own mark.
        if (!ita || e < 10 || e > 12)
            s += ParRun();
    }
    const std::string greekF = Greek("f");
    // The Italian table puts its units in a second heading row, the English one puts them beside
    // the names. The rows below serve both.
    if (ita) {
        s += "Tirante:\\tab Tiro \\tab pos. vert.\\tab pos. orizz \\tab B" + pst + "\\tab H" + pst +
             "\\tab s" + pst + "\\tab f" + RtfSubscript("yd") + "\\tab E \\tab " + greekF +
             "\\tab L \\tab N \\tab tipo \\par ";
        s += "\\tab [kN]\\tab  [m]\\tab  [m]\\tab [cm]\\tab [cm]\\tab [cm]\\tab [kN/mq]\\tab  "
             "[kN/mq]\\tab [mm]\\tab  [m]\\tab [kN]\\tab  \\par ";
    } else {
        s += "Brace:\\tab Pull [kN]\\tab pos. vert. [m]\\tab pos. oriz. [m]\\tab B" + pst +
             "[cm]\\tab H" + pst + "[cm]\\tab s" + pst + "[cm]\\tab f" + RtfSubscript("yd") +
             "[MPa]\\tab E [MPa]\\tab " + greekF + "[mm]\\tab L [m]\\tab N [kN]\\par ";
    }
    // The filter accepts any tie, so existing, new and still to be designed ties appear together,
    // told apart by the last cell.
    s += TieRows(
        ctx, [](const model::TieRecord &) { return true; },
        [&](const model::TieRecord &t) {
            // 0 and 1 have their own label; any other value is printed as "N.P.".
            const char *kind = t.TieKind == 0 ? "E.V." : t.TieKind == 1 ? "N.V." : "N.P.";
            // The vertical position Y comes before the horizontal X, as in the headings. A plate
            // height of zero or less is shown as " - ". The last number is the pretension plus the
            // assigned force, the same force the checks use.
            return "\\tab " + Number(ctx, t.Pretension, "0.00") + "\\tab " +
                   Number(ctx, t.Y, "0.00") + "\\tab " + Number(ctx, t.X, "0.00") + "\\tab " +
                   Number(ctx, t.PlateBase, "0.00") + "\\tab " +
                   (t.PlateHeight > 0 ? Number(ctx, t.PlateHeight, "0.00") : " - ") + "\\tab " +
                   Number(ctx, t.PlateThickness, "0.0") + "\\tab " +
                   Number(ctx, t.SteelStrength, "0") + "\\tab " + Number(ctx, t.SteelModulus, "0") +
                   "\\tab " + Number(ctx, t.Diameter, "0") + "\\tab " +
                   Number(ctx, model::TieLengthMetres(t), "0.00") + "\\tab " +
                   Number(ctx, DesignForce(t), "0.00") + "\\tab " + kind;
        });
    return s;
}

// Has two parts: the checks of the ties with given sizes, then the design of the others. The
// Italian form ends with a check table for the designed ties as well.
std::string Tiranti_Verifiche(const ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    // These two helpers close the paragraph with a run of its own, unlike the file's Line, which
    // puts the mark after the run.
    const auto heading = [](const char *text) { return RtfRun(text, 20, 1, 1) + ParRun(); };
    const auto line = [](const std::string &text) { return RtfRun(text, 20, 0, 0) + ParRun(); };
    // The three capacity lines are built once because the Italian form prints them twice, in the
    // legend of the checks and in that of the design.
    const std::string c2 = line("N" + RtfSubscript("r,snerv") +
                                (ita ? ": sforzo normale resistente a snervamento del cavo"
                                     : ": resistant axial action relative to yeld steel"));
    const std::string c3 = line("N" + RtfSubscript("r,punz") +
                                (ita ? ": sforzo normale resistente a punzonamento"
                                     : ": resistant axial action relative to punching"));
    const std::string c4 = line("N" + RtfSubscript("r,sch") +
                                (ita ? ": sforzo normale resistente a schiacciamento"
                                     : ": resistant axial action relative to crush of masonry") +
                                "\\par ");
    // Kinds 0 and 1 are checked, kind 2 is designed. A tie of any other kind appears in neither
    // table.
    const auto toCheck = [](const model::TieRecord &t) { return t.TieKind == 0 || t.TieKind == 1; };
    const auto toDesign = [](const model::TieRecord &t) { return t.TieKind == 2; };
    const auto checkRow = [&](const model::TieRecord &t) {
        // Worked out once, so the printed force and the three ratios agree. A pretension of 40 and
        // an assigned force of 20 give 60; with a yield force of 80 the first ratio is 0.75.
        const float n = DesignForce(t);
        return "\\tab " + Number(ctx, n, "0.00") + "\\tab " + Number(ctx, t.YieldForce, "0.00") +
               "\\tab " + Number(ctx, t.PunchingCapacity, "0.00") + "\\tab " +
               Number(ctx, t.BearingCapacity, "0.00") + "\\tab " + Ratio(ctx, n, t.YieldForce) +
               "\\tab " + Ratio(ctx, n, t.PunchingCapacity) + "\\tab " +
               Ratio(ctx, n, t.BearingCapacity);
    };
    // The minimum plate sizes and the diameter are read from the tie record; nothing is sized
    // here, so the design must have been run before this chapter is written.
    const auto designRow = [&](const model::TieRecord &t) {
        return "\\tab " + Number(ctx, DesignForce(t), "0.00") + "\\tab " +
               Number(ctx, t.PlateBase, "0.00") + "\\tab " + Number(ctx, t.PlateHeight, "0.00") +
               "\\tab " + Number(ctx, t.Diameter, "0.00");
    };

    std::string s = TitleRun(ita ? "Verifiche sui tiranti" : "Verifications of braces") + ParRun();
    s += heading(ita ? "Legenda:" : "Legend:");
    s += line("N" + RtfSubscript("Ed") +
              (ita ? ": sforzo normale di progetto" : ": Axial action of design"));
    s += c2 + c3 + c4;
    // The heading and the rows from checkRow go together; CheckHeader is used again below for the
    // designed ties.
    s += CheckHeader(ita);
    s += TieRows(ctx, toCheck, checkRow);

    s += TitleRun(ita ? "Progetto dei Tiranti" : "Design of braces") + ParRun();
    s += heading("Legenda:");
    s += line("N" + RtfSubscript("Ed") +
              (ita ? ": sforzo normale di progetto" : ":  Axial action of design"));
    s += line("B" + RtfSubscript("min") +
              (ita ? ": base minima del capo-chiave" : ": Minimum base of Head-Key"));
    s += line("H" + RtfSubscript("min") +
              (ita ? ": altezza minima del capo-chiave" : ": Minimum Height of Head-Key"));
    s += line("d" + RtfSubscript("min") +
              (ita ? ": diamentro minimo del tirante" : ": Minimum diameter of truss") + "\\par ");
    // The capacity lines are repeated only in Italian, since only that form shows the capacities
    // of the designed ties further down.
    if (ita)
        s += c2 + c3 + c4;
    // Four columns for the design force and the minimum sizes, in the order written by designRow.
    s += std::string(ita ? "Tirante:\\tab N" : "Truss:\\tab N") + RtfSubscript("Ed") +
         "[kN]\\tab B" + RtfSubscript("min") + "[cm]\\tab H" + RtfSubscript("min") + "[cm]\\tab d" +
         RtfSubscript("min") + (ita ? "[mm] \\par " : "[nn] \\par ");
    s += TieRows(ctx, toDesign, designRow);
    // The designed ties are listed a second time with the row layout of the checks, so their
    // capacities and ratios can be read like those of the other ties.
    if (ita)
        s += CheckHeader(ita) + TieRows(ctx, toDesign, checkRow);
    return s;
}

// Appends one block per mechanism to `text`; with no results only the title is added.
void Cinematismi(const ReportContext &ctx, std::string &text)
{
    const analysis::AnalysisState &a = ctx.Analysis;
    std::string s = TitleRun(ctx.Italian() ? "Cinematismi: " : "Kinematisms: ") + "\\par ";
    // The number of results is limited both by MechCount and by the list itself, so a count that
    // is negative or too large cannot lead to a read outside it.
    const std::size_t count =
        std::min(a.MechCount > 0 ? static_cast<std::size_t>(a.MechCount) : 0, a.MechResults.size());
    // The mechanisms keep the order of the results and are numbered from 1 in their headings.
    for (std::size_t k = 0; k < count; ++k)
        MechanismBlock(ctx, a.MechResults[k], static_cast<int>(k) + 1, s);
    text += s;
}

} // namespace legacy_report
