/*
 * Checks how the seismic data get their starting values and how the sismFE defaults text becomes a
 * legacy site record. SismFeText builds a text whose numbers name their byte offsets, and
 * ProgramFolder puts it where ResetSeismicData looks for it, so a misplaced item is seen at once.
 * The reset tests then read the working blocks NtcInputWork and Ec8InputWork; the parser tests
 * call ParseSismFE directly on a record. The last two tests cover the use class lookup and the EC8
 * accelerations per limit state.
 */
#include "seismic/SeismicDefaults.h"

#include "model/ModelState.h"

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace seismic;

namespace
{

// A "sismFE" whose every number names its own offset (integers: the offset,
// floats: offset + 0.5), in the file's item order.
std::string SismFeText(const std::string &siteItem, bool complete = true)
{
    std::ostringstream s;
    auto ints = [&](std::initializer_list<int> offs) {
        bool first = true;
        for (int o : offs) {
            s << (first ? "" : ",") << o;
            first = false;
        }
        s << "\r\n";
    };
    // Writes count values starting at offset from, step bytes apart; the default 8 is the size of
    // a double. reals(260, 5) gives 260.5, 268.5, up to 292.5.
    auto reals = [&](int from, int count, int step = 8) {
        for (int i = 0; i < count; ++i)
            s << (i ? "," : "") << (from + step * i) << ".5";
        s << "\r\n";
    };
    ints({0, 300, 1124, 1128, 1132, 1136, 1140, 1144, 1148, 1152, 1156, 1160});
    ints({304, 308, 312, 316, 320, 324, 328, 332, 336});
    s << siteItem << "\r\n";
    reals(260, 5);
    reals(340, 9);
    reals(412, 9);
    reals(484, 9);
    for (int k = 0; k < 3; ++k)
        reals(556 + 8 * k, 9, 24);
    reals(772, 8);
    reals(836, 8);
    reals(900, 4);
    reals(932, 8);
    // Stops 26 numbers early, after many valid lines, so the parser meets the end of the text only
    // late in its work.
    if (!complete)
        return s.str();
    reals(996, 8);
    reals(1060, 8);
    reals(1164, 10);
    return s.str();
}

class ProgramFolder
{
  public:
    // Makes the directories but no sismFE, so a reset meets no defaults file unless WriteSismFE
    // was called first.
    ProgramFolder() { std::filesystem::create_directories(folder_ / "Data" / "recordQVX"); }
    void WriteSismFE(const std::string &text)
    {
        // Binary mode keeps the CR LF pairs as built on every platform. The temporary stream
        // closes at the end of the statement, so the text is on disk before a test reads it.
        std::ofstream(folder_ / "Data" / "recordQVX" / "sismFE", std::ios::binary) << text;
    }
    std::string Path() const { return folder_.Path().string(); }

  private:
    testsupport::TestFolder folder_{"veltora-seismic-defaults-"};
};

model::WallModel OneStorey(float base, float height)
{
    model::WallModel m;
    m.PanelCount = 1;
    // The extra panel is not counted as a storey: the storey count follows PanelCount, not the
    // vector size.
    m.StoreyPanels.resize(2);
    m.StoreyPanels[0].BaseZ = base;
    m.StoreyPanels[0].Height = height;
    return m;
}

TEST(ResetSeismicData, EmptyModelGivesUnitHeightAndZeroGamma)
{
    ProgramFolder folder;
    SeismicState s;
    // Set to active beforehand, so the zeros checked below must come from the reset.
    s.NtcActive = -1;
    s.Ec8Active = -1;
    s.NtcInputWork.Legacy.Bytes[1000] = 0x5A; // a library byte the reset keeps
    s.NtcInputWork.Zone = 3;
    // With no storeys gamma is 3 x 0 / (2 x 0 + 1) = 0, and the height falls back to 1 m, which
    // makes the EC8 T1 0.05 x 1^0.75 = 0.05 s.
    ResetSeismicData(s, model::WallModel{}, folder.Path());

    EXPECT_EQ(s.NtcActive, 0);
    EXPECT_EQ(s.Ec8Active, 0);
    EXPECT_FLOAT_EQ(s.PeriodCoefficient, 0.05f);
    const NtcSeismicBlock &n = s.NtcInputWork;
    EXPECT_EQ(n.StoreyCount, 0.0f);
    EXPECT_EQ(n.BuildingHeight, 1.0f);
    EXPECT_EQ(n.Gamma, 0.0f);
    EXPECT_EQ(n.Zone, 3);
    EXPECT_EQ(n.UseClass, 1); // although CU is 1.5
    EXPECT_EQ(n.SoilCategory, 1);
    EXPECT_EQ(n.TopoCategory, 1);
    EXPECT_EQ(n.QSlv, 2.0f);
    EXPECT_EQ(n.QSld, 1.0f);
    EXPECT_EQ(n.XiSld, 5.0f);
    EXPECT_EQ(n.VN, 50.0f);
    EXPECT_EQ(n.Legacy.VN(), 50.0);
    EXPECT_EQ(n.Legacy.CU(), 1.5);
    EXPECT_EQ(n.Legacy.VR(), 75.0);
    // VR is 50 x 1.5 = 75, and the periods agree with TR = -VR / ln(1 - PVR): 10 % gives 75 /
    // 0.10536 = 711.8, rounded to 712.
    const double pvr[4] = {81, 63, 10, 5}, tr[4] = {45, 75, 712, 1462};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(n.Legacy.PVR(i), pvr[i]);
        EXPECT_EQ(n.Legacy.TR(i), tr[i]);
    }
    EXPECT_EQ(n.Legacy.Bytes[1000], 0x5A);
    // The library rebuilt the current record from the legacy one.
    EXPECT_EQ(n.Hazard.VN(), 50.0);
    EXPECT_EQ(n.Hazard.CU(), 1.5);

