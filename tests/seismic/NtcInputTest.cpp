/*
 * Checks the rules behind the NTC input window: code tables, automatic period, wall top height,
 * refusals and the final confirmation. The first tests call free functions with literal values or
 * small blocks. The Ntc2008Confirm tests fill the working block NtcInputWork, confirm it, and look
 * for the results in Design, NtcInput and the two active flags. The two site records hold
 * different ag values there, so a wrong source shows up as a wrong number.
 */
#include "seismic/NtcInput.h"

#include "model/ModelState.h"

#include <gtest/gtest.h>

using namespace seismic;

namespace
{

TEST(NtcInput, CodeValuesOfTheWindow)
{
    const double cu[4] = {0.7, 1.0, 1.5, 2.0};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(UseCoefficientOf(k), cu[k]);
    const float te[5] = {4.5f, 5.0f, 6.0f, 6.0f, 6.0f};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(NtcSoilTE(k), te[k]);
    // T1 = 0.05 x 10^0.75 = 0.2812 s; gamma of 3 storeys 9/7.
    EXPECT_NEAR(AutoPeriod(0.05f, 10.0f), 0.28117f, 1e-5f);
    EXPECT_NEAR(AutoGamma(3.0f), 9.0f / 7.0f, 1e-6f);
    // The sign of the storey count has no effect: 3 x 3 / (2 x 3 + 1) = 9/7 for both.
    EXPECT_NEAR(AutoGamma(-3.0f), 9.0f / 7.0f, 1e-6f);
    // Both values lie on 5 + 25 x (q - 1): q 1.5 gives 5 + 12.5 = 17.5, q 1 gives 5.
    EXPECT_FLOAT_EQ(DampingOfQ(1.5f), 17.5f);
    EXPECT_FLOAT_EQ(DampingOfQ(1.0f), 5.0f);
}

// An automatic T1 is kept as the period box shows it (three decimals, at
// least 0.001 s) and follows H; a typed T1 stays.
TEST(NtcInput, AutomaticPeriodFollowsTheHeight)
{
    struct Case {
        std::int16_t Auto;
        float Height, Before, After;
    };
    const Case cases[] = {
        {1, 7.0f, 0.4f, 0.215f},   // 0.05 x 7^0.75 = 0.21517
        {1, 9.5f, 0.215f, 0.271f}, // 0.05 x 9.5^0.75 = 0.27056
        {1, 10.0f, 0.0f, 0.281f},  // 0.28117
        {1, 1e-4f, 0.3f, 0.001f},  // 0.00005: never below 0.001 s
        {0, 9.5f, 0.215f, 0.215f}, // typed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("H " + std::to_string(c.Height) + " auto " + std::to_string(c.Auto));
        NtcSeismicBlock b;
        b.T1Auto = c.Auto;
        b.BuildingHeight = c.Height;
        // In the automatic rows Before differs from After, so a call that left T1 alone would
        // fail. The typed row repeats the height and period of the second row, so only the flag
        // separates 0.215 from 0.271.
        b.T1 = c.Before;
        EXPECT_EQ(FollowHeight(b, 0.05f), c.Auto == 1);
        EXPECT_FLOAT_EQ(b.T1, c.After);
    }
}

TEST(NtcInput, TopOfTheWall)
{
    model::WallModel wall;
    EXPECT_EQ(WallTopHeight(wall), 1.0f); // no storey
    wall.PanelCount = 2;
    // One panel more than PanelCount: the top storey is index PanelCount - 1 = 1, not the last
    // element of the vector.
    wall.StoreyPanels.resize(3);
    wall.StoreyPanels[1].BaseZ = 3.2f;
    wall.StoreyPanels[1].Height = 3.0f;
    EXPECT_FLOAT_EQ(WallTopHeight(wall), 6.2f);
}

TEST(NtcInput, ConfirmationChecks)
{
    struct Case {
        float T1;
        std::int16_t T1Auto;
        std::int32_t Zone;
        NtcRefusal Expected;
    };
    // The period is checked before the zone, so T1 0 with zone -2 reports PeriodZero. An automatic
    // T1 may be 0. Zone counts from 0, and both negative values are refused.
    const Case cases[] = {
        {0.0f, 0, 0, NtcRefusal::PeriodZero}, {0.0f, 0, -2, NtcRefusal::PeriodZero},
        {0.0f, 1, 0, NtcRefusal::None},       {0.3f, 0, -2, NtcRefusal::NoZone},
        {0.3f, 0, -1, NtcRefusal::NoZone},    {0.3f, 0, 0, NtcRefusal::None},
        {0.3f, 0, 3, NtcRefusal::None},
    };
    for (const Case &c : cases) {
        NtcSeismicBlock w;
        w.T1 = c.T1;
        w.T1Auto = c.T1Auto;
        EXPECT_EQ(CheckNtcConfirm(w, c.Zone), c.Expected) << c.T1 << " " << c.Zone;
    }
    EXPECT_EQ(NtcRefusalMessage(NtcRefusal::NoZone), "Zona Sismica non definita correttamente");
}

// The NTC 2008 window fills the design set from the old file's site record
// (SLV row 2, SLD row 1) and from the block; SLC and xi SLV stay.
struct Ntc2008Confirm : ::testing::Test {
    SeismicState s;
    void SetUp() override
    {
        NtcSeismicBlock &w = s.NtcInputWork;
        for (int ls = 0; ls < 4; ++ls) {
            w.Legacy.SetPVR(ls, 80.0 - 20 * ls);
            w.Legacy.SetTR(ls, 30.0 * (ls + 1));
            w.Legacy.SetTcStar(ls, 0.25 + 0.01 * ls);
            w.Legacy.SetAg(ls, 0.05 * (ls + 1));
            w.Legacy.SetF0(ls, 2.4 + 0.05 * ls);
            w.Legacy.SetTD(ls, 1.8 + 0.1 * ls);
            // Lies outside the legacy rows' 0.05 to 0.20, so the ag found in Design tells which
            // record was read.
            w.Hazard.SetAg(ls, 0.5);
        }
        w.SlvSet = {0, 0, 0, 0, 0, 0.16f, 0.48f, 0, 1.3f};
        w.SldSet = {0, 0, 0, 0, 0, 0.12f, 0.36f, 0, 1.4f};
        w.TE = 5.0f;
        w.TF = 10.0f;
        w.T1 = 0.25f;
        w.QSlv = 2.0f;
        w.QSld = 1.5f;
        w.XiSld = 17.5f;
        w.Gamma = 0.0f;
        s.Design.Slc.Ag = 0.77f;
        s.Design.XiSlv = 9.0f;
        s.Ec8Active = -1;
    }
};

TEST_F(Ntc2008Confirm, FillsTheDesignSetFromTheLegacyRows)
{
    // Row 2 gives PVR 80 - 20 x 2 = 40, TR 30 x 3 = 90 and ag 0.05 x 3 = 0.15; TB, TC and S come
    // from SlvSet.
    ConfirmNtc2008Input(s, 1.29f, false);
    const SeismicDesignSet &d = s.Design;
    EXPECT_FLOAT_EQ(d.Slv.PVR, 40.0f);
    EXPECT_FLOAT_EQ(d.Slv.TR, 90.0f);
    EXPECT_FLOAT_EQ(d.Slv.TcStar, 0.27f);
    EXPECT_FLOAT_EQ(d.Slv.Ag, 0.15f);
    EXPECT_FLOAT_EQ(d.Slv.F0, 2.5f);
    EXPECT_FLOAT_EQ(d.Slv.TD, 2.0f);
    EXPECT_FLOAT_EQ(d.Slv.TB, 0.16f);
    EXPECT_FLOAT_EQ(d.Slv.TC, 0.48f);
    EXPECT_FLOAT_EQ(d.Slv.S, 1.3f);
    EXPECT_FLOAT_EQ(d.Sld.Ag, 0.10f);
    EXPECT_FLOAT_EQ(d.Sld.TR, 60.0f);
    EXPECT_FLOAT_EQ(d.Sld.S, 1.4f);
    EXPECT_FLOAT_EQ(d.TE, 5.0f);
    EXPECT_FLOAT_EQ(d.TF, 10.0f);
    EXPECT_FLOAT_EQ(d.T1, 0.25f);
    EXPECT_FLOAT_EQ(d.QSlv, 2.0f);
    EXPECT_FLOAT_EQ(d.QSld, 1.5f);
    EXPECT_FLOAT_EQ(d.XiSld, 17.5f);
    // Gamma 0 in the block takes the one shown, in the block and the set.
    EXPECT_FLOAT_EQ(d.Gamma, 1.29f);
    EXPECT_FLOAT_EQ(s.NtcInput.Gamma, 1.29f);
    EXPECT_FLOAT_EQ(d.Slc.Ag, 0.77f);
    EXPECT_FLOAT_EQ(d.XiSlv, 9.0f);
    EXPECT_EQ(s.NtcActive, -1);
    EXPECT_EQ(s.Ec8Active, 0);
}

TEST_F(Ntc2008Confirm, ASiteChosenInTheWindowGivesItsOwnRows)
{
    // The last argument switches ag to Hazard, while S still comes from SlvSet.
    ConfirmNtc2008Input(s, 1.29f, true);
    EXPECT_FLOAT_EQ(s.Design.Slv.Ag, 0.5f);
    EXPECT_FLOAT_EQ(s.Design.Sld.Ag, 0.5f);
    EXPECT_FLOAT_EQ(s.Design.Slv.S, 1.3f);
}

} // namespace
