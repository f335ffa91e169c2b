/*
 * Checks the PGA and return period results of several mechanisms in the forms the program shows
 * them: arrays for charts, rows for tables, CSV text and the exported file. Most tests start from
 * ThreeMechanisms, whose numbers encode mechanism and limit state, so a value taken from the wrong
 * place is seen at once. Limit states 0 to 3 are the linear SLO, SLD, SLV and SLC; 4 and 5 are the
 * non-linear SLV and SLC. A search outcome beside each capacity tells whether the number was
 * reached, is only a bound, or does not exist; charts and table rows honour it, while the CSV
 * prints the stored numbers.
 */
#include "results/PgaTables.h"

#include "model/TextCodec.h"
#include "model/UserDialogs.h"
#include "texts/UiTexts.h"

#include "support/TestFolder.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace results;
using analysis::AnalysisState;
using analysis::MechResult;

namespace
{

std::vector<std::string> Lines(const std::string &text)
{
    return testsupport::CrLfLines(text);
}

// Mechanism k (1-based) carries, in limit state s, capacity PGA k + s/10,
// capacity TR 100k + s, site PGA 0.25 + s/100, site TR 475 + s, ratios
// k/10 + s/100 and k + s/1000; the non-linear states SLV, SLC take the
// values of s = 4, 5.
AnalysisState ThreeMechanisms()
{
    AnalysisState a;
    for (int k = 1; k <= 3; ++k) {
        MechResult &m = a.AppendMechResult();
        // A capacity above zero is needed here, because MechPgaTable reports 0 for a mechanism
        // without linear capacity.
        m.AgCapacityLinear = 0.3f;
        for (int s = 0; s < 4; ++s) {
            m.PgaCapacity(s) = k + s / 10.0f;
            m.TrCapacity(s) = 100.0f * k + s;
            m.PgaDemand(s) = 0.25f + s / 100.0f;
            m.TrDemand(s) = 475.0f + s;
            m.PgaRatio(s) = k / 10.0f + s / 100.0f;
            m.TrRatio(s) = k + s / 1000.0f;
        }
        // Only capacities and ratios have non-linear entries. The site values are not set again,
        // since states 4 and 5 reuse those of SLV and SLC.
        for (int nl = 0; nl < 2; ++nl) {
            const int s = 4 + nl;
            m.NlPgaCapacity(nl) = k + s / 10.0f;
            m.NlTrCapacity(nl) = 100.0f * k + s;
            m.NlPgaRatio(nl) = k / 10.0f + s / 100.0f;
            m.NlTrRatio(nl) = k + s / 1000.0f;
        }
    }
    return a;
}

} // namespace

TEST(PgaTables, MechPgaTableOfEveryLimitState)
{
    AnalysisState a = ThreeMechanisms();
    // This one field blanks mechanism 2 in all six states, the non-linear ones included, although
    // its other numbers stay stored.
    a.MechResults[1].AgCapacityLinear = 0.0f; // mechanism 2 has no linear capacity
    // Expected values for mechanism 1, from the formulas above: state 4 gives PGA 1 + 4/10 = 1.4
    // and TR 100 + 4 = 104, with the site values 0.27 and 477 of state 2.
    const struct {
        std::int16_t State;
        float Pga1, Tr1, SitePga, SiteTr;
    } cases[] = {{0, 1.0f, 100, 0.25f, 475}, {1, 1.1f, 101, 0.26f, 476},
                 {2, 1.2f, 102, 0.27f, 477}, {3, 1.3f, 103, 0.28f, 478},
                 {4, 1.4f, 104, 0.27f, 477}, {5, 1.5f, 105, 0.28f, 478}};
    for (const auto &c : cases) {
        std::vector<float> pga, tr;
        // Starting at -1, which no case expects, makes an output that was left unset fail.
        float sitePga = -1, siteTr = -1;
        MechPgaTable(a, c.State, pga, tr, sitePga, siteTr);
        // Three mechanisms give four elements: the arrays are indexed by mechanism number from 1,
        // and element 0 is a filler.
        ASSERT_EQ(pga.size(), 4u);
        ASSERT_EQ(tr.size(), 4u);
        EXPECT_FLOAT_EQ(pga[1], c.Pga1) << c.State;
        EXPECT_FLOAT_EQ(tr[1], c.Tr1) << c.State;
        EXPECT_EQ(pga[2], 0.0f) << c.State; // no capacity: 0 in every state
        EXPECT_EQ(tr[2], 0.0f) << c.State;
        // Capacities grow by 1 per mechanism, so the third lies 2 above the first.
        EXPECT_FLOAT_EQ(pga[3], c.Pga1 + 2.0f) << c.State;
        EXPECT_FLOAT_EQ(sitePga, c.SitePga) << c.State;
        EXPECT_FLOAT_EQ(siteTr, c.SiteTr) << c.State;
    }
    // The windows' smallest and largest: zeros included, element 0 not.
    EXPECT_FLOAT_EQ(SmallestPga({0.0f, 0.5f, 0.0f, 0.7f}, {}).Value, 0.0f);
    EXPECT_FLOAT_EQ(LargestPga({9.0f, 0.5f, 0.0f, 0.7f}, {}).Value, 0.7f);
}

