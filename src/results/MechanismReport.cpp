/*
 * Builds the label, value and description rows that show one mechanism's linear and non-linear
 * checks. Both row functions work in two passes: they first add every row with "N.D." as its
 * value, then overwrite the values of the checks that the analysis kind covers. The passes are
 * tied together only by row position, so adding, removing or moving a row means renumbering the
 * Fill and FillPga calls after it. The table keeps the same number of rows whatever was analysed.
 */
#include "results/MechanismReport.h"

#include "model/Format.h"
#include "results/PgaTables.h"

namespace results
{

namespace
{

constexpr const char *NoValue = "N.D.";

struct RowText {
    std::string Label;
    std::size_t Description; // ResultTexts entry
};

// Collects the rows of one table. The order of the Add calls sets the 1-based numbers that Fill
// and FillPga use, so the rows must be added before they are filled. It keeps a reference to the
// inputs, which must outlive it.
class Rows
{
  public:
    Rows(const MechanismReportInputs &in) : m_in(in) {}
    void Add(const std::string &label, std::size_t description)
    {
        // A description index beyond the text table gives an empty description instead of a read
        // past its end.
        const auto &t = m_in.Texts.ResultTexts;
        m_rows.push_back({label, NoValue, description < t.size() ? t[description] : ""});
    }
    // Values of the rows first..first + values.size() - 1 (1-based).
    void Fill(std::size_t first, std::initializer_list<double> values)
    {
        // Fill(7, {four values}) writes elements 6 to 9, which are rows 7 to 10. There is no range
        // check, so those rows must already exist.
        std::size_t r = first - 1;
        for (double v : values)
            m_rows[r++].Value =
                model::LocaleDecimal(model::FormatDot(v, "0.000"), m_in.DecimalSeparator);
    }
    // The value of row `row` (1-based) from a PGA search, as its outcome
    // says (PgaValueText).
    void FillPga(std::size_t row, float value, pga::PgaOutcome outcome)
    {
        m_rows[row - 1].Value = PgaValueText(value, outcome, "0.000", m_in.DecimalSeparator);
    }
    // Moves the rows out, so it has to be the last call on the object.
    std::vector<MechanismReportRow> Take() { return std::move(m_rows); }

  private:
    const MechanismReportInputs &m_in;
    std::vector<MechanismReportRow> m_rows;
};

// The factor from a search's capacity to the site PGA S·ag shown: S of the
// SLV set for the Eurocode 8 searches, which find ag (the SLV ones only;
// the others have no value there).
float PgaFactor(const MechanismReportInputs &in)
{
    return in.Ec8InForce ? in.Design.Slv.S : 1.0f;
}

// m/s² to g.
double InG(float v)
{
    // A stored 4.903 m/s² gives 0.5 g.
    return static_cast<double>(v) / 9.806;
}

} // namespace

std::array<std::string, 3> MechanismReportHeader(const texts::UiTexts &texts)
{
    std::array<std::string, 3> columns;
    const std::string &format = texts.ProgressTexts[5];
    std::size_t at = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        // The first two titles end at a "|", and the third takes all the rest. With "A |B |C" the
        // cuts give "A ", "B " and "C", trailing spaces kept. If a bar is lacking, the current
        // column takes the remainder and the later ones stay empty.
        const std::size_t bar = c < 2 ? format.find('|', at) : std::string::npos;
        columns[c] = format.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (bar == std::string::npos)
            break;
        at = bar + 1;
    }
    return columns;
}

