#include "analysis/SeismicOptimisation.h"

#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisTestModel.h"

#include "hazard/HazardLibrary.h"
#include "hazard/HazardTestSupport.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace analysis;

namespace
{

constexpr std::array<std::int16_t, 6> DefaultFlags{0, 1, 1, 0, 1, 1};

const hazard::HazardLibrary &Library()
{
    return hazard::test::RealLibrary();
}

// Confirmed NTC input of a site inside the grid (L'Aquila), soil B, T1, at
// the standard action.
seismic::SeismicState Site()
{
    seismic::SeismicState s;
    s.NtcActive = -1;
    s.NtcInput = hazard::test::GridSiteBlock();
    seismic::NtcSeismicBlock &b = s.NtcInput;
    b.Hazard.SetVN(50);
    b.Hazard.SetCU(1);
    b.Hazard.SetActionPercent(100);
    b.Hazard.SetPercentMode(0);
    EXPECT_EQ(Library().Update(b.Hazard, 1, 0), hazard::HazardStatus::Ok);
    s.NtcInputWork = b;
    return s;
}

// One mechanism whose SLV ratio is r and whose other ratios are larger.
AnalysisState OneMechanism(float slvRatio)
{
    AnalysisState a;
    MechResult &m = a.AppendMechResult();
    for (int ls = 0; ls < 4; ++ls)
        m.PgaRatio(ls) = 5.0f;
    m.NlPgaRatio(0) = 5.0f;
    m.NlPgaRatio(1) = 5.0f;
    m.PgaRatio(LsSlv) = slvRatio;
    return a;
}

texts::UiTexts Texts(const char *language)
{
    texts::UiTexts t;
    texts::LoadUiTexts(t, language, "NTC18");
    return t;
}

} // namespace