TEST(PgaTables, CollectMechPgaScalesBySOfSlv)
{
    AnalysisState a = ThreeMechanisms();
    a.MechResults[0].AgCapacityNonLinear = 0.2f;
    a.MechResults[1].AgCapacityLinear = -0.1f;
    a.MechResults[2].AgCapacityNonLinear = 0.0f;
    // The old content must not survive: both arrays are resized to 4 and refilled.
    std::vector<float> lin{7.0f}, nonLin{7.0f};
    CollectMechPga(a, 1.5f, lin, nonLin);
    ASSERT_EQ(lin.size(), 4u);
    // 0.3 times the factor 1.5 gives 0.45. Capacities of zero or below, such as the -0.1 of
    // mechanism 2, become 0 instead of being scaled.
    EXPECT_FLOAT_EQ(lin[1], 0.45f);
    EXPECT_EQ(lin[2], 0.0f);
    EXPECT_FLOAT_EQ(nonLin[1], 0.3f);
    EXPECT_EQ(nonLin[3], 0.0f);

    // No mechanism: the arrays stay as they were.
    std::vector<float> keep{1.0f, 2.0f};
    // One vector can stand for both outputs here because neither is written.
    CollectMechPga(AnalysisState{}, 1.5f, keep, keep);
    EXPECT_EQ(keep.size(), 2u);
}

TEST(PgaTables, TableRowsUseTheUsersSeparatorAndRepeatTheSiteValues)
{
    const AnalysisState a = ThreeMechanisms();
    const auto slv = PgaTableRows(a, 2, ',');
    ASSERT_EQ(slv.size(), 3u);
    // Columns are mechanism number, capacity PGA and TR, site PGA and TR, then the two ratios. For
    // mechanism 1 in state 2: 1 + 2/10 = 1,200, 100 + 2 = 102,000 and 0.1 + 0.02 = 0,120.
    const std::array<std::string, 7> first = {"1",       "1,200", "102,000", "0,270",
                                              "477,000", "0,120", "1,002"};
    EXPECT_EQ(slv[0], first);
    // The SLV (NL) table repeats the SLV site values, the SLC (NL) the SLC ones.
    const auto slvNl = PgaTableRows(a, 4, '.');
    EXPECT_EQ(slvNl[2][0], "3");
    EXPECT_EQ(slvNl[2][1], "3.400");
    EXPECT_EQ(slvNl[2][3], "0.270");
    EXPECT_EQ(slvNl[2][4], "477.000");
    EXPECT_EQ(PgaTableRows(a, 5, '.')[0][3], "0.280");
    // State 6 lies past the last one, and the answer is no rows instead of an error.
    EXPECT_TRUE(PgaTableRows(a, 6, '.').empty());
}