std::vector<MechanismReportRow> LinearReportRows(const MechanismReportInputs &in)
{
    const bool ntc08 = in.CodeEdition == "NTC08";
    auto pick = [ntc08](const char *a, const char *b) { return std::string(ntc08 ? a : b); };
    Rows rows(in);
    rows.Add("alfao", 7);
    rows.Add("M*", 8);
    rows.Add("e*", 9);
    rows.Add("Psiz", 10);
    rows.Add("ao*", 11);
    rows.Add("ag SLD", 38);
    rows.Add("S SLD", 39);
    rows.Add(pick("acc. C8A.4.7:", " ag*S/q_sld:"), 41);
    rows.Add(pick("acc. C8A.4.8:", "acc. C7.2.8:"), 42);
    rows.Add("ag SLV", 40);
    rows.Add("S SLV", 39);
    rows.Add(pick("acc. C8A.4.9:", " ag*S/q_SLV:"), 43);
    rows.Add(pick("acc. C8A.4.10:", "acc. C7.2.8/q_SLV:"), 44);
    rows.Add("PGA (SLV):", 37);
    rows.Add("PGA (SLD):", 37);
    // For a non-linear-only analysis (kind 2) nothing is filled and all 15 rows keep "N.D.".
    if (in.AnalysisKind == 0 || in.AnalysisKind == 1) {
        const analysis::MechResult &m = in.Mechanism;
        const seismic::SeismicDesignSet &d = in.Design;
        // Thirteen values for rows 1 to 13, in the order of the labels above. Only the mechanism's
        // accelerations pass through InG; ag and S of the design set are shown as stored.
        rows.Fill(1, {m.Alpha0, m.MStar, m.EStar, m.PsiZ, InG(m.A0Star), d.Sld.Ag, d.Sld.S,
                      InG(m.AccDemandSldGround), InG(m.AccDemandSldHeight), d.Slv.Ag, d.Slv.S,
                      InG(m.AccDemandSlvGround), InG(m.AccDemandSlvHeight)});
        rows.FillPga(14, PgaFactor(in) * m.PgaCapacity(analysis::LsSlv),
                     m.Outcome(analysis::LsSlv));
        rows.FillPga(15, m.PgaCapacity(analysis::LsSld), m.Outcome(analysis::LsSld));
    }
    return rows.Take();
}

std::vector<MechanismReportRow> NonLinearReportRows(const MechanismReportInputs &in)
{
    const bool ntc08 = in.CodeEdition == "NTC08";
    auto pick = [ntc08](const char *a, const char *b) { return std::string(ntc08 ? a : b); };
    Rows rows(in);
    // This label is itself a text table entry, read without the range check that Add makes for
    // descriptions, so the table must hold more than 13 entries.
    rows.Add(in.Texts.ResultTexts[13], 45);
    rows.Add(pick("Ts:", "Tslv:"), 46);
    rows.Add("du* (SLV)", 47);
    rows.Add("SDe (SLV)", 48);
    rows.Add(pick("Sde ampl (SLV)", "Sez ampl (SLV)"), 49);
    rows.Add("PGA NL (SLV):", 37);
    rows.Add(pick("Ts:", "Tslc:"), 46);
    rows.Add("du* (SLC)", 47);
    rows.Add("SDe (SLC)", 48);
    rows.Add(pick("Sde ampl (SLC)", "Sez ampl (SLC)"), 49);
    rows.Add("PGA NL (SLC):", 37);
    if (in.AnalysisKind == 0 || in.AnalysisKind == 2) {
        const analysis::MechResult &m = in.Mechanism;
        rows.Fill(1, {static_cast<double>(m.ControlPointHeight + m.ActivationLevel), m.Ts, m.DuStar,
                      m.DispDemandSlvGround, m.DispDemandSlvHeight});
        // The non-linear capacities have their own index, 0 for SLV and 1 for SLC, while the
        // outcomes are looked up by limit state.
        rows.FillPga(6, PgaFactor(in) * m.NlPgaCapacity(0), m.Outcome(analysis::LsSlvNonLinear));
        // Without an SLC check, rows 7 to 11 keep the "N.D." set by Add.
        if (in.SlcApplies) {
            rows.Fill(7, {m.TsSlc(), m.DuSlc(), m.DispDemandSlcGround, m.DispDemandSlcHeight});
            rows.FillPga(11, m.NlPgaCapacity(1), m.Outcome(analysis::LsSlcNonLinear));
        }
    }
    return rows.Take();
}

} // namespace results
