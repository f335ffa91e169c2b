/*
 * Checks the rows and the header of the report on one analysed mechanism. The row tests start from
 * a fixture that fills a result record and a design set with known numbers, change what their case
 * needs, and pass both through In to the linear and non-linear row builders. The rows come back in
 * a fixed order, 15 linear and 11 non-linear, so the tests address them by index and compare
 * label, value and description as finished text.
 */
#include "results/MechanismReport.h"

#include <gtest/gtest.h>

namespace
{

struct MechanismReportTest : ::testing::Test {
    texts::UiTexts Ita, Eng;
    analysis::MechResult M;
    seismic::SeismicDesignSet D;
    MechanismReportTest()
    {
        texts::LoadUiTexts(Ita, "ITA", "NTC18");
        texts::LoadUiTexts(Eng, "ENG", "NTC18");
        M.Alpha0 = 0.1234f;
        M.A0Star = 1.2106173f; // m/s²: 0.123 g
        M.AccDemandSlvGround = 1.17672f;
        // The index is the limit state, 1 for SLD and 2 for SLV, while the report lists SLV first:
        // 0.22 appears in row 13 and 0.11 in row 14.
        M.PgaCapacity(1) = 0.11f;
        M.PgaCapacity(2) = 0.22f;
        // The report adds this height to the activation level: 1.5 + 3.0 gives the 4,500 of the
        // first non-linear row.
        M.ControlPointHeight = 1.5f;
        M.ActivationLevel = 3.0f;
        M.Ts = 1.24f;
        M.DuStar = 0.0991f;
        M.DuSlc() = 0.2479f;
        M.TsSlc() = 2.73f;
        // Index 1 of the non-linear capacities is SLC; it feeds the last non-linear row.
        M.NlPgaCapacity(1) = 0.31f;
        D.Sld.Ag = 0.08f;
        D.Slv.S = 1.2f;
    }
    // Builds the inputs anew on each call, so a test changes M or D first and calls this
    // afterwards. The decimal separator is a comma for both languages; kind 0 includes both
    // checks.
    results::MechanismReportInputs In(const texts::UiTexts &t, const char *edition,
                                      std::int16_t kind = 0, bool slc = true)
    {
        return {M, D, t, edition, ',', kind, slc};
    }
};

TEST_F(MechanismReportTest, ValuesInGWithTheUsersSeparator)
{
    const auto lin = results::LinearReportRows(In(Ita, "NTC18"));
    ASSERT_EQ(lin.size(), 15u);
    EXPECT_EQ(lin[0].Label, "alfao");
    EXPECT_EQ(lin[0].Value, "0,123");
    EXPECT_EQ(lin[0].Description, "Moltiplicatore di collasso dei carichi orizzontali");
    EXPECT_EQ(lin[4].Value, "0,123");  // 1.2106 m/s² / 9.806
    EXPECT_EQ(lin[5].Value, "0,080");  // ag SLD as stored, in g
    EXPECT_EQ(lin[10].Value, "1,200"); // S SLV
    EXPECT_EQ(lin[11].Value, "0,120"); // 1.17672 / 9.806
    EXPECT_EQ(lin[13].Label, "PGA (SLV):");
    EXPECT_EQ(lin[13].Value, "0,220");
    EXPECT_EQ(lin[14].Value, "0,110");
    EXPECT_EQ(lin[14].Description, lin[13].Description);

    const auto nl = results::NonLinearReportRows(In(Eng, "NTC18"));
    ASSERT_EQ(nl.size(), 11u);
    EXPECT_EQ(nl[0].Label, "CP Quote [m]:");
    EXPECT_EQ(nl[0].Value, "4,500"); // control point above the mechanism's base
    EXPECT_EQ(nl[2].Label, "du* (SLV)");
    EXPECT_EQ(nl[2].Value, "0,099");
    EXPECT_EQ(nl[7].Label, "du* (SLC)");
    EXPECT_EQ(nl[7].Value, "0,248");
    EXPECT_EQ(nl[10].Value, "0,310");
    EXPECT_EQ(nl[4].Description,
              "Supply of displacement obtained from the elastic acceleration spectrum at TS "
              "amplified ");
}

struct LabelCase {
    const char *Edition;
    // The row numbers count from 1, while the test indexes from 0: row 8 is lin[7].
    const char *Linear[4];    // rows 8, 9, 12, 13
    const char *NonLinear[4]; // rows 2, 5, 7, 10
};

const LabelCase kLabels[] = {
    {"NTC08",
     {"acc. C8A.4.7:", "acc. C8A.4.8:", "acc. C8A.4.9:", "acc. C8A.4.10:"},
     {"Ts:", "Sde ampl (SLV)", "Ts:", "Sde ampl (SLC)"}},
    {"NTC18",
     {" ag*S/q_sld:", "acc. C7.2.8:", " ag*S/q_SLV:", "acc. C7.2.8/q_SLV:"},
     {"Tslv:", "Sez ampl (SLV)", "Tslc:", "Sez ampl (SLC)"}},
    {"EC8",
     {" ag*S/q_sld:", "acc. C7.2.8:", " ag*S/q_SLV:", "acc. C7.2.8/q_SLV:"},
     {"Tslv:", "Sez ampl (SLV)", "Tslc:", "Sez ampl (SLC)"}},
};

TEST_F(MechanismReportTest, LabelsFollowTheCodeEdition)
{
    for (const LabelCase &c : kLabels) {
        const auto lin = results::LinearReportRows(In(Ita, c.Edition));
        const auto nl = results::NonLinearReportRows(In(Ita, c.Edition));
        const std::size_t linRows[4] = {7, 8, 11, 12}, nlRows[4] = {1, 4, 6, 9};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(lin[linRows[k]].Label, c.Linear[k]) << c.Edition;
            EXPECT_EQ(nl[nlRows[k]].Label, c.NonLinear[k]) << c.Edition;
        }
    }
}