TEST(PgaTables, CsvDataLineByteForByte)
{
    AnalysisState a = ThreeMechanisms();
    // Index 2 is mechanism 3, and the values below replace its SLD state, so the expected line can
    // be read off directly.
    MechResult &m = a.MechResults[2];
    m.PgaCapacity(1) = 0.1f;
    m.TrCapacity(1) = 475;
    m.PgaDemand(1) = 0.25f;
    m.TrDemand(1) = 475;
    m.PgaRatio(1) = 0.4f;
    m.TrRatio(1) = 1;
    const std::string text = PgaCsvText(a, 0, 0, 2);
    // The CR LF on both sides pins the match to a whole line, so extra characters before or after
    // the fields would fail.
    EXPECT_NE(text.find("\r\n3;0.100;475.000;0.250;475.000;0.400;1.000\r\n"), std::string::npos);
    const auto lines = Lines(text);
    EXPECT_EQ(lines[1], std::string(37, ' '));
    EXPECT_EQ(lines[3], "n° cin.   ;    PGA,c [g]    ;   Tr,c [anni]  ;   PGA,d [g]  ;   "
                        "Tr,d [anni]  ;  a PGA [-]  ;   a Tr [-]  ");
    // Measured after conversion because the degree sign takes two bytes in UTF-8 and one in
    // Windows-1252; the width of 105 counts characters.
    EXPECT_EQ(model::Utf8ToCp1252(lines[3]).size(), 105u);
}

TEST(PgaTables, CsvBlocksFollowTheAnalysisKind)
{
    const AnalysisState a = ThreeMechanisms();
    const std::string blank(37, ' ');
    const std::string header = Lines(PgaCsvText(a, 0, 0, 2))[3];
    // Describes one expected block. Without data the title and header remain and only the three
    // rows go; each row is given just by its number and semicolon, because lines are compared by
    // their beginning.
    auto block = [&](const char *title, bool data, bool closing) {
        std::vector<std::string> b = {title, header};
        if (data)
            for (int k = 1; k <= 3; ++k)
                b.push_back(std::to_string(k) + ";");
        if (closing)
            b.push_back(blank);
        return b;
    };
    // The totals follow from the blocks: kind 0 has 2 + 4 * 6 + 5 + 1 = 32 lines, kind 1 has 27
    // without the non-linear block, and kind 2 has 20 because its four linear blocks lose their
    // rows.
    for (std::int16_t kind : {0, 1, 2}) {
        const bool linear = kind != 2, nonLinear = kind != 1;
        std::vector<std::string> expected = {"Risultati Analisi Cinematica Lineare", blank};
        for (const char *t : {"Report Analisi PGA e Tr SLO", "Report Analisi PGA e Tr SLD",
                              "Report Analisi PGA e Tr SLV", "Report Analisi PGA e Tr SLC"})
            for (const std::string &l : block(t, linear, true))
                expected.push_back(l);
        if (nonLinear)
            for (const std::string &l : block("Report Analisi PGA e Tr SLV(NL)", true, false))
                expected.push_back(l);
        // This blank ends the table for every kind. The non-linear block has no closing blank of
        // its own, so with kind 1 two blanks stand at the end.
        expected.push_back(blank);

        const auto lines = Lines(PgaCsvText(a, kind, 0, 2));
        // A differing length must stop the test here, since the loop below indexes expected by the
        // line count of the output.
        ASSERT_EQ(lines.size(), expected.size()) << "kind " << kind;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i])
                << "kind " << kind << " line " << i;
    }
    // The non-linear block lists the SLV non-linear values.
    EXPECT_NE(PgaCsvText(a, 2, 0, 2).find("\r\n2;2.400;204.000;0.270;477.000;0.240;2.004\r\n"),
              std::string::npos);
}

TEST(PgaTables, ExportWritesWindows1252AndTellsAFailure)
{
    const AnalysisState a = ThreeMechanisms();
    texts::UiTexts t;
    texts::LoadUiTexts(t, "ENG", "NTC18");
    const testsupport::TestFolder dir("veltora-pga-csv-");
    const std::string path = (dir / "pga.csv").string();

    model::ScriptedDialogs d;
    // Each export call uses up one answer in this order: a cancel, the bare pattern, a usable
    // path, and a path in a folder that does not exist.
    d.FileAnswers = {"", "*.csv", path, (dir / "missing" / "pga.csv").string()};
    EXPECT_FALSE(ExportPgaCsv(a, 0, t, d));
    EXPECT_FALSE(ExportPgaCsv(a, 0, t, d));
    // Neither a cancel nor the unedited pattern is a failure, so nothing is reported to the user.
    EXPECT_TRUE(d.Messages.empty());
    ASSERT_TRUE(ExportPgaCsv(a, 0, t, d));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, model::Utf8ToCp1252(PgaCsvText(a, 0, 0, 2)));
    EXPECT_NE(bytes.find("n\xB0 cin."), std::string::npos); // the degree sign is one byte

    EXPECT_FALSE(ExportPgaCsv(a, 0, t, d));
    // Exactly one message in all: the successful export stayed silent too.
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_NE(d.Messages[0].Text.find("The file can not be saved"), std::string::npos);
    EXPECT_NE(d.Messages[0].Text.find("missing"), std::string::npos);
    EXPECT_NE(d.Messages[0].Text.find("cannot create"), std::string::npos);
}