    const Ec8SeismicBlock &e = s.Ec8InputWork;
    EXPECT_EQ(e.BuildingHeight, 1.0f);
    EXPECT_EQ(e.Gamma, 0.0f);
    EXPECT_FLOAT_EQ(e.T1, 0.05f);
    EXPECT_EQ(e.F0, 2.5f);
    EXPECT_EQ(e.FactorV, 0.5f);
    EXPECT_EQ(e.SpectrumType, 1);
}

TEST(ResetSeismicData, OneStoreyOfThreeMetres)
{
    ProgramFolder folder;
    SeismicState s;
    ResetSeismicData(s, OneStorey(0.0f, 3.0f), folder.Path());
    EXPECT_EQ(s.NtcInputWork.StoreyCount, 1.0f);
    EXPECT_EQ(s.NtcInputWork.BuildingHeight, 3.0f);
    EXPECT_FLOAT_EQ(s.NtcInputWork.Gamma, 1.0f);
    EXPECT_FLOAT_EQ(s.Ec8InputWork.Gamma, 1.0f);
    // The EC8 period keeps its full precision, 0.113975 s, where the three decimals of the NTC
    // rule would give 0.114.
    EXPECT_FLOAT_EQ(s.Ec8InputWork.T1, static_cast<float>(0.05 * std::pow(3.0, 0.75)));
}

TEST(ResetSeismicData, ReadsTheDefaultsFileIntoTheLegacyRecord)
{
    ProgramFolder folder;
    folder.WriteSismFE(SismFeText("\"Assisi, PG\""));
    SeismicState s;
    ResetSeismicData(s, OneStorey(0.0f, 6.0f), folder.Path());
    const hazard::LegacySiteRecord &l = s.NtcInputWork.Legacy;
    EXPECT_EQ(l.GetInt32(0), 0);
    EXPECT_EQ(l.GetInt32(300), 300);
    EXPECT_EQ(l.GetInt32(1160), 1160);
    EXPECT_EQ(l.GetInt32(336), 336);
    // The quotes are dropped and the comma inside them does not split the name into two items.
    EXPECT_EQ(l.SiteName(), "Assisi, PG");
    EXPECT_EQ(l.VN(), 276.5);
    EXPECT_EQ(l.VR(), 292.5);
    // Offsets 404 and 548 are the last items of their lines (340 + 8 x 8 and 484 + 8 x 8), so a
    // line read one item short or long would show here.
    EXPECT_EQ(l.GetDouble(404), 404.5);
    EXPECT_EQ(l.GetDouble(548), 548.5);
    // Line k holds element k of each three-element array.
    EXPECT_EQ(l.GetDouble(556), 556.5);
    EXPECT_EQ(l.GetDouble(580), 580.5);
    EXPECT_EQ(l.GetDouble(564), 564.5);
    EXPECT_EQ(l.GetDouble(764), 764.5);
    EXPECT_EQ(l.PVR(0), 772.5);
    EXPECT_EQ(l.TR(3), 828.5);
    EXPECT_EQ(l.F0(0), 868.5);
    EXPECT_EQ(l.TcStar(3), 924.5);
    EXPECT_EQ(l.Ag(0), 932.5);
    EXPECT_EQ(l.TD(3), 1052.5);
    EXPECT_EQ(l.GetDouble(1236), 1236.5);
    // The block keeps its own VN and use class whatever the file holds.
    EXPECT_EQ(s.NtcInputWork.VN, 50.0f);
    EXPECT_EQ(s.NtcInputWork.UseClass, 1);
}

