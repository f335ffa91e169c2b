/*
 * Checks the slab weight worked out from joist geometry, the test that decides whether a slab
 * keeps its kind, the display labels and the generic default records. SlabWeight is checked first
 * on its own, then serves to produce the exact weight that the CheckSlabWeight cases compare with.
 * Those cases run one geometry through different kinds, stated weights and spacings, and look at
 * the slab afterwards, since the check changes it in place.
 */
#include "model/ArchiveRecords.h"
#include "model/UserDialogs.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace
{

// The arguments after the kind are joist height, topping thickness, joist spacing and joist width,
// in that order. Leaving out g1k means a slab with no stated weight.
model::SlabType Slab(std::int16_t kind, float h, float s, float i, float bo, float g1k = 0)
{
    model::SlabType slab;
    slab.Name = "Solaio prova";
    slab.SlabKind = kind;
    slab.JoistHeight = h;
    slab.ToppingThickness = s;
    slab.JoistSpacing = i;
    slab.JoistWidth = bo;
    slab.G1k = g1k;
    return slab;
}

TEST(SlabWeight, FromJoistGeometry)
{
    // The same geometry serves both kinds, so the drop from 3.44 to 0.72 comes from the kind
    // alone.
    auto concrete = Slab(1, 0.25f, 0.05f, 0.5f, 0.1f);
    model::SlabWeight(concrete);
    EXPECT_NEAR(concrete.G1k, 3.44f, 1e-5f);
    auto timber = Slab(2, 0.25f, 0.05f, 0.5f, 0.1f);
    model::SlabWeight(timber);
    EXPECT_NEAR(timber.G1k, 0.72f, 1e-5f);
    // No spacing: the weight cannot be spread, G1k stays.
    auto none = Slab(1, 0.25f, 0.05f, 0.0f, 0.1f, 2.0f);
    model::SlabWeight(none);
    EXPECT_FLOAT_EQ(none.G1k, 2.0f);
}

TEST(SlabGeometryDefaults, ReplacesOnlyMissingFields)
{
    // Zero and negative both count as missing: the topping 0 becomes 0.05 and the spacing -1
    // becomes 0.5, while 0.3 and 0.12 are kept.
    auto slab = Slab(1, 0.3f, 0.0f, -1.0f, 0.12f);
    model::SlabGeometryDefaults(slab);
    EXPECT_FLOAT_EQ(slab.JoistHeight, 0.3f);
    EXPECT_FLOAT_EQ(slab.ToppingThickness, 0.05f);
    EXPECT_FLOAT_EQ(slab.JoistSpacing, 0.5f);
    EXPECT_FLOAT_EQ(slab.JoistWidth, 0.12f);
}

struct CheckCase {
    std::int16_t Kind;
    float G1k;
    float Spacing;
    std::int16_t KindAfter;
    float G1kAfter;
    float SpacingAfter;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase; without it a failing case is printed as raw bytes.
void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << "kind " << c.Kind << " G1k " << c.G1k;
}

class CheckSlabWeightCases : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckSlabWeightCases, KeepsTheKindOnlyWhenTheWeightMatches)
{
    const CheckCase &c = GetParam();
    auto slab = Slab(c.Kind, 0.25f, 0.05f, c.Spacing, 0.1f, c.G1k);
    model::ScriptedDialogs dialogs;
    model::CheckSlabWeight(slab, dialogs);
    EXPECT_EQ(slab.SlabKind, c.KindAfter);
    EXPECT_FLOAT_EQ(slab.G1k, c.G1kAfter);
    EXPECT_FLOAT_EQ(slab.JoistSpacing, c.SpacingAfter);
    // Turning a slab generic is silent; a message is expected only when the weight cannot be
    // computed.
    EXPECT_TRUE(dialogs.Messages.empty());
}

// The weight of the geometry computed exactly as the check does.
float Weight344()
{
    auto s = Slab(1, 0.25f, 0.05f, 0.5f, 0.1f);
    model::SlabWeight(s);
    return s.G1k;
}

