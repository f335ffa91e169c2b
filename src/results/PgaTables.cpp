/*
 * Prepares the capacity and site PGA and return periods of all mechanisms for tables, charts and
 * the CSV export. TableValues picks the six figures of a mechanism for a limit state, and
 * PgaTableRows, PgaCsvText and MechPgaTable all draw on it. The chart functions fill vectors whose
 * element 0 is unused, with mechanism k at index k, and can return a parallel vector of search
 * outcomes. SmallestPga and LargestPga expect that same layout, and their result can be worded by
 * PgaValueText. The outcome travels beside the number because a bare 0 can't tell a missing value
 * from a mechanism without capacity.
 */
#include "results/PgaTables.h"

#include "model/Format.h"
#include "results/CsvFiles.h"

#include <algorithm>

namespace results
{

using analysis::MechResult;

// Indexed by limit state: the four linear ones first, then SLV and SLC of the non-linear check.
// PgaCsvText relies on this order.
const std::array<const char *, 6> PgaTableCaptions = {
    "Report Analisi PGA e Tr SLO",      "Report Analisi PGA e Tr SLD",
    "Report Analisi PGA e Tr SLV",      "Report Analisi PGA e Tr SLC",
    "Report Analisi PGA e Tr SLV (NL)", "Report Analisi PGA e Tr SLC (NL)"};

// Column 0 is the mechanism number; columns 1 to 6 follow the order of TableValues, so the two
// must change together.
const std::array<const char *, 7> PgaTableHeaders = {
    "n° cin.   ",       "    PGA,c [g]    ", "   Tr,c [anni]  ", "   PGA,d [g]  ",
    "   Tr,d [anni]  ", "  a PGA [-]  ",     "   a Tr [-]  "};

namespace
{

// A search without a value, as the results windows word a check without one.
constexpr const char *NoPgaValue = "N.D.";

// The same seven titles as PgaTableHeaders, joined by ";". A change to one has to be repeated in
// the other.
const char *const CsvHeader = "n° cin.   ;    PGA,c [g]    ;   Tr,c [anni]  ;   PGA,d [g]  ;   "
                              "Tr,d [anni]  ;  a PGA [-]  ;   a Tr [-]  ";

// The smaller of the count and the stored records, so that indexing stays inside MechResults. A
// negative count passes through, which is why callers that size vectors return early on n <= 0.
int RecordCount(const analysis::AnalysisState &state)
{
    return std::min<int>(state.MechCount, static_cast<int>(state.MechResults.size()));
}

// The six values of one mechanism in one table, in column order 1..6:
// capacity PGA and return period, site PGA and return period, ratios. The
// non-linear tables take the site values of SLV (4) or SLC (5).
std::array<float, 6> TableValues(const MechResult &m, std::int16_t limitState)
{
    // The non-linear capacities and ratios are numbered from 0, but the site values are kept under
    // the ordinary limit states. For limit state 5, `nl` is 1 and `site` is LsSlv + 1, the SLC.
    if (limitState >= analysis::LsSlvNonLinear) {
        const int nl = limitState - analysis::LsSlvNonLinear;
        const int site = analysis::LsSlv + nl;
        return {m.NlPgaCapacity(nl), m.NlTrCapacity(nl), m.PgaDemand(site),
                m.TrDemand(site),    m.NlPgaRatio(nl),   m.NlTrRatio(nl)};
    }
    const int s = limitState;
    return {m.PgaCapacity(s), m.TrCapacity(s), m.PgaDemand(s),
            m.TrDemand(s),    m.PgaRatio(s),   m.TrRatio(s)};
}

// The outcome of a chart's element: a mechanism without capacity (0 or
// below) stands at 0 as a value, as it always has, unless its search has no
// value at all.
pga::PgaOutcome ChartOutcome(float capacity, pga::PgaOutcome outcome)
{
    // A capacity of 0 whose search ended in BeyondEnd becomes Reached, so the chart's 0 isn't
    // marked as a lower bound. NoValue passes through unchanged.
    if (capacity > 0.0f || outcome == pga::PgaOutcome::NoValue)
        return outcome;
    return pga::PgaOutcome::Reached;
}

} // namespace

void MechPgaTable(const analysis::AnalysisState &state, std::int16_t limitState,
                  std::vector<float> &pgaValues, std::vector<float> &trValues, float &sitePga,
                  float &siteTr, std::vector<pga::PgaOutcome> *outcomes)
{
    // The site values are cleared before the early return, so without mechanisms they come back as
    // 0 while the vectors keep what the caller had in them.
    sitePga = 0.0f;
    siteTr = 0.0f;
    const int n = RecordCount(state);
    if (n <= 0)
        return;
    // One element more than the mechanisms, because index 0 is unused; 3 mechanisms give 4
    // elements.
    pgaValues.resize(static_cast<std::size_t>(n) + 1);
    trValues.resize(static_cast<std::size_t>(n) + 1);
    pgaValues[0] = trValues[0] = 0.0f;
    if (outcomes != nullptr)
        outcomes->assign(static_cast<std::size_t>(n) + 1, pga::PgaOutcome::Reached);
    for (int k = 1; k <= n; ++k) {
        const MechResult &m = state.MechResults[static_cast<std::size_t>(k - 1)];
        const std::array<float, 6> v = TableValues(m, limitState);
        // Overwritten on each pass, so the caller receives the site values of the last mechanism.
        sitePga = v[2];
        siteTr = v[3];
        const pga::PgaOutcome outcome = ChartOutcome(m.AgCapacityLinear, m.Outcome(limitState));
        // A missing value and a missing capacity both give 0 in the two series; the outcome,
        // NoValue or Reached, tells them apart.
        const bool capable = outcome != pga::PgaOutcome::NoValue && m.AgCapacityLinear > 0.0f;
        pgaValues[static_cast<std::size_t>(k)] = capable ? v[0] : 0.0f;
        trValues[static_cast<std::size_t>(k)] = capable ? v[1] : 0.0f;
        if (outcomes != nullptr)
            (*outcomes)[static_cast<std::size_t>(k)] = outcome;
    }
}

// Fills the SLV series of both checks, each capacity multiplied by `slvS`: a capacity of 0.15 with
// an S of 1.2 is stored as 0.18. The caller chooses the factor, and 1 leaves the capacities as
// they are. Without mechanisms the vectors are left untouched.
void CollectMechPga(const analysis::AnalysisState &state, float slvS,
                    std::vector<float> &linearValues, std::vector<float> &nonLinearValues,
                    std::vector<pga::PgaOutcome> *linearOutcomes,
                    std::vector<pga::PgaOutcome> *nonLinearOutcomes)
{
    const int n = RecordCount(state);
    if (n <= 0)
        return;
    linearValues.resize(static_cast<std::size_t>(n) + 1);
    nonLinearValues.resize(static_cast<std::size_t>(n) + 1);
    linearValues[0] = nonLinearValues[0] = 0.0f;
    // Either outcome vector may be null when the caller doesn't need it, so each is tested
    // separately here and in the loop.
    for (std::vector<pga::PgaOutcome> *o : {linearOutcomes, nonLinearOutcomes})
        if (o != nullptr)
            o->assign(static_cast<std::size_t>(n) + 1, pga::PgaOutcome::Reached);
    for (int k = 1; k <= n; ++k) {
        const MechResult &m = state.MechResults[static_cast<std::size_t>(k - 1)];
        const auto i = static_cast<std::size_t>(k);
        const pga::PgaOutcome linear = ChartOutcome(m.AgCapacityLinear, m.Outcome(analysis::LsSlv));
        const pga::PgaOutcome nonLinear =
            ChartOutcome(m.AgCapacityNonLinear, m.Outcome(analysis::LsSlvNonLinear));
        linearValues[i] = m.AgCapacityLinear > 0.0f && linear != pga::PgaOutcome::NoValue
                              ? slvS * m.AgCapacityLinear
                              : 0.0f;
        nonLinearValues[i] = m.AgCapacityNonLinear > 0.0f && nonLinear != pga::PgaOutcome::NoValue
                                 ? slvS * m.AgCapacityNonLinear
                                 : 0.0f;
        if (linearOutcomes != nullptr)
            (*linearOutcomes)[i] = linear;
        if (nonLinearOutcomes != nullptr)
            (*nonLinearOutcomes)[i] = nonLinear;
    }
}

namespace
{

pga::PgaOutcome OutcomeAt(const std::vector<pga::PgaOutcome> &outcomes, std::size_t i)
{
    // A position beyond the outcomes counts as Reached, so an empty outcomes vector makes every
    // element an ordinary value.
    return i < outcomes.size() ? outcomes[i] : pga::PgaOutcome::Reached;
}

// The smallest (or largest) element with a value, and the outcomes of the
// elements at it: all bounds, any bound.
PgaValue ExtremePga(const std::vector<float> &values, const std::vector<pga::PgaOutcome> &outcomes,
                    bool largest)
{
    // NoValue doubles as "nothing found yet": the first usable element is taken without a
    // comparison, so the starting 0 can't win as the smallest. If no element is usable, this
    // initial result is returned.
    PgaValue extreme{0.0f, pga::PgaOutcome::NoValue};
    bool allBounds = true, anyBound = false;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const pga::PgaOutcome outcome = OutcomeAt(outcomes, i);
        if (outcome == pga::PgaOutcome::NoValue)
            continue;
        const float v = values[i];
        const bool bound = outcome == pga::PgaOutcome::BeyondEnd;
        if (extreme.Outcome == pga::PgaOutcome::NoValue ||
            (largest ? v > extreme.Value : v < extreme.Value)) {
            // A new extreme discards the bound flags of the elements it beats; from here on only
            // exact ties add to them.
            extreme.Value = v;
            extreme.Outcome = pga::PgaOutcome::Reached;
            allBounds = anyBound = bound;
        } else if (v == extreme.Value) {
            allBounds = allBounds && bound;
            anyBound = anyBound || bound;
        }
    }
    // Suppose two elements stand at 0.2, one Reached and one BeyondEnd. The smallest is exactly
    // 0.2, since one element does reach it, but the largest may lie higher and is returned as a
    // bound. The smallest becomes a bound only if all elements tied at it are bounds.
    if (extreme.Outcome != pga::PgaOutcome::NoValue && (largest ? anyBound : allBounds))
        extreme.Outcome = pga::PgaOutcome::BeyondEnd;
    return extreme;
}

} // namespace

