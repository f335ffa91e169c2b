#include "results/PgaTables.h"

#include "model/Format.h"
#include "results/CsvFiles.h"

#include <algorithm>

namespace results
{

using analysis::MechResult;

const std::array<const char *, 6> PgaTableCaptions = {
    "Report Analisi PGA e Tr SLO",      "Report Analisi PGA e Tr SLD",
    "Report Analisi PGA e Tr SLV",      "Report Analisi PGA e Tr SLC",
    "Report Analisi PGA e Tr SLV (NL)", "Report Analisi PGA e Tr SLC (NL)"};

const std::array<const char *, 7> PgaTableHeaders = {
    "n° cin.   ",       "    PGA,c [g]    ", "   Tr,c [anni]  ", "   PGA,d [g]  ",
    "   Tr,d [anni]  ", "  a PGA [-]  ",     "   a Tr [-]  "};

namespace
{

const char *const CsvHeader = "n° cin.   ;    PGA,c [g]    ;   Tr,c [anni]  ;   PGA,d [g]  ;   "
                              "Tr,d [anni]  ;  a PGA [-]  ;   a Tr [-]  ";

int RecordCount(const analysis::AnalysisState &state)
{
    return std::min<int>(state.MechCount, static_cast<int>(state.MechResults.size()));
}

// The six values of one mechanism in one table, in column order 1..6:
// capacity PGA and return period, site PGA and return period, ratios. The
// non-linear tables take the site values of SLV (4) or SLC (5).
std::array<float, 6> TableValues(const MechResult &m, std::int16_t limitState)
{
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

} // namespace

void MechPgaTable(const analysis::AnalysisState &state, std::int16_t limitState,
                  std::vector<float> &pgaValues, std::vector<float> &trValues, float &sitePga,
                  float &siteTr)
{
    sitePga = 0.0f;
    siteTr = 0.0f;
    const int n = RecordCount(state);
    if (n <= 0)
        return;
    pgaValues.resize(static_cast<std::size_t>(n) + 1);
    trValues.resize(static_cast<std::size_t>(n) + 1);
    pgaValues[0] = trValues[0] = 0.0f;
    for (int k = 1; k <= n; ++k) {
        const MechResult &m = state.MechResults[static_cast<std::size_t>(k - 1)];
        const std::array<float, 6> v = TableValues(m, limitState);
        sitePga = v[2];
        siteTr = v[3];
        const bool capable = m.AgCapacityLinear > 0.0f;
        pgaValues[static_cast<std::size_t>(k)] = capable ? v[0] : 0.0f;
        trValues[static_cast<std::size_t>(k)] = capable ? v[1] : 0.0f;
    }
}

void CollectMechPga(const analysis::AnalysisState &state, float slvS,
                    std::vector<float> &linearValues, std::vector<float> &nonLinearValues)
{
    const int n = RecordCount(state);
    if (n <= 0)
        return;
    linearValues.resize(static_cast<std::size_t>(n) + 1);
    nonLinearValues.resize(static_cast<std::size_t>(n) + 1);
    linearValues[0] = nonLinearValues[0] = 0.0f;
    for (int k = 1; k <= n; ++k) {
        const MechResult &m = state.MechResults[static_cast<std::size_t>(k - 1)];
        linearValues[static_cast<std::size_t>(k)] =
            m.AgCapacityLinear > 0.0f ? slvS * m.AgCapacityLinear : 0.0f;
        nonLinearValues[static_cast<std::size_t>(k)] =
            m.AgCapacityNonLinear > 0.0f ? slvS * m.AgCapacityNonLinear : 0.0f;
    }
}

float MinOfValues(const std::vector<float> &values)
{
    if (values.size() < 2)
        return 0.0f;
    return *std::min_element(values.begin() + 1, values.end());
}

float MaxOfValues(const std::vector<float> &values)
{
    if (values.size() < 2)
        return 0.0f;
    return *std::max_element(values.begin() + 1, values.end());
}

std::vector<std::array<std::string, 7>> PgaTableRows(const analysis::AnalysisState &state,
                                                     std::int16_t limitState, char separator)
{
    std::vector<std::array<std::string, 7>> rows;
    if (limitState < 0 || limitState > analysis::LsSlcNonLinear)
        return rows;
    const int n = RecordCount(state);
    for (int r = 1; r <= n; ++r) {
        const std::array<float, 6> v =
            TableValues(state.MechResults[static_cast<std::size_t>(r - 1)], limitState);
        std::array<std::string, 7> row;
        row[0] = std::to_string(r);
        for (std::size_t c = 0; c < v.size(); ++c)
            row[c + 1] = model::LocaleDecimal(model::FormatDot(v[c], "0.000"), separator);
        rows.push_back(std::move(row));
    }
    return rows;
}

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
            if (i < 0 || i >= n)
                break;
            const std::array<float, 6> v =
                TableValues(state.MechResults[static_cast<std::size_t>(i)], limitState);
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
    return WriteCsvOrTell(path, PgaCsvText(state, analysisKind, 0, state.MechCount - 1), texts,
                          dialogs);
}

} // namespace results
