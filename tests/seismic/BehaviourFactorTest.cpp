/*
 * Checks how CheckBehaviourFactor judges the text typed into each behaviour factor box. Each Case
 * row gives a box, a text, the value held before and the expected outcome, and one parameterized
 * test runs them all with the Italian texts and a comma as separator. A separate test reads the
 * warning in English.
 */
#include "seismic/BehaviourFactor.h"

#include "support/CaseNames.h"
#include "texts/UiTexts.h"

#include <gtest/gtest.h>

using namespace seismic;

namespace
{

struct Case {
    BehaviourFactorBox Box;
    const char *Text;
    float Current;
    bool Accepted;
    float Value;
    // Empty in the accepted rows; each refused row has a warning here and still expects a usable
    // Value.
    const char *Message;
};

class BehaviourFactorTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(BehaviourFactorTest, RefusesValuesThatWouldBeStoredAsZero)
{
    const Case &c = GetParam();
    texts::UiTexts texts;
    texts::LoadUiTexts(texts, "ITA", "NTC18");
    const BehaviourFactorCheck r = CheckBehaviourFactor(c.Box, c.Text, ',', c.Current, texts);
    EXPECT_EQ(r.Accepted, c.Accepted) << c.Text;
    EXPECT_FLOAT_EQ(r.Value, c.Value) << c.Text;
    EXPECT_EQ(r.Message, c.Message) << c.Text;
}

constexpr auto Slv = BehaviourFactorBox::NtcSlv;
constexpr auto Sld = BehaviourFactorBox::NtcSld;
constexpr auto Sld08 = BehaviourFactorBox::NtcSldLegacy;
constexpr auto Ec8 = BehaviourFactorBox::Ec8Slv;
// The boxes in the order of BehaviourFactorBox, as case names read them.
const char *const BoxNames[] = {"NtcSlv", "NtcSld", "NtcSldLegacy", "Ec8Slv"};

// The NTC boxes round to two decimals before judging, so 0.004 becomes 0.00 and is refused while
// 0.005 becomes 0.01; Ec8Slv keeps 1.23456 whole. A refused SLD entry falls back to 1.0, not to
// the 1.2 held before.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BehaviourFactorTest,
    ::testing::Values(
        Case{Slv, "2.5", 2.0f, true, 2.5f, ""}, Case{Slv, "2,5", 2.0f, true, 2.5f, ""},
        Case{Slv, "2.257", 2.0f, true, 2.26f, ""},
        // 0.001 is above 0 but the box shows and stores 0.00: refused.
        Case{Slv, "0.001", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Slv, "0.004", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Slv, "0.005", 2.0f, true, 0.01f, ""},
        Case{Slv, "0", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Slv, "-1", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Slv, "abc", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Sld, "1.51", 1.0f, true, 1.51f, ""}, Case{Sld, "1,5", 1.2f, true, 1.5f, ""},
        Case{Sld, "1.52", 1.2f, false, 1.0f, "Valore non Valido"},
        Case{Sld, "0", 1.2f, false, 1.0f, "Valore non Valido"},
        Case{Sld, "0.002", 1.2f, false, 1.0f, "Valore non Valido"},
        Case{Sld08, "2", 1.2f, true, 2.0f, ""},
        Case{Sld08, "0.001", 1.2f, false, 1.0f, "Valore non Valido"},
        Case{Ec8, "3", 2.0f, true, 3.0f, ""}, Case{Ec8, "1.23456", 2.0f, true, 1.23456f, ""},
        Case{Ec8, "0", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Ec8, "0.00001", 2.0f, false, 2.0f, "Valore non Valido"},
        Case{Ec8, "3.5", 2.0f, false, 2.0f, "Posizione non Valida"},
        Case{Ec8, "x", 2.0f, false, 2.0f, "Valore non Valido"}),
    [](const auto &info) {
        // The enumerator's value indexes BoxNames, so a new box needs its name there at the same
        // position. GoogleTest refuses duplicate names, so "2.5" and "2,5" must be spelled
        // differently.
        return BoxNames[static_cast<int>(info.param.Box)] + std::string("_") +
               testsupport::Spelled(info.param.Text);
    });

TEST(BehaviourFactor, EnglishWarning)
{
    texts::UiTexts texts;
    texts::LoadUiTexts(texts, "ENG", "NTC18");
    EXPECT_EQ(CheckBehaviourFactor(BehaviourFactorBox::NtcSlv, "0", '.', 2.0f, texts).Message,
              "Value not valid");
}

} // namespace