// A capacity beyond its search's end shows as "> value" in its row, with its
// return period and both ratios; a search without a value as "N.D.". The
// site's columns stay values, and the CSV keeps every number as it is.
TEST(PgaTables, RowsShowBoundsAndMissingValuesTheCsvTheNumbers)
{
    AnalysisState a = ThreeMechanisms();
    a.MechResults[0].PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::BeyondEnd;
    a.MechResults[1].PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::NoValue;
    const auto slv = PgaTableRows(a, analysis::LsSlv, ',');
    // The bound sign goes on the four columns derived from the capacity; the site values in the
    // fourth and fifth do not depend on the search.
    const std::array<std::string, 7> bound = {"1",       "> 1,200", "> 102,000", "0,270",
                                              "477,000", "> 0,120", "> 1,002"};
    EXPECT_EQ(slv[0], bound);
    // Mechanism 2 still stores 2.2 and 202, but its outcome hides them.
    const std::array<std::string, 7> none = {"2",       "N.D.", "N.D.", "0,270",
                                             "477,000", "N.D.", "N.D."};
    EXPECT_EQ(slv[1], none);
    EXPECT_EQ(slv[2][1], "3,200");
    // Other tables are not touched by the SLV outcomes.
    EXPECT_EQ(PgaTableRows(a, analysis::LsSld, ',')[0][1], "1,100");

    const std::string csv = PgaCsvText(a, 0, 0, 2);
    // Equal to the text of a fresh, unmarked set: outcomes have no influence on the CSV.
    EXPECT_EQ(csv, PgaCsvText(ThreeMechanisms(), 0, 0, 2));
    EXPECT_NE(csv.find("\r\n1;1.200;102.000;0.270;477.000;0.120;1.002\r\n"), std::string::npos)
        << csv;
}

// The charts' arrays: no bar where there is no value; the outcomes beside
// the values, a mechanism without capacity a value of 0 as before.
TEST(PgaTables, ChartArraysCarryTheOutcomes)
{
    AnalysisState a = ThreeMechanisms();
    a.MechResults[0].PgaOutcomes[analysis::LsSlc] = pga::PgaOutcome::BeyondEnd;
    a.MechResults[1].PgaOutcomes[analysis::LsSlc] = pga::PgaOutcome::NoValue;
    a.MechResults[2].AgCapacityLinear = 0.0f; // without capacity
    // The missing capacity takes precedence over this outcome: element 3 comes out as a 0 that
    // counts as Reached, not as a bound.
    a.MechResults[2].PgaOutcomes[analysis::LsSlc] = pga::PgaOutcome::BeyondEnd;
    std::vector<float> pga, tr;
    std::vector<pga::PgaOutcome> outcomes;
    float sitePga = 0, siteTr = 0;
    MechPgaTable(a, analysis::LsSlc, pga, tr, sitePga, siteTr, &outcomes);
    // The outcomes run parallel to the values, with the same filler at element 0.
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_FLOAT_EQ(pga[1], 1.3f);
    EXPECT_EQ(outcomes[1], pga::PgaOutcome::BeyondEnd);
    EXPECT_EQ(pga[2], 0.0f);
    EXPECT_EQ(tr[2], 0.0f);
    EXPECT_EQ(outcomes[2], pga::PgaOutcome::NoValue);
    EXPECT_EQ(pga[3], 0.0f);
    EXPECT_EQ(outcomes[3], pga::PgaOutcome::Reached);

    a.MechResults[0].AgCapacityNonLinear = 0.2f;
    // The capacity 0.2 would give 0.3 after scaling, but NoValue turns the bar into 0.
    a.MechResults[0].PgaOutcomes[analysis::LsSlvNonLinear] = pga::PgaOutcome::NoValue;
    a.MechResults[1].AgCapacityNonLinear = 0.3f;
    a.MechResults[1].PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::BeyondEnd;
    std::vector<float> lin, nonLin;
    std::vector<pga::PgaOutcome> linOutcomes, nonLinOutcomes;
    CollectMechPga(a, 1.5f, lin, nonLin, &linOutcomes, &nonLinOutcomes);
    EXPECT_EQ(nonLin[1], 0.0f);
    EXPECT_EQ(nonLinOutcomes[1], pga::PgaOutcome::NoValue);
    EXPECT_FLOAT_EQ(lin[2], 0.45f);
    EXPECT_EQ(linOutcomes[2], pga::PgaOutcome::BeyondEnd);
    // The same 0.45 as the linear value, yet Reached: the linear array takes its outcomes from SLV
    // and the non-linear one from its own state.
    EXPECT_FLOAT_EQ(nonLin[2], 0.45f);
    EXPECT_EQ(nonLinOutcomes[2], pga::PgaOutcome::Reached);
}