TEST(SeismicOptimisation, PercentageSetForARatio)
{
    // 100·r rounded half to even, less one; never below 1 %.
    const struct {
        float R;
        int Percent;
    } cases[] = {{0.857f, 85}, {0.625f, 61}, {0.995f, 99}, {0.5f, 49}, {0.015f, 1}, {0.004f, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(OptimisedActionPercent(c.R), c.Percent) << c.R;
}

TEST(SeismicOptimisation, SmallestRatioAmongTheComparedLimitStates)
{
    AnalysisState a = OneMechanism(0.9f);
    MechResult &second = a.AppendMechResult();
    for (int ls = 0; ls < 4; ++ls)
        second.PgaRatio(ls) = 2.0f;
    second.PgaRatio(LsSlo) = 0.1f; // SLO not compared by default
    second.PgaRatio(LsSlc) = 0.2f; // nor SLC
    second.NlPgaRatio(1) = 0.3f;   // the non-linear SLC ratio never is
    second.NlPgaRatio(0) = 0.7f;   // the non-linear SLV ratio is
    EXPECT_FLOAT_EQ(SmallestPgaRatio(a, DefaultFlags).value(), 0.7f);

    std::array<std::int16_t, 6> withSlo = DefaultFlags;
    withSlo[LsSlo] = 1;
    EXPECT_FLOAT_EQ(SmallestPgaRatio(a, withSlo).value(), 0.1f);
    EXPECT_FALSE(SmallestPgaRatio(AnalysisState{}, DefaultFlags).has_value());
    EXPECT_FALSE(SmallestPgaRatio(a, {0, 0, 0, 0, 0, 1}).has_value());
}

TEST(SeismicOptimisation, ScalesTheConfirmedSiteAndNamesThePercentageSet)
{
    seismic::SeismicState s = Site();
    const double agStandard = s.NtcInput.Hazard.Ag(2);
    ASSERT_GT(agStandard, 0.1);
    model::ScriptedDialogs d;
    ASSERT_TRUE(OptimiseSeismic(OneMechanism(0.857f), DefaultFlags, s, Library(), Texts("ITA"), d));
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Text, "Percentuale Sismica Settata al 85% ");
    EXPECT_EQ(d.Messages[0].Buttons, model::MsgButtons::Ok);
    EXPECT_EQ(s.NtcInput.Hazard.ActionPercent(), 85);
    EXPECT_EQ(s.NtcInput.Hazard.PercentMode(), 1);
    EXPECT_NEAR(s.NtcInput.Hazard.Ag(2), 0.85 * agStandard, 1e-4);
    EXPECT_EQ(s.NtcInputWork.Hazard.Bytes, s.NtcInput.Hazard.Bytes);
}

TEST(SeismicOptimisation, NothingToDoLeavesTheInputAlone)
{
    // r exactly 1, every ratio above 1, no mechanism: the same message.
    const AnalysisState states[] = {OneMechanism(1.0f), OneMechanism(1.7f), AnalysisState{}};
    for (const AnalysisState &a : states) {
        seismic::SeismicState s = Site();
        const auto before = s.NtcInput.Hazard.Bytes;
        model::ScriptedDialogs d;
        EXPECT_FALSE(OptimiseSeismic(a, DefaultFlags, s, Library(), Texts("ITA"), d));
        ASSERT_EQ(d.Messages.size(), 1u);
        EXPECT_EQ(d.Messages[0].Text, "Ottimizzazione Sismica non necessaria");
        EXPECT_EQ(s.NtcInput.Hazard.Bytes, before);
    }
}

TEST(SeismicOptimisation, MechanismWithoutCapacityChangesNothing)
{
    // α0 = 0 or a0* ≤ 0 leaves a ratio of 0 (or no value): setting the
    // action to -1 % or 0 % would remove the seismic action altogether.
    for (float r : {0.0f, -0.2f, std::nanf("")}) {
        for (const char *language : {"ITA", "ENG"}) {
            seismic::SeismicState s = Site();
            const auto before = s.NtcInput.Hazard.Bytes;
            const texts::UiTexts t = Texts(language);
            model::ScriptedDialogs d;
            EXPECT_FALSE(OptimiseSeismic(OneMechanism(r), DefaultFlags, s, Library(), t, d));
            ASSERT_EQ(d.Messages.size(), 1u);
            EXPECT_EQ(d.Messages[0].Text, t.PgaTexts[30]);
            EXPECT_FALSE(d.Messages[0].Text.empty());
            EXPECT_EQ(s.NtcInput.Hazard.Bytes, before);
            EXPECT_EQ(s.NtcInputWork.Hazard.Bytes, before);
        }
    }
}

// What a ratio says counts as much as its value: a search without a value
// (its check cannot be computed) is a mechanism without capacity, whatever
// number it ended at; a lower bound stands for itself, its mechanism's own
// ratio being larger.
TEST(SeismicOptimisation, RatiosWithoutValueCountAsNoCapacityAndBoundsAsThemselves)
{
    struct Case {
        const char *Name;
        float Ratio;
        pga::PgaOutcome Outcome;
        float Smallest;
    };
    const Case cases[] = {
        {"no value at 1.27", 1.27f, pga::PgaOutcome::NoValue, 0.0f},
        {"no value at 0.6", 0.6f, pga::PgaOutcome::NoValue, 0.0f},
        {"bound at 1.2", 1.2f, pga::PgaOutcome::BeyondEnd, 1.2f},
        {"bound at 0.95", 0.95f, pga::PgaOutcome::BeyondEnd, 0.95f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        AnalysisState a = OneMechanism(c.Ratio);
        a.MechResults[0].PgaOutcomes[LsSlv] = c.Outcome;
        EXPECT_FLOAT_EQ(SmallestPgaRatio(a, DefaultFlags).value(), c.Smallest);
        // The non-linear SLV ratio likewise.
        AnalysisState nl = OneMechanism(5.0f);
        nl.MechResults[0].NlPgaRatio(0) = c.Ratio;
        nl.MechResults[0].PgaOutcomes[LsSlvNonLinear] = c.Outcome;
        EXPECT_FLOAT_EQ(SmallestPgaRatio(nl, DefaultFlags).value(), c.Smallest);
    }
    // No value: the optimisation has no capacity to scale the action to.
    AnalysisState a = OneMechanism(1.27f);
    a.MechResults[0].PgaOutcomes[LsSlv] = pga::PgaOutcome::NoValue;
    seismic::SeismicState s = Site();
    const texts::UiTexts t = Texts("ITA");
    model::ScriptedDialogs d;
    EXPECT_FALSE(OptimiseSeismic(a, DefaultFlags, s, Library(), t, d));
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Text, t.PgaTexts[30]);
}

TEST(SeismicOptimisation, RefusedUnderEurocode8AndWhenTheLibraryFails)
{
    seismic::SeismicState ec8 = Site();
    ec8.NtcActive = 0;
    ec8.Ec8Active = -1;
    const auto before = ec8.NtcInput.Hazard.Bytes;
    model::ScriptedDialogs d;
    EXPECT_FALSE(
        OptimiseSeismic(OneMechanism(0.5f), DefaultFlags, ec8, Library(), Texts("ENG"), d));
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Text, Texts("ENG").PgaTexts[31]);
    EXPECT_EQ(ec8.NtcInput.Hazard.Bytes, before);

    // A library without its grid cannot recompute the site: the confirmed
    // input stays as it was and the user reads why.
    seismic::SeismicState s = Site();
    const auto confirmed = s.NtcInput.Hazard.Bytes;
    const hazard::HazardLibrary empty;
    model::ScriptedDialogs d2;
    EXPECT_FALSE(OptimiseSeismic(OneMechanism(0.5f), DefaultFlags, s, empty, Texts("ITA"), d2));
    ASSERT_EQ(d2.Messages.size(), 1u);
    EXPECT_EQ(d2.Messages[0].Text,
              hazard::StatusMessage(hazard::HazardStatus::GridNotInstalled, false));
    EXPECT_EQ(s.NtcInput.Hazard.Bytes, confirmed);
}