PgaValue SmallestPga(const std::vector<float> &values, const std::vector<pga::PgaOutcome> &outcomes)
{
    return ExtremePga(values, outcomes, false);
}

PgaValue LargestPga(const std::vector<float> &values, const std::vector<pga::PgaOutcome> &outcomes)
{
    return ExtremePga(values, outcomes, true);
}

std::string PgaValueText(float value, pga::PgaOutcome outcome, std::string_view pattern,
                         char separator)
{
    // Tested before formatting, so the number that comes with NoValue is not shown. With
    // BeyondEnd, 0.5 and a "," separator the text is "> 0,500".
    if (outcome == pga::PgaOutcome::NoValue)
        return NoPgaValue;
    const std::string number = model::LocaleDecimal(model::FormatDot(value, pattern), separator);
    return outcome == pga::PgaOutcome::BeyondEnd ? "> " + number : number;
}

std::vector<std::array<std::string, 7>> PgaTableRows(const analysis::AnalysisState &state,
                                                     std::int16_t limitState, char separator)
{
    std::vector<std::array<std::string, 7>> rows;
    // Rejects limit states outside the captions' range before they reach TableValues; the result
    // is then an empty table.
    if (limitState < 0 || limitState > analysis::LsSlcNonLinear)
        return rows;
    const int n = RecordCount(state);
    for (int r = 1; r <= n; ++r) {
        const MechResult &m = state.MechResults[static_cast<std::size_t>(r - 1)];
        const std::array<float, 6> v = TableValues(m, limitState);
        const pga::PgaOutcome outcome = m.Outcome(limitState);
        std::array<std::string, 7> row;
        row[0] = std::to_string(r);
        for (std::size_t c = 0; c < v.size(); ++c) {
            // Columns 3 and 4 are the site's PGA and return period.
            const bool site = c == 2 || c == 3;
            // The site columns don't depend on the capacity search, so they are shown as plain
            // numbers even where the other four read "N.D." or carry "> ".
            row[c + 1] =
                PgaValueText(v[c], site ? pga::PgaOutcome::Reached : outcome, "0.000", separator);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lists mechanisms first..last (0-based, inclusive) under each caption. Fields are joined by a
// bare ";" without zone padding, and numbers go through CsvNumber, so outcomes are not worded here
// and a non-finite value leaves an empty field.
std::string PgaCsvText(const analysis::AnalysisState &state, std::int16_t analysisKind, int first,
                       int last)
{
    std::string out;
    auto line = [&out](const std::string &text) {
        out += text;
        out += CsvEol;
    };
    auto dataLines = [&](std::int16_t limitState) {
        const int n = RecordCount(state);
        for (int i = first; i <= last; ++i) {
            // Ends the list at the first index outside the records, so a negative `first` gives no
            // data lines.
            if (i < 0 || i >= n)
                break;
            const std::array<float, 6> v =
                TableValues(state.MechResults[static_cast<std::size_t>(i)], limitState);
            // The printed number is 1-based: index 0 is written as "1", as in PgaTableRows.
            std::string text = model::FormatDot(i + 1, "0");
            for (float value : v)
                text += ";" + CsvNumber(value, "0.000");
            line(text);
        }
    };
    const bool linear = analysisKind == 0 || analysisKind == 1;
    const bool nonLinear = analysisKind == 0 || analysisKind == 2;
    line("Risultati Analisi Cinematica Lineare");
    line(CsvBlankLine);
    for (std::int16_t s = analysis::LsSlo; s <= analysis::LsSlc; ++s) {
        line(PgaTableCaptions[static_cast<std::size_t>(s)]);
        line(CsvHeader);
        // For a non-linear-only analysis the four linear tables keep their caption and header and
        // just have no data lines.
        if (linear)
            dataLines(s);
        line(CsvBlankLine);
    }
    if (nonLinear) {
        line("Report Analisi PGA e Tr SLV(NL)");
        line(CsvHeader);
        dataLines(analysis::LsSlvNonLinear);
    }
    line(CsvBlankLine);
    return out;
}

bool ExportPgaCsv(const analysis::AnalysisState &state, std::int16_t analysisKind,
                  const texts::UiTexts &texts, model::UserDialogs &dialogs)
{
    const std::string path = AskCsvPath(dialogs);
    if (path.empty())
        return false;
    // Without mechanisms `last` is -1, so the file is still written but holds only captions,
    // headers and separating lines.
    return WriteCsvOrTell(path, PgaCsvText(state, analysisKind, 0, state.MechCount - 1), texts,
                          dialogs);
}

} // namespace results