// The smallest and largest PGA of the windows: elements without a value take
// no part; the smallest is a bound when every element at it is one, the
// largest when any is.
TEST(PgaTables, SmallestAndLargestPgaWithBoundsAndMissingValues)
{
    using O = pga::PgaOutcome;
    struct Case {
        const char *Name;
        std::vector<float> Values;
        // An empty list means that every value counts as Reached.
        std::vector<O> Outcomes;
        PgaValue Smallest, Largest;
    };
    // A bound says the true capacity lies above the number. With 0.3 reached and 0.3 as a bound,
    // the smallest is therefore exactly 0.3, while the largest may be higher and stays a bound.
    // The leading 9 is the filler and must not turn up as the largest.
    const Case cases[] = {
        {"values", {9, 0.3f, 0.1f, 0.2f}, {}, {0.1f, O::Reached}, {0.3f, O::Reached}},
        {"largest a bound",
         {9, 0.3f, 0.1f, 0.2f},
         {O::Reached, O::BeyondEnd, O::Reached, O::Reached},
         {0.1f, O::Reached},
         {0.3f, O::BeyondEnd}},
        {"a tie with a bound at the largest",
         {9, 0.3f, 0.3f},
         {O::Reached, O::Reached, O::BeyondEnd},
         {0.3f, O::Reached},
         {0.3f, O::BeyondEnd}},
        {"every smallest a bound",
         {9, 0.4f, 0.4f},
         {O::NoValue, O::BeyondEnd, O::BeyondEnd},
         {0.4f, O::BeyondEnd},
         {0.4f, O::BeyondEnd}},
        {"no value takes no part",
         {9, 5.0007f, 0.2f, 0.0f},
         {O::Reached, O::NoValue, O::Reached, O::Reached},
         {0.0f, O::Reached},
         {0.2f, O::Reached}},
        {"none with a value",
         {9, 5.0f},
         {O::Reached, O::NoValue},
         {0, O::NoValue},
         {0, O::NoValue}},
        {"no mechanism", {}, {}, {0, O::NoValue}, {0, O::NoValue}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const PgaValue low = SmallestPga(c.Values, c.Outcomes);
        const PgaValue high = LargestPga(c.Values, c.Outcomes);
        EXPECT_FLOAT_EQ(low.Value, c.Smallest.Value);
        EXPECT_EQ(low.Outcome, c.Smallest.Outcome);
        EXPECT_FLOAT_EQ(high.Value, c.Largest.Value);
        EXPECT_EQ(high.Outcome, c.Largest.Outcome);
    }
    // The pattern sets the number of decimals and the last argument the separator: 0.42974 becomes
    // 0,4297 with four decimals and 0.430 with three.
    EXPECT_EQ(PgaValueText(0.42974f, O::BeyondEnd, "0.0000", ','), "> 0,4297");
    EXPECT_EQ(PgaValueText(2475.4f, O::BeyondEnd, "0", '.'), "> 2475");
    EXPECT_EQ(PgaValueText(0.42974f, O::Reached, "0.000", '.'), "0.430");
    EXPECT_EQ(PgaValueText(0.42974f, O::NoValue, "0.000", '.'), "N.D.");
}