// With the Eurocode 8 input confirmed, alone (as its window confirms it) or
// beside the Italian one (as a project file may flag both), the analysis
// runs the Eurocode 8 searches: their ratios say nothing of the Italian
// site, which the optimisation would scale. It says that it needs the
// Italian-code input, whatever the ratios and the limit states compared,
// and changes nothing.
TEST(SeismicOptimisation, RefusedWhereverTheEurocode8InputIsConfirmed)
{
    constexpr std::array<std::int16_t, 6> NonLinearOnly{0, 0, 0, 0, 1, 0};
    struct Case {
        const char *Name;
        bool Italian;
        std::array<std::int16_t, 6> Flags;
        float NonLinearRatio;
    };
    const Case cases[] = {
        {"EC8 alone, default states", false, DefaultFlags, 0.5f},
        {"EC8 alone, non-linear SLV passing", false, NonLinearOnly, 1.4f},
        {"both inputs, default states", true, DefaultFlags, 0.5f},
        {"both inputs, non-linear SLV failing", true, NonLinearOnly, 0.5f},
        {"both inputs, non-linear SLV passing", true, NonLinearOnly, 1.4f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        seismic::SeismicState s = Site();
        s.NtcActive = c.Italian ? -1 : 0;
        s.Ec8Active = -1;
        const auto before = s.NtcInput.Hazard.Bytes;
        // As the Eurocode 8 searches leave a record: the SLV capacities and
        // the non-linear SLV ratio, no site PGA and no other ratio.
        AnalysisState a;
        MechResult &m = a.AppendMechResult();
        m.PgaCapacity(LsSlv) = 0.3f;
        m.NlPgaCapacity(0) = 0.2f;
        m.NlPgaRatio(0) = c.NonLinearRatio;
        m.PgaOutcomes = {pga::PgaOutcome::NoValue, pga::PgaOutcome::NoValue,
                         pga::PgaOutcome::Reached, pga::PgaOutcome::NoValue,
                         pga::PgaOutcome::Reached, pga::PgaOutcome::NoValue};
        const texts::UiTexts t = Texts("ITA");
        model::ScriptedDialogs d;
        EXPECT_FALSE(OptimiseSeismic(a, c.Flags, s, Library(), t, d));
        ASSERT_EQ(d.Messages.size(), 1u);
        EXPECT_EQ(d.Messages[0].Text, t.PgaTexts[31]);
        EXPECT_EQ(s.NtcInput.Hazard.Bytes, before);
        EXPECT_EQ(s.NtcInputWork.Hazard.Bytes, before);
    }
}

TEST(SeismicOptimisation, TheWallBearsTheOptimisedAction)
{
    // A slender storey that the site's action overturns; after the
    // optimisation the same analysis finds the weakest mechanism about to
    // bear the lowered action: its capacity PGA is found in steps of 1 % of
    // the standard action, so the ratio may fall one step short of 1.
    hazard::InstallHazardData(VELTORA_HAZARD_SOURCE_DIR);
    analysis_test::Project p;
    analysis_test::BasicProject(p, 4, 5, 0.3f);
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_EQ(RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran)
        << (p.Dialogs.Messages.empty() ? "" : p.Dialogs.Messages[0].Text);
    const std::optional<float> before = SmallestPgaRatio(p.State, p.Options.PgaStateFlags);
    ASSERT_TRUE(before.has_value());
    ASSERT_GT(*before, 0.0f);
    ASSERT_LT(*before, 1.0f);
    p.Dialogs.Messages.clear();
    ASSERT_TRUE(OptimiseSeismic(p.State, p.Options.PgaStateFlags, p.Seismic,
                                hazard::ProgramLibrary(), p.Texts, p.Dialogs));
    const int percent = OptimisedActionPercent(*before);
    EXPECT_EQ(p.Dialogs.Messages[0].Text,
              "Percentuale Sismica Settata al " + std::to_string(percent) + "% ");
    ASSERT_EQ(RunKinematicAnalysis(ctx), analysis::AnalysisOutcome::Ran);
    const std::optional<float> after = SmallestPgaRatio(p.State, p.Options.PgaStateFlags);
    ASSERT_TRUE(after.has_value());
    EXPECT_GE(*after, (percent - 1.0f) / percent - 1e-4f)
        << "before " << *before << ", action " << percent << " %";
    EXPECT_LT(*after, 1.1f);
    EXPECT_EQ(p.Seismic.NtcInput.Hazard.ActionPercent(), percent);
}