// A check the analysis kind leaves out shows its rows with "N.D."; without
// the SLC check (Eurocode 8 without per-state values) its five rows do.
TEST_F(MechanismReportTest, ChecksNotRunShowNoValues)
{
    // Kind 1 leaves out the non-linear check and kind 2 the linear one. The row count stays the
    // same, so indices remain valid whatever was run.
    for (const auto &row : results::NonLinearReportRows(In(Ita, "NTC18", 1)))
        EXPECT_EQ(row.Value, "N.D.") << row.Label;
    for (const auto &row : results::LinearReportRows(In(Ita, "NTC18", 2)))
        EXPECT_EQ(row.Value, "N.D.") << row.Label;
    EXPECT_NE(results::LinearReportRows(In(Ita, "NTC18", 1))[0].Value, "N.D.");

    const auto nl = results::NonLinearReportRows(In(Ita, "EC8", 0, false));
    // Comparing two truth values tests both directions: rows 0 to 5 must hold a value, rows 6 to
    // 10 must not.
    for (std::size_t r = 0; r < 11; ++r)
        EXPECT_EQ(nl[r].Value == "N.D.", r >= 6) << nl[r].Label;
}

// The PGA rows say what their search found: "> " before a capacity beyond
// the search's end, "N.D." where the search has none.
TEST_F(MechanismReportTest, PgaRowsShowBoundsAndMissingValues)
{
    M.PgaOutcomes[analysis::LsSlv] = pga::PgaOutcome::BeyondEnd;
    M.PgaOutcomes[analysis::LsSld] = pga::PgaOutcome::NoValue;
    // A number is stored although the outcome is NoValue: the outcome decides, and 5,001 must not
    // reach row 5.
    M.NlPgaCapacity(0) = 5.0007f;
    M.PgaOutcomes[analysis::LsSlvNonLinear] = pga::PgaOutcome::NoValue;
    M.PgaOutcomes[analysis::LsSlcNonLinear] = pga::PgaOutcome::BeyondEnd;
    for (const texts::UiTexts *t : {&Ita, &Eng}) {
        const auto lin = results::LinearReportRows(In(*t, "NTC18"));
        EXPECT_EQ(lin[13].Value, "> 0,220"); // PGA (SLV)
        EXPECT_EQ(lin[14].Value, "N.D.");    // PGA (SLD)
        const auto nl = results::NonLinearReportRows(In(*t, "NTC18"));
        EXPECT_EQ(nl[5].Label, "PGA NL (SLV):");
        EXPECT_EQ(nl[5].Value, "N.D.");
        EXPECT_EQ(nl[10].Value, "> 0,310");
        EXPECT_EQ(nl[1].Value, "1,240"); // the other rows as they were
    }
}

TEST_F(MechanismReportTest, HeaderColumnsKeepTheirWidthSpaces)
{
    const auto ita = results::MechanismReportHeader(Ita);
    // The padding belongs to the text and differs by language: 9 + 14 = 23 characters here, 9 + 9
    // = 18 in English.
    EXPECT_EQ(ita[0], "Parametro" + std::string(14, ' '));
    EXPECT_EQ(ita[1], "Valore" + std::string(8, ' '));
    EXPECT_EQ(ita[2].substr(0, 12), " Descrizione");
    const auto eng = results::MechanismReportHeader(Eng);
    EXPECT_EQ(eng[0], "Parameter" + std::string(9, ' '));
    EXPECT_EQ(eng[1], "Value" + std::string(5, ' '));
    EXPECT_EQ(eng[2].substr(0, 12), " Description");
}

} // namespace
