#include "seismic/Ec8Input.h"

#include "seismic/SeismicDefaults.h"

#include <gtest/gtest.h>

using namespace seismic;

namespace
{

// An EC8 block as the input window leaves it: zone z, class c, ground type
// g, spectrum type 1, F0 2.5, nu 0.5, T1 0.3 s.
SeismicState StateWith(int zone, int importance, int ground, int type = 1)
{
    SeismicState s;
    Ec8SeismicBlock &w = s.Ec8InputWork;
    w.F0 = 2.5f;
    w.FactorV = 0.5f;
    w.T1 = 0.3f;
    w.QSlv = 2.0f;
    w.Gamma = 1.2f;
    w.SpectrumType = static_cast<std::int16_t>(type);
    SetZonSis(w, zone);
    SetClas(w, importance);
    w.SoilCategory = static_cast<std::int16_t>(ground + 1);
    CalcParEC(w);
    return s;
}

// EN 1998-1 Tables 3.2 and 3.3 with TE, TF of Annex A.
TEST(Ec8Input, SpectrumConstantsOfEveryGroundType)
{
    struct Case {
        int Type, Ground;
        float S, TB, TC, TD, TE;
    };
    const Case cases[] = {
        {1, 0, 1.0f, 0.15f, 0.4f, 2.0f, 4.5f},  {1, 1, 1.2f, 0.15f, 0.5f, 2.0f, 5.0f},
        {1, 3, 1.35f, 0.20f, 0.8f, 2.0f, 6.0f}, {1, 4, 1.4f, 0.15f, 0.5f, 2.0f, 6.0f},
        {2, 2, 1.5f, 0.10f, 0.25f, 1.2f, 6.0f}, {2, 3, 1.8f, 0.10f, 0.30f, 1.2f, 6.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " ground " << c.Ground);
        const Ec8SeismicBlock w = StateWith(0, 1, c.Ground, c.Type).Ec8InputWork;
        EXPECT_FLOAT_EQ(w.S, c.S);
        EXPECT_FLOAT_EQ(w.TB, c.TB);
        EXPECT_FLOAT_EQ(w.TC, c.TC);
        EXPECT_FLOAT_EQ(w.TD, c.TD);
        EXPECT_FLOAT_EQ(w.TE, c.TE);
        EXPECT_FLOAT_EQ(w.TF, 10.0f);
    }
    // A ground type out of 1..5 changes nothing.
    Ec8SeismicBlock w = StateWith(0, 1, 2).Ec8InputWork;
    w.SoilCategory = 6;
    w.SpectrumType = 2;
    CalcParEC(w);
    EXPECT_FLOAT_EQ(w.S, 1.15f);
}

TEST(Ec8Input, ZonesAndClasses)
{
    const float agR[4] = {0.35f, 0.25f, 0.15f, 0.05f};
    const float gammaI[4] = {0.8f, 1.0f, 1.2f, 1.4f};
    for (int k = 0; k < 4; ++k) {
        Ec8SeismicBlock w;
        SetZonSis(w, k);
        SetClas(w, k);
        EXPECT_EQ(w.Zone, k + 1);
        EXPECT_FLOAT_EQ(w.AgR, agR[k]);
        EXPECT_EQ(w.ImportanceClass, k + 1);
        EXPECT_FLOAT_EQ(w.ImportanceFactor, gammaI[k]);
    }
}

// Zone 3 (agR 0.15 g), class III (1.2), nu 0.5: ag = 0.18 g, ag nu = 0.09 g;
// per state SLO and SLD 0.09 g, SLV 0.18 g, SLC 1.26 x 0.18 = 0.2268 g.
TEST(Ec8Input, LimitStateTableOfZoneThreeClassThree)
{
    SeismicState s = StateWith(2, 2, 1);
    ASSERT_TRUE(ConfirmEc8Input(s));
    const Ec8SeismicBlock &in = s.Ec8Input;
    EXPECT_FLOAT_EQ(in.Ag, 0.18f);
    EXPECT_FLOAT_EQ(in.AgCopy, 0.18f);
    EXPECT_FLOAT_EQ(in.AgNu, 0.09f);
    EXPECT_FLOAT_EQ(in.StateAg[0], 0.09f);
    EXPECT_FLOAT_EQ(in.StateAg[1], 0.09f);
    EXPECT_FLOAT_EQ(in.StateAg[2], 0.18f);
    EXPECT_FLOAT_EQ(in.StateAg[3], 0.2268f);
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_FLOAT_EQ(in.StateS[ls], 1.2f);
        EXPECT_FLOAT_EQ(in.StateTC[ls], 0.5f);
    }
    EXPECT_EQ(s.Ec8Active, -1);
    EXPECT_EQ(s.NtcActive, 0);
    // The design set: SLV and SLD from the table, no SLC ag without the
    // frozen table, the building values of the block.
    EXPECT_FLOAT_EQ(s.Design.Slv.Ag, 0.18f);
    EXPECT_FLOAT_EQ(s.Design.Sld.Ag, 0.09f);
    EXPECT_FLOAT_EQ(s.Design.Slv.S, 1.2f);
    EXPECT_FLOAT_EQ(s.Design.Slc.Ag, 0.0f);
    EXPECT_FLOAT_EQ(s.Design.T1, 0.3f);
    EXPECT_FLOAT_EQ(s.Design.QSlv, 2.0f);
    EXPECT_FLOAT_EQ(s.Design.TE, 5.0f);
}

TEST(Ec8Input, FrozenTableKeepsItsValuesAndGivesTheSlcAg)
{
    SeismicState s = StateWith(2, 2, 1);
    Ec8SeismicBlock &w = s.Ec8InputWork;
    Ec8StateAccelerations(w);
    w.StateAg[3] = 0.3f;
    w.StateTC[2] = 0.7f;
    w.LimitStateSpectra = 1;
    SetZonSis(w, 0); // another zone after the table was saved
    ASSERT_TRUE(ConfirmEc8Input(s));
    EXPECT_FLOAT_EQ(s.Design.Slc.Ag, 0.3f);
    EXPECT_FLOAT_EQ(s.Design.Slv.TC, 0.7f);
    EXPECT_FLOAT_EQ(s.Design.Slv.Ag, 0.18f);
}

TEST(Ec8Input, PeriodZeroWithoutAutoIsRefused)
{
    SeismicState s = StateWith(2, 2, 1);
    s.Ec8InputWork.T1 = 0.0f;
    EXPECT_FALSE(ConfirmEc8Input(s));
    EXPECT_EQ(s.Ec8Active, 0);
    EXPECT_FLOAT_EQ(s.Ec8Input.Ag, 0.0f);
    s.Ec8InputWork.T1Auto = 1;
    EXPECT_TRUE(ConfirmEc8Input(s));
}

} // namespace
