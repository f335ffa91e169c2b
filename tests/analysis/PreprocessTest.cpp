#include "analysis/AnalysisRun.h"

#include "AnalysisTestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using analysis_test::Project;

const char *NoSeismicText = "Parametri Sismici Assenti. Definire prima Zona Sismica";
const char *ZeroPeriodText =
    "Periodo proprio della struttura inserito nullo, settare il calcolo automatico o attribuire "
    "il valore nella finestra dei parametri sismici.";

void PutOldRecord(Project &p)
{
    p.State.AppendMechResult().Name = "earlier";
}

TEST(Preprocess, NoConfirmedSeismicInputChangesNothing)
{
    Project p;
    analysis_test::BasicProject(p);
    p.Seismic.NtcActive = 0;
    p.Seismic.NtcInput.T1 = 0; // the first check wins
    PutOldRecord(p);
    const float slvAg = p.Seismic.Design.Slv.Ag;
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, NoSeismicText);
    EXPECT_EQ(p.Dialogs.Messages[0].Title, "Attenzione!");
    EXPECT_EQ(p.Dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    EXPECT_EQ(p.State.PreprocessOk, 0);
    EXPECT_EQ(p.State.MechCount, 1);
    EXPECT_TRUE(p.Progress.Lines.empty());
    EXPECT_EQ(p.Seismic.Design.Slv.Ag, slvAg);
    EXPECT_EQ(p.Wall.StoreyPanels[0].SelfWeight, 0); // panels untouched
}

TEST(Preprocess, ZeroPeriodRefreshesTheWorkingSetOnly)
{
    Project p;
    analysis_test::BasicProject(p);
    p.Seismic.NtcInput.T1 = 0;
    PutOldRecord(p);
    p.State.PreprocessOk = -1;
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, ZeroPeriodText);
    EXPECT_EQ(p.Dialogs.Messages[0].Title, "Attenzione!");
    EXPECT_EQ(p.State.PreprocessOk, 0);
    EXPECT_EQ(p.State.MechCount, 1);
    EXPECT_TRUE(p.Progress.Lines.empty());
    EXPECT_FLOAT_EQ(p.Seismic.Design.Slv.Ag, 0.261f); // synchronised before the check
    EXPECT_EQ(p.Wall.StoreyPanels[0].SelfWeight, 0);
}

TEST(Preprocess, Eurocode8InputIsCopiedBeforeThePeriodCheck)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis_test::SetEc8Site(p);
    p.Seismic.Ec8Input.T1 = 0;
    p.Seismic.Design.T1 = 0.3f; // left from an earlier run: the copy replaces it
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, ZeroPeriodText);

    p.Dialogs.Messages.clear();
    p.Seismic.Ec8Input.T1 = 0.25f;
    EXPECT_TRUE(analysis::PreprocessModel(ctx));
    EXPECT_FLOAT_EQ(p.Seismic.Design.T1, 0.25f);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
}

// A negative period passes the test of a period of 0, but no building has
// one: the range check refuses it with its own message.
TEST(Preprocess, NegativePeriodPassesTheZeroTestButNotItsRange)
{
    Project p;
    analysis_test::BasicProject(p);
    p.Seismic.NtcInput.T1 = -0.2f;
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text,
              "Error Sismic Data\nT1 [s] = -0.2 (ammesso da 0 escluso a 100)");
}

TEST(Preprocess, InconsistentSecondPanelIsNamedFromOne)
{
    Project p;
    analysis_test::BasicProject(p);
    model::StoreyPanel &second = analysis_test::AddStorey(p, 3, 5, 0.5f);
    analysis_test::AddOpening(second, analysis_test::Opening(0, 0, 5, 3));
    analysis_test::SetBuildingFromWall(p);
    PutOldRecord(p);
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, "Dati Geometrici della Parete 2 inconsistenti");
    EXPECT_EQ(p.Dialogs.Messages[0].Title, "Veltora");
    EXPECT_EQ(p.Dialogs.Messages[0].Icon, model::MsgIcon::None);
    EXPECT_EQ(p.State.PreprocessOk, 0);
    EXPECT_EQ(p.State.MechCount, 0); // erased before the panels were checked
    EXPECT_EQ(p.Progress.Lines, (std::vector<std::string>{"Show", "Preproc"}));
    EXPECT_GT(p.Wall.StoreyPanels[0].SelfWeight, 0); // the first panel keeps its new values
}

struct RefusalCase {
    const char *Name;
    void (*Spoil)(Project &);
    std::vector<std::string> Messages;
};

class PreprocessRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(PreprocessRefusal, PanelMessageFollowsTheCheckOwnMessage)
{
    Project p;
    analysis_test::BasicProject(p);
    GetParam().Spoil(p);
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    std::vector<std::string> texts;
    for (const auto &m : p.Dialogs.Messages)
        texts.push_back(m.Text);
    EXPECT_EQ(texts, GetParam().Messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreprocessRefusal,
    ::testing::Values(RefusalCase{"side_wall_outside",
                                  [](Project &p) {
                                      analysis_test::AddSideWall(
                                          p.Wall.StoreyPanels[0],
                                          analysis_test::SideWall(5.01f, 3, 0.4f));
                                  },
                                  {"Incongruenza pareti ortogonali",
                                   "Dati Geometrici della Parete 1 inconsistenti"}},
                      RefusalCase{"zero_strength",
                                  [](Project &p) {
                                      model::MasonryMaterial m = analysis_test::BrickMasonry();
                                      m.FMin = 0;
                                      analysis_test::SetMasonryArchive(p, m);
                                  },
                                  {"Incongruenza Materiale! Controllare resistenza",
                                   "Dati Geometrici della Parete 1 inconsistenti"}},
                      RefusalCase{"no_storey",
                                  [](Project &p) {
                                      p.Wall.StoreyPanels = {model::StoreyPanel{}};
                                      p.Wall.PanelCount = 0;
                                  },
                                  {"Dati Geometrici della Parete 1 inconsistenti"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(Preprocess, SuccessPreparesEveryPanelAndTheRunState)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis_test::AddStorey(p, 3, 5, 0.5f);
    p.Wall.StoreyPanels[0].RoofThrust = 7;
    p.Wall.StoreyPanels[1].RoofThrust = 9;
    analysis_test::AddSideWall(p.Wall.StoreyPanels[1], analysis_test::SideWall(0, 3, 0.4f));
    analysis_test::AddSideWall(p.Wall.StoreyPanels[1], analysis_test::SideWall(2, 3, 0.4f));
    analysis_test::SetGable(p, 1.5f);
    analysis_test::SetBuildingFromWall(p);
    p.Wall.GablePanel.MasonryId = 0;
    p.Seismic.NtcInput.QSld = 0;
    p.Options.PgaStateFlags = {1, 1, 1, 1, 1, 1};
    PutOldRecord(p);
    auto ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    EXPECT_EQ(p.State.PreprocessOk, -1);
    EXPECT_EQ(p.State.MechCount, 0);
    EXPECT_EQ(p.State.MechResults.size(), 1u);
    EXPECT_FLOAT_EQ(p.Seismic.Design.QSld, 1);
    EXPECT_EQ(p.Options.PgaStateFlags, (std::array<std::int16_t, 6>{0, 1, 1, 0, 1, 1}));
    // Design strengths from the archive: 2400 / (2 x 1.35).
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[0].Fcd, 2400 / (2 * 1.35f));
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[0].SelfWeight, 15 * 18 * 0.5f);
    // Only the top storey keeps the roof thrust.
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[0].RoofThrust, 0);
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[1].RoofThrust, 9);
    // The gable takes the top storey's masonry; the sentinel its height.
    EXPECT_EQ(p.Wall.GablePanel.MasonryId, 1);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.Masonry.UnitWeight, 18);
    EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[2].Height, 1.5f);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.SelfWeight, 5 * 1.5f / 2 * 18 * 0.5f);
    // Strips: the lower panel whole, the upper one cut at 0 and 2 m.
    EXPECT_EQ(p.Wall.StripCount, 3);
    EXPECT_EQ(p.Progress.Lines, (std::vector<std::string>{"Show", "Preproc"}));
}

// The roof panel takes its shape from the roof kind, whatever shape its record
// carries (an old-format project leaves the gable's at 0): a 5 m x 1.5 m gable
// weighs its triangle, not the rectangle around it.
TEST(Preprocess, RoofPanelTakesTheShapeOfTheRoofKind)
{
    Project p;
    analysis_test::BasicProject(p);
    analysis_test::SetGable(p, 1.5f);
    p.Wall.GablePanel.ShapeKind = 0;
    auto ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    EXPECT_EQ(p.Wall.GablePanel.ShapeKind, 2);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.SelfWeight, 5 * 1.5f / 2 * 18 * 0.5f);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.CentroidZ, 0.5f);
    EXPECT_FLOAT_EQ(p.Wall.GablePanel.RoofThrust, 0);
}