// The geometry weighs 3.44. A stated 3.5 is 0.06 away, so kind 1 becomes 0 and the stated weight
// stays. The limit lies between 3.44049, which is 0.00049 away and keeps the kind, and 3.4405,
// which is 0.0005 away and loses it. Kind 0 stays 0 even when the weight matches, but a weight of
// 0 is raised to 0.01.
INSTANTIATE_TEST_SUITE_P(
    Slabs, CheckSlabWeightCases,
    ::testing::Values(CheckCase{1, 3.5f, 0.5f, 0, 3.5f, 0.5f},
                      CheckCase{1, Weight344(), 0.5f, 1, Weight344(), 0.5f},
                      CheckCase{0, Weight344(), 0.5f, 0, Weight344(), 0.5f},
                      CheckCase{0, 0.0f, 0.5f, 0, 0.01f, 0.5f},
                      CheckCase{2, 0.72f, 0.5f, 2, 0.72f, 0.5f},
                      // A weight the file rounded to three decimals keeps the
                      // kind and takes the build-up's weight again.
                      CheckCase{1, 3.44049f, 0.5f, 1, Weight344(), 0.5f},
                      CheckCase{1, 3.4405f, 0.5f, 0, 3.4405f, 0.5f},
                      // Zero spacing: set to 0.5 after the numerator, so the weight is
                      // the topping-free numerator over 0.5 and the slab turns generic.
                      CheckCase{1, 3.44f, 0.0f, 0, 3.44f, 0.5f}),
    [](const auto &info) {
        // Google Test allows only letters, digits and underscores in these names, and they must be
        // unique. The spacing is needed because kind 1 with 3.44 occurs both at 0.5 and at 0.
        return "kind" + testsupport::Spelled(info.param.Kind) + "_G1k_" +
               testsupport::Spelled(info.param.G1k) + "_spacing_" +
               testsupport::Spelled(info.param.Spacing);
    });

TEST(CheckSlabWeight, AbsurdGeometryIsReported)
{
    // Height times width is 1e60, far beyond a float's limit of about 3.4e38. The slab is reported
    // by name and keeps its kind instead of turning generic.
    auto slab = Slab(1, 1e30f, 0.05f, 1e30f, 1e30f, 1.0f);
    model::ScriptedDialogs dialogs;
    model::CheckSlabWeight(slab, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "err:Solaio prova");
    EXPECT_EQ(slab.SlabKind, 1);
}

TEST(Labels, SlabNameAndOpeningLabel)
{
    model::SlabType s;
    // Only the outer blanks go; the double space inside the name stays, and a name of blanks alone
    // becomes empty.
    s.Name = "  Solaio  in legno   ";
    EXPECT_EQ(model::SlabName(s), "Solaio  in legno");
    s.Name = "   ";
    EXPECT_EQ(model::SlabName(s), "");

    model::OpeningType o = model::DefaultOpeningType();
    EXPECT_EQ(model::OpeningLabel(o, "ITA"), "Finestra: Apertura Generica");
    EXPECT_EQ(model::OpeningLabel(o, "ENG"), "Window: Apertura Generica");
    // Kind 0 reads as a window, while both 3 and the -1 below read as a door.
    o.Kind = 3;
    EXPECT_EQ(model::OpeningLabel(o, "ITA"), "Porta: Apertura Generica");
    // This call passes the window and door words themselves instead of a language code, and kind 3
    // picks the second.
    EXPECT_EQ(model::OpeningLabel(o, "Fen", "Tür"), "Tür: Apertura Generica");
    EXPECT_EQ(model::OpeningKindText(-1, "ENG"), "Door");
}

TEST(DefaultRecords, GenericValues)
{
    const auto m = model::DefaultMasonry();
    EXPECT_EQ(m.Id, -1);
    EXPECT_EQ(m.Name, "Materiale Generico");
    EXPECT_FLOAT_EQ(m.ConfidenceFactor, 1.35f);
    EXPECT_FLOAT_EQ(m.GammaM, 2.0f);
    EXPECT_FLOAT_EQ(m.CorrectionFactor, 1.0f);
    const auto t = model::DefaultTieType();
    EXPECT_EQ(t.Name, "Tirante Generico");
    EXPECT_FLOAT_EQ(t.UltimateStrain, 0.001f);
    const auto s = model::DefaultSlab();
    EXPECT_EQ(s.Name, "Solaio Generico");
    EXPECT_FLOAT_EQ(s.QuasiPermanentLoad, 0.0f);
    EXPECT_EQ(s.UseCategory, 1);
    const auto o = model::DefaultOpeningType();
    EXPECT_FLOAT_EQ(o.Width, 1.0f);
    EXPECT_EQ(o.Kind, 0);
}

} // namespace
