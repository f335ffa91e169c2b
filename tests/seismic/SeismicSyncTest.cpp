/*
 * Checks how site and code parameters travel between the input blocks and Design. CopyHazardParams
 * refreshes the shown sets inside the working NTC block, while CopyNtcParams and CopyEc8Params
 * fill Design from the confirmed blocks, and SyncSeismicParams picks one of these two.
 * RefreshNtcInputSets rebuilds the confirmed NTC sets and takes the damping back from Design. The
 * helpers give each row its own ag, so a result shows which row and block it came from.
 */
#include "seismic/SeismicSync.h"

#include <gtest/gtest.h>

using namespace seismic;

namespace
{

// A site record whose row k holds values that name the row.
hazard::SiteHazardRecord Site()
{
    hazard::SiteHazardRecord h;
    for (int ls = 0; ls < 4; ++ls) {
        h.SetPVR(ls, 80.0 - ls);
        h.SetTR(ls, 30.0 + 100 * ls);
        h.SetTcStar(ls, 0.25 + 0.01 * ls);
        h.SetAg(ls, 0.05 * (ls + 1));
        h.SetF0(ls, 2.4 + 0.01 * ls);
        h.SetTB(ls, 0.1 + 0.01 * ls);
        h.SetTC(ls, 0.3 + 0.01 * ls);
        h.SetTD(ls, 1.8 + 0.1 * ls);
        h.SetS(ls, 1.1 + 0.1 * ls);
    }
    // VN belongs to the whole record, not to a row; RefreshNtcInputSets is expected to copy it
    // into the block.
    h.SetVN(100.0);
    return h;
}

TEST(CopyHazardParams, ShownSetsFollowTheWorkingRecord)
{
    SeismicState s;
    s.NtcInputWork.Hazard = Site();
    CopyHazardParams(s);
    // SLV is row 2 and SLD row 1: ag 0.05 x 3 = 0.15, TR 30 + 200 = 230, and PVR 80 - 1 = 79 for
    // SLD.
    EXPECT_FLOAT_EQ(s.NtcInputWork.SlvSet.Ag, 0.15f);
    EXPECT_FLOAT_EQ(s.NtcInputWork.SlvSet.S, 1.3f);
    EXPECT_FLOAT_EQ(s.NtcInputWork.SlvSet.TR, 230.0f);
    EXPECT_FLOAT_EQ(s.NtcInputWork.SldSet.PVR, 79.0f);
    EXPECT_FLOAT_EQ(s.NtcInputWork.SldSet.TD, 1.9f);
}

TEST(CopyNtcParams, SoilFactorsComeFromTheStoredSets)
{
    SeismicState s;
    NtcSeismicBlock &n = s.NtcInput;
    n.Hazard = Site();
    n.SlvSet.S = 1.45f; // fitted from a local response
    n.SldSet.S = 1.35f;
    n.SlvSet.TB = 9.0f; // not read: TB comes from the record
    n.TE = 5.0f;
    n.TF = 10.0f;
    n.T1 = 0.25f;
    n.QSlv = 2.0f;
    n.QSld = 1.5f;
    n.XiSld = 17.5f;
    n.XiSlv = 35.0f;
    n.Gamma = 0.0f;
    CopyNtcParams(s);
    const SeismicDesignSet &d = s.Design;
    EXPECT_FLOAT_EQ(d.Slv.Ag, 0.15f);
    EXPECT_FLOAT_EQ(d.Slv.TB, 0.12f);
    EXPECT_FLOAT_EQ(d.Slv.S, 1.45f);
    EXPECT_FLOAT_EQ(d.Sld.Ag, 0.10f);
    EXPECT_FLOAT_EQ(d.Sld.S, 1.35f);
    EXPECT_FLOAT_EQ(d.Slc.Ag, 0.20f);
    // SLC is row 3: TR 30 + 100 x 3 = 330.
    EXPECT_FLOAT_EQ(d.Slc.TR, 330.0f);
    // SLC keeps its own row's S: no local response is fitted for it.
    EXPECT_FLOAT_EQ(d.Slc.S, 1.4f);
    EXPECT_EQ(d.TE, 5.0f);
    EXPECT_EQ(d.TF, 10.0f);
    EXPECT_EQ(d.T1, 0.25f);
    EXPECT_EQ(d.QSlv, 2.0f);
    EXPECT_EQ(d.QSld, 1.5f);
    EXPECT_EQ(d.XiSld, 17.5f);
    EXPECT_EQ(d.XiSlv, 35.0f);
    // A stored gamma of 0 becomes 1 here; no shown value is passed in, as there is in
    // ConfirmNtc2008Input.
    EXPECT_EQ(d.Gamma, 1.0f);
    EXPECT_EQ(n.Gamma, 1.0f); // mended in the confirmed block too
}

Ec8SeismicBlock Ec8Block(std::int16_t limitStateSpectra)
{
    Ec8SeismicBlock e;
    e.LimitStateSpectra = limitStateSpectra;
    for (int i = 0; i < 4; ++i) {
        // States 0 to 3 get 0.1, 0.2, 0.3 and 0.4; Design takes SLD from state 1, SLV from state 2
        // and SLC from state 3.
        e.StateAg[i] = 0.1f * (i + 1);
        e.StateS[i] = 1.2f;
        e.StateF0[i] = 2.5f;
        e.StateTB[i] = 0.15f;
        e.StateTC[i] = 0.5f;
        e.StateTD[i] = 2.0f;
    }
    e.TE = 5.0f;
    e.TF = 10.0f;
    e.T1 = 0.3f;
    e.QSlv = 2.5f;
    e.Gamma = 1.25f;
    return e;
}

TEST(CopyEc8Params, SlcAccelerationOnlyFromAHandEnteredTable)
{
    for (std::int16_t spectra : {0, 1}) {
        SeismicState s;
        s.Ec8Input = Ec8Block(spectra);
        s.Ec8InputWork.LimitStateSpectra = 1; // not recomputed
        // The EC8 copy leaves TR, QSld and XiSld untouched, so values from an earlier NTC copy
        // stay in Design after a change of code.
        s.Design.Slv.TR = 475.0f;             // left by an earlier NTC copy
        s.Design.QSld = 1.5f;
        s.Design.XiSld = 17.5f;
        CopyEc8Params(s);
        EXPECT_FLOAT_EQ(s.Design.Slv.Ag, 0.3f);
        EXPECT_FLOAT_EQ(s.Design.Sld.Ag, 0.2f);
        // Without a hand-entered table the SLC acceleration becomes 0, although StateAg[3] holds
        // 0.4; the other SLC values, such as S, are still copied.
        EXPECT_FLOAT_EQ(s.Design.Slc.Ag, spectra == 1 ? 0.4f : 0.0f);
        EXPECT_EQ(s.Design.Slc.S, 1.2f);
        EXPECT_EQ(s.Design.Slv.TR, 475.0f);
        EXPECT_EQ(s.Design.QSld, 1.5f);
        EXPECT_EQ(s.Design.XiSld, 17.5f);
        EXPECT_EQ(s.Design.QSlv, 2.5f);
        EXPECT_EQ(s.Design.Gamma, 1.25f);
        EXPECT_EQ(s.Design.T1, 0.3f);
    }
}

TEST(CopyEc8Params, RecomputesTheWorkingPerStateValues)
{
    SeismicState s;
    s.Ec8InputWork.AgR = 0.25f;
    s.Ec8InputWork.ImportanceFactor = 1.0f;
    s.Ec8InputWork.FactorV = 0.5f;
    // Besides filling Design from Ec8Input, the call recalculates the working block: state 3 is
    // 0.25 x 1.0 x 1.26 = 0.315.
    CopyEc8Params(s);
    EXPECT_FLOAT_EQ(s.Ec8InputWork.StateAg[3], 0.315f);
}

TEST(SyncSeismicParams, ChoosesTheCopyByNtcActive)
{
    SeismicState s;
    s.NtcInput.Hazard = Site();
    s.NtcInput.SlvSet.S = 1.3f;
    s.Ec8Input = Ec8Block(1);
    s.Ec8InputWork.LimitStateSpectra = 1;
    s.NtcActive = -1;
    SyncSeismicParams(s);
    // 0.15 is row 2 of the NTC site and 0.3 is state 2 of the EC8 block, so ag alone tells which
    // copy ran.
    EXPECT_FLOAT_EQ(s.Design.Slv.Ag, 0.15f);
    // NtcActive 0 runs the EC8 copy even while Ec8Active is 0.
    s.NtcActive = 0;
    s.Ec8Active = 0;
    SyncSeismicParams(s);
    EXPECT_FLOAT_EQ(s.Design.Slv.Ag, 0.3f);
}

TEST(RefreshNtcInputSets, StoredSetsEqualTheSiteRecordAgain)
{
    SeismicState s;
    s.NtcInput.Hazard = Site();
    // A soil factor that differs from the record is overwritten by row 2's 1.3, so a fitted value
    // does not survive this call.
    s.NtcInput.SlvSet.S = 9.0f;
    s.Design.XiSld = 17.5f;
    s.Design.XiSlv = 35.0f;
    RefreshNtcInputSets(s);
    EXPECT_FLOAT_EQ(s.NtcInput.SlvSet.S, 1.3f);
    EXPECT_FLOAT_EQ(s.NtcInput.SldSet.Ag, 0.1f);
    EXPECT_EQ(s.NtcInput.XiSld, 17.5f);
    EXPECT_EQ(s.NtcInput.XiSlv, 35.0f);
    EXPECT_EQ(s.NtcInput.VN, 100.0f);
}

} // namespace