// A project whose roof base lies below or above the top of the wall (the
// editor always places it there): the gable stands on the wall again, and
// its overturning is the one of the gable built on the wall, never a block
// whose centroid lies below its own hinge (a negative displacement capacity).
TEST(Preprocess, RoofStandsOnTheTopOfTheWall)
{
    const auto gableRecord = [](float roofBase, float sentinelBase) {
        Project p;
        analysis_test::BasicProject(p);
        analysis_test::AddStorey(p, 3, 5, 0.5f);
        analysis_test::SetGable(p, 1.5f);
        analysis_test::SetBuildingFromWall(p);
        if (roofBase >= 0.0f)
            p.Wall.GablePanel.BaseZ = roofBase;
        if (sentinelBase >= 0.0f)
            p.Wall.StoreyPanels[2].BaseZ = sentinelBase;
        auto ctx = p.Context();
        EXPECT_EQ(analysis::RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
        EXPECT_FLOAT_EQ(p.Wall.GablePanel.BaseZ, 6.0f);
        EXPECT_FLOAT_EQ(p.Wall.StoreyPanels[2].BaseZ, 6.0f);
        EXPECT_GT(p.State.MechCount, 0);
        return p.State.MechCount > 0 ? p.State.MechResults[0] : analysis::MechResult{};
    };
    const analysis::MechResult onTheWall = gableRecord(-1.0f, -1.0f);
    ASSERT_EQ(onTheWall.Name, "Ribaltamento Timpano");
    ASSERT_GT(onTheWall.Alpha0, 0.0f);
    ASSERT_GT(onTheWall.DuStar, 0.0f);
    const float misplaced[][2] = {{3.0f, -1.0f}, {8.0f, -1.0f}, {3.0f, 4.0f}};
    for (const auto &m : misplaced) {
        const analysis::MechResult r = gableRecord(m[0], m[1]);
        EXPECT_EQ(r.Name, onTheWall.Name) << m[0] << " " << m[1];
        EXPECT_EQ(r.Alpha0, onTheWall.Alpha0) << m[0] << " " << m[1];
        EXPECT_EQ(r.DuStar, onTheWall.DuStar) << m[0] << " " << m[1];
        EXPECT_EQ(r.PgaCapacity(analysis::LsSlv), onTheWall.PgaCapacity(analysis::LsSlv));
    }
}

// A value outside its range is refused before any mechanism, with the
// pre-processing's message for what it is and a line naming the item, the
// field and the value in the interface language.
struct OutOfRangeCase {
    const char *Name;
    const char *Language;
    void (*Change)(Project &);
    std::vector<std::string> Messages;
};

const OutOfRangeCase OutOfRangeCases[] = {
    {"opening",
     "ITA",
     [](Project &p) {
         analysis_test::AddOpening(p.Wall.StoreyPanels[0], analysis_test::Opening(1, 1, -1, 1));
     },
     {"Dati Geometrici della Parete 1 inconsistenti\nApertura 1: Larghezza [m] = -1 (ammesso da "
      "0 a 1000)"}},
    // Two openings over each other: the analysis would count the shared
    // area twice. (Openings that only touch along an edge pass.)
    {"overlapping openings",
     "ITA",
     [](Project &p) {
         model::StoreyPanel &s = p.Wall.StoreyPanels[0];
         analysis_test::AddOpening(s, analysis_test::Opening(0.5f, 1, 1, 1.2f));
         analysis_test::AddOpening(s, analysis_test::Opening(1.5f, 1, 1, 1.2f)); // touches 1
         analysis_test::AddOpening(s, analysis_test::Opening(3.0f, 0.5f, 1, 1.2f));
         analysis_test::AddOpening(s, analysis_test::Opening(1.2f, 1.8f, 0.5f, 1));
     },
     {"Dati Geometrici della Parete 1 inconsistenti\nLe aperture 1 e 4 si sovrappongono"}},
    {"overlapping openings",
     "ENG",
     [](Project &p) {
         model::StoreyPanel &s = p.Wall.StoreyPanels[0];
         analysis_test::AddOpening(s, analysis_test::Opening(0.5f, 1, 1, 1.2f));
         analysis_test::AddOpening(s, analysis_test::Opening(3.0f, 0.5f, 1, 1.2f));
         analysis_test::AddOpening(s, analysis_test::Opening(3.9f, 0.5f, 1, 1.2f));
     },
     {"Dati Geometrici della Parete 1 inconsistenti\nOpenings 2 and 3 overlap"}},
    {"tie-rod",
     "ENG",
     [](Project &p) {
         model::TieRecord t = analysis_test::ExistingTie(2, 2.5f);
         t.Diameter = -20;
         analysis_test::AddTie(p.Wall.StoreyPanels[0], t);
     },
     {"Dati Geometrici della Parete 1 inconsistenti\nTie-rod 1: Diameter [mm] = -20 (allowed "
      "from 0 to 10000)"}},
    {"gable",
     "ITA",
     [](Project &p) {
         analysis_test::SetGable(p, 2);
         p.Wall.GablePanel.RidgePosition = -1;
     },
     {"Dati Geometrici della Parete 2 inconsistenti\nPosizione dx del colmo [m] = -1 (ammesso da "
      "0 a 1000)"}},
    // The project file derives FC from the knowledge level, so only an
    // archive edited in memory can hold a negative one.
    {"negative confidence factor",
     "ITA",
     [](Project &p) { p.Archives.MasonryArchive[0].ConfidenceFactor = -1.35f; },
     {"Incongruenza Materiale! Controllare resistenza\nFattore di confidenza FC [-] = -1.35 "
      "(ammesso da 0 escluso a 100)",
      "Dati Geometrici della Parete 1 inconsistenti"}},
    // γM passes its own row, but the design strength it gives is beyond any
    // masonry.
    {"tiny gamma M",
     "ITA",
     [](Project &p) {
         model::MasonryMaterial m = analysis_test::BrickMasonry();
         m.GammaM = 1e-30f;
         analysis_test::SetMasonryArchive(p, m);
     },
     {"Incongruenza Materiale! Controllare resistenza\nfcd [kN/mq] = 1.777778E+33 (ammesso da 0 "
      "a 10000000)",
      "Dati Geometrici della Parete 1 inconsistenti"}},
};

TEST(Preprocess, OutOfRangeValuesAreRefusedNamingTheField)
{
    for (const OutOfRangeCase &c : OutOfRangeCases) {
        SCOPED_TRACE(c.Name);
        Project p;
        analysis_test::BasicProject(p);
        p.Session.UiLanguage = c.Language;
        c.Change(p);
        auto ctx = p.Context();
        EXPECT_FALSE(analysis::PreprocessModel(ctx));
        EXPECT_EQ(p.State.PreprocessOk, 0);
        ASSERT_EQ(p.Dialogs.Messages.size(), c.Messages.size());
        for (std::size_t i = 0; i < c.Messages.size(); ++i) {
            EXPECT_EQ(p.Dialogs.Messages[i].Text, c.Messages[i]);
            EXPECT_EQ(p.Dialogs.Messages[i].Title, "Veltora");
        }
    }
}

// An impossible seismic value stops the run as the missing input does:
// nothing but the working set has changed.
TEST(Preprocess, OutOfRangeSeismicValueChangesNothing)
{
    Project p;
    analysis_test::BasicProject(p);
    p.Seismic.NtcInput.QSlv = 0;
    PutOldRecord(p);
    auto ctx = p.Context();
    EXPECT_FALSE(analysis::PreprocessModel(ctx));
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text,
              "Error Sismic Data\nq SLV [-] = 0 (ammesso da 0 escluso a 100)");
    EXPECT_EQ(p.Dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_EQ(p.State.MechCount, 1);
    EXPECT_TRUE(p.Progress.Lines.empty());
    EXPECT_EQ(p.Wall.StoreyPanels[0].SelfWeight, 0);
}

// A building lower than the top of its wall's storeys puts the mechanisms of
// the upper storeys above the building (psi(Z) = Z / H above 1): the run is
// refused, under the Italian code and Eurocode 8 alike, with a message naming
// both heights, before anything is changed. A H typed as the top passes even
// where the storeys' float sum lies a last bit above the typed value
// (2.20 + 2.90 m; 3.00 + 3.51 + 4.485 m gives 10.995000839 against the typed
// 10.994999886, which rounded to centimetres apart would be 11.00 against
// 10.99): only a H more than half a centimetre below the top is refused. Two
// heights that show alike with two decimals are named with three.
struct BuildingHeightCase {
    const char *Name;
    bool Eurocode;
    std::vector<float> Storeys; // storey heights, bottom-up [m]
    float Height;               // confirmed H [m]
    const char *Language;
    char Separator;
    const char *Message; // empty: the run goes on
};

const BuildingHeightCase BuildingHeightCases[] = {
    {"EC8, H of the start-up wall",
     true,
     {2.9f, 3.0f},
     2.9f,
     "ITA",
     ',',
     "Error Sismic Data\nAltezza dell'edificio H = 2,90 m inferiore alla sommità dei piani della "
     "parete, 5,90 m: correggere H nella finestra dei parametri sismici."},
    {"EC8 in English",
     true,
     {2.9f, 3.0f},
     2.9f,
     "ENG",
     '.',
     "Error Sismic Data\nBuilding height H = 2.90 m is below the top of the wall's storeys, "
     "5.90 m: set H in the seismic input window."},
    {"NTC, H 1 cm below the top",
     false,
     {2.9f, 3.0f},
     5.89f,
     "ITA",
     '.',
     "Error Sismic Data\nAltezza dell'edificio H = 5.89 m inferiore alla sommità dei piani della "
     "parete, 5.90 m: correggere H nella finestra dei parametri sismici."},
    {"EC8, H at the top", true, {2.9f, 3.0f}, 5.9f, "ITA", ',', ""},
    {"NTC, H at the top", false, {2.9f, 3.0f}, 5.9f, "ITA", ',', ""},
    {"NTC, H typed as a top the float sum exceeds", false, {2.2f, 2.9f}, 5.1f, "ITA", ',', ""},
    {"EC8, H up to the ridge of a gable", true, {2.9f, 3.0f}, 7.4f, "ITA", ',', ""},
    {"NTC, H typed as the top 10.995 m", false, {3.0f, 3.51f, 4.485f}, 10.995f, "ITA", ',', ""},
    {"EC8, H typed as the top 10.995 m, in English",
     true,
     {3.0f, 3.51f, 4.485f},
     10.995f,
     "ENG",
     '.',
     ""},
    {"NTC, H typed as the top 5.515 m, in English", false, {2.515f, 3.0f}, 5.515f, "ENG", '.', ""},
    {"EC8, H typed as the top 5.515 m", true, {2.515f, 3.0f}, 5.515f, "ITA", ',', ""},
    {"NTC, H typed as the top 6.935 m", false, {3.005f, 3.93f}, 6.935f, "ITA", ',', ""},
    {"EC8, H typed as the top 6.935 m, in English", true, {3.005f, 3.93f}, 6.935f, "ENG", '.', ""},
    {"NTC, H 4 mm below the top", false, {3.0f, 3.51f, 4.485f}, 10.991f, "ITA", ',', ""},
    {"NTC, H 6 mm below a top it shows alike",
     false,
     {3.0f, 3.51f, 4.494f},
     10.998f,
     "ITA",
     ',',
     "Error Sismic Data\nAltezza dell'edificio H = 10,998 m inferiore alla sommità dei piani "
     "della parete, 11,004 m: correggere H nella finestra dei parametri sismici."},
    {"EC8, H 6 mm below a top it shows alike, in English",
     true,
     {2.9f, 3.004f},
     5.898f,
     "ENG",
     '.',
     "Error Sismic Data\nBuilding height H = 5.898 m is below the top of the wall's storeys, "
     "5.904 m: set H in the seismic input window."},
};

TEST(Preprocess, BuildingLowerThanItsWallIsRefusedNamingBothHeights)
{
    for (const BuildingHeightCase &c : BuildingHeightCases) {
        SCOPED_TRACE(c.Name);
        Project p;
        analysis_test::BasicProject(p, c.Storeys.front());
        for (std::size_t k = 1; k < c.Storeys.size(); ++k)
            analysis_test::AddStorey(p, c.Storeys[k], 5, 0.5f);
        analysis_test::SetBuildingFromWall(p);
        p.Session.UiLanguage = c.Language;
        p.Session.DecimalSeparator = c.Separator;
        if (c.Eurocode) {
            analysis_test::SetEc8Site(p);
            p.Seismic.Ec8Input.BuildingHeight = c.Height;
        } else {
            p.Seismic.NtcInput.BuildingHeight = c.Height;
        }
        PutOldRecord(p);
        auto ctx = p.Context();
        if (*c.Message == '\0') {
            EXPECT_TRUE(analysis::PreprocessModel(ctx));
            for (const auto &m : p.Dialogs.Messages)
                ADD_FAILURE() << m.Text;
            continue;
        }
        EXPECT_FALSE(analysis::PreprocessModel(ctx));
        ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(p.Dialogs.Messages[0].Text, c.Message);
        EXPECT_EQ(p.Dialogs.Messages[0].Icon, model::MsgIcon::Critical);
        EXPECT_EQ(p.State.PreprocessOk, 0);
        EXPECT_EQ(p.State.MechCount, 1);
        EXPECT_TRUE(p.Progress.Lines.empty());
        EXPECT_EQ(p.Wall.StoreyPanels[0].SelfWeight, 0);
    }
}

} // namespace