TEST(ResetSeismicData, DefaultSiteGetsItsSpectralRows)
{
    // The defaults file has ag, F0 and Tc* but no S, TB, TC: those of
    // subsoil A and topography T1 (S 1, TC = Tc*) are derived.
    ProgramFolder folder;
    folder.WriteSismFE(SismFeText("\"Assisi, PG\""));
    SeismicState s;
    ResetSeismicData(s, OneStorey(0.0f, 6.0f), folder.Path());
    const hazard::SiteHazardRecord &h = s.NtcInputWork.Hazard;
    for (int ls = 0; ls < 4; ++ls) {
        EXPECT_EQ(h.S(ls), 1.0) << ls;
        EXPECT_DOUBLE_EQ(h.TC(ls), h.TcStar(ls)) << ls;
        // TB is a third of TC: in row 3 Tc* is 924.5, so TB is about 308.17.
        EXPECT_DOUBLE_EQ(h.TB(ls), h.TcStar(ls) / 3.0) << ls;
        EXPECT_EQ(h.TD(ls), s.NtcInputWork.Legacy.TD(ls)) << ls; // the file's TD stays
    }
}

TEST(ParseSismFE, SiteTextIsCutAt256AndZeroPadded)
{
    hazard::LegacySiteRecord l;
    // A filler other than zero, so bytes the parser fails to write cannot pass for padding.
    l.Bytes.fill(0xEE);
    ASSERT_TRUE(ParseSismFE(SismFeText(std::string(300, 'x')), l));
    // The site text fills bytes 4 to 259, right up to the double at 260; one character too many
    // would damage that number.
    EXPECT_EQ(l.Bytes[4], 'x');
    EXPECT_EQ(l.Bytes[259], 'x');
    EXPECT_EQ(l.GetDouble(260), 260.5); // the 44 characters beyond are dropped

    l.Bytes.fill(0xEE);
    ASSERT_TRUE(ParseSismFE(SismFeText("Gubbio PG "), l));
    EXPECT_EQ(l.SiteName(), "Gubbio PG");
    // The nine characters of the name end at byte 12. Byte 13 would hold the trailing blank, so
    // the zero there shows that it is removed before storing, not just hidden by SiteName.
    for (int i = 13; i < 260; ++i)
        EXPECT_EQ(l.Bytes[i], 0) << i;
}

TEST(ParseSismFE, ShortOrMalformedFileLeavesTheRecord)
{
    hazard::LegacySiteRecord l;
    l.SetVN(50.0);
    const hazard::LegacySiteRecord before = l;
    // Parsing is all or nothing: the values read before the failure must not reach the record.
    EXPECT_FALSE(ParseSismFE(SismFeText("Roma", false), l));
    EXPECT_EQ(l, before);
    std::string bad = SismFeText("Roma");
    // Spoils one number in the middle, with valid lines before and after it.
    bad.replace(bad.find("340.5"), 5, "abc");
    EXPECT_FALSE(ParseSismFE(bad, l));
    EXPECT_EQ(l, before);
    EXPECT_FALSE(ReadSismFE("/nonexistent/sismFE", l));
}

TEST(UseClassIndex, ExactValuesOnly)
{
    const struct {
        double Cu;
        std::int16_t Index;
    } cases[] = {{0.7, 0},
                 {1.0, 1},
                 {1.5, 2},
                 {2.0, 3},
                 {1.2, 0},
                 {1.0000001, 0},
                 {static_cast<double>(0.7f), 0},
                 {0.0, 0}};
    // The comparison has no tolerance, so 1.0000001 is not taken as 1.0. Index 0 stands for 0.7
    // and is also the answer for values that match nothing.
    for (const auto &c : cases)
        EXPECT_EQ(UseClassIndex(c.Cu), c.Index) << c.Cu;
}

TEST(Ec8StateAccelerations, FactorsPerLimitState)
{
    Ec8SeismicBlock b;
    b.AgR = 0.25f;
    b.ImportanceFactor = 1.2f;
    b.FactorV = 0.5f;
    b.S = 1.15f;
    b.TC = 0.6f;
    b.TF = 10.0f;
    Ec8StateAccelerations(b);
    // The base is AgR x ImportanceFactor = 0.25 x 1.2 = 0.30, used as it is for state 2. States 0
    // and 1 take FactorV of it, 0.15, and state 3 takes 1.26 times it, 0.378.
    const float ag[4] = {0.15f, 0.15f, 0.30f, 0.378f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(b.StateAg[i], ag[i], 1e-6f) << i;
        EXPECT_EQ(b.StateS[i], 1.15f);
        EXPECT_EQ(b.StateTC[i], 0.6f);
        EXPECT_EQ(b.StateTF[i], 10.0f);
    }
    Ec8SeismicBlock kept = b;
    // With this flag at 1 the table per state is left alone. AgR and S are changed as well, so a
    // recalculation would give 0.42 and 2.0 in state 2 and fail the comparison.
    kept.LimitStateSpectra = 1;
    kept.AgR = 0.35f;
    kept.S = 2.0f;
    Ec8SeismicBlock copy = kept;
    Ec8StateAccelerations(kept);
    EXPECT_EQ(kept.StateAg, copy.StateAg);
    EXPECT_EQ(kept.StateS, copy.StateS);
}

} // namespace
